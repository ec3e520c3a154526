#include "render/scene.h"

#include <cstdlib>

#include "framework/document.h"
#include "framework/platform_services.h"
#include "framework/status_text.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "render/terrain_grid.h"

SceneFaceList SceneList = {nullptr, nullptr};
uint8_t SceneStale = 1;
uint8_t SceneNeverBuilt = 1;
uint32_t SceneDisplayList = 0;
DesignObject* FaceOwnerObject = nullptr;
DesignObject* FacePartObject = nullptr;

namespace {

void FreeFaceChain(SceneFace* face)
{
    while (face) {
        SceneFace* const next = face->next;
        FreeSceneFace(face);
        face = next;
    }
}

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

void BuildLayerFaces(LayerRecord* layer)
{
    SceneNeverBuilt = 0;
    if (!layer || !layer->visible)
        return;
    for (DesignObject* object = layer->firstObject; object; object = object->next)
        BuildObjectFaces(object);
}

} // namespace

SceneFace* NewSceneFace()
{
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
    if (!face || !object || !CurrentDocument)
        return nullptr;
    if (!CurrentDocument->settings)
        return nullptr;
    face->sourceObject = object;
    face->ownerObject = FaceOwnerObject;
    face->partObject = FacePartObject;
    if (FacePartObject)
        face->partKind = FacePartObject->kind;
    face->next = nullptr;
    face->previous = SceneList.tail;
    if (SceneList.tail)
        SceneList.tail->next = face;
    else
        SceneList.head = face;
    SceneList.tail = face;
    return face;
}

void FreeMeshNodeList(MeshNode* first)
{
    while (first) {
        MeshNode* const next = first->next;
        std::free(first->vertices);
        std::free(first);
        first = next;
    }
}

void FreeSceneFace(SceneFace* face)
{
    if (!face)
        return;
    FreeMeshNodeList(face->firstNode);
    FreeFaceChain(face->firstChildList);
    FreeFaceChain(face->secondChildList);
    std::free(face);
}

void DropSceneDisplayList()
{
    // The list only exists while a rendering context is current.
    if (SceneDisplayList)
        DeleteCurrentDisplayList(SceneDisplayList);
    SceneDisplayList = 0;
}

void FreeScene()
{
    if (!SceneList.head)
        return;
    DropSceneDisplayList();
    SceneStale = 1;
    FreeFaceChain(SceneList.head);
    SceneList.head = nullptr;
    SceneList.tail = nullptr;
}

void RemoveObjectFaces(const DesignObject* object)
{
    if (!object || !SceneList.head)
        return;
    DropSceneDisplayList();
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

// The per-kind face builders come with the renderer; until then an object
// contributes no faces, but the build still runs its book-keeping.
void BuildObjectFaces(DesignObject* object)
{
    if (!object || !CurrentDocument || !CurrentDocument->settings)
        return;
    SceneNeverBuilt = 0;
    FaceOwnerObject = object;
    FacePartObject = object;
    object->facesStale = 0;
    DropSceneDisplayList();
    FaceOwnerObject = nullptr;
    FacePartObject = nullptr;
}

void RebuildObjectFaces(DesignObject* object)
{
    SceneNeverBuilt = 0;
    if (!object)
        return;
    void* const previous = ShowWaitCursor();
    RemoveObjectFaces(object);
    BuildObjectFaces(object);
    RestoreCursor(previous);
}

void RebuildScene()
{
    SceneNeverBuilt = 0;
    FreeScene();
    ClearStatusBar();
    AllocateTerrainGrid();
    for (LayerRecord* layer = FindLayer(kFirstFloorName); layer; layer = layer->next)
        BuildLayerFaces(layer);
    ClearStatusBar();
    SceneStale = 0;
}
