/*
 * Checks and builds the 54 bytes of headers that open a bitmap file. Reading checks the bytes and
 * the sides before it touches the caller's size; building works the other way, from a size to
 * headers, and shares the same limits on a side. Numbers go through the little-endian helpers, so
 * the host's byte order and alignment don't matter.
 */
#include "framework/bitmap_header.h"

#include "base/byte_order.h"

bool ReadBitmapHeaderSize(const uint8_t* bytes, size_t count, BitmapHeaderSize* size)
{
    if (!bytes || !size || count < kBitmapFileHeaderSize + kBitmapInfoHeaderSize)
        return false;
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const uint32_t pixelOffset = LoadLittleEndian32(bytes + 10);
    const uint32_t infoSize = LoadLittleEndian32(bytes + kBitmapFileHeaderSize);
    if (infoSize < kBitmapInfoHeaderSize || pixelOffset < kBitmapFileHeaderSize + infoSize)
        return false;
    const int32_t width = static_cast<int32_t>(LoadLittleEndian32(bytes + kBitmapFileHeaderSize + 4));
    const int32_t height = static_cast<int32_t>(LoadLittleEndian32(bytes + kBitmapFileHeaderSize + 8));
    // The height is read as signed, so a top-down bitmap, which stores a negative height, is
    // refused here.
    if (width < 1 || width > kLargestPictureSide || height < 1 || height > kLargestPictureSide)
        return false;
    size->width = width;
    size->height = height;
    return true;
}

uint32_t Bitmap24RowSize(int32_t width)
{
    // Rounds up to a multiple of 4: width 5 gives 15 + 3 = 18, masked to 16.
    return (static_cast<uint32_t>(width) * 3u + 3u) & ~3u;
}

bool BuildBitmap24Headers(int32_t width, int32_t height,
                          uint8_t headers[kBitmapFileHeaderSize + kBitmapInfoHeaderSize])
{
    if (!headers || width < 1 || width > kLargestPictureSide || height < 1 ||
        height > kLargestPictureSide)
        return false;
    const uint32_t headerBytes = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
    // Multiplied in 64 bits because the largest sides give 196608 * 65535 bytes, which the 32-bit
    // size fields can't hold.
    const uint64_t pixelBytes = static_cast<uint64_t>(Bitmap24RowSize(width)) * height;
    if (pixelBytes + headerBytes > 0xFFFFFFFFull)
        return false;
    for (size_t i = 0; i < headerBytes; ++i)
        headers[i] = 0;
    headers[0] = 'B';
    headers[1] = 'M';
    StoreLittleEndian32(headers + 2, static_cast<uint32_t>(pixelBytes + headerBytes));
    StoreLittleEndian32(headers + 10, headerBytes);
    uint8_t* info = headers + kBitmapFileHeaderSize;
    StoreLittleEndian32(info, kBitmapInfoHeaderSize);
    StoreLittleEndian32(info + 4, static_cast<uint32_t>(width));
    StoreLittleEndian32(info + 8, static_cast<uint32_t>(height));
    info[12] = 1;    // planes
    info[14] = 24;   // bits per pixel
    StoreLittleEndian32(info + 20, static_cast<uint32_t>(pixelBytes));
    return true;
}
