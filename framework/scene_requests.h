// What the frame asks of the 3D face list built from the design: whether it
// is stale, and the rebuilds. The rendering keeps the list (render/scene.h);
// the frame asks it to empty the list through FrameAsks.FreeSceneList.
#pragma once
#include <cstdint>

#include "base/rgb16.h"
#include "model/scene_hooks.h"

extern uint8_t SceneStale;          // the faces must be built before the scene is shown
