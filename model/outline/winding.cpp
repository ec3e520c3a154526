/*
 * Finds which way an outline runs, reverses it where needed, and keeps each object's winding sign
 * up to date. The direction comes from testing whether a point beside the first segment lies
 * inside the first ring, and EnsureOutlineWinding acts on that answer by relinking the point list
 * ring by ring. The sign is worked out separately, from the first three points turned into the
 * view, and passes down from layers to objects to their children. That part depends on the shared
 * camera values, which UpdateWindingSigns replaces for its walk and sets up again at the end.
 */
#include "model/outline/winding.h"

#include <vector>

#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "base/platform_services.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/outline/view_plane.h"
#include "model/view_projection.h"

namespace {

// Distance of the test point from the middle of the first segment.
constexpr float kWindingTestDistance = 2.0f;

// c + 0.5 truncated to a 16-bit whole number; kept inside the 16-bit range.
int16_t RoundToShort(float c) {
    const float shifted = c + 0.5f;
    // Written as a negated test so that NaN is caught too and gives -32768; casting it would be
    // undefined.
    if (!(shifted > -32768.0f)) {
        return -32768;
    }
    if (shifted > 32767.0f) {
        return 32767;
    }
    return static_cast<int16_t>(shifted);
}

// Whole-number division: 8 points in 2 rings give 4. A ring count of zero or less is taken as one
// ring.
int32_t PointsPerRing(const DesignObject* object) {
    const int32_t rings = object->ringCount > 0 ? object->ringCount : 1;
    return object->pointCount / rings;
}

bool IsReversibleKind(int16_t kind) {
    switch (kind) {
    case KindHost3:
    case KindPolygon:
    case KindPolyline:
    case KindHost10:
    case KindHost11:
    case KindWall:
    case KindHost19:
        return true;
    default:
        return false;
    }
}

}  // namespace

int16_t GetOutlineWinding(const DesignObject* object) {
    if (!object || !CurrentDocument) {
        return 1;
    }
    // The 0 stands for an unknown direction: EnsureOutlineWinding then answers false but reverses
    // nothing.
    if (!CurrentDocument->settings) {
        return 0;
    }
    const int16_t viewKind = CurrentDocument->settings->viewKind;
    const int32_t perRing = PointsPerRing(object);

    std::vector<int32_t> polygon;  // x, y pairs
    const PointRecord* point = object->firstPoint;
    // Ends at the ring's length or at the end of the list, whichever comes first, so a point count
    // larger than the list does no harm here.
    for (int32_t i = 0; i < perRing && point; ++i, point = point->next) {
        polygon.push_back(RoundToShort(PlaneHorizontal(point->position, viewKind)));
        polygon.push_back(RoundToShort(PlaneVertical(point->position, viewKind)));
    }

    const PointRecord* p0 = object->firstPoint;
    const PointRecord* p1 = p0 ? p0->next : nullptr;
    if (!p1 || polygon.empty()) {
        return 1;
    }
    const float x0 = PlaneHorizontal(p0->position, viewKind);
    const float y0 = PlaneVertical(p0->position, viewKind);
    const float x1 = PlaneHorizontal(p1->position, viewKind);
    const float y1 = PlaneVertical(p1->position, viewKind);
    float distance = 0.0f;
    // The quarter turn makes the offset perpendicular to the first segment. For a segment from (0,
    // 0) to (10, 0) the test point lies 2 units off its middle (5, 0).
    const float angle = ComputeDirectionAngle(x0, y0, x1, y1, &distance) + kHalfPiFloat;
    float du = 0.0f;
    float dv = 0.0f;
    ComputePolarOffset(angle, kWindingTestDistance, &du, &dv);
    const int testX = RoundToShort(x0 + (x1 - x0) / 2.0f + du);
    const int testY = RoundToShort(y0 + (y1 - y0) / 2.0f + dv);
    const int32_t inside = WindingRegionContains(polygon.data(), static_cast<int32_t>(polygon.size() / 2),
                                                 testX, testY);
    // A negative answer is reported as 1, so that no outline is reversed on the strength of a
    // failed test.
    if (inside < 0) {
        return 1;
    }
    return inside ? 1 : -1;
}

bool EnsureOutlineWinding(DesignObject* object, uint8_t reverse) {
    const int16_t winding = GetOutlineWinding(object);
    if (winding == 1) {
        return true;
    }
    if (winding == -1 && reverse) {
        ReverseOutlineRings(object);
    }
    return false;
}

// Swaps the two links of each point in the run. A, B, C becomes C, B, A, with A's next and C's
// previous null; the caller has to join both ends to the rest of the list.
PointRecord* ReverseRing(PointRecord* first, int32_t count) {
    if (!first || !first->next) {
        return nullptr;
    }
    PointRecord* predecessor = nullptr;
    PointRecord* point = first;
    PointRecord* last = first;
    for (int32_t i = 0; i < count && point; ++i) {
        PointRecord* successor = point->next;
        point->next = predecessor;
        point->previous = (i + 1 < count) ? successor : nullptr;
        predecessor = point;
        last = point;
        point = successor;
    }
    return last;
}

// Each ring is reversed in its own place, so the order of the rings stays: A B C, D E F becomes C
// B A, F E D.
void ReverseOutlineRings(DesignObject* object) {
    if (!object || !IsReversibleKind(object->kind)) {
        return;
    }
    const int32_t perRing = PointsPerRing(object);
    // With fewer points than rings the division gives 0, and there is no whole ring to reverse.
    if (perRing < 1) {
        return;
    }
    PointRecord* ringStart = object->firstPoint;
    PointRecord* previousTail = nullptr;
    while (ringStart) {
        PointRecord* ringLast = ringStart;
        for (int32_t i = 1; i < perRing && ringLast->next; ++i) {
            ringLast = ringLast->next;
        }
        // The rest of the list must be noted now, because ReverseRing cuts the link that leads to
        // it.
        PointRecord* after = ringLast->next;
        PointRecord* newFirst = ReverseRing(ringStart, perRing);
        if (!newFirst) {
            break;
        }
        if (previousTail) {
            previousTail->next = newFirst;
        } else {
            object->firstPoint = newFirst;
        }
        newFirst->previous = previousTail;
        // The ring's old first point is now its last, and the next ring is hooked on behind it.
        previousTail = ringStart;
        ringStart = after;
    }
    if (previousTail && ringStart) {
        // The reversal stopped at a ring of a single point: keep it linked.
        previousTail->next = ringStart;
        ringStart->previous = previousTail;
    }
}

void UpdateWindingSign(DesignObject* object) {
    if (!object) {
        return;
    }
    // For a wall the sign belongs to the object attached to it, and the children visited below are
    // that object's, not the wall's.
    DesignObject* target = object;
    if (object->kind == KindWall) {
        target = static_cast<DesignObject*>(object->attachment);
        if (!target) {
            return;
        }
    }
    // An object that fails one of these conditions keeps the sign it had, but its children are
    // still visited.
    if (target->horizontalFlip && target->closed && target->pointCount >= 3 &&
        target->ringCount > 1) {
        Vector3 corners[3];
        const PointRecord* point = target->firstPoint;
        int found = 0;
        for (; found < 3 && point; ++found, point = point->next) {
            corners[found] = point->position;
            RotateIntoView(&corners[found].x, &corners[found].y, &corners[found].z, ViewCosTilt,
                           ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                           ViewOrigin.y, ViewOrigin.z, 1);
        }
        if (found == 3) {
            float a = 0.0f;
            float b = 0.0f;
            float c = 0.0f;
            float d = 0.0f;
            ComputePlaneFromPoints(corners[0].x, corners[0].y, corners[0].z, corners[1].x,
                                   corners[1].y, corners[1].z, corners[2].x, corners[2].y,
                                   corners[2].z, &a, &b, &c, &d);
            // A c of exactly zero also gives 1.
            target->windingSign = c > 0.0f ? -1 : 1;
        }
    }
    for (DesignObject* child = target->firstChild; child; child = child->next) {
        UpdateWindingSign(child);
    }
}

// Objects of a hidden layer keep their old signs.
void UpdateLayerWindingSigns(LayerRecord* layer) {
    if (!layer || !layer->visible) {
        return;
    }
    for (DesignObject* object = layer->firstObject; object; object = object->next) {
        UpdateWindingSign(object);
    }
}

void UpdateWindingSigns(LayerRecord* firstLayer) {
    SetUpViewCamera(20.0f, 330.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading,
                    0);
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        UpdateLayerWindingSigns(layer);
    }
    // The camera values are shared, so without this step later users of them would still see the
    // fixed camera.
    SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading,
                    &ViewSinHeading, PerspectiveOn);
}
