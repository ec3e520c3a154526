/*
 * Checks how a material number becomes the path of its QTI file below ProgramFolder, and how a
 * name is then read from that file. A number ends in one of three ways: a full path, the bare
 * texture folder, or a buffer left as it was. ProgramFolder is global, so the fixture saves it
 * before each test and restores it after.
 */
#include "estimator/estimate_fixture.h"

#include "base/app_globals.h"
#include "estimator/records/material_path.h"
#include "support/temp_dir.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class MaterialPathTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        saved = ProgramFolder ? ProgramFolder : "";
        // saved is empty both for a null folder and for an empty one; this flag keeps the two
        // apart for TearDown.
        hadFolder = ProgramFolder != nullptr;
        SetProgramFolder("C:\\Host");
    }
    void TearDown() override
    {
        if (hadFolder)
            SetProgramFolder(saved.c_str());
        else {
            // A null folder is put back by hand: passing the empty text in saved would set an
            // empty folder instead.
            std::free(ProgramFolder);
            ProgramFolder = nullptr;
        }
        EstimateTest::TearDown();
    }
    std::string Path(int32_t material)
    {
        // The preset text makes a call that writes nothing visible to the caller.
        char path[kMaterialPathSize] = "untouched";
        GetMaterialInfoPath(material, path);
        return path;
    }
    std::string saved;
    bool hadFolder = false;
};

TEST_F(MaterialPathTest, LibraryNumbersByRangeGapAndFixedFile)
{
    struct Case {
        int32_t material;
        const char* path;
    };
    // Within a range the file number is the material minus the range's start, plus one: 2014 -
    // 2000 + 1 = 15 gives GRAVEL15. Numbers in a gap, such as 3, 299 and 13999, give the folder
    // alone. Zero, the negative numbers here and those from 14000 up to the custom textures write
    // nothing.
    const Case cases[] = {
        {1, "C:\\Host\\TEXTURES\\SKY\\SKY1.QTI"},
        {2, "C:\\Host\\TEXTURES\\GROUND\\GROUND1.QTI"},
        {3, "C:\\Host\\TEXTURES\\"},
        {4, "C:\\Host\\TEXTURES\\WOOD\\WOOD1.QTI"},
        {299, "C:\\Host\\TEXTURES\\"},
        {300, "C:\\Host\\TEXTURES\\SHRUBS\\SHRUB1.QTI"},
        {500, "C:\\Host\\TEXTURES\\TREES\\TREE1.QTI"},
        {1000, "C:\\Host\\TEXTURES\\FABRICS\\FABRIC1.QTI"},
        {1700, "C:\\Host\\TEXTURES\\FABRICS\\FABRIC1.QTI"},
        {1550, "C:\\Host\\TEXTURES\\SKY\\SKY1.QTI"},
        {2014, "C:\\Host\\TEXTURES\\GRAVEL\\GRAVEL15.QTI"},
        {7460, "C:\\Host\\TEXTURES\\TREES\\TREE461.QTI"},
        {7461, "C:\\Host\\TEXTURES\\TREES\\QUARL1.QTI"},
        {13022, "C:\\Host\\TEXTURES\\EDIBLES\\EDIBLES23.QTI"},
        {13999, "C:\\Host\\TEXTURES\\"},
        {0, "untouched"},
        {-5, "untouched"},
        {-2000, "untouched"},
        {14000, "untouched"},
        {49999, "untouched"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Path(c.material), c.path) << c.material;
}

TEST_F(MaterialPathTest, PalettesCustomTexturesAndFolders)
{
    // Without palettes a palette number resolves to nothing.
    EXPECT_EQ(Path(-1500), "untouched");
    const int32_t custom = RegisterTextureName("oak.jpg");
    // The registered name keeps its stem but takes the QTI extension in place of its own. The next
    // number has no name yet, so only the folder comes back.
    EXPECT_EQ(Path(custom), "C:\\Host\\Textures\\CustomTextures\\oak.QTI");
    EXPECT_EQ(Path(custom + 1), "C:\\Host\\Textures\\CustomTextures\\");
    // A folder that leaves no room for the file gives no path at all.
    SetProgramFolder(std::string(250, 'F').c_str());
    EXPECT_EQ(Path(1300), "untouched");
    EXPECT_EQ(Path(custom), "untouched");
    std::free(ProgramFolder);
    ProgramFolder = nullptr;
    EXPECT_EQ(Path(1300), "untouched");
    char name[kMaterialNameSize] = "x";
    // With no path to read, the call fails but still empties the name, so the old x must be gone.
    EXPECT_FALSE(ReadMaterialName(1300, name));
    EXPECT_STREQ(name, "");
}

TEST_F(MaterialPathTest, TheNameKeyNamesTheMaterialUnlessItIsDone)
{
    TempDir dir;
    std::string folder = dir.path();
    SetProgramFolder(folder.c_str());
    // Creates the folders as needed, and writes in binary so that the line ends reach the reader
    // just as given. Backslashes become slashes first, because the folder is cut off at the last
    // slash.
    auto write = [&](const std::string& relative, const std::string& text) {
        std::string path = folder + "/TEXTURES/" + relative;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        const size_t slash = path.rfind('/');
        std::filesystem::create_directories(path.substr(0, slash));
        std::ofstream(path, std::ios::binary) << text;
    };
    write("BRICK/BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n");
    // Only this exact spelling counts as no name; the lower-case done in the next file is an
    // ordinary name.
    write("BRICK/BRICK2.QTI", "[Description]\r\nName=Done\r\n");
    write("BRICK/BRICK3.QTI", "[Description]\r\nName=done\r\n");
    // A Name key outside the Description section must not be picked up.
    write("BRICK/BRICK4.QTI", "[Other]\r\nName=Elsewhere\r\n");
    struct Case {
        int32_t material;
        bool named;
        const char* name;
    };
    // 850 is the first brick, so 851 to 853 reach BRICK2 to BRICK4, and 854 asks for a BRICK5 that
    // was not written.
    const Case cases[] = {
        {850, true, "Red Brick"}, {851, false, ""}, {852, true, "done"},
        {853, false, ""},         {854, false, ""},  // no file
        {3, false, ""},                              // the folder alone
    };
    for (const Case& c : cases) {
        char name[kMaterialNameSize] = "x";
        EXPECT_EQ(ReadMaterialName(c.material, name), c.named) << c.material;
        EXPECT_STREQ(name, c.name) << c.material;
    }
}

} // namespace
