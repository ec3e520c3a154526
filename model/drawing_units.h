// Lengths as the design model turns them into drawing units (72 per sheet
// inch at the design's drawing scale) and the zoom of the image view; these
// and the other conversions are in model/units.cpp.
#pragma once
#include <cstdint>

struct DesignSettings;

// A length in the design's LengthUnit into drawing units; multiplied by the
// zoom when the flag is set.
float ConvertLengthToDrawingUnits(float value, const DesignSettings* settings, uint8_t zoom);

// The zoom of the current document; untouched without one or at zoom exactly 1.
float ApplyZoom(float value);
