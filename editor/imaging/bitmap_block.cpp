/*
 * Turns a BMP file held in memory into one contiguous block, in two steps. The first reads the
 * headers with ReadBmpHeaders, checks the colour table and bits against the file's length and
 * records sizes and offsets in a plan. The second copies by that plan without checks of its own,
 * so it needs a plan returned with ImageError::None, the same file bytes and blockSize bytes of
 * room.
 */
#include "editor/imaging/bitmap_block.h"

#include <cstring>

#include "base/byte_order.h"
#include "editor/imaging/bmp_codec.h"

ImageError PlanBitmapBlock(const uint8_t* file, size_t size, BitmapBlockPlan* plan)
{
    *plan = BitmapBlockPlan{};
    BmpHeaders h;
    const ImageError error = ReadBmpHeaders(file, size, &h);
    if (error != ImageError::None)
        return error;
    if (h.headerSize == kBitmapCoreHeaderSize)
        return ImageError::Unsupported;
    plan->headerSize = h.headerSize;
    plan->coloursUsed = h.paletteEntries;
    plan->colourCount = h.paletteEntries + h.maskBytes / 4;

    // The colour table in the file: as many entries as the header says, even
    // where the block keeps fewer; its bits start where the file header says.
    const uint64_t tableStart = uint64_t{kBitmapFileHeaderSize} + h.headerSize + h.maskBytes;
    // A 4-bit file that claims 20 colours keeps 16 in the block, yet its bits start after all 20
    // entries, at 54 + 80 = 134.
    const uint64_t storedEntries = h.bitCount <= 8 ? (h.coloursUsed ? h.coloursUsed : 1u << h.bitCount) : h.coloursUsed;
    plan->fileBitsOffset = h.bitsOffset ? h.bitsOffset : tableStart + storedEntries * 4;
    if (tableStart + uint64_t{h.paletteEntries} * 4 > size)
        return ImageError::Truncated;
    if (plan->fileBitsOffset < tableStart || plan->fileBitsOffset > size)
        return plan->fileBitsOffset > size ? ImageError::Truncated : ImageError::Damaged;
    const uint64_t available = size - plan->fileBitsOffset;
    if (h.compression == BmpRle8 || h.compression == BmpRle4) {
        // Packed rows have no fixed length, so a zero or too large size in the header falls back
        // to the rest of the file.
        plan->imageSize = h.imageSize && h.imageSize < available ? h.imageSize : available;
        if (plan->imageSize == 0)
            return ImageError::Truncated;
    } else {
        plan->imageSize = h.rowBytes * h.absHeight;
        if (plan->imageSize > available)
            return ImageError::Truncated;
    }
    plan->blockSize = plan->headerSize + uint64_t{plan->colourCount} * 4 + plan->imageSize;
    if (plan->blockSize > kMaxBitmapBlockBytes)
        return ImageError::TooLarge;
    return ImageError::None;
}

void FillBitmapBlock(const uint8_t* file, const BitmapBlockPlan& plan, uint8_t* block)
{
    std::memcpy(block, file + kBitmapFileHeaderSize, plan.headerSize);
    StoreLittleEndian32(block + 20, uint32_t(plan.imageSize));
    // Must match the entries copied below, as a reader of the block finds the bits by this count.
    StoreLittleEndian32(block + 32, plan.coloursUsed);
    std::memcpy(block + plan.headerSize, file + kBitmapFileHeaderSize + plan.headerSize, size_t(plan.colourCount) * 4);
    std::memcpy(block + plan.headerSize + size_t(plan.colourCount) * 4, file + plan.fileBitsOffset,
                size_t(plan.imageSize));
}
