// The monochrome off-screen mask that areas are measured in: polygons are
// filled black into it and its black pixels counted. Plain GDI, no OpenGL.
#pragma once
#include <windows.h>

#include <cstdint>

struct AreaMaskRecord {
    HDC memoryDC;
    HBITMAP bitmap;           // AreaMaskSize square, one bit a pixel
    HBITMAP previousBitmap;
};

extern AreaMaskRecord AreaMask;
extern int32_t AreaMaskSize;

void CreateAreaMask();
void ClearAreaMask();
void DeleteAreaMask();
