// The kept block of the file readers: the block handed back serves the next
// read that fits in it, a larger read gets a block of its own size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "base/file_block.h"
#include "base/record_pool.h"

TEST(FileBlock, TheBlockHandedBackServesTheNextReadThatFits)
{
    uint8_t* first = TakeFileBlock(1000);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, 1000);
    ReturnFileBlock(first);
    uint8_t* smaller = TakeFileBlock(600);
    ASSERT_NE(smaller, nullptr);
    if (RecordPoolsPooled()) {
        EXPECT_EQ(smaller, first);
    }
    ReturnFileBlock(smaller);

    // Larger than the kept block: a new one, whole (the sanitizers see a short one).
    uint8_t* larger = TakeFileBlock(5000);
    ASSERT_NE(larger, nullptr);
    std::memset(larger, 2, 5000);
    ReturnFileBlock(larger);
    uint8_t* again = TakeFileBlock(5000);
    if (RecordPoolsPooled()) {
        EXPECT_EQ(again, larger);
    }
    std::memset(again, 3, 5000);
    // A block freed without handing it back is simply not kept.
    std::free(again);
    uint8_t* empty = TakeFileBlock(0);
    ASSERT_NE(empty, nullptr);
    empty[0] = 4;
    ReturnFileBlock(empty);
    ReleaseFileBlocks();
}
