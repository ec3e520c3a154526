/*
 * Runs hand-made floor plan bodies through ReadFloorPlanGraph and checks the graph that ends up on
 * the floor. A test describes the plan in a HandGraph, ReadBody turns it into bytes for a version,
 * and ReadRaw feeds those bytes, reads them onto the first floor and notes how many were left
 * over. Bodies that a HandGraph can't express go straight to ReadRaw. Each read replaces or drops
 * the floor's graph, so pointers obtained through Graph() last only until the next one.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/exchange/floor_plan.h"
#include "support/floor_plan_bytes.h"

#include <cstring>

namespace {

class FloorPlanTest : public EstimateTest {
protected:
    // Reads one body into the first floor; true when the read succeeded.
    bool ReadBody(const HandGraph& g, int32_t version = 14100, const std::string& tail = "")
    {
        ExchangeBytes b;
        AppendFloorPlan(b, version, g);
        return ReadRaw(b.bytes() + tail, version);
    }
    // A read counts as good only if the function returns true and the shared failure flag is clear
    // as well.
    bool ReadRaw(const std::string& bytes, int32_t version)
    {
        Feed(bytes, version);
        const bool ok = ReadFloorPlanGraph(Floor("First Floor"));
        // Must be taken before EndFeed, while the feed is still open.
        left = Left();
        EndFeed();
        return ok && !ExchangeReadFailed;
    }
    FloorPlanGraph* Graph() { return Floor("First Floor")->floorPlan; }
    // Bytes the last ReadRaw did not consume. Zero after a good read shows that the reader took
    // the body field for field, as a wrong field size would leave some over or run short.
    uint32_t left = 0;
};

TEST_F(FloorPlanTest, FiveZeroCountsHangAnEmptyGraphOnTheFloor)
{
    ASSERT_TRUE(ReadBody(HandGraph{}));
    FloorPlanGraph* g = Graph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->floor, Floor("First Floor"));
    EXPECT_EQ(g->pointCount + g->wallCount + g->linkCount + g->outlineCount + g->roomCount, 0);
    EXPECT_EQ(g->points, nullptr);
    EXPECT_EQ(g->rooms, nullptr);
    EXPECT_EQ(left, 0u);
}

TEST_F(FloorPlanTest, NegativeCountsAreEmptyListsWithNothingFollowing)
{
    ExchangeBytes b;
    // Only the five counts, with no entries behind them. A reader that took -3 for a real list
    // would look for points that are not there. The stored counts become zero and do not keep the
    // negative value.
    b.i32(-3).i32(0).i32(-1).i32(0).i32(-7);
    ASSERT_TRUE(ReadRaw(b.bytes(), 14100));
    EXPECT_EQ(Graph()->pointCount, 0);
    EXPECT_EQ(Graph()->roomCount, 0);
}

TEST_F(FloorPlanTest, ASecondGraphReplacesTheFirst)
{
    HandGraph one;
    one.rooms.push_back(SquareArea(one, 0, 0, 24));
    ASSERT_TRUE(ReadBody(one));
    HandGraph two;
    ASSERT_TRUE(ReadBody(two));
    EXPECT_EQ(Graph()->roomCount, 0);  // the sanitizers see the first one freed
}

TEST_F(FloorPlanTest, WallsKeepTheirSidesFinishesAndPieces)
{
    HandGraph g;
    HandWall w;
    w.wallId = 42;
    w.start[0] = 10;
    w.end[1] = -20;
    w.side1.material = 1300;
    w.side1.color[0] = 0xFFFF;
    w.side2.materialName = "brick.jpg";
    // 65536 is bit 16. The 3 used for the second side sets only bits 0 and 1, so no base profile
    // is expected there, while its crown flags carry bit 16 and bring a crown profile of their
    // own.
    w.finish1.flags = 65536;            // a custom base profile follows
    w.finish1.entries[3].material = 1500;
    w.finish1.entries[4].color[2] = 77;
    w.finish2.flags = 3;                // no profile
    w.finish2.crownFlags = 65536;
    HandPiece p;
    p.position = 30;
    p.flags = 2;
    p.side2.paintNumber = 12;
    w.pieces.push_back(p);
    g.walls.push_back(w);
    ASSERT_TRUE(ReadBody(g, 14100));
    EXPECT_EQ(left, 0u);
    const FloorPlanWall& wall = Graph()->walls[0];
    EXPECT_EQ(wall.wallId, 42);
    EXPECT_FLOAT_EQ(wall.startX, 10);
    EXPECT_FLOAT_EQ(wall.endY, -20);
    EXPECT_EQ(wall.side1Material.material, 1300);
    EXPECT_EQ(wall.side1Material.color.red, 0xFFFF);
    // A side that gives its material by name comes back with a number from 50000 up, out of the
    // way of plain numbers such as the 1300 on side 1.
    EXPECT_GE(wall.side2Material.material, 50000);
    ASSERT_NE(wall.side1Finish, nullptr);
    ASSERT_NE(wall.side1Finish->baseProfile, nullptr);
    // The profile is an element that belongs to the finish alone. It has no floor and must not
    // show up in the floor's element list.
    EXPECT_EQ(wall.side1Finish->baseProfile->floor, nullptr);
    EXPECT_EQ(Floor("First Floor")->firstElement, nullptr);  // linked nowhere
    EXPECT_EQ(wall.side1Finish->crownProfile, nullptr);
    EXPECT_EQ(wall.side1Finish->entries[3].material, 1500);
    // The third colour value in the body is blue, so the order is red, green, blue.
    EXPECT_EQ(wall.side1Finish->entries[4].color.blue, 77);
    EXPECT_EQ(wall.side2Finish->finishFlags, 3);
    EXPECT_EQ(wall.side2Finish->baseProfile, nullptr);
    EXPECT_NE(wall.side2Finish->crownProfile, nullptr);
    ASSERT_EQ(wall.pieceCount, 1);
    EXPECT_FLOAT_EQ(wall.pieces[0].position, 30);
    EXPECT_EQ(wall.pieces[0].flags, 2);
    EXPECT_EQ(wall.pieces[0].side2Material.paintNumber, 12);
    EXPECT_NE(wall.pieces[0].side1Finish, nullptr);
    EXPECT_EQ(wall.tailValues[2], 12);
}

TEST_F(FloorPlanTest, RoomNamesOfLengthZeroTwelveAndMinusOne)
{
    struct Case {
        int32_t length;
        std::string name;
        const char* kept;
    };
    // Both 0 and -1 mean that no text follows, and the name stays null rather than becoming an
    // empty string. The length 12 counts the characters alone, without a closing zero, yet the
    // stored name has to end in one for the comparison below.
    const Case cases[] = {{0, "", nullptr}, {12, "Living Room!", "Living Room!"}, {-1, "", nullptr}};
    for (const Case& c : cases) {
        HandGraph g;
        HandArea a;
        a.name = c.name;
        a.nameLength = c.length;
        g.rooms.push_back(a);
        ASSERT_TRUE(ReadBody(g)) << c.length;
        EXPECT_EQ(left, 0u);
        const char* name = Graph()->rooms[0].name;
        if (!c.kept)
            EXPECT_EQ(name, nullptr) << c.length;
        else
            EXPECT_STREQ(name, c.kept);
    }
}

TEST_F(FloorPlanTest, FramingGroupsOnlyFromVersion14100)
{
    HandGraph g;
    HandArea a;
    // Gives each slot its own value, 10 to 17, so that a shifted read shows up as a wrong number.
    for (int i = 0; i < 8; ++i)
        a.group2[i] = 10.0f + i;
    a.group2Flags = 0x10 | 0x800;
    a.group1[6] = 45;
    a.group1Flags = 9;
    a.values = {1, 2};
    a.wallIds = {5};
    // A flat list of x and y pairs, read back as (1, 2) and (3, 4); hence corners[1].y is 4.
    a.corners = {1, 2, 3, 4};
    g.outlines.push_back(a);
    g.rooms.push_back(a);
    // The same plan is written for both versions. The older body has no framing groups, so they
    // must come back as zero although the plan sets them. Having nothing left over both times
    // shows that the reader skips them exactly when they are absent.
    for (int32_t version : {14000, 14100}) {
        ASSERT_TRUE(ReadBody(g, version)) << version;
        EXPECT_EQ(left, 0u) << version;
        // Outlines and rooms share one type and one layout, so the same checks serve both.
        for (const FloorPlanRoom* r : {&Graph()->outlines[0], &Graph()->rooms[0]}) {
            EXPECT_EQ(r->valueCount, 2);
            EXPECT_EQ(r->wallIds[0], 5);
            EXPECT_FLOAT_EQ(r->corners[1].y, 4);
            if (version == 14000) {
                EXPECT_EQ(r->group2.flags, 0);
                EXPECT_FLOAT_EQ(r->group2.values[7], 0);
                EXPECT_FLOAT_EQ(r->group1.values[6], 0);
            } else {
                EXPECT_EQ(r->group2.flags, 0x810);
                EXPECT_FLOAT_EQ(r->group2.values[0], 10);  // joist spacing
                EXPECT_FLOAT_EQ(r->group2.values[6], 16);  // joist angle
                EXPECT_FLOAT_EQ(r->group2.values[7], 17);  // flooring angle
                EXPECT_EQ(r->group1.flags, 9);
                EXPECT_FLOAT_EQ(r->group1.values[6], 45);
            }
        }
    }
}

TEST_F(FloorPlanTest, AreasComeOutSortedSmallestFirstWithParentsLinked)
{
    HandGraph g;
    // Drawing units at scale 36: du^2 / 576 square feet.
    g.rooms.push_back(SquareArea(g, 0, 0, 480));        // 400 sq ft
    // Spans 24 to 72, well within the large room, which makes that room its parent.
    g.rooms.push_back(SquareArea(g, 24, 24, 48, 0));    // 4 sq ft, not in use
    g.rooms.push_back(SquareArea(g, 600, 0, 240));      // 100 sq ft
    // Has the coordinates of the 100 square foot room but points of its own, so its parent is
    // found by position. The next outline copies a room together with its indexes and is matched
    // by its points.
    g.outlines.push_back(SquareArea(g, 600, 0, 240));
    g.outlines.push_back(g.rooms[1]);
    ASSERT_TRUE(ReadBody(g));
    const FloorPlanGraph* graph = Graph();
    EXPECT_FLOAT_EQ(graph->rooms[0].area, 4);
    EXPECT_FLOAT_EQ(graph->rooms[1].area, 100);
    EXPECT_FLOAT_EQ(graph->rooms[2].area, 400);
    // Parents are positions in the sorted list. The large room was written first but now stands at
    // 2, so linking has to follow sorting, or this would name the wrong room.
    EXPECT_EQ(graph->rooms[0].parent, 2);  // inside the large room
    EXPECT_EQ(graph->rooms[1].parent, -1);
    EXPECT_EQ(graph->rooms[2].parent, -1);
    EXPECT_FLOAT_EQ(graph->outlines[0].area, 4);
    EXPECT_FLOAT_EQ(graph->outlines[1].netArea, 100);
    EXPECT_EQ(graph->outlines[0].parent, 0);  // same points as the small room
    EXPECT_EQ(graph->outlines[1].parent, 1);  // a probe beside a corner is inside
}

// A damaged body fails the read and leaves the floor without a graph.
TEST_F(FloorPlanTest, DamagedBodiesFailTheReadAndKeepNoGraph)
{
    // The sound body holds one square and one wall with a base profile. Each damaged plan below is
    // a copy with a single value changed, so a failure has one cause.
    HandGraph good;
    good.rooms.push_back(SquareArea(good, 0, 0, 48));
    HandWall w;
    w.finish1.flags = 65536;
    good.walls.push_back(w);
    ExchangeBytes whole;
    AppendFloorPlan(whole, 14100, good);

    HandGraph badTag = good;
    badTag.walls[0].finish1.baseTag = 301;
    HandGraph badIndex = good;
    // The square has four points, 0 to 3, so 4 is the first index that is not valid.
    badIndex.rooms[0].pointIndexes[2] = 4;
    HandGraph negativeIndex = good;
    negativeIndex.rooms[0].pointIndexes[0] = -1;
    ExchangeBytes hugeCount;
    // Promises 268435456 points, and the body ends right there.
    hugeCount.i32(0x10000000);
    ExchangeBytes hugeName;
    // No points, walls, links or outlines, then one room whose name claims 2147483632 characters.
    // The length is positive, so it is not taken for a missing name like -1, and must be refused
    // because the bytes are not there.
    hugeName.i32(0).i32(0).i32(0).i32(0).i32(1).u8(1).u8(0).u8(0).u8(0).i32(0x7FFFFFF0);

    struct Case {
        const char* what;
        std::string bytes;
    };
    auto body = [](const HandGraph& g) {
        ExchangeBytes b;
        AppendFloorPlan(b, 14100, g);
        return b.bytes();
    };
    const Case cases[] = {
        {"cut short", whole.bytes().substr(0, whole.size() - 3)},
        {"cut in a wall", whole.bytes().substr(0, 40)},
        {"profile tag other than 300", body(badTag)},
        {"point index past the points", body(badIndex)},
        {"negative point index", body(negativeIndex)},
        {"count beyond the file", hugeCount.bytes()},
        {"name beyond the file", hugeName.bytes()},
    };
    for (const Case& c : cases) {
        // A graph from before is dropped too.
        ASSERT_TRUE(ReadBody(HandGraph{}));
        // The good read before this put a graph on the floor, so finding null afterwards shows
        // that the failed read removed it.
        EXPECT_FALSE(ReadRaw(c.bytes, 14100)) << c.what;
        EXPECT_EQ(Graph(), nullptr) << c.what;
    }
}

TEST_F(FloorPlanTest, NullFloorReadsNothing)
{
    ExchangeBytes b;
    AppendFloorPlan(b, 14100, HandGraph{});
    Feed(b.bytes(), 14100);
    EXPECT_TRUE(ReadFloorPlanGraph(nullptr));
    // The call succeeds without taking a byte, so the feed still stands at the start of the body.
    EXPECT_EQ(Left(), b.size());
    EndFeed();
}

TEST_F(FloorPlanTest, DeletingAFloorFreesItsGraph)
{
    HandGraph g;
    g.rooms.push_back(SquareArea(g, 0, 0, 48));
    ASSERT_TRUE(ReadBody(g));
    // ReadRaw serves the first floor only, so the second graph is fed and read by hand.
    EstimateFloor* floor = Floor("Third Floor");
    Feed([&] { ExchangeBytes b; AppendFloorPlan(b, 14100, g); return b.bytes(); }(), 14100);
    ASSERT_TRUE(ReadFloorPlanGraph(floor));
    EndFeed();
    ASSERT_NE(floor->floorPlan, nullptr);
    // The sanitizers' leak check sees both graphs freed with their floors.
}

} // namespace
