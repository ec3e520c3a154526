/*
 * Checks how selection modes change the points and objects of a document, and how selection is
 * then reported. Each test builds objects on the fixture's layers, applies a mode through a layer,
 * a filtered pass or a single point, and reads the result back from the point records or the query
 * functions. Selection lives in flags on the points, so an object's answer is derived from its
 * points or, for some kinds, its children. Two tests look at neighbouring questions: the paint
 * object queries and the readout shared by several objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/selection.h"
#include "base/design_settings.h"
#include "support/records_fixture.h"

using SelectionTest = RecordsTest;

TEST_F(SelectionTest, LayerSelectionActsOnlyOnVisibleActiveLayers)
{
    DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    DesignObject* b = MakeObject(KindPolygon, second, {{0, 0}});
    // Making the layer inactive before the pass is what keeps b unselected, though b itself is an
    // ordinary selectable polygon.
    second->active = 0;
    SetSelectionOnAllLayers(first, kSelectOn, 0);
    EXPECT_TRUE(AreAllPointsSelected(a));
    EXPECT_FALSE(IsObjectSelected(b));
    // Toggle finds a fully selected, so it switches it off.
    SetSelectionOnLayer(first, kSelectToggle, 0);
    EXPECT_FALSE(IsObjectSelected(a));
}

TEST_F(SelectionTest, ObjectWithAnUnselectablePointCannotBeSelected)
{
    DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    // One unselectable point blocks the whole object: point 0 is still selectable, yet the select
    // pass must not leave a even partly selected.
    PointAt(a, 1)->selectable = 0;
    SetSelectionOnLayer(first, kSelectOn, 0);
    EXPECT_FALSE(IsObjectSelected(a));
    SetSelectionOnLayer(first, kSelectMakeSelectable, 0);
    SetSelectionOnLayer(first, kSelectOn, 0);
    EXPECT_TRUE(AreAllPointsSelected(a));
    // Locking does two things at once: it drops the selection made just before and clears the
    // selectable flag on the points.
    SetSelectionOnLayer(first, kSelectLock, 0);
    EXPECT_FALSE(IsObjectSelected(a));
    EXPECT_EQ(PointAt(a, 0)->selectable, 0);
}

TEST_F(SelectionTest, WallChildrenDoNotMakeTheWallSelected)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}});
    DesignObject* group = MakeObject(KindLibraryObject, first, {});
    // Both parents get the same selected child, so the different answers below come from the
    // parent's kind. The group has no points of its own and takes its state from the child, while
    // the wall's own unselected points decide for it.
    for (DesignObject* parent : {wall, group}) {
        DesignObject* child = MakeObject(KindPolygon, nullptr, {{0, 0}});
        child->parent = parent;
        parent->firstChild = child;
        Select(child, {0});
    }
    EXPECT_FALSE(IsObjectSelected(wall));
    EXPECT_TRUE(FindSelectedPart(wall));
    // FindSelectedPart reports the part it found through this global, so it must be read before
    // another search.
    EXPECT_EQ(FoundSelectedPart, wall->firstChild);
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_TRUE(AreAllPointsSelected(group));
    EXPECT_FALSE(IsObjectSelected(nullptr));
    EXPECT_FALSE(AreAllPointsSelected(nullptr));
}

TEST_F(SelectionTest, FilteredSelectionSkipsObjectsOutsideTheFilter)
{
    DesignObject* shown = MakeObject(KindPolygon, first, {{0, 0}});
    DesignObject* hidden = MakeObject(KindPolygon, first, {{0, 0}});
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}});
    shown->categoryBits = 1;
    hidden->categoryBits = 16;
    // The filter is a bit mask of 3: category 1 shares a bit with it, category 16 shares none. The
    // wall is selected although the test assigns it no category.
    document->settings->displayFilter = 1 | 2;
    SetFilteredSelectionOnAllLayers(first, kSelectOn, 0);
    EXPECT_TRUE(IsObjectSelected(shown));
    EXPECT_FALSE(IsObjectSelected(hidden));
    EXPECT_TRUE(IsObjectSelected(wall));
}

TEST_F(SelectionTest, PaintObjectQuestionsLookAtTheCurrentLayer)
{
    DesignObject* fill = MakeObject(KindPaintRegion, first, {{0, 0}});
    fill->paintKind = PaintFill;
    Select(fill, {0});
    EXPECT_TRUE(IsColorObjectSelected());
    EXPECT_FALSE(IsMaterialObjectSelected());
    // Only the orientation changes here; the fill stays selected, yet it no longer counts as a
    // colour object.
    fill->orientation = 2;
    EXPECT_FALSE(IsColorObjectSelected());
}

TEST_F(SelectionTest, DeselectingAWallDeselectsItsDoor)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}});
    DesignObject* door = AddDoor(wall, 0);
    // Gives the door a point record of its own, since selection is read from points. The mode is
    // then applied to the layer, and the door has to be reached by way of its wall.
    AppendPointRecord(NewPointRecord(1, 1, 0, Vector3{}, Vector3{}, Vector3{}, Vector3{}, door),
                      door);
    SetSelectionOnLayer(first, kSelectOff, 0);
    EXPECT_FALSE(IsObjectSelected(door));
}

TEST_F(SelectionTest, APartlySelectedObjectAlreadyCountsAsSelected)
{
    // One selected point is enough for an object to count as selected. Toggle therefore turns {0,
    // 1, 0} into {0, 0, 0} and not into the point by point inverse {1, 0, 1}, and select leaves
    // {0, 1, 0} alone.
    const struct {
        const char* what;
        std::vector<size_t> before;
        int16_t mode;
        std::vector<uint8_t> after;
    } cases[] = {
        {"select keeps a partly selected object as it is", {1}, kSelectOn, {0, 1, 0}},
        {"select takes every point of an unselected one", {}, kSelectOn, {1, 1, 1}},
        {"toggle deselects a partly selected one", {1}, kSelectToggle, {0, 0, 0}},
        {"deselect clears every point", {0, 2}, kSelectOff, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}, {1, 1}});
        for (size_t i : c.before)
            PointAt(a, i)->selected = 1;
        SetSelectionOnAllLayers(first, c.mode, 0);
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(PointAt(a, i)->selected, c.after[i]) << c.what << ", point " << i;
        // Removes the polygon so that the next case's pass over the layers meets only its own
        // object.
        DeleteObject(a);
    }
}

TEST_F(SelectionTest, ReadoutOffNotTheTerrainFlagLeavesNoCommonReadout)
{
    DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    DesignObject* b = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    a->baseHeight = b->baseHeight = 30.0f;
    // Only b varies: a differing faceFlag keeps the readout common, while readoutOff on one of the
    // two objects is enough to lose it. The merged value stays 30 in each case.
    const struct {
        uint8_t faceFlag, readoutOff, common;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        b->faceFlag = c.faceFlag;
        b->readoutOff = c.readoutOff;
        ReadoutSummary summary{};
        // The summary accumulates over the merges, so each case has to start from a reset one.
        ResetReadoutSummary(document->settings, &summary);
        MergeObjectReadout(&summary, a);
        MergeObjectReadout(&summary, b);
        // The braces widen the uint8_t values to int; streamed as they are, they would print as
        // characters.
        EXPECT_EQ(summary.common, c.common) << int{c.faceFlag} << " " << int{c.readoutOff};
        EXPECT_FLOAT_EQ(summary.value, 30.0f);
    }
}

TEST_F(SelectionTest, MarkModesActOnlyOnSelectedObjectsAndPoints)
{
    DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    DesignObject* b = MakeObject(KindPolygon, first, {{0, 0}, {1, 0}});
    Select(a, {0, 1});
    SetSelectionOnLayer(first, kSelectMark, 0);
    EXPECT_EQ(PointAt(a, 0)->mark, 1);
    EXPECT_EQ(PointAt(a, 1)->mark, 1);
    EXPECT_EQ(PointAt(b, 0)->mark, 0) << "not selected";
    EXPECT_TRUE(AreAllPointsSelected(a)) << "marking keeps the selection";
    // On an unselected point the mark mode changes nothing and says so by returning false; on a
    // selected one, as below, the call returns true.
    EXPECT_FALSE(SetPointSelection(PointAt(b, 1), kSelectMark, 0));
    EXPECT_EQ(PointAt(b, 1)->mark, 0);
    EXPECT_TRUE(SetPointSelection(PointAt(a, 1), kSelectUnmark, 0));
    EXPECT_EQ(PointAt(a, 1)->mark, 0);
    // Point 1 was unmarked singly above, so this layer pass has the mark on point 0 left to clear.
    SetSelectionOnLayer(first, kSelectUnmark, 0);
    EXPECT_EQ(PointAt(a, 0)->mark, 0);
}
