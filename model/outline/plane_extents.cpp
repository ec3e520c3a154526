/*
 * Gives an outline its material frame, texture coordinates and distances along its rings. The
 * first ring's extents pick the coordinate plane, and that plane then frames the points of all
 * rings. Distances are sums of segment lengths, straight or sampled along the curve, taken from
 * the first or third ring. Rings lie one after another in a single point list, so the point and
 * ring counts must be right before anything here is called.
 */
#include "model/outline/plane_extents.h"

#include <algorithm>

#include "base/design_settings_record.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/document_record.h"

namespace {

// Low and high start at a real value through StartRange, so a range is never empty and its span is
// not negative.
struct Range {
    float low;
    float high;
    void Add(float value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    float Span() const { return high - low; }
};

Range StartRange(float value)
{
    return Range{value, value};
}

// Plane 1 spans x and y, plane 2 x and z, plane 3 z and y.
float FirstCoordinate(const Vector3& p, int16_t plane)
{
    return plane == 3 ? p.z : p.x;
}

float SecondCoordinate(const Vector3& p, int16_t plane)
{
    return plane == 2 ? p.z : p.y;
}

// Drops the axis with the smallest extent: spans of 10, 3 and 8 in x, y and z give plane 2. Ties
// go to the earlier test, so equal spans also give 2. The kinds in the first test get plane 1 or 3
// and never 2, however flat they lie in y.
int16_t ChoosePlane(int16_t kind, float xRange, float yRange, float zRange)
{
    if (kind >= KindHost32 && kind <= KindHost35) {
        return xRange > zRange ? 1 : 3;
    }
    if (yRange <= xRange && yRange <= zRange) {
        return 2;
    }
    if (zRange <= xRange && zRange <= yRange) {
        return 1;
    }
    if (xRange <= zRange && xRange <= yRange) {
        return 3;
    }
    return 2;
}

float ClampUnit(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Just the two tangents facing each other shape the segment; a's incoming and b's outgoing tangent
// have no say.
bool IsStraightSegment(const PointRecord* a, const PointRecord* b)
{
    return a->outgoing.x == 0.0f && a->outgoing.y == 0.0f && a->outgoing.z == 0.0f &&
           b->incoming.x == 0.0f && b->incoming.y == 0.0f && b->incoming.z == 0.0f;
}

float SegmentLength(const PointRecord* a, const PointRecord* b)
{
    if (IsStraightSegment(a, b)) {
        return ComputeDistance3D(a->position.x, a->position.y, a->position.z, b->position.x,
                                 b->position.y, b->position.z);
    }
    return MeasureCurveSegmentLength(a, b);
}

struct Ring {
    const PointRecord* first;
    int32_t pointsPerRing;
    bool closed;
};

// The first ring, or the third when asked and the object has exactly three.
bool FindRing(const DesignObject* object, uint8_t thirdRing, Ring* ring)
{
    if (!object || object->ringCount <= 1) {
        return false;
    }
    const int32_t n = object->pointCount / object->ringCount;
    if (n < 2) {
        return false;
    }
    const PointRecord* first = object->firstPoint;
    // With any ring count other than three, a request for the third ring falls back to the first.
    if (thirdRing && object->ringCount == 3) {
        // Skips two whole rings: with 4 points per ring it passes 8 and stops on the ninth.
        for (int32_t i = 0; i < 2 * n && first; ++i) {
            first = first->next;
        }
    }
    if (!first) {
        return false;
    }
    *ring = Ring{first, n, object->closed != 0};
    return true;
}

// Callers pass at most one segment less than the ring has points; one more would run on into the
// next ring. The closing segment goes from the last point reached back to the first.
float SumRingSegments(const Ring& ring, int32_t segments, bool closing)
{
    float sum = 0.0f;
    const PointRecord* point = ring.first;
    for (int32_t i = 0; i < segments && point->next; ++i) {
        sum += SegmentLength(point, point->next);
        point = point->next;
    }
    if (closing) {
        sum += SegmentLength(point, ring.first);
    }
    return sum;
}

}  // namespace

void ComputeOutlinePlaneExtents(DesignObject* object)
{
    if (!object || !CurrentDesignSettings() || object->ringCount < 1 || !object->firstPoint) {
        return;
    }
    const int32_t n = object->pointCount / object->ringCount;
    if (n < 1) {
        return;
    }
    const Vector3& start = object->firstPoint->position;
    Range xs = StartRange(start.x), ys = StartRange(start.y), zs = StartRange(start.z);
    const PointRecord* point = object->firstPoint;
    for (int32_t i = 0; i < n && point; ++i, point = point->next) {
        xs.Add(point->position.x);
        ys.Add(point->position.y);
        zs.Add(point->position.z);
    }
    const int16_t plane = ChoosePlane(object->kind, xs.Span(), ys.Span(), zs.Span());

    // A second pass is needed because the plane is known only after all three spans have been
    // measured.
    Range firsts = StartRange(FirstCoordinate(start, plane));
    Range seconds = StartRange(SecondCoordinate(start, plane));
    point = object->firstPoint;
    for (int32_t i = 0; i < n && point; ++i, point = point->next) {
        firsts.Add(FirstCoordinate(point->position, plane));
        seconds.Add(SecondCoordinate(point->position, plane));
    }
    // The order is second low, first low, second high, first high, and both stored copies use it.
    const float frame[4] = {seconds.low, firsts.low, seconds.high, firsts.high};
    std::copy(frame, frame + 4, object->materialFrame);
    std::copy(frame, frame + 4, object->frameCopy);
    object->planeCode = plane;

    float width = firsts.Span();
    float height = seconds.Span();
    // A ring without extent in one direction would divide by zero; with 1 instead, its points get
    // 0 there.
    if (width == 0.0f) {
        width = 1.0f;
    }
    if (height == 0.0f) {
        height = 1.0f;
    }
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        // Later rings may lie outside the first ring's frame, hence the clamp. With a frame from
        // 20 to 60, a point at 30 gets 0.25, while one at 80 would get 1.5 and is cut to 1.
        p->textureU = ClampUnit((FirstCoordinate(p->position, plane) - firsts.low) / width);
        p->textureV = ClampUnit((SecondCoordinate(p->position, plane) - seconds.low) / height);
    }
}

void AssignOutlineDistances(DesignObject* object)
{
    if (!object || object->ringCount < 2) {
        return;
    }
    const int32_t rings = object->ringCount;
    const int32_t n = object->pointCount / rings;
    if (n < 2) {
        return;
    }
    const float firstLength = MeasureRingLength(object, 0);
    // With more than three rings this measures the first ring again, because FindRing gives the
    // third only when there are exactly three.
    const float thirdLength = rings >= 3 ? MeasureRingLength(object, 1) : firstLength;
    int32_t ring = 1;
    int32_t index = 1;
    // Ring and index count from 1. With 4 points per ring, the sixth point is ring 2, index 2, and
    // gets the length of one segment of the first ring. Each distance is summed anew from the
    // ring's start, so the work grows with the square of the ring size.
    for (PointRecord* point = object->firstPoint; point; point = point->next) {
        const bool later = ring > 2;
        point->ringLength = later ? thirdLength : firstLength;
        point->ringDistance = MeasureRingDistance(object, index - 1, later ? 1 : 0);
        if (++index > n) {
            index = 1;
            ++ring;
        }
    }
}

float MeasureRingLength(const DesignObject* object, uint8_t thirdRing)
{
    Ring ring;
    if (!FindRing(object, thirdRing, &ring)) {
        return 0.0f;
    }
    return SumRingSegments(ring, ring.pointsPerRing - 1, ring.closed);
}

float MeasureRingDistance(const DesignObject* object, int32_t k, uint8_t thirdRing)
{
    Ring ring;
    // With 4 points per ring, k of 4 or 5 gives the full length, including the closing segment if
    // the ring is closed, while 6 or more gives 0.
    if (k <= 0 || !FindRing(object, thirdRing, &ring) || ring.pointsPerRing < k - 1) {
        return 0.0f;
    }
    const int32_t segments = std::min(k, ring.pointsPerRing - 1);
    return SumRingSegments(ring, segments, ring.closed && k >= ring.pointsPerRing);
}

float MeasureCurveSegmentLength(const PointRecord* first, const PointRecord* second)
{
    if (!first || !second || !CurrentDesignSettings()) {
        return 0.0f;
    }
    const int32_t steps = CurveStepCount();
    // This work area is shared, and each call overwrites its matrices, so nothing in it may be
    // relied on afterwards and two calls must not overlap.
    PatchMatrices& w = PatchWorkMatrices;
    SetHermiteBasis(&w.basis);
    SetHermiteBasisTransposed(&w.basisTransposed);
    // The degenerate patch P, P, Q, Q in the rail layout is the segment in u.
    ComputeHermitePatchMatrices(&w.gx, &w.gy, &w.gz, &w.basis, &w.basisTransposed, &w.scratch,
                                &w.cx, &w.cy, &w.cz, first, first, second, second, 1);
    const float step = 1.0f / static_cast<float>(steps);
    float sum = 0.0f;
    // Adds up straight chords between neighbouring samples, so a bent segment comes out slightly
    // short; more steps bring it closer. With 8 steps, u advances by 0.125. As the patch has no
    // width, v can stay 0.
    for (int32_t i = 0; i < steps; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(steps);
        float x0, y0, z0, x1, y1, z1;
        EvaluateHermitePatch(&w.cx, &w.cy, &w.cz, &w.u, &w.v, u, 0.0f, &x0, &y0, &z0);
        EvaluateHermitePatch(&w.cx, &w.cy, &w.cz, &w.u, &w.v, u + step, 0.0f, &x1, &y1, &z1);
        sum += ComputeDistance3D(x0, y0, z0, x1, y1, z1);
    }
    return sum;
}
