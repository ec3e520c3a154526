/*
 * Creates the worksheet's child windows and keeps their handles in globals that the rest of the
 * program reads. CreateWorksheetGrids must run first; until then the handles are null and lookups
 * find nothing. Category grids are found by category number or by handle, through their place in
 * WorksheetGrids.
 */
#include "estimator/app/worksheet_grids.h"

#include "framework/app_globals.h"
#include "framework/program_handles.h"

HWND WorksheetGrids[kCategoryGridCount] = {};
HWND TotalsGrid = nullptr;
HWND CostListGrid = nullptr;
HWND FilteredCostListGrid = nullptr;
HWND SectionCostGrid = nullptr;
HWND CurrentWorksheet = nullptr;
bool SheetLayoutBusy = false;
bool CategorySheetMode = false;
uint8_t ShowToolsColumn = 1;

namespace {

const char kGridClass[] = "EstimateSheetClass";

// The id is widened to pointer size before the cast, because a child window's control id travels
// in the menu parameter. The result is null if the window could not be created.
HWND MakeGrid(HWND parent, int id)
{
    return CreateWindowExA(0, kGridClass, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ProgramInstance,
                           nullptr);
}

} // namespace

HWND OverviewGrid() { return WorksheetGrids[0]; }

HWND CategoryGrid(int16_t category)
{
    // Category 103 gives index 3; 99 and 109 fall outside the array and give null.
    if (category < kOverviewCategory || category >= kOverviewCategory + kCategoryGridCount)
        return nullptr;
    return WorksheetGrids[category - kOverviewCategory];
}

int16_t GridCategory(HWND grid)
{
    // Testing grid in the condition keeps a null handle from matching a slot that is still empty.
    for (int i = 0; grid && i < kCategoryGridCount; ++i) {
        if (WorksheetGrids[i] == grid)
            return static_cast<int16_t>(kOverviewCategory + i);
    }
    return 0;
}

// Calling it again replaces the stored handles without destroying the earlier windows.
void CreateWorksheetGrids(HWND parent)
{
    WNDCLASSA type = {};
    type.lpfnWndProc = DefWindowProcA;
    type.hInstance = ProgramInstance;
    type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    type.lpszClassName = kGridClass;
    RegisterClassA(&type);  // fails harmlessly when a second document registers it again
    for (int i = 0; i < kCategoryGridCount; ++i)
        WorksheetGrids[i] = MakeGrid(parent, kOverviewCategory + i);
    TotalsGrid = MakeGrid(parent, kTotalsGridId);
    CostListGrid = MakeGrid(parent, kCostListGridId);
    FilteredCostListGrid = MakeGrid(parent, kFilteredCostListGridId);
    SectionCostGrid = MakeGrid(parent, kSectionCostGridId);
    CurrentWorksheet = OverviewGrid();
}

void SetUpWorksheetGrids() {}
void LayOutCurrentWorksheet() {}
void ShowToolColumn() {}
void SetGridActiveCell(HWND, int32_t, int32_t) {}

// Reports cell 1, 1 for any grid; either pointer may be null.
void GetGridActiveCell(HWND, int32_t* column, int32_t* row)
{
    if (column)
        *column = 1;
    if (row)
        *row = 1;
}

void SetGridFont(HWND, HFONT font, bool handOver)
{
    // With handOver the font belongs to this function, which has no use for it and so deletes it
    // at once. Otherwise it stays the caller's.
    if (handOver && font)
        DeleteObject(font);
}
