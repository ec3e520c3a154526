// The BMP reader of the texture loads: good files of every uncompressed
// depth give bottom-up RGB rows; damaged ones are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/bmp_rgb_reader.h"
#include "support/bmp_bytes.h"

namespace {

// A 2 x 2 image: top row red, green; bottom row blue, white (0xRRGGBB).
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Expects the pixels tightly packed, three bytes each in the order red, green, blue, with no
// padding between rows, and packs each into 0xRRGGBB to compare with the colour constants.
std::vector<uint32_t> RowsBottomUp(const RgbImage& image)
{
    std::vector<uint32_t> pixels;
    for (int32_t i = 0; i < image.width * image.height; ++i) {
        const uint8_t* p = image.pixels + i * 3;
        pixels.push_back((p[0] << 16) | (p[1] << 8) | p[2]);
    }
    return pixels;
}

struct GoodCase {
    const char* name;
    BmpLayout layout;
};

// The width is fixed at 2, and the rows must come already padded to a multiple of four bytes, as
// BMP stores them: at 24 bits a row has 6 bytes of pixels and 2 of padding.
BmpLayout Layout(uint16_t bits, int32_t height, std::vector<uint8_t> rows,
                 std::vector<uint32_t> palette = {})
{
    BmpLayout layout;
    layout.width = 2;
    layout.height = height;
    layout.bitCount = bits;
    layout.bits = std::move(rows);
    layout.palette = std::move(palette);
    return layout;
}

TEST(BmpRgbReader, EveryUncompressedDepthGivesBottomUpRows)
{
    // Palette indices 0 to 3 in image order, so the bottom row is 2, 3 and the top row 0, 1. At 4
    // bits the left pixel is the high half of the byte, which makes the bottom row 0x23.
    const std::vector<uint32_t> quad = {kRed, kGreen, kBlue, kWhite};
    const GoodCase cases[] = {
        // Rows as stored: the bottom row first unless the height is negative.
        {"24 bits", Layout(24, 2, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0})},
        {"24 bits top-down", Layout(24, -2, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0})},
        {"32 bits", Layout(32, 2, {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0})},
        {"16 bits, 5-5-5", Layout(16, 2, {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03})},
        {"8 bits", Layout(8, 2, {2, 3, 0, 0, 0, 1, 0, 0}, quad)},
        {"4 bits", Layout(4, 2, {0x23, 0, 0, 0, 0x01, 0, 0, 0}, quad)},
        {"1 bit", Layout(1, 2, {0x40, 0, 0, 0, 0x80, 0, 0, 0}, {kGreen, kRed})},
    };
    for (const GoodCase& c : cases) {
        const std::vector<uint8_t> file = BuildBmp(c.layout);
        RgbImage image{};
        ASSERT_TRUE(DecodeBmpRgbRows(file.data(), file.size(), &image)) << c.name;
        EXPECT_EQ(image.width, 2) << c.name;
        EXPECT_EQ(image.height, 2) << c.name;
        // One bit can select only two colours, so that case has its own picture. The leftmost
        // pixel is the highest bit: 0x40 starts 0, 1 and gives green, red; 0x80 starts 1, 0 and
        // gives red, green.
        const std::vector<uint32_t> expected = c.layout.bitCount == 1
                                                   ? std::vector<uint32_t>{kGreen, kRed, kRed, kGreen}
                                                   : std::vector<uint32_t>{kBlue, kWhite, kRed, kGreen};
        EXPECT_EQ(RowsBottomUp(image), expected) << c.name;
        // The decoded pixels have to be released on each pass, before the next case declares a new
        // image.
        FreeRgbImage(&image);
    }
}

TEST(BmpRgbReader, DamagedFilesAreRefused)
{
    // Two rows of 8 bytes each, so the file is valid until one of the copies below changes it.
    const BmpLayout good = Layout(24, 2, std::vector<uint8_t>(16, 0x80));
    std::vector<std::pair<const char*, std::vector<uint8_t>>> files;
    std::vector<uint8_t> file = BuildBmp(good);
    files.push_back({"empty", {}});
    // The file header takes 14 bytes, so 20 bytes end inside the information header that follows
    // it.
    files.push_back({"the header cut", std::vector<uint8_t>(file.begin(), file.begin() + 20)});
    // A row ends in only 2 bytes of padding, so dropping 5 also loses 3 bytes of pixels.
    files.push_back({"the last row cut", std::vector<uint8_t>(file.begin(), file.end() - 5)});
    std::vector<uint8_t> signature = file;
    signature[0] = 'X';
    files.push_back({"no signature", signature});
    BmpLayout zeroWidth = good;
    zeroWidth.width = 0;
    files.push_back({"no width", BuildBmp(zeroWidth)});
    BmpLayout huge = good;
    huge.width = 0x7FFFFFFF;
    // Each side alone fits a signed 32-bit integer, but their product does not, nor does the byte
    // width of one row.
    huge.height = 0x7FFFFFFF;
    files.push_back({"sides that overflow", BuildBmp(huge)});
    BmpLayout rle = Layout(8, 2, {2, 0, 0, 0, 0, 1}, {kRed, kGreen});
    rle.compression = 1;
    files.push_back({"run-length coded", BuildBmp(rle)});
    std::vector<uint8_t> offset = file;
    offset[10] = 0xA0;   // the pixels said to start at 4000
    offset[11] = 0x0F;
    files.push_back({"pixels past the end", offset});
    for (const auto& [name, bytes] : files) {
        // Starts with sides of 1 so that the checks below show that a refusal resets the image
        // rather than leaving it untouched.
        RgbImage image{1, 1, nullptr};
        EXPECT_FALSE(DecodeBmpRgbRows(bytes.data(), bytes.size(), &image)) << name;
        EXPECT_EQ(image.pixels, nullptr) << name;
        EXPECT_EQ(image.width, 0) << name;
    }
}

TEST(BmpRgbReader, MissingFileIsRefused)
{
    RgbImage image{};
    EXPECT_FALSE(ReadBmpRgbFile("no such folder/none.bmp", &image));
    EXPECT_FALSE(ReadBmpRgbFile("", &image));
    EXPECT_FALSE(ReadBmpRgbFile(nullptr, &image));
}

} // namespace
