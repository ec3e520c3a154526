// The overview sheet's row count and the texts builders put into rows:
// lengths and sizes through the one length formatter, numbers through one
// number formatter, format strings through one translation check.
#pragma once
#include <cstddef>
#include <cstdint>

struct EstimateSettings;
struct OpeningBlock;

// The overview sheet's rows after the last run; at least 1.
extern int32_t SheetRowCount;

void CountOverviewSheetRows();

void FormatEstimateLength(float length, char* text, const EstimateSettings* settings);
// "<first> x <second>", cut to fit text, a row name's buffer.
void FormatSizePair(float first, float second, char* text, const EstimateSettings* settings);
// Hands back the opening's raw width and height (drawing units); the text
// shows them converted to lengths.
void FormatOpeningSize(const OpeningBlock* opening, float* width, float* height, char* text,
                       const EstimateSettings* settings);

// The language's version of a printf format, used only when its conversions
// are those of the English one (same order, same letters), else the English.
const char* TranslateFormat(const char* english);
// value with `decimals` digits after the point, halves rounded away from
// zero, the same on every platform; '.' as the point.
void FormatRowNumber(double value, int decimals, char* text, size_t size);
