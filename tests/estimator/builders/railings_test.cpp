/*
 * Checks what EstimateRailings adds to the railing schedule: a length in feet or metres, a
 * baluster count and a post count. The fixture draws a railing along x from distances in inches,
 * and the tests either call the builder directly or put railings on a floor and start the whole
 * run. Rows of equal text merge, so several expected numbers are sums over railings. The material
 * test also depends on two globals, the program folder and the exchange file version, which are
 * set before the builder is called.
 */
#include "builder_fixture.h"

#include "base/app_globals.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

class RailingTest : public BuilderTest {
protected:
    void TearDown() override
    {
        // The folder name is an allocated string in a global, so it is freed and cleared before
        // the next test. Tests that set no folder are covered too, as free accepts null.
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
        BuilderTest::TearDown();
    }
    // A straight railing 36 in. high along x, its points at the given
    // distances in inches, the first `posts` of them with posts.
    DesignElement* Railing(std::vector<float> at, int posts, float spacing = 4.0f)
    {
        DesignElement* e = Element(45);
        e->subType = 802;
        e->height = 36.0f;
        e->spacing = spacing;
        for (float x : at) {
            ElementPoint* p = Point(e, 2.0f * x, 0);
            // The count runs down with the points: Railing({0, 40, 70, 100}, 3) marks 0, 40 and 70
            // and leaves 100 without a post.
            if (posts-- > 0)
                p->segmentKind = 0x20;
        }
        return e;
    }
};

TEST_F(RailingTest, RailingBalusterAndPostRowsByCase)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<BuildCase> cases = {
        {"100 in. at a spacing of 4 with 3 posts",
         [&] {
             EstimateRailings(Railing({0, 40, 70, 100}, 3), document->settings);
         },
         // 8.33 ft up to 9; 100 / 4 + 0.5 = 25
         {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 9, 7057},
          {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 25, 8000},
          {kRailingSchedule, "36\" Tall Post Count (Painted)", 3, 8000}}},
        {"each railing rounded up before it merges",
         [&] {
             // 62.4 in. is 5.2 ft, up to 6, and 37.2 in. is 3.1 ft, up to 4. Merged first, 99.6
             // in. would be 8.3 ft and give 9, so the length row tells the two orders apart; the
             // balusters come to 25 either way.
             EstimateRailings(Railing({0, 62.4f}, 0), document->settings);
             EstimateRailings(Railing({0, 37.2f}, 0), document->settings);
         },
         // 6 + 4; 15.6 + 0.5 -> 16, 9.3 + 0.5 -> 9
         {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 10, 7057},
          {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 25, 8000}}},
        {"half a spacing rounds up",
         [&] {
             EstimateRailings(Railing({0, 10}, 0), document->settings);
         },
         {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 1, 7057},
          {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 3, 8000}}},
        {"curved",
         [&] {
             DesignElement* e = Railing({0, 100}, 1);
             // Subtype 802 makes the row straight. With 0 it is curved and has an item code of its
             // own, while the baluster and post rows keep theirs.
             e->subType = 0;
             EstimateRailings(e, document->settings);
         },
         {{kRailingSchedule, "36\" Tall Curved Railing ft.(\xB1) (Painted)", 9, 7058},
          {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 25, 8000},
          {kRailingSchedule, "36\" Tall Post Count (Painted)", 1, 8000}}},
        {"no spacing, negative, not a number: 0 balusters, the row still made",
         [&] {
             // Each railing still gives its 9 ft, 27 together. A baluster count of 0 keeps its
             // row, whereas a railing with no posts marked gets no post row.
             EstimateRailings(Railing({0, 100}, 0, 0.0f), document->settings);
             EstimateRailings(Railing({0, 100}, 0, -4.0f), document->settings);
             EstimateRailings(Railing({0, 100}, 0, nan), document->settings);
         },
         {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 27, 7057},
          {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 0, 8000}}},
        {"a count past 32 bits adds no baluster row",
         [&] {
             // 100 / 1.0e-9 is about 1e11, well above the 4294967295 that 32 bits can hold.
             EstimateRailings(Railing({0, 100}, 0, 1.0e-9f), document->settings);
         },
         {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 9, 7057}}},
        {"without settings, or with a height not a number, nothing",
         [&] {
             EstimateRailings(Railing({0, 100}, 1), nullptr);
             DesignElement* e = Railing({0, 100}, 1);
             // A bad height drops all the rows, length and posts included, unlike a bad spacing,
             // which costs only the balusters.
             e->height = nan;
             EstimateRailings(e, document->settings);
         },
         {}},
    };
    RunBuildCases(cases, {kRailingSchedule});
}

TEST_F(RailingTest, MaterialSetsByFileVersionAndMetricLengths)
{
    TempDir dir;
    SetProgramFolder(dir.path().c_str());
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "BRICK";
    std::filesystem::create_directories(folder);
    // Binary mode keeps the line ends exactly as written. The file number follows the material
    // code: 850 finds BRICK1 and 853 finds BRICK4.
    std::ofstream(folder / "BRICK1.QTI", std::ios::binary) << "[Description]\r\nName=Iron\r\n";
    std::ofstream(folder / "BRICK2.QTI", std::ios::binary) << "[Description]\r\nName=Done\r\n";
    std::ofstream(folder / "BRICK4.QTI", std::ios::binary) << "[Description]\r\nName=Cedar\r\n";
    auto railing = [&] {
        DesignElement* e = Railing({0, 100}, 2);
        e->material2 = 853;  // main set: Cedar
        e->material3 = 850;  // balusters: Iron
        e->material5 = 851;  // rail: Done, so its paint
        EstimateRailings(e, document->settings);
    };
    railing();
    ExpectRows({kRailingSchedule}, {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 9, 7057},
                                    {kRailingSchedule, "36\" Tall Baluster Count (Iron)", 25, 8000},
                                    {kRailingSchedule, "36\" Tall Post Count (Cedar)", 2, 8000}});
    BuildScheduleList();
    // At this version the main set covers rail, balusters and posts alike. At 14100, further down,
    // rail and balusters use their own sets again.
    ExchangeFileVersion = 11999;
    railing();
    ExpectRows({kRailingSchedule}, {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Cedar)", 9, 7057},
                                    {kRailingSchedule, "36\" Tall Baluster Count (Cedar)", 25, 8000},
                                    {kRailingSchedule, "36\" Tall Post Count (Cedar)", 2, 8000}});
    Metric();
    ExchangeFileVersion = 14100;
    railing();
    char height[64];
    // Formatted after the switch to metric, so that the text matches the metric rows.
    FormatLength(36.0f, height);
    const std::string h = height;
    // 100 in. = 2.54 m, up to 3.
    ExpectRows({kRailingSchedule},
               {{kRailingSchedule, (h + " Tall Straight Railing m.(\xB1) (Painted)").c_str(), 3, 7057},
                {kRailingSchedule, (h + " Tall Baluster Count (Iron)").c_str(), 25, 8000},
                {kRailingSchedule, (h + " Tall Post Count (Cedar)").c_str(), 2, 8000}});
}

TEST_F(RailingTest, TheRunEstimatesRailingsOfEveryFloor)
{
    OnFloor(Railing({0, 40, 70, 100}, 3));
    // 50 in. is 4.17 ft, up to 5, and 50 / 4 + 0.5 gives 13. It has no posts, so the post count
    // stays at 3.
    OnFloor(Railing({0, 50}, 0));
    BuildEstimate();
    // 9 + 5 ft; 25 + 13 balusters
    ExpectRows({kRailingSchedule}, {{kRailingSchedule, "36\" Tall Straight Railing ft.(\xB1) (Painted)", 14, 7057},
                                    {kRailingSchedule, "36\" Tall Baluster Count (Painted)", 38, 8000},
                                    {kRailingSchedule, "36\" Tall Post Count (Painted)", 3, 8000}});
}

} // namespace
