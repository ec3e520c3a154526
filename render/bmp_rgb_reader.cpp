/*
 * Turns a BMP, from memory or from a path, into packed RGB rows with the bottom row first.
 * ReadBmpRgbFile loads the whole file and hands the bytes to DecodeBmpRgbRows, which checks the
 * headers, lets DecodeBmp produce the pixels and flips the rows in place. Both reset the result at
 * the start without freeing it, so an image in use must go through FreeRgbImage first.
 */
#include "render/bmp_rgb_reader.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/file_access.h"
#include "editor/imaging/bmp_codec.h"
#include "editor/imaging/image_codecs.h"

namespace {

// Texture files are small; a larger file is not a texture or a photo.
constexpr int64_t kLargestFile = int64_t{1} << 30;

bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes)
{
    const StreamHandle file = OpenFileToRead(path);
    if (file == kInvalidStreamHandle)
        return false;
    const int32_t size = SeekStreamFile(file, 0, kSeekFromEnd);
    // The position at the end is the size, negative on failure. An empty file counts as read, a
    // short read does not.
    bool ok = size >= 0 && size <= kLargestFile && SeekStreamFile(file, 0, kSeekFromStart) == 0;
    if (ok) {
        bytes->resize(static_cast<size_t>(size));
        ok = size == 0 || ReadFileBytes(file, bytes->data(), static_cast<uint32_t>(size)) == size;
    }
    CloseStreamFileHandle(file);
    return ok;
}

} // namespace

bool DecodeBmpRgbRows(const uint8_t* data, size_t size, RgbImage* image)
{
    if (!image)
        return false;
    *image = RgbImage{};
    BmpHeaders headers{};
    if (!data || ReadBmpHeaders(data, size, &headers) != ImageError::None)
        return false;
    // Bit-field masks only tell where the channels sit in a pixel; the rows are uncompressed, as
    // with plain RGB.
    if (headers.compression != BmpRgb && headers.compression != BmpBitfields &&
        headers.compression != BmpAlphaBitfields)
        return false;
    DecodedImage decoded{};
    if (DecodeBmp(data, size, HeapPixelAllocator, &decoded) != ImageError::None)
        return false;
    // The decoder gives the rows top-down; the textures want the bottom first.
    const size_t row = static_cast<size_t>(decoded.width) * 3;
    std::vector<uint8_t> swap(row);
    // Swaps the outer rows and moves inward: with 3 rows, 0 and 2 change places and 1 stays. The
    // unsigned subtraction needs a height of at least 1.
    for (uint32_t top = 0, bottom = decoded.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = decoded.pixels + top * row;
        uint8_t* b = decoded.pixels + bottom * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    image->width = static_cast<int32_t>(decoded.width);
    image->height = static_cast<int32_t>(decoded.height);
    // The image takes over the decoder's buffer, which FreeRgbImage later releases.
    image->pixels = decoded.pixels;
    return true;
}

bool ReadBmpRgbFile(const char* path, RgbImage* image)
{
    if (!image)
        return false;
    *image = RgbImage{};
    std::vector<uint8_t> bytes;
    return path && path[0] && ReadWholeFile(path, &bytes) &&
           DecodeBmpRgbRows(bytes.data(), bytes.size(), image);
}

void FreeRgbImage(RgbImage* image)
{
    if (!image)
        return;
    std::free(image->pixels);
    *image = RgbImage{};
}
