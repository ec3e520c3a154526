// The option strip in the frame's right-hand column and the list header
// painted above that column.
#pragma once
#include <windows.h>

#include <cstdint>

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

// Entries of the strip; no list of this editor has any.
bool IsFramedToolId(int32_t id);
HWND CreateOptionEntry(HWND strip, int32_t index, int32_t y, int32_t entryNumber, int16_t optionValue);
void OptionEntryClick(HWND window, int32_t entryNumber, UINT message, LPARAM position);
// Presses a framed or shape tool's pane when it is not the current tool.
void SelectOptionTool(int32_t toolId);
// An outline that moves and grows from a 44 x 44 square at the start to the
// rectangle's size at the end, on the screen.
void AnimateDropRectangle(int startX, int startY, int endX, int endY, const RECT* rectangle);
void RepeatScrollOptionStrip(int direction);
