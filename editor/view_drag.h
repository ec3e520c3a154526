// State of the view drags shared with the code that rebuilds the scene, and
// the navigation drags the image view starts.
#pragma once
#include <cstdint>

struct HWND__;

// 1 while the image view is panned and while the 3D view's zoom, orbit and
// camera drags run: outlines are then flattened with straight segments so
// that the scene is rebuilt quickly.
extern uint8_t ViewDragActive;
// 1 while a camera marker drag runs.
extern uint8_t CameraDragActive;

void DragZoomView(HWND__* view);
void DragCameraHeading();
void DragCameraPosition();
// The render window's 3D view tool: orbits the preview, or walks the camera.
void DragOrbitView();
