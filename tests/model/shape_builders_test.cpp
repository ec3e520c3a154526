/*
 * Checks the builders that turn corner, box or point arguments into finished design objects:
 * multigons, rectangles, lines, arcs, pies, ovals, polygons and polylines grown point by point.
 * The tests read back the point list, the bounds and the style, and they cover the arguments for
 * which a builder gives no object. Builders that take a layer link their object into it, whereas
 * arcs come back without one and are deleted by the test. Angles are compared as seen on screen,
 * where y points down, so 90 degrees lies above the centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/layer_design_fixture.h"
#include "model/shape_builders.h"

namespace {

// Distances are compared with this tolerance because the corners come from single-precision sines
// and cosines.
constexpr float kTolerance = 1e-3f;
// Pi divided by 180.
constexpr double kRadiansPerDegree = 0.017453292519943295;

using ShapeBuildersTest = LayerDesignTest;

// Screen angle of a point about a centre, degrees 0..360, with y pointing down.
float ScreenAngle(const Vector3& p, float cx, float cy)
{
    // y is negated because it grows downwards: the point (0, -10) about the origin gives atan2(10,
    // 0), which is 90 degrees.
    float degrees = static_cast<float>(std::atan2(-(p.y - cy), p.x - cx) / kRadiansPerDegree);
    // atan2 gives -180 to 180, so the lower half is moved up by a full turn: -90 becomes 270. The
    // small margin keeps an angle of 0 that rounding has made slightly negative from turning into
    // nearly 360.
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

TEST_F(ShapeBuildersTest, MultigonCornersStepFromTheGivenCorner)
{
    // The centre is (0, 0) and the given corner is (10, 0), which sets both the radius and the
    // starting angle.
    DesignObject* hexagon = BuildMultigonObject(0, 0, 10, 0, layer_, 6, 0, 4.0f);
    ASSERT_NE(hexagon, nullptr);
    EXPECT_EQ(hexagon->kind, KindMultigon);
    EXPECT_EQ(hexagon->closed, 1);
    EXPECT_EQ(layer_->firstObject, hexagon);
    std::vector<PointRecord*> points = Points(hexagon);
    ASSERT_EQ(points.size(), 6u);
    // Six sides make steps of 60 degrees. The first stored point is one step past the given
    // corner, and the given corner itself comes last.
    const float angles[6] = {60, 120, 180, 240, 300, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(ScreenAngle(points[i]->position, 0, 0), angles[i], 1e-2f) << i;
        EXPECT_FLOAT_EQ(points[i]->position.z, 4.0f);
        EXPECT_EQ(points[i]->selected, 1);
    }
    EXPECT_NEAR(points[5]->position.x, 10.0f, kTolerance);
    EXPECT_NEAR(points[5]->position.y, 0.0f, kTolerance);
    // 90 degrees lies above the centre on screen.
    DesignObject* square = BuildMultigonObject(0, 0, 10, 0, layer_, 4, 0, 0.0f);
    EXPECT_NEAR(square->firstPoint->position.y, -10.0f, kTolerance);
    // View bounds: the box of the circle through the corners, each side + 0.5 cut
    // toward zero, so -10 becomes -9.
    EXPECT_FLOAT_EQ(hexagon->viewBounds.top, -9.0f);
    EXPECT_FLOAT_EQ(hexagon->viewBounds.left, -9.0f);
    EXPECT_FLOAT_EQ(hexagon->viewBounds.bottom, 10.0f);
    EXPECT_FLOAT_EQ(hexagon->viewBounds.right, 10.0f);
    // A missing layer and a side count of 0 are refused with null.
    EXPECT_EQ(BuildMultigonObject(0, 0, 10, 0, nullptr, 6, 0, 0.0f), nullptr);
    EXPECT_EQ(BuildMultigonObject(0, 0, 10, 0, layer_, 0, 0, 0.0f), nullptr);
}

TEST_F(ShapeBuildersTest, MultigonOfTheMostSidesEnds)
{
    // 32767 is the largest signed 16-bit value. A counter of that width would wrap to -32768 on
    // stepping past it, and a loop that waits for a larger number would not end.
    DesignObject* round = BuildMultigonObject(0, 0, 10, 0, layer_, 32767, 0, 0.0f);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->pointCount, 32767);
    std::vector<PointRecord*> points = Points(round);
    ASSERT_EQ(points.size(), 32767u);
    // The last corner closes the turn on the given corner, within the rounding of
    // 32767 angle steps summed in single precision.
    EXPECT_NEAR(points.back()->position.x, 10.0f, 0.05f);
    EXPECT_NEAR(points.back()->position.y, 0.0f, 0.05f);
}

TEST_F(ShapeBuildersTest, PenAndColoursFromSettingsOrFixedDefaults)
{
    // These values differ from the fixed defaults checked further down, so the two sources cannot
    // be confused.
    Settings()->penColor = Rgb16{7, 8, 9};
    Settings()->brushColor = Rgb16{1, 2, 3};
    Settings()->penWidth = 4;
    Settings()->penStyle = 9;
    DesignObject* styled = BuildRectangleObject(0, 0, 10, 5, layer_, 1);
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->penColor.blue, 9);
    EXPECT_EQ(styled->brushColor.red, 1);
    EXPECT_FLOAT_EQ(styled->penWidth, 4.0f);
    EXPECT_EQ(styled->penStyle, 9);
    EXPECT_EQ(styled->fillMode, 1);
    // The settings still hold the values from above. With 0 as the last argument they are ignored,
    // and the pen falls back to width 1 and style 6.
    DesignObject* plain = BuildRectangleObject(0, 0, 10, 5, layer_, 0);
    EXPECT_EQ(plain->penColor.red, 0xFFFF);
    EXPECT_EQ(plain->brushColor.red, 0);
    EXPECT_FLOAT_EQ(plain->penWidth, 1.0f);
    EXPECT_EQ(plain->penStyle, 6);
    EXPECT_EQ(plain->fillMode, 0);
}

TEST_F(ShapeBuildersTest, RectangleLineAndRoundedNormalisedBounds)
{
    // The corners are given in reverse, right before left and bottom before top. The points keep
    // that order, starting at the first given corner, while the bounds are put in order.
    DesignObject* rectangle = BuildRectangleObject(10.6f, 8.2f, -3.4f, 2.5f, layer_, 0);
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->kind, KindRectangle);
    const float expected[4][2] = {{10.6f, 8.2f}, {-3.4f, 8.2f}, {-3.4f, 2.5f}, {10.6f, 2.5f}};
    std::vector<PointRecord*> points = Points(rectangle);
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(points[i]->position.x, expected[i][0]);
        EXPECT_FLOAT_EQ(points[i]->position.y, expected[i][1]);
    }
    // Each coordinate + 0.5 cut toward zero, then ordered.
    EXPECT_FLOAT_EQ(rectangle->viewBounds.top, 3.0f);
    EXPECT_FLOAT_EQ(rectangle->viewBounds.left, -2.0f);
    EXPECT_FLOAT_EQ(rectangle->viewBounds.bottom, 8.0f);
    EXPECT_FLOAT_EQ(rectangle->viewBounds.right, 11.0f);
    // Two equal corners span nothing, so no object is made; the line below follows the same rule.
    EXPECT_EQ(BuildRectangleObject(1, 1, 1, 1, layer_, 0), nullptr);

    DesignObject* line = BuildLineObject(0, 0, 5, 5, layer_, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, KindLine);
    EXPECT_EQ(line->closed, 0);
    EXPECT_EQ(Points(line).size(), 2u);
    EXPECT_EQ(BuildLineObject(2, 2, 2, 2, layer_, 0), nullptr);
}

TEST_F(ShapeBuildersTest, ArcSegmentsRunFromTheEndOfTheSweepBackToItsStart)
{
    struct Case {
        // The sweep is split into equal segments no wider than largest, in degrees.
        float start, sweep, largest;
        // One more than the number of segments: 90 / 30 is 3 segments and 4 points, and 180 / 90
        // is 2 segments and 3 points. A sweep of 10 with a limit of 45 stays whole and has 2
        // points.
        size_t points;
    } cases[] = {
        {0, 90, 30, 4},
        {20, 10, 45, 2},
        {0, 180, 90, 3},
        {10, 90, 0, 2},   // no split asked for
        {10, 90, std::numeric_limits<float>::quiet_NaN(), 2},   // nor with no angle at all
        {10, 90, std::numeric_limits<float>::infinity(), 2},
    };
    for (const Case& c : cases) {
        DesignObject* arc = BuildArcObject(-10, -10, 10, 10, c.start, c.sweep, 2.0f, 1, c.largest);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->kind, KindArc);
        // No layer holds the arc, so the test must delete it at the end of the loop.
        EXPECT_EQ(arc->layer, nullptr);
        std::vector<PointRecord*> points = Points(arc);
        ASSERT_EQ(points.size(), c.points) << c.sweep << " / " << c.largest;
        // The list runs backwards: for start 20 and sweep 10, the first point is at 30 degrees and
        // the last at 20.
        EXPECT_NEAR(ScreenAngle(points.front()->position, 0, 0), c.start + c.sweep, 1e-2f);
        EXPECT_NEAR(ScreenAngle(points.back()->position, 0, 0), c.start, 1e-2f);
        for (PointRecord* p : points) {
            EXPECT_NEAR(std::hypot(p->position.x, p->position.y), 10.0f, kTolerance);
            EXPECT_EQ(p->kind, 5);
            EXPECT_FLOAT_EQ(p->position.z, 2.0f);
        }
        DeleteObject(arc);
    }
    // The view kind is given back.
    EXPECT_EQ(Settings()->viewKind, 2);
}

TEST_F(ShapeBuildersTest, ArcMidpointLiesOnTheCircle)
{
    DesignObject* arc = BuildQuarterArcObject(-10, -10, 10, 10, 0, 90, 0, 1);
    ASSERT_NE(arc, nullptr);
    std::vector<PointRecord*> points = Points(arc);
    ASSERT_EQ(points.size(), 2u);
    // The Hermite segment's middle: (p0 + p1) / 2 + (t0 - t1) / 8.
    const Vector3 &p0 = points[0]->position, &p1 = points[1]->position;
    // At t = 0.5 the Hermite weights are 1/2 for each end point, 1/8 for the outgoing tangent and
    // -1/8 for the incoming one.
    const Vector3 &t0 = points[0]->outgoing, &t1 = points[1]->incoming;
    const float mx = (p0.x + p1.x) / 2 + (t0.x - t1.x) / 8;
    const float my = (p0.y + p1.y) / 2 + (t0.y - t1.y) / 8;
    // The chord's middle lies only about 7.07 from the centre, so the tangents have to push the
    // curve out by about 2.93. That takes a tangent length of about 16.57, and a wrong length
    // would show here first.
    EXPECT_NEAR(std::hypot(mx, my), 10.0f, 0.01f);
    DeleteObject(arc);
}

TEST_F(ShapeBuildersTest, WideArcBoxIsSquashedVertically)
{
    // A full turn with a limit of 90 makes 4 segments and 5 points, the last of which falls on the
    // same place as the first.
    DesignObject* arc = BuildArcObject(0, 0, 40, 20, 0, 360, 0, 1, 90);
    ASSERT_NE(arc, nullptr);
    std::vector<PointRecord*> points = Points(arc);
    ASSERT_EQ(points.size(), 5u);
    // Points at 0, 270, 180, 90 and 0 degrees of a circle of radius 20 about (20, 10),
    // its vertical offsets halved.
    const float expected[5][2] = {{40, 10}, {20, 20}, {0, 10}, {20, 0}, {40, 10}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i]->position.x, expected[i][0], kTolerance) << i;
        EXPECT_NEAR(points[i]->position.y, expected[i][1], kTolerance) << i;
    }
    // A round circle of radius 20 about y = 10 would reach 30; squashing it to the box's height
    // brings the lowest point to 20.
    EXPECT_NEAR(arc->modelBox.maxY, 20.0f, 0.1f);
    DeleteObject(arc);
}

TEST_F(ShapeBuildersTest, ArcPlaneModesAndMissingArguments)
{
    DesignObject* plan = BuildArcObject(-10, -10, 10, 10, 0, 90, 3.0f, 2, 90);
    ASSERT_NE(plan, nullptr);
    // y and z exchanged: the arc lies in x and z at height 3.
    EXPECT_NEAR(plan->firstPoint->position.z, -10.0f, kTolerance);
    EXPECT_NEAR(plan->firstPoint->position.y, 3.0f, kTolerance);
    DeleteObject(plan);
    // A sweep of 0 still gives an object, just one without points, whereas a box without size or a
    // missing document gives null.
    DesignObject* empty = BuildArcObject(-10, -10, 10, 10, 0, 0, 0, 1, 90);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->firstPoint, nullptr);
    DeleteObject(empty);
    EXPECT_EQ(BuildArcObject(5, 5, 5, 5, 0, 90, 0, 1, 90), nullptr);
    CurrentDocument = nullptr;
    EXPECT_EQ(BuildArcObject(-10, -10, 10, 10, 0, 90, 0, 1, 90), nullptr);
    // Put back so that the fixture finds its document again when it tears down.
    CurrentDocument = document_;
}

TEST_F(ShapeBuildersTest, PieEndsWithItsCentre)
{
    DesignObject* pie = BuildPieObject(-10, -10, 10, 10, 0, 90, layer_, 0);
    ASSERT_NE(pie, nullptr);
    std::vector<PointRecord*> points = Points(pie);
    // The arc's points lie at 90, 45 and 0 degrees, and the centre follows as the fourth, marked
    // by kind 4.
    ASSERT_EQ(points.size(), 4u);   // a sweep of 90 makes 2 segments
    EXPECT_EQ(points.back()->kind, 4);
    EXPECT_VEC_NEAR(points.back()->position, 0, 0, 0, 0);
    EXPECT_NEAR(ScreenAngle(points[1]->position, 0, 0), 45.0f, 1e-2f);
    EXPECT_EQ(layer_->firstObject, pie);
}

TEST_F(ShapeBuildersTest, OvalRunsTopRightBottomLeft)
{
    DesignObject* oval = BuildOvalObject(0, 0, 20, 10, layer_, 0);
    ASSERT_NE(oval, nullptr);
    EXPECT_EQ(oval->kind, KindOval);
    EXPECT_EQ(oval->closed, 1);
    std::vector<PointRecord*> points = Points(oval);
    ASSERT_EQ(points.size(), 4u);
    const float expected[4][2] = {{10, 0}, {20, 5}, {10, 10}, {0, 5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i]->position.x, expected[i][0], kTolerance) << i;
        EXPECT_NEAR(points[i]->position.y, expected[i][1], kTolerance) << i;
        // Plain points: only the arc builders make arc points.
        EXPECT_EQ(points[i]->kind, 1) << i;
        // With equal incoming and outgoing tangents, the curve passes through the point without a
        // corner.
        EXPECT_VEC_NEAR(points[i]->incoming, points[i]->outgoing.x, points[i]->outgoing.y,
                        points[i]->outgoing.z, 0);
    }
    // Clockwise on screen: right at the top, down at the right end.
    EXPECT_GT(points[0]->outgoing.x, 0.0f);
    EXPECT_NEAR(points[0]->outgoing.y, 0.0f, kTolerance);
    EXPECT_GT(points[1]->outgoing.y, 0.0f);
    EXPECT_LT(points[2]->outgoing.x, 0.0f);
    EXPECT_LT(points[3]->outgoing.y, 0.0f);
}

TEST_F(ShapeBuildersTest, PolygonWithASecondRing)
{
    const Vector3 ring[3] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    const Vector3 lifted[3] = {{0, 5, 0}, {10, 5, 0}, {10, 5, 10}};
    const Vector3 zeros[3] = {};
    // Positions of both rings come first, then the two tangent arrays of the first ring and those
    // of the second. The count of 3 is per ring, so the object has 6 points.
    DesignObject* polygon = BuildPolygonObject(ring, lifted, zeros, zeros, zeros, zeros, 3, layer_, 0);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->kind, KindPolygon);
    EXPECT_EQ(polygon->ringCount, 2);
    std::vector<PointRecord*> points = Points(polygon);
    ASSERT_EQ(points.size(), 6u);
    // Index 3 is the first point of the second ring, which follows the whole first ring in the
    // list.
    EXPECT_FLOAT_EQ(points[3]->position.y, 5.0f);
    EXPECT_FLOAT_EQ(points[0]->position.y, 0.0f);
    // The ring is flat in y, which selects the plan.
    EXPECT_EQ(polygon->planeCode, 2);
    // The second ring closed: 10 + 10 + 10 sqrt 2.
    EXPECT_NEAR(points[4]->ringLength, 34.142136f, 1e-4f);

    // Second-ring positions without their tangents make one ring.
    DesignObject* single = BuildPolygonObject(ring, lifted, zeros, zeros, nullptr, nullptr, 3, layer_, 0);
    EXPECT_EQ(single->ringCount, 1);
    EXPECT_EQ(Points(single).size(), 3u);
    // The first ring's tangents are required: one missing array gives no object, unlike a missing
    // second ring.
    EXPECT_EQ(BuildPolygonObject(ring, nullptr, nullptr, zeros, nullptr, nullptr, 3, layer_, 0), nullptr);

    DesignObject* polyline = BuildPolylineObject(ring, nullptr, zeros, zeros, nullptr, nullptr, 3, layer_, 0);
    EXPECT_EQ(polyline->kind, KindPolyline);
    EXPECT_EQ(polyline->closed, 0);
    EXPECT_FLOAT_EQ(polyline->modelBox.maxX, 10.0f);
}

TEST_F(ShapeBuildersTest, PolylinePointByPoint)
{
    // The polyline below picks up this word as its categoryBits, while the curve further down,
    // built from the same settings, gets 0.
    Settings()->categoryWords[9] = 4;
    DesignObject* polyline = ExtendPolylineObject(nullptr, 3, 4, 0, layer_, kExtendStart, 0);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->firstPoint->selected, 0);
    EXPECT_EQ(polyline->categoryBits, 4u);
    // Starting places one point at x = 3 but leaves the bounds at 0; adding the next point renews
    // them and brings the model box to 9.
    EXPECT_FLOAT_EQ(polyline->viewBounds.right, 0.0f);   // not renewed yet
    EXPECT_EQ(ExtendPolylineObject(polyline, 9, 8, 0, layer_, kExtendAddPoint, 0), polyline);
    EXPECT_EQ(Points(polyline).size(), 2u);
    EXPECT_FLOAT_EQ(polyline->modelBox.maxX, 9.0f);
    EXPECT_EQ(ExtendPolylineObject(polyline, 0, 0, 0, layer_, kExtendFinish, 0), polyline);
    // A step other than the three named ones gives null, and so does a missing layer. The result
    // is therefore not a reliable handle to the object, which still exists.
    EXPECT_EQ(ExtendPolylineObject(polyline, 0, 0, 0, layer_, 4, 0), nullptr);
    EXPECT_EQ(ExtendPolylineObject(polyline, 0, 0, 0, nullptr, kExtendAddPoint, 0), nullptr);

    DesignObject* curve = ExtendCurveObject(nullptr, 0, 0, 0, layer_, kExtendStart, 0, 1);
    EXPECT_EQ(curve->categoryBits, 0u);
    ExtendCurveObject(curve, 10, 0, 10, layer_, kExtendAddPoint, 0, 1);
    ExtendCurveObject(curve, 20, 0, 0, layer_, kExtendAddPoint, 0, 1);
    ExtendCurveObject(curve, 0, 0, 0, layer_, kExtendFinish, 0, 1);
    // The middle point of the open curve is smoothed in the plan: 0.8 x (20 - 0).
    EXPECT_NEAR(PointAt(curve, 1)->outgoing.x, 16.0f, kTolerance);
    EXPECT_FLOAT_EQ(PointAt(curve, 0)->outgoing.x, 0.0f);
}

}  // namespace
