// The painters of panes with a box at their right end, and the header panes.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/pane_frames.h"
#include "framework/tool_palettes.h"

namespace {

// The window is a visible popup, so GetPixel on its DC reads real screen pixels, and it has a
// pointer-sized slot at window long 0. Callers pass a class name of their own and destroy the
// window themselves.
HWND MakePlainWindow(const char* className, int width, int height)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    HWND window = CreateWindowA(className, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    // The first paint is handled here, so no pending erase can wipe out what a test draws straight
    // into the DC afterwards.
    UpdateWindow(window);
    return window;
}

} // namespace

TEST(PaneFrames, MainPartAndBoxAreFramedApartAndFlatHidesBoth)
{
    HWND pane = MakePlainWindow("BoxPaneTest", 60, 20);
    ASSERT_NE(pane, nullptr);
    HDC dc = GetDC(pane);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT area = {0, 0, 60, 20};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    // The main part is 0..50 across, the box 51..59; both 0..19 down.
    DrawBoxPaneRaised(pane, dc);
    DrawBoxPaneBoxSunken(pane, dc);
    // One probe on each edge of both parts. Raised means light on the left and top and dark on the
    // right and bottom; the sunken box has it the other way round. The white probe at 25,8 shows
    // that the painters leave the inside alone.
    const struct {
        int x, y;
        COLORREF colour;
    } drawn[] = {
        {0, 8, light}, {25, 0, light}, {50, 8, dark}, {25, 19, dark},
        {51, 8, dark}, {55, 0, dark},  {59, 8, light}, {55, 19, light},
        {25, 8, RGB(255, 255, 255)},
    };
    for (const auto& p : drawn)
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.x << "," << p.y;

    // The two states are swapped over the earlier drawing, so the left edges at x 0 and x 51 must
    // change colour.
    DrawBoxPaneSunken(pane, dc);
    DrawBoxPaneBoxRaised(pane, dc);
    EXPECT_EQ(GetPixel(dc, 0, 8), dark);
    EXPECT_EQ(GetPixel(dc, 51, 8), light);

    DrawBoxPaneFlat(pane, dc);
    for (const auto& p : drawn) {
        // The inside probe was not part of a frame, so it is left out; the other eight must have
        // gone back to the face colour.
        if (p.colour != RGB(255, 255, 255)) {
            EXPECT_EQ(GetPixel(dc, p.x, p.y), face) << p.x << "," << p.y;
        }
    }
    ReleaseDC(pane, dc);
    DestroyWindow(pane);
}

TEST(PaneFrames, GroovesAndTheCornerLine)
{
    HWND window = MakePlainWindow("GrooveTest", 40, 40);
    HDC dc = GetDC(window);
    RECT area = {0, 0, 40, 40};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    // A groove is a dark line with a light one beside it, and its end is exclusive: columns 10 and
    // 11 are drawn from y 2 to 29, and y 30 stays white. The horizontal one takes rows 20 and 21
    // from x 15 to 34.
    DrawVerticalGroove(dc, 10, 2, 30);
    DrawHorizontalGroove(dc, 20, 15, 35);
    // The rectangle's right and bottom are exclusive, so the line's far ends are at 37, not 38:
    // 30,37 at the lower left and 37,30 at the upper right.
    RECT corner = {30, 30, 38, 38};
    DrawBlackCornerLine(dc, &corner);
    const struct {
        int x, y;
        COLORREF colour;
    } cases[] = {
        {10, 2, dark},  {11, 29, light}, {10, 30, RGB(255, 255, 255)},
        {15, 20, dark}, {34, 21, light}, {25, 22, RGB(255, 255, 255)},
        {30, 37, 0},    {37, 30, 0},     {31, 31, RGB(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPixel(dc, c.x, c.y), c.colour) << c.x << "," << c.y;
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

TEST(PaneFrames, HeaderPanesSitWhereThePaletteSizingPutsThem)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = ToolPaneWindowProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ToolPaneClass";
    RegisterClassA(&wc);
    HWND palette = MakePlainWindow("HeaderPaletteTest", 100, 60);
    CreateHeaderPanes(palette, GetModuleHandleA(nullptr));
    const struct {
        int id;
        // The two panes share column 82: the wide one ends before 83 and the narrow one starts at
        // 82.
        RECT place;
    } cases[] = {{101, {1, 1, 83, 16}}, {100, {82, 1, 99, 16}}};
    for (const auto& c : cases) {
        HWND pane = GetDlgItem(palette, c.id);
        ASSERT_NE(pane, nullptr) << c.id;
        RECT r;
        GetWindowRect(pane, &r);
        MapWindowPoints(nullptr, palette, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &c.place)) << c.id << ": " << r.left << "," << r.top << "," << r.right;
        EXPECT_EQ(GetWindowLongPtrA(pane, 0), 0);   // the test has no pictures for them
    }
    DestroyWindow(palette);
    MSG quit;
    // Quit messages left in the thread's queue are taken out, so that a message loop in a later
    // test does not end at once.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}
