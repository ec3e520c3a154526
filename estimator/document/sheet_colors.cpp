/*
 * Holds the worksheets' current colours and their defaults, and converts a colour to and from one
 * packed number. An index means the same colour in SheetColorAt and in kDefaults, so both lists
 * must keep one order.
 */
#include "estimator/document/sheet_colors.h"

SheetColorSet SheetColors = {{255, 255, 255}, {0, 0, 0},       {255, 204, 197},
                             {166, 202, 240}, {224, 255, 224}, {210, 210, 210}};

namespace {

const SheetColor kDefaults[kSheetColorCount] = {{255, 255, 255}, {0, 0, 0},       {255, 204, 197},
                                                {166, 202, 240}, {224, 255, 224}, {210, 210, 210}};

} // namespace

SheetColor* SheetColorAt(SheetColorSet& colors, int index)
{
    SheetColor* all[kSheetColorCount] = {&colors.CellsBackgroundColor, &colors.SheetTextColor,
                                         &colors.CategoryHeaderColor,  &colors.ScheduleHeaderColor,
                                         &colors.UnitCostCellColor,    &colors.TotalRowColor};
    // An index out of range gives null here, but black in DefaultSheetColor.
    return index >= 0 && index < kSheetColorCount ? all[index] : nullptr;
}

SheetColor DefaultSheetColor(int index)
{
    return index >= 0 && index < kSheetColorCount ? kDefaults[index] : SheetColor{0, 0, 0};
}

void SetDefaultSheetColors(SheetColorSet& colors)
{
    for (int i = 0; i < kSheetColorCount; ++i)
        *SheetColorAt(colors, i) = kDefaults[i];
}

uint32_t SheetColorRgb(const SheetColor& color)
{
    // Only the low byte of each channel counts: 255, 204, 197 packs to 0xC5CCFF.
    return (color.red & 0xFFu) | ((color.green & 0xFFu) << 8) | ((color.blue & 0xFFu) << 16);
}

SheetColor SheetColorFromRgb(uint32_t rgb)
{
    return {static_cast<uint16_t>(rgb & 0xFF), static_cast<uint16_t>((rgb >> 8) & 0xFF),
            static_cast<uint16_t>((rgb >> 16) & 0xFF)};
}
