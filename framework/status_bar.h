// The one-line status bar along the bottom of the frame.
#pragma once
#include <windows.h>

#include <cstdint>

#include "model/status_text.h"

// The bar's window; every routine of model/status_text.h does nothing without it.
extern HWND StatusBarWindow;

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the share done of total from the bar's left, inside a 2-pixel margin.
void DrawStatusProgress(int32_t done, int32_t total);
