// ZSoft PCX: 1, 2, 4 and 8 bits in one plane, 1 bit in three or four planes,
// 8 bits in three or four planes (true colour, the fourth plane alpha), packed
// or plain; the 256-colour table behind the picture or the 16 of the header.
#include <cstring>
#include <vector>

#include "base/byte_order.h"
#include "editor/imaging/image_codecs.h"

namespace {
constexpr uint32_t kPcxHeaderSize = 128;
constexpr uint8_t kEgaDefault[16][3] = {
    {0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170}, {170, 0, 0}, {170, 0, 170}, {170, 85, 0}, {170, 170, 170},
    {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255}, {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
}  // namespace

ImageError DecodePcx(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < kPcxHeaderSize)
        return size > 0 && data[0] != 10 ? ImageError::NotFormat : ImageError::Truncated;
    if (data[0] != 10 || data[1] > 5 || data[2] > 1)
        return ImageError::NotFormat;
    const bool packed = data[2] == 1;
    const uint32_t bits = data[3];
    const uint32_t xMin = LoadLittleEndian16(data + 4), yMin = LoadLittleEndian16(data + 6);
    const uint32_t xMax = LoadLittleEndian16(data + 8), yMax = LoadLittleEndian16(data + 10);
    const uint32_t planes = data[65], lineBytes = LoadLittleEndian16(data + 66);
    if (xMax < xMin || yMax < yMin)
        return ImageError::Damaged;
    const uint32_t width = xMax - xMin + 1, height = yMax - yMin + 1;
    const ImageError sized = CheckImageSize(width, height);
    if (sized != ImageError::None)
        return sized;
    const bool valid = (planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8)) ||
                       ((planes == 3 || planes == 4) && (bits == 1 || bits == 8)) || (planes == 2 && bits == 1);
    if (!valid)
        return ImageError::Unsupported;
    if (uint64_t{lineBytes} * 8 < uint64_t{width} * bits || lineBytes == 0)
        return ImageError::Damaged;

    const size_t scanBytes = size_t(lineBytes) * planes;
    const size_t totalBytes = scanBytes * height;
    size_t at = kPcxHeaderSize;
    // Two bytes unpack to at most 63: a file too short for the picture is
    // refused before its bytes are allocated.
    if ((size - at) < (packed ? (totalBytes * 2 + 62) / 63 : totalBytes))
        return ImageError::Truncated;
    std::vector<uint8_t> stored(totalBytes);
    if (packed) {
        size_t filled = 0;
        while (filled < totalBytes) {
            if (at >= size)
                return ImageError::Truncated;
            uint32_t count = 1;
            uint8_t value = data[at++];
            if ((value & 0xC0) == 0xC0) {
                count = value & 0x3F;
                if (at >= size)
                    return ImageError::Truncated;
                value = data[at++];
            }
            if (count > totalBytes - filled)
                return ImageError::Damaged;  // a run past the last row
            std::memset(&stored[filled], value, count);
            filled += count;
        }
    } else {
        if (size - at < totalBytes)
            return ImageError::Truncated;
        std::memcpy(stored.data(), data + at, totalBytes);
        at += totalBytes;
    }

    // The colour table: 256 entries after a 12 at the very end of the file for
    // 8 bits in one plane, else the 16 entries of the header.
    uint8_t palette[256][3] = {};
    uint32_t paletteCount = 0;
    if (planes == 1 && bits == 8) {
        // It must lie wholly behind the picture's bytes.
        if (size - at < 769)
            return ImageError::Truncated;
        if (data[size - 769] != 12)
            return ImageError::Damaged;
        std::memcpy(palette, data + size - 768, 768);
        paletteCount = 256;
    } else if (planes * bits <= 4) {
        std::memcpy(palette, data + 16, 48);
        paletteCount = 16;
        bool blank = true;
        for (int i = 0; i < 48; ++i)
            blank = blank && data[16 + i] == 0;
        if (planes * bits == 1) {
            // Two colours: the header's first two entries when set, else black and white.
            if (blank || (palette[0][0] == palette[1][0] && palette[0][1] == palette[1][1] && palette[0][2] == palette[1][2])) {
                std::memset(palette, 0, 3);
                std::memset(palette[1], 255, 3);
            }
        } else if (blank) {
            std::memcpy(palette, kEgaDefault, sizeof kEgaDefault);
        }
    }

    ImageError error = AllocateImage(allocator, width, height, image);
    if (error != ImageError::None)
        return error;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* scan = stored.data() + size_t(y) * scanBytes;
        uint8_t* out = image->pixels + size_t(y) * width * 3;
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            if (bits == 8 && planes >= 3) {
                out[0] = scan[x], out[1] = scan[lineBytes + x], out[2] = scan[2 * lineBytes + x];
                continue;
            }
            uint32_t index = 0;
            if (planes == 1) {
                const uint32_t perByte = 8 / bits, shift = 8 - bits - (x % perByte) * bits;
                index = (scan[x / perByte] >> shift) & ((1u << bits) - 1);
            } else {
                for (uint32_t p = 0; p < planes; ++p)
                    index |= uint32_t((scan[p * lineBytes + x / 8] >> (7 - x % 8)) & 1) << p;
            }
            if (index >= paletteCount) {
                ReleaseImage(allocator, image);
                return ImageError::Damaged;
            }
            std::memcpy(out, palette[index], 3);
        }
    }
    return ImageError::None;
}
