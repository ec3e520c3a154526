// The estimator's one document window: it makes the estimate document, the
// worksheet grids and the "Preparing Data" window, keeps the shown grid
// sized to its client area and paints the start-up picture behind it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "estimator/assembly/estimate_progress_win32.h"
#include "estimator/grid/grid_control.h"

extern HWND PreparingDataWindow;

LRESULT CALLBACK EstimateDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A unit cost the user typed into a sheet goes into its row; the sheet is
// laid out again for any change on a schedule sheet.
void ApplyEditedUnitCost(HWND window, const GridCellNotice* notice);
// The description of the row under the pointer, for the grid's tip.
void FetchRowTextTip(HWND window, GridTipRequest* request);
