/*
 * Checks the outlines made from another outline: parallel offsets, bands, extrusions and
 * revolutions. Each case builds a source on the fixture's layer, runs one builder and compares the
 * resulting points in order. Offsets give a separate object, whereas extruding and revolving add
 * rings to the source itself, and a band may either reuse the source or take its place. Cases that
 * pass a width or distance as a length set drawingScale first, and the extrude and revolve cases
 * set viewKind, before the builder runs.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "model/layer_design_fixture.h"
#include "model/outline/derived.h"
#include "model/transforms.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTolerance = 1e-3f;

class DerivedOutlineTest : public LayerDesignTest {
protected:
    // The corners go along +x first and then +z, and this direction decides which side of the
    // outline is left. The height of 2 shows whether a builder carries y over.
    DesignObject* Square(uint8_t closed = 1)
    {
        return MakeOutline(KindPolygon, closed, {{0, 2, 0}, {10, 2, 0}, {10, 2, 10}, {0, 2, 10}});
    }

    // Order counts, not just the set of corners. A wrong number of points ends this helper before
    // it can index past the end, but the calling test goes on.
    void ExpectCorners(const DesignObject* object, std::initializer_list<Vector3> expected)
    {
        std::vector<PointRecord*> points = Points(object);
        ASSERT_EQ(points.size(), expected.size());
        size_t i = 0;
        for (const Vector3& e : expected) {
            SCOPED_TRACE(i);
            EXPECT_VEC_NEAR(points[i]->position, e.x, e.y, e.z, kTolerance);
            ++i;
        }
    }
};

TEST_F(DerivedOutlineTest, OffsetSegmentMovesSidewaysAndKeepsTheFirstHeight)
{
    struct Case {
        Vector3 a, b;
        float sign;
        Vector3 start, end;
    } cases[] = {
        {{0, 1, 0}, {10, 9, 0}, 1, {0, 1, -2}, {10, 1, -2}},
        {{0, 1, 0}, {10, 9, 0}, -1, {0, 1, 2}, {10, 1, 2}},
        {{0, 0, 0}, {0, 0, 10}, 1, {2, 0, 0}, {2, 0, 10}},
    };
    for (const Case& c : cases) {
        Vector3 start, end;
        // The shift is sign * distance along (dz, -dx) of the unit direction in plan: a segment
        // towards +x moves to -z, one towards +z moves to +x. The end takes the start's height, so
        // the 9 becomes 1.
        OffsetSegment(c.a, c.b, c.sign, 2.0f, &start, &end);
        EXPECT_VEC_NEAR(start, c.start.x, c.start.y, c.start.z, kTolerance);
        EXPECT_VEC_NEAR(end, c.end.x, c.end.y, c.end.z, kTolerance);
    }
}

TEST_F(DerivedOutlineTest, ClosedSquareOffsetsToOuterAndInnerSquares)
{
    DesignObject* square = Square();
    DesignObject* outer = BuildOffsetOutline(square, kOffsetSideLeft, 1.0f);
    ASSERT_NE(outer, nullptr);
    // Each corner is the crossing of its two shifted sides. The side on z = 0 moves to z = -1 and
    // the one on x = 0 to x = -1, so (0, 0) becomes (-1, -1).
    ExpectCorners(outer, {{-1, 2, -1}, {11, 2, -1}, {11, 2, 11}, {-1, 2, 11}});
    EXPECT_EQ(outer->layer, layer_);
    EXPECT_EQ(outer->closed, 1);
    EXPECT_EQ(outer->penWidth, 2.0f);
    EXPECT_EQ(outer->firstPoint->selected, 1);
    EXPECT_FLOAT_EQ(outer->modelBox.minX, -1.0f);

    DesignObject* inner = MakeOffsetOutline(square, kOffsetSideRight, 1.0f, 0);
    ASSERT_NE(inner, nullptr);
    ExpectCorners(inner, {{1, 2, 1}, {9, 2, 1}, {9, 2, 9}, {1, 2, 9}});
    EXPECT_EQ(inner->previous, nullptr);   // not put on the layer
    // The outline isn't on a layer, so the test has to delete it itself.
    DeleteObject(inner);
}

TEST_F(DerivedOutlineTest, OpenOutlineEndsAndCollinearMiddle)
{
    DesignObject* line = MakeOutline(KindPolyline, 0, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    // Side 8 shifts a line running along +x towards +z, the opposite of kOffsetSideLeft. The two
    // ends have one neighbouring segment each and are simply moved sideways.
    DesignObject* offset = BuildOffsetOutline(line, 8, 3.0f);
    // Equal slopes have no crossing: the middle point is moved sideways.
    ExpectCorners(offset, {{0, 0, 3}, {5, 0, 3}, {10, 0, 3}});
    EXPECT_EQ(offset->closed, 0);
}

TEST_F(DerivedOutlineTest, FarCornerFallsBackToTheMovedPoint)
{
    // A very sharp turn at (1000, 0): the crossing lies far beyond the extents.
    DesignObject* spike = MakeOutline(KindPolyline, 0, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 1}});
    // The first segment moves to z = -50 and the returning one to about z = 50. They differ in
    // slope by only 1 in 1000, so they would meet near x = 101000.
    DesignObject* offset = BuildOffsetOutline(spike, kOffsetSideLeft, 50.0f);
    std::vector<PointRecord*> points = Points(offset);
    ASSERT_EQ(points.size(), 3u);
    // The start of the second offset segment: (1000, 0) moved along the normal of its
    // direction back towards (0, 1).
    Vector3 start, end;
    // The expected point comes from OffsetSegment, whose own results are checked in the first
    // test.
    OffsetSegment(Vector3{1000, 0, 0}, Vector3{0, 0, 1}, 1.0f, 50.0f, &start, &end);
    EXPECT_VEC_NEAR(points[1]->position, start.x, 0, start.z, kTolerance);
}

TEST_F(DerivedOutlineTest, OffsetByLengthOnlyForTheMatchingClosure)
{
    Settings()->drawingScale = 72.0f;   // one inch is one drawing unit
    DesignObject* square = Square();
    // The square is closed, so the variant for open outlines refuses it and returns null.
    EXPECT_EQ(OffsetOpenOutline(square, 1.0f, kOffsetSideLeft), nullptr);
    DesignObject* outer = OffsetClosedOutline(square, 1.0f, kOffsetSideLeft);
    ASSERT_NE(outer, nullptr);
    EXPECT_NEAR(outer->firstPoint->position.x, -1.0f, kTolerance);
    // A null source and an outline of a single point have no segment to shift, so both give null.
    EXPECT_EQ(BuildOffsetOutline(nullptr, 7, 1.0f), nullptr);
    EXPECT_EQ(BuildOffsetOutline(MakeOutline(KindPolygon, 1, {{1, 1, 1}}), 7, 1.0f), nullptr);
}

TEST_F(DerivedOutlineTest, BandAroundAnOpenPathIsOneClosedRing)
{
    Settings()->drawingScale = 72.0f;
    DesignObject* path = MakeOutline(KindPolyline, 0, {{0, 0, 0}, {10, 0, 0}});
    path->orientation = 1;
    DesignObject* band = BuildBandOutline(path, 2.0f, 1);
    ASSERT_EQ(band, path);
    // The source points come first, then the shifted edge backwards, so that the ring runs round
    // without crossing itself. Orientation 1 puts the full width of 2 on the -z side.
    ExpectCorners(band, {{0, 0, 0}, {10, 0, 0}, {10, 0, -2}, {0, 0, -2}});
    EXPECT_EQ(band->closed, 1);
    EXPECT_EQ(band->ringCount, 1);
    EXPECT_EQ(band->pointCount, 4);
    EXPECT_EQ(band->next, nullptr);   // the edge object is gone from the layer
    EXPECT_FLOAT_EQ(band->modelBox.minZ, -2.0f);
}

TEST_F(DerivedOutlineTest, CentredBandReplacesTheSource)
{
    Settings()->drawingScale = 72.0f;
    DesignObject* path = MakeOutline(KindPolyline, 0, {{0, 0, 0}, {10, 0, 0}});
    // Orientation 0 splits the width, so a band of 2 reaches 1 to each side of the path. Only the
    // returned object is looked at afterwards, because it now holds the source's place on the
    // layer.
    path->orientation = 0;
    DesignObject* band = BuildBandOutline(path, 2.0f, 1);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(layer_->firstObject, band);
    EXPECT_EQ(band->next, nullptr);
    ExpectCorners(band, {{0, 0, 1}, {10, 0, 1}, {10, 0, -1}, {0, 0, -1}});
}

TEST_F(DerivedOutlineTest, BandOfAClosedOutlineClosesBothRings)
{
    Settings()->drawingScale = 72.0f;
    DesignObject* square = Square();
    // Orientation 2 takes the other side, which for this winding is the inside: the second ring
    // runs from 1 to 9.
    square->orientation = 2;
    DesignObject* band = BuildBandOutline(square, 1.0f, 0);
    ASSERT_EQ(band, square);
    // Four source points, its first again, then the inner ring backwards from its
    // repeated first point.
    ExpectCorners(band, {{0, 2, 0}, {10, 2, 0}, {10, 2, 10}, {0, 2, 10}, {0, 2, 0},
                         {1, 2, 1}, {1, 2, 9}, {9, 2, 9}, {9, 2, 1}, {1, 2, 1}});
    // Any other orientation makes no band.
    square->orientation = 5;
    // The source comes back with the ten points it already had.
    EXPECT_EQ(BuildBandOutline(square, 1.0f, 0), square);
    EXPECT_EQ(square->pointCount, 10);
}

TEST_F(DerivedOutlineTest, ExtrudeAddsOneRingInDepth)
{
    // In this view depth is z, so the source lies in x and y and the new ring repeats it at z = 5.
    Settings()->viewKind = 1;
    DesignObject* square = MakeOutline(KindPolygon, 1, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    square->firstPoint->locked = 1;
    EXPECT_EQ(ExtrudeOutline(square, 5.0f), 2);
    std::vector<PointRecord*> points = Points(square);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(square->pointCount, 8);
    // Points 4 to 7 repeat points 0 to 3 in the same order, including the locked flag.
    EXPECT_VEC_NEAR(points[4]->position, 0, 0, 5, 0);
    EXPECT_VEC_NEAR(points[6]->position, 10, 10, 5, 0);
    EXPECT_EQ(points[4]->locked, 1);
    // The ring measures 4 * 10 = 40 around, and its third corner lies two sides from the start, at
    // 20.
    EXPECT_FLOAT_EQ(points[5]->ringLength, 40.0f);
    EXPECT_FLOAT_EQ(points[6]->ringDistance, 20.0f);
    EXPECT_EQ(square->planeCode, 1);
    // A second call leaves the two rings.
    EXPECT_EQ(ExtrudeOutline(square, 5.0f), 2);
    EXPECT_EQ(Points(square).size(), 8u);
}

TEST_F(DerivedOutlineTest, RevolveStepsAtMostAQuarterTurn)
{
    // The ring count is the number of steps plus the source ring. A half turn takes two quarter
    // steps and gives 3 rings, a full turn four and gives 5, and a sixth of a half turn still
    // needs one step and gives 2. A negative angle counts by its size.
    struct Case {
        float total;
        int16_t rings;
    } cases[] = {
        {kPi, 3},
        {kPi / 6, 2},
        {2 * kPi, 5},
        {-kPi / 2, 2},
    };
    Settings()->viewKind = 2;
    for (const Case& c : cases) {
        DesignObject* profile = MakeOutline(KindPolyline, 0, {{10, 0, 0}, {20, 5, 0}});
        DragState record{};
        record.totalAngle = c.total;
        RevolveOutline(profile, &record);
        EXPECT_EQ(profile->ringCount, c.rings) << c.total;
        EXPECT_EQ(Points(profile).size(), static_cast<size_t>(2 * c.rings)) << c.total;
        // After the last step the record holds the whole angle with its sign.
        EXPECT_NEAR(record.currentAngle, c.total, kTolerance);
    }
}

TEST_F(DerivedOutlineTest, RevolveWithoutAFiniteAngleBuildsNothing)
{
    Settings()->viewKind = 2;
    const float infinity = std::numeric_limits<float>::infinity();
    for (float total : {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity}) {
        DesignObject* profile = MakeOutline(KindPolyline, 0, {{10, 0, 0}, {20, 5, 0}});
        DragState record{};
        record.totalAngle = total;
        // A value other than the default shows that the record is left alone, not reset, when the
        // angle is NaN or infinite.
        record.currentAngle = 0.25f;
        RevolveOutline(profile, &record);
        EXPECT_EQ(profile->ringCount, 1) << total;
        EXPECT_EQ(Points(profile).size(), 2u) << total;
        EXPECT_EQ(record.currentAngle, 0.25f) << total;
    }
}

TEST_F(DerivedOutlineTest, RevolvedRingsTurnAboutTheReference)
{
    Settings()->viewKind = 2;
    DesignObject* profile = MakeOutline(KindPolyline, 0, {{10, 3, 0}});
    DragState record{};
    record.totalAngle = kPi;
    RevolveOutline(profile, &record);
    std::vector<PointRecord*> points = Points(profile);
    ASSERT_EQ(points.size(), 3u);
    // A quarter turn takes (10, 3, 0) to (0, 3, -10) and the next to (-10, 3, 0). The height stays
    // at 3, so the axis is vertical, here through the origin.
    EXPECT_VEC_NEAR(points[1]->position, 0, 3, -10, kTolerance);
    EXPECT_VEC_NEAR(points[2]->position, -10, 3, 0, kTolerance);
    // A second revolution does nothing: the object has three rings.
    RevolveOutline(profile, &record);
    EXPECT_EQ(Points(profile).size(), 3u);
}

}  // namespace
