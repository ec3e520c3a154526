// Photoshop (version 1): the merged composite behind the layer section, in
// bitmap, grey, indexed, RGB, CMYK, duotone and multichannel modes, 1, 8 or
// 16 bits a channel, plain or PackBits-packed; extra channels (alpha) are skipped.
#include <cstring>
#include <vector>

#include "base/byte_order.h"
#include "editor/imaging/image_codecs.h"

namespace {

// Signature 4, version 2, reserved 6, channels 2, height 4, width 4, depth 2 and mode 2 bytes.
constexpr uint32_t kPsdHeaderSize = 26;

// The values are the numbers stored at offset 24 of the header, so they must not be renumbered.
enum PsdMode : uint32_t {
    PsdBitmap = 0,
    PsdGrey = 1,
    PsdIndexed = 2,
    PsdRgb = 3,
    PsdCmyk = 4,
    PsdMultichannel = 7,
    PsdDuotone = 8,
};

// Skips one length-prefixed section; false when it runs past the end.
bool SkipSection(const uint8_t* data, size_t size, size_t* at, const uint8_t** start, uint32_t* length)
{
    // Needs `*at` no greater than `size`, or the subtraction wraps. Each successful call keeps
    // that true, so calls can be chained; after a failure `*at` may already stand behind the
    // length field.
    if (size - *at < 4)
        return false;
    *length = LoadBigEndian32(data + *at);
    *at += 4;
    if (*length > size - *at)
        return false;
    *start = data + *at;
    *at += *length;
    return true;
}

// PackBits into exactly `count` bytes; false on a run past the row or the input.
bool UnpackBits(const uint8_t* src, size_t srcSize, uint8_t* dst, size_t count)
{
    size_t in = 0, out = 0;
    // Stops as soon as the row is full; input left over is not an error, since the caller steps by
    // the stored row length.
    while (out < count) {
        if (in >= srcSize)
            return false;
        // The control byte is signed: 2 copies the next 3 bytes as they are, 254 reads as -2 and
        // repeats the next byte 3 times, and 128 reads as -128 and does nothing.
        const int n = int8_t(src[in++]);
        if (n >= 0) {
            const size_t run = size_t(n) + 1;
            if (run > count - out || run > srcSize - in)
                return false;
            std::memcpy(dst + out, src + in, run);
            in += run, out += run;
        } else if (n != -128) {
            const size_t run = size_t(1 - n);
            if (run > count - out || in >= srcSize)
                return false;
            std::memset(dst + out, src[in++], run);
            out += run;
        }
    }
    return true;
}

}  // namespace

ImageError DecodePsd(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < 4)
        return ImageError::Truncated;
    if (std::memcmp(data, "8BPS", 4) != 0)
        return ImageError::NotFormat;
    if (size < kPsdHeaderSize)
        return ImageError::Truncated;
    // All numbers are big-endian, and height comes before width. The six reserved bytes at offset
    // 6 are not looked at.
    const uint32_t version = LoadBigEndian16(data + 4);
    const uint32_t channels = LoadBigEndian16(data + 12);
    const uint32_t height = LoadBigEndian32(data + 14), width = LoadBigEndian32(data + 18);
    const uint32_t depth = LoadBigEndian16(data + 22), mode = LoadBigEndian16(data + 24);
    if (version != 1)
        return ImageError::Unsupported;
    if (channels < 1 || channels > 56)
        return ImageError::Damaged;
    const ImageError sized = CheckImageSize(width, height);
    if (sized != ImageError::None)
        return sized;
    if (depth != 1 && depth != 8 && depth != 16)
        return ImageError::Unsupported;
    // How many leading channels the picture is built from. Multichannel and duotone files use just
    // their first one, shown as grey.
    uint32_t needed;
    switch (mode) {
    case PsdBitmap: needed = 1; if (depth != 1) return ImageError::Damaged; break;
    case PsdGrey: case PsdDuotone: case PsdIndexed: case PsdMultichannel: needed = 1; break;
    case PsdRgb: needed = 3; break;
    case PsdCmyk: needed = 4; break;
    default: return ImageError::Unsupported;
    }
    // Later code relies on this: `sample` handles 8 and 16 bits but not single bits, and an
    // indexed sample must stay within 0..255 to address the colour table.
    if (channels < needed || (depth == 1 && mode != PsdBitmap) || (mode == PsdIndexed && depth != 8))
        return ImageError::Damaged;

    size_t at = kPsdHeaderSize;
    // Points into the file's own bytes, so `data` has to stay valid until the pixels are written.
    const uint8_t* colourData;
    const uint8_t* unused;
    uint32_t colourLength, length;
    // Colour mode data, image resources, then layers and masks. The order is fixed by the format,
    // and of the three only the first is used.
    if (!SkipSection(data, size, &at, &colourData, &colourLength) || !SkipSection(data, size, &at, &unused, &length) ||
        !SkipSection(data, size, &at, &unused, &length))
        return ImageError::Truncated;
    // An indexed picture reads 256 reds, 256 greens and 256 blues from this section.
    if (mode == PsdIndexed && colourLength < 768)
        return ImageError::Damaged;
    if (size - at < 2)
        return ImageError::Truncated;
    const uint32_t compression = LoadBigEndian16(data + at);
    at += 2;
    if (compression > 1)
        return ImageError::Unsupported;

    // Rounded up to whole bytes: a 1-bit row of 10 pixels takes 2 bytes, a 16-bit row of 10 takes
    // 20.
    const size_t rowBytes = (size_t(width) * depth + 7) / 8;
    const size_t planeBytes = rowBytes * height;
    // Only the channels the picture needs are unpacked; a file too short for
    // them (a packed row takes 2 bytes for every 128) is refused before they
    // are allocated.
    const uint64_t rows = uint64_t{channels} * height;
    // The length table has 2 bytes for each row of every channel, skipped ones included. For 8-bit
    // RGB with three channels at 1000 x 10 that is 60 bytes, plus 30 rows of at least 16, so 540.
    const uint64_t leastPacked = rows * 2 + uint64_t{needed} * height * ((rowBytes + 127) / 128) * 2;
    // Dividing by planeBytes avoids a product that could overflow on 32 bits; it is not zero
    // because CheckImageSize has refused empty sides.
    if (compression == 0 ? (size - at) / planeBytes < needed : size - at < leastPacked)
        return ImageError::Truncated;
    std::vector<uint8_t> planes(planeBytes * needed);
    if (compression == 0) {
        std::memcpy(planes.data(), data + at, planes.size());
    } else {
        const uint8_t* counts = data + at;
        // Packed rows begin after the whole table, so the step uses all channels and not just the
        // needed ones. The size test above guarantees that this position lies within the file.
        size_t packedAt = at + size_t(rows) * 2;
        for (uint32_t c = 0; c < needed; ++c) {
            for (uint32_t y = 0; y < height; ++y) {
                const size_t n = LoadBigEndian16(counts + (size_t(c) * height + y) * 2);
                if (n > size - packedAt)
                    return ImageError::Truncated;
                if (!UnpackBits(data + packedAt, n, planes.data() + c * planeBytes + y * rowBytes, rowBytes))
                    return ImageError::Damaged;
                // Moves by the stored length, not by what UnpackBits consumed, so padding at the
                // end of a row does not shift the next one.
                packedAt += n;
            }
        }
    }

    // Allocated once all file checks are done, so the failures above have no block to release and
    // nothing below can fail.
    ImageError error = AllocateImage(allocator, width, height, image);
    if (error != ImageError::None)
        return error;
    auto sample = [&](uint32_t c, size_t y, size_t x) -> uint32_t {
        const uint8_t* row = planes.data() + c * planeBytes + y * rowBytes;
        if (depth == 16) {
            const uint32_t v = LoadBigEndian16(row + x * 2);
            // Scales 0..65535 to 0..255 with rounding: 32768 gives 8388607 / 65535 = 128. The
            // largest product fits in 32 bits.
            return (v * 255 + 32767) / 65535;
        }
        return row[x];
    };
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* out = image->pixels + size_t(y) * width * 3;
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            switch (mode) {
            case PsdBitmap: {
                // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted down by 5. A
                // set bit is black.
                const bool ink = (planes[size_t(y) * rowBytes + x / 8] >> (7 - x % 8)) & 1;
                out[0] = out[1] = out[2] = ink ? 0 : 255;
                break;
            }
            case PsdIndexed: {
                const uint32_t i = sample(0, y, x);
                // The table is stored by colour, not by entry: index 5 takes bytes 5, 261 and 517.
                out[0] = colourData[i], out[1] = colourData[256 + i], out[2] = colourData[512 + i];
                break;
            }
            case PsdRgb:
                out[0] = uint8_t(sample(0, y, x)), out[1] = uint8_t(sample(1, y, x)), out[2] = uint8_t(sample(2, y, x));
                break;
            case PsdCmyk: {
                // Stored inverted: 255 is no ink.
                const uint32_t k = sample(3, y, x);
                // Each colour is scaled by the black channel and rounded: 200 with k = 128 gives
                // 25727 / 255 = 100. With k = 0 the pixel is black whatever the other inks are.
                for (uint32_t c = 0; c < 3; ++c)
                    out[c] = uint8_t((sample(c, y, x) * k + 127) / 255);
                break;
            }
            default:
                out[0] = out[1] = out[2] = uint8_t(sample(0, y, x));
                break;
            }
        }
    }
    return ImageError::None;
}

bool EncodePsd(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out)
{
    if (width == 0 || height == 0 || width > 30000 || height > 30000)
        return false;
    AppendBytes(out, "8BPS", 4);
    AppendU16BE(out, 1);
    // The reserved bytes of the header; without them the fields after would be misplaced for
    // DecodePsd.
    for (int i = 0; i < 6; ++i)
        AppendU8(out, 0);
    AppendU16BE(out, 3);
    AppendU32BE(out, height);
    AppendU32BE(out, width);
    AppendU16BE(out, 8);
    AppendU16BE(out, PsdRgb);
    AppendU32BE(out, 0);  // colour mode data
    AppendU32BE(out, 0);  // image resources
    AppendU32BE(out, 0);  // layers and masks
    AppendU16BE(out, 0);  // plain channels
    std::vector<uint8_t> plane(size_t(width) * height);
    for (uint32_t c = 0; c < 3; ++c) {
        // Splits the interleaved pixels into one plane per colour, as the format stores them: for
        // two pixels red comes from bytes 0 and 3, green from 1 and 4, blue from 2 and 5.
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = rgb[i * 3 + c];
        AppendBytes(out, plane.data(), plane.size());
    }
    // The appends are not checked one by one; a failure in any of them stays recorded in the
    // buffer's flag. `out` may then hold part of a file.
    return !out->failed;
}
