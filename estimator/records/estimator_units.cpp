/*
 * Reads the current estimate's settings afresh on each call to choose length display codes, print
 * decimals, and snap or limit lengths. Without settings the two format getters fall back to fixed
 * codes, while the other settings-based functions leave their output untouched. The conversions at
 * the end use no settings and leave the choice of units to the caller.
 */
#include "estimator/records/estimator_units.h"

#include "base/length_units.h"
#include "base/measure_format.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


// Tested from coarsest to finest, so with halves and eighths both set the step is 0.5; with no bit
// set it is a sixteenth.
float FlagStep(int16_t flags)
{
    if (flags & kImperialWholeInches)
        return 1.0f;
    if (flags & kImperialHalves)
        return 0.5f;
    if (flags & kImperialQuarters)
        return 0.25f;
    if (flags & kImperialEighths)
        return 0.125f;
    return 0.0625f;
}

} // namespace

int16_t GetDocumentImperialFormat()
{
    const EstimateSettings* s = CurrentEstimateSettings();
    return s ? ImperialCodeForFlags(SettingsShort(s, kImperialFormatAt)) : 17;
}

int16_t GetDocumentMetricFormat()
{
    const EstimateSettings* s = CurrentEstimateSettings();
    return s ? MetricCodeForFlags(SettingsShort(s, kMetricFormatAt)) : 2;
}

bool EstimateLengthFormatCodes(LengthFormatCodes* codes)
{
    const EstimateSettings* s = CurrentEstimateSettings();
    if (!s || !codes)
        return false;
    codes->unitSystem = SettingsShort(s, kUnitSystemAt);
    codes->imperialCode = GetDocumentImperialFormat();
    codes->metricCode = GetDocumentMetricFormat();
    return true;
}

void FormatDocumentDecimal(float value, char* text)
{
    const EstimateSettings* s = CurrentEstimateSettings();
    if (!text || !s)
        return;
    const int16_t decimals = SettingsShort(s, kAngleFormatAt);
    // A setting outside 0 to 3 prints four decimals before trimming. The size passed is one short
    // of kMeasureTextSize, which leaves room for the byte appended below.
    PrintFixedDecimals(text, kMeasureTextSize - 1, static_cast<double>(value),
                       decimals >= 0 && decimals <= 3 ? decimals : 4);
    TrimTrailingZeros(text);
    const size_t n = std::strlen(text);
    text[n] = static_cast<char>(0xBA);
    text[n + 1] = '\0';
    ApplyLocaleDecimalSeparator(text);
}

void SnapToDocumentFraction(float* length)
{
    const EstimateSettings* s = CurrentEstimateSettings();
    if (!length || !s)
        return;
    const int16_t flags = SettingsShort(s, kImperialFormatAt);
    const bool negative = *length < 0.0f;
    const float a = std::fabs(*length);
    if (flags & kImperialWholeInches) {
        const float whole = static_cast<float>(RoundHalfAwayFromZero(a));
        *length = negative ? -whole : whole;
        return;
    }
    const double wholePart = std::trunc(static_cast<double>(a));
    // The negated test also catches NaN; such a length, or one too large for int32_t, stays
    // unchanged and never reaches the cast.
    if (!(wholePart < 2147483647.0))
        return;
    int32_t whole = static_cast<int32_t>(wholePart);
    int32_t numerator = 0;
    int32_t denominator = 1;
    // whole goes in by address so that rounding up can carry into it; the sum must come after the
    // call.
    RoundToFlagStep(flags, a - static_cast<float>(whole), &whole, &numerator, &denominator);
    const float snapped = static_cast<float>(whole) + ComputeFractionValue(numerator, denominator);
    *length = negative ? -snapped : snapped;
}

void ClampToDocumentRange(float* length, float low, float high)
{
    const EstimateSettings* s = CurrentEstimateSettings();
    // Negated comparisons reject NaN bounds too. With high at least 1 and a step of at most 1, the
    // rounded-down upper limit cannot become 0.
    if (!length || !(low < high) || !(high >= 1.0f) || !s)
        return;
    if (SettingsShort(s, kUnitSystemAt) != kUnitImperial) {
        if (*length < low)
            *length = low;
        else if (*length > high)
            *length = high;
        return;
    }
    const float step = FlagStep(SettingsShort(s, kImperialFormatAt));
    // Limits are rounded inward to a step: with quarters, low 2.1 gives 0.25 * 9 = 2.25 and high
    // 9.9 gives 0.25 * 39 = 9.75. A length already within the limits is not snapped.
    if (*length < low)
        *length = step * std::ceil(low / step);
    else if (*length > high)
        *length = step * std::floor(high / step);
}

float SquareFeetToSquareMetres(float squareFeet)
{
    return squareFeet * 144.0f / kInchesPerMetre / kInchesPerMetre;
}

float SquareMetresToSquareFeet(float squareMetres)
{
    return squareMetres / 144.0f * kInchesPerMetre * kInchesPerMetre;
}

float AreaThicknessToCubicYards(float squareFeet, float thicknessInches)
{
    // Square yards times thickness in yards: 81 square feet at 4 inches is 9 * 4/36 = 1 cubic
    // yard.
    return (squareFeet * 144.0f / 1296.0f) * (thicknessInches / 36.0f);
}

float AreaThicknessToCubicMetres(float squareMetres, float thicknessInches)
{
    return squareMetres * (thicknessInches / kInchesPerMetre);
}

float FeetToMetres(float feet)
{
    return feet * 12.0f / kInchesPerMetre;
}
