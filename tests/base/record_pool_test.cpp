// The record pools: zero-filled records, reuse after a free in the order of
// the frees, chunks given back by a trim once the last record goes, and the
// plain form used under ASan.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "base/record_pool.h"

namespace {

// Larger than a pointer, so a record that has carried a link in its first word still has other
// bytes in which stale data would show.
struct Sample {
    uint8_t bytes[40];
};

bool AllZero(const void* record, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(record);
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

} // namespace

// Both forms of the pool run through the same steps; only the chunk counts and the reuse of
// addresses are specific to the pooled one.
TEST(RecordPool, RecordsComeZeroedEvenAfterReuseAndEachFreesOnItsOwn)
{
    for (const bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "plain");
        RecordPool pool(sizeof(Sample), 4, pooled);
        std::vector<void*> records;
        for (int i = 0; i < 10; ++i) {
            void* record = pool.Allocate();
            ASSERT_NE(record, nullptr);
            EXPECT_TRUE(AllZero(record, sizeof(Sample)));
            // Dirties the whole record, so a reused slot that was not cleared fails the zero check
            // further down.
            std::memset(record, 0xAB, sizeof(Sample));
            records.push_back(record);
        }
        // A set drops duplicates, so equal sizes mean that no address was handed out twice.
        EXPECT_EQ(std::set<void*>(records.begin(), records.end()).size(), records.size());
        EXPECT_EQ(pool.live(), 10u);
        // Ten records at four to a chunk need three chunks. The plain form has no chunks to count.
        EXPECT_EQ(pool.chunks(), pooled ? 3u : 0u);
        // Freed out of order, one at a time; the freed slots come back zeroed.
        pool.Free(records[3]);
        pool.Free(records[7]);
        // Freeing null is a no-op and must not lower the count: ten records less two real frees
        // leaves eight.
        pool.Free(nullptr);
        EXPECT_EQ(pool.live(), 8u);
        void* again = pool.Allocate();
        EXPECT_TRUE(AllZero(again, sizeof(Sample)));
        // Only the pooled form promises one of the freed slots; the heap behind the plain one may
        // return another address.
        if (pooled) {
            EXPECT_TRUE(again == records[7] || again == records[3]);
        }
        // Brings the list back to the live records. The new record takes over one of the two freed
        // places and the other is erased, so the loop below frees each live record exactly once.
        records[again == records[7] ? 7 : 3] = again;
        records.erase(records.begin() + (again == records[7] ? 3 : 7));
        for (void* record : records)
            pool.Free(record);
        EXPECT_EQ(pool.live(), 0u);
        // Freeing the last record keeps the chunks for later use; only Trim gives them back.
        EXPECT_EQ(pool.chunks(), pooled ? 3u : 0u);
        pool.Trim();
        EXPECT_EQ(pool.chunks(), 0u);
    }
}

TEST(RecordPool, AChainLinkedThroughItsFirstWordGoesBackWhole)
{
    for (const bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "plain");
        RecordPool pool(sizeof(Sample), 4, pooled);
        void* kept = pool.Allocate();
        // Together with the kept record this makes six, so at four to a chunk the chain has to
        // cross from one chunk into another.
        void* chain[5];
        for (void*& record : chain)
            record = pool.Allocate();
        for (int i = 0; i < 5; ++i) {
            // The link is the plain address of the next record, copied into the first bytes, with
            // null in the last one.
            void* next = i < 4 ? chain[i + 1] : nullptr;
            std::memcpy(chain[i], &next, sizeof next);
        }
        // The caller passes both ends and the length; the live count falls by that length, from
        // six to one.
        pool.FreeChain(chain[0], chain[4], 5);
        EXPECT_EQ(pool.live(), 1u);
        // The freed records are handed out again, zeroed, before any new chunk.
        const size_t chunks = pool.chunks();
        std::set<void*> again;
        for (int i = 0; i < 5; ++i) {
            void* record = pool.Allocate();
            EXPECT_TRUE(AllZero(record, sizeof(Sample)));
            again.insert(record);
        }
        EXPECT_EQ(pool.chunks(), chunks);
        // Compared as sets, since this test is only about which records return. Their order is the
        // subject of the next one.
        if (pooled) {
            EXPECT_EQ(again, std::set<void*>(chain, chain + 5));
        }
        for (void* record : again)
            pool.Free(record);
        pool.Free(kept);
        EXPECT_EQ(pool.live(), 0u);
    }
}

TEST(RecordPool, RecordsComeBackInTheOrderTheyWereFreed)
{
    RecordPool pool(sizeof(Sample), 4, true);
    // Eight records fill two chunks of four exactly, leaving no unused slot that could be handed
    // out in place of a freed record.
    void* records[8];
    for (void*& record : records)
        record = pool.Allocate();
    for (int i = 2; i < 5; ++i) {
        void* next = i < 4 ? records[i + 1] : nullptr;
        std::memcpy(records[i], &next, sizeof next);
    }
    // The chain of 2, 3 and 4 is expected in the middle, in its own order, between the single
    // frees made before and after it.
    const std::vector<void*> order = {records[6], records[0], records[2], records[3],
                                      records[4], records[7], records[1], records[5]};
    pool.Free(records[6]);
    pool.Free(records[0]);
    pool.FreeChain(records[2], records[4], 3);
    pool.Free(records[7]);
    pool.Free(records[1]);
    pool.Free(records[5]);
    EXPECT_EQ(pool.live(), 0u);
    std::vector<void*> again;
    for (size_t i = 0; i < order.size(); ++i)
        again.push_back(pool.Allocate());
    EXPECT_EQ(again, order);
    // Emptied and filled again, the list starts afresh.
    pool.Free(again[0]);
    EXPECT_EQ(pool.Allocate(), again[0]);
    pool.Free(again[1]);
    pool.Free(again[2]);
    EXPECT_EQ(pool.Allocate(), again[1]);
    EXPECT_EQ(pool.Allocate(), again[2]);
    const size_t chunks = pool.chunks();
    // All eight records are out again, so this one can only come from a third chunk.
    void* fresh = pool.Allocate();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool.chunks(), chunks + 1);
    pool.Free(fresh);
    for (void* record : again)
        pool.Free(record);
    EXPECT_EQ(pool.live(), 0u);
}

#ifndef _WIN32
// In the plain form a record handed to the wrong release stops the program
// there, as a heap block handed to a pool does.
TEST(RecordPoolDeathTest, ARecordFreedByTheWrongCallStopsThePlainForm)
{
    RecordPool pool(sizeof(Sample), 4, false);
    // The first block comes from the heap and the second from another pool; neither may be
    // accepted, even though the sizes match.
    EXPECT_DEATH(pool.Free(std::calloc(1, sizeof(Sample))), "");
    EXPECT_DEATH(pool.Free(RecordPool(sizeof(Sample), 4, false).Allocate()), "not made by the pool");
    void* record = pool.Allocate();
    // The form is chosen by hand for this pool, so the build's own setting has to be asked before
    // expecting std::free to stop the program.
    if (!RecordPoolsPooled())
        EXPECT_DEATH(std::free(record), "");
    // The death checks run their statement in a child process, so here the record is still live
    // and has to be freed.
    pool.Free(record);
    EXPECT_EQ(pool.live(), 0u);
}
#endif
