// The option strip in the frame's right-hand column and the list header
// painted above that column.
#pragma once
#include <windows.h>

LRESULT CALLBACK PopListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RebuildOptionStrip();
void ResetOptionStripScroll();
// Paints the header strip above the right-hand column on the frame's context.
void DrawListHeader(HDC dc);
