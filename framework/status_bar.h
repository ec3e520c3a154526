// The one-line status bar along the bottom of the frame.
#pragma once
#include <windows.h>

#include "framework/status_text.h"

// The bar's window; every routine of framework/status_text.h does nothing without it.
extern HWND StatusBarWindow;

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
