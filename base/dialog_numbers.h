// Typed lengths, angles and pitches as the dialog fields read them, the
// texts the fields show, and the design set-up routines kept beside them.
// A current design is what LengthFormatSource reports: without one the
// readers give 0.
#pragma once
#include <cstddef>
#include <cstdint>

struct DesignSettings;

// At most this many characters of an item's text are read.
constexpr int kDialogTextLength = 255;

// A typed decimal number; 0 for text that holds none, and for a number that
// is not finite or beyond a float's range ("1e999", "inf", "nan").
float ParseDecimalText(const char* text);
// Inches of a typed length: feet, inches and fractions in imperial designs
// (snapped to the fraction grid), metres, centimetres or millimetres in others.
float ParseLengthText(const char* text);
// Whole part plus a fraction of denominator 1, 2, 4, 8 or 16; second may be null.
float ParseFraction(const char* text, const char* second);
// Degrees of "30 15 36" or "30°15'36"; with degreesOnly minutes and seconds are ignored.
float ParseAngleText(const char* text, bool degreesOnly);
// Rise per 12 of a typed pitch (metric designs type a rise per 10).
float ParsePitchText(const char* text);

// The text of a length in a number field by the settings' MeasureFormat;
// without feetInches whole inches and feet-inches are written as two decimals.
void FormatDialogNumber(float length, char* text, const DesignSettings* settings, bool feetInches);
// Feet and whole inches, or metres with two decimals.
void FormatFeetInches(float length, char* text, const DesignSettings* settings);

void SetSheetExtents(DesignSettings* settings);
void SetCustomExtents(DesignSettings* settings);
void SetDrawingScaleFromRatio(DesignSettings* settings);

// In place within a buffer of size bytes; at most 255 characters.
void ToLengthPrefixedText(char* text, size_t size);
void FromLengthPrefixedText(char* text, size_t size);
