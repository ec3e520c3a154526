#include "staircase_fixture.h"

#include "estimator/builders/staircase_walk.h"

#include <cmath>

namespace {

class StaircaseFlightTest : public StaircaseFixture {
protected:
    void TearDown() override
    {
        StaircaseFlightsFlag = 0;
        StaircaseFixture::TearDown();
    }
    DesignElement* Stair(const std::vector<std::pair<float, float>>& at) { return StairThrough(at); }
};

const char* const kMaterial = "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)";
const char* const kCount36 = "Straight Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")";
const char* const kCount32 = "Straight Staircase 1 Step Count (width:32\", height:7.75\", depth:10\")";
const char* const kBalusters = "Straight Staircase 1 Baluster Count (Painted)";
const char* const kPosts = "Straight Staircase 1 Post Count (Painted)";
const char* const kRailing = "Straight Staircase 1 Railing (length in Ft.) (Painted)";
const char* const kLanding = "Straight Staircase 1 Skirting Dry Wall landing (Sq.Ft.)";

TEST_F(StaircaseFlightTest, FlightsAndLandingsByCase)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> path;
        float width;
        uint32_t railings;
        uint8_t flag;
        std::vector<ExpectedRow> rows;
    };
    // Riser used 108 / 14 + 0.01 = 7.724 in. for every case.
    const Case cases[] = {
        {"a straight path: 125 / 10 rounds to 13 steps",
         {{0, 0}, {125, 0}},
         36,
         0,
         0,
         // 13 x 17.724 x 36 / 144
         {{kStairsSchedule, kMaterial, 57.604f, 7055}, {kStairsSchedule, kCount36, 13, 7055}}},
        {"a straight path with railings: balusters before the railing",
         {{0, 0}, {125, 0}},
         36,
         1,
         0,
         // 13 x 2 x 2 balusters; posts 2 at the start, 2 at the last step; 2 x 125 / 12
         {{kStairsSchedule, kMaterial, 57.604f, 7055},
          {kStairsSchedule, kCount36, 13, 7055},
          {kStairsSchedule, kBalusters, 52, 7055},
          {kStairsSchedule, kPosts, 4, 7055},
          {kStairsSchedule, kRailing, 20.833f, 7055}}},
        // Side lines 16 in. out: side 7 at y = -16 turns at (120, -16), side 8
        // at y = 16 at (88, 16). Flight 1: run 88, 9 steps. Landing: depth 32,
        // rise so far 9 risers. Flight 2 from (120, 16) and (88, 16): run 84,
        // 8 steps planned, the rise stops it after 4 (14 in all, 13 here).
        {"an L-path with its landing",
         {{0, 0}, {104, 0}, {104, 100}},
         32,
         1,
         0,
         // 13 x 17.724 x 32 / 144 + 32 x 32 / 144
         {{kStairsSchedule, kMaterial, 58.314f, 7055},
          {kStairsSchedule, kCount32, 13, 7055},
          // 36 + landing legs 3 and 4 + 16
          {kStairsSchedule, kBalusters, 59, 7055},
          // 2 starting, 1 inner corner, 3 on the outer legs, 2 ending
          {kStairsSchedule, kPosts, 8, 7055},
          // 2 x 88 / 12 + 2 x 42 / 12
          {kStairsSchedule, kRailing, 21.667f, 7055},
          // 2 x 32 x (9 + 1) x 7.724 / 144
          {kStairsSchedule, kLanding, 34.330f, 7055}}},
        {"the flag: railings without flags, no landing area, landing balusters 16 in. apart",
         {{0, 0}, {104, 0}, {104, 100}},
         32,
         0,
         1,
         {{kStairsSchedule, kMaterial, 51.203f, 7055},
          {kStairsSchedule, kCount32, 13, 7055},
          {kStairsSchedule, kRailing, 21.667f, 7055},
          {kStairsSchedule, kPosts, 4, 7055},
          {kStairsSchedule, kBalusters, 2, 7055}}},
        // The 4 in. middle segment rounds to no step: one riser comes off and
        // the next landing puts it back; its two landings are 36 and 28 deep.
        {"a short middle segment",
         {{0, 0}, {100, 0}, {100, 4}, {200, 4}},
         36,
         0,
         0,
         // 13 x 17.724 x 36 / 144 + 36 x 36 / 144 + 28 x 36 / 144
         {{kStairsSchedule, kMaterial, 73.604f, 7055},
          {kStairsSchedule, kCount36, 13, 7055},
          // 2 x 36 x 9 x 7.724 / 144 + 2 x 28 x 9 x 7.724 / 144
          {kStairsSchedule, kLanding, 61.794f, 7055}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScheduleList();
        StaircaseNumbers[0] = 0;
        StaircaseFlightsFlag = c.flag;
        DesignElement* e = Stair(c.path);
        e->height = c.width;
        e->codeA = e->codeB = c.railings;
        EstimateStaircaseByFlights(e, document->settings);
        ExpectRows({kStairsSchedule}, c.rows, 0.01f);
    }
}

TEST_F(StaircaseFlightTest, NoFirstPointOrTwoRingsGiveNoRowsButTakeANumber)
{
    DesignElement* bare = Stair({});
    EstimateStaircaseByFlights(bare, document->settings);
    DesignElement* ringed = Stair({{0, 0}, {125, 0}});
    ringed->ringCount = 2;
    EstimateStaircaseByFlights(ringed, document->settings);
    EstimateStaircaseByFlights(Stair({{0, 0}, {125, 0}}), nullptr);
    EXPECT_TRUE(Rows(kStairsSchedule).empty());
    EXPECT_EQ(StaircaseNumbers[0], 2);
    // A riser of 0 is one step of the whole rise, shown as 15 drawing units.
    DesignElement* flat = Stair({{0, 0}, {125, 0}});
    flat->spacing = 0;
    EstimateStaircaseByFlights(flat, document->settings);
    // So is a riser that is not a number, merging into the same rows.
    DesignElement* unknown = Stair({{0, 0}, {125, 0}});
    unknown->spacing = std::nanf("");
    StaircaseNumbers[0] = 2;
    EstimateStaircaseByFlights(unknown, document->settings);
    ExpectRows({kStairsSchedule},
               {// (7.5 + 10) x 36 / 144
                {kStairsSchedule, "Straight Staircase 3 Step Material Area (Sq.Ft.) (Painted)", 8.75f, 7055},
                {kStairsSchedule, "Straight Staircase 3 Step Count (width:36\", height:7.5\", depth:10\")", 2, 7055}});
}

} // namespace
