#pragma once
// 3 x 3 box blurs of 24-bit pixels, in place: neighbours above and to the left are
// already blurred when a pixel is taken. Each beeps first.

#include <windows.h>

#include <cstdint>

// rows: one pointer per pixel row of the rectangle's height, each row 3 bytes a pixel
// for the rectangle's width. Only interior pixels change.
void BlurRgbRows(uint8_t* const* rows, const RECT* rectangle);
// The same through GetPixel and SetPixel over the window's client area, from the
// context's window origin.
void BlurContextPixels(HDC context, HWND window);
