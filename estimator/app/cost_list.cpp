#include "estimator/app/cost_list.h"

void SetUpCostListGrid() {}
bool LoadCostListFile(HWND, const char*) { return false; }
bool SaveCostListFile(HWND, const char*) { return false; }
void ApplyCostListPrices() {}
void ApplySectionCostPrices() {}
void MergeEstimateIntoCostList() {}
void RebuildCostList() {}
