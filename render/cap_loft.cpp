/*
 * Builds faces of the 3D scene from outlines: a cap fills one outline, and a loft joins a segment
 * of one ring to the matching segment of another. Vertices and materials go into the shared
 * CurrentFace. Caps and straight lofts fill the face found there and leave it in place, whereas a
 * curved loft also creates and appends faces itself and leaves CurrentFace null. A vertex array is
 * freed here unless AppendMeshNode accepts it.
 */
#include "render/cap_loft.h"

#include <cstdlib>

#include "base/design_settings.h"
#include "base/plane_geometry.h"
#include "editor/scene_requests.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/curve_math.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/view_projection.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/texture_scale.h"

namespace {

bool IsSlabKind(int16_t kind)
{
    return kind == KindFloor || kind == KindHost36 || kind == KindCutout || kind == KindHost49 ||
           kind == KindHost50 || kind == KindFloor3;
}

// Caps whose material is the object's own rather than its first point's.
bool HasObjectMaterial(int16_t kind)
{
    return IsSlabKind(kind) || kind == KindHost46 || kind == KindHost127;
}

bool HasSecondObjectMaterial(int16_t kind)
{
    return kind == KindHost47 || kind == KindGroupWithBlock;
}

void SetBlock(TextureBlock* block, int32_t id, const int16_t* scales)
{
    block->materialId = id;
    block->scaleU = scales[0];
    block->scaleV = scales[1];
}

void SetBothBlocks(SceneFace* face, int32_t id, const int16_t* scales)
{
    SetBlock(&face->textures[0], id, scales);
    SetBlock(&face->textures[1], id, scales);
}

void SetBothColors(SceneFace* face, Rgb16 color)
{
    face->colors[0] = color;
    face->colors[1] = color;
}

constexpr int16_t kUnscaled[2] = {100, 100};

// Repeats of every textured block over a face of the given size.
void ScaleTextures(SceneFace* face, float width, float height)
{
    // Id 0 means no texture, so that block's repeats stay as they are; the ids must therefore be
    // set before this runs.
    for (TextureBlock& block : face->textures)
        if (block.materialId != 0)
            GetTextureScale(block.materialId, width, height, &block.repeatU, &block.repeatV);
}

// Picks the material by the object's kind first and by the model view second. In model view the
// object-material kinds thus lose their texture, while kinds with the second object material keep
// theirs. Entries of the object's scales go in pairs, U then V: 0 and 1 belong to texture1, 2 and
// 3 to texture2, 4 and 5 to paintKind.
void SetCapMaterials(SceneFace* face, const PointRecord* first, bool reversed,
                     DesignObject* object, const DesignSettings* settings,
                     OutlineVertex* vertices, int32_t count)
{
    const int16_t kind = object->kind;
    if (HasObjectMaterial(kind)) {
        if (settings->modelViewFlag) {
            face->textures[0].materialId = 0;
            face->textures[1].materialId = 0;
        } else if (kind == KindHost36 || kind == KindHost49) {
            SetBothBlocks(face, object->paintKind, &object->scales[4]);
        } else {
            SetBothBlocks(face, object->texture1, &object->scales[0]);
        }
        if (IsSlabKind(kind)) {
            // The slab's thickness is its second shape value.
            const float lift = ConvertLengthToDrawingUnits(object->shapeParams[1], settings, 0);
            // Moving each vertex by the same amount leaves the plane's normal unchanged, which is
            // why BuildCapFace can compute it beforehand.
            for (int32_t i = 0; i < count; ++i)
                vertices[i].y -= lift;
        }
    } else if (HasSecondObjectMaterial(kind)) {
        SetBothBlocks(face, object->texture2, &object->scales[2]);
    } else if (settings->modelViewFlag) {
        if (settings->plainModelColours) {
            face->textures[0].materialId = 0;
            face->textures[1].materialId = 0;
            SetBothColors(face, kModelBlueGrey);
        } else {
            SetBothBlocks(face, kModelViewCapMaterial, kUnscaled);
            SetBothColors(face, kModelWhite);
        }
    } else {
        SetBlock(&face->textures[0], first->texture1, &first->scales[0]);
        SetBlock(&face->textures[1], first->texture2, &first->scales[2]);
        // Overrides the point's material just set: a reversed cap of this kind ends up white and
        // untextured on both sides.
        if (reversed && kind == KindHost59) {
            face->textures[0].materialId = 0;
            face->textures[1].materialId = 0;
            SetBothColors(face, kModelWhite);
        }
    }
}

// The texture is sized for ringLength rather than for this one face, because AddLoftQuad gives u
// as distance over ring length: each face shows its share of a pattern that runs along the ring.
void SetLoftMaterials(SceneFace* face, const PointRecord* prevK, const DesignSettings* settings,
                      float ringLength, float height)
{
    if (settings->modelViewFlag && settings->plainModelColours) {
        face->textures[0].materialId = 0;
        face->textures[1].materialId = 0;
        SetBothColors(face, kModelBlueGrey);
    } else if (settings->modelViewFlag) {
        SetBothBlocks(face, kModelViewLoftMaterial, kUnscaled);
        SetBothColors(face, kModelWhite);
    } else {
        SetBlock(&face->textures[0], prevK->texture1, &prevK->scales[0]);
        SetBlock(&face->textures[1], prevK->texture2, &prevK->scales[2]);
    }
    ScaleTextures(face, ringLength, height);
}

bool IsZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

bool IsStraight(const PointRecord* p)
{
    return IsZero(p->incoming) && IsZero(p->outgoing);
}

float Distance(const Vector3& a, const Vector3& b)
{
    return ComputeDistance3D(a.x, a.y, a.z, b.x, b.y, b.z);
}

// Computes the patch coefficients once, then cuts the surface into strips along s, each a face of
// its own spanning t from 0 to 1. The coefficients live in the shared PatchWorkMatrices, so
// nothing else may fill it between the setup and the last evaluation.
void BuildCurvedLoftFaces(const PointRecord* prevK, const PointRecord* prevK1,
                          const PointRecord* curK, const PointRecord* curK1, DesignObject* object,
                          const DesignSettings* settings)
{
    const int32_t steps = SceneDrawActive ? kCurvedLoftStepsWhileDrawing : kCurvedLoftSteps;
    const float ds = 1.0f / static_cast<float>(steps);
    const float dt = 1.0f;
    PatchMatrices& m = PatchWorkMatrices;
    SetHermiteBasis(&m.basis);
    SetHermiteBasisTransposed(&m.basisTransposed);
    ComputeHermitePatchMatrices(&m.gx, &m.gy, &m.gz, &m.basis, &m.basisTransposed, &m.scratch,
                                &m.cx, &m.cy, &m.cz, prevK, prevK1, curK, curK1, 1);
    const auto at = [](float s, float t) {
        PatchMatrices& w = PatchWorkMatrices;
        Vector3 p{};
        EvaluateHermitePatch(&w.cx, &w.cy, &w.cz, &w.u, &w.v, s, t, &p.x, &p.y, &p.z);
        return p;
    };
    // Running distances along the two rings; both advance by the same chord, measured on the t = 0
    // edge.
    float dk = prevK->ringDistance;
    float dk1 = prevK1->ringDistance;
    for (int32_t i = 0; i < steps; ++i) {
        const float s = ds * static_cast<float>(i);
        const Vector3 a = at(s, 0.0f);
        const Vector3 b = at(s + ds, 0.0f);
        const Vector3 c = at(s + ds, dt);
        const Vector3 d = at(s, dt);
        // The first strip uses a face the caller may have left; later strips find CurrentFace
        // cleared and make a new one. AddLoftQuad writes to CurrentFace, so it must be set by
        // then.
        if (!CurrentFace)
            CurrentFace = NewSceneFace();
        SceneFace* face = CurrentFace;
        if (!face)
            return;
        face->sourceKind = object->kind;
        const float length = Distance(a, b);
        const float height = Distance(a, d);
        const Vector3 corners[4] = {a, d, c, b};
        AddLoftQuad(corners, prevK->ringLength, prevK1->ringLength, object, dk, dk1,
                    dk + length, dk1 + length);
        dk += length;
        dk1 += length;
        SetLoftMaterials(face, prevK, settings, prevK->ringLength, height);
        face->faceKind = FaceCurvedSide;
        // Set after SetLoftMaterials, so the object's colours replace those chosen there for the
        // model view.
        face->colors[0] = object->penColor;
        face->colors[1] = object->brushColor;
        // Cleared before the face can be freed, so that no dangling pointer remains. A face
        // without a node received no vertices and is freed instead of appended.
        CurrentFace = nullptr;
        if (!face->firstNode || !AppendSceneFace(face, object))
            FreeSceneFace(face);
    }
}

} // namespace

void BuildCapFace(const PointRecord* first, int32_t count, bool reversed, DesignObject* object)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !first || !object)
        return;
    // The count goes in as the number of outline points and comes back as the number of flattened
    // vertices; the array is then this method's to free.
    OutlineVertex* vertices = FlattenOutline(first, &count);
    if (!vertices)
        return;
    if (count < 2) {
        FreeIfSet(vertices);
        return;
    }
    float normal[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Two vertices span no plane: such a cap keeps a zero normal.
    if (count >= 3) {
        // Exchanging the first and third points negates the normal, while the vertices themselves
        // keep their order. A usable normal needs these three not to lie on one line.
        const OutlineVertex& p = vertices[reversed ? 2 : 0];
        const OutlineVertex& q = vertices[1];
        const OutlineVertex& r = vertices[reversed ? 0 : 2];
        ComputePlaneFromPoints(p.x, p.y, p.z, q.x, q.y, q.z, r.x, r.y, r.z, &normal[0],
                               &normal[1], &normal[2], &normal[3]);
    }
    SceneFace* face = CurrentFace;
    if (!face) {
        FreeIfSet(vertices);
        return;
    }
    face->faceKind = FaceCap;
    SetCapMaterials(face, first, reversed, object, settings, vertices, count);
    const float* frame = object->materialFrame;   // top, left, bottom, right
    // With a frame of 10, 20, 50, 120 the width is 120 - 20 = 100 and the height 50 - 10 = 40.
    ScaleTextures(face, frame[3] - frame[1], frame[2] - frame[0]);
    if (!AppendMeshNode(vertices, count, normal[0], normal[1], normal[2], face))
        FreeIfSet(vertices);
}

void BuildLoftSegmentFaces(const PointRecord* prevK, const PointRecord* prevK1,
                           const PointRecord* curK, const PointRecord* curK1,
                           DesignObject* object)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!prevK || !prevK1 || !curK || !curK1 || !object || !settings)
        return;
    // One nonzero tangent among the four points is enough to take the curved way.
    if (!(IsStraight(prevK) && IsStraight(prevK1) && IsStraight(curK) && IsStraight(curK1))) {
        BuildCurvedLoftFaces(prevK, prevK1, curK, curK1, object, settings);
        return;
    }
    const Vector3 corners[4] = {curK->position, curK1->position, prevK1->position,
                                prevK->position};
    AddLoftQuad(corners, prevK->ringLength, prevK1->ringLength, object, prevK->ringDistance,
                prevK1->ringDistance, curK->ringDistance, curK1->ringDistance);
    SceneFace* face = CurrentFace;
    if (!face)
        return;
    SetLoftMaterials(face, prevK, settings, prevK->ringLength,
                     Distance(curK->position, curK1->position));
    if (face->sourceKind == KindHost60)
        face->faceKind = FaceCurvedSide;
    // Tested last, so the picture kind wins over the curved-side kind.
    if (object->kind == KindPictureQuad)
        face->faceKind = FacePictureQuad;
}

// Appends one four-cornered node to CurrentFace. Corners 0 and 1 take their u from dA, corners 2
// and 3 from dC; v is 1 at corners 0 and 3 and 0 at the other two, so the corner order decides how
// the texture lies.
void AddLoftQuad(const Vector3 corners[4], float ringLengthA, float ringLengthB,
                 DesignObject* object, float dA, float dB, float dC, float dD)
{
    if (!corners || !CurrentFace)
        return;
    // A ring length of zero would divide by zero; with 1 in its place the distance itself becomes
    // u.
    const float length = ringLengthA == 0.0f ? 1.0f : ringLengthA;
    // Both far distances are zero where a segment closes a ring on its first point. With a ring
    // length of 40, dA = 30 and an edge of 10, dC becomes 40, so u runs from 0.75 to 1 rather than
    // back to 0.
    if (dC == 0.0f && dD == 0.0f)
        dC = dA + Distance(corners[3], corners[0]);
    const float uA = dA / length;
    const float uC = dC / length;
    auto* vertices = static_cast<OutlineVertex*>(std::malloc(4 * sizeof(OutlineVertex)));
    if (!vertices)
        return;
    const float us[4] = {uA, uA, uC, uC};
    const float vs[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i)
        vertices[i] = {corners[i].x, corners[i].y, corners[i].z, static_cast<int16_t>(i + 1),
                       us[i], vs[i]};
    float normal[4] = {};
    // Three corners fix the normal, so on a twisted quad the fourth may lie off that plane.
    ComputePlaneFromPoints(corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                           corners[1].z, corners[2].x, corners[2].y, corners[2].z, &normal[0],
                           &normal[1], &normal[2], &normal[3]);
    if (!AppendMeshNode(vertices, 4, normal[0], normal[1], normal[2], CurrentFace))
        std::free(vertices);
}
