/*
 * Runs the mouse tools that create rectangles, ovals, multigons, and polygons or curves. The first
 * three are called for the phases of a drag: they draw a rubber shape from ToolDragState.anchor to
 * the cursor and, on release, build an object in the current layer from the recorded release
 * point. The polygon tool acts only on release and then reads mouse and key messages in its own
 * loop until the outline is finished. Geometry is worked out in the two coordinates of the current
 * view plane, with the third held fixed. After a release that passes the opening checks, the tools
 * finish in EndShapeTool, even if nothing was built.
 */
#include "editor/shape_tools.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/plane_geometry.h"
#include "editor/image_view.h"
#include "editor/object_drawing.h"
#include "editor/paint_setup.h"
#include "editor/tool_mouse.h"
#include "framework/document.h"
#include "framework/frame_edit_commands.h"
#include "framework/placeholders.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/draw_utils.h"
#include "model/edit_state.h"
#include "model/grid_snap.h"
#include "model/shape_builders.h"
#include "model/undo_ring.h"
#include "model/view_projection.h"

namespace {

// Falls back to plane 2, the x-z plane, when there are no settings. The plane helpers below treat
// values other than 1 and 3 the same way.
int16_t ViewPlane()
{
    const DesignSettings* s = CurrentDesignSettings();
    return s ? s->viewKind : 2;
}

// The plane's two coordinates of a point and the one it keeps fixed.
void PlaneCoordinates(int16_t plane, const Vector3& p, float* u, float* v, float* fixed)
{
    // In plane 3 the point (1, 2, 3) gives u = 3, v = 2 and fixed = 1.
    if (plane == 1) {
        *u = p.x, *v = p.y, *fixed = p.z;
    } else if (plane == 3) {
        *u = p.z, *v = p.y, *fixed = p.x;
    } else {
        *u = p.x, *v = p.z, *fixed = p.y;
    }
}

// The inverse of PlaneCoordinates: plane 3 with u = 3, v = 2, fixed = 1 gives back (1, 2, 3). A
// change to one mapping needs the same change in the other.
Vector3 FromPlane(int16_t plane, float u, float v, float fixed)
{
    if (plane == 1)
        return Vector3{u, v, fixed};
    if (plane == 3)
        return Vector3{fixed, v, u};
    return Vector3{u, fixed, v};
}

// Adds a half and then cuts toward zero, so 2.6 becomes 3 but -2.6 becomes -2. The limits are
// checked before the cast because converting a float that does not fit is undefined; NaN fails the
// first test and gives -32768.
int16_t Cut16(float v)
{
    const float r = v + 0.5f;
    if (!(r > -32768.0f))
        return -32768;
    if (!(r < 32767.0f))
        return 32767;
    return static_cast<int16_t>(r);
}

// The view's own context, set up for the rubber band by the tool entry points.
struct ViewContext {
    // Holds the context for the length of a scope, so early returns release it too. dc is null
    // without an active view, and users test it before drawing. ActiveImageView must stay the same
    // while the object lives.
    ViewContext() : dc(ActiveImageView ? GetDC(ActiveImageView) : nullptr) {}
    ~ViewContext()
    {
        if (dc)
            ReleaseDC(ActiveImageView, dc);
    }
    HDC dc;
};

// The ends are taken by value because the projection writes its results back into them.
void RubberLine(HDC dc, Vector3 a, Vector3 b)
{
    ProjectSegmentToView(&a.x, &a.y, &a.z, &b.x, &b.y, &b.z, PerspectiveOn);
    MoveToEx(dc, Cut16(a.x), Cut16(a.y), nullptr);
    LineTo(dc, Cut16(b.x), Cut16(b.y));
}

void DrawRubberRectangle(const Vector3& anchor, const Vector3& corner)
{
    ViewContext view;
    if (!view.dc)
        return;
    const int16_t plane = ViewPlane();
    float au, av, fixed, cu, cv, unused;
    PlaneCoordinates(plane, anchor, &au, &av, &fixed);
    PlaneCoordinates(plane, corner, &cu, &cv, &unused);
    // The corner's own depth is ignored and the ring lies at the anchor's. Neighbouring entries
    // differ in one coordinate only, so the lines follow the sides and not a diagonal.
    const Vector3 ring[4] = {FromPlane(plane, au, av, fixed), FromPlane(plane, cu, av, fixed),
                             FromPlane(plane, cu, cv, fixed), FromPlane(plane, au, cv, fixed)};
    for (int i = 0; i < 4; ++i)
        RubberLine(view.dc, ring[i], ring[(i + 1) % 4]);
}

// The ellipse in the box of the two corners as four cubic segments: drawn
// on the view, or copied into the arrays (4 entries each).
bool OvalPath(const Vector3& first, const Vector3& second, Vector3* positions, Vector3* incoming,
              Vector3* outgoing, bool draw)
{
    const int16_t plane = ViewPlane();
    float u1, v1, fixed, u2, v2, unused;
    PlaneCoordinates(plane, first, &u1, &v1, &fixed);
    PlaneCoordinates(plane, second, &u2, &v2, &unused);
    // A temporary full-circle arc supplies the points and tangents. It is deleted at the end,
    // after the values have been copied out.
    DesignObject* arc = BuildArcObject(u1, v1, u2, v2, 0.0f, 360.0f, fixed, plane, 90.0f);
    if (!arc)
        return false;
    ViewContext view;
    int32_t i = 0;
    // A closed path: every point that has a successor, the repeated start left out.
    for (PointRecord* p = arc->firstPoint; p && p->next && i < 4; p = p->next, ++i) {
        if (positions)
            positions[i] = p->position;
        if (incoming)
            incoming[i] = p->incoming;
        if (outgoing)
            outgoing[i] = p->outgoing;
        if (draw && view.dc)
            DrawOutlineSegment(view.dc, arc, p, p->next, 0, nullptr);
    }
    DeleteObject(arc);
    // False when the arc gave fewer than four segments. The arrays may then be partly filled and
    // should not be used.
    return i == 4;
}

// Compares the rounded coordinates, not the distance: 1.4 and 1.6 differ (1 and 2), while 1.6 and
// 2.4 do not (both 2). The tools use it so that a click without a real drag builds no object.
bool DiffersByHalfAUnit(const Vector3& a, const Vector3& b)
{
    return Cut16(a.x) != Cut16(b.x) || Cut16(a.y) != Cut16(b.y) || Cut16(a.z) != Cut16(b.z);
}

// Common ending of the tools, called after the new object is complete so that the stored undo
// state contains it. The state is stored even when the drag built nothing.
void EndShapeTool(const char* label)
{
    // Cleared first because ReleaseCapture sends WM_CAPTURECHANGED at once, and a handler should
    // already see the capture as given up.
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
    if (!KeepToolSelected)
        ResetToSelectTool(true);
    StoreUndoState(TranslateText(label));
    if (ActiveImageView)
        RedrawWindow(ActiveImageView, nullptr, nullptr, RDW_INVALIDATE);
}

// Reads the recorded modifier state, not the keyboard, so a loop of its own has to call
// RecordShiftState to keep it current.
bool ShiftHeld() { return (ToolDragState.modifierFlags & kToolShiftHeld) != 0; }

} // namespace

// Without SHIFT the box is forced square, which makes the oval a circle: the horizontal distance
// sets the other side. With SHIFT the point is used as it is and the oval may have any
// proportions.
Vector3 OvalSecondCorner(int16_t plane, const Vector3& anchor, const Vector3& point, bool shift)
{
    if (shift)
        return point;
    Vector3 corner = point;
    if (plane == 1) {
        corner.y = anchor.y + (point.x - anchor.x);
    } else if (plane == 3) {
        corner.y = anchor.y + (point.z - anchor.z);
    } else {
        const float dx = point.x - anchor.x;
        // When x and z moved in opposite directions the sign is flipped, so the square stays on
        // the cursor's side of the anchor. From anchor (0, 0, 0), the point (10, 0, -4) gives z =
        // -10 and (10, 0, 4) gives z = 10.
        const bool crossed = (point.x < anchor.x && point.z > anchor.z) || (point.x > anchor.x && point.z < anchor.z);
        corner.z = crossed ? anchor.z - dx : anchor.z + dx;
    }
    return corner;
}

void RectangleToolMouse(int32_t, int32_t, float mx, float my, float mz, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return;
    const Vector3 anchor = ToolDragState.anchor;
    // The rubber rectangle is drawn in each phase, the release included, before the phase is
    // tested.
    DrawRubberRectangle(anchor, Vector3{mx, my, mz});
    if (phase != kToolRelease)
        return;
    const Vector3 r = ToolDragState.release;
    // The object is built from the recorded release point; mx, my and mz serve the rubber shape
    // alone.
    if (DiffersByHalfAUnit(anchor, r) && document->currentLayer) {
        const int16_t plane = ViewPlane();
        Vector3 positions[4], tangents[4] = {};
        // From the release corner round to the anchor's opposite one.
        if (plane == 1) {
            // The corners keep the anchor's depth. Anchor (0, 0, 5) and release (10, 4) give (10,
            // 4, 5), (10, 0, 5), (0, 0, 5), (0, 4, 5).
            positions[0] = {r.x, r.y, anchor.z}, positions[1] = {r.x, anchor.y, anchor.z};
            positions[2] = {anchor.x, anchor.y, anchor.z}, positions[3] = {anchor.x, r.y, anchor.z};
        } else if (plane == 3) {
            positions[0] = {anchor.x, r.y, r.z}, positions[1] = {anchor.x, anchor.y, r.z};
            positions[2] = {anchor.x, anchor.y, anchor.z}, positions[3] = {anchor.x, r.y, anchor.z};
        } else {
            positions[0] = {r.x, anchor.y, r.z}, positions[1] = {r.x, anchor.y, anchor.z};
            positions[2] = {anchor.x, anchor.y, anchor.z}, positions[3] = {anchor.x, anchor.y, r.z};
        }
        // The same zeroed array serves as incoming and outgoing tangents, since a rectangle has no
        // curved corners.
        DesignObject* made =
            BuildPolygonObject(positions, nullptr, tangents, tangents, nullptr, nullptr, 4, document->currentLayer, 1);
        if (made)
            InitialisePaintObject(made, 1, -1.0f);
    }
    EndShapeTool("Rectangle Object");
}

void OvalToolMouse(int32_t, int32_t, float mx, float my, float mz, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return;
    const int16_t plane = ViewPlane();
    const Vector3 anchor = ToolDragState.anchor;
    const Vector3 point{mx, my, mz};
    const Vector3 corner = OvalSecondCorner(plane, anchor, point, ShiftHeld());
    // The readout covers only the x extent, and only in plane 2.
    if (plane == 2)
        ShowSizeReadout(ConvertDrawingUnitsToLength(point.x - anchor.x, document->settings, 0));
    OvalPath(anchor, corner, nullptr, nullptr, nullptr, true);
    if (phase != kToolRelease)
        return;
    const Vector3 r = ToolDragState.release;
    if (DiffersByHalfAUnit(anchor, r) && document->currentLayer) {
        Vector3 positions[4] = {}, incoming[4] = {}, outgoing[4] = {};
        // The constraint is applied again to the release point, so the built oval follows the same
        // SHIFT rule as the rubber one.
        const Vector3 second = OvalSecondCorner(plane, anchor, r, ShiftHeld());
        // If the path does not yield four segments, no object is made, but the tool still ends
        // normally.
        if (OvalPath(anchor, second, positions, incoming, outgoing, false)) {
            DesignObject* made = BuildPolygonObject(positions, nullptr, incoming, outgoing, nullptr, nullptr, 4,
                                                    document->currentLayer, 1);
            if (made)
                InitialisePaintObject(made, 2, 0.0f);
        }
    }
    ShowSizeReadout(0.0f);
    EndShapeTool("Oval Object");
}

// The anchor is the centre and the cursor marks one vertex, so a single drag sets both size and
// rotation.
void MultigonToolMouse(int32_t, int32_t, float mx, float my, float mz, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return;
    const int16_t plane = ViewPlane();
    const int16_t sides = document->settings->multigonSides;
    const Vector3 anchor = ToolDragState.anchor;
    float cu, cv, fixed, pu, pv, unused;
    PlaneCoordinates(plane, anchor, &cu, &cv, &fixed);
    PlaneCoordinates(plane, Vector3{mx, my, mz}, &pu, &pv, &unused);
    // Guards the division by the side count below.
    if (sides >= 1) {
        ViewContext view;
        float radius = 0.0f;
        const float start = ComputeDirectionAngle(cu, cv, pu, pv, &radius);
        const float step = 6.2831853f / static_cast<float>(sides);
        std::vector<Vector3> ring;
        // The last vertex comes back to the cursor.
        for (int32_t k = 1; k <= sides; ++k) {
            float du = 0.0f, dv = 0.0f;
            // With six sides the step is about 1.047 radians, and k = 6 adds a full turn, which
            // lands on the cursor's direction again.
            ComputePolarOffset(start + static_cast<float>(k) * step, radius, &du, &dv);
            ring.push_back(FromPlane(plane, cu + du, cv + dv, fixed));
        }
        // At radius zero all the vertices fall on the centre, so there is nothing to draw.
        if (view.dc && radius > 0.0f)
            for (size_t i = 0; i < ring.size(); ++i)
                RubberLine(view.dc, ring[i], ring[(i + 1) % ring.size()]);
    }
    if (phase != kToolRelease)
        return;
    const Vector3 r = ToolDragState.release;
    // A side count from a file below 1 builds nothing.
    if (sides >= 1 && DiffersByHalfAUnit(anchor, r) && document->currentLayer) {
        float ru, rv;
        PlaneCoordinates(plane, r, &ru, &rv, &unused);
        // The helper shape is built in plane coordinates: its x, y and z hold u, v and the fixed
        // depth. FromPlane turns them into model coordinates before the final polygon is made.
        DesignObject* shape = BuildMultigonObject(cu, cv, ru, rv, document->currentLayer, sides, 1, fixed);
        if (shape) {
            std::vector<Vector3> positions, tangents(static_cast<size_t>(sides));
            for (const PointRecord* p = shape->firstPoint; p; p = p->next)
                positions.push_back(FromPlane(plane, p->position.x, p->position.y, p->position.z));
            DeleteObject(shape);
            if (!positions.empty()) {
                // The point count comes from the helper shape and need not equal the side count,
                // so the tangent array is matched to the positions before both are passed on.
                tangents.resize(positions.size());
                DesignObject* made = BuildPolygonObject(positions.data(), nullptr, tangents.data(), tangents.data(),
                                                        nullptr, nullptr, static_cast<int32_t>(positions.size()),
                                                        document->currentLayer, 1);
                if (made)
                    InitialisePaintObject(made, 4, -1.0f);
            }
        }
    }
    EndShapeTool("Multigon Object");
}

namespace {

// Only mouse and key messages are taken while the outline is drawn: a host
// message or WM_QUIT posted meanwhile stays in the queue.
bool TakeMouseOrKey(MSG* message)
{
    // Removes at most one message per call. Key messages are looked at only when no mouse message
    // is waiting.
    return PeekMessageA(message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
           PeekMessageA(message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
}

// Mouse moves, button releases and the keys SHIFT, CONTROL and TAB are not enough to act on. Any
// other key that arrives as WM_KEYDOWN counts like a right click.
bool EndsOrAddsPoint(const MSG& m)
{
    if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK || m.message == WM_RBUTTONDOWN)
        return true;
    return m.message == WM_KEYDOWN && m.wParam != VK_SHIFT && m.wParam != VK_CONTROL && m.wParam != VK_TAB;
}

int32_t PointCount(const DesignObject* o)
{
    int32_t n = 0;
    for (const PointRecord* p = o->firstPoint; p; p = p->next)
        ++n;
    return n;
}

// The list has forward links only, so the last point is found by walking it. The caller makes sure
// there is a first point.
void RemoveLastPoint(DesignObject* o)
{
    PointRecord* last = o->firstPoint;
    while (last && last->next)
        last = last->next;
    RemovePointRecord(o, last);
}

// How near the first click an ending click must be to close the outline. With snapping on it is
// the smaller grid spacing plus one, so spacings of 12 and 20 units give 13; otherwise it is 10.
float ClosingThreshold(const DesignSettings* s)
{
    if (!s->snapOn)
        return 10.0f;
    const float a = ConvertLengthToDrawingUnits(s->snapSpacing[0], s, 0);
    const float b = ConvertLengthToDrawingUnits(s->snapSpacing[1], s, 0);
    return (a > b ? b : a) + 1.0f;
}

} // namespace

// The whole outline is drawn inside this one call, which starts at the first click's release and
// returns only when the outline is finished. A temporary object collects the points, and the
// lasting object is built from copies of them.
void PolygonToolMouse(int32_t, int32_t, float, float, float, int16_t phase)
{
    DocumentRecord* document = CurrentDocument;
    if (phase != kToolRelease || !document || !document->settings || !ActiveImageView)
        return;
    DesignSettings* s = document->settings;
    HWND view = ActiveImageView;
    const bool curve = CurrentToolId == ToolCurve;
    const int16_t plane = s->viewKind;
    LayerRecord* layer = document->currentLayer;
    auto extend = [&](DesignObject* o, const Vector3& p, int16_t mode) {
        return curve ? ExtendCurveObject(o, p.x, p.y, p.z, layer, mode, 1, plane)
                     : ExtendPolylineObject(o, p.x, p.y, p.z, layer, mode, 1);
    };
    const Vector3 start = ToolDragState.release;
    const POINT firstClick = {ToolDragState.releaseX, ToolDragState.releaseY};
    // Without a current layer the outline stays null: the loop and the building are skipped, but
    // the tool still ends properly.
    DesignObject* outline = layer ? extend(nullptr, start, kExtendStart) : nullptr;
    const DWORD doubleClick = static_cast<DWORD>(GetDoubleClickSpeed());
    // vertex is the last fixed point and rubber the free end of the segment on screen. Both must
    // match what was last drawn, or the erase in track misses the old line.
    Vector3 vertex = start, rubber = start;
    POINT cursor = firstClick;
    // True while the last point came from a left click that may turn out to be the first half of a
    // double click.
    bool spare = false;
    // Follows the cursor to a new logical point: the rubber segment is
    // erased and drawn again to the point that SHIFT and the extents allow.
    auto track = [&](POINT now) {
        // Must come before ShiftHeld, which reads what is recorded here.
        RecordShiftState();
        Vector3 p{};
        ScreenToSnappedModelPoint(now.x, now.y, &p, 1, nullptr, 1);
        ClampDragPoint(s, p, &p);
        if (ShiftHeld()) {
            const float du = *(plane == 3 ? &p.z : &p.x) - *(plane == 3 ? &vertex.z : &vertex.x);
            const float dv = *(plane == 2 ? &p.z : &p.y) - *(plane == 2 ? &vertex.z : &vertex.y);
            // SHIFT locks the segment to the axis with the larger movement, and a tie keeps the
            // horizontal one. In plane 2, from (0, 0, 0) to (8, 0, 3), z is set back to 0.
            if (std::fabs(du) >= std::fabs(dv))
                *(plane == 2 ? &p.z : &p.y) = *(plane == 2 ? &vertex.z : &vertex.y);
            else
                *(plane == 3 ? &p.z : &p.x) = *(plane == 3 ? &vertex.z : &vertex.x);
        }
        ViewContext context;
        // Erases with the old end, so it has to run before rubber is replaced. The scroll comes
        // between this erase and the redraw, so the old segment is gone when the view moves.
        if (context.dc)
            DrawProjectedLine(context.dc, vertex.x, vertex.y, vertex.z, rubber.x, rubber.y, rubber.z, 0);
        if (context.dc)
            SetROP2(context.dc, R2_COPYPEN);
        if (AutoScrollImageView(view, now)) {
            POINT device = now;
            // Mouse messages carry client pixels, so the logical position is converted back before
            // posting.
            if (context.dc)
                LPtoDP(context.dc, &device, 1);
            PostMessageA(view, WM_MOUSEMOVE, 0, MAKELPARAM(device.x, device.y));
        }
        if (context.dc) {
            SetROP2(context.dc, R2_NOTXORPEN);
            DrawProjectedLine(context.dc, vertex.x, vertex.y, vertex.z, p.x, p.y, p.z, 0);
        }
        rubber = p;
        cursor = now;
    };
    while (outline) {
        MSG m;
        if (!TakeMouseOrKey(&m)) {
            POINT now;
            GetCursorLogicalPosition(view, &now);
            // The pointer is polled when no message waits. Pressing or letting go of SHIFT with a
            // still mouse also redraws the segment; if nothing changed, the short sleep keeps the
            // loop from using a whole processor.
            if (now.x == cursor.x && now.y == cursor.y && !ShiftStateChanged()) {
                Sleep(1);
                continue;
            }
            track(now);
            continue;
        }
        if (!EndsOrAddsPoint(m))
            continue;
        // A click that came before the loop saw the pointer move (a busy
        // machine hands over moves and clicks together) takes its own point.
        POINT at = m.pt;
        // The message holds screen coordinates; these two steps bring them into the logical units
        // that cursor uses.
        ScreenToClient(view, &at);
        ClientToLogical(view, &at);
        if (at.x != cursor.x || at.y != cursor.y)
            track(at);
        // Nearness is measured on the view from the first click, not in model coordinates.
        const float dx = static_cast<float>(cursor.x - firstClick.x), dy = static_cast<float>(cursor.y - firstClick.y);
        const bool nearStart = std::sqrt(dx * dx + dy * dy) < ClosingThreshold(s);
        const Vector3 previous = vertex;
        vertex = rubber;
        const bool differs = previous.x != vertex.x || previous.y != vertex.y || previous.z != vertex.z;
        // A left click always goes this way. With fewer than two points an ending key or click
        // does too, so an outline cannot be finished before it has a segment.
        if (m.message == WM_LBUTTONDOWN || PointCount(outline) < 2) {
            spare = false;
            // A click that leaves the vertex where it was adds no duplicate point.
            if (differs) {
                extend(outline, vertex, kExtendAddPoint);
                // A double click's first click adds the point its second click ends on.
                spare = m.message == WM_LBUTTONDOWN;
                ViewContext context;
                if (context.dc)
                    DrawDesignObject(context.dc, outline, nullptr, kDrawEveryObject, nullptr);
            }
            continue;
        }
        outline->kind = KindPolyline;
        outline->closed = 0;
        if (nearStart && outline->firstPoint) {
            // The double click's first half has already added a point beside the start; closing
            // joins the ends anyway, so that extra point is removed.
            if (spare && m.message == WM_LBUTTONDBLCLK)
                RemoveLastPoint(outline);
            outline->kind = KindPolygon;
            outline->closed = 1;
            ViewContext context;
            if (context.dc) {
                const int oldMode = SetROP2(context.dc, R2_COPYPEN);
                HPEN white = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
                HGDIOBJ old = white ? SelectObject(context.dc, white) : nullptr;
                // Paints over the last segment in white, copying instead of inverting. It needs
                // the previous vertex, as vertex has already moved to the rubber end.
                DrawProjectedLine(context.dc, previous.x, previous.y, previous.z, rubber.x, rubber.y, rubber.z, 0);
                if (old)
                    SelectObject(context.dc, old);
                if (white)
                    DeleteObject(white);
                SetROP2(context.dc, oldMode);
            }
        }
        extend(outline, vertex, kExtendFinish);
        break;
    }
    if (outline) {
        // Counted after the finishing call, since that call works on the same outline.
        const int32_t n = PointCount(outline);
        std::vector<Vector3> positions, incoming, outgoing;
        for (const PointRecord* p = outline->firstPoint; p; p = p->next) {
            positions.push_back(p->position);
            incoming.push_back(p->incoming);
            outgoing.push_back(p->outgoing);
        }
        const bool closed = outline->closed != 0;
        DesignObject* made = nullptr;
        if (n >= 2)
            made = closed ? BuildPolygonObject(positions.data(), nullptr, incoming.data(), outgoing.data(), nullptr,
                                               nullptr, n, layer, 1)
                          : BuildPolylineObject(positions.data(), nullptr, incoming.data(), outgoing.data(), nullptr,
                                                nullptr, n, layer, 1);
        if (made) {
            // Curves are initialised with 7 and straight outlines with 3, whether open or closed.
            InitialisePaintObject(made, curve ? 7 : 3, -1.0f);
            // In these two modes an open outline is marked closed as well, after initialisation.
            if (CurrentEditingMode == ModeReplicate || CurrentEditingMode == ModeMaterial)
                made->closed = 1;
        }
        // Safe to delete here because the vectors hold copies of its points and tangents.
        DeleteObject(outline);
        InvalidateRect(view, nullptr, FALSE);
    }
    // The second click of the closing double click starts nothing.
    const DWORD finished = GetTickCount();
    MSG m;
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
    // 32. Mouse and key messages arriving during the wait are discarded.
    while (GetTickCount() - finished < doubleClick) {
        if (!TakeMouseOrKey(&m))
            Sleep(1);
    }
    EndShapeTool("Polygon/Spline Object");
}
