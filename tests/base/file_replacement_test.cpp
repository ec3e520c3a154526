// A user's file replaced through the base's routine: on a full disk or a
// read-only target the old file stays byte for byte and nothing is left
// beside it; the temporary's name is never longer than the target's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "base/file_access.h"
#include "base/file_replacement.h"
#include "support/temp_dir.h"

namespace {

std::string Pattern(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 % 251);
    return bytes;
}

// The disk of a folder full for one test.
struct FullDisk {
    FullDisk(const std::string& folder, int64_t room) { LimitFileRoomForTests(folder.c_str(), room); }
    ~FullDisk() { LimitFileRoomForTests(nullptr, -1); }
};

} // namespace

// What the user sees of a temporary: in the target's folder, never a plain
// name (".~", hex digits, the target's extension), one name an attempt, the
// same for the name in any case, and never past the longest path.
TEST(FileReplacement, ATemporaryIsNamedAsOursBesideItsTarget)
{
    const std::string deep = "C:\\" + std::string(247, 'd') + "\\";   // room for 8 bytes
    const struct {
        std::string target;
        const char* folder;   // nullptr: deep
        const char* extension;
    } cases[] = {
        {"C:\\photos\\house.jpg", "C:\\photos\\", ".jpg"},
        {"C:\\a.b", "C:\\", ".b"},
        {"C:\\x\\README", "C:\\x\\", ""},
        {"C:\\x\\.profile", "C:\\x\\", ""},
        {"Z:/tmp/list.QCC", "Z:/tmp/", ".QCC"},
        {"C:estimate.QEF", "C:", ".QEF"},
        // Room for a few digits, or for no extension.
        {deep + "ab.QCC", nullptr, ".QCC"},
        {deep + "a.longer", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string folder = c.folder ? c.folder : deep;
        std::set<std::string> names;
        std::string upper = c.target;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](char ch) { return char(std::toupper(ch)); });
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = NameBeside(c.target.c_str(), attempt);
            ASSERT_GT(name.size(), folder.size() + 2);
            EXPECT_EQ(name.substr(0, folder.size() + 2), folder + ".~") << name;
            const std::string digits =
                name.substr(folder.size() + 2, name.size() - folder.size() - 2 - std::strlen(c.extension));
            EXPECT_EQ(name.substr(name.size() - std::strlen(c.extension)), c.extension) << name;
            EXPECT_TRUE(!digits.empty() && digits.size() <= 8 &&
                        digits.find_first_not_of("0123456789ABCDEF") == std::string::npos)
                << name;
            EXPECT_LE(name.size(), std::max<size_t>(259, c.target.size()));
            const size_t tagged = name.size() - folder.size() - std::strlen(c.extension);
            EXPECT_EQ(NameBeside(upper.c_str(), attempt).substr(folder.size(), tagged), name.substr(folder.size(), tagged));
            names.insert(name);
        }
        EXPECT_GT(names.size(), 50u) << "the attempts' names differ";
    }
    EXPECT_NE(NameBeside("C:\\house.jpg", 0), NameBeside("C:\\house2.jpg", 0));
    EXPECT_EQ(NameBeside("C:\\x\\", 0), "");
    const std::string deepest = "C:\\" + std::string(253, 'd') + "\\ab";
    EXPECT_EQ(NameBeside(deepest.c_str(), 0), "") << "no room for a name";
}

// Under a double-byte code page a backslash byte that ends a character is
// part of the name: "表" is 0x95 0x5C in code page 932.
TEST(CodePage932, ATemporaryKeepsEveryCharacterWhole)
{
    if (!std::getenv("QUARL_CODE_PAGE_932"))
        GTEST_SKIP() << "run by its own entry, under code page 932";
    ASSERT_EQ(GetACP(), 932u);
    const std::string folder = "C:\\\x95\x5C\\";   // a folder named 表
    const std::string target = folder + "\x95\x5C.qef";   // 表.qef
    const std::string name = NameBeside(target.c_str(), 0);
    EXPECT_EQ(name.substr(0, folder.size() + 2), folder + ".~") << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".qef") << name;
    // A file named 表 alone has a name to stand beside.
    EXPECT_EQ(NameBeside("C:\\x\\\x95\x5C", 0).substr(0, 7), "C:\\x\\.~");
}

// Each way of replacing a file, on a full disk, on a read-only target and
// when it works: a failure leaves the old bytes and no other file.
TEST(FileReplacement, AFailedReplacementKeepsTheOldFileAndLeavesNothing)
{
    const std::string old = Pattern(10000, 'a');
    const std::string source = Pattern(20000, 'q');
    const std::string reply = Pattern(12000, 'r');
    enum class Trouble { None, FullDisk, ReadOnly };
    const struct {
        const char* what;
        bool (*replace)(const std::string& target, const std::string& source);
        std::string expected;
    } writers[] = {
        {"the bytes given",
         [](const std::string& target, const std::string& from) {
             return ReplaceFileWithBytes(target.c_str(), from.data(), from.size());
         },
         source},
        {"a copy of a file",
         [](const std::string& target, const std::string& from) {
             const std::string copied = target.substr(0, target.rfind('\\')) + "\\..\\source.bin";
             return WriteWholeFile(copied, from) && ReplaceFileWithCopyOf(target.c_str(), copied.c_str());
         },
         source},
        // A reply over the start of a copy: the old file's later bytes stay.
        {"a reply over the old file's start",
         [](const std::string& target, const std::string&) {
             FileReplacement staged;
             const std::string start = Pattern(6000, 'r');
             return BeginFileReplacement(&staged, target.c_str(), ReplacementStart::CopyOfTarget) &&
                    FinishFileReplacement(&staged, WriteReplacementBytes(&staged, start.data(), start.size()));
         },
         Pattern(6000, 'r') + old.substr(6000)},
        // A reply longer than the old file.
        {"a reply longer than the old file",
         [](const std::string& target, const std::string&) {
             FileReplacement staged;
             const std::string longer = Pattern(12000, 'r');
             return BeginFileReplacement(&staged, target.c_str(), ReplacementStart::CopyOfTarget) &&
                    FinishFileReplacement(&staged, WriteReplacementBytes(&staged, longer.data(), longer.size()));
         },
         reply},
    };
    for (const auto& w : writers)
        for (const Trouble trouble : {Trouble::None, Trouble::FullDisk, Trouble::ReadOnly}) {
            SCOPED_TRACE(std::string(w.what) + (trouble == Trouble::FullDisk   ? ", full disk"
                                                : trouble == Trouble::ReadOnly ? ", read-only"
                                                                               : ""));
            TempDir dir;
            const std::string folder = dir.file("user");
            ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
            const std::string target = folder + "\\design.dat";
            ASSERT_TRUE(WriteWholeFile(target, old));
            if (trouble == Trouble::ReadOnly)
                SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
            bool replaced = false;
            {
                // Room for the old file's copy, not for anything longer.
                FullDisk full(trouble == Trouble::FullDisk ? folder : std::string(), 10000);
                replaced = w.replace(target, source);
            }
            const bool fails = trouble != Trouble::None && !(trouble == Trouble::FullDisk && w.expected.size() <= 10000);
            EXPECT_EQ(replaced, !fails);
            EXPECT_TRUE(ReadWholeFile(target) == (fails ? old : w.expected));
            EXPECT_EQ(NamesInFolder(folder), std::set<std::string>{"design.dat"});
            SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
}

// A writer that fills in a length once the bytes after it are written: the
// bytes around it stay and the writing goes on at the end.
TEST(FileReplacement, BytesWrittenOverEarlierOnesKeepTheRest)
{
    const std::string body = Pattern(15000, 'b');
    const std::string tail = Pattern(700, 't');
    for (const size_t position : {size_t(0), size_t(7000), body.size() - 4}) {
        SCOPED_TRACE(position);
        TempDir dir;
        const std::string target = dir.file("estimate.QEF");
        ASSERT_TRUE(WriteWholeFile(target, "old"));
        FileReplacement staged;
        ASSERT_TRUE(BeginFileReplacement(&staged, target.c_str()));
        const bool written = WriteReplacementBytes(&staged, body.data(), body.size()) &&
                             WriteReplacementBytesAt(&staged, position, "LEN!", 4) &&
                             WriteReplacementBytes(&staged, tail.data(), tail.size());
        EXPECT_TRUE(written);
        ASSERT_TRUE(FinishFileReplacement(&staged, written));
        std::string expected = body + tail;
        expected.replace(position, 4, "LEN!");
        EXPECT_TRUE(ReadWholeFile(target) == expected);
        EXPECT_EQ(NamesInFolder(dir.path()), std::set<std::string>{"estimate.QEF"});
    }
}

TEST(FileReplacement, ATargetOfTheLongestPathIsReplaced)
{
    TempDir dir;
    const std::string folder = LongestPathFolder(dir.path(), 12);
    const std::string target = folder + "\\" + "colours1.QCC";
    ASSERT_EQ(target.size(), 259u);
    const std::string bytes = Pattern(432, 'c');
    EXPECT_TRUE(ReplaceFileWithBytes(target.c_str(), bytes.data(), bytes.size()));
    EXPECT_TRUE(ReadWholeFile(target) == bytes);
    const std::string again = Pattern(432, 'd');
    EXPECT_TRUE(ReplaceFileWithBytes(target.c_str(), again.data(), again.size()));
    EXPECT_TRUE(ReadWholeFile(target) == again);
    EXPECT_EQ(NamesInFolder(folder).size(), 1u);
}

// A taken short name is passed over; a folder where nothing can be made
// makes nothing.
TEST(FileReplacement, ATakenNameIsPassedOverAndAMissingFolderRefused)
{
    TempDir dir;
    const std::string target = dir.file("house.bmp");
    ASSERT_TRUE(WriteWholeFile(dir.file("~ouse.bmp"), "someone's"));
    ASSERT_TRUE(CreateDirectoryA(dir.file("~1use.bmp").c_str(), nullptr));
    EXPECT_TRUE(ReplaceFileWithBytes(target.c_str(), "new", 3));
    EXPECT_EQ(ReadWholeFile(target), "new");
    EXPECT_EQ(ReadWholeFile(dir.file("~ouse.bmp")), "someone's");
    EXPECT_EQ(NamesInFolder(dir.path()), (std::set<std::string>{"house.bmp", "~1use.bmp", "~ouse.bmp"}));
    EXPECT_FALSE(ReplaceFileWithBytes(dir.file("missing\\house.bmp").c_str(), "new", 3));
}

namespace {

constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

} // namespace

// A file reached through a link: the file it names takes the new bytes and
// the link stays; a hidden system file stays hidden and system.
TEST(FileReplacement, ALinkStaysALinkAndAFileKeepsItsMarks)
{
    TempDir dir;
    ASSERT_TRUE(CreateDirectoryA(dir.file("Real").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(dir.file("Photos").c_str(), nullptr));
    const std::string real = dir.file("Real\\house.jpg"), link = dir.file("Photos\\house.jpg");
    ASSERT_TRUE(WriteWholeFile(real, "old"));
    ASSERT_TRUE(MakeUnixLink(link, "../Real/house.jpg"));
    ASSERT_EQ(ReadWholeFile(link), "old") << "the link is made";
    const std::string marked = dir.file("Real\\marked.qef");
    ASSERT_TRUE(WriteWholeFile(marked, "old"));
    ASSERT_TRUE(SetFileAttributesA(marked.c_str(), kMarks));
    ASSERT_EQ(GetFileAttributesA(marked.c_str()) & kMarks, kMarks);

    const std::string bytes = Pattern(70000, 'n');
    EXPECT_TRUE(ReplaceFileWithBytes(link.c_str(), bytes.data(), bytes.size()));
    EXPECT_TRUE(ReadWholeFile(real) == bytes) << "the linked file has the new bytes";
    ASSERT_TRUE(WriteWholeFile(real, "later"));
    EXPECT_EQ(ReadWholeFile(link), "later") << "the link still names it";
    {
        FileReplacement reply;
        ASSERT_TRUE(BeginFileReplacement(&reply, link.c_str(), ReplacementStart::CopyOfTarget));
        EXPECT_TRUE(FinishFileReplacement(&reply, WriteReplacementBytes(&reply, "LA", 2)));
    }
    EXPECT_EQ(ReadWholeFile(real), "LAter");
    ASSERT_TRUE(WriteWholeFile(real, "again"));
    EXPECT_EQ(ReadWholeFile(link), "again");

    EXPECT_TRUE(ReplaceFileWithBytes(marked.c_str(), bytes.data(), bytes.size()));
    EXPECT_TRUE(ReadWholeFile(marked) == bytes);
    EXPECT_EQ(GetFileAttributesA(marked.c_str()) & (kMarks | FILE_ATTRIBUTE_READONLY), kMarks);
    EXPECT_EQ(NamesInFolder(dir.file("Real")), (std::set<std::string>{"house.jpg", "marked.qef"}));
    EXPECT_EQ(NamesInFolder(dir.file("Photos")), std::set<std::string>{"house.jpg"});
}

// The save this program starts in a child of itself: half the bytes, then
// the child is killed.
TEST(CutSave, DISABLED_KilledMidway)
{
    const char* target = std::getenv("QUARL_CUT_SAVE_TARGET");
    ASSERT_TRUE(target);
    FileReplacement save;
    ASSERT_TRUE(BeginFileReplacement(&save, target));
    const std::string half = Pattern(300000, 'h');
    ASSERT_TRUE(WriteReplacementBytes(&save, half.data(), half.size()));
    TerminateProcess(GetCurrentProcess(), 7);
}

// A save killed midway leaves the old file whole and its temporary hidden;
// the next save of that file removes it and touches no file of the user's,
// however like a temporary its name looks.
TEST(FileReplacement, TheNextSaveRemovesWhatAKilledOneLeftAndNothingElse)
{
    TempDir dir;
    const std::string target = dir.file("big.qef");
    const std::string old = Pattern(50000, 'o');
    ASSERT_TRUE(WriteWholeFile(target, old));
    const std::set<std::string> users = {"~.qef", "~ig.qef", "1.qef", ".~big.qef", ".~0123ABCD.qef"};
    for (const std::string& name : users)
        ASSERT_TRUE(WriteWholeFile(dir.file(name), "the user's " + name));
    ASSERT_TRUE(SetFileAttributesA(dir.file(".~0123ABCD.qef").c_str(), FILE_ATTRIBUTE_HIDDEN));
    std::set<std::string> before = users;
    before.insert("big.qef");

    char program[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
    for (int kill = 0; kill < 2; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_EQ(RunTestCaseApart(program, "CutSave.DISABLED_KilledMidway", "QUARL_CUT_SAVE_TARGET", target), 7)
            << "the child was killed in its save";
        EXPECT_TRUE(ReadWholeFile(target) == old) << "the old file is whole";
        std::set<std::string> left;
        for (const std::string& name : NamesInFolder(dir.path()))
            if (!before.count(name))
                left.insert(name);
        ASSERT_EQ(left.size(), 1u) << "one temporary is left";
        const std::string leftover = *left.begin();
        EXPECT_EQ(leftover.rfind(".~", 0), 0u) << leftover;
        EXPECT_TRUE(GetFileAttributesA(dir.file(leftover).c_str()) & FILE_ATTRIBUTE_HIDDEN) << leftover;
        EXPECT_EQ(ReadWholeFile(dir.file(leftover)).size(), 300000u) << "the cut save's half";
    }
    const std::string bytes = Pattern(60000, 'n');
    EXPECT_TRUE(ReplaceFileWithBytes(target.c_str(), bytes.data(), bytes.size()));
    EXPECT_TRUE(ReadWholeFile(target) == bytes);
    EXPECT_EQ(NamesInFolder(dir.path()), before) << "nothing left, the user's files there";
    for (const std::string& name : users)
        EXPECT_EQ(ReadWholeFile(dir.file(name)), "the user's " + name);
}
