// The swatch bar over a small texture library made here in the library's
// layout: its lists, scrolling, clicks and hover texts in real windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/app_globals.h"
#include "framework/design_settings.h"
#include "framework/frame_window.h"
#include "framework/swatch_bar.h"
#include "base/program_handles.h"
#include "framework/toolbar.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/texture_paths.h"
#include "model/undo_ring.h"
#include "support/bitmap_bytes.h"
#include "support/edit_fixture.h"

namespace {

constexpr COLORREF kBrickColour = RGB(170, 60, 40);
constexpr COLORREF kCustomColour = RGB(20, 120, 200);

class SwatchBarTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            Register("SymbarClass", SymbarWindowProc, CS_OWNDC);
            Register("SymEntryClass", SymEntryWindowProc, CS_DBLCLKS);
            registered = true;
        }
        std::memcpy(savedTextures_, HostTextureFolder, sizeof savedTextures_);
        std::snprintf(HostTextureFolder, sizeof HostTextureFolder, "%s\\TEXTURES", folder.path().c_str());
        MakeLibrary();
        saved_ = {SwatchListMode, CurrentListId, SwatchListState, SelectedBarEntry, CurrentMaterial,
                  CurrentPaintColor, CustomMaterialChosen};
        SwatchListState.materialFirst = 850;
        SwatchListState.materialCount = 3;
        SelectedBarEntry = -1;
        bar = CreateWindowExA(0, "SymbarClass", "", WS_POPUP | WS_VSCROLL | WS_BORDER | WS_VISIBLE, 40, 40,
                              kSwatchSize + 20, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SwatchBarWindow = bar;
        ResetUndoRing();
    }

    void TearDown() override
    {
        SwatchBarWindow = nullptr;
        DestroyWindow(bar);
        SwatchListMode = saved_.mode;
        CurrentListId = saved_.list;
        SwatchListState = saved_.state;
        SelectedBarEntry = saved_.selected;
        CurrentMaterial = saved_.material;
        CurrentPaintColor = saved_.paint;
        CustomMaterialChosen = saved_.custom;
        std::memcpy(HostTextureFolder, savedTextures_, sizeof savedTextures_);
        EditFixture::TearDown();
    }

    static void Register(const char* name, WNDPROC procedure, UINT style)
    {
        WNDCLASSA wc{};
        wc.style = style;
        wc.lpfnWndProc = procedure;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = CreateSolidBrush(RGB(203, 203, 203));
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }

    void Write(const std::string& relative, const std::string& bytes)
    {
        ASSERT_TRUE(WriteWholeFile(folder.file(relative), bytes)) << relative;
    }

    // Three bricks (the second without its picture, the third named "Done"),
    // and two custom materials, one with a preview.
    void MakeLibrary()
    {
        for (const char* dir : {"TEXTURES", "TEXTURES\\BRICK", "TEXTURES\\Custom"})
            CreateDirectoryA(folder.file(dir).c_str(), nullptr);
        Write("TEXTURES\\BRICK\\BRICK1.QTX", SolidBitmapFile(32, 32, kBrickColour));
        Write("TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n");
        Write("TEXTURES\\BRICK\\BRICK2.QTI", "[Description]\r\nName=Used Brick\r\n");
        Write("TEXTURES\\BRICK\\BRICK3.QTI", "[Description]\r\nName=Done\r\n");
        Write("TEXTURES\\Custom\\slate.QTI",
              "[Custom]\r\nSource=77\r\n[Size]\r\nWidth=50\r\nHeight=80\r\n[Color]\r\nRed=10\r\nGreen=20\r\n"
              "Blue=30\r\n[Description]\r\nName=My Slate\r\n");
        Write("TEXTURES\\Custom\\slate.QSG", SolidBitmapFile(94, 94, kCustomColour));
        Write("TEXTURES\\Custom\\plain.QTI", "[Custom]\r\nSource=78\r\n");
    }

    std::vector<HWND> Tiles() const
    {
        std::vector<HWND> tiles;
        for (HWND t = GetWindow(bar, GW_CHILD); t; t = GetWindow(t, GW_HWNDNEXT))
            tiles.push_back(t);
        std::sort(tiles.begin(), tiles.end(), [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); });
        return tiles;
    }
    static const SwatchEntry* Entry(HWND tile)
    {
        return reinterpret_cast<const SwatchEntry*>(GetWindowLongPtrA(tile, 0));
    }
    int TileTop(HWND tile) const
    {
        RECT r;
        GetWindowRect(tile, &r);
        POINT p = {r.left, r.top};
        ScreenToClient(bar, &p);
        return p.y;
    }
    static COLORREF PixelOf(HWND tile)
    {
        RedrawWindow(tile, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = GetDC(tile);
        const COLORREF pixel = GetPixel(dc, 40, 40);
        ReleaseDC(tile, dc);
        return pixel;
    }
    void Show(int16_t mode)
    {
        SwatchListMode = mode;
        if (mode == kCustomMaterials)
            RebuildCustomSwatchList();
        else
            RebuildSwatchBar();
    }
    static std::string LastLabel()
    {
        return UndoCurrent < 0 ? "" : UndoLabel[UndoCurrent == 1 ? UndoRingSize : UndoCurrent - 1];
    }
    static void Click(HWND tile) { SendMessageA(tile, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)); }
    static void Hover(HWND tile) { SendMessageA(tile, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)); }

    DesignObject* PaintObject(PaintKind kind)
    {
        DesignObject* o = MakeObject(KindPolygon, first, {{0, 0}, {20, 0}, {20, 20}}, 1);
        o->paintKind = kind;
        Select(o, {0, 1, 2});
        return o;
    }

    HWND bar = nullptr;

private:
    struct Saved {
        int16_t mode;
        int32_t list;
        SwatchListStateRecord state;
        int32_t selected;
        MaterialChoice material;
        Rgb16 paint;
        uint8_t custom;
    } saved_ = {};
    char savedTextures_[HostTextureFolderSize] = {};
};

TEST_F(SwatchBarTest, TheRampListScrollsByTilesAndKeepsItsPosition)
{
    Settings()->rampHue = 0;
    Show(kColorRamp);
    const std::vector<HWND> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 45u);
    RECT client;
    GetClientRect(bar, &client);
    int minimum = -1, maximum = -1;
    GetScrollRange(bar, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 45 * 93 - client.bottom - 1);
    EXPECT_EQ(TileTop(tiles[1]) - TileTop(tiles[0]), 93) << "neighbouring borders overlap";
    EXPECT_EQ(PixelOf(tiles[1]), GetRampColor(2));
    EXPECT_EQ(GetRampColor(25), RGB(255, 5, 5)) << "the full colour";
    EXPECT_EQ(GetRampColor(1), RGB(255, 245, 245)) << "nearly white";
    EXPECT_EQ(GetRampColor(45), RGB(55, 0, 0));

    const int top = TileTop(tiles[0]);
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 186);
    EXPECT_EQ(TileTop(tiles[0]), top - 186);
    SendMessageA(bar, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 60000), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), maximum) << "the thumb is held to the range";
    SendMessageA(bar, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 93), 0);

    Show(kColorCategories);
    Show(kColorRamp);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 93) << "each list keeps its own position";
    EXPECT_EQ(TileTop(Tiles()[0]), top - 93);

    // With no button held the repeated scroll steps once; the thumb stays.
    RepeatScrollSwatchBar(1);
    EXPECT_EQ(BarScrollState.position, 186);
    EXPECT_EQ(TileTop(Tiles()[0]), top - 186);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 93);
    for (int i = 0; i < 3; ++i)
        RepeatScrollSwatchBar(0);
    EXPECT_EQ(BarScrollState.position, 0) << "not above the top";
    EXPECT_EQ(TileTop(Tiles()[0]), top);
    EXPECT_EQ(SwatchListState.modes[2].scrollPosition, 0) << "the ramp's saved position";
}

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
    EXPECT_EQ(SelectedBarEntry, 2);
    EXPECT_EQ(LastLabel(), "") << "no material object selected: no step";
    EXPECT_EQ(Settings()->modified, 1);

    DesignObject* material = PaintObject(PaintMaterial);
    Click(tiles[0]);
    EXPECT_EQ(material->texture1, 850);
    EXPECT_EQ(material->firstPoint->texture1, 850);
    EXPECT_EQ(material->firstPoint->texture2, 850) << "both of the point's material ids";
    EXPECT_EQ(material->slot2Color.red, kColorChannelUnset);
    EXPECT_EQ(LastLabel(), "Object Material");
    ResetUndoRing();
    Click(tiles[0]);
    EXPECT_EQ(LastLabel(), "Object Material") << "the selected tile applies again";

    const struct {
        size_t tile;
        const char* text;
    } hovers[] = {{0, "Red Brick"}, {2, ""}, {1, "Used Brick"}};
    for (const auto& h : hovers) {
        std::strcpy(StatusHoverText, "stale");
        Hover(tiles[h.tile]);
        EXPECT_STREQ(StatusHoverText, h.text) << h.tile;
    }
    std::strcpy(StatusHoverText, "kept");
    Hover(tiles[1]);
    EXPECT_STREQ(StatusHoverText, "kept") << "the same material is described once";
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
    const int32_t before = material->texture1;
    Click(slate);
    EXPECT_EQ(CurrentMaterial.materialId, 77);
    EXPECT_EQ(CurrentMaterial.scales[0], 50);
    EXPECT_EQ(CurrentMaterial.scales[1], 80);
    EXPECT_EQ(CurrentMaterial.color.red, 10 * 257);
    EXPECT_EQ(CurrentMaterial.color.blue, 30 * 257);
    EXPECT_EQ(CustomMaterialChosen, 1);
    EXPECT_EQ(LastLabel(), "") << "a custom tile never stores a step";
    EXPECT_EQ(material->texture1, before);
    Click(plain);
    EXPECT_EQ(CurrentMaterial.scales[0], 100) << "defaults of a bare description";
    EXPECT_EQ(CurrentMaterial.color.green, 65535);
    Hover(slate);
    EXPECT_STREQ(StatusHoverText, "My Slate");

    const std::string custom = folder.file("TEXTURES\\Custom");
    std::snprintf(HostTextureFolder, sizeof HostTextureFolder, "%s\\missing", folder.path().c_str());
    Show(kCustomMaterials);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(SwatchBarTest, ColourTilesSetThePaintColourAndColourTheSelection)
{
    Settings()->customColors[12] = RGB(1, 2, 3);
    Settings()->customColors[13] = RGB(9, 8, 7);
    SwatchListState.colorCategoryFirst = 12;
    Show(kColorCategories);
    const std::vector<HWND> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(Entry(tiles[0])->colorSlot, 12);
    EXPECT_EQ(PixelOf(tiles[1]), RGB(9, 8, 7));
    Click(tiles[0]);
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
    EXPECT_EQ(CurrentPaintColor.red, 9 * 257) << "without a design the tiles ignore the mouse";
    CurrentDocument = document;
}

// The list header's category menu, answered from the keyboard as a user
// would: arrows and Enter, or Escape.
TEST_F(SwatchBarTest, TheCategoryMenuSwitchesTheMaterialCategory)
{
    HWND frame = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 300, 40, 200, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    FrameWindow = frame;
    CurrentListId = 5247;
    Show(kMaterialLibrary);
    SwatchListState.modes[1] = {93, 2};
    const struct {
        std::vector<WPARAM> keys;
        int32_t first;
        int32_t count;
    } cases[] = {
        {{VK_ESCAPE}, 850, 3},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 1350, 42},
    };
    for (const auto& c : cases) {
        bool answered = false;
        std::thread user([&] {
            HWND menu = nullptr;
            for (int waited = 0; !menu && waited < 10000; waited += 20) {
                Sleep(20);
                menu = FindWindowA("#32768", nullptr);
                if (menu && !IsWindowVisible(menu))
                    menu = nullptr;
            }
            answered = menu != nullptr;
            for (WPARAM key : c.keys) {
                PostMessageA(menu, WM_KEYDOWN, key, 0);
                Sleep(50);
            }
        });
        const RECT zone = {0, 0, 100, 18};
        ShowListCategoryMenu(&zone);
        user.join();
        EXPECT_TRUE(answered);
        EXPECT_EQ(ListMenuOpen, 0);
        EXPECT_EQ(SwatchListState.materialFirst, c.first);
        EXPECT_EQ(SwatchListState.materialCount, c.count);
        EXPECT_EQ(Tiles().size(), static_cast<size_t>(c.count));
    }
    EXPECT_EQ(SwatchListMode, kMaterialLibrary);
    EXPECT_EQ(SelectedBarEntry, -1) << "a new category starts without a selection";
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 0);
    FrameWindow = nullptr;
    DestroyWindow(frame);
}

} // namespace
