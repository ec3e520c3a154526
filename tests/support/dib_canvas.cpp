/*
 * Owns a memory context and the pixel section drawn into through it, and lets tests read the
 * pixels directly.
 */
#include "dib_canvas.h"

DibCanvas::DibCanvas(int width, int height, uint32_t fill) : width_(width), height_(height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so pixel (x, y) is at y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    for (int i = 0; bits_ && i < width * height; ++i)
        bits_[i] = fill;
}

DibCanvas::~DibCanvas()
{
    // A bitmap can't be deleted while it is selected, so the old one goes back first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

uint32_t DibCanvas::At(int x, int y) const
{
    // GDI may batch drawing calls; the flush completes them before memory is read.
    GdiFlush();
    return bits_[y * width_ + x] & 0xFFFFFF;
}

bool DibCanvas::AllAre(uint32_t fill) const
{
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i)
        if ((bits_[i] & 0xFFFFFF) != fill)
            return false;
    return true;
}
