/*
 * Checks the passes that grow a box around objects, layers or single points. A pass widens the box
 * it is handed and never resets it, so the tests start from an empty box, or reuse one to show
 * that a call added nothing. Some passes walk the points and sample curves at the step count held
 * in the shared design settings; others read only the box cached in the object. View boxes keep x
 * and y, with top as the smaller y, while model boxes also keep z. Flags narrow a pass to selected
 * objects, to bare points, or widen it by the pen.
 */
#include "model/bounds.h"

#include <gtest/gtest.h>

#include "outline_fixture.h"

namespace {

// A segment from (0, 0) to (10, 0) whose tangents lift it into an arch: its
// height is y(t) = 40 t - 40 t^2, highest (10) at t = 0.5.
PointSpec ArchStart() { return PointSpec{0, 0, 0, {}, {0, 40, 0}}; }
// The tangents act as derivatives at the two ends, so the end's -40 means the curve is still
// coming down as it arrives. With zero x tangents, x only eases from 0 to 10 and never leaves that
// range.
PointSpec ArchEnd() { return PointSpec{10, 0, 0, {0, -40, 0}, {}}; }

using BoundsTest = OutlineTest;

// The point's z of 2 must not show up anywhere, because an object's view box is built from x and y
// alone.
TEST_F(BoundsTest, SinglePointGivesAZeroSizedViewBoxAtThePoint) {
    DesignObject* object = MakeObject(KindPolygon, 0, {{7, -3, 2}});
    ViewBounds box = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &box, 0, 0);
    EXPECT_FLOAT_EQ(box.top, -3);
    EXPECT_FLOAT_EQ(box.bottom, -3);
    EXPECT_FLOAT_EQ(box.left, 7);
    EXPECT_FLOAT_EQ(box.right, 7);
}

// With 3 steps the samples fall at t = 0, 1/3, 2/3 and 1, so the peak at 0.5 is missed and the
// height is 40 * 1/3 * 2/3 = 80/9. With 99 steps the nearest sample is 49/99, which gives just
// under 10. Even counts hit the peak exactly.
TEST_F(BoundsTest, ArchHeightDependsOnTheCurveStepCount) {
    // Samples at t = k / steps; a count below 1 samples as 1 (both ends only).
    struct Case {
        int16_t steps;
        float height;
    };
    // From 100 steps on the samples must stop at the end too: one past it would dip
    // below the ends (y(1.005) = -0.2).
    const Case cases[] = {{10, 10.0f}, {2, 10.0f},   {4, 10.0f},   {3, 80.0f / 9.0f},
                          {1, 0.0f},   {0, 0.0f},    {-5, 0.0f},   {99, 40.0f * 49 * 50 / (99 * 99)},
                          {100, 10.0f}, {200, 10.0f}, {1000, 10.0f}};
    DesignObject* object = MakeObject(KindPolyline, 0, {ArchStart(), ArchEnd()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Settings()->curveSteps = c.steps;
        ModelBox box = EmptyModelBox();
        AccumulateObjectBox(object, 0, &box, 0);
        EXPECT_NEAR(box.maxY, c.height, 1e-4);
        EXPECT_NEAR(box.minY, 0.0f, 1e-4);
        // The end point is always among the samples.
        EXPECT_NEAR(box.maxX, 10.0f, 1e-4);
        // A count below 1 is raised only for the sampling; the user's setting must keep the value
        // it had, here 0 or -5.
        EXPECT_EQ(Settings()->curveSteps, c.steps);
    }
}

// The fourth argument restricts the pass to the points themselves. Both ends of the arch lie at y
// = 0, so a bottom of 10 here would mean the curve had been sampled.
TEST_F(BoundsTest, PointsOnlyDoesNotFollowCurves) {
    DesignObject* object = MakeObject(KindPolyline, 0, {ArchStart(), ArchEnd()});
    ViewBounds box = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &box, 1, 0);
    EXPECT_FLOAT_EQ(box.bottom, 0.0f);
    EXPECT_FLOAT_EQ(box.top, 0.0f);
}

// A start point of kind 2 makes the view pass treat the segment as a straight line, so its bottom
// stays 0. The model pass ignores the kind and still finds the arch's height of 10 from the same
// object.
TEST_F(BoundsTest, StraighteningPointKindsCountOnlyInTheViewPass) {
    PointSpec start = ArchStart();
    start.kind = 2;
    DesignObject* object = MakeObject(KindPolyline, 0, {start, ArchEnd()});
    ViewBounds view = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &view, 0, 0);
    EXPECT_FLOAT_EQ(view.bottom, 0.0f);
    ModelBox model = EmptyModelBox();
    AccumulateObjectBox(object, 0, &model, 0);
    EXPECT_NEAR(model.maxY, 10.0f, 1e-4);
}

// The last argument widens by half the pen width on each side: width 4 around (5, 5) gives 3 to 7
// both ways.
TEST_F(BoundsTest, WideningByPenMovesEachPointBothWays) {
    DesignObject* object = MakeObject(KindPolygon, 0, {{5, 5, 0}});
    object->penWidth = 4.0f;
    ViewBounds box = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &box, 0, 1);
    EXPECT_FLOAT_EQ(box.top, 3);
    EXPECT_FLOAT_EQ(box.left, 3);
    EXPECT_FLOAT_EQ(box.bottom, 7);
    EXPECT_FLOAT_EQ(box.right, 7);
    // Width 1 would give 4.5 to 5.5 if it were halved like the wider pen, but the box must stay
    // exactly on the point.
    object->penWidth = 1.0f;   // too thin to widen
    box = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &box, 0, 1);
    EXPECT_FLOAT_EQ(box.top, 5);
    EXPECT_FLOAT_EQ(box.right, 5);
}

// The closing segment belongs to the last and the first point, so both must be selected before its
// curve counts. The tangents run x evenly from 10 to 0, and halfway y is 0.5 / 2 + 20 / 4 = 5.25.
TEST_F(BoundsTest, SelectedOnlySkipsTheClosingCurveWhenTheFirstPointIsUnselected) {
    // The closing segment from C back to A bulges down to y = 5.25 at x = 5.
    PointSpec a{0, 0, 0, {-10, -20, 0}, {}};
    PointSpec b{10, 0, 0};
    PointSpec c{10, 0.5f, 0, {}, {-10, 20, 0}};
    b.selected = 1;
    c.selected = 1;
    DesignObject* object = MakeObject(KindPolygon, 1, {a, b, c});
    ViewBounds box = EmptyViewBounds();
    AccumulateObjectBounds(object, 1, &box, 0, 0);
    // Only B and C count so far, and both lie at x = 10, so any smaller left edge would come from
    // A or the closing curve.
    EXPECT_FLOAT_EQ(box.bottom, 0.5f);
    EXPECT_FLOAT_EQ(box.left, 10.0f);

    // Selecting A brings in both its own x of 0 and the bulge, which reaches far below the points'
    // largest y of 0.5.
    object->firstPoint->selected = 1;
    box = EmptyViewBounds();
    AccumulateObjectBounds(object, 1, &box, 0, 0);
    EXPECT_NEAR(box.bottom, 5.25f, 1e-4);
    EXPECT_NEAR(box.left, 0.0f, 1e-4);
}

// A wall is measured by the outline object attached to it rather than by its own points. The
// selected door is a child of the wall, and its selection must not pull the wall or the door into
// a selected-only box.
TEST_F(BoundsTest, UnselectedWallAddsNothingEvenWithASelectedDoor) {
    DesignObject* wall = MakeObject(KindWall, 0, {{0, 0, 0}, {100, 0, 0}});
    DesignObject* outline = MakeObject(KindPolygon, 1, {{0, 0, 0}, {100, 0, 0}, {100, 6, 0}});
    wall->attachment = outline;
    PointSpec doorPoint{40, 0, 0};
    doorPoint.selected = 1;
    AddChild(wall, MakeObject(KindDoor, 0, {doorPoint}));

    ViewBounds box = EmptyViewBounds();
    AccumulateObjectBounds(wall, 1, &box, 0, 0);
    EXPECT_TRUE(IsEmptyViewBounds(box));

    // Without the filter the wall counts by its outline object.
    AccumulateObjectBounds(wall, 0, &box, 0, 0);
    // The wall's own points all have y = 0, so a bottom of 6 can only come from the attached
    // outline.
    EXPECT_FLOAT_EQ(box.bottom, 6.0f);
    EXPECT_FLOAT_EQ(box.right, 100.0f);
}

TEST_F(BoundsTest, HiddenLayersLeaveTheBoxEmpty) {
    DesignObject* object = MakeObject(KindPolygon, 0, {{1, 2, 3}});
    // A model box lists y before x: minY, minX, minZ, then maxY, maxX, maxZ. This one therefore
    // matches the point (1, 2, 3), so each pass would have something to add if it ignored the
    // layer's visibility.
    object->modelBox = ModelBox{2, 1, 3, 2, 1, 3};
    LayerRecord* first = MakeLayer(0, {object});
    MakeLayer(0, {}, first);

    ViewBounds view = EmptyViewBounds();
    AccumulateLayersCachedBounds(first, 0, &view, 0, 0);
    EXPECT_TRUE(IsEmptyViewBounds(view));
    ModelBox model = EmptyModelBox();
    AccumulateLayersBox(first, 0, &model, 0);
    AccumulateLayersPartBox(first, 0, &model, 0);
    AccumulateLayersCornerBox(first, 0, &model, 0);
    EXPECT_TRUE(IsEmptyModelBox(model));

    // Showing the layer proves that the empty results came from the visibility flag and not from
    // an object that had nothing to add.
    first->visible = 1;
    AccumulateLayersBox(first, 0, &model, 0);
    EXPECT_FLOAT_EQ(model.maxZ, 3.0f);
}

// From the wall the passes go to the attached outline and on to the outline's children. The door's
// box, 500 to 600, is placed far away so that a visit to the wall's own children would show in
// every maximum.
TEST_F(BoundsTest, CachedAndCornerPassesVisitTheOutlineChildrenNotTheWallsDoors) {
    DesignObject* wall = MakeObject(KindWall, 0, {});
    DesignObject* outline = MakeObject(KindPolygon, 1, {});
    outline->modelBox = ModelBox{0, 0, 0, 10, 20, 30};
    wall->attachment = outline;
    DesignObject* door = MakeObject(KindDoor, 0, {});
    door->modelBox = ModelBox{500, 500, 500, 600, 600, 600};
    AddChild(wall, door);
    DesignObject* part = MakeObject(KindPolygon, 0, {});
    part->modelBox = ModelBox{-5, -5, -5, 0, 0, 0};
    AddChild(outline, part);
    LayerRecord* layer = MakeLayer(1, {wall});

    ModelBox corners = EmptyModelBox();
    AccumulateLayersCornerBox(layer, 0, &corners, 0);
    // The minimum comes from the outline's part and the maxima from the outline itself, so both
    // must have been visited: x runs from -5 to 20.
    EXPECT_FLOAT_EQ(corners.minX, -5);
    EXPECT_FLOAT_EQ(corners.maxX, 20);
    EXPECT_FLOAT_EQ(corners.maxY, 10);
    EXPECT_FLOAT_EQ(corners.maxZ, 30);

    ViewBounds view = EmptyViewBounds();
    AccumulateLayersCachedBounds(layer, 0, &view, 0, 0);
    EXPECT_FLOAT_EQ(view.left, -5);
    EXPECT_FLOAT_EQ(view.right, 20);
    EXPECT_FLOAT_EQ(view.top, -5);
    EXPECT_FLOAT_EQ(view.bottom, 10);
}

// The object has no points, so the result can only come from the cached box. Pen width 6 moves
// each side out by 3, turning 0 to 10 into -3 to 13.
TEST_F(BoundsTest, CachedBoundsGrowByThePenInset) {
    DesignObject* object = MakeObject(KindPolygon, 1, {});
    object->modelBox = ModelBox{0, 0, 0, 10, 10, 0};
    object->penWidth = 6.0f;
    ViewBounds view = EmptyViewBounds();
    AccumulateCachedBounds(object, 0, &view, 0, 1);
    EXPECT_FLOAT_EQ(view.top, -3);
    EXPECT_FLOAT_EQ(view.left, -3);
    EXPECT_FLOAT_EQ(view.bottom, 13);
    EXPECT_FLOAT_EQ(view.right, 13);
}

// Nothing is selected here, yet the selected-only cached pass still counts the library object. Its
// x range of 2 to 5 is the second number of each half of the cached box.
TEST_F(BoundsTest, LibraryObjectsCountInSelectedOnlyCachedPassesButNotInCornerPasses) {
    DesignObject* library = MakeObject(KindLibraryObject, 0, {});
    library->modelBox = ModelBox{1, 2, 3, 4, 5, 6};
    ViewBounds view = EmptyViewBounds();
    AccumulateCachedBounds(library, 1, &view, 0, 0);
    EXPECT_FLOAT_EQ(view.left, 2);
    EXPECT_FLOAT_EQ(view.right, 5);
    ModelBox corners = EmptyModelBox();
    AccumulateObjectCornerBox(library, 0, &corners, 0);
    EXPECT_TRUE(IsEmptyModelBox(corners));
}

// A roof is measured by the chain of parts that starts at its attachment and continues through
// next. The parts have no selected points, but all of their points count even in a selected-only
// pass. The 40 sits in the second part, so stopping after the first would miss it.
TEST_F(BoundsTest, RoofsCountByTheirPartsWithAllPoints) {
    DesignObject* roof = MakeObject(KindRoof, 1, {{0, 0, 0}});
    roof->firstPoint->selected = 1;
    DesignObject* first = MakeObject(KindPolygon, 1, {{-10, 0, 0}, {0, 0, 0}});
    DesignObject* second = MakeObject(KindPolygon, 1, {{0, 0, 0}, {0, 0, 40}});
    first->next = second;
    roof->attachment = first;
    ModelBox box = EmptyModelBox();
    AccumulateObjectPartBox(roof, 1, &box, 0);
    EXPECT_FLOAT_EQ(box.minX, -10);
    EXPECT_FLOAT_EQ(box.maxZ, 40);
}

// The child of kind 58 lies at 100 on all axes, so a maxX of 0 shows it was left out while its
// sibling still lowered minZ to -3.
TEST_F(BoundsTest, ModelBoxSkipsChildrenOfKind58) {
    DesignObject* group = MakeObject(KindLibraryObject, 0, {{0, 0, 0}});
    AddChild(group, MakeObject(58, 0, {{100, 100, 100}}));
    AddChild(group, MakeObject(KindPolygon, 0, {{-1, -2, -3}}));
    ModelBox box = EmptyModelBox();
    AccumulateObjectBox(group, 0, &box, 0);
    EXPECT_FLOAT_EQ(box.maxX, 0);
    EXPECT_FLOAT_EQ(box.minZ, -3);
}

// The box of the selection (copy, centring, zoom to fit): every (selected) object of
// the visible layers from the given one on.
TEST_F(BoundsTest, CollectLayersBoundsWidensByTheObjectsOfVisibleLayers) {
    PointSpec chosen{5, -4, 0};
    chosen.selected = 1;
    DesignObject* first = MakeObject(KindPolygon, 0, {{1, 2, 3}, chosen});
    DesignObject* second = MakeObject(KindPolygon, 0, {{3, 7, 0}});
    DesignObject* hidden = MakeObject(KindPolygon, 0, {{100, 100, 0, {}, {}, 1}});
    LayerRecord* layer = MakeLayer(1, {first, second});
    MakeLayer(0, {hidden}, layer);
    struct Case {
        uint8_t selectedOnly;
        ViewBounds given, expected;   // top, left, bottom, right
    };
    // With all objects the y values 2, -4 and 7 give -4 to 7, and the x values 1, 5 and 3 give 1
    // to 5. Selected only leaves the single point (5, -4). The last case starts from a box that is
    // not empty: its left of 0 survives because no point lies further left.
    const Case cases[] = {
        {0, EmptyViewBounds(), {-4, 1, 7, 5}},
        {1, EmptyViewBounds(), {-4, 5, -4, 5}},
        {0, {0, 0, 1, 1}, {-4, 0, 7, 5}},
    };
    for (const Case& c : cases) {
        ViewBounds box = c.given;
        CollectLayersBounds(layer, c.selectedOnly, &box, 0, 0);
        EXPECT_FLOAT_EQ(box.top, c.expected.top) << int(c.selectedOnly);
        EXPECT_FLOAT_EQ(box.left, c.expected.left) << int(c.selectedOnly);
        EXPECT_FLOAT_EQ(box.bottom, c.expected.bottom) << int(c.selectedOnly);
        EXPECT_FLOAT_EQ(box.right, c.expected.right) << int(c.selectedOnly);
    }
    // Hidden layers only, or no design settings: the box comes back as it was given.
    ViewBounds box = EmptyViewBounds();
    CollectLayersBounds(layer->next, 0, &box, 0, 0);
    EXPECT_TRUE(IsEmptyViewBounds(box));
    // The pointer is kept aside because the settings are reached through the document and must be
    // put back after the call made without them.
    DesignSettings* const settings = Settings();
    CurrentDocument->settings = nullptr;
    CollectLayersBounds(layer, 0, &box, 0, 0);
    CurrentDocument->settings = settings;
    EXPECT_TRUE(IsEmptyViewBounds(box));
}

// The box is taken after the view transform, which reads the global origin, sines and cosines, so
// the camera must be set up before any point is added. The points' y values, 0 and 5, lie along
// the line of sight and leave no trace in the box.
TEST_F(BoundsTest, ViewBoxFollowsTheCamera) {
    // The plan camera looks down: model z becomes the view's vertical.
    ViewOrigin = Vector3{0, -96, 0};
    SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
    ViewBounds box = EmptyViewBounds();
    AddPointToViewBox(10, 0, 20, &box);
    AddPointToViewBox(-4, 5, 30, &box);
    EXPECT_NEAR(box.left, -4, 1e-3);
    EXPECT_NEAR(box.right, 10, 1e-3);
    EXPECT_NEAR(box.top, 20, 1e-3);
    EXPECT_NEAR(box.bottom, 30, 1e-3);
}

}  // namespace
