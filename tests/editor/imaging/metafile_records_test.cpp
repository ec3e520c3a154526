// Metafiles laid out here byte by byte, whole and damaged: the whole ones are
// drawn, every damaged one is refused before GDI plays a record of it (a
// record that cannot move the player on would hang it, one past the bytes or
// with a count, offset or object index reaching past its record would crash
// it or draw from other memory; the test's timeout catches a hang).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/image_files.h"
#include "editor/imaging/image_kit.h"
#include "support/metafile_bytes.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
// Overwrites in place, so the offsets in the layout notes of the builders stay valid; `at` and the
// byte after it must already exist in `b`.
void Set16(Bytes& b, size_t at, uint32_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
void Set32(Bytes& b, size_t at, uint32_t v) { Set16(b, at, v & 0xFFFF), Set16(b, at + 2, v >> 16); }

// A plain metafile of 70 bytes (35 words): window 40 x 30, a red brush, a
// rectangle from (10, 5) to (20, 15), the end record.
//   0 header  18 window extent  28 brush  42 select  50 rectangle  64 end
Bytes PlainMetafile()
{
    Bytes b;
    Put16(b, 1), Put16(b, 9), Put16(b, 0x0300);  // in memory, 9 header words, version
    // Sizes here are in 16-bit words: header 9, records 5 + 7 + 4 + 7 + 3, together 35. Adding or
    // growing a record means changing this total, and the longest record below if it passes 7.
    Put32(b, 35);                                // whole file in words
    Put16(b, 1), Put32(b, 7), Put16(b, 0);       // objects, longest record, unused
    // A record is its length in words, itself included, then a function number, then the call's
    // arguments in reverse: height 30 before width 40.
    Put32(b, 5), Put16(b, 0x020C), Put16(b, 30), Put16(b, 40);
    // A colour holds red in its low byte, so 0x0000FF is red.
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
    // Left, top, right, bottom, followed by 72 units to the inch: 40 x 30 units are then 40 x 30
    // points.
    Put16(b, 0), Put16(b, 0), Put16(b, 40), Put16(b, 30);
    Put16(b, 72), Put32(b, 0);
    // The checksum is the exclusive or of the ten 16-bit words before it. It covers the box header
    // alone, so changes to the metafile behind it leave it valid.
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
    // The frame is 10 x 7.5 mm, and the device line below gives 1000 pixels over 250 mm, 4 to the
    // millimetre, so the frame also comes out as 40 x 30 pixels.
    Put32(b, 0), Put32(b, 0), Put32(b, 1000), Put32(b, 750);   // frame in 0.01 mm
    Put32(b, 0x464D4520), Put32(b, 0x10000);                   // " EMF", version
    // 88 + 24 + 12 + 24 + 20 = 168 bytes in five records. Slot 0 of the object table belongs to
    // the metafile itself, so two handles leave room for one brush, in slot 1.
    Put32(b, 168), Put32(b, 5), Put16(b, 2), Put16(b, 0);      // bytes, records, handles
    Put32(b, 0), Put32(b, 0), Put32(b, 0);                     // no description, no palette
    Put32(b, 1000), Put32(b, 1000), Put32(b, 250), Put32(b, 250);  // device pixels and millimetres
    Put32(b, 39), Put32(b, 24), Put32(b, 1), Put32(b, 0), Put32(b, 0x0000FF), Put32(b, 0);
    Put32(b, 37), Put32(b, 12), Put32(b, 1);
    // Unlike the plain format, lengths are in bytes and the corners stand in natural order: left,
    // top, right, bottom.
    Put32(b, 43), Put32(b, 24), Put32(b, 10), Put32(b, 5), Put32(b, 20), Put32(b, 15);
    Put32(b, 14), Put32(b, 20), Put32(b, 0), Put32(b, 16), Put32(b, 20);
    return b;
}

// An enhanced metafile of 40 x 30 with a record of each common kind, four
// object slots: red squares by a polygon and a 16-bit poly-polygon, a green
// region fill, a blue 2 x 2 bitmap stretched to 8 x 8 at (30, 20), text at (2, 17), a
// comment. Each case below changes one record; `at` names it.
namespace emf {
// The order must match Records(), because With() uses the value as an index into that list. A
// record added to one has to be added to the other at the same place. Count comes after the last
// record and names none. The plain list further down works the same way.
enum class At { Clip, Brush, Select, NoPen, Square, Squares, Green, Fill, Bitmap, Text, Note, Delete, Pen, Count };

MetafileBytes Brush(uint32_t slot, uint32_t colour, uint32_t style = 0, uint32_t hatch = 0)
{
    // The slot says where the new object goes; the metafile's own slot 0 is not free for it. Style
    // 0 is solid and 2 is hatched, where `hatch` picks the pattern.
    return EnhancedRecord(39, Fields().longs({slot, style, colour, hatch}));
}
MetafileBytes Polygon(uint32_t count)
{
    // The four points are fixed and `count` is just what the record claims, so 4 is true and 5
    // reaches one point past the record. The first four numbers are the bounds.
    return EnhancedRecord(3, Fields().longs({2, 2, 9, 9, count, 2, 2, 9, 2, 9, 9, 2, 9}));
}
MetafileBytes Squares(uint32_t polygons, uint32_t points, uint32_t first)
{
    Fields f;
    // `first` is the point count of the first polygon and 4 that of the second; they share out the
    // eight points below. With `first` at 5 the polygons want 9 points of the 8 stored.
    f.longs({12, 2, 18, 16, polygons, points, first, 4});
    f.words({12, 2, 18, 2, 18, 8, 12, 8, 12, 10, 18, 10, 18, 16, 12, 16});
    return EnhancedRecord(91, f);
}
MetafileBytes Fill(uint32_t brush, uint32_t rectangles, uint32_t headerBytes = 32)
{
    Fields f;
    // 48 is the size of the region data: a 32-byte header and one rectangle of 16. It stays 48
    // whatever `rectangles` and `headerBytes` claim, so 5 rectangles would need 80 bytes where 16
    // are present.
    f.longs({22, 2, 28, 8, 48, brush});
    f.longs({headerBytes, 1, rectangles, 16, 22, 2, 28, 8, 22, 2, 28, 8});
    return EnhancedRecord(71, f);
}
// Bitmap fields: header offset, its length, rows offset, their length.
MetafileBytes Bitmap(uint32_t headerAt, uint32_t headerBytes, uint32_t bitsAt, uint32_t bitsBytes,
                     MetafileBytes dib = SolidDib(2, 2, 0x0000FF))
{
    Fields f;
    // Bounds, target corner, source corner and size, the four arguments, colour use, copy
    // operation, target size: 18 numbers, 72 bytes. With the record's 8 bytes of type and length
    // the bitmap begins at offset 80.
    f.longs({30, 20, 37, 27, 30, 20, 0, 0, 2, 2, headerAt, headerBytes, bitsAt, bitsBytes, 0, 0x00CC0020, 8, 8});
    return EnhancedRecord(81, f.raw(dib));
}
MetafileBytes Bitmap() { return Bitmap(80, 40, 120, 16); }
// Characters, their offset, the spacing's offset: "Hi" at 76, spacing at 80.
MetafileBytes Text(uint32_t chars, uint32_t textAt, uint32_t spacingAt)
{
    Fields f;
    // 17 numbers of 4 bytes after the 8 of type and length put the characters at 76. Two 16-bit
    // characters take 4 bytes, so the spacing starts at 80 and the record ends at 88, which makes
    // a spacing offset of 88 the first that lies outside.
    f.longs({0, 0, 39, 29, 1, 0, 0, 2, 17, chars, textAt, 0, 0, 0, 0, 0, spacingAt});
    f.words({'H', 'i'}).longs({6, 6});
    return EnhancedRecord(84, f);
}
// An extended pen in `slot`: no bitmap, width 1, the brush style given, no style entries.
MetafileBytes Pen(uint32_t slot, uint32_t brushStyle)
{
    // 0x12345678 stands in the pen's hatch field. A solid brush style ignores it; style 6 would
    // have it taken as the address of a bitmap, which a file cannot supply.
    return EnhancedRecord(95, Fields().longs({slot, 0, 0, 0, 0, 0, 1, brushStyle, 0, 0x12345678, 0}));
}
// The record holds 4 bytes of comment whatever `bytes` says: 4 fits, 5 runs one over, and
// 0xFFFFFFFF added to an offset wraps around in 32 bits.
MetafileBytes Note(uint32_t bytes) { return EnhancedRecord(70, Fields().u32(bytes).longs({0x74736574})); }

std::vector<MetafileBytes> Records()
{
    // Order matters beyond the index: a brush is made before it is selected, the red one stays
    // selected for both polygon records, and slot 2 is deleted before the pen reuses it.
    return {
        EnhancedRecord(75, Fields().longs({0, 5})),          // clip to the whole picture
        Brush(1, 0x0000FF),
        EnhancedRecord(37, Fields().u32(1)),
        EnhancedRecord(37, Fields().u32(0x80000008)),        // the stock empty pen
        Polygon(4),
        Squares(2, 8, 4),
        Brush(2, 0x00FF00),
        Fill(2, 1),
        Bitmap(),
        Text(2, 76, 80),
        Note(4),
        EnhancedRecord(40, Fields().u32(2)),
        Pen(2, 0),                                             // a solid pen, not selected
    };
}

// Four slots count the metafile's own slot 0, so 1 to 3 can hold objects and 4 is the first index
// out of range.
Bytes File(std::vector<MetafileBytes> records) { return EnhancedFile(records, 4, 40, 30); }
Bytes With(At at, MetafileBytes record)
{
    std::vector<MetafileBytes> records = Records();
    records[size_t(at)] = std::move(record);
    return File(records);
}
}  // namespace emf

// The same picture as a plain metafile of 40 x 30 with four object slots.
namespace wmf {
enum class At { Brush, Select, Pen, SelectPen, Square, Squares, Region, Green, Fill, Bitmap, Text, ExtText, Delete, Again, Count };

MetafileBytes Brush(uint32_t colour, uint32_t style = 0, uint32_t hatch = 0)
{
    // No slot is given: a plain metafile puts a new object in the lowest free slot, so the slot
    // numbers noted in Records() follow from the order of the records that make objects.
    return PlainRecord(0x02FC, Fields().u16(style).u32(colour).u16(hatch));
}
MetafileBytes Select(uint32_t slot) { return PlainRecord(0x012D, Fields().u16(slot)); }
MetafileBytes Polygon(uint32_t function, uint32_t count)
{
    return PlainRecord(function, Fields().words({count, 2, 2, 9, 2, 9, 9, 2, 9}));
}
MetafileBytes Squares(uint32_t first)
{
    Fields f;
    // There is no total of points as in the enhanced record, so the counts have to be held against
    // the record's length: 5 + 4 wants 9 points where 8 are stored.
    f.words({2, first, 4, 12, 2, 18, 2, 18, 8, 12, 8, 12, 10, 18, 10, 18, 16, 12, 16});
    return PlainRecord(0x0538, f);
}
// One scan from y 2 to 8 with x from 22 to 28; `scans` and `values` as given.
MetafileBytes Region(uint32_t scans, uint32_t values)
{
    Fields f;
    // 34 is the region's size in bytes: 22 up to and including the bounds, 12 for the one scan.
    // The scan gives its number of x values, top, bottom, the values, and the number again, so
    // `values` is written at both ends.
    f.words({0, 6}).u32(0).words({34, scans, 2, 22, 2, 28, 8});
    f.words({values, 2, 8, 22, 28, values});
    return PlainRecord(0x06FF, f);
}
// Stretches the packed bitmap over 8 x 8 at (30, 20).
MetafileBytes Bitmap(MetafileBytes dib = SolidDib(2, 2, 0x0000FF))
{
    // The arguments run backwards: source height and width, source y and x, then target height,
    // width, y and x. The bitmap follows them directly, with no offsets to find its header or rows
    // by.
    return PlainRecord(0x0F43, Fields().u32(0x00CC0020).words({0, 2, 2, 0, 0, 8, 8, 20, 30}).raw(dib));
}
// Both characters share one word, and y and x follow the string, so a reader has to know the
// string's length to find them. 40 characters would take 20 words where one is stored.
MetafileBytes Text(uint32_t chars) { return PlainRecord(0x0521, Fields().words({chars, 'H' | 'i' << 8, 17, 2})); }
MetafileBytes ExtText(uint32_t chars)
{
    // The string is rounded up to whole words and one spacing per character follows. With 3
    // characters the string would swallow the first 6, leaving one word for three spacings.
    return PlainRecord(0x0A32, Fields().words({17, 2, chars, 0, 'H' | 'i' << 8, 6, 6}));
}

std::vector<MetafileBytes> Records()
{
    // The objects fill slots 0 to 3 in order. Deleting slot 3 is what lets the last brush fit: put
    // another brush in place of the delete and it is the fifth object of four slots.
    return {
        Brush(0x0000FF),                                                    // slot 0
        Select(0),
        PlainRecord(0x02FA, Fields().words({5, 0, 0}).u32(0)),              // slot 1: the empty pen
        Select(1),
        Polygon(0x0324, 4),
        Squares(4),
        Region(1, 2),                                                       // slot 2
        Brush(0x00FF00),                                                    // slot 3
        PlainRecord(0x0228, Fields().words({3, 2})),                        // brush, region
        Bitmap(),
        Text(2),
        ExtText(2),
        PlainRecord(0x01F0, Fields().u16(3)),
        Brush(0x00FF00),                                                    // slot 3 again
    };
}

Bytes File(const std::vector<MetafileBytes>& records, uint32_t objects = 4)
{
    return PlainFile(records, objects, 40, 30);
}
Bytes With(At at, MetafileBytes record)
{
    std::vector<MetafileBytes> records = Records();
    records[size_t(at)] = std::move(record);
    return File(records);
}
}  // namespace wmf

Bytes Cut(Bytes b, size_t bytes)
{
    // Leaves the totals in the header as they were; cases that want those to agree patch them
    // afterwards. `bytes` must not exceed the size, since the subtraction would wrap.
    b.resize(b.size() - bytes);
    return b;
}

// Puts metafiles on disk and reads them back through the kit, which takes a path. GoogleTest makes
// a new fixture for each test, so each gets its own TempDir object.
class MetafileRecordsTest : public ::testing::Test {
protected:
    // The kit's reading of the bytes as a file of the given name.
    HGLOBAL Read(const Bytes& bytes, const char* name, uint32_t* width, uint32_t* height)
    {
        const std::string path = dir_.file(name);
        EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
        // Null means refused. A block returned belongs to the caller, and the tests give it back
        // with GlobalFree.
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
        // Pixel (15, 10), within the rectangle from (10, 5) to (20, 15); the other one, (32, 25),
        // lies outside. Rows are 40 * 3 = 120 bytes with no padding, top row first.
        const uint8_t* inside = rgb + (10 * 40 + 15) * 3;
        const uint8_t* outside = rgb + (25 * 40 + 32) * 3;
        EXPECT_EQ(inside[0], 255);
        EXPECT_EQ(inside[1], 0);
        EXPECT_EQ(inside[2], 0);
        EXPECT_EQ(outside[0] & outside[1] & outside[2], 255);
        GlobalFree(block);
    }
}

TEST_F(MetafileRecordsTest, RecordsOfEachKindAreDrawn)
{
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {{"kinds.emf", emf::File(emf::Records())}, {"kinds.wmf", wmf::File(wmf::Records())}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        uint32_t width = 0, height = 0;
        HGLOBAL block = Read(f.bytes, f.name, &width, &height);
        ASSERT_NE(block, nullptr) << DescribeImageError(KitLastError());
        ASSERT_EQ(width, 40u);
        ASSERT_EQ(height, 30u);
        const auto* rgb = static_cast<const uint8_t*>(block);
        // Packs red into the high byte, the reverse of a metafile colour: brush 0x0000FF is
        // expected here as 0xFF0000. The bitmap made by SolidDib with 0x0000FF is expected as
        // blue, the same number on both sides.
        const auto pixel = [rgb](int x, int y) {
            const uint8_t* p = rgb + (y * 40 + x) * 3;
            return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        };
        EXPECT_EQ(pixel(5, 5), 0xFF0000u) << "polygon";
        EXPECT_EQ(pixel(15, 5), 0xFF0000u) << "poly-polygon, first";
        EXPECT_EQ(pixel(15, 13), 0xFF0000u) << "poly-polygon, second";
        EXPECT_EQ(pixel(25, 5), 0x00FF00u) << "region";
        EXPECT_EQ(pixel(33, 23), 0x0000FFu) << "bitmap";
        EXPECT_EQ(pixel(25, 25), 0xFFFFFFu) << "nothing drawn";
        GlobalFree(block);
    }
}

TEST_F(MetafileRecordsTest, RecordsWhoseFieldsReachPastThemAreRefused)
{
    // The high bit marks a stock object, which has no slot in the table. Selecting one is fine, as
    // the whole file does with 0x80000008; deleting one is refused.
    const uint32_t stock = 0x80000000;
    // The bitmap cases patch a whole 2 x 2 bitmap: bytes 0 and 1 are its header's length, 8 and 9
    // its height (E8 03 is 1000), 14 its bits per pixel. At 8 bits a table of 256 colours, 1024
    // bytes, belongs between header and rows.
    const struct {
        const char* what;
        const char* name;
        Bytes bytes;
    } cases[] = {
        // Object indexes against the header's four slots.
        {"brush made in slot 0x7FFF", "a.emf", emf::With(emf::At::Brush, emf::Brush(0x7FFF, 0xFF))},
        {"brush made in slot 4", "a.emf", emf::With(emf::At::Brush, emf::Brush(4, 0xFF))},
        {"brush made in the metafile's own slot 0", "a.emf", emf::With(emf::At::Brush, emf::Brush(0, 0xFF))},
        {"pen made in slot 0x7FFF", "a.emf", emf::With(emf::At::Brush, EnhancedRecord(38, Fields().longs({0x7FFF, 0, 1, 0, 0})))},
        {"font made in slot 9", "a.emf", emf::With(emf::At::Brush, EnhancedRecord(82, Fields().u32(9).raw(Bytes(92, 0))))},
        {"palette made in slot 9", "a.emf", emf::With(emf::At::Brush, EnhancedRecord(49, Fields().u32(9).words({0x300, 1}).u32(0)))},
        {"pattern brush made in slot 9", "a.emf",
         emf::With(emf::At::Brush, EnhancedRecord(94, Fields().longs({9, 0, 32, 40, 72, 16}).raw(SolidDib(2, 2, 0xFF))))},
        {"object selected from slot 0x7FFF", "a.emf", emf::With(emf::At::Select, EnhancedRecord(37, Fields().u32(0x7FFF)))},
        {"object deleted from slot 4", "a.emf", emf::With(emf::At::Delete, EnhancedRecord(40, Fields().u32(4)))},
        {"stock object deleted", "a.emf", emf::With(emf::At::Delete, EnhancedRecord(40, Fields().u32(stock | 5)))},
        {"region filled with a brush of slot 7", "a.emf", emf::With(emf::At::Fill, emf::Fill(7, 1))},
        {"brush of a pattern held at an address", "a.emf", emf::With(emf::At::Brush, emf::Brush(1, 0x12345678, 6))},
        {"brush of hatch style 99", "a.emf", emf::With(emf::At::Brush, emf::Brush(1, 0xFF, 2, 99))},
        {"pen of a pattern held at an address", "a.emf", emf::With(emf::At::Pen, emf::Pen(2, 6))},
        {"pen made in slot 4", "a.emf", emf::With(emf::At::Pen, emf::Pen(4, 0))},
        // Points.
        {"polygon of 0x40000000 points holding 4", "a.emf", emf::With(emf::At::Square, emf::Polygon(0x40000000))},
        {"polygon of 5 points holding 4", "a.emf", emf::With(emf::At::Square, emf::Polygon(5))},
        {"poly-polygon of 0x40000000 polygons", "a.emf", emf::With(emf::At::Squares, emf::Squares(0x40000000, 8, 4))},
        {"poly-polygon of 9 points holding 8", "a.emf", emf::With(emf::At::Squares, emf::Squares(2, 9, 4))},
        {"poly-polygon whose counts add up past its points", "a.emf", emf::With(emf::At::Squares, emf::Squares(2, 8, 5))},
        {"poly-polygon whose first count is 0x7FFFFFFF", "a.emf", emf::With(emf::At::Squares, emf::Squares(2, 8, 0x7FFFFFFF))},
        // Text.
        {"text of 0x7FFFFFFF characters outside the record", "a.emf", emf::With(emf::At::Text, emf::Text(0x7FFFFFFF, 0x10000, 80))},
        {"text of 3 characters holding 2", "a.emf", emf::With(emf::At::Text, emf::Text(3, 76, 80))},
        {"text offset past the record", "a.emf", emf::With(emf::At::Text, emf::Text(2, 0x7FFFFFF0, 80))},
        {"spacing offset past the record", "a.emf", emf::With(emf::At::Text, emf::Text(2, 76, 88))},
        // Bitmaps.
        {"bitmap header past the record", "a.emf", emf::With(emf::At::Bitmap, emf::Bitmap(0x100000, 40, 120, 16))},
        {"bitmap rows past the record", "a.emf", emf::With(emf::At::Bitmap, emf::Bitmap(80, 40, 0x7FFFFFFF, 16))},
        {"bitmap rows shorter than the picture", "a.emf", emf::With(emf::At::Bitmap, emf::Bitmap(80, 40, 120, 8))},
        {"bitmap of 2 x 1000 rows holding 2", "a.emf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[8] = 0xE8, dib[9] = 0x03; return emf::With(emf::At::Bitmap, emf::Bitmap(80, 40, 120, 16, dib)); }()},
        {"bitmap header of 0 bytes", "a.emf", emf::With(emf::At::Bitmap, emf::Bitmap(80, 0, 120, 16))},
        {"bitmap header saying 0x7FFF bytes", "a.emf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[0] = 0xFF, dib[1] = 0x7F; return emf::With(emf::At::Bitmap, emf::Bitmap(80, 40, 120, 16, dib)); }()},
        {"bitmap of a 256-colour table in 40 bytes", "a.emf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[14] = 8; return emf::With(emf::At::Bitmap, emf::Bitmap(80, 40, 120, 16, dib)); }()},
        // Regions, comments, escapes, unknown records.
        {"region of 5 rectangles holding 1", "a.emf", emf::With(emf::At::Fill, emf::Fill(2, 5))},
        {"region header of 0x7FFF bytes", "a.emf", emf::With(emf::At::Fill, emf::Fill(2, 1, 0x7FFF))},
        {"clip region longer than its record", "a.emf", emf::With(emf::At::Clip, EnhancedRecord(75, Fields().longs({48, 5})))},
        {"comment longer than its record", "a.emf", emf::With(emf::At::Note, emf::Note(5))},
        {"comment of 0xFFFFFFFF bytes", "a.emf", emf::With(emf::At::Note, emf::Note(0xFFFFFFFF))},
        {"escape longer than its record", "a.emf", emf::With(emf::At::Note, EnhancedRecord(106, Fields().longs({0x1000, 100})))},
        {"record of an unknown type", "a.emf", emf::With(emf::At::Note, EnhancedRecord(200, Fields().u32(0)))},
        {"second header", "a.emf", emf::With(emf::At::Note, EnhancedRecord(1, Bytes(80, 0)))},

        // Plain: slots against the header's four; a fifth object has no slot.
        {"object selected from slot 4", "a.wmf", wmf::With(wmf::At::Select, wmf::Select(4))},
        {"object selected from slot 0x7FFF", "a.wmf", wmf::With(wmf::At::Select, wmf::Select(0x7FFF))},
        {"object deleted from slot 0x7FFF", "a.wmf", wmf::With(wmf::At::Delete, PlainRecord(0x01F0, Fields().u16(0x7FFF)))},
        {"region filled from slot 9", "a.wmf", wmf::With(wmf::At::Fill, PlainRecord(0x0228, Fields().words({9, 3})))},
        {"fifth object of four slots", "a.wmf", wmf::With(wmf::At::Delete, wmf::Brush(0xFF))},
        {"brush of a pattern held at a handle", "a.wmf", wmf::With(wmf::At::Brush, wmf::Brush(0xFF, 5, 0x1234))},
        // Points.
        {"polygon of 32767 points holding 4", "a.wmf", wmf::With(wmf::At::Square, wmf::Polygon(0x0324, 32767))},
        {"polyline of 5 points holding 4", "a.wmf", wmf::With(wmf::At::Square, wmf::Polygon(0x0325, 5))},
        {"poly-polygon whose counts add up past its points", "a.wmf", wmf::With(wmf::At::Squares, wmf::Squares(5))},
        {"poly-polygon whose first count is 65535", "a.wmf", wmf::With(wmf::At::Squares, wmf::Squares(65535))},
        // Text, bitmaps, regions, escapes, unknown records.
        {"text of 40 characters holding 2", "a.wmf", wmf::With(wmf::At::Text, wmf::Text(40))},
        {"text of 3 characters holding 2", "a.wmf", wmf::With(wmf::At::ExtText, wmf::ExtText(3))},
        {"text of 32767 characters holding 2", "a.wmf", wmf::With(wmf::At::ExtText, wmf::ExtText(32767))},
        {"bitmap of 2 x 1000 rows holding 2", "a.wmf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[8] = 0xE8, dib[9] = 0x03; return wmf::With(wmf::At::Bitmap, wmf::Bitmap(dib)); }()},
        {"bitmap header saying 0x7FFF bytes", "a.wmf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[0] = 0xFF, dib[1] = 0x7F; return wmf::With(wmf::At::Bitmap, wmf::Bitmap(dib)); }()},
        {"bitmap of 8 bits without its colour table", "a.wmf",
         [] { MetafileBytes dib = SolidDib(2, 2, 0xFF); dib[14] = 8; return wmf::With(wmf::At::Bitmap, wmf::Bitmap(dib)); }()},
        {"region of 2 scans holding 1", "a.wmf", wmf::With(wmf::At::Region, wmf::Region(2, 2))},
        {"region scan of 40 values holding 2", "a.wmf", wmf::With(wmf::At::Region, wmf::Region(1, 40))},
        {"escape longer than its record", "a.wmf", wmf::With(wmf::At::Text, PlainRecord(0x0626, Fields().words({0x1000, 100, 0})))},
        {"record of an unknown function", "a.wmf", wmf::With(wmf::At::Text, PlainRecord(0x0999, Fields().words({0, 0})))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at 7 so that the 0 checked below must have been written by the refusal.
        uint32_t width = 7, height = 7;
        HGLOBAL block = Read(c.bytes, c.name, &width, &height);
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(KitLastError(), ImageError::Damaged) << DescribeImageError(KitLastError());
        EXPECT_EQ(width, 0u);
        if (block)
            GlobalFree(block);
    }
}

TEST_F(MetafileRecordsTest, DamagedFilesAreRefusedBeforeTheyArePlayed)
{
    using Damage = std::function<Bytes()>;
    // Turns a change into a function that builds a fresh whole metafile and applies it, so no case
    // sees another's damage. The change is captured by value because the reference may not outlive
    // this call.
    const auto wmf = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = PlainMetafile(); change(b); return b; };
    };
    const auto placeable = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = PlaceableMetafile(); change(b); return b; };
    };
    const auto emf = [](const std::function<void(Bytes&)>& change) {
        return [change] { Bytes b = EnhancedMetafile(); change(b); return b; };
    };
    // Offsets follow the layouts noted at the builders. In the enhanced file 128 is the
    // rectangle's length, 152 the end record's, 48 the total bytes, 52 the record count. In the
    // plain one 50 is the rectangle's length, 64 the end record's, 6 the total in words, each 22
    // further on behind the placeable header.
    const struct {
        const char* what;
        const char* name;
        // Builds the damaged file when called. A length of 2^31 words is 2^32 bytes, which wraps
        // to 0 in 32 bits; 11 words from offset 50 end at 72, past the 70 bytes. A placeable total
        // of 46 adds the 11 words of the box header, which a right total of 35 leaves out.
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
    // The target exists beforehand with known contents, so that a conversion that emptied or
    // partly wrote it before finding the damage would show.
    const std::string target = dir_.file("preview.bmp");
    ASSERT_TRUE(WriteWholeFile(target, std::string("kept")));
    // A drawing record of 0 bytes (enhanced) or 0 words (plain): a player repeats it for ever.
    const struct {
        const char* name;
        Bytes bytes;
        // Offset of the rectangle record's length field: 4 into an enhanced record, after its
        // type, but 0 into a plain one, where the length comes first.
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
