/*
 * Builds fence elements in memory, runs the fence estimator over them and compares the rows it
 * leaves in the fence schedule and in the gate and post schedule. One helper lays the points and
 * default measures, so that a test states only a style and the distances along the fence. Most
 * tests call the estimator directly on one element, while the last goes through the whole estimate
 * run with fences placed on floors. Rows of equal name add up inside a schedule list, so a check
 * depends on what was estimated since that list was started.
 */
#include "builder_fixture.h"

#include "base/app_globals.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>

namespace {
// Descriptions expected on fence rows: styles 700 to 703 leave only the gates out of the run,
// while style 704 also takes off the width of its posts.
const char* const kRun = "Fence length, does not include gate.";
const char* const kCustomRun = "Fence length, does not include gate or post.";

class FenceTest : public BuilderTest {
protected:
    // A fence along x through the given distances (inches); a negative
    // distance starts a gate there.
    DesignElement* Fence(int32_t style, std::vector<float> at)
    {
        DesignElement* e = Element(25);
        // The style number sits in the material field: 700 picket, 701 ranch, 702 country, 703
        // privacy, 704 custom. The names in brackets in the rows come from the materials of the
        // points and slots instead.
        e->material = static_cast<uint32_t>(style);
        e->height = 92.0f;    // span
        e->spacing = 72.0f;   // fence height
        e->measureA = 84.0f;  // post height
        e->measureB = 4.0f;   // post width
        e->measureC = 48.0f;  // gate height
        // Two drawing units make an inch, so -120 puts a point of kind 6 at 240, and the gate runs
        // from there to the next point. A distance of 0 cannot start a gate, because the sign
        // carries the mark.
        for (float x : at)
            Point(e, 2.0f * std::fabs(x), 0)->kind = x < 0 ? 6 : 0;
        return e;
    }
};

TEST_F(FenceTest, RunGateAndPostRowsByCase)
{
    // The description is compared only with rows of the fence schedule, so cases that expect no
    // such row leave it empty.
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<ExpectedRow> rows;
        const char* runDescription;
    };
    // The optional change runs after the default measures are set and before the estimate, so a
    // case can replace a single measure and keep the rest.
    auto run = [this](int32_t style, std::vector<float> at, std::function<void(DesignElement*)> set = {}) {
        DesignElement* e = Fence(style, at);
        if (set)
            set(e);
        EstimateFences(e, document->settings);
    };
    // The build steps are stored here and run later in the loop. They hold the helper above by
    // reference, so it has to outlive this table.
    const std::vector<Case> cases = {
        {"picket: 10 ft of run, a 4 ft gate",
         [&] {
             run(700, {0, -120, 168});
         },
         {{kFenceSchedule, "Picket Fence (Painted)", 10, 7505},
          {kGateAndPostSchedule, "48\" Wide Picket Fence Gate (Painted)", 1, 7506}},
         kRun},
        {"two gates of one width in one row",
         [&] {
             // Gates lie at 64 to 100 and 200 to 236 in., both 36 in. wide, hence one row with a
             // count of 2.
             run(701, {0, -64, 100, -200, 236});
         },
         // runs 64 + 100 in = 13.67 ft, up to 14
         {{kFenceSchedule, "Ranch Fence (Painted)", 14, 7505},
          {kGateAndPostSchedule, "36\" Wide Ranch Fence Gate (Painted)", 2, 7506}},
         kRun},
        {"fences of one style add their rounded runs",
         [&] {
             run(702, {0, 66});  // 5.5 ft up to 6
             run(702, {0, 38.4f});  // 3.2 ft up to 4
         },
         {{kFenceSchedule, "Country Fence (Painted)", 10, 7505}},
         kRun},
        {"privacy: a gate of no width is no gate",
         [&] {
             run(703, {0, -120, 120});
         },
         {{kFenceSchedule, "Privacy Fence (Painted)", 10, 7505}},
         kRun},
        {"custom: 4 posts on 200 in., run less posts",
         [&] {
             run(704, {0, 200});
         },
         // s = 198, 102, 6, -90: 1 + 2 + 1 posts; (200 - 16) / 12 = 15.33 up to 16
         {{kFenceSchedule, "72\" Tall (92\" Span Length) Custom Fence (Painted)", 16, 7505},
          {kGateAndPostSchedule, "4\" Wide, 84\" Tall Custom Fence Post (Painted)", 4, 7505}},
         kCustomRun},
        {"custom gate by gate height",
         [&] {
             run(704, {0, -100, 136});
         },
         // posts 1 (gate) + 1 + 1 (s = 98, 2, -94) + 1; run (100 - 16) / 12 = 7 up to 7
         {{kFenceSchedule, "72\" Tall (92\" Span Length) Custom Fence (Painted)", 7, 7505},
          {kGateAndPostSchedule, "4\" Wide, 84\" Tall Custom Fence Post (Painted)", 4, 7505},
          {kGateAndPostSchedule, "36\" Wide, 48\" Tall Custom Fence Gate (Painted)", 1, 7506}},
         kCustomRun},
        {"custom posts of 0.1 in. make no row and keep the run",
         [&] {
             // The run stays at 200 / 12 = 16.67 ft, up to 17.
             run(704, {0, 200}, [](DesignElement* e) { e->measureB = 0.1f; });
         },
         {{kFenceSchedule, "72\" Tall (92\" Span Length) Custom Fence (Painted)", 17, 7505}},
         kCustomRun},
        {"custom spans that never use up the run: no posts, the run whole",
         [&] {
             // Posts are stepped by span plus post width, 92 + 4 = 96 in the cases above. A span
             // of -4 makes that step 0, so what is left of the run would stay the same forever and
             // the estimator has to give up counting.
             run(704, {0, 200}, [](DesignElement* e) { e->height = -4.0f; });
         },
         {{kFenceSchedule, "72\" Tall (-4\" Span Length) Custom Fence (Painted)", 17, 7505}},
         kCustomRun},
        {"custom spans lost in float precision: no posts, the run whole",
         [&] {
             // Floats near 1.2e9 lie 128 apart, so taking off a step of 0.5 + 4 = 4.5 changes
             // nothing. The step is positive here, which means a check for a step of 0 or less
             // would not catch this case. The whole run is 1.2e9 / 12 = 1.0e8 ft.
             run(704, {0, 1.2e9f}, [](DesignElement* e) { e->height = 0.5f; });
         },
         {{kFenceSchedule, "72\" Tall (0.5\" Span Length) Custom Fence (Painted)", 1.0e8f, 7505}},
         kCustomRun},
        {"custom without points: its one post",
         [&] { run(704, {}); },
         {{kGateAndPostSchedule, "4\" Wide, 84\" Tall Custom Fence Post (Painted)", 1, 7505}},
         ""},
        {"standard without points: nothing", [&] { run(700, {}); }, {}, ""},
        {"style 705: nothing",
         [&] {
             run(705, {0, 200});
         },
         {},
         ""},
        {"custom sizes not numbers: nothing; an infinite gate no row, a run not a number none",
         [&] {
             // Only the gate height is not a number, yet the fence has no gate and still loses its
             // run and post rows as well.
             run(704, {0, 200}, [](DesignElement* e) { e->measureC = std::nanf(""); });
             // Doubling 3.0e38 to drawing units overflows a float to infinity. The run of 10 ft
             // before the gate still counts.
             run(700, {0, -120, 3.0e38f});           // the gate ends at infinity
             // Infinity minus infinity is not a number, and this spoils the total of the fence,
             // its good first 120 in. included. The row therefore stays at the 10 ft of the fence
             // before, not 20.
             run(700, {0, -120, 3.0e38f, 3.0e38f});  // a run from infinity to infinity
         },
         {{kFenceSchedule, "Picket Fence (Painted)", 10, 7505}},
         kRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect a row of the same name, such as the painted picket fence, so each
        // starts a new list to keep their quantities from adding up.
        BuildScheduleList();
        c.build();
        ExpectRows({kFenceSchedule, kGateAndPostSchedule}, c.rows, 0.5f);
        for (const EstimateRow* r : Rows(kFenceSchedule))
            EXPECT_STREQ(r->description, c.runDescription);
        for (const EstimateRow* r : Rows(kGateAndPostSchedule))
            EXPECT_STREQ(r->description, "");
    }
}

TEST_F(FenceTest, MaterialsOfPointsAndSlotsAndMetricRuns)
{
    // Materials 850, 851 and 852 take their names from the three files written below, by number.
    TempDir dir;
    SetProgramFolder(dir.path().c_str());
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "BRICK";
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the estimator reads it. Binary mode keeps the line ends as written.
    std::ofstream(folder / "BRICK1.QTI", std::ios::binary) << "[Description]\r\nName=White Picket\r\n";
    std::ofstream(folder / "BRICK2.QTI", std::ios::binary) << "[Description]\r\nName=Done\r\n";
    std::ofstream(folder / "BRICK3.QTI", std::ios::binary) << "[Description]\r\nName=Iron Gate\r\n";
    DesignElement* picket = Fence(700, {0, -120, 168});
    picket->firstPoint->material = 850;
    // The gate starts at this point, and its material's file gives the name "Done", yet the gate
    // row is expected to read "Painted".
    picket->firstPoint->next->material = 851;
    EstimateFences(picket, document->settings);
    DesignElement* custom = Fence(704, {0, -100, 136});
    // For a custom fence the second slot names the posts and the fourth the gate, while the run
    // takes the material of the first point.
    custom->material2 = 850;
    custom->material4 = 852;
    custom->firstPoint->material = 853;  // no file
    EstimateFences(custom, document->settings);
    ExpectRows({kFenceSchedule, kGateAndPostSchedule},
               {{kFenceSchedule, "Picket Fence (White Picket)", 10, 7505},
                {kFenceSchedule, "72\" Tall (92\" Span Length) Custom Fence (Painted)", 7, 7505},
                {kGateAndPostSchedule, "48\" Wide Picket Fence Gate (Painted)", 1, 7506},
                {kGateAndPostSchedule, "4\" Wide, 84\" Tall Custom Fence Post (White Picket)", 4, 7505},
                {kGateAndPostSchedule, "36\" Wide, 48\" Tall Custom Fence Gate (Iron Gate)", 1, 7506}});
    // The pointer is cleared along with the memory, so that the metric fence below cannot read a
    // freed folder name.
    std::free(ProgramFolder);
    ProgramFolder = nullptr;

    // Besides changing the units, this has to start the schedules afresh: the check below expects
    // a single fence row, without the two from above.
    Metric();
    EstimateFences(Fence(700, {0, 120}), document->settings);
    // 120 in. = 3.05 m, up to 4
    ExpectRows({kFenceSchedule}, {{kFenceSchedule, "Picket Fence (Painted)", 4, 7505}});
}

TEST_F(FenceTest, TheRunEstimatesFencesOfEveryFloor)
{
    // Both fences have 10 ft of run and share a name, so the run merges them into one row of 20 ft
    // across floors.
    OnFloor(Fence(700, {0, -120, 168}));
    OnFloor(Fence(700, {0, 120}));
    BuildEstimate();
    ExpectRows({kFenceSchedule, kGateAndPostSchedule},
               {{kFenceSchedule, "Picket Fence (Painted)", 20, 7505},
                {kGateAndPostSchedule, "48\" Wide Picket Fence Gate (Painted)", 1, 7506}});
}

} // namespace
