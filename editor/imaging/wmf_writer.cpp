// Windows metafile writer: a placeable header, the window set to the
// picture's size and one stretch-DIB record holding the picture bottom-up.
#include <vector>

#include "editor/imaging/image_codecs.h"
#include "editor/imaging/metafile_records.h"

namespace {
// The four values below go into the file as they stand, the first three as the function word of a
// record.
constexpr uint32_t kMetaSetWindowOrg = 0x020B;
constexpr uint32_t kMetaSetWindowExt = 0x020C;
constexpr uint32_t kMetaStretchDib = 0x0F43;
constexpr uint32_t kSrcCopy = 0x00CC0020;
}  // namespace

bool EncodeWmf(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out)
{
    // Sides are 16-bit signed in the records.
    if (width == 0 || height == 0 || width > 32767 || height > 32767)
        return false;
    // Three bytes a pixel, rounded up to a multiple of four as DIB rows need: width 5 gives 15,
    // then 16.
    const uint32_t rowBytes = (3 * width + 3) & ~3u;
    const uint64_t dibBytes = 40 + uint64_t{rowBytes} * height;
    // Lengths count 16-bit words. A 1 by 1 picture has a 44-byte DIB, so this record takes 14 + 22
    // = 36 words and the whole file 58.
    const uint64_t stretchWords = 3 + 2 + 1 + 8 + dibBytes / 2;
    const uint64_t totalWords = 9 + 5 + 5 + stretchWords + 3;
    if (totalWords > UINT32_MAX)
        return false;

    uint16_t placeable[11] = {uint16_t(kPlaceableKey), uint16_t(kPlaceableKey >> 16), 0, 0, 0,
                              uint16_t(width), uint16_t(height), 72, 0, 0, 0};
    // The checksum is the XOR of the ten words before it, and its own slot starts at 0.
    for (int i = 0; i < 10; ++i)
        placeable[10] ^= placeable[i];
    for (const uint16_t word : placeable)
        AppendU16LE(out, word);

    AppendU16LE(out, 1);       // in memory
    AppendU16LE(out, 9);       // header words
    AppendU16LE(out, 0x0300);  // version
    AppendU32LE(out, uint32_t(totalWords));
    AppendU16LE(out, 0);       // objects
    // The header wants the longest record's length, which is the picture's.
    AppendU32LE(out, uint32_t(stretchWords));
    AppendU16LE(out, 0);

    AppendU32LE(out, 5), AppendU16LE(out, kMetaSetWindowOrg), AppendU16LE(out, 0), AppendU16LE(out, 0);
    // Metafile parameters run backwards, so height comes before width.
    AppendU32LE(out, 5), AppendU16LE(out, kMetaSetWindowExt), AppendU16LE(out, height), AppendU16LE(out, width);

    AppendU32LE(out, uint32_t(stretchWords));
    AppendU16LE(out, kMetaStretchDib);
    AppendU32LE(out, kSrcCopy);
    AppendU16LE(out, 0);  // RGB colours
    const uint16_t placement[8] = {uint16_t(height), uint16_t(width), 0, 0, uint16_t(height), uint16_t(width), 0, 0};
    for (const uint16_t word : placement)
        AppendU16LE(out, word);
    AppendU32LE(out, 40);
    AppendU32LE(out, width);
    AppendU32LE(out, height);
    AppendU16LE(out, 1);
    AppendU16LE(out, 24);
    // These 24 zero bytes complete the 40-byte header.
    for (int i = 0; i < 6; ++i)
        AppendU32LE(out, 0);
    AppendBottomUpBgrRows(out, rgb, width, height, rowBytes);
    AppendU32LE(out, 3), AppendU16LE(out, 0);
    // No append is checked on its own; the buffer's flag is read once here.
    return !out->failed;
}
