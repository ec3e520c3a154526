/*
 * Checks what a click hits in a design and what a pick or a marquee then selects. The fixture puts
 * objects on a layer, fixes the camera to a plan view and resets the pick globals, so that click
 * coordinates can be read straight off the model's x and z. A test builds its shapes, sends a
 * click through FindObjectAtPoint and reads the PickResult that comes back. Camera, ordinal and
 * tolerance are shared state read at click time, so they are set first, and tests that move points
 * by hand recompute the bounds before clicking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "editor/picking.h"
#include "editor/selection.h"
#include "model/curve_math.h"
#include "model/object_tree.h"
#include "model/view_projection.h"
#include "support/records_fixture.h"

namespace {

// Picking over small designs in the plan view at zoom 1, where a model point
// (x, z) lands on the view point (x, z).
class PickingTest : public RecordsTest {
protected:
    // The base fixture goes first because it provides the document whose zoom is set here.
    void SetUp() override
    {
        RecordsTest::SetUp();
        document->settings->zoom = 1.0f;
        SetCamera(90.0f, 0.0f);
        PickOrdinal = 1;
        // Selection asks for a view; with redraw off nothing is drawn on it.
        ActiveImageView = reinterpret_cast<HWND__*>(static_cast<intptr_t>(1));
    }

    // These globals outlive the test, so a tilted camera or a raised ordinal would otherwise carry
    // over into the next one.
    void TearDown() override
    {
        SetCamera(90.0f, 0.0f);
        PickOrdinal = 1;
        ActiveImageView = nullptr;
        RecordsTest::TearDown();
    }

    // Sets the tilt and heading together with the sines and cosines derived from them; changing
    // the angles alone would leave the projection on the old camera. A tilt of 90 with heading 0
    // is the plan view.
    static void SetCamera(float tilt, float heading)
    {
        ViewTilt = tilt;
        ViewHeading = heading;
        ViewOrigin = {0.0f, -96.0f, 0.0f};
        PerspectiveOn = 0;
        SetUpViewCamera(tilt, heading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
    }

    // Builds an object on the first layer that is ready to be picked. The bounds are computed
    // last, from the finished points and pen width, so a test that changes the geometry afterwards
    // has to recompute them.
    DesignObject* Shape(int16_t kind, std::initializer_list<std::pair<float, float>> plan, uint8_t closed = 0)
    {
        DesignObject* o = MakeObject(kind, first, plan, closed);
        o->penWidth = 1.0f;
        o->categoryBits = 1;   // shown under the default display filter
        RecomputeObjectBounds(o);
        return o;
    }

    static PickResult Click(int32_t x, int32_t y)
    {
        PickResult pick{};
        pick.clickX = x;
        pick.clickY = y;
        return pick;
    }

    // Starts each search from a fresh PickResult, so nothing from an earlier click survives, and
    // passes no kind list, so objects of every kind are considered.
    PickResult PickAt(int32_t x, int32_t y, uint8_t selectedOnly = 0)
    {
        PickResult pick = Click(x, y);
        FindObjectAtPoint(first, &pick, selectedOnly, nullptr, 0);
        return pick;
    }
};

TEST_F(PickingTest, StackedObjectsPickTheLaterDrawnFirstAndTheOneBeneathWithOrdinalTwo)
{
    DesignObject* beneath = Shape(KindPolyline, {{0, 50}, {100, 50}});
    DesignObject* above = Shape(KindPolyline, {{0, 50}, {100, 50}});
    // Both lines cover the click, so the ordinal counts down through the stack: 1 takes the object
    // made last, 2 the one below it, and 3 finds nothing because only two objects are there.
    const struct {
        int16_t ordinal;
        DesignObject* expected;
    } cases[] = {{1, above}, {2, beneath}, {3, nullptr}};
    for (const auto& c : cases) {
        PickOrdinal = c.ordinal;
        const PickResult pick = PickAt(50, 50);
        EXPECT_EQ(pick.object, c.expected) << "ordinal " << c.ordinal;
        EXPECT_EQ(pick.segmentHit, c.expected ? 1 : 0);
    }
}

TEST_F(PickingTest, LaterLayersArePickedFirst)
{
    DesignObject* low = Shape(KindPolyline, {{0, 50}, {100, 50}});
    DesignObject* high = MakeObject(KindPolyline, second, {{0, 50}, {100, 50}});
    high->categoryBits = 1;
    RecomputeObjectBounds(high);
    EXPECT_EQ(PickAt(50, 50).object, high);
    // An inactive layer is passed over, so the same click now reaches the line on the lower layer.
    second->active = 0;
    EXPECT_EQ(PickAt(50, 50).object, low);
}

TEST_F(PickingTest, TheEightBoxCornersOfASelectedObjectComeBeforeItsOutline)
{
    SetCamera(30.0f, 30.0f);
    DesignObject* box = Shape(KindPolygon, {{0, 0}, {80, 0}, {80, 60}}, 1);
    // Moving one point off the plane gives the box a height of its own; a flat shape would have
    // its upper and lower corners coincide. The direct write bypasses the bounds, hence the
    // recompute.
    box->firstPoint->position.y = -40.0f;
    RecomputeObjectBounds(box);
    SetObjectSelection(box, kSelectOn, 0);
    const ModelBox& b = box->modelBox;
    // Listed in handle order: once round the minZ face, then once round the maxZ face in the same
    // sequence, so entry i is handle i + 1.
    const float corners[8][3] = {
        {b.minX, b.minY, b.minZ}, {b.maxX, b.minY, b.minZ}, {b.maxX, b.maxY, b.minZ}, {b.minX, b.maxY, b.minZ},
        {b.minX, b.minY, b.maxZ}, {b.maxX, b.minY, b.maxZ}, {b.maxX, b.maxY, b.maxZ}, {b.minX, b.maxY, b.maxZ},
    };
    for (int i = 0; i < 8; ++i) {
        int32_t x = 0, y = 0;
        ProjectToViewUnits(corners[i][0], corners[i][1], corners[i][2], &x, &y);
        // Clicking 5 units off in both directions shows that a corner has a reach and need not be
        // hit exactly.
        const PickResult pick = PickAt(x + 5, y - 5);
        EXPECT_EQ(pick.boxHandleHit, 1) << "corner " << i + 1;
        EXPECT_EQ(pick.boxHandle, i + 1);
        EXPECT_EQ(pick.object, box);
        // The hit position is the corner's own model coordinate, not the place of the click 5
        // units away.
        EXPECT_FLOAT_EQ(pick.hitX, corners[i][0]);
    }
    // Unselected, the same object has no corners to grab.
    SetObjectSelection(box, kSelectOff, 0);
    int32_t x = 0, y = 0;
    ProjectToViewUnits(b.minX, b.minY, b.minZ, &x, &y);
    EXPECT_EQ(PickAt(x, y).boxHandleHit, 0);
}

TEST_F(PickingTest, SegmentAndPointReachFollowTheToleranceWithZeroAndOneCountingAsTwo)
{
    DesignObject* line = Shape(KindPolyline, {{0, 0}, {100, 0}});
    for (int16_t setting : {0, 1, 2, 5}) {
        document->settings->pickTolerance = setting;
        const int32_t t = setting < 2 ? 2 : setting;
        EXPECT_EQ(PickTolerance(), t);
        // The reach excludes the tolerance itself: with a setting of 5 a click 4 units from the
        // line hits and one 5 units away misses. Settings 0 and 1 both act as 2, so there 1 unit
        // hits and 2 miss.
        PickResult pick = PickAt(50, t - 1);
        EXPECT_EQ(pick.segmentHit, 1) << "tolerance " << setting;
        EXPECT_EQ(pick.firstPoint, line->firstPoint);
        EXPECT_EQ(pick.secondPoint, line->firstPoint->next);
        EXPECT_EQ(PickAt(50, t).hit, 0) << "tolerance " << setting;
        EXPECT_EQ(PickAt(50, -t).hit, 0) << "tolerance " << setting;
        // Within reach of the end point in both directions, for example (96, 4) for a tolerance of
        // 5. The line is in reach too, so this also shows that the point wins over the segment.
        pick = PickAt(100 - (t - 1), t - 1);
        EXPECT_EQ(pick.pointHit, 1) << "tolerance " << setting;
        EXPECT_EQ(pick.firstPoint, line->firstPoint->next);
    }
}

TEST_F(PickingTest, UnselectablePointsAreNeverHitAndASegmentOfTwoIsNoHit)
{
    DesignObject* line = Shape(KindPolyline, {{0, 0}, {100, 0}});
    line->firstPoint->selectable = 0;
    // One unit from the first point, which would normally win. As that point can't be selected,
    // the click falls through to the segment, which still counts while its other end is
    // selectable.
    PickResult pick = PickAt(1, 0);
    EXPECT_EQ(pick.pointHit, 0);
    EXPECT_EQ(pick.segmentHit, 1);
    line->firstPoint->next->selectable = 0;
    EXPECT_EQ(PickAt(50, 0).hit, 0);
}

TEST_F(PickingTest, ACurvedSegmentIsHitAlongTheCurveNotAlongItsChord)
{
    DesignObject* curve = Shape(KindPolyline, {{0, 0}, {200, 0}});
    curve->firstPoint->outgoing = {0, 0, 300};
    curve->firstPoint->next->incoming = {0, 0, -300};
    RecomputeObjectBounds(curve);
    // The middle of the straight chord, which the drawn curve no longer passes through.
    EXPECT_EQ(PickAt(100, 0).hit, 0);
    float x = 0, y = 0, z = 0;
    // The click is taken from the curve evaluator, so the test doesn't depend on how the tangents
    // shape the curve.
    EvaluateSegmentPoint(curve->firstPoint, curve->firstPoint->next, 0.5f, &x, &y, &z);
    const PickResult pick = PickAt(static_cast<int32_t>(x), static_cast<int32_t>(z));
    ASSERT_EQ(pick.segmentHit, 1);
    // 2 x 10 curve steps: the piece is one twentieth of the segment long.
    EXPECT_NEAR(pick.endParameter - pick.startParameter, 0.05f, 1e-5f);
    // With twenty pieces, 0.5 is the joint between the tenth and the eleventh. Either may be
    // reported, so the ends are compared inclusively.
    EXPECT_LE(pick.startParameter, 0.5f);
    EXPECT_GE(pick.endParameter, 0.5f);
}

TEST_F(PickingTest, InsideAPaintRegionIsAnInsideHitOnlyWhenNotLimitedToSelected)
{
    DesignObject* region = Shape(KindPaintRegion, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1);
    region->subKind = 1;
    region->paintKind = PaintColor;
    EXPECT_EQ(PickAt(50, 50).hit, 0) << "not drawn yet: no view outline";
    const int32_t outline[] = {0, 0, 100, 0, 100, 100, 0, 100};
    // Holds x, y pairs: eight integers make four outline points, and viewOutlineCount counts the
    // points.
    region->viewOutline = static_cast<int32_t*>(std::calloc(8, sizeof(int32_t)));
    std::copy(outline, outline + 8, region->viewOutline);
    region->viewOutlineCount = 4;
    PickResult pick = PickAt(50, 50);
    EXPECT_EQ(pick.insideHit, 1);
    EXPECT_EQ(pick.object, region);
    SetObjectSelection(region, kSelectOn, 0);
    // The region is selected now, yet a search limited to selected objects gives no inside hit,
    // and the centre is 50 units from every edge, so nothing else is in reach.
    EXPECT_EQ(PickAt(50, 50, 1).hit, 0);
    region->paintKind = 0;
    EXPECT_EQ(PickAt(50, 50).hit, 0) << "only paint regions have an inside";
}

TEST_F(PickingTest, MaterialFrameHandlesOneToFive)
{
    DesignObject* material = Shape(KindPaintRegion, {{0, 0}, {200, 0}, {200, 100}, {0, 100}}, 1);
    material->subKind = 1;
    material->paintKind = PaintMaterial;
    SetObjectSelection(material, kSelectOn, 0);
    // The frame's lower edge runs along z = 0, its upper along z = 100; the
    // rotation handle stands 0.2 x 100 + 5 above the centre.
    const struct {
        int32_t x, y, handle;
    } cases[] = {{100, 0, 3}, {100, 100, 4}, {0, 0, 1}, {200, 0, 2}, {100, 25, 5}, {104, 29, 5}};
    for (const auto& c : cases) {
        const PickResult pick = PickAt(c.x, c.y);
        EXPECT_EQ(pick.materialHandle, c.handle) << c.x << "," << c.y;
        EXPECT_EQ(pick.object, material);
    }
    material->planeCode = 0;
    EXPECT_EQ(PickAt(100, 25).materialHandle, 0) << "no frame without its plane";
}

TEST_F(PickingTest, RingCountsFromAFileNeverWalkPastThePointList)
{
    DesignObject* rings = Shape(KindPolyline, {{0, 0}, {100, 0}, {0, 50}, {100, 50}, {0, 80}});
    // The list holds five points, and of these counts only 1 divides them evenly. Whatever the
    // count says, the first segment must be hit and the empty spot at (20, 20) must not.
    for (int16_t count : {0, -3, 1, 2, 3, 100, 32767}) {
        rings->ringCount = count;
        rings->pointCount = 5;
        EXPECT_EQ(PickAt(50, 0).hit, 1) << "rings " << count;
        EXPECT_EQ(PickAt(20, 20).hit, 0) << "rings " << count;
    }
    // Two rings of two points each start at (0, 0) and (0, 50). No pair of neighbours in the list
    // passes through (0, 25), so only the link between the rings can be hit there.
    rings->ringCount = 2;
    rings->pointCount = 4;
    const PickResult link = PickAt(0, 25);
    EXPECT_EQ(link.segmentHit, 1) << "the link between the rings' first points";
}

TEST_F(PickingTest, WholeObjectKindsAreHitOnTheirFirstPointAndKindListsFilter)
{
    DesignObject* text = Shape(KindTextBox, {{10, 10}, {60, 40}});
    // Inside the text box but away from both of its points; the whole object answers, and the hit
    // is reported on its first point.
    PickResult pick = PickAt(30, 30);
    EXPECT_EQ(pick.pointHit, 1);
    EXPECT_EQ(pick.firstPoint, text->firstPoint);
    const int16_t doors[] = {KindDoor};
    pick = Click(30, 30);
    // The list admits doors only, so the text box under the click is skipped and the search
    // returns 0.
    EXPECT_EQ(FindObjectAtPoint(first, &pick, 0, doors, 1), 0);
    text->categoryBits = 16;
    EXPECT_EQ(PickAt(30, 30).hit, 0) << "outside the display filter";
}

TEST_F(PickingTest, AWallFixtureLineAwayFromItsPointsIsAlsoASegmentHit)
{
    // A whole-object kind: the hit is on its first point; the fixture line
    // of sub-kind 138 also reports its first two points as a segment when
    // the click is near none of at least three points.
    DesignObject* fixture = Shape(KindWallFixture, {{0, 0}, {100, 0}, {100, 60}});
    fixture->subKind = 138;
    RecomputeObjectBounds(fixture);
    // All three clicks lie inside the bounds, so each is a hit on the object. (1, 1) is next to
    // the first point and (99, 59) next to the third, which rules out the segment.
    const struct {
        int32_t x, y;
        uint8_t segment;
    } cases[] = {{50, 30, 1}, {1, 1, 0}, {99, 59, 0}};
    for (const auto& c : cases) {
        const PickResult pick = PickAt(c.x, c.y);
        EXPECT_EQ(pick.pointHit, 1) << c.x;
        EXPECT_EQ(pick.firstPoint, fixture->firstPoint) << c.x;
        EXPECT_EQ(pick.segmentHit, c.segment) << c.x;
        EXPECT_EQ(pick.secondPoint, c.segment ? fixture->firstPoint->next : nullptr) << c.x;
    }
    // With two points only, no segment.
    FreeObjectPoints(fixture);
    for (float x : {0.0f, 100.0f})
        AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, 0, 0}, Vector3{}, Vector3{}, fixture),
                          fixture);
    // Both points lie on z = 0, so the bounds are set by hand to take in the click at (50, 30). A
    // missing segment then comes from the number of points, not from a click outside the object.
    fixture->viewBounds = ViewBounds{-10, 0, 60, 100};
    EXPECT_EQ(PickAt(50, 30).segmentHit, 0);
}

TEST_F(PickingTest, PickedPointsSelectAloneOnlyOnPointLevelObjectsOutsideGroups)
{
    DesignObject* region = Shape(KindPaintRegion, {{0, 0}, {100, 0}, {100, 100}}, 1);
    region->subKind = 3;
    SelectPickedPoint(region->firstPoint, region, kSelectOn, 0);
    EXPECT_TRUE(AreAllPointsSelected(region)) << "object-level: the whole region";
    SetObjectSelection(region, kSelectOff, 0);
    // The same sub-kind now selects point by point, so picking the first point leaves its
    // neighbour alone.
    region->pointLevel = 1;
    SelectPickedPoint(region->firstPoint, region, kSelectOn, 0);
    EXPECT_EQ(region->firstPoint->selected, 1);
    EXPECT_EQ(region->firstPoint->next->selected, 0);
    region->firstPoint->next->selectable = 0;
    SelectPickedSegment(region->firstPoint, region->firstPoint->next, region, kSelectOn, 0);
    EXPECT_EQ(region->firstPoint->next->selected, 0) << "an unselectable point stays unselected";
    // The flag alone doesn't decide: a polygon stays object-level with it set, while a wall and a
    // paint region of sub-kind 6 are point-level without it.
    const struct {
        int16_t kind;
        int32_t shape, pointLevel;
        bool expected;
    } levels[] = {{KindPolygon, 0, 1, false},     {KindTextBox, 0, 0, false},  {KindPaintRegion, 1, 0, false},
                  {KindPaintRegion, 9, 1, true},  {KindPaintRegion, 6, 0, true}, {KindWall, 0, 0, true}};
    for (const auto& l : levels) {
        region->kind = l.kind;
        region->subKind = l.shape;
        region->pointLevel = l.pointLevel;
        EXPECT_EQ(UsesPointLevelEditing(200, region), l.expected) << l.kind << "/" << l.shape;
    }
    EXPECT_TRUE(UsesPointLevelEditing(200, nullptr));
    EXPECT_TRUE(UsesPointLevelEditing(0, region));
}

TEST_F(PickingTest, AMarqueeSelectsOnlyObjectsWhollyInsideIt)
{
    DesignObject* inside = Shape(KindPolyline, {{10, 10}, {50, 40}});
    // Reaches from x = 60 to 150 across the rectangle's edge at 100, so it is only partly inside.
    DesignObject* cut = Shape(KindPolyline, {{60, 10}, {150, 40}});
    DesignObject* hidden = Shape(KindPolyline, {{20, 20}, {30, 30}});
    hidden->categoryBits = 16;
    const int32_t rectangle[4] = {0, 0, 100, 100};
    SelectInRectangleOnAllLayers(first, rectangle, kSelectOn, 0);
    EXPECT_TRUE(AreAllPointsSelected(inside));
    EXPECT_FALSE(IsObjectSelected(cut));
    EXPECT_FALSE(IsObjectSelected(hidden));
    // The bounds are widened by 2: an object touching the edge stays out.
    const int32_t tight[4] = {10, 10, 50, 40};
    // The first marquee left the object selected; without this the last check would see that old
    // selection.
    SetSelectionOnLayer(first, kSelectOff, 0);
    SelectInRectangleOnAllLayers(first, tight, kSelectOn, 0);
    EXPECT_FALSE(IsObjectSelected(inside));
}

} // namespace
