/*
 * Checks plane geometry helpers against values that can be worked out by hand: distances,
 * direction angles, bearings, slopes, line crossings and perpendicular feet. Coordinates are those
 * of a screen, with y growing downwards, while angles run counter-clockwise from the right in
 * radians. Slopes, crossings and feet come in a rounded variant, which takes nearly vertical lines
 * as vertical, and an exact one; the tables run both and show where they part. Cases without a
 * numeric answer are expected to give fixed sentinel values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/plane_geometry.h"

namespace {

constexpr float Pi = 3.14159265f;

TEST(PlaneGeometry, DistancesAreHandCheckable)
{
    EXPECT_FLOAT_EQ(ComputeDistance2D(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(ComputeDistance2D(-1, -1, -1, -1), 0.0f);
    EXPECT_FLOAT_EQ(ComputeDistance3D(0, 0, 0, 2, 3, 6), 7.0f);
}

TEST(PlaneGeometry, DirectionAngleRunsCounterClockwiseOnScreen)
{
    struct Case { float x2, y2, angle, distance; } cases[] = {
        {1, 0, 0.0f, 1.0f},
        {1, -1, Pi / 4, std::sqrt(2.0f)},        // up and right
        {1, 1, 2 * Pi - Pi / 4, std::sqrt(2.0f)}, // lower: the second half turn
        {0, -2, Pi / 2, 2.0f},                    // straight up
        {0, 2, 3 * Pi / 2, 2.0f},                 // straight down
        {-3, 0, Pi, 3.0f},
    };
    for (const Case& c : cases) {
        // No distance is negative, so -1 shows up if the result is never written.
        float d = -1;
        EXPECT_NEAR(ComputeDirectionAngle(0, 0, c.x2, c.y2, &d), c.angle, 1e-5f) << c.x2 << "," << c.y2;
        EXPECT_NEAR(d, c.distance, 1e-5f);
    }
    float d = -1;
    EXPECT_EQ(ComputeDirectionAngle(5, 5, 5, 5, &d), 0.0f);
    EXPECT_EQ(d, 0.0f);
    // Without a place for the distance the angle is 0 as well, not the 7/4 pi that this direction
    // would have.
    EXPECT_EQ(ComputeDirectionAngle(0, 0, 1, 1, nullptr), 0.0f);
}

TEST(PlaneGeometry, PolarOffsetInvertsTheDirectionAngle)
{
    // One angle from each quadrant, so a wrong sign in either offset or a lost half turn shows up.
    for (float a : {0.3f, 1.9f, 3.5f, 5.9f}) {
        float u = 0, v = 0, d = 0;
        ComputePolarOffset(a, 10.0f, &u, &v);
        EXPECT_NEAR(ComputeDirectionAngle(0, 0, u, v, &d), a, 1e-5f);
        EXPECT_NEAR(d, 10.0f, 1e-5f);
    }
}

TEST(PlaneGeometry, BearingTurnsAnglesIntoCompassDegrees)
{
    // The bearing is 90 minus the angle in degrees, brought into range by a full turn: pi gives 90
    // - 180 = -90, hence 270. Half a radian is 28.65 degrees, leaving 61.35, which rounds to 61.
    struct Case { float angle; int16_t bearing; } cases[] = {
        {0.0f, 90}, {Pi, 270}, {-Pi / 2, 180}, {Pi / 4, 45}, {0.5f, 61},
        // The float nearest pi / 2 lies a hair above it: just under 360, which rounds to 360.
        {Pi / 2, 360},
    };
    for (const Case& c : cases) {
        int16_t b = -1;
        ConvertAngleToBearing(c.angle, &b);
        EXPECT_EQ(b, c.bearing) << c.angle;
    }
}

TEST(PlaneGeometry, SlopesAndTheVerticalSentinel)
{
    // The run counts as vertical at 0.4 and -1.4 but not at 0.5 and -1.5, as if a half were added
    // and the fraction cut off. The division still uses the unrounded run: 5 / 0.5 is 10.
    EXPECT_EQ(ComputeSlopeRounded(0, 0, 0.4f, 5), VerticalSlope);
    EXPECT_EQ(ComputeSlopeRounded(0, 0, -1.4f, 5), VerticalSlope);
    EXPECT_FLOAT_EQ(ComputeSlopeRounded(0, 0, 0.5f, 5), 10.0f);
    EXPECT_FLOAT_EQ(ComputeSlopeRounded(0, 0, -1.5f, 3), -2.0f);
    EXPECT_FLOAT_EQ(ComputeSlopeExact(0, 0, 0.4f, 5), 12.5f);
    EXPECT_EQ(ComputeSlopeExact(2, 0, 2, 5), VerticalSlope);
    // The intercept is y minus slope times x: 7 - 2 * 3 = 1.
    EXPECT_FLOAT_EQ(ComputeLineIntercept(2, 7, 3), 1.0f);
}

TEST(PlaneGeometry, LineIntersections)
{
    struct Case {
        float x1, y1, x2, y2, x3, y3, x4, y4, x, y;
        bool exact;
    } cases[] = {
        // y = x and y = -x + 4 cross at (2, 2).
        {0, 0, 4, 4, 0, 4, 4, 0, 2, 2, false},
        {0, 0, 4, 4, 0, 4, 4, 0, 2, 2, true},
        // The vertical x = 3 with y = 2x + 1, either way round.
        {3, 0, 3, 10, 0, 1, 1, 3, 3, 7, false},
        {0, 1, 1, 3, 3, 0, 3, 10, 3, 7, false},
        // Parallel lines and two verticals give the sentinel.
        {0, 0, 1, 1, 0, 5, 1, 6, NoIntersectionX, NoIntersectionY, false},
        {0, 0, 0, 1, 5, 0, 5, 1, NoIntersectionX, NoIntersectionY, false},
        {0, 0, 0, 1, 5, 0, 5, 1, NoIntersectionX, NoIntersectionY, true},
        // Slopes 1 and 1.0005: parallel when rounded, crossing at x = 2000 when exact.
        {0, 0, 1000, 1000, 0, -1, 1000, 999.5f, NoIntersectionX, NoIntersectionY, false},
        {0, 0, 1000, 1000, 0, -1, 1000, 999.5f, 2000, 2000, true},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        (c.exact ? IntersectLinesExact : IntersectLines)(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y);
        // The tolerance is wide for the crossing at 2000. The slopes there differ by only 0.0005,
        // so one float step in a slope near 1, about 1.2e-7, moves the crossing by roughly half a
        // unit.
        EXPECT_NEAR(x, c.x, 1.0f) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
        EXPECT_NEAR(y, c.y, 1.0f);
    }
}

TEST(PlaneGeometry, FootOfThePerpendicular)
{
    // In the last row the point (0, 5) projects onto the direction (10, 5) at 25 / 125 = 0.2 of
    // its length, which is (2, 1).
    struct Case { float x1, y1, x2, y2, px, py, x, y; } cases[] = {
        {0, 0, 10, 0, 5, 5, 5, 0},   // horizontal line
        {2, 0, 2, 10, 5, 5, 2, 5},   // vertical line
        {0, 0, 4, 4, 4, 0, 2, 2},    // diagonal
        {0, 0, 10, 5, 0, 5, 2, 1},
    };
    for (const Case& c : cases) {
        for (bool exact : {false, true}) {
            float x = -1, y = -1;
            (exact ? ProjectPointOntoLineExact : ProjectPointOntoLine)(c.x1, c.y1, c.x2, c.y2, c.px, c.py, &x, &y);
            EXPECT_NEAR(x, c.x, 1e-4f);
            EXPECT_NEAR(y, c.y, 1e-4f);
        }
    }
    // The rounded variant takes an almost vertical line as vertical.
    float x = 0, y = 0;
    // A run of 0.3 rounds to nothing, so the foot keeps the line's first x and the point's own y.
    // The true foot would lie near (2.15, 5.09).
    ProjectPointOntoLine(2, 0, 2.3f, 10, 5, 5, &x, &y);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST(PlaneGeometry, NullResultPointersChangeNothing)
{
    // Where one result pointer is null, the other must not be written either, so x keeps its 9
    // through the calls that are given its address.
    float x = 9;
    IntersectLines(0, 0, 1, 1, 0, 1, 1, 0, &x, nullptr);
    ProjectPointOntoLine(0, 0, 1, 1, 0, 1, nullptr, &x);
    ComputePolarOffset(1, 1, &x, nullptr);
    ConvertAngleToBearing(1, nullptr);
    EXPECT_EQ(x, 9.0f);
}

} // namespace
