// The editing state that the object commands read: the current tool and
// mode tab, the swatch bar's paint colour and material, and what the renderer
// knows of the photograph.
#pragma once
#include <cstdint>

#include "base/command_ids.h"
#include "base/rgb16.h"

struct DesignObject;

// Set by the tool panes (framework/tool_palettes.cpp).
extern int16_t CurrentToolId;
extern int16_t CurrentEditingMode;

struct MaterialChoice {
    int32_t materialId;
    Rgb16 color;
    int16_t scales[2];            // horizontal, vertical percentages
};

extern Rgb16 CurrentPaintColor;
extern MaterialChoice CurrentMaterial;
extern uint8_t CustomMaterialChosen;

// Texture id of the photograph, and its quad on screen (top, left, bottom,
// right in view units) as last drawn.
extern int32_t PictureTextureName;
extern float PictureScreenBox[4];
