// Little-endian byte building and bounded reading for the grid's file formats.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"

// Builds and reads little-endian data in memory, with the wider values composed from the narrower
// ones so that the layout does not depend on the machine's byte order. The writer appends and can
// patch earlier fields once their value is known; the reader borrows its bytes, which must outlive
// it, and stops for good at the first read that fails.
struct GridByteWriter {
    std::vector<uint8_t> bytes;

    void U8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(static_cast<uint32_t>(bits));
        U32(static_cast<uint32_t>(bits >> 32));
    }
    void Raw(const void* data, size_t count) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + count);
    }
    void Text(const std::string& s) {
        // The length goes first in 4 bytes, without a terminator: "AB" is stored as 2, 0, 0, 0,
        // 65, 66.
        U32(static_cast<uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }
    // Overwrites bytes already written and checks nothing, so at + 1 must lie inside the buffer.
    void PatchU16(size_t at, uint32_t v) {
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void PatchU32(size_t at, uint32_t v) {
        PatchU16(at, v);
        PatchU16(at + 2, v >> 16);
    }
};

// Every read checks what remains; after a failed read ok is false and every
// later read gives 0.
struct GridByteReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
    bool ok = true;

    size_t Remaining() const { return ok ? size - position : 0; }
    bool Has(uint64_t count) {
        // Comparing with what is left, instead of adding to position, cannot overflow.
        if (!ok || count > size - position) {
            ok = false;
        }
        return ok;
    }
    uint32_t U8() { return Has(1) ? data[position++] : 0; }
    uint32_t U16() {
        if (!Has(2)) return 0;
        const uint32_t v = LoadLittleEndian16(data + position);
        position += 2;
        return v;
    }
    uint32_t U32() {
        // Checking all four bytes first keeps position unmoved when only two or three are left.
        if (!Has(4)) return 0;
        const uint32_t lo = U16();
        return lo | (U16() << 16);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64() {
        if (!Has(8)) return 0.0;
        const uint64_t lo = U32();
        const uint64_t bits = lo | (uint64_t{U32()} << 32);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A length-prefixed text of at most limit bytes.
    bool Text(std::string* out, uint32_t limit) {
        const uint32_t length = U32();
        // On failure out keeps its old text.
        if (!ok || length > limit || !Has(length)) {
            ok = false;
            return false;
        }
        out->assign(reinterpret_cast<const char*>(data + position), length);
        position += length;
        return true;
    }
};
