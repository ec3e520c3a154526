#include "base/file_block.h"

#include <cstdlib>

#include "base/record_pool.h"

namespace {

struct Block {
    uint8_t* bytes;
    size_t size;
};

Block Kept = {};
// Blocks handed out and not yet back, with their sizes (a reader holds one;
// the estimator keeps the host's file besides).
constexpr int kLentSlots = 4;
Block Lent[kLentSlots] = {};

void NoteLent(uint8_t* bytes, size_t size)
{
    // A block freed with std::free leaves its slot; the address may come again.
    for (Block& slot : Lent) {
        if (slot.bytes == bytes)
            slot = {};
    }
    for (Block& slot : Lent) {
        if (!slot.bytes) {
            slot = {bytes, size};
            return;
        }
    }
}

}  // namespace

uint8_t* TakeFileBlock(size_t size)
{
    const size_t wanted = size ? size : 1;
    // Under AddressSanitizer every block is its own, so a stale read is seen.
    if (!RecordPoolsPooled())
        return static_cast<uint8_t*>(std::malloc(wanted));
    Block block = {};
    if (Kept.bytes && Kept.size >= wanted) {
        block = Kept;
        Kept = {};
    } else {
        block.bytes = static_cast<uint8_t*>(std::malloc(wanted));
        block.size = wanted;
    }
    if (block.bytes)
        NoteLent(block.bytes, block.size);
    return block.bytes;
}

void ReturnFileBlock(uint8_t* bytes)
{
    if (!bytes)
        return;
    for (Block& slot : Lent) {
        if (slot.bytes != bytes)
            continue;
        const Block back = slot;
        slot = {};
        if (Kept.bytes && Kept.size >= back.size) {
            std::free(back.bytes);
        } else {
            std::free(Kept.bytes);
            Kept = back;
        }
        return;
    }
    std::free(bytes);
}

void ReleaseFileBlocks()
{
    std::free(Kept.bytes);
    Kept = {};
}
