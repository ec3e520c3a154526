/*
 * Every filter set-up and both exports have empty bodies, so calling them changes nothing.
 */
#include "estimator/app/estimate_exports.h"

void SetUpCostListFilter(HWND) {}
void SetUpEstimateOpenFilter(HWND) {}
void SetUpEstimateSaveFilter(HWND) {}
void SetUpExcelFilter(HWND) {}
void SetUpTextFilter(HWND) {}
void SetUpHtmlFilter(HWND) {}
void SetUpItemListFilter(HWND) {}
void ExportWorksheet(int) {}
void ExportItemList() {}
