// What the frame asks of the selection: selecting or releasing the objects
// of a layer or of every layer, whether a colour or material object is
// selected, and the summaries gathered over the selection. The editor
// carries them out.
#pragma once
#include <cstdint>

#include "model/selection_query.h"

struct AttributeSummary;
struct DesignSettings;
struct LayerRecord;
struct ReadoutSummary;

void SetFilteredSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
void SetFilteredSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw);

bool IsColorObjectSelected();
bool IsMaterialObjectSelected();
