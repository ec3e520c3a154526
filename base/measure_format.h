// Measurement formats of the host and the one formatter of lengths for display.
// Lengths are inches. Every formatter writes into a caller's 256-byte buffer.
#pragma once
#include <cstdint>

#include "base/object_kinds.h"

// Program-wide, replaced from rmvsupp.ini each time an exchange file is read.
extern int16_t ImperialFormat; // flag word, starts 4
extern int16_t MetricFormat;   // starts 1
extern int16_t AngleFormat;    // decimals of an angle, starts 2

// Reads AngleFormat, ImperialFormat and MetricFormat from section RMVSupport of
// ProgramFolder\rmvsupp.ini, each keeping its value when the key is missing;
// nothing without a program folder.
void ReadMeasureFormatIni();

constexpr int kMeasureTextSize = 256;

// Bits of the imperial flag word.
constexpr int16_t kImperialWholeInches = 0x01;
constexpr int16_t kImperialHalves = 0x02;
constexpr int16_t kImperialQuarters = 0x04;
constexpr int16_t kImperialEighths = 0x08;
constexpr int16_t kImperialShowFeet = 0x20;
constexpr int16_t kImperialFractions = 0x40;

// What FormatLength needs of the current design: its unit system and the two
// display codes. Each program points LengthFormatSource at its own source;
// the source returns false when there is no current design (nothing is then
// written).
struct LengthFormatCodes {
    int16_t unitSystem;
    int16_t imperialCode; // 0 to 17
    int16_t metricCode;   // 0 metres, 1 centimetres, 2 millimetres
};
using LengthFormatSourceFn = bool (*)(LengthFormatCodes* codes);
extern LengthFormatSourceFn LengthFormatSource;

// The display codes of a flag word: imperial 0 to 17, metric 0 to 2.
int16_t ImperialCodeForFlags(int16_t flags);
int16_t MetricCodeForFlags(int16_t flags);

// The length in the current design's units, with the locale's decimal separator.
void FormatLength(float inches, char* text);
void FormatImperialLength(float inches, char* text, int16_t code);
void FormatMetricLength(float inches, char* text, int16_t code);

// Removes trailing zeros and then a trailing point of a decimal text.
void TrimTrailingZeros(char* text);
// The nearest whole number, a value exactly halfway going away from zero;
// 0 beyond 32 bits or for NaN.
int32_t RoundHalfAwayFromZero(double value);
// value printed with 0 to 4 decimals ("%.Nf"), except that a value exactly
// halfway between two printed steps goes away from zero, where printf
// would take the even one.
void PrintFixedDecimals(char* text, int size, double value, int decimals);
// The fractional part of an inch as a reduced fraction of the step; a
// fraction that rounds to a whole step carries one into whole.
void RoundToHalves(float fraction, int32_t* whole, int32_t* numerator, int32_t* denominator);
void RoundToQuarters(float fraction, int32_t* whole, int32_t* numerator, int32_t* denominator);
void RoundToEighths(float fraction, int32_t* whole, int32_t* numerator, int32_t* denominator);
void RoundToSixteenths(float fraction, int32_t* whole, int32_t* numerator, int32_t* denominator);
void ReduceFraction(int32_t step, int32_t* whole, int32_t* numerator, int32_t* denominator);
// n / d for d of 1, 2, 4, 8 or 16; 0 for any other denominator.
float ComputeFractionValue(int32_t numerator, int32_t denominator);
// Rounds by the fraction step of an imperial flag word (sixteenths when no
// step bit is set).
void RoundToFlagStep(int16_t flags, float fraction, int32_t* whole, int32_t* numerator,
                     int32_t* denominator);

// The user locale's decimal separator (platform; '.' when it cannot be read).
char LocaleDecimalSeparator();
// Every '.' becomes ',' when the locale's separator is not '.'.
void ApplyLocaleDecimalSeparator(char* text);

// The display codes of the current design: imperial 17 and metric 2 when
// LengthFormatSource has no design.
int16_t GetImperialFormatCode();
int16_t GetMetricFormatCode();

// The angle in degrees with AngleFormat decimals and the sign 0xBA.
void FormatAngle(float degrees, char* text);
// A roof pitch (rise per 12) without unit signs.
void FormatPitch(float pitch, char* text);
void FormatImperialPitch(float pitch, char* text, int16_t code);
void FormatMetricPitch(float pitch, char* text);

// A program whose designs carry their own fraction step snaps typed lengths
// with it; null: the step of ImperialFormat.
using LengthSnapFn = void (*)(float* length);
extern LengthSnapFn LengthFractionSnap;

// Rounds a length to the fraction step (LengthFractionSnap or ImperialFormat),
// sign kept; nothing without a current design.
void SnapToFractionGrid(float* length);
void ClampLengthToRange(float* length, float minimum, float maximum);
// Angle in degrees to a pitch and back; 0 outside 0 to 89.3125 degrees
// (pitch 0 to 1000) and for values that are not numbers.
float ConvertAngleToPitch(float degrees);
float ConvertPitchToAngle(float pitch);
