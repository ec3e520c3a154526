// Numbers of the files from their bytes and back, little-endian (the exchange
// file, opening blocks, the picture formats of Windows) or big-endian (the
// object stream, the estimate file, PNG and PSD), whatever the byte order of
// this machine. The callers check the bytes are there.
#pragma once
#include <cstdint>
#include <cstring>

// The record readers take every field through these: always inline, or the
// checks of the checked build keep the compiler from it.
#if defined(__GNUC__) || defined(__clang__)
#define FIELD_INLINE inline __attribute__((always_inline))
#else
#define FIELD_INLINE inline
#endif

FIELD_INLINE uint32_t LoadLittleEndian32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    return value;
}

FIELD_INLINE uint16_t LoadLittleEndian16(const uint8_t* bytes)
{
    uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap16(value);
#endif
    return value;
}

FIELD_INLINE uint32_t LoadBigEndian32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    return value;
}

FIELD_INLINE uint16_t LoadBigEndian16(const uint8_t* bytes)
{
    uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_BIG_ENDIAN__
    value = __builtin_bswap16(value);
#endif
    return value;
}

FIELD_INLINE float FloatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

FIELD_INLINE uint32_t BitsFromFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

FIELD_INLINE void StoreBigEndian32(uint8_t* bytes, uint32_t value)
{
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    std::memcpy(bytes, &value, sizeof value);
}

FIELD_INLINE void StoreBigEndian16(uint8_t* bytes, uint16_t value)
{
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_BIG_ENDIAN__
    value = __builtin_bswap16(value);
#endif
    std::memcpy(bytes, &value, sizeof value);
}

FIELD_INLINE void StoreLittleEndian16(uint8_t* bytes, uint16_t value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap16(value);
#endif
    std::memcpy(bytes, &value, sizeof value);
}

FIELD_INLINE void StoreLittleEndian32(uint8_t* bytes, uint32_t value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    std::memcpy(bytes, &value, sizeof value);
}
