// Writes the starting inputs of every fuzz target: make_fuzz_seeds <folder>
// fills <folder>/<target>/ with small files built the way the tests build
// them. A later target adds its rows to Seeds().
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/imaging/image_codecs.h"
#include "estimator/grid/grid_sheet_file.h"
#include "support/bmp_bytes.h"
#include "support/estimate_file_bytes.h"
#include "support/estimator_exchange.h"
#include "support/exchange_bytes.h"
#include "support/floor_plan_bytes.h"
#include "support/stream_samples.h"

namespace {

// Builds small sample files in memory as byte strings and writes them out for the fuzz targets to
// start from. The builder functions lay bytes down field by field through helpers such as
// ExchangeBytes, or run one of the program's own writers, and return the finished contents.
// Seeds() pairs those contents with a target and a file name, and main makes the folders and
// writes the files, stopping at the first that fails. Names must differ within one target, because
// a second seed of the same name would overwrite the first. Contents are held in std::string,
// which keeps embedded zero bytes as long as the length is given.
struct Seed {
    const char* target;
    std::string name;
    std::string bytes;
};

// The table is a count followed by key and value in turn, in the order given. Nothing is sorted or
// merged, so empty keys and empty values reach the file as they are.
std::string LanguageTable(const std::vector<std::pair<std::string, std::string>>& entries)
{
    ExchangeBytes b;
    b.i32(static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries)
        b.text(key).text(value);
    return b.bytes();
}

// An overlay mask of a colour and a replicate object; attributeCount, when
// not -1, is the attribute blocks' point count.
std::string OverlayMask(int64_t attributeCount = -1)
{
    const std::string text = "Quarl! Pictrel 7.0 Overlay Mask File (QOM)";
    ExchangeBytes b;
    // The signature goes out behind its own length, then the object count, which must match the
    // two paint kinds looped over below.
    b.i32(static_cast<int32_t>(text.size())).raw(text).i32(2);
    for (const int32_t paint : {902, 903}) {
        HandObject o;
        o.serial = paint;
        o.kind = 8;
        o.paintKind = paint;
        for (int i = 0; i < 3; ++i) {
            HandPoint p;
            // Serials derive from the paint kind, so the two objects share none: 9020 to 9022 for
            // the first, 9030 to 9032 for the second.
            p.serial = paint * 10 + i;
            p.x = 10.0f * i;
            o.points.push_back(p);
        }
        // Only this count changes. The object still has three points, so a count of 6 or
        // 0x7FFFFFFF disagrees with the points that follow.
        o.attributePointCount = attributeCount;
        AppendAttributes(b, o);
        AppendPointList(b, o);
        for (int i = 0; i < 10; ++i)
            b.f32(static_cast<float>(i));
        // The 903 object carries one more field than the 902 object, a zero after its ten floats.
        if (paint == 903)
            b.i32(0);
    }
    return b.bytes();
}

// Builds a design of two layers with a wall that holds a window, a text box and a group. The order
// of calls is the file's layout, since each append continues where the last one stopped.
std::string WallWithWindow()
{
    ExchangeBytes b;
    AppendHeader(b, 3);
    AppendSettings(b);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    AppendLayer(b, "X_FRONT", 1, 0, 0.0f);
    HandObject wall;
    wall.serial = 5;
    wall.kind = 12;
    for (int i = 0; i < 3; ++i) {
        HandPoint p;
        p.serial = 50 + i;
        p.x = 100.0f * i;
        wall.points.push_back(p);
    }
    AppendObjectStart(b, wall);
    HandObject window;
    window.serial = 6;
    window.kind = 17;
    window.points = {HandPoint{}};
    // The window sits inside the wall's record, so it is written piece by piece here instead of
    // through AppendObjectStart. The 999 after its opening block is written before the next object
    // starts.
    b.i32(2).i16(301);
    AppendAttributes(b, window);
    AppendPointList(b, window);
    b.raw(OpeningBlock(602, 0, 1, 8.0f, 5.0f)).i16(999);
    HandObject box;
    box.kind = 200;
    box.points = {HandPoint{}};
    AppendObjectStart(b, box);
    // The 3 is the length of "xyz" and must change with it.
    b.text("Note").i32(3).raw("xyz").i16(-1).raw(FontBlock(-12, "Tahoma"));
    HandObject group;
    group.kind = 1000;
    group.serial = 9;
    AppendObjectStart(b, group);
    // The 158 after mark 306 is the size of the zero block behind it, so the two numbers have to
    // change together.
    b.i16(302).i16(303).i16(306).i32(158).zeros(158).i16(307);
    // 500 is the End mark that closes the design.
    b.i16(500);
    return b.bytes();
}

// A small worksheet: headers, widths, a hidden column, a row mark, money,
// a formula, colours and locks.
std::string Worksheet()
{
    GridSheet sheet;
    GridSetColumnCount(sheet, 5);
    GridSetRowCount(sheet, 6);
    GridSetText(sheet, 2, kGridHeaderRow, "Description");
    GridColumnAt(sheet, 1)->hidden = true;
    GridSetRowHeight(sheet, 2, 25);
    GridSetRowMark(sheet, 1, 1);
    GridCellType money;
    money.kind = GridCellKind::Number;
    money.style = 12290;
    // The range runs from column 3, row 1 to column 3, row 6, which is the whole height of the
    // sheet set above.
    GridSetType(sheet, 3, 1, 3, 6, money);
    GridSetText(sheet, 2, 2, "Studs, 2x4");
    GridSetNumber(sheet, 3, 2, 12.5);
    GridSetNumber(sheet, 4, 2, 3);
    GridSetFormula(sheet, 5, 2, "product(C#:D#)");
    GridSetColors(sheet, 1, 1, 5, 1, GridRgb(166, 202, 240), 0);
    // Lock everything first, then open the one cell at column 3, row 2. In the other order the
    // sheet-wide lock would cover the exception again.
    GridSetLock(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, true);
    GridSetLock(sheet, 3, 2, 3, 2, false);
    const std::vector<uint8_t> bytes = WriteGridSheetFile(sheet);
    return std::string(bytes.begin(), bytes.end());
}

// A colour list of count entries, each colour a different grey with a stray high byte.
std::string ColorList(int count)
{
    // Entry 3 is 0x103, 3, 3: the low bytes agree and only the first value has a bit above them.
    // An entry takes six bytes, so 72 entries make 432, and the "short" seed's extra byte leaves a
    // fourth entry broken off after its first byte.
    ExchangeBytes b;
    for (int i = 0; i < count; ++i)
        b.i16(static_cast<int16_t>(0x100 | i)).i16(static_cast<int16_t>(i)).i16(static_cast<int16_t>(i));
    return b.bytes();
}

// The memory driver's first byte: below 128 number reads, from 128 the record readers.
std::string Memory(uint8_t driver, const std::string& bytes)
{
    // The driver byte goes in front of the data, so the bytes that follow start at offset 1 of the
    // seed.
    return std::string(1, static_cast<char>(driver)) + bytes;
}

// A small picture with every channel moving, in one of the kit's writers.
std::string Written(bool (*write)(const uint8_t*, uint32_t, uint32_t, ByteBuffer*))
{
    // Rows of 7 pixels are 21 bytes, not a multiple of four, so a format that pads its rows has to
    // do so here. Steps of 37 wrap at 256 (7 * 37 = 259 becomes 3) without repeating a value
    // within the 105 bytes.
    std::vector<uint8_t> rgb(7 * 5 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>(i * 37);
    ByteBuffer out{};
    std::string bytes;
    // The bytes are copied out before the buffer is freed. If the writer fails the string stays
    // empty, and the seed becomes an empty file rather than an error.
    if (write(rgb.data(), 7, 5, &out))
        bytes.assign(reinterpret_cast<const char*>(out.data), out.size);
    FreeByteBuffer(&out);
    return bytes;
}

// Fixes EncodeJpeg's extra argument at 90 so that it fits the function pointer Written takes.
bool WriteJpeg(const uint8_t* rgb, uint32_t w, uint32_t h, ByteBuffer* out) { return EncodeJpeg(rgb, w, h, 90, out); }

// The picture is 4 x 2 whatever the depth, and the caller supplies pixel data already packed for
// the given bit count and compression.
std::string Bmp(uint16_t bits, uint32_t compression, std::vector<uint8_t> pixels, uint32_t colours)
{
    BmpLayout layout;
    layout.width = 4, layout.height = 2, layout.bitCount = bits, layout.compression = compression;
    // The channels climb by 3, 5 and 7 per entry. With the 16 colours used at most, none passes
    // 255 and carries into its neighbour: entry 2 is 0x060A0E.
    for (uint32_t i = 0; i < colours; ++i)
        layout.palette.push_back(i * 0x030507);
    // Compression 3 means the file names its own channel masks; these give 5 bits of red, 6 of
    // green and 5 of blue.
    if (compression == 3)
        layout.masks = {0xF800, 0x07E0, 0x001F};
    layout.bits = std::move(pixels);
    const std::vector<uint8_t> bytes = BuildBmp(layout);
    return std::string(bytes.begin(), bytes.end());
}

// A 4 x 2 PCX of three packed 8-bit planes.
std::string Pcx()
{
    std::string b(128, '\0');
    // The PCX header stores the last column and row, not the size, so 3 and 1 mean 4 x 2. Byte 65
    // is the plane count and byte 66 the bytes per plane row.
    b[0] = 10, b[1] = 5, b[2] = 1, b[3] = 8, b[8] = 3, b[10] = 1, b[65] = 3, b[66] = 4;
    // A byte with its top two bits set is a run count in its low six bits, so 0xC4 0x10 is four
    // times 0x10. The row is a run, four literal bytes and another run, one group of four for each
    // plane.
    for (int row = 0; row < 2; ++row)
        b += std::string("\xC4\x10\x01\x02\x03\x04\xC4\x80", 8);
    return b;
}

// A little-endian TIFF of one 4 x 4 grey strip.
std::string Tiff()
{
    ExchangeBytes b;
    b.raw("II").i16(42).i32(8).i16(7);
    const int16_t tags[][2] = {{256, 4}, {257, 4}, {258, 3}, {262, 3}, {273, 4}, {277, 3}, {279, 4}};
    // Values run parallel to the tags above. The strip offset 98 is 8 bytes of header, 2 of entry
    // count, 7 entries of 12 and 4 for the next-directory offset; adding a tag moves it by 12.
    const int32_t values[] = {4, 4, 8, 1, 98, 1, 16};
    for (int i = 0; i < 7; ++i) {
        b.i16(tags[i][0]).i16(tags[i][1]).i32(1);
        // A 16-bit value fills only the first half of the four-byte value field, so a zero pads
        // the rest and keeps the entry at 12 bytes.
        if (tags[i][1] == 3)
            b.i16(static_cast<int16_t>(values[i])).i16(0);
        else
            b.i32(values[i]);
    }
    b.i32(0);
    return b.bytes() + std::string("0123456789abcdef");
}

// A little-endian TIFF of 20 x 4 grey in two uncompressed 16 x 16 tiles of 256 bytes.
std::string TiledTiff()
{
    ExchangeBytes b;
    b.raw("II").i16(42).i32(8).i16(10);
    const int16_t tags[][3] = {{256, 3, 20}, {257, 3, 4},   {258, 3, 8},   {259, 3, 1},   {262, 3, 1},
                               {277, 3, 1},  {322, 3, 16},  {323, 3, 16},  {324, 4, 134}, {325, 4, 142}};
    for (const auto& t : tags) {
        // The offset and byte-count tags have one value per tile. Two 32-bit values do not fit in
        // the entry, so it holds the place where they are stored.
        b.i16(t[0]).i16(t[1]).i32(t[1] == 4 ? 2 : 1);
        if (t[1] == 3)
            b.i16(t[2]).i16(0);
        else
            b.i32(t[2]);
    }
    // The directory ends at 8 + 2 + 10 * 12 + 4 = 134, where the two tile offsets stand, followed
    // at 142 by the two sizes. Pixels therefore start at 150, and the second tile at 150 + 256 =
    // 406.
    b.i32(0).i32(150).i32(406).i32(256).i32(256);
    std::string tiles;
    for (int i = 0; i < 512; ++i)
        tiles += static_cast<char>(i * 7);
    return b.bytes() + tiles;
}

// The clean document with the writer's block after End: framing words and
// names on its roof, and a plan graph with a custom profile on its first floor.
std::string DocumentWithExtras()
{
    std::vector<estimate_bytes::Extra> elements;
    // One entry per element of the sample document, in its order, so that index 4 below means the
    // document's fifth element.
    for (int16_t kind : estimate_bytes::SampleDocumentKinds())
        elements.push_back({kind});
    elements[4].framing[2] = 0x200001;
    elements[4].name = "Porch Roof";
    HandGraph graph;
    HandWall wall;
    wall.finish1.flags = 65536;
    graph.walls.push_back(wall);
    graph.rooms.push_back(SquareArea(graph, 0, 0, 240));
    ExchangeBytes body;
    AppendFloorPlan(body, 14100, graph);
    std::vector<estimate_bytes::FloorExtra> floors(estimate_bytes::kSampleDocumentFloors);
    // The version stored beside the body must be the one AppendFloorPlan was given, as it tells
    // how the body is laid out. The other floors keep their default, empty entries.
    floors[0] = {14100, body.bytes()};
    return estimate_bytes::SampleDocument(10450, true) + estimate_bytes::ExtrasBlock(elements, floors);
}

// That document with the second block after the first: framing words, a
// trim element and a roof piece, and beside them a library group's block and
// a kitchen block.
std::string DocumentWithElementData()
{
    std::vector<estimate_bytes::ElementData> elements = estimate_bytes::SampleElementData();
    estimate_bytes::Doc group{"", 10450};
    // The length 158 covers the four-byte value and the 154 zeros after it.
    group.u8(3).u32(158).le32(4000).zeros(154);
    elements[9].parts = group.s;
    estimate_bytes::Doc kitchen{"", 10450};
    kitchen.u8(4).u32(4000).u32(4032).zeros(52 * 4);
    for (int m = 0; m < 8; ++m)
        kitchen.u32(0).zeros(10);
    elements[11].parts = kitchen.s;
    // The element data is appended last because its block comes after the extras block.
    return DocumentWithExtras() + estimate_bytes::ElementDataBlock(elements);
}

// The floor plan bodies of the tests, after the version byte (odd: 14100).
std::vector<Seed> FloorPlanSeeds()
{
    HandGraph rooms;
    rooms.rooms.push_back(SquareArea(rooms, 0, 0, 480));
    rooms.rooms.push_back(SquareArea(rooms, 24, 24, 48, 0));
    rooms.rooms[0].name = "Living Room!";
    rooms.rooms[1].nameLength = -1;
    // The outline is a copy made after the name length was set to -1, so it carries that length
    // too. Later changes to the room do not reach it.
    rooms.outlines.push_back(rooms.rooms[1]);
    rooms.outlines[0].wallIds = {1, 2};
    rooms.outlines[0].values = {7};
    rooms.outlines[0].corners = {1, 2};
    rooms.rooms[0].group2Flags = 0x810;
    rooms.rooms[0].group2[0] = 16;
    HandGraph walls;
    HandWall w;
    w.finish1.flags = 65536;
    w.finish2.flags = 3;
    w.finish2.crownFlags = 65536;
    w.side2.materialName = "brick.jpg";
    HandPiece piece;
    piece.finish2.flags = 65536;
    w.pieces.push_back(piece);
    walls.walls.push_back(w);
    walls.linkCount = 2;
    walls.rooms.push_back(SquareArea(walls, 0, 0, 240));
    // The version byte's low bit also picks the layout the body is written in, matching the choice
    // the floor plan target makes. Without that, the target would read a body in the wrong
    // version's layout.
    auto body = [](uint8_t version, const HandGraph& g) {
        ExchangeBytes b;
        b.u8(version);
        AppendFloorPlan(b, version & 1 ? 14100 : 14000, g);
        return b.bytes();
    };
    return {
        {"floor_plan", "empty", body(1, HandGraph{})},
        {"floor_plan", "rooms14000", body(0, rooms)},
        {"floor_plan", "rooms14100", body(1, rooms)},
        {"floor_plan", "walls14100", body(1, walls)},
        {"floor_plan", "walls14000", body(0, walls)},
    };
}

// A 14200 design with a snapshot, a palette group and, after End, the
// estimator's section with every record it knows.
std::string DesignWithListsAndSection()
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 2, 14200);
    AppendEstimatorSettings(b, 14200);
    // The snapshot list starts with its count of one; the palette list further down starts the
    // same way.
    b.i32(1).text("Snapshot").i16(1).u8(2).zeros(40).i16(3).i32(4).u8(5).i32(6).u8(7);
    b.i16(8).u8(9).i16(10).u8(11).i16(12).i32(13).u8(14).i32(15).i32(16).i16(17).i32(18).i32(19).u8(20);
    b.zeros(12).u8(1).f32(270).f32(2400).zeros(16).u8(0).u8(1);
    b.i32(1).i32(622).u8(1).text("Palette").i32(2).u8(1).text("Walls").u8(0).text("");
    b.i32(2).i32(620).i32(1).i16(5).i16(1).i16(2).i16(3).i32(1300).i16(100).i16(100).i16(4).i16(5).i16(6);
    b.text("").text("");
    b.i32(620).i32(2).i16(9).zeros(6).i32(0).i16(100).i16(100).zeros(6).text("brick.jpg").text("b");
    b.i32(621).i32(623);
    ExchangeBytes newer;
    AppendEmptyNewerBlocks(newer, 14200);
    // The first eight bytes of the empty blocks are dropped because the snapshot and palette lists
    // written above take their place.
    b.raw(newer.bytes().substr(8));
    AppendLayer(b, "First Floor", 1, 1, 96);
    AppendLayer(b, "Second Floor", 1, 0, 96);
    AppendLayer(b, "Third Floor", 1, 0, 96);
    // The design proper ends here with its End mark; the estimator's section follows from 600.
    b.i16(500);
    b.i16(600).i32(200).i16(853).text("Studs").f32(3.5f);
    b.i16(854).zeros(7).f32(1200).zeros(60).zeros(36);
    b.i16(855).f32(96).f32(96).f32(96).f32(96).f32(96);
    // The 4 is the length of "GRID".
    b.i16(600).i32(9).i16(851).i16(800).i32(4).raw("GRID").zeros(96).f32(1200);
    b.i16(852).i16(702).zeros(200).i16(601);
    return b.bytes();
}

// A plain metafile: its header, a window extent, a line to (20, 10), the end record.
std::string PlainMetafile()
{
    ExchangeBytes b;
    // Sizes count 16-bit words: 9 for the header, 5 + 5 for the two drawing records and 3 for the
    // end record make 22. The 5 near the end is the largest record.
    b.i16(1).i16(9).i16(0x0300).i32(22).i16(0).i32(5).i16(0);
    // Plain metafile records give y before x, so this extent is 40 wide and 30 high, and the line
    // below ends at x 20, y 10.
    b.i32(5).i16(0x020C).i16(30).i16(40);
    b.i32(5).i16(0x0213).i16(10).i16(20);
    b.i32(3).i16(0);
    return b.bytes();
}

// An enhanced metafile: its 88-byte header, a line to (20, 10), the end record.
std::string EnhancedMetafile()
{
    ExchangeBytes b;
    // The bounds and the frame agree: the frame is in hundredths of a millimetre, so 1000 is 10
    // mm, and at the 1000 pixels per 250 mm given below that is 40 pixels, 0 to 39.
    b.i32(1).i32(88).i32(0).i32(0).i32(39).i32(29).i32(0).i32(0).i32(1000).i32(750);
    // The file length is the sum of its three records, 124 bytes, and the 3 counts them with the
    // header included.
    b.raw(" EMF").i32(0x10000).i32(88 + 16 + 20).i32(3).i16(1).i16(0).zeros(12);
    b.i32(1000).i32(1000).i32(250).i32(250);
    b.i32(54).i32(16).i32(20).i32(10);
    // The end record repeats its own length of 20 as its last field.
    b.i32(14).i32(20).i32(0).i32(16).i32(20);
    return b.bytes();
}

std::vector<Seed> Seeds()
{
    const std::string picture = DesignWithChosenPicture(12, "C:\\photos\\house.jpg");
    const std::string sample = SampleDesign(12);
    ExchangeBytes numbers;
    numbers.u8(0).i16(7).u8(1).i32(-2).u8(5).f32(1.5f).u8(6).u8(3).raw("abc").u8(7).u8(8).u8(9);
    // Literals with zero bytes pass their length, since otherwise the string would stop at the
    // first zero and small.wbmp would be empty. In the grid formulas a newline moves on one cell
    // in rows of five: four newlines put the first product in column 5 of row 1, five more put the
    // second in column 5 of row 2, and the sum lands in column 1 of row 3.
    std::vector<Seed> seeds = {
        {"estimator_exchange", "picture5000.qxf", picture},
        {"color_list", "full.qcc", ColorList(72)},
        {"color_list", "short.qcc", ColorList(3) + "\x07"},
        {"mask_file", "two.qom", OverlayMask()},
        {"mask_file", "doubled.qom", OverlayMask(6)},
        {"mask_file", "largest-count.qom", OverlayMask(0x7FFFFFFF)},
        {"exchange_file", "picture.qxf", picture},
        {"exchange_file", "sample.qxf", sample},
        {"exchange_file", "walls.qxf", WallWithWindow()},
        {"grid_sheet_file", "worksheet.sheet", Worksheet()},
        {"grid_sheet_file", "empty.sheet", [] {
             // The vector needs a name because both iterators must come from the same one; two
             // calls to the writer would give unrelated ranges.
             const std::vector<uint8_t> bytes = WriteGridSheetFile(GridSheet{});
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"grid_formula", "worksheet", "\n\n\n\nproduct(C#:D#)\n\n\n\n\nproduct(C#:D#)\nsum(E1:E2) * 2 - (1 + C1) / 4"},
        {"grid_formula", "overflow", "1e308 * 10\n1 / (1e308 * 10)\n1e999 - 1e999\nproduct(C1:C2) / 1e-308"},
        {"grid_formula", "nested", "-(C1 + sum(C2:C3, 2.5, product(C4:C5)))\nA1 * -A1\n((C1))/0"},
        {"language_table", "two.lsf", LanguageTable({{"File", "Datei"}, {"Untitled.BMP", "Unbenannt.BMP"}})},
        {"language_table", "long.lsf", LanguageTable({{std::string(140, 'k'), "lang"}, {"", ""}, {"x", ""}})},
        {"stream_memory", "numbers", Memory(0, numbers.bytes())},
        {"stream_memory", "records", Memory(200, picture)},
        {"stream_memory", "walls", Memory(200, WallWithWindow())},
        {"bmp_image", "rgb24.bmp", Written(EncodeBmp)},
        {"bmp_image", "pal8.bmp", Bmp(8, 0, {0, 1, 2, 3, 0, 0, 0, 0, 4, 5, 6, 7, 0, 0, 0, 0}, 8)},
        {"bmp_image", "rle8.bmp", Bmp(8, 1, {4, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1}, 8)},
        {"bmp_image", "rle4.bmp", Bmp(4, 2, {4, 0x12, 0, 0, 0, 4, 0x34, 0x56, 0, 1}, 16)},
        {"bmp_image", "565.bmp", Bmp(16, 3, std::vector<uint8_t>(16, 0x5A), 0)},
        {"bmp_image", "rle8_absolute.bmp", Bmp(8, 1, {1, 3, 0, 3, 1, 2, 3, 0, 0, 0, 0, 3, 4, 5, 6, 0, 1, 7, 0, 1}, 8)},
        {"bmp_image", "rle4_absolute.bmp", Bmp(4, 2, {1, 0x30, 0, 3, 0x12, 0x30, 0, 0, 1, 0x40, 0, 3, 0x56, 0x70, 0, 1}, 16)},
        {"bitmap_block", "pal8.bmp", Bmp(8, 0, {0, 1, 2, 3, 0, 0, 0, 0, 4, 5, 6, 7, 0, 0, 0, 0}, 8)},
        {"bitmap_block", "rle8.bmp", Bmp(8, 1, {4, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1}, 8)},
        {"bitmap_block", "565.bmp", Bmp(16, 3, std::vector<uint8_t>(16, 0x5A), 0)},
        {"tga_image", "rgb.tga", Written(EncodeTga)},
        {"tga_image", "rle.tga", std::string("\0\0\x0A\0\0\0\0\0\0\0\0\0\x04\0\x02\0\x18\x20"
                                             "\x83\x10\x20\x30\x03\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C",
                                             33)},
        {"pcx_image", "planes.pcx", Pcx()},
        {"psd_image", "rgb.psd", Written(EncodePsd)},
        {"wbmp_image", "small.wbmp", std::string("\0\0\x08\x02\xAA\x55", 6)},
        {"jpeg_image", "colour.jpg", Written(WriteJpeg)},
        {"png_image", "rgb.png", Written(EncodePng)},
        {"tiff_image", "grey.tif", Tiff()},
        {"tiff_image", "tiled.tif", TiledTiff()},
        {"metafile_records", "picture.wmf", Written(EncodeWmf)},
        {"metafile_records", "plain.wmf", PlainMetafile()},
        {"metafile_records", "lines.emf", EnhancedMetafile()},
        {"object_stream", "state10500.dat", SampleState(10500)},
        {"object_stream", "state10450.dat", SampleState(10450)},
        {"object_stream", "state10400.dat", SampleState(10400)},
        {"object_stream", "state10351.dat", SampleState(10351)},
        {"object_stream", "state10300.dat", SampleState(10300)},
        {"object_stream", "copy.dat", SampleCopy()},
    };
    // The estimator's sample design in each version it reads.
    for (int32_t version : {5000, 7500, 8000, 9000, 10000, 12000, 14000, 14100, 14200}) {
        // The version is part of the name, so the loop's files do not overwrite each other.
        seeds.push_back({"estimator_exchange", "sample" + std::to_string(version) + ".qxf",
                         EstimatorSampleDesign(2, version)});
    }
    // Estimate documents of every version, and one as the writer makes it.
    for (int32_t version : {10000, 10300, 10350, 10351, 10400, 10410, 10450})
        seeds.push_back({"estimate_file", "sample" + std::to_string(version) + ".qef",
                         estimate_bytes::SampleDocument(version, false)});
    seeds.push_back({"estimate_file", "clean10450.qef", estimate_bytes::SampleDocument(10450, true)});
    seeds.push_back({"estimate_file", "extras10450.qef", DocumentWithExtras()});
    seeds.push_back({"estimate_file", "element_data10450.qef", DocumentWithElementData()});
    seeds.push_back({"estimator_exchange", "lists_section14200.qxf", DesignWithListsAndSection()});
    for (Seed& seed : FloorPlanSeeds())
        seeds.push_back(seed);
    return seeds;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes are 2 for wrong usage, 1 for a file that could not be written and 0 when the
    // whole set is in place.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string top = argv[1];
    // The result is ignored because the folder may already exist. A folder that really cannot be
    // made shows up below, when opening a file in it fails. Only the last level is created, so the
    // parent must exist.
    mkdir(top.c_str(), 0777);
    for (const Seed& seed : Seeds()) {
        const std::string dir = top + "/" + seed.target;
        mkdir(dir.c_str(), 0777);
        const std::string path = dir + "/" + seed.name;
        FILE* f = std::fopen(path.c_str(), "wb");
        // The close is checked as well, because buffered bytes may only reach the disk then. An
        // empty seed passes, as zero bytes written equals its size. Files written before a failure
        // stay in place.
        if (!f || std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), f) != seed.bytes.size() ||
            std::fclose(f) != 0) {
            std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
