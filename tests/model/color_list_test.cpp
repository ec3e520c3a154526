// The custom colour list's 432 bytes: three low-byte words per colour.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/color_list.h"

namespace {

// Red sits in the low byte, then green, then blue, with the top byte zero. Components must stay
// within 0 to 255 or they spill into the next one.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

} // namespace

TEST(ColorList, EachColourIsThreeWordsWithTheComponentInTheLowByte)
{
    uint32_t colours[kColorListEntries] = {};
    colours[0] = Rgb(255, 128, 0);
    colours[71] = Rgb(1, 2, 3) | 0xFF000000u;   // a stray top byte is not written
    uint8_t bytes[kColorListFileSize];
    EncodeColorList(colours, bytes);
    const uint8_t first[6] = {0xFF, 0, 0x80, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes, first, 6), 0);
    const uint8_t last[6] = {1, 0, 2, 0, 3, 0};
    // The last colour starts at 71 * 6 = 426.
    EXPECT_EQ(std::memcmp(bytes + 426, last, 6), 0);

    uint32_t back[kColorListEntries] = {};
    ASSERT_TRUE(DecodeColorList(bytes, sizeof bytes, back));
    // The stray top byte is lost on the way through the file, so the expected value has to drop it
    // before the comparison.
    colours[71] = Rgb(1, 2, 3);
    for (int i = 0; i < kColorListEntries; ++i)
        EXPECT_EQ(back[i], colours[i]) << i;
}

// Red, green and blue keep their last values when the bytes run out. In the third case the second
// entry reads red 99 and keeps green 20 and blue 30, and the entries after it repeat that colour.
// A lone byte counts as a word with a zero high byte, and components not read yet are 0.
TEST(ColorList, ShortFilesRepeatTheWordsLastRead)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t first, rest;
    } const cases[] = {
        {"high bytes ignored", {0xFF, 0x01, 0x80, 0x00, 0x00, 0x00}, Rgb(255, 128, 0), Rgb(255, 128, 0)},
        {"one entry sets all", {10, 0, 20, 0, 30, 0}, Rgb(10, 20, 30), Rgb(10, 20, 30)},
        {"second entry cut after red", {10, 0, 20, 0, 30, 0, 99, 0}, Rgb(10, 20, 30), Rgb(99, 20, 30)},
        {"a lone byte still gives red", {7}, Rgb(7, 0, 0), Rgb(7, 0, 0)},
    };
    for (const Case& c : cases) {
        uint32_t colours[kColorListEntries];
        // A fill that none of the cases expects reveals any entry the decoder left untouched.
        std::fill(std::begin(colours), std::end(colours), 0xABCDEFu);
        ASSERT_TRUE(DecodeColorList(c.bytes.data(), c.bytes.size(), colours)) << c.what;
        EXPECT_EQ(colours[0], c.first) << c.what;
        for (int i = 1; i < kColorListEntries; ++i)
            ASSERT_EQ(colours[i], c.rest) << c.what << " " << i;
    }
}

// With no bytes there is no last word to repeat, so decoding reports failure and changes nothing,
// even when the pointer is null.
TEST(ColorList, EmptyFileLeavesTheColours)
{
    uint32_t colours[kColorListEntries];
    std::fill(std::begin(colours), std::end(colours), Rgb(4, 5, 6));
    // The array has one element only because C++ has no empty arrays; the length passed is 0.
    const uint8_t none[1] = {};
    EXPECT_FALSE(DecodeColorList(none, 0, colours));
    EXPECT_FALSE(DecodeColorList(nullptr, 0, colours));
    EXPECT_EQ(colours[0], Rgb(4, 5, 6));
    EXPECT_EQ(colours[71], Rgb(4, 5, 6));
}
