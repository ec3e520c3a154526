/*
 * Checks the registry that gives texture names numbers, from registration and lookup through
 * references read from an exchange stream to the description path built from a name. Names and the
 * next free number are shared state, so the expected numbers depend on the order of calls within a
 * test.
 */
#include "estimate_fixture.h"

#include "framework/app_globals.h"
#include "support/estimator_exchange.h"

namespace {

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
    // The repeated name and the null one used up no number.
    EXPECT_EQ(NextTextureId, 50002);
}

TEST_F(TextureRegistryTest, ReferencesOnTheStream)
{
    ExchangeBytes b;
    // Four references: a plain number, then three times -1, which announces a name. Their lengths
    // are zero, valid and negative; only the valid one registers a name, and the others read as 0
    // without failing the stream.
    b.i32(1234).i32(-1).i32(0).i32(-1).text("Tile.QTX").i32(-1).i32(-7);
    Feed(b.bytes(), 9000);
    EXPECT_EQ(ReadTextureNameId(), 1234);
    EXPECT_EQ(ReadTextureNameId(), 0);
    EXPECT_EQ(NextTextureId, 50000);
    EXPECT_EQ(ReadTextureNameId(), 50000);
    EXPECT_EQ(ReadTextureNameId(), 0);
    EXPECT_FALSE(ExchangeReadFailed);
    EndFeed();
}

TEST_F(TextureRegistryTest, DescriptionPathsStayInTheCustomTextureFolder)
{
    SetProgramFolder("C:\\Quarl");
    RegisterTextureName("Brick.QTX");
    // A name that carries a path is registered, but the call for its number gives just the folder.
    RegisterTextureName("..\\..\\evil.QTX");
    ++NextTextureId;  // an element's own picture takes a number without a name
    char path[512] = "untouched";
    EXPECT_TRUE(GetCustomMaterialInfoPath(50000, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\Brick.QTI");
    EXPECT_TRUE(GetCustomMaterialInfoPath(50001, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\");
    EXPECT_TRUE(GetCustomMaterialInfoPath(50002, path, sizeof path));
    EXPECT_STREQ(path, "C:\\Quarl\\Textures\\CustomTextures\\");
    std::strcpy(path, "untouched");
    // Numbers below 50000 have no custom description, and ten bytes cannot hold the path. Both
    // calls fail without writing to the buffer.
    EXPECT_FALSE(GetCustomMaterialInfoPath(1234, path, sizeof path));
    EXPECT_FALSE(GetCustomMaterialInfoPath(50000, path, 10));
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(RegisterTextureName("Next.QTX"), 50003);
}

} // namespace
