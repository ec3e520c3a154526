// The bitmap headers are checked before they size anything.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/bitmap_header.h"

namespace {

// Builds 24-bit bitmap headers, reads their size back and checks that damaged or short ones are
// refused. Headers() makes a valid 54-byte pair, a test breaks one field of it, and
// ReadBitmapHeaderSize() must then return false and leave the caller's size alone.
std::vector<uint8_t> Headers(int32_t width, int32_t height)
{
    std::vector<uint8_t> bytes(kBitmapFileHeaderSize + kBitmapInfoHeaderSize);
    EXPECT_TRUE(BuildBitmap24Headers(width, height, bytes.data()));
    return bytes;
}

// Copied with memcpy because the header fields start at offsets such as 10, 14 and 18, which are
// not multiples of four. The caller must leave four bytes from the offset on.
void Put32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

} // namespace

TEST(BitmapHeader, WrittenHeadersReadBack)
{
    const std::vector<uint8_t> bytes = Headers(161, 7);
    BitmapHeaderSize size = {};
    ASSERT_TRUE(ReadBitmapHeaderSize(bytes.data(), bytes.size(), &size));
    EXPECT_EQ(size.width, 161);
    EXPECT_EQ(size.height, 7);
    // Rows of 161 pixels take 483 bytes, padded to 484.
    uint32_t fileSize = 0;
    std::memcpy(&fileSize, &bytes[2], 4);
    // 54 header bytes plus 7 rows of 484 give 3442.
    EXPECT_EQ(fileSize, 54u + 484u * 7u);
    EXPECT_EQ(Bitmap24RowSize(161), 484u);
}

TEST(BitmapHeader, DamagedHeadersAreRefused)
{
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    } const cases[] = {
        {"not BM", 0, 0x4142},
        {"core header of 12 bytes", 14, 12},
        {"pixels before the headers end", 10, 40},
        {"width 0", 18, 0},
        {"negative width", 18, -5},
        {"width beyond a 16-bit side", 18, 65536},
        {"height 0", 22, 0},
        {"negative height", 22, -120},
        {"height beyond a 16-bit side", 22, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Headers(160, 120);
        // Patched byte by byte, since a four-byte write at 0 would also overwrite half of the file
        // size at offset 2.
        if (c.at == 0) {
            bytes[0] = 'A';
            bytes[1] = 'B';
        } else {
            Put32(bytes, c.at, c.value);
        }
        // Values that no case produces, so a write into the result of a refused header would show.
        BitmapHeaderSize size = {11, 22};
        EXPECT_FALSE(ReadBitmapHeaderSize(bytes.data(), bytes.size(), &size)) << c.what;
        EXPECT_EQ(size.width, 11) << c.what;
        EXPECT_EQ(size.height, 22) << c.what;
    }
}

TEST(BitmapHeader, ShortFileIsRefused)
{
    const std::vector<uint8_t> bytes = Headers(10, 10);
    BitmapHeaderSize size = {};
    EXPECT_FALSE(ReadBitmapHeaderSize(bytes.data(), bytes.size() - 1, &size));
    // The length is a full 54 here, so the null pointer alone must cause the refusal.
    EXPECT_FALSE(ReadBitmapHeaderSize(nullptr, 54, &size));
}

TEST(BitmapHeader, LargestSideIsAccepted)
{
    const std::vector<uint8_t> bytes = Headers(kLargestPictureSide, 1);
    BitmapHeaderSize size = {};
    EXPECT_TRUE(ReadBitmapHeaderSize(bytes.data(), bytes.size(), &size));
    uint8_t unused[54];
    EXPECT_FALSE(BuildBitmap24Headers(kLargestPictureSide + 1, 1, unused));
}
