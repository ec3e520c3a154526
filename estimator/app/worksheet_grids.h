// The worksheet grids of the document window. Until the grid control is
// built, each grid is a plain child window with nothing in it, and the layout
// and cell operations do nothing.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kCategoryGridCount = 9;  // overview (100) and categories 101 to 108
constexpr int16_t kOverviewCategory = 100;

// Category grid n holds category 100 + n; its control id is that category.
extern HWND WorksheetGrids[kCategoryGridCount];
extern HWND TotalsGrid;
extern HWND CostListGrid;
extern HWND FilteredCostListGrid;
extern HWND SectionCostGrid;
extern HWND CurrentWorksheet;
extern bool SheetLayoutBusy;
extern bool CategorySheetMode;
extern uint8_t ShowToolsColumn;

constexpr int kTotalsGridId = 109;
constexpr int kCostListGridId = 110;
constexpr int kFilteredCostListGridId = 111;
constexpr int kSectionCostGridId = 112;

HWND OverviewGrid();
// The grid of a category (100 to 108), or null.
HWND CategoryGrid(int16_t category);
// The category (100 to 108) of a category grid, or 0.
int16_t GridCategory(HWND grid);

// Makes the thirteen grids as hidden children of parent; the overview
// becomes the shown grid.
void CreateWorksheetGrids(HWND parent);
void SetUpWorksheetGrids();
void LayOutCurrentWorksheet();
void ShowToolColumn();
void SetGridActiveCell(HWND grid, int32_t column, int32_t row);
void GetGridActiveCell(HWND grid, int32_t* column, int32_t* row);
void SetGridFont(HWND grid, HFONT font, bool handOver);
