/*
 * Copies a window's rectangle from the screen, pixel by pixel, into a BMP file. Because the screen
 * is read and not the window, anything covering the window is captured too.
 */
#include "screenshot.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "temp_dir.h"

void SaveWindowScreenshot(HWND window, const char* environmentVariable, bool repaint)
{
    const char* path = std::getenv(environmentVariable);
    if (!path || !window)
        return;
    // X shows nothing of a window before it is painted.
    if (repaint) {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    // Batched drawing is sent off first, then the pause gives the display time to show it.
    GdiFlush();
    Sleep(200);
    RECT box;
    GetWindowRect(window, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0)
        return;
    // A 24-bit BMP, rows bottom-up, each blue first and padded to 4 bytes.
    BmpLayout layout;
    layout.width = w;
    layout.height = h;
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    layout.bits.assign(stride * h, 0);
    HDC screen = GetDC(nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = GetPixel(screen, box.left + x, box.top + y);
            // The top screen row goes last: with h = 10, y = 0 lands in row 9.
            uint8_t* p = &layout.bits[size_t(h - 1 - y) * stride + size_t(x) * 3];
            p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
        }
    ReleaseDC(nullptr, screen);
    const std::vector<uint8_t> bytes = BuildBmp(layout);
    WriteWholeFile(path, bytes.data(), bytes.size());
}
