// Pools for the small fixed-size records a design is made of (objects,
// points, the estimator's elements and their points). A read of a large
// design makes tens of thousands of them and frees most of them again at
// once; the platform's heap spends more time on that than the parsing does.
//
// A pool hands out zero-filled records carved from large zero-filled chunks
// (a record is filled again only when it is handed out a second time) and takes
// each one back on its own: a freed record joins the end of the pool's free
// list and is handed out again in turn, so the next design read reuses the
// memory of the last one in the same order. Chunks go back to the heap when the pool ends or is trimmed while
// empty. One thread only, as every record routine.
//
// Under AddressSanitizer the pools stay out of the way: each record is a block
// of its own, so a use after free or a leak is still seen. Such a record
// carries a tag in front of it: a record given to std::free, or a block of the
// heap given to the pool, stops the program there.
#pragma once
#include <cstddef>
#include <cstdint>

class RecordPool {
public:
    // pooled false: every record is its own tagged block.
    RecordPool(size_t recordSize, size_t recordsPerChunk, bool pooled);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool();

    // A zero-filled record; null when memory is short.
    void* Allocate();
    // Takes a record of this pool back; null does nothing.
    void Free(void* record);
    // Takes back count records chained through their first word (a pointer
    // to the next one), from first to last, in one step.
    void FreeChain(void* first, void* last, size_t count);

    // Gives the chunks back when no record is held.
    void Trim();

    size_t live() const { return live_; }
    size_t chunks() const { return chunkCount_; }

private:
    struct FreeRecord {
        FreeRecord* next;
    };
    struct Chunk {
        Chunk* next;
    };

    bool AddChunk();
    // Checks the tag of a record of the plain form and frees its block.
    void FreePlain(void* record);
    // Queues the records first..last, already chained, at the free list's end.
    void Append(void* first, void* last);
    void ReleaseChunks();

    size_t recordSize_;
    size_t perChunk_;
    bool pooled_;
    FreeRecord* free_ = nullptr;
    FreeRecord* freeTail_ = nullptr;
    Chunk* chunks_ = nullptr;
    size_t chunkCount_ = 0;
    // The part of the newest chunk not yet handed out.
    uint8_t* fresh_ = nullptr;
    size_t freshLeft_ = 0;
    size_t live_ = 0;
};

// True when the record pools hand out their own chunks (not under
// AddressSanitizer).
bool RecordPoolsPooled();

// The one pool of a record type, made on first use, in chunks of about a
// megabyte: large enough that the heap hands them out as fresh pages, which
// are zero already and touched only as records are used.
template <typename Record>
RecordPool& PoolOf()
{
    static RecordPool pool(sizeof(Record), (1u << 20) / sizeof(Record), RecordPoolsPooled());
    return pool;
}
