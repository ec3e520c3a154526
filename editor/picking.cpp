/*
 * Finds what lies under a click by projecting model geometry into view units and comparing it with
 * the click position. The search runs from the last layer to the first and, on each layer, from
 * the last object to the first; a selected object's handles are tried before its outline, and its
 * children after it. Curves are tested as chains of short straight pieces. One PickResult travels
 * through all the tests: it brings the click in and takes the hit out, so the caller fills in the
 * click and clears the rest first. PickOrdinal lets a search pass over earlier hits.
 */
#include "editor/picking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "editor/integer_polygon.h"
#include "editor/selection.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/bounds.h"
#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/pen_width.h"
#include "model/transforms.h"
#include "model/view_projection.h"

// Which hit on a layer is reported: 1 takes the first, 2 passes over one object and takes the
// next. PickOnLayer counts from 1, so a value below 1 matches nothing.
int16_t PickOrdinal = 1;

namespace {

// In view units to each side, so a handle answers in a square of 11 by 11 units.
constexpr int32_t kHandleReach = 5;

// Clamps to -32767..32767 so that the cast is defined and later sums with a reach cannot overflow.
// The cast drops the fraction toward zero: 12.9 gives 12 and -3.7 gives -3.
int32_t ToViewUnit(float v)
{
    if (!(v > -32767.0f))          // NaN and -infinity as well
        return std::isnan(v) ? 32767 : -32767;
    if (!(v < 32767.0f))
        return 32767;
    return static_cast<int32_t>(v);
}

// Works in place, rotation first and perspective on the rotated point. Unlike ProjectToViewUnits
// it keeps fractions and depth, which HitTestSegment stores for the ends of the piece it hit.
void ProjectToViewFloat(float* x, float* y, float* z)
{
    RotateIntoView(x, y, z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    if (PerspectiveOn)
        ApplyPerspective(x, y, z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
}

// The area is a square with its border included: at reach 5 a click 5 units off on both axes still
// counts.
bool Within(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t reach)
{
    return std::abs(x - cx) <= reach && std::abs(y - cy) <= reach;
}

// The pen half-width a wide outline adds around every test, as a positive reach.
int16_t PenReach(const DesignObject* object)
{
    // A pen narrower than 2 leaves the inset at 0. The sign is turned because callers add the
    // result to their tolerance.
    int16_t insetX = 0, insetY = 0;
    const int16_t width = GetObjectPenWidth(object, 1);
    if (width >= 2)
        GetPenInset(width, &insetX, &insetY);
    return static_cast<int16_t>(-insetX);
}

// A null list accepts every kind, while a list with a count of 0 accepts none.
bool KindListed(int16_t kind, const int16_t* kinds, int16_t count)
{
    if (!kinds)
        return true;
    for (int16_t i = 0; i < count; ++i)
        if (kinds[i] == kind)
            return true;
    return false;
}

// These objects are hit anywhere within their view bounds; the others need a click on the outline
// or, for paint regions, inside it.
bool IsWholeObjectKind(const DesignObject* object)
{
    switch (object->kind) {
    case KindCustomObject: case KindPlant: case KindHost31: case KindWallFixture: case KindPier:
    case KindFloor3: case KindText2: case KindTextBox: case KindLabel: case KindHost301:
    case KindMetafileObject:
        return true;
    default:
        return object->subKind == kSubKindUnscaled;
    }
}

bool IsPointInPolygonAt(const int32_t* pairs, int32_t count, int32_t x, int32_t y)
{
    const int32_t point[2] = {x, y};
    return IsPointInIntegerPolygon(point, pairs, count) != 0;
}

int32_t DisplayFilter()
{
    const DesignSettings* settings = CurrentDesignSettings();
    return settings ? settings->displayFilter : 1;
}

// Gives the linked points an index, which PickOutline needs to join rings. The pointers still
// belong to the object, so the result must not outlive its points.
std::vector<PointRecord*> PointList(const DesignObject* object)
{
    std::vector<PointRecord*> points;
    for (PointRecord* p = object->firstPoint; p; p = p->next)
        points.push_back(p);
    return points;
}

// Handles are numbered from 1: 1 to 4 go round the box at minZ, and 5 to 8 lie over them at maxZ,
// so handle 7 is over handle 3. Where corners coincide in the view, the lower number wins.
bool PickBoxCorner(DesignObject* object, PickResult* pick)
{
    const ModelBox& b = object->modelBox;
    const float corners[8][3] = {
        {b.minX, b.minY, b.minZ}, {b.maxX, b.minY, b.minZ}, {b.maxX, b.maxY, b.minZ},
        {b.minX, b.maxY, b.minZ}, {b.minX, b.minY, b.maxZ}, {b.maxX, b.minY, b.maxZ},
        {b.maxX, b.maxY, b.maxZ}, {b.minX, b.maxY, b.maxZ},
    };
    for (int i = 0; i < 8; ++i) {
        int32_t vx = 0, vy = 0;
        ProjectToViewUnits(corners[i][0], corners[i][1], corners[i][2], &vx, &vy);
        if (Within(pick->clickX, pick->clickY, vx, vy, kHandleReach)) {
            pick->hit = 1;
            pick->boxHandleHit = 1;
            pick->boxHandle = static_cast<int16_t>(i + 1);
            pick->object = object;
            pick->hitX = corners[i][0];
            pick->hitY = corners[i][1];
            pick->hitZ = corners[i][2];
            return true;
        }
    }
    return false;
}

// One object of a layer walk: material handles, then box corners, then the object.
bool TestObject(DesignObject* object, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                int16_t kindCount)
{
    // Neither handle test looks at the kind list, so a selected object of an unlisted kind can
    // still be hit by a handle.
    const bool selected = IsObjectSelected(object);
    if (selected && ShowsMaterialFrame(object))
        if (PickMaterialFrameHandle(object, pick))
            return true;
    // While the tool edits single points, the corners are passed over so that the click reaches
    // the outline's points.
    if (selected && !UsesPointLevelEditing(ReadCurrentToolId(), object) && PickBoxCorner(object, pick))
        return true;
    return PickObject(object, pick, selectedOnly, kinds, kindCount);
}

} // namespace

// Never below 2, so the callers that subtract 1 still keep a reach of at least 1.
int16_t PickTolerance()
{
    const DesignSettings* settings = CurrentDesignSettings();
    const int16_t tolerance = settings ? settings->pickTolerance : 2;
    return tolerance < 2 ? static_cast<int16_t>(2) : tolerance;
}

// Both outputs are written unchecked, so neither pointer may be null.
void ProjectToViewUnits(float x, float y, float z, int32_t* vx, int32_t* vy)
{
    ProjectToViewFloat(&x, &y, &z);
    *vx = ToViewUnit(x);
    *vy = ToViewUnit(y);
}

// Keeps the click position and shift state and resets everything else, so the same click can be
// tested against further objects.
void ClearPickHits(PickResult* pick)
{
    if (!pick)
        return;
    const int32_t x = pick->clickX, y = pick->clickY;
    const int16_t shift = pick->shiftState;
    *pick = PickResult{};
    pick->clickX = x;
    pick->clickY = y;
    pick->shiftState = shift;
}

// The reach is one unit wider than in HitTestSegment: tolerance 2 and inset 3 give 5 here and 4
// there.
bool IsNearPoint(const PointRecord* point, const PickResult* pick, int16_t inset)
{
    if (!point || !pick)
        return false;
    int32_t vx = 0, vy = 0;
    ProjectToViewUnits(point->position.x, point->position.y, point->position.z, &vx, &vy);
    return Within(pick->clickX, pick->clickY, vx, vy, PickTolerance() + inset);
}

// Walks the curve in straight pieces and stops at the first one near the click. It fills in the
// piece and the hit position but leaves the hit flags to PickSegment.
bool HitTestSegment(const PointRecord* first, const PointRecord* second, PickResult* pick, int16_t inset)
{
    if (!first || !second || !pick)
        return false;
    const DesignSettings* settings = CurrentDesignSettings();
    // A curveSteps of 8 gives 16 pieces; a setting of 0 still gives one, which keeps the division
    // below valid.
    const int32_t steps = settings ? std::max<int32_t>(2 * settings->curveSteps, 1) : 10;
    const int32_t reach = PickTolerance() - 1 + inset;
    const Vector3& a = first->position;
    const Vector3& b = second->position;
    int32_t bounds[4] = {0, 0, 0, 0};
    ComputeSegmentScreenCorners(a.x, first->outgoing.x, second->incoming.x, b.x, a.y, first->outgoing.y,
                                second->incoming.y, b.y, a.z, first->outgoing.z, second->incoming.z, b.z,
                                bounds);
    // A cheap rejection by the box around both ends and their handles, before any piece is
    // evaluated.
    if (pick->clickX < bounds[0] - reach || pick->clickX > bounds[2] + reach ||
        pick->clickY < bounds[1] - reach || pick->clickY > bounds[3] + reach)
        return false;
    float previous[3] = {0, 0, 0};
    float previousT = 0.0f;
    int32_t px = 0, py = 0;
    for (int32_t i = 0; i <= steps; ++i) {
        const float t = i == steps ? 1.0f : static_cast<float>(i) / static_cast<float>(steps);
        float mx = 0, my = 0, mz = 0;
        EvaluateSegmentPoint(first, second, t, &mx, &my, &mz);
        float view[3] = {mx, my, mz};
        ProjectToViewFloat(&view[0], &view[1], &view[2]);
        const int32_t vx = ToViewUnit(view[0]);
        const int32_t vy = ToViewUnit(view[1]);
        // The first round only supplies a starting point. The test uses the piece's box, not its
        // distance: a piece from (10,10) to (30,20) with reach 1 accepts x 9..31 and y 9..21, so
        // (30,10) hits as well.
        if (i > 0 && pick->clickX >= std::min(px, vx) - reach && pick->clickX <= std::max(px, vx) + reach &&
            pick->clickY >= std::min(py, vy) - reach && pick->clickY <= std::max(py, vy) + reach) {
            // The piece's ends are stored in view coordinates, but the hit position in model
            // coordinates; it is the far end of the piece, not the spot nearest the click.
            pick->pieceStartX = previous[0];
            pick->pieceStartY = previous[1];
            pick->pieceStartZ = previous[2];
            pick->pieceEndX = view[0];
            pick->pieceEndY = view[1];
            pick->pieceEndZ = view[2];
            pick->startParameter = previousT;
            pick->endParameter = t;
            pick->hitX = mx;
            pick->hitY = my;
            pick->hitZ = mz;
            return true;
        }
        std::copy(view, view + 3, previous);
        previousT = t;
        px = vx;
        py = vy;
    }
    return false;
}

bool PickSegment(DesignObject* object, PointRecord* first, PointRecord* second, PickResult* pick, int16_t inset)
{
    if (!HitTestSegment(first, second, pick, inset))
        return false;
    // An end within reach wins over the segment, the first end before the second. A null
    // secondPoint marks the point hit, and the hit position moves to the point itself.
    for (PointRecord* p : {first, second})
        if (p->selectable && IsNearPoint(p, pick, inset)) {
            pick->hit = 1;
            pick->pointHit = 1;
            pick->firstPoint = p;
            pick->secondPoint = nullptr;
            pick->object = object;
            pick->hitX = p->position.x;
            pick->hitY = p->position.y;
            pick->hitZ = p->position.z;
            return true;
        }
    // One selectable end is enough for the segment. With none, the piece fields are already
    // written, so callers must go by the return value.
    if (!first->selectable && !second->selectable)
        return false;
    pick->hit = 1;
    pick->segmentHit = 1;
    pick->firstPoint = first;
    pick->secondPoint = second;
    pick->object = object;
    return true;
}

// Divides the points evenly: 3 rings and 12 points give 4 per ring. Taking the smaller of
// pointCount and the counted points keeps PickOutline's indexes inside its list. When a ring would
// get fewer than 2 points, as with 5 rings and 8 points, all points form one ring.
void GetOutlineRings(const DesignObject* object, int32_t count, int32_t* rings, int32_t* perRing)
{
    *rings = object->ringCount < 2 ? 1 : object->ringCount;
    *perRing = *rings > 1 ? std::min(object->pointCount, count) / *rings : count;
    if (*perRing < 2) {
        *rings = 1;
        *perRing = count;
    }
}

// Tests each ring's own segments, then its closing segment, then the links to the next ring. An
// object without points runs through no loop and is a miss.
bool PickOutline(DesignObject* object, PickResult* pick)
{
    if (!object || !pick)
        return false;
    const int16_t inset = PenReach(object);
    const std::vector<PointRecord*> points = PointList(object);
    const int32_t count = static_cast<int32_t>(points.size());
    int32_t rings = 1, perRing = 0;
    GetOutlineRings(object, count, &rings, &perRing);
    for (int32_t r = 0; r < rings; ++r) {
        const int32_t start = r * perRing;
        for (int32_t i = 0; i + 1 < perRing; ++i)
            if (PickSegment(object, points[start + i], points[start + i + 1], pick, inset))
                return true;
        // With only two points, the closing segment would join the pair just tested.
        if (object->closed && perRing > 2 &&
            PickSegment(object, points[start + perRing - 1], points[start], pick, inset))
            return true;
        // Links points of equal position: with 4 per ring, point 1 is joined to point 5.
        if (r + 1 < rings)
            for (int32_t i = 0; i < perRing; ++i)
                if (PickSegment(object, points[start + i], points[start + perRing + i], pick, inset))
                    return true;
    }
    return false;
}

// Tests the object itself, then its children recursively. An object that is not eligible, or is
// missed, still has its children searched, so a child can be hit outside its parent's bounds.
bool PickObject(DesignObject* object, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                int16_t kindCount)
{
    if (!object || !pick)
        return false;
    const bool eligible =
        KindListed(object->kind, kinds, kindCount) && (!selectedOnly || IsObjectSelected(object));
    if (eligible) {
        ViewBounds box = EmptyViewBounds();
        AccumulateCachedBounds(object, 0, &box, 0, 1);
        const int32_t reach = PickTolerance() - 1;
        const bool inBounds =
            pick->clickX >= ToViewUnit(box.left) - reach && pick->clickX <= ToViewUnit(box.right) + reach &&
            pick->clickY >= ToViewUnit(box.top) - reach && pick->clickY <= ToViewUnit(box.bottom) + reach;
        if (inBounds) {
            if (IsWholeObjectKind(object)) {
                // Without a point there is nothing to report, and this return leaves the children
                // untested too.
                if (!object->firstPoint)
                    return false;
                PointRecord* p = object->firstPoint;
                pick->hit = 1;
                pick->pointHit = 1;
                pick->firstPoint = p;
                pick->object = object;
                pick->hitX = p->position.x;
                pick->hitY = p->position.y;
                pick->hitZ = p->position.z;
                // Three or more points with none near the click mark the first segment as hit too;
                // pointHit stays set, so both flags are then 1.
                if (object->subKind == kSubKindHookedFixtureLine) {
                    int32_t near = 0, total = 0;
                    for (const PointRecord* q = p; q; q = q->next, ++total)
                        near += IsNearPoint(q, pick, 0) ? 1 : 0;
                    if (total >= 3 && near == 0) {
                        pick->segmentHit = 1;
                        pick->secondPoint = p->next;
                    }
                }
                return true;
            }
            if (PickOutline(object, pick))
                return true;
            // The inside counts only after the outline has missed and when the search is not
            // limited to selected objects. The view outline is kept by drawing, so a region
            // without one answers on its outline alone.
            const bool paintRegion = IsShapedPaintRegion(object) && object->paintKind >= PaintMaterial &&
                                     object->paintKind <= PaintFill;
            if (paintRegion && !selectedOnly && object->viewOutline &&
                IsPointInPolygonAt(object->viewOutline, object->viewOutlineCount, pick->clickX, pick->clickY)) {
                pick->hit = 1;
                pick->insideHit = 1;
                pick->object = object;
                return true;
            }
        }
    }
    const int32_t filter = DisplayFilter();
    for (DesignObject* child = object->firstChild; child; child = child->next) {
        // Only these three kinds obey the display filter here; other children are tested whatever
        // it says.
        const bool filtered = child->kind == KindDoor || child->kind == KindWindow || child->kind == KindWallFixture;
        if (filtered && !PassesDisplayFilter(child, filter))
            continue;
        if (PickObject(child, pick, selectedOnly, kinds, kindCount))
            return true;
    }
    return false;
}

// A null object has no frame, which also serves as the null check for PickMaterialFrameHandle.
bool ShowsMaterialFrame(const DesignObject* object)
{
    return object && object->paintKind == PaintMaterial && object->planeCode != 0;
}

// Rebuilds the frame in view units from the box's minY side: the corners are projected, the lower
// edge is scaled, everything is shifted sideways and then turned about the centre. The centre is
// taken before these changes, so shift and scale do not move the pivot.
bool PickMaterialFrameHandle(DesignObject* object, PickResult* pick)
{
    if (!pick || !ShowsMaterialFrame(object))
        return false;
    const ModelBox& b = object->modelBox;
    // Lower edge start and end, upper edge start (over the lower end) and end.
    float u[4], v[4];
    const float corners[4][2] = {{b.minX, b.minZ}, {b.maxX, b.minZ}, {b.maxX, b.maxZ}, {b.minX, b.maxZ}};
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0], y = b.minY, z = corners[i][1];
        ProjectToViewFloat(&x, &y, &z);
        u[i] = x;
        v[i] = y;
    }
    const float left = std::min({u[0], u[1], u[2], u[3]}), right = std::max({u[0], u[1], u[2], u[3]});
    const float top = std::min({v[0], v[1], v[2], v[3]}), bottom = std::max({v[0], v[1], v[2], v[3]});
    const float cu = (left + right) / 2.0f, cv = (top + bottom) / 2.0f;
    // A stored 0 counts as 1 to avoid dividing by zero. At 1.5, the value a new material region
    // gets, a lower corner 60 units from the centre moves to 40, while the upper edge keeps its
    // width.
    const float scale = object->shapeParams[3] != 0.0f ? object->shapeParams[3] : 1.0f;
    const float offset = ApplyZoom(object->shapeParams[0]);
    const float rotation = object->shapeParams[2] * kRadiansPerDegreeFloat;
    for (int i = 0; i < 4; ++i) {
        if (i < 2)
            u[i] = cu + (u[i] - cu) / scale;
        u[i] -= offset;
        RotatePointAbout(&u[i], &v[i], cu, cv, rotation);
    }
    float hu = 0, hv = 0;
    // Places handle 5 a quarter turn from the frame's rotation, at a fifth of the shorter side
    // plus 5: a 200 by 100 frame puts it 25 units from the centre.
    ComputePolarOffset(rotation + 1.5707964f, 0.2f * std::min(right - left, bottom - top) + 5.0f, &hu, &hv);
    // The order decides overlaps in a small frame: edge middles 3 and 4 come before the lower
    // corners 1 and 2, and handle 5 comes last.
    const struct {
        int32_t number;
        float u, v;
    } handles[5] = {
        {3, (u[0] + u[1]) / 2, (v[0] + v[1]) / 2}, {4, (u[2] + u[3]) / 2, (v[2] + v[3]) / 2},
        {1, u[0], v[0]}, {2, u[1], v[1]}, {5, cu + hu, cv + hv},
    };
    for (const auto& h : handles)
        if (Within(pick->clickX, pick->clickY, ToViewUnit(h.u), ToViewUnit(h.v), kHandleReach)) {
            pick->hit = 1;
            pick->materialHandle = h.number;
            pick->object = object;
            return true;
        }
    return false;
}

// Hidden, inactive and empty layers never produce a hit. The walk needs intact previous links,
// since it starts at the list's end.
bool PickOnLayer(LayerRecord* layer, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                 int16_t kindCount)
{
    if (!layer || !pick || !layer->visible || !layer->active || !layer->firstObject)
        return false;
    DesignObject* last = layer->firstObject;
    while (last->next)
        last = last->next;
    const int32_t filter = DisplayFilter();
    int32_t hits = 0;
    for (DesignObject* o = last; o; o = o->previous) {
        if (!PassesDisplayFilter(o, filter))
            continue;
        if (!TestObject(o, pick, selectedOnly, kinds, kindCount))
            continue;
        // The count starts afresh on each layer: with PickOrdinal 2 and a single hit on each of
        // two layers, nothing is found.
        if (++hits == PickOrdinal)
            return true;
        // Without this, flags of the hit passed over, such as pointHit, would mix with those of
        // the next.
        ClearPickHits(pick);
    }
    return false;
}

// Needs the head of the layer list: the walk back follows previous links until they end, not until
// firstLayer.
uint8_t FindObjectAtPoint(LayerRecord* firstLayer, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                          int16_t kindCount)
{
    if (!firstLayer || !pick)
        return 0;
    LayerRecord* layer = firstLayer;
    while (layer->next)
        layer = layer->next;
    for (; layer; layer = layer->previous)
        if (PickOnLayer(layer, pick, selectedOnly, kinds, kindCount))
            return pick->hit;
    return 0;
}
