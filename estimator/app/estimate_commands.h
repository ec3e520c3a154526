// The estimator's one command handler and the estimate run. Until the
// documents, exports, dialogs and help are built, it takes the start-up
// command, Exit and the View commands.
#pragma once
#include <windows.h>

// True when the command was handled.
bool HandleEstimateCommand(HWND window, WPARAM wParam, LPARAM lParam);
void UpdateWorksheetMenuChecks();
// The full estimate run of start-up and of opening a document.
void RunFullEstimate();
void LayOutCategorySheets();
