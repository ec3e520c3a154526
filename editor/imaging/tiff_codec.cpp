// TIFF through libtiff, read from memory: the first page, in any photometric
// form the library's RGBA reader takes (grey, palette, RGB, CMYK, YCbCr,
// 1 to 16 bits, strips or tiles); alpha dropped.
#include <cstring>
#include <vector>

#include <tiffio.h>

#include "editor/imaging/image_codecs.h"

namespace {

struct TiffMemory {
    const uint8_t* data;
    size_t size;
    size_t at;
};

tmsize_t ReadMemory(thandle_t handle, void* out, tmsize_t count)
{
    auto* m = static_cast<TiffMemory*>(handle);
    if (count < 0)
        return -1;
    const size_t left = m->at < m->size ? m->size - m->at : 0;
    const size_t n = size_t(count) < left ? size_t(count) : left;
    std::memcpy(out, m->data + m->at, n);
    m->at += n;
    return tmsize_t(n);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) { return -1; }

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence)
{
    auto* m = static_cast<TiffMemory*>(handle);
    uint64_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->size : 0;
    if (offset > UINT64_MAX - base)
        return toff_t(-1);
    m->at = size_t(base + offset);
    return m->at;
}

int CloseNothing(thandle_t) { return 0; }

toff_t MemorySize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->size; }

// Not mapped: every read goes through ReadMemory, which sees a file cut short.
int MapNothing(thandle_t, void**, toff_t*) { return 0; }

// The buffer itself as the file's map; the library only reads a map.
int MapMemory(thandle_t handle, void** base, toff_t* size)
{
    auto* m = static_cast<TiffMemory*>(handle);
    *base = const_cast<uint8_t*>(m->data);
    *size = m->size;
    return 1;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

// Messages are not printed; an error is only noted.
int NoteMessage(TIFF*, void* seen, const char*, const char*, va_list)
{
    if (seen)
        *static_cast<bool*>(seen) = true;
    return 1;
}

struct TiffFile {
    TiffMemory memory;
    bool mapped;
    bool errorSeen = false;
    TIFF* tiff = nullptr;

    TiffFile(const uint8_t* data, size_t size, bool mapped = false) : memory{data, size, 0}, mapped(mapped)
    {
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        if (!options)
            return;
        TIFFOpenOptionsSetErrorHandlerExtR(options, NoteMessage, &errorSeen);
        TIFFOpenOptionsSetWarningHandlerExtR(options, NoteMessage, nullptr);
        // No single allocation inside the library beyond the largest block the kit allows.
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxImagePixels * 4));
        tiff = TIFFClientOpenExt("memory", mapped ? "r" : "rm", &memory, ReadMemory, WriteNothing, SeekMemory,
                                 CloseNothing, MemorySize, mapped ? MapMemory : MapNothing, UnmapNothing, options);
        TIFFOpenOptionsFree(options);
    }
    ~TiffFile()
    {
        if (tiff)
            TIFFClose(tiff);
    }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;
};

bool HasTiffSignature(const uint8_t* data, size_t size)
{
    return size >= 4 && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
                         (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43)));
}

// Whether a strip or tile of the current page reaches past the file's end.
bool StrilePastEnd(TIFF* tiff, size_t size)
{
    const uint32_t count = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t offset = TIFFGetStrileOffset(tiff, i), bytes = TIFFGetStrileByteCount(tiff, i);
        if (offset > size || bytes > size - offset)
            return true;
    }
    return false;
}

ImageError DecodeFirstPage(TiffFile& file, const PixelAllocator& allocator, DecodedImage* image)
{
    if (!file.tiff)
        return ImageError::Damaged;
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(file.tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(file.tiff, TIFFTAG_IMAGELENGTH, &height))
        return ImageError::Damaged;
    ImageError error = CheckImageSize(width, height);
    if (error != ImageError::None)
        return error;
    // The library's reader multiplies colours by an unassociated alpha; the
    // kit drops alpha, so the stored colours are taken as they are.
    uint16_t extraCount = 0;
    uint16_t* extraKinds = nullptr;
    if (TIFFGetField(file.tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0 &&
        extraKinds[0] == EXTRASAMPLE_UNASSALPHA) {
        std::vector<uint16_t> kinds(extraKinds, extraKinds + extraCount);
        kinds[0] = EXTRASAMPLE_ASSOCALPHA;
        TIFFSetField(file.tiff, TIFFTAG_EXTRASAMPLES, extraCount, kinds.data());
    }
    char message[1024];
    if (!TIFFRGBAImageOK(file.tiff, message))
        return ImageError::Unsupported;
    std::vector<uint32_t> raster;
    raster.resize(size_t(width) * height);
    if (!TIFFReadRGBAImageOriented(file.tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 1) ||
        file.errorSeen) {
        const size_t size = file.memory.size;
        const bool cut = file.mapped ? StrilePastEnd(file.tiff, size) : file.memory.at >= size;
        return cut ? ImageError::Truncated : ImageError::Damaged;
    }
    if ((error = AllocateImage(allocator, width, height, image)) != ImageError::None)
        return error;
    uint8_t* out = image->pixels;
    for (const uint32_t px : raster) {
        *out++ = uint8_t(TIFFGetR(px));
        *out++ = uint8_t(TIFFGetG(px));
        *out++ = uint8_t(TIFFGetB(px));
    }
    return ImageError::None;
}

}  // namespace

int32_t CountTiffPages(const uint8_t* data, size_t size)
{
    if (!HasTiffSignature(data, size))
        return 0;
    TiffFile file(data, size);
    return file.tiff ? int32_t(TIFFNumberOfDirectories(file.tiff)) : 0;
}

ImageError DecodeTiff(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < 8)
        return ImageError::Truncated;
    if (!HasTiffSignature(data, size))
        return ImageError::NotFormat;
    TiffFile file(data, size);
    if (!file.tiff)
        return ImageError::Damaged;
    // Read through a client procedure, the library refuses an uncompressed
    // tile whose size is not a whole number of kilobytes; such tiles are read
    // from a map of the buffer instead.
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(file.tiff, TIFFTAG_COMPRESSION, &compression);
    if (TIFFIsTiled(file.tiff) && compression == COMPRESSION_NONE) {
        TiffFile mapped(data, size, true);
        return DecodeFirstPage(mapped, allocator, image);
    }
    return DecodeFirstPage(file, allocator, image);
}
