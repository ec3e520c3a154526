// The start-up module's small routines: a bitmap in dialog units, a dialog
// that centres itself and closes at a click, and the client area beside the
// tool strip.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/window_classes.h"

namespace {

TEST(StartupRoutinesTest, ABitmapIsStretchedToTheDisplayFontsDialogUnits)
{
    // Made from the screen DC because a fresh memory DC holds a monochrome bitmap, and one
    // compatible with that would lose the red and blue.
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 8);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(bitmap, nullptr);
    // Left half red, right half blue.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT left = {0, 0, 8, 8}, right = {8, 0, 16, 8};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &left, red);
    FillRect(dc, &right, blue);
    // Taken out of the DC before the call, since GDI does not delete a bitmap that is still
    // selected and the routine has to delete this one.
    SelectObject(dc, old);

    HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRICA font{};
    ASSERT_TRUE(GetTextMetricsA(info, &font));
    DeleteDC(info);
    // Read now, because the handle is no longer valid after the scaling.
    BITMAP before{};
    GetObjectA(bitmap, sizeof before, &before);

    HBITMAP scaled = ScaleBitmapToDialogUnits(bitmap);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "the old bitmap is deleted";
    BITMAP after{};
    ASSERT_TRUE(GetObjectA(scaled, sizeof after, &after));
    // A horizontal dialog unit is a quarter of the average character width and a vertical one an
    // eighth of the height. A 7 by 16 font would give 16 * 7 / 4 = 28 by 8 * 16 / 8 = 16 pixels.
    const int width = 16 * font.tmAveCharWidth / 4, height = 8 * font.tmHeight / 8;
    EXPECT_EQ(after.bmWidth, width);
    EXPECT_EQ(after.bmHeight, height);
    EXPECT_EQ(after.bmBitsPixel, before.bmBitsPixel);
    EXPECT_EQ(after.bmPlanes, before.bmPlanes);

    old = SelectObject(dc, scaled);
    // Sampled in the middle of each half, away from the seam where stretching may mix the colours.
    EXPECT_EQ(GetPixel(dc, width / 4, height / 2), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, width - 1 - width / 4, height / 2), RGB(0, 0, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(scaled);
    DeleteObject(red);
    DeleteObject(blue);
    EXPECT_EQ(ScaleBitmapToDialogUnits(nullptr), nullptr);
}

// An in-memory dialog template of the given size in dialog units, titled.
std::vector<WORD> DialogTemplate(short width, short height)
{
    // The zero fill also sets the control count to 0. Header, menu, class and title take 9 + 1 + 1
    // + 14 = 25 words, well within the 64.
    std::vector<WORD> t(64, 0);
    auto* d = reinterpret_cast<DLGTEMPLATE*>(t.data());
    d->style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d->cx = width;
    d->cy = height;
    // Menu, class and title follow the fixed header directly and in this order.
    WORD* p = reinterpret_cast<WORD*>(d + 1);
    *p++ = 0;  // no menu
    *p++ = 0;  // the dialog class
    for (const char* c = "Centred click"; *c; ++c)
        *p++ = static_cast<WORD>(*c);
    *p++ = 0;
    return t;
}

TEST(StartupRoutinesTest, TheClickDialogOpensCentredAndEndsWithOneAtALeftClick)
{
    const std::vector<WORD> t = DialogTemplate(120, 60);
    std::atomic<bool> seen{false};
    RECT placed{};
    // Up to 90 s: on a loaded machine the dialog can take seconds to show.
    std::thread clicker([&] {
        for (int i = 0; i < 9000 && !seen; ++i) {
            if (HWND dialog = FindWindowA("#32770", "Centred click")) {
                // The position is read only once the dialog is visible, so that it has had the
                // chance to centre itself.
                if (IsWindowVisible(dialog)) {
                    GetWindowRect(dialog, &placed);
                    seen = true;
                    // Posted rather than sent, so the click arrives through the dialog's own
                    // message loop on the main thread.
                    PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                }
            }
            Sleep(10);
        }
    });
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr),
                                                   reinterpret_cast<const DLGTEMPLATE*>(t.data()),
                                                   nullptr, CenteredClickDialogProc, 0);
    // Joined first, so the clicker has finished writing the rectangle before it is read here.
    clicker.join();
    ASSERT_TRUE(seen);
    EXPECT_EQ(result, 1);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Equal margins on both sides, give or take a pixel for an odd remainder: 301 wide on 1920
    // leaves 809 and 810.
    EXPECT_NEAR(placed.left, screenWidth - placed.right, 1);
    EXPECT_NEAR(placed.top, screenHeight - placed.bottom, 1);
    // A message the procedure does not handle returns 0, which leaves it to the dialog manager.
    EXPECT_EQ(CenteredClickDialogProc(nullptr, WM_PAINT, 0, 0), 0);
}

TEST(StartupRoutinesTest, TheClientAreaBesideTheStripLeavesNinetyPixels)
{
    // A bare popup has no frame, so its client area is the full 300 by 200.
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    // Starts at -1 so that a field left unwritten shows up.
    RECT r = {-1, -1, -1, -1};
    ClientRectBesideStrip(window, &r);
    EXPECT_EQ(r.left, 90);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 200);
    RECT untouched = {1, 2, 3, 4};
    // With no window the rectangle is left as it was, and a null rectangle is accepted too.
    ClientRectBesideStrip(nullptr, &untouched);
    EXPECT_EQ(untouched.left, 1);
    ClientRectBesideStrip(window, nullptr);
    DestroyWindow(window);
}

} // namespace
