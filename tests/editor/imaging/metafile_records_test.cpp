// Metafiles laid out here byte by byte, whole and damaged: the whole ones are
// drawn, every damaged one is refused before GDI plays a record of it (a
// record that cannot move the player on would hang it, one past the bytes
// would crash it; the test's timeout catches the first).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/image_files.h"
#include "editor/imaging/image_kit.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
void Set16(Bytes& b, size_t at, uint32_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
void Set32(Bytes& b, size_t at, uint32_t v) { Set16(b, at, v & 0xFFFF), Set16(b, at + 2, v >> 16); }

// A plain metafile of 70 bytes (35 words): window 40 x 30, a red brush, a
// rectangle from (10, 5) to (20, 15), the end record.
//   0 header  18 window extent  28 brush  42 select  50 rectangle  64 end
Bytes PlainMetafile()
{
    Bytes b;
    Put16(b, 1), Put16(b, 9), Put16(b, 0x0300);  // in memory, 9 header words, version
    Put32(b, 35);                                // whole file in words
    Put16(b, 1), Put32(b, 7), Put16(b, 0);       // objects, longest record, unused
    Put32(b, 5), Put16(b, 0x020C), Put16(b, 30), Put16(b, 40);
    Put32(b, 7), Put16(b, 0x02FC), Put16(b, 0), Put32(b, 0x0000FF), Put16(b, 0);
    Put32(b, 4), Put16(b, 0x012D), Put16(b, 0);
    Put32(b, 7), Put16(b, 0x041B), Put16(b, 15), Put16(b, 20), Put16(b, 5), Put16(b, 10);
    Put32(b, 3), Put16(b, 0);
    return b;
}

// The same metafile behind a 22-byte placeable header boxing 40 x 30 points.
Bytes PlaceableMetafile()
{
    Bytes b;
    Put32(b, 0x9AC6CDD7), Put16(b, 0);
    Put16(b, 0), Put16(b, 0), Put16(b, 40), Put16(b, 30);
    Put16(b, 72), Put32(b, 0);
    uint32_t check = 0;
    for (size_t i = 0; i < b.size(); i += 2)
        check ^= uint32_t(b[i]) | uint32_t(b[i + 1]) << 8;
    Put16(b, check);
    const Bytes plain = PlainMetafile();
    b.insert(b.end(), plain.begin(), plain.end());
    return b;
}

// An enhanced metafile of 168 bytes, bounds (0, 0)-(39, 29), the same red rectangle.
//   0 header  88 brush  112 select  124 rectangle  148 end
Bytes EnhancedMetafile()
{
    Bytes b;
    Put32(b, 1), Put32(b, 88);
    Put32(b, 0), Put32(b, 0), Put32(b, 39), Put32(b, 29);      // bounds in pixels
    Put32(b, 0), Put32(b, 0), Put32(b, 1000), Put32(b, 750);   // frame in 0.01 mm
    Put32(b, 0x464D4520), Put32(b, 0x10000);                   // " EMF", version
    Put32(b, 168), Put32(b, 5), Put16(b, 2), Put16(b, 0);      // bytes, records, handles
    Put32(b, 0), Put32(b, 0), Put32(b, 0);                     // no description, no palette
    Put32(b, 1000), Put32(b, 1000), Put32(b, 250), Put32(b, 250);  // device pixels and millimetres
    Put32(b, 39), Put32(b, 24), Put32(b, 1), Put32(b, 0), Put32(b, 0x0000FF), Put32(b, 0);
    Put32(b, 37), Put32(b, 12), Put32(b, 1);
    Put32(b, 43), Put32(b, 24), Put32(b, 10), Put32(b, 5), Put32(b, 20), Put32(b, 15);
    Put32(b, 14), Put32(b, 20), Put32(b, 0), Put32(b, 16), Put32(b, 20);
    return b;
}

Bytes Cut(Bytes b, size_t bytes)
{
    b.resize(b.size() - bytes);
    return b;
}

class MetafileRecordsTest : public ::testing::Test {
protected:
    // The kit's reading of the bytes as a file of the given name.
    HGLOBAL Read(const Bytes& bytes, const char* name, uint32_t* width, uint32_t* height)
    {
        const std::string path = dir_.file(name);
        EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
        return KitReadMetafile(path.c_str(), width, height, 100, 100, 0, 0);
    }
    TempDir dir_;
};

TEST_F(MetafileRecordsTest, WholeFilesAreDrawnAtTheirSize)
{
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {
        {"plain.wmf", PlainMetafile()},
        {"placeable.wmf", PlaceableMetafile()},
        {"enhanced.emf", EnhancedMetafile()},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        uint32_t width = 0, height = 0;
        HGLOBAL block = Read(f.bytes, f.name, &width, &height);
        ASSERT_NE(block, nullptr) << DescribeImageError(KitLastError());
        EXPECT_EQ(width, 40u);
        EXPECT_EQ(height, 30u);
        const auto* rgb = static_cast<const uint8_t*>(block);
        const uint8_t* inside = rgb + (10 * 40 + 15) * 3;
        const uint8_t* outside = rgb + (25 * 40 + 32) * 3;
        EXPECT_EQ(inside[0], 255);
        EXPECT_EQ(inside[1], 0);
        EXPECT_EQ(inside[2], 0);
        EXPECT_EQ(outside[0] & outside[1] & outside[2], 255);
        GlobalFree(block);
    }
}

TEST_F(MetafileRecordsTest, DamagedFilesAreRefusedBeforeTheyArePlayed)
{
    using Damage = std::function<Bytes()>;
    const auto wmf = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = PlainMetafile(); change(b); return b; };
    };
    const auto placeable = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = PlaceableMetafile(); change(b); return b; };
    };
    const auto emf = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = EnhancedMetafile(); change(b); return b; };
    };
    const struct {
        const char* what;
        const char* name;
        Damage bytes;
    } cases[] = {
        {"enhanced record of 0 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 128, 0); })},
        {"enhanced record of 1 byte", "a.emf", emf([](Bytes& b) { Set32(b, 128, 1); })},
        {"enhanced record of 2 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 128, 2); })},
        {"enhanced record of 3 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 128, 3); })},
        {"enhanced record of 4 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 128, 4); })},
        {"enhanced record not of whole words", "a.emf", emf([](Bytes& b) { Set32(b, 128, 26); })},
        {"enhanced end record of 0 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 152, 0); })},
        {"enhanced record past the file", "a.emf", emf([](Bytes& b) { Set32(b, 128, 0x1000); })},
        {"enhanced record of 2^31 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 128, 0x80000000); })},
        {"enhanced header shorter than its fields", "a.emf", emf([](Bytes& b) { Set32(b, 4, 8); })},
        {"enhanced header of 0 bytes", "a.emf", emf([](Bytes& b) { Set32(b, 4, 0); })},
        {"enhanced total above the file", "a.emf", emf([](Bytes& b) { Set32(b, 48, 172); })},
        {"enhanced total below the file", "a.emf", emf([](Bytes& b) { Set32(b, 48, 148); })},
        {"enhanced file cut inside its end record", "a.emf", [] { return Cut(EnhancedMetafile(), 8); }},
        {"enhanced file cut, total cut with it", "a.emf",
         [] { Bytes b = Cut(EnhancedMetafile(), 8); Set32(b, 48, 160); return b; }},
        {"enhanced file without an end record", "a.emf",
         [] { Bytes b = Cut(EnhancedMetafile(), 20); Set32(b, 48, 148), Set32(b, 52, 4); return b; }},
        {"enhanced end record of another type", "a.emf", emf([](Bytes& b) { Set32(b, 148, 10); })},
        {"record of 0 words", "a.wmf", wmf([](Bytes& b) { Set32(b, 50, 0); })},
        {"record of 1 word", "a.wmf", wmf([](Bytes& b) { Set32(b, 50, 1); })},
        {"record of 2 words", "a.wmf", wmf([](Bytes& b) { Set32(b, 50, 2); })},
        {"record of 2^31 words", "a.wmf", wmf([](Bytes& b) { Set32(b, 50, 0x80000000); })},
        {"end record of 2^31 words", "a.wmf", wmf([](Bytes& b) { Set32(b, 64, 0x80000000); })},
        {"record past the file", "a.wmf", wmf([](Bytes& b) { Set32(b, 50, 11); })},
        {"file cut inside its last record", "a.wmf", [] { return Cut(PlainMetafile(), 2); }},
        {"file cut inside its last record, total cut with it", "a.wmf",
         [] { Bytes b = Cut(PlainMetafile(), 2); Set32(b, 6, 34); return b; }},
        {"file cut inside a drawing record", "a.wmf",
         [] { Bytes b = Cut(PlainMetafile(), 10); Set32(b, 6, 30); return b; }},
        {"total above the file", "a.wmf", wmf([](Bytes& b) { Set32(b, 6, 36); })},
        {"total below the file", "a.wmf", wmf([](Bytes& b) { Set32(b, 6, 34); })},
        {"total of 0 words", "a.wmf", wmf([](Bytes& b) { Set32(b, 6, 0); })},
        {"file without an end record", "a.wmf",
         [] { Bytes b = Cut(PlainMetafile(), 6); Set32(b, 6, 32); return b; }},
        {"placeable total counted from the box header", "a.wmf", placeable([](Bytes& b) { Set32(b, 22 + 6, 46); })},
        {"placeable record of 0 words", "a.wmf", placeable([](Bytes& b) { Set32(b, 22 + 50, 0); })},
        {"placeable record of 2^31 words", "a.wmf", placeable([](Bytes& b) { Set32(b, 22 + 50, 0x80000000); })},
        {"placeable file cut inside its last record", "a.wmf",
         [] { Bytes b = Cut(PlaceableMetafile(), 2); Set32(b, 22 + 6, 34); return b; }},
        {"placeable file without an end record", "a.wmf",
         [] { Bytes b = Cut(PlaceableMetafile(), 6); Set32(b, 22 + 6, 32); return b; }},
        {"placeable box over a header of 8 words", "a.wmf", placeable([](Bytes& b) { Set16(b, 22 + 2, 8); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t width = 7, height = 7;
        HGLOBAL block = Read(c.bytes(), c.name, &width, &height);
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(KitLastError(), ImageError::Damaged) << DescribeImageError(KitLastError());
        EXPECT_EQ(width, 0u);
        EXPECT_EQ(height, 0u);
        if (block)
            GlobalFree(block);
    }
}

TEST_F(MetafileRecordsTest, ADamagedMetafileConvertsToNothingLikeAnyDamagedPicture)
{
    const std::string target = dir_.file("preview.bmp");
    ASSERT_TRUE(WriteWholeFile(target, std::string("kept")));
    // A drawing record of 0 bytes (enhanced) or 0 words (plain): a player repeats it for ever.
    const struct {
        const char* name;
        Bytes bytes;
        size_t recordAt;
    } files[] = {{"loop.emf", EnhancedMetafile(), 124 + 4}, {"loop.wmf", PlainMetafile(), 50}};
    for (const auto& f : files) {
        const char* name = f.name;
        SCOPED_TRACE(name);
        Bytes bytes = f.bytes;
        Set32(bytes, f.recordAt, 0);
        const std::string source = dir_.file(name);
        ASSERT_TRUE(WriteWholeFile(source, bytes.data(), bytes.size()));
        EXPECT_FALSE(ConvertImageToBitmap(source.c_str(), target.c_str()));
        EXPECT_EQ(UnreadableImageFile, 0);
        EXPECT_EQ(ConvertedImageWidth, 0);
        EXPECT_EQ(ReadWholeFile(target), "kept");
    }
}

}  // namespace
