// The design's custom colours saved to a colour list file and read back.
#include <gtest/gtest.h>
#include <windows.h>

#include "model/color_list_file.h"
#include "support/current_design.h"
#include "support/temp_dir.h"

namespace {

// Opening to create empties an existing file and shares it with nobody, so that handle must be
// closed before the file is opened again. Failure gives INVALID_HANDLE_VALUE, not null.
HANDLE OpenList(const std::string& path, bool create)
{
    return create ? CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)
                  : CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

} // namespace

TEST_F(CurrentDesignTest, ColourListWrittenAndReadBackGivesTheSameColours)
{
    TempDir dir;
    const std::string path = dir.file("colours.qcc");
    for (int i = 0; i < 72; ++i)
        Settings()->customColors[i] = static_cast<uint32_t>(i * 3 | (255 - i) << 8 | (i * 2) << 16);
    // A copy is needed because the settings' own array is cleared before the file is read back.
    const std::vector<uint32_t> saved(Settings()->customColors, Settings()->customColors + 72);
    HANDLE out = OpenList(path, true);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(WriteColorListFile(out));
    CloseHandle(out);
    WIN32_FILE_ATTRIBUTE_DATA info;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info));
    // 72 colours of three two-byte words each: 72 * 3 * 2 = 432.
    EXPECT_EQ(info.nFileSizeLow, 432u);

    // Clearing the colours first means that a match afterwards can only come from the file.
    std::fill(Settings()->customColors, Settings()->customColors + 72, 0u);
    HANDLE in = OpenList(path, false);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(ReadColorListFile(in));
    CloseHandle(in);
    EXPECT_EQ(std::vector<uint32_t>(Settings()->customColors, Settings()->customColors + 72), saved);
}

// Creating the file and closing it at once leaves it empty, so one read-only handle serves both
// for the write that must fail and for the read that finds nothing.
TEST_F(CurrentDesignTest, ColourListThatCannotBeWrittenIsNotReportedAsSaved)
{
    TempDir dir;
    const std::string path = dir.file("colours.qcc");
    HANDLE readOnly = OpenList(path, true);
    CloseHandle(readOnly);
    readOnly = OpenList(path, false);   // a handle without write access
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteColorListFile(readOnly));
    // An empty file changes no colour.
    Settings()->customColors[5] = 0x123456;
    EXPECT_FALSE(ReadColorListFile(readOnly));
    EXPECT_EQ(Settings()->customColors[5], 0x123456u);
    // This handle shares the file for reading only, so opening it for writing below would fail
    // while it is still open.
    CloseHandle(readOnly);

    // Without a current document there are no colours to save, and the write must report failure
    // although the handle is writable.
    CurrentDocument = nullptr;
    HANDLE out = OpenList(path, true);
    EXPECT_FALSE(WriteColorListFile(out));
    CloseHandle(out);
}
