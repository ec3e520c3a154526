/*
 * Keeps the cost list's entry points callable with empty bodies: loading and saving return false,
 * and the dialog procedure returns FALSE for each message.
 */
#include "estimator/app/cost_list.h"

void SetUpCostListGrid() {}
bool LoadCostListFile(HWND, const char*) { return false; }
bool SaveCostListFile(HWND, const char*) { return false; }
void ApplyCostListPrices() {}
void ApplySectionCostPrices() {}
void MergeEstimateIntoCostList() {}
void RebuildCostList() {}
void RebuildFilteredCostList() {}
void CommitDialogListToCostList() {}
void CopyPricesToFilteredList() {}
INT_PTR CALLBACK CostListProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
