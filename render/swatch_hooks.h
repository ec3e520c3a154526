// What a click on a swatch tile does to the selected paint objects.
#pragma once
#include <cstdint>

#include "model/rgb16.h"

// Lays the library material onto every selected Material object of the first
// layer and rebuilds its faces.
void ApplyMaterialToSelection(int32_t materialId);
// Custom materials are not laid onto selected objects.
void ApplyCustomMaterialToSelection(int32_t materialId, const int16_t scales[2], Rgb16 colour);
// Paints the selected objects of every layer with a COLORREF's colour.
void ApplyColorToSelection(uint32_t colour);
