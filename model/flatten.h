// Outlines flattened into closed polygons of straight pieces with texture
// coordinates at every vertex, for the 3D scene.
//
// A vertex array is one std::malloc'd block of OutlineVertex records; its
// owner keeps the running count of vertices and frees the block with
// FreeIfSet. The block has room for more vertices than the count, so it must
// come from AppendOutlineVertex or FlattenOutline, never from elsewhere.
#pragma once
#include <cstddef>
#include <cstdint>

struct PointRecord;

struct OutlineVertex {
    float x;
    float y;
    float z;
    int16_t flag;   // 0 from the flattening; the scene stores quad corners 1 to 4
    float u;        // across the owner's material frame, 0 left to 1 right
    float v;        // down the owner's material frame, 0 top to 1 bottom
};

// A new closed polygon of the ring of count points from first; null for a
// ring of 2 points or fewer (count unchanged) or when memory runs out (count
// then holds the vertices made so far). On success count holds the number of
// vertices.
OutlineVertex* FlattenOutline(const PointRecord* first, int32_t* count);
// The same, walking the ring backwards from its last point.
OutlineVertex* FlattenOutlineReversed(const PointRecord* first, int32_t* count);
// Appends the segment from p0 up to, not including, p1.
void FlattenOutlineSegment(OutlineVertex** array, const PointRecord* p0, const PointRecord* p1,
                           int32_t* size, int32_t* added);
// 1 when appended; 0 without an array reference or size, or when memory runs
// out, in which case the array is freed and set to null.
int32_t AppendOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                            int16_t flag, float u, float v);
// Appends the point, projected into the view first when project is set, with
// texture u and v 0.
void AppendProjectedOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                                  uint8_t project, int16_t flag);
void FreeIfSet(void* block);

// Grows vertex blocks as std::realloc does; the tests of running out of
// memory put in one that fails.
extern void* (*OutlineVertexRealloc)(void* block, size_t bytes);
