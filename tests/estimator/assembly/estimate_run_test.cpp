/*
 * Runs BuildEstimate over small designs and checks what it calls, which rows it makes and what it
 * leaves alone. Record swaps the functions in the global builder tables for recorders that add a
 * line of text to one shared list, so a test can compare the order and arguments of the calls. The
 * last test keeps the real builders and compares whole schedules instead. A schedule list must
 * exist before a run, and as the tables outlive a test, SetUp saves them and TearDown puts them
 * back.
 */
#include "estimator/estimate_fixture.h"

#include "base/object_kinds.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/schedules.h"
#include "support/element_words.h"
#include "support/estimator_exchange.h"
#include "support/floor_plan_bytes.h"
#include "support/house_design.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The builder tables hold plain function pointers, so the recorders cannot be members of the
// fixture and share this list instead. It lives as long as the process, which is why SetUp, and
// tests that run more than once, clear it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// The recorders compare this pointer itself, so even an equal copy of the settings would show up
// in the text as other settings.
EstimateSettings* RunSettings()
{
    return CurrentEstimate ? CurrentEstimate->settings : nullptr;
}

// Gives, for example, "element 13#1" for kind 13 with serial 1. The serial tells apart elements of
// one kind; a null element reads -1#0.
std::string Tag(const char* what, const DesignElement* e)
{
    std::ostringstream s;
    s << what << " " << (e ? e->kind : -1) << "#" << (e ? e->serial : 0);
    return s.str();
}

void RecordElement(DesignElement* e, EstimateSettings* s)
{
    Calls().push_back(Tag(s == RunSettings() ? "element" : "element(other settings)", e));
}
void RecordPart(DesignElement* e, EstimateSettings* s)
{
    Calls().push_back(Tag(s == RunSettings() ? "part" : "part(other settings)", e));
}
void RecordElementOnly(DesignElement* e) { Calls().push_back(Tag("element-only", e)); }
void RecordFraming(DesignElement* e, uint8_t rim, uint8_t joists, float depth, float unused)
{
    std::ostringstream s;
    // The two bytes are cast because a stream prints uint8_t as a character. The last argument is
    // logged as well, so the expected text pins it to 0.
    s << Tag("framing", e) << " rim " << int(rim) << " joists " << int(joists) << " depth " << depth
      << " " << unused;
    Calls().push_back(s.str());
}
// One instance per name, as a bare function pointer cannot say which slot it sits in. N is the
// index into names, so that array and the list in Record must change together.
template <int N>
void RecordWall(DesignElement* e, EstimateSettings* s)
{
    static const char* const names[] = {"retaining", "insulation", "dry wall", "wall area",
                                        "trim", "paneling", "wainscoting"};
    Calls().push_back(Tag(s == RunSettings() ? names[N] : "wall(other settings)", e));
}
void RecordStructural(DesignElement* e) { Calls().push_back(Tag("structural", e)); }
void RecordSlab(EstimateFloor* f) { Calls().push_back(std::string("slab ") + f->name); }
void RecordAutoFloors(EstimateFloor* f, EstimateSettings*) { Calls().push_back(std::string("floors ") + f->name); }
void RecordAutoCeilings(EstimateFloor* f, EstimateSettings*) { Calls().push_back(std::string("ceilings ") + f->name); }
void RecordLot(EstimateSettings* s, float area)
{
    std::ostringstream out;
    out << "lot " << area << (s == RunSettings() ? "" : " (other settings)");
    Calls().push_back(out.str());
}
void RecordFoundationPiers() { Calls().push_back("foundation piers"); }
void RecordDeckPiers() { Calls().push_back("deck piers"); }

class EstimateRunTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        std::memcpy(savedKinds, ElementKindBuilders, sizeof savedKinds);
        std::memcpy(savedParts, WallPartBuilders, sizeof savedParts);
        savedRun = EstimateRunBuilders;
        Calls().clear();
        // Both the run and FloorRows need the list. Tests that run again build it afresh, so that
        // they start without the earlier rows.
        BuildScheduleList();
    }
    void TearDown() override
    {
        std::memcpy(ElementKindBuilders, savedKinds, sizeof savedKinds);
        std::memcpy(WallPartBuilders, savedParts, sizeof savedParts);
        EstimateRunBuilders = savedRun;
        FreeSchedules();
        EstimateTest::TearDown();
    }
    void Record()
    {
        // Null entries stay null, so the run still sees which of the three forms a kind has, or
        // that it has none.
        for (KindBuilder& k : ElementKindBuilders) {
            if (k.build)
                k.build = RecordElement;
            if (k.buildElement)
                k.buildElement = RecordElementOnly;
            if (k.layOutFraming)
                k.layOutFraming = RecordFraming;
        }
        for (KindBuilder& k : WallPartBuilders)
            k.build = RecordPart;
        // The order is that of the slots: structural comes between wall area and trim, so
        // RecordWall<4> to RecordWall<6> sit one place further on than their numbers.
        EstimateRunBuilders = {RecordWall<0>, RecordWall<1>, RecordWall<2>, RecordWall<3>,
                               RecordStructural, RecordWall<4>, RecordWall<5>, RecordWall<6>,
                               RecordSlab, RecordAutoFloors, RecordAutoCeilings, RecordLot,
                               RecordFoundationPiers, RecordDeckPiers};
    }
    DesignElement* Add(EstimateFloor* floor, int16_t kind, uint32_t serial)
    {
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, floor, nullptr);
        e->serial = serial;
        AddElementToFloor(e, floor);
        return e;
    }
    // The child gets its parent's floor but is linked to the parent only, not to the floor's list,
    // so the run can meet it only through the parent.
    DesignElement* AddChild(DesignElement* parent, int16_t kind, uint32_t serial)
    {
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            parent, parent->floor, nullptr);
        e->serial = serial;
        AppendChildElement(parent, e);
        return e;
    }
    // Rooms of the given areas (square feet) and in-use flags on the floor.
    void Rooms(EstimateFloor* floor, const std::vector<std::pair<float, uint8_t>>& rooms)
    {
        HandGraph g;
        for (size_t i = 0; i < rooms.size(); ++i)
            g.rooms.push_back(SquareArea(g, 100.0f * i, 0, 24));
        ExchangeBytes b;
        AppendFloorPlan(b, 14100, g);
        Feed(b.bytes(), 14100);
        ASSERT_TRUE(ReadFloorPlanGraph(floor));
        EndFeed();
        // The drawn squares only serve to get a graph through the reader. The wanted areas and
        // flags are written over them afterwards, by index, so the rooms must come back in the
        // order they were added.
        for (size_t i = 0; i < rooms.size(); ++i) {
            floor->floorPlan->rooms[i].area = rooms[i].first;
            floor->floorPlan->rooms[i].inUse = rooms[i].second;
        }
    }
    // The pointers lead into the live schedule list, so they are good only until it is built again
    // or freed. The schedule must exist, as the result of FindSchedule is used at once.
    std::vector<const EstimateRow*> FloorRows()
    {
        std::vector<const EstimateRow*> rows;
        for (const EstimateRow* r = FindSchedule(kSquareFootageSchedule)->firstRow; r; r = r->next)
            rows.push_back(r);
        return rows;
    }

    KindBuilder savedKinds[kElementKindBuilderCount];
    KindBuilder savedParts[kWallPartBuilderCount];
    RunBuilders savedRun;
};

// A kind no builder answers.
constexpr int16_t kUnknownKind = 999;

TEST_F(EstimateRunTest, EveryKindReachesItsBuilderInOrder)
{
    Record();
    EstimateFloor* first = Floor("First Floor");
    uint32_t serial = 1;
    // Serials 1 to 27 follow this order, so kind 13 is #1 and the unknown kind #27. The calls are
    // expected in the same order.
    const int16_t kinds[] = {13, 48, 14, 160, 166, 15, 21, 22, 24, 25, 26, 27, 28, 38, 45, 51,
                             57, 114, 115, 116, 117, 125, 211, 221, 222, 1000, kUnknownKind};
    for (int16_t kind : kinds)
        Add(first, kind, serial++);
    EstimateFloor* second = Floor("Second Floor");
    DesignElement* plain = Add(second, 12, 100);
    DesignElement* landscape = Add(second, 12, 200);
    // A wall with this code gets the retaining call in place of the seven ordinary wall steps, and
    // gets it before its parts; the plain wall's steps come after its parts.
    landscape->locationCode = 128;
    for (DesignElement* wall : {plain, landscape}) {
        uint32_t child = wall->serial + 1;
        // Children of kinds 18 and 12 have no call in the expected list: for the plain wall these
        // are #106 and #107.
        for (int16_t kind : {16, 17, 56, 157, 213, 18, 12})
            AddChild(wall, kind, child++);
    }
    DesignElement* framing = Add(second, 220, 300);
    // 0x800 asks for the rim and 0x200000 for joists, so the second element, with the first flag
    // alone, is expected with joists 0 and a depth of 0. The first one's 12 inches become 12 * 72
    // / 36 = 24 du.
    SetFlagsWord(framing, 0x800 | 0x200000);
    SetFramingFloat(framing, 1, 12.0f);  // joist depth, inches: 24 du at scale 36
    DesignElement* rimOnly = Add(second, 220, 301);
    SetFlagsWord(rimOnly, 0x800);
    // A child of a top-level element is its builder's business.
    AddChild(Add(second, 1000, 400), 17, 401);

    BuildEstimate();

    // The lot comes once, ahead of the floors; its area is 0 because no floor here has a floor
    // plan.
    std::vector<std::string> expected = {"lot 0"};
    for (const char* name : {"First Floor", "Second Floor", "Third Floor"}) {
        expected.push_back(std::string("slab ") + name);
        expected.push_back(std::string("floors ") + name);
        expected.push_back(std::string("ceilings ") + name);
        if (std::strcmp(name, "First Floor") == 0) {
            serial = 1;
            for (int16_t kind : kinds) {
                // Advanced before the skip, so a kind without a call still uses up its serial and
                // the later ones stay in step.
                const uint32_t s = serial++;
                if (kind == KindHost114 || kind == KindPier || kind == kUnknownKind)
                    continue;
                const char* how = kind == KindSupportBeam || kind == KindSupportColumn ? "element-only" : "element";
                expected.push_back(std::string(how) + " " + std::to_string(kind) + "#" + std::to_string(s));
            }
        }
        if (std::strcmp(name, "Second Floor") == 0) {
            const char* parts[] = {"part 16#101", "part 17#102", "part 56#103", "part 157#104", "part 213#105"};
            expected.insert(expected.end(), std::begin(parts), std::end(parts));
            for (const char* step : {"insulation 12#100", "dry wall 12#100", "wall area 12#100",
                                     "structural 12#100", "trim 12#100", "paneling 12#100",
                                     "wainscoting 12#100", "retaining 12#200", "part 16#201",
                                     "part 17#202", "part 56#203", "part 157#204", "part 213#205"})
                expected.push_back(step);
            expected.push_back("framing 220#300 rim 1 joists 1 depth 24 0");
            expected.push_back("framing 220#301 rim 1 joists 0 depth 0 0");
            expected.push_back("element 1000#400");
        }
    }
    expected.push_back("foundation piers");
    expected.push_back("deck piers");
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(EstimateIdle, 1);
}

TEST_F(EstimateRunTest, FloorAreaRowsImperialAndMetric)
{
    Record();
    struct Case {
        int16_t unitSystem;
        const char* name;
        float quantity;
        float lot;
    };
    // The rooms in use give 100.2 + 50.3 = 150.5; the 400 is left out. The row rounds this to 151,
    // or 150.5 / 10.7639 = 13.98 to 14, while the lot gets the unrounded figure. The \xB1 escape
    // puts that single byte in the name however the source is encoded.
    const Case cases[] = {
        {3, "First Floor Square Footage (\xB1)", 151, 150.5f},
        {0, "First Floor Square Footage (\xB1)", 151, 150.5f},
        {4, "First Floor Square Meters (\xB1)", 14, 150.5f / 10.76391044943201f},
    };
    Rooms(Floor("First Floor"), {{100.2f, 1}, {50.3f, 1}, {400, 0}});
    for (const Case& c : cases) {
        SetSettingsShort(document->settings, kUnitSystemAt, c.unitSystem);
        BuildScheduleList();
        Calls().clear();
        BuildEstimate();
        const auto rows = FloorRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_STREQ(rows[0]->name, c.name);
        EXPECT_FLOAT_EQ(rows[0]->quantity, c.quantity);
        EXPECT_EQ(rows[0]->itemCode, 7050u);
        EXPECT_STREQ(rows[0]->description,
                     "This is a estimation of the area enclosed by the first floor perimeter walls.");
        ASSERT_FALSE(Calls().empty());
        std::ostringstream lot;
        lot << "lot " << c.lot;
        EXPECT_EQ(Calls()[0], lot.str());
    }
}

TEST_F(EstimateRunTest, EachFloorItsRowHalvesUpAndNothingForNoArea)
{
    Record();
    Rooms(Floor("First Floor"), {{0.0f, 1}});      // exactly 0: no row, lot 0
    Rooms(Floor("Second Floor"), {{12.5f, 1}});    // halves go up
    Rooms(Floor("Third Floor"), {{0.4f, 1}, {0.3f, 0}});
    for (int16_t unitSystem : {kUnitImperial, kUnitMetric}) {
        SetSettingsShort(document->settings, kUnitSystemAt, unitSystem);
        BuildScheduleList();
        Calls().clear();
        BuildEstimate();
        const auto rows = FloorRows();
        ASSERT_EQ(rows.size(), 2u);
        if (unitSystem == kUnitImperial) {
            EXPECT_STREQ(rows[0]->name, "Second Floor Square Footage (\xB1)");
            EXPECT_FLOAT_EQ(rows[0]->quantity, 13);
            // The wording depends on the unit system: the imperial text says "by second floor" and
            // the metric one "by the second floor", and both are compared character for character.
            EXPECT_STREQ(rows[0]->description,
                         "This is a estimation of the area enclosed by second floor perimeter walls.");
            EXPECT_STREQ(rows[1]->name, "Third Floor Square Footage (\xB1)");
            EXPECT_FLOAT_EQ(rows[1]->quantity, 0);  // 0.4 rounds to 0 but has a row
        } else {
            EXPECT_STREQ(rows[0]->name, "Second Floor Square Meters (\xB1)");
            EXPECT_FLOAT_EQ(rows[0]->quantity, 1);
            EXPECT_STREQ(rows[0]->description,
                         "This is a estimation of the area enclosed by the second floor perimeter walls.");
            EXPECT_STREQ(rows[1]->name, "Third Floor Square Meters (\xB1)");
        }
        // The lot takes the first floor's area alone: the second and third floors have some, yet
        // it gets 0.
        EXPECT_EQ(Calls()[0], "lot 0");
    }
}

TEST_F(EstimateRunTest, FloorsWithoutGraphsOrNamesGiveNoRows)
{
    Record();
    // A floor renamed in case only is not found by its name.
    std::strcpy(Floor("Second Floor")->name, "second floor");
    // The fixture's Floor is asked for the new name, so the graph with 100 square feet is in
    // place, yet the run gives no row for it. The other two floors have no graph.
    Rooms(Floor("second floor"), {{100, 1}});
    BuildEstimate();
    EXPECT_TRUE(FloorRows().empty());
    EXPECT_EQ(Calls()[0], "lot 0");
}

TEST_F(EstimateRunTest, CountersResetAndNothingWithoutSchedules)
{
    Record();
    DeckStepsCounter = 5;
    StaircaseNumbers[2] = 3;
    PropertyLineCounter = 9;
    // The counters are set and then the schedules go: the run has to clear the counters even when
    // it stops for want of a list, and the element added here must reach no builder.
    FreeSchedules();
    Add(Floor("First Floor"), 51, 1);
    BuildEstimate();
    EXPECT_EQ(DeckStepsCounter, 0);
    EXPECT_EQ(StaircaseNumbers[2], 0);
    EXPECT_EQ(PropertyLineCounter, 0);
    EXPECT_TRUE(Calls().empty());
    // Without a current estimate the run must simply return. The global is put back afterwards so
    // that TearDown finds it.
    CurrentEstimate = nullptr;
    BuildEstimate();
    CurrentEstimate = document;
}

// Everything the run could touch, written out.
std::string Fingerprint(const EstimateDocument* d)
{
    std::ostringstream s;
    for (const EstimateFloor* f = d->firstFloor; f; f = f->next) {
        s << f->name << "|";
        for (const DesignElement* e = f->firstElement; e; e = e->next) {
            s << e->kind << "," << e->serial << "," << e->pointCount << ",";
            // Taken as raw words, so a changed framing value shows up whatever it stands for; the
            // roof's depth of 0 is guarded this way.
            for (uint32_t word : e->framingValues)
                s << word << ",";
            for (const ElementPoint* p = e->firstPoint; p; p = p->next)
                s << p->position.x << ";" << p->position.z << ";";
            for (const DesignElement* c = e->firstChild; c; c = c->next)
                s << "c" << c->kind << ",";
        }
        if (const FloorPlanGraph* g = f->floorPlan) {
            for (int32_t i = 0; i < g->roomCount; ++i)
                s << "r" << g->rooms[i].area << "," << g->rooms[i].parent << "," << int(g->rooms[i].inUse);
        }
    }
    // The length is given because the settings are raw bytes, and a zero among them would end a C
    // string.
    s << std::string(reinterpret_cast<const char*>(d->settings->bytes), kEstimateSettingsSize);
    return s.str();
}

std::string Schedules()
{
    std::ostringstream s;
    for (const Schedule* sc = ScheduleList; sc; sc = sc->next) {
        s << sc->code << sc->name << sc->unitLabel << sc->rowCount << "\n";
        for (const EstimateRow* r = sc->firstRow; r; r = r->next)
            s << r->name << "|" << r->description << "|" << r->quantity << "|" << r->itemCode << "\n";
    }
    return s.str();
}

TEST_F(EstimateRunTest, TwoRunsGiveTheSameSchedulesAndLeaveTheDesign)
{
    // Real builders, as they stand.
    ExchangeBytes b;
    AppendEstimatorHeader(b, 3, 14100);
    AppendEstimatorSettings(b, 14100);
    AppendEmptyNewerBlocks(b, 14100);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    HandGraph g;
    g.rooms.push_back(SquareArea(g, 0, 0, 480));
    g.rooms.push_back(SquareArea(g, 600, 0, 240));
    // The last argument marks this room as not in use, so the area worked out at the end leaves it
    // out.
    g.rooms.push_back(SquareArea(g, 24, 24, 48, 0));
    b.i16(700);
    AppendFloorPlan(b, 14100, g);
    EstimatorElement deck;
    deck.kind = 51;
    deck.points.resize(3);
    b.i16(300);
    AppendElementStart(b, 14100, deck);
    b.i32(0);  // no deck children
    AppendLastKinds(b, 14100);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    b.i16(700);
    AppendFloorPlan(b, 14100, HandGraph{});
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    ASSERT_TRUE(Read(b.bytes()));
    ASSERT_NE(Floor("First Floor")->floorPlan, nullptr);
    // A rafter roof of depth 0: named 2 X 10, its 0 kept.
    DesignElement* roof = Add(Floor("First Floor"), 14, 90);
    for (const auto& [x, y] : {std::pair<float, float>{0, 0}, {720, 0}, {720, 480}, {0, 480}})
        AppendElementPoint(NewElementPoint(1, 0, 0, {}, {x, 0, y}, {}, {}, roof), roof);
    roof->material = 2;
    SetRoofPitch(roof, 6.0f);
    SetFlagsWord(roof, 0x104);
    SetFramingFloat(roof, 1, 16.0f);  // rafter spacing
    // Taken once the roof is complete and before the first run, so a change made by either run
    // shows.
    const std::string design = Fingerprint(document);

    BuildScheduleList();
    BuildEstimate();
    const std::string once = Schedules();
    EXPECT_NE(once.find("Roof Rafters 2 X 10"), std::string::npos);
    BuildScheduleList();
    BuildEstimate();
    EXPECT_EQ(Schedules(), once);
    EXPECT_EQ(Fingerprint(document), design);
    // Stairs, railings, fences, gates, sprinklers, lot and landscape,
    // framing, piers and objects all made rows.
    for (int16_t code : {kStairsSchedule, kRailingSchedule, kFenceSchedule, kGateAndPostSchedule,
                         kMiscLandscapeSchedule, kLotSchedule, kGroundFillSchedule, kPathwaySchedule, kEdgingSchedule,
                         kFramingSchedule, kPierSchedule, kLibraryObjectSchedule})
        EXPECT_NE(FindSchedule(code)->firstRow, nullptr) << code;

    // The first floor's rooms in use: 480 and 240 du squares at the file's scale.
    const float scale = SettingsFloat(document->settings, kDrawingScaleAt);
    // du / 72 is inches on paper, and times the scale it is inches in the house. At a scale of 36,
    // 480 du is 20 feet and 240 du is 10, giving 400 + 100 = 500 square feet, or 46.45 square
    // meters, which rounds to 46.
    auto feet = [&](float du) { return du / 72.0f * scale / 12.0f; };
    const float area = feet(480) * feet(480) + feet(240) * feet(240);
    const bool metric = SettingsShort(document->settings, kUnitSystemAt) == kUnitMetric;
    const auto rows = FloorRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0]->name, metric ? "First Floor Square Meters (\xB1)" : "First Floor Square Footage (\xB1)");
    const double expectedArea = metric ? area / 10.76391044943201 : area;
    EXPECT_FLOAT_EQ(rows[0]->quantity, std::trunc(static_cast<float>(expectedArea) + 0.5f));
}

} // namespace
