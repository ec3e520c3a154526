/*
 * Checks the estimate rows for ground work: property lines, the lot, pathways, edging and fill
 * regions. Helpers build closed rectangles or straight paths, which are either handed to one
 * estimator or put on a floor for the whole run. Areas and lengths come from points at two drawing
 * units an inch and are then rounded in a way that differs by kind of element. Property line
 * numbers come from a global counter, which the whole run starts again but a direct call does not.
 */
#include "builder_fixture.h"

#include "base/app_globals.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/element_names.h"
#include "support/temp_dir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace {
// The byte B1 is the plus-minus sign in Latin-1, not UTF-8. The bracket after it is no hex digit,
// so the escape ends there.
const char* const kLineName1 = "Property Line 1 Square Footage (\xB1)";
const char* const kLineName2 = "Property Line 2 Square Footage (\xB1)";

class LandscapeTest : public BuilderTest {
protected:
    // A closed rectangle of w by h drawing units at the origin.
    DesignElement* Region(int16_t kind, float w, float h)
    {
        // The area depends on the element being closed and on its corners being given in order
        // around the outline.
        DesignElement* e = Element(kind);
        e->closed = 1;
        Point(e, 0, 0);
        Point(e, w, 0);
        Point(e, w, h);
        Point(e, 0, h);
        return e;
    }
    // An open path along x of the given length in inches.
    DesignElement* Path(int16_t kind, float inches)
    {
        DesignElement* e = Element(kind);
        Point(e, 0, 0);
        Point(e, 2.0f * inches, 0);
        return e;
    }
    void Extents(float x1, float y1, float x2, float y2)
    {
        // The four extents are floats stored one after another, 4 bytes apart, with the lower
        // corner first.
        const float e[] = {x1, y1, x2, y2};
        for (int i = 0; i < 4; ++i)
            SetSettingsFloat(document->settings, kDesignExtentsAt + 4 * i, e[i]);
    }
};

// Areas go to the nearest whole number: 120.4 gives 120 and 80.5 gives 81, while 0.3 gives no row
// and leaves number 2 to the next region.
TEST_F(LandscapeTest, PropertyLinesNumberedAcrossFloorsAndRunsWithTheLot)
{
    // 1 sq ft = 576 square drawing units.
    OnFloor(Region(21, 240, 288.96f), "First Floor");   // 120.4
    OnFloor(Region(21, 12, 14.4f), "Second Floor");     // 0.3: no row, no number
    OnFloor(Region(21, 240, 193.2f), "Second Floor");   // 80.5
    // The second pass shows that the run sets the counter back; otherwise the names would go on
    // with 3 and 4.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        BuildScheduleList();
        BuildEstimate();
        // The default lot: 4800 drawing units a side, 200 ft.
        ExpectRows({kLotSchedule}, {{kLotSchedule, "Lot Square Footage (\xB1)", 40000, 0},
                                    {kLotSchedule, kLineName1, 120, 7500},
                                    {kLotSchedule, kLineName2, 81, 7500}});
        EXPECT_EQ(PropertyLineCounter, 2);
    }
    const std::vector<const EstimateRow*> rows = Rows(kLotSchedule);
    EXPECT_STREQ(rows[1]->description,
                 "The area covered by the house, deck, driveways, etc. is not subtracted out of the property line "
                 "area. Each property line region defined is listed separately.");
}

TEST_F(LandscapeTest, PropertyLinesNeverMerge)
{
    // Direct calls go on from whatever number an earlier test left, so the counter is set here and
    // again below.
    PropertyLineCounter = 0;
    EstimatePropertyLines(Region(21, 240, 240), document->settings);
    // The same region again, 57600 / 576 = 100 sq ft: its own number in the name keeps the two
    // rows apart.
    EstimatePropertyLines(Region(21, 240, 240), document->settings);
    ExpectRows({kLotSchedule}, {{kLotSchedule, kLineName1, 100, 7500}, {kLotSchedule, kLineName2, 100, 7500}});
    // The schedules have to start afresh here too, since only the metric row is expected
    // afterwards.
    Metric();
    PropertyLineCounter = 0;
    EstimatePropertyLines(Region(21, 240, 240), document->settings);
    // 14400 sq in / 39.37^2 = 9.29
    ExpectRows({kLotSchedule}, {{kLotSchedule, "Property Line 1 Square Meters (\xB1)", 9, 7500}});
}

// The lot keeps a row at 0.3 sq ft, rounded to 0, where a property line of that size has none; at
// 0.05 the lot has no row either.
TEST_F(LandscapeTest, LotAreaFromTheDesignExtents)
{
    // Comparisons with this value are false, so a plain test for an area that is too small would
    // let it pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        bool metric;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        {"120 by 240 in.", 0, 0, 240, 480, false, {{kLotSchedule, "Lot Square Footage (\xB1)", 200, 0}}},
        {"metric: 18.58 square metres", 0, 0, 240, 480, true, {{kLotSchedule, "Lot Square Meters (\xB1)", 19, 0}}},
        {"0.3 square feet: a row of 0", 0, 0, 24, 7.2f, false, {{kLotSchedule, "Lot Square Footage (\xB1)", 0, 0}}},
        {"0.05 square feet: none", 0, 0, 24, 1.2f, false, {}},
        {"corners crossed on one axis: none", 240, 0, 0, 480, false, {}},
        {"not a number: none", 0, 0, nan, 480, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both systems are set explicitly, 4 for metric and 3 for feet, so the metric case does
        // not carry over into those after it.
        SetSettingsShort(document->settings, kUnitSystemAt, c.metric ? 4 : 3);
        BuildScheduleList();
        Extents(c.x1, c.y1, c.x2, c.y2);
        // The 1234 appears in none of the expected areas, which follow from the extents alone.
        EstimateLotArea(document->settings, 1234.0f);
        ExpectRows({kLotSchedule}, c.rows);
    }
}

TEST_F(LandscapeTest, PathwaysEdgingAndFillRegionsRoundEachElement)
{
    // The width is in inches, unlike the points: 48 is 4 ft, and 20.2 x 4 = 80.8 gives 81. Shape 1
    // is named straight and shape 2 curved.
    auto path = [&](float inches, float width, uint32_t shape) {
        DesignElement* e = Path(22, inches);
        e->penWidth = width;
        e->codeA = shape;
        EstimatePathways(e, document->settings);
    };
    auto edging = [&](float inches, uint32_t subType, const char* name) {
        DesignElement* e = Path(24, inches);
        e->subType = subType;
        if (name)
            SetElementName(&e->nameText, name);
        EstimateEdging(e, document->settings);
    };
    const std::vector<BuildCase> cases = {
        {"two straight paths of 20.2 by 4 ft: 81 + 81",
         [&] {
             path(242.4f, 48, 1);
             path(242.4f, 48, 1);
             path(242.4f, 48, 2);
         },
         {{kPathwaySchedule, "Straight Pathway/Driveway (Painted)", 162, 7502},
          {kPathwaySchedule, "Curved Pathway/Driveway (Painted)", 81, 7502}}},
        {"a path of no width adds nothing", [&] { path(242.4f, 0, 1); }, {}},
        {"edging 0.2 ft is 1 ft; a named edging of sub-type 196 only",
         [&] {
             // Each edging goes up to a whole foot by itself: 0.2 to 1 and 2.5 to 3 make 4, where
             // rounding the sum of 2.7 would give 3. The 3 comes from sub-type 195, whose name is
             // ignored and so shares the plain row.
             edging(2.4f, 0, nullptr);
             edging(30, 196, "Border");
             edging(30, 195, "Border");
             edging(0, 0, nullptr);
             DesignElement* bare = Element(24);
             EstimateEdging(bare, document->settings);
         },
         {{kEdgingSchedule, "Edging (Painted)", 4, 7504}, {kEdgingSchedule, "Edging (Painted - Border)", 3, 7504}}},
        {"fill regions: 0.4 nothing, 0.6 one, kinds 26 and 27 share",
         [&] {
             // The areas are 230.4 / 576 = 0.4, 345.6 / 576 = 0.6 and 100 sq ft. Rounded to the
             // nearest they give 0 + 1 + 100 = 101.
             EstimateFillRegions(Region(26, 12, 19.2f), document->settings);
             EstimateFillRegions(Region(26, 18, 19.2f), document->settings);
             EstimateFillRegions(Region(27, 240, 240), document->settings);
         },
         {{kGroundFillSchedule, "Fill Region (Painted)", 101, 7503}}},
    };
    RunBuildCases(cases, {kGroundFillSchedule, kPathwaySchedule, kEdgingSchedule});
    // A new list with one element of each kind gives every schedule a row, which reading index 0
    // below requires.
    BuildScheduleList();
    path(242.4f, 48, 1);
    edging(30, 0, nullptr);
    EstimateFillRegions(Region(26, 240, 240), document->settings);
    EXPECT_STREQ(Rows(kPathwaySchedule)[0]->description, "Pathway area.");
    EXPECT_STREQ(Rows(kEdgingSchedule)[0]->description, "Edging length");
    EXPECT_STREQ(Rows(kGroundFillSchedule)[0]->description, "Fill Region Area");
}

TEST_F(LandscapeTest, MaterialNamesAndMetricThroughTheRun)
{
    TempDir dir;
    SetProgramFolder(dir.path().c_str());
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "PAVERS";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "PAVER1.QTI", std::ios::binary) << "[Description]\r\nName=Brick Pavers\r\n";
    // This comes before the run, because changing the units also starts new schedules and would
    // drop rows already made.
    Metric();
    DesignElement* path = Path(22, 242.4f);
    path->penWidth = 48;
    path->codeA = 1;
    // Material 1200 takes its name from the file written above, and the path and the fill region
    // both read it from their first point.
    path->firstPoint->material = 1200;
    OnFloor(path);
    DesignElement* edge = Path(24, 100);
    edge->firstPoint->material = 1201;  // no file
    OnFloor(edge);
    DesignElement* fill = Region(27, 240, 240);
    fill->firstPoint->material = 1200;
    OnFloor(fill);
    BuildEstimate();
    // 6.157 m x 1.219 m = 7.51 up to 8; 2.54 m up to 3; 9.29 to 9
    ExpectRows({kGroundFillSchedule, kPathwaySchedule, kEdgingSchedule},
               {{kGroundFillSchedule, "Fill Region (Brick Pavers)", 9, 7503},
                {kPathwaySchedule, "Straight Pathway/Driveway (Brick Pavers)", 8, 7502},
                {kEdgingSchedule, "Edging (Painted)", 3, 7504}});
    // The folder name is released only after the run, which needs it to look up the material
    // files.
    std::free(ProgramFolder);
    ProgramFolder = nullptr;
}

} // namespace
