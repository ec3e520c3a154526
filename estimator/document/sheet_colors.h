// The six colours the worksheets are painted in, edited by the Colors dialog
// and kept in the estimator's section of the exchange file.
#pragma once
#include <cstdint>

// Channels 0 to 255 held in 16 bits each; a grid colour takes their low bytes.
struct SheetColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

struct SheetColorSet {
    SheetColor CellsBackgroundColor;
    SheetColor SheetTextColor;
    SheetColor CategoryHeaderColor;  // category heading rows ("Schedule Headers")
    SheetColor ScheduleHeaderColor;  // schedule heading rows ("Category Headers")
    SheetColor UnitCostCellColor;
    SheetColor TotalRowColor;
};

extern SheetColorSet SheetColors;

constexpr int kSheetColorCount = 6;

// The colours in the Colors dialog's row order (the member order above).
SheetColor* SheetColorAt(SheetColorSet& colors, int index);
SheetColor DefaultSheetColor(int index);
void SetDefaultSheetColors(SheetColorSet& colors);
// Red in the low byte, then green, then blue.
uint32_t SheetColorRgb(const SheetColor& color);
SheetColor SheetColorFromRgb(uint32_t rgb);
