/*
 * Builds the drawing shapes, from lines, rectangles and ovals to arcs, pies, multigons and free
 * outlines. The builders choose a style, make an empty object with NewShape, append its points one
 * after another and, except for the plain arc, link it into a layer. Arcs and pies are laid out as
 * parts of a circle in x and y and then squashed to their box, for which the document's view kind
 * is switched for a while. Polylines and curves can also grow over several calls that hand the
 * same object back in.
 */
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "model/shape_builders.h"

#include <algorithm>
#include <cmath>

#include "base/design_settings_record.h"
#include "base/plane_geometry.h"
#include "model/curve_math.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/outline/smoothing.h"
#include "model/outline/winding.h"
#include "model/selection_records.h"
#include "model/transforms.h"

namespace {

constexpr float kTwoPiSingle = 6.2831855f;
// Bounds the segment count while it is still a float, before it is turned into a whole number.
constexpr float kMostArcSegments = 32767.0f;

// Gives the settings for writing, because the arc and pie builders change the view kind in them
// for the length of the call.
DesignSettings* CurrentSettingsForChange()
{
    return CurrentDocument ? CurrentDocument->settings : nullptr;
}

struct ObjectStyle {
    Rgb16 pen;
    Rgb16 brush;
    float width;
    int16_t style;
    int16_t fill;
};

// Used when the caller does not want the settings' style and also when there are no settings to
// take it from.
constexpr ObjectStyle kFixedStyle = {{0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0}, 1.0f, 6, 0};

ObjectStyle StyleFor(uint8_t useSettings)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!useSettings || !settings) {
        return kFixedStyle;
    }
    return ObjectStyle{settings->penColor, settings->brushColor,
                       static_cast<float>(settings->penWidth), settings->penStyle, 1};
}

DesignObject* NewShape(int16_t kind, uint8_t closed, const ObjectStyle& style,
                       const ViewBounds& bounds, LayerRecord* layer)
{
    return NewDesignObject(kind, closed, 1, style.pen, style.brush, style.width, style.style,
                           style.fill, bounds, nullptr, nullptr, nullptr, layer, nullptr);
}

// Answers false when the point could not be made; the object then keeps the points it already has.
// The loops that build rings and arcs stop there instead of leaving a gap.
bool AppendShapePoint(DesignObject* object, int16_t kind, uint8_t selected,
                      const Vector3& position, const Vector3& incoming, const Vector3& outgoing)
{
    PointRecord* point =
        NewPointRecord(kind, selected, 0, incoming, position, outgoing, kZeroVector, object);
    if (!point) {
        return false;
    }
    AppendPointRecord(point, object);
    return true;
}

// value + 0.5 cut toward zero, within 16 bits.
float RoundTo16(float value)
{
    const float rounded = std::trunc(value + 0.5f);
    // no
    return std::min(32767.0f, std::max(-32768.0f, rounded));
}

// The box of two corners, rounded and normalised, as view bounds.
ViewBounds RoundedBox(float x1, float y1, float x2, float y2)
{
    const float rx1 = RoundTo16(x1), ry1 = RoundTo16(y1);
    const float rx2 = RoundTo16(x2), ry2 = RoundTo16(y2);
    // The order is least vertical, least horizontal, greatest vertical, greatest horizontal.
    // Corners (30, 5) and (10, 20) give 5, 10, 20, 30.
    return ViewBounds{std::min(ry1, ry2), std::min(rx1, rx2), std::max(ry1, ry2),
                      std::max(rx1, rx2)};
}

// Box centre, size and the radius of the circle the box's longer side holds.
struct ArcBox {
    float cx, cy, w, h, radius;
};

// Corners (0, 0) and (100, 40) give the centre (50, 20) and a radius of 50. Width and height keep
// their sign, so they are negative when the second corner lies before the first.
ArcBox ArcBoxOf(float x1, float y1, float x2, float y2)
{
    const float w = x2 - x1;
    const float h = y2 - y1;
    return ArcBox{x1 + w / 2.0f, y1 + h / 2.0f, w, h, std::max(w, h) / 2.0f};
}

// The shorter side's factor squashes the circle to the box.
void StretchFactors(const ArcBox& box, float* fu, float* fv)
{
    *fu = 1.0f;
    *fv = 1.0f;
    // Both factors stay exactly 1 for a square box, which StretchToBox relies on to skip the
    // scaling.
    if (box.w == box.h) {
        return;
    }
    if (box.h < box.w) {
        *fv = ComputeScaleFactor(box.w, box.h, 0.0f);
    } else {
        *fu = ComputeScaleFactor(box.h, box.w, 0.0f);
    }
}

// One arc segment's end points and tangents in the plane about the origin.
struct ArcHandles {
    float p0x, p0y, t0x, t0y, t1x, t1y, p1x, p1y;

    // End points and tangents can be turned alike because the pivot is the origin: a tangent is a
    // direction from the origin and keeps its length.
    void Turn(float degrees)
    {
        const float radians = static_cast<float>(degrees * kRadiansPerDegree);
        RotatePointAbout(&p0x, &p0y, 0.0f, 0.0f, radians);
        RotatePointAbout(&t0x, &t0y, 0.0f, 0.0f, radians);
        RotatePointAbout(&t1x, &t1y, 0.0f, 0.0f, radians);
        RotatePointAbout(&p1x, &p1y, 0.0f, 0.0f, radians);
    }
};

// Callers rely on the arc lying evenly about angle zero. A quarter reaches 45 degrees to each
// side, so they turn it by its middle angle to put it in place.
ArcHandles MakeArcHandles(float degrees, float radius)
{
    ArcHandles a{};
    ComputeArcHandles(static_cast<float>(degrees * kRadiansPerDegree), radius, &a.p0x, &a.t0x,
                      &a.t1x, &a.p1x, &a.p0y, &a.t0y, &a.t1y, &a.p1y);
    return a;
}

// Appends the k + 1 points of an arc from start + sweep back to start.
void AppendArcPoints(DesignObject* object, const ArcBox& box, float startAngle, float sweep,
                     int32_t segments, float z)
{
    const float s = sweep / static_cast<float>(segments);
    ArcHandles a = MakeArcHandles(s, box.radius);
    // With start 0, sweep 180 and 2 segments, s is 90 and the turn is 135. The first segment then
    // runs from 180 back to 90, and the loop adds the point at 0, three points in all.
    a.Turn(startAngle + sweep - s / 2.0f);
    const Vector3 t0 = {a.t0x, a.t0y, 0.0f};
    const Vector3 t1 = {a.t1x, a.t1y, 0.0f};
    if (!AppendShapePoint(object, PointArc, 1, {a.p0x + box.cx, a.p0y + box.cy, z}, t0, t0) ||
        !AppendShapePoint(object, PointArc, 1, {a.p1x + box.cx, a.p1y + box.cy, z}, t1, t1)) {
        return;
    }
    // The first segment has already given two points. This extra turn brings p0 to where p1 was
    // placed, so that the loop's first turn moves it on to the third point and no point is
    // doubled.
    a.Turn(-s);
    for (int32_t i = 1; i < segments; ++i) {
        a.Turn(-s);
        const Vector3 tangent = {a.t0x, a.t0y, 0.0f};
        if (!AppendShapePoint(object, PointArc, 1, {a.p0x + box.cx, a.p0y + box.cy, z}, tangent,
                              tangent)) {
            return;
        }
    }
}

void StretchToBox(DesignObject* object, const ArcBox& box)
{
    float fu, fv;
    StretchFactors(box, &fu, &fv);
    if (fu == 1.0f && fv == 1.0f) {
        return;
    }
    TransformRecord record{};
    record.scale = Vector3{fu, fv, 1.0f};
    // Scaling about the box centre keeps the shape in the middle of its box.
    record.reference = Vector3{box.cx, box.cy, 0.0f};
    ScaleObject(object, &record);
}

// Arcs are laid out in x and y; the view kind is switched to 1 for the
// stretch and given back when the builder returns.
struct ViewKindOverride {
    DesignSettings* settings;
    int16_t saved;

    // The old kind is saved before the body overwrites it. The settings pointer must not be null,
    // which both users check beforehand.
    explicit ViewKindOverride(DesignSettings* s) : settings(s), saved(s->viewKind)
    {
        settings->viewKind = 1;
    }
    // Runs on each way out of the builder, including the early returns of null, so the user's view
    // kind is never left at 1.
    ~ViewKindOverride() { settings->viewKind = saved; }
    // A copy would write the saved kind back a second time.
    ViewKindOverride(const ViewKindOverride&) = delete;
    ViewKindOverride& operator=(const ViewKindOverride&) = delete;
};

// A shape whose view bounds are the rounded box of its two corners; none
// without a layer or when the corners are equal.
DesignObject* NewBoxShape(int16_t kind, uint8_t closed, float x1, float y1, float x2, float y2,
                          LayerRecord* layer, uint8_t useSettings)
{
    // Only two equal corners are refused; a box without width or without height still makes a
    // shape.
    if (!layer || (x1 == x2 && y1 == y2)) {
        return nullptr;
    }
    return NewShape(kind, closed, StyleFor(useSettings), RoundedBox(x1, y1, x2, y2), layer);
}

// Grows one outline over several calls. The start mode makes the object and returns it, and the
// caller passes it back in to add points and to finish. The position is not used when finishing,
// but a layer is required in each mode.
DesignObject* ExtendOutline(DesignObject* object, float x, float y, float z, LayerRecord* layer,
                            int16_t mode, uint8_t useSettings, bool curve, int16_t smoothing)
{
    if (!layer) {
        return nullptr;
    }
    const Vector3 position = {x, y, z};
    switch (mode) {
    case kExtendStart: {
        DesignObject* made = NewShape(KindPolyline, 0, StyleFor(useSettings), ViewBounds{}, layer);
        if (!made) {
            return nullptr;
        }
        // Points go in unselected while the outline is being drawn; finishing selects the whole
        // object.
        AppendShapePoint(made, PointPlain, 0, position, kZeroVector, kZeroVector);
        AddObjectToLayer(made, layer);
        made->ringCount = 1;
        const DesignSettings* settings = CurrentDesignSettings();
        // Only plain polylines take their category from the settings here.
        if (!curve && settings) {
            made->categoryBits = static_cast<uint32_t>(settings->categoryWords[9]);
        }
        return made;
    }
    case kExtendAddPoint:
        if (!object) {
            return nullptr;
        }
        AppendShapePoint(object, PointPlain, 0, position, kZeroVector, kZeroVector);
        RecomputeObjectBounds(object);
        object->ringCount = 1;
        return object;
    case kExtendFinish:
        if (!object) {
            return nullptr;
        }
        RecomputeObjectBounds(object);
        object->ringCount = 1;
        ModelAsks.SetObjectSelection(object, kSelectOn, 0);
        if (curve) {
            // Other smoothing values leave the segments straight.
            if (smoothing == 1 || smoothing == 2) {
                SmoothOutline(object);
            } else if (smoothing == 3) {
                // SmoothOutline writes the two coordinates of the current view plane. Swapping x
                // and z before and after it lets the same routine work on the exchanged axes, and
                // the second swap puts the points back.
                SwapPointsXZ(object);
                SmoothOutline(object);
                SwapPointsXZ(object);
            }
            // The tangents may have changed since the bounds were taken above.
            RecomputeObjectBounds(object);
        }
        return object;
    default:
        return nullptr;
    }
}

}  // namespace

// Makes one ring of count points, or two when all three second arrays are given; a missing one
// drops the whole second ring. The bounds start empty and are computed once the points are in.
DesignObject* BuildOutlineObject(const Vector3* positions, const Vector3* secondPositions,
                                 const Vector3* incoming, const Vector3* outgoing,
                                 const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                 int32_t count, LayerRecord* layer, uint8_t useSettings,
                                 int16_t kind, uint8_t closed, uint8_t addToLayer)
{
    if (!layer || !positions || !incoming || !outgoing) {
        return nullptr;
    }
    DesignObject* made = NewShape(kind, closed, StyleFor(useSettings), ViewBounds{}, layer);
    if (!made) {
        return nullptr;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (!AppendShapePoint(made, PointPlain, 1, positions[i], incoming[i], outgoing[i])) {
            break;
        }
    }
    // Two rings only when the second ring was really appended.
    const bool secondRing = secondPositions && secondIncoming && secondOutgoing;
    if (secondRing) {
        for (int32_t i = 0; i < count; ++i) {
            if (!AppendShapePoint(made, PointPlain, 1, secondPositions[i], secondIncoming[i],
                                  secondOutgoing[i])) {
                break;
            }
        }
    }
    if (addToLayer) {
        AddObjectToLayer(made, layer);
    }
    // Must be set before the winding is checked, because the length of a ring is the point count
    // divided by this: 8 points in 2 rings are 4 each.
    made->ringCount = secondRing ? 2 : 1;
    RecomputeObjectBounds(made);
    if (closed && addToLayer && made->ringCount > 1) {
        EnsureOutlineWinding(made, 1);
    }
    return made;
}

DesignObject* BuildPolygonObject(const Vector3* positions, const Vector3* secondPositions,
                                 const Vector3* incoming, const Vector3* outgoing,
                                 const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                 int32_t count, LayerRecord* layer, uint8_t useSettings)
{
    DesignObject* made =
        BuildOutlineObject(positions, secondPositions, incoming, outgoing, secondIncoming,
                           secondOutgoing, count, layer, useSettings, KindPolygon, 1, 1);
    if (made) {
        // Comes after a possible reversal in BuildOutlineObject, which changes the first three
        // points that the sign is taken from. It uses whatever camera is set at the moment.
        UpdateWindingSign(made);
    }
    ComputeOutlinePlaneExtents(made);
    AssignOutlineDistances(made);
    return made;
}

// The two runs of points become two rings of one open object. RebuildPictureQuad passes two base
// and two top points and gets 4 points in 2 rings.
DesignObject* BuildPolylineObject(const Vector3* positions, const Vector3* secondPositions,
                                  const Vector3* incoming, const Vector3* outgoing,
                                  const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                  int32_t count, LayerRecord* layer, uint8_t useSettings)
{
    DesignObject* made =
        BuildOutlineObject(positions, secondPositions, incoming, outgoing, secondIncoming,
                           secondOutgoing, count, layer, useSettings, KindPolyline, 0, 1);
    AssignOutlineDistances(made);
    return made;
}

DesignObject* ExtendPolylineObject(DesignObject* object, float x, float y, float z,
                                   LayerRecord* layer, int16_t mode, uint8_t useSettings)
{
    return ExtendOutline(object, x, y, z, layer, mode, useSettings, false, 0);
}

DesignObject* ExtendCurveObject(DesignObject* object, float x, float y, float z,
                                LayerRecord* layer, int16_t mode, uint8_t useSettings,
                                int16_t smoothing)
{
    return ExtendOutline(object, x, y, z, layer, mode, useSettings, true, smoothing);
}

DesignObject* BuildMultigonObject(float centreX, float centreY, float cornerX, float cornerY,
                                  LayerRecord* layer, int16_t sides, uint8_t useSettings,
                                  float z)
{
    if (sides < 1 || !layer) {
        return nullptr;
    }
    const float step = kTwoPiSingle / static_cast<float>(sides);
    float radius = 0.0f;
    // Also sets the radius, as the distance from the centre to the given corner.
    float angle = ComputeDirectionAngle(centreX, centreY, cornerX, cornerY, &radius);
    // The bounds are those of the circle around the shape, not of its corners, and are not
    // recomputed afterwards.
    const ViewBounds bounds =
        RoundedBox(centreX - radius, centreY - radius, centreX + radius, centreY + radius);
    DesignObject* made = NewShape(KindMultigon, 1, StyleFor(useSettings), bounds, layer);
    if (!made) {
        return nullptr;
    }
    for (int32_t i = 1; i <= sides; ++i) {
        // Stepping first puts the last point, not the first, on the given corner. With 4 sides the
        // points lie 90, 180, 270 and 360 degrees on from it.
        angle += step;
        float du = 0.0f, dv = 0.0f;
        ComputePolarOffset(angle, radius, &du, &dv);
        if (!AppendShapePoint(made, PointPlain, 1, {centreX + du, centreY + dv, z}, kZeroVector,
                              kZeroVector)) {
            break;
        }
    }
    AddObjectToLayer(made, layer);
    return made;
}

// The result belongs to no layer, so placing it is left to the caller. A sweep of 0 gives an
// object without points.
DesignObject* BuildArcObject(float x1, float y1, float x2, float y2, float startAngle,
                             float sweep, float z, int16_t planeMode, float largestSegment)
{
    DesignSettings* settings = CurrentSettingsForChange();
    if (!settings) {
        return nullptr;
    }
    ViewKindOverride planeOne(settings);
    if (x1 == x2 && y1 == y2) {
        return nullptr;
    }
    const ArcBox box = ArcBoxOf(x1, y1, x2, y2);
    // A largest segment angle of 0 asks for no split.
    int32_t segments = 1;
    if (largestSegment != 0.0f) {
        // A sweep of 200 with a largest segment of 90 gives 2.22, rounded up to 3 segments of
        // about 66.7 degrees. The sign of the sweep does not matter for the count.
        const float quotient = std::ceil(std::fabs(sweep / largestSegment));
        // NaN (no angle at all) counts as no split, like 0.
        segments = quotient >= 1.0f ? TruncateToInt32(std::min(quotient, kMostArcSegments)) : 1;
    }
    DesignObject* made = NewShape(KindArc, 0, kFixedStyle, RoundedBox(x1, y1, x2, y2), nullptr);
    if (!made) {
        return nullptr;
    }
    if (sweep != 0.0f) {
        AppendArcPoints(made, box, startAngle, sweep, segments, z);
    }
    StretchToBox(made, box);
    // The axes are exchanged only now, because the layout and the stretch both work in x and y.
    if (planeMode == 2) {
        SwapPointsYZ(made);
    } else if (planeMode == 3) {
        SwapPointsXZ(made);
    }
    RecomputeObjectBounds(made);
    return made;
}

DesignObject* BuildQuarterArcObject(float x1, float y1, float x2, float y2, float startAngle,
                                    float sweep, float z, int16_t planeMode)
{
    // A full turn of 360 degrees becomes 4 segments and 5 points.
    return BuildArcObject(x1, y1, x2, y2, startAngle, sweep, z, planeMode, 90.0f);
}

DesignObject* BuildPieObject(float x1, float y1, float x2, float y2, float startAngle,
                             float sweep, LayerRecord* layer, uint8_t useSettings)
{
    DesignSettings* settings = CurrentSettingsForChange();
    // Without a layer the pie would belong to nothing.
    if (!settings || !layer) {
        return nullptr;
    }
    ViewKindOverride planeOne(settings);
    if (x1 == x2 && y1 == y2) {
        return nullptr;
    }
    const ArcBox box = ArcBoxOf(x1, y1, x2, y2);
    // One more than the whole quarters: a sweep of 45 gives 1 segment, 90 gives 2 and 360 gives 5.
    // BuildArcObject with a limit of 90 would use 1 for exactly 90. The cap leaves room for the
    // added one.
    const float quarters = std::min(std::trunc(std::fabs(sweep / 90.0f)), 32766.0f);
    const int32_t segments = TruncateToInt32(quarters) + 1;
    DesignObject* made = NewShape(KindArc, 0, StyleFor(useSettings), RoundedBox(x1, y1, x2, y2),
                                  layer);
    if (!made) {
        return nullptr;
    }
    if (sweep != 0.0f) {
        AppendArcPoints(made, box, startAngle, sweep, segments, 0.0f);
    }
    // The centre comes last, with zero tangents for straight sides. It is also the fixed point of
    // the stretch, so it stays in place.
    AppendShapePoint(made, PointPieCentre, 1, {box.cx, box.cy, 0.0f}, kZeroVector, kZeroVector);
    AddObjectToLayer(made, layer);
    StretchToBox(made, box);
    RecomputeObjectBounds(made);
    return made;
}

DesignObject* BuildRectangleObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                                   uint8_t useSettings)
{
    DesignObject* made = NewBoxShape(KindRectangle, 1, x1, y1, x2, y2, layer, useSettings);
    if (!made) {
        return nullptr;
    }
    // Goes round the box from the first corner, so the direction depends on how the two corners
    // lie to each other. The points keep the exact coordinates; only the bounds are rounded.
    const Vector3 corners[4] = {{x1, y1, 0.0f}, {x2, y1, 0.0f}, {x2, y2, 0.0f}, {x1, y2, 0.0f}};
    for (const Vector3& corner : corners) {
        AppendShapePoint(made, PointPlain, 1, corner, kZeroVector, kZeroVector);
    }
    AddObjectToLayer(made, layer);
    made->ringCount = 1;
    return made;
}

DesignObject* BuildOvalObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                              uint8_t useSettings)
{
    DesignObject* made = NewBoxShape(KindOval, 1, x1, y1, x2, y2, layer, useSettings);
    if (!made) {
        return nullptr;
    }
    const ArcBox box = ArcBoxOf(x1, y1, x2, y2);
    // The quarter from the top end to the right end; the other two ends are
    // its reflection through the centre.
    ArcHandles a = MakeArcHandles(90.0f, box.radius);
    // Moves the quarter from lying across an axis to lying between two, so its ends fall on the
    // oval's extremes.
    a.Turn(45.0f);
    float fu, fv;
    StretchFactors(box, &fu, &fv);
    struct End {
        float px, py, tx, ty;
    };
    // Opposite points of an oval run in opposite directions, hence the negated tangents. The order
    // goes round in quarter turns.
    End ends[4] = {{a.p0x, a.p0y, a.t0x, a.t0y},
                   {a.p1x, a.p1y, a.t1x, a.t1y},
                   {-a.p0x, -a.p0y, -a.t0x, -a.t0y},
                   {-a.p1x, -a.p1y, -a.t1x, -a.t1y}};
    for (End& end : ends) {
        // Squashed while still centred on the origin, and the tangents by the same factors, so the
        // curve keeps fitting the box. For 100 by 40 the radius is 50 and the vertical ends move
        // in to 20. As ScaleObject is not used, the view kind need not be switched.
        ScalePointAbout(&end.px, &end.py, 0.0f, 0.0f, fu, fv);
        ScalePointAbout(&end.tx, &end.ty, 0.0f, 0.0f, fu, fv);
        const Vector3 tangent = {end.tx, end.ty, 0.0f};
        AppendShapePoint(made, PointPlain, 1, {end.px + box.cx, end.py + box.cy, 0.0f},
                         tangent, tangent);
    }
    AddObjectToLayer(made, layer);
    made->ringCount = 1;
    return made;
}

DesignObject* BuildLineObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                              uint8_t useSettings)
{
    DesignObject* made = NewBoxShape(KindLine, 0, x1, y1, x2, y2, layer, useSettings);
    if (!made) {
        return nullptr;
    }
    // The ends keep the order in which they were given, although the bounds are sorted.
    AppendShapePoint(made, PointPlain, 1, {x1, y1, 0.0f}, kZeroVector, kZeroVector);
    AppendShapePoint(made, PointPlain, 1, {x2, y2, 0.0f}, kZeroVector, kZeroVector);
    AddObjectToLayer(made, layer);
    return made;
}
