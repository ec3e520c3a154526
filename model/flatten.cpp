/*
 * Turns a ring of design points into an array of outline vertices, replacing curved segments by
 * short straight steps. The two outline functions pick the start and direction and hand
 * FlattenRing a step function; it calls FlattenOutlineSegment for each pair of neighbours and once
 * more to close the ring. A segment adds its start but not its end, so corners are not doubled.
 * count goes in as points and comes out as vertices, and the caller owns the array returned.
 * AppendProjectedOutlineVertex stands apart and adds a single vertex, turned into the view on
 * request.
 */
#include "model/flatten.h"

#include <cstdlib>
#include <cstring>

#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

namespace {

OutlineVertex* NewVertexArray() {
    return static_cast<OutlineVertex*>(
        std::calloc(static_cast<size_t>(OutlineVertexCapacity(0)), sizeof(OutlineVertex)));
}

bool HasTangent(const Vector3& v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// Texture position of a model point on the owner's material frame.
void TextureAtPoint(const DesignObject* owner, float x, float y, float z, float du, float dv,
                    float* u, float* v) {
    // frameCopy holds top, left, bottom and right in that order. With left 10 and a width du of
    // 200, x = 60 gives u = 0.25.
    const float top = owner->frameCopy[0];
    const float left = owner->frameCopy[1];
    switch (owner->planeCode) {
    case 1:
        *u = (x - left) / du;
        *v = (y - top) / dv;
        break;
    case 2:
        *u = (x - left) / du;
        *v = (z - top) / dv;
        break;
    case 3:
        *u = (z - left) / du;
        *v = (y - top) / dv;
        break;
    default:
        break;   // keeps the previous sample's position
    }
}

// The ring flattened from start through count - 1 steps of step(point), then
// closed back to the end point that close gives for the point reached.
template <typename Step>
OutlineVertex* FlattenRing(const PointRecord* start, const PointRecord* closeTo, int32_t* count,
                           Step step) {
    // count is both input and output, so the number of points is saved before it is reset.
    const int32_t n = *count;
    *count = 0;
    OutlineVertex* array = NewVertexArray();
    if (!array) {
        return nullptr;
    }
    int32_t size = 0;
    const PointRecord* point = start;
    // A ring of 4 points takes 3 segments here and the fourth below. The loop ends early if the
    // list is shorter than n or an append has dropped the array.
    for (int32_t i = 0; i < n - 1 && step(point) && array; ++i) {
        int32_t added = 0;
        FlattenOutlineSegment(&array, point, step(point), &size, &added);
        *count += added;
        point = step(point);
    }
    if (array) {
        int32_t added = 0;
        FlattenOutlineSegment(&array, point, closeTo, &size, &added);
        *count += added;
    }
    return array;
}

}  // namespace

OutlineVertex* FlattenOutline(const PointRecord* first, int32_t* count) {
    // With two points or fewer the result is null and count stays unchanged, whereas a failed
    // allocation returns null with count 0.
    if (!first || !count || *count <= 2) {
        return nullptr;
    }
    return FlattenRing(first, first, count, [](const PointRecord* p) { return p->next; });
}

OutlineVertex* FlattenOutlineReversed(const PointRecord* first, int32_t* count) {
    if (!first || !count || *count <= 2) {
        return nullptr;
    }
    const PointRecord* last = first;
    for (int32_t i = 0; i < *count - 1 && last->next; ++i) {
        last = last->next;
    }
    // For points A, B, C, D the segments run D-C, C-B, B-A and, to close, A-D.
    return FlattenRing(last, last, count, [](const PointRecord* p) { return p->previous; });
}

void FlattenOutlineSegment(OutlineVertex** array, const PointRecord* p0, const PointRecord* p1,
                           int32_t* size, int32_t* added) {
    // added is not written on this path, so the caller must set it to 0 first, as FlattenRing
    // does.
    if (!p0 || !p1 || !added || !CurrentDocument || !CurrentDocument->settings) {
        return;
    }
    *added = 0;
    // Without a tangent at either facing end the segment is straight and its start point is
    // enough. During a view drag curves are drawn this way too, which saves the steps.
    if ((!HasTangent(p0->outgoing) && !HasTangent(p1->incoming)) || ViewDragActive) {
        *added = AppendOutlineVertex(array, p0->position.x, p0->position.y, p0->position.z, size,
                                     0, p0->textureU, p0->textureV);
        return;
    }
    const DesignObject* owner = p0->owner;
    if (!owner) {
        return;
    }
    float du = owner->frameCopy[3] - owner->frameCopy[1];
    float dv = owner->frameCopy[2] - owner->frameCopy[0];
    // A frame without width or height would make TextureAtPoint divide by zero.
    if (du == 0.0f) {
        du = 1.0f;
    }
    if (dv == 0.0f) {
        dv = 1.0f;
    }
    float ax, bx, cx, dx, ay, by, cy, dy, az, bz, cz, dz;
    ComputeHermiteCoefficients(p0->position.x, p0->outgoing.x, p1->position.x, p1->incoming.x,
                               &ax, &bx, &cx, &dx);
    ComputeHermiteCoefficients(p0->position.y, p0->outgoing.y, p1->position.y, p1->incoming.y,
                               &ay, &by, &cy, &dy);
    ComputeHermiteCoefficients(p0->position.z, p0->outgoing.z, p1->position.z, p1->incoming.z,
                               &az, &bz, &cz, &dz);
    const int32_t steps = CurveStepCount();
    // These live outside the loop because TextureAtPoint leaves them alone for an unknown plane
    // code, which then yields 0, 0 throughout.
    float u = 0.0f;
    float v = 0.0f;
    // t = 0 to (steps - 1) / steps: the segment's end point starts the next segment.
    for (int32_t i = 0; i < steps; ++i) {
        // With 4 steps t takes the values 0, 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float x = EvaluateCubic(ax, bx, cx, dx, t, t2, t3);
        const float y = EvaluateCubic(ay, by, cy, dy, t, t2, t3);
        const float z = EvaluateCubic(az, bz, cz, dz, t, t2, t3);
        TextureAtPoint(owner, x, y, z, du, dv, &u, &v);
        // Once the array is dropped the outline is lost: appending on would
        // start a fresh block with nothing before the new vertex.
        if (!AppendOutlineVertex(array, x, y, z, size, 0, u, v)) {
            return;
        }
        ++*added;
    }
}

void AppendProjectedOutlineVertex(OutlineVertex** array, float x, float y, float z, int32_t* size,
                                  uint8_t project, int16_t flag) {
    if (project) {
        // Perspective works on view coordinates, so the rotation has to come first. x, y and z are
        // this function's own copies, and the caller's values stay as they were.
        RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                       ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
        if (PerspectiveOn) {
            ApplyPerspective(&x, &y, &z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
        }
    }
    AppendOutlineVertex(array, x, y, z, size, flag, 0.0f, 0.0f);
}
