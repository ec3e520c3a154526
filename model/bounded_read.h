// Bounded reads of little-endian exchange-file values from the byte stream.
// Each Take* first checks that the stream still holds the bytes; a short or
// damaged file sets ExchangeReadFailed and every later Take* fails at once,
// so a reader can chain them and test the flag once at the end.
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/byte_stream.h"
#include "model/rgb16.h"

#include <cstring>

// Set by a read that met a damaged or short file; cleared by each reader of
// a whole file at its start.
extern bool ExchangeReadFailed;

// Marks the pass failed; returns false for chaining.
bool FailExchangeRead();

// The ways through the stream when the bytes do not come from a loaded file.
bool TakeBytesFromStream(void* destination, uint32_t count);
bool TakeShortFromStream(int16_t* value);
bool TakeLongFromStream(int32_t* value);
bool TakeFloatFromStream(float* value);

// Inline, as every field of a record is taken so: straight from the loaded
// file when there is one, else through the stream.
inline bool TakeBytes(void* destination, uint32_t count)
{
    if (ExchangeReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(count)) {
        if (count > 0)
            std::memcpy(destination, bytes, count);
        return true;
    }
    return TakeBytesFromStream(destination, count);
}

inline bool TakeShort(int16_t* value)
{
    if (ExchangeReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(2)) {
        *value = static_cast<int16_t>(uint16_t{bytes[0]} | uint16_t{bytes[1]} << 8);
        return true;
    }
    return TakeShortFromStream(value);
}

inline bool TakeLong(int32_t* value)
{
    if (ExchangeReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(4)) {
        *value = static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                                      uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
        return true;
    }
    return TakeLongFromStream(value);
}

inline bool TakeFloat(float* value)
{
    if (ExchangeReadFailed)
        return false;
    if (const uint8_t* bytes = TakeLoadedStreamBytes(4)) {
        const uint32_t bits = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                              uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
        std::memcpy(value, &bits, sizeof bits);
        return true;
    }
    return TakeFloatFromStream(value);
}

inline bool TakeByte(uint8_t* value) { return TakeBytes(value, 1); }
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
// An owned text (std::calloc, zero-terminated): null for a length of 0 or less
// (nothing more is read) or when the block cannot be had (the bytes are
// passed over). When length is given it receives the length read.
char* TakeAllocatedText(int32_t* length = nullptr);

// value plus 0.5 with its fraction dropped, clamped to 16 bits so that a wild
// value cannot overflow the conversion; not-a-number gives 0.
int16_t RoundToShort(float value);
// -value, with INT32_MIN kept in range.
int32_t NegateClamped(int32_t value);
