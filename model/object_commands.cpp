#include "model/object_commands.h"

void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          CommandArgument argument)
{
}
