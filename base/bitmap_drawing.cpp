/*
 * Draws bitmaps by selecting them into a temporary memory context and copying from there, either
 * pixel for pixel or stretched. Both public drawing calls end in CopyBitmap, where a width of 0
 * chooses the plain copy.
 */
#include "base/bitmap_drawing.h"

namespace {

// Copies the whole bitmap into the rectangle (its own size when width is 0).
void CopyBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    BITMAP info;
    if (!dc || !bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return;
    HDC source = CreateCompatibleDC(dc);
    if (!source)
        return;
    HGDIOBJ old = SelectObject(source, bitmap);
    if (width == 0) {
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        // COLORONCOLOR drops surplus rows and columns instead of combining them. The context
        // belongs to the caller, so its mode is put back afterwards.
        const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

void DrawBitmapAt(HDC dc, HBITMAP bitmap, int16_t x, int16_t y)
{
    CopyBitmap(dc, bitmap, x, y, 0, 0);
}

BITMAPINFO Rgb24BitmapInfo(int32_t width, int32_t height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void DrawBitmapStretched(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    // A width of 0 would mean the bitmap's own size to CopyBitmap, and negative sizes would mirror
    // the picture.
    if (width > 0 && height > 0)
        CopyBitmap(dc, bitmap, x, y, width, height);
}
