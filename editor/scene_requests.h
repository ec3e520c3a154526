// The flag a paint frame sets while it draws the 3D face list. The editor asks
// the list's builds and rebuilds through ModelAsks (model/model_requests.h);
// the rendering keeps the list (render/scene.h, render/scene_build.h).
#pragma once
#include <cstdint>

extern uint8_t SceneDrawActive;     // set while a paint frame or a view drag runs
