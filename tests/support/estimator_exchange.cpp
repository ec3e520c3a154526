/*
 * Builds whole estimator designs in memory as byte streams for tests, at whichever file version
 * the caller asks for. Append functions add one piece each to an ExchangeBytes, and SampleDesign
 * chains them: header, settings, newer blocks, then layers with their elements, then a closing
 * tag. The stream has no index, so call order is the format, and a version check decides whether a
 * field is there at all. The same version must therefore go to each call for one stream. The
 * settings part can also record which bytes should end up at which offset once the stream has been
 * read.
 */
#include "base/object_kinds.h"
#include "support/estimator_exchange.h"

#include <cstring>

namespace {

// Takes the lowest byte first, so Le(0x1234, 2) gives 34 12. Bits above the width are dropped,
// which lets one helper serve 1, 2 and 4 byte expectations.
std::string Le(uint32_t v, int width)
{
    std::string s;
    for (int i = 0; i < width; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Copies the float's bit pattern rather than converting its value, so 1.0f gives 00 00 80 3F.
std::string FloatBytes(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return Le(bits, 4);
}

// Writes values and notes where they land.
struct SettingsWriter {
    // One counter runs through Bytes, Shorts and Longs, so neighbouring fields get different
    // values and a swapped or shifted field shows up. From the start, Bytes(29, 2) writes 1 and 2,
    // Longs(32, 4) then writes 100003 to 100006, and Shorts(54, 1) writes 107. Float and direct
    // writes to b leave the counter alone.
    ExchangeBytes& b;
    std::vector<SettingsExpectation>* out;
    int32_t next = 1;

    // The list is optional. With a null one the values are still written and the counter still
    // moves, so the stream is the same whether or not expectations are collected.
    void Note(int offset, const std::string& bytes)
    {
        if (out)
            out->push_back({offset, bytes});
    }
    // The mask keeps a value within 0 to 127, so single bytes repeat after 128 steps of the
    // counter and can be 0, unlike the shorts and longs.
    void Bytes(int offset, int count)
    {
        for (int i = 0; i < count; ++i) {
            const uint8_t v = static_cast<uint8_t>(next++ & 0x7F);
            b.u8(v);
            Note(offset + i, Le(v, 1));
        }
    }
    void Shorts(int offset, int count)
    {
        for (int i = 0; i < count; ++i) {
            const int16_t v = static_cast<int16_t>(100 + next++);
            b.i16(v);
            Note(offset + 2 * i, Le(static_cast<uint16_t>(v), 2));
        }
    }
    void Longs(int offset, int count)
    {
        for (int i = 0; i < count; ++i) {
            const int32_t v = 100000 + next++;
            b.i32(v);
            Note(offset + 4 * i, Le(static_cast<uint32_t>(v), 4));
        }
    }
    void Float(int offset, float f)
    {
        b.f32(f);
        Note(offset, FloatBytes(f));
    }
};

void AppendFont(ExchangeBytes& b, int32_t height, int32_t weight, uint8_t italic, uint8_t underline,
                const std::string& face)
{
    b.i32(height).i32(weight).u8(italic).u8(underline).text(face);
}

} // namespace

void AppendEstimatorHeader(ExchangeBytes& b, int32_t session, int32_t version,
                           const std::string& dataFolder)
{
    b.i32(session).i32(version).i16(7).text(dataFolder).text("C:\\Second");
}

// From version 8000 a named texture is stored as -1 followed by its name, and the id is not
// written. Before that the name is ignored and the id goes out, so a caller that wants both old
// and new versions should set both.
void AppendTexture(ExchangeBytes& b, int32_t version, int32_t id, const std::string& name)
{
    if (version >= 8000 && !name.empty()) {
        b.i32(-1).text(name);
        return;
    }
    b.i32(id);
}

// Calls stand in stream order, while the offsets say where each value belongs in the settings
// image, which is why they jump back, as from 1740 to 132. Moving a call changes the stream
// layout. Inserting one shifts the counter for everything after it, but the expectations shift
// along, since both come from the same value.
void AppendEstimatorSettings(ExchangeBytes& b, int32_t version,
                             std::vector<SettingsExpectation>* expectations, int16_t imperialFormat,
                             int16_t metricFormat)
{
    SettingsWriter w{b, expectations};
    b.i16(100);
    w.Bytes(29, 2);
    w.Longs(32, 4);
    w.Shorts(54, 1);
    b.f32(12.5f);  // stored at 56 as 13
    w.Note(56, Le(13, 2));
    // Gives -1000, -500, 0 and 500 at 60, 64, 68 and 72, covering negative, zero and positive
    // floats.
    for (int i = 0; i < 4; ++i)
        w.Float(60 + 4 * i, -1000.0f + 500.0f * i);
    w.Shorts(96, 1);
    w.Shorts(126, 3);
    w.Shorts(1740, 27);
    w.Shorts(132, 3);
    w.Shorts(1354, 3);
    // The stream holds a positive height, but the image is expected to hold its negative, F2 FF FF
    // FF for 14. The offsets noted follow a Windows LOGFONT that starts at 1664: weight 16 bytes
    // in, italic 20, underline 21 and face name 28.
    AppendFont(b, 14, 700, 1, 1, "Tahoma");
    w.Note(1664, Le(static_cast<uint32_t>(-14), 4));
    w.Note(1680, Le(700, 4));
    w.Note(1684, Le(1, 1));
    w.Note(1685, Le(1, 1));
    // The explicit length keeps the terminating zero in the expectation; built from the literal
    // alone, the string would stop before it. The two captions further down do the same.
    w.Note(1692, std::string("Tahoma\0", 7));
    // This second font has no expectation noted, but its bytes must be in the stream or everything
    // after them would be read from the wrong place.
    AppendFont(b, 20, 400, 0, 0, "Verdana");
    if (version >= 8000)
        w.Shorts(352, 1);
    w.Float(144, 48.0f);
    b.i16(6);
    w.Note(162, Le(6, 2));
    w.Float(172, 0.75f);
    w.Shorts(234, 1);
    w.Shorts(334, 1);
    b.i16(3);
    w.Note(342, Le(3, 2));
    w.Longs(354, 3);
    w.Longs(1728, 1);
    w.Shorts(398, 3);
    // A named texture brings no number of its own, so the expected 50000 is one the reader has to
    // assign. Older versions carry a plain number here, which is expected unchanged.
    if (version >= 8000) {
        AppendTexture(b, version, 0, "Brick.QTX");
        w.Note(710, Le(50000, 4));
    } else {
        w.Longs(710, 1);
    }
    w.Shorts(1642, 2);
    w.Shorts(114, 3);
    b.i32(0x00031234);  // low 16 bits at 786
    w.Note(786, Le(0x1234, 2));
    w.Shorts(1646, 2);
    w.Shorts(410, 1);
    w.Longs(412, 2);
    w.Longs(1724, 1);
    w.Longs(1732, 2);
    // Each entry is three 16-bit words, of which the low bytes are expected, packed into four
    // bytes with a zero on top. For i = 5 the words 0x0105, 0x0202 and 0x0303 become 05 02 03 00
    // at 442. The first word's differing high byte shows whether the right half was taken. The 72
    // entries fill 422 to 709, right up to the long at 710.
    for (int i = 0; i < 72; ++i) {
        b.i16(static_cast<int16_t>(0x0100 + i)).i16(0x0202).i16(0x0303);
        w.Note(422 + 4 * i, Le(static_cast<uint32_t>(i | 0x02 << 8 | 0x03 << 16), 4));
    }
    w.Float(788, 24.0f);
    w.Shorts(792, 1);
    b.text("Caption of the plan");
    w.Note(822, std::string("Caption of the plan\0", 20));
    w.Bytes(1334, 1);
    w.Longs(1336, 2);
    w.Bytes(1344, 2);
    w.Bytes(1360, 1);
    w.Longs(1366, 5);
    w.Longs(1448, 10);
    w.Longs(1444, 1);
    w.Bytes(1490, 1);
    w.Float(1494, 2.5f);
    w.Longs(1592, 5);
    w.Bytes(1612, 1);
    w.Longs(1614, 1);
    // The 9 is in the stream, but 0 is expected at 1619: the value read must not reach the image.
    b.u8(9);
    w.Note(1619, Le(0, 1));
    w.Longs(1638, 1);
    b.i32(40).i32(900);
    w.Note(1656, Le(40, 4));
    w.Note(1660, Le(900, 4));
    if (version >= 8000) {
        w.Bytes(1882, 1);
        w.Longs(1884, 2);
        w.Shorts(1892, 2);
        w.Longs(1896, 2);
        w.Longs(2948, 1);
        b.text("Second caption");
        w.Note(2954, std::string("Second caption\0", 15));
        w.Longs(3466, 3);
    }
    // These checks add up rather than exclude each other: version 14200 passes each one and gets
    // all the blocks, in this order.
    if (version >= 9000) {
        w.Longs(2928, 2);
        w.Longs(2940, 1);
        w.Longs(2936, 1);
        w.Longs(2944, 1);
        w.Longs(3482, 4);
        w.Bytes(3498, 1);
        w.Shorts(3500, 3);
        // The caller's two formats go in as given, so a test can choose them without disturbing
        // the counter values around them.
        b.i16(imperialFormat).i16(metricFormat);
        w.Note(3506, Le(static_cast<uint16_t>(imperialFormat), 2));
        w.Note(3508, Le(static_cast<uint16_t>(metricFormat), 2));
        b.i16(3);
        w.Note(3510, Le(3, 2));
        w.Longs(3512, 1);
        w.Bytes(3516, 3);
        // Takes up one byte of the stream between 3518 and 3520 and has no expectation, so 3519
        // stays unmentioned.
        b.u8(0x55);  // dropped
        w.Bytes(3520, 1);
        w.Shorts(396, 1);
        w.Shorts(1506, 1);
        w.Shorts(1488, 1);
        w.Longs(1628, 1);
        w.Shorts(1632, 1);
        w.Bytes(3649, 1);
    }
    if (version >= 12000) {
        w.Shorts(3650, 9);
        w.Longs(3668, 5);
        w.Longs(3692, 1);
        w.Longs(3688, 1);
        w.Bytes(3696, 1);
    }
    if (version >= 14000) {
        w.Longs(3698, 4);
        w.Bytes(3714, 2);
        w.Longs(3716, 3);
        w.Shorts(3728, 1);
        w.Longs(3730, 1);
        w.Shorts(3734, 1);
        w.Longs(3736, 1);
        w.Shorts(3740, 1);
        w.Longs(3742, 3);
        w.Shorts(3754, 6);
        w.Longs(3766, 1);
        w.Bytes(3770, 1);
        w.Longs(3772, 2);
        w.Bytes(2953, 1);
        w.Bytes(3780, 1);
    }
    if (version >= 14100) {
        w.Longs(3782, 32);
        w.Shorts(3910, 3);
        w.Longs(3916, 1);
    }
    if (version >= 14200) {
        w.Longs(3920, 4);
        w.Bytes(3936, 1);
        w.Longs(3938, 2);
        w.Shorts(3946, 3);
    }
}

// Must come straight after the settings, as in SampleDesign. Below version 10000 it adds nothing.
void AppendEmptyNewerBlocks(ExchangeBytes& b, int32_t version)
{
    if (version >= 10000)
        b.i32(0).i32(0);
    if (version >= 14200) {
        b.zeros(234);
        b.i32(1).i32(2).i32(3).i16(4).i32(5).i32(6).i32(7).i32(8);
        // The grid's size is stored as its last indices, 2 and 1, so (2 + 1) x (1 + 1) = 6 longs
        // must follow.
        b.i32(2).i32(1);  // a 3 x 2 grid of longs
        for (int i = 0; i < 6; ++i)
            b.i32(i);
    }
}

// Writes one point, whose length depends on the version, on the owner's kind and on whether a
// texture name is given. The owner's kind is passed in because the point itself does not hold it.
void AppendEstimatorPoint(ExchangeBytes& b, int32_t version, int16_t ownerKind,
                          const EstimatorPoint& p)
{
    b.i32(p.serial).i16(p.kind).i32(p.wallCode).u8(p.selected);
    for (float v : p.inTangent)
        b.f32(v);
    for (float v : p.position)
        b.f32(v);
    for (float v : p.outTangent)
        b.f32(v);
    b.f32(1).f32(2).f32(3);  // the fourth triple
    AppendTexture(b, version, p.material, p.materialName);
    b.i16(p.scales[0]).i16(p.scales[1]);
    for (uint16_t c : p.color)
        b.i16(static_cast<int16_t>(c));
    AppendTexture(b, version, p.material2);
    b.i16(70).i16(60).i16(4).i16(5).i16(6);
    b.f32(0.25f).f32(0.5f).f32(0.75f).f32(12.0f).f32(p.baseElevation);
    b.i16(4).i16(p.segmentCodeB);
    b.f32(p.pointHeight).f32(10).f32(10).f32(120).f32(168);
    b.i32(p.segmentKind);
    // Points of a kind 12 element in versions 8000 to 13999 carry wallId and auxLong as the two
    // markers of a first wall side, followed by an empty second side, with a zero word before and
    // after. In all other cases the two longs stand bare. At version 8000 that makes 20 bytes
    // against 8, so a wrong ownerKind misplaces the rest of the stream.
    if (ownerKind != 12 || version >= 14000) {
        b.i32(p.wallId).i32(p.auxLong);
    } else if (version >= 8000) {
        b.i16(0);
        AppendWallSide(b, version, p.wallId, nullptr, p.auxLong, nullptr);
        AppendWallSide(b, version, 0, nullptr, 0, nullptr);
        b.i16(0);
    } else {
        b.i32(p.wallId).i32(p.auxLong);
    }
    if (version >= 14100)
        b.i32(p.framingValue);
}

// Writes the part common to all elements, from the serial through the last point. The caller
// writes the tag before it and whatever the kind needs after it, such as a child count or an
// opening block.
void AppendElementStart(ExchangeBytes& b, int32_t version, const EstimatorElement& e)
{
    b.i32(e.serial).i16(e.kind).i32(e.subType).u8(e.closed);
    if (version >= 9000)
        b.u8(e.selectable);
    b.i16(-1).i16(-1).i16(-1);     // pen
    b.i16(1).i16(2).i16(3);        // style words
    b.i16(e.brush[0]).i16(e.brush[1]).i16(e.brush[2]);
    b.f32(e.penWidth);
    b.i16(6).i16(0);
    // A pointCountOnFile of 0 or more replaces the true count here, so a test can store one that
    // disagrees. The count just before the points is taken from the vector and stays right.
    b.i16(e.ringCount).i32(e.pointCountOnFile >= 0 ? e.pointCountOnFile
                                                   : static_cast<int32_t>(e.points.size()));
    b.u8(1).i16(0);
    AppendTexture(b, version, e.material, e.materialName);
    b.i16(e.primaryScales[0]).i16(e.primaryScales[1]);
    b.zeros(16);                                        // materials frame
    b.f32(0).f32(0).f32(100).f32(100);                  // texture extent
    b.i16(e.textureMapping).f32(e.sizeDefault);
    for (int i = 0; i < 4; ++i) {
        AppendTexture(b, version, e.materials[i]);
        b.i16(static_cast<int16_t>(50 + i)).i16(static_cast<int16_t>(60 + i));
        b.i16(static_cast<int16_t>(i)).i16(0).i16(0);
    }
    b.f32(e.offsetDefault).u8(0);
    b.i32(e.locationCode).f32(e.height).f32(e.spacing);
    b.f32(e.measures[0]).f32(e.measures[1]).f32(e.measures[2]);
    b.i32(e.codeA).i32(e.codeB);
    // The checks follow stream order, not version order: the second name, new in 14000, stands
    // before the long that came in with 9000. Sorting them by version would break the layout.
    if (version >= 8000)
        b.text(e.nameText);
    if (version >= 14000)
        b.text(e.nameText2);
    // Kinds other than the library object get a filler, so a reader that takes this long for the
    // wrong kind ends up with 0x7777.
    if (version >= 9000)
        b.i32(e.kind == KindLibraryObject ? e.libraryValue : 0x7777);
    if (version >= 12000)
        b.u8(e.extFlag).i32(e.extValues[0]).i32(e.extValues[1]);
    if (version >= 14000)
        b.i32(e.extValues[2]).i32(e.keptFraming[0]).i32(e.keptFraming[1]);
    // framingValues 10 and 11 (the two angles), then 3 to 9: the flags word
    // and the first six floats.
    if (version >= 14100) {
        b.f32(e.framing[FramingOnFile::kJoistAngle]).f32(e.framing[FramingOnFile::kFlooringAngle]);
        b.i32(static_cast<int32_t>(e.flags));
        for (int i = 0; i < 6; ++i)
            b.f32(e.framing[i]);
    }
    b.i32(static_cast<int32_t>(e.points.size()));
    for (const EstimatorPoint& p : e.points)
        AppendEstimatorPoint(b, version, e.kind, p);
}

// Writes two markers, each followed by an element just when it is 65536. A null element then
// becomes the pair 0, 211; a given one is wrapped as 0, 300, the element, 0. With any other marker
// the element passed is ignored. From version 9000 five textures, 100 to 104, close the side.
void AppendWallSide(ExchangeBytes& b, int32_t version, int32_t markerA,
                    const EstimatorElement* elementA, int32_t markerB,
                    const EstimatorElement* elementB)
{
    const int32_t markers[2] = {markerA, markerB};
    const EstimatorElement* elements[2] = {elementA, elementB};
    for (int i = 0; i < 2; ++i) {
        b.i32(markers[i]);
        if (markers[i] != 65536)
            continue;
        if (!elements[i]) {
            b.i16(0).i16(211);
            continue;
        }
        b.i16(0).i16(300);
        AppendElementStart(b, version, *elements[i]);
        b.i16(0);
    }
    if (version >= 9000) {
        for (int i = 0; i < 5; ++i) {
            AppendTexture(b, version, 100 + i);
            b.i16(100).i16(100).i16(1).i16(2).i16(3);
        }
    }
}

namespace {

// Shared body of the three opening writers from version 8000 on. The five values and value6 are
// plain longs here; callers that mean floats pass their bit patterns.
void AppendOpeningBlockOf(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                          int32_t indexA, int32_t indexB, const int32_t values[5],
                          const int16_t words[3], int32_t value6, uint8_t trim1, uint8_t trim2,
                          const EstimatorTrim trims[2] = nullptr)
{
    // Stands in for missing trims, so both sides are written in full even when the caller has
    // none. It is declared outside the check because trims points to it until the function ends.
    const EstimatorTrim plain[2] = {};
    if (!trims)
        trims = plain;
    b.i16(styleA).i16(styleB).i32(indexA).i32(indexB);
    for (int i = 0; i < 5; ++i)
        b.i32(values[i]);
    b.i32(-1).i32(-1).i32(-1);  // dropped
    b.u8(1).i32(20).i16(words[0]).i16(words[1]).i16(words[2]).i32(value6);
    // Two values of styleB bring this extra pair in at any version, and from 14000 it is there for
    // all styles.
    if (styleB == 626 || styleB == 512 || version >= 14000)
        b.i16(0).i16(213);
    const uint8_t presence[2] = {trim1, trim2};
    for (int side = 0; side < 2; ++side) {
        const uint8_t present = presence[side];
        const EstimatorTrim& t = trims[side];
        // The presence byte governs just the 0, 211 pair at the end of the side. Material, scales
        // and colour are written either way.
        b.u8(present);
        AppendTexture(b, version, t.material);
        b.i16(t.scales[0]).i16(t.scales[1]);
        for (uint16_t c : t.color)
            b.i16(static_cast<int16_t>(c));
        if (present)
            b.i16(0).i16(211);
    }
}

} // namespace

// Fills the block with distinct small numbers, so that a test can tell which field each one came
// from.
void AppendOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                        int32_t indexA, int32_t indexB, uint8_t trim1, uint8_t trim2)
{
    const int32_t values[5] = {10, 11, 12, 13, 14};
    const int16_t words[3] = {21, 22, 23};
    AppendOpeningBlockOf(b, version, styleA, styleB, indexA, indexB, values, words, 24, trim1, trim2);
}

void AppendSizedOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                             int32_t indexA, int32_t indexB, const float sizes[5],
                             const int16_t words[3])
{
    // The first four sizes go into the first four longs and the fifth takes the place of value6,
    // while values[4] stays 0. Copying the bytes keeps the float pattern: 72.0f goes out as
    // 0x42900000, where an assignment would have stored the integer 72.
    int32_t values[5] = {};
    std::memcpy(values, sizes, 4 * sizeof(float));
    int32_t trimWidth = 0;
    std::memcpy(&trimWidth, &sizes[4], sizeof trimWidth);
    AppendOpeningBlockOf(b, version, styleA, styleB, indexA, indexB, values, words, trimWidth, 0, 0);
}

// Sizes are packed as in AppendSizedOpeningBlock. Both presence bytes are 0, so the trims add
// their material, scales and colour but no 0, 211 pair.
void AppendTrimmedOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                               int32_t indexA, int32_t indexB, const float sizes[5],
                               const int16_t words[3], const EstimatorTrim trims[2])
{
    int32_t values[5] = {};
    std::memcpy(values, sizes, 4 * sizeof(float));
    int32_t trimWidth = 0;
    std::memcpy(&trimWidth, &sizes[4], sizeof trimWidth);
    AppendOpeningBlockOf(b, version, styleA, styleB, indexA, indexB, values, words, trimWidth, 0, 0, trims);
}

// The block before version 8000 has a fixed 60 bytes: 12 for styles and indices, 20 for the five
// longs, 12 dropped and 16 for the rest. The values match those of AppendOpeningBlock, but a
// second byte follows the first flag and there are no trims.
void AppendOldOpeningBlock(ExchangeBytes& b, int16_t styleA, int16_t styleB, int32_t indexA,
                           int32_t indexB)
{
    ExchangeBytes block;
    block.i16(styleA).i16(styleB).i32(indexA).i32(indexB);
    for (int i = 0; i < 5; ++i)
        block.i32(10 + i);
    block.zeros(12);                         // bytes 32 to 43, dropped
    block.u8(1).u8(0).i32(20).i16(21).i16(22).i16(23).i32(24);
    b.append(block);
}

namespace {

// Sets the plan position through x and z; position[1] and all other fields keep the defaults of
// EstimatorPoint.
EstimatorPoint At(float x, float z, int32_t serial)
{
    EstimatorPoint p;
    p.serial = serial;
    p.position[0] = x;
    p.position[2] = z;
    return p;
}

// The sample's door and window, 1.5 du an inch: a 36 x 80 in door 4 ft
// along the first run, a 36 x 48 in window 36 in up and 2 ft along the
// second, both with 3 1/2 in trim.
const float kSampleOpeningSizes[2][5] = {{72, 54, 120, 0, 3.5f}, {36, 54, 72, 54, 3.5f}};

// The wall's children follow its points directly: a count, then for each opening tag 301, the
// element and its opening block. The final 999 makes up the third entry, so the count must change
// if an opening is added.
void AppendWall(ExchangeBytes& b, int32_t version, bool sizedOpenings)
{
    EstimatorElement wall;
    wall.kind = 12;
    wall.serial = 20;
    wall.height = 0.3f;   // becomes the floor's elevation
    wall.spacing = 4.0f;  // becomes 16
    wall.points = {At(0, 0, 1), At(240, 0, 2), At(240, 180, 3)};
    b.i16(300);
    AppendElementStart(b, version, wall);
    b.i32(3);  // three entries: two openings and a bare tag
    for (int i = 0; i < 2; ++i) {
        EstimatorElement opening;
        opening.kind = i == 0 ? 16 : 17;
        opening.serial = 21 + i;
        opening.material = 1200 + i;
        opening.points = {At(30.0f + 60 * i, 0, 10 + i), At(60.0f + 60 * i, 0, 12 + i)};
        b.i16(301);
        AppendElementStart(b, version, opening);
        const int16_t words[3] = {0, 0, 0};
        // Indices i and i + 1 put the first opening between wall points 0 and 1 and the second
        // between 1 and 2. At 1.5 du an inch the door's 48 in offset becomes 72, its 36 in width
        // 54 and its 80 in height 120; the trim width stays in inches. Below version 8000
        // sizedOpenings has no effect, since the old block takes no sizes.
        if (sizedOpenings && version >= 8000)
            AppendSizedOpeningBlock(b, version, 600, 601, i, i + 1, kSampleOpeningSizes[i], words);
        else if (version >= 8000)
            AppendOpeningBlock(b, version, 600, 601, i, i + 1);
        else
            AppendOldOpeningBlock(b, 600, 601, i, i + 1);
    }
    b.i16(999);
}

std::string SampleDesign(int32_t session, int32_t version, const std::string& dataFolder, bool sizedOpenings)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, session, version, dataFolder);
    AppendEstimatorSettings(b, version);
    AppendEmptyNewerBlocks(b, version);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    AppendWall(b, version, sizedOpenings);

    EstimatorElement deck;
    deck.kind = 51;
    deck.serial = 30;
    deck.points = {At(0, 200, 1), At(120, 200, 2), At(120, 300, 3), At(0, 300, 4)};
    // AppendElementStart writes flags and framing from 14100 on, so setting them for an older
    // version would change nothing in the stream.
    if (version >= 14100) {
        // Wood joists 16 in apart, 2 X 8, with rim joists; 5 1/2 in flooring.
        deck.flags = 0x4 | 0x800 | 0x200000 | 0x400000;
        deck.framing[FramingOnFile::kJoistSpacing] = 16.0f;
        deck.framing[FramingOnFile::kJoistDepth] = 8.0f;
        deck.framing[FramingOnFile::kBoardWidth] = 5.5f;
    }
    b.i16(300);
    AppendElementStart(b, version, deck);
    // One child follows the deck, tagged 304. As with the wall's openings, its element is followed
    // by an opening block in the form that fits the version.
    b.i32(1).i16(304);
    EstimatorElement stair;
    stair.kind = 38;
    stair.serial = 31;
    stair.points = {At(10, 210, 5), At(40, 210, 6)};
    AppendElementStart(b, version, stair);
    if (version >= 8000)
        AppendOpeningBlock(b, version, 0, 0, 0, 1);
    else
        AppendOldOpeningBlock(b, 0, 0, 0, 1);

    EstimatorElement roof;
    roof.kind = 14;
    roof.serial = 40;
    roof.points = {At(0, 0, 1), At(240, 0, 2), At(240, 180, 3), At(0, 180, 4)};
    // Unlike flags and framing, material and pen width are written at all versions, so this check
    // also keeps the older streams free of them.
    if (version >= 14100) {
        // A 6:12 hip roof of wood rafters, 2 X 10, 24 in apart.
        roof.material = 1;
        roof.penWidth = 6.0f;
        roof.flags = 0x4 | 0x100;
        roof.framing[FramingOnFile::kRafterDepth] = 10.0f;
        roof.framing[FramingOnFile::kRafterSpacing] = 24.0f;
    }
    b.i16(300);
    AppendElementStart(b, version, roof);
    // Below version 9000 nothing follows the roof, not even a zero count, and the plant's tag
    // comes next. From 9000 the count, the piece and its tail of sizes, flags and two materials
    // belong together.
    if (version >= 9000) {
        b.i32(1).i16(214);
        EstimatorElement piece;
        piece.kind = 57;
        piece.serial = 41;
        piece.points = {At(0, 0, 5), At(240, 0, 6), At(120, 90, 7)};
        AppendElementStart(b, version, piece);
        b.i16(150).i16(0);
        for (int i = 0; i < 5; ++i)
            b.i32(i);
        b.u8(1).u8(2).i32(0).i32(0);
        for (int i = 0; i < 2; ++i) {
            AppendTexture(b, version, 500 + i);
            b.i16(1).i16(2).i16(3).i16(4).i16(5);
        }
    }

    EstimatorElement plant;
    plant.kind = 28;
    plant.serial = 50;
    plant.points = {At(300, 300, 1)};
    plant.points[0].material = 4321;
    b.i16(300);
    AppendElementStart(b, version, plant);

    EstimatorElement group;
    group.kind = 1000;
    group.serial = 60;
    group.points = {At(10, 10, 1)};
    b.i16(300);
    AppendElementStart(b, version, group);
    // A group has no member count: 302 opens it, its members follow as ordinary elements tagged
    // 300, and 303 closes it. Without the 303, the layer that follows would still stand inside the
    // group.
    b.i16(302);
    for (int i = 0; i < 2; ++i) {
        EstimatorElement member;
        member.kind = 100 + i;
        member.serial = 61 + i;
        member.points = {At(12.0f + i, 12, 1)};
        b.i16(300);
        AppendElementStart(b, version, member);
    }
    b.i16(303);

    AppendLayer(b, "Second Floor", 1, 0, 96.0f);
    EstimatorElement slab;
    slab.serial = 70;
    slab.points = {At(0, 0, 1), At(100, 0, 2), At(100, 100, 3)};
    // The height is written at all versions, so older samples keep the default one. The 10 in
    // thickness and joist depth set here reappear in the names of EstimatorSampleRunCostList.
    if (version >= 14100) {
        // A floor 10 in thick on wood joists 16 in apart, with rim joists.
        slab.height = 10.0f;
        slab.flags = 0x4 | 0x800 | 0x200000;
        slab.framing[FramingOnFile::kJoistSpacing] = 16.0f;
        slab.framing[FramingOnFile::kJoistDepth] = 10.0f;
    }
    b.i16(300);
    AppendElementStart(b, version, slab);
    AppendLayer(b, "Third Floor", 1, 0, 96.0f);
    b.i16(500);
    return b.bytes();
}

} // namespace

std::string EstimatorSampleDesign(int32_t session, int32_t version, const std::string& dataFolder)
{
    return SampleDesign(session, version, dataFolder, false);
}

// Version 14100 is the first to carry flags and framing, which the run needs for joists and
// rafters, and it also allows the sized openings.
std::string EstimatorSampleRunDesign(int32_t session)
{
    return SampleDesign(session, 14100, "", true);
}

// Each block holds a title, a unit that may be empty, and rows of name and cost. The names depend
// on SampleDesign's dimensions: the window is 54 / 1.5 = 36 by 72 / 1.5 = 48 in, and the slab's
// joist depth of 10 gives 2 X 10. A changed dimension there needs the matching name changed here.
std::vector<CostListBlock> EstimatorSampleRunCostList()
{
    // Names as the run makes them.
    return {
        {"Window Schedule", "", {{"36\" x 48\" Half Round (Painted)", 389.0}}},
        {"Door Schedule", "", {{"36\" x 80\" (Painted)", 245.0}}},
        {"Framing Schedule",
         "per board",
         {{"Floor Joists 2 X 10 - Length:96.00\" (Wood)", 14.6},
          {"Floor Rim Joists 2 X 10 - Length:96.00\" (Wood)", 14.6}}},
        {"Floor/Ceiling Material Schedule",
         "per sq.ft.",
         {{"10\" Thick Floor (Top Painted)", 3.4}, {"10\" Thick Floor (Bottom: Painted)", 1.25}}},
        {"Window/Door Trim Schedule",
         "per ft.",
         {{"3 1/2\" Door Trim (Painted)", 2.15}, {"3 1/2\" Window Trim (Painted)", 2.15}}},
        {"Dry Wall Schedule", "per sq.ft.", {{"Dry Wall", 1.85}}},
        {"Roofing Materials Schedule", "per square", {{"Hip Roof Section, Square Count (Painted)", 118.0}}},
        {"Roof Rafter Schedule", "per board", {{"Roof Rafters 2 X 10 - Length:96.00\" (Wood)", 14.6}}},
        {"Deck Schedule", "per sq.ft.", {{"Deck Surface Area (Painted)", 12.75}}},
    };
}

// Tag 600, a byte length, the content and tag 601. Row and options are built first because the
// length comes before them; it counts those two alone, not the tags or itself.
std::string EstimatorHandSection()
{
    ExchangeBytes s;
    ExchangeBytes options;
    options.i16(854);
    for (uint8_t b : {1, 0, 1, 0, 1, 0, 1})
        options.u8(b);
    options.f32(1116.0f);
    // A 60-byte font image with the height in the first four bytes, F3 FF FF FF for -13, and the
    // face name at 28. The zero fill ends the name and leaves the remaining fields at 0.
    std::string font(60, '\0');
    font[0] = static_cast<char>(-13);
    font[1] = font[2] = font[3] = static_cast<char>(0xFF);
    std::memcpy(&font[28], "Tahoma", 6);
    options.raw(font);
    for (int i = 0; i < 18; ++i)
        options.i16(static_cast<int16_t>(10 * i));
    options.i16(855);
    for (float l : {120.0f, 144.0f, 168.0f, 192.0f, 216.0f})
        options.f32(l);
    // Sheet colours survive the start-up's run only when cost rows came too.
    ExchangeBytes row;
    row.i16(853).text("Concrete").f32(105.75f);
    s.i16(600).i32(static_cast<int32_t>(row.size() + options.size())).append(row).append(options).i16(601);
    return s.bytes();
}
