#include "wall_fixture.h"

#include <cmath>

#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/wall_framing.h"

namespace {

constexpr uint32_t kWood = 0x4;
constexpr uint32_t kDouble = 0x1;
constexpr int16_t kFramingSchedule = 20203;

// One member laid by hand: where it stands and its two ends (drawing units,
// heights above the base line), or a plate's length.
struct Member {
    const char* what;
    float u;
    float from;
    float to;
};

float Total(const std::vector<Member>& members)
{
    float sum = 0.0f;
    for (const Member& m : members)
        sum += std::fabs(m.to - m.from);
    return sum;
}

// Boards of 1 inch make a row's quantity the tallied length in inches.
float Boards(float inches)
{
    return std::trunc(inches + 0.99f);
}

class WallFramingTest : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        BoardPurchasingLengths[BoardScrap] = 1.0f;
        BoardPurchasingLengths[BoardGableStuds] = 1.0f;
    }
};

const char kStuds90[] = "Wall Studs 2 X 4 - Length:90.00\" (Wood)";
const char kScrap[] = "Wall Stud Scrap 2 X 4 - Length:1.00\" (Wood)";
const char kGable[] = "Gable Wall Studs 2 X 4 - Length:1.00\" (Wood)";

// A 20 ft gable segment, 8 ft flat, rakes at 6:12 from both ends, double top
// plate, a 36 x 80 door centred at 40 and a 36 x 36 window at 44 centred at
// 150. P = 2, S = 16, N = 240, H = 96; both header depths are 6 (36 wide,
// double plate), so both header tops are 86, under the plates at 92 and 94.
TEST_F(WallFramingTest, GableSegmentWithDoorAndWindowMemberByMember)
{
    DesignElement* wall = Wall({{0, 0, kWood | kDouble, 1, 96, 96, 0, 6, 6}, {240, 0, kWood}});
    Part(wall, 16, 0, 40, 36, 80, 0);   // L 22, Rt 58
    Part(wall, 17, 0, 150, 36, 36, 44); // L 132, Rt 168

    const std::vector<Member> door = {
        {"M1 left trimmer", 20, 2, 80},
        {"M2 left head cripple", 20, 86, 92},
        {"M3 right trimmer", 58, 2, 80},
        {"M4 right head cripple", 58, 86, 92},
        // e = 0: no sill cripples, no sill plate.
        {"M10 bottom plate 0 to Rt + P", 0, 0, 60},
        // H - top = 16 > D: head cripples on the grid, 24 < u < 54.
        {"M13", 32, 86, 92},
        {"M13", 48, 86, 92},
    };
    const std::vector<Member> window = {
        {"M1", 130, 2, 80},
        {"M2", 130, 86, 92},
        {"M3", 168, 2, 80},
        {"M4", 168, 86, 92},
        {"M5 left sill cripple", 132, 2, 42},
        {"M6 right sill cripple", 166, 2, 42},
        {"M9 sill plate L to Rt", 0, 132, 168},
        {"M10 bottom plate 60 to 170", 0, 60, 170},
        {"M11 sill cripples, 134 < u < 164", 144, 2, 42},
        {"M11", 160, 2, 42},
        {"M13", 144, 86, 92},
        {"M13", 160, 86, 92},
    };
    const std::vector<Member> plates = {
        {"top plate at 92, unbroken", 0, 0, 240},
        {"top plate at 94", 0, 0, 240},
        {"last bottom plate piece 170 to 240", 0, 170, 240},
    };
    // Kings (M7, M8 at 20, 58, 130, 168) from 2 to H - 2P = 92; grid studs
    // at 0, 16, 64, 80, 96, 112, 176, 192, 208, 224 (32, 48 lie in
    // 16 < u < 61 beside the door, 128 to 160 in 126 < u < 171 beside the
    // window) and the last at 238: 15 studs of 90.
    const float flatScrap = Total(door) + Total(window) + Total(plates);
    EXPECT_EQ(flatScrap, 1276.0f);

    // G(u): the rakes meet at (120, 156); tops 2 below the line, so
    // 94 + u/2 before 120 and 154 - (u - 120)/2 after. Gable studs from 96
    // on the grid, none skipped (no header top above H), and at 238.
    std::vector<Member> gable;
    for (float u = 0; u < 238; u += 16)
        gable.push_back({"gable stud", u, 96, u < 120 ? 94 + u / 2 : 154 - (u - 120) / 2});
    gable.push_back({"gable stud at N - P", 238, 96, 95});
    EXPECT_EQ(Total(gable), 423.0f);
    // Rake plates from each end at 92 to the crossing at 152.
    const float rakes = 2 * std::sqrt(120.0f * 120.0f + 60.0f * 60.0f);

    Run();
    const std::vector<RowSeen> expected = {
        {kStuds90, 15, 7050},
        {kScrap, Boards(flatScrap) + Boards(rakes), 7050},
        {kGable, Boards(Total(gable)), 7050},
    };
    EXPECT_EQ(Rows(kFramingSchedule), expected);
}

} // namespace
