/*
 * Turns typed lengths, angles and pitches into numbers, writes lengths back as text, and derives a
 * design's extents and scale from its settings. The readers work on a local copy of the text,
 * because splitting it into words overwrites the separators. Length and pitch reading depends on
 * the unit codes of the current design, while the writers and set-up routines use the settings
 * they are handed. Both extents routines set all four edges before they pull the view origin
 * inside them.
 */
#include "base/dialog_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/length_units.h"
#include "base/measure_format.h"

namespace {

constexpr size_t kTextSize = kDialogTextLength + 1;
constexpr int kMaxWords = 3;

// False both when no source is installed and when the source reports no design, so callers need
// only this one test before using the codes.
bool CurrentCodes(LengthFormatCodes* codes)
{
    return LengthFormatSource && LengthFormatSource(codes);
}

// A copy of at most 255 characters; typed commas read as points when the
// locale writes decimals with something else.
void CopyTyped(const char* text, char* out)
{
    // snprintf cuts long text and still ends it with a null, and a null pointer reads as empty
    // text.
    std::snprintf(out, kTextSize, "%s", text ? text : "");
    if (LocaleDecimalSeparator() == '.')
        return;
    for (char* c = out; *c; ++c) {
        if (*c == ',')
            *c = '.';
    }
}

// Splits in place at any of the separators; returns the number of words kept.
int SplitWords(char* text, const char* separators, char* words[kMaxWords])
{
    // strtok skips runs of separators, so an empty word never comes back. The words point into
    // text, which must outlive them, and words after the third are dropped.
    int count = 0;
    for (char* word = std::strtok(text, separators); word && count < kMaxWords;
         word = std::strtok(nullptr, separators))
        words[count++] = word;
    return count;
}

bool Has(const char* text, char c) { return text && std::strchr(text, c); }

float Decimal(const char* text) { return ParseDecimalText(text); }

// A value past a float's range reads as 0, as text that is no number does.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Numerator and denominator around the "/" of a word.
float FractionOfWord(const char* word)
{
    // atol stops at the slash, so the numerator is read from the whole word: "3/4" gives 3 and 4.
    // A word without a slash passes on a denominator of 0.
    const char* slash = std::strchr(word, '/');
    const long numerator = std::atol(word);
    const long denominator = slash ? std::atol(slash + 1) : 0;
    return ComputeFractionValue(static_cast<int32_t>(numerator), static_cast<int32_t>(denominator));
}

float Signed(float magnitude, bool negative) { return negative ? -magnitude : magnitude; }

// Text without marks is read by its word count: "30" is 30 inches, "5 6" is 5 feet 6 inches, and
// "6 3/4" is 6.75 inches. It expects any inner dash to be a space already, as ParseLengthText
// arranges, and splits text in place.
float ImperialLength(char* text)
{
    char* w[kMaxWords] = {};
    const int count = SplitWords(text, " \t", w);
    float feet = 0.0f;
    float inches = 0.0f;
    if (count == 1) {
        if (Has(w[0], '\''))
            feet = Decimal(w[0]);
        else if (Has(w[0], '/'))
            inches = ParseFraction(w[0], nullptr);
        else
            inches = Decimal(w[0]);
    } else if (count == 2) {
        // A fraction can't come first of two words, so "1/2 6" leaves feet and inches at 0.
        if (Has(w[0], '/')) {
        } else if (Has(w[1], '/')) {
            if (Has(w[0], '\'')) {
                feet = Decimal(w[0]);
                inches = ParseFraction(w[1], nullptr);
            } else {
                // No foot mark here, so the first word is whole inches and not feet.
                inches = ParseFraction(w[0], w[1]);
            }
        } else {
            feet = Decimal(w[0]);
            inches = Decimal(w[1]);
        }
    } else if (count == 3) {
        // Three words are feet, inches and a fraction: "5' 6 1/2" gives 60 + 6.5 = 66.5. A slash
        // in either of the first two words, or an inch mark on the first, gives 0.
        if (!Has(w[0], '/') && !Has(w[1], '/') && !Has(w[0], '"')) {
            feet = Decimal(w[0]);
            inches = ParseFraction(w[1], w[2]);
        }
    }
    // The magnitudes are added first and the sign is put on the sum, so "-5' 6" is -66 inches and
    // not -60 + 6 = -54.
    float length = Signed(12.0f * std::fabs(feet) + std::fabs(inches), feet < 0.0f || inches < 0.0f);
    SnapToFractionGrid(&length);
    return length;
}

float MetricLength(const char* text, int16_t metricCode)
{
    const float value = Decimal(text);
    const bool mm = std::strstr(text, "mm");
    const bool cm = std::strstr(text, "cm");
    // An "m" is also found in "mm" and "cm", so it means metres only when neither of those is
    // present. The match is for small letters.
    if (Has(text, 'm') && !mm && !cm)
        return value * kInchesPerMetre;
    if (mm)
        return value * kInchesPerMillimetre;
    if (cm)
        return value * kInchesPerCentimetre;
    // Text without a unit takes the design's own metric unit.
    switch (metricCode) {
    case 0: return value * kInchesPerMetre;
    case 1: return value * kInchesPerCentimetre;
    default: return value * kInchesPerMillimetre;
    }
}

int32_t RoundHalfUp(float value)
{
    // Halves go towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2. The sum is made in
    // double because a large float would lose the added 0.5.
    const double v = std::floor(static_cast<double>(value) + 0.5);
    // Written as a negated test so that NaN, which fails every comparison, also ends up as 0.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<int32_t>(v);
}

// Feet and whole inches of a length in inches: "5'-6\"" or "6\"".
void WriteFeetAndInches(float inches, char* text)
{
    const bool negative = inches < 0.0f;
    const float a = std::fabs(inches);
    const float twelves = std::trunc(a / 12.0f);
    // Converting a float beyond the integer's range is undefined, so a huge, infinite or NaN
    // length counts as 0 feet; RoundHalfUp then turns the rest into 0 too.
    int32_t feet = twelves < 2147483647.0f ? static_cast<int32_t>(twelves) : 0;
    int32_t rest = RoundHalfUp(a - 12.0f * static_cast<float>(feet));
    // Rounding can fill up a foot: 71.6 inches is 5 feet and 11.6, which rounds to 12 and is
    // carried to give 6'-0".
    if (rest >= 12) {
        ++feet;
        rest -= 12;
    }
    // The sign goes on the first number only, so -66 is written as -5'-6".
    const long sign = negative ? -1 : 1;
    if (feet)
        std::snprintf(text, kMeasureTextSize, "%ld'-%ld\"", sign * feet, static_cast<long>(rest));
    else
        std::snprintf(text, kMeasureTextSize, "%ld\"", sign * rest);
}

struct SheetSize {
    float width;
    float height;
};

// Width and height of a sheet in inches, 12 by 12 for an unknown one.
SheetSize SheetSizeOf(const DesignSettings* s)
{
    // These two tables are in inches, the two after them in millimetres, as the flag in kFamilies
    // says.
    static const SheetSize kArchitectural[] = {{12, 9}, {18, 12}, {24, 18}, {36, 24},
                                               {48, 36}, {40, 28}, {42, 30}};
    static const SheetSize kAnsi[] = {{11, 8.5f}, {17, 11}, {22, 17}, {34, 22}, {44, 34}};
    static const SheetSize kIsoA[] = {{297, 210}, {420, 297}, {594, 420},
                                      {841, 594}, {1189, 841}, {1000, 707}};
    static const SheetSize kMetric2[] = {{330, 240}, {450, 330}, {625, 450}, {880, 625}, {1230, 880}};
    struct Family {
        int16_t code;
        const SheetSize* sizes;
        int count;
        bool millimetres;
    };
    // The order matters: a family's place in this table is also its place in sheetSizeIndex.
    static const Family kFamilies[] = {{10, kArchitectural, 7, false}, {11, kAnsi, 5, false},
                                       {14, kIsoA, 6, true}, {15, kMetric2, 5, true}};
    for (int f = 0; f < 4; ++f) {
        const Family& family = kFamilies[f];
        if (s->sheetFamily != family.code)
            continue;
        // Sizes are numbered from 1, so index 3 in the first family is 24 by 18. An index outside
        // the table falls through to 12 by 12.
        const int index = s->sheetSizeIndex[f];
        if (index < 1 || index > family.count)
            break;
        SheetSize size = family.sizes[index - 1];
        if (family.millimetres)
            size = {ConvertMillimetresToInches(size.width), ConvertMillimetresToInches(size.height)};
        return size;
    }
    // A custom sheet with a unit other than 2 or 3 is taken to be in inches already.
    if (s->sheetFamily == 19) {
        SheetSize size = {s->customSheetWidth, s->customSheetHeight};
        if (s->customSheetUnit == 2)
            size = {ConvertMillimetresToInches(size.width), ConvertMillimetresToInches(size.height)};
        else if (s->customSheetUnit == 3)
            size = {ConvertCentimetresToInches(size.width), ConvertCentimetresToInches(size.height)};
        return size;
    }
    return {12, 12};
}

// The two floats at offset 98 are the view origin these set-up routines keep
// inside the extents.
void ClampSheetOrigin(DesignSettings* s)
{
    // Needs left <= right and top <= bottom, so the extents must be set before this runs. The
    // first float is held between left and right, the second between top and bottom.
    float* origin = s->reserved98;
    if (origin[0] > s->extentRight)
        origin[0] = s->extentRight;
    else if (origin[0] < s->extentLeft)
        origin[0] = s->extentLeft;
    if (origin[1] > s->extentBottom)
        origin[1] = s->extentBottom;
    else if (origin[1] < s->extentTop)
        origin[1] = s->extentTop;
}

} // namespace

float ParseDecimalText(const char* text)
{
    // atof reads the leading number and ignores what follows, which is why words such as 5' can be
    // passed with their marks.
    const double value = text ? std::atof(text) : 0.0;
    // The range is checked in double, before the narrowing, and the negated test catches NaN as
    // well.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        return 0.0f;
    return static_cast<float>(value);
}

float ParseFraction(const char* text, const char* second)
{
    if (!text)
        return 0.0f;
    float whole = 0.0f;
    float fraction = 0.0f;
    // A slash in the first word makes it the whole value, and second is then ignored. Otherwise
    // "6" with "1/2" gives 6.5, and "-2" with "1/2" gives -2.5.
    if (Has(text, '/')) {
        fraction = FractionOfWord(text);
    } else {
        whole = Decimal(text);
        if (second)
            fraction = FractionOfWord(second);
    }
    return Signed(std::fabs(whole) + std::fabs(fraction), whole < 0.0f || fraction < 0.0f);
}

float ParseLengthText(const char* typed)
{
    LengthFormatCodes codes = {};
    if (!typed || !typed[0] || !CurrentCodes(&codes))
        return 0.0f;
    char text[kTextSize];
    CopyTyped(typed, text);
    // A dash before the first digit is a sign; a later one only joins feet to inches. So -5'-6"
    // becomes -5' 6", two words, and reads as -66 inches.
    bool digitSeen = false;
    for (char* c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            digitSeen = true;
        else if (*c == '-' && digitSeen)
            *c = ' ';
    }
    if (codes.unitSystem == kUnitImperial)
        return Finite(ImperialLength(text));
    return Finite(MetricLength(text, codes.metricCode));
}

float ParseAngleText(const char* typed, bool degreesOnly)
{
    char text[kTextSize];
    CopyTyped(typed, text);
    // 0xB0 is the degree sign in the Western single-byte code page. The cast is needed because the
    // value doesn't fit a signed char.
    const char separators[] = {' ', '\t', static_cast<char>(0xB0), '\'', '"', '\0'};
    char* w[kMaxWords] = {};
    const int count = SplitWords(text, separators, w);
    if (count == 0)
        return 0.0f;
    float degrees = Decimal(w[0]);
    if (degreesOnly)
        return degrees;
    if (count > 1) {
        const long minutes = std::atol(w[1]);
        // Minutes or seconds outside 0 to 59 are skipped and the rest is kept: "30 75" gives 30,
        // while "30 15 36" gives 30 + 0.25 + 0.01 = 30.26.
        if (minutes >= 0 && minutes <= 59)
            degrees += static_cast<float>(minutes) / 60.0f;
    }
    if (count > 2) {
        const long seconds = std::atol(w[2]);
        if (seconds >= 0 && seconds <= 59)
            degrees += static_cast<float>(seconds) / 3600.0f;
    }
    return Finite(degrees);
}

float ParsePitchText(const char* typed)
{
    LengthFormatCodes codes = {};
    if (!typed || !typed[0] || !CurrentCodes(&codes))
        return 0.0f;
    char text[kTextSize];
    CopyTyped(typed, text);
    // The factors come to 1.2, which turns a rise per 10 into a rise per 12: a typed 5 gives 6.
    // Metric pitches are not snapped to the fraction grid.
    if (codes.unitSystem != kUnitImperial)
        return Finite(Decimal(text) * 0.3937f * (12.0f / 3.937f));
    char* w[kMaxWords] = {};
    const int count = SplitWords(text, " \t", w);
    float pitch = count ? ParseFraction(w[0], count > 1 ? w[1] : nullptr) : 0.0f;
    SnapToFractionGrid(&pitch);
    return Finite(pitch);
}

void FormatDialogNumber(float length, char* text, const DesignSettings* settings, bool feetInches)
{
    if (!text || !settings)
        return;
    // Only the two-decimals choice adds a unit in the decimal formats; the others write a bare
    // number.
    int16_t format = settings->measureFormat;
    if (!feetInches && (format == IDM_MEASURE_INCHES || format == IDM_MEASURE_FEET_INCHES))
        format = IDM_MEASURE_DECIMALS_2;
    const double v = length;
    const int n = kMeasureTextSize;
    switch (format) {
    case IDM_MEASURE_DECIMALS_0: PrintFixedDecimals(text, n, v, 0); break;
    case IDM_MEASURE_DECIMALS_1: PrintFixedDecimals(text, n, v, 1); break;
    case IDM_MEASURE_DECIMALS_2:
        if (settings->unitSystem == kUnitImperial) {
            PrintFixedDecimals(text, n, v, 2);
            // strncat adds its own null after the count given, hence the 1 taken off the room
            // left.
            std::strncat(text, "\"", n - std::strlen(text) - 1);
        } else if (settings->unitSystem == kUnitMetric) {
            PrintFixedDecimals(text, n, v / 39.37, 2);
            std::strncat(text, " m", n - std::strlen(text) - 1);
        } else {
            PrintFixedDecimals(text, n, v, 2);
        }
        break;
    case IDM_MEASURE_DECIMALS_3: PrintFixedDecimals(text, n, v, 3); break;
    case IDM_MEASURE_DECIMALS_4: PrintFixedDecimals(text, n, v, 4); break;
    case IDM_MEASURE_INCHES: {
        // lround takes halves away from zero, unlike RoundHalfUp in the feet and inches format.
        const long inches = std::lround(ConvertLengthUnitToInches(length, settings));
        std::snprintf(text, static_cast<size_t>(n), "%ld\"", inches);
        break;
    }
    case IDM_MEASURE_FEET_INCHES: WriteFeetAndInches(ConvertLengthUnitToInches(length, settings), text); break;
    default: PrintFixedDecimals(text, n, v, 2); break;
    }
}

void FormatFeetInches(float length, char* text, const DesignSettings* settings)
{
    if (!text || !settings)
        return;
    // The unit system alone decides here; the settings' measureFormat is not consulted.
    if (settings->unitSystem == kUnitImperial)
        WriteFeetAndInches(ConvertLengthUnitToInches(length, settings), text);
    else {
        PrintFixedDecimals(text, kMeasureTextSize, static_cast<double>(length / kInchesPerMetre), 2);
        std::strncat(text, " m", kMeasureTextSize - std::strlen(text) - 1);
    }
}

void SetSheetExtents(DesignSettings* settings)
{
    if (!settings)
        return;
    const SheetSize size = SheetSizeOf(settings);
    // The sheet is centred on 0, so a 24 inch width reaches 12 inches, in points, to each side.
    // fabs keeps left below right when a custom size is negative.
    const float halfWidth = std::fabs(ConvertInchesToPoints(size.width) / 2.0f);
    const float halfHeight = std::fabs(ConvertInchesToPoints(size.height) / 2.0f);
    settings->extentLeft = -halfWidth;
    settings->extentRight = halfWidth;
    settings->extentTop = -halfHeight;
    settings->extentBottom = halfHeight;
    ClampSheetOrigin(settings);
}

void SetCustomExtents(DesignSettings* settings)
{
    if (!settings)
        return;
    float width = settings->customSheetWidth;
    float height = settings->customSheetHeight;
    // Unit 2 is read as metres and turned into feet; other units count as feet already.
    if (settings->customSheetUnit == 2) {
        width = width * kInchesPerMetre / 12.0f;
        height = height * kInchesPerMetre / 12.0f;
    }
    // Sizes are capped at 500 feet and then become inches. Each edge lies a full width or height
    // from 0, where SetSheetExtents uses half: 10 feet gives -120 to 120.
    width = std::fabs(std::min(width, 500.0f) * 12.0f);
    height = std::fabs(std::min(height, 500.0f) * 12.0f);
    settings->extentLeft = -width;
    settings->extentRight = width;
    settings->extentTop = -height;
    settings->extentBottom = height;
    ClampSheetOrigin(settings);
}

// The scale ratio is the pair of floats at offsets 154 and 158: so many of
// the second unit on the sheet are so many of the design's LengthUnit.
void SetDrawingScaleFromRatio(DesignSettings* settings)
{
    if (!settings)
        return;
    const float a = ConvertSecondUnitToInches(settings->reserved154, settings);
    const float b = ConvertLengthUnitToInches(settings->reserved158, settings);
    // With a = 0.25 and b = 12 inches the scale is 48. A zero sheet length would divide by zero,
    // so the old scale stays.
    if (a != 0.0f)
        settings->drawingScale = std::fabs(b / a);
}

void ToLengthPrefixedText(char* text, size_t size)
{
    if (!text || size < 2)
        return;
    // The count must fit one byte, and two bytes of the buffer go to the count and the closing
    // null.
    size_t length = std::min({std::strlen(text), static_cast<size_t>(255), size - 2});
    // The text moves before the count is stored, since the count takes the first character's
    // place. The ranges overlap, which memmove allows and memcpy does not.
    std::memmove(text + 1, text, length);
    text[0] = static_cast<char>(length);
    text[length + 1] = '\0';
}

void FromLengthPrefixedText(char* text, size_t size)
{
    if (!text || size < 1)
        return;
    // Without the unsigned cast, counts from 128 to 255 would be negative where char is signed. A
    // count larger than the buffer is cut to leave room for the null.
    const size_t length = std::min(static_cast<size_t>(static_cast<unsigned char>(text[0])), size - 1);
    std::memmove(text, text + 1, length);
    text[length] = '\0';
}
