// Measurement formats of the host and the one formatter of lengths for display.
// Lengths are inches. Every formatter writes into a caller's 256-byte buffer.
#pragma once
#include <cstdint>

// Program-wide, replaced from rmvsupp.ini each time an exchange file is read.
extern int16_t ImperialFormat; // flag word, starts 4
extern int16_t MetricFormat;   // starts 1
extern int16_t AngleFormat;    // decimals of an angle, starts 2

constexpr int kMeasureTextSize = 256;
constexpr int16_t kUnitImperial = 3;
constexpr int16_t kUnitMetric = 4;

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

// Reads AngleFormat, ImperialFormat and MetricFormat from section RMVSupport of
// ProgramFolder\rmvsupp.ini, each keeping its value when the key is missing;
// nothing without a program folder.
void ReadMeasureFormatIni();

// The display codes of a flag word: imperial 0 to 17, metric 0 to 2.
int16_t ImperialCodeForFlags(int16_t flags);
int16_t MetricCodeForFlags(int16_t flags);

// The length in the current design's units, with the locale's decimal separator.
void FormatLength(float inches, char* text);
void FormatImperialLength(float inches, char* text, int16_t code);
void FormatMetricLength(float inches, char* text, int16_t code);

// Removes trailing zeros and then a trailing point of a decimal text.
void TrimTrailingZeros(char* text);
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
