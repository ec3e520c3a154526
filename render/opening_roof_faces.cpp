#include "render/opening_roof_faces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/plane_geometry.h"
#include "model/view_projection.h"
#include "render/cap_loft.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/texture_scale.h"

namespace {

constexpr int16_t kMetricUnitSystem = 4;
constexpr float kHoleMargin = 1.0f;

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
    for (const HeightChoice& choice : choices)
        if (bits & choice.bit)
            return metric ? choice.metric : choice.imperial;
    return metric ? fallback.metric : fallback.imperial;
}

float TrimHeightInDrawingUnits(const WallTrim& trim, const DesignSettings* settings)
{
    const float inches = settings->unitSystem == kMetricUnitSystem
                             ? trim.height * kInchesPerCentimetre
                             : trim.height;
    const float scale = settings->drawingScale != 0.0f ? settings->drawingScale
                                                       : kDefaultDrawingScale;
    return inches / scale * kDrawingUnitsPerInch;
}

Vector3 Along(const Vector3& start, const Vector3& end, float distance, float up)
{
    const float length = ComputeDistance3D(start.x, 0.0f, start.z, end.x, 0.0f, end.z);
    const float f = length > 0.0f ? distance / length : 0.0f;
    return {start.x + (end.x - start.x) * f, start.y - up, start.z + (end.z - start.z) * f};
}

// A four-corner polygon into the face, with u and v across it.
bool AddQuad(SceneFace* face, const Vector3 corners[4])
{
    auto* vertices = static_cast<OutlineVertex*>(std::malloc(4 * sizeof(OutlineVertex)));
    if (!vertices)
        return false;
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        vertices[i] = {corners[i].x, corners[i].y, corners[i].z, 0, us[i], vs[i]};
    float n[4] = {};
    ComputePlaneFromPoints(corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                           corners[1].z, corners[2].x, corners[2].y, corners[2].z, &n[0], &n[1],
                           &n[2], &n[3]);
    if (!AppendMeshNode(vertices, 4, n[0], n[1], n[2], face)) {
        std::free(vertices);
        return false;
    }
    return true;
}

// A strip of the segment between two heights above its base.
SceneFace* StripFace(const Vector3& start, const Vector3& end, float from, float to,
                     float low, float high)
{
    SceneFace* face = NewSceneFace();
    if (!face)
        return nullptr;
    const Vector3 corners[4] = {Along(start, end, from, low), Along(start, end, to, low),
                                Along(start, end, to, high), Along(start, end, from, high)};
    if (!AddQuad(face, corners)) {
        FreeSceneFace(face);
        return nullptr;
    }
    return face;
}

} // namespace

WallTrim ChooseWallTrim(uint32_t bits, bool metric)
{
    if (bits & 0x3)
        return {WallTrimKind::Base, PickHeight(bits, kBaseHeights, kBaseHeights[2], metric)};
    if (bits & 0x4)
        return {WallTrimKind::Wainscot,
                PickHeight(bits, kWainscotHeights, kWainscotHeights[1], metric)};
    if (bits & 0x800)
        return {WallTrimKind::Rail, PickHeight(bits, kRailHeights, kRailHeights[1], metric)};
    return {WallTrimKind::None, 0.0f};
}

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
    if (point.profile == 2 || point.profile == 3)
        return end == 0 ? first : first + run * point.risePer12 / 12.0f;
    if (point.profile >= 1 && point.profile <= 11)
        return ConvertLengthToDrawingUnits(point.heights[end == 0 ? 0 : 1], settings, 0);
    return first;
}

void OrderWallOpenings(std::vector<WallOpeningMeasures>* openings, bool farSide)
{
    if (!openings)
        return;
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
    OrderWallOpenings(&openings, farSide);
    int32_t made = 0;
    for (const WallOpeningMeasures& opening : openings) {
        // Wall fixtures cut no hole; only the rectangular styles have a shape.
        if ((opening.kind != KindDoor && opening.kind != KindWindow) ||
            OpeningHoleShapeGroup(opening.styleCode) != 1)
            continue;
        const float half = opening.width / 2.0f + kHoleMargin;
        SceneFace* hole = StripFace(start, end, opening.position - half, opening.position + half,
                                    opening.sill, opening.sill + opening.height);
        if (!hole)
            continue;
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
    const WallTrim trim = ChooseWallTrim(trimBits, settings->unitSystem == kMetricUnitSystem);
    // A rail's strip has no shape of its own yet.
    if (trim.kind != WallTrimKind::Base && trim.kind != WallTrimKind::Wainscot)
        return nullptr;
    const float height = TrimHeightInDrawingUnits(trim, settings);
    const float length = ComputeDistance3D(start.x, 0.0f, start.z, end.x, 0.0f, end.z);
    SceneFace* strip = StripFace(start, end, 0.0f, length, 0.0f, height);
    if (!strip)
        return nullptr;
    for (TextureBlock& block : strip->textures) {
        block.materialId = materialId;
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
    if (!AppendSceneFace(face, roof)) {
        FreeSceneFace(face);
        return nullptr;
    }
    return face;
}

int32_t BuildRoofSectionFaces(DesignObject* roof)
{
    if (!roof || roof->kind != KindRoof || roof->pointCount != 4 || !CurrentDesignSettings())
        return 0;
    return 0;
}
