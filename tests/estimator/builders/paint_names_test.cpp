// Painted materials named through the paint catalogue wherever a row names
// a material: wall trim, paneling, wainscoting, wall covering, windows and
// doors with their trim, roof sections and the automatic floors and
// ceilings. Whole numbers of the catalogue are read by the system's profile
// calls only, so these run under Wine alone.
#include "wall_fixture.h"

#ifdef _WIN32

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/app_globals.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/element_blocks.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kWood = 0x4;
constexpr int16_t kCatalogueCategory = 4;
constexpr char kRed[] = "(Paint: Barn Red)";
constexpr char kBlue[] = "(Paint: Sky Blue)";

// A catalogue paint of category 4 without a library material.
MaterialSlot Paint(uint16_t red, uint16_t green, uint16_t blue)
{
    return {0, {red, green, blue}, -1, kCatalogueCategory};
}
const MaterialSlot kRedPaint = Paint(65535, 0, 0);
const MaterialSlot kBluePaint = Paint(0, 0, 65535);

class PaintNamesTest : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        const std::filesystem::path top(dir.path());
        std::filesystem::create_directories(top / "Paint" / "Trim");
        std::ofstream(top / "PaintCat.ini", std::ios::binary) << "[Paint]\r\n1Paint=Trim\r\n1PaintDirectory=x\r\n";
        std::ofstream(top / "Paint" / "Trim" / "Trim.ini", std::ios::binary)
            << "[CategoryInfo]\r\nCatID=4\r\n[PaintInfo]\r\n"
               "Red-1=255\r\nGreen-1=0\r\nBlue-1=0\r\nName-1=Barn Red\r\n"
               "Red-2=0\r\nGreen-2=0\r\nBlue-2=255\r\nName-2=Sky Blue\r\n";
        SetProgramFolder(dir.path().c_str());
    }
    void TearDown() override
    {
        WallTest::TearDown();
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
    }
    // The material parts of the schedule's row names, in row order: the text
    // from the last " (" on.
    std::vector<std::string> Paints(int16_t code) const
    {
        std::vector<std::string> paints;
        for (const WallRowSeen& r : Rows(code)) {
            const size_t at = r.name.rfind(" (");
            paints.push_back(at == std::string::npos ? r.name : r.name.substr(at + 1));
        }
        return paints;
    }
    static WallSideFinish* Finish(const MaterialSlot& paint)
    {
        auto* f = static_cast<WallSideFinish*>(std::calloc(1, sizeof(WallSideFinish)));
        f->finishFlags = 0x1 | 0x4 | 0x800;  // base trim, paneling, wainscoting
        f->crownFlags = 0x1;
        for (MaterialSlot& e : f->entries)
            e = paint;
        return f;
    }
    // A window or door painted in the paint, its two trim sides in red and blue.
    static void Opening(DesignElement* wall, int16_t kind, int16_t style, const MaterialSlot& paint)
    {
        DesignElement* part = AddWallPart(wall, kind, 0, 40, 36, 48, 0, style);
        part->brush = paint.color;
        part->textureScales[8] = paint.paintNumber;
        part->textureScales[9] = paint.paintCategory;
        auto* block = static_cast<OpeningBlock*>(part->attachment);
        const float trimWidth = 3.5f;
        std::memcpy(&block->value6, &trimWidth, sizeof trimWidth);
        for (int side = 0; side < 2; ++side) {
            const MaterialSlot& p = side == 0 ? kRedPaint : kBluePaint;
            TrimSlot& trim = block->trim[side];
            trim.color = p.color;
            trim.scales[0] = p.paintNumber;
            trim.scales[1] = p.paintCategory;
        }
    }
    // A gable roof section of 20 by 10 ft whose slot 1 carries the paint.
    void Roof(const MaterialSlot& paint)
    {
        DesignElement* roof = NewDesignElement(14, 1, 1, {}, {}, 6, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                               floor, nullptr);
        for (const auto& p : {std::pair<float, float>{0, 0}, {240, 0}, {240, 120}, {0, 120}})
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, {p.first, 0, p.second}, {}, {}, roof), roof);
        roof->material = 2;
        roof->color2 = paint.color;
        roof->textureScales[0] = paint.paintNumber;
        roof->textureScales[1] = paint.paintCategory;
        AddElementToFloor(roof, floor);
    }
    // Outline records with an automatic floor and ceiling, one per paint.
    void AutoOutlines(std::initializer_list<MaterialSlot> paints)
    {
        FloorPlanGraph* g = floor->floorPlan;
        g->outlineCount = static_cast<int32_t>(paints.size());
        g->outlines = static_cast<FloorPlanRoom*>(std::calloc(paints.size(), sizeof(FloorPlanRoom)));
        int i = 0;
        for (const MaterialSlot& p : paints) {
            FloorPlanRoom& o = g->outlines[i++];
            o.autoFloor = o.autoCeiling = 1;
            o.floorThickness = 1.0f;
            o.netArea = 100.0f;
            o.floorMaterial = o.ceilingMaterial = p;
        }
    }

    TempDir dir;
};

TEST_F(PaintNamesTest, EveryMaterialRowNamesItsCataloguePaint)
{
    FloorPlanGraph* g = floor->floorPlan;
    g->wallCount = 1;
    g->walls = static_cast<FloorPlanWall*>(std::calloc(1, sizeof(FloorPlanWall)));
    g->walls[0].wallId = 1;
    g->walls[0].endX = 144;
    g->walls[0].side1Material = kRedPaint;
    g->walls[0].side1Finish = Finish(kRedPaint);
    g->walls[0].side2Material = kBluePaint;
    g->walls[0].side2Finish = Finish(kBluePaint);
    DesignElement* wall = Wall({{0, 0, kWood}, {144, 0, kWood}});
    for (ElementPoint* p = wall->firstPoint; p; p = p->next)
        p->wallId = 1;
    Opening(wall, 17, 600, kRedPaint);
    Opening(wall, 17, 600, kBluePaint);
    Opening(wall, 16, 501, kRedPaint);
    Opening(wall, 16, 501, kBluePaint);
    Roof(kRedPaint);
    Roof(kBluePaint);
    AutoOutlines({kRedPaint, kBluePaint});
    Run();

    const std::vector<std::string> pair = {kRed, kBlue};
    struct Case {
        const char* what;
        int16_t schedule;
        std::vector<std::string> paints;
    } cases[] = {
        {"base trim, then crown mold", kWallTrimSchedule, {kRed, kRed, kBlue, kBlue}},
        {"library paneling", kPanelingSchedule, pair},
        {"wainscoting", kWainscotSchedule, pair},
        {"wall covering", kWallCoveringSchedule, pair},
        {"windows", kWindowSchedule, pair},
        {"doors", kDoorSchedule, pair},
        {"window trim, then door trim", kOpeningTrimSchedule, {kRed, kBlue, kRed, kBlue}},
        {"roof sections", kRoofingSchedule, pair},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Paints(c.schedule), c.paints);
    }
    // Trim rows differ by kind as well as paint.
    const std::vector<WallRowSeen> trim = Rows(kWallTrimSchedule);
    ASSERT_EQ(trim.size(), 4u);
    EXPECT_NE(trim[0].name.find("Base Wall Trim"), std::string::npos) << trim[0].name;
    EXPECT_NE(trim[1].name.find("Crown Ceiling Mold"), std::string::npos) << trim[1].name;
    // Painted coverings carry the paint's item code.
    for (const WallRowSeen& r : Rows(kWallCoveringSchedule))
        EXPECT_EQ(r.itemCode, 3402u) << r.name;

    // The automatic floors and ceilings: a row of each per paint, with the
    // dry wall and insulation rows shared.
    std::vector<std::string> auto20210;
    for (const WallRowSeen& r : Rows(kFloorCeilingSchedule))
        if (r.name.find(" Auto ") != std::string::npos)
            auto20210.push_back(r.name);
    ASSERT_EQ(auto20210.size(), 4u);
    const auto ends = [](const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    };
    int floors = 0;
    int ceilings = 0;
    for (const std::string& name : auto20210) {
        EXPECT_TRUE(ends(name, kRed) || ends(name, kBlue)) << name;
        floors += name.find("Auto Flooring - (") != std::string::npos;
        ceilings += name.find("Auto Ceiling - (") != std::string::npos;
    }
    EXPECT_EQ(floors, 2);
    EXPECT_EQ(ceilings, 2);
    ASSERT_EQ(Rows(kDryWallSchedule).size(), 2u); // the wall's dry wall and the ceilings'
    EXPECT_EQ(Rows(kInsulationSchedule).size(), 1u);
}

// A colour the category does not hold is the prefix alone; a paint of no
// category the catalogue has, or not a catalogue paint, is plainly painted.
TEST_F(PaintNamesTest, PaintsTheCatalogueDoesNotNameKeepTheFallback)
{
    MaterialSlot otherCategory = kRedPaint;
    otherCategory.paintCategory = 9;
    MaterialSlot notCatalogue = kRedPaint;
    notCatalogue.paintNumber = 0;
    Roof(Paint(0, 65535, 0));
    Roof(otherCategory);
    Roof(notCatalogue);
    Run();
    EXPECT_EQ(Paints(kRoofingSchedule), (std::vector<std::string>{"(Paint: )", "(Painted)", "(Painted)"}));
}

} // namespace

#endif
