// The 3D face list built from the design.
//
// Face coordinates: x across the plan, y vertical (the preview draws (x, -y,
// z)), z along the plan's second axis; paint faces lie in y = 0 with x across
// and z down the picture. Lengths are drawing units.
#pragma once
#include <cstdint>

// What the editor asks of the list.
#include "editor/scene_requests.h"
#include "model/rgb16.h"
// The rebuild and the builders that fill the list come with it.
#include "render/scene_build.h"

struct DesignObject;
struct OutlineVertex;

struct MeshNode {
    MeshNode* previous;
    MeshNode* next;
    OutlineVertex* vertices;      // owned, std::malloc'd array
    int32_t vertexCount;
    float normal[3];
};

struct TextureBlock {
    int32_t materialId;
    int16_t scaleU;               // percentages
    int16_t scaleV;
    float repeatU;                // texture repeats across and down the face
    float repeatV;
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
extern uint8_t SceneStale;          // the faces must be built before the scene is shown
extern uint8_t SceneNeverBuilt;
// Set while a whole rebuild is due (after an undo restore): single objects'
// faces are not built meanwhile, and the scene is built whole before it is
// next drawn. RebuildScene clears it.
extern uint8_t SceneRebuildPending;
extern uint32_t SceneDisplayList;   // the preview's display list, 0 when none

SceneFace* NewSceneFace();
// Completes a face built for the object (owner, part, lifting, concave
// split) and appends it to SceneList; null, and the face not appended,
// without a face, an object, a current document or its settings.
SceneFace* AppendSceneFace(SceneFace* face, DesignObject* object);
void AppendChildFace(SceneFace* face, SceneFace* parent);
void AppendSecondChildFace(SceneFace* face, SceneFace* parent);
void FreeMeshNodeList(MeshNode* first);
void FreeSceneFace(SceneFace* face);
// A node taking over the vertex array; the normal is scaled below 1 when its
// largest component reaches 1.
MeshNode* NewMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz);
MeshNode* AppendMeshNode(OutlineVertex* vertices, int32_t count, float nx, float ny, float nz,
                         SceneFace* face);
void FreeScene();

// Lifting onto the floor or the terrain.
void LiftSceneFace(SceneFace* face, DesignObject* object);
void LiftFaceOntoSlopeLine(SceneFace* face);

// Deletes the preview's display list of the scene; the name becomes 0.
void DeleteSceneDisplayList();
