// Frame and line painters of the host-style panes: a pane may end in a
// 9-pixel box at its right, framed apart from the main part. Nothing in the
// editor draws such panes yet.
#pragma once
#include <windows.h>

constexpr int kPaneBoxWidth = 9;

// The main part and the box of a pane's client area.
void SplitBoxPane(HWND pane, RECT* main, RECT* box);
// Both frames in the button face colour, which hides any frame drawn before.
void DrawBoxPaneFlat(HWND pane, HDC dc);
void DrawBoxPaneRaised(HWND pane, HDC dc);
void DrawBoxPaneSunken(HWND pane, HDC dc);
void DrawBoxPaneBoxRaised(HWND pane, HDC dc);
void DrawBoxPaneBoxSunken(HWND pane, HDC dc);
// A black line down the left edge and along the top of the rectangle.
void DrawBlackCornerLine(HDC dc, const RECT* rectangle);
// A shadow line with a highlight line right of it (vertical) or below it.
void DrawVerticalGroove(HDC dc, int x, int top, int bottom);
void DrawHorizontalGroove(HDC dc, int y, int left, int right);
// The 15-pixel header panes of a palette: the title (tool id 101) and its
// close box (100) at the right, as the palette's sizing places them.
void CreateHeaderPanes(HWND palette, HINSTANCE instance);
// Bitmap 104 (alternate) or 103 at (2, 6) of the frame window.
void DrawFrameCornerBitmap(bool alternate);
