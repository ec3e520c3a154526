#include "estimator/assembly/estimate_text.h"

#include "base/language.h"
#include "base/measure_format.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

int32_t SheetRowCount = 1;

namespace {

// Lengths are composed in pieces of the formatter's own size before they are joined.
constexpr size_t kLengthTextSize = kMeasureTextSize;

// Width and height of an opening, the second and third of its float values.
float OpeningValue(const OpeningBlock* opening, int index)
{
    float value = 0.0f;
    std::memcpy(&value, &opening->values[index], sizeof value);
    return value;
}

// The conversions of a format in order, each reduced to its letter (and
// 'l', 'h' modifiers); "%%" is no conversion.
std::string Conversions(const char* format)
{
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p && std::strchr("-+ #0123456789.*", *p)) {
            if (*p == '*')
                out += '*';
            ++p;
        }
        while (*p && std::strchr("hlLqjzt", *p))
            out += *p++;
        if (!*p)
            break;
        out += *p;
        out += ',';
    }
    return out;
}

} // namespace

void CountOverviewSheetRows()
{
    int32_t rows = 0;
    for (int16_t category = CategoryGeneral; category <= CategoryLandscape; ++category) {
        bool any = false;
        for (const Schedule* s = ScheduleList; s; s = s->next) {
            if (s->category != category || !s->firstRow)
                continue;
            if (!any)
                ++rows;  // the category's heading line
            any = true;
            int32_t count = 0;
            for (const EstimateRow* row = s->firstRow; row; row = row->next)
                ++count;
            rows += 1 + count + 2;
        }
        if (any && category != CategoryLandscape)
            rows += 2;
    }
    SheetRowCount = rows < 1 ? 1 : rows;
}

void FormatEstimateLength(float length, char* text, const EstimateSettings* settings)
{
    if (text && settings)
        FormatLength(length, text);
}

void FormatSizePair(float first, float second, char* text, const EstimateSettings* settings)
{
    if (!text || !settings)
        return;
    char a[kLengthTextSize] = "";
    char b[kLengthTextSize] = "";
    FormatLength(first, a);
    FormatLength(second, b);
    // Every caller's buffer is a row name's.
    std::snprintf(text, kRowNameSize, "%s x %s", a, b);
}

void FormatOpeningSize(const OpeningBlock* opening, float* width, float* height, char* text,
                       const EstimateSettings* settings)
{
    if (!opening || !width || !height || !text || !settings)
        return;
    *width = OpeningValue(opening, 1);
    *height = OpeningValue(opening, 2);
    FormatSizePair(ConvertDrawingUnitsToLength(*width, settings),
                   ConvertDrawingUnitsToLength(*height, settings), text, settings);
}

const char* TranslateFormat(const char* english)
{
    if (!english)
        return english;
    const char* translated = TranslateText(english);
    if (translated == english || Conversions(translated) == Conversions(english))
        return translated;
    return english;
}

void FormatRowNumber(double value, int decimals, char* text, size_t size)
{
    if (!text || size == 0)
        return;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 9)
        decimals = 9;
    if (!std::isfinite(value)) {
        std::snprintf(text, size, "%s", std::isnan(value) ? "0" : value > 0 ? "inf" : "-inf");
        return;
    }
    // Rounded here in doubles, which every build computes alike, so the C
    // library's own rounding of halves (which differs between platforms)
    // never decides.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    const double scaled = std::floor(std::fabs(value) * scale + 0.5);
    if (scaled >= 9.0e18) {
        std::snprintf(text, size, "%.*f", decimals, value);
        return;
    }
    const auto units = static_cast<unsigned long long>(scaled);
    const auto divisor = static_cast<unsigned long long>(scale);
    const char* sign = value < 0 && units != 0 ? "-" : "";
    if (decimals == 0)
        std::snprintf(text, size, "%s%llu", sign, units);
    else
        std::snprintf(text, size, "%s%llu.%0*llu", sign, units / divisor, decimals, units % divisor);
}
