/*
 * Draws design objects and whole layers into a device context, or into a metafile while
 * CopyRecording is set. DrawAllLayers orders the layers, DrawLayer walks one of them, and
 * DrawDesignObject chooses a pen, hands the object to the paint-region or outline drawing and
 * recurses into its children. Both kinds of drawing cut segments into pieces that end in
 * DrawProjectedLine, except that dashed paint regions use DrawDashedLine. A closed paint region
 * also gathers its projected points in Collected, which DrawPaintRegion and DrawPaintSegment
 * share, to fill the shape and keep its outline on the object.
 */
#include "editor/object_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/object_kinds.h"
#include "editor/picking.h"
#include "editor/selection.h"
#include "editor/view_drag.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "framework/window_classes.h"
#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/draw_utils.h"
#include "model/layers.h"
#include "model/pen_width.h"
#include "model/transforms.h"
#include "model/view_projection.h"

uint8_t OutlineOnlyDrawing = 0;
uint8_t CrosshairOption = 0;

// The settings' drawing colour is the pen colour of new objects, the
// other-layer colour the view layer's pen colour and the fill background the
// colour that the design-colour reset makes white.
namespace {

constexpr float kLineLimit = 30000.0f;

// Division by 257 maps the 16-bit range exactly onto 8 bits: 65535 becomes 255 and 32896 becomes
// 128.
COLORREF ToColorRef(const Rgb16& c) { return RGB(c.red / 257, c.green / 257, c.blue / 257); }

COLORREF DrawingColour(const DesignSettings* s) { return ToColorRef(s->penColor); }

COLORREF FillBackground(const DesignSettings* s) { return ToColorRef(s->color336); }

// NaN fails both comparisons and so counts as not drawable.
bool Drawable(float v) { return v > -kLineLimit && v < kLineLimit; }

// Half up on every side of zero: a whole-pixel scroll moves every vertex by
// exactly that many pixels, as it moves the photo under the paint.
int32_t Nearest(float v) { return static_cast<int32_t>(std::floor(v + 0.5f)); }

// Only the tangents facing this segment count: the one leaving a and the one entering b. Swapping
// the arguments therefore asks about a different curve.
bool HasTangents(const PointRecord* a, const PointRecord* b)
{
    return a->outgoing.x != 0 || a->outgoing.y != 0 || a->outgoing.z != 0 || b->incoming.x != 0 ||
           b->incoming.y != 0 || b->incoming.z != 0;
}

// The context lines go to: the copy's metafile while a copy is recorded.
HDC LineContext(HDC dc) { return CopyRecording && CopyRecordingContext ? CopyRecordingContext : dc; }

// The segment's two points as the drag's preview moves them.
void PreviewPair(const DesignObject* object, const PointRecord* first, const PointRecord* second,
                 uint32_t flags, const DragState* transform, PointRecord* a, PointRecord* b)
{
    *a = *first;
    *b = *second;
    // Without a drag the plain copies are the result. The object's own points are not touched in
    // either case.
    if (!transform)
        return;
    // Text boxes and labels follow a move or a scale but not a resize or a rotation.
    const bool turns = object->kind != KindTextBox && object->kind != KindLabel;
    // The steps run in a fixed order, each on the result of the one before, so several flags set
    // together combine as move, scale, resize, rotate.
    for (PointRecord* p : {a, b}) {
        if (flags & kDrawPreviewMove)
            PreviewMovePoint(p, flags, transform);
        if (flags & kDrawPreviewScale)
            PreviewScalePoint(p, flags, transform);
        if (turns && (flags & kDrawPreviewResize))
            PreviewResizePoint(p, flags, transform);
        if (turns && (flags & kDrawPreviewRotate))
            PreviewRotatePoint(p, flags, transform);
    }
}

// Walks the pieces of a segment: straight, or a cubic Hermite curve in the
// given number of pieces; each piece's ends are model points.
template <typename Piece>
void ForEachPiece(const PointRecord& a, const PointRecord& b, int32_t pieces, Piece&& piece)
{
    // A segment without tangents is a single piece whatever count was asked for.
    if (!HasTangents(&a, &b)) {
        piece(a.position, b.position);
        return;
    }
    Vector3 previous = a.position;
    // Each piece starts where the last one ended, so the curve has no gaps. Ten pieces evaluate t
    // at 0.1, 0.2 and so on up to 1.
    for (int32_t i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        Vector3 now{};
        EvaluateSegmentPoint(&a, &b, t, &now.x, &now.y, &now.z);
        piece(previous, now);
        previous = now;
    }
}

// The collected outline of the paint region being drawn.
std::vector<int32_t> Collected;
// Set by DrawPaintRegion around its segments; DrawPaintSegment adds points to Collected only while
// this is true.
bool Collecting = false;

void CollectPoint(Vector3 p)
{
    // The projection works on segments, so the point is passed as both ends and the second result
    // is ignored.
    float x = p.x, y = p.y, z = p.z, x2 = p.x, y2 = p.y, z2 = p.z;
    ProjectSegmentToView(&x, &y, &z, &x2, &y2, &z2, PerspectiveOn);
    // The same scaling as DrawProjectedLineToMetafile, so that the fill and the lines of a copy
    // coincide.
    if (CopyRecording) {
        x *= CopyRecordingScale[0];
        y *= CopyRecordingScale[1];
    }
    // A point the view cannot hold goes to the edge, never through a cast.
    auto unit = [](float v) {
        // Written so that NaN lands here too: it becomes 0, while a value too far down becomes
        // -32767.
        if (!(v > -32767.0f))
            return std::isnan(v) ? 0 : -32767;
        return v < 32767.0f ? Nearest(v) : 32767;
    };
    // x and y alternate in one flat list, so the number of points is half its size.
    Collected.push_back(unit(x));
    Collected.push_back(unit(y));
}

// The caller selects the pen and deletes it; the result is null when GDI cannot create one.
HPEN MakeKindPen(const DesignObject* object, const DesignSettings* s, uint32_t flags)
{
    // A pen of width 0 stays one pixel wide under any mapping, and a copy uses it for every kind.
    if (CopyRecording)
        return CreatePen(PS_SOLID, 0, DrawingColour(s));
    const int16_t kind = object->kind;
    // Previews use red. A wall's pen is as wide as the wall, from its thickness in shapeParams[1]
    // after unit conversion and zoom, held to 0..1000 below.
    if (flags & (kDrawInverted | kDrawRubberBand)) {
        int width = 0;
        if (kind == KindWall)
            width = ApplyZoomRounded(
                static_cast<int32_t>(ConvertLengthToDrawingUnits(object->shapeParams[1], s, 0)));
        else if (kind == KindHost54)
            width = 2;
        return CreatePen(PS_SOLID, std::clamp(width, 0, 1000), RGB(255, 0, 0));
    }
    int style = PS_SOLID, width = 1;
    switch (kind) {
    case KindRoof: case KindFillRegion2: case KindStaircase: case KindHost58: case KindPier:
    case KindPostTension: case KindHost129:
        width = 0;
        break;
    case KindPropertyLine: case KindHost113: case KindHost114:
        // GDI draws dashed and dotted pens as solid once they are wider than one pixel, so each
        // styled case sets the width to 0.
        style = PS_DASH, width = 0;
        break;
    case KindPathway: case KindEdging: case KindFence: case KindTerrainRegion: case KindRailing:
    case KindSlopeLine: case KindDuct: case KindSprinkler: case KindSlopeBand:
        style = PS_DOT, width = 0;
        break;
    case KindPaintRegion:
        width = 0;
        style = object->subKind == kSubKindSmoothedOutline ? PS_DOT : PS_SOLID;
        break;
    case KindPicture:
        width = 3;
        break;
    default:
        break;
    }
    return CreatePen(style, width, DrawingColour(s));
}

// Pattern 1 fills with the background, 2 with the drawing colour, and 3 to 8 pick a hatch, so 8
// uses kHatches[5]. Any other pattern gives null, which means no fill.
HBRUSH MakeFillBrush(int16_t pattern, COLORREF drawing, COLORREF background)
{
    static const int kHatches[6] = {HS_FDIAGONAL, HS_BDIAGONAL, HS_DIAGCROSS, HS_HORIZONTAL, HS_VERTICAL,
                                    HS_CROSS};
    if (pattern == 1)
        return CreateSolidBrush(background);
    if (pattern == 2)
        return CreateSolidBrush(drawing);
    if (pattern >= 3 && pattern <= 8)
        return CreateHatchBrush(kHatches[pattern - 3], drawing);
    return nullptr;
}

void FillCollected(HDC dc, int16_t pattern, COLORREF drawing, COLORREF background)
{
    const size_t count = Collected.size() / 2;
    if (!dc || count < 2)
        return;
    HBRUSH brush = MakeFillBrush(pattern, drawing, background);
    if (!brush)
        return;
    std::vector<POINT> corners(count);
    for (size_t i = 0; i < count; ++i)
        corners[i] = {Collected[2 * i], Collected[2 * i + 1]};
    // The gaps of a hatch brush take the context's background, so both its mode and colour are set
    // for the fill and restored after it.
    const int oldMode = SetBkMode(dc, OPAQUE);
    const COLORREF oldBack = SetBkColor(dc, background);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Polygon also traces the edge with the pen selected in dc, so the caller must not take its
    // pen out before the fill.
    Polygon(dc, corners.data(), static_cast<int>(count));
    // A brush must be out of the context before it is deleted.
    SelectObject(dc, oldBrush);
    SetBkColor(dc, oldBack);
    SetBkMode(dc, oldMode);
    DeleteObject(brush);
}

// With neither flag set nothing is visible; kDrawEveryObject wins over the selection test.
bool IsVisibleFor(const DesignObject* object, uint32_t flags)
{
    if (flags & kDrawEveryObject)
        return true;
    return (flags & kDrawSelectedOnly) && IsObjectSelected(object);
}

void DrawPaintRegion(HDC dc, DesignObject* object, uint32_t flags, const DragState* transform)
{
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !dc || !IsVisibleFor(object, flags))
        return;
    HDC lines = LineContext(dc);
    // R2_NOT inverts what is on the screen, so drawing the same lines a second time removes them.
    const int oldMode = CopyRecording ? 0 : SetROP2(dc, (flags & kDrawInverted) ? R2_NOT : R2_COPYPEN);
    HPEN pen = nullptr;
    HGDIOBJ oldPen = nullptr;
    const COLORREF oldText = SetTextColor(dc, DrawingColour(s));
    if (flags & kDrawRubberBand) {
        pen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    } else if (!(flags & kDrawInverted)) {
        // In a preview a region without a border still gets a width of at least 1.
        int16_t width = GetObjectPenWidth(object, 1);
        if (transform && width < 1)
            width = 1;
        if (CopyRecording) {
            if (width != 0)
                pen = CreatePen(PS_SOLID, width, DrawingColour(s));
            else
                oldPen = SelectObject(lines, GetStockObject(NULL_PEN));
        } else if (!(width != 0 && UsesPointLevelEditing(ReadCurrentToolId(), object) &&
                     CountSelectedPoints(object) > 0)) {
            // On the screen the border shows only for a region with a pen width, under point-level
            // editing, with points selected. Otherwise the null pen hides the lines, but they are
            // still walked, which collects the outline for the fill.
            oldPen = SelectObject(lines, GetStockObject(NULL_PEN));
        }
    }
    if (pen)
        oldPen = SelectObject(lines, pen);

    const int16_t kind = object->kind;
    // These kinds get no lines from here; the pen and colours are still set and restored.
    const bool drawn = !((kind >= KindLibraryOptionFirst && kind <= KindHost107) || kind == KindHost301 ||
                         kind == KindMetafileObject);
    if (drawn) {
        // Style 6 is the undashed one. The dashed branch of DrawPaintSegment returns before it
        // collects a point, so a closed region must not be dashed or its outline would stay empty.
        if (object->closed && !transform)
            object->penStyle = 6;
        // A drag's preview draws lines only and gathers nothing to fill.
        Collecting = object->closed && !transform;
        Collected.clear();
        DashPattern dash{};
        if (object->penStyle != 6)
            SetDashPattern(object->penStyle, &dash);
        // Points of the two skipped kinds are no corners; their neighbours are joined directly.
        std::vector<const PointRecord*> points;
        for (const PointRecord* p = object->firstPoint; p; p = p->next)
            if (p->kind != PointHost2 && p->kind != PointPieCentre)
                points.push_back(p);
        const size_t n = points.size();
        for (size_t i = 0; i + 1 < n; ++i)
            DrawPaintSegment(dc, object, points[i], points[i + 1], flags, transform);
        // The closing segment also collects the first corner: four straight corners give the
        // points 1, 2, 3 and then 0.
        if (object->closed && n > 1)
            DrawPaintSegment(dc, object, points[n - 1], points[0], flags, transform);
        if (Collecting) {
            // While a copy is recorded, Collected is in the copy's scale, so the outline kept for
            // the view stays as it was.
            if (!CopyRecording) {
                std::free(object->viewOutline);
                object->viewOutline = nullptr;
                object->viewOutlineCount = 0;
                const size_t bytes = Collected.size() * sizeof(int32_t);
                // The block comes from calloc because it is released with free. If the allocation
                // fails, the object is left with no outline and a count of 0.
                auto* outline = static_cast<int32_t*>(std::calloc(Collected.empty() ? 1 : bytes, 1));
                if (outline) {
                    std::copy(Collected.begin(), Collected.end(), outline);
                    object->viewOutline = outline;
                    object->viewOutlineCount = static_cast<int32_t>(Collected.size() / 2);
                }
            }
            // The fill comes after the lines. A copy has white behind its hatches, the view the
            // settings' background colour.
            if (object->fillMode > 0) {
                if (CopyRecording)
                    FillCollected(lines, object->fillMode, DrawingColour(s), RGB(255, 255, 255));
                else
                    FillCollected(dc, object->fillMode, DrawingColour(s), FillBackground(s));
            }
        } else if (!CopyRecording) {
            // An open region or a preview has no current closed outline, so the old one is dropped
            // instead of going stale.
            std::free(object->viewOutline);
            object->viewOutline = nullptr;
            object->viewOutlineCount = 0;
        }
        Collected.clear();
        Collected.shrink_to_fit();
        Collecting = false;
    }
    if (oldPen)
        SelectObject(lines, oldPen);
    if (pen)
        DeleteObject(pen);
    SetTextColor(dc, oldText);
    if (!CopyRecording)
        SetROP2(dc, oldMode);
}

// Asked only for a plain draw. A drag's preview sends these kinds through DrawOutlinePass as well.
bool HasOutlinePass(int16_t kind)
{
    switch (kind) {
    case KindRoof: case KindStaircase: case KindLibraryOptionLast: case KindHost114: case KindPier:
    case KindPostTension: case KindDuct: case KindHost129: case KindHost137: case KindHost141:
    case KindHost142: case KindHost143: case KindText: case KindText2:
        return false;
    default:
        return true;
    }
}

void DrawOutlinePass(HDC dc, DesignObject* object, uint32_t flags, const DragState* transform)
{
    std::vector<PointRecord*> points;
    for (PointRecord* p = object->firstPoint; p; p = p->next)
        points.push_back(p);
    int32_t rings = 1, perRing = 0;
    // The points are read as rings times perRing, so that product must not exceed their number.
    GetOutlineRings(object, static_cast<int32_t>(points.size()), &rings, &perRing);
    for (int32_t r = 0; r < rings; ++r) {
        // Eight points in two rings of four: the first ring uses 0 to 3 and the second 4 to 7,
        // with links 0-4, 1-5, 2-6 and 3-7.
        const int32_t start = r * perRing;
        // A one-ring KindHost113 object leaves out its middle segment: with four points, this is 1
        // and the line from point 1 to point 2 is skipped.
        const int32_t middle = (perRing - 1) / 2;
        for (int32_t i = 0; i + 1 < perRing; ++i)
            if (!(object->kind == KindHost113 && rings == 1 && i == middle))
                DrawOutlineSegment(dc, object, points[start + i], points[start + i + 1], flags, transform);
        // With two points the closing line would only retrace the first one.
        if (object->closed && perRing > 2)
            DrawOutlineSegment(dc, object, points[start + perRing - 1], points[start], flags, transform);
        // The links to the next ring.
        if (r + 1 < rings)
            for (int32_t i = 0; i < perRing; ++i)
                DrawOutlineSegment(dc, object, points[start + i], points[start + perRing + i], flags, transform);
    }
}

void DrawLabelValue(HDC dc, const DesignObject* object)
{
    if (GetCurrentViewCode() != IDM_PLAN_VIEW || object->attachment)
        return;
    // The text starts at the pen position, so the move has to come first: three units right of the
    // bounds' left edge and three less than their top.
    MoveToEx(dc, Nearest(object->viewBounds.left) + 3, Nearest(object->viewBounds.top) - 3, nullptr);
    OutputTextAtPenOnContext(dc, "0.00");
}

} // namespace

// The count comes from the settings, or 10 without them, and is clamped after the zoom: a zoomed 5
// becomes 8 and a zoomed 30 becomes 20. Halving during navigation therefore never goes below 8
// pieces.
int32_t OutlinePieceCount(bool halveWhileNavigating)
{
    const DesignSettings* s = CurrentDesignSettings();
    int32_t steps = s ? s->curveSteps : 10;
    if (halveWhileNavigating && ViewDragActive)
        steps = std::max(steps / 2, 1);
    return std::clamp(ApplyZoomRounded(steps), 8, 20);
}

void DrawProjectedLine(HDC dc, float x0, float y0, float z0, float x1, float y1, float z1, uint8_t zoomFirst)
{
    // While a copy is recorded, dc and zoomFirst have no effect; the metafile version takes over
    // with the unzoomed points.
    if (CopyRecording) {
        DrawProjectedLineToMetafile(x0, y0, z0, x1, y1, z1);
        return;
    }
    if (!dc)
        return;
    if (zoomFirst)
        for (float* v : {&x0, &y0, &z0, &x1, &y1, &z1})
            *v = ApplyZoom(*v);
    ProjectSegmentToView(&x0, &y0, &z0, &x1, &y1, &z1, PerspectiveOn);
    // The line is dropped whole, not clipped, when either end is out of range.
    if (!Drawable(x0) || !Drawable(y0) || !Drawable(x1) || !Drawable(y1))
        return;
    MoveToEx(dc, Nearest(x0), Nearest(y0), nullptr);
    LineTo(dc, Nearest(x1), Nearest(y1));
}

void DrawProjectedLineToMetafile(float x0, float y0, float z0, float x1, float y1, float z1)
{
    if (!CopyRecordingContext)
        return;
    ProjectSegmentToView(&x0, &y0, &z0, &x1, &y1, &z1, PerspectiveOn);
    // The scale applies to the projected values, so the range test below sees the coordinates as
    // they are recorded.
    x0 *= CopyRecordingScale[0];
    x1 *= CopyRecordingScale[0];
    y0 *= CopyRecordingScale[1];
    y1 *= CopyRecordingScale[1];
    if (!Drawable(x0) || !Drawable(y0) || !Drawable(x1) || !Drawable(y1))
        return;
    MoveToEx(CopyRecordingContext, Nearest(x0), Nearest(y0), nullptr);
    LineTo(CopyRecordingContext, Nearest(x1), Nearest(y1));
}

void DrawPaintSegment(HDC dc, DesignObject* object, const PointRecord* first, const PointRecord* second,
                      uint32_t flags, const DragState* transform)
{
    if (!dc || !object || !first || !second)
        return;
    PointRecord a, b;
    PreviewPair(object, first, second, flags, transform, &a, &b);
    DashPattern dash{};
    const bool dashed = object->penStyle != 6;
    if (dashed)
        SetDashPattern(object->penStyle, &dash);
    // The flag and the dash record live across the pieces of this segment, so the pattern runs on
    // along a curve; the next segment starts it afresh.
    bool continued = false;
    ForEachPiece(a, b, OutlinePieceCount(false), [&](Vector3 from, Vector3 to) {
        if (dashed) {
            // Dashes are laid out in x and z alone; the height y is not passed on.
            DrawDashedLine(LineContext(dc), from.x, from.z, to.x, to.z, &dash, continued ? 1 : 0);
            continued = true;
            return;
        }
        DrawProjectedLine(dc, from.x, from.y, from.z, to.x, to.y, to.z, 0);
        // Only the end is collected, since the start of each piece is the end of the one before.
        if (Collecting)
            CollectPoint(to);
    });
}

void DrawOutlineSegment(HDC dc, DesignObject* object, const PointRecord* first, const PointRecord* second,
                        uint32_t flags, const DragState* transform)
{
    const DesignSettings* s = CurrentDesignSettings();
    if (!dc || !object || !first || !second || !s)
        return;
    PointRecord a, b;
    PreviewPair(object, first, second, flags, transform, &a, &b);
    HPEN wide = nullptr;
    HGDIOBJ oldPen = nullptr;
    // The fence segment that starts at a gate point gets a pen three units wide; the other
    // segments keep the pen chosen by the caller.
    if (object->kind == KindFence && first->kind == PointGate) {
        wide = CreatePen(PS_SOLID, 3, DrawingColour(s));
        if (wide)
            oldPen = SelectObject(LineContext(dc), wide);
    }
    // True halves the piece count while the view is being dragged, which paint regions do not do.
    ForEachPiece(a, b, OutlinePieceCount(true), [&](Vector3 from, Vector3 to) {
        DrawProjectedLine(dc, from.x, from.y, from.z, to.x, to.y, to.z, 0);
    });
    if (oldPen)
        SelectObject(LineContext(dc), oldPen);
    if (wide)
        DeleteObject(wide);
}

// Draws one object and then its children. A parent that the flags hide still passes them on, so a
// selected child of an unselected parent is drawn.
void DrawDesignObject(HDC dc, DesignObject* object, const RECT* clip, uint32_t flags, const DragState* transform)
{
    DesignSettings* s = CurrentDesignSettings();
    if (!dc || !object || !CurrentDocument || !s)
        return;
    const bool navigating = ViewDragActive != 0;
    const int oldMode = (CopyRecording || navigating) ? 0 : SetROP2(dc, R2_COPYPEN);
    if (IsVisibleFor(object, flags)) {
        SetBkMode(dc, TRANSPARENT);
        if ((flags & kDrawInverted) && !CopyRecording)
            SetROP2(dc, R2_NOTXORPEN);
        HDC lines = LineContext(dc);
        HPEN pen = MakeKindPen(object, s, flags);
        HGDIOBJ oldPen = pen ? SelectObject(lines, pen) : nullptr;
        const int16_t kind = object->kind;
        // The order of these branches matters: paint regions keep their own routine even in a
        // preview, and any other kind in a preview gets an outline, including doors and walls that
        // draw nothing in a plain pass.
        if (IsShapedPaintRegion(object)) {
            DrawPaintRegion(dc, object, flags, transform);
        } else if (transform) {
            DrawOutlinePass(dc, object, flags, transform);
        } else if (kind == KindLabel) {
            DrawLabelValue(dc, object);
        } else if (kind == KindDoor || kind == KindWindow || kind == KindPlant || kind == KindHost58 ||
                   kind == KindWallFixture || kind == KindWall ||
                   (kind >= KindLibraryOptionFirst && kind <= KindHost107)) {
            // Drawn by routines of their own that draw nothing here; walls
            // through their attachments.
        } else if (HasOutlinePass(kind)) {
            DrawOutlinePass(dc, object, flags, transform);
        }
        // The pen leaves the context before it is deleted.
        if (oldPen)
            SelectObject(lines, oldPen);
        if (pen)
            DeleteObject(pen);
        SetBkMode(dc, TRANSPARENT);
    }
    if (!CopyRecording && !navigating)
        SetROP2(dc, oldMode);
    const int32_t filter = s->displayFilter;
    for (DesignObject* child = object->firstChild; child; child = child->next) {
        // Only doors, windows and wall fixtures answer to the display filter. A child that fails
        // it takes its own children with it.
        const bool filtered = child->kind == KindDoor || child->kind == KindWindow || child->kind == KindWallFixture;
        if (!filtered || PassesDisplayFilter(child, filter))
            DrawDesignObject(dc, child, clip, flags, transform);
    }
}

namespace {

// The objects a design object holds in its attachment rather than as
// children: a wall's outline object, whose next link holds the second
// outline of a sub-kind 54 wall; the chains of pathways and edgings; the
// kind-43 members of the chains of staircases and decks.
void DrawAttachedObjects(HDC dc, DesignObject* object, const RECT* clip, uint32_t flags)
{
    auto* attached = static_cast<DesignObject*>(object->attachment);
    if (!attached)
        return;
    switch (object->kind) {
    case KindWall: {
        DrawDesignObject(dc, attached, clip, flags, nullptr);
        const DesignSettings* s = CurrentDesignSettings();
        // The second outline needs the lowest bit set both in the display filter and in the wall's
        // categories.
        if (object->subKind == kSubKindHost54 && attached->next && s && (s->displayFilter & 1) &&
            (object->categoryBits & 1))
            DrawDesignObject(dc, attached->next, clip, flags, nullptr);
        break;
    }
    case KindPathway:
    case KindEdging:
        for (DesignObject* o = attached; o; o = o->next)
            DrawDesignObject(dc, o, clip, flags, nullptr);
        break;
    case KindStaircase:
    case KindDeck:
        for (DesignObject* o = attached; o; o = o->next)
            if (o->kind == KindHost43)
                DrawDesignObject(dc, o, clip, flags, nullptr);
        break;
    default:
        break;
    }
}

} // namespace

// Returns true only when Escape stopped the drawing; a hidden or null layer returns false, so the
// caller goes on to the next.
bool DrawLayer(HDC dc, LayerRecord* layer, const RECT* clip, uint32_t flags, const DragState* transform)
{
    if (!layer || !layer->visible)
        return false;
    // Escape is watched only in a plain screen draw, so navigation, a recorded copy and a preview
    // run to their end.
    const bool poll = !ViewDragActive && !CopyRecording && !transform;
    for (DesignObject* o = layer->firstObject; o; o = o->next) {
        if (poll && (GetAsyncKeyState(VK_ESCAPE) & 0x8000))
            return true;
        // Attached objects come first, so the object itself is drawn over them. They are left out
        // of previews.
        if (!transform)
            DrawAttachedObjects(dc, o, clip, flags);
        DrawDesignObject(dc, o, clip, flags, transform);
    }
    return false;
}

void DrawAllLayers(HDC dc, LayerRecord* firstLayer, const RECT* clip, uint32_t flags, const DragState* transform)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = CurrentDesignSettings();
    if (!document || !s)
        return;
    const bool busy = !ViewDragActive && !transform;
    HCURSOR oldCursor = nullptr;
    if (busy) {
        oldCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        GetAsyncKeyState(VK_ESCAPE);
    }
    LayerRecord* current = document->currentLayer;
    LayerRecord* special = document->viewLayer;
    const Rgb16 drawing = s->penColor;
    // DrawingColour reads penColor from the settings, so replacing it for a while recolours the
    // other layers without a further parameter. No return may come between here and the restore.
    s->penColor = s->viewLayerPenColor;
    bool stopped = false;
    for (LayerRecord* layer = firstLayer; layer && !stopped; layer = layer->next)
        if (layer != current && layer != special)
            stopped = DrawLayer(dc, layer, clip, flags, transform);
    // Restored even after Escape, and before the current layer, which is drawn in its real colour.
    s->penColor = drawing;
    if (!stopped && current)
        stopped = DrawLayer(dc, current, clip, flags, transform);
    // The view layer goes on top, and is skipped when it is also the current layer and so already
    // drawn.
    if (!stopped && special && special != current)
        DrawLayer(dc, special, clip, flags, transform);
    if (busy)
        SetCursor(oldCursor);
    if (!transform)
        ShowStatusHelp(-1);
}

void DrawViewCrosshair(float x, float y)
{
    HWND view = ActiveImageView;
    HDC dc = view ? GetDC(view) : nullptr;
    if (!dc)
        return;
    // The zoom applies before the scroll origin is subtracted, so ViewOrigin is in zoomed units.
    // The second coordinate pairs with its z.
    const int32_t cx = Nearest(ApplyZoom(x) - ViewOrigin.x);
    const int32_t cy = Nearest(ApplyZoom(y) - ViewOrigin.z);
    RECT client;
    GetClientRect(view, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    // Drawing uses logical units while the client rectangle is in device units, so the corners are
    // converted first.
    DPtoLP(dc, corners, 2);
    // The first pass draws four arms out to the window's edges, the second a small cross in the
    // gap between them.
    for (int pass = 0; pass < 2; ++pass) {
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
        if (!pen)
            continue;
        HGDIOBJ old = SelectObject(dc, pen);
        if (pass == 0) {
            MoveToEx(dc, corners[0].x, cy, nullptr);
            // LineTo leaves out its end point, which explains the uneven offsets: this arm stops
            // at cx - 8 and the next starts at cx + 8, while the small cross runs from cx - 4 to
            // cx + 4.
            LineTo(dc, cx - 7, cy);
            MoveToEx(dc, cx + 8, cy, nullptr);
            LineTo(dc, corners[1].x, cy);
            MoveToEx(dc, cx, corners[0].y, nullptr);
            LineTo(dc, cx, cy - 7);
            MoveToEx(dc, cx, cy + 8, nullptr);
            LineTo(dc, cx, corners[1].y);
        } else {
            MoveToEx(dc, cx - 4, cy, nullptr);
            LineTo(dc, cx + 5, cy);
            MoveToEx(dc, cx, cy - 4, nullptr);
            LineTo(dc, cx, cy + 5);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    ReleaseDC(view, dc);
}
