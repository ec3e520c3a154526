// Copying a whole bitmap onto a device context.
#pragma once
#include <windows.h>

#include <cstdint>

// The bitmap with its top-left corner at (x, y), logical coordinates, through
// a memory context that takes the target's mapping mode.
void DrawBitmapAt(HDC dc, HBITMAP bitmap, int16_t x, int16_t y);
// The whole bitmap into the rectangle, stretched with the HALFTONE mode.
void DrawBitmapStretchedTo(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);
