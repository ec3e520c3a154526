// Designs laid out as the host writes them, estimated, saved as estimate
// documents, opened again and estimated once more: the user sees the same
// rows, by name, quantity, unit and price.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/builder_fixture.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file_write.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "support/estimator_exchange.h"
#include "support/house_design.h"
#include "support/temp_dir.h"

namespace {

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

// The design's own settings replace the fixture's when it is read.
class EstimateReopenTest : public BuilderTest {
protected:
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
    const std::string design = EstimatorHouseOfEveryKind(1, dir.file("fern.qtx"));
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

// The sample design of walls, a deck and a floor on joists, a roof, a plant,
// a text and a group, as each version of the exchange file lays it out.
TEST_F(EstimateReopenTest, TheSampleDesignOfEveryExchangeVersionReopensToTheSameRows)
{
    for (const int32_t version : kAcceptedExchangeVersions) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::to_string(version) + (metric ? " metric" : " imperial"));
            ASSERT_TRUE(Read(EstimatorSampleDesign(1, version)));
            if (metric)
                SetSettingsShort(document->settings, kUnitSystemAt, 4);
            const std::vector<SeenRow> before = Estimate({});
            EXPECT_FALSE(before.empty());
            SaveAndReopen();
            EXPECT_EQ(Estimate({}), before);
            EndReopened();
        }
    }
}

// An element the host wrote without rings is left out of the estimate (a
// staircase is walked only with one ring), and stays so once reopened.
TEST_F(EstimateReopenTest, AStaircaseWithoutRingsStaysOutOnceReopened)
{
    std::string design = EstimatorHouseDesign(1, 14100);
    design.resize(design.size() - 2);  // the End tag
    ExchangeBytes b;
    b.raw(design);
    EstimatorElement stair = StraightStair(40, 60);
    stair.ringCount = 0;
    EstimatorPoint from, to;
    to.position[0] = 200;
    stair.points = {from, to};
    AppendElementStart(b.i16(300), 14100, stair);
    b.i16(500);
    ASSERT_TRUE(Read(b.bytes()));
    const std::vector<SeenRow> before = Estimate({});
    EXPECT_FALSE(Holds(before, "Stairs Schedule", "width:40\""));
    SaveAndReopen();
    EXPECT_EQ(Estimate({}), before);
    EndReopened();
}

}  // namespace
