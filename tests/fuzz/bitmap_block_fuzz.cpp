// The bitmap block planned from any bytes: every part it copies lies inside
// the file, and the block is filled without reading past it.
#include <cstdlib>
#include <vector>

#include "editor/imaging/bitmap_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BitmapBlockPlan plan;
    if (PlanBitmapBlock(data, size, &plan) != ImageError::None)
        return 0;
    if (plan.fileBitsOffset + plan.imageSize > size || plan.blockSize > kMaxBitmapBlockBytes)
        std::abort();
    std::vector<uint8_t> block(size_t(plan.blockSize));
    FillBitmapBlock(data, plan, block.data());
    return 0;
}
