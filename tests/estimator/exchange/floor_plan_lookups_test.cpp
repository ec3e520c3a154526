/*
 * Checks the floor plan geometry and lookups on small graphs put together in memory, with no file
 * bytes involved. Most tests fill the vectors of a SmallGraph, call Finish to turn them into a
 * linked graph with areas, and then ask the lookups about it. The order matters: areas come before
 * net areas, and LinkRoomParents runs before the root room and wall room questions, which rely on
 * the parents it sets. The sort test needs no graph and works on plain lists of rooms that carry
 * only an area.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/exchange/floor_plan.h"
#include "estimator/exchange/floor_plan_lookups.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A graph built in memory: points, and areas over them. Owned by the test.
struct SmallGraph {
    std::vector<PlanPoint> points;
    std::vector<std::vector<int32_t>> indexes;
    std::vector<std::vector<int32_t>> wallIds;
    std::vector<FloorPlanRoom> rooms;
    std::vector<FloorPlanRoom> outlines;
    std::vector<FloorPlanWall> walls;
    FloorPlanGraph graph{};

    FloorPlanRoom Square(float x, float y, float side, uint8_t inUse = 1)
    {
        return Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, inUse);
    }
    // Adds its own copies of the corners, so polygons at the same coordinates still have different
    // point indexes. To share indexes, copy a finished room, as the parents test does.
    FloorPlanRoom Polygon(const std::vector<PlanPoint>& corners, uint8_t inUse = 1)
    {
        indexes.emplace_back();
        for (const PlanPoint& p : corners) {
            indexes.back().push_back(static_cast<int32_t>(points.size()));
            points.push_back(p);
        }
        FloorPlanRoom r{};
        r.inUse = inUse;
        r.parent = -1;
        r.pointIndexCount = static_cast<int32_t>(corners.size());
        // Holds a slot number rather than an address until Finish runs. It counts from one,
        // because the list was added just above: the first polygon stores 1 and later gets
        // indexes[0], which leaves zero free to mean no list.
        r.pointIndexes = reinterpret_cast<int32_t*>(indexes.size());  // fixed by Finish
        return r;
    }
    // Points the areas at their index lists once every vector has its size.
    FloorPlanGraph* Finish()
    {
        // Replaces each slot number by the address of its list. Finish may run only once per
        // graph, since a second pass would take a real address for a slot number.
        auto fix = [&](std::vector<FloorPlanRoom>& list) {
            for (FloorPlanRoom& r : list) {
                const auto slot = reinterpret_cast<uintptr_t>(r.pointIndexes);
                if (slot)
                    r.pointIndexes = indexes[slot - 1].data();
            }
        };
        fix(rooms);
        fix(outlines);
        graph.points = points.data();
        graph.pointCount = static_cast<int32_t>(points.size());
        // An empty list becomes a null pointer here, whatever data() returns for an empty vector.
        graph.rooms = rooms.empty() ? nullptr : rooms.data();
        graph.roomCount = static_cast<int32_t>(rooms.size());
        graph.outlines = outlines.empty() ? nullptr : outlines.data();
        graph.outlineCount = static_cast<int32_t>(outlines.size());
        graph.walls = walls.empty() ? nullptr : walls.data();
        graph.wallCount = static_cast<int32_t>(walls.size());
        // Areas come last because measuring follows the point and index pointers set above. The
        // graph points into the vectors, so they must not grow after this.
        for (FloorPlanRoom& r : rooms)
            r.area = MeasureRoomArea(&graph, &r);
        for (FloorPlanRoom& r : outlines)
            r.area = MeasureRoomArea(&graph, &r);
        return &graph;
    }
};

using FloorPlanLookupsTest = EstimateTest;

TEST_F(FloorPlanLookupsTest, PointInRoomCountsCrossingsOddAsInside)
{
    SmallGraph s;
    s.rooms.push_back(s.Square(0, 0, 100));
    FloorPlanGraph* g = s.Finish();
    struct Case {
        float x, y;
        bool inside;
    };
    // On this square the upper and right edges belong to the room and the lower and left ones do
    // not. So of two squares side by side, 0 to 100 and 100 to 200, only the first holds a point
    // with x = 100.
    const Case cases[] = {
        {50, 50, true}, {150, 50, false}, {50, 100, true},  // upper edge counts
        {50, 0, false},                                     // lower edge does not
        {100, 50, true}, {0, 50, false},  // right edge in, left edge out
        {-0.01f, 50, false}, {50, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInRoom(c.x, c.y, g, &s.rooms[0]), c.inside) << c.x << ", " << c.y;
    EXPECT_FALSE(IsPointInRoom(50, 50, nullptr, &s.rooms[0]));
    EXPECT_FALSE(IsPointInRoom(50, 50, g, nullptr));
}

TEST_F(FloorPlanLookupsTest, AreasInSquareFeetFromDrawingUnits)
{
    SmallGraph s;
    // At scale 36, 24 du is a foot: du^2 / 576 square feet.
    s.rooms.push_back(s.Square(0, 0, 240));
    // Half of 240 by 120 is 14400 square units, and 14400 / 576 gives 25.
    s.rooms.push_back(s.Polygon({{0, 0}, {240, 0}, {0, 120}}));          // a triangle
    s.rooms.push_back(s.Polygon({{0, 0}, {240, 0}}));                    // two points
    s.rooms.push_back(s.Polygon({{0, 0}, {240, 0}, {0, 120}, {240, 120}}));  // a bow tie
    const float huge = std::numeric_limits<float>::max();
    // The sides are twice the largest float, so the area lies far beyond what a float can hold.
    // The result has to be zero, not infinity.
    s.rooms.push_back(s.Polygon({{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}}));
    FloorPlanGraph* g = s.Finish();
    EXPECT_FLOAT_EQ(s.rooms[0].area, 100.0f);
    EXPECT_FLOAT_EQ(s.rooms[1].area, 25.0f);
    EXPECT_FLOAT_EQ(s.rooms[2].area, 0.0f);
    EXPECT_FLOAT_EQ(s.rooms[3].area, 0.0f);  // the two halves cancel
    EXPECT_FLOAT_EQ(s.rooms[4].area, 0.0f);  // not finite counts as nothing
    // Twice the scale makes each side 20 feet instead of 10, so the same points give 400. The area
    // stored by Finish is not updated; the room has to be measured again.
    SetSettingsFloat(document->settings, kDrawingScaleAt, 72.0f);
    EXPECT_FLOAT_EQ(MeasureRoomArea(g, &s.rooms[0]), 400.0f);
}

TEST_F(FloorPlanLookupsTest, SortKeepsTheSwapsOrderForTiedKeys)
{
    auto area = [](float a) {
        FloorPlanRoom r{};
        r.area = a;
        return r;
    };
    // 10.004 and 10.006 share the key 1000: two alone come out reversed.
    std::vector<FloorPlanRoom> two = {area(10.004f), area(10.006f)};
    // The key is the area in hundredths with the rest cut off: 1000.4 and 1000.6 both become 1000.
    // With rounding the second would be 1001 and the pair would stay as it is.
    SortRoomsByArea(two.data(), 0, 2);
    EXPECT_FLOAT_EQ(two[0].area, 10.006f);
    EXPECT_FLOAT_EQ(two[1].area, 10.004f);

    std::vector<FloorPlanRoom> many;
    for (float a : {5.0f, 1.0f, 9.0f, 3.0f, 3.0f, 7.0f, 2.0f, 8.0f, 0.0f, 6.0f, 4.0f})
        many.push_back(area(a));
    SortRoomsByArea(many.data(), 0, static_cast<int32_t>(many.size()));
    // Comparing areas directly works because these are whole numbers: only the two threes share a
    // key, and they are equal.
    for (size_t i = 1; i < many.size(); ++i)
        EXPECT_LE(many[i - 1].area, many[i].area);

    // A long run already in order: the stack stays small.
    std::vector<FloorPlanRoom> sorted;
    for (int i = 0; i < 20000; ++i)
        sorted.push_back(area(static_cast<float>(i)));
    SortRoomsByArea(sorted.data(), 0, static_cast<int32_t>(sorted.size()));
    EXPECT_FLOAT_EQ(sorted.back().area, 19999.0f);

    // A hundred times 3e9 is 3e11, more than 32 bits can hold. The extremes must still end up at
    // the two ends instead of wrapping round.
    std::vector<FloorPlanRoom> saturated = {area(3e9f), area(-3e9f), area(1.0f)};
    SortRoomsByArea(saturated.data(), 0, 3);
    EXPECT_FLOAT_EQ(saturated[0].area, -3e9f);
    EXPECT_FLOAT_EQ(saturated[2].area, 3e9f);
}

TEST_F(FloorPlanLookupsTest, NetAreaTakesOffTheOutlinesInside)
{
    SmallGraph s;
    // Areas 10, 10 and 100 square feet: 10 sq ft is a square of about 75.9 du.
    const float ten = std::sqrt(5760.0f);
    // The small squares span 24 to about 100 and 120 to about 196, so they lie apart from each
    // other and wholly within the third.
    s.outlines.push_back(s.Square(24, 24, ten));
    s.outlines.push_back(s.Square(120, 120, ten));
    s.outlines.push_back(s.Square(0, 0, 240));
    FloorPlanGraph* g = s.Finish();
    // Goes from the smallest outline to the largest and stores each net area before measuring the
    // next. The last one gives 100 - 10 - 10 = 80.
    for (int i = 0; i < 3; ++i)
        s.outlines[i].netArea = MeasureOutlineNetArea(g, i);
    EXPECT_NEAR(s.outlines[2].netArea, 80.0f, 0.01f);
    EXPECT_NEAR(s.outlines[0].netArea, 10.0f, 0.01f);
    // Index 3 equals the outline count, the first one past the end. Both bad indexes give zero.
    EXPECT_FLOAT_EQ(MeasureOutlineNetArea(g, 3), 0.0f);
    EXPECT_FLOAT_EQ(MeasureOutlineNetArea(g, -1), 0.0f);
}

TEST_F(FloorPlanLookupsTest, OutlinesOfNearlyTheSameAreaNeverReduceEachOther)
{
    SmallGraph s;
    s.outlines.push_back(s.Square(10, 10, 200));
    s.outlines.push_back(s.Square(0, 0, 200.01f));  // 0.0035 sq ft larger
    FloorPlanGraph* g = s.Finish();
    s.outlines[0].netArea = MeasureOutlineNetArea(g, 0);
    // The first corner of the smaller outline, (10, 10), lies within the larger one, yet nothing
    // is taken off because the two areas are less than a hundredth of a square foot apart.
    EXPECT_FLOAT_EQ(MeasureOutlineNetArea(g, 1), s.outlines[1].area);
}

TEST_F(FloorPlanLookupsTest, ParentsAndWallRoomThickness)
{
    SmallGraph s;
    // Sorted order: a room not in use inside the room in use, then an outer room.
    s.rooms.push_back(s.Square(48, 48, 48, 0));
    s.rooms.push_back(s.Square(0, 0, 240));
    s.rooms.push_back(s.Square(1000, 0, 480));
    s.rooms[1].thickness = 6;
    s.rooms[2].thickness = 9;
    // Copied before Finish, while the room still holds its slot number, so both areas are later
    // pointed at one index list.
    s.outlines.push_back(s.rooms[0]);  // the same point indexes as room 0
    s.outlines[0].inUse = 1;
    s.wallIds.push_back({7, 8});
    s.outlines[0].wallIds = s.wallIds.back().data();
    s.outlines[0].wallIdCount = 2;
    FloorPlanWall inside{};
    inside.wallId = 20;
    // The straight line from here to (1100, 100) also crosses room 1, but the expected answer is
    // room 2, where the end point lies.
    inside.startX = -50;   // start outside every room, end in the third
    inside.endX = 1100;
    inside.endY = 100;
    FloorPlanWall outside{};
    outside.wallId = 21;
    outside.startX = 5000;
    outside.endX = 5100;
    s.walls = {inside, outside};
    FloorPlanGraph* g = s.Finish();
    LinkRoomParents(g);
    EXPECT_EQ(s.rooms[0].parent, 1);
    EXPECT_EQ(s.rooms[1].parent, -1);
    EXPECT_EQ(s.outlines[0].parent, 0);
    // The climb goes from the outline to room 0, which is not in use, and on to its parent, room
    // 1.
    EXPECT_EQ(FindRootRoom(g, &s.outlines[0]), 1);
    struct Case {
        int32_t wallId;
        int32_t room;
        float thickness;
    };
    // Wall 8 is not among the graph's walls and is found through the outline's wall ids, whose
    // root is room 1. Wall 20 is placed by its end point. Wall 21 exists but touches no room, and
    // 99 is unknown; both give -1 and a thickness of zero.
    const Case cases[] = {{8, 1, 6}, {20, 2, 9}, {21, -1, 0}, {99, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindWallRoom(g, c.wallId), c.room) << c.wallId;
        EXPECT_FLOAT_EQ(GetWallRoomThickness(g, c.wallId), c.thickness) << c.wallId;
    }
    EXPECT_EQ(FindGraphWall(g, 21), &s.walls[1]);
    EXPECT_EQ(FindGraphWall(g, 22), nullptr);
    EXPECT_FLOAT_EQ(GetWallRoomThickness(nullptr, 8), 0.0f);
}

TEST_F(FloorPlanLookupsTest, OutlineProbesFindTheRoomBesideItsEdge)
{
    SmallGraph s;
    s.rooms.push_back(s.Square(0, 0, 240));
    // An outline whose corners lie on the room's edges: only its probes,
    // 0.05 du beside each start point, can be inside.
    s.outlines.push_back(s.Polygon({{0, 120}, {120, 0}, {240, 120}, {120, 240}}));
    // Lies far from the room, so no probe lands inside it and the parent stays -1.
    s.outlines.push_back(s.Square(500, 500, 10));
    FloorPlanGraph* g = s.Finish();
    LinkRoomParents(g);
    EXPECT_EQ(s.outlines[0].parent, 0);
    EXPECT_EQ(s.outlines[1].parent, -1);
}

TEST_F(FloorPlanLookupsTest, GraphPointAndWallPointLookups)
{
    SmallGraph s;
    // Keeps the graph from being empty: the last check shows that an empty graph finds no wall
    // point, even on a floor that has the id.
    s.walls.push_back(FloorPlanWall{});
    s.points = {{1, 2}, {3, 4}};
    FloorPlanGraph* g = s.Finish();
    float x = -1, y = -1;
    GetGraphPoint(g, 1, &x, &y);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_FLOAT_EQ(y, 4);
    // Index 2 is one past the last point and -1 is below the first. Neither call may write to the
    // outputs, so the -1 set here has to survive.
    x = y = -1;
    GetGraphPoint(g, 2, &x, &y);
    GetGraphPoint(g, -1, &x, &y);
    EXPECT_FLOAT_EQ(x, -1);

    EstimateFloor* floor = Floor("First Floor");
    DesignElement* deck = NewDesignElement(51, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                           nullptr, floor, nullptr);
    DesignElement* wall = NewDesignElement(12, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                           nullptr, floor, nullptr);
    ASSERT_TRUE(deck && wall);
    // The deck has a point with id 5 as well and is added to the floor first, so the lookup must
    // pass over it to reach the wall.
    ElementPoint* deckPoint = NewElementPoint(0, 0, 0, {}, {}, {}, {}, deck);
    deckPoint->wallId = 5;
    AppendElementPoint(deckPoint, deck);
    // With 5 present twice, the first match in list order is expected, which is the second point.
    for (uint32_t id : {4u, 5u, 5u}) {
        ElementPoint* p = NewElementPoint(0, 0, 0, {}, {}, {}, {}, wall);
        p->wallId = id;
        AppendElementPoint(p, wall);
    }
    AddElementToFloor(deck, floor);
    AddElementToFloor(wall, floor);
    EXPECT_EQ(FindWallPoint(g, floor, 5), wall->firstPoint->next);
    EXPECT_EQ(FindWallPoint(g, floor, 6), nullptr);
    EXPECT_EQ(FindWallPoint(g, nullptr, 5), nullptr);
    FloorPlanGraph empty{};
    EXPECT_EQ(FindWallPoint(&empty, floor, 5), nullptr);
}

} // namespace
