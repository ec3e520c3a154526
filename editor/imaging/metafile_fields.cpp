// Enhanced records: a 32-bit type and byte length, then fields at fixed byte
// offsets from the record's start; offsets inside a record count from there
// too. Plain records: a 32-bit length in words and a 16-bit function, then
// 16-bit parameters; their object indexes name slots of the header's table.
#include "editor/imaging/metafile_fields.h"

#include "base/byte_order.h"
#include "editor/imaging/pixel_image.h"

namespace {

// One record's bytes; every read is checked against them, every sum is 64-bit.
struct Record {
    const uint8_t* data;
    uint64_t size;

    bool Holds(uint64_t at, uint64_t bytes) const { return at <= size && bytes <= size - at; }
    uint32_t U16(uint64_t at) const { return Holds(at, 2) ? LoadLittleEndian16(data + at) : 0; }
    uint32_t U32(uint64_t at) const { return Holds(at, 4) ? LoadLittleEndian32(data + at) : 0; }
    int32_t I32(uint64_t at) const { return int32_t(U32(at)); }
};

constexpr uint32_t kStockObject = 0x80000000;
constexpr uint32_t kRgbColours = 0, kPaletteColours = 1;
constexpr uint32_t kRgb = 0, kBitFields = 3;
constexpr uint64_t kMaxDibSide = uint64_t{1} << 24;

// Sizes of a packed bitmap: header, colour masks and table, then its rows.
struct DibSizes {
    uint64_t info = 0;
    uint64_t rowBytes = 0;
    uint64_t rows = 0;
};

// The bitmap header at `at` with `bytes` of room for header and table: only
// uncompressed or bit-field bitmaps of the usual depths, a table of at most
// 256 colours, sides a bitmap can have.
bool ReadDibHeader(const Record& r, uint64_t at, uint64_t bytes, uint32_t usage, DibSizes* sizes)
{
    if (!r.Holds(at, bytes) || bytes < 40)
        return false;
    const uint32_t headerBytes = r.U32(at);
    if (headerBytes != 40 && headerBytes != 52 && headerBytes != 56 && headerBytes != 108 && headerBytes != 124)
        return false;
    const int32_t width = r.I32(at + 4), height = r.I32(at + 8);
    const uint32_t planes = r.U16(at + 12), depth = r.U16(at + 14);
    const uint32_t compression = r.U32(at + 16), used = r.U32(at + 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1)
        return false;
    const uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : int64_t(height));
    if (uint64_t(width) > kMaxDibSide || rows > kMaxDibSide)
        return false;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return false;
    if (compression != kRgb && !(compression == kBitFields && (depth == 16 || depth == 32)))
        return false;
    if (used > 256 || (usage != kRgbColours && usage != kPaletteColours))
        return false;
    const uint64_t colours = used ? used : depth <= 8 ? uint64_t{1} << depth : 0;
    const uint64_t masks = compression == kBitFields && headerBytes < 52 ? 12 : 0;
    sizes->info = headerBytes + masks + colours * (usage == kPaletteColours ? 2 : 4);
    sizes->rowBytes = (uint64_t(width) * depth + 31) / 32 * 4;
    sizes->rows = rows;
    return sizes->info <= bytes;
}

// A bitmap whose header and rows are each given by an offset and a length
// in the record; `rows` caps the rows read (a band of scan lines).
bool DibFits(const Record& r, uint64_t headerAt, uint64_t headerBytes, uint64_t bitsAt, uint64_t bitsBytes,
             uint32_t usage, uint64_t rows = UINT64_MAX)
{
    DibSizes sizes;
    if (!ReadDibHeader(r, headerAt, headerBytes, usage, &sizes) || !r.Holds(bitsAt, bitsBytes))
        return false;
    return sizes.rowBytes * (rows < sizes.rows ? rows : sizes.rows) <= bitsBytes;
}

// The same from the four fields at `at` (header offset, length, rows offset,
// length); with `optional`, header offset and length both 0 mean no bitmap.
bool DibFieldsFit(const Record& r, uint64_t at, uint32_t usage, bool optional, uint64_t rows = UINT64_MAX)
{
    const uint32_t headerAt = r.U32(at), headerBytes = r.U32(at + 4);
    if (optional && headerAt == 0 && headerBytes == 0)
        return true;
    return DibFits(r, headerAt, headerBytes, r.U32(at + 8), r.U32(at + 12), usage, rows);
}

// A packed bitmap running from `at` to the record's end: header, table, rows.
bool PackedDibFits(const Record& r, uint64_t at, uint32_t usage, uint64_t rows = UINT64_MAX)
{
    DibSizes sizes;
    if (at > r.size || !ReadDibHeader(r, at, r.size - at, usage, &sizes))
        return false;
    return DibFits(r, at, sizes.info, at + sizes.info, r.size - at - sizes.info, usage, rows);
}

// Region data of `bytes` at `at`: a 32-byte header of rectangles, then them.
bool RegionFits(const Record& r, uint64_t at, uint64_t bytes)
{
    if (!r.Holds(at, bytes) || bytes < 32)
        return false;
    return r.U32(at) == 32 && r.U32(at + 4) == 1 && uint64_t{r.U32(at + 8)} * 16 <= bytes - 32;
}

bool SolidOrHatched(uint32_t style, uint32_t hatch) { return style <= 1 || (style == 2 && hatch <= 5); }

// Path point types: move, line, or three bezier points, each perhaps closing.
bool PointTypesFit(const Record& r, uint64_t at, uint64_t count)
{
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t type = r.data[at + i] & ~1u;
        if (type == 4) {
            if (count - i < 3 || (r.data[at + i + 1] & ~1u) != 4 || (r.data[at + i + 2] & ~1u) != 4)
                return false;
            i += 2;
        } else if (type != 2 && type != 6) {
            return false;
        }
    }
    return true;
}

class EnhancedCheck {
public:
    EnhancedCheck(const Record& r, uint32_t handles) : r_(r), handles_(handles) {}

    bool Fits(uint32_t type) const;

private:
    bool AtLeast(uint64_t bytes) const { return r_.size >= bytes; }
    // An object's slot: never 0 (the metafile's own), below the table's end;
    // a stock object where the player takes one.
    bool Slot(uint64_t at, bool stock = false) const
    {
        const uint32_t index = r_.U32(at);
        if (stock && (index & kStockObject))
            return true;
        return index != 0 && index < handles_;
    }
    bool Points(uint64_t countAt, uint64_t pointBytes) const
    {
        return AtLeast(countAt + 4) && r_.Holds(countAt + 4, uint64_t{r_.U32(countAt)} * pointBytes);
    }
    bool PolyPoints(uint64_t pointBytes) const;
    bool PointsWithTypes(uint64_t pointBytes) const;
    bool Text(uint64_t at, uint64_t charBytes) const;
    bool GradientFits() const;

    const Record& r_;
    uint32_t handles_;
};

// Bounds 8, polygon count 24, point count 28, the polygons' counts, the points.
bool EnhancedCheck::PolyPoints(uint64_t pointBytes) const
{
    if (!AtLeast(32))
        return false;
    const uint64_t polygons = r_.U32(24), points = r_.U32(28);
    if (!r_.Holds(32, polygons * 4) || !r_.Holds(32 + polygons * 4, points * pointBytes))
        return false;
    uint64_t sum = 0;
    for (uint64_t i = 0; i < polygons; ++i)
        sum += r_.U32(32 + i * 4);
    return sum <= points;
}

// Bounds 8, count 24, the points, then a type byte a point.
bool EnhancedCheck::PointsWithTypes(uint64_t pointBytes) const
{
    if (!AtLeast(28))
        return false;
    const uint64_t count = r_.U32(24);
    if (!r_.Holds(28, count * (pointBytes + 1)))
        return false;
    return PointTypesFit(r_, 28 + count * pointBytes, count);
}

// A text block at `at`: reference point, characters 8, text offset 12,
// options 16, rectangle, spacing offset 36 (one or, with ETO_PDY, two
// 32-bit values a character).
bool EnhancedCheck::Text(uint64_t at, uint64_t charBytes) const
{
    if (!r_.Holds(at, 40))
        return false;
    const uint64_t chars = r_.U32(at + 8);
    if (chars == 0)
        return true;
    const uint64_t spacing = chars * 4 * ((r_.U32(at + 16) & 0x2000) ? 2 : 1);
    return r_.Holds(r_.U32(at + 12), chars * charBytes) && r_.Holds(r_.U32(at + 36), spacing);
}

// Bounds 8, vertices 24, shapes 28, mode 32 (rectangles 0 and 1, triangles
// 2), 16-byte vertices, then each shape's vertex numbers.
bool EnhancedCheck::GradientFits() const
{
    if (!AtLeast(36))
        return false;
    const uint64_t vertices = r_.U32(24), shapes = r_.U32(28), mode = r_.U32(32);
    if (mode > 2)
        return false;
    const uint64_t corners = mode == 2 ? 3 : 2;
    const uint64_t at = 36 + vertices * 16;
    if (!r_.Holds(36, vertices * 16) || !r_.Holds(at, shapes * corners * 4))
        return false;
    for (uint64_t i = 0; i < shapes * corners; ++i)
        if (r_.U32(at + i * 4) >= vertices)
            return false;
    return true;
}

bool EnhancedCheck::Fits(uint32_t type) const
{
    switch (type) {
    case 2: case 3: case 4: case 5: case 6:  // poly bezier, polygon, polyline, bezier to, polyline to
        return Points(24, 8);
    case 85: case 86: case 87: case 88: case 89:  // the same with 16-bit points
        return Points(24, 4);
    case 7: case 8:  // poly polyline, poly polygon
        return PolyPoints(8);
    case 90: case 91:
        return PolyPoints(4);
    case 56:  // poly draw
        return PointsWithTypes(8);
    case 92:
        return PointsWithTypes(4);
    case 28: case 33: case 52: case 59: case 60: case 61: case 65: case 66: case 68:
        return AtLeast(8);  // no fields: meta region, save, realize, paths
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 24: case 25:
    case 34: case 57: case 58: case 67: case 98: case 115:
        return AtLeast(12);  // one 32-bit value: modes, colours, restore, limits
    case 9: case 10: case 11: case 12: case 13: case 26: case 27: case 54:
        return AtLeast(16);  // a point or size: extents, origins, move, line
    case 109: case 120:
        return AtLeast(16);
    case 15:  // set pixel
        return AtLeast(20);
    case 29: case 30: case 31: case 32: case 42: case 43: case 62: case 63: case 64:
        return AtLeast(24);  // a rectangle
    case 53:  // flood fill
        return AtLeast(24);
    case 41:  // angle arc
        return AtLeast(28);
    case 23: case 35: case 44:  // colour adjustment, transform, round rectangle
        return AtLeast(32);
    case 36:  // modify transform
        return AtLeast(36);
    case 45: case 46: case 47: case 55:  // arc, chord, pie, arc to
        return AtLeast(40);
    case 104:  // pixel format
        return AtLeast(48);
    case 14:  // end: palette entries 8, their offset 12
        return AtLeast(20) && (r_.U32(8) == 0 || r_.Holds(r_.U32(12), uint64_t{r_.U32(8)} * 4));
    case 37: case 48: case 100:  // select object, palette, colour space
        return AtLeast(12) && Slot(8, true);
    case 40: case 101:  // delete object, colour space
        return AtLeast(12) && Slot(8);
    case 38:  // create pen
        return AtLeast(28) && Slot(8);
    case 39:  // create brush: style 12, colour 16, hatch 20
        return AtLeast(24) && Slot(8) && SolidOrHatched(r_.U32(12), r_.U32(20));
    case 82:  // create font: the whole logical font
        return AtLeast(104) && Slot(8);
    case 49:  // create palette: version 12, entries 14
        return AtLeast(16) && Slot(8) && r_.Holds(16, uint64_t{r_.U16(14)} * 4);
    case 50:  // palette entries: first 12, count 16
        return AtLeast(20) && Slot(8) && r_.Holds(20, uint64_t{r_.U32(16)} * 4);
    case 51:  // resize palette
        return AtLeast(16) && Slot(8);
    case 111:  // colour-correct palette
        return AtLeast(24) && Slot(8);
    case 99:  // create colour space
        return AtLeast(340) && Slot(8);
    case 122:  // create colour space (wide): data length 604
        return AtLeast(608) && Slot(8) && r_.Holds(608, r_.U32(604));
    case 93: case 94:  // mono and pattern brushes: colour use 12, bitmap fields 16
        return AtLeast(32) && Slot(8) && DibFieldsFit(r_, 16, r_.U32(12), false);
    case 95:  // extended pen: bitmap fields 12, brush style 36, hatch 44, style entries 48
        // The player makes a pattern pen's brush from the hatch field as an
        // address, whatever bitmap the record holds: only plain brush styles.
        return AtLeast(52) && Slot(8) && r_.Holds(52, uint64_t{r_.U32(48)} * 4) &&
               SolidOrHatched(r_.U32(36), r_.U32(44)) && (r_.U32(16) == 0 || DibFieldsFit(r_, 12, kRgbColours, false));
    case 70:  // comment: data length 8
        return AtLeast(12) && r_.Holds(12, r_.U32(8));
    case 71:  // fill region: data length 24, brush 28, region 32
        return AtLeast(32) && Slot(28) && RegionFits(r_, 32, r_.U32(24));
    case 72:  // frame region: data length 24, brush 28, sides, region 40
        return AtLeast(40) && Slot(28) && RegionFits(r_, 40, r_.U32(24));
    case 73: case 74:  // invert, paint region: data length 24, region 28
        return AtLeast(28) && RegionFits(r_, 28, r_.U32(24));
    case 75:  // select clip region: data length 8, mode 12, region 16 (none for the default)
        return AtLeast(16) && (r_.U32(8) == 0 || RegionFits(r_, 16, r_.U32(8)));
    case 76:  // bit block: colour use 80, source bitmap 84
        return AtLeast(100) && DibFieldsFit(r_, 84, r_.U32(80), true);
    case 77: case 114: case 116:  // stretch, alpha and transparent blocks
        return AtLeast(108) && DibFieldsFit(r_, 84, r_.U32(80), true);
    case 78:  // mask block: source 84, mask use 108, mask bitmap 112
        return AtLeast(128) && DibFieldsFit(r_, 84, r_.U32(80), true) &&
               DibFieldsFit(r_, 112, r_.U32(108), true);
    case 79:  // parallelogram block: source use 92, source 96, mask use 120, mask 124
        return AtLeast(140) && DibFieldsFit(r_, 96, r_.U32(92), true) &&
               DibFieldsFit(r_, 124, r_.U32(120), true);
    case 80:  // bits to device: bitmap 48, colour use 64, scan lines 72
        return AtLeast(76) && DibFieldsFit(r_, 48, r_.U32(64), false, r_.U32(72));
    case 81:  // stretch bits: bitmap 48, colour use 64
        return AtLeast(80) && DibFieldsFit(r_, 48, r_.U32(64), false);
    case 83:  // text out: text block 36, one byte a character
        return AtLeast(76) && Text(36, 1);
    case 84:
        return AtLeast(76) && Text(36, 2);
    case 96: case 97: {  // poly text out: strings 36, their text blocks from 40
        if (!AtLeast(40) || !r_.Holds(40, uint64_t{r_.U32(36)} * 40))
            return false;
        for (uint64_t i = 0; i < r_.U32(36); ++i)
            if (!Text(40 + i * 40, type == 96 ? 1 : 2))
                return false;
        return true;
    }
    case 108: {  // small text out: characters 16, options 20, a rectangle unless ETO_NO_RECT, the text
        if (!AtLeast(36))
            return false;
        const uint32_t options = r_.U32(20);
        const uint64_t at = (options & 0x100) ? 36 : 52;
        return r_.Holds(at, uint64_t{r_.U32(16)} * ((options & 0x200) ? 1 : 2));
    }
    case 105: case 106:  // draw and extended escape: data length 12
        return AtLeast(16) && r_.Holds(16, r_.U32(12));
    case 110:  // named escape: driver name length 12, data length 16
        return AtLeast(20) && r_.Holds(20, uint64_t{r_.U32(12)} + r_.U32(16));
    case 112: case 113:  // colour profile: name length 12, data length 16
        return AtLeast(20) && r_.Holds(20, uint64_t{r_.U32(12)} + r_.U32(16));
    case 121:  // colour match: name length 16, data length 20
        return AtLeast(24) && r_.Holds(24, uint64_t{r_.U32(16)} + r_.U32(20));
    case 119:  // linked fonts: count 8, 8 bytes each, 8 reserved
        return AtLeast(12) && r_.Holds(12, uint64_t{r_.U32(8)} * 8 + 8);
    case 118:
        return GradientFits();
    default:  // the header again, OpenGL records, numbers no record has
        return false;
    }
}

// Plain records: parameters from byte 6, `p` bytes of them.
class PlainCheck {
public:
    PlainCheck(const Record& r, PlainObjectTable* objects) : r_(r), p_(r.size - 6), objects_(*objects) {}

    bool Fits(uint32_t function);

private:
    uint32_t Word(uint64_t i) const { return r_.U16(6 + i * 2); }
    bool AtLeast(uint64_t bytes) const { return p_ >= bytes; }
    bool Slot(uint64_t word) const { return objects_.Has(Word(word)); }
    bool Take() { return objects_.Take(); }
    // A count of `unit`-byte entries at parameter byte `at`, then the entries.
    bool Counted(uint64_t at, uint64_t unit) const
    {
        return AtLeast(at + 2) && p_ - at - 2 >= uint64_t{r_.U16(6 + at)} * unit;
    }
    bool PolyPolygon() const;
    bool ExtTextOut() const;
    bool Region() const;
    bool FontName() const;

    const Record& r_;
    uint64_t p_;
    PlainObjectTable& objects_;
};

// Polygons 0, their point counts, then every point.
bool PlainCheck::PolyPolygon() const
{
    if (!Counted(0, 2))
        return false;
    const uint64_t polygons = Word(0);
    uint64_t points = 0;
    for (uint64_t i = 0; i < polygons; ++i)
        points += Word(1 + i);
    return p_ - 2 - polygons * 2 >= points * 4;
}

// y, x, characters 4, options 6, a rectangle with ETO_OPAQUE or ETO_CLIPPED,
// the text padded to words, then a spacing word a character or none.
bool PlainCheck::ExtTextOut() const
{
    if (!AtLeast(8))
        return false;
    const uint64_t chars = Word(2);
    const uint64_t text = 8 + ((Word(3) & 6) ? 8 : 0) + (chars + 1) / 2 * 2;
    return p_ == text || (p_ > text && p_ - text >= chars * 2);
}

// Chain 0, type 2, count 4, size 8, scans 10, largest scan 12, bounds 14,
// then each scan: its count of x values (even), top, bottom, the values,
// the count again.
bool PlainCheck::Region() const
{
    if (!AtLeast(22))
        return false;
    uint64_t at = 22;
    for (uint64_t scan = 0; scan < Word(5); ++scan) {
        if (!AtLeast(at + 2))
            return false;
        const uint64_t values = r_.U16(6 + at);
        if (values % 2 != 0 || p_ - at < 8 + values * 2)
            return false;
        at += 8 + values * 2;
    }
    return true;
}

// The logical font's 18 bytes, then a face name the player reads up to its
// end or 32 bytes.
bool PlainCheck::FontName() const
{
    if (!AtLeast(18))
        return false;
    if (AtLeast(50))
        return true;
    for (uint64_t at = 6 + 18; at < r_.size; ++at)
        if (r_.data[at] == 0)
            return true;
    return false;
}

bool PlainCheck::Fits(uint32_t function)
{
    switch (function) {
    case 0x0000:  // end
    case 0x001E: case 0x0035:  // save, realize palette
        return true;
    case 0x0102: case 0x0103: case 0x0104: case 0x0105: case 0x0106: case 0x0107: case 0x0108:
    case 0x0127: case 0x012E: case 0x0139:
        return AtLeast(2);  // modes, restore, text align, resize palette
    case 0x012A: case 0x012B: case 0x012C: case 0x012D: case 0x0234:
        return AtLeast(2) && Slot(0);  // invert, paint, clip region; select object, palette
    case 0x01F0:  // delete object
        return AtLeast(2) && objects_.Free(Word(0));
    case 0x0201: case 0x0209: case 0x020A: case 0x020B: case 0x020C: case 0x020D: case 0x020E:
    case 0x020F: case 0x0211: case 0x0213: case 0x0214: case 0x0220: case 0x0231: case 0x0149:
        return AtLeast(4);  // colours, origins, extents, line, move, offsets, flags, layout
    case 0x0228:  // fill region: region, brush
        return AtLeast(4) && Slot(0) && Slot(1);
    case 0x0429:  // frame region: region, brush, sides
        return AtLeast(8) && Slot(0) && Slot(1);
    case 0x0410: case 0x0412: case 0x0415: case 0x0416: case 0x0418: case 0x041B: case 0x041F: case 0x0419:
        return AtLeast(8);  // scales, clip rectangles, ellipse, rectangle, pixel, flood fill
    case 0x0548:
        return AtLeast(10);
    case 0x061C: case 0x061D:  // round rectangle, pattern block
        return AtLeast(12);
    case 0x0817: case 0x081A: case 0x0830:  // arc, pie, chord
        return AtLeast(16);
    case 0x0324: case 0x0325:  // polygon, polyline: count, points
        return Counted(0, 4);
    case 0x0538:
        return PolyPolygon();
    case 0x0521:  // text out: count, text padded to words, y, x
        return AtLeast(2) && p_ - 2 >= (uint64_t{Word(0)} + 1) / 2 * 2 + 4;
    case 0x0A32:
        return ExtTextOut();
    case 0x0626:  // escape: function, byte count, data
        return Counted(2, 1);
    case 0x0037: case 0x0436:  // palette entries, animate: first, count, entries
        return Counted(2, 4);
    case 0x00F7:  // create palette
        return Counted(2, 4) && Take();
    case 0x02FA:  // create pen
        return AtLeast(10) && Take();
    case 0x02FB:  // create font
        return FontName() && Take();
    case 0x02FC:  // create brush: style, colour, hatch
        return AtLeast(8) && SolidOrHatched(Word(0), Word(3)) && Take();
    case 0x0142:  // pattern brush from a packed bitmap: style, colour use, bitmap
        return AtLeast(4) && PackedDibFits(r_, 6 + 4, Word(1)) && Take();
    case 0x06FF:
        return Region() && Take();
    case 0x0940:  // bit block: 9 parameters alone, or 8 and a packed bitmap
        return p_ == 18 || (p_ > 18 && PackedDibFits(r_, 6 + 16, kRgbColours));
    case 0x0B41:  // stretch block: 11 parameters alone, or 10 and a packed bitmap
        return p_ == 22 || (p_ > 22 && PackedDibFits(r_, 6 + 20, kRgbColours));
    case 0x0D33:  // bits to device: colour use 0, scan lines 1, ..., bitmap after 9 words
        return AtLeast(18) && PackedDibFits(r_, 6 + 18, Word(0), Word(1));
    case 0x0F43:  // stretch bits: raster operation, colour use 2, ..., bitmap after 11 words
        return AtLeast(22) && PackedDibFits(r_, 6 + 22, Word(2));
    default:  // device bitmaps of old files, draw text, numbers no record has
        return false;
    }
}

}  // namespace

bool EnhancedRecordFits(const uint8_t* record, size_t bytes, uint32_t handles)
{
    const Record r{record, bytes};
    return bytes >= 8 && EnhancedCheck(r, handles).Fits(r.U32(0));
}

PlainObjectTable::PlainObjectTable(uint32_t slots) : used_(slots, 0) {}

// Slots past `fresh_` were never taken; every freed slot lies below it.
bool PlainObjectTable::Take()
{
    uint32_t slot = fresh_;
    if (!freed_.empty()) {
        slot = *freed_.begin();
        freed_.erase(freed_.begin());
    } else if (fresh_ < used_.size()) {
        ++fresh_;
    } else {
        return false;
    }
    used_[slot] = 1;
    return true;
}

bool PlainObjectTable::Free(uint32_t slot)
{
    if (!Has(slot))
        return false;
    if (used_[slot])
        used_[slot] = 0, freed_.insert(slot);
    return true;
}

bool PlainRecordFits(const uint8_t* record, size_t bytes, PlainObjectTable* objects)
{
    const Record r{record, bytes};
    return bytes >= 6 && PlainCheck(r, objects).Fits(r.U16(4));
}
