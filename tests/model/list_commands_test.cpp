/*
 * Sends list commands over small designs of squares and pictures, then checks the layers' object
 * lists, the point selection and the readout summary. A case builds its objects through the
 * fixture, selects points by index, and either passes a code to Run, which starts at the
 * document's first layer, or calls a grouping or selection function directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/design_object.h"
#include "base/design_settings.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/list_commands_fixture.h"
#include "model/object_commands.h"
#include "model/selection_records.h"
#include "support/edit_fixture.h"

TEST_F(ListCommandsTest, ReorderedObjectJoinsTheCurrentLayer)
{
    DesignObject* upstairs = Square(second, 0);
    Square(first, 100);
    Select(upstairs, {0});
    // The selected square leaves the second layer's list and goes behind the square already on the
    // first, so the end of a list is the front.
    Run(ListBringToFront);
    EXPECT_TRUE(Objects(second).empty());
    ASSERT_EQ(Objects(first).size(), 2u);
    EXPECT_EQ(Objects(first).back(), upstairs);
    EXPECT_EQ(upstairs->layer, first);
}

TEST_F(ListCommandsTest, OneSelectedObjectIsGroupedOnlyWithTheLowerMinimum)
{
    DesignObject* alone = Square(first, 0);
    Select(alone, {0});
    // Success is returned even when too few objects are selected, so the list has to show whether
    // a group was made.
    ASSERT_TRUE(GroupSelectedObjects(2));
    EXPECT_EQ(Objects(first).size(), 1u);
    EXPECT_EQ(first->firstObject, alone);
    ASSERT_TRUE(GroupSelectedObjects(1));
    ASSERT_EQ(Objects(first).size(), 1u);
    EXPECT_EQ(first->firstObject->kind, KindLibraryObject);
}

TEST_F(ListCommandsTest, SelectingByPaintKindLeavesThePictureAlone)
{
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {100, 0}});
    Select(picture, {0});
    DesignObject* fill = Square(first, 0, PaintFill);
    DesignObject* colour = Square(first, 100, PaintColor);
    Select(colour, {0, 1});
    SelectObjectsOfPaintKind(5418);
    EXPECT_TRUE(AreAllPointsSelected(fill));
    EXPECT_FALSE(IsObjectSelected(colour));
    // The picture keeps its partial selection: point 0 is not cleared and point 1 is not added.
    EXPECT_EQ(PointAt(picture, 0)->selected, 1);
    EXPECT_EQ(PointAt(picture, 1)->selected, 0);
    SelectAllObjects(1);
    EXPECT_TRUE(AreAllPointsSelected(colour));
    EXPECT_EQ(PointAt(picture, 1)->selected, 0);
}

TEST_F(ListCommandsTest, LockedObjectsSurviveClear)
{
    DesignObject* locked = Square(first, 0);
    DesignObject* free = Square(first, 100);
    Select(locked, {0});
    Select(free, {0});
    // The lock is on point 2 while point 0 is selected: one locked point keeps the whole object.
    PointAt(locked, 2)->locked = 1;
    Run(ListClear);
    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{locked}));
}

TEST_F(ListCommandsTest, ReadoutsGatherOverTheSelection)
{
    DesignObject* a = Square(first, 0);
    DesignObject* b = Square(first, 100);
    a->baseHeight = b->baseHeight = 30.0f;
    Select(a, {0});
    Select(b, {0});
    ReadoutSummary& summary = document->settings->readoutSummary;
    ResetReadoutSummary(document->settings, &summary);
    Run(ListGatherReadouts);
    EXPECT_EQ(summary.common, 1);
    EXPECT_FLOAT_EQ(summary.value, 30.0f);
    b->baseHeight = 40.0f;
    ResetReadoutSummary(document->settings, &summary);
    Run(ListGatherReadouts);
    EXPECT_EQ(summary.common, 0);
}

TEST_F(ListCommandsTest, DeletingTheHostPictureForgetsIt)
{
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {100, 0}});
    Select(picture, {0});
    // A global pointer to the picture, which would dangle after the delete if it were not reset.
    ChosenPicture = picture;
    Run(ListDelete);
    EXPECT_TRUE(Objects(first).empty());
    EXPECT_EQ(ChosenPicture, nullptr);
}
