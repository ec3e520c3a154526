// Enhanced metafile: records of a 32-bit type and a 32-bit byte length, the
// first the header (bounds at 8, " EMF" at 40, the file's bytes at 48), the
// end record type 14. Windows metafile: an 18-byte header (its length in
// words at 2, the whole file in words at 6), then records of a 32-bit length
// in words and a 16-bit function, the end record function 0. A placeable
// file puts a 22-byte box header before that.
#include "editor/imaging/metafile_records.h"

#include <cstring>

#include "base/byte_order.h"
#include "editor/imaging/metafile_fields.h"

namespace {

constexpr uint32_t kEnhancedHeader = 1;
constexpr uint32_t kEnhancedEnd = 14;
constexpr size_t kEnhancedHeaderBytes = 88;
constexpr size_t kPlaceableBytes = 22;
constexpr size_t kPlainHeaderBytes = 18;
constexpr uint32_t kSetWindowExt = 0x020C;

bool IsEnhanced(const uint8_t* data, size_t size)
{
    return size >= kEnhancedHeaderBytes && LoadLittleEndian32(data) == kEnhancedHeader && std::memcmp(data + 40, " EMF", 4) == 0;
}

bool IsPlainHeader(const uint8_t* data, size_t size)
{
    return size >= kPlainHeaderBytes && (LoadLittleEndian16(data) == 1 || LoadLittleEndian16(data) == 2) && LoadLittleEndian16(data + 2) == 9;
}

// The header's description (characters 60, offset 64) and, in a longer
// header, its pixel format (bytes 88, offset 92) lie inside it.
bool HeaderFits(const uint8_t* data, uint64_t bytes)
{
    const auto inside = [bytes](uint64_t at, uint64_t length) { return length == 0 || (at <= bytes && length <= bytes - at); };
    if (!inside(LoadLittleEndian32(data + 64), uint64_t{LoadLittleEndian32(data + 60)} * 2))
        return false;
    return bytes < 100 || inside(LoadLittleEndian32(data + 92), LoadLittleEndian32(data + 88));
}

ImageError WalkEnhanced(const uint8_t* data, size_t size, MetafileLayout* layout)
{
    const int32_t l = int32_t(LoadLittleEndian32(data + 8)), t = int32_t(LoadLittleEndian32(data + 12));
    const int32_t r = int32_t(LoadLittleEndian32(data + 16)), b = int32_t(LoadLittleEndian32(data + 20));
    if (r >= l && b >= t) {
        layout->sized = true;
        layout->width = uint32_t(int64_t(r) - l + 1), layout->height = uint32_t(int64_t(b) - t + 1);
    }
    if (LoadLittleEndian32(data + 48) != size || LoadLittleEndian32(data + 4) < kEnhancedHeaderBytes)
        return ImageError::Damaged;
    const uint32_t handles = LoadLittleEndian16(data + 56);
    bool ended = false;
    for (size_t at = 0; at < size;) {
        if (size - at < 8)
            return ImageError::Damaged;
        const uint32_t bytes = LoadLittleEndian32(data + at + 4);
        if (bytes < 8 || bytes % 4 != 0 || bytes > size - at)
            return ImageError::Damaged;
        const bool fits = at == 0 ? HeaderFits(data, bytes) : EnhancedRecordFits(data + at, bytes, handles);
        if (!fits)
            return ImageError::Damaged;
        ended = ended || LoadLittleEndian32(data + at) == kEnhancedEnd;
        at += bytes;
    }
    return ended ? ImageError::None : ImageError::Damaged;
}

// The records of a plain metafile, header first; its first window extent, if any.
ImageError WalkPlain(const uint8_t* data, size_t size, MetafileLayout* layout)
{
    if (!IsPlainHeader(data, size))
        return ImageError::Damaged;
    if (uint64_t{LoadLittleEndian32(data + 6)} * 2 != size)
        return ImageError::Damaged;
    bool ended = false, extent = false;
    PlainObjectTable objects(LoadLittleEndian16(data + 10));
    for (size_t at = kPlainHeaderBytes; at < size;) {
        if (size - at < 6)
            return ImageError::Damaged;
        const uint64_t words = LoadLittleEndian32(data + at);
        const uint32_t function = LoadLittleEndian16(data + at + 4);
        if (words < 3 || words * 2 > size - at || !PlainRecordFits(data + at, size_t(words) * 2, &objects))
            return ImageError::Damaged;
        if (function == kSetWindowExt && words >= 5 && !extent && !ended) {
            extent = true;
            const int32_t y = int16_t(LoadLittleEndian16(data + at + 6)), x = int16_t(LoadLittleEndian16(data + at + 8));
            if (layout->kind == MetafileKind::Plain)
                layout->sized = true, layout->width = uint32_t(x < 0 ? -x : x), layout->height = uint32_t(y < 0 ? -y : y);
        }
        ended = ended || function == 0;
        at += size_t(words) * 2;
    }
    return ended ? ImageError::None : ImageError::Damaged;
}

}  // namespace

ImageError WalkMetafile(const uint8_t* data, size_t size, MetafileLayout* layout)
{
    *layout = MetafileLayout{};
    if (IsEnhanced(data, size)) {
        layout->kind = MetafileKind::Enhanced;
        return WalkEnhanced(data, size, layout);
    }
    if (size >= kPlaceableBytes + kPlainHeaderBytes && LoadLittleEndian32(data) == kPlaceableKey) {
        layout->kind = MetafileKind::Placeable;
        layout->offset = kPlaceableBytes;
        layout->left = int16_t(LoadLittleEndian16(data + 6)), layout->top = int16_t(LoadLittleEndian16(data + 8));
        const int32_t r = int16_t(LoadLittleEndian16(data + 10)), b = int16_t(LoadLittleEndian16(data + 12));
        const int32_t inch = int32_t(LoadLittleEndian16(data + 14));
        if (inch > 0 && r > layout->left && b > layout->top) {
            layout->sized = true;
            layout->width = uint32_t((r - layout->left) * 72 / inch);
            layout->height = uint32_t((b - layout->top) * 72 / inch);
        }
        return WalkPlain(data + kPlaceableBytes, size - kPlaceableBytes, layout);
    }
    if (IsPlainHeader(data, size)) {
        layout->kind = MetafileKind::Plain;
        return WalkPlain(data, size, layout);
    }
    return size < kPlainHeaderBytes ? ImageError::Truncated : ImageError::NotFormat;
}
