/*
 * Turns measures of walls, trims, openings and roofs into textured polygons for the scene. Plain
 * calculations first settle a height or an outline in the wall's own plane, as distances along the
 * segment and heights above its base. Along then places each corner in space, where y grows
 * downwards, and AddPolygon hands the corners and their normal to a new face. A wall face must
 * exist before its holes and trim, which are hung on it as children, while roof planes go straight
 * into the scene. The builders give up without current design settings and free a face they cannot
 * finish.
 */
#include "render/opening_roof_faces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/view_projection.h"
#include "render/cap_loft.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/texture_scale.h"

namespace {

constexpr int16_t kMetricUnitSystem = 4;
// Added on both sides of the width, once for the outline and again where BuildWallOpeningFaces
// computes u. The two must agree, or u no longer runs from 0 to 1 across the hole.
constexpr float kHoleMargin = 1.0f;

// One trim size and the bit that selects it. The two measures are rounded partners, not
// conversions: 36 inches is paired with 90 centimetres, though it equals 91.44.
struct HeightChoice {
    uint32_t bit;
    float imperial;   // inches
    float metric;     // centimetres
};

const HeightChoice kBaseHeights[] = {{0x8, 3, 8}, {0x10, 4, 10}, {0x20, 6, 15}, {0x40, 8, 20}};
const HeightChoice kWainscotHeights[] = {
    {0x80, 36, 90}, {0x100, 42, 105}, {0x200, 48, 120}, {0x400, 60, 150}};
const HeightChoice kRailHeights[] = {
    {0x1000, 36, 90}, {0x2000, 42, 105}, {0x4000, 48, 120}, {0x8000, 60, 150}};

template <size_t N>
float PickHeight(uint32_t bits, const HeightChoice (&choices)[N], const HeightChoice& fallback,
                 bool metric)
{
    // The first entry with its bit set wins, and the tables ascend, so several size bits give the
    // smallest height: 0x10 with 0x40 gives 4 inches from the base table.
    for (const HeightChoice& choice : choices)
        if (bits & choice.bit)
            return metric ? choice.metric : choice.imperial;
    return metric ? fallback.metric : fallback.imperial;
}

float TrimHeightInDrawingUnits(const WallTrim& trim, const DesignSettings* settings)
{
    // The scale and the units per inch both work on inches, so a metric height is converted first.
    const float inches = settings->unitSystem == kMetricUnitSystem
                             ? trim.height * kInchesPerCentimetre
                             : trim.height;
    // A scale of 0 would divide by zero below, so the default replaces it.
    const float scale = settings->drawingScale != 0.0f ? settings->drawingScale
                                                       : kDefaultDrawingScale;
    return inches / scale * kDrawingUnitsPerInch;
}

// Distance is measured in plan, and the height counts from the start's y alone, so the base stays
// level even if the end's y differs. From x 0 to x 100 with y 0, distance 25 and up 10 give x 25,
// y -10. A segment without plan length puts every distance at its start.
Vector3 Along(const Vector3& start, const Vector3& end, float distance, float up)
{
    const float length = ComputeDistance3D(start.x, 0.0f, start.z, end.x, 0.0f, end.z);
    const float f = length > 0.0f ? distance / length : 0.0f;
    return {start.x + (end.x - start.x) * f, start.y - up, start.z + (end.z - start.z) * f};
}

// A polygon into the face, u and v given per corner; its normal from the
// first three corners.
bool AddPolygon(SceneFace* face, const Vector3* corners, const float* us, const float* vs,
                int32_t count)
{
    if (count < 3)
        return false;
    auto* vertices = static_cast<OutlineVertex*>(std::malloc(count * sizeof(OutlineVertex)));
    if (!vertices)
        return false;
    for (int32_t i = 0; i < count; ++i)
        vertices[i] = {corners[i].x, corners[i].y, corners[i].z, 0, us[i], vs[i]};
    float n[4] = {};
    ComputePlaneFromPoints(corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                           corners[1].z, corners[2].x, corners[2].y, corners[2].z, &n[0], &n[1],
                           &n[2], &n[3]);
    // On success the face keeps the vertex block, so it is freed here only when the node is
    // refused.
    if (!AppendMeshNode(vertices, count, n[0], n[1], n[2], face)) {
        std::free(vertices);
        return false;
    }
    return true;
}

// A four-corner polygon into the face, with u and v across it.
bool AddQuad(SceneFace* face, const Vector3 corners[4])
{
    // v is 1 along the edge from the first corner to the second and 0 on the opposite edge, so
    // callers pass the lower edge first.
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {1, 1, 0, 0};
    return AddPolygon(face, corners, us, vs, 4);
}

// A strip of the segment from a height above its base to one that may run
// from highFrom to highTo along it.
SceneFace* StripFace(const Vector3& start, const Vector3& end, float from, float to,
                     float low, float highFrom, float highTo)
{
    SceneFace* face = NewSceneFace();
    if (!face)
        return nullptr;
    // The lower edge runs forwards and the upper one backwards. Swapping the last two corners
    // would make the ring cross itself.
    const Vector3 corners[4] = {Along(start, end, from, low), Along(start, end, to, low),
                                Along(start, end, to, highTo), Along(start, end, from, highFrom)};
    if (!AddQuad(face, corners)) {
        FreeSceneFace(face);
        return nullptr;
    }
    return face;
}

SceneFace* StripFace(const Vector3& start, const Vector3& end, float from, float to,
                     float low, float high)
{
    return StripFace(start, end, from, to, low, high, high);
}

} // namespace

WallTrim ChooseWallTrim(uint32_t bits, bool metric)
{
    // Base is tested before wainscot and wainscot before rail, so a side with several kind bits
    // gets only the first. A kind without a size bit falls back to 6 inches for base and 42 for
    // the other two. Bits 0x800 and 0x4000 give a rail at 48 inches, or 120 centimetres.
    if (bits & 0x3)
        return {WallTrimKind::Base, PickHeight(bits, kBaseHeights, kBaseHeights[2], metric)};
    if (bits & 0x4)
        return {WallTrimKind::Wainscot,
                PickHeight(bits, kWainscotHeights, kWainscotHeights[1], metric)};
    if (bits & 0x800)
        return {WallTrimKind::Rail, PickHeight(bits, kRailHeights, kRailHeights[1], metric)};
    return {WallTrimKind::None, 0.0f};
}

// The group picks the construction case in OpeningHoleOutline, whose default case draws the
// ellipse, so a new group needs its own case there. Group 0 yields an empty outline, and the
// opening is then skipped.
int32_t OpeningHoleShapeGroup(int16_t style)
{
    const auto in = [style](int16_t low, int16_t high) { return style >= low && style <= high; };
    if (in(500, 503) || in(508, 511) || style == 600)
        return 1;
    if (in(504, 507) || in(601, 604))
        return 2;
    if (in(605, 610) || style == 624 || style == 625)
        return 3;
    if (in(611, 613))
        return 4;
    if (in(614, 617))
        return 5;
    if (style == 618 || style == 619)
        return 6;
    if (style == 620 || style == 621)
        return 7;
    if (style == 622)
        return 8;
    if (style == 623)
        return 9;
    return 0;
}

float GetWallPointHeight(const WallPointProfile& point, float run, int32_t end,
                         const DesignSettings* settings)
{
    const float first = ConvertLengthToDrawingUnits(point.heights[0], settings, 0);
    // These two profiles ignore the second stored height. The run is already in drawing units, so
    // the rise is added after the conversion: a run of 120 at 6 per 12 ends 60 higher. Profile
    // numbers outside 1 to 11 keep the wall level at the first height.
    if (point.profile == 2 || point.profile == 3)
        return end == 0 ? first : first + run * point.risePer12 / 12.0f;
    if (point.profile >= 1 && point.profile <= 11)
        return ConvertLengthToDrawingUnits(point.heights[end == 0 ? 0 : 1], settings, 0);
    return first;
}

std::vector<HolePoint> OpeningHoleOutline(int16_t style, float width, float height)
{
    const int32_t group = OpeningHoleShapeGroup(style);
    // A width of 36 gives 38 here, so the finished outline runs from -19 to 19 around the centre.
    const float w = width + 2.0f * kHoleMargin;
    const float h = height;
    // The negated comparisons also reject NaN, which a test for less or equal would let through. A
    // positive height also keeps the division for v in BuildWallOpeningFaces valid.
    if (group == 0 || !(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h))
        return {};
    // Built from the left edge, then moved so that the centre is 0. Of
    // each pair of one-sided styles the first is high on the left, the
    // second mirrors it.
    std::vector<HolePoint> p;
    const bool mirrored = style == 606 || style == 608 || style == 610 || style == 615 ||
                          style == 617 || style == 621 || style == 625;
    // Adds only the points between the two ends of the arc, since the callers push the ends
    // themselves: 12 pieces add 11 points.
    const auto arc = [&p](float cx, float cy, float rx, float ry, float from, float to, int pieces) {
        for (int i = 1; i < pieces; ++i) {
            const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces);
            p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
    };
    switch (group) {
    case 1:
        p = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        break;
    case 2: {   // arch: a half ellipse over the width, as high as the opening allows
        // With w 38 and h 84 the rise is 19 and the arch springs at 65. At h 19 or less it springs
        // from the sill and repeats the bottom corners, which the clean-up at the end removes.
        const float rise = std::min(w / 2.0f, h);
        p = {{0, 0}, {w, 0}, {w, h - rise}};
        arc(w / 2.0f, h - rise, w / 2.0f, rise, 0.0f, kPiFloat, 12);
        p.push_back({0, h - rise});
        break;
    }
    case 3: {   // quarter arch falling from the high side
        const float rise = std::min(w, h);
        p = {{0, 0}, {w, 0}, {w, h - rise}};
        // The ellipse is centred on the left edge, so angle 0 is the low right corner and a
        // quarter turn the high left one.
        arc(0.0f, h - rise, w, rise, 0.0f, kPiFloat / 2.0f, 8);
        p.push_back({0, h});
        break;
    }
    case 4: {   // chip corners: 611 left, 612 right, 613 both
        // A quarter of the shorter side: a hole 40 wide and 80 high loses 10 along each edge of a
        // chipped corner.
        const float chip = std::min(w, h) / 4.0f;
        const bool left = style != 612, right = style != 611;
        p = {{0, 0}, {w, 0}};
        if (right)
            p.insert(p.end(), {{w, h - chip}, {w - chip, h}});
        else
            p.push_back({w, h});
        if (left)
            p.insert(p.end(), {{chip, h}, {0, h - chip}});
        else
            p.push_back({0, h});
        break;
    }
    case 5: {   // sloped top: trapezoid down to half the height, triangle to the sill
        // Styles 614 and 615 keep a right side of half the height. For 616 and 617 it is 0, and
        // the corner is left out, which makes the triangle.
        const float low = style <= 615 ? h / 2.0f : 0.0f;
        p = {{0, 0}, {w, 0}};
        if (low > 0.0f)
            p.push_back({w, low});
        p.push_back({0, h});
        break;
    }
    case 6:     // gable top: triangle, pentagon from half the height
        if (style == 618)
            p = {{0, 0}, {w, 0}, {w / 2.0f, h}};
        else
            p = {{0, 0}, {w, 0}, {w, h / 2.0f}, {w / 2.0f, h}, {0, h / 2.0f}};
        break;
    case 7: {   // parallelogram: sill and head rise to the right by half the side
        // With w 40 and h 100 the rise is 20, and the corners are (0, 0), (40, 20), (40, 100) and
        // (0, 80).
        const float rise = std::min(w, h) / 2.0f;
        p = {{0, 0}, {w, rise}, {w, h}, {0, h - rise}};
        break;
    }
    case 8: {   // regular octagon in the opening's box
        // This cut makes all eight sides equal in a square box: at 100 it takes 29.3 from each end
        // and leaves 41.4. In other boxes the octagon is stretched.
        const float cx = w / (2.0f + std::sqrt(2.0f)), cy = h / (2.0f + std::sqrt(2.0f));
        p = {{cx, 0}, {w - cx, 0}, {w, cy}, {w, h - cy}, {w - cx, h}, {cx, h}, {0, h - cy}, {0, cy}};
        break;
    }
    default:    // circle (an ellipse in a box that is not square)
        // The point at angle 0 is pushed by hand and the arc adds 15 more. The full turn is left
        // out because it would repeat the first corner.
        p.push_back({w, h / 2.0f});
        arc(w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, 0.0f, 2.0f * kPiFloat, 16);
        break;
    }
    if (mirrored) {
        for (HolePoint& q : p)
            q.along = w - q.along;
        // Mirroring turns the ring clockwise. Reversing the list restores the direction, and with
        // it the side the normal points to.
        std::reverse(p.begin(), p.end());
    }
    // Shapes whose sides shrink to nothing repeat a corner.
    std::vector<HolePoint> outline;
    for (const HolePoint& q : p) {
        const HolePoint centred = {q.along - w / 2.0f, q.up};
        if (outline.empty() || centred.along != outline.back().along || centred.up != outline.back().up)
            outline.push_back(centred);
    }
    // The ring closes by itself, so the last corner is also a neighbour of the first and must
    // differ from it.
    while (outline.size() > 1 && outline.back().along == outline.front().along &&
           outline.back().up == outline.front().up)
        outline.pop_back();
    return outline;
}

SceneFace* BuildWallProfileFace(const Vector3& start, const Vector3& end,
                                const WallPointProfile& point)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return nullptr;
    // Measured without y, as in Along, so the far edge lands exactly above the end point.
    const float run = ComputeDistance3D(start.x, 0.0f, start.z, end.x, 0.0f, end.z);
    return StripFace(start, end, 0.0f, run, 0.0f, GetWallPointHeight(point, run, 0, settings),
                     GetWallPointHeight(point, run, 1, settings));
}

void OrderWallOpenings(std::vector<WallOpeningMeasures>* openings, bool farSide)
{
    if (!openings)
        return;
    // Openings at equal positions keep the order they were given in.
    std::stable_sort(openings->begin(), openings->end(),
                     [farSide](const WallOpeningMeasures& a, const WallOpeningMeasures& b) {
                         return farSide ? a.position > b.position : a.position < b.position;
                     });
}

int32_t BuildWallOpeningFaces(SceneFace* wallFace, const Vector3& start, const Vector3& end,
                              std::vector<WallOpeningMeasures> openings, bool farSide)
{
    if (!wallFace || !CurrentDesignSettings())
        return 0;
    // The list came by value, so sorting leaves the caller's order alone. The holes are appended
    // to the wall in this order.
    OrderWallOpenings(&openings, farSide);
    int32_t made = 0;
    for (const WallOpeningMeasures& opening : openings) {
        // Wall fixtures cut no hole.
        if (opening.kind != KindDoor && opening.kind != KindWindow)
            continue;
        const std::vector<HolePoint> outline =
            OpeningHoleOutline(opening.styleCode, opening.width, opening.height);
        if (outline.size() < 3)
            continue;
        std::vector<Vector3> corners;
        std::vector<float> us, vs;
        const float w = opening.width + 2.0f * kHoleMargin;
        for (const HolePoint& q : outline) {
            // An opening at 100 with w 38 spans 81 to 119 on the segment, where u goes from 0 to
            // 1. v is 1 at the sill and 0 at the top, as in AddQuad.
            corners.push_back(Along(start, end, opening.position + q.along, opening.sill + q.up));
            us.push_back(q.along / w + 0.5f);
            vs.push_back(1.0f - q.up / opening.height);
        }
        SceneFace* hole = NewSceneFace();
        // A hole that cannot be built is passed over and the rest go on, so the result may be
        // lower than the number of doors and windows.
        if (!hole)
            continue;
        if (!AddPolygon(hole, corners.data(), us.data(), vs.data(),
                        static_cast<int32_t>(corners.size()))) {
            FreeSceneFace(hole);
            continue;
        }
        hole->sourceKind = opening.kind;
        AppendChildFace(hole, wallFace);
        ++made;
    }
    return made;
}

SceneFace* BuildWallTrimFace(SceneFace* wallFace, const Vector3& start, const Vector3& end,
                             uint32_t trimBits, int32_t materialId)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!wallFace || !settings || settings->modelViewFlag)
        return nullptr;
    const bool metric = settings->unitSystem == kMetricUnitSystem;
    const WallTrim trim = ChooseWallTrim(trimBits, metric);
    if (trim.kind == WallTrimKind::None)
        return nullptr;
    const float top = TrimHeightInDrawingUnits(trim, settings);
    // A rail is a band below its height, as deep as the smallest base trim.
    const WallTrim band = {WallTrimKind::Base,
                           metric ? kBaseHeights[0].metric : kBaseHeights[0].imperial};
    // A 42 inch rail with the 3 inch band covers 39 to 42 inches. The lower limit of 0 keeps the
    // strip from reaching below the floor.
    const float bottom = trim.kind == WallTrimKind::Rail
                             ? std::max(0.0f, top - TrimHeightInDrawingUnits(band, settings))
                             : 0.0f;
    const float height = top - bottom;
    const float length = ComputeDistance3D(start.x, 0.0f, start.z, end.x, 0.0f, end.z);
    SceneFace* strip = StripFace(start, end, 0.0f, length, bottom, top);
    if (!strip)
        return nullptr;
    for (TextureBlock& block : strip->textures) {
        block.materialId = materialId;
        // Material 0 is stored too, but no scale is asked for it, so the repeats stay as the new
        // face has them.
        if (materialId != 0)
            GetTextureScale(materialId, length, height, &block.repeatU, &block.repeatV);
    }
    AppendSecondChildFace(strip, wallFace);
    return strip;
}

SceneFace* BuildRoofPlaneFace(const Vector3 corners[4], DesignObject* roof)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!corners || !roof || !settings)
        return nullptr;
    SceneFace* face = NewSceneFace();
    if (!face)
        return nullptr;
    face->faceKind = FaceRoofPlane;
    face->sourceKind = roof->kind;
    if (!AddQuad(face, corners)) {
        FreeSceneFace(face);
        return nullptr;
    }
    if (!settings->modelViewFlag) {
        face->colors[0] = face->colors[1] = kModelGrey;
    } else if (settings->plainModelColours) {
        face->colors[0] = face->colors[1] = kModelBlueGrey;
    } else {
        face->colors[0] = face->colors[1] = kModelWhite;
        // The texture is scaled by the first edge and the one after it. On a hipped or triangular
        // plane the second edge slants, so the height is its slanted length.
        const float width = ComputeDistance3D(corners[0].x, corners[0].y, corners[0].z,
                                              corners[1].x, corners[1].y, corners[1].z);
        const float height = ComputeDistance3D(corners[1].x, corners[1].y, corners[1].z,
                                               corners[2].x, corners[2].y, corners[2].z);
        for (TextureBlock& block : face->textures) {
            block.materialId = kModelViewCapMaterial;
            GetTextureScale(kModelViewCapMaterial, width, height, &block.repeatU,
                            &block.repeatV);
        }
    }
    // A face that was not appended still belongs to this function and must be freed. After success
    // the returned pointer refers to a face held by the scene.
    if (!AppendSceneFace(face, roof)) {
        FreeSceneFace(face);
        return nullptr;
    }
    return face;
}

int32_t BuildRoofSectionFaces(DesignObject* roof, int32_t style, float pitchPer12)
{
    if (!roof || roof->kind != KindRoof || roof->pointCount != 4 || !CurrentDesignSettings() ||
        style < 1 || style > 6 || !std::isfinite(pitchPer12))
        return 0;
    Vector3 c[4];
    int32_t n = 0;
    for (const PointRecord* p = roof->firstPoint; p && n < 4; p = p->next)
        c[n++] = p->position;
    // The point list is walked separately from pointCount, so a shorter list is caught here before
    // unset corners are used.
    if (n < 4)
        return 0;
    const auto distance = [](const Vector3& a, const Vector3& b) {
        return ComputeDistance3D(a.x, 0.0f, a.z, b.x, 0.0f, b.z);
    };
    // c0-c1 and c2-c3 become the long sides.
    if (distance(c[1], c[2]) > distance(c[0], c[1]))
        std::rotate(c, c + 1, c + 4);
    const float length = distance(c[0], c[1]);
    const float span = distance(c[1], c[2]);
    if (!(length > 0.0f) || !(span > 0.0f))
        return 0;
    // Half the span times the slope: a span of 240 at 6 per 12 rises 60.
    const float rise = span / 2.0f * pitchPer12 / 12.0f;   // y grows down
    const auto middle = [](const Vector3& a, const Vector3& b) {
        return Vector3{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f};
    };
    const Vector3 startMiddle = middle(c[3], c[0]);
    const Vector3 endMiddle = middle(c[1], c[2]);
    // Walks the line between the middles of the two short sides and lifts the point by the rise.
    // Eaves of unequal height are averaged through those middles.
    const auto ridgePoint = [&](float fromStart) {
        const float f = std::clamp(fromStart / length, 0.0f, 1.0f);
        return Vector3{startMiddle.x + (endMiddle.x - startMiddle.x) * f,
                       startMiddle.y + (endMiddle.y - startMiddle.y) * f - rise,
                       startMiddle.z + (endMiddle.z - startMiddle.z) * f};
    };
    int32_t made = 0;
    // Takes the eave edge from a to b, then the ridge point on b's side and the one on a's side,
    // so the ring does not cross. Triangles pass one ridge point twice; the repeat comes fourth,
    // so the first three corners still give a normal. Only planes that were appended are counted.
    const auto plane = [&](const Vector3& a, const Vector3& b, const Vector3& r1, const Vector3& r2) {
        const Vector3 corners[4] = {a, b, r1, r2};
        if (BuildRoofPlaneFace(corners, roof))
            ++made;
    };
    if (style == 6) {   // four planes meet at the centre
        const Vector3 apex = ridgePoint(length / 2.0f);
        for (int i = 0; i < 4; ++i)
            plane(c[i], c[(i + 1) % 4], apex, apex);
        return made;
    }
    // Which ends are hipped: 1 both, 3 and 5 the start, the others none.
    const bool hipStart = style == 1 || style == 3 || style == 5;
    const bool hipEnd = style == 1;
    const float in = span / 2.0f;
    // Neither end may pass the middle, so the ridge points cannot cross when half the span exceeds
    // half the length. A hip roof 400 long with a span of 240 has its ridge from 120 to 280. When
    // length equals span, both points meet and the roof becomes a pyramid.
    const Vector3 ridgeStart = ridgePoint(hipStart ? std::min(in, length / 2.0f) : 0.0f);
    const Vector3 ridgeEnd = ridgePoint(hipEnd ? std::max(length - in, length / 2.0f) : length);
    plane(c[0], c[1], ridgeEnd, ridgeStart);
    plane(c[2], c[3], ridgeStart, ridgeEnd);
    if (hipStart)
        plane(c[3], c[0], ridgeStart, ridgeStart);
    if (hipEnd)
        plane(c[1], c[2], ridgeEnd, ridgeEnd);
    return made;
}
