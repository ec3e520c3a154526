// The print set-up dialog (2006) and the print preview dialog (2004): what
// the printout of the shown worksheet holds, its orientation, the printer,
// and the pages before they go to it. The choices live in PrintOptions.
#pragma once
#include <windows.h>

#include <commdlg.h>

// The printer chosen in Printer Setup, kept for the whole run; every print
// goes to it (the default printer until one is chosen).
extern PRINTDLGA PrinterSetup;

INT_PTR CALLBACK PrintSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Prints CurrentWorksheet with PrintOptions on the chosen printer; says why
// when it cannot. True once printed.
bool PrintCurrentWorksheet();
