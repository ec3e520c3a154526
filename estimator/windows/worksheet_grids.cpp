/*
 * Creates the worksheet grids, sets up their columns, fonts, colours and row formats, and lays out
 * the sheet being shown. CreateWorksheetGrids comes first and fills the global handles that the
 * other functions work on; SetUpWorksheetGrids then prepares the columns, and
 * LayOutCurrentWorksheet picks the layout from the grid in CurrentWorksheet. Row formats and
 * layouts are written directly into a grid's sheet, after which the grid is told that it changed.
 * Fonts are owned by the grids, so each grid needs one of its own.
 */
#include "estimator/windows/worksheet_grids.h"

#include "base/app_globals.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_startup.h"

#include <commctrl.h>

#include <algorithm>

HWND WorksheetGrids[kCategoryGridCount] = {};
HWND TotalsGrid = nullptr;
HWND CostListGrid = nullptr;
HWND FilteredCostListGrid = nullptr;
HWND SectionCostGrid = nullptr;
HWND CurrentWorksheet = nullptr;
// Applied by ShowToolColumn. SetColumnWidths shows the column whatever this says, so after
// SetUpSheetColumns a hidden column stays visible until ShowToolColumn runs.
uint8_t ShowToolsColumn = 1;
GridPrintOptions PrintOptions = {};

namespace {

constexpr int32_t kToolColumnPixels = 35;
constexpr int32_t kRowNumberMinimum = 30;
// Counted for the row numbers when they cannot be measured.
constexpr int32_t kRowNumberFallback = 40;

// "8888" in the font of cell (1, 1) of grid, at least 30 pixels; 0 when the
// grid has no device context or no font.
int32_t MeasureRowNumbers(HWND grid)
{
    HDC dc = grid ? GetDC(grid) : nullptr;
    if (!dc)
        return 0;
    int32_t width = 0;
    if (HFONT font = GridGetCellFontOf(grid, 1, 1)) {
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size = {};
        // A measured 26 becomes 30, while 41 stays 41; if measuring fails the width remains 0.
        if (GetTextExtentPoint32A(dc, "8888", 4, &size))
            width = std::max<int32_t>(kRowNumberMinimum, size.cx);
        // The old font goes back before the release, so the device context no longer holds the
        // grid's font.
        SelectObject(dc, old);
    }
    ReleaseDC(grid, dc);
    return width;
}

// The client width of the window the grid sits in: the frame's document
// window is narrower than the frame by its side bands.
int32_t HostClientWidth(HWND grid)
{
    // Stays empty, giving width 0, for a null grid or one without a parent.
    RECT client = {};
    if (HWND host = grid ? GetParent(grid) : nullptr)
        GetClientRect(host, &client);
    return client.right - client.left;
}

int32_t ColumnPixels(HWND grid, int32_t column)
{
    int32_t pixels = 0;
    GridGetColumnWidthPixelsOf(grid, column, &pixels);
    return pixels;
}

// Tool 35 pixels and shown, the money and quantity columns in width units,
// and the description what is left of available, less 16 pixels.
void SetColumnWidths(HWND grid, double costUnits, double quantityUnits, double totalUnits,
                     int32_t available, bool countTool)
{
    GridSetColumnWidthPixelsOf(grid, kToolColumn, kToolColumnPixels);
    GridShowColumnOf(grid, kToolColumn, 1);
    GridSetColumnWidthOf(grid, kUnitCostColumn, costUnits);
    GridSetColumnWidthOf(grid, kQuantityColumn, quantityUnits);
    GridSetColumnWidthOf(grid, kTotalCostColumn, totalUnits);
    // The money and quantity columns were set in width units, so they are read back in pixels to
    // be taken from available. With 800 available and columns of 35, 80, 80 and 96, the others
    // take 291 and the description gets 493.
    const int32_t others = (countTool ? ColumnPixels(grid, kToolColumn) : 0) +
                           ColumnPixels(grid, kUnitCostColumn) + ColumnPixels(grid, kQuantityColumn) +
                           ColumnPixels(grid, kTotalCostColumn);
    // A narrow frame leaves no room: the description shrinks to nothing.
    GridSetColumnWidthPixelsOf(grid, kDescriptionColumn, std::max(0, available - others - 16));
}

void SetColumnHeaders(HWND grid)
{
    // In column order, so column c takes entry c - 1. The \xB1 is the plus-minus sign in the
    // Western Windows code page.
    static const char* const kHeaders[kSheetColumnCount] = {"Tool", "Description", "Unit Cost",
                                                            "Quantity(\xB1)", "Total Cost"};
    for (int32_t c = 1; c <= kSheetColumnCount; ++c)
        GridSetTextOf(grid, c, kGridHeaderRow, TranslateText(kHeaders[c - 1]));
}

// Tips through the parent's text, keeping the grid's delay, font and colours.
void AskParentForTips(HWND grid)
{
    int32_t mode = 0, delay = 0;
    HFONT font = nullptr;
    COLORREF back = 0, text = 0;
    // The current values are read first because SSSetTextTip takes all of them at once and only
    // the mode is to change.
    SSGetTextTip(grid, &mode, &delay, &font, &back, &text);
    SSSetTextTip(grid, 2, delay, font, back, text);
}

void FormatRows(HWND grid, int32_t rows, const MoneyCharacters& money)
{
    if (GridSheet* sheet = GridSheetOf(grid)) {
        FormatWorksheetRows(*sheet, rows, money);
        // The rows were formatted behind the grid's back, so it has to be told.
        GridSheetChangedOf(grid);
    }
}

void FinishSetUp(HWND grid)
{
    GridSetBoolOptionOf(grid, kGridOptionProtect, 1);
    GridSetBoolOptionOf(grid, kGridOptionEnterMovesDown, 1);
    SSSetAppearance(grid, 0);
}

void ColourAllCells(HWND grid)
{
    GridSetRangeColorOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery,
                        SheetColorRgb(SheetColors.CellsBackgroundColor),
                        SheetColorRgb(SheetColors.SheetTextColor));
}

// Runs layout on the grid's sheet and then reports the change; a grid without a sheet is skipped.
// A template, so that a lambda with captures can be passed directly.
template <typename Layout>
void LayOutGrid(HWND grid, Layout layout)
{
    if (GridSheet* sheet = GridSheetOf(grid)) {
        layout(*sheet);
        GridSheetChangedOf(grid);
    }
}

} // namespace

HWND MakeGrid(HWND parent, int id)
{
    // The window starts without a size and has to be given one before it can show anything.
    return CreateWindowExA(0, kGridClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ProgramInstance, nullptr);
}

MoneyCharacters LocaleMoney()
{
    // Preset, so a character that the locale call leaves alone still has a value.
    MoneyCharacters money = {'$', '.', ','};
    GridLocaleMoneyCharacters(&money.currency, &money.decimal, &money.thousands);
    return money;
}

HWND OverviewGrid() { return WorksheetGrids[0]; }

HWND CategoryGrid(int16_t category)
{
    // Category 100 gives index 0 and 108 gives index 8; 109, the id shared by the other grids, is
    // already out of range.
    if (category < kOverviewCategory || category >= kOverviewCategory + kCategoryGridCount)
        return nullptr;
    return WorksheetGrids[category - kOverviewCategory];
}

int16_t GridCategory(HWND grid)
{
    // The test of grid keeps a null handle from matching a slot that has no window yet.
    for (int i = 0; grid && i < kCategoryGridCount; ++i) {
        if (WorksheetGrids[i] == grid)
            return static_cast<int16_t>(kOverviewCategory + i);
    }
    return 0;
}

void CreateWorksheetGrids(HWND parent)
{
    if (!parent)
        return;
    for (int i = 0; i < kCategoryGridCount; ++i)
        WorksheetGrids[i] = MakeGrid(parent, kOverviewCategory + i);
    // These four have the same control id, so they can be told apart by their handles but not by
    // id.
    CostListGrid = MakeGrid(parent, kTotalsGridId);
    FilteredCostListGrid = MakeGrid(parent, kTotalsGridId);
    SectionCostGrid = MakeGrid(parent, kTotalsGridId);
    TotalsGrid = MakeGrid(parent, kTotalsGridId);
    CurrentWorksheet = OverviewGrid();
    UpdateWorksheetMenuChecks();
}

void SetUpSheetColumns(HWND grid)
{
    const MoneyCharacters money = LocaleMoney();
    // The font comes before MeasureRowNumbers, which measures with the font of cell (1, 1). The
    // closing 1 hands the font to the grid, so it is not deleted here.
    if (HFONT font = CreateFontIndirectA(&SheetFont))
        GridSetRangeFontOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, font, 1);
    int32_t rowNumbers = MeasureRowNumbers(grid);
    if (rowNumbers)
        GridSetColumnWidthPixelsOf(grid, 0, rowNumbers);
    else
        rowNumbers = kRowNumberFallback;
    AskParentForTips(grid);
    FormatRows(grid, SheetRowCount, money);
    SetColumnHeaders(grid);
    GridSetHeaderColorsOf(grid, RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100),
                          RGB(200, 200, 200));
    // With a client width of 900 and row numbers of 36 pixels, 848 are left for the columns, and
    // SetColumnWidths holds back another 16 from the description.
    const int32_t available = HostClientWidth(grid) - (rowNumbers + 16);
    SetColumnWidths(grid, 10.0, 10.0, 12.0, available, true);
    FinishSetUp(grid);
}

void SetUpTotalsSheetColumns(HWND grid)
{
    const MoneyCharacters money = LocaleMoney();
    LOGFONTA face = {};
    // A negative height asks for the height of the characters themselves, without the internal
    // leading.
    face.lfHeight = -9;
    face.lfPitchAndFamily = 0x34;
    lstrcpyA(face.lfFaceName, "Arial");
    if (HFONT font = CreateFontIndirectA(&face))
        GridSetRangeFontOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, font, 1);
    AskParentForTips(grid);
    FormatRows(grid, CountTotalsSheetRows(), money);
    SetColumnHeaders(grid);
    // A fixed 50 pixels stand for the row numbers and margin here, as this function does not
    // measure them.
    const int32_t available = HostClientWidth(grid) - 50;
    SetColumnWidths(grid, 0.0, 0.0, 15.0, available, false);
    // Hiding has to follow SetColumnWidths, which shows the Tool column. Description and Total
    // Cost remain, and the Tool width was left out of the sum for that reason.
    GridShowColumnOf(grid, kQuantityColumn, 0);
    GridShowColumnOf(grid, kUnitCostColumn, 0);
    GridShowColumnOf(grid, kToolColumn, 0);
    FinishSetUp(grid);
}

void PrepareWorksheetRows()
{
    const MoneyCharacters money = LocaleMoney();
    for (HWND grid : WorksheetGrids)
        FormatRows(grid, SheetRowCount, money);
    FormatRows(TotalsGrid, CountTotalsSheetRows(), money);
}

void SetUpWorksheetGrids()
{
    // Colours that came with loaded section rows are kept; otherwise the defaults are put in
    // before any cell is coloured.
    if (!SectionRowsLoaded)
        SetDefaultSheetColors(SheetColors);
    // Every set-up discards the choices made in the print set-up dialog: all switches go on and
    // the orientation returns to 1, portrait.
    PrintOptions = GridPrintOptions{};
    PrintOptions.border = PrintOptions.shadows = PrintOptions.color = PrintOptions.grid = 1;
    PrintOptions.columnHeaders = PrintOptions.rowHeaders = PrintOptions.dataCellsOnly = 1;
    PrintOptions.pageRange = 0;
    PrintOptions.orientation = 1;
    SetUpCostListGrid();
    for (HWND grid : WorksheetGrids)
        SetUpSheetColumns(grid);
    SetUpTotalsSheetColumns(TotalsGrid);
    // Follows the set-up of each grid, because it measures with the overview's new font and gives
    // the grids below one common width.
    FitRowNumberColumns();
    if (EstimateProgressBar)
        SendMessageA(EstimateProgressBar, PBM_STEPIT, 0, 0);
}

void FitRowNumberColumns()
{
    // The overview stands for all grids; when it cannot be measured, every width stays as it is.
    const int32_t width = MeasureRowNumbers(OverviewGrid());
    if (!width)
        return;
    GridSetColumnWidthPixelsOf(CurrentWorksheet, 0, width);
    for (HWND grid : WorksheetGrids)
        GridSetColumnWidthPixelsOf(grid, 0, width);
    GridSetColumnWidthPixelsOf(CostListGrid, 0, width);
    GridSetColumnWidthPixelsOf(TotalsGrid, 0, width);
    GridSetColumnWidthPixelsOf(FilteredCostListGrid, 0, width);
}

void LayOutCategorySheetOf(int16_t category)
{
    LayOutGrid(CategoryGrid(category),
               [category](GridSheet& sheet) { LayOutCategorySheet(sheet, category); });
}

void LayOutTotalsSheet()
{
    LayOutGrid(TotalsGrid, [](GridSheet& sheet) { LayOutTotalsSheet(sheet); });
}

void LayOutCurrentWorksheet()
{
    // Set for the whole layout and cleared at the end, so a return added in between would leave it
    // on.
    SheetLayoutBusy = true;
    // All schedule sheets and the totals sheet are recoloured, though just the shown one is laid
    // out below.
    for (HWND grid : WorksheetGrids)
        ColourAllCells(grid);
    ColourAllCells(TotalsGrid);
    CurrentSheetRow = 1;
    if (ScheduleList && CurrentWorksheet) {
        // Gives 0 for the totals sheet and the cost grids. The totals sheet is then recognised by
        // its handle; a cost grid gets no layout here.
        const int16_t category = GridCategory(CurrentWorksheet);
        if (category == kOverviewCategory) {
            CategorySheetMode = false;
            LayOutGrid(CurrentWorksheet, [](GridSheet& sheet) { LayOutOverviewSheet(sheet); });
        } else if (category) {
            // The mode is on just while a category or totals sheet is written and goes back to
            // false afterwards.
            CategorySheetMode = true;
            LayOutCategorySheetOf(category);
            CategorySheetMode = false;
        } else if (CurrentWorksheet == TotalsGrid) {
            CategorySheetMode = true;
            LayOutTotalsSheet();
            CategorySheetMode = false;
        }
    }
    SheetLayoutBusy = false;
}

void ResetPrices()
{
    if (!ScheduleList)
        return;
    // The prices are cleared in the records of all schedules, but the layout that follows rewrites
    // the shown worksheet alone.
    for (Schedule* s = ScheduleList; s; s = s->next) {
        for (EstimateRow* row = s->firstRow; row; row = row->next)
            row->unitCost = 0.0;
    }
    LayOutCurrentWorksheet();
}

void ShowToolColumn()
{
    // Covers the nine schedule sheets; the totals sheet keeps its Tool column hidden from its own
    // set-up.
    for (HWND grid : WorksheetGrids) {
        if (!grid)
            continue;
        if (ShowToolsColumn) {
            GridSetColumnWidthPixelsOf(grid, kToolColumn, kToolColumnPixels);
            GridShowColumnOf(grid, kToolColumn, 1);
        } else {
            GridShowColumnOf(grid, kToolColumn, 0);
        }
    }
}

void SetGridActiveCell(HWND grid, int32_t column, int32_t row)
{
    // Stored before the move, while the cell being typed in is still the active one.
    GridStoreEditOf(grid);
    GridSetActiveCellOf(grid, column, row);
}

void StoreTypedEntry() { GridStoreEditOf(CurrentWorksheet); }

void GetGridActiveCell(HWND grid, int32_t* column, int32_t* row)
{
    // Cell (1, 1) is the answer when the grid does not supply one.
    if (column)
        *column = 1;
    if (row)
        *row = 1;
    GridGetActiveCellOf(grid, column, row);
}

void SetGridFont(HWND grid, HFONT font, bool handOver)
{
    if (!font)
        return;
    LOGFONTA description = {};
    HFONT own = font;
    // A handle that GetObjectA cannot describe gives no copy, and the grid keeps its present font.
    if (!handOver)
        own = GetObjectA(font, sizeof description, &description) ? CreateFontIndirectA(&description)
                                                                   : nullptr;
    if (!own)
        return;
    // A grid without a sheet cannot take the font, so it is deleted here. With handOver that is
    // the caller's own handle, which the caller must give up in either case.
    if (GridSheetOf(grid))
        GridSetRangeFontOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, own, 1);
    else
        DeleteObject(own);
}

void SetSheetsFont(HFONT font)
{
    if (!font)
        return;
    for (HWND grid : WorksheetGrids)
        SetGridFont(grid, font, false);
    SetGridFont(CostListGrid, font, false);
    SetGridFont(SectionCostGrid, font, false);
    SetGridFont(TotalsGrid, font, false);
    // Handing over must stay last: the calls above copy from font, which may be gone once this
    // grid owns it. The caller must not use or delete it afterwards.
    SetGridFont(FilteredCostListGrid, font, true);
}
