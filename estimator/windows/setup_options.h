// The Setup Options dialog (EST_OPTIONS): how dry wall, wall material,
// insulation, floors, decks and roofs are counted, and the purchasing
// lengths of boards.
#pragma once
#include <windows.h>

struct EstimateSettings;

// Set while the dialog runs at start-up or after opening a document: button
// 2 then reads "Exit".
extern bool StartupOptionsDialog;

INT_PTR CALLBACK SetupOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the dialog owned by the frame: 1 for OK, 0 for button 2. Without an
// estimate or its settings the dialog could not be answered: 0 at once.
INT_PTR RunSetupOptionsDialog();

// The value with two decimals and a point, whatever the locale; a set select
// flag focuses the item and selects its text. Nothing without a dialog or
// settings.
void SetDialogItemDecimal(HWND dialog, int item, float value, const EstimateSettings* settings, bool select);
