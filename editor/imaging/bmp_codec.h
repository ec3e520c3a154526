// The headers of a Windows BMP file, read from memory and checked against
// the file's length. Shared by the kit's BMP reader and the loader of the
// bitmap block that GDI draws.
#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/imaging/pixel_image.h"
#include "framework/bitmap_header.h"

enum BmpCompression : uint32_t {
    BmpRgb = 0,
    BmpRle8 = 1,
    BmpRle4 = 2,
    BmpBitfields = 3,
    BmpAlphaBitfields = 6,
};

struct BmpHeaders {
    uint32_t bitsOffset;     // from the file header; 0 when the file leaves it out
    uint32_t headerSize;     // 12, 40, 52, 56, 108 or 124
    int32_t width;
    int32_t height;          // negative: rows top-down
    uint32_t absHeight;
    bool topDown;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t imageSize;      // as the header says
    uint32_t coloursUsed;    // as the header says
    uint32_t masks[4];       // red, green, blue, alpha for the bit-field forms
    uint32_t maskBytes;      // bytes of masks stored after a 40-byte header (0, 12 or 16)
    uint32_t paletteEntries; // entries of the colour table actually used: up to 1 << bitCount, 0 above 8 bits
    uint32_t paletteEntrySize; // 3 for the core header, else 4
    uint64_t rowBytes;       // one uncompressed row, padded to 4 bytes
};

// Reads and checks both headers: the signature, a header size this reader
// knows, sides within the kit's limits, a bit count that goes with the
// compression. It does not look at the colour table or the bits.
ImageError ReadBmpHeaders(const uint8_t* data, size_t size, BmpHeaders* headers);
