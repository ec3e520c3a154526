// The platform side of the estimator's section: the cost grids, the sheet
// font and the reply file.
#include "estimator/windows/exchange_section_win32.h"
#include "estimator/exchange/exchange_section.h"

#include <windows.h>

#include "base/file_replacement.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_control.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/worksheet_grids.h"

#include <cstring>
#include <string>

namespace {

constexpr uint32_t kCostNumberStyle = 12290;
constexpr uint32_t kDescriptionStyle = 9;

// The sheet colours in the section's order.
SheetColor* SectionColorSlots[kSectionColorCount] = {
    &SheetColors.CellsBackgroundColor, &SheetColors.SheetTextColor, &SheetColors.CategoryHeaderColor,
    &SheetColors.ScheduleHeaderColor,  &SheetColors.TotalRowColor,  &SheetColors.UnitCostCellColor,
};

// The old contents go before the columns are set up again, since the caller fills only as many
// rows as the new section has.
void PrepareSectionGrid(HWND grid)
{
    GridClearOf(grid, kGridEvery, kGridEvery);
    SetUpCostListColumns(grid);
}

// Fills the cost grid from the section's rows: descriptions in column 1 as static text, unit costs
// in column 2 as unlocked numbers. False only when there is no cost grid.
bool PutSectionCostRows(const SectionCostRow* rows, size_t count)
{
    HWND grid = SectionCostGrid;
    if (!grid)
        return false;
    PrepareSectionGrid(grid);
    GridSheet* sheet = GridSheetOf(grid);
    if (!sheet)
        return true;
    // These characters stand unless the locale call writes others over them.
    char currency = '$';
    char decimal = '.';
    char thousands = ',';
    GridLocaleMoneyCharacters(&currency, &decimal, &thousands);
    GridCellType number = {};
    GridMakeNumberType(&number, kCostNumberStyle, 12, 2, -999999999999.99, 999999999999.99, currency, decimal,
                       thousands);
    GridCellType text = {};
    GridMakeStaticTextType(&text, kDescriptionStyle);
    // The rows go into the sheet, and the grid takes them once.
    for (size_t i = 0; i < count; ++i) {
        // Row 0 is not filled but counts as a row. The third cost row, i = 2, goes to row 3 and
        // makes the row count 4.
        const int32_t row = static_cast<int32_t>(i) + 1;
        GridSetType(*sheet, 2, row, 2, row, number);
        GridSetType(*sheet, 1, row, 1, row, text);
        // A description that fills its whole field has no terminating null, so its length is
        // bounded by the field.
        GridSetText(*sheet, 1, row, std::string(rows[i].description, strnlen(rows[i].description, sizeof rows[i].description)));
        GridSetNumber(*sheet, 2, row, rows[i].unitCost);
        GridSetLock(*sheet, 2, row, 2, row, false);
        GridSetRowCount(*sheet, row + 1);
    }
    GridSheetChangedOf(grid);
    return true;
}

bool LoadSectionSheet(const uint8_t* bytes, uint32_t size)
{
    if (!SectionCostGrid)
        return false;
    // The grid loads from a global memory handle, so the bytes are copied into a block of that
    // kind. The block stays ours and is freed below whether or not the load succeeded.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block)
        return false;
    if (void* p = GlobalLock(block)) {
        std::memcpy(p, bytes, size);
        GlobalUnlock(block);
    }
    const bool loaded = GridLoadSheetFromMemoryOf(SectionCostGrid, block, static_cast<int32_t>(size)) != 0;
    GlobalFree(block);
    return loaded;
}

void StoreSectionFont(const uint8_t font[kSectionFontSize])
{
    static_assert(sizeof(LOGFONTA) == kSectionFontSize, "a LOGFONT is the section's font");
    // Only the description of the font is stored here. The font itself is made from it later, when
    // BringCostListUpToDate runs with the section.
    std::memcpy(&SheetFont, font, sizeof SheetFont);
}

// Goes by the order of SectionColorSlots, as CurrentSectionColors does on the way back. Moving an
// entry there changes which sheet colour a place in the file means.
void StoreSectionColors(const Rgb16 colors[kSectionColorCount])
{
    for (int i = 0; i < kSectionColorCount; ++i)
        *SectionColorSlots[i] = {colors[i].red, colors[i].green, colors[i].blue};
}

void CurrentSectionColors(Rgb16 colors[kSectionColorCount])
{
    for (int i = 0; i < kSectionColorCount; ++i)
        colors[i] = {SectionColorSlots[i]->red, SectionColorSlots[i]->green, SectionColorSlots[i]->blue};
}

// Takes the font from cell 1, 1 of the overview grid, not from SheetFont. The bytes stay zero when
// that cell has no font or its description cannot be read whole.
void CurrentSheetFontBytes(uint8_t font[kSectionFontSize])
{
    std::memset(font, 0, kSectionFontSize);
    HFONT handle = GridGetCellFontOf(OverviewGrid(), 1, 1);
    LOGFONTA logical = {};
    if (handle && GetObjectA(handle, sizeof logical, &logical) == sizeof logical)
        std::memcpy(font, &logical, sizeof logical);
}

std::vector<SectionCostRow> CurrentCostListRows()
{
    std::vector<SectionCostRow> rows;
    HWND grid = CostListGrid;
    const int32_t count = GridGetRowCountOf(grid);
    // Starts at 1, as PutSectionCostRows does when it fills its rows.
    for (int32_t r = 1; r < count; ++r) {
        // Cleared for each row, so that a cell which yields no text is seen as empty and skipped.
        SectionCostRow row = {};
        GridGetTextOf(grid, 1, r, row.description, sizeof row.description);
        if (!row.description[0])
            continue;
        // A heading's label is text: no price, no row.
        double cost = 0.0;
        if (!GridGetNumberOf(grid, 2, r, &cost))
            continue;
        row.unitCost = cost;
        rows.push_back(row);
    }
    return rows;
}

bool WriteReplyBytes(const char* path, const uint8_t* bytes, size_t size)
{
    // Over the start of a copy of the old file (not shortened: the host's
    // bytes after the reply stay), which then replaces it; made new when
    // there is none.
    FileReplacement reply;
    if (!BeginFileReplacement(&reply, path, ReplacementStart::CopyOfTarget))
        return false;
    // Called after a failed write too, with the write's result, so that a replacement once begun
    // is ended on both paths.
    return FinishFileReplacement(&reply, WriteReplacementBytes(&reply, bytes, size));
}

} // namespace

void InstallSectionPlatform()
{
    // The members are filled by position: the functions must stay in the order in which
    // SectionSide declares them.
    SectionSide = {PutSectionCostRows,   LoadSectionSheet,      StoreSectionFont,    StoreSectionColors,
                   CurrentSectionColors, CurrentSheetFontBytes, CurrentCostListRows, WriteReplyBytes};
}
