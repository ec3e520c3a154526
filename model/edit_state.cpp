#include "model/edit_state.h"

Rgb16 CurrentPaintColor = {0, 0, 0};
MaterialChoice CurrentMaterial = {0, {0, 0, 0}, {100, 100}};
uint8_t CustomMaterialChosen = 0;
int32_t PictureTextureName = 0;
float PictureScreenBox[4] = {100000.0f, 100000.0f, -100000.0f, -100000.0f};
