// Pictures as the imaging kit hands them around: one block of 24-bit pixels,
// rows top-down, each pixel red, green, blue, rows not padded. The block comes
// from the allocator the caller passes, so the Windows side can hand out
// global memory and the portable tests plain heap memory.
#pragma once
#include <cstddef>
#include <cstdint>

// The picture code keeps sides in 16 bits, and a block must stay well inside
// what a 32-bit process can allocate: at most 65535 pixels a side and
// kMaxImagePixels in all (8192 x 8192; a 192 MiB block).
constexpr uint32_t kMaxImageSide = 65535;
constexpr uint64_t kMaxImagePixels = uint64_t{1} << 26;

struct PixelAllocator {
    void* (*allocate)(size_t bytes);  // null when the memory is not there
    void (*release)(void* block);
};

// std::malloc and std::free.
extern const PixelAllocator HeapPixelAllocator;

enum class ImageError {
    None = 0,
    Truncated,    // the file ends before the picture does
    NotFormat,    // the signature or header is not this format's
    Unsupported,  // a valid file of a kind the reader does not take
    TooLarge,     // a side over kMaxImageSide or over kMaxImagePixels in all
    Damaged,      // contradicting or impossible values inside the file
    OutOfMemory,
};

// A short English phrase for the error, for logs and test messages.
const char* DescribeImageError(ImageError error);

struct DecodedImage {
    uint8_t* pixels;  // width x height x 3 bytes from the allocator, or null
    uint32_t width;
    uint32_t height;
};

// TooLarge unless both sides are 1..kMaxImageSide and the total fits.
ImageError CheckImageSize(uint64_t width, uint64_t height);
// Checks the size and allocates the block for it into *image. The block is
// not cleared: every reader writes each pixel or releases the block.
ImageError AllocateImage(const PixelAllocator& allocator, uint64_t width, uint64_t height,
                         DecodedImage* image);
// Releases the block (if any) and clears the record.
void ReleaseImage(const PixelAllocator& allocator, DecodedImage* image);

// A growing output buffer for the encoders (std::malloc / std::realloc).
struct ByteBuffer {
    uint8_t* data;
    size_t size;
    size_t capacity;
    bool failed;  // an allocation failed; data keeps what was written before
};
void AppendBytes(ByteBuffer* buffer, const void* bytes, size_t count);
void AppendU8(ByteBuffer* buffer, uint32_t value);
void AppendU16LE(ByteBuffer* buffer, uint32_t value);
void AppendU32LE(ByteBuffer* buffer, uint32_t value);
void AppendU16BE(ByteBuffer* buffer, uint32_t value);
void AppendU32BE(ByteBuffer* buffer, uint32_t value);
void FreeByteBuffer(ByteBuffer* buffer);
// Appends a top-down RGB block as bottom-up blue-green-red rows of rowBytes
// each (at least 3 x width; the rest of a row is zero), as BMP, Targa and the
// metafile's DIB store them.
void AppendBottomUpBgrRows(ByteBuffer* out, const uint8_t* rgb, uint32_t width, uint32_t height, size_t rowBytes);

