/*
 * Turns lengths, angles and roof pitches into display text, and snaps or clamps lengths to
 * fraction steps. FormatLength and FormatPitch ask LengthFormatSource for the unit system and
 * display codes, then pass the value to an imperial or metric formatter. The imperial ones split
 * off the whole part and round the rest through RoundToStep, where ReduceFraction may carry into
 * the whole. Snapping and clamping take their step from the ImperialFormat flags instead of the
 * display code, unless LengthFractionSnap does the snapping. The locale's separator goes in last,
 * because trimming looks for a point.
 */
#include "base/measure_format.h"

#include "base/length_units.h"
#include "base/math_wrappers.h"
#include "base/platform_services.h"
#include "base/program_globals.h"

#include "base/translation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// 4 is the quarters bit alone, which ImperialCodeForFlags turns into code 15, decimal inches to
// the quarter.
int16_t ImperialFormat = 4;
int16_t MetricFormat = 1;
int16_t AngleFormat = 2;
// While this is null, FormatLength, FormatAngle and FormatPitch write nothing, SnapToFractionGrid
// and ClampLengthToRange change nothing, and ConvertAngleToPitch returns 0.
LengthFormatSourceFn LengthFormatSource = nullptr;
LengthSnapFn LengthFractionSnap = nullptr;

namespace {

int16_t ReadFormatKey(const char* key, int16_t current, const char* path)
{
    return static_cast<int16_t>(ReadProfileInt("RMVSupport", key, current, path));
}

} // namespace

void ReadMeasureFormatIni()
{
    if (!ProgramFolder)
        return;
    char path[260];  // MAX_PATH
    const int n = std::snprintf(path, sizeof path, "%s\\rmvsupp.ini", ProgramFolder);
    // snprintf returns the length it needed, so 260 or more means the path was cut short and would
    // name a different file.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path)
        return;
    AngleFormat = ReadFormatKey("AngleFormat", AngleFormat, path);
    ImperialFormat = ReadFormatKey("ImperialFormat", ImperialFormat, path);
    MetricFormat = ReadFormatKey("MetricFormat", MetricFormat, path);
}

int32_t RoundHalfAwayFromZero(double value)
{
    const double v = std::round(value);
    // The range test is negated so that NaN, which fails both comparisons, also gives 0 and does
    // not reach the cast.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<int32_t>(v);
}

void PrintFixedDecimals(char* text, int size, double value, int decimals)
{
    if (!text || size <= 0)
        return;
    static const double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    // This also keeps the index inside kScale.
    if (decimals < 0 || decimals > 4)
        decimals = 4;
    // A float times a power of ten up to 10^4 is exact in a double, so a
    // half here is a real tie.
    const double scaled = std::fabs(value * kScale[decimals]);
    const double whole = std::floor(scaled);
    // 0.125 at 2 decimals scales to 12.5, so whole is 12 and 13 / 100 is printed as 0.13, where
    // printf alone would give 0.12. copysign restores the sign that fabs took off.
    if (scaled - whole == 0.5 && scaled < 1e15)
        value = std::copysign(whole + 1.0, value) / kScale[decimals];
    std::snprintf(text, static_cast<size_t>(size), "%.*f", decimals, value);
}

namespace {

// Beyond 32 bits this gives 0, unlike TruncateToInt32, which gives the nearest end.
int32_t Truncate(float value)
{
    const double v = std::trunc(static_cast<double>(value));
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<int32_t>(v);
}

void RoundToStep(float fraction, float step, int32_t d, int32_t* whole, int32_t* numerator,
                 int32_t* denominator)
{
    if (!whole || !numerator || !denominator)
        return;
    *denominator = d;
    *numerator = RoundHalfAwayFromZero(static_cast<double>(fraction / step));
    ReduceFraction(d, whole, numerator, denominator);
}

// Fraction step of a display code: 0 halves, 1 quarters, 2 eighths, 3 sixteenths.
int StepIndexOfCode(int16_t code)
{
    // The codes form blocks by layout, each running from halves to sixteenths: feet with fractions
    // from 1, inches with fractions from 6, feet with decimals from 10, decimal inches from 14.
    if (code >= 1 && code <= 4)
        return code - 1;
    if (code >= 6 && code <= 9)
        return code - 6;
    if (code >= 10 && code <= 13)
        return code - 10;
    if (code >= 14 && code <= 16)
        return code - 14;
    // Code 17, the sixteenths of the last block, lands here together with unknown codes. 0 and 5
    // do not arrive, since both imperial formatters deal with whole inches first.
    return 3;
}

void RoundByCodeStep(int16_t code, float fraction, int32_t* whole, int32_t* numerator,
                     int32_t* denominator)
{
    switch (StepIndexOfCode(code)) {
    case 0: RoundToHalves(fraction, whole, numerator, denominator); break;
    case 1: RoundToQuarters(fraction, whole, numerator, denominator); break;
    case 2: RoundToEighths(fraction, whole, numerator, denominator); break;
    default: RoundToSixteenths(fraction, whole, numerator, denominator); break;
    }
}

} // namespace

// Adds a step of 0 to 3 to the first code of a layout block, the inverse of StepIndexOfCode. Feet,
// fractions and quarters (0x64) give 1 + 1 = 2. The whole-inches bit overrides the step and
// fraction bits, and among several step bits the coarsest wins.
int16_t ImperialCodeForFlags(int16_t flags)
{
    const bool feet = flags & kImperialShowFeet;
    const bool fractions = flags & kImperialFractions;
    if (flags & kImperialWholeInches)
        return feet ? 0 : 5;
    int16_t step = 3;
    if (flags & kImperialHalves)
        step = 0;
    else if (flags & kImperialQuarters)
        step = 1;
    else if (flags & kImperialEighths)
        step = 2;
    if (feet && fractions)
        return static_cast<int16_t>(1 + step);
    if (fractions)
        return static_cast<int16_t>(6 + step);
    if (feet)
        return static_cast<int16_t>(10 + step);
    return static_cast<int16_t>(14 + step);
}

// The lowest bit is tested first, so the starting MetricFormat of 1 means metres; with neither bit
// set the result is millimetres.
int16_t MetricCodeForFlags(int16_t flags)
{
    if (flags & 0x01)
        return 0;
    if (flags & 0x02)
        return 1;
    return 2;
}

// Expects the numerator as a count of steps and step equal to the denominator. A full count
// becomes a carry; otherwise both halves are divided by 2 while even, which fully reduces the
// power-of-two denominators RoundToStep passes: 12/16, 6/8, 3/4.
void ReduceFraction(int32_t step, int32_t* whole, int32_t* numerator, int32_t* denominator)
{
    if (!whole || !numerator || !denominator || *numerator <= 0)
        return;
    if (*numerator == step) {
        *numerator = 0;
        ++*whole;
        return;
    }
    while (*numerator % 2 == 0 && *denominator % 2 == 0 && *denominator > 1) {
        *numerator /= 2;
        *denominator /= 2;
    }
}

// In these four, step and denominator must stay reciprocal, because a count equal to the
// denominator is taken as one whole.
void RoundToHalves(float f, int32_t* w, int32_t* n, int32_t* d) { RoundToStep(f, 0.5f, 2, w, n, d); }
void RoundToQuarters(float f, int32_t* w, int32_t* n, int32_t* d) { RoundToStep(f, 0.25f, 4, w, n, d); }
void RoundToEighths(float f, int32_t* w, int32_t* n, int32_t* d) { RoundToStep(f, 0.125f, 8, w, n, d); }
void RoundToSixteenths(float f, int32_t* w, int32_t* n, int32_t* d) { RoundToStep(f, 0.0625f, 16, w, n, d); }

// The order of the tests lets the coarsest set bit win, as in ImperialCodeForFlags; the two must
// agree for snapped values to match the displayed step.
void RoundToFlagStep(int16_t flags, float fraction, int32_t* whole, int32_t* numerator,
                     int32_t* denominator)
{
    if (flags & kImperialHalves)
        RoundToHalves(fraction, whole, numerator, denominator);
    else if (flags & kImperialQuarters)
        RoundToQuarters(fraction, whole, numerator, denominator);
    else if (flags & kImperialEighths)
        RoundToEighths(fraction, whole, numerator, denominator);
    else
        RoundToSixteenths(fraction, whole, numerator, denominator);
}

float ComputeFractionValue(int32_t numerator, int32_t denominator)
{
    switch (denominator) {
    case 1: case 2: case 4: case 8: case 16:
        return static_cast<float>(numerator) / static_cast<float>(denominator);
    default:
        return 0.0f;
    }
}

void TrimTrailingZeros(char* text)
{
    if (!text)
        return;
    const size_t length = std::strlen(text);
    // Without a point the zeros belong to the number: 100 must not become 1.
    if (length <= 1 || !std::strchr(text, '.'))
        return;
    // Scans from the end: 2.50 loses one zero, 3.00 loses both and then its point. Index 0 is left
    // alone, so the text cannot become empty.
    for (size_t i = length - 1; i >= 1; --i) {
        if (text[i] == '0') {
            text[i] = '\0';
            continue;
        }
        if (text[i] == '.')
            text[i] = '\0';
        break;
    }
}

// Works on the magnitude and puts the sign on the first part printed, so -30.5 with code 2 reads
// -2'-6 1/2".
void FormatImperialLength(float v, char* text, int16_t code)
{
    if (!text)
        return;
    text[0] = '\0';
    const long s = v < 0.0f ? -1 : 1;
    const float a = std::fabs(v);
    const size_t n = kMeasureTextSize;
    if (code == 0 || code == 5) {
        // The half is added before feet are split off, so that rounding can reach the next foot:
        // 23.6 becomes 24.1 and prints as 2'-0", not 1'-12".
        const float x = a + 0.5f;
        long feet = code == 0 ? Truncate(x / 12.0f) : 0;
        const long inches = code == 0 ? Truncate(x - 12.0f * static_cast<float>(feet)) : Truncate(x);
        if (feet)
            std::snprintf(text, n, "%ld'-%ld\"", s * feet, inches);
        else
            std::snprintf(text, n, "%ld\"", s * inches);
        return;
    }
    if (code >= 6 && code <= 9) {
        int32_t inches = Truncate(a);
        int32_t num = 0;
        int32_t den = 1;
        // inches goes in as the whole part and may come back one higher: 5.97 in sixteenths
        // returns 6 with no fraction.
        RoundByCodeStep(code, a - static_cast<float>(inches), &inches, &num, &den);
        if (num == 0)
            std::snprintf(text, n, "%ld\"", s * inches);
        else if (inches == 0)
            std::snprintf(text, n, "%ld/%ld\"", s * num, static_cast<long>(den));
        else
            std::snprintf(text, n, "%ld %ld/%ld\"", s * inches, static_cast<long>(num),
                          static_cast<long>(den));
        return;
    }
    if ((code >= 1 && code <= 4) || (code >= 10 && code <= 13)) {
        int32_t feet = Truncate(a / 12.0f);
        const float r = a - 12.0f * static_cast<float>(feet);
        int32_t inches = Truncate(r);
        int32_t num = 0;
        int32_t den = 1;
        RoundByCodeStep(code, r - static_cast<float>(inches), &inches, &num, &den);
        // The carry can fill a foot: 23.99 in sixteenths splits into 1 foot 11 inches, rounds to
        // 12 inches and must become 2'-0".
        if (inches >= 12) {
            ++feet;
            inches -= 12;
        }
        if (code >= 10) {
            // Halves to sixteenths are exact in binary, so %.20g prints 5.6875 without stray
            // digits or padding zeros.
            const float decimal = static_cast<float>(inches) + ComputeFractionValue(num, den);
            if (feet)
                std::snprintf(text, n, "%ld'-%.20g\"", s * feet, static_cast<double>(decimal));
            else
                std::snprintf(text, n, "%.20g\"", static_cast<double>(static_cast<float>(s) * decimal + 0.0f));
            return;
        }
        if (num == 0 && feet)
            std::snprintf(text, n, "%ld'-%ld\"", s * feet, static_cast<long>(inches));
        else if (num == 0)
            std::snprintf(text, n, "%ld\"", s * inches);
        else if (feet)
            std::snprintf(text, n, "%ld'-%ld %ld/%ld\"", s * feet, static_cast<long>(inches),
                          static_cast<long>(num), static_cast<long>(den));
        else if (inches)
            std::snprintf(text, n, "%ld %ld/%ld\"", s * inches, static_cast<long>(num),
                          static_cast<long>(den));
        else
            std::snprintf(text, n, "%ld/%ld\"", s * num, static_cast<long>(den));
        return;
    }
    // Codes 14 to 17 remain, with any unknown code: 5.7 with code 15 rounds to three quarters and
    // prints 5.75".
    int32_t inches = Truncate(a);
    int32_t num = 0;
    int32_t den = 1;
    RoundByCodeStep(code, a - static_cast<float>(inches), &inches, &num, &den);
    const float decimal = static_cast<float>(inches) + ComputeFractionValue(num, den);
    // + 0.0f: a length that rounds to nothing shows as 0, never -0.
    std::snprintf(text, n, "%.20g\"", static_cast<double>(static_cast<float>(s) * decimal + 0.0f));
}

void FormatMetricLength(float v, char* text, int16_t code)
{
    if (!text)
        return;
    const char* suffix;
    if (code == 0) {
        PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>(v / kInchesPerMetre), 4);
        suffix = " m";
    } else if (code == 1) {
        PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>(v / 0.3937f), 2);
        suffix = " cm";
    } else {
        PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>(v / 0.03937f), 1);
        suffix = " mm";
    }
    // Trimming has to come before the suffix, which would stop the scan at its last letter. 100
    // inches in centimetres goes from 254.00 to 254 and then gets its unit.
    TrimTrailingZeros(text);
    const size_t used = std::strlen(text);
    std::snprintf(text + used, kMeasureTextSize - used, "%s", TranslateText(suffix));
}

void ApplyLocaleDecimalSeparator(char* text)
{
    if (!text || LocaleDecimalSeparator() == '.')
        return;
    for (char* c = text; *c; ++c) {
        if (*c == '.')
            *c = ',';
    }
}

void FormatLength(float inches, char* text)
{
    LengthFormatCodes codes = {};
    // On these exits the buffer keeps its old contents, so a caller that may have no design must
    // fill it beforehand.
    if (!text || !LengthFormatSource || !LengthFormatSource(&codes))
        return;
    // Any unit system other than kUnitImperial is shown as metric.
    if (codes.unitSystem == kUnitImperial)
        FormatImperialLength(inches, text, codes.imperialCode);
    else
        FormatMetricLength(inches, text, codes.metricCode);
    ApplyLocaleDecimalSeparator(text);
}

namespace {

bool CurrentCodes(LengthFormatCodes* codes)
{
    return LengthFormatSource && LengthFormatSource(codes);
}

} // namespace

int16_t GetImperialFormatCode()
{
    LengthFormatCodes codes = {};
    // The fallback 17 is also what ImperialCodeForFlags gives for a word with no bits set.
    return CurrentCodes(&codes) ? codes.imperialCode : 17;
}

int16_t GetMetricFormatCode()
{
    LengthFormatCodes codes = {};
    return CurrentCodes(&codes) ? codes.metricCode : 2;
}

void FormatAngle(float degrees, char* text)
{
    LengthFormatCodes codes = {};
    if (!text || !CurrentCodes(&codes))
        return;
    // AngleFormat comes from the ini file and may hold any number; whatever lies outside 0 to 3
    // prints with 4 decimals.
    const int decimals = AngleFormat >= 0 && AngleFormat <= 3 ? AngleFormat : 4;
    PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>(degrees), decimals);
    TrimTrailingZeros(text);
    const size_t used = std::strlen(text);
    // The sign takes two bytes, itself and a new terminator.
    if (used + 1 < static_cast<size_t>(kMeasureTextSize)) {
        text[used] = static_cast<char>(0xBA);
        text[used + 1] = '\0';
    }
    ApplyLocaleDecimalSeparator(text);
}

// Uses the length codes, but a pitch has no feet, so codes 1 to 4 print like 6 to 9: 6.5 reads 6
// 1/2 with code 2 or 7, and 6.5 with code 15.
void FormatImperialPitch(float p, char* text, int16_t code)
{
    if (!text)
        return;
    text[0] = '\0';
    const size_t n = kMeasureTextSize;
    if (code == 0 || code == 5) {
        std::snprintf(text, n, "%ld", static_cast<long>(Truncate(p + 0.5f)));
        return;
    }
    int32_t whole = Truncate(p);
    int32_t num = 0;
    int32_t den = 1;
    RoundByCodeStep(code, p - static_cast<float>(whole), &whole, &num, &den);
    if ((code >= 1 && code <= 4) || (code >= 6 && code <= 9)) {
        if (num == 0)
            std::snprintf(text, n, "%ld", static_cast<long>(whole));
        else if (whole == 0)
            std::snprintf(text, n, "%ld/%ld", static_cast<long>(num), static_cast<long>(den));
        else
            std::snprintf(text, n, "%ld %ld/%ld", static_cast<long>(whole), static_cast<long>(num),
                          static_cast<long>(den));
        return;
    }
    const float decimal = static_cast<float>(whole) + ComputeFractionValue(num, den);
    std::snprintf(text, n, "%.20g", static_cast<double>(decimal));
}

void FormatMetricPitch(float p, char* text)
{
    if (!text)
        return;
    // Changes rise per 12 inches into rise per 10 cm: dividing by 0.3937 gives centimetres per
    // foot of run, and 10 / 30.48006 scales the run. A pitch of 6 is 15.24 cm per foot and prints
    // as 5.
    PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>((p / 0.3937f) * (10.0f / 30.48006f)), 2);
    TrimTrailingZeros(text);
}

void FormatPitch(float pitch, char* text)
{
    LengthFormatCodes codes = {};
    if (!text || !CurrentCodes(&codes))
        return;
    if (codes.unitSystem == kUnitImperial)
        FormatImperialPitch(pitch, text, codes.imperialCode);
    else
        FormatMetricPitch(pitch, text);
    ApplyLocaleDecimalSeparator(text);
}

void SnapToFractionGrid(float* length)
{
    LengthFormatCodes codes = {};
    // The codes are fetched just to learn whether there is a design; the step does not depend on
    // them.
    if (!length || !CurrentCodes(&codes))
        return;
    if (LengthFractionSnap) {
        LengthFractionSnap(length);
        return;
    }
    // Snapping the magnitude keeps both signs symmetric: in quarters, 2.3 gives 2.25 and -2.3
    // gives -2.25.
    const bool negative = *length < 0.0f;
    const float a = std::fabs(*length);
    float snapped;
    if (ImperialFormat & kImperialWholeInches) {
        snapped = static_cast<float>(RoundHalfAwayFromZero(a));
    } else {
        int32_t whole = Truncate(a);
        int32_t num = 0;
        int32_t den = 1;
        RoundToFlagStep(ImperialFormat, a - static_cast<float>(whole), &whole, &num, &den);
        snapped = static_cast<float>(whole) + ComputeFractionValue(num, den);
    }
    *length = negative ? -snapped : snapped;
}

void ClampLengthToRange(float* length, float minimum, float maximum)
{
    LengthFormatCodes codes = {};
    // The negated comparison also turns away limits that are NaN.
    if (!length || !(minimum < maximum) || maximum < 1.0f || !CurrentCodes(&codes))
        return;
    if (codes.unitSystem != kUnitImperial) {
        if (*length < minimum)
            *length = minimum;
        else if (*length > maximum)
            *length = maximum;
        return;
    }
    float step = 0.0625f;
    if (ImperialFormat & kImperialWholeInches)
        step = 1.0f;
    else if (ImperialFormat & kImperialHalves)
        step = 0.5f;
    else if (ImperialFormat & kImperialQuarters)
        step = 0.25f;
    else if (ImperialFormat & kImperialEighths)
        step = 0.125f;
    // A limit is moved inward onto the step grid: in quarters, a minimum of 2.1 gives 2.25 and a
    // maximum of 9.9 gives 9.75. A length already within the range is not snapped.
    if (*length < minimum)
        *length = step * std::ceil(minimum / step);
    else if (*length > maximum)
        *length = step * std::floor(maximum / step);
}

float ConvertAngleToPitch(float degrees)
{
    LengthFormatCodes codes = {};
    // The tangent grows without bound toward 90 degrees; at 89.3125 the pitch is about 1000, the
    // top of the range ConvertPitchToAngle accepts.
    if (!CurrentCodes(&codes) || !(degrees >= 0.0f && degrees <= 89.3125f))
        return 0.0f;
    float pitch = std::tan(degrees * kRadiansPerDegreeFloat) * 12.0f;
    // Snapping makes the round trip inexact: in quarters, 30 degrees gives 6.93, snaps to 7 and
    // converts back to about 30.26.
    if (codes.unitSystem == kUnitImperial)
        SnapToFractionGrid(&pitch);
    return pitch;
}

float ConvertPitchToAngle(float pitch)
{
    // Unlike ConvertAngleToPitch, this needs no current design; a pitch of 12 gives 45 degrees.
    if (!(pitch >= 0.0f && pitch <= 1000.0f))
        return 0.0f;
    return std::atan(pitch / 12.0f) * kDegreesPerRadianFloat;
}
