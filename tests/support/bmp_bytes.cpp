/*
 * Turns a layout into the bytes of a BMP file. The info header, masks and palette are gathered
 * first, because their length decides the default offset of the bits; the 14-byte file header is
 * then put before them.
 */
#include "bmp_bytes.h"

namespace {
void Put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
}  // namespace

std::vector<uint8_t> BuildBmp(const BmpLayout& s)
{
    std::vector<uint8_t> h;
    Put32(h, s.headerSize);
    // The core header has 16-bit sizes and ends at the bit count, so compression and masks are not
    // written with it.
    if (s.headerSize == 12) {
        Put16(h, uint32_t(s.width)), Put16(h, uint32_t(s.height)), Put16(h, 1), Put16(h, s.bitCount);
    } else {
        Put32(h, uint32_t(s.width));
        Put32(h, uint32_t(s.height));
        Put16(h, 1);
        Put16(h, s.bitCount);
        Put32(h, s.compression);
        Put32(h, uint32_t(s.imageSize >= 0 ? s.imageSize : int64_t(s.bits.size())));
        Put32(h, 2835), Put32(h, 2835);
        Put32(h, uint32_t(s.coloursUsed >= 0 ? s.coloursUsed : int64_t(s.palette.size())));
        Put32(h, 0);
        if (s.headerSize > 40)
            for (uint32_t m : s.masks)
                Put32(h, m);
        // Fills up to the stated size with zeros, or cuts: size 44 keeps only the first mask.
        h.resize(s.headerSize, 0);
    }
    if (s.headerSize == 40)
        for (uint32_t m : s.masks)
            Put32(h, m);
    for (uint32_t c : s.palette) {
        h.push_back(uint8_t(c)), h.push_back(uint8_t(c >> 8)), h.push_back(uint8_t(c >> 16));
        if (s.headerSize != 12)
            h.push_back(0);
    }
    // With a 40-byte header and two palette entries this gives 14 + 40 + 8 = 62.
    const uint32_t offset = s.bitsOffset ? s.bitsOffset : 14 + uint32_t(h.size());
    std::vector<uint8_t> b = {'B', 'M'};
    Put32(b, offset + uint32_t(s.bits.size()));
    Put32(b, 0);
    Put32(b, offset);
    b.insert(b.end(), h.begin(), h.end());
    if (b.size() < offset)
        b.resize(offset, 0);
    b.insert(b.end(), s.bits.begin(), s.bits.end());
    return b;
}
