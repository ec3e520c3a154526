// Windows BMP: every header form from the OS/2 core header to version 5, 1 to
// 32 bits per pixel, RLE4 and RLE8, bit fields, bottom-up and top-down rows.
#include <cstring>
#include <vector>

#include "base/byte_order.h"
#include "editor/imaging/bmp_codec.h"
#include "editor/imaging/image_codecs.h"

// Clears the struct first, so fields a header form lacks stay zero, and tests the length before
// each group of reads. After an error the struct may be partly filled and must not be used.
ImageError ReadBmpHeaders(const uint8_t* data, size_t size, BmpHeaders* h)
{
    *h = BmpHeaders{};
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return size < 2 ? ImageError::Truncated : ImageError::NotFormat;
    // 18 bytes reach just past the header size field at offset 14, the last one read before the
    // next length check.
    if (size < kBitmapFileHeaderSize + 4)
        return ImageError::Truncated;
    h->bitsOffset = LoadLittleEndian32(data + 10);
    h->headerSize = LoadLittleEndian32(data + 14);
    const uint32_t hs = h->headerSize;
    if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124)
        return hs < 12 ? ImageError::Damaged : ImageError::Unsupported;
    if (size < kBitmapFileHeaderSize + uint64_t{hs})
        return ImageError::Truncated;
    const uint8_t* p = data + kBitmapFileHeaderSize;
    uint32_t planes;
    if (hs == kBitmapCoreHeaderSize) {
        // The core header's sides are unsigned 16-bit values, so its rows are never top-down; it
        // has no compression field, which stays 0, that is BmpRgb.
        h->width = int32_t(LoadLittleEndian16(p + 4));
        h->height = int32_t(LoadLittleEndian16(p + 6));
        planes = LoadLittleEndian16(p + 8);
        h->bitCount = uint16_t(LoadLittleEndian16(p + 10));
        h->paletteEntrySize = 3;
    } else {
        h->width = int32_t(LoadLittleEndian32(p + 4));
        h->height = int32_t(LoadLittleEndian32(p + 8));
        planes = LoadLittleEndian16(p + 12);
        h->bitCount = uint16_t(LoadLittleEndian16(p + 14));
        h->compression = LoadLittleEndian32(p + 16);
        h->imageSize = LoadLittleEndian32(p + 20);
        h->coloursUsed = LoadLittleEndian32(p + 32);
        h->paletteEntrySize = 4;
    }
    if (planes != 1)
        return ImageError::Damaged;
    if (h->width <= 0 || h->height == 0 || h->height == INT32_MIN)
        return ImageError::Damaged;
    h->topDown = h->height < 0;
    // Widened before the sign is turned: a height of -3 gives topDown and 3 rows.
    h->absHeight = uint32_t(h->topDown ? -int64_t(h->height) : h->height);
    const ImageError sized = CheckImageSize(uint32_t(h->width), h->absHeight);
    if (sized != ImageError::None)
        return sized;

    const uint16_t bits = h->bitCount;
    switch (h->compression) {
    case BmpRgb:
        if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return ImageError::Damaged;
        break;
    case BmpRle8:
    case BmpRle4:
        // DecodeBmp relies on this pairing: packed pictures have at most 8 bits and so take its
        // palette branch.
        if (bits != (h->compression == BmpRle8 ? 8 : 4) || h->topDown)
            return ImageError::Damaged;
        break;
    case BmpBitfields:
    case BmpAlphaBitfields:
        if (bits != 16 && bits != 32)
            return ImageError::Damaged;
        break;
    default:
        return ImageError::Unsupported;
    }

    if (h->compression == BmpBitfields || h->compression == BmpAlphaBitfields) {
        const uint32_t count = h->compression == BmpAlphaBitfields ? 4 : 3;
        // The masks sit at offset 40 in either case: after a 40-byte header, where maskBytes moves
        // the colour table on, or inside a longer one, where maskBytes stays 0.
        const uint8_t* m = p + 40;
        if (hs == kBitmapInfoHeaderSize) {
            h->maskBytes = count * 4;
            if (size < kBitmapFileHeaderSize + uint64_t{hs} + h->maskBytes)
                return ImageError::Truncated;
        } else if (hs < 56) {
            // A 52-byte header holds the three colour masks only.
            if (count == 4)
                return ImageError::Damaged;
        }
        // For a longer header only masks that lie wholly inside it are read: in one of 52 bytes
        // the third ends at 40 + 8 + 4 = 52 and just fits.
        for (uint32_t i = 0; i < count && (hs == 40 || 40 + i * 4 + 4 <= hs); ++i)
            h->masks[i] = LoadLittleEndian32(m + i * 4);
    } else if (bits == 16) {
        // Without bit fields, 16-bit pixels are 5-5-5 with the top bit unused.
        h->masks[0] = 0x7C00, h->masks[1] = 0x03E0, h->masks[2] = 0x001F;
    } else if (bits == 32) {
        h->masks[0] = 0xFF0000, h->masks[1] = 0xFF00, h->masks[2] = 0xFF;
    }

    if (bits <= 8) {
        const uint32_t full = 1u << bits;
        // At 4 bits, a count of 0 or 20 gives 16 entries, while 10 stays 10.
        h->paletteEntries = (h->coloursUsed == 0 || h->coloursUsed > full) ? full : h->coloursUsed;
    }
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes. The 64-bit product keeps wide rows from overflowing.
    h->rowBytes = ((uint64_t{bits} * uint32_t(h->width) + 31) / 32) * 4;
    return ImageError::None;
}

namespace {

// One colour mask turned into a shift and a scale to eight bits.
struct MaskChannel {
    uint32_t mask;
    uint32_t shift;
    // 0 marks an absent channel, which ScaleChannel turns into 0.
    uint32_t width;
};

// Counts the zeros below the mask's lowest run of ones, then the ones: 0x03E0 gives shift 5 and
// width 5. A zero mask must return early, or the first loop would never end.
MaskChannel MakeChannel(uint32_t mask)
{
    MaskChannel c{mask, 0, 0};
    if (!mask)
        return c;
    while (!(mask & 1))
        mask >>= 1, ++c.shift;
    while (mask & 1)
        mask >>= 1, ++c.width;
    return c;
}

inline uint8_t ScaleChannel(uint32_t pixel, const MaskChannel& c)
{
    if (!c.width)
        return 0;
    const uint32_t v = (pixel & c.mask) >> c.shift;
    // Wide channels keep their top eight bits: 1023 of a 10-bit channel becomes 1023 >> 2 = 255.
    if (c.width >= 8)
        return uint8_t(v >> (c.width - 8));
    const uint32_t top = (1u << c.width) - 1;
    // Adding half the divisor rounds to nearest, and full scale maps to 255: for 5 bits, 16 gives
    // (4080 + 15) / 31 = 132 and 31 gives 255.
    return uint8_t((v * 255 + top / 2) / top);
}

// Index runs of RLE8 and RLE4 into a w x h index buffer, file row 0 first.
// Some writers pack a row's padding too, so a run may reach the padded row
// length (its excess dropped); one past that, or a move past the picture,
// damages the file.
ImageError ExpandBmpRle(const uint8_t* src, size_t size, bool four, uint32_t w, uint32_t h,
                        uint8_t* indexes)
{
    // A width of 9 pads to 16 indexes for RLE4 and to 12 for RLE8.
    const uint32_t padded = four ? ((w + 7) / 8) * 8 : ((w + 3) / 4) * 4;
    size_t at = 0;
    uint32_t x = 0, y = 0;
    while (y < h) {
        // The position never passes size, so this unsigned subtraction cannot wrap; each step
        // forward below is checked to keep it so.
        if (size - at < 2)
            return ImageError::Truncated;
        const uint32_t count = src[at], value = src[at + 1];
        at += 2;
        if (count > 0) {
            // x never exceeds padded, so the difference is the room left in the row, padding
            // included.
            if (count > padded - x)
                return ImageError::Damaged;
            uint8_t* row = indexes + size_t(y) * w;
            // RLE4 alternates the two halves of the value, high one first: count 5 with 0x12
            // writes 1 2 1 2 1. The test against w drops what falls in the padding.
            for (uint32_t i = 0; i < count && x + i < w; ++i)
                row[x + i] = uint8_t(four ? ((i & 1) ? value & 15 : value >> 4) : value);
            x += count;
            continue;
        }
        if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            // An early end of bitmap is accepted; the indexes not yet written keep the zeros the
            // caller put there.
            return ImageError::None;
        } else if (value == 2) {
            if (size - at < 2)
                return ImageError::Truncated;
            const uint32_t dx = src[at], dy = src[at + 1];
            at += 2;
            // A move may land exactly on the end of the picture, but only from column 0 with no
            // sideways step. With h 10 and y 8, dy 2 then ends the loop, and dy 3 is damage.
            if (dx > padded - x || dy > h - y || (dy == h - y && (dx | x) != 0))
                return ImageError::Damaged;
            x += dx, y += dy;
        } else {
            const uint32_t n = value;
            // Values from 3 up announce that many literal indexes: 5 of them in RLE4 take 3 bytes,
            // and 4 with the pad byte.
            const size_t bytes = four ? (n + 1) / 2 : n;
            const size_t stored = (bytes + 1) & ~size_t{1};  // kept to a word boundary
            if (n > padded - x)
                return ImageError::Damaged;
            if (size - at < bytes)
                return ImageError::Truncated;
            uint8_t* row = indexes + size_t(y) * w;
            for (uint32_t i = 0; i < n && x + i < w; ++i) {
                const uint8_t b = src[at + (four ? i / 2 : i)];
                row[x + i] = uint8_t(four ? ((i & 1) ? b & 15 : b >> 4) : b);
            }
            x += n;
            // The pad byte may be missing at the very end of the data; stepping over it regardless
            // would carry the position past size.
            at += stored <= size - at ? stored : bytes;
        }
    }
    return ImageError::None;
}

}  // namespace

// Settles where the colour table and bits lie, allocates the picture, expands packed rows to one
// index per byte, then converts row by row to RGB with the top row first. Every error return after
// AllocateImage succeeds must release the image, as the two below do.
ImageError DecodeBmp(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    BmpHeaders h;
    ImageError error = ReadBmpHeaders(data, size, &h);
    if (error != ImageError::None)
        return error;

    const uint64_t paletteStart = uint64_t{kBitmapFileHeaderSize} + h.headerSize + h.maskBytes;
    uint64_t paletteBytes = uint64_t{h.paletteEntries} * h.paletteEntrySize;
    uint64_t bitsStart = h.bitsOffset ? h.bitsOffset : paletteStart + paletteBytes;
    if (h.bitsOffset && h.bitsOffset < paletteStart)
        return ImageError::Damaged;
    // A colour table may be shorter than its count says when the bits start early.
    if (h.bitCount <= 8 && paletteStart + paletteBytes > bitsStart) {
        // Keeps whole entries only: with the table at 54 and the bits at 454, 400 bytes leave 100
        // of 256 entries, and index 100 is then refused in the pixel loop.
        paletteBytes = (bitsStart - paletteStart) / h.paletteEntrySize * h.paletteEntrySize;
        if (paletteBytes == 0)
            return ImageError::Damaged;
    }
    if (bitsStart > size || paletteStart + paletteBytes > size)
        return ImageError::Truncated;
    const uint32_t paletteCount = uint32_t(paletteBytes / h.paletteEntrySize);
    const uint8_t* palette = data + paletteStart;

    const uint32_t w = uint32_t(h.width), height = h.absHeight;
    const uint8_t* bits = data + bitsStart;
    const size_t available = size - size_t(bitsStart);
    const bool rle = h.compression == BmpRle8 || h.compression == BmpRle4;
    if (!rle && h.rowBytes * height > available)
        return ImageError::Truncated;
    // Runs never leave their row: only an end of line (2 bytes, one row down)
    // or a delta (4 bytes, at most 255 rows down) moves on. Bits that could not
    // reach the last row even so damage the file, though an early end of
    // bitmap would leave the rows above it blank.
    if (rle && height - 1 > uint64_t{255} * (available / 4) + (available % 4) / 2)
        return ImageError::Damaged;

    // Comes after the length checks, so a short file that claims large sides fails before memory
    // is taken for it.
    error = AllocateImage(allocator, w, height, image);
    if (error != ImageError::None)
        return error;

    std::vector<uint8_t> indexes;
    if (rle) {
        // The zero fill matters: pixels skipped by a move or an early end take palette entry 0.
        indexes.assign(size_t(w) * height, 0);
        error = ExpandBmpRle(bits, available, h.compression == BmpRle4, w, height, indexes.data());
        if (error != ImageError::None) {
            ReleaseImage(allocator, image);
            return error;
        }
    }

    const MaskChannel red = MakeChannel(h.masks[0]), green = MakeChannel(h.masks[1]),
                      blue = MakeChannel(h.masks[2]);
    for (uint32_t fileRow = 0; fileRow < height; ++fileRow) {
        // Bottom-up files store the last row first: with 3 rows, file row 0 goes to y 2.
        const uint32_t y = h.topDown ? fileRow : height - 1 - fileRow;
        uint8_t* out = image->pixels + size_t(y) * w * 3;
        // Index rows are w bytes with no padding, while rows in the file are rowBytes apart.
        const uint8_t* row = rle ? indexes.data() + size_t(fileRow) * w : bits + size_t(h.rowBytes) * fileRow;
        for (uint32_t x = 0; x < w; ++x, out += 3) {
            if (h.bitCount <= 8) {
                uint32_t index;
                if (rle || h.bitCount == 8) {
                    index = row[x];
                } else {
                    const uint32_t b = h.bitCount, perByte = 8 / b;
                    // The leftmost pixel sits in the highest bits: at 4 bits x 0 shifts by 4 and x
                    // 1 by 0; at 1 bit x 3 shifts by 4.
                    const uint32_t shift = 8 - b - (x % perByte) * b;
                    index = (row[x / perByte] >> shift) & ((1u << b) - 1);
                }
                // Needed for packed and plain indexes alike, since the table may hold fewer
                // entries than the bit count can address.
                if (index >= paletteCount) {
                    ReleaseImage(allocator, image);
                    return ImageError::Damaged;
                }
                const uint8_t* entry = palette + size_t(index) * h.paletteEntrySize;
                // Table entries, like 24-bit pixels, are stored blue, green, red; the output is
                // red first.
                out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
            } else if (h.bitCount == 24) {
                const uint8_t* px = row + size_t(x) * 3;
                out[0] = px[2], out[1] = px[1], out[2] = px[0];
            } else {
                const uint32_t px = h.bitCount == 16 ? LoadLittleEndian16(row + size_t(x) * 2)
                                                     : LoadLittleEndian32(row + size_t(x) * 4);
                out[0] = ScaleChannel(px, red), out[1] = ScaleChannel(px, green), out[2] = ScaleChannel(px, blue);
            }
        }
    }
    return ImageError::None;
}

// Writes the 14-byte file header and the 40-byte info header, hence bits at 54. The sums are
// 32-bit, so the caller must have limited the sides first, as EncodeBmp does.
void AppendBmp24Headers(ByteBuffer* out, uint32_t width, uint32_t height)
{
    // Rounds the row up to 4 bytes: a width of 5 gives 15, padded to 16.
    const uint32_t rowBytes = (3 * width + 3) & ~3u;
    const uint32_t imageSize = rowBytes * height;
    AppendU8(out, 'B'), AppendU8(out, 'M');
    AppendU32LE(out, 54 + imageSize);
    AppendU32LE(out, 0);
    AppendU32LE(out, 54);
    AppendU32LE(out, 40);
    AppendU32LE(out, width);
    // A positive height declares bottom-up rows, which is the order EncodeBmp appends them in.
    AppendU32LE(out, height);
    AppendU16LE(out, 1);
    AppendU16LE(out, 24);
    AppendU32LE(out, BmpRgb);
    AppendU32LE(out, imageSize);
    // The two resolutions, the colours used and the important colours, all left at 0.
    for (int i = 0; i < 4; ++i)
        AppendU32LE(out, 0);
}

// Sides outside the limits return false before a byte is appended. Later failures are read once
// from the buffer's failed flag, so after false the buffer may hold part of a file.
bool EncodeBmp(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out)
{
    // The kit's size limits keep the file far below 4 GiB.
    if (CheckImageSize(width, height) != ImageError::None)
        return false;
    AppendBmp24Headers(out, width, height);
    // The row length passed here must equal the rowBytes behind the image size in the headers.
    AppendBottomUpBgrRows(out, rgb, width, height, (3 * size_t(width) + 3) & ~size_t{3});
    return !out->failed;
}
