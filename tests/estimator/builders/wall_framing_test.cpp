#include "wall_fixture.h"

#include "estimator/records/element_blocks.h"

#include <cmath>

#include "base/measure_format.h"
#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/wall_framing.h"

namespace {

constexpr uint32_t kWood = 0x4;
constexpr uint32_t kDouble = 0x1;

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
    const std::vector<WallRowSeen> expected = {
        {kStuds90, 15, 7050},
        {kScrap, Boards(flatScrap) + Boards(rakes), 7050},
        {kGable, Boards(Total(gable)), 7050},
    };
    EXPECT_EQ(Rows(kFramingSchedule), expected);
}


std::string Studs(const char* length, const char* thickness = "4", const char* material = "Wood")
{
    return std::string("Wall Studs 2 X ") + thickness + " - Length:" + length + "\" (" + material + ")";
}

// Each case by hand; H = 96, P = 2, S = 16, one plate level, boards of 1.
TEST_F(WallFramingTest, SmallWallsTableOfCases)
{
    struct Case {
        const char* what;
        void (*build)(WallFramingTest*);
        std::vector<WallRowSeen> rows;
    };
    const std::vector<Case> cases = {
        {"childless wall, simple method: n = 6, studs at 0, 16 .. 80 and 98; plates 2 x 100",
         [](WallFramingTest* t) { t->Wall({{0, 0, kWood}, {100, 0, kWood}}); },
         {{kScrap, 200, 7050}, {Studs("92.00"), 7, 7050}}},
        {"a fixture child puts the wall on the grid: 0 .. 96 and 98",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood}, {100, 0, kWood}});
             t->Part(w, 19, 0, 50, 10, 10, 40);
         },
         {{Studs("92.00"), 8, 7050}, {kScrap, 200, 7050}}},
        {"steel, a 4.5 inch wall named 5 on every platform",
         [](WallFramingTest* t) { t->Wall({{0, 0, 0}, {100, 0, 0}}, false, 4.5f); },
         {{"Wall Stud Scrap 2 X 5 - Length:1.00\" (Steel)", 200, 7050},
          {Studs("92.00", "5", "Steel"), 7, 7050}}},
        {"concrete, block and foam segments are not framed",
         [](WallFramingTest* t) {
             t->Wall({{0, 0, 0x10 | kWood}, {100, 0, 0x20 | kWood}, {200, 0, 0x40 | kWood}, {300, 0, kWood}});
         },
         {}},
        // Upper: L 30, Rt 70, e 50, top 70, D 6, header top 76; lower: L 38,
        // Rt 62, e 10, top 30, D 4, header top 34. The upper sorts first.
        // Upper scrap: sill cripples at 30, 68 (2..48) 46 + 46, sill plate
        // 40, bottom 0..70 70, cripples at 48 (raised to 34) 14 and 64 46,
        // head cripples 76..94 at 48, 64 36: 298. Lower: sill cripples 6 + 6,
        // sill 24, bottom back from 70 to 62 8, cripple at 48 6, head
        // cripple 34..48 (capped by the upper sill) 14: 64. Top plate 100,
        // bottom 62..100 38: 500. The lower kings stop at 48: 46 long.
        {"stacked windows",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood}, {100, 0, kWood}});
             t->Part(w, 17, 0, 50, 24, 20, 10);
             t->Part(w, 17, 0, 50, 40, 20, 50);
         },
         {{Studs("92.00"), 7, 7050}, {Studs("46.00"), 2, 7050}, {kScrap, 500, 7050}}},
        // e = H on a flat top: sill cripples 92 + 92, sill 24, bottom 62,
        // cripple at 48 92, header sides (H - top <= D) from e + 4 to the
        // header top at 36 and 62 20 + 20, top plate 100, bottom 38.
        {"a window at H on a flat top has no kings",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood}, {100, 0, kWood}});
             t->Part(w, 17, 0, 50, 24, 20, 96);
         },
         {{Studs("92.00"), 8, 7050}, {kScrap, 540, 7050}}},
        // Framed 18 high: L 32, Rt 68, e 40, header top 62. Sill cripples
        // 36 + 36, sill 36, bottom 68, cripple at 48 36, head cripple
        // 62..94 32, top plate 100, bottom 32.
        {"a half-round window stands half its width",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood}, {100, 0, kWood}});
             t->Part(w, 17, 0, 50, 36, 36, 40, 601);
         },
         {{Studs("92.00"), 7, 7050}, {kScrap, 376, 7050}}},
        // Shed top 96 + u, G = 94 + u. Window L 38, Rt 62, e 80, top 100,
        // D 4, header top 104: crosses H. Flat pass: sill cripples 76 + 76,
        // sill 24, bottom 62, cripple 76, header sides 84..104 20 + 20, top
        // plate broken 0..36 and 64..100, bottom 38: 464. Gable pass: kings
        // above H from 104 to G at 36 and 62, 26 + 52; head cripple at 48
        // 104..142 38; gable studs |u - 2| at 0, 16, 32, 64, 80, 96 and 96
        // at 98: 376; rake 92 to 192 over 100.
        {"a window crossing H under a shed top",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood, 2, 96, 96, 0, 12}, {100, 0, kWood}});
             t->Part(w, 17, 0, 50, 24, 20, 80);
         },
         {{Studs("92.00"), 9, 7050},
          {kScrap, 464 + Boards(38 + std::sqrt(20000.0f)), 7050},
          {kGable, 454, 7050}}},
        // Window e 100 above H: the flat pass skips it. Gable pass: sill
        // cripples 96..98 at 38, 60 and 48, sill 24, kings 96 to G 34 + 60,
        // head cripple 124..142 18.
        {"a window above H under a shed top",
         [](WallFramingTest* t) {
             DesignElement* w = t->Wall({{0, 0, kWood, 2, 96, 96, 0, 12}, {100, 0, kWood}});
             t->Part(w, 17, 0, 50, 24, 20, 100);
         },
         {{Studs("92.00"), 8, 7050},
          {kScrap, 200 + Boards(48 + std::sqrt(20000.0f)), 7050},
          {kGable, 470, 7050}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshFloor();
        c.build(this);
        Run();
        EXPECT_EQ(Rows(kFramingSchedule), c.rows);
    }
}

TEST_F(WallFramingTest, ShapedWindowHeightStaysInTheDesign)
{
    DesignElement* w = Wall({{0, 0, kWood}, {100, 0, kWood}});
    DesignElement* window = Part(w, 17, 0, 50, 36, 36, 40, 601);
    Run();
    const auto once = Rows(kFramingSchedule);
    Run();
    EXPECT_EQ(Rows(kFramingSchedule), once);
    float height = 0;
    std::memcpy(&height, &static_cast<OpeningBlock*>(window->attachment)->values[2], sizeof height);
    EXPECT_EQ(height, 36.0f);
}

TEST_F(WallFramingTest, ZeroSpacingsAndBoardLengthsFallBack)
{
    // Neither the wall's spacing nor the default is usable: studs every 16.
    SetSettingsFloat(document->settings, kDefaultFramingSpacingAt, 0.0f);
    BoardPurchasingLengths[BoardScrap] = 0.0f;
    Wall({{0, 0, kWood}, {100, 0, kWood}}, false, 4, 0);
    Run();
    // 200 inches of plates in 96-inch boards: 2.08 + 0.99.
    const std::vector<WallRowSeen> expected = {{"Wall Stud Scrap 2 X 4 - Length:96.00\" (Wood)", 3, 7050},
                                           {Studs("92.00"), 7, 7050}};
    EXPECT_EQ(Rows(kFramingSchedule), expected);
}

TEST_F(WallFramingTest, ClosedWallFramesItsClosingSegment)
{
    Wall({{0, 0, kWood}, {100, 0, kWood}, {100, 100, kWood}}, true);
    Run();
    // Simple method: plates 2 x 100, 2 x 100 and 2 x 141.42 (the closing
    // segment), a scrap row each; studs 7, 7 and 1 + 8 + 1 (n = 9).
    const std::vector<WallRowSeen> expected = {
        {kScrap, 200 + 200 + Boards(2 * std::sqrt(20000.0f)), 7050}, {Studs("92.00"), 24, 7050}};
    EXPECT_EQ(Rows(kFramingSchedule), expected);
}

TEST_F(WallFramingTest, MetricNamesAndNoFramingWithoutPlanOrOnLandscape)
{
    Metric();
    Wall({{0, 0, 0}, {100, 0, 0}});
    DesignElement* landscape = Wall({{0, 0, kWood}, {100, 0, kWood}});
    landscape->locationCode = 128;
    Run();
    const auto rows = Rows(kFramingSchedule);
    ASSERT_EQ(rows.size(), 2u);
    char length[128] = "";
    FormatLength(92.0f, length);
    EXPECT_EQ(rows[1].name, std::string("Wall Studs 5.08 X 10.16cm - Length:") + length + " (Steel)");
    EXPECT_EQ(rows[1].quantity, 7);

    DropFloorPlan(floor);
    Run();
    EXPECT_TRUE(Rows(kFramingSchedule).empty());
}

TEST_F(WallFramingTest, HeaderDepthByWidth)
{
    struct Case {
        float inches;
        float withFlag;
        float withoutFlag;
    } cases[] = {{-5, 4, 4}, {0, 4, 4}, {24, 4, 4}, {24.5f, 6, 4}, {36, 6, 4}, {36.5f, 8, 6},
                 {48, 8, 6}, {72, 10, 8}, {84, 12, 10}, {96, 14, 12}, {96.5f, 14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        EXPECT_EQ(ChooseHeaderDepth(c.inches, 1), c.withFlag);
        EXPECT_EQ(ChooseHeaderDepth(c.inches, 0), c.withoutFlag);
    }
    CurrentEstimate = nullptr;
    EXPECT_EQ(ChooseHeaderDepth(30, 1), 12.0f);
    CurrentEstimate = document;
}

TEST_F(WallFramingTest, BoardRowsRoundUpAndKeepAZeroRow)
{
    DesignElement* w = Wall({{0, 0, kWood}, {100, 0, kWood}});
    BoardPurchasingLengths[BoardScrap] = 96.0f;
    WallFramingTally = 300.0f;  // 3.125 boards
    AddFramingBoardRow(w, w->firstPoint, 0);
    EXPECT_EQ(WallFramingTally, 4.0f);
    WallFramingTally = 0.5f;  // below 0.01 board
    AddFramingBoardRow(w, w->firstPoint, 0);
    WallFramingTally = 0.0f;
    AddFramingBoardRow(w, w->firstPoint, 0);
    const std::vector<WallRowSeen> expected = {{"Wall Stud Scrap 2 X 4 - Length:96.00\" (Wood)", 4, 7050}};
    EXPECT_EQ(Rows(kFramingSchedule), expected);
    // Studs of 1 drawing unit or less are dropped, tallied members of any
    // length kept.
    const MemberEnd a{0, 0, 0};
    const MemberEnd b{0, 1, 0};
    AddVerticalMember(0, &a, &b, w, w->firstPoint, 0);
    AddPlateMember(&a, &a, w, w->firstPoint, 1);
    EXPECT_EQ(Rows(kFramingSchedule).size(), 1u);
}

} // namespace
