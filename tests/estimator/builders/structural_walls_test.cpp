#include "wall_fixture.h"

#include <cmath>

namespace {

class StructuralWallsTest : public WallTest {};

// 10 ft by 8 ft faces are 80 sq ft; 8 inches thick, 80 sq ft pour
// 80 x 144 / 1296 x 8 / 36 = 1.975 cubic yards.
TEST_F(StructuralWallsTest, ConcreteByVolumePerWallBlockAndFoamByArea)
{
    Wall({{0, 0, 0x10}, {120, 0, 0x20}, {240, 0, 0x40}, {360, 0, 0x30}, {480, 0, 0}}, false, 8);
    // 4 x 4 ft faces, 0.395 cubic yards each, rounded up per wall.
    Wall({{0, 0, 0x10, 0, 48}, {48, 0, 0}}, false, 8);
    Wall({{0, 0, 0x10, 0, 48}, {48, 0, 0}}, false, 8);
    // Half a unit long: 0.33 sq ft rounds to nothing.
    Wall({{0, 0, 0x20}, {0.5f, 0, 0}}, false, 8);
    // Closed: the closing segment (169.7 units, 113.1 sq ft) counts too.
    Wall({{0, 0, 0x20}, {120, 0, 0x20}, {120, 120, 0x20}}, true, 8);
    Run();

    const std::vector<WallRowSeen> custom = {
        {"Concrete Block Wall - Thickness:8.00\"", 80 + 80 + 80 + 80 + 113, 7050},
        {"Framing Foam Wall - Thickness:8.00\"", 80, 7050},
    };
    EXPECT_EQ(Rows(kCustomWallSchedule), custom);
    // 160 sq ft: 3.95, so 4; then 1 and 1 for the small walls.
    EXPECT_EQ(Rows(kConcreteWallSchedule), (std::vector<WallRowSeen>{{"Concrete Wall - Thickness:8.00\"", 6, 7050}}));
    EXPECT_TRUE(Rows(kFramingSchedule).empty());
}

TEST_F(StructuralWallsTest, MetricThicknessInCentimetresAndCubicMetres)
{
    Metric();
    Wall({{0, 0, 0x10}, {120, 0, 0}}, false, 8);
    Wall({{0, 0, 0x20}, {120, 0, 0}}, false, 4.125f);
    Run();
    // 7.43 sq m rounds to 7; 7 x 8 / 39.37 = 1.42, so 2.
    EXPECT_EQ(Rows(kConcreteWallSchedule), (std::vector<WallRowSeen>{{"Concrete Wall - Thickness:20.32 cm", 2, 7050}}));
    // 4.125 in is 10.4775 cm, named with two decimals.
    EXPECT_EQ(Rows(kCustomWallSchedule),
              (std::vector<WallRowSeen>{{"Concrete Block Wall - Thickness:10.48 cm", 7, 7050}}));
}

} // namespace
