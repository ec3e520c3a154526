// Polygons of straight pieces with texture coordinates at every vertex.
//
// A vertex array is one std::malloc'd block of OutlineVertex records; its
// owner keeps the running count of vertices and frees the block with
// FreeIfSet. The block has room for more vertices than the count, so it must
// come from AppendOutlineVertex (or the flattening, model/flatten.h), never
// from elsewhere.
#pragma once
#include <cstddef>
#include <cstdint>

struct OutlineVertex {
    float x;
    float y;
    float z;
    int16_t flag;   // 0 from the flattening; the scene stores quad corners 1 to 4
    float u;        // across the owner's material frame, 0 left to 1 right
    float v;        // down the owner's material frame, 0 top to 1 bottom
};

// The vertices an array of count vertices has room for: doubling steps from 16.
int32_t OutlineVertexCapacity(int32_t count);
// 1 when appended; 0 without an array reference or size, or when memory runs
// out, in which case the array is freed and set to null.
int32_t AppendOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                            int16_t flag, float u, float v);
void FreeIfSet(void* block);

// Grows vertex blocks as std::realloc does; the tests of running out of
// memory put in one that fails.
extern void* (*OutlineVertexRealloc)(void* block, size_t bytes);
