// The layout of the bitmap block GDI draws a BMP file from: the file's info
// header, its colour table (or the three colour masks of a 40-byte header
// with bit fields) and its bits, worked out from the file in memory.
#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/imaging/pixel_image.h"

struct BitmapBlockPlan {
    uint32_t headerSize;     // 40, 52, 56, 108 or 124 bytes, copied whole
    uint32_t colourCount;    // four-byte entries after the header (masks count as three)
    uint32_t coloursUsed;    // the value the block's header carries: palette entries, 0 above 8 bits
    uint64_t imageSize;      // bytes of bits in the block
    uint64_t fileBitsOffset; // where the bits start in the file
    uint64_t blockSize;      // header + colour table + bits
};

// The most a bitmap block may take.
constexpr uint64_t kMaxBitmapBlockBytes = kMaxImagePixels * 4 + 2048;

// Checks the file and plans its block: a BMP with an info header (not the old
// core header), at most 2^bits colours for up to 8 bits and none above, the
// image size worked out from the sides (a packed picture's from its header,
// within the file), every part inside the file.
ImageError PlanBitmapBlock(const uint8_t* file, size_t size, BitmapBlockPlan* plan);
// Fills a block of plan.blockSize bytes from the file: the header with the
// colours used and image size set to the plan's, the colour table and the bits.
void FillBitmapBlock(const uint8_t* file, const BitmapBlockPlan& plan, uint8_t* block);
