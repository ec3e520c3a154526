#include "editor/view_drag.h"

uint8_t ViewDragActive = 0;
uint8_t CameraDragActive = 0;

// The zoom and camera drags are not built yet; the press that would start
// them does nothing more.
void DragZoomView(HWND__*) {}
void DragCameraHeading() {}
void DragCameraPosition() {}
