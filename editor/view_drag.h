// State of the view drags shared with the code that rebuilds the scene, and
// the navigation drags the image view starts.
#pragma once
#include <cstdint>

#include "model/view_hooks.h"

struct HWND__;

// 1 while a camera marker drag runs.
extern uint8_t CameraDragActive;

void DragZoomView(HWND__* view);
void DragCameraHeading();
void DragCameraPosition();
// The render window's 3D view tool: orbits the preview, or walks the camera.
void DragOrbitView();
