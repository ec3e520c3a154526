// The estimator's exports of the shown worksheet and of the item list, and
// the set-ups of the one file-dialog record its save and open dialogs use.
#pragma once
#include <windows.h>

void SetUpCostListFilter(HWND owner);
void SetUpEstimateOpenFilter(HWND owner);
void SetUpEstimateSaveFilter(HWND owner);
void SetUpExcelFilter(HWND owner);
void SetUpTextFilter(HWND owner);
void SetUpHtmlFilter(HWND owner);
void SetUpItemListFilter(HWND owner);

// 4003, 4004, 4005 and 4013 export CurrentWorksheet; other commands do nothing.
void ExportWorksheet(int command);
// 4014: every estimate row as a QuickBooks item list.
void ExportItemList();
