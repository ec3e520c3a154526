/*
 * Builds small objects in the fixture's document, duplicates them with CopyObject and compares
 * source and copy field by field and pointer by pointer. The last argument is a code that steers
 * selection, children and mirroring, so the tests vary it and check the outcome. Pointer checks
 * matter as much as values: a copy that still refers to its source's points or buffers would look
 * right until one of the two is deleted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/object_copy.h"
#include "support/edit_fixture.h"

using ObjectCopyTest = EditFixture;

// A door refers to its wall segment through raw point pointers, so the copied doors must be
// re-aimed at the copied wall: the door on segment 2 gets points 2 and 3 of the copy. The offsets
// 10 and 20 take the last point from (300, 0) to (310, 20).
TEST_F(ObjectCopyTest, WallCopyTakesItsDoorsAlongOnItsOwnPoints)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    DesignObject* d1 = AddDoor(wall, 0);
    DesignObject* d2 = AddDoor(wall, 2);
    static_cast<OpeningRecord*>(d2->attachment)->swingAngle = 1.25f;
    DesignObject* copy = CopyObject(wall, nullptr, nullptr, 10, 20, 1, 5006);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Objects(first).size(), 2u);
    const std::vector<DesignObject*> doors = Children(copy);
    ASSERT_EQ(doors.size(), 2u);
    const auto* o1 = static_cast<const OpeningRecord*>(doors[0]->attachment);
    const auto* o2 = static_cast<const OpeningRecord*>(doors[1]->attachment);
    EXPECT_EQ(o1->segmentStart, PointAt(copy, 0));
    EXPECT_EQ(o1->segmentEnd, PointAt(copy, 1));
    EXPECT_EQ(o2->segmentStart, PointAt(copy, 2));
    EXPECT_EQ(o2->segmentEnd, PointAt(copy, 3));
    EXPECT_FLOAT_EQ(o2->swingAngle, 1.25f);
    EXPECT_FLOAT_EQ(PointAt(copy, 3)->position.x, 310.0f);
    EXPECT_FLOAT_EQ(PointAt(copy, 3)->position.z, 20.0f);
    EXPECT_NE(doors[0], d1);
    EXPECT_EQ(doors[1]->previous, doors[0]);
    EXPECT_EQ(doors[0]->parent, copy);
}

// Copied without its wall, a door has no segment to refer to, so the point pointers must be null
// and the height 0, not 80.
TEST_F(ObjectCopyTest, DoorCopiedAloneKeepsOnlyItsLeadingFields)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {100, 0}});
    DesignObject* door = AddDoor(wall, 0);
    auto* opening = static_cast<OpeningRecord*>(door->attachment);
    opening->field0 = 3;
    opening->styleCode = 4;
    opening->height = 80;
    DesignObject* copy = CopyObject(door, nullptr, nullptr, 0, 0, 0, 5006);
    ASSERT_NE(copy, nullptr);
    const auto* copied = static_cast<const OpeningRecord*>(copy->attachment);
    EXPECT_EQ(copied->field0, 3);
    EXPECT_EQ(copied->styleCode, 4);
    EXPECT_EQ(copied->segmentStart, nullptr);
    EXPECT_FLOAT_EQ(copied->height, 0.0f);
    DeleteObject(copy);
}

TEST_F(ObjectCopyTest, CopyCodesDecideChildrenSelectionAndMirror)
{
    struct Case {
        int32_t code;
        size_t children;
        uint8_t selected;
        float x1;   // the copy's second point, (50, 0, 0) in the source
    } const cases[] = {{5006, 1, 0, 50}, {5329, 0, 1, 50}, {5008, 1, 1, -50}, {5138, 1, 1, 50}};
    document->settings->viewKind = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DesignObject* source = MakeObject(KindPolygon, first, {{0, 0}, {50, 0}, {50, 30}}, 1);
        // Made without a layer and then linked by hand, so that it hangs below the source only.
        DesignObject* child = MakeObject(KindPolygon, nullptr, {{1, 1}});
        source->firstChild = child;
        child->parent = source;
        child->layer = first;
        DesignObject* copy = CopyObject(source, nullptr, nullptr, 0, 0, 1, c.code);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Children(copy).size(), c.children);
        EXPECT_EQ(PointAt(copy, 1)->selected, c.selected);
        EXPECT_FLOAT_EQ(PointAt(copy, 1)->position.x, c.x1);
        EXPECT_FLOAT_EQ(PointAt(copy, 2)->position.z, c.code == 5138 ? -30.0f : 30.0f);
        // Empties the layer, so the next code starts without this source and copy.
        DeleteLayerObjects(first);
    }
}

TEST_F(ObjectCopyTest, CopiedPictureGetsTheNextPictureIdAndNoPixelsAreShared)
{
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {100, 0}});
    picture->text = static_cast<char*>(std::calloc(8, 1));
    std::strcpy(picture->text, "a.bmp");
    picture->texture1 = 14001;
    // The counter holds the next id to give out: the copy takes 14050, the counter moves to 14051
    // and the source keeps 14001.
    PictureSerialCounter = 14050;
    DesignObject* copy = CopyObject(picture, nullptr, nullptr, 0, 0, 1, 5006);
    EXPECT_EQ(copy->texture1, 14050);
    EXPECT_EQ(copy->texture3, 14050);
    EXPECT_EQ(PointAt(copy, 1)->texture2, 14050);
    EXPECT_EQ(PictureSerialCounter, 14051);
    EXPECT_EQ(picture->texture1, 14001);
    EXPECT_STREQ(copy->text, "a.bmp");
    EXPECT_NE(copy->text, picture->text);

    DesignObject* replica = MakeObject(KindPolygon, first, {{0, 0}, {10, 0}, {10, 10}}, 1);
    replica->paintKind = PaintReplicate;
    // The copy must hold null here, not this block's address.
    replica->attachment = std::malloc(48);
    DesignObject* replicaCopy = CopyObject(replica, nullptr, nullptr, 0, 0, 1, 5006);
    EXPECT_EQ(replicaCopy->attachment, nullptr) << "pixels come with the next recapture";
}
