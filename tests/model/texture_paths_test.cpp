/*
 * Checks how texture and trim ids become file paths below the host's folders. The path functions
 * take only an id and a buffer; the folders and the current document reach them through globals,
 * so a test sets those before it calls. The fixture's folder member prepares them, and two helpers
 * turn the buffer into a string for comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "model/document_record.h"
#include "model/texture_paths.h"
#include "support/texture_folders.h"

namespace {

class TexturePathsTest : public ::testing::Test {
protected:
    static std::string Image(int32_t id)
    {
        // The marker text separates two outcomes: a lookup that returns without writing leaves it
        // in place, while one that finds no file name or refuses the length overwrites it.
        char buffer[HostTextureFolderSize] = "untouched";
        GetTextureImagePath(id, buffer);
        return buffer;
    }
    static std::string Info(int32_t id)
    {
        char buffer[HostTextureFolderSize] = "untouched";
        GetTextureInfoPath(id, buffer);
        return buffer;
    }

    TextureFolders folders_{"C:\\Host\\Textures"};
};

} // namespace

TEST_F(TexturePathsTest, IdsMapThroughTheLibraryTable)
{
    struct Case {
        int32_t id;
        const char* image;
        const char* info;
    };
    // Ids 0 and 14000 write nothing. Ids 3, 1549 and 12505 are accepted but have no file name, so
    // the image path is empty and the info path ends at the folder's backslash. Ids 1 and 1550
    // share the SKY1 files.
    const Case cases[] = {
        {0, "untouched", "untouched"},
        {14000, "untouched", "untouched"},
        {3, "", "C:\\Host\\Textures\\"},
        {1549, "", "C:\\Host\\Textures\\"},
        {1, "SKY\\SKY1.QTX", "C:\\Host\\Textures\\SKY\\SKY1.QTI"},
        {1550, "SKY\\SKY1.QTX", "C:\\Host\\Textures\\SKY\\SKY1.QTI"},
        {1551, "SKY\\SKY2.QTX", "C:\\Host\\Textures\\SKY\\SKY2.QTI"},
        {2203, "WOOD\\WOOD4.QTX", "C:\\Host\\Textures\\WOOD\\WOOD4.QTI"},
        {7461, "TREES\\QUARL1.QTX", "C:\\Host\\Textures\\TREES\\QUARL1.QTI"},
        {12504, "PERENNIALS\\PEREN505.QTX", "C:\\Host\\Textures\\PERENNIALS\\PEREN505.QTI"},
        {12505, "", "C:\\Host\\Textures\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Image(c.id), c.image) << c.id;
        EXPECT_EQ(Info(c.id), c.info) << c.id;
    }
}

TEST_F(TexturePathsTest, DescriptionPathNeedsBothFolders)
{
    ProgramFolder = nullptr;
    EXPECT_EQ(Info(1), "untouched");
    ProgramFolder = folders_.program();
    // An empty host folder counts as missing. The image path is relative, so it still comes out.
    HostTextureFolder[0] = '\0';
    EXPECT_EQ(Info(1), "untouched");
    EXPECT_EQ(Image(1), "SKY\\SKY1.QTX");
}

TEST_F(TexturePathsTest, APathThatWouldNotFitIsRefused)
{
    // With its backslash this folder leaves room for 6 characters and the terminator, too few for
    // BRICK\BRICK1.QTI, which has 16.
    const std::string deep(HostTextureFolderSize - 8, 'd');
    std::memcpy(HostTextureFolder, deep.c_str(), deep.size() + 1);
    EXPECT_EQ(Info(850), "") << "the folder fits, the file name does not";
    const std::string full(HostTextureFolderSize - 1, 'f');
    std::memcpy(HostTextureFolder, full.c_str(), full.size() + 1);
    EXPECT_EQ(Info(850), "") << "not even the backslash fits";
}

TEST_F(TexturePathsTest, PreviewAndTrimPaths)
{
    char buffer[HostTextureFolderSize] = "";
    GetTexturePreviewPath(850, buffer);
    EXPECT_STREQ(buffer, "C:\\Host\\Textures\\BRICK\\BRICK1.QSG");
    GetTexturePreviewPath(7461, buffer);
    EXPECT_STREQ(buffer, "C:\\Host\\Textures\\") << "the host's own trees have no preview";
    EXPECT_EQ(Info(7461), "C:\\Host\\Textures\\TREES\\QUARL1.QTI");

    // File numbers start at 1 within each hundred: 102 gives BASETRIM3, 204 gives LIBPANEL5. Ids
    // 105 and -3 yield the folder alone.
    const struct {
        int32_t id;
        bool metric;
        const char* path;
    } trims[] = {
        {102, false, "C:\\Host\\TEXTURES\\BASETRIM\\BASETRIM3.QTI"},
        {102, true, "C:\\Host\\TEXTURES\\BASETRIM\\BASETRIM3M.QTI"},
        {204, false, "C:\\Host\\TEXTURES\\LIBPANEL\\LIBPANEL5.QTI"},
        {300, true, "C:\\Host\\TEXTURES\\WC\\WC1M.QTI"},
        {105, false, "C:\\Host\\TEXTURES\\"},
        {-3, false, "C:\\Host\\TEXTURES\\"},
    };
    DocumentRecord* document = NewDocumentRecord();
    document->settings = NewDesignSettings();
    CurrentDocument = document;
    for (const auto& t : trims) {
        // Unit system 4 adds an M before the extension; 3 does not.
        document->settings->unitSystem = t.metric ? 4 : 3;
        GetTrimInfoPath(t.id, buffer);
        EXPECT_STREQ(buffer, t.path) << t.id;
    }
    GetTrimPreviewPath(103, buffer);
    EXPECT_STREQ(buffer, "C:\\Host\\TEXTURES\\BASETRIM\\BASETRIM4.QSG");
    // Cleared before the record is freed, so the global does not dangle during the last lookup.
    CurrentDocument = nullptr;
    FreeDocumentRecord(document);
    GetTrimInfoPath(102, buffer);
    EXPECT_STREQ(buffer, "C:\\Host\\TEXTURES\\BASETRIM\\BASETRIM3.QTI") << "no design: no metric letter";
}
