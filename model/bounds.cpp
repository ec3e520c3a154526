/*
 * Folds points into a 2D box as the current view projects them, or into a 3D box in model
 * coordinates. The layer functions pass top-level objects of visible layers to the object
 * functions, which choose the geometry that stands for an object. That geometry is either the
 * outline, walked point by point with curves sampled, or the eight corners of a stored model box.
 * Both routes end in AddPointToViewBox or AddPointToModelBox, which know a first point by the
 * empty-box values. View boxes also depend on the global view settings, so these must not change
 * while one box is gathered.
 */
#include "model/bounds.h"

#include "base/object_kinds.h"
#include "model/curve_math.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/pen_width.h"
#include "model/selection_records.h"
#include "model/view_projection.h"

namespace {

// An exact test: a tangent counts as absent only when all three components are zero, and a tiny
// one still makes the segment a curve.
bool HasTangent(const Vector3& v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// A point of these kinds at either end makes AccumulateOutlineBounds treat the segment as
// straight, whatever its tangents. The model box pass does not ask this.
bool IsStraighteningKind(int16_t kind) { return kind == PointHost2 || kind == PointPieCentre; }

// True when the segment from a to b is a Hermite curve.
bool IsCurvedSegment(const PointRecord* a, const PointRecord* b) {
    return HasTangent(a->outgoing) || HasTangent(b->incoming);
}

// The widening of the object's outline by half its pen width; 0 for thin pens.
int16_t PenWidening(const DesignObject* object, uint8_t toView) {
    // Both insets start at 0 because GetPenInset runs only for widths of 2 or more; a width of 1
    // returns 0. Callers use the horizontal inset for both directions.
    int16_t insetH = 0;
    int16_t insetV = 0;
    const int16_t width = GetObjectPenWidth(object, toView);
    if (width >= 2) {
        GetPenInset(width, &insetH, &insetV);
    }
    return insetH;
}

// The shift is made in model x and y, before the view rotation. The point (10, 20) with insets of
// 3 goes in as (13, 23) and (7, 17), so the box covers both sides of the line.
void AddWidenedPoint(float x, float y, float z, ViewBounds* box, int16_t insetH, int16_t insetV) {
    if (insetH != 0 || insetV != 0) {
        AddPointToViewBox(x + insetH, y + insetV, z, box);
        AddPointToViewBox(x - insetH, y - insetV, z, box);
    } else {
        AddPointToViewBox(x, y, z, box);
    }
}

// One cubic for each axis, all three in the same parameter t; the a to d order is the one
// EvaluateCubic is given.
struct SegmentCubic {
    float ax, bx, cx, dx;
    float ay, by, cy, dy;
    float az, bz, cz, dz;
};

// Only the tangents facing the segment matter: the outgoing one of p0 and the incoming one of p1.
// Swapping the points therefore describes a different curve, not the same one reversed.
SegmentCubic MakeSegmentCubic(const PointRecord* p0, const PointRecord* p1) {
    SegmentCubic s;
    ComputeHermiteCoefficients(p0->position.x, p0->outgoing.x, p1->position.x, p1->incoming.x,
                               &s.ax, &s.bx, &s.cx, &s.dx);
    ComputeHermiteCoefficients(p0->position.y, p0->outgoing.y, p1->position.y, p1->incoming.y,
                               &s.ay, &s.by, &s.cy, &s.dy);
    ComputeHermiteCoefficients(p0->position.z, p0->outgoing.z, p1->position.z, p1->incoming.z,
                               &s.az, &s.bz, &s.cz, &s.dz);
    return s;
}

// Calls add(x, y, z) at t = 0, 1 / steps, 2 / steps, ... 1: the last sample
// on the segment's end, at any step count.
template <typename Add>
void SampleSegment(const PointRecord* p0, const PointRecord* p1, Add add) {
    const SegmentCubic s = MakeSegmentCubic(p0, p1);
    const int32_t steps = CurveStepCount();
    // The bound is inclusive, so 4 steps give 5 samples at 0, 0.25, 0.5, 0.75 and 1. Both end
    // points are thus part of the curve's own samples.
    for (int32_t i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float t2 = t * t;
        const float t3 = t2 * t;
        add(EvaluateCubic(s.ax, s.bx, s.cx, s.dx, t, t2, t3),
            EvaluateCubic(s.ay, s.by, s.cy, s.dy, t, t2, t3),
            EvaluateCubic(s.az, s.bz, s.cz, s.dz, t, t2, t3));
    }
}

// The cast is unchecked, so call this only for KindWall; for roofs the same field leads to a chain
// of parts. The result can be null, which the callers or the passes they call test for.
const DesignObject* WallOutline(const DesignObject* wall) {
    return static_cast<const DesignObject*>(wall->attachment);
}

// The eight corners of a cached model box, bottom face first.
template <typename Add>
void ForEachBoxCorner(const ModelBox& b, Add add) {
    add(b.minX, b.minY, b.minZ);
    add(b.maxX, b.minY, b.minZ);
    add(b.maxX, b.maxY, b.minZ);
    add(b.minX, b.maxY, b.minZ);
    add(b.minX, b.minY, b.maxZ);
    add(b.maxX, b.minY, b.maxZ);
    add(b.maxX, b.maxY, b.maxZ);
    add(b.minX, b.maxY, b.maxZ);
}

// Calls visit on each top-level object of a visible layer.
template <typename Visit>
void ForEachObjectOfVisibleLayer(const LayerRecord* layer, Visit visit) {
    // Visibility is tested here and nowhere else in these passes, so calling an object function
    // directly counts an object even on a hidden layer.
    if (!layer || !layer->visible) {
        return;
    }
    for (const DesignObject* object = layer->firstObject; object; object = object->next) {
        visit(object);
    }
}

}  // namespace

ViewBounds EmptyViewBounds() {
    // The fields run top, left, bottom, right. The low edges lie above the high ones, an inverted
    // state that no box holding a point can have.
    return ViewBounds{kEmptyBoxLow, kEmptyBoxLow, kEmptyBoxHigh, kEmptyBoxHigh};
}

ModelBox EmptyModelBox() {
    return ModelBox{kEmptyBoxLow, kEmptyBoxLow, kEmptyBoxLow,
                    kEmptyBoxHigh, kEmptyBoxHigh, kEmptyBoxHigh};
}

// Exact float comparison works because the empty values are stored and compared unchanged. All
// four edges must match, so one edge that happens to be 32000 does not make a box empty.
bool IsEmptyViewBounds(const ViewBounds& box) {
    return box.top == kEmptyBoxLow && box.left == kEmptyBoxLow && box.bottom == kEmptyBoxHigh &&
           box.right == kEmptyBoxHigh;
}

bool IsEmptyModelBox(const ModelBox& box) {
    return box.minY == kEmptyBoxLow && box.minX == kEmptyBoxLow && box.minZ == kEmptyBoxLow &&
           box.maxY == kEmptyBoxHigh && box.maxX == kEmptyBoxHigh && box.maxZ == kEmptyBoxHigh;
}

// The coordinates are local copies that the projection changes in place, so the caller's point
// stays as it was. A null box is ignored.
void AddPointToViewBox(float x, float y, float z, ViewBounds* box) {
    if (!box) {
        return;
    }
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                   ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
    // Perspective works on the rotated coordinates, so it has to come after RotateIntoView. Depth
    // is then dropped and only x and y reach the box.
    if (PerspectiveOn) {
        ApplyPerspective(&x, &y, &z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
    }
    const float h = x;
    const float v = y;
    // The first point must set all four edges at once. For h = 5 the chain below would set left to
    // 5 and skip the else branch, leaving right at -32000.
    if (IsEmptyViewBounds(*box)) {
        *box = ViewBounds{v, h, v, h};
        return;
    }
    // One branch for each axis is enough: once a point is in, left is never greater than right, so
    // a value cannot lie beyond both.
    if (h < box->left) {
        box->left = h;
    } else if (h > box->right) {
        box->right = h;
    }
    if (v < box->top) {
        box->top = v;
    } else if (v > box->bottom) {
        box->bottom = v;
    }
}

// Takes the point in model coordinates with no projection, so the result does not depend on the
// view.
void AddPointToModelBox(float x, float y, float z, ModelBox* box) {
    if (!box) {
        return;
    }
    // As in the view box, the first point becomes both the low and the high corner, since the
    // else-if tests below would move only one side of each axis.
    if (IsEmptyModelBox(*box)) {
        *box = ModelBox{y, x, z, y, x, z};
        return;
    }
    if (x < box->minX) {
        box->minX = x;
    } else if (x > box->maxX) {
        box->maxX = x;
    }
    if (y < box->minY) {
        box->minY = y;
    } else if (y > box->maxY) {
        box->maxY = y;
    }
    if (z < box->minZ) {
        box->minZ = z;
    } else if (z > box->maxZ) {
        box->maxZ = z;
    }
}

void AccumulateCurveBounds(const PointRecord* p0, const PointRecord* p1, ViewBounds* box,
                           uint8_t widen, int16_t insetH, int16_t insetV) {
    if (!p0 || !p1 || !box) {
        return;
    }
    // Clearing the insets makes AddWidenedPoint add each sample once, so callers may pass any
    // inset when widen is 0.
    if (!widen) {
        insetH = 0;
        insetV = 0;
    }
    SampleSegment(p0, p1, [&](float x, float y, float z) {
        AddWidenedPoint(x, y, z, box, insetH, insetV);
    });
}

void AccumulateCurveBox(const PointRecord* p0, const PointRecord* p1, ModelBox* box) {
    if (!p0 || !p1 || !box) {
        return;
    }
    SampleSegment(p0, p1, [&](float x, float y, float z) { AddPointToModelBox(x, y, z, box); });
}

// Each point stands for the segment that arrives at it, so a straight segment needs only its end
// point: its start was handled one step earlier. Children are passed back to this function, not to
// AccumulateObjectBounds, so the exchange of a wall for its outline happens only at the top
// object.
void AccumulateOutlineBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                             uint8_t pointsOnly, uint8_t widenByPen) {
    if (!object || !box) {
        return;
    }
    const int16_t inset = widenByPen ? PenWidening(object, 0) : 0;
    for (const PointRecord* point = object->firstPoint; point; point = point->next) {
        // Selection is asked of the segment's end point alone. A curve from an unselected point to
        // a selected one is sampled whole, which brings its unselected start into the box too.
        if (selectedOnly && !point->selected) {
            continue;
        }
        const PointRecord* before = point->previous;
        if (before && !pointsOnly && IsCurvedSegment(before, point) &&
            !IsStraighteningKind(before->kind) && !IsStraighteningKind(point->kind)) {
            AccumulateCurveBounds(before, point, box, widenByPen, inset, inset);
        } else {
            AddWidenedPoint(point->position.x, point->position.y, point->position.z, box, inset,
                            inset);
        }
    }
    const PointRecord* first = object->firstPoint;
    // The closing segment arrives at the first point, so that point's selection decides here,
    // matching the rule in the loop above.
    if (object->closed && !pointsOnly && first && !(selectedOnly && !first->selected)) {
        const PointRecord* last = first;
        while (last->next) {
            last = last->next;
        }
        // A straight closing segment adds nothing that its ends did not.
        if (IsCurvedSegment(last, first) && !IsStraighteningKind(last->kind) &&
            !IsStraighteningKind(first->kind)) {
            AccumulateCurveBounds(last, first, box, widenByPen, inset, inset);
        }
    }
    // Each child works out its own pen widening, so a thick child inside a thin parent is still
    // widened by its own pen.
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        AccumulateOutlineBounds(child, selectedOnly, box, pointsOnly, widenByPen);
    }
}

// With selectedOnly a wall must itself be selected, and then the points of its outline are still
// filtered by their own flags. Other objects get no test of their own here; their points decide.
void AccumulateObjectBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                            uint8_t pointsOnly, uint8_t widenByPen) {
    if (!object) {
        return;
    }
    if (object->kind == KindWall) {
        if (selectedOnly && !IsObjectSelected(object)) {
            return;
        }
        AccumulateOutlineBounds(WallOutline(object), selectedOnly, box, pointsOnly, widenByPen);
        return;
    }
    AccumulateOutlineBounds(object, selectedOnly, box, pointsOnly, widenByPen);
}

// The walk is that of AccumulateOutlineBounds, but in model space, without pen widening and
// without the test for straightening kinds.
void AccumulateOutlineBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                          uint8_t pointsOnly) {
    if (!object || !box) {
        return;
    }
    for (const PointRecord* point = object->firstPoint; point; point = point->next) {
        if (selectedOnly && !point->selected) {
            continue;
        }
        const PointRecord* before = point->previous;
        if (before && !pointsOnly && IsCurvedSegment(before, point)) {
            AccumulateCurveBox(before, point, box);
        } else {
            AddPointToModelBox(point->position.x, point->position.y, point->position.z, box);
        }
    }
    const PointRecord* first = object->firstPoint;
    if (object->closed && !pointsOnly && first && !(selectedOnly && !first->selected)) {
        const PointRecord* last = first;
        while (last->next) {
            last = last->next;
        }
        if (IsCurvedSegment(last, first)) {
            AccumulateCurveBox(last, first, box);
        }
    }
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        // Such a child is left out together with everything below it, whereas the view pass over
        // outlines does include it.
        if (child->kind != KindHost58) {
            AccumulateOutlineBox(child, selectedOnly, box, pointsOnly);
        }
    }
}

void AccumulateObjectBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                         uint8_t pointsOnly) {
    if (!object) {
        return;
    }
    if (object->kind == KindWall) {
        if (selectedOnly && !IsObjectSelected(object)) {
            return;
        }
        AccumulateOutlineBox(WallOutline(object), selectedOnly, box, pointsOnly);
        return;
    }
    AccumulateOutlineBox(object, selectedOnly, box, pointsOnly);
}

// Reads stored model boxes and never walks points, so the result is only as current as those
// boxes.
void AccumulateCachedBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                            uint8_t unused, uint8_t widenByPen) {
    // The exchange comes before the selection test, so the outline's selection counts here and not
    // the wall's. As the recursion returns through this line, walls among the children are
    // exchanged as well.
    if (object && object->kind == KindWall) {
        object = WallOutline(object);
    }
    if (!object || !box) {
        return;
    }
    const int16_t inset = widenByPen ? PenWidening(object, 1) : 0;
    // Library objects always count by their own box.
    if (object->kind == KindLibraryObject || !selectedOnly || IsObjectSelected(object)) {
        // A copy, so that the inset does not alter the object's stored box.
        ModelBox cached = object->modelBox;
        if (inset != 0) {
            cached.minY += inset;
            cached.minX += inset;
            cached.maxY -= inset;
            cached.maxX -= inset;
        }
        // All eight corners are projected because, once the view is turned, any of them can become
        // an extreme on the screen.
        ForEachBoxCorner(cached,
                         [&](float x, float y, float z) { AddPointToViewBox(x, y, z, box); });
    }
    // Children are visited even when their parent did not count, so a selected child of an
    // unselected object is still found.
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        AccumulateCachedBounds(child, selectedOnly, box, unused, widenByPen);
    }
}

void AccumulateLayerCachedBounds(const LayerRecord* layer, uint8_t selectedOnly, ViewBounds* box,
                                 uint8_t unused, uint8_t widenByPen) {
    ForEachObjectOfVisibleLayer(layer, [&](const DesignObject* object) {
        AccumulateCachedBounds(object, selectedOnly, box, unused, widenByPen);
    });
}

void AccumulateLayersCachedBounds(const LayerRecord* firstLayer, uint8_t selectedOnly,
                                  ViewBounds* box, uint8_t unused, uint8_t widenByPen) {
    for (const LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        AccumulateLayerCachedBounds(layer, selectedOnly, box, unused, widenByPen);
    }
}

void AccumulateLayerBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                        uint8_t pointsOnly) {
    ForEachObjectOfVisibleLayer(layer, [&](const DesignObject* object) {
        AccumulateObjectBox(object, selectedOnly, box, pointsOnly);
    });
}

void AccumulateLayersBox(const LayerRecord* firstLayer, uint8_t selectedOnly, ModelBox* box,
                         uint8_t pointsOnly) {
    for (const LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        AccumulateLayerBox(layer, selectedOnly, box, pointsOnly);
    }
}

void AccumulateObjectPartBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                             uint8_t pointsOnly) {
    if (!object) {
        return;
    }
    // Used only for walls and roofs; the default case leaves selection to the flags of the points.
    const bool counts = !selectedOnly || IsObjectSelected(object);
    switch (object->kind) {
    case KindWall:
        if (counts) {
            AccumulateOutlineBox(WallOutline(object), selectedOnly, box, pointsOnly);
        }
        break;
    case KindRoof:
    case KindRoofPanel:
        if (counts) {
            for (const DesignObject* part = static_cast<const DesignObject*>(object->attachment);
                 part; part = part->next) {
                // Passing 0 takes the whole part: the selection of the roof or panel has already
                // decided, so the flags of the part's points are not asked.
                AccumulateOutlineBox(part, 0, box, pointsOnly);
            }
        }
        break;
    default:
        AccumulateOutlineBox(object, selectedOnly, box, pointsOnly);
        break;
    }
}

void AccumulateLayerPartBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                            uint8_t pointsOnly) {
    ForEachObjectOfVisibleLayer(layer, [&](const DesignObject* object) {
        AccumulateObjectPartBox(object, selectedOnly, box, pointsOnly);
    });
}

void AccumulateLayersPartBox(const LayerRecord* firstLayer, uint8_t selectedOnly, ModelBox* box,
                             uint8_t pointsOnly) {
    for (const LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        AccumulateLayerPartBox(layer, selectedOnly, box, pointsOnly);
    }
}

void AccumulateObjectCornerBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                               uint8_t unused) {
    if (!object) {
        return;
    }
    // Worked out before a wall is exchanged for its outline, so the wall's own selection decides,
    // unlike in AccumulateCachedBounds. Library objects are also treated the opposite way: their
    // own box never counts, only those of their children.
    const bool counts =
        object->kind != KindLibraryObject && (!selectedOnly || IsObjectSelected(object));
    if (object->kind == KindWall) {
        object = WallOutline(object);
        if (!object) {
            return;
        }
    }
    if (counts && box) {
        ForEachBoxCorner(object->modelBox,
                         [&](float x, float y, float z) { AddPointToModelBox(x, y, z, box); });
    }
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        AccumulateObjectCornerBox(child, selectedOnly, box, unused);
    }
}

void AccumulateLayerCornerBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                              uint8_t unused) {
    ForEachObjectOfVisibleLayer(layer, [&](const DesignObject* object) {
        AccumulateObjectCornerBox(object, selectedOnly, box, unused);
    });
}

void AccumulateLayersCornerBox(const LayerRecord* firstLayer, uint8_t selectedOnly,
                               ModelBox* box, uint8_t unused) {
    for (const LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        AccumulateLayerCornerBox(layer, selectedOnly, box, unused);
    }
}

void CollectLayerBounds(const LayerRecord* layer, uint8_t selectedOnly, ViewBounds* box,
                        uint8_t pointsOnly, uint8_t widenByPen) {
    // Without a document or its settings the box stays untouched, so a caller that started from an
    // empty box still sees it as empty.
    if (!CurrentDocument || !CurrentDocument->settings) {
        return;
    }
    ForEachObjectOfVisibleLayer(layer, [&](const DesignObject* object) {
        AccumulateObjectBounds(object, selectedOnly, box, pointsOnly, widenByPen);
    });
}

void CollectLayersBounds(const LayerRecord* firstLayer, uint8_t selectedOnly, ViewBounds* box,
                         uint8_t pointsOnly, uint8_t widenByPen) {
    for (const LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        CollectLayerBounds(layer, selectedOnly, box, pointsOnly, widenByPen);
    }
}
