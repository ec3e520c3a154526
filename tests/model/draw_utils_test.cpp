#include <gtest/gtest.h>

#include <windows.h>

#include <limits>
#include <thread>
#include <vector>

#include "model/draw_utils.h"
#include "support/current_design.h"

namespace {

// A white 100 x 20 memory bitmap with a black pen, seen through a camera that shows the
// ground plane's x unchanged (tilt 0, heading 0, no origin, zoom 1).
class DrawUtils : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        Settings()->zoom = 1.0f;
        SetCamera(0, 0, {0, 0, 0}, 0);
        context_ = NewWhiteBitmap(100, 20, &bitmap_, &previous_);
    }

    void TearDown() override
    {
        FreeBitmap(context_, bitmap_, previous_);
        CurrentDesignTest::TearDown();
    }

    // A memory context on a white 32-bit bitmap, with a black pen.
    static HDC NewWhiteBitmap(int width, int height, HBITMAP* bitmap, HGDIOBJ* previous)
    {
        HDC context = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        *bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        *previous = SelectObject(context, *bitmap);
        RECT all{0, 0, width, height};
        FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SelectObject(context, GetStockObject(BLACK_PEN));
        return context;
    }

    static void FreeBitmap(HDC context, HBITMAP bitmap, HGDIOBJ previous)
    {
        SelectObject(context, previous);
        DeleteObject(bitmap);
        DeleteDC(context);
    }

    bool Inked(int x, int y = 0) { return GetPixel(context_, x, y) == RGB(0, 0, 0); }

    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

TEST_F(DrawUtils, DashPatternsOfThePenStyles)
{
    DashPattern p{};
    SetDashPattern(7, &p);
    EXPECT_EQ(p.count, 4);
    EXPECT_FLOAT_EQ(p.entries[0], 60);
    EXPECT_FLOAT_EQ(p.entries[3], 6);
    EXPECT_FLOAT_EQ(p.entries[4], 0);
    Settings()->zoom = 0.5f;
    p.current = 3;
    p.used = 2;
    SetDashPattern(11, &p);
    EXPECT_EQ(p.count, 4);
    EXPECT_FLOAT_EQ(p.entries[3], 6); // 12 zoomed
    EXPECT_EQ(p.current, 0);
    EXPECT_EQ(p.used, 0);
    // A solid style leaves the pattern as it was.
    SetDashPattern(6, &p);
    EXPECT_FLOAT_EQ(p.entries[3], 6);
    SetDashPattern(9, nullptr);
}

TEST_F(DrawUtils, DashRhythmRunsOnIntoTheNextSegment)
{
    DashPattern p{};
    SetDashPattern(9, &p); // dash 20, gap 6
    DrawDashedLine(context_, 0, 0, 30, 0, &p, 0);
    // Drew 20, skipped 6, drew 4: the dash has 16 to go.
    EXPECT_EQ(p.current, 0);
    EXPECT_FLOAT_EQ(p.used, 4);
    EXPECT_TRUE(Inked(10));
    EXPECT_FALSE(Inked(22));
    EXPECT_TRUE(Inked(27));
    DrawDashedLine(context_, 30, 0, 60, 0, &p, 1);
    EXPECT_TRUE(Inked(40));   // the remaining 16 of the dash, 30 to 46
    EXPECT_FALSE(Inked(48));  // gap 46 to 52
    EXPECT_TRUE(Inked(55));
    EXPECT_EQ(p.current, 0);
    EXPECT_FLOAT_EQ(p.used, 8);
}

TEST_F(DrawUtils, EmptyOrUnusablePatternsEnd)
{
    DashPattern p{};
    SetDashPattern(9, &p);
    p.used = 3;
    DrawDashedLine(context_, 10, 0, 10, 0, &p, 0);
    EXPECT_EQ(p.current, 0);
    EXPECT_FLOAT_EQ(p.used, 3);
    // A pattern set at zoom 0 has every entry 0: a line drawn with it later is drawn
    // whole instead of looping forever, and the pattern stays as it was.
    Settings()->zoom = 0;
    SetDashPattern(10, &p);
    Settings()->zoom = 1;
    DrawDashedLine(context_, 0, 0, 50, 0, &p, 0);
    for (int x : {0, 10, 25, 40, 49})
        EXPECT_TRUE(Inked(x)) << x;
    EXPECT_FALSE(Inked(50));
    EXPECT_EQ(p.current, 0);
    EXPECT_EQ(p.used, 0.0f);
    DashPattern never{};
    DrawDashedLine(context_, 0, 0, 10, 0, &never, 0);
    DrawDashedLine(nullptr, 0, 0, 10, 0, &p, 0);
}

// Lengths that single precision cannot count down (a far end from damaged coordinates or
// a perspective divide near zero) end: only the part in the view is cut into pieces, and
// the rhythm runs on as if the whole line had been drawn. Style 9: dash 20, gap 6.
TEST_F(DrawUtils, FarEndsDrawTheVisiblePartInRhythm)
{
    struct Case {
        float from, to;
        std::vector<int> inked, blank;
        float used;   // of the dash, entry 0, after the line
    };
    const Case cases[] = {
        // 1e9 = 26 x 38461538 + 12: the line ends 12 into a dash.
        {0, 1e9f, {0, 10, 19, 26, 45, 52, 71, 78, 97}, {21, 24, 47, 50, 73, 76, 99}, 12},
        // The line is 12 into a dash at x = 0: gaps 8 to 14 and 34 to 40, its end at 50.
        {-1e9f, 50, {0, 4, 7, 15, 30, 41, 49}, {9, 12, 35, 38, 51, 60}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        RECT all{0, 0, 100, 20};
        FillRect(context_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DashPattern p{};
        SetDashPattern(9, &p);
        DrawDashedLine(context_, c.from, 0, c.to, 0, &p, 0);
        for (int x : c.inked)
            EXPECT_TRUE(Inked(x)) << x;
        for (int x : c.blank)
            EXPECT_FALSE(Inked(x)) << x;
        EXPECT_EQ(p.current, 0);
        EXPECT_FLOAT_EQ(p.used, c.used);
    }
}

// A copy of the selection keeps what lies outside the window: recorded dashes are not cut
// to the view's context, only to the 16-bit range of the recording.
TEST_F(DrawUtils, RecordedDashesReachBeyondTheWindow)
{
    HBITMAP wide = nullptr;
    HGDIOBJ previous = nullptr;
    HDC copy = NewWhiteBitmap(300, 20, &wide, &previous);
    CopyRecording = 1;
    CopyRecordingContext = copy;
    DashPattern p{};
    SetDashPattern(9, &p);
    DrawDashedLine(context_, 0, 0, 1e9f, 0, &p, 0);
    CopyRecording = 0;
    CopyRecordingContext = nullptr;
    // Dashes from 26 k to 26 k + 20: 208 to 228 is the ninth, 228 to 234 a gap.
    EXPECT_EQ(GetPixel(copy, 210, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(copy, 230, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(copy, 290, 0), RGB(0, 0, 0));
    EXPECT_FLOAT_EQ(p.used, 12);
    EXPECT_FALSE(Inked(10));   // nothing on the window itself
    FreeBitmap(copy, wide, previous);
}

TEST_F(DrawUtils, EndlessLengthsDrawNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const float ends[][2] = {{0, infinity}, {-infinity, 50}, {0, nan}, {nan, 50}};
    for (const auto& end : ends) {
        DashPattern p{};
        SetDashPattern(9, &p);
        p.used = 3;
        DrawDashedLine(context_, end[0], 0, end[1], 0, &p, 0);
        EXPECT_EQ(p.current, 0);
        EXPECT_FLOAT_EQ(p.used, 3);
    }
    for (int x = 0; x < 100; x += 7)
        EXPECT_FALSE(Inked(x)) << x;
}

TEST_F(DrawUtils, Rectangles)
{
    RECT r{};
    NormalizeRect(10, 20, 5, 2, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.bottom, 20);
    EXPECT_FALSE(IsRectDegenerate(&r));
    NormalizeRect(3, 4, 3, 4, &r);
    EXPECT_TRUE(IsRectDegenerate(&r));
    NormalizeRect(3, 4, 3, 9, &r); // a line still has a size
    EXPECT_FALSE(IsRectDegenerate(&r));
    EXPECT_TRUE(IsRectDegenerate(nullptr));

    const RECT box{20, 5, 40, 15};
    DrawRectOutlineOnContext(context_, &box);
    EXPECT_TRUE(Inked(30, 5));
    EXPECT_TRUE(Inked(40, 10));
    EXPECT_TRUE(Inked(20, 10));
    EXPECT_FALSE(Inked(30, 10));
}

TEST_F(DrawUtils, PreviewBackgroundFill)
{
    Settings()->liveBackgroundColor = {0x4040, 0x8080, 0xC0C0};
    const RECT box{0, 0, 10, 10};
    FillRectWithPreviewBackground(context_, &box);
    EXPECT_EQ(GetPixel(context_, 5, 5), RGB(0x40, 0x80, 0xC0));
    CurrentDocument = nullptr;
    const RECT other{50, 0, 60, 10};
    FillRectWithPreviewBackground(context_, &other);
    EXPECT_EQ(GetPixel(context_, 55, 5), RGB(255, 255, 255));
}

TEST_F(DrawUtils, TextAtThePenMovesThePen)
{
    EXPECT_EQ(MeasureTextWidth(context_, ""), 2);
    EXPECT_EQ(MeasureTextWidth(context_, nullptr), 2);
    EXPECT_EQ(MeasureTextWidth(nullptr, "Wall"), 2);
    const int32_t width = MeasureTextWidth(context_, "Wall");
    EXPECT_GT(width, 2);
    MoveToEx(context_, 5, 15, nullptr);
    OutputTextAtPenOnContext(context_, "Wall");
    POINT at{};
    GetCurrentPositionEx(context_, &at);
    EXPECT_EQ(at.x, 5 + width - 2);
    EXPECT_EQ(at.y, 15);
    // The context's own alignment comes back.
    EXPECT_EQ(GetTextAlign(context_) & TA_UPDATECP, 0u);
    TextMetricsSummary metrics{};
    GetContextTextMetrics(context_, &metrics);
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_GT(metrics.maxCharWidth, 0);
    GetContextTextMetrics(nullptr, &metrics);
    EXPECT_EQ(metrics.ascent, 0);
}

TEST_F(DrawUtils, CopyRecordingTakesLinesAndArcs)
{
    CopyRecording = 1;
    CopyRecordingContext = context_;
    CopyRecordingScale[0] = CopyRecordingScale[1] = 2;
    MoveCopyPen(1, 1);
    LineToCopy(10, 1); // (2, 2) to (20, 2)
    CopyRecordingScale[0] = CopyRecordingScale[1] = 1;
    // A quarter clockwise from the top: the upper-right quarter of the circle in the square.
    const RECT square{40, 0, 60, 20};
    DrawArcInRect(&square, 0, 90);
    CopyRecording = 0;
    CopyRecordingContext = nullptr;
    EXPECT_TRUE(Inked(15, 2));
    EXPECT_FALSE(Inked(25, 2));
    bool upperRight = false, lowerLeft = false;
    for (int d = -1; d <= 1; ++d) {
        upperRight |= Inked(57 + d, 3) || Inked(57, 3 + d);
        lowerLeft |= Inked(43 + d, 17) || Inked(43, 17 + d);
    }
    EXPECT_TRUE(upperRight);
    EXPECT_FALSE(lowerLeft);
    // Without recording the copy pen does nothing.
    LineToCopy(10, 10);
    EXPECT_FALSE(Inked(10, 10));
}

TEST(DrawInput, DoubleClickSpeedDefault)
{
    // The test prefix has no DoubleClickSpeed entry in win.ini.
    if (static_cast<int>(GetProfileIntA("windows", "DoubleClickSpeed", -1)) == -1)
        EXPECT_EQ(GetDoubleClickSpeed(), 550);
    else
        EXPECT_EQ(GetDoubleClickSpeed(), static_cast<int32_t>(GetProfileIntA("windows", "DoubleClickSpeed", 550)));
}

TEST(DrawInput, ButtonsUpUnderTheTestDisplay)
{
    EXPECT_FALSE(GetMouseButtonState());
    EXPECT_FALSE(IsLeftButtonDown());
    EXPECT_FALSE(IsRightButtonDown());
}

// On a thread of its own: its queue holds only what the case posts, whatever
// timers or input the program's earlier cases left on the main thread's.
void MessageTestsOfTheDragLoops()
{
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    MSG m{};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_FALSE(PeekClickOrKey(&m)); // empty queue

    // A mouse move at the head is taken off and answers false.
    PostMessageA(window, WM_MOUSEMOVE, 0, 0);
    EXPECT_FALSE(PeekClickOrKey(&m));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));

    struct Case {
        bool (*test)(MSG*);
        UINT message;
        bool result, keeps;
    } cases[] = {
        {PeekClickOrKey, WM_LBUTTONDBLCLK, true, false},
        {PeekClickOrKey, WM_KEYDOWN, true, false},
        {PeekButtonOrKey, WM_LBUTTONDBLCLK, false, false},
        {PeekButtonOrKey, WM_RBUTTONDOWN, true, false},
        {PeekButtonDown, WM_NCRBUTTONDOWN, true, false},
        {PeekButtonDown, WM_KEYDOWN, false, false},
        {TestButtonOrKey, WM_KEYDOWN, true, true},
        {TestButtonOrKey, WM_MOUSEMOVE, false, true},
        {TestMouseOrKey, WM_MOUSEMOVE, true, true},
        {TestMouseOrKey, WM_RBUTTONUP, false, true},
    };
    for (const Case& c : cases) {
        PostMessageA(window, c.message, 0, 0);
        EXPECT_EQ(c.test(&m), c.result) << std::hex << c.message;
        const bool left = PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) != 0;
        EXPECT_EQ(left, c.keeps) << std::hex << c.message;
    }
    DestroyWindow(window);
}

TEST(DrawInput, MessageTestsOfTheDragLoops)
{
    std::thread own(MessageTestsOfTheDragLoops);
    own.join();
}

TEST(DrawInput, MenuChecksAndGreying)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 5100, "Item");
    SetMenuItemCheck(menu, 5100, 1);
    EXPECT_TRUE(GetMenuState(menu, 5100, MF_BYCOMMAND) & MF_CHECKED);
    SetMenuItemCheck(menu, 5100, 0);
    EXPECT_FALSE(GetMenuState(menu, 5100, MF_BYCOMMAND) & MF_CHECKED);
    GrayMenuCommand(menu, 5100);
    EXPECT_TRUE(GetMenuState(menu, 5100, MF_BYCOMMAND) & MF_GRAYED);
    EnableMenuCommand(menu, 5100);
    EXPECT_FALSE(GetMenuState(menu, 5100, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(menu);
}

} // namespace
