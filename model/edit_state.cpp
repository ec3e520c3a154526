#include "model/edit_state.h"

Rgb16 CurrentPaintColor = {65535, 65535, 65535};
MaterialChoice CurrentMaterial = {850, {65535, 65535, 65535}, {100, 100}};
uint8_t CustomMaterialChosen = 0;
int32_t PictureTextureId = 0;
float PictureScreenRect[4] = {100000.0f, 100000.0f, -100000.0f, -100000.0f};

// Nothing is rendered offscreen yet, so there is nothing to capture.
uint8_t* CaptureRenderedArea(const DesignObject*, int32_t* width, int32_t* height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}
