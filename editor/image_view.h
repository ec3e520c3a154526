// The image view of a document window (class MainClass): the picture and
// what is drawn over it, and the services the rest of the editor calls on
// the active view.
#pragma once
#include <windows.h>

#include <cstdint>

#include "editor/view_redraw.h"

LRESULT CALLBACK ImageViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the active view; the rectangle is not used.
void PaintImageView(const RECT* area, int32_t flags);
// Forgets the cached picture bitmap, so the next paint reads it again.
void ForgetPictureBitmap();
