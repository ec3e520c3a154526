// A pixel allocator that counts the blocks it has handed out and not yet
// taken back, so a test or fuzz target sees a reader leave nothing behind.
#pragma once
#include "editor/imaging/pixel_image.h"

namespace counting_allocator {

inline int LiveBlocks = 0;

inline void* Allocate(size_t bytes)
{
    void* block = HeapPixelAllocator.allocate(bytes);
    LiveBlocks += block != nullptr;
    return block;
}

inline void Release(void* block)
{
    LiveBlocks -= block != nullptr;
    HeapPixelAllocator.release(block);
}

}  // namespace counting_allocator

inline const PixelAllocator CountingAllocator = {counting_allocator::Allocate, counting_allocator::Release};
