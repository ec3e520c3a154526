/*
 * Turns picture files into packed RGB blocks and such blocks back into files. Reading runs from
 * source bytes through a decoder to a global block; writing runs from an encoder through a
 * ByteBuffer to a temporary file, which closing the destination puts in place. ReadWith and
 * WriteWith hold the steps the formats share, while metafiles go their own way because GDI draws
 * them. LastError and KitLock serve the whole kit.
 */
#include "editor/imaging/image_kit.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/bitmap_drawing.h"
#include "base/file_replacement.h"
#include "editor/imaging/image_codecs.h"
#include "editor/imaging/metafile_records.h"

struct KitSource {
    std::vector<uint8_t> bytes;
    // Reading a picture does not move this, so pages can be counted and then read from the same
    // place.
    size_t position = 0;
};

struct KitDestination {
    FileReplacement file;
    // Set once the encoded picture is stored; it bars a second write and tells the close whether
    // to replace the target.
    bool written = false;
};

namespace {

// Files above this are refused before they are read: no picture the kit
// takes needs more than its block and some headers.
constexpr uint64_t kMaxSourceBytes = uint64_t{1} << 30;

CRITICAL_SECTION KitLock;
bool KitLockMade = false;
ImageError LastError = ImageError::None;

// Serialises kit calls for their duration; the lock is made on first use.
struct KitCall {
    KitCall()
    {
        if (!KitLockMade) {
            InitializeCriticalSection(&KitLock);
            KitLockMade = true;
        }
        EnterCriticalSection(&KitLock);
    }
    ~KitCall() { LeaveCriticalSection(&KitLock); }
    KitCall(const KitCall&) = delete;
    KitCall& operator=(const KitCall&) = delete;
};

// With GMEM_FIXED the handle is the pointer itself, so the block can be filled as plain memory and
// later freed as an HGLOBAL.
void* GlobalAllocate(size_t bytes) { return GlobalAlloc(GMEM_FIXED, bytes); }
void GlobalRelease(void* block) { GlobalFree(static_cast<HGLOBAL>(block)); }
const PixelAllocator GlobalPixelAllocator = {GlobalAllocate, GlobalRelease};

using Decoder = ImageError (*)(const uint8_t*, size_t, const PixelAllocator&, DecodedImage*);

// The sizes are cleared first, so a failed read leaves 0 x 0 beside the null block; either size
// pointer may be null.
HGLOBAL ReadWith(Decoder decode, KitSource* source, uint32_t* width, uint32_t* height)
{
    KitCall call;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!source) {
        LastError = ImageError::NotFormat;
        return nullptr;
    }
    DecodedImage image{};
    // Caps the start at the end of the bytes so the length below cannot wrap; at the end the
    // decoder gets zero bytes.
    const size_t at = source->position < source->bytes.size() ? source->position : source->bytes.size();
    LastError = decode(source->bytes.data() + at, source->bytes.size() - at, GlobalPixelAllocator, &image);
    if (LastError != ImageError::None)
        return nullptr;
    if (width)
        *width = image.width;
    if (height)
        *height = image.height;
    return static_cast<HGLOBAL>(image.pixels);
}

// Writes what an encoder made into the destination's temporary file, once.
template <typename Encode>
bool WriteWith(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height, Encode encode)
{
    KitCall call;
    if (!destination || !pixels || destination->written) {
        LastError = ImageError::Damaged;
        return false;
    }
    ByteBuffer out{};
    const bool encoded = encode(pixels, width, height, &out);
    const bool stored = encoded && WriteReplacementBytes(&destination->file, out.data, out.size);
    FreeByteBuffer(&out);
    // An encoder that returns false gives Unsupported whatever its reason; a failure to store the
    // finished bytes gives Damaged.
    LastError = stored ? ImageError::None : encoded ? ImageError::Damaged : ImageError::Unsupported;
    destination->written = stored;
    return stored;
}

}  // namespace

// A null result leaves LastError unchanged; passing that null to a reader sets NotFormat. An empty
// file gives a source with no bytes, not null.
KitSource* KitOpenFileSource(const char* path)
{
    if (!path || !*path)
        return nullptr;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    LARGE_INTEGER size{};
    KitSource* source = nullptr;
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 && uint64_t(size.QuadPart) <= kMaxSourceBytes) {
        source = new (std::nothrow) KitSource;
        if (source) {
            source->bytes.resize(size_t(size.QuadPart));
            size_t done = 0;
            while (done < source->bytes.size()) {
                DWORD got = 0;
                // ReadFile counts in a DWORD, so the file is taken in pieces of at most 16 MiB: 40
                // MiB is asked for as 16, 16 and 8.
                const DWORD want = DWORD(std::min<size_t>(source->bytes.size() - done, 1u << 24));
                // Zero bytes means the file ended before its measured size; the partial source is
                // then dropped.
                if (!ReadFile(file, source->bytes.data() + done, want, &got, nullptr) || got == 0)
                    break;
                done += got;
            }
            if (done != source->bytes.size()) {
                delete source;
                source = nullptr;
            }
        }
    }
    CloseHandle(file);
    return source;
}

bool KitSeekSource(KitSource* source, int64_t offset, int32_t origin)
{
    if (!source)
        return false;
    // With 100 bytes and position 10, origin 1 takes offsets from -10 to 90, and 90 lands on the
    // end, which is allowed. An origin other than 1 or 2 counts from the start.
    const int64_t base = origin == 1 ? int64_t(source->position) : origin == 2 ? int64_t(source->bytes.size()) : 0;
    if (offset < -base || base + offset > int64_t(source->bytes.size()))
        return false;
    source->position = size_t(base + offset);
    return true;
}

void KitCloseSource(KitSource* source) { delete source; }

KitDestination* KitOpenFileDestination(const char* path, uint32_t)
{
    auto* destination = new (std::nothrow) KitDestination;
    if (destination && !BeginFileReplacement(&destination->file, path)) {
        delete destination;
        return nullptr;
    }
    return destination;
}

// The destination is freed whether or not the target was replaced. Closing one without a stored
// picture returns true, as nothing had to be placed.
bool KitCloseDestination(KitDestination* destination)
{
    if (!destination)
        return false;
    const bool placed = FinishFileReplacement(&destination->file, destination->written);
    if (destination->written && !placed)
        LastError = ImageError::Damaged;
    const bool written = destination->written;
    delete destination;
    return placed || !written;
}

// These readers differ in the decoder they pass on; bits, palette and flags are not read.
HGLOBAL KitReadJpeg(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodeJpeg, s, w, h); }
HGLOBAL KitReadPng(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodePng, s, w, h); }
HGLOBAL KitReadTga(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodeTga, s, w, h); }
HGLOBAL KitReadBmp(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodeBmp, s, w, h); }
HGLOBAL KitReadPcx(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodePcx, s, w, h); }
HGLOBAL KitReadPsd(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t) { return ReadWith(DecodePsd, s, w, h); }
HGLOBAL KitReadTiff(KitSource* s, uint32_t* w, uint32_t* h, int32_t, const void*, uint32_t, uint32_t) { return ReadWith(DecodeTiff, s, w, h); }
HGLOBAL KitReadWbmp(KitSource* s, uint32_t* w, uint32_t* h, const void*, int32_t, uint32_t) { return ReadWith(DecodeWbmp, s, w, h); }

// Leaves LastError alone, so after a 0 it still tells of an earlier call.
int32_t KitGetTiffPageCount(KitSource* source)
{
    KitCall call;
    if (!source || source->position > source->bytes.size())
        return 0;
    return CountTiffPages(source->bytes.data() + source->position, source->bytes.size() - source->position);
}

// Draws the metafile into a DIB, then copies that into a packed block. Width and height must not
// be null. Once the source is open, failures fall through to the shared release at the end.
HGLOBAL KitReadMetafile(const char* path, uint32_t* width, uint32_t* height, int32_t defaultWidth,
                        int32_t defaultHeight, uint32_t, uint32_t)
{
    KitSource* source = KitOpenFileSource(path);
    KitCall call;
    *width = *height = 0;
    if (!source) {
        LastError = ImageError::NotFormat;
        return nullptr;
    }
    const uint8_t* data = source->bytes.data();
    const size_t size = source->bytes.size();
    HENHMETAFILE enhanced = nullptr;
    HMETAFILE plain = nullptr;
    MetafileLayout layout;
    // GDI sees only files whose every record was walked.
    LastError = WalkMetafile(data, size, &layout);
    const uint32_t w = layout.sized ? layout.width : uint32_t(defaultWidth);
    const uint32_t h = layout.sized ? layout.height : uint32_t(defaultHeight);
    const int32_t left = layout.left, top = layout.top;
    if (LastError == ImageError::None && size - layout.offset <= UINT_MAX) {
        // An enhanced file goes in whole; a plain one starts at layout.offset, because
        // SetMetaFileBitsEx wants the standard header first.
        if (layout.kind == MetafileKind::Enhanced)
            enhanced = SetEnhMetaFileBits(UINT(size), data);
        else
            plain = SetMetaFileBitsEx(UINT(size - layout.offset), data + layout.offset);
        if (!enhanced && !plain)
            LastError = ImageError::Damaged;
    }
    HGLOBAL block = nullptr;
    if (enhanced || plain)
        LastError = CheckImageSize(w, h);
    if ((enhanced || plain) && LastError == ImageError::None) {
        // The negative height makes the DIB top-down, the row order the block needs.
        BITMAPINFO info = Rgb24BitmapInfo(int32_t(w), -int32_t(h));
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP dib = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
        // DIB rows are padded to 4 bytes: a width of 5 has 15 bytes of pixels and takes (15 + 3) &
        // ~3 = 16.
        const size_t rowBytes = (size_t(w) * 3 + 3) & ~size_t{3};
        if (dib && bits) {
            HGDIOBJ old = SelectObject(dc, dib);
            // A new DIB is all zero, which is black, and a metafile need not paint its background.
            std::memset(bits, 255, rowBytes * h);
            if (enhanced) {
                const RECT whole = {0, 0, LONG(w), LONG(h)};
                PlayEnhMetaFile(dc, enhanced, &whole);
            } else {
                // The mode comes first because the fixed modes ignore extents. Equal window and
                // viewport extents make a logical unit one pixel unless the records change them,
                // and the origin moves layout.left to column 0: with left 100, x = 130 lands on
                // column 30.
                SetMapMode(dc, MM_ANISOTROPIC);
                SetWindowOrgEx(dc, left, top, nullptr);
                SetWindowExtEx(dc, LONG(w), LONG(h), nullptr);
                SetViewportExtEx(dc, LONG(w), LONG(h), nullptr);
                PlayMetaFile(dc, plain);
            }
            // GDI may batch its drawing, which must be finished before the bits are read directly.
            GdiFlush();
            SelectObject(dc, old);
            block = GlobalAlloc(GMEM_FIXED, size_t(w) * h * 3);
            if (block) {
                auto* out = static_cast<uint8_t*>(block);
                for (uint32_t y = 0; y < h; ++y) {
                    const uint8_t* in = static_cast<const uint8_t*>(bits) + y * rowBytes;
                    // The DIB stores blue first and the block red first, so bytes 10, 20, 30
                    // become 30, 20, 10.
                    for (uint32_t x = 0; x < w; ++x, out += 3)
                        out[0] = in[x * 3 + 2], out[1] = in[x * 3 + 1], out[2] = in[x * 3];
                }
                *width = w, *height = h;
            } else {
                LastError = ImageError::OutOfMemory;
            }
        } else {
            LastError = ImageError::OutOfMemory;
        }
        if (dib)
            DeleteObject(dib);
        if (dc)
            DeleteDC(dc);
    }
    if (enhanced)
        DeleteEnhMetaFile(enhanced);
    if (plain)
        DeleteMetaFile(plain);
    KitCloseSource(source);
    return block;
}

bool KitWriteBmp(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h, int32_t, const void*)
{
    return WriteWith(d, pixels, w, h, EncodeBmp);
}

bool KitWriteJpeg(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h, int32_t quality, int32_t)
{
    return WriteWith(d, pixels, w, h, [quality](const uint8_t* p, uint32_t pw, uint32_t ph, ByteBuffer* out) {
        return EncodeJpeg(p, pw, ph, quality, out);
    });
}

bool KitWritePng(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h, uint32_t rowLength, int32_t,
                 int32_t)
{
    // Rows must be packed: width 5 needs 15, and a padded 16 is refused before the destination is
    // touched.
    if (rowLength != w * 3) {
        LastError = ImageError::Unsupported;
        return false;
    }
    return WriteWith(d, pixels, w, h, EncodePng);
}

bool KitWriteTga(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h, int32_t)
{
    return WriteWith(d, pixels, w, h, EncodeTga);
}

bool KitWritePsd(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h, int32_t)
{
    return WriteWith(d, pixels, w, h, EncodePsd);
}

bool KitWriteWmf(KitDestination* d, const uint8_t* pixels, uint32_t w, uint32_t h)
{
    return WriteWith(d, pixels, w, h, EncodeWmf);
}

ImageError KitLastError() { return LastError; }

// No other kit call may be running, as this deletes the lock it holds. Clearing the flag lets the
// next KitCall make a new one; LastError is kept.
void KitEnd()
{
    if (KitLockMade) {
        DeleteCriticalSection(&KitLock);
        KitLockMade = false;
    }
}
