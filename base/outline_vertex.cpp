#include "base/outline_vertex.h"

#include <cstdlib>

void* (*OutlineVertexRealloc)(void* block, size_t bytes) = std::realloc;

namespace {

constexpr int32_t kMinimumVertexCapacity = 16;

} // namespace

// Room kept for a given count: doubling steps, so that appending one vertex
// at a time costs amortised constant time. The capacity follows from the
// count alone, which is all the owner of an array keeps.
int32_t OutlineVertexCapacity(int32_t count) {
    int32_t capacity = kMinimumVertexCapacity;
    while (capacity < count) {
        capacity *= 2;
    }
    return capacity;
}

int32_t AppendOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                            int16_t flag, float u, float v) {
    if (!array || !size || *size < 0) {
        return 0;
    }
    const int32_t count = *size;
    if (!*array || OutlineVertexCapacity(count + 1) != OutlineVertexCapacity(count)) {
        const size_t capacity = static_cast<size_t>(OutlineVertexCapacity(count + 1));
        void* grown = OutlineVertexRealloc(*array, capacity * sizeof(OutlineVertex));
        if (!grown) {
            std::free(*array);
            *array = nullptr;
            return 0;
        }
        *array = static_cast<OutlineVertex*>(grown);
    }
    (*array)[count] = OutlineVertex{x, y, z, flag, u, v};
    *size = count + 1;
    return 1;
}

void FreeIfSet(void* block) {
    if (block) {
        std::free(block);
    }
}
