// The model's commands that change the selection, as the editor answers the
// model's requests to select and deselect.
#include <gtest/gtest.h>

#include <vector>

#include "base/byte_stream.h"
#include "model/copy_buffer.h"
#include "model/copy_buffer_fixture.h"
#include "model/layers.h"
#include "model/list_commands_fixture.h"
#include "model/selection_records.h"
#include "model/view_projection.h"
#include "support/model_description.h"
#include "support/stream_records.h"

// Checks what copy and paste, reordering, grouping and mirrored duplication do to a layer's object
// list and to the selection. Each test puts small squares on the layer `first`, selects some of
// their points, runs the command and reads the layer back through Objects, whose order is part of
// what is tested. The squares are told apart by the position of their first point. Pasted objects
// must end up selected, while reordered, ungrouped and mirrored ones must not.
TEST_F(CopyBufferTest, EachPasteLiesFurtherAway)
{
    DesignObject* original = Square(first, 100, 200);
    Select(original, {0, 1, 2, 3});
    CopySelection();
    EXPECT_STREQ(CopyLayerName, kFirstFloorName);
    EXPECT_EQ(StreamMemoryMode, 0);
    for (int paste = 1; paste <= 3; ++paste) {
        SCOPED_TRACE(paste);
        PasteSelection();
        const std::vector<DesignObject*> objects = Objects(first);
        ASSERT_EQ(objects.size(), static_cast<size_t>(paste + 1));
        const DesignObject* pasted = objects.back();
        // The offset grows with the pastes made since the copy: the second lands at x 172 and z
        // 272, not at 136 and 236 again.
        EXPECT_FLOAT_EQ(pasted->firstPoint->position.x, 100.0f + 36.0f * paste);
        EXPECT_FLOAT_EQ(pasted->firstPoint->position.z, 200.0f + 36.0f * paste);
        EXPECT_EQ(pasted->texture1, 321);
        EXPECT_EQ(pasted->paintKind, PaintMaterial);
        EXPECT_NE(pasted->serial, original->serial);
        EXPECT_TRUE(IsObjectSelected(pasted));
        // Earlier pastes count as old objects too, so each paste has to take the selection off the
        // one before it.
        for (size_t i = 0; i + 1 < objects.size(); ++i)
            EXPECT_FALSE(IsObjectSelected(objects[i])) << "only the new objects are selected";
    }
    EXPECT_FLOAT_EQ(original->firstPoint->position.x, 100.0f);
}

TEST_F(ListCommandsTest, ReorderingMovesEachSelectedObjectOnce)
{
    struct Case {
        int32_t code;
        // Taking the selected A and then C to the end of the list gives B, A, C. Taking them in
        // turn to its start gives C, A, B, so sending to back reverses the pair.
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
        // The next case expects exactly its own three squares, so the layer has to be empty again.
        DeleteLayerObjects(first);
    }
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
    // The group comes after the unselected square at 300, which stays at index 0.
    DesignObject* group = top[1];
    EXPECT_EQ(group->kind, KindLibraryObject);
    EXPECT_EQ(Children(group), (std::vector<DesignObject*>{a, b, c}));
    EXPECT_EQ(c->previous, b);
    EXPECT_EQ(a->layer, nullptr) << "grouped objects keep no layer link";
    // Removing the middle child must join its neighbours inside the group; ungrouping is then
    // tested on the shortened chain.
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

TEST_F(ListCommandsTest, MirroredDuplicateIsTurnedWholeAndLeftUnselected)
{
    struct Case {
        int32_t code;
        // Only the mirrored axis changes sign: the horizontal copy takes x from 10 to -10 and
        // leaves z at 10.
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
        // The copy needs points of its own: shared ones would show -10 here in the horizontal
        // case.
        EXPECT_FLOAT_EQ(PointAt(original, 2)->position.x, 10.0f);
        DeleteLayerObjects(first);
    }
}
