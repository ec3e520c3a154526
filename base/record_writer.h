#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/byte_order.h"
#include "base/rgb16.h"
#include "base/vector3.h"

// Fields of a record written straight into memory taken for it, most
// significant byte first; the caller took as many bytes as it writes.
class StreamRecordWriter {
public:
    explicit StreamRecordWriter(uint8_t* at) : at_(at) {}
    void Byte(uint8_t v) { *at_++ = v; }
    void Short(int16_t v)
    {
        StoreBigEndian16(at_, static_cast<uint16_t>(v));
        at_ += 2;
    }
    void Long(int32_t v)
    {
        StoreBigEndian32(at_, static_cast<uint32_t>(v));
        at_ += 4;
    }
    void Float(float v) { Long(static_cast<int32_t>(BitsFromFloat(v))); }
    void Vector(const Vector3& v)
    {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    void Color(Rgb16 c)
    {
        Short(static_cast<int16_t>(c.red));
        Short(static_cast<int16_t>(c.green));
        Short(static_cast<int16_t>(c.blue));
    }
    // "Raw" fields keep the little-endian order they have in memory.
    void RawLong(uint32_t bits)
    {
        StoreLittleEndian32(at_, bits);
        at_ += 4;
    }
    void RawColor(Rgb16 c)
    {
        StoreLittleEndian16(at_, c.red);
        StoreLittleEndian16(at_ + 2, c.green);
        StoreLittleEndian16(at_ + 4, c.blue);
        at_ += 6;
    }
    // N 32-bit fields that follow one another in memory as they do here;
    // raw ones keep the little-endian order.
    template <size_t N, bool Raw = false>
    void Words(const void* fields)
    {
        const auto* from = static_cast<const uint8_t*>(fields);
        for (size_t i = 0; i < N; ++i) {
            uint32_t word;
            std::memcpy(&word, from + 4 * i, 4);
            if (Raw) {
                StoreLittleEndian16(at_ + 4 * i, static_cast<uint16_t>(word));
                StoreLittleEndian16(at_ + 4 * i + 2, static_cast<uint16_t>(word >> 16));
            } else {
                StoreBigEndian32(at_ + 4 * i, word);
            }
        }
        at_ += 4 * N;
    }
    void Bytes(const void* bytes, size_t count)
    {
        std::memcpy(at_, bytes, count);
        at_ += count;
    }

private:
    uint8_t* at_;
};
