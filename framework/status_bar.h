// The one-line status bar along the bottom of the frame.
#pragma once
#include <windows.h>

// The bar's window; every routine here does nothing without it.
extern HWND StatusBarWindow;

// Paints the whole bar in its background grey.
void FillStatusBar();
// Writes text at the bar's text position over what is there.
void ShowStatusText(const char* text);
// The same as FillStatusBar; called before long work.
void ClearStatusBar();

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
