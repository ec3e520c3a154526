// Turning the design's objects into faces of SceneList: the whole-scene
// rebuild, one object's faces and the per-object builder.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;
struct SceneFace;

// The builder's working set; the builders are not re-entrant.
extern SceneFace* CurrentFace;           // the face under construction
extern DesignObject* FaceOwnerObject;    // stored as each appended face's owner
extern DesignObject* FacePartObject;     // stored as its part (a Picture's quad while building it)

// Host texture-library materials of the model view.
constexpr int32_t kModelViewCapMaterial = 2203;
constexpr int32_t kModelViewLoftMaterial = 2202;

// The answers to the model's scene requests (model/model_requests.h): the
// whole scene rebuilt, and one new object's faces.
void RebuildScene();
void BuildObjectFaces(DesignObject* object);

// Builds the scene an undo restore left pending, before faces are drawn.
void BuildPendingScene();
void BuildLayerFaces(LayerRecord* layer);
void BuildObjectTreeFaces(DesignObject* object);
void BuildOutlineFaces(DesignObject* object);
