#include "bitmap_bytes.h"

#include "exchange_bytes.h"

std::string SolidBitmapFile(int32_t width, int32_t height, uint32_t colour)
{
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const auto red = static_cast<uint8_t>(colour);
    const auto green = static_cast<uint8_t>(colour >> 8);
    const auto blue = static_cast<uint8_t>(colour >> 16);
    ExchangeBytes b;
    b.u8('B').u8('M').i32(static_cast<int32_t>(54 + row * height)).i32(0).i32(54);
    b.i32(40).i32(width).i32(height).i16(1).i16(24).i32(0).i32(static_cast<int32_t>(row * height));
    b.i32(2835).i32(2835).i32(0).i32(0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            b.u8(blue).u8(green).u8(red);
        b.zeros(row - static_cast<uint32_t>(width) * 3);
    }
    return b.bytes();
}
