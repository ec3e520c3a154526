#include "base/record_pool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define RECORD_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECORD_POOL_ASAN 1
#endif
#endif

#ifdef RECORD_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define POISON_RECORD(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define UNPOISON_RECORD(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define POISON_RECORD(at, size) ((void)(at), (void)(size))
#define UNPOISON_RECORD(at, size) ((void)(at), (void)(size))
#endif

namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);

size_t Aligned(size_t size)
{
    const size_t at_least = size < sizeof(void*) ? sizeof(void*) : size;
    return (at_least + kAlignment - 1) / kAlignment * kAlignment;
}

// The chunk's link sits in front of its records, padded to their alignment.
constexpr size_t kChunkHeader = (sizeof(void*) + kAlignment - 1) / kAlignment * kAlignment;

// A plain record is a block of its own with a tag in front, padded to the
// record's alignment: the record the caller sees is not the start of a heap
// block, so std::free on it is a bad free the sanitizer stops at, and a block
// that did not come from the pool has no tag when it is handed back.
constexpr size_t kTagSize = kChunkHeader;
constexpr uintptr_t kTagMark = 0x52504f4cu;   // "RPOL"

uintptr_t TagOf(const RecordPool* pool) { return reinterpret_cast<uintptr_t>(pool) ^ kTagMark; }

[[noreturn]] void WrongFree(const void* record)
{
    std::fprintf(stderr, "record %p was not made by the pool it is freed to\n", record);
    std::abort();
}

} // namespace

bool RecordPoolsPooled()
{
#ifdef RECORD_POOL_ASAN
    return false;
#else
    return true;
#endif
}

RecordPool::RecordPool(size_t recordSize, size_t recordsPerChunk, bool pooled)
    : recordSize_(Aligned(recordSize)), perChunk_(recordsPerChunk ? recordsPerChunk : 1),
      pooled_(pooled)
{
}

RecordPool::~RecordPool()
{
    // Records still held at exit stay valid to the end; only an empty pool
    // lets its chunks go.
    if (live_ == 0)
        ReleaseChunks();
}

void RecordPool::Trim()
{
    if (live_ == 0)
        ReleaseChunks();
}

bool RecordPool::AddChunk()
{
    // Zero-filled by the heap: a chunk of a megabyte or more comes as fresh
    // pages, filled by nobody, so a record not handed out before needs no
    // filling of its own.
    auto* chunk = static_cast<Chunk*>(std::calloc(1, kChunkHeader + recordSize_ * perChunk_));
    if (!chunk)
        return false;
    chunk->next = chunks_;
    chunks_ = chunk;
    ++chunkCount_;
    fresh_ = reinterpret_cast<uint8_t*>(chunk) + kChunkHeader;
    freshLeft_ = perChunk_;
    POISON_RECORD(fresh_, recordSize_ * perChunk_);
    return true;
}

void RecordPool::ReleaseChunks()
{
    while (chunks_) {
        Chunk* const next = chunks_->next;
        UNPOISON_RECORD(reinterpret_cast<uint8_t*>(chunks_) + kChunkHeader, recordSize_ * perChunk_);
        std::free(chunks_);
        chunks_ = next;
    }
    chunkCount_ = 0;
    free_ = nullptr;
    freeTail_ = nullptr;
    fresh_ = nullptr;
    freshLeft_ = 0;
}

void* RecordPool::Allocate()
{
    if (!pooled_) {
        auto* block = static_cast<uint8_t*>(std::calloc(1, kTagSize + recordSize_));
        if (!block)
            return nullptr;
        const uintptr_t tag = TagOf(this);
        std::memcpy(block, &tag, sizeof tag);
        ++live_;
        return block + kTagSize;
    }
    void* record = nullptr;
    if (free_) {
        UNPOISON_RECORD(free_, recordSize_);
        record = free_;
        // Read as bytes: a chain given back whole keeps the records' own links.
        std::memcpy(&free_, record, sizeof free_);
        if (!free_)
            freeTail_ = nullptr;
        std::memset(record, 0, recordSize_);
    } else {
        if (freshLeft_ == 0 && !AddChunk())
            return nullptr;
        record = fresh_;
        UNPOISON_RECORD(record, recordSize_);
        fresh_ += recordSize_;
        --freshLeft_;
    }
    ++live_;
    return record;
}

// Freed records queue at the tail, so records given back in the order they
// were made come out again in that order: a design read after the last one
// was freed lies in memory as that one did, in the order it is walked.
void RecordPool::Append(void* first, void* last)
{
    FreeRecord* const none = nullptr;
    std::memcpy(last, &none, sizeof none);
    if (!free_) {
        free_ = static_cast<FreeRecord*>(first);
    } else {
        UNPOISON_RECORD(freeTail_, recordSize_);
        std::memcpy(freeTail_, &first, sizeof first);
        POISON_RECORD(freeTail_, recordSize_);
    }
    freeTail_ = static_cast<FreeRecord*>(last);
}

void RecordPool::FreePlain(void* record)
{
    uint8_t* const block = static_cast<uint8_t*>(record) - kTagSize;
#ifdef RECORD_POOL_ASAN
    // A block of the heap's own has its guard zone where the tag would be.
    if (__asan_region_is_poisoned(block, kTagSize))
        WrongFree(record);
#endif
    uintptr_t tag = 0;
    std::memcpy(&tag, block, sizeof tag);
    if (tag != TagOf(this))
        WrongFree(record);
    tag = 0;
    std::memcpy(block, &tag, sizeof tag);
    std::free(block);
}

void RecordPool::Free(void* record)
{
    if (!record)
        return;
    --live_;
    if (!pooled_) {
        FreePlain(record);
        return;
    }
    Append(record, record);
    POISON_RECORD(record, recordSize_);
}

void RecordPool::FreeChain(void* first, void* last, size_t count)
{
    if (!first || !last)
        return;
    live_ -= count;
    if (!pooled_) {
        void* record = first;
        for (size_t i = 0; i < count && record; ++i) {
            void* next = nullptr;
            std::memcpy(&next, record, sizeof next);
            FreePlain(record);
            record = next;
        }
        return;
    }
    Append(first, last);
}
