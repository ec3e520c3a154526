// Numbers in row names through a translatable printf format: the format's
// own text around one number, the number itself rounded the same on every
// platform.
#pragma once
#include <cstddef>

// Formats value through TranslateFormat(english), whose %f conversions
// (with their precision) are printed by FormatRowNumber.
void FormatRowValue(const char* english, double value, char* text, size_t size);
// The same with one value for each %f conversion in order; conversions past
// the last value print 0.
void FormatRowValues(const char* english, const double* values, int count, char* text, size_t size);
