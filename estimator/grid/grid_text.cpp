/*
 * Converts cell text between Windows-1252 bytes and Unicode. One 32-entry table covers 0x80 to
 * 0x9F and serves both directions: indexed by byte going out, searched by value coming back, so
 * the two cannot disagree.
 */
#include "estimator/grid/grid_text.h"

namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
const uint16_t kHighControlBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

uint32_t Cp1252ToUnicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlBlock[byte - 0x80];
    }
    return byte;
}

uint8_t UnicodeToCp1252(uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<uint8_t>(codePoint);
    }
    // A match's position gives the byte: 0x20AC is entry 0 and becomes 0x80, 0x2122 is entry 25
    // and becomes 0x99.
    for (int i = 0; i < 32; ++i) {
        if (kHighControlBlock[i] == codePoint) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return 0;
}

std::u16string Cp1252ToUtf16(const std::string& text) {
    std::u16string out;
    Cp1252ToUtf16(text, &out);
    return out;
}

void Cp1252ToUtf16(const std::string& text, std::u16string* out) {
    out->resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        (*out)[i] = static_cast<char16_t>(Cp1252ToUnicode(static_cast<uint8_t>(text[i])));
    }
}
