// The portable coders of the imaging kit: each reader takes the whole file in
// memory and returns the picture as a top-down RGB block (alpha dropped), each
// writer appends the file's bytes to a buffer. No platform calls.
#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/imaging/pixel_image.h"

// Readers. On failure the block is released and *image cleared.
ImageError DecodeBmp(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
ImageError DecodeTga(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
ImageError DecodePcx(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
// The merged composite of a Photoshop file; its layers are not read.
ImageError DecodePsd(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
ImageError DecodeWbmp(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
ImageError DecodeJpeg(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
ImageError DecodePng(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
// The first page of a TIFF file.
ImageError DecodeTiff(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image);
// The number of pages (image directories) of a TIFF file; 0 when it is not one.
int32_t CountTiffPages(const uint8_t* data, size_t size);

// The 14-byte file header and 40-byte info header of a 24-bit BMP of
// width x height, rows bottom-up and padded to 4 bytes (54 bytes in all).
void AppendBmp24Headers(ByteBuffer* out, uint32_t width, uint32_t height);

// Writers of a top-down RGB block; false when memory ran out or a value does not fit the format.
bool EncodeBmp(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out);
bool EncodeTga(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out);
bool EncodePsd(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out);
bool EncodeJpeg(const uint8_t* rgb, uint32_t width, uint32_t height, int32_t quality, ByteBuffer* out);
bool EncodePng(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out);
// A placeable Windows metafile that stretches the picture as one DIB onto
// width x height logical units, 72 units to the inch (so a pixel is a point).
bool EncodeWmf(const uint8_t* rgb, uint32_t width, uint32_t height, ByteBuffer* out);
