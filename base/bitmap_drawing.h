// Bitmaps copied into a device context, as the panes, bars and frames of
// both programs draw their buttons and pictures.
#pragma once
#include <windows.h>

#include <cstdint>

// The header of a 24-bit uncompressed bitmap of the given size (a negative
// height: rows top-down), for DIB sections and GetDIBits.
BITMAPINFO Rgb24BitmapInfo(int32_t width, int32_t height);

// The whole bitmap at (x, y), in its own size.
void DrawBitmapAt(HDC dc, HBITMAP bitmap, int16_t x, int16_t y);
// The whole bitmap stretched into the rectangle; nothing when it is empty.
void DrawBitmapStretched(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);
