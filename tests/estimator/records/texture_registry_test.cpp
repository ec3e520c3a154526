/*
 * Checks the registry that gives custom textures their numbers from 50000 up, and what is built on
 * it: references read and written in both byte orders, description paths and picture sizes. In a
 * stream, a texture with a plain number is stored as that number, while a custom one is stored as
 * -1, a length and its name, and gets its number again by that name when read. The read tests put
 * bytes in with Feed and finish with EndFeed.
 */
#include "estimator/estimate_fixture.h"

#include "base/app_globals.h"
#include "support/estimator_exchange.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace {

// Adds nothing of its own; the tests count on the fixture for an empty registry whose next number
// is 50000.
class TextureRegistryTest : public EstimateTest {};

TEST_F(TextureRegistryTest, NamesGetNumbersFromFiftyThousandIgnoringLetterCase)
{
    EXPECT_EQ(RegisterTextureName("Brick.QTX"), 50000);
    EXPECT_EQ(RegisterTextureName("Stone.qtx"), 50001);
    EXPECT_EQ(RegisterTextureName("bRICK.qtx"), 50000);
    EXPECT_STREQ(FindTextureName(50000), "Brick.QTX");  // the first spelling stays
    EXPECT_EQ(FindTextureId("STONE.QTX"), 50001);
    EXPECT_EQ(FindTextureId("St\xF6ne.qtx"), 0);  // only A to Z fold
    EXPECT_EQ(RegisterTextureName(nullptr), 0);
    // Two names took a number. The repeated spelling, the failed lookup and the null name took
    // none.
    EXPECT_EQ(NextTextureId, 50002);
}

TEST_F(TextureRegistryTest, ReferencesOnTheStream)
{
    ExchangeBytes b;
    // Four references: a plain number, an empty name, a real name and a length of -7.
    b.i32(1234).i32(-1).i32(0).i32(-1).text("Tile.QTX").i32(-1).i32(-7);
    Feed(b.bytes(), 9000);
    EXPECT_EQ(ReadTextureNameId(), 1234);
    EXPECT_EQ(ReadTextureNameId(), 0);
    // Neither the plain number nor the empty name may use up a number, so the first real name
    // still gets 50000.
    EXPECT_EQ(NextTextureId, 50000);
    EXPECT_EQ(ReadTextureNameId(), 50000);
    EXPECT_EQ(ReadTextureNameId(), 0);
    // A negative length reads as no texture and is not treated as a read error.
    EXPECT_FALSE(ExchangeReadFailed);
    EndFeed();
}

TEST_F(TextureRegistryTest, DescriptionPathsStayInTheCustomTextureFolder)
{
    SetProgramFolder("C:\\Quarl");
    RegisterTextureName("Brick.QTX");
    // The name is registered and takes 50001, but its folder parts must not reach the path, so
    // only the folder comes back.
    RegisterTextureName("..\\..\\evil.QTX");
    ++NextTextureId;  // an element's own picture takes a number without a name
    char path[512] = "untouched";
    EXPECT_TRUE(GetCustomMaterialInfoPath(50000, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\Brick.QTI");
    EXPECT_TRUE(GetCustomMaterialInfoPath(50001, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\");
    EXPECT_TRUE(GetCustomMaterialInfoPath(50002, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\");
    // The calls above have overwritten the buffer. The preset is put back to show that a refused
    // call, for a library number or a buffer of 10 bytes, writes nothing.
    std::strcpy(path, "untouched");
    EXPECT_FALSE(GetCustomMaterialInfoPath(1234, path, sizeof path));
    EXPECT_FALSE(GetCustomMaterialInfoPath(50000, path, 10));
    EXPECT_STREQ(path, "untouched");
    // 50002 was used up without a name, so the next name gets 50003.
    EXPECT_EQ(RegisterTextureName("Next.QTX"), 50003);
}

// The bytes the writes leave in the stream's memory.
std::string Written(bool (*write)(int32_t), std::initializer_list<int32_t> ids)
{
    // Any earlier buffer goes first, so the result holds just these writes, from position 0.
    FreeCopyBuffer();
    StreamMemoryMode = 1;
    StreamPosition = 0;
    for (int32_t id : ids)
        EXPECT_TRUE(write(id)) << id;
    // Copied out before the buffer is freed.
    std::string bytes(reinterpret_cast<const char*>(CopyBuffer), CopyBufferSize);
    FreeCopyBuffer();
    StreamMemoryMode = 0;
    StreamPosition = 0;
    return bytes;
}

TEST_F(TextureRegistryTest, ReferencesWrittenInEitherByteOrder)
{
    RegisterTextureName("Tile.QTX");
    ++NextTextureId;  // 50001 has no name
    // 1234, then 50000 as -1, 8 and its name, then 50001 as -1 and 0.
    const std::string little = std::string("\xD2\x04\0\0", 4) + "\xFF\xFF\xFF\xFF" + std::string("\x08\0\0\0", 4) +
                               "Tile.QTX" + "\xFF\xFF\xFF\xFF" + std::string(4, '\0');
    // Only the numbers change their byte order: 1234 is 0x04D2, so D2 04 above becomes 04 D2 here.
    // The explicit lengths are needed because a plain literal would end at its first zero byte.
    const std::string big = std::string("\0\0\x04\xD2", 4) + "\xFF\xFF\xFF\xFF" + std::string("\0\0\0\x08", 4) +
                            "Tile.QTX" + "\xFF\xFF\xFF\xFF" + std::string(4, '\0');
    EXPECT_EQ(Written(WriteTextureRef, {1234, 50000, 50001}), little);
    EXPECT_EQ(Written(WriteTextureRefBigEndian, {1234, 50000, 50001}), big);
    EXPECT_EQ(NextTextureId, 50002) << "writing registers nothing";
}

TEST_F(TextureRegistryTest, BigEndianReferencesOnTheStream)
{
    // 1234; -1 and a name met before in other letter case; a new name; -1
    // and length 0; -1 and a length past the end of the stream.
    const std::string bytes = std::string("\0\0\x04\xD2", 4) + "\xFF\xFF\xFF\xFF" + std::string("\0\0\0\x08", 4) +
                              "tile.qtx" + "\xFF\xFF\xFF\xFF" + std::string("\0\0\0\x07", 4) + "Oak.QTX" +
                              "\xFF\xFF\xFF\xFF" + std::string(4, '\0') + "\xFF\xFF\xFF\xFF" +
                              std::string("\0\0\x10\0", 4) + "short";
    RegisterTextureName("Tile.QTX");
    Feed(bytes, 14100);
    EXPECT_EQ(ReadTextureRefBigEndian(), 1234);
    EXPECT_EQ(ReadTextureRefBigEndian(), 50000);
    EXPECT_EQ(ReadTextureRefBigEndian(), 50001);
    EXPECT_EQ(ReadTextureRefBigEndian(), 0);
    EXPECT_FALSE(ExchangeReadFailed);
    // The length says 0x1000 = 4096, but only the five bytes of the last word remain. This sets
    // the failure flag, unlike the empty name before it, and registers nothing.
    EXPECT_EQ(ReadTextureRefBigEndian(), 0);
    EXPECT_TRUE(ExchangeReadFailed);
    EXPECT_EQ(NextTextureId, 50002);
    EndFeed();
}

TEST_F(TextureRegistryTest, CustomTextureSizesFromTheDescriptionFile)
{
    TempDir folder;
    SetProgramFolder(folder.path().c_str());
    const std::string textures = folder.path() + "/Textures/CustomTextures";
    std::filesystem::create_directories(textures);
    std::ofstream(textures + "/Brick.QTI", std::ios::binary) << "[Size]\r\nWidth=256\r\nHeight=64\r\n";
    std::ofstream(textures + "/Stone.QTI", std::ios::binary) << "[Description]\r\nName=Stone\r\n";
    RegisterTextureName("Brick.QTX");
    RegisterTextureName("Stone.QTX");
    struct Case {
        int32_t id;
        int32_t width;
        int32_t height;
    };
    // Both sizes start at -7, so an untouched value can be told from the fallback of 100 by 100.
    const Case cases[] = {
#ifdef _WIN32
        {50000, 256, 64},
#endif
        {50001, 100, 100},  // no size section
        {50002, 100, 100},  // no name registered
        {1234, -7, -7},     // a library texture: untouched
    };
    for (const Case& c : cases) {
        int32_t width = -7, height = -7;
        GetCustomTextureSize(c.id, &width, &height);
        EXPECT_EQ(width, c.width) << c.id;
        EXPECT_EQ(height, c.height) << c.id;
    }
    // Null for both results must be accepted, even for a texture that has a description file.
    GetCustomTextureSize(50000, nullptr, nullptr);
}

} // namespace
