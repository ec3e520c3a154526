/*
 * Computes planes in the form a*x + b*y + c*z = d and shifts segments in the x-z plane, doing
 * nothing when an output pointer is null.
 */
#include "base/space_geometry.h"

#include "base/math_wrappers.h"
#include "base/plane_geometry.h"

namespace {


} // namespace

void ComputePlaneFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                            float z3, float* a, float* b, float* c, float* d)
{
    if (!a || !b || !c || !d)
        return;
    // The cross product of these two edges is the normal; it is not normalised, and equal points
    // make it zero.
    const float ux = x2 - x1, uy = y2 - y1, uz = z2 - z1;
    const float vx = x3 - x1, vy = y3 - y1, vz = z3 - z1;
    // Each product is rounded to a float before it is combined.
    const auto product = [](float p, float q) { return static_cast<float>(p * q); };
    *a = product(uy, vz) - product(uz, vy);
    *b = -(product(ux, vz) - product(uz, vx));
    *c = product(ux, vy) - product(uy, vx);
    *d = product(*a, x1) + product(*b, y1) + product(*c, z1);
}

float ComputePlaneDepth(float x, float y, float a, float b, float c, float d)
{
    // Solves the plane equation for z: a = 0, b = 0, c = 2, d = 6 gives 3.
    const float n = d - (a * x + b * y);
    return c == 0.0f ? n : n / c;
}

void OffsetSegment(const Vector3& a, const Vector3& b, float sideSign, float distance,
                   Vector3* start, Vector3* end)
{
    if (!start || !end) {
        return;
    }
    float length = 0.0f;
    // The quarter turn makes the offset perpendicular to the segment, and sideSign picks the side.
    const float angle = static_cast<float>(ComputeDirectionAngle(a.x, a.z, b.x, b.z, &length) +
                                           sideSign * kHalfPi);
    float ox = 0.0f, oz = 0.0f;
    ComputePolarOffset(angle, distance, &ox, &oz);
    *start = Vector3{a.x + ox, a.y, a.z + oz};
    *end = Vector3{b.x + ox, a.y, b.z + oz};
}
