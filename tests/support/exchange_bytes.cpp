/*
 * Builds exchange files by appending values in file order to one growing byte string. Multi-byte
 * numbers are split into bytes by u8, low byte first, while texts and ready-made blocks go in
 * through raw. The Append functions stack these into header, settings, layer and object records,
 * and the design builders join those records and close with tag 500. Nothing is patched afterwards
 * and no offsets are kept, so the order of the calls is the file layout: one value left out or
 * added shifts everything behind it.
 */
#include "exchange_bytes.h"

#include <cstring>
#include <iterator>

ExchangeBytes& ExchangeBytes::u8(uint8_t v)
{
    bytes_.push_back(static_cast<char>(v));
    return *this;
}

ExchangeBytes& ExchangeBytes::i16(int16_t v)
{
    // The value goes through the unsigned type so that the shift brings down plain bits for
    // negative numbers too. 300 is 0x012C and is stored as 2C 01; -1 is stored as FF FF.
    const uint16_t u = static_cast<uint16_t>(v);
    u8(u & 0xFF);
    return u8(u >> 8);
}

ExchangeBytes& ExchangeBytes::i32(int32_t v)
{
    // Shifts of 0, 8, 16 and 24 put the lowest byte first on any machine: 5000 is 0x1388 and
    // becomes 88 13 00 00.
    const uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
        u8((u >> shift) & 0xFF);
    return *this;
}

ExchangeBytes& ExchangeBytes::f32(float v)
{
    // The float's bit pattern is copied unchanged into an integer, so i32 settles the byte order
    // here as well. 1.0f is 0x3F800000 and is stored as 00 00 80 3F.
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(static_cast<int32_t>(u));
}

// The length counts bytes, not characters. "Porch" takes nine bytes, 05 00 00 00 and the five
// letters; an empty text is still four zero bytes and must not be left out.
ExchangeBytes& ExchangeBytes::text(const std::string& s)
{
    i32(static_cast<int32_t>(s.size()));
    return raw(s);
}

// Adds no length, so it suits blocks whose size is fixed by the layout, such as the 60-byte ones.
// Zero bytes inside the string are kept.
ExchangeBytes& ExchangeBytes::raw(const std::string& s)
{
    bytes_ += s;
    return *this;
}

ExchangeBytes& ExchangeBytes::zeros(size_t n)
{
    bytes_.append(n, '\0');
    return *this;
}

void AppendHeader(ExchangeBytes& b, int32_t session, int32_t version,
                  const std::string& programFolder, const std::string& textureFolder)
{
    b.i32(session).i32(version).i16(2).text(programFolder).text(textureFolder);
}

namespace {

// A font inside the settings has a variable length because its face is a counted text. It is not
// interchangeable with the fixed 60-byte FontBlock that follows a text object.
void AppendFont(ExchangeBytes& b, int32_t height, int32_t weight, const std::string& face)
{
    b.i32(height).i32(weight).u8(1).u8(0).text(face);
}

} // namespace

// The numbers at the line ends count the record's fields, and the calls must stay in that order.
// The two font faces and the caption are counted texts, so the positions of the fields after them
// move with their lengths.
void AppendSettings(ExchangeBytes& b, const HandSettings& s)
{
    b.i16(100);
    b.u8(1).u8(s.snap);                                        // 2: blocks 29, 30
    b.f32(s.grid[0]).f32(s.grid[1]).f32(2.0f).f32(3.0f);      // 3
    b.i16(s.penStyle);                                         // 4
    b.f32(s.penWidth);                                         // 5
    for (float e : s.extents)                                  // 6
        b.f32(e);
    b.i16(s.primaryOption);                                    // 7
    // The one pen colour is repeated ten times, 60 bytes in all, so a test can't tell the copies
    // apart by value.
    for (int copy = 0; copy < 10; ++copy)                      // 8
        b.i16(s.penColour[0]).i16(s.penColour[1]).i16(s.penColour[2]);
    b.i16(10).i16(20).i16(30);                                 // 9
    b.i16(40).i16(50).i16(60);                                 // 10
    AppendFont(b, s.fontAHeight, s.fontAWeight, s.fontAFace);  // 11
    AppendFont(b, s.fontBHeight, 400, s.fontBFace);            // 12
    b.f32(s.drawingScale);                                     // 13
    b.i16(s.curveSteps);                                       // 14
    b.f32(0.8f);                                               // 15
    b.i16(3);                                                  // 16
    b.i16(334);                                                // 17
    b.i16(s.unitSystem);                                       // 18
    b.f32(45.0f).f32(100.0f).f32(200.0f);                      // 19
    b.f32(99.0f);                                              // 20
    b.i16(398).i16(400).i16(402);                              // 21
    b.i32(1234);                                               // 22
    b.i16(91).i16(92);                                         // 23
    b.i16(s.colour114[0]).i16(s.colour114[1]).i16(s.colour114[2]); // 24
    b.i32(0x00050786);                                         // 25: low half 0x0786
    b.i16(93).i16(94);                                         // 26
    b.i16(2);                                                  // 27
    b.f32(15.0f).f32(120.0f);                                  // 28
    b.f32(1).f32(2).f32(3);                                    // 29
    // The record holds exactly 72 colours whatever the list's length. A shorter list is filled up
    // with the numbered pattern below, and entries past the 72nd are not written.
    for (int i = 0; i < 72; ++i) {                             // 30
        if (i < static_cast<int>(s.customColours.size())) {
            const uint32_t c = s.customColours[static_cast<size_t>(i)];
            // The lowest byte of 0x00BBGGRR is red, so rising shifts write red, green, blue.
            // Multiplying by 0x0101 repeats the byte: 0x4C9B59 gives 0x5959, 0x9B9B, 0x4C4C. The
            // cast keeps the bits of values above 0x7FFF.
            for (int shift = 0; shift < 24; shift += 8)
                b.i16(static_cast<int16_t>(((c >> shift) & 0xFF) * 0x0101));
            continue;
        }
        // Each filler colour carries its index in red and in the low byte of green, so a shifted
        // or swapped entry shows up: entry 5 is 5, 0x0105, 0x0203. Only entry 0 takes its red from
        // the settings.
        const uint16_t red = i == 0 ? s.customRed0 : static_cast<uint16_t>(i);
        b.i16(static_cast<int16_t>(red)).i16(static_cast<int16_t>(0x0100 + i)).i16(0x0203);
    }
    b.f32(24.0f);                                              // 31
    b.i16(792);                                                // 32
    b.text(s.caption);                                         // 33
    b.u8(1);                                                   // 34
    b.f32(1.25f).f32(1.5f);                                    // 35
    b.u8(0).u8(1).u8(1);                                       // 36: 1344, 1345, 1360
    b.f32(7).f32(8).f32(9);                                    // 37
    b.i32(1378);                                               // 38
    b.f32(13.82f);                                             // 39
    // These nine values, 1448 to 1456, come directly before the new object's category, which makes
    // it the tenth long of the run.
    for (int i = 0; i < 9; ++i)                                // 40
        b.i32(1448 + i);
    b.i32(s.newObjectCategory);
    b.i32(5);                                                  // 41
    b.u8(1);                                                   // 42
    b.f32(77.0f);                                              // 43
    for (int i = 0; i < 5; ++i)                                // 44
        b.i32(1592 + i);
    b.u8(3);                                                   // 45
    b.i32(0x12345);                                            // 46
    b.u8(1);                                                   // 47
    b.f32(16.38f);                                             // 48
    b.i32(s.objectSerial);                                     // 49
    b.i32(s.pointSerial);                                      // 50
}

void AppendLayer(ExchangeBytes& b, const std::string& name, uint8_t visible, uint8_t active,
                 float height)
{
    b.i16(200).text(name).u8(visible).u8(active).f32(height);
}

// The block has no texts and is 185 bytes for every object. Windows inside a wall use it as well,
// behind tag 301 instead of 300.
void AppendAttributes(ExchangeBytes& b, const HandObject& o)
{
    b.i32(o.serial).i16(o.kind).i32(o.subKind).u8(o.closed);
    b.i16(o.penColour[0]).i16(o.penColour[1]).i16(o.penColour[2]);
    b.i16(4).i16(5).i16(6);                   // third colour
    b.i16(7).i16(8).i16(9);                   // brush colour
    b.f32(o.penWidth);
    b.i16(6).i16(0);                          // pen style, fill mode
    b.i16(o.ringCount);
    // The attribute block's own count wins, then pointCountOnFile, then the real number of points.
    // The 64-bit type lets a test ask for a count that is negative on file: 0xFFFFFFFF passes the
    // test for -1 and is stored as four FF bytes.
    const int64_t count = o.attributePointCount >= 0 ? o.attributePointCount : o.pointCountOnFile;
    b.i32(static_cast<int32_t>(count < 0 ? o.points.size() : count));
    b.u8(0).i16(1).i32(o.paintKind);
    b.i16(90).i16(110);                       // the last two scales
    b.f32(1).f32(2).f32(3).f32(4);            // material frame
    b.f32(5).f32(6).f32(7).f32(8);            // frame copy
    b.i16(2).f32(18.0f);                      // plane code, plant size
    // Each slot is 14 bytes: the texture, two scales of 100 and three colour words of -1.
    for (int slot = 0; slot < 4; ++slot)
        b.i32(o.textures[slot]).i16(100).i16(100).i16(-1).i16(-1).i16(-1);
    b.f32(o.baseHeight).u8(0).i32(o.categoryBits);
    for (float v : o.shape)
        b.f32(v);
    b.i32(o.orientation).i32(0);
}

// The incoming tangent comes before the position, so x starts at byte 23 of the point's 143, after
// 11 bytes of identity and flags and 12 of tangent.
void AppendPoint(ExchangeBytes& b, const HandPoint& p)
{
    b.i32(p.serial).i16(p.kind).i32(p.hostValue).u8(p.selected);
    b.f32(0).f32(0).f32(0);                   // incoming tangent
    b.f32(p.x).f32(p.y).f32(p.z);
    b.f32(0).f32(0).f32(0);                   // outgoing tangent
    b.f32(0).f32(0).f32(0);                   // fourth vector
    b.i32(p.texture1).i16(100).i16(100).i16(-1).i16(-1).i16(-1);
    b.i32(p.texture2).i16(100).i16(100).i16(-1).i16(-1).i16(-1);
    b.f32(0.25f).f32(0.75f).f32(1.0f).f32(1.0f);
    b.f32(p.segmentHeight);
    b.i16(11).i16(12);
    b.f32(1).f32(2).f32(3).f32(4).f32(5);
    b.i32(21).i32(22).i32(23);
}

void AppendPointList(ExchangeBytes& b, const HandObject& o)
{
    // Only the count can be made false; the loop below writes the points that exist. With four
    // points and pointCountOnFile 9, the file claims nine and holds four.
    b.i32(static_cast<int32_t>(o.pointCountOnFile < 0 ? o.points.size() : o.pointCountOnFile));
    for (const HandPoint& p : o.points)
        AppendPoint(b, p);
}

// What must follow directly depends on the kind: a picture (130) needs its path, a text (144) its
// words and a FontBlock, while a painted rectangle (29) ends here.
void AppendObjectStart(ExchangeBytes& b, const HandObject& o)
{
    b.i16(300);
    AppendAttributes(b, o);
    AppendPointList(b, o);
}

namespace {

// Overwrites four bytes in place, so the block must already reach at + 4. The bytes are copied in
// the machine's own order, which is the file's order on a little-endian machine.
void PutLong(std::string& block, size_t at, int32_t v)
{
    std::memcpy(&block[at], &v, 4);
}

void PutFloat(std::string& block, size_t at, float v)
{
    std::memcpy(&block[at], &v, 4);
}

} // namespace

std::string OpeningBlock(int16_t style, int32_t firstIndex, int32_t secondIndex, float size20,
                         float size24)
{
    // Starting from 60 zero bytes leaves every position not set below at zero.
    std::string block(60, '\0');
    std::memcpy(&block[2], &style, 2);
    PutLong(block, 4, firstIndex);
    PutLong(block, 8, secondIndex);
    PutFloat(block, 20, size20);
    PutFloat(block, 24, size24);
    PutLong(block, 32, 0x11111111);
    PutLong(block, 36, 0x22222222);
    PutLong(block, 40, 0x33333333);
    PutLong(block, 56, 0x5A5A5A5A);
    return block;
}

std::string FontBlock(int32_t height, const std::string& face)
{
    std::string block(60, '\0');
    PutLong(block, 0, height);
    // As many bytes are replaced as are put in, so the block stays 60 long. At most 31 bytes of
    // the face fill 28 to 58, and byte 59 stays zero to end the name.
    block.replace(28, face.size() < 31 ? face.size() : 31, face.substr(0, 31));
    return block;
}

// The design's picture (kind 130, serial 41): a base line 100 units long
// across from its start (the origin unless given) and the image's path.
static void AppendPicture(ExchangeBytes& b, const std::string& imagePath, bool chosen, float startX = 0.0f,
                          float baseZ = 0.0f)
{
    HandObject picture;
    picture.serial = 41;
    picture.kind = 130;
    HandPoint a;
    a.serial = 1;
    a.selected = chosen ? 1 : 0;
    a.x = startX;
    a.z = baseZ;
    // The copy takes over the base line's z, so the line is level; the serial, selection and x are
    // then set anew. Only the first point can be selected.
    HandPoint c = a;
    c.serial = 2;
    c.selected = 0;
    c.x = startX + 100;
    picture.points = {a, c};
    AppendObjectStart(b, picture);
    b.text(imagePath);
}

std::string DesignWithChosenPicture(int32_t session, const std::string& imagePath)
{
    return DesignWithPicture(session, imagePath, true);
}

std::string DesignWithPicture(int32_t session, const std::string& imagePath, bool chosen)
{
    ExchangeBytes b;
    AppendHeader(b, session);
    AppendSettings(b);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    AppendPicture(b, imagePath, chosen);
    b.i16(500);
    return b.bytes();
}

std::string DesignWithPaintedPicture(int32_t session, const std::string& imagePath, const HandSettings& settings,
                                     const std::vector<HandPaint>& paint, const std::string& textureFolder)
{
    ExchangeBytes b;
    AppendHeader(b, session, 5000, "C:\\Quarl", textureFolder);
    AppendSettings(b, settings);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    AppendPicture(b, imagePath, true);
    // Objects and points draw from one counter, which starts above the picture's 41 to keep object
    // serials apart. Each rectangle uses five: the first is object 50 with points 51 to 54, the
    // second is object 55.
    int32_t serial = 50;
    for (const HandPaint& r : paint) {
        HandObject o;
        o.serial = serial++;
        o.kind = 29;
        o.subKind = 1;
        o.categoryBits = 1;   // shown under the default display filter
        o.paintKind = r.paintKind;
        for (int i = 0; i < 3; ++i)
            o.penColour[i] = r.colour[i];
        for (int32_t& t : o.textures)
            t = r.texture;
        // The corners run round the rectangle from the top left, so the closed outline doesn't
        // cross itself. The second number of a corner goes into z, and y stays 0.
        const float corners[4][2] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        for (const auto& corner : corners) {
            HandPoint p;
            p.serial = serial++;
            p.x = corner[0];
            p.z = corner[1];
            p.texture1 = p.texture2 = r.texture;
            o.points.push_back(p);
        }
        AppendObjectStart(b, o);
    }
    b.i16(500);
    return b.bytes();
}

// Unlike a design's header, no folder texts follow the 16-bit word. The session is fixed at 112
// and the version at 5000.
std::string ReplyStartForChosenPicture()
{
    return ExchangeBytes()
        .i32(112).i32(5000).i16(2).i16(310).i32(41)
        .i16(308).text("First Floor").i16(300).i32(41)
        .bytes();
}

std::string SampleDesign(int32_t objects)
{
    ExchangeBytes b;
    AppendHeader(b, 7);
    AppendSettings(b);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    int32_t serial = 1;
    for (int32_t i = 0; i < objects; ++i) {
        HandObject o;
        o.serial = serial++;
        // The tests must run from the rarest to the commonest, because 99 also satisfies the two
        // below. A hundred objects give one group (99), one picture (49), eight texts and ninety
        // walls.
        if (i % 100 == 99) {
            o.kind = 1000;
            AppendObjectStart(b, o);
            // The group has no points. Its data is a length and that many zero bytes between tags
            // 306 and 307, so both 158s must change together.
            b.i16(306).i32(158).zeros(158).i16(307);
        } else if (i % 50 == 49) {
            o.kind = 130;
            HandPoint a;
            a.serial = serial++;
            HandPoint c = a;
            c.serial = serial++;
            c.x = 100;
            o.points = {a, c};
            AppendObjectStart(b, o);
            b.text("C:\\photos\\house.jpg");
        } else if (i % 10 == 9) {
            o.kind = 144;
            HandPoint p;
            p.serial = serial++;
            p.x = static_cast<float>(i);
            o.points = {p};
            AppendObjectStart(b, o);
            b.text("Porch").raw(FontBlock(-40, "Verdana"));
        } else {
            o.kind = 12;
            o.shape[0] = 96.0f;
            o.shape[1] = 6.0f;
            for (int k = 0; k < 4; ++k) {
                HandPoint p;
                p.serial = serial++;
                // Forty walls stand in a row at steps of 120, each 100 square, leaving gaps of 20.
                // Object 43 is column 3 of row 1: x from 360 to 460, z from 120 to 220.
                p.x = static_cast<float>(i % 40) * 120.0f + (k == 1 || k == 2 ? 100.0f : 0.0f);
                p.z = static_cast<float>(i / 40) * 120.0f + (k >= 2 ? 100.0f : 0.0f);
                o.points.push_back(p);
            }
            AppendObjectStart(b, o);
            HandObject window;
            window.serial = serial++;
            window.kind = 17;
            HandPoint w;
            w.serial = serial++;
            window.points = {w};
            // The wall's list of children: a count of one, then tag 301 in place of 300, which is
            // why AppendObjectStart isn't used. The opening block ties the window to the wall's
            // points 0 and 1.
            b.i32(1).i16(301);
            AppendAttributes(b, window);
            AppendPointList(b, window);
            b.raw(OpeningBlock(602, 0, 1, 36.0f, 0.0f));
        }
    }
    b.i16(500);
    return b.bytes();
}

namespace {

// The default custom colour list of a new design (0x00BBGGRR).
const uint32_t kDefaultColours[72] = {
    0x4C9B59, 0xFFFFFF, 0x696CDF, 0xD36E5D, 0x576F6A, 0x26D457, 0xB03C4C, 0x4C3DC1, 0x72A07F, 0x5C7092,
    0x8A4E3E, 0x8C847B, 0xC6D3EB, 0x85ABBB, 0x3D5DC2, 0x4537A4, 0x2EA9FF, 0x52D5E6, 0xB5BE84, 0xB1BECD,
    0x7FA85B, 0x3BD8C0, 0xFE4B28, 0xD29200, 0x0456B2, 0x9494C2, 0x26B6C0, 0x12A01F, 0x7D68C2, 0x8CDCFA,
    0xE2D3E4, 0x3EB9FA, 0x14611A, 0xC8B682, 0x00E8FF, 0x76376A, 0xBAE4EC, 0xAED7EF, 0x9FCFF0, 0x7A94BE,
    0x386382, 0x57657B, 0x6B7789, 0x718FBF, 0xB9D2E1, 0x5B82C2, 0x9CAED5, 0x3B59A2, 0x7F0000, 0x7F00FF,
    0xFF7F7F, 0xFF0000, 0xFFFF00, 0x0000FF, 0x007FFF, 0x1DE2BB, 0x00FFFF, 0xFF00FF, 0xFF7FFF, 0x3F003F,
    0xFFFFFF, 0xF4F4F4, 0xE0E0E0, 0xD0D0D0, 0xC0C0C0, 0xA0A0A0, 0x8E8E8E, 0x888888, 0x808080, 0x707070,
    0x5C5C5C, 0x000000,
};

} // namespace

std::string SampleRunDesign(int32_t session, const std::string& programFolder, const std::string& photo,
                            int32_t photoHeight)
{
    HandSettings settings;
    settings.snap = 0;
    settings.grid[0] = settings.grid[1] = 12.0f;
    settings.penStyle = 6;
    settings.penWidth = 1.0f;
    // All four are set to 2400 first and the first two negated afterwards; the other order would
    // lose the signs.
    for (float& e : settings.extents)
        e = 2400.0f;
    settings.extents[0] = settings.extents[1] = -2400.0f;
    settings.primaryOption = 5089;
    settings.penColour[0] = 0, settings.penColour[1] = 0x4040, settings.penColour[2] = 0x8888;
    settings.drawingScale = 36.0f;
    settings.curveSteps = 10;
    settings.unitSystem = 3;
    settings.caption = "";
    // All 72 entries are given, so neither the filler pattern nor customRed0 is used.
    settings.customColours.assign(std::begin(kDefaultColours), std::end(kDefaultColours));
    ExchangeBytes b;
    AppendHeader(b, session, 5000, programFolder, programFolder + "\\TEXTURES");
    AppendSettings(b, settings);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    // At scale 36 a photo pixel is two drawing units; the picture rises from
    // its base line, which sits a little below the design's middle, where the
    // editor's first view shows the photo whole.
    AppendPicture(b, photo, true, -50.0f, static_cast<float>(photoHeight) * 0.3f);
    b.i16(500);
    return b.bytes();
}
