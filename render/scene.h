// The 3D face list built from the design.
//
// Face coordinates: x across the plan, y vertical (the preview draws (x, -y,
// z)), z along the plan's second axis; paint faces lie in y = 0 with x across
// and z down the picture. Lengths are drawing units.
#pragma once
#include <cstdint>

#include "base/rgb16.h"
// Whether the list is stale, which the frame keeps, and the flag a paint
// frame sets while it draws the list.
#include "editor/scene_requests.h"
#include "framework/scene_requests.h"
// The rebuild and the builders that fill the list come with it.
#include "render/scene_build.h"

struct DesignObject;
struct OutlineVertex;
struct MeshNode;

struct TextureBlock {
    int32_t materialId;
    int16_t scaleU;               // percentages
    int16_t scaleV;
    float repeatU;                // texture repeats across and down the face
    float repeatV;
};

struct SceneFace {
    SceneFace* previous;
    SceneFace* next;
    int16_t faceKind;             // SceneFaceKind
    int16_t sourceKind;
    MeshNode* firstNode;
    Rgb16 colors[2];
    TextureBlock textures[2];
    DesignObject* sourceObject;
    DesignObject* ownerObject;    // top-level object the faces were built for
    DesignObject* partObject;
    int16_t partKind;
    float plantRadius;
    float plantHeight;
    SceneFace* firstChildList;    // not in SceneList
    SceneFace* secondChildList;
    float baseElevation;          // in the design's length unit
};

struct SceneFaceList {
    SceneFace* head;
    SceneFace* tail;
};

extern SceneFaceList SceneList;

struct MeshNode {
    MeshNode* previous;
    MeshNode* next;
    OutlineVertex* vertices;      // owned, std::malloc'd array
    int32_t vertexCount;
    float normal[3];
};

// Face kinds the builders make.
enum SceneFaceKind : int16_t {
    FaceSideQuad = 0,
    FaceCap = 6,
    FaceCurvedSide = 7,
    FacePlant = 8,
    FaceRoofPlane = 37,
    FacePictureQuad = 131,
};

extern uint8_t SceneNeverBuilt;
extern uint32_t SceneDisplayList;   // the preview's display list, 0 when none

SceneFace* NewSceneFace();
void FreeSceneFace(SceneFace* face);
// Frees every face of SceneList with FreeSceneFace and clears its head and
// tail; the display list and the stale flag stay as they are.
void FreeSceneList();
// Completes a face built for the object (owner, part, lifting, concave
// split) and appends it to SceneList; null, and the face not appended,
// without a face, an object, a current document or its settings.
SceneFace* AppendSceneFace(SceneFace* face, DesignObject* object);
void AppendChildFace(SceneFace* face, SceneFace* parent);
void AppendSecondChildFace(SceneFace* face, SceneFace* parent);
void FreeMeshNodeList(MeshNode* first);
// A node taking over the vertex array; the normal is scaled below 1 when its
// largest component reaches 1.
MeshNode* NewMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz);
MeshNode* AppendMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz,
                         SceneFace* face);

// Lifting onto the floor or the terrain.
void LiftSceneFace(SceneFace* face, DesignObject* object);
void LiftFaceOntoSlopeLine(SceneFace* face);

// Deletes the preview's display list of the scene; the name becomes 0.
void DeleteSceneDisplayList();

// The answers to the model's scene requests (model/model_requests.h).
void FreeScene();
// Removes every face that names the object as its source, owner or part.
void RemoveObjectFaces(const DesignObject* object);
void RebuildObjectFaces(DesignObject* object);
