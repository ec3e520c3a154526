#include "screenshot.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/imaging/image_codecs.h"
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
    GdiFlush();
    Sleep(200);
    RECT box;
    GetWindowRect(window, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0)
        return;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    HDC screen = GetDC(nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = GetPixel(screen, box.left + x, box.top + y);
            uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
            p[0] = GetRValue(c), p[1] = GetGValue(c), p[2] = GetBValue(c);
        }
    ReleaseDC(nullptr, screen);
    ByteBuffer out{};
    if (EncodeBmp(rgb.data(), uint32_t(w), uint32_t(h), &out))
        WriteWholeFile(path, out.data, out.size);
    FreeByteBuffer(&out);
}
