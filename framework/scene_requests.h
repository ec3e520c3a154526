// What the frame asks of the 3D face list built from the design: the list
// itself, which a new document empties face by face, whether it is stale,
// and the rebuilds. The rendering keeps the list and carries them out
// (render/scene.h).
#pragma once
#include <cstdint>

#include "base/rgb16.h"
#include "model/scene_hooks.h"

struct DesignObject;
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
extern uint8_t SceneStale;          // the faces must be built before the scene is shown

void FreeSceneFace(SceneFace* face);
