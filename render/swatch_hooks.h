// What the swatch bar's clicks and drops do to the selection and the 3D view.
#pragma once
#include <windows.h>

#include <cstdint>

// ApplyMaterialToSelection, ApplyCustomMaterialToSelection and
// ApplyColorToSelection, which the swatch bar calls.
#include "framework/swatch_requests.h"

// Swatches dropped on the 3D view are not taken: each answers false.
bool DropMaterialOnRenderView(POINT windowPoint, const void* materialRecord);
bool DropCustomMaterialOnRenderView(POINT windowPoint, const void* materialRecord);
bool DropColorOnRenderView(POINT windowPoint, const void* colourRecord);
