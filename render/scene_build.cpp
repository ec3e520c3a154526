/*
 * Turns design objects into the faces that the 3D scene draws. A full rebuild frees the scene,
 * refills the terrain grid and walks the layers from the first floor on; each object then passes
 * through BuildObjectFaces, which sets the owner and part, and BuildOutlineFaces, which chooses
 * between one flat face and a loft by the ring count. CurrentFace, FaceOwnerObject and
 * FacePartObject carry the context between these steps, so one object has to be finished before
 * the next begins. A library object builds no faces itself: it only moves its parts onto the
 * terrain.
 */
#include "render/scene_build.h"

#include <algorithm>
#include <vector>

#include "base/design_settings.h"
#include "base/object_kinds.h"
#include "framework/document.h"
#include "framework/placeholders.h"
#include "framework/scene_requests.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "render/cap_loft.h"
#include "render/scene.h"
#include "render/terrain_grid.h"
#include "render/texture_scale.h"

// BuildCapFace and BuildLoftSegmentFaces are given no face, so this has to be set before either is
// called. FinishFace clears it again.
SceneFace* CurrentFace = nullptr;
DesignObject* FaceOwnerObject = nullptr;
DesignObject* FacePartObject = nullptr;

namespace {


bool InRange(int16_t kind, int16_t low, int16_t high)
{
    return kind >= low && kind <= high;
}

// Kinds that have faces of their own.
bool HasOwnFaces(int16_t kind)
{
    // The ranges lean on the numeric order of the kind constants, so renumbering a kind or putting
    // one between two limits changes what is built here.
    return InRange(kind, KindPolygon, KindFloor) || kind == KindCustomObject ||
           InRange(kind, KindHost18, KindHost20) || InRange(kind, KindStrip, KindPaintRegion) ||
           InRange(kind, KindHost32, KindHost36) || InRange(kind, KindStaircase, KindHost52) ||
           kind == KindHost59 || kind == KindHost60 || kind == KindHost111 || kind == KindHost127 ||
           kind == KindHost128 || kind == KindPictureQuad || InRange(kind, KindHost134, KindFloor3) ||
           kind == KindGroupWithBlock || kind == KindHost900;
}

// Kinds the host's model view shows.
bool ShownInModelView(int16_t kind)
{
    switch (kind) {
    case KindWall: case KindFloor: case KindRoof: case KindStaircase: case KindCutout: case KindDeck:
    case KindRoofPanel: case KindHost127:
        return true;
    default:
        return false;
    }
}

// Top-level kinds that build nothing themselves; the walk still visits
// their children.
bool BuildsNothingAtTop(int16_t kind)
{
    switch (kind) {
    case KindWall: case KindFloor: case KindRoof: case KindEdging: case KindFence: case KindPlant:
    case KindStaircase: case KindRailing: case KindDeck: case KindRoofPanel: case KindHost68: case KindHost69:
    case KindHost71: case KindHost72: case KindHost88: case KindHost98: case KindHost110: case KindFloor3:
        return true;
    default:
        return InRange(kind, KindHost79, KindHost82) || InRange(kind, KindDuct, KindHost123);
    }
}

// The object's points in chain order, or empty when the chain is shorter
// than ring count x points per ring.
std::vector<const PointRecord*> RingPoints(const DesignObject* object, int32_t perRing)
{
    // Points beyond the wanted number are ignored: 13 points in 3 rings give 4 per ring, so 12 are
    // taken. A short chain gives an empty list rather than a partial one, because the loft indexes
    // every ring without a bounds check.
    std::vector<const PointRecord*> points;
    const size_t wanted = static_cast<size_t>(object->ringCount) * static_cast<size_t>(perRing);
    for (const PointRecord* p = object->firstPoint; p && points.size() < wanted; p = p->next)
        points.push_back(p);
    if (points.size() < wanted)
        points.clear();
    return points;
}

// The face is appended, or freed when it has no polygon or cannot be appended.
void FinishFace(SceneFace* face, DesignObject* object)
{
    // Cleared first, so that the global never keeps pointing at a face that has been handed over
    // or freed.
    CurrentFace = nullptr;
    if (!face->firstNode || !AppendSceneFace(face, object))
        FreeSceneFace(face);
}

// When no face can be made CurrentFace becomes null as well, so no earlier face is left there to
// be filled by mistake.
SceneFace* StartObjectFace(const DesignObject* object)
{
    SceneFace* face = NewSceneFace();
    if (face) {
        face->sourceKind = object->kind;
        face->colors[0] = object->penColor;
        face->colors[1] = object->brushColor;
    }
    CurrentFace = face;
    return face;
}

// The rings lie one after another in the point chain, so a ring is fully described by its first
// point and the points per ring.
void BuildRingCap(DesignObject* object, const PointRecord* first, int32_t count, bool reversed)
{
    SceneFace* face = StartObjectFace(object);
    if (!face)
        return;
    BuildCapFace(first, count, reversed, object);
    FinishFace(face, object);
}

// Builds the flat face of an object with one ring. The polygon comes first, since a face without
// one is freed before any colours or textures are worked out; the colours then depend on whether
// the model view is on.
void BuildSingleFace(DesignObject* object, const DesignSettings* settings)
{
    SceneFace* face = NewSceneFace();
    if (!face)
        return;
    CurrentFace = face;
    BuildCapFace(object->firstPoint, object->pointCount, true, object);
    if (!face->firstNode) {
        CurrentFace = nullptr;
        FreeSceneFace(face);
        return;
    }
    // A group with a block is recorded as KindFloor3, so code that reads the face's source kind
    // sees that kind and not the group's own.
    face->sourceKind = object->kind == KindGroupWithBlock ? int16_t{KindFloor3} : object->kind;
    if (settings->modelViewFlag) {
        // No object record carries the plain-grey option bit, so only an
        // object without a layer is shown plain grey.
        if (!object->layer) {
            face->colors[0] = kModelGrey;
            face->colors[1] = kModelGrey;
        } else if (settings->plainModelColours) {
            face->textures[0].materialId = 0;
            face->textures[1].materialId = 0;
            face->colors[0] = kModelBlueGrey;
            face->colors[1] = kModelBlueGrey;
        } else {
            // By the order of the frame, element 3 less element 1 is the width and element 2 less
            // element 0 the height: a frame of 10, 20, 110, 320 is 300 wide and 100 high. Both
            // texture blocks get the same material and repeat.
            const float* frame = object->materialFrame;   // top, left, bottom, right
            for (TextureBlock& block : face->textures) {
                block.materialId = kModelViewCapMaterial;
                block.scaleU = 100;
                block.scaleV = 100;
                GetTextureScale(kModelViewCapMaterial, frame[3] - frame[1], frame[2] - frame[0],
                                &block.repeatU, &block.repeatV);
            }
            face->colors[0] = kModelWhite;
            face->colors[1] = kModelWhite;
        }
    } else {
        face->colors[0] = object->penColor;
        face->colors[1] = object->brushColor;
    }
    // The starting values of 1 give a radius of 0.5 and a height of 1 should GetPlantSize leave
    // them as they are.
    if (object->kind == KindPlant) {
        face->faceKind = FacePlant;
        float width = 1.0f;
        float height = 1.0f;
        GetPlantSize(object, &width, &height, 0);
        face->plantRadius = width / 2.0f;
        face->plantHeight = height;
    }
    FinishFace(face, object);
}

// The caps flag shares the byte that paint objects use for their flip.
bool HasCaps(const DesignObject* object)
{
    return object->horizontalFlip != 0;
}

// Joins each ring to the next with one segment per pair of neighbouring points. The caller must
// have checked that ringCount is at least 2, as it divides here. A closed object of 3 rings with 4
// points each gives 2 bands of 4 segments, and with the caps flag set 3 caps, one for each ring.
void BuildLoftedFaces(DesignObject* object)
{
    const int32_t rings = object->ringCount;
    const int32_t perRing = object->pointCount / rings;
    if (perRing < 1)
        return;
    const std::vector<const PointRecord*> points = RingPoints(object, perRing);
    if (points.empty())
        return;
    const auto at = [&](int32_t ring, int32_t index) { return points[ring * perRing + index]; };
    const auto segment = [&](int32_t ring, int32_t prev, int32_t cur) {
        if (!StartObjectFace(object))
            return;
        BuildLoftSegmentFaces(at(ring, prev), at(ring + 1, prev), at(ring, cur),
                              at(ring + 1, cur), object);
        // CurrentFace is read again instead of keeping the face from StartObjectFace, in case the
        // loft call has cleared or replaced it.
        if (CurrentFace)
            FinishFace(CurrentFace, object);
    };
    for (int32_t ring = 0; ring + 1 < rings; ++ring) {
        for (int32_t i = 1; i < perRing; ++i)
            segment(ring, i - 1, i);
        // A closed ring needs one more segment, from its last point back to its first. The caps in
        // this loop are reversed while the one on the last ring is not; KindEdging gets only that
        // last cap.
        if (object->closed) {
            segment(ring, perRing - 1, 0);
            if (object->kind != KindEdging && HasCaps(object))
                BuildRingCap(object, at(ring, 0), perRing, true);
        }
    }
    if (object->closed && HasCaps(object))
        BuildRingCap(object, at(rings - 1, 0), perRing, false);
}

// A library object standing on the terrain is dropped onto it: its parts
// move so that their lowest point meets the ground under its centre.
void DropLibraryObjectOntoTerrain(DesignObject* object, const DesignSettings* settings)
{
    // The first child alone decides whether the object is dropped, but then all its direct
    // children move together. Their stored points are changed, not a copy.
    DesignObject* first = object->firstChild;
    if (!first || (first->kind != KindCustomObject && first->kind != KindFloor3) ||
        !object->faceFlag)
        return;
    if (first->kind == KindCustomObject && (settings->liveViewOptionFlags & kHideCustomObjects))
        return;
    // The box serves only to find the plan centre. Without terrain objects the ground is 0, so the
    // lowest point lands on y 0.
    const ModelBox& box = object->modelBox;
    const float ground = TerrainHeightAt((box.minX + box.maxX) / 2.0f,
                                         (box.minZ + box.maxZ) / 2.0f);
    // Measured from the parts themselves: the box is not renewed here, so a
    // drop measured from it would sink the parts again at every rebuild.
    bool any = false;
    float bottom = 0.0f;
    for (const DesignObject* part = first; part; part = part->next)
        for (const PointRecord* p = part->firstPoint; p; p = p->next) {
            // y grows downward, so the lowest point is the one with the largest y.
            bottom = any ? std::max(bottom, p->position.y) : p->position.y;
            any = true;
        }
    if (!any)
        return;
    // With the bottom at -20 and the ground at -50 the drop is 30, and every y falls by 30, which
    // puts the bottom at -50. Rebuilding over the same ground then gives a drop of 0 and moves
    // nothing.
    const float drop = bottom - ground;
    for (DesignObject* part = first; part; part = part->next)
        for (PointRecord* p = part->firstPoint; p; p = p->next)
            p->position.y -= drop;
}

// The picture's quads: its attachment slot, or the quads the editor keeps
// among its children; either way they are built as the picture's faces.
DesignObject* PictureQuadList(DesignObject* picture)
{
    // The attachment wins over the children. With neither the answer is null, and the caller's
    // loop builds nothing.
    if (picture->attachment)
        return static_cast<DesignObject*>(picture->attachment);
    DesignObject* child = picture->firstChild;
    while (child && child->kind != KindPictureQuad)
        child = child->next;
    return child;
}

} // namespace

// The order matters: the grid has to be filled before the layers are walked, because library
// objects ask it for the ground height. The result of the allocation needs no check here, since
// without a grid the fill returns at once and the ground height is 0.
void RebuildScene()
{
    SceneNeverBuilt = 0;
    SceneRebuildPending = 0;
    FreeScene();
    ModelAsks.ClearStatusBar();
    AllocateTerrainGrid();
    FillTerrainGrid();
    // Layers that come before the first floor in the list get no faces, and without a layer of
    // that name none are built. The terrain grid, in contrast, is filled from the document's first
    // layer on.
    for (LayerRecord* layer = FindLayer(kFirstFloorName); layer; layer = layer->next)
        BuildLayerFaces(layer);
    ModelAsks.ClearStatusBar();
    SceneStale = 0;
}

void BuildLayerFaces(LayerRecord* layer)
{
    // Cleared before the test, so even a hidden or null layer counts as a build.
    SceneNeverBuilt = 0;
    if (!layer || !layer->visible)
        return;
    for (DesignObject* object = layer->firstObject; object; object = object->next) {
        BuildObjectTreeFaces(object);
        NotifyObjectRebuilt();
    }
}

void BuildObjectTreeFaces(DesignObject* object)
{
    if (!object)
        return;
    // The object goes before its children: a library object moves its parts here, and they must
    // stand in their final place when their own faces are built.
    BuildObjectFaces(object);
    const bool picture = object->kind == KindPicture;
    // A picture's quads were already built above as parts of the picture, so visiting them here
    // would add their faces a second time. Its other children are still visited.
    for (DesignObject* child = object->firstChild; child; child = child->next)
        if (!picture || child->kind != KindPictureQuad)
            BuildObjectTreeFaces(child);
}

// Builds the faces of one object under its own name as owner. The owner and part are set only for
// the length of the call and are null again afterwards.
void BuildObjectFaces(DesignObject* object)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !object)
        return;
    SceneNeverBuilt = 0;
    if (object->kind == KindLibraryObject) {
        DropLibraryObjectOntoTerrain(object, settings);
        return;
    }
    FaceOwnerObject = object;
    FacePartObject = object;
    if (!settings->modelViewFlag || ShownInModelView(object->kind)) {
        if (object->kind == KindPicture) {
            // The picture stays the owner while each quad in turn becomes the part, so a face can
            // be traced to both.
            for (DesignObject* quad = PictureQuadList(object); quad; quad = quad->next) {
                FacePartObject = quad;
                BuildOutlineFaces(quad);
            }
        } else if (object->kind == KindPaintRegion || !BuildsNothingAtTop(object->kind)) {
            BuildOutlineFaces(object);
        }
        // A display list keeps the geometry it was compiled with, so it is deleted to let the new
        // faces appear.
        DeleteSceneDisplayList();
    }
    FaceOwnerObject = nullptr;
    FacePartObject = nullptr;
}

// Builds the object's own faces, then those of its children at any depth. The owner and part stay
// as the caller set them, so the children's faces belong to the same owner. A kind without faces
// of its own does not stop the descent.
void BuildOutlineFaces(DesignObject* object)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !object)
        return;
    SceneNeverBuilt = 0;
    CurrentFace = nullptr;
    // The mark is cleared even when the object turns out to yield no face, as there is nothing
    // further to renew.
    object->facesStale = 0;
    if (HasOwnFaces(object->kind)) {
        // A ring count below 1 cannot divide the points into rings.
        if (object->ringCount == 1 && object->firstPoint)
            BuildSingleFace(object, settings);
        else if (object->ringCount >= 2)
            BuildLoftedFaces(object);
    }
    for (DesignObject* child = object->firstChild; child; child = child->next)
        BuildOutlineFaces(child);
}

// RebuildScene clears the flag, so calling this before every draw costs a rebuild only when one is
// pending.
void BuildPendingScene()
{
    if (SceneRebuildPending)
        RebuildScene();
}
