// What the editor asks of the 3D face list built from the design: build a
// new object's faces, drop or rebuild one object's faces, and the flag a
// paint frame sets while it draws. The rendering keeps the list and carries
// them out (render/scene.h, render/scene_build.h).
#pragma once
#include <cstdint>

// Building, dropping and rebuilding an object's faces, which the model asks too.
#include "model/scene_hooks.h"

struct DesignObject;

extern uint8_t SceneDrawActive;     // set while a paint frame or a view drag runs
