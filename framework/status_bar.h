// The one-line status bar along the bottom of the frame.
#pragma once
#include <windows.h>

#include <cstdint>

// The bar's window; every routine below does nothing without it.
extern HWND StatusBarWindow;

// Paints the whole bar in its background grey.
void FillStatusBar();
// Writes text at the bar's text position over what is there.
void ShowStatusText(const char* text);
// The same as FillStatusBar; called before long work, which the model and the
// rendering ask through ModelAsks.
void ClearStatusBar();

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the share done of total from the bar's left, inside a 2-pixel margin.
void DrawStatusProgress(int32_t done, int32_t total);
