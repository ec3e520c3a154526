#include "framework/bitmap_draw.h"

namespace {

// Copies the whole bitmap through a memory context that takes the target's
// mapping mode; a width of 0 copies it at its own size.
void CopyBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    if (!dc || !bitmap)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    SetMapMode(memory, GetMapMode(dc));
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    POINT size = {info.bmWidth, info.bmHeight};
    DPtoLP(dc, &size, 1);
    if (width == 0) {
        POINT origin = {0, 0};
        DPtoLP(memory, &origin, 1);
        BitBlt(dc, x, y, size.x, size.y, memory, origin.x, origin.y, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, x, y, width, height, memory, 0, 0, size.x, size.y, SRCCOPY);
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
}

} // namespace

void DrawBitmapAt(HDC dc, HBITMAP bitmap, int16_t x, int16_t y)
{
    CopyBitmap(dc, bitmap, x, y, 0, 0);
}

void DrawBitmapStretchedTo(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        CopyBitmap(dc, bitmap, x, y, width, height);
}
