// Hand-built BMP files for the tests of the readers and of the bitmap drawing.
#pragma once
#include <cstdint>
#include <vector>

struct BmpLayout {
    int32_t width = 1;
    int32_t height = 1;  // negative: top-down
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t headerSize = 40;           // 12 writes the old core header
    std::vector<uint32_t> palette;      // 0x00RRGGBB each, written blue first
    int64_t coloursUsed = -1;           // -1: the palette's length
    std::vector<uint32_t> masks;        // written after a 40-byte header, or inside a longer one
    std::vector<uint8_t> bits;
    int64_t imageSize = -1;             // -1: the length of bits
    uint32_t bitsOffset = 0;            // 0: right after the colour table
};

std::vector<uint8_t> BuildBmp(const BmpLayout& layout);
