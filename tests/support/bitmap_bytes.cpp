/*
 * Builds uncompressed 24-bit bitmap files in memory. The one-colour form reorders its colour and
 * hands the picture form a callback that ignores the position.
 */
#include "bitmap_bytes.h"

#include "exchange_bytes.h"

std::string SolidBitmapFile(int32_t width, int32_t height, uint32_t colour)
{
    // 0x00BBGGRR as 0x00RRGGBB.
    const uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    return PictureBitmapFile(width, height, [rgb](int32_t, int32_t) { return rgb; });
}

std::string PictureBitmapFile(int32_t width, int32_t height,
                              const std::function<uint32_t(int32_t, int32_t)>& colour)
{
    // Each row is padded to a multiple of four bytes: width 3 has 9 pixel bytes and a row of 12.
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    ExchangeBytes b;
    b.u8('B').u8('M').i32(static_cast<int32_t>(54 + row * height)).i32(0).i32(54);
    b.i32(40).i32(width).i32(height).i16(1).i16(24).i32(0).i32(static_cast<int32_t>(row * height));
    b.i32(2835).i32(2835).i32(0).i32(0);
    // The positive height in the header means bottom-up storage, so the last row goes out first.
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            b.u8(static_cast<uint8_t>(c)).u8(static_cast<uint8_t>(c >> 8)).u8(static_cast<uint8_t>(c >> 16));
        }
        b.zeros(row - static_cast<uint32_t>(width) * 3);
    }
    return b.bytes();
}
