// The swatch bar in the frame's right-hand column and its entries.
#pragma once
#include <windows.h>

#include <cstdint>

// The list the right-hand column shows (swatch lists 5246, 5247, 5332, 5371).
extern int32_t CurrentListId;
extern int16_t SwatchListMode;

LRESULT CALLBACK SymbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SymEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RebuildSwatchBar();
void RebuildCustomSwatchList();
// Scrolls the bar's lists back to their start.
void ResetSwatchBarScroll();
bool IsSwatchListId(int32_t id);
