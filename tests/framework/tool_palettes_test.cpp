// Tool panes answer clicks by their palette's kind; the status bar writes
// its idle text on every repaint.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/message_box.h"
#include "base/program_handles.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "support/current_design.h"

namespace {

// Several tests ask for the same class name. Registering it again fails and leaves the first
// registration in force, so a name has to keep the same procedure and style throughout the
// process.
void RegisterTestClass(const char* name, WNDPROC procedure, UINT style = CS_DBLCLKS)
{
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

// A palette of the kind whose panes carry made-up pictures, as the program's
// own pictures would be loaded.
class PaletteTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        RegisterTestClass("ToolClass", ToolWindowProc);
        RegisterTestClass("ToolPaneClass", ToolPaneWindowProc);
        // Saved after the base SetUp and before any palette is made, because making a select
        // palette already sets the current tool and its button.
        saved_ = {CurrentToolId, CurrentToolButton, CurrentEditingMode};
    }
    void TearDown() override
    {
        // The palettes go first, while the document is still there. After that CurrentToolButton
        // and HoveredPane could name destroyed panes, so both are set anew, and the base fixture
        // is taken down last.
        for (HWND palette : palettes_)
            DestroyWindow(palette);
        MSG quit;
        // Quit messages posted while the windows were destroyed are removed, so that they do not
        // end a message loop in the next test.
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        CurrentToolId = saved_.tool;
        CurrentToolButton = saved_.button;
        CurrentEditingMode = saved_.mode;
        HoveredPane = nullptr;
        ListMenuOpen = 0;
        CurrentDesignTest::TearDown();
    }

    // The palette's panes as CreateToolPanes makes them; with pictures, each
    // gets a record as it would from the program's resources.
    HWND MakePalette(int16_t kind, int16_t first, int16_t count, bool pictures)
    {
        // This record and the button records below come from malloc and are handed over in window
        // long 0, so code that releases them has to use free.
        auto* record = static_cast<ToolPaletteRecord*>(std::malloc(sizeof(ToolPaletteRecord)));
        *record = {kind, first, count};
        HWND palette = CreateWindowA("ToolClass", "", WS_POPUP, 0, 0, 43 * count, 43, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(palette, 0, reinterpret_cast<LONG_PTR>(record));
        CreateToolPanes(palette, GetModuleHandleA(nullptr), record);
        if (pictures) {
            int n = 0;
            for (HWND pane = GetWindow(palette, GW_CHILD); pane; pane = GetWindow(pane, GW_HWNDNEXT), ++n) {
                auto* button = static_cast<ToolButtonRecord*>(std::malloc(sizeof(ToolButtonRecord)));
                // Tool ids rise by one from pane to pane, unlike the control ids, which are four
                // apart: the third shape pane has tool 7702 and control id 7708.
                button->toolId = static_cast<int16_t>(first + n);
                // The bitmap's contents are left undefined; the tests need a picture to exist, not
                // to look like anything.
                button->bitmap = CreateBitmap(43, 43, 1, 32, nullptr);
                SetWindowLongPtrA(pane, 0, reinterpret_cast<LONG_PTR>(button));
            }
        }
        palettes_.push_back(palette);
        return palette;
    }
    // Counts from 0 in the order in which GetWindow gives the children, and returns null when the
    // palette has fewer panes.
    static HWND Pane(HWND palette, int n)
    {
        HWND pane = GetWindow(palette, GW_CHILD);
        while (pane && n-- > 0)
            pane = GetWindow(pane, GW_HWNDNEXT);
        return pane;
    }

private:
    struct {
        int16_t tool;
        HWND button;
        int16_t mode;
    } saved_{};
    std::vector<HWND> palettes_;
};

} // namespace

// The two kinds are laid out differently. Select panes are 30 wide and stand below each other, so
// the third is at y 60 with id 200 + 2 x 4 = 208. Shape panes are 43 wide and lie in a row, so the
// fifth is at x 4 x 43 = 172 with id 7700 + 4 x 4 = 7716.
TEST_F(PaletteTest, PanesArePlacedByKindWithControlIdsFourApart)
{
    HWND select = MakePalette(1, 200, 3, false);
    HWND shapes = MakePalette(18, 7700, 5, false);
    struct Case {
        HWND palette;
        int n, x, y, width, id;
    } const cases[] = {
        {select, 0, 0, 0, 30, 200}, {select, 2, 0, 60, 30, 208},
        {shapes, 0, 0, 0, 43, 7700}, {shapes, 4, 172, 0, 43, 7716},
    };
    for (const Case& c : cases) {
        HWND pane = Pane(c.palette, c.n);
        ASSERT_NE(pane, nullptr) << c.id;
        RECT r;
        GetWindowRect(pane, &r);
        MapWindowPoints(nullptr, c.palette, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, c.x) << c.id;
        EXPECT_EQ(r.top, c.y) << c.id;
        EXPECT_EQ(r.right - r.left, c.width) << c.id;
        EXPECT_EQ(GetDlgCtrlID(pane), c.id);
    }
    // The first select pane is the current tool's button.
    EXPECT_EQ(CurrentToolButton, Pane(select, 0));
    EXPECT_EQ(CurrentToolId, 200);
}

TEST_F(PaletteTest, AFloatingPaletteIsACaptionedToolWindowAroundItsInside)
{
    HINSTANCE savedInstance = ProgramInstance;
    HINSTANCE savedResources = ResourceInstance;
    // The palette's classes were registered under the test's own module, so the program's handles
    // must name that module while the palette is created.
    ProgramInstance = ResourceInstance = GetModuleHandleA(nullptr);
    HWND owner = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    const ToolPaletteRecord record = {18, 7700, 5};
    // Without a record there is nothing to lay out, and no window is made.
    EXPECT_EQ(CreateFloatingToolPalette(nullptr, 0, 0, 215, 43, 105, owner), nullptr);
    HWND palette = CreateFloatingToolPalette(&record, 20, 30, 215, 43, 105, owner);
    ASSERT_NE(palette, nullptr);
    RECT outer{};
    GetWindowRect(palette, &outer);
    MapWindowPoints(nullptr, owner, reinterpret_cast<POINT*>(&outer), 2);
    EXPECT_EQ(outer.left, 20);
    EXPECT_EQ(outer.top, 30);
    // The size passed in is that of the inside. The window adds a dialog frame on both sides, and
    // in height a small caption as well, so the 215 x 43 for the panes stay free.
    EXPECT_EQ(outer.right - outer.left, 215 + 2 * GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_EQ(outer.bottom - outer.top,
              43 + GetSystemMetrics(SM_CYSMCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME));
    const LONG_PTR style = GetWindowLongPtrA(palette, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrA(palette, GWL_EXSTYLE);
    // WS_CAPTION is made up of two style bits, so the whole mask is compared; a test for non-zero
    // would also accept a plain border.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_NE(extended & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(extended & WS_EX_WINDOWEDGE, 0);
    EXPECT_EQ(GetWindowTextLengthA(palette), 0);
    EXPECT_EQ(GetDlgCtrlID(palette), 105);
    EXPECT_EQ(GetDlgCtrlID(Pane(palette, 4)), 7716) << "the panes as in a fixed palette";
    // The palette must keep a copy of its own, as the caller's record may be a local like this one
    // and be gone before the window is.
    auto* copy = reinterpret_cast<ToolPaletteRecord*>(GetWindowLongPtrA(palette, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &record);
    EXPECT_EQ(copy->firstToolId, 7700);
    DestroyWindow(palette);
    DestroyWindow(owner);
    ProgramInstance = savedInstance;
    ResourceInstance = savedResources;
}

TEST_F(PaletteTest, PaneWithoutItsPictureHasNoRecordAndIgnoresClicks)
{
    HWND shapes = MakePalette(18, 7700, 5, false);
    HWND rectangle = Pane(shapes, 0);
    EXPECT_EQ(GetWindowLongPtrA(rectangle, 0), 0);
    // The pane takes the message, but without a record it has no tool id to set, so the current
    // tool stays at 200.
    SendMessageA(rectangle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(CurrentToolId, 200);
}

// The cases run in order on the same three palettes, and each starts from the tool and mode the
// one before it left. That is why the expected values carry over, such as tool 7701 through the
// clicks on the mode tabs.
TEST_F(PaletteTest, ClicksAndDoubleClicksByPaletteKind)
{
    HWND select = MakePalette(1, 200, 3, true);
    HWND shapes = MakePalette(18, 7700, 5, true);
    HWND tabs = MakePalette(36, 8500, 4, true);
    struct Case {
        const char* what;
        HWND pane;
        UINT message;
        uint8_t menuOpen;
        int16_t tool, mode;
    } const cases[] = {
        {"shape click", Pane(shapes, 0), WM_LBUTTONDOWN, 0, 7700, 8500},
        {"shape double-click is a click", Pane(shapes, 1), WM_LBUTTONDBLCLK, 0, 7701, 8500},
        {"click that closes the category menu", Pane(shapes, 2), WM_LBUTTONDOWN, 1, 7701, 8500},
        {"mode tab keeps the tool", Pane(tabs, 3), WM_LBUTTONDOWN, 0, 7701, 8503},
        {"mode tab double-click is a click", Pane(tabs, 1), WM_LBUTTONDBLCLK, 0, 7701, 8501},
        {"zoom tool", Pane(select, 1), WM_LBUTTONDOWN, 0, 201, 8501},
        // On the select palette a double-click opens a dialog, it presses nothing.
        {"select double-click", Pane(select, 0), WM_LBUTTONDBLCLK, 0, 201, 8501},
        {"select click", Pane(select, 0), WM_LBUTTONDOWN, 0, 200, 8501},
    };
    for (const Case& c : cases) {
        // With the category menu open a click is used up by closing it: the third shape pane is
        // hit, yet the tool stays 7701. The flag must be 0 after every message, whichever pane was
        // hit.
        ListMenuOpen = c.menuOpen;
        SendMessageA(c.pane, c.message, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(CurrentToolId, c.tool) << c.what;
        EXPECT_EQ(CurrentEditingMode, c.mode) << c.what;
        EXPECT_EQ(ListMenuOpen, 0) << c.what;
    }
    // The last case pressed the first select pane, so it must also be the button on record, not
    // just the tool id.
    EXPECT_EQ(CurrentToolButton, Pane(select, 0));
}

TEST_F(PaletteTest, TheToolPaneResetButtonRestoresItsPaletteValues)
{
    DesignSettings* s = CurrentDesignSettings();
    ASSERT_NE(s, nullptr);
    // The state and the values start away from the defaults, so that the click has something to
    // restore: 501 goes back to 500, and the three sevens become 30, 80 and 3.
    s->paletteState = 501;
    s->paletteValues[0] = s->paletteValues[1] = s->paletteValues[2] = 7.0f;
    AppendLayerToDocument(CreateLayer("First Floor", 1, 1, nullptr));
    MakePalette(1, 200, 3, true);
    HWND host = MakePalette(10, 7056, 1, true);
    SendMessageA(Pane(host, 0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The reset button also becomes the current tool, as with other tool panes.
    EXPECT_EQ(CurrentToolId, 7056);
    EXPECT_EQ(s->paletteState, 500);
    EXPECT_FLOAT_EQ(s->paletteValues[0], 30.0f);
    EXPECT_FLOAT_EQ(s->paletteValues[1], 80.0f);
    EXPECT_FLOAT_EQ(s->paletteValues[2], 3.0f);
}

TEST(ToolbarButtons, HitRectanglesByIdInTheirOrder)
{
    // The points lie on both sides of the borders: x 568 still belongs to 5251 and 569 to 5248,
    // while 603 is past the last hit. The returned rectangle need not cover the point, since
    // 568,35 hits 5251 although the bottom given is 28. A miss returns -1, and the zeroed
    // rectangle still has bottom 0.
    const struct {
        int x, y;
        int32_t id;
        LONG bottom;
    } cases[] = {
        {535, 2, 5251, 28},  {568, 35, 5251, 28}, {569, 10, 5248, 28}, {602, 10, 5248, 28},
        {603, 10, -1, 0},    {618, 28, 5257, 28}, {618, 29, -1, 0},    {700, 5, 5259, 28},
        {753, 5, 5260, 28},  {754, 5, -1, 0},     {300, 5, -1, 0},
    };
    for (const auto& c : cases) {
        RECT r = {};
        EXPECT_EQ(HitTestToolbarButton(c.x, c.y, &r), c.id) << c.x << "," << c.y;
        EXPECT_EQ(r.bottom, c.bottom) << c.x << "," << c.y;
    }
}

TEST_F(PaletteTest, WithoutADocumentAClickChangesNothing)
{
    // The panes have their pictures and records, so it is the missing document alone that stops
    // the click.
    HWND shapes = MakePalette(18, 7700, 5, true);
    CurrentDocument = nullptr;
    SendMessageA(Pane(shapes, 3), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(CurrentToolId, 200);
}

namespace {

// How many pixels of the bar's client area are darker than its grey.
int DarkPixels(HWND bar, int fromX = 0)
{
    HDC dc = GetDC(bar);
    RECT r;
    GetClientRect(bar, &r);
    int dark = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = fromX; x < r.right; ++x)
            if (GetRValue(GetPixel(dc, x, y)) < 128)
                ++dark;
    ReleaseDC(bar, dc);
    return dark;
}

// A 300 x 17 status bar, made the program's status bar.
HWND MakeStatusBar()
{
    // CreateWindowA finds the class by name, so it has to be registered first.
    RegisterTestClass("StatusBarClass", StatusBarWindowProc, CS_OWNDC);
    // The status functions take no window and work on this global. A test that calls this must set
    // it back to null and destroy the bar.
    StatusBarWindow = CreateWindowA("StatusBarClass", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 17, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    return StatusBarWindow;
}

} // namespace

TEST(StatusBar, RepaintShowsTheIdleTextAndTextsOverprintUntilFilled)
{
    HWND bar = MakeStatusBar();
    ASSERT_NE(bar, nullptr);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The count of dark pixels serves as a fingerprint of the idle text; the last repaint must
    // give the same number again.
    const int idle = DarkPixels(bar);
    EXPECT_GT(idle, 20);
    EXPECT_EQ(DarkPixels(bar, 150), 0);   // "Press F1 for Help" ends well before the middle
    HDC dc = GetDC(bar);
    EXPECT_EQ(GetPixel(dc, 299, 0), RGB(203, 203, 203));
    ReleaseDC(bar, dc);

    // Filling is what removes a text. Without it the next one is drawn over the old, as the "W"
    // over the "I" shows by leaving more dark pixels than the "I" alone.
    FillStatusBar();
    EXPECT_EQ(DarkPixels(bar), 0);
    ShowStatusText("I");
    const int one = DarkPixels(bar);
    ShowStatusText("W");
    EXPECT_GT(DarkPixels(bar), one);   // drawn over, not in place of
    // A text wider than the bar is cut at its edge.
    FillStatusBar();
    // 200 letters are far wider than the 300 pixels, so dark pixels must reach the last ten
    // columns.
    ShowStatusText(std::string(200, 'W').c_str());
    EXPECT_GT(DarkPixels(bar, 290), 0);

    // A repaint brings the idle text back.
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(DarkPixels(bar), idle);
    StatusBarWindow = nullptr;
    DestroyWindow(bar);
}

// List 5332 is the ramp. There the hue moves by 10 and is held to its ends: 235 up gives 240, not
// 245, and 5 down gives 0. With another list shown, the same call leaves the hue as it was.
TEST_F(CurrentDesignTest, RampArrowsStepTheHueOnlyWhileTheRampIsShown)
{
    const int32_t savedList = CurrentListId;
    const RECT arrow = {0, 0, 10, 17};
    struct Case {
        int32_t list, hue;
        int up;
        int32_t after;
    } const cases[] = {
        {5332, 235, 1, 240}, {5332, 5, 0, 0}, {5332, 120, 1, 130}, {5246, 120, 1, 120}, {6999, 120, 0, 120},
    };
    for (const Case& c : cases) {
        CurrentListId = c.list;
        Settings()->rampHue = c.hue;
        StepRampHue(&arrow, c.up);
        EXPECT_EQ(Settings()->rampHue, c.after) << c.list << " " << c.hue;
    }
    StepRampHue(nullptr, 1);   // no arrow zone: nothing
    // The hue of 120 is the one the last case left behind.
    EXPECT_EQ(Settings()->rampHue, 120);
    CurrentListId = savedList;
}

TEST_F(CurrentDesignTest, OptionStripRebuildLeavesItEmptyWithoutAScrollRange)
{
    RegisterTestClass("PopListClass", PopListWindowProc, CS_OWNDC);
    HWND strip = CreateWindowA("PopListClass", "", WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 110, 300, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(strip, nullptr);
    // The strip gets a scroll range and three child windows beforehand, so that the rebuild has
    // something to clear away; without them the final checks would hold from the start.
    SetScrollRange(strip, SB_VERT, 0, 500, FALSE);
    for (int i = 0; i < 3; ++i)
        CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, i * 93, 94, 94, strip, nullptr, nullptr, nullptr);
    const int32_t savedList = CurrentListId;
    // For this list the strip has no entries, so no new children take the place of the old ones.
    CurrentListId = 6999;
    RebuildOptionStrip(strip);
    EXPECT_EQ(GetWindow(strip, GW_CHILD), nullptr);
    int low = -1, high = -1;
    GetScrollRange(strip, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_TRUE(IsWindowVisible(strip));   // shown again as it was
    CurrentListId = savedList;
    DestroyWindow(strip);
}

namespace {

std::string LastBoxText;
// Keeps a copy of the text, as the pointer need not be valid once the box function has returned.
void RecordBox(const char* text, const char*, uint32_t) { LastBoxText = text; }

// A mode tab strip of the given kind (window long 0), as no program window makes one.
HWND MakeToolTab(LONG kind)
{
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ToolTabWindowProc;
    // The slot is four bytes, enough for the kind. It has to be written with SetWindowLongA,
    // because the pointer version would need eight bytes in a 64-bit build.
    wc.cbWndExtra = 4;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "ToolTabClass";
    RegisterClassA(&wc);
    HWND tab = CreateWindowA("ToolTabClass", "", WS_POPUP | WS_VISIBLE, 0, 0, 256, 24, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SetWindowLongA(tab, 0, kind);
    // The first paint came while the slot may still have been 0, so the strip is erased and
    // painted again now that its kind is known.
    RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return tab;
}

} // namespace

// On the four-tab strip, kind 1, the dividers are 63 pixels apart, at 0, 63, 126 and 189, with
// none at 252. Kind 2 has the one at 0 but not the one at 63, and kind 3 has none at 0. The probes
// are taken at half the height of the 24 pixel strip.
TEST_F(PaletteTest, ToolTabStripPaintsItsDividersByKind)
{
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const struct {
        LONG kind;
        int x;
        bool divider;
    } cases[] = {
        {1, 0, true}, {1, 63, true}, {1, 126, true}, {1, 189, true}, {1, 64, false}, {1, 252, false},
        {2, 0, true}, {2, 63, false}, {3, 0, false},
    };
    for (const auto& c : cases) {
        HWND tab = MakeToolTab(c.kind);
        ASSERT_NE(tab, nullptr);
        HDC dc = GetDC(tab);
        EXPECT_EQ(GetPixel(dc, c.x, 12) == highlight, c.divider) << c.kind << " at " << c.x;
        ReleaseDC(tab, dc);
        DestroyWindow(tab);
    }
}

TEST_F(PaletteTest, ToolTabClickPicksTheModeUnderItAndPressesTheSelectTool)
{
    const HWND savedSelect = SelectToolPalette;
    // The click on a tab presses the first pane of the program's select palette, so that global
    // must name a palette with records for the tool to become 200.
    SelectToolPalette = MakePalette(1, 200, 3, true);
    HWND shapes = MakePalette(18, 7700, 5, true);
    AppendLayerToDocument(CreateLayer("First Floor", 1, 1, nullptr));
    // A shape tool is chosen first, so that the change to 200 can be seen, and so can its absence
    // on the plain strip.
    SendMessageA(Pane(shapes, 2), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(CurrentToolId, 7702);
    HWND strip = MakeToolTab(1);
    HWND plain = MakeToolTab(2);
    // For clicks a tab is 64 pixels wide, and the mode is 8500 plus the tab's number: x 63 gives
    // 8500, 64 gives 8501, 130 gives 8502 and 255 gives 8503.
    const struct {
        HWND tab;
        int x;
        int16_t mode, tool;
    } cases[] = {
        {plain, 130, 8500, 7702},   // only the four-tab strip takes clicks
        {strip, 130, 8502, 200}, {strip, 63, 8500, 200}, {strip, 64, 8501, 200}, {strip, 255, 8503, 200},
    };
    for (const auto& c : cases) {
        SendMessageA(c.tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, 5));
        EXPECT_EQ(CurrentEditingMode, c.mode) << c.x;
        EXPECT_EQ(CurrentToolId, c.tool) << c.x;
    }

    // Without a document the strip offers to open an image instead.
    CurrentDocument = nullptr;
    // The recorder catches the question in place of a real box, which would hold up the test. It
    // is taken out again straight after the click.
    MessageBoxRecorder = RecordBox;
    LastBoxText.clear();
    SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    MessageBoxRecorder = nullptr;
    EXPECT_EQ(LastBoxText, "This option requires an opened Scenograf image.  Would you like to open an image?");
    // The mode is still the one from the last case; the click at x 10 would otherwise have set
    // 8500.
    EXPECT_EQ(CurrentEditingMode, 8503);
    SelectToolPalette = savedSelect;
    DestroyWindow(strip);
    DestroyWindow(plain);
}

// Adds nothing to the base fixture; it gives the progress tests a suite name of their own.
class StatusProgressTest : public CurrentDesignTest {};

// The inner width is the bar's 300 less a margin of 2 on both sides. One of two fills 148 pixels
// and ends at 150; one of three gives 98.67, cut to 98, and ends at 100. With the flag set the
// share is halved, so one of two fills 74 and ends at 76. A total of 0 or -4 counts as 1, so 1 of
// -4 fills the bar to 298.
TEST_F(StatusProgressTest, FillsTheShareDoneInsideTheMargin)
{
    HWND bar = MakeStatusBar();
    ASSERT_NE(bar, nullptr);
    const COLORREF grey = RGB(203, 203, 203);
    const COLORREF filled = GetSysColor(COLOR_HIGHLIGHT);
    // The inner width is 296; the bar ends at 296 x done / total + 2, cut.
    const struct {
        int32_t done, total;
        uint8_t doubled;
        int end;   // first pixel not filled
    } cases[] = {
        {1, 2, 0, 150}, {1, 3, 0, 100}, {1, 2, 1, 76}, {2, 2, 0, 298},
        {0, 5, 0, 2},   {0, 0, 0, 2},   {1, -4, 0, 298},   // total 0 or less counts as 1
    };
    for (const auto& c : cases) {
        // The bar is filled with grey before each case, because the progress of the case before
        // would otherwise still be there beyond a shorter end.
        FillStatusBar();
        CurrentDocument->settings->progressFlag1360 = c.doubled;
        DrawStatusProgress(c.done, c.total);
        HDC dc = GetDC(bar);
        // At an end of 2 nothing is filled, and the pixel before it belongs to the margin, so
        // there is no filled pixel to look for.
        if (c.end > 2) {
            EXPECT_EQ(GetPixel(dc, c.end - 1, 8), filled) << c.done << "/" << c.total;
        }
        EXPECT_EQ(GetPixel(dc, c.end, 8), grey) << c.done << "/" << c.total;
        EXPECT_EQ(GetPixel(dc, 2, 1), grey);    // the margin stays
        EXPECT_EQ(GetPixel(dc, 2, 15), grey);
        EXPECT_EQ(GetPixel(dc, 1, 8), grey);
        ReleaseDC(bar, dc);
    }
    StatusBarWindow = nullptr;
    DestroyWindow(bar);
}
