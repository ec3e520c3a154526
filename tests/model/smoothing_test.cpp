/*
 * Checks the smoothing that gives outline points tangents from their neighbours, and the
 * unsmoothing that clears them. A tangent is the next position minus the previous one, times a
 * tenth of smoothingTension, taken in the two coordinates of the current view plane. Both numbers
 * are read from the current document's settings, so a test sets them before the call. The variants
 * restrict the work to selected points or to objects of a path kind.
 */
#include "model/outline/smoothing.h"

#include <gtest/gtest.h>

#include "outline_fixture.h"

namespace {

class SmoothingTest : public OutlineTest {
protected:
    // The square (0, 0), (10, 0), (10, 10), (0, 10) as (x, z), at height 7.
    DesignObject* Square(uint8_t closed) {
        return MakeObject(KindPolygon, closed,
                          {{0, 7, 0}, {10, 7, 0}, {10, 7, 10}, {0, 7, 10}});
    }

    // n counts from 0 and must be smaller than the number of points, since the walk does not look
    // for the end of the list.
    static const PointRecord* Nth(const DesignObject* object, int n) {
        const PointRecord* p = object->firstPoint;
        while (n-- > 0) {
            p = p->next;
        }
        return p;
    }

    // A smoothed point has equal tangents on both sides, so one expected vector serves for
    // incoming and outgoing.
    static void ExpectTangents(const PointRecord* p, float x, float y, float z) {
        EXPECT_FLOAT_EQ(p->incoming.x, x);
        EXPECT_FLOAT_EQ(p->incoming.y, y);
        EXPECT_FLOAT_EQ(p->incoming.z, z);
        EXPECT_FLOAT_EQ(p->outgoing.x, x);
        EXPECT_FLOAT_EQ(p->outgoing.y, y);
        EXPECT_FLOAT_EQ(p->outgoing.z, z);
    }
};

TEST_F(SmoothingTest, ClosedSquareInThePlanTakesCardinalTangents) {
    Settings()->viewKind = 2;
    Settings()->smoothingTension = 5;   // 0.5
    DesignObject* square = Square(1);
    SmoothOutline(square);
    // The closed ring makes the last point the one before the first: x is 0.5 * (10 - 0) = 5 and z
    // is 0.5 * (0 - 10) = -5.
    ExpectTangents(Nth(square, 0), 5, 0, -5);   // neighbours (0, 10) and (10, 0)
    ExpectTangents(Nth(square, 1), 5, 0, 5);
    ExpectTangents(Nth(square, 2), -5, 0, 5);
    ExpectTangents(Nth(square, 3), -5, 0, -5);
}

TEST_F(SmoothingTest, OpenSquareKeepsItsEndTangents) {
    Settings()->smoothingTension = 5;
    DesignObject* square = Square(0);
    PointRecord* first = square->firstPoint;
    first->outgoing = Vector3{1, 2, 3};
    SmoothOutline(square);
    // An open outline's end points lack a neighbour, so a tangent set by hand survives there while
    // the inner points are smoothed.
    EXPECT_FLOAT_EQ(first->outgoing.z, 3);
    ExpectTangents(first->next, 5, 0, 5);
    ExpectTangents(Nth(square, 3), 0, 0, 0);
}

TEST_F(SmoothingTest, OtherViewPlanesTouchTheirOwnTwoCoordinates) {
    // Kind 1 works on x and y, kind 3 on z and y; the third stays as it was.
    Settings()->smoothingTension = 10;
    DesignObject* front = MakeObject(KindPolygon, 1, {{0, 0, 0}, {10, 0, 4}, {10, 10, 8}});
    Settings()->viewKind = 1;
    SmoothOutline(front);
    // The neighbours differ by 8 in z as well, so the 0 there shows that the third coordinate is
    // left out.
    ExpectTangents(Nth(front, 1), 10, 10, 0);
    DesignObject* side = MakeObject(KindPolygon, 1, {{0, 0, 0}, {4, 0, 10}, {8, 10, 10}});
    Settings()->viewKind = 3;
    SmoothOutline(side);
    ExpectTangents(Nth(side, 1), 0, 10, 10);
}

TEST_F(SmoothingTest, ZeroTensionGivesTheUnsmoothedOutline) {
    // A factor of 0 does not skip the work: the old x and z tangents are overwritten with 0.
    Settings()->smoothingTension = 0;
    DesignObject* square = Square(1);
    // Height tangents are not the view plane's and stay as they were.
    square->firstPoint->incoming = Vector3{3, 0, 3};
    square->firstPoint->next->outgoing = Vector3{0, 2, 0};
    SmoothOutline(square);
    EXPECT_FLOAT_EQ(square->firstPoint->next->outgoing.y, 2);
    // Cleared by hand, so that the loop can expect zeros in all three coordinates.
    square->firstPoint->next->outgoing.y = 0;
    for (const PointRecord* p = square->firstPoint; p; p = p->next) {
        ExpectTangents(p, 0, 0, 0);
    }
}

TEST_F(SmoothingTest, SelectedPointsOnly) {
    Settings()->smoothingTension = 5;
    DesignObject* square = Square(1);
    // Selecting point 1 alone leaves its neighbours' tangents untouched, though their positions
    // are still used for the calculation.
    square->firstPoint->next->selected = 1;
    SmoothSelectedPoints(square);
    ExpectTangents(Nth(square, 0), 0, 0, 0);
    ExpectTangents(Nth(square, 1), 5, 0, 5);
    ExpectTangents(Nth(square, 2), 0, 0, 0);

    // With the whole outline smoothed, unsmoothing the selection has to clear point 1 and leave
    // point 2 as it is.
    SmoothOutline(square);
    UnsmoothSelectedPoints(square);
    ExpectTangents(Nth(square, 1), 0, 0, 0);
    ExpectTangents(Nth(square, 2), -5, 0, 5);
    UnsmoothOutline(square);
    ExpectTangents(Nth(square, 2), 0, 0, 0);
}

TEST_F(SmoothingTest, PathKindsSmoothAndOtherKindsDoNot) {
    Settings()->smoothingTension = 5;
    DesignObject* polygon = Square(1);
    // A polygon is not a path kind, so the call leaves it alone; the same square turned into a
    // railing is smoothed.
    SmoothPathOutline(polygon);
    ExpectTangents(Nth(polygon, 1), 0, 0, 0);
    DesignObject* railing = Square(1);
    railing->kind = KindRailing;
    SmoothPathOutline(railing);
    ExpectTangents(Nth(railing, 1), 5, 0, 5);
    UnsmoothPathOutline(railing);
    ExpectTangents(Nth(railing, 1), 0, 0, 0);
}

TEST_F(SmoothingTest, NothingWithoutSettings) {
    DesignObject* square = Square(1);
    DesignSettings* settings = Settings();
    CurrentDocument->settings = nullptr;
    SmoothOutline(square);
    // Restored at once, because the fixture and Settings() read the same document record.
    CurrentDocument->settings = settings;
    ExpectTangents(Nth(square, 1), 0, 0, 0);
}

}  // namespace
