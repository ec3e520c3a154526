// Reads a BMP file into the RGB rows the texture uploads take: three bytes a
// pixel (red, green, blue), rows not padded, the bottom row first.
#pragma once
#include <cstddef>
#include <cstdint>

struct RgbImage {
    int32_t width;
    int32_t height;
    uint8_t* pixels;      // std::malloc'd, width x height x 3 bytes
};

// Uncompressed BMPs of 1 to 32 bits in either row order; every header field,
// the palette and the pixel rows are checked against the data. False (and
// the image empty) for anything else.
bool DecodeBmpRgbRows(const uint8_t* data, size_t size, RgbImage* image);
bool ReadBmpRgbFile(const char* path, RgbImage* image);
void FreeRgbImage(RgbImage* image);
