// Commands on the selected top-level objects of the layers. Until they land,
// a walk changes nothing.
#pragma once
#include <cstdint>

#include "model/object_commands.h"

struct LayerRecord;

void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, CommandArgument argument);
// Selects (non-zero) or deselects every object of the current layer.
void SelectAllObjects(uint8_t select);
