/*
 * Draws selection feedback straight onto the active image view with GDI, leaving the rendered
 * picture itself untouched. Model coordinates are rotated or projected into view units, rounded by
 * Nearest and handed to GDI calls. DrawLayerSelectionMarks walks the visible layers and
 * DrawObjectMarks descends through child objects, choosing between point handles and marks for the
 * whole object. The public drawing functions fetch the view's context themselves, except
 * DrawBoxOutlineInverted, which draws into the one it is given. The inverted outlines erase
 * themselves when drawn again, which works only if the view and the object have not changed
 * between the two calls.
 */
#include "editor/selection_marks.h"

#include <algorithm>
#include <cmath>

#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "editor/picking.h"
#include "editor/selection.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/transforms.h"
#include "model/view_projection.h"

namespace {

// The active view's own context: its window origin is what maps the view's
// logical units to pixels.
HDC ViewContext() { return ActiveImageView ? GetDC(ActiveImageView) : nullptr; }

// Pairs with ViewContext and names the same global window, so ActiveImageView must not change
// between the two calls. A null context is accepted.
void ReleaseViewContext(HDC dc)
{
    if (dc)
        ReleaseDC(ActiveImageView, dc);
}

// The tilt is compared exactly, so 89.9 degrees is not a plan view, and neither is a straight-down
// view with perspective on.
bool IsPlanView() { return ViewTilt == 90.0f && !PerspectiveOn; }

// Rounds halves away from zero, so 12.5 gives 13 and -12.5 gives -13. The range is tested before
// the conversion because lround has no defined result for values that do not fit. The negated
// comparisons also catch NaN, which ends up as -30000.
int32_t Nearest(float v)
{
    if (!(v > -30000.0f) || !(v < 30000.0f))
        return v > 0 ? 30000 : -30000;
    return static_cast<int32_t>(std::lround(v));
}

// Turns one model point into view units and fills a square around it. The coordinates are by-value
// copies because RotateIntoView overwrites them.
void HandleBoxAt(HDC dc, float x, float y, float z)
{
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    const int32_t cx = Nearest(x), cy = Nearest(y);
    // FillRect leaves out the right and bottom edges, so the square is 7 units wide and centred:
    // cx = 100 fills 97 to 103.
    const RECT box = {cx - 3, cy - 3, cx + 4, cy + 4};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    if (red) {
        FillRect(dc, &box, red);
        DeleteObject(red);
    } else {
        // Without a brush the handle still shows, as an inverted square.
        InvertRect(dc, &box);
    }
}

// Drops the whole segment when an end lies 30000 or more units out, or is NaN. Clamping just that
// end, as Nearest would, would change the slope of the line.
void ProjectedLine(HDC dc, float x1, float y1, float z1, float x2, float y2, float z2)
{
    ProjectSegmentToView(&x1, &y1, &z1, &x2, &y2, &z2, PerspectiveOn);
    for (float v : {x1, y1, x2, y2})
        if (!(std::fabs(v) < 30000.0f))
            return;
    MoveToEx(dc, Nearest(x1), Nearest(y1), nullptr);
    LineTo(dc, Nearest(x2), Nearest(y2));
}

// Point-level objects and lines show a handle at each selected point and pass the call on to their
// children. Other objects get marks for their whole box if selected, and their children are not
// visited.
void DrawObjectMarks(HDC dc, const DesignObject* object)
{
    if (UsesPointLevelEditing(ReadCurrentToolId(), object) || object->kind == KindLine) {
        // Labels and pictures get no point handles here, but their children are still walked.
        if (object->kind != KindLabel && object->kind != KindPicture)
            for (const PointRecord* p = object->firstPoint; p; p = p->next)
                if (p->selected)
                    HandleBoxAt(dc, p->position.x, p->position.y, p->position.z);
        for (const DesignObject* c = object->firstChild; c; c = c->next)
            DrawObjectMarks(dc, c);
    } else if (IsObjectSelected(object)) {
        DrawObjectSelectionMarks(object);
    }
    // Applies to both branches above. Handle 0 asks for the frame with its full set of grips.
    if (IsObjectSelected(object))
        DrawMaterialFrame(object, 0);
}

// The frame of a material object in view units: lower edge start, end,
// upper edge start, end, centre, and the smaller side.
struct FramePoints {
    // Indices run round the frame: 0 and 1 are the minZ edge, 2 and 3 the maxZ edge, so (i + 1) %
    // 4 is the neighbouring corner.
    float u[4], v[4];
    // The centre and the smaller side come from the projected box before scale and offset are
    // applied; rotation is in radians.
    float cu, cv, smaller, rotation;
};

// Projects the box's four corners at minY, measures their bounds in the view, then applies the
// object's own scale, offset and rotation to the corners.
FramePoints MaterialFramePoints(const DesignObject* object)
{
    FramePoints f{};
    const ModelBox& b = object->modelBox;
    const float corners[4][2] = {{b.minX, b.minZ}, {b.maxX, b.minZ}, {b.maxX, b.maxZ}, {b.minX, b.maxZ}};
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0], y = b.minY, z = corners[i][1];
        RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                       ViewOrigin.y, ViewOrigin.z, 1);
        if (PerspectiveOn)
            ApplyPerspective(&x, &y, &z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
        f.u[i] = x;
        f.v[i] = y;
    }
    const float left = std::min({f.u[0], f.u[1], f.u[2], f.u[3]});
    const float right = std::max({f.u[0], f.u[1], f.u[2], f.u[3]});
    const float top = std::min({f.v[0], f.v[1], f.v[2], f.v[3]});
    const float bottom = std::max({f.v[0], f.v[1], f.v[2], f.v[3]});
    f.cu = (left + right) / 2;
    f.cv = (top + bottom) / 2;
    f.smaller = std::min(right - left, bottom - top);
    // A stored scale of zero counts as 1, since the lower edge is divided by it below.
    const float scale = object->shapeParams[3] != 0.0f ? object->shapeParams[3] : 1.0f;
    const float offset = ApplyZoom(object->shapeParams[0]);
    f.rotation = object->shapeParams[2] * kRadiansPerDegreeFloat;
    for (int i = 0; i < 4; ++i) {
        // Only the lower edge is scaled, so the frame can become a trapezium. With cu = 100, a
        // corner at 60 and scale 2, the corner moves to 100 + (60 - 100) / 2 = 80.
        if (i < 2)
            f.u[i] = f.cu + (f.u[i] - f.cu) / scale;
        // The shift moves the corners but not cu, so the rotation that follows still turns about
        // the unshifted centre.
        f.u[i] -= offset;
        RotatePointAbout(&f.u[i], &f.v[i], f.cu, f.cv, f.rotation);
    }
    return f;
}

// Draws with a solid pen and a brush of the colours selected for the call.
template <typename Draw>
void WithPenAndBrush(HDC dc, COLORREF fill, COLORREF outline, Draw&& draw)
{
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    HGDIOBJ oldBrush = brush ? SelectObject(dc, brush) : nullptr;
    HGDIOBJ oldPen = pen ? SelectObject(dc, pen) : nullptr;
    draw();
    // The previous objects go back before the deletes, because GDI does not delete a pen or brush
    // that is still selected. If creating one failed, the context's current one was used and there
    // is nothing to restore.
    if (oldPen)
        SelectObject(dc, oldPen);
    if (oldBrush)
        SelectObject(dc, oldBrush);
    if (pen)
        DeleteObject(pen);
    if (brush)
        DeleteObject(brush);
}

void Circle(HDC dc, float u, float v, COLORREF fill, COLORREF outline)
{
    const int32_t x = Nearest(u), y = Nearest(v);
    // Ellipse excludes the right and bottom of its bounds, so the circle spans 9 units centred on
    // x: x = 50 covers 46 to 54.
    WithPenAndBrush(dc, fill, outline, [&] { Ellipse(dc, x - 4, y - 4, x + 5, y + 5); });
}

void Line(HDC dc, float u1, float v1, float u2, float v2, COLORREF colour, bool solid)
{
    // The width must stay 1, since GDI draws a PS_DOT pen as dots only at that width.
    HPEN pen = CreatePen(solid ? PS_SOLID : PS_DOT, 1, colour);
    HGDIOBJ old = pen ? SelectObject(dc, pen) : nullptr;
    MoveToEx(dc, Nearest(u1), Nearest(v1), nullptr);
    LineTo(dc, Nearest(u2), Nearest(v2));
    if (old)
        SelectObject(dc, old);
    if (pen)
        DeleteObject(pen);
}

} // namespace


HWND__* AttributePaneWindow = nullptr;

// Only invalidates, so the painting follows with the pane's next paint message. The summary passed
// in is not read.
void RedrawAttributePane(const AttributeSummary*)
{
    if (CurrentDocument && AttributePaneWindow)
        RedrawWindow(AttributePaneWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void DrawPointHandle(const PointRecord* point)
{
    // A picture's points get no handle, in line with DrawObjectMarks. A point without an owner
    // still gets one.
    if (!point || (point->owner && point->owner->kind == KindPicture))
        return;
    HDC dc = ViewContext();
    if (!dc)
        return;
    HandleBoxAt(dc, point->position.x, point->position.y, point->position.z);
    ReleaseViewContext(dc);
}

// Outlines the box and puts handles on its corners: four when one axis is flat or the view is a
// plan view, otherwise eight. The axes are tested in the order x, z, y and the first flat one
// decides.
void DrawObjectSelectionMarks(const DesignObject* object)
{
    if (!object)
        return;
    HDC dc = ViewContext();
    if (!dc)
        return;
    const ModelBox& b = object->modelBox;
    // These kinds get no box outline, and handles only when one of their axes is flat.
    const bool flatKinds = IsShapedPaintRegion(object) || object->kind == KindText2 || object->kind == KindTextBox;
    if (!flatKinds)
        DrawBoxOutlineInverted(dc, &b);
    // Compares whole parts, so 10.2 and 10.9 count as flat while 9.9 and 10.1 do not.
    // DrawBoxOutlineInverted tests exact equality instead, so a box can have four handles and
    // still a full twelve-edge outline.
    auto same = [](float a, float c) { return std::trunc(a) == std::trunc(c); };
    if (same(b.minX, b.maxX)) {
        HandleBoxAt(dc, b.minX, b.minY, b.minZ);
        HandleBoxAt(dc, b.minX, b.maxY, b.minZ);
        HandleBoxAt(dc, b.minX, b.maxY, b.maxZ);
        HandleBoxAt(dc, b.minX, b.minY, b.maxZ);
    } else if (same(b.minZ, b.maxZ)) {
        HandleBoxAt(dc, b.minX, b.minY, b.minZ);
        HandleBoxAt(dc, b.maxX, b.minY, b.minZ);
        HandleBoxAt(dc, b.maxX, b.maxY, b.minZ);
        HandleBoxAt(dc, b.minX, b.maxY, b.minZ);
    } else if (same(b.minY, b.maxY)) {
        HandleBoxAt(dc, b.minX, b.minY, b.minZ);
        HandleBoxAt(dc, b.maxX, b.minY, b.minZ);
        HandleBoxAt(dc, b.maxX, b.minY, b.maxZ);
        HandleBoxAt(dc, b.minX, b.minY, b.maxZ);
    } else if (!flatKinds) {
        // The plan view looks along y: its four corners span x and z.
        const bool plan = IsPlanView();
        for (int i = 0; i < (plan ? 4 : 8); ++i) {
            // Corners 0 to 3 lie at minZ and 4 to 7 at maxZ, each group going round in x and y.
            // Corner 6, for example, is across and upper (6 % 4 = 2), which gives maxX, maxY,
            // maxZ.
            const bool across = i == 1 || i == 2 || i == 5 || i == 6;
            const bool upper = i % 4 >= 2;
            if (plan)
                HandleBoxAt(dc, across ? b.maxX : b.minX, b.minY, upper ? b.maxZ : b.minZ);
            else
                HandleBoxAt(dc, across ? b.maxX : b.minX, upper ? b.maxY : b.minY, i >= 4 ? b.maxZ : b.minZ);
        }
    }
    ReleaseViewContext(dc);
}

void DrawLayerSelectionMarks(LayerRecord* firstLayer, const RECT* area)
{
    if (!area)
        return;
    HDC dc = ViewContext();
    if (!dc)
        return;
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        if (layer->visible)
            for (const DesignObject* o = layer->firstObject; o; o = o->next)
                DrawObjectMarks(dc, o);
    ReleaseViewContext(dc);
}

// The handle picks what is emphasised: 1 and 2 the outer frame with its corner circles, 3 and 4
// the centre line with its end circles, 5 the rotation arrow. 0 shows all grips over dotted lines,
// and other values leave just the dotted lines.
void DrawMaterialFrame(const DesignObject* object, int32_t handle)
{
    if (!ShowsMaterialFrame(object))
        return;
    HDC dc = ViewContext();
    if (!dc)
        return;
    const FramePoints f = MaterialFramePoints(object);
    // Copy mode makes the colours come out as given, whatever drawing mode the context carried in.
    const int oldMode = SetROP2(dc, R2_COPYPEN);
    Line(dc, (f.u[0] + f.u[1]) / 2, (f.v[0] + f.v[1]) / 2, (f.u[2] + f.u[3]) / 2, (f.v[2] + f.v[3]) / 2,
         RGB(192, 192, 0), handle == 3 || handle == 4);
    for (int i = 0; i < 4; ++i)
        Line(dc, f.u[i], f.v[i], f.u[(i + 1) % 4], f.v[(i + 1) % 4], RGB(0, 192, 0), handle == 1 || handle == 2);
    if (handle >= 0 && handle <= 2) {
        Circle(dc, f.u[0], f.v[0], RGB(0, 255, 0), RGB(0, 192, 0));
        Circle(dc, f.u[1], f.v[1], RGB(0, 255, 0), RGB(0, 192, 0));
    }
    if (handle == 0 || handle == 3 || handle == 4) {
        Circle(dc, (f.u[0] + f.u[1]) / 2, (f.v[0] + f.v[1]) / 2, RGB(255, 255, 0), RGB(192, 192, 0));
        Circle(dc, (f.u[2] + f.u[3]) / 2, (f.v[2] + f.v[3]) / 2, RGB(255, 255, 0), RGB(192, 192, 0));
    }
    if (handle == 0 || handle == 5) {
        // The added quarter turn sets the shaft at right angles to the short crossbar. For a
        // smaller side of 100 the shaft is 20 long, the crossbar reaches 5 to each side, and the
        // arrowhead runs from 20 to 29 with a half width of 4.
        const float along = f.rotation + 1.5707964f;
        float su = 0, sv = 0, bu = 0, bv = 0, tu = 0, tv = 0, au = 0, av = 0;
        ComputePolarOffset(along, 0.2f * f.smaller, &su, &sv);
        ComputePolarOffset(f.rotation, 0.05f * f.smaller, &bu, &bv);
        ComputePolarOffset(along, 0.2f * f.smaller + 9.0f, &tu, &tv);
        ComputePolarOffset(f.rotation, 4.0f, &au, &av);
        Line(dc, f.cu, f.cv, f.cu + su, f.cv + sv, RGB(0, 0, 192), true);
        Line(dc, f.cu - bu, f.cv - bv, f.cu + bu, f.cv + bv, RGB(0, 0, 192), true);
        const POINT tip[3] = {{Nearest(f.cu + tu), Nearest(f.cv + tv)},
                              {Nearest(f.cu + su + au), Nearest(f.cv + sv + av)},
                              {Nearest(f.cu + su - au), Nearest(f.cv + sv - av)}};
        WithPenAndBrush(dc, RGB(0, 0, 255), RGB(0, 0, 192), [&] { Polygon(dc, tip, 3); });
    }
    SetROP2(dc, oldMode);
    ReleaseViewContext(dc);
}

// With a black pen, R2_NOTXORPEN inverts the pixels, so a second identical call restores them. For
// the same reason no edge may be drawn twice within one call.
void DrawBoxOutlineInverted(HDC dc, const ModelBox* box)
{
    if (!dc || !box)
        return;
    const ModelBox& b = *box;
    const int oldMode = SetROP2(dc, R2_NOTXORPEN);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = pen ? SelectObject(dc, pen) : nullptr;
    // A flat box drawn with all twelve edges would lay some of them over each other and cancel
    // them, so it is drawn as a single ring.
    const bool flat = IsPlanView() || b.minX == b.maxX || b.minY == b.maxY || b.minZ == b.maxZ;
    const float xs[2] = {b.minX, b.maxX}, ys[2] = {b.minY, b.maxY}, zs[2] = {b.minZ, b.maxZ};
    auto corner = [&](int i, float* p) {
        p[0] = xs[(i == 1 || i == 2) ? 1 : 0];
        p[1] = ys[i >= 2 ? 1 : 0];
        p[2] = zs[0];
    };
    if (flat) {
        // The rectangle the box spans in its two widest axes.
        float ring[4][3];
        for (int i = 0; i < 4; ++i) {
            const int across = (i == 1 || i == 2) ? 1 : 0, upper = i >= 2 ? 1 : 0;
            // In plan view the last branch applies even if another axis is flat, because x and z
            // are what that view shows.
            if (b.minX == b.maxX && !IsPlanView())
                ring[i][0] = b.minX, ring[i][1] = ys[across], ring[i][2] = zs[upper];
            else if (b.minZ == b.maxZ && !IsPlanView())
                ring[i][0] = xs[across], ring[i][1] = ys[upper], ring[i][2] = b.minZ;
            else
                ring[i][0] = xs[across], ring[i][1] = b.minY, ring[i][2] = zs[upper];
        }
        for (int i = 0; i < 4; ++i) {
            const float* p = ring[i];
            const float* q = ring[(i + 1) % 4];
            ProjectedLine(dc, p[0], p[1], p[2], q[0], q[1], q[2]);
        }
    } else {
        for (int face = 0; face < 2; ++face)
            for (int i = 0; i < 4; ++i) {
                float p[3], q[3];
                corner(i, p);
                corner((i + 1) % 4, q);
                p[2] = q[2] = zs[face];
                ProjectedLine(dc, p[0], p[1], p[2], q[0], q[1], q[2]);
                // The edges joining the two faces are drawn during the first face alone, which
                // makes 4 + 4 + 4 = 12 edges, each once.
                if (face == 0)
                    ProjectedLine(dc, p[0], p[1], zs[0], p[0], p[1], zs[1]);
            }
    }
    if (old)
        SelectObject(dc, old);
    if (pen)
        DeleteObject(pen);
    SetROP2(dc, oldMode);
}

// Joins the points with straight lines and ignores their tangents, so a curved object shows its
// polygon of points. Drawing it again erases it.
void DrawObjectOutlineInverted(const DesignObject* object)
{
    if (!object || !object->firstPoint)
        return;
    HDC dc = ViewContext();
    if (!dc)
        return;
    const int oldMode = SetROP2(dc, R2_NOTXORPEN);
    HPEN pen = CreatePen(PS_SOLID, object->kind == KindHost58 ? 5 : 1, RGB(0, 0, 0));
    HGDIOBJ old = pen ? SelectObject(dc, pen) : nullptr;
    const PointRecord* last = object->firstPoint;
    for (const PointRecord* p = object->firstPoint; p->next; p = p->next) {
        ProjectedLine(dc, p->position.x, p->position.y, p->position.z, p->next->position.x,
                      p->next->position.y, p->next->position.z);
        last = p->next;
    }
    // With a single point the loop does not run and last is still the first point, so no closing
    // line is drawn.
    if (object->closed && last != object->firstPoint)
        ProjectedLine(dc, last->position.x, last->position.y, last->position.z, object->firstPoint->position.x,
                      object->firstPoint->position.y, object->firstPoint->position.z);
    if (old)
        SelectObject(dc, old);
    if (pen)
        DeleteObject(pen);
    SetROP2(dc, oldMode);
    ReleaseViewContext(dc);
}
