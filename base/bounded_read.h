// The one bounded reader of every record file: the exchange file (both
// tools, little-endian numbers) and the object stream of undo states and the
// copy buffer (big-endian numbers). Each Take* first checks that the stream
// still holds the bytes; a short or damaged file sets the pass's failure and
// every later Take* fails at once, so a reader can chain them and test the
// flag once at the end. Fields come straight from the loaded file or the
// memory buffer when the stream has one, else through the stream's calls.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/byte_order.h"
#include "base/byte_stream.h"
#include "base/rgb16.h"
#include "base/vector3.h"

#include <cstring>

// Set by a read that met a damaged or short file; cleared by each reader at
// the start of its pass (one pass reads at a time). The exchange readers
// know it as ExchangeReadFailed, the object stream as ObjectStreamReadFailed.
extern bool BoundedReadFailed;
extern bool& ExchangeReadFailed;

// Marks the pass failed; returns false for chaining.
bool FailBoundedRead();
inline bool FailExchangeRead() { return FailBoundedRead(); }

// The fields of a record already taken whole, in the file's byte order;
// the caller took as many bytes as it reads.
template <bool BigEndian>
class RecordCursor {
public:
    FIELD_INLINE explicit RecordCursor(const uint8_t* at) : at_(at) {}

    FIELD_INLINE uint8_t Byte() { return *at_++; }
    FIELD_INLINE int16_t Short()
    {
        const uint16_t value = BigEndian ? LoadBigEndian16(at_) : LoadLittleEndian16(at_);
        at_ += 2;
        return static_cast<int16_t>(value);
    }
    FIELD_INLINE int32_t Long()
    {
        const uint32_t value = BigEndian ? LoadBigEndian32(at_) : LoadLittleEndian32(at_);
        at_ += 4;
        return static_cast<int32_t>(value);
    }
    FIELD_INLINE float Float() { return FloatFromBits(static_cast<uint32_t>(Long())); }
    FIELD_INLINE Rgb16 Color()
    {
        const auto red = static_cast<uint16_t>(Short());
        const auto green = static_cast<uint16_t>(Short());
        const auto blue = static_cast<uint16_t>(Short());
        return {red, green, blue};
    }
    FIELD_INLINE Vector3 Vector()
    {
        const float x = Float();
        const float y = Float();
        const float z = Float();
        return {x, y, z};
    }
    // Fields a big-endian record keeps in the little-endian order they have
    // in memory.
    FIELD_INLINE float LittleEndianFloat()
    {
        const uint32_t bits = LoadLittleEndian32(at_);
        at_ += 4;
        return FloatFromBits(bits);
    }
    FIELD_INLINE Rgb16 LittleEndianColor()
    {
        const auto red = LoadLittleEndian16(at_);
        const auto green = LoadLittleEndian16(at_ + 2);
        const auto blue = LoadLittleEndian16(at_ + 4);
        at_ += 6;
        return {red, green, blue};
    }
    FIELD_INLINE void Bytes(void* destination, size_t count)
    {
        std::memcpy(destination, at_, count);
        at_ += count;
    }
    FIELD_INLINE void Skip(size_t count) { at_ += count; }

private:
    const uint8_t* at_;
};

using LittleEndianRecord = RecordCursor<false>;
using BigEndianRecord = RecordCursor<true>;

// The ways through the stream when the bytes do not come from a loaded file.
bool TakeBytesFromStream(void* destination, uint32_t count);
bool TakeShortFromStream(int16_t* value);
bool TakeLongFromStream(int32_t* value);
bool TakeFloatFromStream(float* value);

// Inline, as every field of a record is taken so: straight from the loaded
// file when there is one, else through the stream.
FIELD_INLINE bool TakeBytes(void* destination, uint32_t count)
{
    if (BoundedReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(count)) {
        if (count > 0)
            std::memcpy(destination, bytes, count);
        return true;
    }
    return TakeBytesFromStream(destination, count);
}

FIELD_INLINE bool TakeShort(int16_t* value)
{
    if (BoundedReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(2)) {
        *value = static_cast<int16_t>(LoadLittleEndian16(bytes));
        return true;
    }
    return TakeShortFromStream(value);
}

FIELD_INLINE bool TakeLong(int32_t* value)
{
    if (BoundedReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(4)) {
        *value = static_cast<int32_t>(LoadLittleEndian32(bytes));
        return true;
    }
    return TakeLongFromStream(value);
}

FIELD_INLINE bool TakeFloat(float* value)
{
    if (BoundedReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(4)) {
        *value = FloatFromBits(LoadLittleEndian32(bytes));
        return true;
    }
    return TakeFloatFromStream(value);
}

// The object stream's numbers, most significant byte first.
FIELD_INLINE bool TakeBigEndianLong(int32_t* value)
{
    uint8_t bytes[4];
    if (!TakeBytes(bytes, 4))
        return false;
    *value = static_cast<int32_t>(LoadBigEndian32(bytes));
    return true;
}

FIELD_INLINE bool TakeBigEndianFloat(float* value)
{
    uint8_t bytes[4];
    if (!TakeBytes(bytes, 4))
        return false;
    *value = FloatFromBits(LoadBigEndian32(bytes));
    return true;
}

FIELD_INLINE bool TakeByte(uint8_t* value) { return TakeBytes(value, 1); }
bool TakeColor(Rgb16* color);
bool TakeShorts(int16_t* values, int count);
bool TakeFloats(float* values, int count);
bool TakeLongs(int32_t* values, int count);
// Two bytes, most significant first.
bool TakeBigEndianShort(int16_t* value);
bool SkipBytes(int64_t count);
// A count of entries of at least entryBytes each that must fit in what is
// left of the file.
bool TakeEntryCount(int32_t* count, int64_t entryBytes);
// A length from the file that must fit in what is left of it.
bool TakeLength(int32_t* length);
// A text into a fixed field: cut to fieldSize - 1 characters, always terminated.
bool TakeBoundedText(char* field, size_t fieldSize);
// An owned text (std::free it; zero-terminated): null for a length of 0 or less
// (nothing more is read) or when the block cannot be had (the bytes are
// passed over). When length is given it receives the length read.
char* TakeAllocatedText(int32_t* length = nullptr);
// The same in a block of the caller's kind: allocate(size) gives room for size
// bytes (not necessarily zero-filled), release takes it back when the text
// cannot be read.
struct TextBlocks {
    char* (*allocate)(size_t size);
    void (*release)(char* block);
};
char* TakeAllocatedText(const TextBlocks& blocks, int32_t* length = nullptr);

// value plus 0.5 with its fraction dropped, clamped to 16 bits so that a wild
// value cannot overflow the conversion; not-a-number gives 0.
int16_t RoundToShort(float value);
// -value, with INT32_MIN kept in range.
int32_t NegateClamped(int32_t value);

// The two sources of a run of fields, for a reader that takes a fixed-size run
// whole when the loaded bytes hold it and field by field otherwise (a short
// run then keeps the fields before its end).
struct StreamFieldSource {
    bool Byte(uint8_t* v) { return TakeByte(v); }
    bool Bytes(void* v, uint32_t n) { return TakeBytes(v, n); }
    bool Short(int16_t* v) { return TakeShort(v); }
    bool Long(int32_t* v) { return TakeLong(v); }
    bool U32(uint32_t* v)
    {
        int32_t value = 0;
        if (!TakeLong(&value))
            return false;
        *v = static_cast<uint32_t>(value);
        return true;
    }
    bool Float(float* v) { return TakeFloat(v); }
    bool Color(Rgb16* v) { return TakeColor(v); }
    bool Vector(Vector3* v) { return TakeFloat(&v->x) && TakeFloat(&v->y) && TakeFloat(&v->z); }
    bool Shorts(int16_t* v, int n) { return TakeShorts(v, n); }
    bool U16s(uint16_t* v, int n)
    {
        for (int i = 0; i < n; ++i) {
            int16_t value = 0;
            if (!TakeShort(&value))
                return false;
            v[i] = static_cast<uint16_t>(value);
        }
        return true;
    }
    bool Floats(float* v, int n) { return TakeFloats(v, n); }
    bool Skip(uint32_t n) { return SkipBytes(n); }
};

struct RecordFieldSource {
    FIELD_INLINE explicit RecordFieldSource(const uint8_t* bytes) : r(bytes) {}
    FIELD_INLINE bool Byte(uint8_t* v) { *v = r.Byte(); return true; }
    FIELD_INLINE bool Bytes(void* v, uint32_t n) { r.Bytes(v, n); return true; }
    FIELD_INLINE bool Short(int16_t* v) { *v = r.Short(); return true; }
    FIELD_INLINE bool Long(int32_t* v) { *v = r.Long(); return true; }
    FIELD_INLINE bool U32(uint32_t* v) { *v = static_cast<uint32_t>(r.Long()); return true; }
    FIELD_INLINE bool Float(float* v) { *v = r.Float(); return true; }
    FIELD_INLINE bool Color(Rgb16* v) { *v = r.Color(); return true; }
    FIELD_INLINE bool Vector(Vector3* v) { *v = r.Vector(); return true; }
    FIELD_INLINE bool Shorts(int16_t* v, int n) { for (int i = 0; i < n; ++i) v[i] = r.Short(); return true; }
    FIELD_INLINE bool U16s(uint16_t* v, int n) { for (int i = 0; i < n; ++i) v[i] = static_cast<uint16_t>(r.Short()); return true; }
    FIELD_INLINE bool Floats(float* v, int n) { for (int i = 0; i < n; ++i) v[i] = r.Float(); return true; }
    FIELD_INLINE bool Skip(uint32_t n) { r.Skip(n); return true; }
    LittleEndianRecord r;
};

// Runs take(fields) over the next count bytes: from the loaded bytes when
// they hold the run whole, else from the stream field by field. Its result
// is take's.
template <typename Take>
bool TakeFieldRun(uint32_t count, Take take)
{
    if (const uint8_t* bytes = BoundedReadFailed ? nullptr : TakeLoadedStreamBytes(count)) {
        RecordFieldSource fields(bytes);
        return take(fields);
    }
    StreamFieldSource fields;
    return take(fields);
}
