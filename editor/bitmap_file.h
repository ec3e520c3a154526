// Drawing BMP files straight from disk with GDI, unscaled or stretched, for
// the swatches and lists of the bars and the open-image preview.
#pragma once
#include <windows.h>

#include <cstdint>

// The one bitmap block: info header, colour table, bits (movable global memory).
extern HGLOBAL BitmapBlock;
// Where the bits start in the block: header size + colour count x 4.
extern uint16_t BitmapBitsOffset;
// The logical palette of the last bitmap drawn; null between drawings.
extern HPALETTE BitmapPalette;

// The calling window is not used.
void DrawBitmapFile(HWND window, HDC dc, const char* path);
// Stretched into width x height at (x, y); unscaled at (x, y) when both are 0.
void DrawBitmapFileStretched(HWND window, HDC dc, const char* path, int32_t width, int32_t height, int32_t x,
                             int32_t y);
void DeleteBitmapPalette();

// 1 when the whole file was read into BitmapBlock (grown to fit), else 0.
int32_t LoadBitmapFile(const char* path);
// The palette of a locked block's colour table; the stock default palette without one.
HPALETTE CreateBitmapPalette(const void* block);
