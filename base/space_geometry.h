#pragma once
// Geometry in the design's space: planes through points and segments moved
// sideways in the ground plane.

#include "base/vector3.h"

void ComputePlaneFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                            float z3, float* a, float* b, float* c, float* d);
// Depth of the plane at (x, y); the numerator itself for a plane seen edge-on (c = 0).
float ComputePlaneDepth(float x, float y, float a, float b, float c, float d);

// The segment from a to b moved sideways by distance; both ends take a's y.
void OffsetSegment(const Vector3& a, const Vector3& b, float sideSign, float distance,
                   Vector3* start, Vector3* end);
