/*
 * Runs copy and paste on the fixture's document and checks which layer the pasted objects land on
 * and what becomes of the layer flags and the view. The usual path is Square, Select, set
 * currentLayer, CopySelection, change the document, then PasteSelection. One case pastes with
 * nothing copied, and another loads a hand-built stream in place of a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "model/copy_buffer.h"
#include "model/copy_buffer_fixture.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/selection_records.h"
#include "model/view_projection.h"
#include "support/edit_fixture.h"
#include "support/model_description.h"
#include "support/stream_records.h"

TEST_F(CopyBufferTest, PasteGoesBackToTheCopiedFloorAndLeavesItsFlags)
{
    DesignObject* original = Square(second, 0, 0);
    Select(original, {0});
    document->currentLayer = second;
    CopySelection();
    document->currentLayer = first;
    // The copied layer is now neither current nor active, so a paste onto the current layer, or
    // one that switches the old layer back on, fails below.
    second->active = 0;
    PasteSelection();
    EXPECT_EQ(Objects(second).size(), 2u);
    EXPECT_TRUE(Objects(first).empty());
    EXPECT_EQ(second->active, 0);
    EXPECT_EQ(second->visible, 1);
    EXPECT_EQ(document->currentLayer, first);
}

TEST_F(CopyBufferTest, PasteAfterTheFloorIsGoneLandsOnTheCurrentFloor)
{
    LayerRecord* attic = CreateLayer("Attic", 1, 1, nullptr);
    AppendLayerToDocument(attic);
    DesignObject* original = Square(attic, 0, 0);
    Select(original, {0});
    document->currentLayer = attic;
    CopySelection();
    // The copy must outlive its layer: the buffer still pastes, but the target falls back to
    // currentLayer.
    DeleteLayer(attic);
    document->currentLayer = third;
    PasteSelection();
    EXPECT_EQ(Objects(third).size(), 1u);
}

TEST_F(CopyBufferTest, CopyOfNothingHoldsOnlyTheEnd)
{
    Square(first, 0, 0);
    CopySelection();
    // 0x0190 is 400, high byte first: the same closing record the hand-built stream below ends
    // with.
    EXPECT_EQ(CopyBufferBytes(), std::string("\x01\x90", 2));
    PasteSelection();
    EXPECT_EQ(Objects(first).size(), 1u);
}

TEST_F(CopyBufferTest, PastedGroupWithoutMembersIsDropped)
{
    ObjectSpec group;
    group.kind = KindLibraryObject;
    ObjectSpec member;
    member.points = SquarePoints(0, 0);
    member.points[0].selected = 1;
    // Two groups in a row: the first has nothing between its 202 and 203, the second has one
    // member there. Only the second may survive the paste.
    StreamBuilder b;
    AppendObject(b, 10500, group);
    b.Short(202).Short(203);
    AppendObject(b, 10500, group);
    b.Short(202);
    AppendObject(b, 10500, member);
    b.Short(203).Short(400);
    LoadCopyBuffer(b.bytes());
    StreamMemoryMode = 0;
    PasteSelection();
    const std::vector<DesignObject*> objects = Objects(first);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->kind, KindLibraryObject);
    EXPECT_EQ(Children(objects[0]).size(), 1u);
}

TEST_F(CopyBufferTest, NothingIsPastedBeforeTheFirstCopy)
{
    PasteSelection();
    for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
        EXPECT_TRUE(Objects(layer).empty());
}

TEST_F(CopyBufferTest, PasteInAnElevationReturnsToThePlan)
{
    DesignObject* original = Square(first, 0, 0);
    Select(original, {0});
    CopySelection();
    ViewTilt = 0.0f;
    ViewHeading = 90.0f;
    document->settings->viewKind = 3;
    PasteSelection();
    EXPECT_FLOAT_EQ(ViewTilt, 90.0f);
    EXPECT_FLOAT_EQ(ViewHeading, 0.0f);
    EXPECT_EQ(document->settings->viewKind, 2);
    EXPECT_EQ(Objects(first).size(), 2u);
}
