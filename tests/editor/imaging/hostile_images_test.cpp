// Hand-built hostile files: impossible sizes, bad colour tables, runs past a
// row or the picture, sizes that overflow. Each reader refuses them with the
// reason the case names, before it allocates, and hands back no block.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "editor/imaging/coder_choice.h"
#include "editor/imaging/image_codecs.h"
#include "support/bmp_bytes.h"
#include "support/counting_allocator.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Decoder = ImageError (*)(const uint8_t*, size_t, const PixelAllocator&, DecodedImage*);

// Low byte first, as Targa and TIFF store their numbers; the casts drop whatever lies above 16
// bits.
void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
void Put16BE(Bytes& b, uint32_t v) { b.push_back(uint8_t(v >> 8)), b.push_back(uint8_t(v)); }
void Put32BE(Bytes& b, uint32_t v) { Put16BE(b, v >> 16), Put16BE(b, v & 0xFFFF); }

// A BMP with a 40-byte header, `colours` grey palette entries and the given bits.
Bytes Bmp(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression, uint32_t colours,
          const Bytes& bits, uint32_t bitsOffset = 0)
{
    BmpLayout layout;
    layout.width = width, layout.height = height, layout.bitCount = bitCount, layout.compression = compression;
    // Entry i has i in all three channels, so one channel of a decoded pixel gives back its
    // palette index: index 3 decodes to (3, 3, 3). The run-length test with deltas reads its
    // picture this way.
    for (uint32_t i = 0; i < colours; ++i)
        layout.palette.push_back(i * 0x010101);
    layout.bits = bits;
    layout.bitsOffset = bitsOffset;
    return BuildBmp(layout);
}

Bytes Tga(uint32_t type, uint32_t width, uint32_t height, uint32_t depth, const Bytes& rest, uint32_t mapLength = 0)
{
    // Eighteen header bytes, then the colour map, then `rest`. The map flag and the 24-bit entry
    // size are set when mapLength is not 0; the map then holds mapLength entries of three bytes
    // 0x40. The image type is 1 for mapped, 2 for true colour and 10 for run-length true colour.
    Bytes b = {0, uint8_t(mapLength ? 1 : 0), uint8_t(type), 0, 0};
    Put16(b, mapLength);
    b.push_back(mapLength ? 24 : 0);
    Put16(b, 0), Put16(b, 0);
    Put16(b, width), Put16(b, height);
    b.push_back(uint8_t(depth));
    b.push_back(0);
    b.insert(b.end(), size_t(mapLength) * 3, 0x40);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

Bytes Pcx(uint32_t xMax, uint32_t yMax, uint32_t planes, uint32_t lineBytes, const Bytes& rest)
{
    // The header holds the last column and row, not the sides: xMax 3 and yMax 0 make a picture of
    // 4 x 1. The left and top edges in bytes 4 to 7 stay 0, and byte 2 marks the lines as
    // run-length packed.
    Bytes b(128, 0);
    b[0] = 10, b[1] = 5, b[2] = 1, b[3] = 8;
    b[8] = uint8_t(xMax), b[9] = uint8_t(xMax >> 8), b[10] = uint8_t(yMax), b[11] = uint8_t(yMax >> 8);
    b[65] = uint8_t(planes), b[66] = uint8_t(lineBytes), b[67] = uint8_t(lineBytes >> 8);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

Bytes Psd(uint32_t width, uint32_t height, uint32_t compression, const Bytes& rest)
{
    Bytes b = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
    Put16BE(b, 3);
    // Height comes before width in this header, unlike the argument order.
    Put32BE(b, height), Put32BE(b, width);
    Put16BE(b, 8), Put16BE(b, 3);
    Put32BE(b, 0), Put32BE(b, 0), Put32BE(b, 0);
    Put16BE(b, compression);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// A PNG signature and header chunk with a correct checksum, then nothing more.
Bytes PngHeader(uint32_t width, uint32_t height)
{
    Bytes b = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    Put32BE(b, 13);
    Bytes chunk = {'I', 'H', 'D', 'R'};
    Put32BE(chunk, width), Put32BE(chunk, height);
    chunk.insert(chunk.end(), {8, 2, 0, 0, 0});
    b.insert(b.end(), chunk.begin(), chunk.end());
    // A chunk's checksum covers its type and data but not its length, which is why the chunk is
    // built apart from `b`.
    Put32BE(b, uint32_t(crc32(0, chunk.data(), uInt(chunk.size()))));
    return b;
}

// The header chunk, image data of `rows` grey rows packed by zlib, the end chunk.
Bytes PngWithRows(uint32_t width, uint32_t height, uint32_t rows)
{
    Bytes b = PngHeader(width, height);
    Bytes raw;
    // `rows` may be less than the height in the header, which is how a case declares 8192 rows and
    // packs 4. Each row starts with filter byte 0, meaning its bytes stand unfiltered.
    for (uint32_t y = 0; y < rows; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), size_t(width) * 3, 0x80);
    }
    // compressBound gives the worst case, so compress2 has room; it then writes the real length
    // back to packedSize, and the second resize trims the chunk to the 4 type bytes plus that.
    uLongf packedSize = compressBound(uLong(raw.size()));
    Bytes chunk = {'I', 'D', 'A', 'T'};
    chunk.resize(4 + packedSize);
    EXPECT_EQ(compress2(chunk.data() + 4, &packedSize, raw.data(), uLong(raw.size()), 9), Z_OK);
    chunk.resize(4 + packedSize);
    for (const Bytes& c : {chunk, Bytes{'I', 'E', 'N', 'D'}}) {
        Put32BE(b, uint32_t(c.size() - 4));
        b.insert(b.end(), c.begin(), c.end());
        Put32BE(b, uint32_t(crc32(0, c.data(), uInt(c.size()))));
    }
    return b;
}

// A real 8 x 8 JPEG whose frame header claims other sides.
Bytes JpegClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> rgb(8 * 8 * 3, 128);
    ByteBuffer out{};
    EXPECT_TRUE(EncodeJpeg(rgb.data(), 8, 8, 90, &out));
    Bytes b(out.data, out.data + out.size);
    FreeByteBuffer(&out);
    // The search starts past the two-byte start marker and looks for the baseline frame header, FF
    // C0. After the marker come a 2-byte length and a precision byte, so height sits at +5 and
    // width at +7, high byte first. The bound keeps i + 8 inside the file. The compressed scan
    // still describes 8 x 8 pixels.
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {
            b[i + 5] = uint8_t(height >> 8), b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8), b[i + 8] = uint8_t(width);
            break;
        }
    return b;
}

// A little-endian TIFF of one grey strip with the given sides.
Bytes TiffClaiming(uint32_t width, uint32_t height)
{
    Bytes b = {'I', 'I', 42, 0};
    Put32(b, 8);
    const uint16_t tags[][2] = {{256, 4}, {257, 4}, {258, 3}, {262, 3}, {273, 4}, {277, 3}, {279, 4}};
    // The strip is 16 bytes at offset 200, enough for 4 x 4 grey pixels of 8 bits. The directory
    // ends at 8 + 2 + 7 * 12 + 4 = 98, so the two do not overlap, and the file is filled up to 216
    // = 200 + 16.
    const uint32_t values[] = {width, height, 8, 1, 200, 1, 16};
    Put16(b, 7);
    for (int i = 0; i < 7; ++i) {
        Put16(b, tags[i][0]), Put16(b, tags[i][1]), Put32(b, 1);
        // A 16-bit value takes the first half of the 4-byte value field, so two zero bytes pad it;
        // without them the following entries would shift.
        if (tags[i][1] == 3)
            Put16(b, values[i]), Put16(b, 0);
        else
            Put32(b, values[i]);
    }
    Put32(b, 0);
    b.resize(216, 0x55);
    return b;
}

using counting_allocator::LiveBlocks;

struct HostileCase {
    const char* what;
    Decoder decode;
    Bytes file;
    ImageError expected;
};

TEST(HostileImages, EachIsRefusedWithItsReason)
{
    // A 24-bit row of 13 pixels is 39 bytes padded to 40, so nine rows need 360 bytes and 320 are
    // given. Targa 0x85 repeats one pixel 6 times in a picture of 4. The WBMP width 84 A2 70
    // carries 7 bits a byte: 4 * 16384 + 34 * 128 + 112 = 70000. Photoshop's 0xFD repeats a byte 4
    // times in a row of 2.
    const HostileCase cases[] = {
        {"BMP wider than 65535", DecodeBmp, Bmp(70000, 1, 24, 0, 0, Bytes(210000, 0)), ImageError::TooLarge},
        {"BMP of 60000 x 60000", DecodeBmp, Bmp(60000, 60000, 8, 0, 2, {}), ImageError::TooLarge},
        {"BMP 8 x 1 with a pixel past its two colours", DecodeBmp, Bmp(8, 1, 8, 0, 2, {0, 1, 5, 0, 0, 0, 0, 0}),
         ImageError::Damaged},
        {"BMP whose bits start inside its header", DecodeBmp, Bmp(1, 1, 24, 0, 0, Bytes(4, 0), 20),
         ImageError::Damaged},
        {"BMP whose rows end early", DecodeBmp, Bmp(13, 9, 24, 0, 0, Bytes(40 * 8, 0)), ImageError::Truncated},
        {"RLE8 run past the row", DecodeBmp, Bmp(13, 2, 8, 1, 2, {200, 1, 0, 0, 0, 1}), ImageError::Damaged},
        {"RLE8 move past the picture", DecodeBmp, Bmp(13, 2, 8, 1, 2, {0, 2, 1, 9, 0, 1}), ImageError::Damaged},
        {"RLE8 top-down", DecodeBmp, Bmp(13, -2, 8, 1, 2, {0, 1}), ImageError::Damaged},
        {"Targa of 65535 x 65535", DecodeTga, Tga(2, 65535, 65535, 24, {}), ImageError::TooLarge},
        {"Targa packet past the last pixel", DecodeTga, Tga(10, 2, 2, 24, {0x85, 1, 2, 3}), ImageError::Damaged},
        {"Targa index past its colour map", DecodeTga, Tga(1, 2, 1, 8, {0, 7}, 4), ImageError::Damaged},
        {"PCX run past the picture", DecodePcx, Pcx(3, 0, 3, 4, {0xFF, 9}), ImageError::Damaged},
        {"PCX with its right edge left of its left", DecodePcx, [] { Bytes b = Pcx(3, 0, 3, 4, {}); b[4] = 9; return b; }(),
         ImageError::Damaged},
        {"PCX lines shorter than the picture", DecodePcx, Pcx(63, 0, 3, 4, {}), ImageError::Damaged},
        {"Photoshop of 30000 x 30000", DecodePsd, Psd(30000, 30000, 0, {}), ImageError::TooLarge},
        {"Photoshop row counts past the file", DecodePsd, Psd(4, 4, 1, Bytes(6, 0)), ImageError::Truncated},
        {"Photoshop run past the row", DecodePsd,
         Psd(2, 1, 1, {0, 2, 0, 2, 0, 2, 0xFD, 7, 0xFD, 7, 0xFD, 7}), ImageError::Damaged},
        {"WBMP width past 32 bits", DecodeWbmp, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}, ImageError::TooLarge},
        {"WBMP of width 0", DecodeWbmp, {0, 0, 0, 4, 0}, ImageError::Damaged},
        {"WBMP of 70000 x 1", DecodeWbmp, {0, 0, 0x84, 0xA2, 0x70, 1, 0}, ImageError::TooLarge},
        {"PNG of 100000 x 100000", DecodePng, PngHeader(100000, 100000), ImageError::TooLarge},
        {"PNG of 0 x 4", DecodePng, PngHeader(0, 4), ImageError::Damaged},
        {"JPEG of 65000 x 65000", DecodeJpeg, JpegClaiming(65000, 65000), ImageError::TooLarge},
        {"JPEG of 8192 x 8192 over an 8 x 8 scan", DecodeJpeg, JpegClaiming(8192, 8192), ImageError::Damaged},
        {"JPEG of garbage after its start", DecodeJpeg, {0xFF, 0xD8, 0xFF, 0x12, 0x00, 0x02, 0x55, 0x55},
         ImageError::Damaged},
        {"TIFF of 70000 x 70000", DecodeTiff, TiffClaiming(70000, 70000), ImageError::TooLarge},
        {"TIFF strip past the file", DecodeTiff, [] { Bytes b = TiffClaiming(4, 4); b.resize(204); return b; }(),
         ImageError::Truncated},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image{};
        // Set to 0 before each decode, so the check after it speaks for this case alone.
        LiveBlocks = 0;
        EXPECT_EQ(c.decode(c.file.data(), c.file.size(), CountingAllocator, &image), c.expected);
        EXPECT_EQ(image.pixels, nullptr);
        EXPECT_EQ(LiveBlocks, 0);
    }
}

// Refuses every request. A reader that asked for the picture's block before it noticed the damage
// would get null here and have nothing to decode into.
void* NoBlock(size_t) { return nullptr; }
void ReleaseNothing(void*) {}

// Files whose bytes cannot reach the picture they declare are damaged, and
// found so before the picture's block is asked for.
TEST(HostileImages, APictureItsBytesCannotReachIsRefusedBeforeItsBlock)
{
    const PixelAllocator noBlocks = {NoBlock, ReleaseNothing};
    // Two deltas of 255 rows climb 510 of the 4000 rows, so that bitmap cannot reach its top. The
    // last case drops 14 bytes: the 12 of the end chunk (length, type, checksum) and 2 of the data
    // chunk's checksum, so the data chunk no longer fits in the file.
    const HostileCase cases[] = {
        {"RLE8 of 8192 x 8192 whose bitmap ends at once", DecodeBmp, Bmp(8192, 8192, 8, 1, 2, {0, 1}),
         ImageError::Damaged},
        {"RLE4 of 8192 x 8192 whose bitmap ends at once", DecodeBmp, Bmp(8192, 8192, 4, 2, 2, {0, 1}),
         ImageError::Damaged},
        {"RLE8 of 64 x 4000 whose two deltas cannot reach its top", DecodeBmp,
         Bmp(64, 4000, 8, 1, 2, {0, 2, 0, 255, 0, 2, 0, 255, 0, 1}), ImageError::Damaged},
        {"PNG of 8192 x 8192 over four rows of data", DecodePng, PngWithRows(8192, 8192, 4), ImageError::Damaged},
        {"PNG of 8192 x 8192 whose data chunk runs past the file", DecodePng,
         [] { Bytes b = PngWithRows(8192, 8192, 4); b.resize(b.size() - 14); return b; }(), ImageError::Truncated},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image{};
        EXPECT_EQ(c.decode(c.file.data(), c.file.size(), noBlocks, &image), c.expected);
        EXPECT_EQ(image.pixels, nullptr);
    }
    // A flat picture packs as tightly as deflate can, and still reads.
    const Bytes flat = PngWithRows(1024, 1024, 1024);
    DecodedImage image{};
    ASSERT_EQ(DecodePng(flat.data(), flat.size(), CountingAllocator, &image), ImageError::None);
    // The last pixel of the last row. The rows come to 1024 * 3073 = 3146752 bytes before packing,
    // and deflate can shrink data by about 1032 to 1 at best, so a check of packed size against
    // picture size has to let such ratios pass.
    EXPECT_EQ(image.pixels[(size_t(1023) * 1024 + 1023) * 3], 0x80);
    ReleaseImage(CountingAllocator, &image);
}

// Rows skipped by deltas, then an early end of bitmap: a tall picture from a
// few bytes, blank (colour 0) wherever no run painted it.
TEST(HostileImages, ATallRunLengthPictureReachedByDeltasStillReads)
{
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "RLE4" : "RLE8");
        // A run byte in RLE4 holds two pixels of 4 bits, so 0x11 paints colour 1 throughout, where
        // RLE8 uses the plain index.
        const uint8_t one = four ? 0x11 : 1, three = four ? 0x33 : 3;
        Bytes bits = {4, three, 0, 0};
        for (int i = 0; i < 32; ++i)
            bits.insert(bits.end(), {0, 2, 0, 255});
        bits.insert(bits.end(), {2, one, 0, 2, 5, 0, 2, three, 0, 1});
        // Counting rows from the bottom, the end of line leaves row 1 and 32 deltas of 255 add
        // 8160, giving row 8161, the last of 8162. One delta more would leave the picture.
        const uint32_t height = 2 + 32 * 255;
        const Bytes file = Bmp(16, int32_t(height), four ? 4 : 8, four ? 2 : 1, 4, bits);
        DecodedImage image{};
        ASSERT_EQ(DecodeBmp(file.data(), file.size(), CountingAllocator, &image), ImageError::None);
        ASSERT_EQ(image.width, 16u);
        ASSERT_EQ(image.height, height);
        const auto grey = [&](uint32_t x, uint32_t y) { return image.pixels[(size_t(y) * 16 + x) * 3]; };
        // A BMP with positive height stores its bottom row first, so the first run of the file
        // shows up in the last decoded row.
        const uint32_t bottom = height - 1;
        EXPECT_EQ(grey(3, bottom), 3);
        EXPECT_EQ(grey(4, bottom), 0);
        // The last row: colour 1 at its start, colour 3 after the delta of 5 and the run of 2.
        EXPECT_EQ(grey(0, 0), 1);
        EXPECT_EQ(grey(1, 0), 1);
        EXPECT_EQ(grey(2, 0), 0);
        EXPECT_EQ(grey(7, 0), 3);
        EXPECT_EQ(grey(8, 0), 3);
        EXPECT_EQ(grey(9, 0), 0);
        EXPECT_EQ(grey(5, 4000), 0);
        ReleaseImage(CountingAllocator, &image);
    }
}

TEST(HostileImages, ANameChoosesItsCoderByItsLastThreeLetters)
{
    // Letter case does not matter, and the three letters need a dot before them and a name before
    // the dot: abmp and .bmp choose nothing, nor do a.jpeg and x.tiff. The four-letter ending wbmp
    // is the exception and is told apart from bmp.
    const struct {
        const char* name;
        ImageCoder coder;
    } cases[] = {
        {"photo.JPG", ImageCoder::Jpeg}, {"photo.jpg", ImageCoder::Jpeg}, {"a.jpeg", ImageCoder::None},
        {"x.tif", ImageCoder::Tiff},     {"x.tiff", ImageCoder::None},    {"phone.wbmp", ImageCoder::Wbmp},
        {"phone.WBMP", ImageCoder::Wbmp}, {"plain.bmp", ImageCoder::Bmp}, {"wall.qtx", ImageCoder::Bmp},
        {"a.pcx", ImageCoder::Pcx},      {"a.psd", ImageCoder::Psd},      {"a.tga", ImageCoder::Tga},
        {"a.png", ImageCoder::Png},      {"a.wmf", ImageCoder::Wmf},      {"a.emf", ImageCoder::Emf},
        {".bmp", ImageCoder::None},      {"abmp", ImageCoder::None},      {"a.gif", ImageCoder::None},
        {"", ImageCoder::None},          {nullptr, ImageCoder::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseImageCoder(c.name), c.coder) << (c.name ? c.name : "(null)");
}

}  // namespace
