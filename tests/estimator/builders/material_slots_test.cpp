#include "builder_fixture.h"

#include "base/app_globals.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/records/material_path.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class MaterialSlotTest : public BuilderTest {
protected:
    void TearDown() override
    {
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
        BuilderTest::TearDown();
    }
    static void Write(const TempDir& dir, const char* file, const std::string& text)
    {
        const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "BRICK";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file, std::ios::binary) << text;
    }
    static std::string Name(int32_t material)
    {
        char name[kMaterialNameSize] = "x";
        NameMaterialOrPaint({material, {}, -1, 1}, name);
        return name;
    }
};

TEST_F(MaterialSlotTest, NamesAreReadOncePerRunAndFolder)
{
    TempDir first;
    TempDir second;
    Write(first, "BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n");
    Write(first, "BRICK2.QTI", "[Description]\r\nName=\r\n");
    Write(second, "BRICK1.QTI", "[Description]\r\nName=Grey Brick\r\n");
    SetProgramFolder(first.path().c_str());
    EXPECT_EQ(Name(850), "Red Brick");
    EXPECT_EQ(Name(851), "");         // an empty name is still a name
    EXPECT_EQ(Name(852), "Painted");  // no file: the paint
    // Within the run a material is not looked up again.
    Write(first, "BRICK3.QTI", "[Description]\r\nName=Yellow Brick\r\n");
    EXPECT_EQ(Name(852), "Painted");
    // A new run, or another data folder, reads afresh.
    BuildScheduleList();
    EXPECT_EQ(Name(852), "Yellow Brick");
    SetProgramFolder(second.path().c_str());
    EXPECT_EQ(Name(850), "Grey Brick");
}

#ifdef _WIN32
// A material without a description file is named by the paint catalogue
// from the slot's colour, paint code and category (whole numbers are read
// by the system's profile calls only).
TEST_F(MaterialSlotTest, PaintsWithoutAFileAreNamedByTheCatalogue)
{
    TempDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "Paint" / "Trim";
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(dir.path()) / "PaintCat.ini", std::ios::binary)
        << "[Paint]\r\n1Paint=Trim\r\n1PaintDirectory=x\r\n";
    std::ofstream(folder / "Trim.ini", std::ios::binary)
        << "[CategoryInfo]\r\nCatID=4\r\n[PaintInfo]\r\nRed-1=255\r\nGreen-1=0\r\nBlue-1=0\r\nName-1=Barn Red\r\n";
    SetProgramFolder(dir.path().c_str());
    BuildScheduleList();
    char name[kMaterialNameSize] = "x";
    NameMaterialOrPaint({0, {65535, 0, 0}, -1, 4}, name);
    EXPECT_STREQ(name, "Paint: Barn Red");
    NameMaterialOrPaint({0, {65535, 0, 0}, 0, 4}, name);
    EXPECT_STREQ(name, "Painted");
}
#endif

} // namespace
