// The frame turns the mouse wheel over the image view into zoom steps, and
// lays out its windows at start-up.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "base/app_globals.h"
#include "base/program_handles.h"
#include "framework/frame_window.h"
#include "framework/swatch_bar.h"
#include "framework/window_classes.h"
#include "support/current_design.h"

namespace {

LPARAM ScreenPointOver(HWND view)
{
    RECT r;
    GetClientRect(view, &r);
    POINT p = {r.right / 2, r.bottom / 2};
    ClientToScreen(view, &p);
    return MAKELPARAM(p.x, p.y);
}

} // namespace

TEST_F(CurrentDesignTest, WheelNotchesStepTheZoomWithinItsBounds)
{
    HWND view = CreateOwnContextView(nullptr, 200, 150);
    ShowWindow(view, SW_SHOWNA);
    ActiveImageView = view;
    struct Case {
        float zoom;
        short delta;
        float expected;
    } const cases[] = {
        {0.60f, 120, 0.70f},
        {0.60f, -120, 0.50f},
        {0.60f, 240, 0.80f},
        {2.95f, 120, 2.95f},   // 3.05 is refused
        {0.10f, -120, 0.10f},  // 0.00 is refused
        {0.60f, 11, 0.60f},    // below one step of a fine wheel
        {0.60f, -11, 0.60f},
    };
    for (const Case& c : cases) {
        Settings()->zoom = c.zoom;
        Settings()->planZoom = 9.0f;
        EXPECT_EQ(FrameWindowProc(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), ScreenPointOver(view)), 0);
        EXPECT_NEAR(Settings()->zoom, c.expected, 1e-5) << c.zoom << " " << c.delta;
        // A zoom that was taken is also the plan view's; a refused one leaves it.
        const bool refused = c.zoom + c.delta / 12 / 100.0f <= 0.04f || c.zoom + c.delta / 12 / 100.0f >= 3.01f;
        EXPECT_NEAR(Settings()->planZoom, refused ? 9.0f : c.expected, 1e-5) << c.zoom << " " << c.delta;
    }
    // Outside the view the wheel does not zoom.
    Settings()->zoom = 0.6f;
    FrameWindowProc(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(-500, -500));
    EXPECT_FLOAT_EQ(Settings()->zoom, 0.6f);
    ActiveImageView = nullptr;
    DestroyWindow(view);
}

namespace {

int TilesMade = 0;

LRESULT CALLBACK CountTiles(int code, WPARAM wParam, LPARAM lParam)
{
    char name[32] = "";
    if (code == HCBT_CREATEWND && GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name) &&
        std::strcmp(name, "SymEntryClass") == 0)
        ++TilesMade;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// The frame lays itself out several times as it is made and shown; the
// swatch bar's tiles are made once, for the last layout.
TEST(FrameStartTest, TheSwatchBarIsBuiltOnceForTheFramesLastLayout)
{
    // On a thread of its own: the frame's end posts the quit message.
    std::thread start([] {
        // The editor's classes under a module of their own, apart from the
        // classes of the same names that other cases registered for theirs.
        const HINSTANCE savedInstance = ProgramInstance;
        const HINSTANCE savedResources = ResourceInstance;
        ProgramInstance = GetModuleHandleA("comctl32.dll");
        ResourceInstance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(RegisterWindowClasses(ProgramInstance));
        ScreenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
        ScreenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
        const int32_t savedList = CurrentListId;
        const int16_t savedMode = SwatchListMode;
        CurrentListId = 5332;
        SwatchListMode = kColorRamp;
        TilesMade = 0;
        HHOOK hook = SetWindowsHookExA(WH_CBT, CountTiles, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(CreateStartFrame());
        ShowStartFrame();
        ShowStartSwatchBar();
        UnhookWindowsHookEx(hook);

        int tiles = 0;
        for (HWND t = GetWindow(SwatchBarWindow, GW_CHILD); t; t = GetWindow(t, GW_HWNDNEXT))
            ++tiles;
        EXPECT_EQ(tiles, 45);
        EXPECT_EQ(TilesMade, tiles);
        EXPECT_TRUE(IsWindowVisible(SwatchBarWindow));
        EXPECT_FALSE(IsWindowVisible(OptionListWindow));
        // The bar spans the right-hand column of the frame as shown.
        RECT frame, bar;
        GetClientRect(FrameWindow, &frame);
        GetWindowRect(SwatchBarWindow, &bar);
        EXPECT_EQ(bar.bottom - bar.top, frame.bottom - 61);
        int minimum = -1, maximum = -1;
        GetScrollRange(SwatchBarWindow, SB_VERT, &minimum, &maximum);
        RECT barClient;
        GetClientRect(SwatchBarWindow, &barClient);
        EXPECT_EQ(maximum, 45 * kSwatchPitch - barClient.bottom - 1) << "the range of the bar's last size";

        DestroyWindow(FrameWindow);
        FrameWindow = MdiClientWindow = SwatchBarWindow = OptionListWindow = nullptr;
        CurrentListId = savedList;
        SwatchListMode = savedMode;
        ProgramInstance = savedInstance;
        ResourceInstance = savedResources;
    });
    start.join();
}
