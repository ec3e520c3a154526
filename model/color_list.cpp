#include "model/color_list.h"

void EncodeColorList(const uint32_t* colours, uint8_t* out)
{
    for (int i = 0; i < kColorListEntries; ++i) {
        const uint32_t c = colours[i];
        const uint8_t parts[3] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                                  static_cast<uint8_t>((c >> 16) & 0xFF)};
        for (int k = 0; k < 3; ++k) {
            out[i * 6 + k * 2] = parts[k];
            out[i * 6 + k * 2 + 1] = 0;
        }
    }
}

bool DecodeColorList(const uint8_t* bytes, size_t size, uint32_t* colours)
{
    if (!bytes || size == 0)
        return false;
    // Only the low byte of each word counts; a word past the end keeps the
    // value it had in the entry before.
    uint8_t parts[3] = {0, 0, 0};
    size_t at = 0;
    for (int i = 0; i < kColorListEntries; ++i) {
        for (int k = 0; k < 3; ++k, at += 2)
            if (at < size)
                parts[k] = bytes[at];
        colours[i] = parts[0] | static_cast<uint32_t>(parts[1]) << 8 | static_cast<uint32_t>(parts[2]) << 16;
    }
    return true;
}
