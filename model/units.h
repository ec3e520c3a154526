#pragma once
// Lengths in three forms: design inches, drawing units (72 per sheet inch at the
// design's drawing scale) and the design's LengthUnit, plus the zoom of the image view.

#include <cstdint>

#include "model/drawing_units.h"

struct DesignSettings;
struct PointRecord;

// Inches per unit: into inches multiplies, out of inches divides.
constexpr float kInchesPerMillimetre = 0.03937f;
constexpr float kInchesPerCentimetre = 0.3937f;
constexpr float kInchesPerDecimetre = 3.937f;
constexpr float kInchesPerMetre = 39.37f;
constexpr float kInchesPerFoot = 12.0f;
constexpr float kInchesPerYard = 36.0f;
constexpr float kInchesPerMile = 63360.0f;
constexpr float kDrawingUnitsPerInch = 72.0f;
// Used in place of a drawing scale or zoom of 0 from a damaged design.
constexpr float kDefaultDrawingScale = 36.0f;
constexpr float kDefaultZoom = 0.6f;

float ConvertMillimetresToInches(float value);
float ConvertCentimetresToInches(float value);
float ConvertDecimetresToInches(float value);
float ConvertMetresToInches(float value);
float ConvertFeetToInches(float value);
float ConvertYardsToInches(float value);
float ConvertMilesToInches(float value);
float ConvertInchesToMillimetres(float value);
float ConvertInchesToCentimetres(float value);
float ConvertInchesToDecimetres(float value);
float ConvertInchesToMetres(float value);
float ConvertInchesToFeet(float value);
float ConvertInchesToYards(float value);
float ConvertInchesToMiles(float value);
float ConvertInchesToPoints(float value);

// LengthUnit codes: 2 feet, 3 yards, 4 miles, 5 mm, 6 cm, 7 dm, 8 m; others are inches.
float ConvertLengthUnitToInches(float value, const DesignSettings* settings);
float ConvertInchesToLengthUnit(float value, const DesignSettings* settings);
float ConvertSecondUnitToInches(float value, const DesignSettings* settings);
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
