#pragma once
// Lengths in inches and in the other units of a design, and in points (72
// to the inch).

struct DesignSettings;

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
