/*
 * Checks how often a material repeats across a face, using the size in the material's description
 * file. Each test writes or deletes that file in a temporary library folder, then asks for the
 * repeats or for the size itself. The outputs are preset, because some inputs must leave the
 * caller's values as they are.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "model/texture_paths.h"
#include "render/texture_scale.h"
#include "support/current_design.h"
#include "support/temp_dir.h"
#include "support/texture_folders.h"

namespace {

// Material 2203 of the library: WOOD\WOOD4.QTI under the host texture folder.
constexpr int32_t kWood = 2203;

class TextureScaleTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        CreateDirectoryA(library_.file("WOOD").c_str(), nullptr);
        // One inch of the design is one drawing unit.
        Settings()->lengthUnit = 1;
        Settings()->drawingScale = 72.0f;
    }
    void TearDown() override
    {
        DeleteFileA(DescriptionPath().c_str());
        // RemoveDirectoryA fails on a folder that still has files in it, so the description is
        // deleted first.
        RemoveDirectoryA(library_.file("WOOD").c_str());
        CurrentDesignTest::TearDown();
    }

    std::string DescriptionPath() const { return library_.file("WOOD\\WOOD4.QTI"); }

    void WriteDescription(const std::string& sizeKeys)
    {
        ASSERT_TRUE(WriteWholeFile(DescriptionPath(),
                                   "[Description]\r\nName=Oak\r\n[Size]\r\n" + sizeKeys));
    }

    TempDir library_;
    // Must stay declared after library_: members are built in declaration order, and this one
    // reads the library's path.
    TextureFolders folders_{library_.path()};
};

} // namespace

TEST_F(TextureScaleTest, RepeatsFollowTheDescribedSize)
{
    struct Case {
        const char* keys;   // null: no description file
        float u, v;
        const char* why;
    };
    // A repeat is the face size over the material size, with v negated: 200 / 100 = 2 and -(50 /
    // 100) = -0.5. A lone -1 is divided by like any size, hence 200 / -1 = -200.
    const Case cases[] = {
        {"Width=100\r\nHeight=100\r\n", 2.0f, -0.5f, "a 200 x 50 face of a 100 x 100 material"},
        {nullptr, 2.0f, -0.5f, "no description: 100 x 100"},
        {"Width=50\r\n", 4.0f, -0.5f, "a missing key keeps its default"},
        {"Width=0\r\nHeight=0\r\n", 1.0f, 1.0f, "sizes of 0 leave the repeats alone"},
        {"Width=-1\r\nHeight=-1\r\n", 1.0f, 1.0f, "both -1: no scaling"},
        {"Width=-1\r\nHeight=25\r\n", -200.0f, -2.0f, "one -1 is an ordinary size"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so that the null case really finds none.
        DeleteFileA(DescriptionPath().c_str());
        if (c.keys)
            WriteDescription(c.keys);
        // Starting at 7 tells a written 1.0 from a value that was never touched.
        float u = 7.0f;
        float v = 7.0f;
        GetTextureScale(kWood, 200.0f, 50.0f, &u, &v);
        EXPECT_FLOAT_EQ(u, c.u) << c.why;
        EXPECT_FLOAT_EQ(v, c.v) << c.why;
    }
}

TEST_F(TextureScaleTest, IdsOutsideTheLibraryLeaveTheCallersValues)
{
    WriteDescription("Width=10\r\nHeight=10\r\n");
    // The description on disk is valid, so only the id can be the reason that nothing is written.
    for (const int32_t id : {0, 14000, -5}) {
        float u = 7.0f;
        float v = 7.0f;
        GetTextureScale(id, 200.0f, 50.0f, &u, &v);
        EXPECT_EQ(u, 7.0f) << id;
        EXPECT_EQ(v, 7.0f) << id;
        int32_t w = 3;
        int32_t h = 3;
        ReadTextureSize(id, &w, &h);
        EXPECT_EQ(w, 3) << id;
    }
    // Without a document nothing is computed.
    DocumentRecord* saved = CurrentDocument;
    CurrentDocument = nullptr;
    float u = 7.0f;
    float v = 7.0f;
    GetTextureScale(kWood, 200.0f, 50.0f, &u, &v);
    EXPECT_EQ(u, 7.0f);
    CurrentDocument = saved;
}

TEST_F(TextureScaleTest, SizeIsReadFromTheDescription)
{
    WriteDescription("Width=36\r\nHeight=48\r\n");
    int32_t w = 0;
    int32_t h = 0;
    ReadTextureSize(kWood, &w, &h);
    EXPECT_EQ(w, 36);
    EXPECT_EQ(h, 48);
    DeleteFileA(DescriptionPath().c_str());
    // The second read replaces 36 and 48 with the defaults, so the earlier size is not remembered
    // once the file is gone.
    ReadTextureSize(kWood, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
}
