/*
 * Holds the camera drag flag, which starts out clear.
 */
#include "editor/view_drag.h"

uint8_t CameraDragActive = 0;
