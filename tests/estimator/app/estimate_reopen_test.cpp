// Designs laid out as the host writes them, estimated, saved as estimate
// documents, opened again and estimated once more: the user sees the same
// rows, by name, quantity, unit and price.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "estimate_fixture.h"
#include "estimator/app/estimate_file.h"
#include "estimator/app/estimator_units.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/schedules.h"
#include "framework/measure_format.h"
#include "support/estimator_exchange.h"
#include "support/floor_plan_bytes.h"
#include "support/house_design.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kReopenVersion = 14100;

// Wall point framing bits of the exchange file.
constexpr uint32_t kDoubleTop = 0x1, kInsulated = 0x2, kWood = 0x4, kSteel = 0x8, kPoured = 0x10,
                   kBlock = 0x20, kFoam = 0x40;

EstimatorPoint DesignPoint(float x, float z, uint32_t framing = 0)
{
    EstimatorPoint p;
    p.position[0] = x;
    p.position[2] = z;
    p.segmentKind = 0x20;
    p.framingValue = static_cast<int32_t>(framing);
    return p;
}

void AppendTextureAndWords(ExchangeBytes& b, int32_t material)
{
    AppendTexture(b, kReopenVersion, material);
    b.i16(100).i16(100).i16(1).i16(2).i16(3);
}

// An opening block (14000 on) of a door or window at the segment from the
// wall's point index: position, width, height, elevation (drawing units) and
// trim width (in); each trim side present with its element named as given
// ("" for a side without trim).
void AppendOpening(ExchangeBytes& b, int16_t kind, int32_t index, const float sizes[5],
                   const char* trimNames[2])
{
    EstimatorElement opening;
    opening.kind = kind;
    opening.material = 1200;
    opening.points = {DesignPoint(0, 0), DesignPoint(0, 0)};
    b.i16(301);
    AppendElementStart(b, kReopenVersion, opening);
    b.i16(600).i16(601).i32(index).i32(index + 1);
    for (int i = 0; i < 4; ++i) {
        int32_t bits = 0;
        std::memcpy(&bits, &sizes[i], 4);
        b.i32(bits);
    }
    b.i32(0);                    // the fifth value
    b.i32(-1).i32(-1).i32(-1);   // dropped
    int32_t trimWidth = 0;
    std::memcpy(&trimWidth, &sizes[4], 4);
    b.u8(1).i32(20).i16(0).i16(0).i16(0).i32(trimWidth);
    b.i16(0).i16(213);           // no listed elements
    for (int side = 0; side < 2; ++side) {
        const bool present = trimNames[side][0] != '\0';
        b.u8(present ? 1 : 0);
        AppendTexture(b, kReopenVersion, 333);
        b.i16(-1).i16(0).i16(3).i16(4).i16(5);
        if (present) {
            EstimatorElement trim;
            trim.kind = 61;
            trim.nameText = trimNames[side];
            b.i16(0).i16(300);
            AppendElementStart(b, kReopenVersion, trim);
            b.i16(211);
        }
    }
}

// Open walls of 20 ft (18 du a foot at scale 48) along z, one for each kind of
// framing, each segment with its framing word; the wood wall holds a door and
// a window, each with a custom trim side.
void AppendFramedWalls(ExchangeBytes& b)
{
    const uint32_t kinds[] = {kWood | kDoubleTop | kInsulated, kSteel, kPoured, kBlock, kFoam,
                              kWood | kInsulated};
    float z = 0;
    for (uint32_t framing : kinds) {
        EstimatorElement wall;
        wall.kind = 12;
        wall.closed = 0;
        wall.penWidth = framing == (kWood | kInsulated) ? 6.0f : 4.0f;
        wall.height = 108;
        wall.spacing = 16;
        wall.points = {DesignPoint(0, z, framing), DesignPoint(360, z, framing), DesignPoint(360, z + 180, framing)};
        AppendElementStart(b.i16(300), kReopenVersion, wall);
        const bool withOpenings = framing == kinds[0];
        b.i32(withOpenings ? 2 : 0);
        if (withOpenings) {
            const float door[5] = {72, 54, 120, 0, 3.5f};
            const float window[5] = {36, 54, 72, 54, 3.5f};
            const char* doorTrim[2] = {"Oak Casing", ""};
            const char* windowTrim[2] = {"Colonial", "Colonial"};
            AppendOpening(b, 16, 0, door, doorTrim);
            AppendOpening(b, 17, 1, window, windowTrim);
        }
        z += 400;
    }
}

// A roof of each of the six styles, 20 by 10 ft, pitch 6, with rafters, and
// on each a skylight (rectangular, octagon, ...) of 2 by 4 ft.
void AppendSkylitRoofs(ExchangeBytes& b)
{
    for (int style = 1; style <= 6; ++style) {
        EstimatorElement roof;
        roof.kind = 14;
        roof.material = style;
        roof.penWidth = 6.0f;
        roof.flags = 0x104;
        roof.framing[FramingOnFile::kRafterSpacing] = 16.0f;
        const float x = 500.0f * style;
        roof.points = {DesignPoint(x, 3000), DesignPoint(x + 360, 3000), DesignPoint(x + 360, 3180), DesignPoint(x, 3180)};
        AppendElementStart(b.i16(300), kReopenVersion, roof);
        b.i32(1).i16(214);
        EstimatorElement skylight;
        skylight.kind = 160;
        skylight.points = {DesignPoint(x + 90, 3060), DesignPoint(x + 126, 3060)};
        AppendElementStart(b, kReopenVersion, skylight);
        const float size[2] = {36, 72};  // 2 by 4 ft in drawing units
        b.i16(160).i16(static_cast<int16_t>(799 + style));
        for (int i = 0; i < 5; ++i) {
            int32_t bits = 0;
            if (i < 2)
                std::memcpy(&bits, &size[i], 4);
            b.i32(bits);
        }
        b.u8(0).u8(0).i32(0).i32(0);
        AppendTextureAndWords(b, 0);
        AppendTextureAndWords(b, 0);
    }
}

// A user plant that names its own description file, and a library plant.
void AppendPlants(ExchangeBytes& b, const std::string& ownImage)
{
    EstimatorElement own;
    own.kind = 28;
    own.subType = 153;
    own.points = {DesignPoint(100, 3400)};
    AppendElementStart(b.i16(300), kReopenVersion, own);
    b.text(ownImage);
    EstimatorElement library;
    library.kind = 28;
    library.points = {DesignPoint(140, 3400)};
    library.points[0].material = kHouseTreeMaterial;
    AppendElementStart(b.i16(300), kReopenVersion, library);
}

// A library base cabinet (its group block) and an outdoor kitchen cabinet
// with a grill (its kitchen block).
void AppendCabinets(ExchangeBytes& b)
{
    EstimatorElement cabinet;
    cabinet.kind = 1000;
    cabinet.points = {DesignPoint(0, 3600), DesignPoint(36, 3600)};
    AppendElementStart(b.i16(300), kReopenVersion, cabinet);
    b.i16(306).i32(0);
    ExchangeBytes block;
    const float sizes[] = {36, 34.5f, 24, 0, 0, 1.5f};  // width, base height, depth, top, top depth, added
    block.i32(4000);
    for (float f : sizes)
        block.f32(f);
    block.i16(4010);
    block.zeros(158 - 30);
    b.append(block);
    EstimatorElement member;
    member.kind = 15;
    AppendElementStart(b.i16(300), kReopenVersion, member);
    b.i16(307);

    EstimatorElement kitchen;
    kitchen.kind = 211;
    kitchen.codeA = 227;
    kitchen.points = {DesignPoint(100, 3600), DesignPoint(130, 3600)};
    AppendElementStart(b.i16(300), kReopenVersion, kitchen);
    b.i16(0);
    // The block's values: L a long, S a short.
    const char layout[] = "LSLLLLLLLLLLLLLLLLLLSLLLSSSSLLLLLLLLLLLLLLLLLLLLLLSLLL";
    const float kitchenSizes[] = {30, 34, 28, 2, 0, 0};  // width, base height, depth, added, top, top depth
    for (size_t i = 0; i + 1 < sizeof layout; ++i) {
        if (layout[i] == 'S') {
            b.i16(i == 1 ? 4032 : 0);
        } else if (i >= 2 && i < 8) {
            b.f32(kitchenSizes[i - 2]);
        } else {
            b.i32(i == 0 ? 4000 : 0);
        }
    }
    for (int i = 0; i < 8; ++i)
        AppendTextureAndWords(b, 0);
    b.i16(0).i16(222);  // no parts
    b.i16(0);
}

// The host's house with, on its third floor, walls of every framing with
// trimmed openings, skylit roofs of every style, plants with and without
// their own file and cabinets.
std::string ReopenDesign(const std::string& ownPlantImage)
{
    std::string house = EstimatorHouseDesign(1, kReopenVersion);
    house.resize(house.size() - 2);  // the End tag: the third floor is read last
    ExchangeBytes b;
    b.raw(house);
    HandGraph graph;
    graph.rooms.push_back(SquareArea(graph, 0, 0, 180));
    b.i16(700);
    AppendFloorPlan(b, kReopenVersion, graph);
    AppendFramedWalls(b);
    AppendSkylitRoofs(b);
    AppendPlants(b, ownPlantImage);
    AppendCabinets(b);
    b.i16(500);
    return b.bytes();
}

struct SeenRow {
    std::string schedule;
    std::string name;
    float quantity;
    std::string unit;
    double price;
    bool operator==(const SeenRow& o) const
    {
        return schedule == o.schedule && name == o.name && quantity == o.quantity && unit == o.unit &&
               price == o.price;
    }
};

std::ostream& operator<<(std::ostream& s, const SeenRow& r)
{
    return s << r.schedule << " | " << r.name << " | " << r.quantity << " " << r.unit << " | " << r.price;
}

class EstimateReopenTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        LengthFormatSource = EstimateLengthFormatCodes;
    }
    void TearDown() override
    {
        FreeSchedules();
        LengthFormatSource = nullptr;
        EstimateTest::TearDown();
    }
    // Every row of a fresh run, priced by the user's list where it names it.
    std::vector<SeenRow> Estimate(const std::map<std::string, double>& prices)
    {
        BuildScheduleList();
        BuildEstimate();
        std::vector<SeenRow> rows;
        for (const Schedule* s = ScheduleList; s; s = s->next)
            for (const EstimateRow* r = s->firstRow; r; r = r->next) {
                const auto price = prices.find(r->name);
                rows.push_back({s->name, r->name, r->quantity, s->unitLabel,
                                price == prices.end() ? 0.0 : price->second});
            }
        return rows;
    }
    // The current estimate saved, then read back into a new document that
    // becomes the current one.
    void SaveAndReopen()
    {
        std::vector<uint8_t> saved;
        ASSERT_TRUE(WriteEstimateBytes(&saved));
        EstimateDocument* previous = reopened;
        bool noFloor = false;
        reopened = NewEstimateDocument(&noFloor);
        CurrentEstimate = reopened;
        FreeEstimateDocument(previous);
        ASSERT_TRUE(ReadEstimateBytes(saved.data(), saved.size()));
    }
    void EndReopened()
    {
        CurrentEstimate = document;
        FreeEstimateDocument(reopened);
        reopened = nullptr;
    }
    static bool Holds(const std::vector<SeenRow>& rows, const std::string& schedule, const std::string& name)
    {
        for (const SeenRow& r : rows)
            if (r.schedule == schedule && r.name.find(name) != std::string::npos)
                return true;
        return false;
    }

    EstimateDocument* reopened = nullptr;
};

TEST_F(EstimateReopenTest, EveryKindReopensToTheSameRowsInBothUnitSystems)
{
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.file("fern.qti"), "[Description]\r\nCommonName=My Fern\r\n"));
    const std::string design = ReopenDesign(dir.file("fern.qtx"));
    const std::map<std::string, double> prices = {
        {"(User)   My Fern (Age:0)", 14.5},
        {"36\" x 80\" (Painted)", 245.0},
        {"Dry Wall", 1.85},
    };
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        ASSERT_TRUE(Read(design));
        if (metric)
            SetSettingsShort(document->settings, kUnitSystemAt, 4);
        const std::vector<SeenRow> before = Estimate(prices);
        // What the design must show for the comparison to mean anything.
        for (const auto& [schedule, name] : std::vector<std::pair<std::string, std::string>>{
                 {"Window/Door Header Schedule", "Door Header"},
                 {"Insulation Schedule", "Wall Insulation"},
                 {"Framing Schedule", metric ? "Wall Studs 5.08 X 15.24cm" : "Wall Studs 2 X 6"},
                 {"Concrete Wall Schedule", "Concrete Wall"},
                 {"Custom Wall Schedule", "Framing Foam Wall"},
                 {"SkyLight Schedule", "Octagon Skylight"},
                 {"Window/Door Trim Schedule", "Custom Door Trim - Oak Casing"},
                 {"Landscape Plant Schedule", "My Fern"},
                 {"Cabinet Schedule", "Base Cabinet w/Oven"},
                 {"Cabinet Schedule", "Outdoor Kitchen Cabinet w/4 Burner Gas Grill"},
             })
            EXPECT_TRUE(Holds(before, schedule, name)) << schedule << ": " << name;
        SaveAndReopen();
        EXPECT_EQ(Estimate(prices), before);
        // A second save of the reopened estimate keeps it.
        SaveAndReopen();
        EXPECT_EQ(Estimate(prices), before);
        EndReopened();
    }
}

}  // namespace
