// State of the view drags shared with the code that rebuilds the scene.
#pragma once
#include <cstdint>

// 1 while the image view is panned and while the 3D view's zoom, orbit and
// camera drags run: outlines are then flattened with straight segments so
// that the scene is rebuilt quickly.
extern uint8_t ViewDragActive;
