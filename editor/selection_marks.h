// The selection marks the image view draws with the graphics interface over
// the rendered picture: red handle boxes, the material frame, and inverted
// outlines that a second drawing erases.
#pragma once
#include <windows.h>

#include <cstdint>

// DrawLayerSelectionMarks, which the frame calls.
#include "framework/image_view_requests.h"

struct DesignObject;
struct ModelBox;

void DrawMaterialFrame(const DesignObject* object, int32_t handle);
void DrawBoxOutlineInverted(HDC dc, const ModelBox* box);
