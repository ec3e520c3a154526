/*
 * Builds floors, patios and cutouts in plan, runs the whole estimate over them and compares the
 * resulting rows, including their order. The shapes have round sizes, at two drawing units to the
 * inch, so that the expected areas and board counts can be worked out by hand. Row names contain
 * formatted lengths and material names, which is why the fixture writes its own material
 * descriptions before a test adds elements.
 */
#include "framing_rows_fixture.h"

#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/floor_materials.h"

namespace {

class FloorMaterialsTest : public FramingRowsTest {
protected:
    void SetUp() override
    {
        FramingRowsTest::SetUp();
        // Names go to materials from 850 upwards, so 850, the one Floor200 uses, is Oak Plank and
        // 851 is Slate.
        NameMaterials({"Oak Plank", "Slate"});
    }
    // 480 x 240 du: 240 x 120 in, 200 sq ft; 4 in thick, top material named.
    DesignElement* Floor200(uint32_t flags, uint32_t subType = 0)
    {
        DesignElement* floor = Add(First(), 13, {{0, 0}, {480, 0}, {480, 240}, {0, 240}});
        SetThickness(floor, 4.0f);
        floor->height = 4.0f;
        SetFlagsWord(floor, flags);
        floor->subType = subType;
        floor->material2 = 850;
        return floor;
    }
    // The side is in drawing units and the elevation in inches: a side of 120 is 60 in, or 25 sq
    // ft.
    DesignElement* Cutout(float x, float y, float side, uint32_t subType, float elevation = 0.0f)
    {
        DesignElement* cut = Add(First(), 48, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
        cut->subType = subType;
        SetThickness(cut, 4.0f);
        cut->offsetDefault = elevation;
        return cut;
    }
    // Formatted anew on each call, so the same expression gives the metric text once a test has
    // switched units.
    std::string T() { return Length(4); }
};

// One concrete floor feeds two schedules: its volume goes to the slab row, its area to a top and a
// bottom surface row. Both areas follow the unit system, 200 sq ft or 18.58 m², which shows as 19.
TEST_F(FloorMaterialsTest, ConcreteSlabAndItsSurfaceRows)
{
    Floor200(kConcreteRoomBit);
    BuildEstimate();
    // 200 · 144 / 1296 · 4 / 36 = 2.469 -> 3 cubic yards.
    EXPECT_EQ(Rows({kConcreteSlabSchedule, kFloorCeilingSchedule}),
              (std::vector<RowSeen>{
                  {kConcreteSlabSchedule, T() + " Thick Concrete Floor Slab", 3, 7059},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Top: Oak Plank)", 200, 7059},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Bottom: Painted)", 200, 7059},
              }));

    // Metric: 28800 in² = 18.58 m², 0.0747 m³ a square metre 4 in thick -> 2 m³.
    FreeSchedules();
    // A fresh list keeps the imperial rows out of the metric comparison.
    BuildScheduleList();
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    BuildEstimate();
    EXPECT_EQ(Rows({kConcreteSlabSchedule, kFloorCeilingSchedule}),
              (std::vector<RowSeen>{
                  {kConcreteSlabSchedule, T() + " Thick Concrete Floor Slab", 2, 7059},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Top: Oak Plank)", 19, 7059},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Bottom: Painted)", 19, 7059},
              }));
}

// Patios share a row only if thickness and material both agree. The first two add up to 2 x 200 =
// 400; the 6 in one and the unnamed one each keep their own 200, in the order they were added.
TEST_F(FloorMaterialsTest, PatiosMergeByThicknessAndMaterial)
{
    Floor200(0, 226);
    Floor200(0, 226);
    DesignElement* thick = Floor200(0, 226);
    SetThickness(thick, 6.0f);
    DesignElement* painted = Floor200(0, 226);
    // Material 0 has no description file, so the row says "Painted".
    painted->material2 = 0;
    BuildEstimate();
    EXPECT_EQ(Rows({kPathwaySchedule}), (std::vector<RowSeen>{
                                            {kPathwaySchedule, T() + " Thick Patio (Oak Plank)", 400, 7059},
                                            {kPathwaySchedule, Length(6) + " Thick Patio (Oak Plank)", 200, 7059},
                                            {kPathwaySchedule, T() + " Thick Patio (Painted)", 200, 7059},
                                        }));
}

TEST_F(FloorMaterialsTest, CutoutsTakenOffAndFramed)
{
    DesignElement* floor = Floor200(kWoodBit | kJoistsBit);
    SetFraming(floor, kJoistSpacingWord, 16.0f);
    // 60 x 60 in with one corner inside: taken off whole (25 sq ft).
    DesignElement* corner = Cutout(420, 180, 120, 0);
    // This flag asks for the header joists; the plain cutouts below reduce the area but add no
    // framing row.
    SetFlagsWord(corner, kRimJoistsBit);
    // A deck cutout counts against a floor too (25 sq ft), one far above does not.
    Cutout(0, 0, 120, 51);
    Cutout(200, 100, 40, 0, 20.0f);
    // Spanning the floor's whole height from below: taken off (2.78 sq ft).
    DesignElement* tall = Cutout(200, 150, 40, 0, -10.0f);
    SetThickness(tall, 30.0f);
    // A cutout of another kind of element gives no rows.
    DesignElement* other = Cutout(0, 200, 10, 99);
    SetFlagsWord(other, kRimJoistsBit);
    // A global switch, set back to 0 by the base fixture's TearDown.
    ExcludeFloorCutouts = 1;
    BuildEstimate();
    // Joists: y = 32 .. 224, 7 lines of 480 du = 1680 in -> 18 boards. The
    // cutout's header: 4 x 120 + 4 x 2 du = 244 in -> 3 boards.
    // Area: 200 - 25 - 25 - 400 / 144 = 147.2 -> 147.
    EXPECT_EQ(Rows({kFramingSchedule, kFloorCeilingSchedule}),
              (std::vector<RowSeen>{
                  {kFramingSchedule, "Floor Joists 2 X 4 - Length:96.00\" (Wood)", 18, 7059},
                  {kFramingSchedule, "Floor Cutout Header Joists 2 X 4 - Length:96.00\" (Unknown Material)", 3, 7060},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Top: Oak Plank)", 147, 7059},
                  {kFloorCeilingSchedule, T() + " Thick Floor (Bottom: Painted)", 147, 7059},
              }));
    // A box is its lowest x, y, z followed by its highest. Sharing the single corner (10, 10) in
    // plan already counts as overlap; a gap of 0.5 in x does not.
    const float both[6] = {0, 0, 0, 10, 0, 10};
    const float touching[6] = {10, 0, 10, 20, 0, 20};
    const float apart[6] = {10.5f, 0, 0, 20, 0, 20};
    EXPECT_TRUE(BoxesOverlapInPlan(both, touching));
    EXPECT_FALSE(BoxesOverlapInPlan(both, apart));
}

// Two patios whose names are too long must still be recognised as the same row after the cut,
// giving 400 rather than two rows of 200.
TEST_F(FloorMaterialsTest, LongMaterialNamesAreCutToTheRowName)
{
    NameMaterials({std::string(250, 'M').c_str()});
    Floor200(0, 226);
    Floor200(0, 226);
    BuildEstimate();
    const std::vector<RowSeen> rows = Rows({kPathwaySchedule});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name.size(), kRowNameSize - 1);
    // rfind with position 0 can match only at the start, so this tests the prefix: thickness
    // first, then as much of the material as fits.
    EXPECT_EQ(rows[0].name.rfind(T() + " Thick Patio (MMM", 0), 0u);
    EXPECT_FLOAT_EQ(rows[0].quantity, 400.0f);
}

} // namespace
