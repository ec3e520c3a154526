#include <gtest/gtest.h>

#include <vector>

#include "editor/selection.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/object_commands.h"
#include "support/edit_fixture.h"

class ListCommandsTest : public EditFixture {
protected:
    DesignObject* Square(LayerRecord* layer, float x, int32_t paintKind = PaintColor)
    {
        DesignObject* o =
            MakeObject(KindPolygon, layer, {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, 1);
        o->paintKind = paintKind;
        return o;
    }

    void Run(int32_t code)
    {
        ApplyListCommandToLayers(document->firstLayer, code, PointerArgument(document->settings));
    }
};

TEST_F(ListCommandsTest, ReorderingMovesEachSelectedObjectOnce)
{
    struct Case {
        int32_t code;
        std::vector<float> order;   // by x: A 0, B 100, C 200
    } const cases[] = {{ListBringToFront, {100, 0, 200}}, {ListSendToBack, {200, 0, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DesignObject* a = Square(first, 0);
        Square(first, 100);
        DesignObject* cc = Square(first, 200);
        Select(a, {0});
        Select(cc, {0});
        Run(c.code);
        std::vector<float> order;
        for (DesignObject* o : Objects(first)) {
            order.push_back(o->firstPoint->position.x);
            EXPECT_FALSE(IsObjectSelected(o));
        }
        EXPECT_EQ(order, c.order);
        DeleteLayerObjects(first);
    }
}

TEST_F(ListCommandsTest, ReorderedObjectJoinsTheCurrentLayer)
{
    DesignObject* upstairs = Square(second, 0);
    Square(first, 100);
    Select(upstairs, {0});
    Run(ListBringToFront);
    EXPECT_TRUE(Objects(second).empty());
    ASSERT_EQ(Objects(first).size(), 2u);
    EXPECT_EQ(Objects(first).back(), upstairs);
    EXPECT_EQ(upstairs->layer, first);
}

TEST_F(ListCommandsTest, GroupingKeepsLayerOrderAndLinks)
{
    DesignObject* a = Square(first, 0);
    DesignObject* b = Square(first, 100);
    DesignObject* c = Square(first, 200);
    Square(first, 300);
    for (DesignObject* o : {a, b, c})
        Select(o, {0});
    ASSERT_TRUE(GroupSelectedObjects(2));
    const std::vector<DesignObject*> top = Objects(first);
    ASSERT_EQ(top.size(), 2u);
    DesignObject* group = top[1];
    EXPECT_EQ(group->kind, KindLibraryObject);
    EXPECT_EQ(Children(group), (std::vector<DesignObject*>{a, b, c}));
    EXPECT_EQ(c->previous, b);
    EXPECT_EQ(a->layer, nullptr) << "grouped objects keep no layer link";
    DeleteObject(b);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->previous, a);

    UngroupObject(group);
    const std::vector<DesignObject*> after = Objects(first);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1], a);
    EXPECT_EQ(after[2], c);
    EXPECT_FALSE(IsObjectSelected(a));
    EXPECT_EQ(a->parent, nullptr);
}

TEST_F(ListCommandsTest, OneSelectedObjectIsGroupedOnlyWithTheLowerMinimum)
{
    DesignObject* alone = Square(first, 0);
    Select(alone, {0});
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
    PointAt(locked, 2)->locked = 1;
    Run(ListClear);
    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{locked}));
}

TEST_F(ListCommandsTest, MirroredDuplicateIsTurnedWholeAndLeftUnselected)
{
    struct Case {
        int32_t code;
        float x2, z2;   // the third point (10, 0, 10) of the copy
    } const cases[] = {{ListDuplicateMirroredHorizontal, -10, 10},
                       {ListDuplicateMirroredVertical, 10, -10}};
    document->settings->viewKind = 2;
    for (const Case& c : cases) {
        DesignObject* original = Square(first, 0);
        Select(original, {0});
        Run(c.code);
        const std::vector<DesignObject*> objects = Objects(first);
        ASSERT_EQ(objects.size(), 2u);
        DesignObject* copy = objects[1];
        EXPECT_FLOAT_EQ(PointAt(copy, 2)->position.x, c.x2);
        EXPECT_FLOAT_EQ(PointAt(copy, 2)->position.z, c.z2);
        EXPECT_FALSE(IsObjectSelected(copy));
        EXPECT_FLOAT_EQ(PointAt(original, 2)->position.x, 10.0f);
        DeleteLayerObjects(first);
    }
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
    ChosenPicture = picture;
    Run(ListDelete);
    EXPECT_TRUE(Objects(first).empty());
    EXPECT_EQ(ChosenPicture, nullptr);
}
