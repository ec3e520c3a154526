/*
 * Reads GDI bitmaps and window client areas into pixel arrays that tests can compare with plain
 * color values. ReadWindow blits the client area into a temporary bitmap and passes it to
 * ReadBitmap, which does the conversion.
 */
#include "support/frame_pixels.h"

#include <gtest/gtest.h>

Pixels ReadBitmap(HDC dc, HBITMAP bitmap)
{
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    Pixels pixels;
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    pixels.values.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for the top row first, the order Pixels::at indexes by; a positive
    // one would flip the picture.
    request.bmiHeader.biHeight = -info.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    const int lines = GetDIBits(dc, bitmap, 0, info.bmHeight, pixels.values.data(), &request,
                                DIB_RGB_COLORS);
    EXPECT_EQ(lines, info.bmHeight);
    // BI_RGB leaves the fourth byte undefined, so it is cleared to let pixels equal the results of
    // Rgb.
    for (uint32_t& value : pixels.values)
        value &= 0xFFFFFF;
    return pixels;
}

// What the window shows in its client area, through a copy of its own context
// with the origin at the client's corner for the read.
Pixels ReadWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    POINT origin{};
    SetWindowOrgEx(dc, 0, 0, &origin);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a context.
    SelectObject(memory, previous);
    Pixels pixels = ReadBitmap(memory, bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
    ReleaseDC(window, dc);
    return pixels;
}

// COLORREF keeps red in the low byte: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
uint32_t Rgb(COLORREF color)
{
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

int CountOf(const Pixels& pixels, uint32_t value)
{
    int count = 0;
    for (const uint32_t v : pixels.values)
        count += v == value;
    return count;
}

