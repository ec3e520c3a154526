// The cost list of the estimate and its saved sheet files. Until the cost
// list is built, no file loads or saves and the price steps do nothing.
#pragma once
#include <windows.h>

// Gives CostListGrid its columns; the run's set-up calls it first.
void SetUpCostListGrid();
bool LoadCostListFile(HWND grid, const char* path);
bool SaveCostListFile(HWND grid, const char* path);
void ApplyCostListPrices();
void ApplySectionCostPrices();
void MergeEstimateIntoCostList();
void RebuildCostList();
void RebuildFilteredCostList();
void CommitDialogListToCostList();
void CopyPricesToFilteredList();
// Procedure of dialog 2001, "Cost List".
INT_PTR CALLBACK CostListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
