// Estimate documents built byte by byte for the reader's tests and fuzz
// seeds, sharing nothing with the writer.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "estimator/document/estimate_file.h"
#include "estimator/records/estimate_settings.h"

namespace estimate_bytes {

// A document built byte by byte: big-endian numbers, raw blocks little-endian.
struct Doc {
    std::string s;
    int32_t v;
    Doc& u8(uint8_t x) { s += static_cast<char>(x); return *this; }
    Doc& u16(uint16_t x) { return u8(static_cast<uint8_t>(x >> 8)).u8(static_cast<uint8_t>(x)); }
    Doc& u32(uint32_t x) { return u16(static_cast<uint16_t>(x >> 16)).u16(static_cast<uint16_t>(x)); }
    Doc& f32(float x) { uint32_t b; std::memcpy(&b, &x, 4); return u32(b); }
    Doc& le16(uint16_t x) { return u8(static_cast<uint8_t>(x)).u8(static_cast<uint8_t>(x >> 8)); }
    Doc& le32(uint32_t x) { return le16(static_cast<uint16_t>(x)).le16(static_cast<uint16_t>(x >> 16)); }
    Doc& zeros(size_t n) { s.append(n, '\0'); return *this; }
    Doc& text(const std::string& t, size_t n) { s += t; return zeros(n - t.size()); }
};

struct Fields {
    int16_t kind;
    uint32_t material = 5;
    uint32_t material2 = 0;
    float height = 100.0f;
    uint32_t pointCount = 0;  // as stored; the reader counts for itself
    int16_t ringCount = 1;
    uint32_t codeB = 0;
    uint32_t material3 = 0;
    uint32_t material4 = 0;
};

inline void PutFields(Doc& d, const Fields& f)
{
    d.u16(static_cast<uint16_t>(f.kind)).u8(1).u8(1);
    for (uint16_t x : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        d.u16(x);
    d.f32(2.0f).u16(6).u16(0).u16(static_cast<uint16_t>(f.ringCount)).u32(f.pointCount).u8(0).u16(0);
    d.u32(f.material);
    d.le32(11).le32(12).le32(13).le32(14);
    for (float x : {0.5f, 1.5f, 2.5f, 3.5f}) {
        uint32_t b;
        std::memcpy(&b, &x, 4);
        d.le32(b);
    }
    d.u16(3).f32(1.5f);
    if (d.v < 10300)
        return;
    d.u32(40).u32(f.material2).u32(f.material3).u16(1).u16(1).u16(1).u16(2).u16(2).u16(2);
    if (d.v >= 10400) {
        d.f32(2.5f).u8(1).u32(f.material4).u16(3).u16(3).u16(3);
        if (d.v >= 10450) {
            d.u32(5).u16(5).u16(5).u16(5);
            for (int i = 0; i < 10; ++i)
                d.u16(static_cast<uint16_t>(50 + i));
        }
        d.u32(77);
    }
    d.f32(f.height).f32(24.0f).f32(3.0f).f32(4.0f);
    if (d.v >= 10400)
        d.f32(6.0f);
    d.u32(7).u32(f.codeB);
}

struct Point {
    float x, z;
    uint32_t material = 0;
    uint32_t material2 = 0;
};

inline void PutPoints(Doc& d, std::initializer_list<Point> points)
{
    d.u32(static_cast<uint32_t>(points.size()));
    for (const Point& p : points) {
        d.u16(2).u8(0).u8(1).u8(0);
        for (float x : {0.0f, 0.0f, 0.0f, p.x, 5.0f, p.z, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f})
            d.f32(x);
        d.u32(p.material).u32(p.material2).f32(0.25f).f32(0.5f).f32(0.75f).f32(1.0f);
        d.le16(10).le16(20).le16(30).le16(40).le16(50).le16(60);
        if (d.v < 10300)
            continue;
        if (d.v >= 10400)
            d.f32(8.0f).u32(9).u16(1).u16(1);
        d.u32(3).u32(4).f32(80.0f).f32(2.0f);
        if (d.v >= 10350)
            d.u32(6).f32(3.0f);
        if (d.v >= 10400)
            d.f32(4.0f).f32(5.0f);
        if (d.v >= 10450)
            d.u16(70).u16(71).u16(72).u16(73);
    }
}

// Style words, point positions, links (nonzero, as a writing run left them).
inline void PutOpeningBlock(Doc& d, uint32_t pointA, uint32_t pointB, bool links)
{
    const uint32_t link = links ? 0x1234 : 0;
    d.le16(7).le16(8).le32(pointA).le32(pointB);
    for (uint32_t x : {21, 22, 23, 24, 25})
        d.le32(x);
    d.le32(link).le32(link).le32(link).u8(1).u8(0).le32(26).le16(27).le16(28).le16(29).le32(30);
    for (int i = 0; i < 7; ++i)
        d.le32(link);
    for (int slot = 0; slot < 2; ++slot) {
        d.u8(1).u8(0).le32(900 + slot);
        for (int i = 0; i < 5; ++i)
            d.le16(static_cast<uint16_t>(i));
        d.le32(link);
    }
}

inline void PutFloor(Doc& d, const char* name, uint8_t visible, uint8_t active, float elevation)
{
    d.u16(100).text(name, 256).u8(visible).u8(active).f32(elevation);
}

inline std::string SettingsImage(int size)
{
    EstimateSettings* s = AllocateEstimateSettings();
    SetSettingsFloat(s, 1386, 12.0f);
    SetSettingsFloat(s, 1390, 2.0f);
    SetSettingsLong(s, 1410, 0);
    std::string image(reinterpret_cast<const char*>(s->bytes), static_cast<size_t>(size));
    FreeEstimateSettings(s);
    return image;
}

inline void PutHeader(Doc& d, const std::string& settings)
{
    d.u32(static_cast<uint32_t>(d.v)).u16(2).u32(3952);
    d.s += settings;
}

// Every kind of record the file knows. With clean set, the file is exactly
// what the writer makes of what it reads.
inline std::string SampleDocument(int32_t version, bool clean)
{
    Doc d{"", version};
    PutHeader(d, SettingsImage(EstimateSettingsSizeOf(version)));
    PutFloor(d, "First Floor", 1, 0, 96.0f);
    d.u16(200);
    PutFields(d, {12, 5, 2, clean ? 100.0f : 0.4f, clean ? 3u : 99u, static_cast<int16_t>(clean ? 1 : 0)});
    PutPoints(d, {{0, 0}, {120, 0}, {120, 96}});
    d.u32(1).u16(201);
    PutFields(d, {16, 5, 0, 80.0f, 2});
    PutPoints(d, {{30, 0}, {60, 0}});
    PutOpeningBlock(d, 1, clean ? 0 : 7, !clean);
    d.u16(200);
    PutFields(d, {51, 5, 0, 100.0f, 1});
    PutPoints(d, {{0, 0}});
    if (version >= 10351) {
        d.u32(1).u16(204);
        PutFields(d, {60, 5, 0, 100.0f, 0});
        PutPoints(d, {});
        PutOpeningBlock(d, 0, 0, false);
    }
    d.u16(200);
    PutFields(d, {14, 5, 0, 100.0f, 1});
    PutPoints(d, {{1, 1, 0, 3}});
    d.u16(200);
    PutFields(d, {100, 5, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(300);
    PutFields(d, {201, 5, 0, 100.0f, 1});
    PutPoints(d, {{2, 2}});
    d.u16(11).u16(12).u8(1);
    Doc font{"", version};
    font.le32(clean ? 0xFFFFFFF4u : 0x80000000u).zeros(24).text(std::string(clean ? 31 : 32, 'A'), 32);
    d.s += font.s;
    d.u32(13).f32(1.25f).f32(2.25f);
    d.u16(200);
    // The reader gives a picture the next texture number.
    const uint32_t id = clean ? 50000 : 0;
    PutFields(d, {130, 5, id, 100.0f, 1, 1, 0, id, id});
    PutPoints(d, {{3, 3, id, id}});
    d.u32(7).s += "sky.png";
    d.u16(200);
    PutFields(d, {144, 5, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(200);
    PutFields(d, {1000, 0, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(202).u16(200);
    PutFields(d, {1000, 0, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(202).u16(200);
    PutFields(d, {1, 0, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(203).u16(200);
    PutFields(d, {2, 0, 0, 100.0f, 0});
    PutPoints(d, {});
    d.u16(203);
    if (!clean) {
        d.u16(200);
        PutFields(d, {38, 0, 0, 100.0f, 0});
        PutPoints(d, {});
    }
    PutFloor(d, "Second Floor", 1, 1, 100.0f);
    PutFloor(d, "Third Floor", 1, 1, 100.0f);
    PutFloor(d, clean ? "X_TOP_FIRST_FLOOR" : "X_TOP", 1, 0, 96.0f);
    PutFloor(d, "X_LEFT", 1, 0, 96.0f);
    d.u16(400);
    return d.s;
}

// One element's entry of the block the writer adds after End.
struct Extra {
    int16_t kind;
    uint32_t framing[11] = {};
    uint32_t ext[3] = {};
    uint8_t extFlag = 0;
    std::string name;
    std::string name2;
};

// A floor's entry: the exchange version and the plan graph's record body.
struct FloorExtra {
    int32_t version = 0;
    std::string body;
};

// The block after End: "QEXB", layout 1, the length of the rest, then the
// elements and the floors; big-endian.
inline std::string ExtrasBlock(const std::vector<Extra>& elements, const std::vector<FloorExtra>& floors)
{
    Doc rest{"", 10450};
    rest.u32(static_cast<uint32_t>(elements.size()));
    for (const Extra& e : elements) {
        rest.u16(static_cast<uint16_t>(e.kind)).u8(e.extFlag);
        for (uint32_t v : e.ext)
            rest.u32(v);
        for (uint32_t v : e.framing)
            rest.u32(v);
        for (const std::string* text : {&e.name, &e.name2}) {
            rest.u32(static_cast<uint32_t>(text->size()));
            rest.s += *text;
        }
    }
    rest.u32(static_cast<uint32_t>(floors.size()));
    for (const FloorExtra& f : floors) {
        rest.u32(static_cast<uint32_t>(f.version)).u32(static_cast<uint32_t>(f.body.size()));
        rest.s += f.body;
    }
    Doc block{"QEXB", 10450};
    block.u32(1).u32(static_cast<uint32_t>(rest.s.size()));
    return block.s + rest.s;
}

// The element kinds of SampleDocument(10450, true) in file order, labels
// and wall or deck children where they stand, and their points.
inline std::vector<int16_t> SampleDocumentKinds() { return {12, 16, 51, 60, 14, 100, 201, 130, 144, 1000, 1000, 1, 2}; }
inline std::vector<uint32_t> SampleDocumentPointCounts() { return {3, 2, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}; }

// One element's entry of the second block after End: its serial, each
// point's framing word, then its parts (each a tag and its data) as bytes;
// the closing 0 is added.
struct ElementData {
    int16_t kind;
    uint32_t serial = 0;
    std::vector<uint32_t> framing;
    std::string parts;
};

// "QEXD", layout 1, the length of the rest, the element count and entries.
inline std::string ElementDataBlock(const std::vector<ElementData>& elements, uint32_t layout = 1)
{
    Doc rest{"", 10450};
    rest.u32(static_cast<uint32_t>(elements.size()));
    for (const ElementData& e : elements) {
        rest.u16(static_cast<uint16_t>(e.kind)).u32(e.serial).u32(static_cast<uint32_t>(e.framing.size()));
        for (uint32_t v : e.framing)
            rest.u32(v);
        rest.s += e.parts;
        rest.u8(0);
    }
    Doc block{"QEXD", 10450};
    block.u32(layout).u32(static_cast<uint32_t>(rest.s.size()));
    return block.s + rest.s;
}
// Its floors: First, Second and Third Floor and two views.
constexpr size_t kSampleDocumentFloors = 5;

// The entries for SampleDocument(10450, true): serials from 70, framing
// words 0x14, 0x8, 0x4 on the wall's points, on the door a first trim side
// of kind 61 named "Oak Casing", and on the last group member a roof piece
// of style 160/803, 24 by 48 du, whose second material is 601.
inline std::vector<ElementData> SampleElementData()
{
    const std::vector<int16_t> kinds = SampleDocumentKinds();
    const std::vector<uint32_t> points = SampleDocumentPointCounts();
    std::vector<ElementData> elements;
    for (size_t i = 0; i < kinds.size(); ++i)
        elements.push_back({kinds[i], static_cast<uint32_t>(70 + i), std::vector<uint32_t>(points[i], 0)});
    elements[0].framing = {0x14, 0x8, 0x4};
    Doc trim{"", 10450};
    trim.u8(5).u8(1).u16(61).u32(10).s += "Oak Casing";
    trim.u8(0);
    elements[1].parts = trim.s;
    Doc piece{"", 10450};
    piece.u8(1).u16(160).u16(803).f32(24).f32(48).u32(0).u32(0).u32(0).u8(0).u8(0);
    for (int m = 0; m < 2; ++m)
        piece.u32(600 + m).u16(1).u16(2).u16(3).u16(4).u16(5);
    elements[12].parts = piece.s;
    return elements;
}

}  // namespace estimate_bytes
