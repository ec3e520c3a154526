/*
 * Keeps one memory context with a one-bit bitmap whose logical origin lies in the middle, so
 * shapes can be drawn around (0, 0). CreateAreaMask must come first; ClearAreaMask then whitens
 * the square before a new shape is filled in black. DeleteAreaMask resets the record, after which
 * the mask can be created again.
 */
#include "base/area_mask.h"

AreaMaskRecord AreaMask = {};
int32_t AreaMaskSize = 1000;

void CreateAreaMask()
{
    if (AreaMask.memoryDC)
        return;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    HDC memoryDC = CreateCompatibleDC(screen);
    if (!memoryDC) {
        ReleaseDC(nullptr, screen);
        return;
    }
    SetMapMode(memoryDC, GetMapMode(screen));
    POINT corners[2] = {{0, 0}, {AreaMaskSize, AreaMaskSize}};
    DPtoLP(screen, corners, 2);
    // With a size of 1000 the logical point (-500, -500) falls on pixel (0, 0).
    SetWindowOrgEx(memoryDC, -(AreaMaskSize / 2), -(AreaMaskSize / 2), nullptr);
    // Compatible with the memory context itself: one bit a pixel.
    HBITMAP bitmap = CreateCompatibleBitmap(memoryDC, corners[1].x - corners[0].x,
                                            corners[1].y - corners[0].y);
    AreaMask.memoryDC = memoryDC;
    AreaMask.bitmap = bitmap;
    AreaMask.previousBitmap =
        bitmap ? static_cast<HBITMAP>(SelectObject(memoryDC, bitmap)) : nullptr;
    SetPolyFillMode(memoryDC, WINDING);
    SelectObject(memoryDC, GetStockObject(BLACK_BRUSH));
    // An outline would add black pixels beyond the filled polygon.
    SelectObject(memoryDC, GetStockObject(NULL_PEN));
    ReleaseDC(nullptr, screen);
}

void ClearAreaMask()
{
    if (!AreaMask.memoryDC || !AreaMask.bitmap)
        return;
    const int half = AreaMaskSize / 2;
    const RECT square = {-half, -half, half, half};
    FillRect(AreaMask.memoryDC, &square, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void DeleteAreaMask()
{
    if (!AreaMask.memoryDC)
        return;
    // GDI does not delete a bitmap that is still selected into a context, so the first one goes
    // back in before.
    if (AreaMask.previousBitmap)
        SelectObject(AreaMask.memoryDC, AreaMask.previousBitmap);
    if (AreaMask.bitmap)
        DeleteObject(AreaMask.bitmap);
    DeleteDC(AreaMask.memoryDC);
    AreaMask = {};
}
