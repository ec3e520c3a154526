/*
 * Builds the text of estimate rows and merges amounts into them. A translated printf format is
 * scanned by hand, so that each %f goes through FormatRowNumber instead of the C library, and the
 * result is cut to the caller's buffer.
 */
#include "estimator/assembly/row_format.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/language.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/records/schedules.h"

void AppendText(char* name, size_t size, const char* text)
{
    const size_t used = std::strlen(name);
    // Needs room for at least one character besides the terminator.
    if (text && used + 1 < size)
        CopyRowText(name + used, size - used, text);
}

void FormatRowValue(const char* english, double value, char* text, size_t size)
{
    FormatRowValues(english, &value, 1, text, size);
}

void FormatRowValues(const char* english, const double* values, int count, char* text, size_t size)
{
    if (!text || size == 0)
        return;
    const char* format = TranslateFormat(english);
    std::string out;
    int used = 0;
    for (const char* c = format ? format : ""; *c; ++c) {
        if (*c != '%') {
            out += *c;
            continue;
        }
        if (c[1] == '%') {
            out += '%';
            ++c;
            continue;
        }
        const char* end = c + 1;
        // The printf default when the format gives no precision.
        int decimals = 6;
        while (*end && std::strchr("-+ #0123456789", *end))
            ++end;
        if (*end == '.') {
            decimals = std::atoi(end + 1);
            ++end;
            while (std::isdigit(static_cast<unsigned char>(*end)))
                ++end;
        }
        // Any other conversion is copied as text and uses up no value. Stepping back to end - 1
        // lets the loop's ++c land on end, so a format ending in a lone % still meets its
        // terminator.
        if (*end != 'f') {
            out.append(c, end - c);
            c = end - 1;
            continue;
        }
        char number[64];
        const double value = used < count ? values[used] : 0.0;
        ++used;
        FormatRowNumber(value, decimals, number, sizeof number);
        out += number;
        c = end;
    }
    CopyRowText(text, size, out.c_str());
}

void MergeAmount(int16_t code, const char* name, float quantity, uint32_t itemCode,
                 const char* description)
{
    char text[kRowDescriptionSize] = "";
    if (description)
        CopyRowText(text, sizeof text, TranslateText(description));
    RowValues values{};
    values.name = name;
    values.description = text;
    // The comparison is also false for NaN, which becomes 0; the row is merged even then.
    values.quantity = quantity > 0.0f ? quantity : 0.0f;
    values.itemCode = itemCode;
    MergeEstimateRow(code, &values);
}
