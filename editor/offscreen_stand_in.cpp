/*
 * Rendering does nothing here, and the context is null throughout.
 */
#include "editor/offscreen_stand_in.h"

uint8_t ExportInProgress = 0;

void RenderViewOffscreen() {}

HDC OffscreenTargetDC() { return nullptr; }

