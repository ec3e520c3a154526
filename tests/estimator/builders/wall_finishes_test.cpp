/*
 * Runs whole estimates over walls built in memory and compares the rows left in the finish, dry
 * wall, retaining wall and insulation schedules with quantities worked by hand. Where finishes
 * matter, a test first fills the floor's plan graph with finishes, materials and pieces, then
 * builds design walls whose points carry a plan wall's id; that id is the link between the two.
 * Run must come after both, and Rows reads the result. The fixture adds a texture folder that
 * gives one wood material a name, and puts back the global exclusion options that tests change.
 */
#include "wall_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/app_globals.h"
#include "base/language.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/element_names.h"
#include "support/exchange_bytes.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kWood = 0x4;
const int32_t kOak = 1500;  // WOOD\WOOD1, named "Oak"

class WallFinishesTest : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        const std::string folder = textures.path() + "/TEXTURES/WOOD";
        std::filesystem::create_directories(folder);
        // This description supplies the name in "(Oak)" for material 1500; material 0 shows up in
        // row names as "(Painted)".
        std::ofstream(folder + "/WOOD1.QTI", std::ios::binary) << "[Description]\r\nName=Oak\r\n";
        SetProgramFolder(textures.path().c_str());
        // The exclusion options are globals, so a test that sets one would change the results of
        // later tests if the values were not kept here and put back in TearDown.
        saved[0] = ExcludeOpeningsFromDryWall;
        saved[1] = ExcludeOpeningsFromWallMaterial;
        saved[2] = ExcludeBaseTrimFromWallMaterial;
        saved[3] = ExcludeOpeningsFromInsulation;
    }
    void TearDown() override
    {
        ExcludeOpeningsFromDryWall = saved[0];
        ExcludeOpeningsFromWallMaterial = saved[1];
        ExcludeBaseTrimFromWallMaterial = saved[2];
        ExcludeOpeningsFromInsulation = saved[3];
        WallTest::TearDown();
    }
    // Plan walls 1..count of the floor's graph, each from (0, 0) to (length, 0).
    FloorPlanWall* PlanWalls(int32_t count, float length)
    {
        FloorPlanGraph* g = floor->floorPlan;
        // Overwrites the graph's walls pointer, so call this once per floor and fill in the
        // returned array afterwards. calloc leaves finishes, materials and pieces empty until a
        // test sets them.
        g->walls = static_cast<FloorPlanWall*>(std::calloc(count, sizeof(FloorPlanWall)));
        g->wallCount = count;
        for (int32_t i = 0; i < count; ++i) {
            // Ids start at 1, so w[0] is plan wall 1, the one that Named(wall, 1) refers to.
            g->walls[i].wallId = i + 1;
            g->walls[i].endX = length;
        }
        return g->walls;
    }
    // Builds a zeroed finish for one side of a plan wall or of a piece. The single material goes
    // into every slot, so a test that wants base and crown to differ must change a slot
    // afterwards; left at 0, the slots give painted finishes.
    static WallSideFinish* Finish(int32_t flags, int32_t crown = 0, int32_t material = 0)
    {
        auto* f = static_cast<WallSideFinish*>(std::calloc(1, sizeof(WallSideFinish)));
        f->finishFlags = flags;
        f->crownFlags = crown;
        for (MaterialSlot& e : f->entries)
            e.material = material;
        return f;
    }
    // Splits a plan wall into sections. Each pair is a position along the wall and side flags; a
    // piece with 0x1 starts a new section on side 1, which then takes the finish and material of
    // the piece instead of those of the wall.
    static void Pieces(FloorPlanWall* w, const std::vector<std::pair<float, int16_t>>& pieces)
    {
        w->pieceCount = static_cast<int32_t>(pieces.size());
        w->pieces = static_cast<FloorPlanWallPiece*>(std::calloc(pieces.size(), sizeof(FloorPlanWallPiece)));
        for (size_t i = 0; i < pieces.size(); ++i) {
            w->pieces[i].position = pieces[i].first;
            w->pieces[i].flags = pieces[i].second;
        }
    }
    // Every point of the wall names plan wall id.
    static DesignElement* Named(DesignElement* wall, uint32_t id)
    {
        for (ElementPoint* p = wall->firstPoint; p; p = p->next)
            p->wallId = id;
        return wall;
    }
    // Expected names go through the same formatter as the estimate's own, so these tests check
    // which size was chosen and not how a length is written.
    std::string Length(float inches)
    {
        char text[kRowNameSize] = "";
        FormatLength(inches, text);
        return text;
    }

    TempDir textures;
    uint8_t saved[4];
};

// A 12 ft segment with a 3 ft door: 9 ft of trim per side section.
TEST_F(WallFinishesTest, TrimBySideSectionAndSize)
{
    FloorPlanWall* w = PlanWalls(2, 144);
    // Bit 0x1 asks for base trim and a second bit sets its size: 0x10 gives 4 in, 0x40 on the
    // piece below gives 8 in, and 0x1 alone, as on side 2, gives 6 in.
    w[0].side1Finish = Finish(0x1 | 0x10, 0x2, kOak);
    // Slot 1 holds the crown material, so the crown row turns out painted while the base trim
    // stays Oak.
    w[0].side1Finish->entries[1].material = 0;
    w[0].side2Finish = Finish(0x1, 0, kOak);
    // The piece at 48 of 144 leaves a third of side 1 to the wall's own finish and gives two
    // thirds to the piece. Side 2 is not split.
    Pieces(&w[0], {{48, 0x1}});
    w[0].pieces[0].side1Finish = Finish(0x1 | 0x40, 0, kOak);
    // Custom profiles: 4 by 1 units named Cove; flags beside 65536 size the
    // trim instead; a flat profile gives nothing.
    w[1].side1Finish = Finish(kCustomProfileFlags, kCustomProfileFlags);
    auto profile = [](float wide, float deep, const char* name) {
        DesignElement* e = NewDesignElement(15, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
        // Two points are enough, because the size in the row name comes from their extent: (0, 0)
        // to (4, 1) reads as 4 by 1.
        AppendElementPoint(NewElementPoint(1, 0, 0, {}, {0, 0, 0}, {}, {}, e), e);
        AppendElementPoint(NewElementPoint(1, 0, 0, {}, {wide, 0, deep}, {}, {}, e), e);
        if (name)
            SetElementName(&e->nameText, name);
        return e;
    };
    w[1].side1Finish->baseProfile = profile(4, 1, "Cove");
    // No depth, so no custom crown row is expected for this wall.
    w[1].side1Finish->crownProfile = profile(4, 0, nullptr);
    // The extra 0x1 wins over the profile: the row is plain 6 in trim, although a 4 by 1 profile
    // is attached.
    w[1].side2Finish = Finish(kCustomProfileFlags | 0x1);
    w[1].side2Finish->baseProfile = profile(4, 1, nullptr);

    // Both segments carry id 1, so the 9 ft left beside the door and the full 12 ft add up in the
    // same rows.
    DesignElement* a = Named(Wall({{0, 0, kWood}, {144, 0, kWood}, {144, 144, kWood}}), 1);
    Part(a, 16, 0, 40, 36, 80, 0);
    // The second segment names the same plan wall; the door is not on it.
    DesignElement* b = Named(Wall({{0, 0, kWood}, {144, 0, kWood}}), 2);
    (void)b;
    Run();

    const std::vector<WallRowSeen> expected = {
        {Length(4) + " Base Wall Trim (Oak)", 3 + 4, 3404},       // own third of 9, then of 12
        {Length(6) + " Crown Ceiling Mold (Painted)", 3 + 4, 3405},
        {Length(8) + " Base Wall Trim (Oak)", 6 + 8, 3404},       // the piece's two thirds
        {Length(6) + " Base Wall Trim (Oak)", 9 + 12, 3404},      // side 2 whole
        {Length(4) + " x " + Length(1) + " Custom Base Wall Trim - Cove (Painted)", 12, 3404},
        {Length(6) + " Base Wall Trim (Painted)", 12, 3404},
    };
    EXPECT_EQ(Rows(kWallTrimSchedule), expected);
}

// Side 1 asks for paneling (0x4) and wainscoting (0x800 with 0x2000), side 2 for paneling alone
// with the height bits 0x80 and 0x200 both set. The heights differ, so the two sides make separate
// paneling rows.
TEST_F(WallFinishesTest, PanelingAndWainscotingByHeight)
{
    FloorPlanWall* w = PlanWalls(1, 120);
    w[0].side1Finish = Finish(0x4 | 0x800 | 0x2000, 0, kOak);
    w[0].side2Finish = Finish(0x4 | 0x80 | 0x200, 0, kOak);
    DesignElement* wall = Named(Wall({{0, 0, kWood}, {120, 0, kWood}}), 1);
    Part(wall, 16, 0, 40, 36, 80, 0);
    Run();
    // 10 ft less a 3 ft door a side; no paneling height bit is 42, two bits
    // take the first (36).
    EXPECT_EQ(Rows(kPanelingSchedule), (std::vector<WallRowSeen>{{Length(42) + " Library Paneling (Oak)", 7, 3403},
                                                                 {Length(36) + " Library Paneling (Oak)", 7, 3403}}));
    EXPECT_EQ(Rows(kWainscotSchedule), (std::vector<WallRowSeen>{{Length(42) + " Wainscoting (Oak)", 7, 3403}}));
}

// The door is taken off once, not once per face: 2 x 200 - 21 = 379. With subType 1 a single face
// counts, which gives 179, or 200 when openings are not excluded.
TEST_F(WallFinishesTest, DryWallBothFacesOfInteriorWallsOpeningsOnce)
{
    ExcludeOpeningsFromDryWall = 1;
    // 80 and 120 sq ft faces, a 3 x 7 ft door on the first.
    DesignElement* wall = Wall({{0, 0, kWood}, {120, 0, kWood}, {300, 0, kWood}});
    Part(wall, 16, 0, 40, 36, 84, 0);
    Run();
    EXPECT_EQ(Rows(kDryWallSchedule), (std::vector<WallRowSeen>{{"Dry Wall", 2 * 200 - 21, 7050}}));
    wall->subType = 1;
    Run();
    EXPECT_EQ(Rows(kDryWallSchedule)[0].quantity, 200 - 21);
    ExcludeOpeningsFromDryWall = 0;
    Run();
    EXPECT_EQ(Rows(kDryWallSchedule)[0].quantity, 200);
    // A wall without area still makes the row.
    FreshFloor();
    // Both corners coincide, so the segment has no length and its area is 0.
    Wall({{0, 0, kWood}, {0, 0, kWood}});
    Run();
    EXPECT_EQ(Rows(kDryWallSchedule), (std::vector<WallRowSeen>{{"Dry Wall", 0, 7050}}));
}

// Side 2 has no material set and makes up the painted row. Paneling and wainscoting strips come
// off side 1 in both runs, base trim only once its option is set.
TEST_F(WallFinishesTest, WallCoveringLessStripsOnSideOne)
{
    FloorPlanWall* w = PlanWalls(3, 120);
    w[0].side1Material.material = kOak;
    w[0].side1Finish = Finish(0x800);  // 42 in
    w[1].side1Material.material = kOak;
    w[1].side1Finish = Finish(0x1 | 0x8);  // 3 in base trim
    w[2].side1Material.material = kOak;
    w[2].side1Finish = Finish(0x800);
    // Shortens plan wall 3 to match its 24-unit design wall.
    w[2].endX = 24;
    Named(Wall({{0, 0, kWood}, {120, 0, kWood}}), 1);
    Named(Wall({{0, 0, kWood}, {120, 0, kWood}}), 2);
    // 2 sq ft less a 7 sq ft strip: adds nothing to the Oak row.
    Named(Wall({{0, 0, kWood, 0, 12}, {24, 0, kWood}}), 3);
    Run();
    // 80 - 10 x 3.5 = 45; base trim stays while the option is clear.
    EXPECT_EQ(Rows(kWallCoveringSchedule), (std::vector<WallRowSeen>{{"Wall Area (Oak)", 45 + 80, 3400},
                                                                     {"Wall Area (Painted)", 80 + 80 + 2, 3402}}));
    ExcludeBaseTrimFromWallMaterial = 1;
    Run();
    // The 3 in trim over 10 ft takes 2.5 sq ft off, so the Oak row falls from 125 to 122.5. Side 2
    // has no trim and keeps its 162.
    EXPECT_EQ(Rows(kWallCoveringSchedule)[0].quantity, 45 + 80 - 10 * 0.25f);
    EXPECT_EQ(Rows(kWallCoveringSchedule)[1].quantity, 162);
}

// The piece halves the 80 sq ft of side 1. The Oak half keeps its 40, while the painted half loses
// 5 ft x 3.5 ft and is left with 22.5, which joins the 80 of side 2 in one row of 102.5.
TEST_F(WallFinishesTest, PieceSectionsShareTheAreaAndLoseTheirOwnStrip)
{
    FloorPlanWall* w = PlanWalls(1, 120);
    w[0].side1Material.material = kOak;
    Pieces(&w[0], {{60, 0x1}});
    w[0].pieces[0].side1Finish = Finish(0x4);  // 42 in over half of 10 ft
    w[0].pieces[0].side1Material.material = 0;
    Named(Wall({{0, 0, kWood}, {120, 0, kWood}}), 1);
    Run();
    EXPECT_EQ(
        Rows(kWallCoveringSchedule),
        (std::vector<WallRowSeen>{{"Wall Area (Oak)", 40, 3400}, {"Wall Area (Painted)", 40 - 5 * 3.5f + 80, 3402}}));
}

TEST_F(WallFinishesTest, RetainingWallsAndInsulation)
{
    DesignElement* a = Wall({{0, 0, 0, 0, 36}, {240, 0, 0}, {240, 240, 0}}, false, 8);
    // Location code 128 marks a landscape wall, which is listed as a retaining wall and gets no
    // dry wall.
    a->locationCode = 128;
    DesignElement* b = Wall({{0, 0, 0, 0, 36}, {240, 0, 0}}, false, 8);
    b->locationCode = 128;
    ExcludeOpeningsFromInsulation = 1;
    // Flag 0x2 asks for insulation on the segment that starts at its corner, here the first and
    // the third of three 80 sq ft segments.
    DesignElement* c = Wall({{0, 0, 0x2}, {120, 0, 0}, {240, 0, 0x2}, {360, 0, 0}});
    Part(c, 17, 0, 60, 24, 24, 40);  // 4 sq ft on the first segment
    Part(c, 17, 1, 60, 24, 24, 40);  // on a segment without insulation
    Run();
    // Equal names stay separate rows here, whereas the trim schedule adds them up.
    EXPECT_EQ(Rows(kRetainingWallSchedule), (std::vector<WallRowSeen>{{"8.00\" Thick, 36.00\" Tall", 20, 7507},
                                                                      {"8.00\" Thick, 36.00\" Tall", 20, 7507}}));
    EXPECT_EQ(Rows(kInsulationSchedule), (std::vector<WallRowSeen>{{"4.00\" Wall Insulation", 76 + 80, 7050}}));
    EXPECT_TRUE(Rows(kFramingSchedule).size() > 0);   // the insulated wall is still framed
    EXPECT_TRUE(Rows(kDryWallSchedule).size() == 1u); // landscape walls get no dry wall
}

// A translated format is used only when its conversions match those of the English one in kind and
// number. Otherwise the row keeps the English format, since printf arguments that don't fit the
// format are undefined behaviour.
TEST_F(WallFinishesTest, TranslatedFormatsOnlyWithTheOriginalsConversions)
{
    const int32_t language = LanguageId;
    LanguageId = 2;
    struct Case {
        const char* translated;
        const char* name;
    } cases[] = {
        {"%0.2f\" dick, %0.2f\" hoch", "8.00\" dick, 36.00\" hoch"},
        {"%s dick, %0.2f hoch", "8.00\" Thick, 36.00\" Tall"},  // would hand a number to %s
        {"%0.2f\" dick", "8.00\" Thick, 36.00\" Tall"},         // one conversion short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.translated);
        ExchangeBytes table;
        table.i32(1).text("%0.2f\" Thick, %0.2f\" Tall").text(c.translated);
        ASSERT_TRUE(ReadStringTableBytes(reinterpret_cast<const uint8_t*>(table.bytes().data()), table.size()));
        // Drops the wall of the previous case, so that exactly one retaining wall row is expected.
        FreshFloor();
        Wall({{0, 0, 0, 0, 36}, {240, 0, 0}}, false, 8)->locationCode = 128;
        Run();
        ASSERT_EQ(Rows(kRetainingWallSchedule).size(), 1u);
        EXPECT_EQ(Rows(kRetainingWallSchedule)[0].name, c.name);
        // Empties the table so that the next case starts without this translation.
        ClearTranslationTable();
    }
    LanguageId = language;
}

} // namespace
