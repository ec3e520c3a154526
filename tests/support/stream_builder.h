// Bytes of an object stream built field by field in a test, most significant
// byte first; the "raw" fields keep the little-endian order they have in
// memory.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

// Each call appends to one string and returns the builder, so fields chain in stream order.
// Nothing is aligned or padded between fields, so an offset is the sum of the widths before it.
class StreamBuilder {
public:
    StreamBuilder& Byte(uint8_t v)
    {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    StreamBuilder& Short(int32_t v)
    {
        // Keeps the low 16 bits: 258 gives 01 02, and -1 gives FF FF.
        const auto u = static_cast<uint16_t>(v);
        return Byte(static_cast<uint8_t>(u >> 8)).Byte(static_cast<uint8_t>(u));
    }
    StreamBuilder& Long(int64_t v)
    {
        // Writes 4 bytes despite the 64-bit parameter, which lets signed and unsigned 32-bit
        // values both pass unchanged.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    StreamBuilder& Float(float v)
    {
        // Copies the bit pattern, not the rounded value: 1.0f gives 3F 80 00 00 here and 00 00 80
        // 3F from RawFloat.
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return Long(bits);
    }
    StreamBuilder& Color(uint16_t r, uint16_t g, uint16_t b) { return Short(r).Short(g).Short(b); }
    StreamBuilder& RawShort(uint16_t v)
    {
        return Byte(static_cast<uint8_t>(v)).Byte(static_cast<uint8_t>(v >> 8));
    }
    StreamBuilder& RawColor(uint16_t r, uint16_t g, uint16_t b)
    {
        return RawShort(r).RawShort(g).RawShort(b);
    }
    StreamBuilder& RawFloat(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<uint8_t>(bits >> shift));
        return *this;
    }
    StreamBuilder& Zeros(size_t n)
    {
        bytes_.append(n, '\0');
        return *this;
    }
    StreamBuilder& Text(const std::string& s)
    {
        bytes_ += s;
        return *this;
    }
    // A name in a fixed field of n bytes, zero-padded.
    StreamBuilder& Field(const std::string& s, size_t n)
    {
        // A longer name is cut to n bytes and then has no closing zero; "abc" in a field of 5 gets
        // two zeros.
        bytes_ += s.substr(0, n);
        return Zeros(n - (s.size() < n ? s.size() : n));
    }
    StreamBuilder& Append(const std::string& more)
    {
        bytes_ += more;
        return *this;
    }

    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};
