#include "estimator/records/element_names.h"

#include <cstdlib>
#include <cstring>

#include "base/record_pool.h"

namespace {

// A chunk of names, the names after its header.
struct NameChunk {
    size_t live;   // names in it not yet freed
    size_t used;
    size_t room;
};

constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kWord = sizeof(void*);
constexpr size_t kHeader = (sizeof(NameChunk) + kWord - 1) / kWord * kWord;
// A longer name is a block of its own.
constexpr size_t kLongestShared = 1024;

// Names are made here while it has room.
NameChunk* Current = nullptr;

// Each name follows the chunk it lies in (null: a block of its own).
NameChunk** OwnerOf(char* name) { return reinterpret_cast<NameChunk**>(name - kWord); }

bool NewChunk()
{
    auto* chunk = static_cast<NameChunk*>(std::malloc(kChunkBytes));
    if (!chunk)
        return false;
    // The one it replaces goes with its last name; an empty one now.
    if (Current && Current->live == 0)
        std::free(Current);
    Current = chunk;
    chunk->live = 0;
    chunk->used = kHeader;
    chunk->room = kChunkBytes;
    return true;
}

}  // namespace

char* AllocateElementName(size_t size)
{
    const size_t need = (kWord + (size ? size : 1) + kWord - 1) / kWord * kWord;
    // Under AddressSanitizer every name is its own block, so a stale one is seen.
    if (need > kLongestShared || !RecordPoolsPooled()) {
        auto* block = static_cast<char*>(std::malloc(need));
        if (!block)
            return nullptr;
        *reinterpret_cast<NameChunk**>(block) = nullptr;
        return block + kWord;
    }
    if ((!Current || Current->room - Current->used < need) && !NewChunk())
        return nullptr;
    char* at = reinterpret_cast<char*>(Current) + Current->used;
    Current->used += need;
    ++Current->live;
    *reinterpret_cast<NameChunk**>(at) = Current;
    return at + kWord;
}

void FreeElementName(char* name)
{
    if (!name)
        return;
    NameChunk* const chunk = *OwnerOf(name);
    if (!chunk) {
        std::free(OwnerOf(name));
        return;
    }
    if (--chunk->live > 0)
        return;
    if (chunk == Current)
        chunk->used = kHeader;
    else
        std::free(chunk);
}

bool SetElementName(char** name, const char* text)
{
    FreeElementName(*name);
    *name = nullptr;
    if (!text)
        return true;
    const size_t size = std::strlen(text) + 1;
    *name = AllocateElementName(size);
    if (!*name)
        return false;
    std::memcpy(*name, text, size);
    return true;
}
