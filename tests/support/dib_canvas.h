// A 32-bit top-down DIB section selected into a memory context: a target to
// draw into whose pixels the test reads back (0x00RRGGBB each).
#pragma once
#include <windows.h>

#include <cstdint>

class DibCanvas {
public:
    DibCanvas(int width, int height, uint32_t fill = 0);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    uint32_t* bits() const { return bits_; }
    // The pixel after every drawing so far has landed.
    uint32_t At(int x, int y) const;
    // True when every pixel still holds `fill`.
    bool AllAre(uint32_t fill) const;

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};
