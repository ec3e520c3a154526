// Wireless bitmap, type 0: two multi-byte sides and one bit a pixel, 1 white,
// each row padded to a byte.
#include "editor/imaging/image_codecs.h"

namespace {

// A multi-byte integer: seven bits a byte, high bit set on all but the last.
// Values past 32 bits are refused rather than wrapped.
ImageError ReadMultiByte(const uint8_t* data, size_t size, size_t* at, uint32_t* value)
{
    uint64_t v = 0;
    for (;;) {
        if (*at >= size)
            return ImageError::Truncated;
        const uint8_t b = data[(*at)++];
        v = v << 7 | (b & 127);
        if (v > UINT32_MAX)
            return ImageError::TooLarge;
        if (!(b & 128))
            break;
    }
    *value = uint32_t(v);
    return ImageError::None;
}

}  // namespace

ImageError DecodeWbmp(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    size_t at = 0;
    uint32_t type, width, height;
    ImageError error = ReadMultiByte(data, size, &at, &type);
    if (error != ImageError::None)
        return error == ImageError::TooLarge ? ImageError::NotFormat : error;
    if (type != 0)
        return ImageError::NotFormat;
    if (at >= size)
        return ImageError::Truncated;
    if (data[at++] & 0x9F)  // the fixed header: no extension headers
        return ImageError::Unsupported;
    if ((error = ReadMultiByte(data, size, &at, &width)) != ImageError::None ||
        (error = ReadMultiByte(data, size, &at, &height)) != ImageError::None)
        return error;
    if ((error = CheckImageSize(width, height)) != ImageError::None)
        return error;
    const size_t rowBytes = (size_t(width) + 7) / 8;
    if ((size - at) / rowBytes < height)
        return ImageError::Truncated;
    if ((error = AllocateImage(allocator, width, height, image)) != ImageError::None)
        return error;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = data + at + size_t(y) * rowBytes;
        uint8_t* out = image->pixels + size_t(y) * width * 3;
        for (uint32_t x = 0; x < width; ++x, out += 3)
            out[0] = out[1] = out[2] = ((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
    }
    return ImageError::None;
}
