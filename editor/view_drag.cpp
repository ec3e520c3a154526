#include "editor/view_drag.h"

uint8_t ViewDragActive = 0;
uint8_t CameraDragActive = 0;

// The camera drags are not built yet; the press that would start them does
// nothing more.
void DragCameraHeading() {}
void DragCameraPosition() {}
