// What the swatch bar's clicks and drops do to the selection and the 3D view.
#pragma once
#include <windows.h>

#include <cstdint>

// The swatch bar's clicks, which it asks through FrameAsks. Lays the material
// on every selected Material object of the first layer, at full scale and in
// white, and rebuilds their faces.
void ApplyMaterialToSelection(int32_t materialId);
// Custom materials are not laid onto the selection.
void ApplyCustomMaterialToSelection(int32_t id, int32_t source, const void* record, int16_t value);
// The colour (0x00BBGGRR) on the selected objects of every layer.
void ApplyColorToSelection(uint32_t colour);

// Swatches dropped on the 3D view are not taken: each answers false.
bool DropMaterialOnRenderView(POINT windowPoint, const void* materialRecord);
bool DropCustomMaterialOnRenderView(POINT windowPoint, const void* materialRecord);
bool DropColorOnRenderView(POINT windowPoint, const void* colourRecord);
