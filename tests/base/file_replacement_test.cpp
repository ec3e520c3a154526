// A user's file replaced through the base's routine: on a full disk or a
// read-only target the old file stays byte for byte and nothing is left
// beside it; the temporary's name is never longer than the target's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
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

TEST(FileReplacement, TheTemporaryHasAShortNameInTheTargetsFolder)
{
    const struct {
        const char* target;
        int attempt;
        const char* name;
    } cases[] = {
        {"C:\\photos\\house.jpg", 0, "C:\\photos\\~ouse.jpg"},
        {"C:\\photos\\house.jpg", 1, "C:\\photos\\~1use.jpg"},
        {"C:\\photos\\house.jpg", 12, "C:\\photos\\~12se.jpg"},
        {"C:\\photos\\house.jpg", 1234, "C:\\photos\\~1234.jpg"},
        {"C:\\photos\\house.jpg", 12345, "C:\\photos\\12345.jpg"},
        {"C:\\a.b", 0, "C:\\~.b"},
        {"C:\\a.b", 7, "C:\\7.b"},
        {"C:\\x\\README", 0, "C:\\x\\~EADME"},
        {"C:\\x\\.profile", 0, "C:\\x\\~profile"},
        {"Z:/tmp/list.QCC", 0, "Z:/tmp/~ist.QCC"},
        {"C:estimate.QEF", 0, "C:~stimate.QEF"},
        {"C:\\x\\", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + std::to_string(c.attempt));
        const std::string name = NameBeside(c.target, c.attempt);
        EXPECT_EQ(name, c.name);
        EXPECT_LE(name.size(), std::strlen(c.target));
    }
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
