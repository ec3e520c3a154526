/*
 * Runs EstimateStaircase on stairs drawn as a plan path and compares the rows it adds to the house
 * and deck stair schedules, first stair by stair and then through BuildEstimate. A test draws a
 * stair with good default sizes, changes a few element fields, runs the estimate and checks row
 * names and quantities. The schedule rows and the StaircaseNumbers counters outlive a call, and
 * the number is part of the row name. Tests that loop over cases therefore either reset both
 * before the next stair or rely on the number going up.
 */
#include "staircase_fixture.h"

#include "base/app_globals.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "support/temp_dir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace {

class StaircaseTest : public StaircaseFixture {
protected:
    // The folder string goes before the base class cleans up. Tests that set no folder pass
    // through here as well, which works because free accepts a null pointer.
    void TearDown() override
    {
        std::free(ProgramFolder);
        // ProgramFolder is a global, so without this the next test would start with a pointer to
        // freed memory and could free it a second time.
        ProgramFolder = nullptr;
        StaircaseFixture::TearDown();
    }
    // The worked stair on a straight path along x of the plan length (inches).
    DesignElement* Stair(float runInches) { return StairThrough({{0, 0}, {runInches, 0}}); }
    // Description files for the slots: 2 named, 4 "Done", 3 none, 1 named.
    void MaterialFiles()
    {
        SetProgramFolder(dir.path().c_str());
        // Creating the folder on each call does no harm once it exists. Binary mode keeps the \r\n
        // line ends as written on all platforms, and the unnamed stream closes at the end of its
        // statement, so the text is on disk before an estimate reads it.
        auto write = [&](const char* file, const char* text) {
            const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "BRICK";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / file, std::ios::binary) << text;
        };
        // The file number is the slot value less 849: material 850 reads BRICK1, 851 reads BRICK2
        // and 853 reads BRICK4. BRICK3 is left out on purpose, so that 852 has no description to
        // find.
        write("BRICK1.QTI", "[Description]\r\nName=Oak Tread\r\n");
        // A description named Done does not reach the row name: the railing that uses it is
        // expected as "(Painted)", the same as a material with no file.
        write("BRICK2.QTI", "[Description]\r\nName=Done\r\n");
        write("BRICK4.QTI", "[Description]\r\nName=Cedar Post\r\n");
    }
    // The four parts get four different materials, so a step or post row that took its name from
    // the wrong slot would show it.
    static void Slots(DesignElement* e)
    {
        e->material2 = 853;  // posts: Cedar Post
        e->material3 = 850;  // steps: Oak Tread
        e->material4 = 852;  // balusters: no file
        e->material5 = 851;  // railing: Done
    }
    TempDir dir;
};

// The name holds the sizes and the quantity holds the count, so the same text also serves stairs
// of 12 steps or 1. The riser is shown as 7.75 although the sums use 7.724, the total rise divided
// by 14.
const char* const kCount14 = "Straight Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")";

// Step area is steps x (riser + tread) x width / 144. A stair ends at whichever comes first, the
// rise or the path: 150 in. has room for 15 treads of 10 in. but the rise needs 14, while 125 in.
// has room for only 12. A railed side has two balusters a step and one starting post, and gains an
// end post only when the full rise is climbed, hence 4 posts at 14 steps and 2 at 12.
TEST_F(StaircaseTest, StraightStairRowsByCase)
{
    struct Case {
        const char* what;
        float run;
        // Applied after the stair is drawn and before it is estimated, so a case states only what
        // differs from the worked stair. An empty function keeps that stair as it is.
        std::function<void(DesignElement*)> set;
        std::vector<ExpectedRow> rows;
    };
    const std::vector<Case> cases = {
        {"risers: 14 steps, the rise stops the walk",
         150,
         [](DesignElement*) {},
         // 14 x (7.724 + 10) x 36 / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055}}},
        {"open steps",
         150,
         [](DesignElement* e) { e->sizeDefault = 18.0f; },
         // 14 x (10 + 1) x 36 / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 38.5f, 7055},
          {kStairsSchedule, kCount14, 14, 7055}}},
        {"skirting",
         150,
         [](DesignElement* e) { e->auxFlag = 1; },
         // 2 x 7.724 x 10 x (1 + ... + 14) / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055},
          {kStairsSchedule, "Straight Staircase 1 Skirting Dry Wall (Sq.Ft.)", 112.65f, 7055}}},
        {"path ends first: 12 steps",
         125,
         [](DesignElement*) {},
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 53.172f, 7055},
          {kStairsSchedule, kCount14, 12, 7055}}},
        {"railings on both sides",
         150,
         [](DesignElement* e) { e->codeA = e->codeB = 1; },
         // 2 x 14 x 10 / 12
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Painted)", 23.333f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 56, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Painted)", 4, 7055}}},
        {"railing on side 2 only",
         150,
         [](DesignElement* e) { e->codeB = 1; },
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Painted)", 11.667f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 28, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Painted)", 2, 7055}}},
        {"short of the rise: starting posts only",
         125,
         [](DesignElement* e) { e->codeA = e->codeB = 1; },
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 53.172f, 7055},
          {kStairsSchedule, kCount14, 12, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Painted)", 20.0f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 48, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Painted)", 2, 7055}}},
        {"one step: starting posts only",
         10.5f,
         [](DesignElement* e) { e->codeA = e->codeB = 1; },
         // 17.724 x 36 / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7055},
          {kStairsSchedule, kCount14, 1, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Painted)", 1.667f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 4, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Painted)", 2, 7055}}},
        {"railing flag 2 is no railing",
         150,
         [](DesignElement* e) { e->codeA = e->codeB = 2; },
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055}}},
        {"deck stair by placement 64",
         150,
         [](DesignElement* e) { e->locationCode = 64; },
         {{kDeckStairsSchedule, "Deck Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7604},
          {kDeckStairsSchedule, "Deck Straight Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")", 14,
           7604}}},
        {"curved deck stair by placement 128",
         150,
         [](DesignElement* e) {
             e->locationCode = 128;
             // The subtype makes the stair curved and the placement only moves it to the deck
             // schedule. With placement 128 and the default subtype, the run test below gets a
             // Deck Straight Staircase.
             e->subType = 801;
         },
         {{kDeckStairsSchedule, "Deck Curved Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7605},
          {kDeckStairsSchedule, "Deck Curved Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")", 14,
           7605}}},
        {"curved house stair",
         150,
         [](DesignElement* e) { e->subType = 0; },
         {{kStairsSchedule, "Curved Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7056},
          {kStairsSchedule, "Curved Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")", 14, 7056}}},
        {"a rise below one riser is one step",
         150,
         [](DesignElement* e) { e->measureC = 5.0f; },
         // (5.01 + 10) x 36 / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 3.7525f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Step Count (width:36\", height:5\", depth:10\")", 1, 7055}}},
        {"no tread: every step in place",
         150,
         [](DesignElement* e) { e->measureA = 0.0f; },
         // 14 x 7.724 x 36 / 144
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 27.035f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Step Count (width:36\", height:7.75\", depth:0\")", 14, 7055}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows of the same name add up, so without new schedules the second case would find 28
        // steps where it expects 14.
        BuildScheduleList();
        // The expected names all carry the number 1, so the counters of the straight, curved and
        // deck kinds have to start again from zero for each case.
        StaircaseNumbers[0] = StaircaseNumbers[1] = StaircaseNumbers[2] = StaircaseNumbers[3] = 0;
        DesignElement* e = Stair(c.run);
        c.set(e);
        EstimateStaircase(e, document->settings);
        // Both schedules are read in each case, since a stair belongs in just one of them, chosen
        // by its placement.
        ExpectRows({kStairsSchedule, kDeckStairsSchedule}, c.rows);
    }
}

// The number is taken before the sizes are judged, so a stair that adds no rows still leaves a gap
// in the numbering of the stairs after it.
TEST_F(StaircaseTest, SizesThatGiveNoStaircaseStillTakeTheirNumber)
{
    // Comparisons such as nan <= 0 are false, so a plain test for sizes of zero or less would let
    // this value through. It needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each entry spoils one thing in a stair that would otherwise give 14 steps. The quotient case
    // asks for 1.0e10 / 1.0 risers, more than the 2147483647 a signed 32-bit count can hold. The
    // last case puts the end at 15 drawing units, which at two units an inch is 7.5 in. and less
    // than the 10 in. tread.
    const std::vector<std::pair<const char*, std::function<void(DesignElement*)>>> cases = {
        {"total rise 0", [](DesignElement* e) { e->measureC = 0; }},
        {"negative rise", [](DesignElement* e) { e->measureC = -50; }},
        {"riser 0", [](DesignElement* e) { e->spacing = 0; }},
        {"negative riser", [](DesignElement* e) { e->spacing = -7.5f; }},
        {"negative tread", [](DesignElement* e) { e->measureA = -10; }},
        {"negative width", [](DesignElement* e) { e->height = -36; }},
        {"rise not a number", [nan](DesignElement* e) { e->measureC = nan; }},
        {"infinite tread", [inf](DesignElement* e) { e->measureA = inf; }},
        {"infinite width", [inf](DesignElement* e) { e->height = inf; }},
        {"quotient past 32 bits", [](DesignElement* e) { e->measureC = 1.0e10f; e->spacing = 1.0f; }},
        {"ring count 2", [](DesignElement* e) { e->ringCount = 2; }},
        {"a single point", [this](DesignElement* e) { FreeElementPoints(e); Point(e, 0, 0); }},
        {"shorter than one tread", [](DesignElement* e) { e->firstPoint->next->position.x = 15; }},
    };
    // Follows the counter across the cases, which is why this loop does not reset it. The test
    // relies on the counter being zero when it starts.
    int32_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        DesignElement* e = Stair(150);
        c.second(e);
        EstimateStaircase(e, document->settings);
        EXPECT_TRUE(Rows(kStairsSchedule).empty());
        // EXPECT_EQ evaluates its arguments once, so the increment here is counted once a case.
        EXPECT_EQ(StaircaseNumbers[0], ++number);
    }
}

// Steps take material3 and posts material2 in both versions. At 12000 the railing and balusters
// use their own slots, material5 and material4, while at 11999 they share the post material and so
// become Cedar Post too.
TEST_F(StaircaseTest, SlotsNameStepsRailingBalustersAndPostsByFileVersion)
{
    MaterialFiles();
    struct Case {
        int32_t version;
        std::vector<ExpectedRow> rows;
    };
    // The two versions are neighbours, which pins the change of rule to exactly 12000.
    const Case cases[] = {
        {12000,
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Oak Tread)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Painted)", 23.333f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 56, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Cedar Post)", 4, 7055}}},
        {11999,
         {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Oak Tread)", 62.035f, 7055},
          {kStairsSchedule, kCount14, 14, 7055},
          {kStairsSchedule, "Straight Staircase 1 Railing (length in Ft.) (Cedar Post)", 23.333f, 7055},
          {kStairsSchedule, "Straight Staircase 1 Baluster Count (Cedar Post)", 56, 7055},
          {kStairsSchedule, "Straight Staircase 1 Post Count (Cedar Post)", 4, 7055}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        BuildScheduleList();
        StaircaseNumbers[0] = 0;
        // The version is a global and not an argument of EstimateStaircase, so it has to be set
        // before the call.
        ExchangeFileVersion = c.version;
        DesignElement* e = Stair(150);
        Slots(e);
        e->codeA = e->codeB = 1;
        EstimateStaircase(e, document->settings);
        ExpectRows({kStairsSchedule}, c.rows);
    }
}

// The quantities are those of the inch cases converted: 62.035 sq ft x 0.0929 is 5.763 sq m.
// Counts of steps, balusters and posts do not change with the unit.
TEST_F(StaircaseTest, MetricDesignCountsSquareMetresAndMetres)
{
    Metric();
    DesignElement* e = Stair(150);
    e->codeA = e->codeB = 1;
    e->auxFlag = 1;
    EstimateStaircase(e, document->settings);
    char width[64], riser[64], tread[64];
    FormatLength(36.0f, width);
    // This is the exact riser, 108.14 / 14, and not the 7.75 of the inch name, because the metric
    // text is formed from the unrounded size.
    FormatLength(7.7242857f, riser);
    FormatLength(10.0f, tread);
    // Kept in a variable because the expected row below takes its c_str(), which is valid only
    // while this string lives.
    const std::string count = std::string("Straight Staircase 1 Step Count (width:") + width + ", height:" + riser +
                              ", depth:" + tread + ")";
    ExpectRows({kStairsSchedule},
               {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.m.) (Painted)", 5.7633f, 7055},
                {kStairsSchedule, count.c_str(), 14, 7055},
                {kStairsSchedule, "Straight Staircase 1 Skirting Dry Wall (Sq.m.)", 10.4651f, 7055},
                // 23.333 ft x 12 / 39.37
                {kStairsSchedule, "Straight Staircase 1 Railing (length in m.) (Painted)", 7.112f, 7055},
                {kStairsSchedule, "Straight Staircase 1 Baluster Count (Painted)", 56, 7055},
                {kStairsSchedule, "Straight Staircase 1 Post Count (Painted)", 4, 7055}},
               0.002f);
    // The expected name comes from FormatLength itself, so a formatter still working in inches
    // could match on both sides. The missing inch mark shows that the text really is metric.
    EXPECT_EQ(std::string(width).find('"'), std::string::npos) << width;
}

TEST_F(StaircaseTest, CurveStepCountsBelowOneWalkAsOne)
{
    // The value 1 is the yardstick: 0 and -3 must give the same rows. On a straight path the
    // number of pieces a curve is cut into does not alter the length walked.
    for (int16_t steps : {int16_t{0}, int16_t{-3}, int16_t{1}}) {
        SCOPED_TRACE(steps);
        BuildScheduleList();
        StaircaseNumbers[0] = 0;
        SetSettingsShort(document->settings, kCurveStepCountAt, steps);
        EstimateStaircase(Stair(150), document->settings);
        ExpectRows({kStairsSchedule},
                   {{kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
                    {kStairsSchedule, kCount14, 14, 7055}});
    }
}

// A quarter circle of centre radius R about the origin, from (R, 0) to (0, R)
// in plan, drawn as one Hermite edge.
TEST_F(StaircaseTest, QuarterCircleOuterSideRunsLongerThanTheInner)
{
    const float r = 1200.0f;   // drawing units: 600 in.
    const float h = 36.0f;     // half the 36 in. width
    // The factor is 4 x (sqrt(2) - 1). A Hermite tangent is three times the Bezier handle, and the
    // handle for a quarter circle is about 0.5523 r.
    const float k = 1.6569f * r;  // tangent of the closest cubic
    auto stair = [&](uint32_t side1, uint32_t side2) {
        DesignElement* e = Element(38);
        e->subType = 801;
        e->height = 36.0f;
        e->spacing = 1.0f;
        e->measureA = 10.0f;
        // A rise of 500 in risers of 1 allows 500 steps, far more than fit on the curve, so the
        // path ends the walk and the step count measures its length.
        e->measureC = 500.0f;
        e->sizeDefault = 1.0f;
        e->auxFlag = 0;
        e->codeA = side1;
        e->codeB = side2;
        // Plan y is the third component of a tangent. The path leaves (R, 0) along plan y and
        // reaches (0, R) heading towards negative x; the two empty tangents lie outside the single
        // edge.
        Point(e, r, 0, 0, {}, {0, 0, k});
        Point(e, 0, r, 0, {-k, 0, 0}, {});
        EstimateStaircase(e, document->settings);
    };
    // Two equal stairs, one railed on side 1 and one on side 2. They get the numbers 1 and 2,
    // which keeps their rows apart for the comparison.
    stair(1, 0);
    stair(0, 1);
    const std::vector<const EstimateRow*> rows = Rows(kStairsSchedule);
    // A missing row is reported with ADD_FAILURE and counted as 0, because the ASSERT macros
    // return without a value and cannot be used in a function that returns a float.
    auto quantity = [&](const std::string& name) {
        for (const EstimateRow* row : rows)
            if (name == row->name)
                return row->quantity;
        ADD_FAILURE() << name;
        return 0.0f;
    };
    const float outer = quantity("Curved Staircase 1 Railing (length in Ft.) (Painted)");
    const float inner = quantity("Curved Staircase 2 Railing (length in Ft.) (Painted)");
    const float steps = quantity("Curved Staircase 1 Step Count (width:36\", height:1\", depth:10\")");
    EXPECT_EQ(quantity("Curved Staircase 2 Step Count (width:36\", height:1\", depth:10\")"), steps);
    // 600 in. x pi / 2 of centre line at 10 in. a tread.
    EXPECT_EQ(steps, 94.0f);
    EXPECT_GT(outer, inner);
    // The expected ratio is 1236 / 1164, about 1.062. The 2 percent margin is near 0.021, so
    // railings of equal length, with a ratio of 1, would fail.
    EXPECT_NEAR(outer / inner, (r + h) / (r - h), 0.02f * (r + h) / (r - h));
    // The outer side gains what the inner side loses, so together they make twice the centre line:
    // 2 x 94 x 10 / 12 is 156.7 ft.
    EXPECT_NEAR(outer + inner, 2.0f * steps * 10.0f / 12.0f, 0.01f * 2.0f * steps * 10.0f / 12.0f);
    // Balusters go by steps and not by railing length, so both sides have 188 although one is
    // longer.
    EXPECT_EQ(quantity("Curved Staircase 1 Baluster Count (Painted)"), 2.0f * steps);
    EXPECT_EQ(quantity("Curved Staircase 2 Baluster Count (Painted)"), 2.0f * steps);
}

TEST_F(StaircaseTest, RowsMadeElsewhereMergeByFoldedName)
{
    // A row of the same name in other letter case, made before the walk and
    // between two walks, gains the steps as the rule says.
    RowValues before{};
    // The name differs from the one the stair makes only in letter case, so its 14 steps join this
    // row: 100 + 14 is 114. The row keeps its own spelling and the zero that the empty initialiser
    // gave it, not 7055.
    before.name = "STRAIGHT STAIRCASE 1 STEP COUNT (WIDTH:36\", HEIGHT:7.75\", DEPTH:10\")";
    before.description = "";
    before.quantity = 100;
    AddEstimateRow(kStairsSchedule, &before);
    EstimateStaircase(Stair(150), document->settings);
    RowValues between{};
    between.name = "straight staircase 2 step count (width:36\", height:7.75\", depth:10\")";
    between.description = "";
    between.quantity = 50;
    // Added after the first stair and before the second, so the name lookup must also find rows
    // that came in between two calls: 50 + 1 is 51.
    AddEstimateRow(kStairsSchedule, &between);
    EstimateStaircase(Stair(10.5f), document->settings);
    ExpectRows({kStairsSchedule},
               {{kStairsSchedule, before.name, 114, 0},
                {kStairsSchedule, "Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 62.035f, 7055},
                {kStairsSchedule, between.name, 51, 0},
                {kStairsSchedule, "Straight Staircase 2 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7055}});
}

// Through the run: staircases of every floor in order, numbered per kind
// from 1 in each run, a ring count of 2 using up its number.
TEST_F(StaircaseTest, TheRunNumbersStaircasesByKindAndTwoRunsAgree)
{
    DesignElement* ringed = Stair(150);
    // This stair uses up straight number 1 without adding rows, so the next straight one is number
    // 2.
    ringed->ringCount = 2;
    DesignElement* first = Stair(10.5f);
    DesignElement* curved = Stair(10.5f);
    curved->subType = 0;
    DesignElement* deck = Stair(10.5f);
    deck->locationCode = 128;
    DesignElement* last = Stair(10.5f);
    // One railed side over one step gives 10 / 12 = 0.833 ft of railing, 2 balusters and the
    // starting post.
    last->codeA = 1;
    // The order of placing sets the numbers. The curved and deck stairs stand between the straight
    // ones but count separately, so the last straight stair is number 3 and not 5.
    for (DesignElement* e : {ringed, first, curved, deck, last})
        OnFloor(e);
    const std::vector<ExpectedRow> expected = {
        {kStairsSchedule, "Straight Staircase 2 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7055},
        {kStairsSchedule, "Straight Staircase 2 Step Count (width:36\", height:7.75\", depth:10\")", 1, 7055},
        {kStairsSchedule, "Curved Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7056},
        {kStairsSchedule, "Curved Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")", 1, 7056},
        {kStairsSchedule, "Straight Staircase 3 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7055},
        {kStairsSchedule, "Straight Staircase 3 Step Count (width:36\", height:7.75\", depth:10\")", 1, 7055},
        {kStairsSchedule, "Straight Staircase 3 Railing (length in Ft.) (Painted)", 0.833f, 7055},
        {kStairsSchedule, "Straight Staircase 3 Baluster Count (Painted)", 2, 7055},
        {kStairsSchedule, "Straight Staircase 3 Post Count (Painted)", 1, 7055},
        {kDeckStairsSchedule, "Deck Straight Staircase 1 Step Material Area (Sq.Ft.) (Painted)", 4.431f, 7604},
        {kDeckStairsSchedule, "Deck Straight Staircase 1 Step Count (width:36\", height:7.75\", depth:10\")", 1, 7604},
    };
    // StaircaseNumbers is not reset here, so the second pass succeeds only if BuildEstimate itself
    // starts the numbering again. The schedules do have to be rebuilt, or quantities would double.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        BuildScheduleList();
        BuildEstimate();
        ExpectRows({kStairsSchedule, kDeckStairsSchedule}, expected);
        // Three, counting the ringed stair that has no rows. Index 1 counts curved stairs and
        // index 2 straight deck stairs.
        EXPECT_EQ(StaircaseNumbers[0], 3);
        EXPECT_EQ(StaircaseNumbers[1], 1);
        EXPECT_EQ(StaircaseNumbers[2], 1);
    }
}

} // namespace
