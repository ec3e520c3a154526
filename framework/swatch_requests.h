// What the swatch bar's clicks ask of the selection and the 3D view. The
// rendering carries them out.
#pragma once
#include <cstdint>

// Lays the material on every selected Material object of the first layer,
// at full scale and in white, and rebuilds their faces.
void ApplyMaterialToSelection(int32_t materialId);
// Custom materials are not laid onto the selection.
void ApplyCustomMaterialToSelection(int32_t id, int32_t source, const void* record, int16_t value);
// The colour (0x00BBGGRR) on the selected objects of every layer.
void ApplyColorToSelection(uint32_t colour);
