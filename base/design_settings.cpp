/*
 * Creates a design's settings, fills them with defaults and converts them to and from a fixed-size
 * little-endian block. One field list, VisitSettingsFields, is walked by BlockWriter when storing
 * and by BlockReader when loading, and the type of each field selects the overload that handles
 * it. The option codes are mirrored as bits in optionBits by three setters, and two summaries are
 * rebuilt from the current fields, so codes must be set before bits and bits before summaries.
 * Filling in the defaults also restarts the global object and point serial counters.
 */
#include "base/design_settings.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/command_ids.h"
#include "base/selection_summary_record.h"
#include "base/serial_counters.h"

namespace {

// 72 entries of four bytes. SetDesignSettingsDefaults copies them as one run into customColors, so
// the order here is the order of the swatches in memory and in the stored block.
const uint32_t kDefaultCustomColors[kCustomColorCount] = {
    0x4C9B59, 0xFFFFFF, 0x696CDF, 0xD36E5D, 0x576F6A, 0x26D457, 0xB03C4C, 0x4C3DC1,
    0x72A07F, 0x5C7092, 0x8A4E3E, 0x8C847B, 0xC6D3EB, 0x85ABBB, 0x3D5DC2, 0x4537A4,
    0x2EA9FF, 0x52D5E6, 0xB5BE84, 0xB1BECD, 0x7FA85B, 0x3BD8C0, 0xFE4B28, 0xD29200,
    0x0456B2, 0x9494C2, 0x26B6C0, 0x12A01F, 0x7D68C2, 0x8CDCFA, 0xE2D3E4, 0x3EB9FA,
    0x14611A, 0xC8B682, 0x00E8FF, 0x76376A, 0xBAE4EC, 0xAED7EF, 0x9FCFF0, 0x7A94BE,
    0x386382, 0x57657B, 0x6B7789, 0x718FBF, 0xB9D2E1, 0x5B82C2, 0x9CAED5, 0x3B59A2,
    0x7F0000, 0x7F00FF, 0xFF7F7F, 0xFF0000, 0xFFFF00, 0x0000FF, 0x007FFF, 0x1DE2BB,
    0x00FFFF, 0xFF00FF, 0xFF7FFF, 0x3F003F, 0xFFFFFF, 0xF4F4F4, 0xE0E0E0, 0xD0D0D0,
    0xC0C0C0, 0xA0A0A0, 0x8E8E8E, 0x888888, 0x808080, 0x707070, 0x5C5C5C, 0x000000,
};

// Channels are 16 bits wide, so an 8-bit level is given doubled: 0xE0 becomes 0xE0E0 in all three
// channels.
constexpr Rgb16 Grey(uint16_t channel) { return {channel, channel, channel}; }

// Copies the listed values into the start of an array. Surplus values are dropped, and elements
// beyond a short list keep what they held before. T is deduced from both arguments and must agree,
// which is why lists for int16_t and uint8_t fields cast every number.
template <typename T, int N>
void Fill(T (&field)[N], std::initializer_list<T> values)
{
    int i = 0;
    for (const T& v : values)
        if (i < N)
            field[i++] = v;
}

// Every field of the block with its offset, in offset order. The same list
// drives storing and loading, so the two cannot drift apart.
template <typename Settings, typename Visit>
void VisitSettingsFields(Settings& s, Visit&& f)
{
    // Settings is deduced as const when storing and as non-const when loading. The offsets are the
    // stored format: moving one makes existing blocks load wrongly. A field's type fixes how many
    // bytes it takes, so a changed or added field must end before the next offset; nothing here
    // checks for overlap.
    f(0, s.reserved0);
    f(4, s.reserved4);
    f(8, s.reserved8);
    // Three floats at 10, 14 and 18, ending just before viewKind at 22. Offsets such as these are
    // not multiples of four, so the block cannot be treated as a plain image of the struct.
    f(10, s.referencePlane);
    f(22, s.viewKind);
    f(24, s.toolPointFlag);
    f(25, s.toolFlag25);
    f(26, s.toolFlag26);
    f(27, s.reserved27);
    f(28, s.reserved28);
    f(29, s.zoomDragFlag);
    f(30, s.snapOn);
    f(32, s.gridSpacing);
    f(40, s.snapSpacing);
    f(48, s.scrollStep);
    f(50, s.reserved50);
    f(54, s.penStyle);
    f(56, s.penWidth);
    f(58, s.customPenWidth);
    f(60, s.extentTop);
    f(64, s.extentLeft);
    f(68, s.extentBottom);
    f(72, s.extentRight);
    f(76, s.sheetFamily);
    f(78, s.sheetSizeIndex);
    f(86, s.customSheetUnit);
    f(88, s.customSheetWidth);
    f(92, s.customSheetHeight);
    f(96, s.primaryOptionCode);
    f(98, s.reserved98);
    f(106, s.toggleOptionCode);
    f(108, s.reserved108);
    f(112, s.reserved112);
    f(114, s.liveViewColor114);
    f(120, s.brushColor);
    f(126, s.penColor);
    f(132, s.liveBackgroundColor);
    f(138, s.measureFormat);
    f(140, s.reserved140);
    f(142, s.toolbarRedraw);
    f(144, s.drawingScale);
    f(148, s.secondLengthUnit);
    f(150, s.lengthUnit);
    f(152, s.reserved152);
    f(154, s.reserved154);
    f(158, s.reserved158);
    f(162, s.curveSteps);
    f(164, s.multigonSides);
    f(166, s.reserved166);
    f(168, s.pickTolerance);
    f(170, s.smoothingTension);
    f(172, s.zoom);
    f(176, s.zoomStep);
    f(178, s.shapeToolFlag);
    f(179, s.reserved179);
    f(180, s.optionBits);
    f(184, s.displayOptionCode);
    // Takes 48 bytes, 186 to 233, laid out by BlockWriter::VisitSummary.
    f(186, s.attributeSummary);
    f(234, s.renderMode);
    f(236, s.reserved236);
    f(238, s.reserved238);
    f(250, s.polygonToolColor);
    f(256, s.reserved256);
    f(264, s.paletteState);
    f(266, s.paletteValues);
    f(278, s.reserved278);
    f(284, s.reserved284);
    f(290, s.reserved290);
    f(306, s.reserved306);
    f(312, s.reserved312);
    f(314, s.reserved314);
    f(322, s.toolSubMode);
    f(324, s.reserved324);
    f(328, s.reserved328);
    f(334, s.carried334);
    f(336, s.color336);
    f(342, s.unitSystem);
    f(344, s.planZoom);
    f(348, s.otherViewZoom);
    f(352, s.zoomScaleCode);
    f(354, s.cameraHeading);
    f(358, s.cameraX);
    f(362, s.cameraZ);
    f(366, s.reserved366);
    f(374, s.reserved374);
    f(378, s.reserved378);
    f(382, s.reserved382);
    f(394, s.reserved394);
    f(396, s.liveViewOptionCode);
    f(398, s.liveViewColor398);
    f(404, s.reserved404);
    f(406, s.reserved406);
    f(408, s.reserved408);
    f(410, s.liveViewMode);
    f(412, s.orbitTilt);
    f(416, s.orbitHeading);
    f(420, s.reserved420);
    // 72 colours of 4 bytes take 288 bytes, which ends exactly at the next offset, 710.
    f(422, s.customColors);
    f(710, s.liveTexture710);
    f(714, s.reserved714);
    f(716, s.reserved716);
    f(718, s.reserved718);
    f(720, s.reserved720);
    f(722, s.reserved722);
    f(724, s.reserved724);
    f(740, s.reserved740);
    f(742, s.reserved742);
    f(748, s.reserved748);
    f(750, s.reserved750);
    f(766, s.reserved766);
    f(772, s.reserved772);
    f(780, s.reserved780);
    f(786, s.liveTexture786);
    f(788, s.defaultPlantSize);
    f(792, s.carried792);
    f(794, s.reserved794);
    f(810, s.reserved810);
    f(812, s.reserved812);
    f(820, s.reserved820);
    f(822, s.captionText);
    f(1334, s.drawCaption);
    f(1336, s.drawScaleX);
    f(1340, s.drawScaleY);
    f(1344, s.drawFlag1344);
    f(1345, s.carried1345);
    f(1346, s.modelViewFlag);
    f(1348, s.reserved1348);
    f(1354, s.viewLayerPenColor);
    f(1360, s.progressFlag1360);
    f(1362, s.reserved1362);
    f(1366, s.livePosition);
    f(1378, s.live1378);
    f(1382, s.live1382);
    f(1386, s.value1386);
    f(1390, s.paintFactor);
    f(1394, s.reserved1394);
    f(1406, s.reserved1406);
    f(1410, s.modified);
    f(1414, s.reserved1414);
    f(1422, s.reserved1422);
    f(1424, s.reserved1424);
    f(1432, s.reserved1432);
    f(1436, s.reserved1436);
    f(1444, s.displayFilter);
    f(1448, s.categoryWords);
    f(1488, s.liveAlpha);
    f(1490, s.live1490);
    f(1492, s.viewPreset);
    f(1494, s.readoutValue);
    f(1498, s.readoutSummary);
    f(1504, s.reserved1504);
    f(1506, s.reserved1506);
    f(1508, s.reserved1508);
    f(1528, s.reserved1528);
    f(1548, s.reserved1548);
    f(1588, s.rampHue);
    f(1592, s.swatchFilter);
    f(1612, s.swatchCategory);
    f(1614, s.liveViewOptionFlags);
    f(1618, s.plainModelColours);
    f(1619, s.toolFlag1619);
    f(1620, s.reserved1620);
    f(1624, s.reserved1624);
    f(1628, s.sliceLevel);
    f(1632, s.reserved1632);
    f(1634, s.reserved1634);
    // The last field; anything appended after it must still fit within kDesignSettingsBlockSize.
    f(1642, s.livePercentages);
}

// Little-endian field writer and reader over the block. Unsigned 8-, 16- and
// 32-bit patterns carry every integer and float field.
struct BlockWriter {
    // Borrowed from the caller. It must have room for kDesignSettingsBlockSize bytes, as no offset
    // is checked against the end.
    uint8_t* block;

    // Shifting the value instead of copying its memory gives the same bytes on any processor:
    // 0x1234 with width 2 is written as 34 12.
    void Bytes(int offset, uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    void operator()(int offset, uint8_t v) { Bytes(offset, v, 1); }
    // A negative number is stored as its two's complement pattern, so -1 becomes FF FF.
    void operator()(int offset, int16_t v) { Bytes(offset, static_cast<uint16_t>(v), 2); }
    void operator()(int offset, uint16_t v) { Bytes(offset, v, 2); }
    void operator()(int offset, int32_t v) { Bytes(offset, static_cast<uint32_t>(v), 4); }
    void operator()(int offset, uint32_t v) { Bytes(offset, v, 4); }
    // The bit pattern is copied, not the number converted, so a float comes back from the block
    // bit for bit. memcpy does this without breaking the aliasing rules.
    void operator()(int offset, float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Bytes(offset, bits, 4);
    }
    void operator()(int offset, const Rgb16& c)
    {
        (*this)(offset, c.red);
        (*this)(offset + 2, c.green);
        (*this)(offset + 4, c.blue);
    }
    void operator()(int offset, const Vector3& v)
    {
        (*this)(offset, v.x);
        (*this)(offset + 4, v.y);
        (*this)(offset + 8, v.z);
    }
    // Two single bytes come first and the value follows at +2, so an int16_t entry takes 4 bytes
    // and a colour entry 8.
    template <typename T>
    void operator()(int offset, const SummaryEntry<T>& e)
    {
        (*this)(offset, e.common);
        (*this)(offset + 1, e.spare);
        (*this)(offset + 2, e.value);
    }
    // Passes this writer on as the visitor, so each summary entry comes back to the SummaryEntry
    // overload at its own offset.
    void operator()(int offset, const AttributeSummary& a) { VisitSummary(a, *this, offset); }
    void operator()(int offset, const ReadoutSummary& r)
    {
        (*this)(offset, r.first);
        (*this)(offset + 1, r.common);
        (*this)(offset + 2, r.value);
    }
    // Being no template, this overload is preferred to the array one below for the caption. The
    // whole buffer is copied, including whatever follows the terminator, and the last byte is
    // forced to zero so that the stored text always ends.
    void operator()(int offset, const char (&text)[kCaptionTextSize])
    {
        std::memcpy(block + offset, text, kCaptionTextSize);
        block[offset + kCaptionTextSize - 1] = 0;
    }
    // Elements are packed without gaps, WireSize bytes apart. For example, the four int16_t values
    // of sheetSizeIndex at 78 land at 78, 80, 82 and 84.
    template <typename T, int N>
    void operator()(int offset, const T (&values)[N])
    {
        for (int i = 0; i < N; ++i)
            (*this)(offset + i * WireSize(values[0]), values[i]);
    }

    // The one layout of the summary, used by BlockReader as well, so both directions agree. Steps
    // of 8 follow the colour entries and steps of 4 the others; the last entry starts at 44 and
    // ends at 48.
    template <typename Summary, typename Visit>
    static void VisitSummary(Summary& a, Visit& f, int offset)
    {
        f(offset + 0, a.fixedOne);
        f(offset + 4, a.penColor);
        f(offset + 12, a.penWidth);
        f(offset + 16, a.fillColor);
        f(offset + 24, a.penStyle);
        f(offset + 28, a.optionBit80);
        f(offset + 32, a.primaryOptionCode);
        f(offset + 36, a.optionBit100);
        f(offset + 40, a.toggleOptionCode);
        f(offset + 44, a.fixedFortyOne);
    }
    // Only the argument's type matters, not its value. An array of a new element type needs its
    // own overload here: uint16_t, for one, would promote to int and be spaced 4 bytes apart.
    static int WireSize(uint8_t) { return 1; }
    static int WireSize(int16_t) { return 2; }
    static int WireSize(int32_t) { return 4; }
    static int WireSize(uint32_t) { return 4; }
    static int WireSize(float) { return 4; }
};

// The mirror of BlockWriter. Each overload must read the same widths at the same offsets as its
// counterpart there, so change the two together.
struct BlockReader {
    const uint8_t* block;

    uint32_t Bytes(int offset, int width) const
    {
        uint32_t value = 0;
        // The byte is widened to unsigned before the shift; as a promoted int, a top byte of 0x80
        // or more shifted by 24 would reach the sign bit.
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
        return value;
    }
    void operator()(int offset, uint8_t& v) { v = static_cast<uint8_t>(Bytes(offset, 1)); }
    // The cast to int16_t restores the sign: FF FF reads back as -1, not 65535.
    void operator()(int offset, int16_t& v) { v = static_cast<int16_t>(Bytes(offset, 2)); }
    void operator()(int offset, uint16_t& v) { v = static_cast<uint16_t>(Bytes(offset, 2)); }
    void operator()(int offset, int32_t& v) { v = static_cast<int32_t>(Bytes(offset, 4)); }
    void operator()(int offset, uint32_t& v) { v = Bytes(offset, 4); }
    void operator()(int offset, float& v)
    {
        const uint32_t bits = Bytes(offset, 4);
        std::memcpy(&v, &bits, 4);
    }
    void operator()(int offset, Rgb16& c)
    {
        (*this)(offset, c.red);
        (*this)(offset + 2, c.green);
        (*this)(offset + 4, c.blue);
    }
    void operator()(int offset, Vector3& v)
    {
        (*this)(offset, v.x);
        (*this)(offset + 4, v.y);
        (*this)(offset + 8, v.z);
    }
    template <typename T>
    void operator()(int offset, SummaryEntry<T>& e)
    {
        (*this)(offset, e.common);
        (*this)(offset + 1, e.spare);
        (*this)(offset + 2, e.value);
    }
    // Borrows the writer's layout with this reader as the visitor, so the entries are filled in
    // place.
    void operator()(int offset, AttributeSummary& a) { BlockWriter::VisitSummary(a, *this, offset); }
    void operator()(int offset, ReadoutSummary& r)
    {
        (*this)(offset, r.first);
        (*this)(offset + 1, r.common);
        (*this)(offset + 2, r.value);
    }
    // The terminator is set again after the copy, so the text ends inside its buffer even when the
    // block's last caption byte is not zero.
    void operator()(int offset, char (&text)[kCaptionTextSize])
    {
        std::memcpy(text, block + offset, kCaptionTextSize);
        text[kCaptionTextSize - 1] = 0;
    }
    template <typename T, int N>
    void operator()(int offset, T (&values)[N])
    {
        for (int i = 0; i < N; ++i)
            (*this)(offset + i * BlockWriter::WireSize(values[0]), values[i]);
    }
};

} // namespace

// Copies the current readoutValue, so that field must be set first. If either pointer is null,
// nothing is changed.
void ResetReadoutSummary(const DesignSettings* settings, ReadoutSummary* summary)
{
    if (!settings || !summary)
        return;
    summary->first = 1;
    summary->common = 1;
    summary->value = settings->readoutValue;
}

// Rebuilds the whole summary from the current pen, brush, option codes and optionBits. It is a
// snapshot: later changes to those fields do not reach it until this runs again. The summary may
// lie inside the same settings, because none of the fields read here belong to it.
void ResetAttributeSummary(const DesignSettings* settings, AttributeSummary* summary)
{
    if (!settings || !summary)
        return;
    const uint32_t bits = settings->optionBits;
    *summary = AttributeSummary{};
    // The only entry that starts with 1 in all three places; the others have 0 in the second.
    summary->fixedOne = {1, 1, 1};
    summary->penColor = {1, 0, settings->penColor};
    summary->penWidth = {1, 0, settings->penWidth};
    summary->fillColor = {1, 0, settings->brushColor};
    summary->penStyle = {1, 0, settings->penStyle};
    // The entry holds 0 or 1, not the masked bit itself.
    summary->optionBit80 = {1, 0, static_cast<int16_t>((bits & kOptionBit80) ? 1 : 0)};
    summary->primaryOptionCode = {1, 0, settings->primaryOptionCode};
    summary->optionBit100 = {1, 0, static_cast<int16_t>((bits & kOptionBit100) ? 1 : 0)};
    summary->toggleOptionCode = {1, 0, settings->toggleOptionCode};
    summary->fixedFortyOne = {1, 0, 41};
}

// Returns settings filled with defaults, or null when memory runs out. The caller owns the result
// and releases it with FreeDesignSettings. A successful call also restarts the global serial
// counters, through SetDesignSettingsDefaults.
DesignSettings* NewDesignSettings()
{
    // No constructor runs here, so DesignSettings must stay a plain struct of plain members.
    // Zeroed memory also gives a known value to bytes the defaults do not touch, such as padding.
    auto* settings = static_cast<DesignSettings*>(std::calloc(1, sizeof(DesignSettings)));
    SetDesignSettingsDefaults(settings);
    return settings;
}

// Matches the calloc in NewDesignSettings, so memory from new must not be passed here. Null is
// allowed.
void FreeDesignSettings(DesignSettings* settings) { std::free(settings); }

// Overwrites the given settings with the defaults. The order of some lines matters, because later
// steps read fields set by earlier ones: the option bits, both summaries and cameraZ. With null it
// returns at once and leaves the serial counters alone.
void SetDesignSettingsDefaults(DesignSettings* settings)
{
    if (!settings)
        return;
    DesignSettings& s = *settings;
    s.reserved0 = 0.5f;
    s.reserved4 = -0.5f;
    s.reserved8 = 1;
    s.referencePlane = {2400.0f, 0.0f, -2400.0f};
    s.viewKind = 2;
    s.toolPointFlag = 1;
    s.toolFlag25 = 0;
    s.toolFlag26 = 0;
    s.reserved27 = 1;
    s.reserved28 = 0;
    s.zoomDragFlag = 0;
    s.snapOn = 0;
    Fill(s.gridSpacing, {12.0f, 12.0f});
    Fill(s.snapSpacing, {1.0f, 1.0f});
    s.scrollStep = 50;
    s.reserved50 = 12.0f;
    s.penStyle = 6;
    s.penWidth = 1;
    s.customPenWidth = 10;
    s.extentTop = -2400.0f;
    s.extentLeft = -2400.0f;
    s.extentBottom = 2400.0f;
    s.extentRight = 2400.0f;
    s.sheetFamily = 19;
    Fill(s.sheetSizeIndex, {int16_t(1), int16_t(1), int16_t(1), int16_t(1)});
    s.customSheetUnit = 1;
    s.customSheetWidth = 200.0f;
    s.customSheetHeight = 200.0f;
    // Must lie between IDM_PRIMARY_OPTION_FIRST and IDM_PRIMARY_OPTION_LAST to select a bit; this
    // is the fourth code of that range.
    s.primaryOptionCode = 5089;
    Fill(s.reserved98, {0.0f, 0.0f});
    s.toggleOptionCode = IDM_TOGGLE_OPTION_NONE;
    s.reserved108 = 4.0f;
    s.reserved112 = 9;
    s.liveViewColor114 = kUnsetColor;
    s.brushColor = {0, 0, 0};
    s.penColor = {0, 0x4040, 0x8888};
    s.liveBackgroundColor = kUnsetColor;
    s.measureFormat = IDM_MEASURE_FEET_INCHES;
    s.reserved140 = 24;
    s.toolbarRedraw = 1;
    s.drawingScale = 36.0f;
    s.secondLengthUnit = 1;
    s.lengthUnit = 1;
    s.reserved152 = 0;
    s.reserved154 = 1.0f;
    s.reserved158 = 1.0f / 36.0f;
    s.curveSteps = 10;
    s.multigonSides = 6;
    s.reserved166 = 50;
    s.pickTolerance = 5;
    s.smoothingTension = 8;
    s.zoom = 0.6f;
    // Assigned whole first, which drops all old bits; the three setters then add their groups from
    // the codes set above. With these defaults the primary code adds 0x8, the measure format adds
    // 0x40000 and the toggle code adds nothing.
    s.optionBits = kOptionDefaultBit;
    SetPrimaryOptionBits(settings);
    SetMeasureFormatBits(settings);
    SetToggleOptionBits(settings);
    s.zoomStep = 100;
    s.shapeToolFlag = 0;
    s.reserved179 = 0;
    s.displayOptionCode = IDM_DISPLAY_OPTION_FIRST;
    // Has to follow the pen, brush and option codes and the bit setters, since it copies from all
    // of them.
    ResetAttributeSummary(settings, &s.attributeSummary);
    s.renderMode = 5;
    s.reserved236 = 9;
    Fill(s.reserved238, {5.0f, 4.0f, 96.0f});
    s.polygonToolColor = Grey(0xE0E0);
    Fill(s.reserved256, {0.0f, 0.0f});
    s.paletteState = 501;
    Fill(s.paletteValues, {30.0f, 80.0f, 3.0f});
    s.reserved278 = {0xB0B0, 0x7C7C, 0x1E1E};
    Fill(s.reserved284, {int16_t(600), int16_t(0), int16_t(1)});
    Fill(s.reserved290, {36.0f, 56.0f, 24.0f, 3.0f});
    s.reserved306 = {0xB0B0, 0x7C7C, 0x1E1E};
    s.reserved312 = 12;
    Fill(s.reserved314, {7.0f, 10.0f});
    s.toolSubMode = 1;
    Fill(s.reserved324, {int16_t(0), int16_t(0)});
    s.reserved328 = {0xEEEE, 0xD6D6, 0xA8A8};
    s.carried334 = 11;
    s.color336 = kUnsetColor;
    s.unitSystem = 3;
    s.planZoom = 0.6f;
    s.otherViewZoom = 0.5f;
    s.zoomScaleCode = 10;
    s.cameraHeading = 0.0f;
    s.cameraX = 0.0f;
    // Derived from extentBottom, so that must be set first: 2400 - 125 = 2275.
    s.cameraZ = s.extentBottom - 125.0f;
    Fill(s.reserved366, {100000.0f, 9.0f});
    s.reserved374 = 30;
    s.reserved378 = 12;
    Fill(s.reserved382, {2000.0f, 45.0f, 50000.0f});
    s.reserved394 = 4;
    s.liveViewOptionCode = 8;
    s.liveViewColor398 = kUnsetColor;
    s.reserved404 = 1;
    s.reserved406 = 1;
    s.reserved408 = 0;
    s.liveViewMode = 1;
    s.orbitTilt = 20.0f;
    s.orbitHeading = 330.0f;
    s.reserved420 = 0;
    // The byte count is that of the destination, so the table must be at least as long as
    // customColors.
    std::memcpy(s.customColors, kDefaultCustomColors, sizeof s.customColors);
    s.liveTexture710 = 1550;
    s.reserved714 = 0;
    s.reserved716 = 0;
    s.reserved718 = 0;
    s.reserved720 = 0;
    s.reserved722 = 0;
    Fill(s.reserved724, {36.0f, 2.0f, 2.0f, 5.5f});
    s.reserved740 = 1;
    s.reserved742 = {0xC7C7, 0x9B9B, 0x7070};
    s.reserved748 = 703;
    Fill(s.reserved750, {6.0f, 36.0f, 3.0f, 4.0f});
    s.reserved766 = kUnsetColor;
    Fill(s.reserved772, {36.0f, 36.0f});
    s.reserved780 = kUnsetColor;
    s.liveTexture786 = 1150;
    s.defaultPlantSize = 18.0f;
    s.carried792 = 1;
    Fill(s.reserved794, {48.0f, 7.0f, 10.0f, 36.0f});
    Fill(s.reserved810, {uint8_t(1), uint8_t(1)});
    Fill(s.reserved812, {36.0f, 6.0f});
    Fill(s.reserved820, {uint8_t(1), uint8_t(1)});
    // Clears the full buffer, not just the first character, because storing copies every byte of
    // it into the block.
    std::memset(s.captionText, 0, sizeof s.captionText);
    s.drawCaption = 0;
    s.drawScaleX = 1.0f;
    s.drawScaleY = 1.0f;
    s.drawFlag1344 = 1;
    s.carried1345 = 1;
    s.modelViewFlag = 0;
    s.reserved1348 = kUnsetColor;
    s.viewLayerPenColor = {0xD0D0, 0xE8E8, 0xFFFF};
    s.progressFlag1360 = 0;
    s.reserved1362 = 0.25f;
    Fill(s.livePosition, {200.0f, 100.0f, -200.0f});
    s.live1378 = 8;
    s.live1382 = 0.0f;
    s.value1386 = 16.0f;
    s.paintFactor = 1.0f;
    Fill(s.reserved1394, {0.0f, 0.0f, 0.0f});
    s.reserved1406 = 5;
    s.modified = 0;
    Fill(s.reserved1414, {0.0f, 24.0f});
    s.reserved1422 = 1;
    Fill(s.reserved1424, {36.0f, 6.0f});
    Fill(s.reserved1432, {uint8_t(1), uint8_t(0), uint8_t(1), uint8_t(1)});
    Fill(s.reserved1436, {60.0f, 24.0f});
    s.displayFilter = 1;
    Fill(s.categoryWords, {1, 14, 6, 10, 18, 34, 66, 130, 0, 1});
    s.liveAlpha = 255;
    s.live1490 = 0;
    s.viewPreset = 1;
    s.readoutValue = 0.0f;
    // Reads readoutValue, so it comes after the line that sets it.
    ResetReadoutSummary(settings, &s.readoutSummary);
    s.reserved1504 = 0;
    s.reserved1506 = 0;
    // Loops over the array itself, so every element gets the value whatever the array's length; a
    // Fill list would have to be kept in step with it.
    for (float& v : s.reserved1508)
        v = 12.0f;
    for (int32_t& v : s.reserved1528)
        v = 8;
    Fill(s.reserved1548, {60.0f, 30.0f, 72.0f, 72.0f, 48.0f, 36.0f, 12.0f, 20.0f, 5.0f, 24.0f});
    s.rampHue = 0;
    // In a 32-bit field this is 65535, not -1: the low 16 bits are set and the high 16 are clear.
    for (int32_t& v : s.swatchFilter)
        v = 0xFFFF;
    s.swatchCategory = 0;
    s.liveViewOptionFlags = 934;
    s.plainModelColours = 0;
    s.toolFlag1619 = 0;
    Fill(s.reserved1620, {uint8_t(1), uint8_t(1), uint8_t(1), uint8_t(1)});
    s.reserved1624 = 18.0f;
    s.sliceLevel = 0;
    s.reserved1632 = 0;
    Fill(s.reserved1634, {36.0f, 15.0f});
    for (int16_t& v : s.livePercentages)
        v = 100;

    // These counters are global, not part of the settings. Every call with non-null settings
    // restarts both at 1, including a call that only resets existing settings, so call this before
    // new objects or points are numbered.
    ObjectSerialCounter = 1;
    PointSerialCounter = 1;
}

// Brings the primary group of optionBits into line with primaryOptionCode. Call it after changing
// the code. It leaves attributeSummary as it was, and returns its argument, null included.
DesignSettings* SetPrimaryOptionBits(DesignSettings* settings)
{
    if (!settings)
        return nullptr;
    settings->optionBits &= ~kOptionPrimaryMask;
    const int code = settings->primaryOptionCode;
    // At most one bit of the group is set: 5086 gives 0x1, 5089 gives 0x8 and 5092 gives 0x40. A
    // code outside the range leaves the group empty.
    if (code >= IDM_PRIMARY_OPTION_FIRST && code <= IDM_PRIMARY_OPTION_LAST)
        settings->optionBits |= 1u << (code - IDM_PRIMARY_OPTION_FIRST);
    return settings;
}

// Does the same for toggleOptionCode, replacing only the bits in kOptionToggleMask.
DesignSettings* SetToggleOptionBits(DesignSettings* settings)
{
    if (!settings)
        return nullptr;
    settings->optionBits &= ~kOptionToggleMask;
    const int code = settings->toggleOptionCode;
    // 5054, 5055 and 5056 give 0x200, 0x400 and 0x800. IDM_TOGGLE_OPTION_NONE, 5053, falls below
    // the range, so it just clears the group.
    if (code >= IDM_TOGGLE_OPTION_1 && code <= IDM_TOGGLE_OPTION_3)
        settings->optionBits |= 0x200u << (code - IDM_TOGGLE_OPTION_1);
    return settings;
}

// Does the same for measureFormat, replacing only the bits in kOptionMeasureMask.
DesignSettings* SetMeasureFormatBits(DesignSettings* settings)
{
    if (!settings)
        return nullptr;
    settings->optionBits &= ~kOptionMeasureMask;
    const int code = settings->measureFormat;
    // The seven formats take consecutive bits from 0x1000 up: 5058 gives 0x1000, and feet and
    // inches, 5064, gives 0x1000 << 6 = 0x40000.
    if (code >= IDM_MEASURE_DECIMALS_0 && code <= IDM_MEASURE_FEET_INCHES)
        settings->optionBits |= 0x1000u << (code - IDM_MEASURE_DECIMALS_0);
    return settings;
}

// Writes the settings as they stand, without recomputing optionBits or the summaries, so bring
// those up to date first. With a null argument the block is left untouched.
void StoreDesignSettingsBlock(const DesignSettings* settings,
                              uint8_t block[kDesignSettingsBlockSize])
{
    if (!settings || !block)
        return;
    // The alignment gaps between fields stay zero.
    std::memset(block, 0, kDesignSettingsBlockSize);
    // The writer holds just the block pointer, so a temporary is enough; everything it does lands
    // in the block.
    VisitSettingsFields(*settings, BlockWriter{block});
}

// Replaces every listed field with the block's value. Null for either argument changes nothing,
// and the serial counters are not touched.
void LoadDesignSettingsBlock(const uint8_t block[kDesignSettingsBlockSize],
                             DesignSettings* settings)
{
    if (!settings || !block)
        return;
    // optionBits and the summaries are taken as stored, not rebuilt from the loaded codes. Padding
    // in the struct and any field left out of the list keep their earlier contents.
    VisitSettingsFields(*settings, BlockReader{block});
}
