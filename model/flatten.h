// Outlines flattened into closed polygons of straight pieces with texture
// coordinates at every vertex, for the 3D scene, in the vertex arrays of
// base/outline_vertex.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/outline_vertex.h"

struct PointRecord;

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
// Appends the point, projected into the view first when project is set, with
// texture u and v 0.
void AppendProjectedOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                                  uint8_t project, int16_t flag);
