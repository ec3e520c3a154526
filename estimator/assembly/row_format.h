// Numbers in row names through a translatable printf format: the format's
// own text around one number, the number itself rounded the same on every
// platform.
#pragma once
#include <cstddef>
#include <cstdint>

// Appends text to the terminated name of size bytes, cut to fit.
void AppendText(char* name, size_t size, const char* text);

// Formats value through TranslateFormat(english), whose %f conversions
// (with their precision) are printed by FormatRowNumber.
void FormatRowValue(const char* english, double value, char* text, size_t size);
// The same with one value for each %f conversion in order; conversions past
// the last value print 0.
void FormatRowValues(const char* english, const double* values, int count, char* text, size_t size);

// Merges quantity into schedule code under name, a new row taking the
// translated description; a contribution below 0 adds nothing, so it never
// takes from other walls' share of the row.
void MergeAmount(int16_t code, const char* name, float quantity, uint32_t itemCode,
                 const char* description);
