#include "editor/view_drag.h"

uint8_t ViewDragActive = 0;
uint8_t CameraDragActive = 0;

// The camera position drag needs the snapped model point under the cursor,
// which the shape tools bring; until then the press does nothing more.
void DragCameraPosition() {}
