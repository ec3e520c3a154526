// Truevision Targa: colour-mapped, true-colour and grey pictures, plain or
// run-length packed, 8 to 32 bits, in any of the four row and column orders.
#include <cstring>
#include <vector>

#include "base/byte_order.h"
#include "editor/imaging/image_codecs.h"

namespace {

constexpr uint32_t kTgaHeaderSize = 18;

// One stored pixel or map entry of `bytes` bytes (2, 3 or 4) as RGB.
inline void TgaColour(const uint8_t* p, uint32_t bytes, uint8_t* rgb)
{
    if (bytes == 2) {
        const uint32_t v = LoadLittleEndian16(p);
        // Five bits a colour, red highest; the top bit is ignored. Repeating the upper bits below
        // spreads 0..31 over the full range: 31 becomes 255 and 16 becomes 132, where a plain
        // shift would end at 248.
        const uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        rgb[0] = uint8_t(r << 3 | r >> 2), rgb[1] = uint8_t(g << 3 | g >> 2), rgb[2] = uint8_t(b << 3 | b >> 2);
    } else {
        // Stored as blue, green, red; a fourth byte, if there is one, is not read.
        rgb[0] = p[2], rgb[1] = p[1], rgb[2] = p[0];
    }
}

}  // namespace

ImageError DecodeTga(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < kTgaHeaderSize)
        return ImageError::Truncated;
    const uint32_t idLength = data[0], mapType = data[1], type = data[2];
    const uint32_t mapFirst = LoadLittleEndian16(data + 3), mapLength = LoadLittleEndian16(data + 5), mapBits = data[7];
    const uint32_t width = LoadLittleEndian16(data + 12), height = LoadLittleEndian16(data + 14);
    const uint32_t depth = data[16], descriptor = data[17];
    const uint32_t kind = type & 7;  // 1 mapped, 2 true colour, 3 grey; +8 run-length packed
    // Targa has no signature at its start, so odd header values have to serve as the sign of
    // another format. The mask lets through types 1, 2, 3, 9, 10 and 11.
    if (mapType > 1 || (type & ~11u) != 0 || kind == 0)
        return ImageError::NotFormat;
    if (kind == 1 && (mapType != 1 || depth != 8 || mapLength == 0))
        return ImageError::Damaged;
    if (kind == 2 && depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return ImageError::Unsupported;
    if (kind == 3 && depth != 8 && depth != 16)
        return ImageError::Unsupported;
    // Checked for true-colour and grey pictures too, because a map they carry must still be
    // measured to find where the pixels start.
    if (mapType == 1 && mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32)
        return ImageError::Damaged;
    const ImageError sized = CheckImageSize(width, height);
    if (sized != ImageError::None)
        return sized;

    size_t at = kTgaHeaderSize + idLength;
    // Zero without a map, so a stray map length in the header then skips nothing.
    const uint32_t mapEntryBytes = mapType ? (mapBits + 7) / 8 : 0;
    const size_t mapBytes = size_t(mapLength) * mapEntryBytes;
    // The first test keeps the subtraction in the second from wrapping when the identification
    // field runs past the end.
    if (at > size || mapBytes > size - at)
        return ImageError::Truncated;
    const uint8_t* map = data + at;
    at += mapBytes;

    // Rounds 15 bits up to 2 bytes, the size TgaColour expects for them.
    const uint32_t pixelBytes = (depth + 7) / 8;
    const uint64_t total = uint64_t{width} * height;
    std::vector<uint8_t> stored;
    const uint8_t* pixels;
    if (type & 8) {
        // A packet holds at most 128 pixels: a file too short for the picture
        // is refused before its pixels are allocated.
        if ((size - at) / (1 + pixelBytes) < (total + 127) / 128)
            return ImageError::Truncated;
        stored.resize(size_t(total) * pixelBytes);
        size_t filled = 0;
        // Counts through the whole picture rather than row by row, so a packet may run from one
        // row into the next.
        while (filled < stored.size()) {
            if (at >= size)
                return ImageError::Truncated;
            // The low seven bits hold the count less one, the top bit marks a repeat: 0x83 is one
            // pixel to be written 4 times, 0x03 is followed by 4 separate pixels.
            const uint32_t header = data[at++];
            const size_t count = (header & 127) + 1;
            const size_t bytes = count * pixelBytes;
            // Must come before the copies below, which write `bytes` bytes into `stored`
            // unchecked.
            if (bytes > stored.size() - filled)
                return ImageError::Damaged;  // a packet past the last pixel
            if (header & 128) {
                if (size - at < pixelBytes)
                    return ImageError::Truncated;
                for (size_t i = 0; i < count; ++i)
                    std::memcpy(&stored[filled + i * pixelBytes], data + at, pixelBytes);
                at += pixelBytes;
            } else {
                if (size - at < bytes)
                    return ImageError::Truncated;
                std::memcpy(&stored[filled], data + at, bytes);
                at += bytes;
            }
            filled += bytes;
        }
        pixels = stored.data();
    } else {
        if (size - at < total * pixelBytes)
            return ImageError::Truncated;
        // Plain pixels are read straight from the file's bytes without a copy, which the size test
        // above makes possible.
        pixels = data + at;
    }

    ImageError error = AllocateImage(allocator, width, height, image);
    if (error != ImageError::None)
        return error;
    // With both bits clear the file starts at the bottom left. In a picture 3 rows high, file row
    // 0 then lands in row 2 of the block.
    const bool topFirst = descriptor & 0x20, rightFirst = descriptor & 0x10;
    for (uint32_t fileRow = 0; fileRow < height; ++fileRow) {
        const uint32_t y = topFirst ? fileRow : height - 1 - fileRow;
        const uint8_t* in = pixels + size_t(fileRow) * width * pixelBytes;
        for (uint32_t i = 0; i < width; ++i, in += pixelBytes) {
            const uint32_t x = rightFirst ? width - 1 - i : i;
            uint8_t* out = image->pixels + (size_t(y) * width + x) * 3;
            if (kind == 1) {
                const uint32_t index = in[0];
                // Indices count from mapFirst: with mapFirst 16 and mapLength 4, indices 16 to 19
                // are valid and 18 takes entry 2. The first comparison has to come first, as the
                // unsigned subtraction would wrap below mapFirst.
                if (index < mapFirst || index - mapFirst >= mapLength) {
                    // The block already exists at this point, so it is given back and the record
                    // cleared before the error is returned.
                    ReleaseImage(allocator, image);
                    return ImageError::Damaged;
                }
                TgaColour(map + size_t(index - mapFirst) * mapEntryBytes, mapEntryBytes, out);
            } else if (kind == 3) {
                out[0] = out[1] = out[2] = in[0];  // grey; a 16-bit grey pixel carries alpha in its second byte
            } else {
                TgaColour(in, pixelBytes, out);
            }
        }
    }
    return ImageError::None;
}

bool EncodeTga(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out)
{
    if (width == 0 || height == 0 || width > 65535 || height > 65535)
        return false;
    // Type 2 at 24 bits with no map. Sides are written low byte first, so 300 becomes 44, 1. The
    // descriptor of 0 means bottom row first and left to right, and has to agree with the order
    // AppendBottomUpBgrRows writes.
    const uint8_t header[kTgaHeaderSize] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            uint8_t(width), uint8_t(width >> 8),
                                            uint8_t(height), uint8_t(height >> 8), 24, 0};
    AppendBytes(out, header, sizeof header);
    // Exactly three bytes a pixel, because Targa rows have no padding and DecodeTga steps by the
    // same amount.
    AppendBottomUpBgrRows(out, rgb, width, height, size_t(width) * 3);
    return !out->failed;
}
