/*
 * Turns a press, its moves and the release on the image view into model points and passes them to
 * the current tool's handler with a phase. Each of the three entry points prepares the view's
 * context, converts and clamps the cursor point, stores it in ToolDragState, draws the crosshair,
 * dispatches, and then restores the context. The press has to come first, since it sets the anchor
 * and centre that the later steps measure from. DragPick is only read here, so the pick must be
 * settled before the press arrives.
 */
#include "editor/tool_mouse.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "editor/image_view.h"
#include "editor/object_click.h"
#include "editor/object_drawing.h"
#include "editor/picking.h"
#include "editor/select_tool.h"
#include "editor/selection.h"
#include "editor/shape_tools.h"
#include "framework/document.h"
#include "framework/placeholders.h"
#include "framework/units_zoom.h"
#include "model/edit_state.h"
#include "model/view_projection.h"

// Carries the drag between calls: a move without a fresh press would clamp against the anchor of
// an earlier drag.
ToolDragRecord ToolDragState = {};
// Updated before the Ready check, so mouse events are traced even when no document is open.
ToolMouseTrace LastToolMouse = {};


namespace {


// The rubber-band state of the view's own context: every change stays in it
// between fetches, so each entry point puts back what it set.
struct RubberBandPen {
    int oldMode = R2_COPYPEN;
    HPEN pen = nullptr;
    HGDIOBJ oldPen = nullptr;
};

// Pair each call with RestoreViewContext, which also deletes the pen. Without a view the null
// handles in the result make the restore do nothing.
RubberBandPen PrepareViewContext()
{
    RubberBandPen state;
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (!dc)
        return state;
    // In this mode drawing the same line twice brings the old pixels back, so a shape is erased by
    // repeating it at its previous place.
    state.oldMode = SetROP2(dc, R2_NOTXORPEN);
    state.pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    if (state.pen)
        state.oldPen = SelectObject(dc, state.pen);
    ReleaseDC(ActiveImageView, dc);
    return state;
}

void RestoreViewContext(const RubberBandPen& state)
{
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (dc) {
        SetROP2(dc, state.oldMode);
        // The old pen goes back before the red one is deleted, because GDI does not delete a pen
        // that is still selected.
        if (state.oldPen)
            SelectObject(dc, state.oldPen);
        ReleaseDC(ActiveImageView, dc);
    }
    if (state.pen)
        DeleteObject(state.pen);
}

bool Ready()
{
    return CurrentDocument && CurrentDocument->settings;
}

// A hit without an object counts as nothing picked, so DragPick.object may be dereferenced once
// this returns false.
bool NothingPicked() { return !DragPick.hit || !DragPick.object; }

// Reads the document's settings unchecked, so callers pass Ready first. A picked object leaves the
// point unclamped.
void ClampUnlessPicked(const Vector3& anchor, Vector3* p)
{
    if (NothingPicked())
        ClampDragPoint(CurrentDocument->settings, anchor, p);
}

// The snapped model point of a view point, clamped against the anchor when
// nothing is picked.
Vector3 SnappedDragPoint(int32_t x, int32_t y, const Vector3* anchor)
{
    Vector3 p{};
    ScreenToSnappedModelPoint(x, y, &p, 1, &DragPick, 1);
    // On the press there is no anchor yet, so the point serves as its own.
    ClampUnlessPicked(anchor ? *anchor : p, &p);
    return p;
}

// Measures in x and y only; the depth is ignored and the distance is thrown away.
float AngleFromCentre(const Vector3& p)
{
    float distance = 0.0f;
    return ComputeDirectionAngle(ToolDragState.centreX, ToolDragState.centreY, p.x, p.y, &distance);
}

void Crosshair(const Vector3& p)
{
    if (CrosshairOption)
        DrawViewCrosshair(p.x, p.y);
}

bool InRange(int16_t t, int16_t low, int16_t high) { return t >= low && t <= high; }

// The host's tools that are accepted but do nothing; a few store their
// sub-mode first.
bool IsEmptyHostTool(int16_t t)
{
    return InRange(t, ToolHost7000, ToolHost7004) || InRange(t, ToolCamera, ToolEyeCenterReset) ||
           InRange(t, ToolHost7059, ToolHost7064) || t == ToolDropper || t == ToolDropperToo ||
           InRange(t, ToolHost7100, ToolHost7117) || InRange(t, ToolHost7200, ToolHost7211) ||
           InRange(t, ToolFinger3D, ToolHost7309) || InRange(t, ToolHost7400, ToolHost7407) ||
           InRange(t, ToolHost7500, ToolHost7513) || InRange(t, ToolHost7600, ToolHost7605);
}

int16_t ToolChoiceA = 0;
int16_t ToolChoiceB = 0;

void StoreHostToolChoices(int16_t t, DesignSettings* s)
{
    // Indexed by the tool's offset from ToolFinger3D, with the first two swapped: offset 0 stores
    // 2, offset 1 stores 1, offset 2 stores 3. ToolHost7309 lies outside the run and takes the
    // last entry, 7.
    static const int16_t kSubModes[7] = {2, 1, 3, 4, 5, 6, 7};
    if (InRange(t, ToolFinger3D, ToolHost7305))
        s->toolSubMode = kSubModes[t - ToolFinger3D];
    else if (t == ToolHost7309)
        s->toolSubMode = kSubModes[6];
    if (t == ToolHost7059 || t == ToolHost7604)
        ToolChoiceA = 1;
    else if (t == ToolHost7060 || t == ToolHost7605)
        ToolChoiceA = 2;
    if (t == ToolHost7061 || t == ToolHost7602)
        ToolChoiceB = 1;
    else if (t == ToolHost7062 || t == ToolHost7603)
        ToolChoiceB = 2;
}

} // namespace

void RecordShiftState()
{
    // The top bit of the result means the key is down, which makes the signed value negative.
    if (GetAsyncKeyState(VK_SHIFT) < 0)
        ToolDragState.modifierFlags |= kToolShiftHeld;
    else
        ToolDragState.modifierFlags &= ~kToolShiftHeld;
}

// Compares the live key with the last recorded one, so pressing or letting go of SHIFT updates the
// drag even while the mouse stands still.
bool ShiftStateChanged()
{
    const bool down = GetAsyncKeyState(VK_SHIFT) < 0;
    const bool recorded = (ToolDragState.modifierFlags & kToolShiftHeld) != 0;
    return down != recorded;
}

// Undoes the view's projection in steps: find a depth, remove perspective, rotate back from the
// view, remove zoom, then snap. Without settings or an output point it returns at once and leaves
// the output as it was, so callers start from a zero vector.
void ScreenToSnappedModelPoint(int32_t x, int32_t y, Vector3* out, uint8_t snap, const PickResult* pick,
                               uint8_t undoZoom)
{
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || !out)
        return;
    out->x = static_cast<float>(x);
    out->y = static_cast<float>(y);
    if (pick && pick->hit && pick->object) {
        // The view kind picks which hit coordinate fixes the plane: 1 takes z, 2 takes y, 3 takes
        // x. For other kinds the depth keeps the value the caller passed in.
        const float corner = s->viewKind == 1 ? pick->hitZ : s->viewKind == 2 ? pick->hitY
                             : s->viewKind == 3 ? pick->hitX : 0.0f;
        if (s->viewKind >= 1 && s->viewKind <= 3)
            out->z = ComputeDepthOnPlane(out->x, out->y, corner);
    } else {
        out->z = ComputePlaneDepth(out->x, out->y, PicturePlane.a, PicturePlane.b, PicturePlane.c, PicturePlane.d);
    }
    if (PerspectiveOn)
        RemovePerspective(&out->x, &out->y, &out->z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
    RotateFromView(&out->x, &out->y, &out->z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                   ViewOrigin.x, ViewOrigin.y, ViewOrigin.z);
    if (undoZoom) {
        out->x = RemoveZoom(out->x);
        out->y = RemoveZoom(out->y);
        out->z = RemoveZoom(out->z);
    }
    if (CurrentToolId == ToolNone)
        return;
    // Snapping comes last, after the optional zoom removal, because rotating or scaling afterwards
    // would move the point off the grid.
    if (s->snapOn && CurrentToolId != ToolEndsOnCommand && CurrentToolId != ToolLiveViewCross && snap)
        SnapPointToGrid(s, &out->x, &out->y, &out->z);
}

void ToolMouseDown(int32_t x, int32_t y)
{
    LastToolMouse = ToolMouseTrace{};
    LastToolMouse.downX = x;
    LastToolMouse.downY = y;
    if (!Ready())
        return;
    ToolDragRecord& d = ToolDragState;
    d.scrolled = 0;
    d.pressX = x;
    d.pressY = y;
    d.readoutConstant = 128;
    RecordShiftState();
    if (GetAsyncKeyState(VK_CONTROL) < 0)
        d.modifierFlags |= kToolControlAtPress;
    else
        d.modifierFlags &= ~kToolControlAtPress;
    const RubberBandPen pen = PrepareViewContext();
    const Vector3 p = SnappedDragPoint(x, y, nullptr);
    d.anchor = d.pressCopy = d.current = p;
    // With nothing picked the centre stays at the model origin, and the drag's angles are measured
    // around that.
    d.centreX = d.centreY = 0.0f;
    if (!NothingPicked())
        GetObjectCentre(DragPick.object, &d.centreX, &d.centreY);
    d.pressAngle = d.currentAngle = AngleFromCentre(p);
    Crosshair(p);
    DispatchToolMouse(x, y, p.x, p.y, p.z, kToolPress);
    // Asks the first move to close the typed coordinates; that move clears the flag, so it happens
    // once per press.
    d.typedCoordinatesPending = 1;
    RestoreViewContext(pen);
}

// Dispatches up to two drag steps, first at the previous position and then at the new one, so a
// handler can erase its old shape before drawing the next.
void ToolMouseMove(int32_t x, int32_t y, int32_t previousX, int32_t previousY, int32_t, int32_t)
{
    ++LastToolMouse.moves;
    LastToolMouse.lastX = x;
    LastToolMouse.lastY = y;
    if (!Ready())
        return;
    ToolDragRecord& d = ToolDragState;
    const Vector3 q = SnappedDragPoint(previousX, previousY, &d.anchor);
    if (d.typedCoordinatesPending) {
        CloseTypedCoordinates();
        d.typedCoordinatesPending = 0;
    }
    const Vector3 n = SnappedDragPoint(x, y, &d.anchor);
    // A resting mouse does nothing unless SHIFT changed or the last step scrolled; after a scroll
    // the drag goes on without mouse movement.
    if (x == previousX && y == previousY && !ShiftStateChanged() && !d.scrolled)
        return;
    const RubberBandPen pen = PrepareViewContext();
    d.current = q;
    d.currentAngle = AngleFromCentre(q);
    // The scroll repaints with the view's ordinary raster operation.
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (dc)
        SetROP2(dc, pen.oldMode);
    d.stepScrolled = AutoScrollImageView(ActiveImageView, POINT{x, y}) ? 1 : 0;
    if (dc) {
        SetROP2(dc, R2_NOTXORPEN);
        ReleaseDC(ActiveImageView, dc);
    }
    // The step at the old position runs only if neither this move nor the last one scrolled. When
    // the last one scrolled and this one did not, the whole view is repainted instead.
    if (!d.stepScrolled) {
        if (d.scrolled) {
            RedrawWindow(ActiveImageView, nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE);
        } else {
            Crosshair(q);
            DispatchToolMouse(previousX, previousY, q.x, q.y, q.z, kToolDrag);
        }
    }
    // Recorded between the two dispatches, so the step at the old position still runs with the
    // SHIFT state of the previous move.
    RecordShiftState();
    d.current = n;
    d.currentAngle = AngleFromCentre(n);
    Crosshair(n);
    DispatchToolMouse(x, y, n.x, n.y, n.z, kToolDrag);
    d.scrolled = d.stepScrolled;
    RestoreViewContext(pen);
}

void ToolMouseUp(int32_t x, int32_t y, int32_t, int32_t, int32_t, int32_t)
{
    LastToolMouse.upX = x;
    LastToolMouse.upY = y;
    LastToolMouse.up = 1;
    if (!Ready())
        return;
    ToolDragRecord& d = ToolDragState;
    d.scrolled = 0;
    d.releaseX = x;
    d.releaseY = y;
    const RubberBandPen pen = PrepareViewContext();
    const Vector3 r = SnappedDragPoint(x, y, &d.anchor);
    d.release = r;
    // The drag ends where the button went up, on every axis: a release that
    // came before the loop polled the last move still carries that move.
    d.current = r;
    d.currentAngle = AngleFromCentre(r);
    Crosshair(r);
    DispatchToolMouse(x, y, r.x, r.y, r.z, kToolRelease);
    // Stored after the dispatch, so the release handler runs before these take the new drag's
    // ends.
    d.lastFrom = d.anchor;
    d.lastTo = r;
    RestoreViewContext(pen);
}

// Chooses the handler from the current tool and the pick, afresh in each phase. The settings are
// marked modified before the tool is looked at, so even ToolNone sets the mark.
void DispatchToolMouse(int32_t x, int32_t y, float mx, float my, float mz, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return;
    document->settings->modified = 1;
    if (CurrentToolId == ToolNone)
        return;
    int16_t t = CurrentToolId;
    DesignObject* picked = NothingPicked() ? nullptr : DragPick.object;
    if (picked && !UsesPointLevelEditing(t, picked)) {
        // A library object is judged by its first child, if it has one, while the block-group test
        // looks at the library object itself.
        const DesignObject* effective = picked;
        bool blockGroup = false;
        if (picked->kind == KindLibraryObject) {
            blockGroup = picked->subKind == kSubKindGroupWithBlock;
            if (picked->firstChild)
                effective = picked->firstChild;
        }
        const int16_t k = effective->kind;
        if (DragPick.boxHandleHit && t == ToolSelect && k != KindLine && k != KindPlant && k != 115 && k != 125 &&
            effective->subKind != kSubKindUnscaled && !blockGroup) {
            document->temporaryObjectState = 9;
            // Changes only the local tool: dragging a box handle with the select tool resizes, and
            // CurrentToolId stays ToolSelect.
            t = ToolResize;
        }
    }
    switch (t) {
    case ToolSelect:
    case ToolSelectAlike:
        if (picked) {
            // The material handle wins over moving. A picked picture without that handle is left
            // where it is, and no marquee starts on it.
            if (DragPick.materialHandle)
                MaterialHandleDrag(x, y, mx, my, mz, phase);
            else if (picked->kind != KindPicture)
                MoveSelectionDrag(x, y, mx, my, mz, phase);
        } else {
            MarqueeSelectDrag(x, y, mx, my, mz, phase);
        }
        return;
    case ToolRotate:
        // With an object picked, rotation does nothing at this point; only a press on empty space
        // starts a marquee.
        if (!picked)
            MarqueeSelectDrag(x, y, mx, my, mz, phase);
        return;
    case ToolResize:
        if (picked)
            ResizeSelectionDrag(x, y, mx, my, mz, phase);
        else
            MarqueeSelectDrag(x, y, mx, my, mz, phase);
        return;
    case ToolEndsOnCommand: case ToolHost204: case ToolHost205: case ToolHost206: case ToolHost207:
    case ToolHost208: case ToolHost211: case ToolLiveViewCross:
        return;
    case ToolRectangle:
        RectangleToolMouse(x, y, mx, my, mz, phase);
        return;
    case ToolOval:
        OvalToolMouse(x, y, mx, my, mz, phase);
        return;
    case ToolPolygon:
    case ToolCurve:
        PolygonToolMouse(x, y, mx, my, mz, phase);
        return;
    case ToolMultigon:
        MultigonToolMouse(x, y, mx, my, mz, phase);
        return;
    default:
        break;
    }
    if (IsEmptyHostTool(t)) {
        StoreHostToolChoices(t, document->settings);
        return;
    }
    // Reached only by tools without a case above that are not empty host tools: their press and
    // drag do nothing, and the release ends the operation.
    if (phase == kToolRelease) {
        EndToolOperation();
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to the window losing the
        // capture, so a handler for it already finds the flag at 0.
        ImageViewMouseCaptured = 0;
        ReleaseCapture();
    }
}
