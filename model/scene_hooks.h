// The model's part of the 3D scene's state. What the model asks of the scene
// as the design changes (to build or drop an object's faces, to rebuild or
// free the whole scene, to renew the terrain grid) goes through ModelAsks
// (model/model_requests.h); the rendering answers it (render/scene.h,
// render/scene_build.h, render/terrain_grid.h).
#pragma once
#include <cstdint>

// Set while a whole rebuild is due (after an undo restore): single objects'
// faces are not built meanwhile, and the scene is built whole before it is
// next drawn. RebuildScene clears it.
extern uint8_t SceneRebuildPending;
