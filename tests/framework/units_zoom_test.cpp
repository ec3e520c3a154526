/*
 * Checks the unit conversions, the zoom arithmetic and the scrolling and fitting of the image view
 * against figures worked out by hand. Each test writes its inputs into the fixture's Settings()
 * and then calls the routines, which read them at call time. Zoom routines that take no settings
 * go by the current document, so the same Settings() values reach them. The scrolling tests add a
 * real window and register it as ActiveImageView, because part of the code under test finds its
 * view through that global.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "support/current_design.h"

namespace {

using UnitsZoom = CurrentDesignTest;

TEST_F(UnitsZoom, LengthUnitsToInchesAndBack)
{
    // Codes 9 and 0 have a factor of 1, so they behave like code 1, inches.
    struct Case { int16_t unit; float inchesPerUnit; } cases[] = {
        {1, 1}, {2, 12}, {3, 36}, {4, 63360}, {5, 0.03937f}, {6, 0.3937f}, {7, 3.937f}, {8, 39.37f}, {9, 1}, {0, 1},
    };
    for (const Case& c : cases) {
        Settings()->lengthUnit = c.unit;
        EXPECT_FLOAT_EQ(ConvertLengthUnitToInches(1, Settings()), c.inchesPerUnit) << c.unit;
        // Feeding the factor back must give exactly one unit, so both directions have to use the
        // same factor: for code 2, 12 inches become 1 foot.
        EXPECT_FLOAT_EQ(ConvertInchesToLengthUnit(c.inchesPerUnit, Settings()), 1) << c.unit;
    }
    // The metric factors are the rounded ones: an inch is 25.40005 mm.
    Settings()->lengthUnit = 5;
    EXPECT_NEAR(ConvertInchesToLengthUnit(1, Settings()), 25.40005f, 1e-4f);
    // The second unit code has its own dispatch.
    Settings()->lengthUnit = 1;
    // The first unit stays at inches, so a routine reading the wrong field would return 2 instead
    // of 2 * 39.37 = 78.74.
    Settings()->secondLengthUnit = 8;
    EXPECT_FLOAT_EQ(ConvertSecondUnitToInches(2, Settings()), 78.74f);
    // Without settings the length is taken as inches already and comes back unchanged.
    EXPECT_FLOAT_EQ(ConvertLengthUnitToInches(2, nullptr), 2);
    EXPECT_FLOAT_EQ(ConvertInchesToPoints(2), 144);
}

TEST_F(UnitsZoom, DrawingUnitsAndLengths)
{
    // At scale 36, 72 drawing units span 36 inches, which is 3 feet.
    Settings()->drawingScale = 36;
    Settings()->lengthUnit = 2; // feet
    Settings()->zoom = 0.5f;
    EXPECT_FLOAT_EQ(ConvertDrawingUnitsToLength(72, Settings(), 0), 3);
    // The last argument brings in the zoom, and it multiplies in both directions: 3 becomes 1.5
    // here and 72 becomes 36 below. With the flag set the two routines are therefore not inverses.
    EXPECT_FLOAT_EQ(ConvertDrawingUnitsToLength(72, Settings(), 1), 1.5f);
    EXPECT_FLOAT_EQ(ConvertLengthToDrawingUnits(3, Settings(), 0), 72);
    EXPECT_FLOAT_EQ(ConvertLengthToDrawingUnits(3, Settings(), 1), 36);
    // Null settings return the value as it is, even with the zoom flag set.
    EXPECT_FLOAT_EQ(ConvertLengthToDrawingUnits(3, nullptr, 1), 3);
    EXPECT_FLOAT_EQ(ConvertDrawingUnitsToLength(3, nullptr, 1), 3);
}

TEST_F(UnitsZoom, ZeroDrawingScaleTakesTheDefault)
{
    Settings()->drawingScale = 0;
    Settings()->lengthUnit = 2;
    EXPECT_FLOAT_EQ(ConvertLengthToDrawingUnits(3, Settings(), 0), 72);
    // The default scale serves the calculation only; the stored zero is not overwritten.
    EXPECT_EQ(Settings()->drawingScale, 0);
}

TEST_F(UnitsZoom, ZoomRoutines)
{
    Settings()->zoom = 0.5f;
    EXPECT_FLOAT_EQ(ApplyZoom(10), 5);
    EXPECT_FLOAT_EQ(RemoveZoom(10), 20);
    struct Case { int32_t in, applied, removed; } cases[] = {
        // Rounded as value + 0.5 cut toward zero: -6 + 0.5 gives -5.
        {-3, -1, -5}, {3, 2, 6}, {1, 1, 2}, {-1, 0, -1}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        // At zoom 0.5, applying to -3 gives -1.5 + 0.5 = -1, and removing gives -6 + 0.5 = -5.5,
        // cut to -5. Negative halves thus move towards zero while positive ones move up: 3 gives
        // 1.5 + 0.5 = 2.
        EXPECT_EQ(ApplyZoomRounded(c.in), c.applied) << c.in;
        EXPECT_EQ(RemoveZoomRounded(c.in), c.removed) << c.in;
    }
    float t = 2, l = 4, b = 6, r = 8;
    ApplyZoomToRect(&t, &l, &b, &r);
    EXPECT_FLOAT_EQ(r, 4);
    RemoveZoomFromRect(&t, &l, &b, &r);
    EXPECT_FLOAT_EQ(t, 2);
    int32_t it = 3, il = -3, ib = 5, ir = 40000;
    ApplyZoomToIntRect(&it, &il, &ib, &ir);
    EXPECT_EQ(it, 2);
    EXPECT_EQ(il, -1);
    EXPECT_EQ(ir, 20000);
    Settings()->zoom = 2.0f;
    int16_t st = 20000, sl = 1, sb = -3, sr = 7;
    ApplyZoomToRect16(&st, &sl, &sb, &sr);
    EXPECT_EQ(st, -25536); // 40000 kept to 16 bits
    // -3 doubled is -6, and the added 0.5 makes -5.5, cut to -5: the 16-bit version rounds like
    // the others.
    EXPECT_EQ(sb, -5);
    // Zoom 1 and no document leave values alone.
    Settings()->zoom = 1.0f;
    EXPECT_EQ(ApplyZoomRounded(7), 7);
    CurrentDocument = nullptr;
    EXPECT_FLOAT_EQ(ApplyZoom(10), 10);
    EXPECT_FLOAT_EQ(RemoveZoom(10), 10);
}

TEST_F(UnitsZoom, ZeroZoomNeverDivides)
{
    Settings()->zoom = 0;
    EXPECT_FLOAT_EQ(RemoveZoom(6), 10); // divided by the default 0.6
    EXPECT_EQ(RemoveZoomRounded(6), 10);
    float t = 6, l = 6, b = 6, r = 6;
    RemoveZoomFromRect(&t, &l, &b, &r);
    EXPECT_FLOAT_EQ(b, 10);
    // Only division swaps a zero zoom for the default; multiplying uses the zero as it stands.
    EXPECT_FLOAT_EQ(ApplyZoom(6), 0);
}

TEST_F(UnitsZoom, ZoomOfAPoint)
{
    Settings()->zoom = 2.0f;
    // Zoom scales x and y of the position and of both handles, while z keeps its value, as the 3
    // and the 5 below show.
    PointRecord p{};
    p.position = {1, 2, 3};
    p.incoming = {4, 0, 5};
    p.outgoing = {0, 6, 7};
    ApplyZoomToPoint(&p);
    EXPECT_FLOAT_EQ(p.position.x, 2);
    EXPECT_FLOAT_EQ(p.position.y, 4);
    EXPECT_FLOAT_EQ(p.position.z, 3);
    EXPECT_FLOAT_EQ(p.incoming.x, 8);
    EXPECT_FLOAT_EQ(p.incoming.z, 5);
    EXPECT_FLOAT_EQ(p.outgoing.y, 12);
    ApplyZoomToPoint(nullptr);
}

TEST_F(UnitsZoom, ZoomCapFromTheExtents)
{
    struct Case {
        float top, left, bottom, right, zoom, after;
        bool lowered;
    } cases[] = {
        {-2400, -2400, 2400, 2400, 0.6f, 0.6f, false},
        {-2400, -2400, 2400, 2400, 8.0f, 6.0f, true},   // 32000 / 4800 = 6.67, floored
        {-100, -2400, 100, 2400, 7.0f, 6.0f, true},     // the larger side counts
        {0, 0, 16000, 1000, 3.0f, 2.0f, true},
        // Beyond 32000 the floored cap would be 0: the exact quotient instead.
        {0, 0, 1000, 64000, 3.0f, 0.5f, true},
        // Flat extents measure as the default 4800.
        {0, 0, 0, 0, 8.0f, 6.0f, true},
    };
    for (const Case& c : cases) {
        Settings()->extentTop = c.top;
        Settings()->extentLeft = c.left;
        Settings()->extentBottom = c.bottom;
        Settings()->extentRight = c.right;
        Settings()->zoom = c.zoom;
        // The result tells whether the zoom was lowered. A zoom already under the cap stays: 0.6
        // is below 6, so the first row returns false.
        EXPECT_EQ(LimitZoomToExtents(Settings()), c.lowered) << c.right;
        EXPECT_FLOAT_EQ(Settings()->zoom, c.after) << c.right;
    }
    EXPECT_FALSE(LimitZoomToExtents(nullptr));
}

// The active image view.
class ScrollTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        view_ = CreateOwnContextView(nullptr, 400, 300);
        ASSERT_NE(view_, nullptr);
        ActiveImageView = view_;
    }

    void TearDown() override
    {
        // Cleared before the window goes, so that the global never holds a destroyed handle.
        ActiveImageView = nullptr;
        DestroyWindow(view_);
        CurrentDesignTest::TearDown();
    }

    POINT Origin() { return WindowOrigin(view_); }

    HWND view_ = nullptr;
};

TEST_F(ScrollTest, ScrollToAPointSetsTheOriginWithinTheExtents)
{
    Settings()->zoom = 0.5f;
    struct Case {
        int32_t x, y;
        uint8_t centre;
        LONG ox, oy;
    } cases[] = {
        {100, 50, 0, 50, 25},
        {100, 60, 1, 50 - 200, 30 - 150},  // centred on the client area
        {0, 0, 1, 0, 0},                    // (0, 0) is not centred
        {9000, -9000, 0, 1200, -1199},      // clamped to the zoomed extents (-1199.5 cut)
    };
    for (const Case& c : cases) {
        // The point is zoomed first and half the client area is taken off afterwards: x = 100
        // becomes 50, then 50 - 200 = -150.
        ScrollImageViewTo(view_, Settings(), c.x, c.y, c.centre);
        EXPECT_EQ(Origin().x, c.ox) << c.x;
        EXPECT_EQ(Origin().y, c.oy) << c.y;
    }
    // Takes no window and scrolls ActiveImageView: 200 * 0.5 = 100.
    ScrollViewTo(Settings(), 200, 200, 0);
    EXPECT_EQ(Origin().x, 100);
    // A null window or null settings make the call do nothing, so the origin stays at 100.
    ScrollImageViewTo(nullptr, Settings(), 1, 1, 0);
    ScrollViewTo(nullptr, 1, 1, 0);
    EXPECT_EQ(Origin().x, 100);
}

TEST_F(ScrollTest, ZoomToFitTheExtents)
{
    RECT client{};
    // The expected zoom comes from the measured client area, and the smaller ratio wins so that
    // both directions fit. A height of 300 gives 300 / 4810, about 0.062.
    GetClientRect(view_, &client);
    ZoomToFitExtents(view_, Settings());
    // The extents widened by 5 a side: 4810 drawing units across either way.
    const float expected = std::min(client.right / 4810.0f, client.bottom / 4810.0f);
    EXPECT_FLOAT_EQ(Settings()->zoom, expected);
    // The objects' box comes back empty, so the extents are fitted too.
    Settings()->zoom = 3;
    ZoomToFitObjects(view_, Settings());
    EXPECT_FLOAT_EQ(Settings()->zoom, expected);
    // Scrolled to the box's corner, which lies just outside the extents: clamped to them.
    EXPECT_EQ(Origin().x, static_cast<LONG>(std::trunc(-2400 * expected + 0.5f)));
    EXPECT_EQ(Origin().y, static_cast<LONG>(std::trunc(-2400 * expected + 0.5f)));
}

TEST_F(ScrollTest, ZoomToFitFlatExtentsTakesTheDefaultZoom)
{
    // Inverted by exactly 10, so widening by 5 a side brings the width to -10 + 10 = 0, which
    // cannot be divided by.
    Settings()->extentLeft = 5;
    Settings()->extentRight = -5;
    ZoomToFitExtents(view_, Settings());
    EXPECT_FLOAT_EQ(Settings()->zoom, kDefaultZoom);
}

// The zoom stays positive: damaged extents take the default zoom, and a window without
// client area (minimised) has nothing to fit to and keeps a usable zoom.
TEST_F(ScrollTest, ZoomToFitKeepsTheZoomPositive)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float left, right;   // extents across; top and bottom stay -2400 and 2400
        int clientWidth;
        float zoomBefore, zoomAfter;
    };
    // The inverted rows stay negative after widening: -20 + 10 = -10 and -4800 + 10 = -4790. A
    // starting zoom of 3 tells a zoom left alone from one reset to the default; the last row
    // starts at -2, which may not survive even though there is nothing to fit to.
    const Case cases[] = {
        {"inverted extents", 10, -10, 400, 3, kDefaultZoom},
        {"inverted far apart", 2400, -2400, 400, 3, kDefaultZoom},
        {"NaN extents", nan, 2400, 400, 3, kDefaultZoom},
        {"no client area", -2400, 2400, 0, 3, 3},
        {"no client area, no usable zoom", -2400, 2400, 0, -2, kDefaultZoom},
    };
    for (const Case& c : cases) {
        // A width of 0 also sets the height to 0, leaving no client area either way.
        SetWindowPos(view_, nullptr, 0, 0, c.clientWidth, c.clientWidth ? 300 : 0,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Settings()->extentLeft = c.left;
        Settings()->extentRight = c.right;
        Settings()->zoom = c.zoomBefore;
        ZoomToFitExtents(view_, Settings());
        EXPECT_FLOAT_EQ(Settings()->zoom, c.zoomAfter) << c.what;
    }
}

} // namespace
