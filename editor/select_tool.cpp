/*
 * Carries out the mouse drags on the image view that move or resize the selection, select by a
 * rectangle, or turn and shift a material by its frame handles. Each drag is one function called
 * per phase; the press fills Drag, Resize or MarqueeViewCode, and later phases rely on it. Moving
 * and resizing show an inverted preview and change positions at the release, through commands on
 * the layers, while a material handle changes its values during the drag. A CTRL drag outside the
 * plan view borrows the settings' view plane until the release.
 */
#include "editor/select_tool.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "editor/editor_requests.h"
#include "editor/image_view.h"
#include "editor/object_click.h"
#include "editor/object_drawing.h"
#include "editor/offscreen_requests.h"
#include "editor/picking.h"
#include "editor/scene_requests.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/tool_mouse.h"
#include "editor/view_redraw.h"
#include "framework/document.h"
#include "framework/placeholders.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/bounds.h"
#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/draw_utils.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/outline/smoothing.h"
#include "model/refresh_hooks.h"
#include "model/transforms.h"
#include "model/view_projection.h"

namespace {


// An outline's first or last point dragged by itself, with its one neighbour and both positions at
// the press, so that FinishWallEnd can put them back.
struct EndPointState {
    bool active;
    DesignObject* object;
    PointRecord* end;
    PointRecord* neighbour;
    Vector3 endBefore, neighbourBefore;
};

// What the press settles for the rest of a move drag.
struct SelectDragState {
    // Extents of the current layer's selection at the press; the limits and the box preview both
    // start from it.
    ModelBox box;
    // One point moves alone, and DragVector then applies no extents or fences.
    bool pointDrag;
    EndPointState endPoint;
    // Set for walls alone, where it turns the SHIFT rule round; see AxisLockApplies.
    bool axisRule;
    // The settings' viewKind was switched to 1 for this drag, and savedViewKind holds the value to
    // put back.
    bool forcedPlan;
    int16_t savedViewKind;
};

SelectDragState Drag = {};

bool InList(int16_t kind, std::initializer_list<int16_t> kinds)
{
    for (int16_t k : kinds)
        if (k == kind)
            return true;
    return false;
}

// Press changes the selection for these kinds only; for others it leaves the selection as it finds
// it.
bool IsOutlineKind(int16_t k)
{
    return InList(k, {8, 12, 13, 21, 22, 24, 25, 26, 27, 29, 30, 38, 45, 48, 50, 51, 57, 62, 108, 114, 116,
                      117, 129, 130, 133, 134, 137, 141, 142, 143});
}

// Kind 14 is previewed though Press does not treat it as an outline; kind 8 is the reverse and
// gets the moved box in the plan view.
bool IsPreviewKind(int16_t k) { return k == 14 || (k != 8 && IsOutlineKind(k)); }

// Paint objects of the shape tools move whole unless edited point by point.
bool MovesWhole(const DesignObject* o)
{
    return IsShapedPaintRegion(o) && o->subKind != kSubKindTwoPointLine &&
           o->pointLevel == 0;
}

bool ControlHeld() { return (ToolDragState.modifierFlags & kToolControlAtPress) != 0; }
bool ShiftHeld() { return (ToolDragState.modifierFlags & kToolShiftHeld) != 0; }

// Most kinds are locked to one axis while SHIFT is held. A wall with axisRule is locked until
// SHIFT is held, and a wall without it is not locked at all.
bool AxisLockApplies(const DesignObject* picked)
{
    const bool wall = picked->kind == KindWall;
    return (ShiftHeld() && !wall) || (Drag.axisRule && !ShiftHeld());
}

// The plane's two axes of a model point, horizontal first.
float* PlaneU(int16_t plane, Vector3* p) { return plane == 3 ? &p->z : &p->x; }
// Plane 1 pairs x with y, plane 3 pairs z with y, and other values pair x with z as in the plan.
float* PlaneV(int16_t plane, Vector3* p) { return plane == 1 || plane == 3 ? &p->y : &p->z; }

// Cuts towards zero within the 16-bit range: 12.9 becomes 12. The negated tests also send a NaN to
// the lower bound, so the cast gets a value it can hold.
float Trunc16(float v)
{
    if (!(v > -32768.0f))
        return -32768.0f;
    if (!(v < 32767.0f))
        return 32767.0f;
    return static_cast<float>(static_cast<int16_t>(v));
}

// Reduces a move of the box [low, high] by d so that it stays in [min, max]
// (either bound may be open) and does not cross a locked origin line.
float LimitMove(float low, float high, float d, bool bounded, float min, float max, bool fenced, float origin)
{
    // The high side is checked last, so it wins for a box larger than the range. A box from 10 to
    // 50 with max 100 and d 70 moves by 50.
    if (bounded) {
        if (low + d < min)
            d = min - low;
        if (high + d > max)
            d = max - high;
    }
    // A box is held on its side of the origin line; one that already straddles the line is not
    // fenced. With the origin at 0, a low edge at 30 and d -50 give -30. The comparison is in
    // whole units, so an edge ending at -0.5 counts as 0 and passes.
    if (fenced) {
        const float o = Trunc16(origin);
        if (Trunc16(low) >= o && Trunc16(low + d) < o)
            d = origin - low;
        if (Trunc16(high) <= o && Trunc16(high + d) > o)
            d = origin - high;
    }
    return d;
}

// The drag vector in the view plane after the CTRL and axis rules, and the
// extents and fences for the whole selection.
void DragVector(const DesignSettings* s, const DesignObject* picked, float* du, float* dv)
{
    const int16_t plane = s->viewKind;
    Vector3 press = ToolDragState.pressCopy, current = ToolDragState.current;
    *du = *PlaneU(plane, &current) - *PlaneU(plane, &press);
    *dv = *PlaneV(plane, &current) - *PlaneV(plane, &press);
    // A CTRL drag begun outside the plan view moves in height alone: plane 1 is in force, whose
    // second axis is y.
    const bool vertical = ControlHeld() && Drag.forcedPlan;
    if (plane == 1 && vertical)
        *du = 0.0f;
    if (AxisLockApplies(picked))
        LockToLargerAxis(du, dv);
    // A single point leaves before the limits, so ToolDragState.current keeps the pointer's
    // position.
    if (Drag.pointDrag)
        return;
    const ModelBox& b = Drag.box;
    const float e1 = s->extentTop, e2 = s->extentLeft, e3 = s->extentBottom, e4 = s->extentRight;
    const Vector3& o = s->referencePlane;
    const bool lockY = s->toolPointFlag != 0, lockZ = s->toolFlag25 != 0, lockX = s->toolFlag26 != 0;
    // These are the limited copies; whatever the limits cut off is also taken from
    // ToolDragState.current. A press at 100 with the pointer at 180 and a limit of 50 leaves
    // current at 150.
    float u = *du, v = *dv;
    if (!vertical) {
        if (plane == 3)
            u = LimitMove(b.minZ, b.maxZ, u, true, e1, e3, lockZ, o.z);
        else
            u = LimitMove(b.minX, b.maxX, u, true, e2, e4, lockX, o.x);
    }
    // In z both extents bound the move; in y only the low side is bounded, as 1e30 leaves the
    // other open.
    if (plane == 2)
        v = LimitMove(b.minZ, b.maxZ, v, true, e1, e3, lockZ, o.z);
    else
        v = LimitMove(b.minY, b.maxY, v, true, e1, 1e30f, lockY, o.y);
    // The release moves as far as the preview showed.
    *PlaneU(plane, &ToolDragState.current) -= *du - u;
    *PlaneV(plane, &ToolDragState.current) -= *dv - v;
    // du was zeroed without touching current, so x is put back here; otherwise the outline preview
    // would receive the sideways part.
    if (vertical)
        ToolDragState.current.x = ToolDragState.pressCopy.x;
    *du = u;
    *dv = v;
}

// Draws the selection at its shifted place in inverted colours. It runs after DragVector, whose
// limits are by then in ToolDragState.current as well as in du and dv.
void DrawPreview(const DesignSettings* s, DesignObject* picked, float du, float dv, int16_t phase)
{
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (!dc)
        return;
    const int16_t plane = s->viewKind;
    // Objects that move whole get the box in the plan view even when their kind also draws its
    // outline below.
    if (GetCurrentViewCode() == IDM_PLAN_VIEW && (!IsPreviewKind(picked->kind) || MovesWhole(picked))) {
        ModelBox moved = Drag.box;
        Vector3 low{moved.minX, moved.minY, moved.minZ}, high{moved.maxX, moved.maxY, moved.maxZ};
        *PlaneU(plane, &low) += du, *PlaneV(plane, &low) += dv;
        *PlaneU(plane, &high) += du, *PlaneV(plane, &high) += dv;
        // ModelBox lists y before x, so the corners are written in that order.
        moved = ModelBox{low.y, low.x, low.z, high.y, high.x, high.z};
        DrawBoxOutlineInverted(dc, &moved);
    }
    if (IsPreviewKind(picked->kind)) {
        uint32_t flags = kDrawSelectedOnly | kDrawInverted | kDrawPreviewMove | kPreviewSelectedOnly;
        if (phase == kToolPress)
            flags |= kDrawRubberBand;
        if (AxisLockApplies(picked))
            flags |= kPreviewConstrain;
        DragState state{};
        state.start = ToolDragState.pressCopy;
        state.current = ToolDragState.current;
        RECT client;
        GetClientRect(ActiveImageView, &client);
        DrawAllLayers(dc, CurrentDocument->firstLayer, &client, flags, &state);
    }
    ReleaseDC(ActiveImageView, dc);
}

void SelectWhole(DesignObject* o) { SetObjectSelection(o, kSelectOn, 1); }

// Decides what the drag moves by changing the selection: one point, the two points of a gate, or
// the whole object. The preview and the release command then work on whatever is selected, so this
// must finish before either runs.
void Press(DesignSettings* s, DesignObject* picked)
{
    Drag.pointDrag = false;
    Drag.endPoint = EndPointState{};
    Drag.forcedPlan = false;
    // Viewing plane 1 makes y the second drag axis. DragVector and Release read viewKind later, so
    // the switch lasts until the release.
    if (ControlHeld() && GetCurrentViewCode() != IDM_PLAN_VIEW) {
        Drag.savedViewKind = s->viewKind;
        s->viewKind = 1;
        Drag.forcedPlan = true;
    }
    const int16_t kind = picked->kind;
    const bool wall = kind == KindWall;
    if (IsOutlineKind(kind)) {
        const bool pointEditing = !MovesWhole(picked);
        PointRecord* hit = DragPick.pointHit ? DragPick.firstPoint : nullptr;
        // Starts false for a wall, so a wall's point is dragged alone only if that very point was
        // selected already.
        bool allSelected = !wall;
        for (const PointRecord* p = picked->firstPoint; p && allSelected; p = p->next)
            allSelected = p->selected != 0;
        // Read before the selection is cleared below, which would lose the answer.
        const bool hitSelected = hit && hit->selected;
        // A point can be pulled out of an outline that was wholly selected or by a point selected
        // earlier. Otherwise the hit falls through to the segment and whole-object cases.
        if (hit && pointEditing && (allSelected || hitSelected)) {
            if (!wall) {
                ShowLengthReadout(0.0f);
                const float length = MeasureOutlineLength(picked);
                if (length > 0.0f)
                    ShowLengthReadout(ConvertDrawingUnitsToLength(length, s, 0));
            }
            SetSelectionOnAllLayers(CurrentDocument->firstLayer, kSelectOff, 1);
            hit->selected = 1;
            Drag.pointDrag = true;
            // A point missing a link on either side ends an open outline. In an outline of one
            // point there is no neighbour either, and its own position stands in.
            if (!hit->previous || !hit->next) {
                EndPointState& e = Drag.endPoint;
                e.active = true;
                e.object = picked;
                e.end = hit;
                e.neighbour = hit->previous ? hit->previous : hit->next;
                e.endBefore = hit->position;
                e.neighbourBefore = e.neighbour ? e.neighbour->position : hit->position;
            }
        } else if (DragPick.segmentHit) {
            if (!wall)
                ShowLengthReadout(0.0f);
            const bool both = DragPick.firstPoint && DragPick.secondPoint;
            // Both points of the gate's segment are selected, so the gate moves as one piece and
            // keeps its width.
            if (kind == KindFence && DragPick.firstPoint && DragPick.firstPoint->kind == PointGate) {
                SetSelectionOnAllLayers(CurrentDocument->firstLayer, kSelectOff, 1);
                DragPick.firstPoint->selected = 1;
                if (DragPick.secondPoint)
                    DragPick.secondPoint->selected = 1;
            } else if (kind == KindFence) {
                SelectWhole(picked);
            } else if (!InList(kind, {KindWall, KindPaintRegion, KindLibraryOptionLast, KindHost134,
                                      KindHost141, KindHost142, KindHost143}) &&
                       !((kind == KindFloor || kind == KindRoofPanel) && both)) {
                // Floors and roof panels come here only when one of the segment's points is
                // missing. With both present, and for the kinds listed above, the selection stays
                // as it was.
                SelectWhole(picked);
            }
        } else if (!wall) {
            SelectWhole(picked);
        }
    }
    // Counted afresh, because the branches above may have changed which points are selected.
    int32_t points = 0;
    bool allSelected = true;
    for (const PointRecord* p = picked->firstPoint; p; p = p->next, ++points)
        allSelected = allSelected && p->selected;
    // A wall moves freely only when it has more than two points and all are selected. A wall of
    // two points, or one partly selected, is held to one axis.
    Drag.axisRule = wall && !(allSelected && points > 2);
    // Starts inside out, so the first point added sets all six sides.
    Drag.box = ModelBox{32000.0f, 32000.0f, 32000.0f, -32000.0f, -32000.0f, -32000.0f};
    AccumulateLayerBox(CurrentDocument->currentLayer, 1, &Drag.box, 0);
}

// Takes the bounds from before a change and adds the present ones, so that both the place left and
// the place reached are repainted. Call it after the change, with bounds gathered ahead of it.
void InvalidateSelection(const ViewBounds& before)
{
    ViewBounds box = before;
    AccumulateLayersCachedBounds(CurrentDocument->firstLayer, 1, &box, 0, 1);
    if (ActiveImageView && !IsEmptyViewBounds(box)) {
        HDC dc = GetDC(ActiveImageView);
        // Clamped before the cast, since a float beyond the range of LONG has no defined
        // conversion.
        POINT corners[2] = {{static_cast<LONG>(std::fmax(std::fmin(box.left, 32000.0f), -32000.0f)),
                             static_cast<LONG>(std::fmax(std::fmin(box.top, 32000.0f), -32000.0f))},
                            {static_cast<LONG>(std::fmax(std::fmin(box.right, 32000.0f), -32000.0f)),
                             static_cast<LONG>(std::fmax(std::fmin(box.bottom, 32000.0f), -32000.0f))}};
        if (dc) {
            LPtoDP(dc, corners, 2);
            ReleaseDC(ActiveImageView, dc);
        }
        // The margin is added after the conversion to device units, so it is 5 pixels at any zoom.
        const RECT area = {corners[0].x - 5, corners[0].y - 5, corners[1].x + 5, corners[1].y + 5};
        InvalidateRect(ActiveImageView, &area, FALSE);
    }
    InvalidateImageView();
}

// A dragged wall end dropped on its other end closes the ring; a segment
// left shorter than 20 units takes its points back.
void FinishWallEnd(const DesignSettings* s)
{
    EndPointState& e = Drag.endPoint;
    DesignObject* wall = e.object;
    if (!e.active || !wall || wall->kind != KindWall || !e.end)
        return;
    // For the last point the other end is the first one. For the first point the walk below finds
    // the last, which in a wall of one point is the same point and is ruled out by the ring test.
    PointRecord* other = e.end->previous ? wall->firstPoint : nullptr;
    if (!other) {
        other = e.end;
        while (other->next)
            other = other->next;
    }
    int32_t count = 0;
    for (const PointRecord* p = wall->firstPoint; p; p = p->next)
        ++count;
    // Nearness is judged in the view, with an aperture scaled by the zoom as the projected points
    // are. More than two points are required, as closing removes one.
    int32_t ex = 0, ey = 0, ox = 0, oy = 0;
    ProjectToViewUnits(e.end->position.x, e.end->position.y, e.end->position.z, &ex, &ey);
    ProjectToViewUnits(other->position.x, other->position.y, other->position.z, &ox, &oy);
    const int32_t aperture = ApplyZoomRounded(20);
    if (other != e.end && count > 2 && std::abs(ex - ox) <= aperture && std::abs(ey - oy) <= aperture) {
        CloseWallRing(wall, e.end, other);
    } else if (e.neighbour) {
        // Length is measured in the plan, without height. Offsets of 12 and 12 give about 17 and
        // restore both points; 12 and 16 give exactly 20 and stay.
        const float dx = e.end->position.x - e.neighbour->position.x;
        const float dz = e.end->position.z - e.neighbour->position.z;
        if (std::sqrt(dx * dx + dz * dz) < 20.0f) {
            e.end->position = e.endBefore;
            e.neighbour->position = e.neighbourBefore;
        }
    }
    // The openings and faces depend on the wall's points, so they are refreshed after the ring is
    // closed or the points are restored.
    RefreshWallObject(wall);
    RefreshWallOpenings(wall);
    ModelAsks.RebuildObjectFaces(wall);
    DragPick.hit = 1;
    InvalidateImageView();
    (void)s;
}

// Turns the drag into one move command and then clears the drag's state. The order matters: bounds
// before the move, the move, grid snapping, and only then the check of a wall's end, which looks
// at the final positions.
void Release(DesignSettings* s, DesignObject* picked)
{
    const Vector3 a = ToolDragState.anchor, r = ToolDragState.release;
    const int16_t plane = s->viewKind;
    const bool moved = a.x != r.x || a.y != r.y || a.z != r.z;
    if (moved) {
        const EndPointState& e = Drag.endPoint;
        if (e.active && e.end && e.neighbour) {
            // The place where the dragged end would land. Within 10 units of its neighbour in both
            // x and z, the horizontal move is cancelled: an end at x 100 moved by -35 lands 5 from
            // a neighbour at 60, so it stays at 100 if z is as close.
            Vector3 end = e.end->position;
            end.x += ToolDragState.current.x - ToolDragState.pressCopy.x;
            end.z += ToolDragState.current.z - ToolDragState.pressCopy.z;
            if (std::fabs(end.x - e.neighbour->position.x) < 10.0f && std::fabs(end.z - e.neighbour->position.z) < 10.0f) {
                ToolDragState.current.x = ToolDragState.pressCopy.x;
                ToolDragState.current.z = ToolDragState.pressCopy.z;
            }
        }
        TransformRecord record{};
        record.offset.x = ToolDragState.current.x - ToolDragState.pressCopy.x;
        record.offset.y = ToolDragState.current.y - ToolDragState.pressCopy.y;
        record.offset.z = ToolDragState.current.z - ToolDragState.pressCopy.z;
        if (ControlHeld() && Drag.forcedPlan)
            record.offset.x = record.offset.z = 0.0f;
        // Locked again here, because DragVector locked its own du and dv and left current as it
        // was.
        if (AxisLockApplies(picked))
            LockToLargerAxis(PlaneU(plane, &record.offset), PlaneV(plane, &record.offset));
        ViewBounds before = EmptyViewBounds();
        AccumulateLayersCachedBounds(CurrentDocument->firstLayer, 1, &before, 0, 1);
        HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandMove, PointerArgument(&record));
        // Snapping follows the move, so it works on the new positions.
        if (picked->kind == KindWall && s->snapOn)
            ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandSnapToGrid, PointerArgument(s));
        SetCursor(old);
        InvalidateSelection(before);
    } else if (IsShapedPaintRegion(picked)) {
        InvalidateImageView();
    }
    OutlineOnlyDrawing = 0;
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
    // Runs even when nothing moved, and after the move command when something did.
    if (picked->kind == KindPaintRegion && picked->subKind == kSubKindSmoothedOutline)
        SmoothOutline(picked);
    if (Drag.forcedPlan) {
        // Restored after the move and its axis lock, which need the borrowed plane.
        s->viewKind = Drag.savedViewKind;
        Drag.forcedPlan = false;
    }
    if (Drag.endPoint.active) {
        FinishWallEnd(s);
        ShowLengthReadout(0.0f);
        // Drops the pointers into the outline, one of which may name a point that closing the ring
        // has removed.
        Drag.endPoint = EndPointState{};
    }
    if (AxisLockApplies(picked)) {
        const float dx = r.x - a.x, dy = r.y - a.y;
        if (std::fabs(dx) > std::fabs(dy))
            ToolDragState.release.z = a.z;
        else
            ToolDragState.release.x = a.x;
    }
}

} // namespace

namespace {

// Taken at the press and kept, so one drag draws the same kind of rectangle throughout.
int16_t MarqueeViewCode = 0;

// Inverts the rectangle's outline. In the plan view the corners are model points carried through
// the view, so with rotation or perspective the shape need not be upright; in other views it is a
// plain rectangle in view units.
void DrawMarquee(int32_t x, int32_t y, float mx, float my, float mz)
{
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (!dc)
        return;
    // With this mode a second drawing of the same lines restores the pixels beneath.
    const int oldMode = SetROP2(dc, R2_NOTXORPEN);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = pen ? SelectObject(dc, pen) : nullptr;
    POINT corners[4];
    bool draw = true;
    if (MarqueeViewCode != IDM_PLAN_VIEW) {
        const int32_t x0 = ToolDragState.pressX, y0 = ToolDragState.pressY;
        corners[0] = {x0, y0}, corners[1] = {x, y0}, corners[2] = {x, y}, corners[3] = {x0, y};
    } else {
        // The model rectangle between the anchor and the cursor, in the plan's x and z.
        const Vector3 a = ToolDragState.anchor;
        float x1 = a.x, y1 = a.y, z1 = a.z, x2 = mx, y2 = my, z2 = mz;
        // The other two corners of the rectangle. The ring below alternates between the two
        // diagonals: anchor, second corner, cursor, fourth corner.
        float ex1 = mx, ey1 = a.y, ez1 = a.z, ex2 = a.x, ey2 = my, ez2 = mz;
        ProjectSegmentToView(&x1, &y1, &z1, &x2, &y2, &z2, PerspectiveOn);
        ProjectSegmentToView(&ex1, &ey1, &ez1, &ex2, &ey2, &ez2, PerspectiveOn);
        // A corner beyond 30000, or one that is not a number, suppresses the drawing for this
        // call.
        for (float v : {x1, y1, x2, y2, ex1, ey1, ex2, ey2})
            draw = draw && v > -30000.0f && v < 30000.0f;
        if (draw) {
            corners[0] = {static_cast<LONG>(x1), static_cast<LONG>(y1)};
            corners[1] = {static_cast<LONG>(ex1), static_cast<LONG>(ey1)};
            corners[2] = {static_cast<LONG>(x2), static_cast<LONG>(y2)};
            corners[3] = {static_cast<LONG>(ex2), static_cast<LONG>(ey2)};
            ShowDistanceReadout(std::fabs(mx - a.x));
        }
    }
    if (draw) {
        // Beginning at the last corner lets four lines close the shape. LineTo leaves out its end
        // pixel, so no corner is inverted twice.
        MoveToEx(dc, corners[3].x, corners[3].y, nullptr);
        for (const POINT& c : corners)
            LineTo(dc, c.x, c.y);
    }
    // The pen must leave the device context before it can be deleted.
    if (oldPen)
        SelectObject(dc, oldPen);
    if (pen)
        DeleteObject(pen);
    SetROP2(dc, oldMode);
    ReleaseDC(ActiveImageView, dc);
}

} // namespace

void MarqueeSelectDrag(int32_t x, int32_t y, float mx, float my, float mz, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document ? document->settings : nullptr;
    if (!s)
        return;
    if (phase == kToolPress) {
        ShowDistanceReadout(0.0f);
        MarqueeViewCode = GetCurrentViewCode();
    }
    // Drawn in the release phase too, before the selection changes.
    DrawMarquee(x, y, mx, my, mz);
    if (phase != kToolRelease)
        return;
    const int16_t mode = ShiftHeld() ? kSelectToggle : kSelectOn;
    RECT box;
    // The added unit gives a click without movement an area: press and release at 50 span 50 to
    // 51.
    NormalizeRect(ToolDragState.pressX, ToolDragState.pressY, x + 1, y + 1, &box);
    const int32_t rectangle[4] = {box.left, box.top, box.right, box.bottom};
    SelectInRectangleOnAllLayers(document->firstLayer, rectangle, mode, 1);
    // Both summaries are reset before the layers add to them, and shown after; they must follow
    // the selection, which they describe.
    ResetReadoutSummary(s, &s->readoutSummary);
    ApplyListCommandToLayers(document->firstLayer, ListGatherReadouts, PointerArgument(s));
    ShowReadoutSummary(&s->readoutSummary);
    ResetAttributeSummary(s, &s->attributeSummary);
    ApplyCommandToLayers(document->firstLayer, 1, CommandGatherAttributes, PointerArgument(s));
    RedrawAttributePane(&s->attributeSummary);
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
    ShowDistanceReadout(0.0f);
}

// Picks the edge on the anchor's side of the middle as the moving one and keeps the other fixed;
// the anchor is then set onto the moving edge. For a box from 100 to 300 grabbed at 290, moving is
// 300, fixed is 100 and the minimum factor is 10 / 200 = 0.05, which stops the box at 10 units. An
// anchor exactly in the middle takes the low edge.
ResizeAxis SetUpResizeAxis(float low, float high, float* anchor, bool holdNarrow)
{
    ResizeAxis axis{};
    const float middle = (low + high) / 2.0f;
    const bool beyond = *anchor > middle;
    axis.moving = beyond ? high : low;
    axis.fixed = beyond ? low : high;
    *anchor = axis.moving;
    // A box without extent on the axis keeps factor 1 there: 10 / 0 would
    // scale its points to infinity.
    axis.minimum = axis.moving != axis.fixed ? std::fabs(10.0f / (axis.moving - axis.fixed)) : 0.0f;
    axis.held = axis.moving == axis.fixed;
    // Half an extent of 4 means a box up to 8 units across; it is held at factor 1 about its
    // middle.
    if (holdNarrow && std::fabs(axis.moving - middle) <= 4.0f) {
        axis.held = true;
        axis.fixed = middle;
    }
    return axis;
}

float ResizeFactor(const ResizeAxis& axis, float current)
{
    if (axis.held)
        return 1.0f;
    float f = ComputeScaleFactor(axis.moving, current, axis.fixed);
    // Keeps the sign, so a mirrored box stays mirrored: with a minimum of 0.05, -0.02 becomes
    // -0.05 and 0 becomes 0.05.
    if (std::fabs(f) < axis.minimum)
        f = f < 0.0f ? -axis.minimum : axis.minimum;
    return f;
}

namespace {

// Set at the press: a belongs to the plane's first axis and b to its second, as PlaneU and PlaneV
// pick them.
struct ResizeState {
    ResizeAxis a, b;
    bool forcedPlan;
    int16_t savedViewKind;
};

ResizeState Resize = {};

// The box's low and high edges on the plane's two axes.
void PlaneEdges(int16_t plane, const ModelBox& box, float* aLow, float* aHigh, float* bLow, float* bHigh)
{
    *aLow = plane == 3 ? box.minZ : box.minX;
    *aHigh = plane == 3 ? box.maxZ : box.maxX;
    *bLow = plane == 2 ? box.minZ : box.minY;
    *bHigh = plane == 2 ? box.maxZ : box.maxY;
}

// Works out both factors from the current pointer, in each phase anew, so the preview and the
// release use the same rule.
void ResizeFactors(float* fa, float* fb)
{
    const DesignSettings* s = CurrentDesignSettings();
    Vector3 current = ToolDragState.current;
    *fa = ResizeFactor(Resize.a, *PlaneU(s->viewKind, &current));
    *fb = ResizeFactor(Resize.b, *PlaneV(s->viewKind, &current));
    // SHIFT keeps the factor of larger size and resets the other: 1.5 and 1.2 become 1.5 and 1.
    // When they are equal the second axis is kept.
    if (ShiftHeld()) {
        if (std::fabs(*fa) <= std::fabs(*fb))
            *fa = 1.0f;
        else
            *fb = 1.0f;
    }
    // Plane 1 is in force here, so resetting the first factor leaves a change of height alone.
    if (ControlHeld() && Resize.forcedPlan)
        *fa = 1.0f;
}

// The range test takes in every command id from IDM_ELEVATION_LEFT to IDM_ELEVATION_TOP, so those
// ids must stay consecutive.
bool IsBoxView(int16_t code) { return code == IDM_PLAN_VIEW || (code >= IDM_ELEVATION_LEFT && code <= IDM_ELEVATION_TOP); }

} // namespace

void ResizeSelectionDrag(int32_t, int32_t, float, float, float, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document ? document->settings : nullptr;
    if (!s)
        return;
    const ModelBox box = SelectionBox;
    if (phase == kToolPress) {
        Resize.forcedPlan = false;
        // The plane is switched before the edges are read, since it decides which two axes of the
        // box are used.
        if (ControlHeld() && GetCurrentViewCode() != IDM_PLAN_VIEW) {
            Resize.savedViewKind = s->viewKind;
            s->viewKind = 1;
            Resize.forcedPlan = true;
        }
        float aLow, aHigh, bLow, bHigh;
        PlaneEdges(s->viewKind, box, &aLow, &aHigh, &bLow, &bHigh);
        Resize.a = SetUpResizeAxis(aLow, aHigh, PlaneU(s->viewKind, &ToolDragState.anchor), true);
        // The second axis is held for narrowness only if the first is not, so a box of 6 by 6 can
        // still be resized along one axis.
        Resize.b = SetUpResizeAxis(bLow, bHigh, PlaneV(s->viewKind, &ToolDragState.anchor), !Resize.a.held);
    }
    float fa = 1.0f, fb = 1.0f;
    ResizeFactors(&fa, &fb);
    const int16_t plane = s->viewKind;
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (dc) {
        if (IsBoxView(GetCurrentViewCode())) {
            Vector3 low{box.minX, box.minY, box.minZ}, high{box.maxX, box.maxY, box.maxZ};
            for (Vector3* p : {&low, &high})
                ScalePointAbout(PlaneU(plane, p), PlaneV(plane, p), Resize.a.fixed, Resize.b.fixed, fa, fb);
            // A negative factor swaps the corners, so they are sorted again: an edge at 300 scaled
            // by -1 about 100 lands at -100, below the fixed edge.
            const ModelBox scaled{std::fmin(low.y, high.y), std::fmin(low.x, high.x), std::fmin(low.z, high.z),
                                  std::fmax(low.y, high.y), std::fmax(low.x, high.x), std::fmax(low.z, high.z)};
            DrawBoxOutlineInverted(dc, &scaled);
        } else {
            uint32_t flags = kDrawSelectedOnly | kDrawInverted | kDrawPreviewScale | kPreviewSelectedOnly;
            if (phase == kToolPress)
                flags |= kDrawRubberBand;
            if (ShiftHeld())
                flags |= kPreviewConstrain;
            // The preview measures its factor from the box's edges and not from the press point:
            // start is the moving edge and reference the fixed one.
            DragState state{};
            state.start = ToolDragState.pressCopy;
            state.current = ToolDragState.current;
            state.reference = ToolDragState.pressCopy;
            *PlaneU(plane, &state.start) = Resize.a.moving, *PlaneV(plane, &state.start) = Resize.b.moving;
            *PlaneU(plane, &state.reference) = Resize.a.fixed, *PlaneV(plane, &state.reference) = Resize.b.fixed;
            // With current equal to start, a held axis shows no change in the preview.
            if (Resize.a.held)
                *PlaneU(plane, &state.current) = Resize.a.moving;
            if (Resize.b.held)
                *PlaneV(plane, &state.current) = Resize.b.moving;
            RECT client;
            GetClientRect(ActiveImageView, &client);
            DrawAllLayers(dc, document->firstLayer, &client, flags, &state);
        }
        ReleaseDC(ActiveImageView, dc);
    }
    if (phase != kToolRelease)
        return;
    // Gathered before the command, so the area the selection leaves is repainted too.
    ViewBounds before = EmptyViewBounds();
    AccumulateLayersCachedBounds(document->firstLayer, 1, &before, 0, 1);
    TransformRecord record{};
    // The axis outside the plane keeps factor 1 and so its size.
    record.scale = Vector3{1.0f, 1.0f, 1.0f};
    *PlaneU(plane, &record.scale) = fa;
    *PlaneV(plane, &record.scale) = fb;
    record.reference = ToolDragState.pressCopy;
    *PlaneU(plane, &record.reference) = Resize.a.fixed;
    *PlaneV(plane, &record.reference) = Resize.b.fixed;
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ApplyCommandToLayers(document->firstLayer, 1, CommandScale, PointerArgument(&record));
    SetCursor(old);
    InvalidateSelection(before);
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
    // Given back only after the command; the plane used above was read while the switch was in
    // force.
    if (Resize.forcedPlan) {
        s->viewKind = Resize.savedViewKind;
        Resize.forcedPlan = false;
    }
}

// SHIFT gives whole degrees; without it a positive angle goes to the nearest step of 5, so 12
// becomes 10 and 13 becomes 15.
float RoundMaterialAngle(float degrees, bool shift)
{
    if (shift)
        return std::round(degrees);
    return 5.0f * std::trunc(degrees / 5.0f + 0.5f);
}

namespace {


Vector3 IntoView(float x, float y, float z)
{
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    return Vector3{x, y, z};
}

// The distance of the point from the line through the base in the direction
// (cos w, -sin w). The line's second point lies far along it: the projection
// takes a line whose two points are less than a unit or so apart across as
// vertical, which a unit step would make of every line within 60 degrees of
// the vertical.
float DistanceFromLine(float bu, float bv, float w, float pu, float pv)
{
    constexpr float kReach = 1000.0f;
    float fu = 0.0f, fv = 0.0f;
    ProjectPointOntoLine(bu, bv, bu + kReach * std::cos(w), bv - kReach * std::sin(w), pu, pv, &fu, &fv);
    return ComputeDistance2D(fu, fv, pu, pv);
}

// The changed material value for the handle; false when it stayed.
bool ApplyMaterialHandle(DesignObject* o, int32_t handle)
{
    // Handles 3 and 4 set the offset in values[0], 1 and 2 the factor in values[3], and 5 the
    // angle in values[2]. The geometry is done in view units, and distances have the zoom removed
    // before they are stored.
    const ModelBox& b = o->modelBox;
    float cx1 = b.maxX, cy1 = 0.0f, cz1 = b.maxZ, dx1 = b.minX, dy1 = 0.0f, dz1 = b.maxZ;
    ProjectSegmentToView(&cx1, &cy1, &cz1, &dx1, &dy1, &dz1, PerspectiveOn);
    const float h = std::fabs(b.minX - (b.minX + b.maxX) / 2.0f);
    const Vector3 c = IntoView((b.minX + b.maxX) / 2.0f, 0.0f, (b.minZ + b.maxZ) / 2.0f);
    const Vector3 cursor = IntoView(ToolDragState.current.x, ToolDragState.current.y, ToolDragState.current.z);
    float* values = o->shapeParams;
    const float angle = values[2] * kRadiansPerDegreeFloat;
    // The measuring line stands at 90 degrees to the material's angle.
    const float w = (values[2] + 90.0f) * kRadiansPerDegreeFloat;
    const float before[4] = {values[0], values[1], values[2], values[3]};
    if (handle == 3 || handle == 4) {
        float bu = c.x, bv = c.y;
        // Handle 3 measures from the frame's centre, handle 4 from the middle of its maxZ edge,
        // turned about the centre with the material.
        if (handle == 4) {
            bu = (cx1 + dx1) / 2.0f, bv = (cy1 + dy1) / 2.0f;
            RotatePointAbout(&bu, &bv, c.x, c.y, angle);
        }
        float offset = RemoveZoom(DistanceFromLine(bu, bv, w, cursor.x, cursor.y));
        // A distance has no sign, so two probe points 10 units to either side of the line decide
        // it: the offset is positive when the cursor is nearer the plus side.
        const float nu = std::cos(w + 1.5707964f), nv = -std::sin(w + 1.5707964f);
        const float toMinus = ComputeDistance2D(cursor.x, cursor.y, bu - 10 * nu, bv - 10 * nv);
        const float toPlus = ComputeDistance2D(cursor.x, cursor.y, bu + 10 * nu, bv + 10 * nv);
        if (!(toMinus > toPlus))
            offset = -offset;
        values[0] = offset;
    } else if (handle == 1 || handle == 2) {
        // The stored offset has the zoom removed, so it is put back before it shifts a point in
        // the view.
        float bu = c.x - ApplyZoom(values[0]), bv = c.y;
        RotatePointAbout(&bu, &bv, c.x, c.y, angle);
        const float distance = RemoveZoom(DistanceFromLine(bu, bv, w, cursor.x, cursor.y));
        // The factor is half the frame's width over the distance, at most 5. With h 100, a cursor
        // 50 away gives 2 and one 10 away gives 5; on the line itself 5 is used without dividing.
        values[3] = distance > 0.0f ? std::fmin(h / distance, 5.0f) : 5.0f;
    } else if (handle == 5) {
        float distance = 0.0f;
        const float direction = ComputeDirectionAngle(c.x, c.y, cursor.x, cursor.y, &distance) / kRadiansPerDegreeFloat;
        values[2] = RoundMaterialAngle(direction - 90.0f, ShiftHeld());
    }
    for (int i = 0; i < 4; ++i)
        if (values[i] != before[i])
            return true;
    return false;
}

// The frame is drawn second, so that it lies over the fresh rendering.
void ShowMaterialChange(const DesignObject* o, int32_t handle)
{
    EditorAsks.RenderViewOffscreen();
    DrawMaterialFrame(o, handle);
}

} // namespace

void MaterialHandleDrag(int32_t, int32_t, float, float, float, int16_t phase)
{
    if (!CurrentDesignSettings())
        return;
    if (ActiveImageView) {
        HDC dc = GetDC(ActiveImageView);
        if (dc) {
            SetROP2(dc, R2_COPYPEN);
            ReleaseDC(ActiveImageView, dc);
        }
    }
    ShowAngleReadout(0.0f);
    DesignObject* o = DragPick.hit ? DragPick.object : nullptr;
    if (!o)
        return;
    const int32_t handle = DragPick.materialHandle;
    const Vector3 a = ToolDragState.anchor, p = ToolDragState.current;
    // Handles 3 and 4 work only on an object painted with a material. ApplyMaterialHandle stands
    // last because it changes the values; when nothing changed, only a press still draws.
    if ((p.x != a.x || p.z != a.z) && (handle < 3 || handle > 4 || o->paintKind == PaintMaterial) &&
        ApplyMaterialHandle(o, handle))
        ShowMaterialChange(o, handle);
    else if (phase == kToolPress)
        ShowMaterialChange(o, handle);
    if (phase != kToolRelease)
        return;
    // The drag drew the dragged handle alone: the paint brings back the frame
    // with all its handles.
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
    InvalidateImageView();
    ShowAngleReadout(32000.0f);
}

// A move of (30, -40) becomes (0, -40); on a tie the second axis is kept.
void LockToLargerAxis(float* du, float* dv)
{
    if (std::fabs(*du) <= std::fabs(*dv))
        *du = 0.0f;
    else
        *dv = 0.0f;
}

// Joins a wall's two ends by removing the freed point and marking the wall closed. The caller must
// not use freed afterwards.
void CloseWallRing(DesignObject* wall, PointRecord* freed, PointRecord* kept)
{
    if (!wall || !freed || !kept || freed == kept)
        return;
    // Openings on the freed point would be pruned with it: they keep their
    // place on the kept one.
    for (DesignObject* c = wall->firstChild; c; c = c->next) {
        // The kind is checked first, because it tells whether the attachment is an OpeningRecord.
        auto* opening = IsOpeningKind(c->kind) ? static_cast<OpeningRecord*>(c->attachment) : nullptr;
        if (!opening)
            continue;
        if (opening->segmentStart == freed)
            opening->segmentStart = kept;
        if (opening->segmentEnd == freed)
            opening->segmentEnd = kept;
    }
    RemovePointRecord(wall, freed);
    wall->closed = 1;
    // Comes last, when the points and the closed flag have their final state.
    PruneWallOpenings(wall);
}

// Runs one phase of a move: the press settles what moves, each phase limits and previews the
// vector, and the release applies it. Without a picked object nothing more happens.
void MoveSelectionDrag(int32_t, int32_t, float, float, float, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document ? document->settings : nullptr;
    if (!s)
        return;
    OutlineOnlyDrawing = 1;
    DesignObject* picked = DragPick.hit ? DragPick.object : nullptr;
    if (!picked)
        return;
    const int16_t kind = picked->kind;
    // These kinds are not moved here: the press gives the mouse back, and for deck steps the
    // parent deck is rebuilt.
    if (kind == KindDoor || kind == KindWindow || kind == KindDeckSteps || kind == KindWallFixture ||
        kind == KindHost58) {
        if (phase == kToolPress) {
            ImageViewMouseCaptured = 0;
            ReleaseCapture();
            if (kind == KindDeckSteps && picked->parent) {
                RefreshDeckObject(picked->parent);
                ModelAsks.RebuildObjectFaces(picked->parent);
            }
        }
        OutlineOnlyDrawing = 0;
        return;
    }
    // Fills Drag, which DragVector reads in the same call.
    if (phase == kToolPress)
        Press(s, picked);
    float du = 0.0f, dv = 0.0f;
    DragVector(s, picked, &du, &dv);
    DrawPreview(s, picked, du, dv, phase);
    // Follows DragVector, since the move is taken from the current point it has limited.
    if (phase == kToolRelease)
        Release(s, picked);
}

// Orders the corners, so any two opposite ones will do: (300, 40) and (100, 90) give left 100, top
// 40, right 300, bottom 90.
void SetRectFromCorners16(RECT* rectangle, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (!rectangle)
        return;
    rectangle->left = std::min(x1, x2);
    rectangle->right = std::max(x1, x2);
    rectangle->top = std::min(y1, y2);
    rectangle->bottom = std::max(y1, y2);
}
