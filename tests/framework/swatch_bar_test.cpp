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
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/frame_window.h"
#include "framework/swatch_bar.h"
#include "framework/swatch_bar_fixture.h"
#include "framework/toolbar.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/texture_paths.h"
#include "model/undo_ring.h"
#include "support/bitmap_bytes.h"
#include "support/edit_fixture.h"

namespace {

// The positions follow from the 93 pixel step between tiles. The test scrolls by messages, leaves
// the ramp for another list and returns, then uses the repeated scroll; each part starts from the
// position the one before it left.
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
    // The full list is 45 x 93 = 4185 pixels high; what the window shows at once is taken off, and
    // one more because the range includes its last value.
    EXPECT_EQ(maximum, 45 * 93 - client.bottom - 1);
    EXPECT_EQ(TileTop(tiles[1]) - TileTop(tiles[0]), 93) << "neighbouring borders overlap";
    // Ramp colours count from 1 while the vector counts from 0, so the second tile carries colour
    // 2. Along the ramp the colour goes from nearly white at 1 through the full colour at 25 to
    // dark at 45.
    EXPECT_EQ(PixelOf(tiles[1]), GetRampColor(2));
    EXPECT_EQ(GetRampColor(25), RGB(255, 5, 5)) << "the full colour";
    EXPECT_EQ(GetRampColor(1), RGB(255, 245, 245)) << "nearly white";
    EXPECT_EQ(GetRampColor(45), RGB(55, 0, 0));

    const int top = TileTop(tiles[0]);
    // Each line step is one tile, so two of them give 186, and the tiles move up by the same
    // amount.
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 186);
    EXPECT_EQ(TileTop(tiles[0]), top - 186);
    SendMessageA(bar, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 60000), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), maximum) << "the thumb is held to the range";
    // Back to the second tile: a position other than 0 is needed to show that it survives the
    // change of lists.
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
    // Two steps up lead from 186 to 0, and the third finds no room.
    for (int i = 0; i < 3; ++i)
        RepeatScrollSwatchBar(0);
    EXPECT_EQ(BarScrollState.position, 0) << "not above the top";
    EXPECT_EQ(TileTop(Tiles()[0]), top);
    EXPECT_EQ(SwatchListState.modes[2].scrollPosition, 0) << "the ramp's saved position";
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
    // These values differ from the 0 and -1 expected at the end, so that the reset on a change of
    // category can be seen.
    SwatchListState.modes[1] = {93, 2};
    // Escape runs first and must leave the fixture's 850 and 3 as they are. Three times Down and
    // then Enter take the third choice, which starts at 1350 and has 42 entries.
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
        // ShowListCategoryMenu does not return while the menu is open, so the keys have to come
        // from a second thread.
        std::thread user([&] {
            HWND menu = nullptr;
            for (int waited = 0; !menu && waited < 10000; waited += 20) {
                Sleep(20);
                // "#32768" is the system's window class for menus. The search goes on for up to
                // ten seconds and passes over a menu window that is not visible yet.
                menu = FindWindowA("#32768", nullptr);
                if (menu && !IsWindowVisible(menu))
                    menu = nullptr;
            }
            answered = menu != nullptr;
            for (WPARAM key : c.keys) {
                PostMessageA(menu, WM_KEYDOWN, key, 0);
                // The pause lets the menu deal with one key before the next arrives.
                Sleep(50);
            }
        });
        const RECT zone = {0, 0, 100, 18};
        ShowListCategoryMenu(&zone);
        // The join also makes the thread's write to answered visible here, so the flag may be read
        // without a lock.
        user.join();
        EXPECT_TRUE(answered);
        EXPECT_EQ(ListMenuOpen, 0);
        EXPECT_EQ(SwatchListState.materialFirst, c.first);
        EXPECT_EQ(SwatchListState.materialCount, c.count);
        // The bar must have been rebuilt for the category, with one tile for each of its entries.
        EXPECT_EQ(Tiles().size(), static_cast<size_t>(c.count));
    }
    EXPECT_EQ(SwatchListMode, kMaterialLibrary);
    EXPECT_EQ(SelectedBarEntry, -1) << "a new category starts without a selection";
    EXPECT_EQ(GetScrollPos(bar, SB_VERT), 0);
    FrameWindow = nullptr;
    DestroyWindow(frame);
}

} // namespace
