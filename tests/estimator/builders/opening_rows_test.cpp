/*
 * Puts openings, fixtures, ducts and strands into a design, runs the estimate and compares the
 * resulting schedule rows by name, quantity and item code. Each test adds its elements first,
 * calls Run once they are complete, then reads the schedules through Rows. Expected lists are in
 * row order, which follows the order the elements were added, so moving a setup line can change a
 * result. Size and Length build expected text with the shared formatting functions, while the
 * header names are written out in full and so pin the exact wording and units.
 */
#include "wall_fixture.h"

#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/app_globals.h"
#include "base/measure_format.h"
#include "estimator/assembly/estimate_text.h"
#include "support/temp_dir.h"

namespace {

// Goes in the third value of a wall point. Openings in a wall with this bit get header rows worded
// "Wall Material:Wood"; the wall made with 0x20 instead gets none.
constexpr uint32_t kWood = 0x4;

class OpeningRowsTest : public WallTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the program folder is then pointed at the temporary
        // directory, so that material names are read from the description file written next.
        WallTest::SetUp();
        SetProgramFolder(textures.path().c_str());
        Describe("WOOD/WOOD1.QTI", "Oak");
    }
    void Describe(const std::string& relative, const std::string& name)
    {
        // The directories must exist before the write, because an ofstream creates a file but not
        // its parents. The stream is a temporary, so the file is flushed and closed by the end of
        // its statement.
        const std::string path = textures.path() + "/TEXTURES/" + relative;
        std::filesystem::create_directories(path.substr(0, path.rfind('/')));
        std::ofstream(path, std::ios::binary) << "[Description]\r\nName=" << name << "\r\n";
    }
    std::string Size(float w, float h)
    {
        char text[kRowNameSize] = "";
        // Formats with the document's current settings, so a size asked for after a switch of
        // units would read differently.
        FormatSizePair(w, h, text, document->settings);
        return text;
    }
    std::string Length(float inches)
    {
        char text[kRowNameSize] = "";
        FormatLength(inches, text);
        return text;
    }
    // An opening with trim of the given width on both sides in material.
    DesignElement* Opening(DesignElement* wall, int16_t kind, int16_t style, float w, float h,
                           uint32_t material = 0, float trimWidth = 0, const char* name = nullptr)
    {
        DesignElement* part = Part(wall, kind, 0, 50, w, h, 0, style);
        part->material = material;
        if (name)
            SetElementName(&part->nameText, name);
        // The attachment is read as an OpeningBlock, so kind must be one that carries such a
        // block, as 16 (door) and 17 (window) do here.
        OpeningBlock* block = static_cast<OpeningBlock*>(part->attachment);
        // The width's bytes are copied as they are, without converting the number to the field's
        // type. A width of 0 leaves the opening without a trim row in these tests.
        std::memcpy(&block->value6, &trimWidth, sizeof trimWidth);
        block->trim[0].material = block->trim[1].material = material;
        return part;
    }

    TempDir textures;
};

// Matches the file that SetUp describes as "Oak", which is why rows with this material end in
// "(Oak)". Material 0 reads "(Painted)".
const uint32_t kOak = 1500;  // WOOD\WOOD1

TEST_F(OpeningRowsTest, WindowsByStyleWithHeadersAndTrim)
{
    DesignElement* wood = Wall({{0, 0, kWood}, {200, 0, kWood}});
    DesignElement* hung = Opening(wood, 17, 600, 36, 48, kOak, 3.5f);
    // This word separates two windows of the same style 600 and size: with 1 the row reads Double
    // Hung, and without it Casement/Picture.
    static_cast<OpeningBlock*>(hung->attachment)->words[1] = 1;
    DesignElement* hung2 = Opening(wood, 17, 600, 36, 48, kOak, 3.5f);
    static_cast<OpeningBlock*>(hung2->attachment)->words[1] = 1;
    Opening(wood, 17, 600, 36, 48);
    // Style 626 takes its row name from the element. The unnamed one below falls back to "Custom
    // Window", which follows the size with no space between.
    Opening(wood, 17, 626, 36, 48, 0, 0, "Bay");
    Opening(wood, 17, 626, 24, 24);
    // Styles 605 and 606 share the name Quarter Arch and code 305, so they end as one row of 2.
    // Style 999 has no name of its own and gives a row with only size and material, code 0.
    Opening(wood, 17, 605, 24, 24);
    Opening(wood, 17, 606, 24, 24);
    Opening(wood, 17, 999, 24, 24);
    DesignElement* block = Wall({{0, 0, 0x20}, {200, 0, 0x20}});
    Opening(block, 17, 601, 36, 18);
    Run();

    const std::string s36 = Size(36, 48);
    const std::string s24 = Size(24, 24);
    const std::vector<WallRowSeen> windows = {
        {s36 + " Double Hung (Oak)", 2, 300},
        {s36 + " Casement/Picture (Painted)", 1, 301},
        {s36 + " Bay (Painted)", 1, 9010},
        {s24 + "Custom Window (Painted)", 1, 9010},
        {s24 + " Quarter Arch (Painted)", 2, 305},
        {s24 + " (Painted)", 1, 0},
        {Size(36, 18) + " Half Round (Painted)", 1, 302},
    };
    EXPECT_EQ(Rows(kWindowSchedule), windows);
    // 36 wide without a double plate: 4 deep; 24 wide: 4. Not in the block wall.
    const std::vector<WallRowSeen> headers = {
        {"Window Header (Width:36.00\", Height:4.00\") (Wall Material:Wood)", 4, 300},
        {"Window Header (Width:24.00\", Height:4.00\") (Wall Material:Wood)", 4, 9010},
    };
    EXPECT_EQ(Rows(kHeaderSchedule), headers);
    // 168 / 12 + 0.9 a side, two sides of two windows.
    const float side = static_cast<float>(168.0f / 12.0f + 0.9);
    const auto trim = Rows(kOpeningTrimSchedule);
    ASSERT_EQ(trim.size(), 1u);
    EXPECT_EQ(trim[0].name, Length(3.5f) + " Window Trim (Oak)");
    EXPECT_NEAR(trim[0].quantity, 4 * side, 1e-4f);
    EXPECT_EQ(trim[0].itemCode, 300u);
}

TEST_F(OpeningRowsTest, DoorsCountHeadAndTrimThreeSides)
{
    // The 0x1 bit on the starting point marks the double top plate, which deepens the header of a
    // 36 in opening from 4 to 6 in.
    DesignElement* wood = Wall({{0, 0, kWood | 0x1}, {200, 0, kWood}});
    Opening(wood, 16, 501, 36, 80, kOak, 2);
    Opening(wood, 16, 501, 36, 80, kOak, 2);
    DesignElement* garage = Opening(wood, 16, 503, 96, 84, 0, 2);
    OpeningBlock* g = static_cast<OpeningBlock*>(garage->attachment);
    // Only the second side gets a trim element of its own, so the garage door yields two trim
    // rows: a plain painted one for side 0 and a custom one named after the element for side 1.
    g->trim[1].present = 1;
    g->trim[1].element = NewDesignElement(15, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    SetElementName(&g->trim[1].element->nameText, "Colonial");
    Opening(wood, 16, 512, 30, 80, 0, 0, nullptr);
    Run();

    const std::vector<WallRowSeen> doors = {
        {Size(36, 80) + " 6-Panel (Oak)", 2, 334},
        {Size(96, 84) + " Garage Overhead (Painted)", 1, 342},
        {Size(30, 80) + "Custom Door (Painted)", 1, 9020},
    };
    EXPECT_EQ(Rows(kDoorSchedule), doors);
    // Double top plate: 36 wide is 6 deep, 96 wide 14, 30 wide 6.
    const std::vector<WallRowSeen> headers = {
        {"Door Header (Width:36.00\", Height:6.00\") (Wall Material:Wood)", 2, 334},
        {"Door Header (Width:96.00\", Height:14.00\") (Wall Material:Wood)", 1, 342},
        {"Door Header (Width:30.00\", Height:6.00\") (Wall Material:Wood)", 1, 9020},
    };
    EXPECT_EQ(Rows(kHeaderSchedule), headers);
    const auto trim = Rows(kOpeningTrimSchedule);
    ASSERT_EQ(trim.size(), 3u);
    EXPECT_EQ(trim[0].name, Length(2) + " Door Trim (Oak)");
    // Doors are trimmed on the head and two jambs but not the sill: 36 + 2 * 80 = 196 in, or about
    // 17.23 ft a side, for two sides of two doors.
    EXPECT_NEAR(trim[0].quantity, 4 * static_cast<float>(196.0f / 12.0f + 0.9), 1e-4f);
    EXPECT_EQ(trim[1].name, Length(2) + " Door Trim (Painted)");
    EXPECT_EQ(trim[2].name, Length(2) + " Custom Door Trim - Colonial (Painted)");
    // One side of the garage door: 96 + 2 * 84 = 264 in, which is 22 + 0.9 = 22.9 ft.
    EXPECT_NEAR(trim[2].quantity, static_cast<float>(264.0f / 12.0f + 0.9), 1e-4f);
    // Trim rows carry 334 even for the garage door, whose own row has 342.
    for (const WallRowSeen& r : trim)
        EXPECT_EQ(r.itemCode, 334u);
}

TEST_F(OpeningRowsTest, LongNamesAreCutBeforeTheyMerge)
{
    DesignElement* wall = Wall({{0, 0, kWood}, {200, 0, kWood}});
    // The two names differ only in their 401st character, beyond what a row name can hold. Once
    // cut they are equal, so the windows share one row of 2; comparing the full names would give
    // two rows.
    const std::string bay(400, 'B');
    Opening(wall, 17, 626, 36, 48, 0, 0, bay.c_str());
    Opening(wall, 17, 626, 36, 48, 0, 0, (bay + "C").c_str());
    Run();
    const auto rows = Rows(kWindowSchedule);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name.size(), kRowNameSize - 1);
    EXPECT_EQ(rows[0].quantity, 2);
}

TEST_F(OpeningRowsTest, MetricHeaderNamesInCentimetres)
{
    // Units must be switched before Run, since the header's name is composed during the run. The
    // header is the same 36 by 4 in one: 36 * 2.54 = 91.44 and 4 * 2.54 = 10.16.
    Metric();
    DesignElement* wood = Wall({{0, 0, kWood}, {200, 0, kWood}});
    Opening(wood, 17, 600, 36, 48);
    Run();
    const auto headers = Rows(kHeaderSchedule);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].name, "Window Header (Width:91.44cm, Height:10.16cm) (Wall Material:Wood)");
}

TEST_F(OpeningRowsTest, WallFixturesAndAccessories)
{
    DesignElement* wall = Wall({{0, 0, kWood}, {200, 0, kWood}});
    // Fixtures share kind 56, and subType decides the schedule and wording. Switches (73) merge
    // whatever their size, whereas tubs (95) get a row for each size.
    auto fixture = [&](uint32_t type, float w, float h, int16_t style = 0, const char* name = nullptr) {
        DesignElement* f = Part(wall, 56, 0, 50, w, h, 0, style);
        f->subType = type;
        if (name)
            SetElementName(&f->nameText, name);
    };
    fixture(73, 4, 2);
    fixture(73, 6, 4);
    fixture(73, 4, 2);
    fixture(95, 60, 32);
    fixture(95, 60, 32);
    fixture(95, 72, 36);
    fixture(91, 30, 20, 196, "Farmhouse");
    fixture(91, 30, 20, 196, "");
    fixture(56, 10, 10);
    fixture(124, 48, 8);
    // The accessory's text is chosen in order: the element's own name, then the description of
    // material2, then "Unknown Accessory". This one has both a name and a material, to show that
    // the name wins.
    DesignElement* named = Part(wall, 157, 0, 50, 24, 4, 40);
    SetElementName(&named->nameText, "Towel Bar");
    named->material2 = kOak;
    DesignElement* described = Part(wall, 157, 0, 50, 24, 4, 40);
    described->material2 = kOak;
    Part(wall, 157, 0, 50, 12, 4, 40);
    Run();

    EXPECT_EQ(Rows(kSwitchSchedule), (std::vector<WallRowSeen>{{"Switch", 3, 7105}}));
    const std::vector<WallRowSeen> plumbing = {
        {Size(60, 32) + " Tub/Shower", 2, 7205},
        {Size(72, 36) + " Tub/Shower", 1, 7205},
        {"Sink: Farmhouse", 1, 7201},
        {"Custom Sink", 1, 7201},
    };
    EXPECT_EQ(Rows(kPlumbingSchedule), plumbing);
    EXPECT_EQ(Rows(kHvacComponentSchedule), (std::vector<WallRowSeen>{{"Baseboard Heater", 1, 7407}}));
    const std::vector<WallRowSeen> accessories = {
        {Size(24, 4) + " Wall Accessory (Towel Bar)", 1, 9030},
        {Size(24, 4) + " Wall Accessory (Oak)", 1, 9030},
        {Size(12, 4) + " Wall Accessory (Unknown Accessory)", 1, 9030},
    };
    EXPECT_EQ(Rows(kAccessorySchedule), accessories);
}

TEST_F(OpeningRowsTest, DuctsByLengthStrandsByCount)
{
    // Capturing by reference also captures the fixture, so floor is looked up at each call and the
    // same lambda still works after FreshFloor. The section's width goes in height and its height
    // in spacing.
    auto run = [&](int16_t kind, std::vector<float> xs, float w = 8, float h = 12) {
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, floor, nullptr);
        e->height = w;
        e->spacing = h;
        for (float x : xs)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, {x, 0, 0}, {}, {}, e), e);
        AddElementToFloor(e, floor);
    };
    // Each duct is rounded up to whole feet before it is added: 11 + 5 = 16 for the 8 by 12
    // section. Rounding the sum of 10.2 and 4.5 would give 15.
    run(117, {0, 122.4f});          // 10.2 ft: 11
    run(117, {0, 54, 500});         // 4.5 ft, the first piece only: 5
    run(117, {0, 24}, 6, 6);
    run(117, {0});                  // no run
    run(116, {0, 120});
    run(116, {0, 120});
    // Starts at 10 but is still 120 in long, so it joins the two strands above; strands are
    // grouped by length, not position.
    run(116, {10, 130});
    run(116, {0, 121});
    run(116, {0});                  // no length, no row
    Run();
    const std::vector<WallRowSeen> ducts = {{Size(8, 12) + " Duct", 16, 7400}, {Size(6, 6) + " Duct", 2, 7400}};
    EXPECT_EQ(Rows(kDuctSchedule), ducts);
    const std::vector<WallRowSeen> strands = {
        {"Post-Tension Strand (" + Length(120) + ")", 3, 7003},
        {"Post-Tension Strand (" + Length(121) + ")", 1, 7003},
    };
    EXPECT_EQ(Rows(kStrandSchedule), strands);

    // A fresh floor keeps the ducts above out of the metric result. 250 in is 6.35 m, rounded up
    // to 7; in feet it would have been 21.
    FreshFloor();
    Metric();
    run(117, {0, 250});
    Run();
    ASSERT_EQ(Rows(kDuctSchedule).size(), 1u);
    EXPECT_EQ(Rows(kDuctSchedule)[0].quantity, 7);
}

} // namespace
