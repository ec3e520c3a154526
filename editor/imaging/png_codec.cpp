// PNG through libpng: every colour type and depth, interlaced or not; palette
// and grey expanded, 16-bit samples rounded to 8, alpha dropped.
#include <csetjmp>
#include <cstring>

#include <png.h>

#include "base/byte_order.h"
#include "editor/imaging/image_codecs.h"

namespace {

// The read position that libpng's callback moves through the caller's bytes. It lives outside
// libpng's structures, so DecodePngInto can still look at `at` after a jump and tell a short file
// from a bad one.
struct PngReadState {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count)
{
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // Comparing with what is left, not with `at + count`, cannot overflow, since `at` stays at or
    // below `size`. Moving `at` to the end before the error is what makes DecodePngInto report
    // Truncated instead of Damaged.
    if (count > state->size - state->at) {
        state->at = state->size;
        png_error(png, "truncated");
    }
    std::memcpy(out, state->data + state->at, count);
    state->at += count;
}

void WriteToBuffer(png_structp png, png_bytep bytes, size_t count)
{
    auto* out = static_cast<ByteBuffer*>(png_get_io_ptr(png));
    AppendBytes(out, bytes, count);
    // AppendBytes reports failure through the flag alone, so it is turned into a libpng error here
    // to stop the encoder at once.
    if (out->failed)
        png_error(png, "out of memory");
}

// Memory has nothing to flush, but a null here would make libpng install its own flush function,
// which expects a stdio FILE.
void FlushNothing(png_structp) {}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// DecodePngInto or EncodePngInto and runs no destructors on the way, so nothing between may own
// memory through a C++ object.
[[noreturn]] void JumpOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// The steps that may jump, with only plain values in scope; `rows` is owned by the caller.
ImageError DecodePngInto(png_structp png, png_infop info, PngReadState* state, const PixelAllocator& allocator,
                         DecodedImage* image, png_bytep** rows)
{
    // Reached a second time when a later call fails. Only memory behind pointers is read then,
    // because locals changed after setjmp have no dependable value. The block and the row table
    // are left for DecodePng to release.
    if (setjmp(png_jmpbuf(png)))
        return state->at >= state->size ? ImageError::Truncated : ImageError::Damaged;
    png_set_read_fn(png, state, ReadFromMemory);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    const ImageError sized = CheckImageSize(width, height);
    if (sized != ImageError::None)
        return sized;
    // The transforms from here on bring every kind of file to 8-bit RGB. They have to be requested
    // before png_read_update_info, which works out the resulting row layout.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced width x 3 apart, so a longer row would write over the next
    // one, or past the block at the last.
    if (png_get_rowbytes(png, info) != size_t(width) * 3)
        return ImageError::Unsupported;
    const ImageError allocated = AllocateImage(allocator, width, height, image);
    if (allocated != ImageError::None)
        return allocated;
    *rows = static_cast<png_bytep*>(allocator.allocate(sizeof(png_bytep) * height));
    if (!*rows)
        return ImageError::OutOfMemory;
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = image->pixels + size_t(y) * width * 3;
    // Takes the whole picture at once because an interlaced file revisits rows in several passes;
    // libpng runs those passes itself.
    png_read_image(png, *rows);
    // Reads the chunks after the pixels too, so an error there fails the decode even though the
    // pixels are complete.
    png_read_end(png, nullptr);
    return ImageError::None;
}

bool EncodePngInto(png_structp png, png_infop info, const uint8_t* rgb, uint32_t width, uint32_t height,
                   ByteBuffer* out)
{
    // A failure may leave part of a PNG in `out`; the false result tells the caller not to use it.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, WriteToBuffer, FlushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgb + size_t(y) * width * 3));
    png_write_end(png, nullptr);
    return true;
}

// Deflate gives at most 1,032 bytes for every byte it reads (a 258-byte copy
// in two bits): image data whose bytes cannot unpack to the picture's pixels
// damages the file, and one whose chunks run past its end truncates it.
ImageError CheckImageDataReach(const uint8_t* data, size_t size, uint32_t width, uint32_t height)
{
    // Samples per pixel, indexed by PNG colour type. Types 1 and 5 do not exist and count as one,
    // which leaves refusing them to libpng.
    static const uint32_t channels[7] = {1, 1, 3, 1, 2, 1, 4};
    const uint32_t depth = data[24], type = data[25];
    const uint64_t bits = uint64_t{depth} * (type < 7 ? channels[type] : 1);
    // A lower bound, as the filter byte of each row is not counted. An 8-bit RGB picture of 1000 x
    // 1000 needs 3,000,000 bytes, so at least 2,907 bytes of image data.
    const uint64_t pixelBytes = (uint64_t{width} * bits + 7) / 8 * height;
    uint64_t imageData = 0;
    bool ended = false;
    // `at` never passes `size`, because the loop breaks before stepping over a chunk that does not
    // fit. A chunk cut short still counts with the bytes that are there.
    for (size_t at = 8; size - at >= 8 && !ended;) {
        const uint64_t length = LoadBigEndian32(data + at);
        if (std::memcmp(data + at + 4, "IDAT", 4) == 0)
            imageData += length < size - at - 8 ? length : size - at - 8;
        ended = std::memcmp(data + at + 4, "IEND", 4) == 0;
        if (length + 12 > size - at)
            break;
        // The 12 bytes are the length, the type and the checksum around the chunk's data.
        at += size_t(length) + 12;
    }
    if (imageData * 1032 >= pixelBytes)
        return ImageError::None;
    return ended ? ImageError::Damaged : ImageError::Truncated;
}

}  // namespace

ImageError DecodePng(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < 8)
        return ImageError::Truncated;
    if (png_sig_cmp(data, 0, 8) != 0)
        return ImageError::NotFormat;
    // The header chunk comes first: refuse its sides before the library reads on.
    if (size < 24)
        return ImageError::Truncated;
    if (std::memcmp(data + 12, "IHDR", 4) != 0)
        return ImageError::Damaged;
    const ImageError sized = CheckImageSize(LoadBigEndian32(data + 16), LoadBigEndian32(data + 20));
    if (sized != ImageError::None)
        return sized;
    // CheckImageDataReach reads the depth and colour type at offsets 24 and 25 without a check of
    // its own.
    if (size < 26)
        return ImageError::Truncated;
    const ImageError reached = CheckImageDataReach(data, size, LoadBigEndian32(data + 16), LoadBigEndian32(data + 20));
    if (reached != ImageError::None)
        return reached;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!png)
        return ImageError::OutOfMemory;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return ImageError::OutOfMemory;
    }
    // Starts at 0, not after the signature, because libpng has not been told that those 8 bytes
    // were already checked.
    PngReadState state{data, size, 0};
    png_bytep* rows = nullptr;
    const ImageError error = DecodePngInto(png, info, &state, allocator, image, &rows);
    png_destroy_read_struct(&png, &info, nullptr);
    // The row table is scratch and goes on success as well as failure; the pixel block is released
    // on failure and otherwise passes to the caller.
    if (rows)
        allocator.release(rows);
    if (error != ImageError::None)
        ReleaseImage(allocator, image);
    return error;
}

bool EncodePng(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out)
{
    if (CheckImageSize(width, height) != ImageError::None)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // `info` may be null here; the destroy call below accepts that, so one path cleans up both
    // cases.
    const bool written = info && EncodePngInto(png, info, rgb, width, height, out);
    png_destroy_write_struct(&png, &info);
    return written && !out->failed;
}
