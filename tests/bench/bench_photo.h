// A 24-bit photo with something in every pixel, selected into a memory
// context, for the benchmarks that copy a photo into a view.
#pragma once
#include <windows.h>

#include <cstdint>

#include "base/bitmap_drawing.h"

struct BenchPhoto {
    BenchPhoto(int width, int height)
    {
        const BITMAPINFO info = Rgb24BitmapInfo(width, height);
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* bytes = static_cast<uint8_t*>(bits);
        const int stride = (width * 3 + 3) & ~3;
        for (int y = 0; bytes && y < height; ++y)
            for (int x = 0; x < width * 3; ++x)
                bytes[y * stride + x] = static_cast<uint8_t>(x * 7 + y * 3);
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
    }
    ~BenchPhoto()
    {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    BenchPhoto(const BenchPhoto&) = delete;
    BenchPhoto& operator=(const BenchPhoto&) = delete;

    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};
