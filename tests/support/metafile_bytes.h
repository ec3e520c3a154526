// Hand-laid metafiles for the tests. Enhanced: an 88-byte header, records of
// a 32-bit type and a 32-bit byte length, an end record. Plain: an 18-byte
// header (its objects at 10), records of a 32-bit length in words and a
// 16-bit function, an end record.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

using MetafileBytes = std::vector<uint8_t>;

// Little-endian fields, appended in order.
struct Fields {
    MetafileBytes bytes;
    Fields& u16(uint32_t v)
    {
        bytes.push_back(uint8_t(v)), bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    Fields& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Fields& words(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values)
            u16(v);
        return *this;
    }
    Fields& longs(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values)
            u32(v);
        return *this;
    }
    Fields& raw(const MetafileBytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    operator MetafileBytes() const { return bytes; }
};

inline MetafileBytes EnhancedRecord(uint32_t type, const MetafileBytes& fields)
{
    MetafileBytes padded = fields;
    padded.resize((padded.size() + 3) / 4 * 4);
    return Fields().u32(type).u32(uint32_t(8 + padded.size())).raw(padded);
}

// The header (bounds 0,0 to width-1,height-1 in pixels, `handles` object
// slots counting the metafile's own), the records, the end record.
inline MetafileBytes EnhancedFile(const std::vector<MetafileBytes>& records, uint32_t handles, int32_t width,
                                  int32_t height)
{
    MetafileBytes body;
    for (const MetafileBytes& r : records)
        body.insert(body.end(), r.begin(), r.end());
    const MetafileBytes end = EnhancedRecord(14, Fields().longs({0, 16, 20}));
    const uint32_t total = uint32_t(88 + body.size() + end.size());
    Fields f;
    f.longs({1, 88, 0, 0, uint32_t(width - 1), uint32_t(height - 1)});
    f.longs({0, 0, uint32_t(width) * 25, uint32_t(height) * 25});  // frame, 0.01 mm at 100 dpi
    f.longs({0x464D4520, 0x10000, total, uint32_t(records.size() + 2)}).u16(handles).u16(0);
    f.longs({0, 0, 0, 1000, 1000, 250, 250});
    return f.raw(body).raw(end);
}

inline MetafileBytes PlainRecord(uint32_t function, const MetafileBytes& params)
{
    MetafileBytes padded = params;
    padded.resize((padded.size() + 1) / 2 * 2);
    return Fields().u32(uint32_t(3 + padded.size() / 2)).u16(function).raw(padded);
}

// The header (`objects` slots), a window extent of width x height, the
// records, the end record.
inline MetafileBytes PlainFile(const std::vector<MetafileBytes>& records, uint32_t objects, int32_t width,
                               int32_t height)
{
    MetafileBytes body = PlainRecord(0x020C, Fields().words({uint32_t(height), uint32_t(width)}));
    for (const MetafileBytes& r : records)
        body.insert(body.end(), r.begin(), r.end());
    const MetafileBytes end = PlainRecord(0, {});
    uint32_t longest = 3;
    for (size_t at = 0; at < body.size();) {
        const uint32_t words = uint32_t(body[at]) | uint32_t(body[at + 1]) << 8 | uint32_t(body[at + 2]) << 16;
        longest = words > longest ? words : longest;
        at += size_t(words) * 2;
    }
    const uint32_t total = uint32_t((18 + body.size() + end.size()) / 2);
    return Fields().words({1, 9, 0x0300}).u32(total).u16(objects).u32(longest).u16(0).raw(body).raw(end);
}

// A packed 24-bit bitmap of width x height in one colour (0x00RRGGBB), rows
// padded to 4 bytes: a 40-byte header, then the rows.
inline MetafileBytes SolidDib(int32_t width, int32_t height, uint32_t rgb)
{
    Fields f;
    f.u32(40).u32(uint32_t(width)).u32(uint32_t(height)).u16(1).u16(24).longs({0, 0, 0, 0, 0, 0});
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
    for (int32_t y = 0; y < height; ++y) {
        MetafileBytes line(row, 0);
        for (int32_t x = 0; x < width; ++x)
            line[x * 3] = uint8_t(rgb), line[x * 3 + 1] = uint8_t(rgb >> 8), line[x * 3 + 2] = uint8_t(rgb >> 16);
        f.raw(line);
    }
    return f;
}
