#include "framework/scene_requests.h"

// The 3D face list the rendering builds and a new document empties.
SceneFaceList SceneList = {nullptr, nullptr};
uint8_t SceneStale = 1;
