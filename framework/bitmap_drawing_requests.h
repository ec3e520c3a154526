// What the bars ask to draw their swatches and lists with: BMP files drawn
// straight from disk, unscaled or stretched. The editor carries them out.
#pragma once
#include <windows.h>

#include <cstdint>

// The calling window is not used.
void DrawBitmapFile(HWND window, HDC dc, const char* path);
// Stretched into width x height at (x, y); unscaled at (x, y) when both are 0.
void DrawBitmapFileStretched(HWND window, HDC dc, const char* path, int32_t width, int32_t height, int32_t x,
                             int32_t y);
void DeleteBitmapPalette();
