// The readout palette's text band is erased and written where the readout shows.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/frame_window.h"
#include "framework/readout_text.h"
#include "support/current_design.h"

namespace {

using ReadoutTextTest = CurrentDesignTest;

// A green popup stands in as the readout palette, so pixels that the erase touched differ from
// those it left. The test draws and reads through the same DC.
TEST_F(ReadoutTextTest, TheBandIsErasedInTheFaceColourAndTheRestIsLeft)
{
    HWND saved = ReadoutPalette;
    ReadoutPalette = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 30, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(ReadoutPalette, nullptr);
    UpdateWindow(ReadoutPalette);
    HDC dc = GetDC(ReadoutPalette);
    const RECT all = {0, 0, 700, 30};
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(dc, &all, green);
    GdiFlush();

    ShowReadoutText();
    GdiFlush();
    // The probes pin down the band: 502,5 and 642,15 are its first and last pixels, and the four
    // outside points lie one pixel beyond its left, right, top and bottom edges.
    const COLORREF face = GetPixel(dc, 502, 5);
    // The display may not hold the exact face colour, so the nearest one it can show is expected.
    EXPECT_EQ(face, GetNearestColor(dc, GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(GetPixel(dc, 642, 15), face);
    for (const POINT outside : {POINT{501, 10}, POINT{643, 10}, POINT{560, 4}, POINT{560, 16}})
        EXPECT_EQ(GetPixel(dc, outside.x, outside.y), RGB(0, 160, 0)) << outside.x << "," << outside.y;

    // Without a design the band is left alone.
    FillRect(dc, &all, green);
    GdiFlush();
    // The document is taken away for this one call and put back before the check, as the fixture
    // still needs it.
    DocumentRecord* document = CurrentDocument;
    CurrentDocument = nullptr;
    ShowReadoutText();
    CurrentDocument = document;
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, 560, 10), RGB(0, 160, 0));

    ReleaseDC(ReadoutPalette, dc);
    DeleteObject(green);
    DestroyWindow(ReadoutPalette);
    ReadoutPalette = saved;
}

} // namespace
