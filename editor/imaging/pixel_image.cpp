/*
 * Shared ground for the image codecs: size limits, pixel blocks and a growing output buffer. A
 * decoder gets its pixels through AllocateImage, which applies CheckImageSize first, and gives
 * them back through ReleaseImage with the same allocator. Writers build a file with the Append
 * functions, which all end in AppendBytes and share its sticky failed flag, so one check after the
 * last append is enough.
 */
#include "editor/imaging/pixel_image.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
void* HeapAllocate(size_t bytes) { return std::malloc(bytes); }
void HeapRelease(void* block) { std::free(block); }
}  // namespace

const PixelAllocator HeapPixelAllocator = {HeapAllocate, HeapRelease};

const char* DescribeImageError(ImageError error)
{
    switch (error) {
    case ImageError::None: return "no error";
    case ImageError::Truncated: return "the file is cut short";
    case ImageError::NotFormat: return "not a file of this format";
    case ImageError::Unsupported: return "a kind of picture that is not read";
    case ImageError::TooLarge: return "the picture is too large";
    case ImageError::Damaged: return "the file is damaged";
    case ImageError::OutOfMemory: return "out of memory";
    }
    return "unknown error";
}

// A zero side counts as damage, not as an empty picture. The sides are tested before the product,
// so the multiplication only runs on sides within the limit.
ImageError CheckImageSize(uint64_t width, uint64_t height)
{
    if (width == 0 || height == 0)
        return ImageError::Damaged;
    if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels)
        return ImageError::TooLarge;
    return ImageError::None;
}

// The image is reset before anything can fail, which also drops any block it still holds: release
// that one first.
ImageError AllocateImage(const PixelAllocator& allocator, uint64_t width, uint64_t height,
                         DecodedImage* image)
{
    *image = DecodedImage{};
    const ImageError sized = CheckImageSize(width, height);
    if (sized != ImageError::None)
        return sized;
    // Three bytes a pixel with no row padding: 5 by 2 takes 30 bytes.
    const size_t bytes = size_t(width * height * 3);
    void* block = allocator.allocate(bytes);
    if (!block)
        return ImageError::OutOfMemory;
    image->pixels = static_cast<uint8_t*>(block);
    image->width = uint32_t(width);
    image->height = uint32_t(height);
    return ImageError::None;
}

void ReleaseImage(const PixelAllocator& allocator, DecodedImage* image)
{
    if (image->pixels)
        allocator.release(image->pixels);
    *image = DecodedImage{};
}

void AppendBytes(ByteBuffer* buffer, const void* bytes, size_t count)
{
    if (buffer->failed || count == 0)
        return;
    // Subtracting keeps the test from overflowing, as size + count could; it relies on size never
    // exceeding capacity.
    if (count > buffer->capacity - buffer->size) {
        size_t capacity = buffer->capacity ? buffer->capacity : 4096;
        // With 4000 of 4096 bytes used, adding 5000 doubles twice, to 16384, since 8192 leaves
        // only 4192 free.
        while (capacity - buffer->size < count) {
            if (capacity > SIZE_MAX / 2) {
                buffer->failed = true;
                return;
            }
            capacity *= 2;
        }
        // The result is held apart because a failed realloc leaves the old block alive, still
        // owned by the buffer.
        void* grown = std::realloc(buffer->data, capacity);
        if (!grown) {
            buffer->failed = true;
            return;
        }
        buffer->data = static_cast<uint8_t*>(grown);
        buffer->capacity = capacity;
    }
    std::memcpy(buffer->data + buffer->size, bytes, count);
    buffer->size += count;
}

void AppendU8(ByteBuffer* buffer, uint32_t value)
{
    const uint8_t b = uint8_t(value);
    AppendBytes(buffer, &b, 1);
}

void AppendU16LE(ByteBuffer* buffer, uint32_t value)
{
    const uint8_t b[2] = {uint8_t(value), uint8_t(value >> 8)};
    AppendBytes(buffer, b, 2);
}

void AppendU32LE(ByteBuffer* buffer, uint32_t value)
{
    const uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    AppendBytes(buffer, b, 4);
}

void AppendU16BE(ByteBuffer* buffer, uint32_t value)
{
    const uint8_t b[2] = {uint8_t(value >> 8), uint8_t(value)};
    AppendBytes(buffer, b, 2);
}

void AppendU32BE(ByteBuffer* buffer, uint32_t value)
{
    const uint8_t b[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    AppendBytes(buffer, b, 4);
}

void FreeByteBuffer(ByteBuffer* buffer)
{
    std::free(buffer->data);
    *buffer = ByteBuffer{};
}

// Needs rowBytes of at least width * 3. Bytes beyond that stay zero as padding: width 5 with
// rowBytes 16 gives 15 colour bytes and one zero.
void AppendBottomUpBgrRows(ByteBuffer* out, const uint8_t* rgb, uint32_t width, uint32_t height, size_t rowBytes)
{
    std::vector<uint8_t> row(rowBytes, 0);
    for (uint32_t fileRow = 0; fileRow < height && !out->failed; ++fileRow) {
        // The last picture row goes out first: of 3 rows, fileRow 0 reads row 2.
        const uint8_t* in = rgb + size_t(height - 1 - fileRow) * width * 3;
        for (uint32_t x = 0; x < width; ++x) {
            row[x * 3] = in[x * 3 + 2];
            row[x * 3 + 1] = in[x * 3 + 1];
            row[x * 3 + 2] = in[x * 3];
        }
        AppendBytes(out, row.data(), rowBytes);
    }
}
