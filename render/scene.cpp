/*
 * Keeps the list of 3D faces that the preview and the paint frames draw. A builder makes a face
 * with NewSceneFace, hangs mesh nodes on it and hands it to one of the append functions, which
 * lift it to its height and link it in; from then on the list or the parent face owns it. Heights
 * are negative upwards, so raising a vertex means making its y smaller. Removing faces also drops
 * the compiled display list and marks the scene stale, since the list would otherwise go on
 * showing them.
 */
#include "render/scene.h"

#include <cmath>
#include <cstdlib>

#include "base/design_settings.h"
#include "base/platform_services.h"
#include "framework/document.h"
#include "framework/scene_requests.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/scene_hooks.h"
#include "model/view_projection.h"
#include "render/concave_split.h"
#include "render/display_lists.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"

SceneFaceList SceneList = {nullptr, nullptr};
// Starts at 1 and is cleared by the first RebuildObjectFaces, even one called without an object.
uint8_t SceneNeverBuilt = 1;
uint32_t SceneDisplayList = 0;

namespace {

void FreeFaceChain(SceneFace* face)
{
    while (face) {
        // The link is read before the face is freed. FreeSceneFace calls back here for child
        // chains, so nested children go as well.
        SceneFace* const next = face->next;
        FreeSceneFace(face);
        face = next;
    }
}

// For faces of SceneList alone: a face without a neighbour is taken for the head or tail, so
// passing a child face would overwrite the list's ends.
void UnlinkSceneFace(SceneFace* face)
{
    if (face->previous)
        face->previous->next = face->next;
    else
        SceneList.head = face->next;
    if (face->next)
        face->next->previous = face->previous;
    else
        SceneList.tail = face->previous;
    face->previous = nullptr;
    face->next = nullptr;
}

// Appends at the end of a chain held only by its first face.
void AppendToChain(SceneFace** first, SceneFace* face)
{
    SceneFace* last = *first;
    while (last && last->next)
        last = last->next;
    face->next = nullptr;
    face->previous = last;
    if (last)
        last->next = face;
    else
        *first = face;
}

// Visits the face's own nodes and not its child faces, which is why the child append functions
// lift their faces themselves.
template <typename Visit>
void ForEachVertex(SceneFace* face, Visit visit)
{
    for (MeshNode* node = face->firstNode; node; node = node->next)
        for (int32_t i = 0; i < node->vertexCount; ++i)
            visit(node->vertices[i]);
}

// Ground-following kinds sit just above the surface; these and the kinds
// that keep their own heights are not raised as a whole.
bool FollowsGround(int16_t kind)
{
    return kind == KindPathway || kind == KindStrip || kind == KindFillRegion || kind == KindFillRegion2;
}

bool KeepsOwnHeights(int16_t kind)
{
    return kind == KindCustomObject || kind == KindEdging || kind == KindFloor3;
}

constexpr float kOffGrid = 10000.0f;
constexpr float kAboveGround = 6.0f;
constexpr float kAboveSlope = 3.0f;

} // namespace

SceneFace* NewSceneFace()
{
    // The zeroed memory leaves the links, objects and node list null. It comes from calloc, so it
    // must be released with std::free, as FreeSceneFace does.
    auto* face = static_cast<SceneFace*>(std::calloc(1, sizeof(SceneFace)));
    if (!face)
        return nullptr;
    for (TextureBlock& block : face->textures) {
        block.scaleU = 100;
        block.scaleV = 100;
        block.repeatU = 1.0f;
        block.repeatV = 1.0f;
    }
    face->plantRadius = 1.0f;
    face->plantHeight = 1.0f;
    return face;
}

SceneFace* AppendSceneFace(SceneFace* face, DesignObject* object)
{
    // On a null return the face has been neither linked nor freed and still belongs to the caller.
    if (!face || !object || !CurrentDocument || !CurrentDocument->settings)
        return nullptr;
    face->sourceObject = object;
    face->ownerObject = FaceOwnerObject;
    face->partObject = FacePartObject;
    if (FacePartObject)
        face->partKind = FacePartObject->kind;
    // Lifting reads the face's source kind and base elevation, so the builder must have set them
    // by now. It comes before the split, which therefore works on the final heights.
    LiftSceneFace(face, face->ownerObject);
    if (face->faceKind != FacePlant && face->faceKind != FacePictureQuad &&
        object->kind != KindRoof)
        SplitConcaveFaces(face);
    face->next = nullptr;
    face->previous = SceneList.tail;
    if (SceneList.tail)
        SceneList.tail->next = face;
    else
        SceneList.head = face;
    SceneList.tail = face;
    return face;
}

// The child is reached through its parent alone and is freed with it. If either argument is null
// nothing happens, and the face stays with the caller.
void AppendChildFace(SceneFace* face, SceneFace* parent)
{
    if (!face || !parent)
        return;
    LiftSceneFace(face, FaceOwnerObject);
    AppendToChain(&parent->firstChildList, face);
}

void AppendSecondChildFace(SceneFace* face, SceneFace* parent)
{
    if (!face || !parent)
        return;
    face->sourceObject = FaceOwnerObject;
    face->ownerObject = FaceOwnerObject;
    face->partObject = FacePartObject;
    if (FacePartObject && FaceOwnerObject)
        face->partKind = FaceOwnerObject->kind;
    LiftSceneFace(face, FaceOwnerObject);
    AppendToChain(&parent->secondChildList, face);
}

MeshNode* NewMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz)
{
    auto* node = static_cast<MeshNode*>(std::calloc(1, sizeof(MeshNode)));
    if (!node)
        return nullptr;
    // Scaling by the largest component keeps the direction: (0, -2, 1) has a factor of 0.495 and
    // becomes (0, -0.99, 0.495). Even a unit normal along an axis is shortened to 0.99.
    const float largest = std::fmax(std::fabs(nx), std::fmax(std::fabs(ny), std::fabs(nz)));
    if (largest >= 1.0f) {
        const float factor = 0.99f / largest;
        nx *= factor;
        ny *= factor;
        nz *= factor;
    }
    node->vertices = vertices;
    node->vertexCount = count;
    node->normal[0] = nx;
    node->normal[1] = ny;
    node->normal[2] = nz;
    return node;
}

MeshNode* AppendMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz,
                         SceneFace* face)
{
    if (!vertices || !face)
        return nullptr;
    // The node owns the vertices only once this succeeds; on a null return the caller must still
    // free them.
    MeshNode* node = NewMeshNode(vertices, count, nx, ny, nz);
    if (!node)
        return nullptr;
    // Following the address of the link lets an empty list and a filled one take the same path.
    // The walk goes over the whole list, so appending takes longer as nodes are added.
    MeshNode** link = &face->firstNode;
    MeshNode* previous = nullptr;
    while (*link) {
        previous = *link;
        link = &(*link)->next;
    }
    node->previous = previous;
    *link = node;
    return node;
}

// Two nodes must not share a vertex array, or it would be freed twice.
void FreeMeshNodeList(MeshNode* first)
{
    while (first) {
        MeshNode* const next = first->next;
        std::free(first->vertices);
        std::free(first);
        first = next;
    }
}

// Does not mend the neighbours' links, so a face still in SceneList must be unlinked first.
void FreeSceneFace(SceneFace* face)
{
    if (!face)
        return;
    FreeMeshNodeList(face->firstNode);
    FreeFaceChain(face->firstChildList);
    FreeFaceChain(face->secondChildList);
    std::free(face);
}

void DeleteSceneDisplayList()
{
    // The list only exists while a rendering context is current.
    if (SceneDisplayList)
        DeleteCurrentDisplayList(SceneDisplayList);
    SceneDisplayList = 0;
}

void FreeSceneList()
{
    FreeFaceChain(SceneList.head);
    SceneList.head = nullptr;
    SceneList.tail = nullptr;
}

void FreeScene()
{
    if (!SceneList.head)
        return;
    DeleteSceneDisplayList();
    SceneStale = 1;
    FreeSceneList();
}

void RemoveObjectFaces(const DesignObject* object)
{
    if (!object || !SceneList.head)
        return;
    // Happens before the search, so the scene is marked stale even when no face names the object.
    DeleteSceneDisplayList();
    SceneStale = 1;
    SceneFace* face = SceneList.head;
    while (face) {
        SceneFace* const next = face->next;
        // No face may outlive an object it names.
        if (face->sourceObject == object || face->ownerObject == object ||
            face->partObject == object) {
            UnlinkSceneFace(face);
            FreeSceneFace(face);
        }
        face = next;
    }
}

void RebuildObjectFaces(DesignObject* object)
{
    SceneNeverBuilt = 0;
    if (!object)
        return;
    // With a full rebuild pending, the object's old faces are just dropped, as the rebuild is to
    // make new ones.
    if (SceneRebuildPending) {
        RemoveObjectFaces(object);
        return;
    }
    void* const previous = ShowWaitCursor();
    RemoveObjectFaces(object);
    BuildObjectFaces(object);
    RestoreCursor(previous);
}

// Picks one of three ways to set the height: onto the slope line for a property line, by a fixed
// elevation, or by the terrain under the face. The outermost group decides between the last two,
// so the parts of a group are treated alike. A vertex is moved relative to its present height in
// some cases, so lifting the same face twice would raise it twice.
void LiftSceneFace(SceneFace* face, DesignObject* object)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !face || !object)
        return;
    const DesignObject* outer = FindOutermostGroup(object);
    if (!outer)
        return;
    if (face->sourceKind == KindPropertyLine) {
        LiftFaceOntoSlopeLine(face);
        return;
    }
    if (!outer->faceFlag) {
        // A wall gives its elevation per face, other objects for the whole object. An elevation of
        // 50 drawing units takes a vertex from y -20 to -70.
        const float elevation = outer->kind == KindWall ? face->baseElevation : outer->baseHeight;
        const float base = ConvertLengthToDrawingUnits(elevation, settings, 0);
        ForEachVertex(face, [base](OutlineVertex& v) { v.y -= base; });
        return;
    }
    const int16_t kind = face->sourceKind;
    float base = kOffGrid;
    ForEachVertex(face, [&](OutlineVertex& v) {
        if (KeepsOwnHeights(kind))
            return;
        const float h = TerrainHeightAt(v.x, v.z);
        if (FollowsGround(kind))
            v.y = h - kAboveGround;
        else if (h < base)
            base = h;
    });
    if (KeepsOwnHeights(kind) || FollowsGround(kind))
        return;
    ForEachVertex(face, [base](OutlineVertex& v) { v.y += base; });
}

// Sets y outright from the plane of the first slope line that has at least two points, searching
// the layers in order. Without such a line the face lies flat at y -3.
void LiftFaceOntoSlopeLine(SceneFace* face)
{
    if (!face)
        return;
    SlopePlane plane{};
    bool found = false;
    for (LayerRecord* layer = CurrentDocument ? CurrentDocument->firstLayer : nullptr;
         layer && !found; layer = layer->next) {
        for (const DesignObject* o = layer->firstObject; o; o = o->next) {
            if (o->kind == KindSlopeLine && o->firstPoint && o->firstPoint->next) {
                plane = MakeSlopePlane(o);
                found = true;
                break;
            }
        }
    }
    ForEachVertex(face, [&](OutlineVertex& v) {
        if (!found) {
            v.y = -kAboveSlope;
            return;
        }
        const float h = ComputePlaneDepth(v.x, v.z, plane.a, plane.b, plane.c, plane.d);
        // Where the plane is too steep to give a usable depth the vertex keeps its y. A depth of
        // 20 gives y -23, just above the slope.
        if (h > -kOffGrid && h < kOffGrid)
            v.y = -(h + kAboveSlope);
    });
}
