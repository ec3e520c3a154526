/*
 * Builds new outlines from the point list of an existing one. Offsets work in x and z: each corner
 * is the crossing of its two shifted neighbouring segments, and a band is made by joining an
 * outline with its offset, run backwards, into one closed ring. Extrusion and revolution instead
 * append whole rings to the same object, one after another in its point list, and accept an object
 * with a single ring. Readers of such an object find a ring by dividing the point count by the
 * ring count, so the two must agree. Bounds are renewed once the points are in place.
 */
#include "base/math_wrappers.h"
#include "model/outline/derived.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/design_settings_record.h"
#include "base/plane_geometry.h"
#include "model/document_record.h"
#include "model/drawing_units.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/transforms.h"

namespace {

// Corners are accepted this far outside the design extents.
constexpr float kCornerMargin = 100.0f;
// One below the 16-bit maximum, because the ring count is steps plus one: 32766 steps give 32767
// rings.
constexpr double kMostRevolveSteps = 32766.0;

struct CornerLimits {
    float lowX, highX, lowZ, highZ;

    // The edges count as inside. A coordinate that is not a number fails these comparisons and so
    // lands in the caller's fallback.
    bool Contains(float x, float z) const
    {
        return x >= lowX && x <= highX && z >= lowZ && z <= highZ;
    }
};

// The design extents enlarged on every side; x runs left to right, z top
// to bottom.
CornerLimits LimitsOf(const DesignSettings& settings)
{
    // The extents may be stored either way round, hence min and max: left 500 and right 0 give
    // limits of -100 and 600.
    return CornerLimits{std::min(settings.extentLeft, settings.extentRight) - kCornerMargin,
                        std::max(settings.extentLeft, settings.extentRight) + kCornerMargin,
                        std::min(settings.extentTop, settings.extentBottom) - kCornerMargin,
                        std::max(settings.extentTop, settings.extentBottom) + kCornerMargin};
}

// Where the offsets of q-p and p-r meet; far-off or missing crossings fall
// back to p moved along the normal of p-r.
Vector3 OffsetCorner(const Vector3& q, const Vector3& p, const Vector3& r, float sign,
                     float distance, const CornerLimits& limits)
{
    Vector3 s1, e1, s2, e2;
    OffsetSegment(q, p, sign, distance, &s1, &e1);
    OffsetSegment(p, r, sign, distance, &s2, &e2);
    float x = 0.0f, z = 0.0f;
    IntersectLines(s1.x, s1.z, e1.x, e1.z, s2.x, s2.z, e2.x, e2.z, &x, &z);
    // Nearly parallel neighbours can cross very far away; the limit keeps such a spike out of the
    // outline. The fallback s2 is the start of the second shifted segment, which is p itself moved
    // sideways.
    if (!limits.Contains(x, z)) {
        x = s2.x;
        z = s2.z;
    }
    // The crossing is solved in x and z, so the height comes from the first shifted segment.
    return Vector3{x, s1.y, z};
}

bool AppendPlainPoint(DesignObject* object, const Vector3& position)
{
    // Zero tangents on both sides make the new outline straight between its corners, even where
    // the source was curved.
    PointRecord* point = NewPointRecord(1, 1, 0, kZeroVector, position, kZeroVector, kZeroVector, object);
    if (!point) {
        return false;
    }
    AppendPointRecord(point, object);
    return true;
}

// Walks the links instead of reading pointCount, so the result holds even while the stored count
// is out of step.
int32_t CountPoints(const DesignObject* object)
{
    int32_t count = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next) {
        ++count;
    }
    return count;
}

PointRecord* LastPoint(const DesignObject* object)
{
    PointRecord* last = object->firstPoint;
    while (last && last->next) {
        last = last->next;
    }
    return last;
}

// A new point carrying every value of the source but its links and serial.
PointRecord* DuplicatePoint(const PointRecord* source, DesignObject* owner)
{
    PointRecord* copy = NewPointRecord(source->kind, source->selected, source->locked,
                                       source->incoming, source->position, source->outgoing,
                                       source->fourth, owner);
    if (!copy) {
        return nullptr;
    }
    // The whole-record copy below overwrites the new point's own serial, so it is saved first and
    // put back. The links are cleared afterwards because the copy would otherwise point into the
    // source's list.
    const uint32_t serial = copy->serial;
    *copy = *source;
    copy->previous = nullptr;
    copy->next = nullptr;
    copy->owner = owner;
    copy->serial = serial;
    return copy;
}

// Gives null when the source is open and a closed one is wanted, or the reverse. The length is
// converted here, since MakeOffsetOutline takes drawing units.
DesignObject* OffsetWhenClosedIs(DesignObject* source, float length, int16_t side, bool closed)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!source || !settings || (source->closed != 0) != closed) {
        return nullptr;
    }
    return MakeOffsetOutline(source, side, ConvertLengthToDrawingUnits(length, settings, 0), 1);
}

// Moves the edge's points, last first, to the end of the base and frees the
// emptied edge.
void JoinReversed(DesignObject* base, DesignObject* edge)
{
    // Points 1, 2, 3 in the base and a, b, c in the edge end up as 1, 2, 3, c, b, a: out along one
    // side and back along the other. The previous link is read before it is cleared, or the walk
    // would stop after one point.
    PointRecord* point = LastPoint(edge);
    while (point) {
        PointRecord* previous = point->previous;
        point->previous = nullptr;
        point->next = nullptr;
        AppendPointRecord(point, base);
        point = previous;
    }
    // The points now belong to the base's list; the edge must let go of them before it is deleted.
    edge->firstPoint = nullptr;
    edge->pointCount = 0;
    DeleteObject(edge);
}

}  // namespace

DesignObject* MakeOffsetOutline(DesignObject* source, int16_t side, float distance,
                                uint8_t addToLayer)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!source || !settings) {
        return nullptr;
    }
    std::vector<const Vector3*> points;
    for (const PointRecord* p = source->firstPoint; p; p = p->next) {
        points.push_back(&p->position);
    }
    // An outline of one point has no segment to offset.
    if (points.size() < 2) {
        return nullptr;
    }
    // Kind, colours, pen and layer link come from the source. Its view bounds are just a starting
    // value, replaced by the renewal at the end.
    DesignObject* made = NewDesignObject(source->kind, source->closed, source->objectFlag,
                                         source->penColor, source->brushColor, source->penWidth,
                                         source->penStyle, source->fillMode, source->viewBounds,
                                         nullptr, nullptr, nullptr, source->layer, nullptr);
    if (!made) {
        return nullptr;
    }
    const float sign = side == kOffsetSideRight ? -1.0f : 1.0f;
    const CornerLimits limits = LimitsOf(*settings);
    const size_t n = points.size();
    const bool closed = source->closed != 0;
    // An open outline's two ends have one segment each and are simply shifted with it. Other
    // corners need both neighbours, which wrap round on a closed outline: with four points, corner
    // 0 uses points 3 and 1.
    for (size_t i = 0; i < n; ++i) {
        Vector3 corner;
        if (i == 0 && !closed) {
            Vector3 end;
            OffsetSegment(*points[0], *points[1], sign, distance, &corner, &end);
        } else if (i == n - 1 && !closed) {
            Vector3 start;
            OffsetSegment(*points[n - 2], *points[n - 1], sign, distance, &start, &corner);
        } else {
            const Vector3& previous = *points[i == 0 ? n - 1 : i - 1];
            const Vector3& next = *points[i == n - 1 ? 0 : i + 1];
            corner = OffsetCorner(previous, *points[i], next, sign, distance, limits);
        }
        if (!AppendPlainPoint(made, corner)) {
            break;
        }
    }
    // The layer link is handed over at creation either way; this decides whether the object also
    // joins the layer's list.
    if (addToLayer) {
        AddObjectToLayer(made, source->layer);
    }
    RecomputeObjectBounds(made);
    return made;
}

DesignObject* BuildOffsetOutline(DesignObject* source, int16_t side, float distance)
{
    return MakeOffsetOutline(source, side, distance, 1);
}

DesignObject* OffsetOpenOutline(DesignObject* source, float length, int16_t side)
{
    return OffsetWhenClosedIs(source, length, side, false);
}

DesignObject* OffsetClosedOutline(DesignObject* source, float length, int16_t side)
{
    return OffsetWhenClosedIs(source, length, side, true);
}

DesignObject* BuildBandOutline(DesignObject* source, float width, uint8_t addToLayer)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!source || !settings) {
        return nullptr;
    }
    const float d = ConvertLengthToDrawingUnits(width, settings, 0);
    // Read now because the centred case may delete the source before this is needed.
    const bool wasClosed = source->closed != 0;
    DesignObject* base = nullptr;
    DesignObject* edge = nullptr;
    switch (source->orientation) {
    case 1:
        edge = MakeOffsetOutline(source, kOffsetSideLeft, d, addToLayer);
        base = source;
        break;
    case 2:
        edge = MakeOffsetOutline(source, kOffsetSideRight, d, addToLayer);
        base = source;
        break;
    // Each half lies d / 2 from the path, so a width of 10 puts 5 on either side. Both are made
    // before the source is deleted, and it goes only if the right half exists. Callers must then
    // use the returned object, as their source pointer is no longer valid.
    case 0: {
        DesignObject* right = MakeOffsetOutline(source, kOffsetSideRight, d / 2.0f, addToLayer);
        edge = MakeOffsetOutline(source, kOffsetSideLeft, d / 2.0f, addToLayer);
        if (right) {
            DeleteObject(source);
            base = right;
        }
        break;
    }
    default:
        base = source;
        break;
    }
    if (!base || !edge) {
        // A lone edge has nothing to join; it would only be left over.
        if (edge) {
            DeleteObject(edge);
        }
        return base;
    }
    // Repeating the first point at the end of both halves keeps their closing sides once they
    // become one ring. A square of four points gives 5 + 5 = 10 points; an open path of three
    // gives 6 with nothing repeated.
    if (wasClosed) {
        AppendPlainPoint(base, base->firstPoint->position);
        AppendPlainPoint(edge, edge->firstPoint->position);
    }
    JoinReversed(base, edge);
    base->closed = 1;
    base->ringCount = 1;
    base->pointCount = CountPoints(base);
    RecomputeObjectBounds(base);
    return base;
}

int16_t ExtrudeOutline(DesignObject* object, float depth)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!object || !settings) {
        return 0;
    }
    // An object that already has several rings is left as it is, so a second call does not add
    // another ring.
    if (object->ringCount != 1) {
        return object->ringCount;
    }
    // The axis that points out of the view plane.
    float Vector3::*axis = nullptr;
    // With another view kind no axis is chosen, and the second ring lies exactly on the first.
    switch (settings->viewKind) {
    case 1: axis = &Vector3::z; break;
    case 2: axis = &Vector3::y; break;
    case 3: axis = &Vector3::x; break;
    default: break;
    }
    // Counted before the loop, because the new points go onto the same list that is being walked.
    const int32_t count = CountPoints(object);
    PointRecord* source = object->firstPoint;
    for (int32_t i = 0; i < count && source; ++i, source = source->next) {
        Vector3 position = source->position;
        if (axis) {
            position.*axis += depth;
        }
        PointRecord* point = NewPointRecord(source->kind, source->selected, source->locked,
                                            source->incoming, position, source->outgoing,
                                            source->fourth, object);
        if (!point) {
            break;
        }
        AppendPointRecord(point, object);
    }
    // Must be set before the two calls below, which divide the point count by the ring count to
    // find where a ring ends.
    object->ringCount = 2;
    RecomputeObjectBounds(object);
    ComputeOutlinePlaneExtents(object);
    AssignOutlineDistances(object);
    return object->ringCount;
}

void RevolveOutline(DesignObject* object, DragState* record)
{
    if (!object || !record || !CurrentDesignSettings() || object->ringCount != 1) {
        return;
    }
    // No angle to turn by (a damaged drag): no rings of undefined points.
    if (!std::isfinite(record->totalAngle)) {
        return;
    }
    // Degrees in single precision, so that a half turn of pi counts as
    // exactly 180 and makes two steps.
    const float degrees = static_cast<float>(record->totalAngle * kDegreesPerRadian);
    // One step per started quarter turn: 200 degrees gives 2.22, rounded up to 3 steps of about
    // 66.7 degrees. The sign is dropped here and comes back through the step size.
    double quarters = std::ceil(std::fabs(degrees / 90.0f));
    // The ring count is 16-bit; a wild angle (or none at all) is capped.
    if (!(quarters <= kMostRevolveSteps)) {
        quarters = kMostRevolveSteps;
    }
    // A zero angle still makes one step, so a second ring is added on the starting angle.
    const int32_t steps = std::max(1, static_cast<int32_t>(quarters));
    const float step = record->totalAngle / static_cast<float>(steps);
    const int32_t count = CountPoints(object);
    PointRecord* ringStart = object->firstPoint;
    for (int32_t i = 1; i <= steps; ++i) {
        // Computed from the start angle rather than added up, so rounding errors do not build up
        // from ring to ring. It is set before the ring's points are turned with this record.
        record->currentAngle = record->startAngle + static_cast<float>(i) * step;
        // Each ring is copied from the untouched first ring, not from the one before it.
        const PointRecord* source = ringStart;
        for (int32_t j = 0; j < count && source; ++j, source = source->next) {
            PointRecord* copy = DuplicatePoint(source, object);
            if (!copy) {
                return;
            }
            PreviewRotatePoint(copy, 0, record);
            AppendPointRecord(copy, object);
        }
    }
    object->ringCount = static_cast<int16_t>(steps + 1);
    RecomputeObjectBounds(object);
}
