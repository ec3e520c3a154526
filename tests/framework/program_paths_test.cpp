// Paths built from the program folder, and the name edits of the dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/program_paths.h"

// A folder without the trailing backslash and an empty one come back unchanged, so the function
// can be applied to a path twice. A drive root is shortened like other folders, to "C:".
TEST(ProgramPaths, AFolderEndingInABackslashLosesIt)
{
    EXPECT_EQ(WithoutTrailingBackslash("C:\\"), "C:");
    EXPECT_EQ(WithoutTrailingBackslash("C:\\Quarl\\"), "C:\\Quarl");
    EXPECT_EQ(WithoutTrailingBackslash("C:\\Quarl"), "C:\\Quarl");
    EXPECT_EQ(WithoutTrailingBackslash(""), "");
}

// The tails begin with their own backslash, which is why the folder must come without one. A null
// folder counts as empty and leaves just the tail.
TEST(ProgramPaths, ToolFilesLieUnderTheProgramFolder)
{
    char path[64];
    ASSERT_TRUE(BuildProgramPath("C:", kExchangeFileTail, path, sizeof path));
    EXPECT_STREQ(path, "C:\\PlugIns\\Vistrella\\Data.QXF");
    ASSERT_TRUE(BuildProgramPath(nullptr, kHelpFileTail, path, sizeof path));
    EXPECT_STREQ(path, "\\PlugIns\\Vistrella\\Vistrella.chm");
}

TEST(ProgramPaths, APathThatDoesNotFitIsRefusedNotCut)
{
    const std::string folder(40, 'x');
    char path[64];
    // The filler makes sure that the empty string found after the refusal was written by the call
    // and was not there before.
    std::memset(path, '#', sizeof path);
    // 40 + 27 characters and the terminator need 68 bytes.
    EXPECT_FALSE(BuildProgramPath(folder.c_str(), kExchangeFileTail, path, sizeof path));
    EXPECT_STREQ(path, "");
    // The limit case: 67 characters and the terminator fill the 68 bytes exactly and are accepted.
    char exact[68];
    EXPECT_TRUE(BuildProgramPath(folder.c_str(), kExchangeFileTail, exact, sizeof exact));
    EXPECT_EQ(std::strlen(exact), 67u);
}

TEST(ProgramPaths, BoundedCopyAlwaysEnds)
{
    // Six bytes hold five characters and the terminator, so "house.jpg" is cut to "house". A null
    // source gives an empty string.
    char out[6];
    CopyBoundedPath(out, sizeof out, "house.jpg");
    EXPECT_STREQ(out, "house");
    CopyBoundedPath(out, sizeof out, nullptr);
    EXPECT_STREQ(out, "");
}

// A path that ends in a backslash has an empty base name, and null is answered with an empty
// string, not a null pointer.
TEST(ProgramPaths, BaseNameIsTheTextAfterTheLastBackslash)
{
    struct Case {
        const char* path;
        const char* base;
    } const cases[] = {
        {"C:\\Photos\\house.jpg", "house.jpg"},
        {"house.jpg", "house.jpg"},
        {"", ""},
        {"C:\\Photos\\", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(PathBaseName(c.path), c.base) << (c.path ? c.path : "(null)");
}

// A dot counts only when it comes after the last backslash. In "C:\My.Photos\photo" the dot
// belongs to the folder, so the extension is appended and the folder name stays whole.
TEST(ProgramPaths, ExtensionAfterTheLastDotBecomesBmp)
{
    struct Case {
        const char* name;
        const char* result;
    } const cases[] = {
        {"photo.jpg", "photo.BMP"},
        {"photo.jpeg", "photo.BMP"},
        {"C:\\My.Photos\\photo.tif", "C:\\My.Photos\\photo.BMP"},
        {"C:\\My.Photos\\photo", "C:\\My.Photos\\photo.BMP"},
        {"photo", "photo.BMP"},
        {"a.b.png", "a.b.BMP"},
    };
    for (const Case& c : cases) {
        // The name is edited in place, so it is copied into a buffer with room for a longer
        // result.
        char name[64];
        std::strcpy(name, c.name);
        EXPECT_TRUE(ReplaceFileExtension(name, sizeof name, "BMP")) << c.name;
        EXPECT_STREQ(name, c.result) << c.name;
    }
}

TEST(ProgramPaths, ExtensionThatWouldNotFitLeavesTheName)
{
    char name[8] = "abcdefg";   // no dot: 7 + 4 would need 12 bytes
    EXPECT_FALSE(ReplaceFileExtension(name, sizeof name, "BMP"));
    EXPECT_STREQ(name, "abcdefg");
    // An empty name is refused although ".BMP" and its terminator would fit into the 8 bytes.
    char empty[8] = "";
    EXPECT_FALSE(ReplaceFileExtension(empty, sizeof empty, "BMP"));
}
