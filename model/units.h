#pragma once
// Lengths in three forms: design inches, drawing units (72 per sheet inch at the
// design's drawing scale) and the design's LengthUnit, plus the zoom of the image view.

#include <cstdint>

#include "base/length_units.h"
#include "model/drawing_units.h"

struct DesignSettings;
struct PointRecord;

// Both directions multiply by the zoom when the flag is set.
float ConvertDrawingUnitsToLength(float value, const DesignSettings* settings, uint8_t zoom);
// ConvertLengthToDrawingUnits, the other direction, is in model/drawing_units.h.

// The zoom of the current document (ApplyZoom in model/drawing_units.h);
// untouched without one or at zoom exactly 1.
float RemoveZoom(float value);
int32_t ApplyZoomRounded(int32_t value);
int32_t RemoveZoomRounded(int32_t value);
void ApplyZoomToRect(float* top, float* left, float* bottom, float* right);
void RemoveZoomFromRect(float* top, float* left, float* bottom, float* right);
void ApplyZoomToIntRect(int32_t* top, int32_t* left, int32_t* bottom, int32_t* right);
void ApplyZoomToRect16(int16_t* top, int16_t* left, int16_t* bottom, int16_t* right);
void ApplyZoomToPoint(PointRecord* point);

// Lowers the zoom so that the zoomed extents stay within 32000; true when lowered.
bool LimitZoomToExtents(DesignSettings* settings);
