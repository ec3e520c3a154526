// Bitmaps copied into a device context, as the panes, bars and frames of
// both programs draw their buttons and pictures.
#pragma once
#include <windows.h>

#include <cstdint>

// The whole bitmap at (x, y), in its own size.
void DrawBitmapAt(HDC dc, HBITMAP bitmap, int16_t x, int16_t y);
// The whole bitmap stretched into the rectangle; nothing when it is empty.
void DrawBitmapStretched(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);
