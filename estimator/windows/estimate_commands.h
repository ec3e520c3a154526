// The estimator's one command handler and the estimate run: worksheets,
// estimate documents, the section written back, exports, printing, the cost
// list, Setup Options with its recalculation, colours, font, help and Exit.
#pragma once
#include <windows.h>

// True when the command was handled.
bool HandleEstimateCommand(HWND window, WPARAM wParam, LPARAM lParam);
void UpdateWorksheetMenuChecks();
// The full estimate run of start-up and of opening a document.
void RunFullEstimate();
void LayOutCategorySheets();
