// The paint catalogue and plant descriptions, read from ini files the test
// writes with the real profile calls.
#include "estimator/estimate_fixture.h"

#include "base/app_globals.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/schedules.h"
#include "support/estimator_exchange.h"
#include "support/temp_dir.h"

#include <windows.h>

namespace {

// Checks paint names and plant descriptions looked up from ini files, then the defaults of palette
// groups and their entries. The fixture makes a temporary folder the program folder, and the ini
// tests write small catalogues below it before calling the real lookups. Paint lookups keep what
// they have read until the cache is reset or ScheduleListGeneration changes, so each test starts
// and ends with a reset. The plant tests go two ways: through a whole design built in memory and
// read in, and through direct calls that return a block for the caller to free.
class CatalogueTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        SetProgramFolder(dir_.path().c_str());
        ResetPaintCatalogue();
    }
    void TearDown() override
    {
        // The folder string is a malloc-family block held in a global. It is set to null once
        // freed, so nothing later can follow or free the old pointer.
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
        ResetPaintCatalogue();
        EstimateTest::TearDown();
    }
    // Creates each folder between the temporary root and the file, outermost first, because
    // CreateDirectoryA makes one level at a time. For "Paint\\Trim\\Trim.ini" it makes Paint, then
    // Paint\Trim. The search starts past the root, which already exists. CreateDirectoryA's result
    // is ignored since a second write finds its folders in place. A failed assertion here leaves
    // only this helper, not the calling test.
    void Write(const std::string& relative, const std::string& text)
    {
        const std::string path = dir_.file(relative);
        for (size_t at = path.find('\\', dir_.path().size() + 1); at != std::string::npos;
             at = path.find('\\', at + 1))
            CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
        ASSERT_TRUE(WriteWholeFile(path, text));
    }
    std::string Paint(uint16_t r, uint16_t g, uint16_t b, int32_t code, int32_t category)
    {
        const uint16_t color[3] = {r, g, b};
        char text[kPaintNameSize];
        LookUpPaintName(color, code, category, text);
        return text;
    }
    TempDir dir_;
};

TEST_F(CatalogueTest, PaintsAreNamedFromTheCategoryFileWithTheirNumber)
{
    // Exterior has a section of its own, so its files lie one level deeper, in Whites and Reds.
    // Trim has none, so its file lies directly in its folder. The Unused file repeats category 7
    // and red 255, so searching it would show up as "Wrong".
    Write("PaintCat.ini",
          "[Paint]\n1Paint=Unused\n2Paint=Exterior\n2PaintDirectory=x\n3Paint=Trim\n3PaintDirectory=x\n"
          "[Exterior]\n1Exterior=Whites\n2Exterior=Reds\n");
    // Category 1 has no directory key: its file is never searched.
    Write("Paint\\Unused\\Unused.ini", "[CategoryInfo]\nCatID=7\n[PaintInfo]\nRed-1=255\nName-1=Wrong\n");
    // This file comes before Reds but has another CatID, so a lookup for category 7 has to go on
    // past it.
    Write("Paint\\Exterior\\Whites\\Whites.ini", "[CategoryInfo]\nCatID=5\n[PaintInfo]\nRed-1=1\nName-1=Chalk\n");
    // Red-2 has no green or blue key. Missing channels count as 0, which is why pure red finds
    // Barn Red.
    Write("Paint\\Exterior\\Reds\\Reds.ini",
          "[CategoryInfo]\nCatID=7\n[PaintInfo]\nRed-1=200\nGreen-1=10\nBlue-1=10\nName-1=Brick\n"
          "Red-2=255\nName-2=Barn Red\nRed-3=0\nGreen-3=0\nBlue-3=9\nName-3=" +
              std::string(300, 'n') + "\n");
    Write("Paint\\Trim\\Trim.ini", "[CategoryInfo]\nCatID=9\n[PaintInfo]\nRed-1=12\nGreen-1=34\nBlue-1=56\n"
                                    "Name-1=Slate\nRed-2=1\nGreen-2=1\nBlue-2=1\n");
    struct Case {
        uint16_t rgb[3];
        int32_t code;
        int32_t category;
        std::string name;
    };
    // Channels are 16-bit and the files hold 0 to 255, so each is divided by 257 and the remainder
    // dropped: 200 * 257 + 256 is 51656, which gives 200, not 201. A known category without a
    // named match yields the bare prefix, while code 0 or a category with no file yields
    // "Painted".
    const Case cases[] = {
        {{65535, 0, 0}, -1, 7, "Paint: Barn Red"},        // 65535 / 257 is 255
        {{200 * 257 + 256, 2570, 2570}, -1, 7, "Paint: Brick"},
        {{3, 3, 3}, -1, 7, "Paint: "},                    // no such colour
        {{12 * 257, 34 * 257, 56 * 257}, -1, 9, "Paint: Slate"},
        {{257, 257, 257}, -1, 9, "Paint: "},              // the entry has no name
        {{65535, 0, 0}, 0, 7, "Painted"},
        {{65535, 0, 0}, -1, 0, "Painted"},
        {{65535, 0, 0}, -1, 11, "Painted"},               // no file of the category
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paint(c.rgb[0], c.rgb[1], c.rgb[2], c.code, c.category), c.name) << c.name;
    // A name is kept to 250 characters after the prefix.
    EXPECT_EQ(Paint(0, 0, 9 * 257, -1, 7), "Paint: " + std::string(250, 'n'));
}

TEST_F(CatalogueTest, EachFileIsReadOncePerRun)
{
    Write("PaintCat.ini", "[Paint]\n1Paint=Trim\n1PaintDirectory=x\n");
    Write("Paint\\Trim\\Trim.ini", "[CategoryInfo]\nCatID=9\n[PaintInfo]\nRed-1=1\nName-1=Old\n");
    EXPECT_EQ(Paint(257, 0, 0, -1, 9), "Paint: Old");
    Write("Paint\\Trim\\Trim.ini", "[CategoryInfo]\nCatID=9\n[PaintInfo]\nRed-1=1\nName-1=New\n");
    // With all three strings null this call flushes Windows' own cache of the ini file. The old
    // name that follows therefore comes from the catalogue's memory, not from a stale profile
    // read.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, dir_.file("Paint\\Trim\\Trim.ini").c_str());
    EXPECT_EQ(Paint(257, 0, 0, -1, 9), "Paint: Old");
    // A changed generation makes the next lookup read the files again.
    ++ScheduleListGeneration;
    EXPECT_EQ(Paint(257, 0, 0, -1, 9), "Paint: New");
}

TEST_F(CatalogueTest, NoCatalogueLeavesPainted)
{
    // No PaintCat.ini was written, so there is no category to find and the result has no prefix.
    EXPECT_EQ(Paint(65535, 0, 0, -1, 7), "Painted");
}

// A design whose first floor holds a plant of each library material.
std::string PlantDesign(std::initializer_list<int32_t> materials)
{
    // The same 14100 goes to the header, settings, newer blocks and elements, so change it in all
    // of them together. Each plant is preceded by 300, and 500 closes the stream after the third
    // layer.
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 14100);
    AppendEstimatorSettings(b, 14100);
    AppendEmptyNewerBlocks(b, 14100);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    for (const int32_t material : materials) {
        EstimatorElement plant;
        plant.kind = 28;
        // The material is stored on the first point, so the plant needs one before it can be set.
        plant.points.resize(1);
        plant.points[0].material = material;
        AppendElementStart(b.i16(300), 14100, plant);
    }
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

// Trees 16 and 17 of the library: TEXTURES\TREES\TREE16.QTI and TREE17.QTI.
constexpr int32_t kTree16 = 3415;
constexpr int32_t kTree17 = 3416;

TEST_F(CatalogueTest, EachPlantOfAReadHasItsOwnFilesDescriptionAndARereadSeesAChangedFile)
{
    Write("TEXTURES\\TREES\\TREE16.QTI", "[Description]\nCommonName=Red Maple\nType=1\nZone3=1\n");
    Write("TEXTURES\\TREES\\TREE17.QTI", "[Description]\nBotanicalName=Picea pungens\nType=2\n");
    // The two trees alternate, so a description carried over from the plant before, or shared
    // between plants of one material, would be noticed.
    const std::string design = PlantDesign({kTree16, kTree17, kTree16, kTree17});
    struct Seen {
        std::string common, botanical;
        int16_t type;
        uint8_t zone3;
    };
    auto plants = [&] {
        std::vector<Seen> seen;
        std::vector<const PlantDescription*> blocks;
        for (const DesignElement* e = Floor("First Floor")->firstElement; e; e = e->next) {
            if (!e->plantInfo)
                continue;
            const PlantDescription& d = *e->plantInfo;
            // The strings are copied out of the block. Zones are indexed from 0, so zones[2] holds
            // Zone3.
            seen.push_back({d.commonName, d.botanicalName, d.plantType, d.zones[2]});
            blocks.push_back(e->plantInfo);
        }
        // Every plant owns its description: the design frees each one.
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = i + 1; j < blocks.size(); ++j)
                EXPECT_NE(blocks[i], blocks[j]);
        return seen;
    };
    auto expectTrees = [](const std::vector<Seen>& seen, const std::string& maple) {
        ASSERT_EQ(seen.size(), 4u);
        // Even positions hold tree 16 and odd ones tree 17, in the order of the materials given to
        // PlantDesign.
        for (size_t i = 0; i < seen.size(); i += 2) {
            EXPECT_EQ(seen[i].common, maple);
            EXPECT_EQ(seen[i].botanical, "");
            EXPECT_EQ(seen[i].type, 1);
            EXPECT_EQ(seen[i].zone3, 1);
            // The spruce's file names no common name: none comes from the maple's.
            EXPECT_EQ(seen[i + 1].common, "");
            EXPECT_EQ(seen[i + 1].botanical, "Picea pungens");
            EXPECT_EQ(seen[i + 1].type, 2);
            EXPECT_EQ(seen[i + 1].zone3, 0);
        }
    };
    ASSERT_TRUE(Read(design));
    expectTrees(plants(), "Red Maple");

    Write("TEXTURES\\TREES\\TREE16.QTI", "[Description]\nCommonName=Sugar Maple\nType=1\nZone3=1\n");
    // Flushes Windows' cached copy so that the second read sees the new text.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, dir_.file("TEXTURES\\TREES\\TREE16.QTI").c_str());
    ASSERT_TRUE(Read(design));
    expectTrees(plants(), "Sugar Maple");
    // Outside a read every call reads the file.
    PlantDescription* d = ReadPlantDescriptionForMaterial(kTree16);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->commonName, "Sugar Maple");
    FreePlantDescription(d);
}

TEST_F(CatalogueTest, PlantDescriptionsFromTheImagesFileOrTheLibrary)
{
    Write("TEXTURES\\Plants\\maple.qti",
          "[Description]\nCommonName=" + std::string(70, 'c') + "\nBotanicalName=Acer rubrum\nType=3\n"
          "Water=2\nZone4=1\nAnnualGrowthRate=-70000\n");
    Write("TEXTURES\\Plants\\fern.qti", "[Description]\nMaximumGrowthHeight=30\n");
    // Only maple.qti is written. The image itself need not exist, as its path just leads to the
    // description beside it.
    const std::string maple = dir_.file("TEXTURES\\Plants\\maple.jpeg");
    PlantDescription* d = NewPlantDescriptionFromFile(maple.c_str());
    ASSERT_NE(d, nullptr);
    // Of the 70 characters written, 59 are kept.
    EXPECT_EQ(std::string(d->commonName), std::string(59, 'c'));
    EXPECT_STREQ(d->botanicalName, "Acer rubrum");
    EXPECT_EQ(d->plantType, 3);
    EXPECT_EQ(d->water, 2);
    EXPECT_EQ(d->zones[3], 1);
    EXPECT_EQ(d->maximumGrowthHeight, 24);  // not named: 24 from a plant's file
    // The rate passes through a 16-bit integer before becoming a float: -70000 wraps to -4464.
    EXPECT_FLOAT_EQ(d->annualGrowthRate, static_cast<float>(static_cast<int16_t>(-70000)));
    PlantDescription* copy = CopyPlantDescription(d);
    ASSERT_NE(copy, nullptr);
    // The comparison covers padding as well as fields, so the copy has to be made of the whole
    // block. Both blocks are then freed separately.
    EXPECT_EQ(std::memcmp(copy, d, sizeof *d), 0);
    FreePlantDescription(copy);
    FreePlantDescription(d);

    d = NewPlantDescriptionFromFile(dir_.file("TEXTURES\\Plants\\fern.bmp").c_str());
    EXPECT_EQ(d->maximumGrowthHeight, 30);
    FreePlantDescription(d);
    EXPECT_EQ(NewPlantDescriptionFromFile(nullptr), nullptr);

    struct Case {
        const char* image;
        const char* path;
    };
    // Extensions of three and four letters are both replaced. In the last row the only dot belongs
    // to a folder, so .qti is added to the end instead of cutting the path there.
    const Case paths[] = {
        {"C:\\p\\maple.jpeg", "C:\\p\\maple.qti"},
        {"C:\\p\\maple.jpg", "C:\\p\\maple.qti"},
        {"C:\\p.d\\maple", "C:\\p.d\\maple.qti"},
    };
    for (const Case& c : paths) {
        char path[260];
        ASSERT_TRUE(PlantDescriptionPath(c.image, path, sizeof path));
        EXPECT_STREQ(path, c.path);
    }
    // "C:\\p\\maple.qti" needs 14 characters and a terminator, more than 8 bytes. The call fails
    // and leaves an empty string rather than a cut path.
    char tiny[8];
    EXPECT_FALSE(PlantDescriptionPath("C:\\p\\maple.jpeg", tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "");
}

TEST_F(CatalogueTest, NewGroupsAndEntriesHaveTheirDefaults)
{
    const PaletteGroup* g = document->palettes;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->active, 1);  // the document's first group is in use
    EXPECT_STREQ(g->groupName, "Default Palette");
    EXPECT_STREQ(g->slotNames[14], "Group 15");
    int n = 0;
    for (const PaletteEntry* e = g->firstEntry; e; e = e->next) {
        ++n;
        // Entries are numbered from 1 without gaps, in list order.
        ASSERT_EQ(e->number, static_cast<uint32_t>(n));
        ASSERT_EQ(e->color2[1], 255);
    }
    EXPECT_EQ(n, kPaletteEntryCount);
    // With a group already present, the new one is linked after it and starts inactive.
    PaletteGroup* second = InitPaletteGroups();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->prev, g);
    EXPECT_EQ(second->active, 0);
    PaletteEntry* extra = AppendPaletteEntry(second, 151);
    ASSERT_NE(extra, nullptr);
    // The new group already has its default entries, the last numbered 150, so 151 goes on the
    // end.
    EXPECT_EQ(extra->prev->number, 150u);
    // Freeing the head moves the list on.
    FreePaletteGroup(document->palettes);
    EXPECT_EQ(document->palettes, second);
    EXPECT_EQ(second->prev, nullptr);
    // The freed head was the active group, and freeing it does not activate the next one. From
    // here on g points to freed memory and must not be used.
    EXPECT_EQ(ResolvePaletteMaterial(-1001), 0);  // no active group
}

} // namespace
