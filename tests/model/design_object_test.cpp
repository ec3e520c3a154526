/*
 * Builds small documents of layers, objects and points, runs one record routine on them and checks
 * the links, counts and serials that remain. Objects hang in a layer's chain or under a parent's
 * first child, and points hang in their owner's chain, so the cases check both directions of a
 * chain as well as its head. The wall cases mark points with Select and let DeleteObjectOrSegment
 * decide between dropping an end point, splitting, opening or deleting the wall, with doors tied
 * to point records. CurrentDocument, its settings, the serial counters and the message box hook
 * are shared state that some cases change before a call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "base/design_settings.h"
#include "base/record_pool.h"
#include "model/design_object_fixture.h"
#include "model/exchange_read.h"
#include "model/object_copy.h"
#include "model/selection_records.h"
#include "support/records_fixture.h"

using Floats = std::vector<float>;

namespace {

// RecordBox only appends, so a case that counts boxes clears this first.
std::vector<std::string> shownBoxes;

void RecordBox(const char* text, const char*, uint32_t) { shownBoxes.push_back(text); }

// The cast is unchecked: pass only objects whose attachment is an opening record, such as those
// from AddDoor.
OpeningRecord* OpeningOf(const DesignObject* door)
{
    return static_cast<OpeningRecord*>(door->attachment);
}

} // namespace

TEST_F(DesignObjectTest, ConsecutiveObjectsAndPointsTakeConsecutiveSerials)
{
    DesignObject* a = MakeObject(KindPolygon, first, {});
    DesignObject* b = MakeObject(KindPolygon, first, {});
    EXPECT_EQ(b->serial, a->serial + 1);
    // The counter holds the next serial to hand out, not the last one used.
    EXPECT_EQ(ObjectSerialCounter, b->serial + 1);
    // These points get no owner, so deleting an object would not release them; the case frees them
    // itself.
    PointRecord* p = NewPointRecord(1, 0, 0, {}, {}, {}, {}, nullptr);
    PointRecord* q = NewPointRecord(1, 0, 0, {}, {}, {}, {}, nullptr);
    EXPECT_EQ(q->serial, p->serial + 1);
    FreePointRecord(p);
    FreePointRecord(q);
}

TEST_F(DesignObjectTest, NewObjectTakesTheDefaultsOfItsRecord)
{
    // Both settings are read when the object is made, so they must be set first. Two different
    // values show which setting feeds which field: 24 goes to plantSize, 96 to baseHeight.
    document->settings->defaultPlantSize = 24.0f;
    document->settings->readoutValue = 96.0f;
    DesignObject* o = MakeObject(KindPlant, first, {});
    EXPECT_EQ(o->ringCount, 1);
    EXPECT_EQ(o->pointCount, 0);
    EXPECT_EQ(o->horizontalFlip, 1);
    EXPECT_EQ(o->planeCode, 2);
    EXPECT_EQ(o->facesStale, 1);
    EXPECT_FLOAT_EQ(o->plantSize, 24.0f);
    EXPECT_FLOAT_EQ(o->baseHeight, 96.0f);
    for (int16_t scale : o->scales)
        EXPECT_EQ(scale, 100);
    EXPECT_EQ(o->paintKind, 0);
}

TEST_F(DesignObjectTest, NewPointTakesTheDefaultsOfItsRecord)
{
    // The three vectors differ in every component, so a y of 5 proves that the position comes from
    // the second one.
    PointRecord* p = NewPointRecord(5, 1, 1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 1}, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, 5);
    EXPECT_EQ(p->selectable, 1);
    EXPECT_FLOAT_EQ(p->position.y, 5.0f);
    EXPECT_FLOAT_EQ(p->ringDistance, 1.0f);
    EXPECT_FLOAT_EQ(p->ringLength, 1.0f);
    EXPECT_EQ(p->slot1Color.red, 65535);
    EXPECT_EQ(p->slot2Color.blue, 65535);
    EXPECT_EQ(p->scales[3], 100);
    FreePointRecord(p);
}

TEST_F(DesignObjectTest, ObjectWithoutSettingsIsRefusedWithAMessage)
{
    FreeDesignSettings(document->settings);
    // Cleared right after the free so that nothing reaches the released settings through the
    // document.
    document->settings = nullptr;
    shownBoxes.clear();
    MessageBoxRecorder = RecordBox;
    // Taken before the call to show that a refused object uses up no serial.
    const uint32_t serial = ObjectSerialCounter;
    DesignObject* o = NewDesignObject(KindPolygon, 0, 1, {}, {}, 1, 6, 0, {}, nullptr, nullptr,
                                      nullptr, first, nullptr);
    MessageBoxRecorder = nullptr;
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(ObjectSerialCounter, serial);
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0], "Cannot create the object - this document is not initialized.");
}

TEST_F(DesignObjectTest, ObjectWithoutDocumentIsRefusedSilently)
{
    CurrentDocument = nullptr;
    EXPECT_EQ(NewDesignObject(KindPolygon, 0, 1, {}, {}, 1, 6, 0, {}, nullptr, nullptr, nullptr,
                              nullptr, nullptr),
              nullptr);
    // Put back so that the fixture ends with the document it started with.
    CurrentDocument = document;
}

TEST_F(DesignObjectTest, PointsAreAppendedAndInsertedWithTheirCount)
{
    DesignObject* o = MakeObject(KindPolyline, first, {{1, 0}, {3, 0}});
    // The last argument is the point to insert after: behind x 1 the new point gives 1, 2, 3. The
    // next call passes null, which puts x 0 at the head.
    InsertPointRecord(NewPointRecord(1, 0, 0, {}, {2, 0, 0}, {}, {}, nullptr), o, PointAt(o, 0));
    InsertPointRecord(NewPointRecord(1, 0, 0, {}, {0, 0, 0}, {}, {}, nullptr), o, nullptr);
    EXPECT_EQ(Xs(o), (Floats{0, 1, 2, 3}));
    EXPECT_EQ(o->pointCount, 4);
    EXPECT_EQ(PointAt(o, 2)->previous, PointAt(o, 1));
    EXPECT_EQ(PointAt(o, 0)->owner, o);
    // Frees the points but keeps the object, so the head link and the count must both be reset.
    FreeObjectPoints(o);
    EXPECT_EQ(o->firstPoint, nullptr);
    EXPECT_EQ(o->pointCount, 0);
}

TEST_F(DesignObjectTest, ARemovedPointLeavesItsChainAndGoesBackToItsPool)
{
    // Head, middle and tail removal each repair different links: the owner's first point, both
    // neighbours, or only the previous point's next.
    const struct {
        int index;
        Floats left;
    } cases[] = {{0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
    for (const auto& c : cases) {
        DesignObject* o = MakeObject(KindPolyline, first, {{1, 0}, {2, 0}, {3, 0}});
        // Read after the object is made, so the only change measured is the one record that the
        // removal gives back.
        const size_t held = PoolOf<PointRecord>().live();
        RemovePointRecord(o, PointAt(o, c.index));
        EXPECT_EQ(Xs(o), c.left) << c.index;
        EXPECT_EQ(o->pointCount, 2) << c.index;
        EXPECT_EQ(PointAt(o, 0)->previous, nullptr) << c.index;
        EXPECT_EQ(PointAt(o, 0)->next, PointAt(o, 1)) << c.index;
        EXPECT_EQ(PointAt(o, 1)->previous, PointAt(o, 0)) << c.index;
        EXPECT_EQ(PointAt(o, 1)->next, nullptr) << c.index;
        EXPECT_EQ(PoolOf<PointRecord>().live(), held - 1) << c.index;
        // Appending after a removal finds the chain's real end.
        AppendPointRecord(NewPointRecord(1, 0, 0, {}, {9, 0, 0}, {}, {}, nullptr), o);
        EXPECT_EQ(Xs(o).back(), 9.0f) << c.index;
        DeleteObject(o);
    }
}

TEST_F(DesignObjectTest, CopiedPointsAreMovedInPlanWithNewSerials)
{
    DesignObject* source = MakeObject(KindPolygon, first, {{1, 10}, {2, 20}});
    PointAt(source, 0)->texture1 = 77;
    PointAt(source, 1)->locked = 1;
    DesignObject* target = MakeObject(KindPolygon, first, {});
    // The offsets go to x and z: 1 + 5 = 6 for the first point and 20 - 10 = 10 for the second.
    // The final 1 appears as the selected mark of the copies.
    CopyPointList(source, target, 5.0f, -10.0f, 1);
    ASSERT_EQ(target->pointCount, 2);
    EXPECT_FLOAT_EQ(PointAt(target, 0)->position.x, 6.0f);
    EXPECT_FLOAT_EQ(PointAt(target, 1)->position.z, 10.0f);
    EXPECT_EQ(PointAt(target, 0)->texture1, 77);
    EXPECT_EQ(PointAt(target, 1)->locked, 1);
    EXPECT_EQ(PointAt(target, 0)->selected, 1);
    EXPECT_NE(PointAt(target, 0)->serial, PointAt(source, 0)->serial);
}

TEST_F(DesignObjectTest, UnlinkingTheFirstChildMovesTheGroupsFirstChild)
{
    DesignObject *group, *a, *b;
    GroupOfTwo(&group, &a, &b);

    EXPECT_EQ(UnlinkObject(a), a);
    EXPECT_EQ(group->firstChild, b);
    EXPECT_EQ(b->previous, nullptr);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->layer, nullptr);
    // Unlinking clears the sibling and layer links but leaves the parent, so a non-null parent
    // does not prove that the object is still in that parent's child chain.
    EXPECT_EQ(a->parent, group);
    EXPECT_EQ(first->firstObject, group);
    // The unlinked object is in no chain any more, so it has to be deleted by its own pointer.
    DeleteObject(a);
}

TEST_F(DesignObjectTest, UnlinkingTheFirstObjectOfALayerMovesTheLayersFirstObject)
{
    DesignObject* a = MakeObject(KindPolygon, first, {});
    DesignObject* b = MakeObject(KindPolygon, first, {});
    UnlinkObject(a);
    EXPECT_EQ(first->firstObject, b);
    EXPECT_EQ(b->previous, nullptr);
    DeleteObject(a);
}

// A group child moved to a layer keeps its parent link; freeing it must not leave the
// layer's first-object link on the freed object.
TEST_F(DesignObjectTest, UnlinkingAMovedChildMovesTheLayersFirstObject)
{
    DesignObject *group, *a, *b;
    GroupOfTwo(&group, &a, &b);
    MoveObjectToLayer(a, second);
    // These checks secure the state under test: a heads the second layer while its parent link
    // still names a group whose child chain starts at b.
    ASSERT_EQ(second->firstObject, a);
    ASSERT_EQ(a->parent, group);
    EXPECT_EQ(group->firstChild, b);
    // Gives the layer a second object, so its head must move on to c instead of just becoming
    // null.
    DesignObject* c = MakeObject(KindPolygon, second, {});

    DeleteObject(a);

    EXPECT_EQ(Objects(second), (std::vector<DesignObject*>{c}));
    EXPECT_EQ(c->previous, nullptr);
    EXPECT_EQ(group->firstChild, b);
}

TEST_F(DesignObjectTest, DeletingAnObjectFreesItsTreeAndUnlinksIt)
{
    DesignObject* a = MakeObject(KindPolygon, first, {});
    // Placed between a and c, so that its deletion has to join two neighbours.
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {1, 0}});
    // The text and the drawing block are heap memory handed over to the picture; the case does not
    // free them itself.
    picture->text = static_cast<char*>(std::calloc(1, 16));
    std::strcpy(picture->text, "photo.bmp");
    picture->drawingBlock = std::calloc(1, 8);
    DesignObject* c = MakeObject(KindPolygon, first, {});
    // Made without a layer and linked by hand in both directions, since the deletion reaches the
    // child from its parent.
    DesignObject* child = MakeObject(KindPolygon, nullptr, {{0, 0}});
    child->parent = picture;
    picture->firstChild = child;

    DeleteObject(picture);

    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{a, c}));
    EXPECT_EQ(c->previous, a);
}

TEST_F(DesignObjectTest, DeletingTheMiddleSegmentOfAnOpenWallSplitsIt)
{
    // With points A B C D and B C selected, the segment between them goes: the wall keeps A B and
    // a second wall takes C D. The doors hang on A B and C D, leaving the deleted segment free.
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    DesignObject* doorAB = AddDoor(wall, 0);
    AddDoor(wall, 2);
    Select(wall, {1, 2});

    DeleteObjectOrSegment(wall);

    const std::vector<DesignObject*> walls = Objects(first);
    ASSERT_EQ(walls.size(), 2u);
    DesignObject* copy = walls[1];
    EXPECT_EQ(walls[0], wall);
    EXPECT_EQ(Xs(wall), (Floats{0, 1}));
    EXPECT_EQ(wall->pointCount, 2);
    EXPECT_EQ(Xs(copy), (Floats{2, 3}));
    EXPECT_EQ(copy->pointCount, 2);
    EXPECT_EQ(copy->kind, KindWall);
    EXPECT_EQ(copy->layer, first);

    // Each wall keeps only the door of its own segment.
    EXPECT_EQ(Children(wall), (std::vector<DesignObject*>{doorAB}));
    EXPECT_EQ(OpeningOf(doorAB)->segmentStart, PointAt(wall, 0));
    EXPECT_EQ(OpeningOf(doorAB)->segmentEnd, PointAt(wall, 1));
    ASSERT_EQ(Children(copy).size(), 1u);
    const DesignObject* copiedDoor = Children(copy)[0];
    EXPECT_EQ(copiedDoor->parent, copy);
    // The copied door must refer to the copy's own points; the original wall no longer has C and
    // D.
    EXPECT_EQ(OpeningOf(copiedDoor)->segmentStart, PointAt(copy, 0));
    EXPECT_EQ(OpeningOf(copiedDoor)->segmentEnd, PointAt(copy, 1));
}

TEST_F(DesignObjectTest, SplitThatCannotCopyTheWallKeepsItWhole)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Select(wall, {1, 2});
    // Without settings no copy can be made.
    DesignSettings* settings = document->settings;
    // Set to null only after the wall exists, because making an object needs the settings too.
    document->settings = nullptr;
    MessageBoxRecorder = RecordBox;
    DeleteObjectOrSegment(wall);
    MessageBoxRecorder = nullptr;
    document->settings = settings;

    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{wall}));
    // The copy has to succeed before any point is cut off, or C and D would be lost with no wall
    // to hold them.
    EXPECT_EQ(Xs(wall), (Floats{0, 1, 2, 3}));
    EXPECT_EQ(wall->pointCount, 4);
}

TEST_F(DesignObjectTest, DeletingTheClosingSegmentOfAClosedWallOpensIt)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 1);
    // In a closed wall the first and last points bound the closing segment. Removing it takes no
    // point away, only the closed flag.
    Select(wall, {0, 3});
    DeleteObjectOrSegment(wall);
    EXPECT_EQ(Xs(wall), (Floats{0, 1, 2, 3}));
    EXPECT_EQ(wall->closed, 0);
}

TEST_F(DesignObjectTest, DeletingAMiddleSegmentOfAClosedWallRotatesAndOpensIt)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1);
    // The door spans D E of the points A B C D E, away from the segment B C that is deleted.
    DesignObject* door = AddDoor(wall, 3);
    Select(wall, {1, 2});
    DeleteObjectOrSegment(wall);
    // The chain now starts behind the gap: C D E A B. The old closing segment E A becomes an
    // ordinary link, and B ends the open wall.
    EXPECT_EQ(Xs(wall), (Floats{2, 3, 4, 0, 1}));
    EXPECT_EQ(wall->firstPoint->previous, nullptr);
    EXPECT_EQ(PointAt(wall, 4)->next, nullptr);
    EXPECT_EQ(PointAt(wall, 3)->previous, PointAt(wall, 2));
    EXPECT_EQ(wall->closed, 0);
    EXPECT_EQ(wall->pointCount, 5);
    EXPECT_EQ(Children(wall), (std::vector<DesignObject*>{door}));
    // E has moved from index 4 to index 2, and the door still ends at that same record.
    EXPECT_EQ(OpeningOf(door)->segmentEnd, PointAt(wall, 2));
}

TEST_F(DesignObjectTest, DeletingTheEndSegmentsOfAnOpenWallDropsTheEndPoint)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    DesignObject* lastDoor = AddDoor(wall, 2);
    // A B is the first segment of an open wall, so only A goes; B stays as the start of B C.
    Select(wall, {0, 1});
    DeleteObjectOrSegment(wall);
    EXPECT_EQ(Xs(wall), (Floats{1, 2, 3}));
    EXPECT_EQ(wall->pointCount, 3);
    EXPECT_EQ(Children(wall), (std::vector<DesignObject*>{lastDoor}));

    // B kept its mark from the first deletion. Left set, it would make three selected points with
    // the next Select, which bound no single segment.
    PointAt(wall, 0)->selected = 0;
    Select(wall, {1, 2});
    // Moves the door from C D to B C, because a segment that carries a door is not deleted.
    OpeningOf(lastDoor)->segmentStart = PointAt(wall, 0);
    DeleteObjectOrSegment(wall);
    EXPECT_EQ(Xs(wall), (Floats{1, 2}));
}

TEST_F(DesignObjectTest, OpeningsFollowOrLeaveTheirSegments)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}});
    DesignObject* door = AddDoor(wall, 0);
    Select(wall, {1, 2});
    // B C selected, the door hangs on A B: the last point goes, the door stays.
    DeleteObjectOrSegment(wall);
    EXPECT_EQ(Xs(wall), (Floats{0, 1}));
    EXPECT_EQ(Children(wall), (std::vector<DesignObject*>{door}));
    EXPECT_EQ(OpeningOf(door)->segmentEnd, PointAt(wall, 1));

    // On a closed wall a door at the last point spans the closing segment;
    // on an open wall it has no segment and goes.
    OpeningOf(door)->segmentStart = PointAt(wall, 1);
    wall->closed = 1;
    PruneWallOpenings(wall);
    EXPECT_EQ(OpeningOf(door)->segmentEnd, PointAt(wall, 0));
    wall->closed = 0;
    PruneWallOpenings(wall);
    EXPECT_EQ(wall->firstChild, nullptr);
}

TEST_F(DesignObjectTest, DeletingASegmentThatCarriesADoorChangesNothing)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    DesignObject* door = AddDoor(wall, 1);
    Select(wall, {1, 2});
    PointRecord* p = nullptr;
    PointRecord* q = nullptr;
    // True with both pointers left null means that a segment was found but may not be removed, so
    // the result alone does not tell a caller that there are points to work on.
    EXPECT_TRUE(FindSelectedWallSegment(wall, &p, &q));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(q, nullptr);

    DeleteObjectOrSegment(wall);

    EXPECT_EQ(Xs(wall), (Floats{0, 1, 2, 3}));
    EXPECT_EQ(Objects(first).size(), 1u);
    EXPECT_EQ(Children(wall), (std::vector<DesignObject*>{door}));
}

TEST_F(DesignObjectTest, TwoSelectedPointsThatBoundNoSegmentKeepTheWall)
{
    // A B C D with two points selected that no segment joins.
    const struct {
        uint8_t closed;
        size_t p;
        size_t q;
    } cases[] = {
        {0, 0, 2},   // first and a middle point
        {1, 0, 2},
        {0, 0, 3},   // both ends of an open wall
        {0, 1, 3},   // a middle point and the last
        {1, 1, 3},
    };
    for (const auto& c : cases) {
        DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, c.closed);
        Select(wall, {c.p, c.q});
        DeleteObjectOrSegment(wall);
        // The cast prints the flag as a number; a uint8_t would go to the stream as a character.
        EXPECT_EQ(Xs(wall), (Floats{0, 1, 2, 3})) << int(c.closed) << " " << c.p << " " << c.q;
        EXPECT_EQ(wall->closed, c.closed) << c.p << " " << c.q;
        EXPECT_EQ(wall->pointCount, 4);
        // Empties the layer again, so each round works on a wall of its own.
        DeleteObject(wall);
    }
}

TEST_F(DesignObjectTest, WallWithOtherThanTwoSelectedPointsKeepsItsPoints)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Three of four points are neither one segment nor the whole wall, so nothing is deleted.
    Select(wall, {0, 1, 2});
    DeleteObjectOrSegment(wall);
    EXPECT_EQ(Xs(wall), (Floats{0, 1, 2, 3}));
    // Select adds to the marks already set, so D completes A B C.
    Select(wall, {3});
    DeleteObjectOrSegment(wall);   // every point selected: the wall goes
    EXPECT_EQ(first->firstObject, nullptr);
}

TEST_F(DesignObjectTest, DeletingAGroupTakesItsPartlySelectedWallWithIt)
{
    DesignObject* group = MakeObject(KindLibraryObject, first, {});
    DesignObject* wall = MakeObject(KindWall, nullptr, {{0, 0}, {1, 0}, {2, 0}});
    wall->parent = group;
    wall->layer = first;
    group->firstChild = wall;
    // On its own, this open wall would lose only its first point. Reached through its group it is
    // deleted whole, whatever its selection.
    Select(wall, {0, 1});
    DeleteObjectOrSegment(group);
    EXPECT_EQ(first->firstObject, nullptr);
}

TEST_F(DesignObjectTest, SelectionCountsAndCentre)
{
    DesignObject* region = MakeObject(KindPaintRegion, first, {{0, 0}, {1, 0}, {1, 1}});
    DesignObject* other = MakeObject(KindPaintRegion, first, {{0, 0}, {1, 0}});
    MakeObject(KindPolygon, first, {{0, 0}});
    Select(region, {0, 1, 2});
    EXPECT_EQ(CountSelectedPoints(region), 3);
    EXPECT_EQ(CountSelectedPaintRegions(), 1);
    // One selected point is enough for a region to count; not all of them are needed.
    Select(other, {1});
    EXPECT_EQ(CountSelectedPaintRegions(), 2);
    // The number counts from 1 and passes over objects without a selection, so the polygon is not
    // found as the third.
    EXPECT_EQ(FindNthSelectedObject(2), other);
    EXPECT_EQ(FindNthSelectedObject(3), nullptr);

    // The bounds are in the order top, left, bottom, right: h = (20 + 60) / 2 = 40 and v = (10 +
    // 30) / 2 = 20.
    region->viewBounds = {10, 20, 30, 60};
    float h = 0, v = 0;
    GetObjectCentre(region, &h, &v);
    EXPECT_FLOAT_EQ(h, 40.0f);
    EXPECT_FLOAT_EQ(v, 20.0f);
}

TEST(OpeningRecordBlock, KeepsEveryFieldAtItsOffset)
{
    OpeningRecord opening{};
    opening.field0 = -2;
    opening.styleCode = 7;
    opening.values[0] = 11;
    opening.values[1] = -12;
    opening.sizes[0] = 30.0f;
    opening.sizes[1] = 80.0f;
    opening.height = 6.5f;
    opening.pieceValues[0] = 5;
    opening.side = 1;
    opening.swingAngle = 1.5f;
    opening.handCode = 4;
    opening.tail[0] = 9;
    opening.tail[1] = 10;
    // Left uninitialized on purpose of the check below: the zeros at bytes 32 to 35 have to be
    // written by the packing itself.
    uint8_t block[kOpeningBlockSize];
    // Pointers cannot be stored in the block, so the segment's ends go in as the numbers 3 and 4,
    // at bytes 4 and 8.
    PackOpeningRecord(opening, 3, 4, block);
    EXPECT_EQ(block[2], 7);
    EXPECT_EQ(block[4], 3);
    EXPECT_EQ(block[8], 4);
    EXPECT_EQ(block[44], 1);
    EXPECT_EQ(block[50], 4);
    float size = 0;
    // Copied out bytewise, since a float must not be read through a pointer into a byte array.
    std::memcpy(&size, block + 20, 4);
    EXPECT_FLOAT_EQ(size, 30.0f);
    for (int i = 32; i < 36; ++i)
        EXPECT_EQ(block[i], 0);

    OpeningRecord back{};
    uint32_t start = 0, end = 0;
    UnpackOpeningRecord(block, &back, &start, &end);
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 4u);
    // Unpacking returns the ends only as numbers and leaves the links null; turning them into
    // points is up to the caller.
    EXPECT_EQ(back.segmentStart, nullptr);
    EXPECT_EQ(back.field0, -2);
    EXPECT_EQ(back.values[1], -12);
    EXPECT_FLOAT_EQ(back.height, 6.5f);
    EXPECT_FLOAT_EQ(back.swingAngle, 1.5f);
    EXPECT_EQ(back.tail[1], 10);
}

TEST(DesignObjectsWithNulls, RoutinesDoNothing)
{
    EXPECT_EQ(UnlinkObject(nullptr), nullptr);
    DeleteObject(nullptr);
    DeleteObjectOrSegment(nullptr);
    AppendPointRecord(nullptr, nullptr);
    FreeObjectPoints(nullptr);
    EXPECT_EQ(CountSelectedPoints(nullptr), 0);
    // Takes no argument and works from the shared state. This case has no fixture and sets up no
    // document, and the count must still be 0.
    EXPECT_EQ(CountSelectedPaintRegions(), 0);
    EXPECT_FALSE(AreAllWallPointsSelected(nullptr));
    EXPECT_FALSE(IsWallSegmentOccupied(nullptr, nullptr, nullptr));
}

TEST_F(DesignObjectTest, CopiedPictureTakesTheNextPictureSerial)
{
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {1, 0}});
    picture->text = static_cast<char*>(std::calloc(1, 16));
    std::strcpy(picture->text, "photo.bmp");
    picture->texture1 = 5;
    // Read before the copy, which takes this value and moves the counter on by one.
    const int32_t serial = PictureSerialCounter;
    DesignObject* copy = CopyObject(picture, nullptr, nullptr, 0, 0, 1, 5006);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->text, "photo.bmp");
    // The copy needs a text buffer of its own, as each picture's text goes with its picture.
    EXPECT_NE(copy->text, picture->text);
    EXPECT_EQ(copy->texture3, serial);
    // The new serial is written into the copied points as well as into the object, while the
    // source keeps its own texture value.
    EXPECT_EQ(PointAt(copy, 1)->texture2, serial);
    EXPECT_EQ(picture->texture1, 5);
    EXPECT_EQ(PictureSerialCounter, serial + 1);
    EXPECT_EQ(Objects(first).back(), copy);
}
