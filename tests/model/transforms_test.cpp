/*
 * Checks the arithmetic of moving, scaling, rotating, resizing and flipping on three levels: bare
 * plane coordinates, whole objects, and single points previewed during a drag. Object tests put
 * the numbers in a transform record, preview tests in a drag state with option flags. The view
 * kind in the current settings picks the two axes that take part: x and y for 1, x and z for 2, y
 * and z for 3. The third axis has to keep its value, which is why many records carry a number for
 * it that must have no effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/layer_design_fixture.h"
#include "model/transform_fixture.h"
#include "model/transforms.h"

namespace {

constexpr float kPi = 3.14159265f;
// Slack for float results that trigonometry or a chain of steps can leave slightly off; results
// expected to be exact are compared with 0.
constexpr float kTolerance = 1e-4f;

TEST(PlaneRoutines, ScaleFactorIsOneWhenStartMeetsReference)
{
    // The cases fit (current - reference) / (start - reference): dragging from 10 to 20 about 0
    // gives 20 / 10 = 2, and from 20 to 10 about 10 gives 0 / 10 = 0, which collapses the point
    // onto the reference.
    struct Case {
        float start, current, reference, expected;
    } cases[] = {
        {5.0f, 9.0f, 5.0f, 1.0f},     // no span: never divides by zero
        {10.0f, 20.0f, 0.0f, 2.0f},
        {10.0f, 5.0f, 0.0f, 0.5f},
        {2.0f, -2.0f, 0.0f, -1.0f},   // drag through the reference mirrors
        {20.0f, 10.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ComputeScaleFactor(c.start, c.current, c.reference), c.expected)
            << c.start << " " << c.current << " " << c.reference;
    }
}

TEST(PlaneRoutines, RotatePointAboutTurnsCounterClockwiseWithVDown)
{
    // With v pointing down, a positive quarter turn takes (1, 0) to (0, -1), which is up on the
    // screen. In the last case the point lies 2 to the right of its centre, and a negative quarter
    // turn puts it 2 below, at (10, 12).
    struct Case {
        float u, v, cu, cv, angle, eu, ev;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, kPi / 2, 0.0f, -1.0f},
        {1.0f, 0.0f, 0.0f, 0.0f, kPi, -1.0f, 0.0f},
        {3.0f, 4.0f, 3.0f, 4.0f, 1.0f, 3.0f, 4.0f},     // the centre stays
        {12.0f, 10.0f, 10.0f, 10.0f, -kPi / 2, 10.0f, 12.0f},
    };
    for (const Case& c : cases) {
        float u = c.u, v = c.v;
        RotatePointAbout(&u, &v, c.cu, c.cv, c.angle);
        EXPECT_NEAR(u, c.eu, kTolerance);
        EXPECT_NEAR(v, c.ev, kTolerance);
    }
    // Null coordinates have to be ignored; the call passes by returning at all.
    RotatePointAbout(nullptr, nullptr, 0.0f, 0.0f, 1.0f);
}

TEST(PlaneRoutines, ResizeByHandleShearsAndKeepsTheAnchor)
{
    // Each coordinate shifts by the handle's travel times the point's share of the handle's
    // distance from the anchor on the other axis. In the first case u grows by (20 - 10) * 5 / 10
    // = 5. Both shifts use the coordinates from before the call: in the third case v is 10 + 20 *
    // 10 / 10 = 30, where the already moved u of 20 would give 50.
    struct Case {
        float su, sv, nu, nv, u, v, au, av, eu, ev;
    } cases[] = {
        {10, 10, 20, 10, 10, 5, 0, 0, 15, 5},
        {10, 10, 20, 10, 10, 0, 0, 0, 10, 0},
        {10, 10, 20, 30, 10, 10, 0, 0, 20, 30},   // the handle goes where it is dragged
        {10, 0, 20, 10, 5, 5, 0, 0, 5, 10},       // startV equals anchorV: no shear along u
        {0, 10, 20, 10, 5, 5, 0, 0, 15, 5},       // startU equals anchorU: no shear along v
    };
    for (const Case& c : cases) {
        float u = c.u, v = c.v;
        ResizePointByHandle(c.su, c.sv, c.nu, c.nv, &u, &v, c.au, c.av);
        EXPECT_FLOAT_EQ(u, c.eu);
        EXPECT_FLOAT_EQ(v, c.ev);
    }
}

TEST(PlaneRoutines, AngleDifferenceFoldsAnglesAbovePi)
{
    // The first argument is taken from the second, so 3π/2 minus 0 comes back as -π/2, the shorter
    // way round.
    EXPECT_NEAR(AngleDifference(0.0f, 3 * kPi / 2), -kPi / 2, kTolerance);
    EXPECT_FLOAT_EQ(AngleDifference(kPi, kPi), 0.0f);
    EXPECT_NEAR(AngleDifference(kPi / 4, kPi / 2), kPi / 4, kTolerance);
    EXPECT_FLOAT_EQ(SubtractValues(3.0f, 10.0f), 7.0f);
    float u = 1.0f, v = 2.0f;
    // The centre comes before the factors: v is 1 + (2 - 1) * 4 = 5, and u stays because it lies
    // on the centre. The offset below starts from this result.
    ScalePointAbout(&u, &v, 1.0f, 1.0f, 3.0f, 4.0f);
    EXPECT_FLOAT_EQ(u, 1.0f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    OffsetPoint(&u, &v, -1.0f, 1.0f);
    EXPECT_FLOAT_EQ(u, 0.0f);
    EXPECT_FLOAT_EQ(v, 6.0f);
}

TEST_F(TransformTest, MoveInPlanChangesXAndZOfFreePointsOnly)
{
    Settings()->viewKind = 2;
    DesignObject* object = MakeOutline(KindPolygon, 1, {{0, 1, 2}, {5, 6, 7}, {8, 9, 10}});
    // One point is held by its lock and one by its missing selection, so only the first may move.
    // The y offset of 20 must be dropped in this view.
    PointAt(object, 1)->locked = 1;
    PointAt(object, 2)->selected = 0;
    TransformRecord record = Record();
    record.offset = Vector3{10, 20, 30};
    MoveObject(object, &record);
    EXPECT_VEC_NEAR(PointAt(object, 0)->position, 10, 1, 32, 0);
    EXPECT_VEC_NEAR(PointAt(object, 1)->position, 5, 6, 7, 0);
    EXPECT_VEC_NEAR(PointAt(object, 2)->position, 8, 9, 10, 0);
    // The cached geometry is renewed.
    EXPECT_FLOAT_EQ(object->modelBox.maxZ, 32.0f);
    EXPECT_EQ(object->facesStale, 1);

    // Unlike the move above, this ignores lock and selection: the locked point goes from (5, 6, 7)
    // to (15, 6, 37), still without the y offset.
    OffsetObject(object, &record);   // every point
    EXPECT_VEC_NEAR(PointAt(object, 1)->position, 15, 6, 37, 0);
    EXPECT_VEC_NEAR(PointAt(object, 2)->position, 18, 9, 40, 0);
}

TEST_F(TransformTest, InPlaneAxesByViewKind)
{
    // The same offset is applied to a fresh object for each view kind, so the coordinate that
    // stays shows which axis lies outside the plane.
    struct Case {
        int16_t kind;
        Vector3 expected;
    } cases[] = {
        {1, {11, 22, 3}},
        {2, {11, 2, 33}},
        {3, {1, 22, 33}},
        {7, {1, 2, 3}},   // no plane: nothing moves
    };
    for (const Case& c : cases) {
        Settings()->viewKind = c.kind;
        DesignObject* object = MakeOutline(KindPolygon, 0, {{1, 2, 3}});
        TransformRecord record = Record();
        record.offset = Vector3{10, 20, 30};
        MoveObject(object, &record);
        SCOPED_TRACE(c.kind);
        EXPECT_VEC_NEAR(object->firstPoint->position, c.expected.x, c.expected.y, c.expected.z,
                        0);
    }
}

TEST_F(TransformTest, ScaleDoublesPositionAndTangentsButNotZeroTangents)
{
    Settings()->viewKind = 1;
    DesignObject* object = MakeOutline(KindPolygon, 0, {{3, 4, 5}});
    // Tangents are relative to their point, so they are scaled without the reference. The z of 7
    // must survive, as z is not in this plane, and the zero incoming tangent must stay exactly
    // zero.
    object->firstPoint->outgoing = Vector3{1, -2, 7};
    TransformRecord record = Record();
    record.scale = Vector3{2, 2, 2};
    ScaleObject(object, &record);
    EXPECT_VEC_NEAR(object->firstPoint->position, 6, 8, 5, 0);
    EXPECT_VEC_NEAR(object->firstPoint->outgoing, 2, -4, 7, 0);
    EXPECT_VEC_NEAR(object->firstPoint->incoming, 0, 0, 0, 0);

    // Round trip about another centre.
    record.reference = Vector3{1, 1, 0};
    // About (1, 1) the point goes from (6, 8) to (11, 15), and the half scale brings it back.
    ScaleObject(object, &record);
    record.scale = Vector3{0.5f, 0.5f, 0.5f};
    ScaleObject(object, &record);
    EXPECT_VEC_NEAR(object->firstPoint->position, 6, 8, 5, kTolerance);
}

TEST_F(TransformTest, RotateRoundTripAndRoofPanelDirection)
{
    Settings()->viewKind = 2;
    DesignObject* object = MakeOutline(KindRoofPanel, 1, {{10, 3, 0}, {10, 3, 10}, {0, 3, 10}});
    // The panel's direction is kept in degrees while the record's angle is in radians. A quarter
    // turn makes 300 + 90 = 390, which wraps to 30; the turn back makes 30 - 90 = -60, which wraps
    // to 300.
    object->shapeParams[0] = 300.0f;
    PointAt(object, 0)->outgoing = Vector3{5, 0, 0};
    TransformRecord record = Record();
    record.angle = kPi / 2;
    record.reference = Vector3{0, 0, 0};
    RotateObject(object, &record);
    EXPECT_VEC_NEAR(PointAt(object, 0)->position, 0, 3, -10, kTolerance);
    EXPECT_VEC_NEAR(PointAt(object, 0)->outgoing, 0, 0, -5, kTolerance);
    EXPECT_NEAR(object->shapeParams[0], 30.0f, 1e-3f);

    // The inverse turn goes through the whole-object routine, so the round trip also shows that
    // both routines agree on sign, centre and tangents.
    record.angle = -kPi / 2;
    RotateWholeObject(object, &record);
    EXPECT_VEC_NEAR(PointAt(object, 0)->position, 10, 3, 0, kTolerance);
    EXPECT_VEC_NEAR(PointAt(object, 1)->position, 10, 3, 10, kTolerance);
    EXPECT_VEC_NEAR(PointAt(object, 0)->outgoing, 5, 0, 0, kTolerance);
    EXPECT_NEAR(object->shapeParams[0], 300.0f, 1e-3f);
}

TEST_F(TransformTest, ResizeMovesTangentHandlesWithTheShear)
{
    Settings()->viewKind = 1;
    DesignObject* object = MakeOutline(KindPolygon, 0, {{10, 5, 0}});
    object->firstPoint->outgoing = Vector3{0, 5, 0};   // handle at (10, 10)
    TransformRecord record = Record();
    // The anchor is the record's zero reference. The point lies halfway up to the handle, so it
    // takes half of the handle's travel of 10.
    record.handleStart = Vector3{10, 10, 0};
    record.handleNow = Vector3{20, 10, 0};
    ResizeObject(object, &record);
    EXPECT_VEC_NEAR(object->firstPoint->position, 15, 5, 0, 0);
    // The handle (10, 10) went to (20, 10): the tangent is (5, 5).
    EXPECT_VEC_NEAR(object->firstPoint->outgoing, 5, 5, 0, 0);
}

TEST_F(TransformTest, FlipMirrorsAndExchangesWallSides)
{
    Settings()->viewKind = 2;
    DesignObject* wall = MakeOutline(KindWall, 0, {{4, 1, 6}});
    PointRecord* p = wall->firstPoint;
    p->incoming = Vector3{1, 2, 3};
    // The two sides of the wall get different values in each paired field, so a pair that was not
    // exchanged would show.
    p->texture1 = 11;
    p->texture2 = 22;
    p->slot1Color = Rgb16{1, 1, 1};
    p->slot2Color = Rgb16{2, 2, 2};
    p->scales[0] = 50;
    p->scales[2] = 70;
    p->hostWords[1] = 5;
    p->hostWords[2] = 9;
    // A flip takes no centre: it negates x about zero, for the position and for the tangent.
    // Mirroring also turns the wall's sides over, so textures, colours, scales 0 and 2 and host
    // words 1 and 2 must trade places.
    FlipObject(wall, kFlipHorizontalCommand);
    EXPECT_VEC_NEAR(p->position, -4, 1, 6, 0);
    EXPECT_VEC_NEAR(p->incoming, -1, 2, 3, 0);
    EXPECT_EQ(p->texture1, 22);
    EXPECT_EQ(p->texture2, 11);
    EXPECT_EQ(p->slot1Color.red, 2);
    EXPECT_EQ(p->scales[0], 70);
    EXPECT_EQ(p->scales[2], 50);
    EXPECT_EQ(p->hostWords[1], 9);
    FlipObject(wall, kFlipVerticalCommand);
    EXPECT_VEC_NEAR(p->position, -4, 1, -6, 0);
    EXPECT_VEC_NEAR(p->incoming, -1, 2, -3, 0);
}

TEST_F(TransformTest, FlipTurnsRoofPanelDirection)
{
    // A horizontal flip gives 180 - direction, so 30 becomes 150. A vertical flip gives 360 -
    // direction, so 30 becomes 330 and 90 becomes 270.
    struct Case {
        float direction;
        int16_t command;
        float expected;
    } cases[] = {
        {30.0f, kFlipHorizontalCommand, 150.0f},
        {30.0f, kFlipVerticalCommand, 330.0f},
        {90.0f, kFlipVerticalCommand, 270.0f},
    };
    for (const Case& c : cases) {
        DesignObject* panel = MakeOutline(KindRoofPanel, 1, {{0, 0, 0}});
        panel->shapeParams[0] = c.direction;
        FlipObject(panel, c.command);
        EXPECT_NEAR(panel->shapeParams[0], c.expected, 1e-2f) << c.direction;
    }
}

TEST_F(TransformTest, OperationsWithoutSettingsDoNothing)
{
    DesignObject* object = MakeOutline(KindPolygon, 0, {{1, 2, 3}});
    TransformRecord record = Record();
    record.offset = Vector3{5, 5, 5};
    // Kept aside so that the settings can be put back once the calls without them are done.
    DesignSettings* settings = document_->settings;
    document_->settings = nullptr;
    MoveObject(object, &record);
    FlipObject(object, kFlipHorizontalCommand);
    document_->settings = settings;
    EXPECT_VEC_NEAR(object->firstPoint->position, 1, 2, 3, 0);
    // These run with the settings back in place, so only the null argument can make them return
    // early.
    MoveObject(object, nullptr);
    MoveObject(nullptr, &record);
}

// Builds loose points for the preview routines, which work on one point at a time. Points are
// selected unless a test says otherwise.
class PreviewTest : public LayerDesignTest {
protected:
    PointRecord Point(float x, float y, float z, uint8_t selected = 1)
    {
        PointRecord p{};
        p.position = Vector3{x, y, z};
        p.selected = selected;
        return p;
    }
};

TEST_F(PreviewTest, MoveConstraintKeepsTheLargerComponent)
{
    Settings()->viewKind = 2;
    DragState drag{};
    drag.current = Vector3{3, 0, -3};   // equal magnitudes: the move runs along v
    // The same point runs through all three moves, so each expected position builds on the one
    // before: z goes from 1 to -2, then x from 1 to 6, then both change by (5, 2).
    PointRecord p = Point(1, 1, 1);
    PreviewMovePoint(&p, kPreviewConstrain, &drag);
    EXPECT_VEC_NEAR(p.position, 1, 1, -2, 0);
    drag.current = Vector3{5, 0, 2};
    PreviewMovePoint(&p, kPreviewConstrain, &drag);
    EXPECT_VEC_NEAR(p.position, 6, 1, -2, 0);
    PreviewMovePoint(&p, 0, &drag);
    EXPECT_VEC_NEAR(p.position, 11, 1, 0, 0);
}

TEST_F(PreviewTest, SelectedOnlyLeavesOtherPoints)
{
    Settings()->viewKind = 1;
    DragState drag{};
    drag.current = Vector3{4, 4, 0};
    PointRecord unselected = Point(1, 1, 1, 0);
    PointRecord locked = Point(1, 1, 1);
    locked.locked = 1;
    // With the flag set, an unselected point stays, and so does a locked one although it is
    // selected. Without the flag the selection no longer matters.
    PreviewMovePoint(&unselected, kPreviewSelectedOnly, &drag);
    PreviewMovePoint(&locked, kPreviewSelectedOnly, &drag);
    EXPECT_VEC_NEAR(unselected.position, 1, 1, 1, 0);
    EXPECT_VEC_NEAR(locked.position, 1, 1, 1, 0);
    PreviewMovePoint(&unselected, 0, &drag);
    EXPECT_VEC_NEAR(unselected.position, 5, 5, 1, 0);
}

TEST_F(PreviewTest, ScaleFromDragAndItsConstraint)
{
    Settings()->viewKind = 2;
    DragState drag{};
    drag.start = Vector3{10, 0, 10};
    drag.current = Vector3{20, 0, 15};
    PointRecord p = Point(4, 7, 4);
    // The drag gives factors 20 / 10 = 2 along x and 15 / 10 = 1.5 along z, so (4, 4) becomes (8,
    // 6). Under the constraint both axes take 2.
    PreviewScalePoint(&p, 0, &drag);
    EXPECT_VEC_NEAR(p.position, 8, 7, 6, kTolerance);
    PointRecord q = Point(4, 7, 4);
    PreviewScalePoint(&q, kPreviewConstrain, &drag);
    EXPECT_VEC_NEAR(q.position, 8, 7, 8, kTolerance);
    // A drag that changes neither factor leaves the point.
    drag.current = drag.start;
    PointRecord r = Point(4, 7, 4);
    PreviewScalePoint(&r, 0, &drag);
    EXPECT_VEC_NEAR(r.position, 4, 7, 4, 0);
}

TEST_F(PreviewTest, RotateAndResizeFromDrag)
{
    Settings()->viewKind = 1;
    DragState drag{};
    drag.startAngle = 0.0f;
    drag.currentAngle = kPi / 2;
    PointRecord p = Point(2, 0, 9);
    PreviewRotatePoint(&p, 0, &drag);
    EXPECT_VEC_NEAR(p.position, 0, -2, 9, kTolerance);
    // Equal angles mean no turn, so the point keeps the position from the first rotation.
    drag.currentAngle = drag.startAngle;
    PreviewRotatePoint(&p, 0, &drag);
    EXPECT_VEC_NEAR(p.position, 0, -2, 9, kTolerance);

    drag.start = Vector3{10, 10, 0};
    drag.current = Vector3{20, 10, 0};
    PointRecord q = Point(10, 5, 0);
    PreviewResizePoint(&q, 0, &drag);
    EXPECT_VEC_NEAR(q.position, 15, 5, 0, 0);
}

}  // namespace
