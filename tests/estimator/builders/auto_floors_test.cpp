#include "estimator/assembly/framing_rows_fixture.h"

#include "estimator/assembly/element_framing.h"
#include "estimator/exchange/floor_plan.h"
#include "support/floor_plan_bytes.h"

namespace {

class AutoFloorsTest : public FramingRowsTest {
protected:
    void SetUp() override
    {
        FramingRowsTest::SetUp();
        NameMaterials({"Carpet", "Plaster"});
    }
    void Graph(EstimateFloor* floor, const HandGraph& g)
    {
        ExchangeBytes b;
        AppendFloorPlan(b, 14100, g);
        Feed(b.bytes(), 14100);
        ASSERT_TRUE(ReadFloorPlanGraph(floor));
        EndFeed();
    }
    // An outline flagged for an automatic floor and ceiling, net area in sq ft.
    void AutoOutline(EstimateFloor* floor, float netArea)
    {
        HandGraph g;
        HandArea a = SquareArea(g, 0, 0, 100);
        a.autoFloor = 1;
        a.autoCeiling = 1;
        a.floorThickness = 0.75f;
        a.floorMaterial.material = 850;
        g.outlines.push_back(a);
        Graph(floor, g);
        floor->floorPlan->outlines[0].netArea = netArea;
        floor->floorPlan->outlines[0].ceilingMaterial.material = 851;
    }
};

TEST_F(AutoFloorsTest, FloorAndCeilingRowsPerLevel)
{
    AutoOutline(First(), 120.0f);
    AutoOutline(Floor(kSecondFloor), 80.0f);
    BuildEstimate();
    const std::string t = Length(0.75f);
    EXPECT_EQ(Rows({kFloorCeilingSchedule, kDryWallSchedule, kInsulationSchedule}),
              (std::vector<RowSeen>{
                  {kFloorCeilingSchedule, t + " Thick, First Floor Auto Flooring - (Carpet)", 120, 7050},
                  {kFloorCeilingSchedule, "First Floor Auto Ceiling - (Plaster)", 120, 7050},
                  {kFloorCeilingSchedule, t + " Thick, Second Floor Auto Flooring - (Carpet)", 80, 7050},
                  {kFloorCeilingSchedule, "Second Floor Auto Ceiling - (Plaster)", 80, 7050},
                  {kDryWallSchedule, "First Floor Auto Ceiling Dry Wall", 120, 7050},
                  {kDryWallSchedule, "Second Floor Auto Ceiling Dry Wall", 80, 7050},
                  {kInsulationSchedule, "First Floor Auto Ceiling Insulation", 120, 7050},
                  {kInsulationSchedule, "Second Floor Auto Ceiling Insulation", 80, 7050},
              }));

    // Metric areas are square metres, not rounded.
    FreeSchedules();
    BuildScheduleList();
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    First()->floorPlan->outlines[0].netArea = 107.6391044943201f;
    Floor(kSecondFloor)->floorPlan->outlines[0].netArea = 0.0f;
    BuildEstimate();
    EXPECT_EQ(Rows({kDryWallSchedule}),
              (std::vector<RowSeen>{{kDryWallSchedule, "First Floor Auto Ceiling Dry Wall", 10, 7050}}));
}

TEST_F(AutoFloorsTest, NoThirdFloorNoAutomaticRows)
{
    AutoOutline(First(), 120.0f);
    EstimateFloor* third = Floor(kThirdFloor);
    ASSERT_NE(third, nullptr);
    std::strcpy(third->name, "Attic");
    BuildEstimate();
    EXPECT_TRUE(Rows({kFloorCeilingSchedule, kDryWallSchedule, kInsulationSchedule}).empty());
    std::strcpy(third->name, kThirdFloor);
}

TEST_F(AutoFloorsTest, SlabRoomsAndAutomaticFloorJoists)
{
    EstimateFloor* floor = First();
    // A wall whose first point carries wall id 7.
    DesignElement* wall = Add(floor, 12, {{0, 0}, {100, 0}});
    wall->firstPoint->wallId = 7;
    for (ElementPoint* p = wall->firstPoint; p; p = p->next)
        p->framingValue = 0x10;  // poured: no stud framing rows
    HandGraph g;
    HandWall graphWall;
    graphWall.wallId = 7;
    g.walls.push_back(graphWall);
    // Slab rooms: 270 sq ft 4 in thick -> 3.33 -> 4; three of 0.2 cu yd at 6 in
    // (10.8 sq ft) each round up on their own -> 3.
    for (int i = 0; i < 4; ++i) {
        HandArea slab = SquareArea(g, 200.0f * i, 0, 50);
        slab.group2Flags = 0x10;
        slab.thickness = i == 0 ? 4.0f : 6.0f;
        g.rooms.push_back(slab);
    }
    // An automatic-floor room of side 100 du, 10 in thick, wood, joists 16 in
    // apart at 0 degrees; then a plain room in use.
    HandArea room = SquareArea(g, 0, 400, 100);
    room.thickness = 10.0f;
    room.wallIds = {7};
    room.group2Flags = static_cast<int32_t>(kAutoFloorBit | kJoistsBit | kRimJoistsBit | kWoodBit);
    room.group2[0] = 16.0f;
    g.rooms.push_back(room);
    g.rooms.push_back(SquareArea(g, 400, 400, 100));
    Graph(floor, g);
    // The read sorts the rooms: give each its area by what it is.
    for (int i = 0; i < floor->floorPlan->roomCount; ++i) {
        FloorPlanRoom& r = floor->floorPlan->rooms[i];
        const bool slab = (r.group2.flags & 0x10) != 0;
        r.area = !slab ? 48.0f : r.thickness == 4.0f ? 270.0f : 10.8f;
    }
    BuildEstimate();
    // Joists y = 432, 464, 496 of 100 du: 150 in, 1.56 + 0.95 -> 2; rim
    // 4 x 100 + 4 x 2 du = 204 in -> 3. Both in-use plain rooms start the
    // layout, which runs once for the floor. The read sorted the rooms.
    const std::vector<RowSeen> want = {
        {kConcreteSlabSchedule, Length(6) + " Thick Concrete Slab", 3, 7050},
        {kConcreteSlabSchedule, Length(4) + " Thick Concrete Slab", 4, 7050},
        {kFramingSchedule, "Auto-Floor Joists 2 X 10 - Length:96.00\" (Wood)", 2, 7051},
        {kFramingSchedule, "Auto-Floor Rim Joists 2 X 10 - Length:96.00\" (Wood)", 3, 7051},
    };
    EXPECT_EQ(Rows({kConcreteSlabSchedule, kFramingSchedule}), want);
    for (uint32_t word : wall->framingValues)
        EXPECT_EQ(word, 0u) << "the wall keeps its own framing words";

    // Metric: 270 / 10.7639 m² x 4 / 39.37 = 2.549 -> 3; each 6 in room
    // 1.003 m² x 0.1524 m rounds up to 1.
    FreeSchedules();
    BuildScheduleList();
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    BuildEstimate();
    EXPECT_EQ(Rows({kConcreteSlabSchedule}),
              (std::vector<RowSeen>{{kConcreteSlabSchedule, Length(6) + " Thick Concrete Slab", 3, 7050},
                                    {kConcreteSlabSchedule, Length(4) + " Thick Concrete Slab", 3, 7050}}));
}

} // namespace
