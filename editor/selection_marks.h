// The selection marks the image view draws with the graphics interface over
// the rendered picture: red handle boxes, the material frame, and inverted
// outlines that a second drawing erases.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignObject;
struct LayerRecord;
struct ModelBox;

// The handles of every visible layer from the first on; the rectangle must
// be given but does not limit the drawing.
void DrawLayerSelectionMarks(LayerRecord* firstLayer, const RECT* area);

void DrawMaterialFrame(const DesignObject* object, int32_t handle);
void DrawBoxOutlineInverted(HDC dc, const ModelBox* box);
