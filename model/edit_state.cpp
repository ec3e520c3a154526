#include "model/edit_state.h"
#include "model/view_hooks.h"

Rgb16 CurrentPaintColor = {65535, 65535, 65535};
MaterialChoice CurrentMaterial = {850, {65535, 65535, 65535}, {100, 100}};
uint8_t CustomMaterialChosen = 0;
int32_t PictureTextureName = 0;
float PictureScreenBox[4] = {100000.0f, 100000.0f, -100000.0f, -100000.0f};
// Set by the view's navigation drags; the outline flattening reads it.
uint8_t ViewDragActive = 0;
