// The two headers at the start of a Windows bitmap file, checked before
// anything is sized from them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kBitmapFileHeaderSize = 14;
constexpr size_t kBitmapCoreHeaderSize = 12;  // the OS/2 form of the info header
constexpr size_t kBitmapInfoHeaderSize = 40;
// The picture code keeps a side as an unsigned 16-bit number.
constexpr int32_t kLargestPictureSide = 65535;

struct BitmapHeaderSize {
    int32_t width;
    int32_t height;
};

// Reads the file header and the info header from the first bytes of a file:
// "BM", an info header of at least 40 bytes that fits the file's stated
// pixel offset, and a width and height from 1 to kLargestPictureSide. False
// for anything else, and then size is left as it was.
bool ReadBitmapHeaderSize(const uint8_t* bytes, size_t count, BitmapHeaderSize* size);

// Bytes of one 24-bit row, padded to a multiple of 4.
uint32_t Bitmap24RowSize(int32_t width);
// The two headers of a bottom-up 24-bit file of the given size (1 to
// kLargestPictureSide a side); false for a size outside that.
bool BuildBitmap24Headers(int32_t width, int32_t height,
                          uint8_t headers[kBitmapFileHeaderSize + kBitmapInfoHeaderSize]);
