/*
 * Tests language loading over real files: a test puts a language number, a string table and a
 * resource library into a temporary tool folder's "local" subfolder, loads them, then checks the
 * language number, the resource module and the translated texts. Table and library stand or fall
 * together: if either is unusable, everything goes back to English and the program's own
 * resources. The results live in globals, so they are unloaded after each test, and also between
 * the rounds of a test that loads in a loop.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/app_globals.h"
#include "base/language.h"
#include "support/temp_dir.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Low byte first, whatever the machine's own order; going through unsigned makes -1 four 0xFF
// bytes, and 3 becomes 03 00 00 00.
void AppendInt32(std::string& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>(bits >> shift & 0xFF));
    }
}

// Layout: the entry count, then for each entry the key's length and bytes and the value's length
// and bytes, with no terminators. An entry "File" with an empty value takes 4 + 4 + 4 + 0 = 12
// bytes.
std::string StringTable(const Entries& entries) {
    std::string bytes;
    AppendInt32(bytes, static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        AppendInt32(bytes, static_cast<int32_t>(key.size()));
        bytes += key;
        AppendInt32(bytes, static_cast<int32_t>(value.size()));
        bytes += value;
    }
    return bytes;
}

std::string LanguageIdFile(int32_t id) {
    std::string bytes;
    AppendInt32(bytes, id);
    return bytes;
}

// The resource-only library built beside the test programs.
std::string FixtureLibraryPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\')) + "\\lang_fixture.dll";
}

std::string LoadedString(UINT id) {
    char text[256] = {};
    LoadStringA(ResourceInstance, id, text, sizeof text);
    return text;
}

// Holds the awkward cases: one key twice, first with an empty value, and keys of 128, 129 and 300
// bytes, on both sides of the point where lengths begin to share a bucket.
const Entries kFrenchTable = {
    {"Warning!", "Attention !"},
    {"File", ""},
    {"File", "Fichier"},
    {"Quarl! Scenograf Editor", "Quarl! Editeur Scenograf"},
    {std::string(128, 'k'), "cent vingt-huit"},
    {std::string(129, 'k'), "cent vingt-neuf"},
    {std::string(300, 'k'), "trois cents"},
};

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = GetModuleHandleA(nullptr);
        local = tool.path() + "\\local";
        ASSERT_TRUE(CreateDirectoryA(local.c_str(), nullptr));
    }
    void TearDown() override {
        UnloadLanguageResources();
        LanguageId = 0;
        ResourceInstance = nullptr;
    }

    // A failed ASSERT returns from this helper only: the test is marked as failed, but its body
    // goes on.
    void WriteLanguageId(const std::string& bytes) {
        ASSERT_TRUE(WriteWholeFile(local + "\\lang.id", bytes));
    }
    void WriteFrenchTable(const std::string& bytes) {
        ASSERT_TRUE(WriteWholeFile(local + "\\sgeditstr_fr.lsf", bytes));
    }
    void InstallFrenchLibrary() {
        ASSERT_TRUE(CopyFileA(FixtureLibraryPath().c_str(), (local + "\\sgeditres_fr.dll").c_str(), FALSE))
            << FixtureLibraryPath();
    }
    // The result is stored in ResourceInstance because LoadedString and the English check read the
    // module from there.
    HINSTANCE Load() {
        ResourceInstance = LoadLanguageResources(program, tool.path().c_str(), "sgeditres", "sgeditstr");
        return ResourceInstance;
    }
    void ExpectEnglishWithProgramResources() {
        EXPECT_EQ(LanguageId, 0);
        EXPECT_EQ(ResourceInstance, program);
        EXPECT_STREQ(TranslateText("Warning!"), "Warning!");
    }

    TempDir tool;
    std::string local;
    HINSTANCE program = nullptr;
};

TEST_F(LanguageTest, FrenchFilesGiveFrenchResourcesAndTexts) {
    WriteLanguageId(LanguageIdFile(3));
    WriteFrenchTable(StringTable(kFrenchTable));
    InstallFrenchLibrary();

    const HINSTANCE loaded = Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, program);
    // A module loaded to run is aligned, so its handle's low bits are zero; Windows sets one of
    // the two lowest bits in a handle mapped as a data file or image resource.
    EXPECT_NE(reinterpret_cast<uintptr_t>(loaded) & 3, 0u) << "the library is mapped as data, its code never runs";
    EXPECT_EQ(LanguageId, 3);
    EXPECT_EQ(LoadedString(1), "Fichier de langue");
    const HMENU menu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(128));
    EXPECT_NE(menu, nullptr);
    DestroyMenu(menu);

    EXPECT_STREQ(TranslateText("Warning!"), "Attention !");
    EXPECT_STREQ(TranslateText("Quarl! Scenograf Editor"), "Quarl! Editeur Scenograf");
}

TEST_F(LanguageTest, TextsWithoutTranslationComeBackUnchanged) {
    WriteLanguageId(LanguageIdFile(3));
    WriteFrenchTable(StringTable(kFrenchTable));
    InstallFrenchLibrary();
    Load();

    const char* const unchanged[] = {"Cancel", "file", "File ", "Warning", ""};
    for (const char* text : unchanged) {
        // Compares addresses, not letters: an untranslated text comes back as the caller's own
        // pointer. The list shows that case, a trailing space and a missing last character each
        // prevent a match.
        EXPECT_EQ(TranslateText(text), text) << text;
    }
    // The first "File" has an empty value: it keeps the English text, and the
    // later entry with the same key is never used.
    const char file[] = "File";
    EXPECT_EQ(TranslateText(file), file);
    ASSERT_NE(TranslateText(nullptr), nullptr);
    EXPECT_STREQ(TranslateText(nullptr), "");
}

TEST_F(LanguageTest, LongKeysAreFoundInTheirBuckets) {
    WriteLanguageId(LanguageIdFile(3));
    WriteFrenchTable(StringTable(kFrenchTable));
    InstallFrenchLibrary();
    Load();

    // A key's length picks its bucket, up to 128 here; the keys of 129 and 300 bytes share bucket
    // 129.
    EXPECT_EQ(TranslationTable[128].size(), 1u);
    EXPECT_EQ(TranslationTable[129].size(), 2u);
    EXPECT_STREQ(TranslateText(std::string(128, 'k').c_str()), "cent vingt-huit");
    EXPECT_STREQ(TranslateText(std::string(129, 'k').c_str()), "cent vingt-neuf");
    EXPECT_STREQ(TranslateText(std::string(300, 'k').c_str()), "trois cents");
    // Same letter, and a length between two stored keys: the lookup must compare whole keys, not
    // just a common beginning.
    const std::string other(200, 'k');
    EXPECT_EQ(TranslateText(other.c_str()), other.c_str());
}

TEST_F(LanguageTest, NoUsableLanguageNumberGivesEnglish) {
    WriteFrenchTable(StringTable(kFrenchTable));
    InstallFrenchLibrary();
    const std::string cases[] = {LanguageIdFile(9), LanguageIdFile(0), LanguageIdFile(-1), ""};
    for (const auto& id : cases) {
        WriteLanguageId(id);
        EXPECT_EQ(Load(), program);
        ExpectEnglishWithProgramResources();
        EXPECT_EQ(TranslationEntryCount, 0) << "no string table is read";
        UnloadLanguageResources();
    }
}

TEST_F(LanguageTest, MissingLocalFolderOrLanguageFileGivesEnglish) {
    EXPECT_EQ(ReadLanguageId(tool.path().c_str()), 0);
    EXPECT_EQ(Load(), program);
    ExpectEnglishWithProgramResources();

    TempDir bare;
    EXPECT_EQ(ReadLanguageId(bare.path().c_str()), 0);
    EXPECT_EQ(ReadLanguageId(nullptr), 0);
}

TEST_F(LanguageTest, ShortLanguageFileGivesItsBytesAsTheLowBytes) {
    // One byte 03 fills the low byte and the absent ones count as zero, giving 3. Of a longer file
    // only the first four bytes count.
    WriteLanguageId(std::string("\x03", 1));
    EXPECT_EQ(ReadLanguageId(tool.path().c_str()), 3);
    WriteLanguageId(LanguageIdFile(2) + "trailing bytes");
    EXPECT_EQ(ReadLanguageId(tool.path().c_str()), 2);
}

TEST_F(LanguageTest, TableWithoutLibraryFallsBackToEnglish) {
    WriteLanguageId(LanguageIdFile(3));
    WriteFrenchTable(StringTable(kFrenchTable));

    // The table alone is good, yet its texts must not stay: French messages would otherwise appear
    // beside English menus.
    EXPECT_EQ(Load(), program);
    ExpectEnglishWithProgramResources();
}

TEST_F(LanguageTest, LibraryWithoutTableFallsBackToEnglish) {
    WriteLanguageId(LanguageIdFile(3));
    InstallFrenchLibrary();

    EXPECT_EQ(Load(), program);
    ExpectEnglishWithProgramResources();
}

TEST_F(LanguageTest, EmptyTableKeepsTheLanguageButTranslatesNothing) {
    WriteLanguageId(LanguageIdFile(3));
    // A count of zero is a whole table of four bytes, so unlike a missing table it does not cause
    // the fallback.
    WriteFrenchTable(StringTable({}));
    InstallFrenchLibrary();

    EXPECT_NE(Load(), program);
    EXPECT_EQ(LanguageId, 3);
    EXPECT_EQ(LoadedString(1), "Fichier de langue");
    EXPECT_STREQ(TranslateText("Warning!"), "Warning!");
}

TEST_F(LanguageTest, NullArgumentsLoadNothing) {
    WriteLanguageId(LanguageIdFile(3));
    const char* folder = tool.path().c_str();
    // A null argument gives a null handle, not the program's own module as the other failures do.
    EXPECT_EQ(LoadLanguageResources(nullptr, folder, "sgeditres", "sgeditstr"), nullptr);
    EXPECT_EQ(LoadLanguageResources(program, nullptr, "sgeditres", "sgeditstr"), nullptr);
    EXPECT_EQ(LoadLanguageResources(program, folder, nullptr, "sgeditstr"), nullptr);
    EXPECT_EQ(LoadLanguageResources(program, folder, "sgeditres", nullptr), nullptr);
    EXPECT_EQ(LanguageId, 0);
}

TEST_F(LanguageTest, ToolFolderTooLongForAPathGivesEnglish) {
    // The 250 letters and the 14 characters of "\local\lang.id" exceed MAX_PATH, 260, even before
    // the temporary folder's own path is added.
    const std::string longFolder = tool.path() + "\\" + std::string(250, 'x');
    EXPECT_EQ(ReadLanguageId(longFolder.c_str()), 0);
    EXPECT_EQ(LoadLanguageResources(program, longFolder.c_str(), "sgeditres", "sgeditstr"), program);
    EXPECT_EQ(LanguageId, 0);
}

// A damaged table ends at the damage: the entries read whole before it still
// translate, and the language and its library stay loaded.
TEST_F(LanguageTest, DamagedTablesKeepTheEntriesReadWhole) {
    const std::string good = StringTable({{"Warning!", "Attention !"}});
    // Each damaged table raises the count of a good one past what it holds.
    std::string twoOfThree = StringTable({{"Warning!", "Attention !"}, {"Cancel", "Annuler"}});
    // The count is stored low byte first, so for small counts changing byte 0 is enough.
    twoOfThree[0] = 3;

    std::string oversizedKey = good;
    AppendInt32(oversizedKey, INT32_MAX);
    oversizedKey[0] = 2;
    std::string negativeKey = good;
    AppendInt32(negativeKey, -5);
    negativeKey[0] = 2;
    // The second key, "Help", reads whole but its value's length is negative, so the half-read
    // entry is dropped and one remains.
    std::string negativeValue = good;
    AppendInt32(negativeValue, 4);
    negativeValue += "Help";
    AppendInt32(negativeValue, -1);
    negativeValue[0] = 2;
    std::string hugeCount;
    AppendInt32(hugeCount, INT32_MAX);
    hugeCount += good.substr(4);

    const struct {
        const char* name;
        std::string bytes;
        size_t entriesKept;
    } cases[] = {
        {"ends inside a key", good.substr(0, 9), 0},
        {"ends inside a value", good.substr(0, good.size() - 3), 0},
        {"ends before its last entry", twoOfThree, 2},
        {"key length beyond the end", oversizedKey, 1},
        {"negative key length", negativeKey, 1},
        {"negative value length", negativeValue, 1},
        {"count beyond what the file can hold", hugeCount, 1},
    };
    InstallFrenchLibrary();
    WriteLanguageId(LanguageIdFile(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFrenchTable(c.bytes);
        EXPECT_NE(Load(), program);
        EXPECT_EQ(LanguageId, 3);
        if (c.entriesKept > 0) {
            EXPECT_STREQ(TranslateText("Warning!"), "Attention !");
        } else {
            EXPECT_STREQ(TranslateText("Warning!"), "Warning!");
        }
        // Adds up what the buckets hold, because TranslationEntryCount keeps the count the table
        // announced even when damage ends it sooner.
        size_t kept = 0;
        for (const auto& bucket : TranslationTable) {
            kept += bucket.size();
        }
        EXPECT_EQ(kept, c.entriesKept);
        UnloadLanguageResources();
    }
}

// A table too short to hold its own count is unreadable: English and the
// program's own resources.
TEST_F(LanguageTest, TableWithoutACountFallsBackToEnglish) {
    InstallFrenchLibrary();
    WriteLanguageId(LanguageIdFile(3));
    WriteFrenchTable(std::string("\x01\x00", 2));
    EXPECT_EQ(Load(), program);
    ExpectEnglishWithProgramResources();
}

TEST_F(LanguageTest, InvalidHandleReadsNoTable) {
    // INVALID_HANDLE_VALUE is what CreateFile returns when it cannot open a file.
    EXPECT_FALSE(ReadStringTable(INVALID_HANDLE_VALUE));
}

}  // namespace
