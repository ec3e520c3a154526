// The estimator's length display codes, taken from the current estimate's
// settings, the snapping of typed lengths, and the metric conversions of the
// estimate builders.
#pragma once
#include <cstdint>

struct LengthFormatCodes;

// 17 without an estimate or settings.
int16_t GetDocumentImperialFormat();
// 2 without an estimate or settings.
int16_t GetDocumentMetricFormat();
// The shared length formatter's source of codes in this program.
bool EstimateLengthFormatCodes(LengthFormatCodes* codes);
// The value with the settings' AngleFormat decimals, trimmed, followed by
// 0xBA; "," for "." when the locale's separator is not ".". The buffer is
// left as it is without an estimate or settings.
void FormatDocumentDecimal(float value, char* text);
void SnapToDocumentFraction(float* length);
void ClampToDocumentRange(float* length, float low, float high);
float SquareFeetToSquareMetres(float squareFeet);
float SquareMetresToSquareFeet(float squareMetres);
float AreaThicknessToCubicYards(float squareFeet, float thicknessInches);
float AreaThicknessToCubicMetres(float squareMetres, float thicknessInches);
float FeetToMetres(float feet);
