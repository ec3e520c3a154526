// The one body of the image readers' fuzz targets: any bytes go through the
// reader; a picture it accepts is within the kit's limits and is read the
// same way a second time, and nothing it allocated is left behind.
#pragma once
#include <cstdlib>
#include <cstring>

#include "editor/imaging/image_codecs.h"
#include "support/counting_allocator.h"

namespace image_fuzz {

using counting_allocator::LiveBlocks;

using Decoder = ImageError (*)(const uint8_t*, size_t, const PixelAllocator&, DecodedImage*);

inline int Run(Decoder decode, const uint8_t* data, size_t size)
{
    DecodedImage first{};
    if (decode(data, size, CountingAllocator, &first) == ImageError::None) {
        if (!first.pixels || CheckImageSize(first.width, first.height) != ImageError::None)
            std::abort();
        DecodedImage second{};
        if (decode(data, size, CountingAllocator, &second) != ImageError::None ||
            std::memcmp(first.pixels, second.pixels, size_t(first.width) * first.height * 3) != 0)
            std::abort();
        ReleaseImage(CountingAllocator, &second);
    } else if (first.pixels) {
        std::abort();
    }
    ReleaseImage(CountingAllocator, &first);
    if (LiveBlocks != 0)
        std::abort();
    return 0;
}

}  // namespace image_fuzz

// One fuzz target per reader: IMAGE_FUZZ_TARGET(DecodeBmp) in its own file.
#define IMAGE_FUZZ_TARGET(decoder)                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)    \
    {                                                                           \
        return image_fuzz::Run(decoder, data, size);                            \
    }
