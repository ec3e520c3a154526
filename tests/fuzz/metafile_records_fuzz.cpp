// The metafile record walk, two ways. The bytes as they are: a file the walk
// passes has exactly the length its header gives, so the same bytes one
// shorter never pass. And the bytes as choices: they pick the records of an
// enhanced or plain metafile, each well formed, their counts, sizes and
// object slots, and perhaps one field to damage (a count, offset, length or
// slot reaching past its record or table); the whole file must pass, the
// damaged one must not.
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "editor/imaging/metafile_records.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads choices from the input; past its end every choice is 0.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t Below(uint32_t limit)
    {
        uint32_t value = 0;
        for (int i = 0; i < 3; ++i)
            value = value << 8 | (at_ < size_ ? data_[at_++] : 0);
        return limit ? value % limit : 0;
    }
    bool Left() const { return at_ < size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
void Set32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// A 24-bit bitmap header of width x height.
void PutDibHeader(Bytes& b, uint32_t width, uint32_t height)
{
    Put32(b, 40), Put32(b, width), Put32(b, height), Put16(b, 1), Put16(b, 24);
    for (int i = 0; i < 6; ++i)
        Put32(b, 0);
}
uint32_t DibRows(uint32_t width, uint32_t height) { return (width * 3 + 3) / 4 * 4 * height; }

// One damage for the whole file: the generator asks at each damageable field.
struct Damage {
    Choices& choices;
    bool wanted;
    bool done = false;
    // The field's damaged value (one of `bad`, picked) or its good one.
    uint32_t Field(uint32_t good, std::initializer_list<uint32_t> bad)
    {
        if (!wanted || done || choices.Below(4) != 0)
            return good;
        done = true;
        return *(bad.begin() + choices.Below(uint32_t(bad.size())));
    }
};

// One enhanced record: type, length (set at the end), fields.
Bytes EnhancedRecord(Choices& c, Damage& d, uint32_t handles)
{
    Bytes r;
    const auto finish = [&r](uint32_t type) {
        while (r.size() % 4)
            r.push_back(0);
        Bytes whole;
        Put32(whole, type), Put32(whole, uint32_t(8 + r.size()));
        whole.insert(whole.end(), r.begin(), r.end());
        return whole;
    };
    const uint32_t slot = 1 + c.Below(handles - 1);
    switch (c.Below(9)) {
    case 0: {  // polygon, 16- or 32-bit points
        const bool small = c.Below(2);
        const uint32_t n = c.Below(20);
        for (int i = 0; i < 4; ++i)
            Put32(r, c.Below(100));
        Put32(r, d.Field(n, {n + 1, 0x40000000, 0x7FFFFFFF, 0xFFFFFFFF}));
        for (uint32_t i = 0; i < n * 2; ++i)
            small ? Put16(r, c.Below(100)) : Put32(r, c.Below(100));
        return finish(small ? 86 : 3);
    }
    case 1: {  // poly-polygon of 16-bit points
        const uint32_t polygons = 1 + c.Below(4);
        std::vector<uint32_t> counts(polygons);
        uint32_t total = 0;
        for (uint32_t& n : counts)
            total += n = c.Below(6);
        for (int i = 0; i < 4; ++i)
            Put32(r, 0);
        Put32(r, d.Field(polygons, {0x40000000, 0xFFFFFFFF}));
        Put32(r, d.Field(total, {total + 1, 0x40000000}));
        const size_t first = r.size();
        for (uint32_t n : counts)
            Put32(r, n);
        Set32(r, first, d.Field(counts[0], {counts[0] + 1, 0x7FFFFFFF}));
        for (uint32_t i = 0; i < total * 2; ++i)
            Put16(r, c.Below(100));
        return finish(91);
    }
    case 2: {  // wide text with its spacing
        const uint32_t chars = 1 + c.Below(8);
        for (int i = 0; i < 4; ++i)
            Put32(r, 0);
        Put32(r, 1), Put32(r, 0), Put32(r, 0), Put32(r, 5), Put32(r, 5);
        const uint32_t end = 76 + chars * 2 + chars * 4;
        Put32(r, d.Field(chars, {chars + 1, 0x7FFFFFFF}));
        Put32(r, d.Field(76, {end + 2, 0x7FFFFFF0}));
        Put32(r, 0);
        for (int i = 0; i < 4; ++i)
            Put32(r, 0);
        Put32(r, d.Field(76 + chars * 2, {end, 0xFFFFFFF0}));
        for (uint32_t i = 0; i < chars; ++i)
            Put16(r, 'a' + c.Below(26));
        for (uint32_t i = 0; i < chars; ++i)
            Put32(r, c.Below(20));
        return finish(84);
    }
    case 3:  // solid or hatched brush in a slot
        Put32(r, d.Field(slot, {0, handles, 0x7FFF})), Put32(r, c.Below(3)), Put32(r, c.Below(0x1000000));
        Put32(r, c.Below(6));
        return finish(39);
    case 4:  // select, perhaps a stock object
        Put32(r, c.Below(2) ? 0x80000000 | c.Below(20) : d.Field(slot, {handles, 0x7FFF}));
        return finish(37);
    case 5:  // delete
        Put32(r, d.Field(slot, {0, handles, 0x80000005}));
        return finish(40);
    case 6: {  // stretched bitmap
        const uint32_t w = 1 + c.Below(4), h = 1 + c.Below(4);
        for (int i = 0; i < 4; ++i)
            Put32(r, 0);
        for (int i = 0; i < 6; ++i)
            Put32(r, c.Below(8));
        Put32(r, d.Field(80, {0x10000, 0xFFFFFFF0})), Put32(r, d.Field(40, {0, 20}));
        Put32(r, d.Field(120, {120 + DibRows(w, h) + 4, 0x7FFFFFFF}));
        Put32(r, d.Field(DibRows(w, h), {DibRows(w, h) - 1, 0x80000000}));
        Put32(r, 0), Put32(r, 0x00CC0020), Put32(r, 8), Put32(r, 8);
        PutDibHeader(r, w, d.Field(h, {h + 1, 100000}));
        r.resize(r.size() + DibRows(w, h));
        return finish(81);
    }
    case 7: {  // comment
        const uint32_t n = c.Below(12);
        Put32(r, d.Field(n, {n + 4, 0xFFFFFFFF}));
        r.resize(r.size() + n);
        return finish(70);
    }
    default:  // background mode
        Put32(r, 1 + c.Below(2));
        return finish(18);
    }
}

Bytes EnhancedFile(Choices& c, Damage& d)
{
    const uint32_t handles = 2 + c.Below(6);
    Bytes body;
    for (uint32_t n = 1 + c.Below(6); n > 0 && c.Left(); --n) {
        const Bytes r = EnhancedRecord(c, d, handles);
        body.insert(body.end(), r.begin(), r.end());
    }
    Bytes f;
    Put32(f, 1), Put32(f, 88);
    for (uint32_t v : {0u, 0u, 39u, 29u, 0u, 0u, 1000u, 750u})
        Put32(f, v);
    Put32(f, 0x464D4520), Put32(f, 0x10000), Put32(f, uint32_t(88 + body.size() + 20)), Put32(f, 0);
    Put16(f, handles), Put16(f, 0);
    for (uint32_t v : {0u, 0u, 0u, 1000u, 1000u, 250u, 250u})
        Put32(f, v);
    f.insert(f.end(), body.begin(), body.end());
    for (uint32_t v : {14u, 20u, 0u, 16u, 20u})
        Put32(f, v);
    return f;
}

// One plain record; `used` counts the objects made and not deleted.
Bytes PlainRecord(Choices& c, Damage& d, uint32_t objects, uint32_t* used)
{
    Bytes r;
    const auto finish = [&r](uint32_t function) {
        if (r.size() % 2)
            r.push_back(0);
        Bytes whole;
        Put32(whole, uint32_t(3 + r.size() / 2)), Put16(whole, function);
        whole.insert(whole.end(), r.begin(), r.end());
        return whole;
    };
    switch (c.Below(7)) {
    case 0: {  // polygon or polyline
        const uint32_t n = c.Below(20);
        Put16(r, d.Field(n, {n + 1, 32767, 65535}));
        for (uint32_t i = 0; i < n * 2; ++i)
            Put16(r, c.Below(100));
        return finish(c.Below(2) ? 0x0324 : 0x0325);
    }
    case 1: {  // poly-polygon
        const uint32_t polygons = 1 + c.Below(4);
        Put16(r, d.Field(polygons, {polygons + 40, 65535}));
        uint32_t total = 0;
        for (uint32_t i = 0; i < polygons; ++i) {
            const uint32_t n = c.Below(6);
            total += n;
            Put16(r, i == 0 ? d.Field(n, {n + 1, 65535}) : n);
        }
        for (uint32_t i = 0; i < total * 2; ++i)
            Put16(r, c.Below(100));
        return finish(0x0538);
    }
    case 2: {  // text, plain or with spacing
        const uint32_t chars = c.Below(9);
        if (c.Below(2)) {
            Put16(r, d.Field(chars, {chars + 2, 32767}));
            r.resize(r.size() + (chars + 1) / 2 * 2, 'a');
            Put16(r, 5), Put16(r, 5);
            return finish(0x0521);
        }
        // A count 18 more reaches past any spacing this record could hold.
        Put16(r, 5), Put16(r, 5), Put16(r, d.Field(chars, {chars + 18, 32767})), Put16(r, 0);
        r.resize(r.size() + (chars + 1) / 2 * 2, 'a');
        for (uint32_t i = 0; i < chars; ++i)
            Put16(r, 6);
        return finish(0x0A32);
    }
    case 3:  // brush, in a free slot or one past the table
        if (*used == objects && !d.Field(0, {1}))
            return finish(0x001E);
        ++*used;
        Put16(r, c.Below(3)), Put32(r, c.Below(0x1000000)), Put16(r, c.Below(6));
        return finish(0x02FC);
    case 4:  // select
        Put16(r, d.Field(c.Below(objects), {objects, 0x7FFF}));
        return finish(0x012D);
    case 5: {  // stretched bitmap
        const uint32_t w = 1 + c.Below(4), h = 1 + c.Below(4);
        Put32(r, 0x00CC0020), Put16(r, 0);
        for (uint32_t v : {h, w, 0u, 0u, 8u, 8u, 0u, 0u})
            Put16(r, v);
        PutDibHeader(r, w, d.Field(h, {h + 1, 30000}));
        Set32(r, 22, d.Field(40, {0x7FFF, 12}));
        r.resize(r.size() + DibRows(w, h));
        return finish(0x0F43);
    }
    default: {  // escape
        const uint32_t n = c.Below(10);
        Put16(r, 0x1000), Put16(r, d.Field(n, {n + 3, 0xFFFF}));
        r.resize(r.size() + n);
        return finish(0x0626);
    }
    }
}

Bytes PlainFile(Choices& c, Damage& d)
{
    const uint32_t objects = 1 + c.Below(3);
    uint32_t used = 0;
    Bytes body;
    for (uint32_t n = 1 + c.Below(6); n > 0 && c.Left(); --n) {
        const Bytes r = PlainRecord(c, d, objects, &used);
        body.insert(body.end(), r.begin(), r.end());
    }
    Bytes f;
    Put16(f, 1), Put16(f, 9), Put16(f, 0x0300), Put32(f, uint32_t((18 + body.size() + 6) / 2));
    Put16(f, objects), Put32(f, 0), Put16(f, 0);
    f.insert(f.end(), body.begin(), body.end());
    Put32(f, 3), Put16(f, 0);
    return f;
}

void CheckGenerated(const uint8_t* data, size_t size)
{
    Choices choices(data, size);
    const bool enhanced = choices.Below(2);
    Damage damage{choices, choices.Below(2) != 0};
    const Bytes file = enhanced ? EnhancedFile(choices, damage) : PlainFile(choices, damage);
    MetafileLayout layout;
    const bool passed = WalkMetafile(file.data(), file.size(), &layout) == ImageError::None;
    if (passed == damage.done)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckGenerated(data, size);
    MetafileLayout layout;
    const ImageError error = WalkMetafile(data, size, &layout);
    if (error != ImageError::None)
        return 0;
    if (layout.kind == MetafileKind::None || layout.offset >= size)
        std::abort();
    const std::vector<uint8_t> shorter(data, data + size - 1);
    MetafileLayout again;
    if (WalkMetafile(shorter.data(), shorter.size(), &again) == ImageError::None)
        std::abort();
    return 0;
}
