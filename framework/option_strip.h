// The option strip in the frame's right-hand column and the list header
// painted above that column.
#pragma once
#include <windows.h>

LRESULT CALLBACK PopListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Remakes the strip's entries for CurrentListId and redraws the list header.
void RebuildOptionStrip(HWND strip);
// Forgets the hover state and destroys every entry of the strip.
void ClearOptionStrip(HWND strip);
void ResetOptionStripScroll();
// Paints the header strip above the right-hand column on the frame's context;
// the state (0 normal, 1 hovered, 2 pressed) draws the same.
void DrawListHeader(HDC dc, int state = 0);
// A two-pixel frame in the highlight colour around the window's client area.
void DrawSelectionFrame(HWND window, HDC dc, int unused);
