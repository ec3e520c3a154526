// The 3D view's navigation drags: the zoom, heading and camera drags the image
// view starts (through EditorAsks), and the render window's orbit.
#pragma once

struct HWND__;

void DragZoomView(HWND__* view);
void DragCameraHeading();
void DragCameraPosition();
// The render window's 3D view tool: orbits the preview, or walks the camera.
void DragOrbitView();
