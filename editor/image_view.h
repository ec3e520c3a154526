// The image view of a document window (class MainClass): the picture and
// what is drawn over it, and the services the rest of the editor calls on
// the active view.
#pragma once
#include <windows.h>

#include <cstdint>

#include "editor/view_redraw.h"

// The image view's window procedure, which the frame registers.
LRESULT CALLBACK ImageViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets the cached picture bitmap, so the next paint reads it again.
void ForgetPictureBitmap();

// Set while the view holds the mouse capture for a click or drag.
extern uint8_t ImageViewMouseCaptured;
// Takes the mouse for a view's press (and sets ImageViewMouseCaptured), and
// gives it back.
void CaptureViewMouse(HWND view);
void EndViewMouseCapture();
// Set when a bar's or pane's popup menu opens: the press that dismisses it
// only clears the flag.
extern uint8_t SwallowNextViewClick;
// Key flags (low word of wParam) of the last press in a view.
extern int16_t MouseKeyState;
// Hides the cursor during tool drags; toggled by a frame command.
extern uint8_t HideCursorOption;

// Paints the active view; the rectangle is not used.
void PaintImageView(const RECT* area, int32_t flags);
void HandleImageViewMouseDown(HDC dc, HWND view, UINT message, LPARAM lParam);
// Runs the current tool's drag from the logical point until the buttons are up.
void RunToolDrag(HDC dc, HWND view, int32_t x, int32_t y);
void DragPanView(HWND view);
// Scrolls by 5 when the logical point lies outside the client area; true when it scrolled.
bool AutoScrollImageView(HWND view, POINT point);
// 0 none, 1 heading triangle, 2 camera position.
int16_t HitTestCameraMarker(int32_t x, int32_t y);
void DrawCameraMarker(HDC dc);
void SetCursorVisible(bool visible);
