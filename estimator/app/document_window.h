// The estimator's one document window: it makes the estimate document, the
// worksheet grids and the "Preparing Data" window, keeps the shown grid
// sized to its client area and paints the start-up picture behind it.
#pragma once
#include <windows.h>

#include <cstdint>

extern HWND PreparingDataWindow;
extern HWND EstimateProgressBar;

// Messages of the grid control.
constexpr UINT kGridCellChanged = 1288;
constexpr UINT kGridTipWanted = 1312;

struct GridCellNotice {
    int32_t column;
    int32_t row;
};

LRESULT CALLBACK EstimateDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyEditedUnitCost(HWND window, const GridCellNotice* notice);
