// The swatch bar's tiles applied to the selection, as the editor answers the
// frame's requests to colour and texture the selected objects.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/swatch_bar_fixture.h"

namespace {

TEST_F(SwatchBarTest, LibraryTilesShowTheirPictureAndApplyTheirMaterial)
{
    Show(kMaterialLibrary);
    const std::vector<HWND> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    int minimum = -1, maximum = -1;
    GetScrollRange(bar, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 1) << "a list that fits";
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 0) << "and scrolls nothing";
    EXPECT_EQ(Entry(tiles[0])->textureId, 850);
    EXPECT_EQ(PixelOf(tiles[0]), kBrickColour);
    EXPECT_EQ(PixelOf(tiles[1]), RGB(203, 203, 203)) << "a missing picture leaves the background";

    Click(tiles[1]);
    EXPECT_EQ(CurrentMaterial.materialId, 851);
    EXPECT_EQ(CustomMaterialChosen, 0);
    // The selected entry is counted from one, so the tile at index 1 is entry 2.
    EXPECT_EQ(SelectedBarEntry, 2);
    EXPECT_EQ(LastLabel(), "") << "no material object selected: no step";
    EXPECT_EQ(Settings()->modified, 1);

    // Created only after the first click, so that click had no material object to change and this
    // one does.
    DesignObject* material = PaintObject(PaintMaterial);
    Click(tiles[0]);
    EXPECT_EQ(material->texture1, 850);
    EXPECT_EQ(material->firstPoint->texture1, 850);
    EXPECT_EQ(material->firstPoint->texture2, 850) << "both of the point's material ids";
    EXPECT_EQ(material->slot2Color.red, kColorChannelUnset);
    EXPECT_EQ(LastLabel(), "Object Material");
    // Emptying the ring makes sure that the label read next belongs to the second click and is not
    // left over from the first.
    ResetUndoRing();
    Click(tiles[0]);
    EXPECT_EQ(LastLabel(), "Object Material") << "the selected tile applies again";

    const struct {
        size_t tile;
        const char* text;
    } hovers[] = {{0, "Red Brick"}, {2, ""}, {1, "Used Brick"}};
    // The text is overwritten before each hover, so the empty description of tile 2 has to replace
    // it too. Tile 1 comes last because the check after the loop hovers over it again.
    for (const auto& h : hovers) {
        std::strcpy(StatusHoverText, "stale");
        Hover(tiles[h.tile]);
        EXPECT_STREQ(StatusHoverText, h.text) << h.tile;
    }
    std::strcpy(StatusHoverText, "kept");
    Hover(tiles[1]);
    EXPECT_STREQ(StatusHoverText, "kept") << "the same material is described once";
    // A move over the bar's own background makes it forget the tile described last, so the same
    // tile writes its text once more.
    SendMessageA(bar, WM_MOUSEMOVE, 0, 0);
    Hover(tiles[1]);
    EXPECT_STREQ(StatusHoverText, "Used Brick") << "after the background, again";
}

TEST_F(SwatchBarTest, CustomMaterialsComeFromTheCustomFolder)
{
    Show(kCustomMaterials);
    std::vector<HWND> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    // The file search decides the order; find each by its Source.
    HWND slate = Entry(tiles[0])->textureId == 77 ? tiles[0] : tiles[1];
    HWND plain = slate == tiles[0] ? tiles[1] : tiles[0];
    EXPECT_EQ(PixelOf(slate), kCustomColour);
    EXPECT_EQ(PixelOf(plain), RGB(203, 203, 203)) << "no preview beside it: a blank tile";
    int minimum = -1, maximum = -1;
    GetScrollRange(bar, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 0) << "a custom list that fits has no scroll bar";

    DesignObject* material = PaintObject(PaintMaterial);
    // Kept for comparison: a custom tile changes the current material but leaves the selected
    // object's texture as it was.
    const int32_t before = material->texture1;
    Click(slate);
    EXPECT_EQ(CurrentMaterial.materialId, 77);
    EXPECT_EQ(CurrentMaterial.scales[0], 50);
    EXPECT_EQ(CurrentMaterial.scales[1], 80);
    // Eight-bit channels are widened to 16 bits by 257, so 10 becomes 2570 and 255 becomes exactly
    // 65535.
    EXPECT_EQ(CurrentMaterial.color.red, 10 * 257);
    EXPECT_EQ(CurrentMaterial.color.blue, 30 * 257);
    EXPECT_EQ(CustomMaterialChosen, 1);
    EXPECT_EQ(LastLabel(), "") << "a custom tile never stores a step";
    EXPECT_EQ(material->texture1, before);
    // Clicked after the slate, so its values have to be replaced: the scale goes from 50 back to
    // 100 and green from its old value to full.
    Click(plain);
    EXPECT_EQ(CurrentMaterial.scales[0], 100) << "defaults of a bare description";
    EXPECT_EQ(CurrentMaterial.color.green, 65535);
    Hover(slate);
    EXPECT_STREQ(StatusHoverText, "My Slate");

    const std::string custom = folder.file("TEXTURES\\Custom");
    // With the texture folder pointing at a directory that does not exist, showing the list again
    // must drop the two earlier tiles and add none.
    std::snprintf(HostTextureFolder, sizeof HostTextureFolder, "%s\\missing", folder.path().c_str());
    Show(kCustomMaterials);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(SwatchBarTest, ColourTilesSetThePaintColourAndColourTheSelection)
{
    Settings()->customColors[12] = RGB(1, 2, 3);
    Settings()->customColors[13] = RGB(9, 8, 7);
    // The category starts at slot 12, so tile 0 shows slot 12 and tile 1 shows slot 13.
    SwatchListState.colorCategoryFirst = 12;
    Show(kColorCategories);
    const std::vector<HWND> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(Entry(tiles[0])->colorSlot, 12);
    EXPECT_EQ(PixelOf(tiles[1]), RGB(9, 8, 7));
    Click(tiles[0]);
    // Red 1 widens to 257 and blue 3 to 771. No colour object exists yet, so the click stores no
    // step.
    EXPECT_EQ(CurrentPaintColor.red, 257);
    EXPECT_EQ(CurrentPaintColor.blue, 3 * 257);
    EXPECT_EQ(LastLabel(), "");
    DesignObject* colour = PaintObject(PaintColor);
    Click(tiles[1]);
    EXPECT_EQ(colour->penColor.red, 9 * 257);
    EXPECT_EQ(LastLabel(), "Object Color");
    Hover(tiles[1]);
    EXPECT_STREQ(StatusHoverText, "Double-click to edit color or click to apply color");

    CurrentDocument = nullptr;
    Click(tiles[0]);
    // Red is still 9 * 257 = 2313 from tile 1; had the click counted, tile 0 would have set it to
    // 257.
    EXPECT_EQ(CurrentPaintColor.red, 9 * 257) << "without a design the tiles ignore the mouse";
    CurrentDocument = document;
}

} // namespace
