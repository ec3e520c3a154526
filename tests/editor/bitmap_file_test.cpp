// BMP files drawn straight from disk, unscaled and stretched, into a DIB
// section whose pixels are read back and compared with hand-computed ones.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/bitmap_file.h"
#include "support/bmp_bytes.h"
#include "support/dib_canvas.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kMarker = 0x00FF00FF;  // what the target holds where nothing was drawn
// Written as 0xRRGGBB, the form in which the canvas hands pixels back. None of them equals the
// marker, so a drawn pixel cannot be mistaken for an untouched one.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080, kWhite = 0xFFFFFF;

// A canvas that starts out holding the marker colour.
class Canvas : public DibCanvas {
public:
    Canvas(int width, int height) : DibCanvas(width, height, kMarker) {}
    bool Untouched() const { return AllAre(kMarker); }
};

// 4 x 2 pictures whose top row is red, green, blue, white and bottom row grey.
const uint32_t kExpected[2][4] = {{kRed, kGreen, kBlue, kWhite}, {kGrey, kGrey, kGrey, kGrey}};

// An 8-bit picture with a full table of 256 entries, of which the pixels use 1 to 4 and 9. With
// coloursUsedZero the header's count is 0 while the table keeps its 256 entries; in a BMP, 0
// stands for the full table of the bit depth.
BmpLayout Palette8(bool coloursUsedZero)
{
    BmpLayout s;
    s.width = 4, s.height = 2, s.bitCount = 8;
    s.palette.assign(256, 0);
    s.palette[1] = kRed, s.palette[2] = kGreen, s.palette[3] = kBlue, s.palette[4] = kWhite, s.palette[9] = kGrey;
    if (coloursUsedZero)
        s.coloursUsed = 0;
    s.bits = {9, 9, 9, 9, 1, 2, 3, 4};  // bottom row first
    return s;
}

// Pixels are stored as blue, green, red. Four of them take 12 bytes, a multiple of 4, so rows need
// no padding. A negative height marks a file whose top row comes first, and the two rows are
// swapped to match.
BmpLayout Rgb24(bool topDown, uint32_t headerSize = 40)
{
    BmpLayout s;
    s.width = 4, s.height = topDown ? -2 : 2, s.headerSize = headerSize;
    const std::vector<uint8_t> top = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    const std::vector<uint8_t> bottom(12, 128);
    s.bits = topDown ? top : bottom;
    const std::vector<uint8_t>& second = topDown ? bottom : top;
    s.bits.insert(s.bits.end(), second.begin(), second.end());
    return s;
}

BmpLayout Rle8()
{
    BmpLayout s = Palette8(false);
    s.compression = 1;
    // 4, 9 repeats index 9 four times; 0, 0 ends the line; 0, 4 announces four literal indices, an
    // even number that needs no pad byte; 0, 1 ends the picture. That makes 12 bytes, the size
    // expected in the block test.
    s.bits = {4, 9, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1};  // a run of four greys; an absolute row; end
    return s;
}

BmpLayout Bitfields565()
{
    BmpLayout s;
    s.width = 4, s.height = 2, s.bitCount = 16, s.compression = 3;
    s.masks = {0xF800, 0x07E0, 0x001F};
    // Half intensity in each channel: 16 of 31 for red and blue, 32 of 63 for green. Widened to 8
    // bits, 16 becomes 128 + 4 = 0x84 and 32 becomes 128 + 2 = 0x82, hence the 0x848284 expected
    // when it is drawn.
    const uint16_t grey = (16 << 11) | (32 << 5) | 16;
    const uint16_t row[2][4] = {{grey, grey, grey, grey}, {0xF800, 0x07E0, 0x001F, 0xFFFF}};
    // Low byte first, as BMP stores 16-bit pixels. A row takes 8 bytes, so no padding is needed.
    for (const auto& r : row)
        for (uint16_t v : r)
            s.bits.push_back(uint8_t(v)), s.bits.push_back(uint8_t(v >> 8));
    return s;
}

class BitmapFileTest : public ::testing::Test {
protected:
    // The default name is the same from call to call, so a case in a loop overwrites the file of
    // the case before it.
    std::string Write(const BmpLayout& layout, const char* name = "picture.bmp")
    {
        const std::vector<uint8_t> bytes = BuildBmp(layout);
        const std::string path = dir_.file(name);
        EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
        return path;
    }
    TempDir dir_;
};

// All the layouts describe the same 4 x 2 picture, so one expected table serves them, with the
// grey given per case because 16-bit pixels cannot hold 0x80 exactly.
TEST_F(BitmapFileTest, EachKindDrawsUnscaledAtTheOrigin)
{
    const struct {
        const char* what;
        BmpLayout layout;
        uint32_t grey;
    } cases[] = {
        {"8-bit, 256 colours", Palette8(false), kGrey},
        {"8-bit, colours used 0", Palette8(true), kGrey},
        {"24-bit", Rgb24(false), kGrey},
        {"24-bit top-down", Rgb24(true), kGrey},
        {"24-bit, version 4 header", Rgb24(false, 108), kGrey},
        {"24-bit, version 5 header", Rgb24(false, 124), kGrey},
        {"RLE8", Rle8(), kGrey},
        // GDI widens 5 and 6 bits by repeating their top bits.
        {"16-bit 565 bit fields", Bitfields565(), 0x848284},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write(c.layout);
        Canvas canvas(8, 4);
        DrawBitmapFile(nullptr, canvas.dc(), path.c_str());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(canvas.At(x, y), y == 1 ? c.grey : kExpected[y][x]) << x << "," << y;
        // The pixels just right of and just below the picture must keep the marker, which shows
        // that drawing stops at its edges.
        EXPECT_EQ(canvas.At(4, 0), kMarker);
        EXPECT_EQ(canvas.At(0, 2), kMarker);
        // Drawing from a file must leave neither the block nor the palette behind in the globals.
        EXPECT_EQ(BitmapBlock, nullptr);
        EXPECT_EQ(BitmapPalette, nullptr);
    }
}

TEST_F(BitmapFileTest, StretchedDrawingFillsTheGivenBoxAndZeroSizeDrawsUnscaled)
{
    const std::string path = Write(Palette8(true));
    Canvas canvas(20, 10);
    // The last four numbers are width, height, left and top. The 4 x 2 picture doubles to 8 x 4,
    // so each source pixel covers 2 x 2: canvas pixel (7, 4) is x 5, y 1 in the box and shows the
    // blue of column 2, row 0.
    DrawBitmapFileStretched(nullptr, canvas.dc(), path.c_str(), 8, 4, 2, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.At(2 + x, 3 + y), kExpected[y / 2][x / 2]) << x << "," << y;
    EXPECT_EQ(canvas.At(1, 3), kMarker);
    EXPECT_EQ(canvas.At(10, 3), kMarker);
    EXPECT_EQ(canvas.At(2, 7), kMarker);

    Canvas plain(20, 10);
    // With both sizes 0 the picture keeps its own 4 x 2 and still starts at the given corner,
    // covering x 5 to 8 and y 1 to 2.
    DrawBitmapFileStretched(nullptr, plain.dc(), path.c_str(), 0, 0, 5, 1);
    EXPECT_EQ(plain.At(5, 1), kRed);
    EXPECT_EQ(plain.At(8, 1), kWhite);
    EXPECT_EQ(plain.At(8, 2), kGrey);
    EXPECT_EQ(plain.At(9, 1), kMarker);
    EXPECT_EQ(plain.At(5, 3), kMarker);
}

TEST_F(BitmapFileTest, TheBlockHoldsHeaderColoursAndBits)
{
    // Loading starts from an existing block of 40 + 1024 bytes, a header and 256 colours. No case
    // below ends at 1064 bytes, so the size check shows that the block was fitted to the file just
    // loaded.
    BitmapBlock = GlobalAlloc(GMEM_MOVEABLE, 1064);
    ASSERT_NE(BitmapBlock, nullptr);
    // bitsOffset is the header plus whatever precedes the pixels: 256 colours of 4 bytes make
    // 1024, three masks make 12. The offset plus imageSize must equal the size of the whole block.
    const struct {
        const char* what;
        BmpLayout layout;
        uint32_t coloursUsed;
        uint16_t bitsOffset;
        uint32_t imageSize;
    } cases[] = {
        {"8-bit with colours used 0 gets 256", Palette8(true), 256, 40 + 1024, 8},
        {"24-bit gets none", Rgb24(false), 0, 40, 24},
        {"the masks of a 40-byte header stay after it", Bitfields565(), 0, 40 + 12, 16},
        {"a version 4 header is kept whole", Rgb24(false, 108), 0, 108, 24},
        {"RLE8 keeps its packed size", Rle8(), 256, 40 + 1024, 12},
        [] {
            // The size has to come from the sides: 4 pixels of 3 bytes are 12 per row, and two
            // rows make 24.
            BmpLayout s = Rgb24(false);
            s.imageSize = 0;
            return decltype(cases[0]){"an image size of 0 is worked out", s, 0, 40, 24};
        }(),
        [] {
            BmpLayout s;
            s.width = 2, s.height = 1, s.bitCount = 16, s.coloursUsed = 0, s.bits.assign(4, 0);
            return decltype(cases[0]){"16-bit gets no colour table", s, 0, 40, 4};
        }(),
        [] {
            // One bit per pixel allows two colours, so a count of 300 is held to 2, which takes 8
            // bytes. The two pixels fill a single byte, padded to a row of 4.
            BmpLayout s;
            s.width = 2, s.height = 1, s.bitCount = 1, s.palette = {0, kWhite}, s.coloursUsed = 300, s.bits.assign(4, 0);
            return decltype(cases[0]){"1-bit colours used past 2 gets 2", s, 2, 40 + 8, 4};
        }(),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(LoadBitmapFile(Write(c.layout).c_str()), 1);
        EXPECT_EQ(BitmapBitsOffset, c.bitsOffset);
        // The block is movable, so its address is valid only between GlobalLock and GlobalUnlock.
        auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(BitmapBlock));
        EXPECT_EQ(header->biClrUsed, c.coloursUsed);
        EXPECT_EQ(header->biSizeImage, c.imageSize);
        EXPECT_EQ(GlobalSize(BitmapBlock), SIZE_T(c.bitsOffset) + c.imageSize);
        GlobalUnlock(BitmapBlock);
    }
    // LoadBitmapFile leaves its block in the global, unlike the drawing calls, so the test frees
    // it and clears the handle for the tests that expect null.
    GlobalFree(BitmapBlock);
    BitmapBlock = nullptr;
}

// Each file fails for a different reason, and in every case the canvas must stay as it was and no
// block may remain. The last check uses a name that was never written.
TEST_F(BitmapFileTest, FilesThatAreNotWholeBmpsDrawNothing)
{
    std::vector<uint8_t> notBm = BuildBmp(Rgb24(false));
    notBm[0] = 'X';
    std::vector<uint8_t> shortFile = BuildBmp(Rgb24(false));
    shortFile.resize(shortFile.size() - 5);
    BmpLayout core = Rgb24(false, 12);
    BmpLayout hugeCount;
    // At 24 bits these sides call for 180,000 bytes a row and 10.8 billion in total, past what 32
    // bits can count, while the file holds 16 bytes of pixels.
    hugeCount.width = 60000, hugeCount.height = 60000, hugeCount.bits.assign(16, 0);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"first bytes not BM", notBm},
        {"cut short", shortFile},
        {"old core header", BuildBmp(core)},
        {"sides larger than the file", BuildBmp(hugeCount)},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_.file("bad.bmp");
        ASSERT_TRUE(WriteWholeFile(path, std::string(c.bytes.begin(), c.bytes.end())));
        Canvas canvas(8, 4);
        DrawBitmapFile(nullptr, canvas.dc(), path.c_str());
        EXPECT_TRUE(canvas.Untouched());
        EXPECT_EQ(BitmapBlock, nullptr);
    }
    Canvas canvas(8, 4);
    DrawBitmapFile(nullptr, canvas.dc(), dir_.file("missing.bmp").c_str());
    EXPECT_TRUE(canvas.Untouched());
}

}  // namespace
