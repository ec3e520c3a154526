// The estimator's exports of the shown worksheet and of the item list, and
// the set-ups of the one file-dialog record its save and open dialogs use.
#pragma once
#include <windows.h>

#include <cstddef>

constexpr size_t kExportPathSize = 512;

// The last names chosen; each export presets its own default name again.
extern char ExportPath[kExportPathSize];
extern char ExportTitle[kExportPathSize];
extern char ItemListPath[kExportPathSize];
extern char ItemListTitle[kExportPathSize];

// Each fills FileDialogDescription whole: the owner, the translated
// description with its pattern, 512-character buffers, no flags, the
// default extension.
void SetUpCostListFilter(HWND owner);
void SetUpEstimateOpenFilter(HWND owner);
void SetUpEstimateSaveFilter(HWND owner);
void SetUpExcelFilter(HWND owner);
void SetUpTextFilter(HWND owner);
void SetUpHtmlFilter(HWND owner);
void SetUpItemListFilter(HWND owner);

// IDM_EXPORT_EXCEL, _COMMA, _TAB and _HTML export CurrentWorksheet; other commands do nothing.
// EstimateSourcePath is left as it was.
void ExportWorksheet(int command);
// 4014: every estimate row as a QuickBooks item list.
void ExportItemList();
