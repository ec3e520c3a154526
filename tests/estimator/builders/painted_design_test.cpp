// Catalogue paints of a design read from its exchange file: pathways,
// edging, fill regions and fences are named by their first point's paint,
// door and window trim by each side's. The catalogue's whole numbers are
// read by the system's profile calls only, so this runs under Wine alone.
#include "estimator/estimate_fixture.h"

#ifdef _WIN32

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/app_globals.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/records/schedules.h"
#include "support/estimator_exchange.h"
#include "support/floor_plan_bytes.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kVersion = 14100;

struct CataloguePaint {
    const char* name;
    uint16_t color[3];
    int16_t category;
};
// Navy in the one file of the category "Exterior" (id 3); Barn Red in the
// sub-category "Reds" of "Barns" (id 8).
const CataloguePaint kNavy = {"Navy", {0, 0, 128 * 257}, 3};
const CataloguePaint kBarnRed = {"Barn Red", {124 * 257, 10 * 257, 2 * 257}, 8};
const CataloguePaint kPaints[] = {kNavy, kBarnRed};

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

EstimatorPoint PaintedAt(float x, float z, const CataloguePaint& paint)
{
    EstimatorPoint p;
    p.position[0] = x;
    p.position[2] = z;
    p.segmentKind = 0x20;
    p.scales[0] = -1;  // a catalogue paint
    p.scales[1] = paint.category;
    std::copy(paint.color, paint.color + 3, p.color);
    return p;
}

// A landscape element whose points all carry the paint.
EstimatorElement Painted(int16_t kind, uint8_t closed, const std::vector<std::pair<float, float>>& at,
                         const CataloguePaint& paint)
{
    EstimatorElement e;
    e.kind = kind;
    e.closed = closed;
    for (const auto& [x, z] : at)
        e.points.push_back(PaintedAt(x, z, paint));
    return e;
}

// A wall of two runs with a 36 x 80 in door and a 36 x 48 in window, each
// with 3 1/2 in trim whose first side is Navy and second Barn Red.
void AppendTrimmedWall(ExchangeBytes& b)
{
    EstimatorElement wall;
    wall.kind = 12;
    wall.serial = 80;
    wall.height = 0.3f;
    wall.spacing = 4.0f;
    wall.points = {PaintedAt(0, 0, kNavy), PaintedAt(360, 0, kNavy), PaintedAt(360, 180, kNavy)};
    b.i16(300);
    AppendElementStart(b, kVersion, wall);
    b.i32(3);  // the door, the window and the closing tag
    EstimatorTrim trims[2];
    for (int side = 0; side < 2; ++side) {
        trims[side].material = 0;
        trims[side].scales[0] = -1;
        trims[side].scales[1] = kPaints[side].category;
        std::copy(kPaints[side].color, kPaints[side].color + 3, trims[side].color);
    }
    const struct {
        int16_t kind;
        int32_t index;
        float sizes[5];  // position, width, height, elevation, trim width (in)
    } openings[] = {{16, 0, {72, 54, 120, 0, 3.5f}}, {17, 1, {36, 54, 72, 54, 3.5f}}};
    const int16_t words[3] = {0, 0, 0};
    for (const auto& o : openings) {
        EstimatorElement opening;
        opening.kind = o.kind;
        opening.serial = 81 + o.index;
        opening.material = 0;
        opening.points = {wall.points[o.index], wall.points[o.index]};
        b.i16(301);
        AppendElementStart(b, kVersion, opening);
        AppendTrimmedOpeningBlock(b, kVersion, 600, 601, o.index, o.index + 1, o.sizes, words, trims);
    }
    b.i16(999);
}

std::string PaintedDesign()
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, kVersion);
    AppendEstimatorSettings(b, kVersion);
    AppendEmptyNewerBlocks(b, kVersion);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    HandGraph g;
    g.rooms.push_back(SquareArea(g, 0, 0, 180));
    b.i16(700);
    AppendFloorPlan(b, kVersion, g);
    AppendTrimmedWall(b);
    for (const CataloguePaint& paint : kPaints) {
        EstimatorElement pathway = Painted(22, 0, {{0, 0}, {480, 0}}, paint);
        pathway.codeA = 1;        // straight
        pathway.penWidth = 36.0f;  // the path's width
        EstimatorElement edging = Painted(24, 0, {{0, 0}, {100, 0}}, paint);
        EstimatorElement fill = Painted(26, 1, {{0, 0}, {96, 0}, {96, 96}, {0, 96}}, paint);
        EstimatorElement fence = Painted(25, 0, {{0, 0}, {240, 0}, {336, 0}}, paint);
        fence.material = 702;  // the country style
        for (const EstimatorElement& e : {pathway, edging, fill, fence})
            AppendElementStart(b.i16(300), kVersion, e);
    }
    // A fence of Navy runs with a Barn Red gate from its second point on.
    EstimatorElement gated = Painted(25, 0, {{0, 0}, {240, 0}, {336, 0}}, kNavy);
    gated.material = 702;
    gated.points[1] = PaintedAt(240, 0, kBarnRed);
    gated.points[1].kind = 6;
    AppendElementStart(b.i16(300), kVersion, gated);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

class PaintedDesignTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        const std::filesystem::path top(dir.path());
        WriteText(top / "PaintCat.ini",
                  "[Paint]\r\n1Paint=Exterior\r\n1PaintDirectory=Exterior\r\n"
                  "2Paint=Barns\r\n2PaintDirectory=Barns\r\n[Barns]\r\n1Barns=Reds\r\n");
        WriteText(top / "Paint" / "Exterior" / "Exterior.ini",
                  "[CategoryInfo]\r\nCatID=3\r\n[PaintInfo]\r\n"
                  "Red-1=10\r\nGreen-1=20\r\nBlue-1=30\r\nName-1=Slate\r\n"
                  "Red-2=0\r\nGreen-2=0\r\nBlue-2=128\r\nName-2=Navy\r\n");
        WriteText(top / "Paint" / "Barns" / "Reds" / "Reds.ini",
                  "[CategoryInfo]\r\nCatID=8\r\n[PaintInfo]\r\n"
                  "Red-1=124\r\nGreen-1=10\r\nBlue-1=2\r\nName-1=Barn Red\r\n");
        SetProgramFolder(dir.path().c_str());
    }
    void TearDown() override
    {
        FreeSchedules();
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
        EstimateTest::TearDown();
    }
    // The schedule's row names, sorted.
    static std::vector<std::string> Names(int16_t code)
    {
        std::vector<std::string> names;
        if (const Schedule* s = FindSchedule(code))
            for (const EstimateRow* r = s->firstRow; r; r = r->next)
                names.push_back(r->name);
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

TEST_F(PaintedDesignTest, EachCataloguePaintNamesItsOwnRow)
{
    ASSERT_TRUE(Read(PaintedDesign()));
    BuildScheduleList();
    BuildEstimate();
    using RowNames = std::vector<std::string>;
    const struct {
        const char* what;
        int16_t schedule;
        RowNames names;
    } cases[] = {
        {"pathways",
         kPathwaySchedule,
         {"Straight Pathway/Driveway (Paint: Barn Red)", "Straight Pathway/Driveway (Paint: Navy)"}},
        {"edging", kEdgingSchedule, {"Edging (Paint: Barn Red)", "Edging (Paint: Navy)"}},
        {"fill regions", kGroundFillSchedule, {"Fill Region (Paint: Barn Red)", "Fill Region (Paint: Navy)"}},
        {"fences", kFenceSchedule, {"Country Fence (Paint: Barn Red)", "Country Fence (Paint: Navy)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(c.schedule), c.names);
    }
    // The gate is named by the paint of the point it starts at.
    const RowNames gates = Names(kGateAndPostSchedule);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_NE(gates[0].find(" Wide Country Fence Gate (Paint: Barn Red)"), std::string::npos) << gates[0];

    // Door and window trim: a row for each side's paint, after the trim's
    // width.
    const RowNames trim = Names(kOpeningTrimSchedule);
    ASSERT_EQ(trim.size(), 4u);
    const char* const ends[] = {" Door Trim (Paint: Barn Red)", " Door Trim (Paint: Navy)",
                                " Window Trim (Paint: Barn Red)", " Window Trim (Paint: Navy)"};
    for (size_t i = 0; i < trim.size(); ++i) {
        const std::string end = ends[i];
        EXPECT_TRUE(trim[i].size() >= end.size() && trim[i].compare(trim[i].size() - end.size(), end.size(), end) == 0)
            << trim[i] << " should end with" << end;
    }
}

} // namespace

#endif
