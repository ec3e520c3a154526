// Procedures of the registered window classes whose windows never come into
// being: each returns 0 for every message, WM_NCCREATE included, so every
// attempt to create such a window gets a null handle.
#pragma once
#include <windows.h>

LRESULT CALLBACK ElevationPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ElevationArrowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ReadoutPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SlicePaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SliceTrackWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SnapPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
