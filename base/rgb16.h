// A colour of the design data: three 16-bit channels, red, green, blue.
// An 8-bit channel c is held as c * 257; 65535 in every channel means "not set".
#pragma once
#include <cstdint>

struct Rgb16 {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

constexpr uint16_t kColorChannelUnset = 0xFFFF;
constexpr Rgb16 kUnsetColor = {kColorChannelUnset, kColorChannelUnset, kColorChannelUnset};
constexpr Rgb16 kWhite16 = {65535, 65535, 65535};

inline bool SameColor(const Rgb16& a, const Rgb16& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
