// Pixels read back from bitmaps and windows with GetDIBits, for the tests of
// the paint rendering.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// Top row first, each 0x00RRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> values;
    uint32_t at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

Pixels ReadBitmap(HDC dc, HBITMAP bitmap);
// What the window shows in its client area.
Pixels ReadWindow(HWND window);
uint32_t Rgb(COLORREF color);
int CountOf(const Pixels& pixels, uint32_t value);
