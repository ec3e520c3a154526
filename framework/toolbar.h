// The hidden document toolbar strip and the list header's buttons.
#pragma once
#include <windows.h>

#include <cstdint>

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ShowListCategoryMenu(const RECT* zone);
// Steps the colour ramp's hue down (0) or up (1).
void StepRampHue(const RECT* button, int up);
void DrawSunkenFrame(HWND window, HDC dc, const RECT* rectangle);

// The strip's buttons, which nothing on the strip shows: the id under a point
// (-1 for none) with the rectangle drawn for it.
int32_t HitTestToolbarButton(int x, int y, RECT* rectangle);
// Switches the swatch bar to a list button's list (true), or sends a command
// button's id to the frame once released inside.
bool ClickToolbarButton(HWND window, int x, int y);
// Follows a held button; true when released inside the rectangle.
bool TrackButtonPress(HWND window, const RECT* rectangle, int keep, int second);
void HoverToolbarButton(HWND window, int x, int y);
void InvertWindowRect(HWND window, const RECT* rectangle);
// Inverts the marker of steps 1 to 5.
void MarkToolbarStep(HWND window, int step);
