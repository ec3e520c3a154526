/*
 * Checks three ways of adjusting a point: snapping model coordinates to the grid, snapping a
 * screen point to the zoomed grid, and keeping a dragged point within bounds. The functions read
 * their spacing, zoom, extents and locks from the document's settings, which each test alters
 * through the shared pointer before calling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/grid_snap.h"
#include "support/records_fixture.h"

namespace {

// Lengths in inches at a drawing scale of 72: one inch is one drawing unit.
class SnappingTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        s = document->settings;
        s->drawingScale = 72.0f;
        s->lengthUnit = 1;
        s->zoom = 1.0f;
    }

    DesignSettings* s = nullptr;
};

TEST_F(SnappingTest, GridSnapFloorsTheTruncatedValueAndNeverTouchesY)
{
    // The value is cut to a 16-bit integer first, then floored to a multiple of the spacing. So
    // -12.9 becomes -12 and stays there, while -13 floors to -24. Out of range input saturates:
    // 40000 becomes 32767 and then 2730 x 12 = 32760; -1e9 becomes -32768 and then -2731 x 12 =
    // -32772.
    s->snapSpacing[0] = s->snapSpacing[1] = 12.0f;
    const struct {
        float in, out;
    } cases[] = {{23.7f, 12.0f}, {-0.5f, 0.0f}, {-12.9f, -12.0f}, {-13.0f, -24.0f}, {24.0f, 24.0f}, {11.99f, 0.0f},
                 {40000.0f, 32760.0f}, {-1e9f, -32772.0f}};
    for (const auto& c : cases) {
        float x = c.in, y = 55.5f, z = c.in;
        EXPECT_TRUE(SnapPointToGrid(s, &x, &y, &z));
        EXPECT_FLOAT_EQ(x, c.out) << c.in;
        EXPECT_FLOAT_EQ(z, c.out) << c.in;
        EXPECT_FLOAT_EQ(y, 55.5f);
    }
    float x = std::numeric_limits<float>::quiet_NaN(), y = 0, z = 3;
    EXPECT_TRUE(SnapPointToGrid(s, &x, &y, &z));
    EXPECT_FLOAT_EQ(x, 0.0f) << "not a number snaps as 0";
    // A zero spacing on one axis turns snapping off for both, and the coordinates must come back
    // unchanged.
    s->snapSpacing[1] = 0.0f;
    x = 23.7f, z = 23.7f;
    EXPECT_FALSE(SnapPointToGrid(s, &x, &y, &z));
    EXPECT_FLOAT_EQ(x, 23.7f);
    EXPECT_FLOAT_EQ(z, 23.7f);
}

TEST_F(SnappingTest, ScreenSnapRoundsToTheNearestZoomedLine)
{
    s->snapSpacing[0] = 12.0f;
    s->snapSpacing[1] = 10.0f;
    s->zoom = 2.0f;
    float out[2] = {};
    ASSERT_TRUE(SnapScreenPointToGrid(s, 35.0f, -14.0f, out));
    EXPECT_FLOAT_EQ(out[0], 24.0f);
    EXPECT_FLOAT_EQ(out[1], -20.0f);
    ASSERT_TRUE(SnapScreenPointToGrid(s, 37.0f, -9.0f, out));
    EXPECT_FLOAT_EQ(out[0], 48.0f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
    s->snapSpacing[0] = 0.0f;
    EXPECT_FALSE(SnapScreenPointToGrid(s, 35.0f, -14.0f, out));
}

TEST_F(SnappingTest, DragPointsStayInTheExtentsAndOnTheAnchorsSideOfLockedOrigins)
{
    s->extentTop = -100;      // y or z minimum
    s->extentLeft = -200;     // x minimum
    s->extentBottom = 100;
    s->extentRight = 200;
    // The fences stand at x = 10, y = 5 and z = -20, and each acts only while its lock flag is
    // set.
    s->referencePlane = Vector3{10.0f, 5.0f, -20.0f};
    const struct {
        int16_t plane;
        uint8_t lockY, lockZ, lockX;
        Vector3 anchor, point, expected;
    } cases[] = {
        // Range clamps per plane; plane 1 and 3 only raise y.
        {2, 0, 0, 0, {0, 0, 0}, {-300, 7, 150}, {-200, 7, 100}},
        {2, 0, 0, 0, {0, 0, 0}, {250, -999, -150}, {200, -999, -100}},
        {1, 0, 0, 0, {0, 0, 0}, {-300, -150, 999}, {-200, -100, 999}},
        {1, 0, 0, 0, {0, 0, 0}, {0, 5000, 0}, {0, 5000, 0}},
        {3, 0, 0, 0, {0, 0, 0}, {999, -150, 150}, {999, -100, 100}},
        // Fences: the point may not cross the origin line from the anchor's side.
        {2, 0, 0, 1, {50, 0, 0}, {-30, 0, 0}, {10, 0, 0}},
        {2, 0, 0, 1, {-50, 0, 0}, {30, 0, 0}, {10, 0, 0}},
        {2, 0, 0, 1, {50, 0, 0}, {30, 0, 0}, {30, 0, 0}},
        {2, 0, 1, 0, {0, 0, -50}, {0, 0, 0}, {0, 0, -20}},
        {2, 0, 0, 0, {50, 0, 0}, {-30, 0, 0}, {-30, 0, 0}},
        {1, 1, 0, 0, {0, 8, 0}, {0, -40, 0}, {0, 5, 0}},
        {3, 1, 1, 0, {0, 8, -50}, {0, 9, 30}, {0, 9, -20}},
        // 16-bit truncation: 10.7 is on the line 10, so nothing crosses.
        {2, 0, 0, 1, {50, 0, 0}, {10.7f, 0, 0}, {10.7f, 0, 0}},
        {2, 0, 0, 1, {50, 0, 0}, {9.5f, 0, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases) {
        // The view kind picks the axes that are limited: 1 takes x and y, 2 takes x and z, 3 takes
        // y and z.
        s->viewKind = c.plane;
        s->toolPointFlag = c.lockY;
        s->toolFlag25 = c.lockZ;
        s->toolFlag26 = c.lockX;
        // The clamp works in place, so it gets a copy. All three coordinates are compared to show
        // that the axis outside the plane is left alone.
        Vector3 p = c.point;
        ClampDragPoint(s, c.anchor, &p);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.plane << " " << c.point.x;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.plane << " " << c.point.y;
        EXPECT_FLOAT_EQ(p.z, c.expected.z) << c.plane << " " << c.point.z;
    }
}

} // namespace
