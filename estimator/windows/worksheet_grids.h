// The worksheet grids of the document window: nine schedule sheets (the
// overview and one per category), the totals sheet and the three grids of
// the cost list and the exchange file's cost rows, all grid controls. Their
// column set-up, the sheet colours and the one entry that lays out the sheet
// shown; what the sheets hold is written by sheet_layouts.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "estimator/document/sheet_layouts.h"
#include "estimator/grid/grid_print_layout.h"

constexpr int kCategoryGridCount = 9;  // overview (100) and categories 101 to 108
constexpr int16_t kOverviewCategory = 100;

// Category grid n holds category 100 + n; its control id is that category.
extern HWND WorksheetGrids[kCategoryGridCount];
extern HWND TotalsGrid;
extern HWND CostListGrid;
extern HWND FilteredCostListGrid;
extern HWND SectionCostGrid;
extern HWND CurrentWorksheet;
extern uint8_t ShowToolsColumn;
// What printing hands the grid; reset by every set-up.
extern GridPrintOptions PrintOptions;

// The totals sheet and the three cost grids share one control id.
constexpr int kTotalsGridId = 109;

// A grid control window, child id of parent.
HWND MakeGrid(HWND parent, int id);
// The user's money characters, read afresh.
MoneyCharacters LocaleMoney();
HWND OverviewGrid();
// The grid of a category (100 to 108), or null.
HWND CategoryGrid(int16_t category);
// The category (100 to 108) of a category grid, or 0.
int16_t GridCategory(HWND grid);

// Makes the thirteen grids as children of parent; the overview becomes the
// shown grid. The grid classes must be registered first.
void CreateWorksheetGrids(HWND parent);
void SetUpWorksheetGrids();
// Empties the nine schedule sheets and the totals sheet and formats them
// for the rows of the current estimate (SheetRowCount; the totals sheet the
// rows it writes): a run or recalculation calls it before its first layout.
void PrepareWorksheetRows();
void SetUpSheetColumns(HWND grid);
void SetUpTotalsSheetColumns(HWND grid);
void FitRowNumberColumns();
void LayOutCurrentWorksheet();
// The eight category sheets, by their grids.
void LayOutCategorySheetOf(int16_t category);
void LayOutTotalsSheet();
void ResetPrices();
void ShowToolColumn();

// An entry being typed in the grid is stored first, as leaving the cell does.
void SetGridActiveCell(HWND grid, int32_t column, int32_t row);
void GetGridActiveCell(HWND grid, int32_t* column, int32_t* row);
// Stores an entry being typed in the shown worksheet, so what reads the
// sheets next (a menu, a command, another sheet, the close) has it.
void StoreTypedEntry();
// Gives every cell of grid the font: handed over, the grid owns it; else
// the grid gets a copy of its own, so no grid keeps a font another deletes.
void SetGridFont(HWND grid, HFONT font, bool handOver);
// Gives the font to the nine schedule sheets, the cost grids and the totals
// sheet; the filtered cost list, last, is handed the font itself.
void SetSheetsFont(HFONT font);
