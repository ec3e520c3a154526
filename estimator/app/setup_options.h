// The Setup Options dialog (EST_OPTIONS). Until the options are built, the
// dialog has its OK button and button 2 only.
#pragma once
#include <windows.h>

// Set while the dialog runs at start-up or after opening a document: button
// 2 then reads "Exit".
extern bool StartupOptionsDialog;

INT_PTR CALLBACK SetupOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the dialog owned by the frame: 1 for OK, 0 for button 2.
INT_PTR RunSetupOptionsDialog();
