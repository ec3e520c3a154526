// The 3D face list built from the design.
#pragma once
#include <cstdint>

#include "model/rgb16.h"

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
    float repeatU;
    float repeatV;
};

struct SceneFace {
    SceneFace* previous;
    SceneFace* next;
    int16_t faceKind;             // 0 side quad, 6 cap, 7 curved side, 8 plant, 131 picture quad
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
    SceneFace* firstChildList;
    SceneFace* secondChildList;
    float baseElevation;
};

struct SceneFaceList {
    SceneFace* head;
    SceneFace* tail;
};

extern SceneFaceList SceneList;
extern uint8_t SceneStale;          // the faces must be built before the scene is shown
extern uint8_t SceneNeverBuilt;
extern uint32_t SceneDisplayList;   // the preview's display list, 0 when none
extern DesignObject* FaceOwnerObject;
extern DesignObject* FacePartObject;

SceneFace* NewSceneFace();
// Appends a face built for the object at the end of SceneList.
SceneFace* AppendSceneFace(SceneFace* face, DesignObject* object);
void FreeMeshNodeList(MeshNode* first);
void FreeSceneFace(SceneFace* face);
void FreeScene();
void DropSceneDisplayList();
void RemoveObjectFaces(const DesignObject* object);
void BuildObjectFaces(DesignObject* object);
void RebuildObjectFaces(DesignObject* object);
void RebuildScene();
