/*
 * Checks how an outline gets its plane, its material frame and texture coordinates, and the
 * distances measured along its rings. Points lie ring after ring in one list, and ringCount tells
 * how many equal parts that list has, so the tests set it by hand after building the outline. The
 * expected plane codes are 1 for x and y, 2 for x and z, and 3 for z and y. Curved segments are
 * measured as a chain of chords whose number comes from the current document's settings.
 */
#include <gtest/gtest.h>

#include "model/layer_design_fixture.h"
#include "model/outline/plane_extents.h"

namespace {

using PlaneExtentsTest = LayerDesignTest;

// The coordinate with the smallest range is dropped: the floor has a y range of 0 and gets plane
// 2. Kinds 32 and 33 do not get plane 2 even though y, with range 4, is their flattest direction.
// They take the wider of x and z instead: 10 against 5 gives plane 1, and a tie at 10 gives plane
// 3.
TEST_F(PlaneExtentsTest, PlaneFollowsTheFlattestDirectionOfTheFirstRing)
{
    struct Case {
        const char* what;
        int16_t kind;
        // The point arrays behind these lists live as long as the cases array, because
        // initialising an aggregate member extends their lifetime.
        std::initializer_list<Vector3> points;
        int16_t plane;
    } cases[] = {
        {"floor in x and z", KindPolygon, {{0, 5, 0}, {10, 5, 0}, {10, 5, 20}}, 2},
        {"wall in x and y", KindPolygon, {{0, 0, 3}, {10, 0, 3}, {10, 8, 3}}, 1},
        {"wall in z and y", KindPolygon, {{3, 0, 0}, {3, 0, 10}, {3, 8, 10}}, 3},
        {"x range equals z range, flat in y", KindPolygon, {{0, 1, 0}, {10, 1, 10}}, 2},
        {"kind 32 with equal x and z ranges", 32, {{0, 0, 0}, {10, 4, 10}}, 3},
        {"kind 33 wider in x", 33, {{0, 0, 0}, {10, 4, 5}}, 1},
    };
    for (const Case& c : cases) {
        DesignObject* object = MakeOutline(c.kind, 1, c.points);
        ComputeOutlinePlaneExtents(object);
        EXPECT_EQ(object->planeCode, c.plane) << c.what;
    }
}

TEST_F(PlaneExtentsTest, FloorFrameAndTextureCoordinates)
{
    DesignObject* object = MakeOutline(KindPolygon, 1, {{-10, 5, 0}, {10, 5, 0}, {10, 5, 40}, {0, 5, 20}});
    ComputeOutlinePlaneExtents(object);
    // The frame's axes depend on the plane, so the numbers below mean nothing if this fails.
    ASSERT_EQ(object->planeCode, 2);
    const float frame[4] = {0, -10, 40, 10};   // top (z), left (x), bottom, right
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(object->materialFrame[i], frame[i]);
        EXPECT_FLOAT_EQ(object->frameCopy[i], frame[i]);
    }
    // u is (x + 10) / 20 and v is z / 40. The last point, at x = 0 and z = 20, therefore gets 0.5
    // for both.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(PointAt(object, i)->textureU, uv[i][0]) << i;
        EXPECT_FLOAT_EQ(PointAt(object, i)->textureV, uv[i][1]) << i;
    }
}

TEST_F(PlaneExtentsTest, OnePointRingGivesAZeroFrameAndClampedCoordinates)
{
    // Two rings of one point: the second ring lies outside the frame.
    DesignObject* object = MakeOutline(KindPolygon, 1, {{3, 0, 4}, {3.5f, 0, 2}});
    // Two points in two rings make one point per ring. The frame comes from the first ring alone,
    // so left and right are both 3, and the second point's u is (3.5 - 3) / 1 = 0.5.
    object->ringCount = 2;
    ComputeOutlinePlaneExtents(object);
    EXPECT_FLOAT_EQ(object->materialFrame[1], 3.0f);
    EXPECT_FLOAT_EQ(object->materialFrame[3], 3.0f);
    EXPECT_FLOAT_EQ(PointAt(object, 0)->textureU, 0.0f);
    EXPECT_FLOAT_EQ(PointAt(object, 1)->textureU, 0.5f);   // width 0 counts as 1
    EXPECT_FLOAT_EQ(PointAt(object, 1)->textureV, 0.0f);   // below the top: clamped
}

TEST_F(PlaneExtentsTest, NothingWithoutSettingsOrPoints)
{
    DesignObject* object = MakeOutline(KindPolygon, 1, {{0, 1, 0}, {10, 1, 10}});
    // A marker outside the codes 1 to 3, so any write to the field would show.
    object->planeCode = 7;
    DesignSettings* settings = document_->settings;
    document_->settings = nullptr;
    ComputeOutlinePlaneExtents(object);
    // Put back before the next check, so that the ring count of 0 is the sole reason left for
    // doing nothing.
    document_->settings = settings;
    EXPECT_EQ(object->planeCode, 7);
    object->ringCount = 0;
    ComputeOutlinePlaneExtents(object);
    EXPECT_EQ(object->planeCode, 7);
    ComputeOutlinePlaneExtents(nullptr);
}

TEST_F(PlaneExtentsTest, TwoRingSquareGetsDistancesAlongTheFirstRing)
{
    DesignObject* object = MakeOutline(KindPolygon, 1,
                                       {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10},
                                        {0, 5, 0}, {10, 5, 0}, {10, 5, 10}, {0, 5, 10}});
    object->ringCount = 2;
    AssignOutlineDistances(object);
    // The first ring is a closed square with sides of 10, so its length is 40. The second ring's
    // points, 4 to 7, repeat the distances of points 0 to 3.
    const float distances[4] = {0, 10, 20, 30};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(PointAt(object, i)->ringLength, 40.0f) << i;
        EXPECT_FLOAT_EQ(PointAt(object, i)->ringDistance, distances[i % 4]) << i;
    }
    // Index 4 is one past the last point and stands for the full way round. Opening the outline
    // drops the closing side, which lowers the result from 40 to 30.
    EXPECT_FLOAT_EQ(MeasureRingDistance(object, 4, 0), 40.0f);   // takes in the closing side
    EXPECT_FLOAT_EQ(MeasureRingDistance(object, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(MeasureRingDistance(object, 6, 0), 0.0f);    // beyond the ring
    object->closed = 0;
    EXPECT_FLOAT_EQ(MeasureRingLength(object, 0), 30.0f);
    EXPECT_FLOAT_EQ(MeasureRingDistance(object, 4, 0), 30.0f);
}

TEST_F(PlaneExtentsTest, LaterRingsMeasureAlongTheThirdRing)
{
    // Three open rings of two points: lengths 1, 2 and 3.
    DesignObject* object = MakeOutline(KindPolyline, 0,
                                       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 2, 0},
                                        {3, 2, 0}});
    object->ringCount = 3;
    AssignOutlineDistances(object);
    // The second ring takes the first ring's length of 1 and not its own 2, while the third ring
    // is measured on its own and gets 3.
    const float lengths[6] = {1, 1, 1, 1, 3, 3};
    const float distances[6] = {0, 1, 0, 1, 0, 3};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(PointAt(object, i)->ringLength, lengths[i]) << i;
        EXPECT_FLOAT_EQ(PointAt(object, i)->ringDistance, distances[i]) << i;
    }
    // With four rings the third-ring measure falls back to the first ring.
    DesignObject* four = MakeOutline(KindPolyline, 0,
                                     {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 2, 0},
                                      {3, 2, 0}, {0, 3, 0}, {4, 3, 0}});
    four->ringCount = 4;
    // The last argument, 1, asks for the third ring. That ring has length 3 here, so the result of
    // 1 shows the fallback.
    EXPECT_FLOAT_EQ(MeasureRingLength(four, 1), 1.0f);
}

TEST_F(PlaneExtentsTest, SingleRingKeepsItsDistances)
{
    DesignObject* object = MakeOutline(KindPolygon, 1, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    AssignOutlineDistances(object);
    // The side to this point is 10 long and the whole ring about 34.14, so values of 1 mean that
    // nothing was assigned.
    EXPECT_FLOAT_EQ(PointAt(object, 1)->ringDistance, 1.0f);
    EXPECT_FLOAT_EQ(PointAt(object, 1)->ringLength, 1.0f);
    EXPECT_FLOAT_EQ(MeasureRingLength(object, 0), 0.0f);
}

TEST_F(PlaneExtentsTest, CurvedSegmentLengthFollowsTheCurve)
{
    DesignObject* object = MakeOutline(KindPolyline, 0, {{0, 0, 0}, {10, 0, 0}});
    PointRecord* a = PointAt(object, 0);
    PointRecord* b = PointAt(object, 1);
    // Tangents along the chord of length 10 give the straight segment.
    a->outgoing = Vector3{10, 0, 0};
    b->incoming = Vector3{10, 0, 0};
    // With both tangents equal to the chord, the Hermite curve reduces to x = 10t, a straight line
    // at even speed.
    EXPECT_NEAR(MeasureCurveSegmentLength(a, b), 10.0f, 1e-4f);
    // A bulging segment is longer than its chord; y counts too. Its 10 chords follow
    // x = 10 (3t^2 - 2t^3), y = 20 t (1 - t).
    a->outgoing = Vector3{0, 20, 0};
    b->incoming = Vector3{0, -20, 0};
    // The curve rises to y = 5 at t = 0.5. The number is a sum of chords, not the exact arc
    // length, so it changes with the number of curve steps.
    EXPECT_NEAR(MeasureCurveSegmentLength(a, b), 15.792046f, 1e-4f);
    EXPECT_FLOAT_EQ(MeasureCurveSegmentLength(a, nullptr), 0.0f);
    // No curve steps in a damaged design still measures without dividing by zero.
    Settings()->curveSteps = 0;
    // The straight tangents return because this length is 10 for any number of chords, whatever
    // count replaces the 0.
    a->outgoing = b->incoming = Vector3{10, 0, 0};
    EXPECT_NEAR(MeasureCurveSegmentLength(a, b), 10.0f, 1e-4f);
}

}  // namespace
