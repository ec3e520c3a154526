#include "model/list_commands.h"

void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, CommandArgument argument) {}
void SelectAllObjects(uint8_t select) {}
