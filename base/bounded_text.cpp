/*
 * Cuts a text to its field and zeroes the whole remainder, so no old bytes stay behind the
 * terminator.
 */
#include "base/bounded_text.h"

#include <cstring>

void CopyBoundedText(char* field, int fieldSize, const char* text)
{
    if (!field || fieldSize <= 0)
        return;
    int n = 0;
    if (text)
        while (n < fieldSize - 1 && text[n])
            ++n;
    if (n > 0)
        std::memcpy(field, text, n);
    std::memset(field + n, 0, fieldSize - n);
}
