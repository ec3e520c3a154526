// Whether the 3D face list built from the design is stale. The frame asks the
// rebuilds through ModelAsks (model/model_requests.h) and the list's emptying
// through FrameAsks.FreeSceneList; the rendering keeps the list
// (render/scene.h).
#pragma once
#include <cstdint>

extern uint8_t SceneStale;          // the faces must be built before the scene is shown
