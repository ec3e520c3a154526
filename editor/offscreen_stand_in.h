// What the tiled export uses of the offscreen renderer, declared as the
// renderer declares it. Until the renderer is linked in,
// editor/offscreen_stand_in.cpp stands in for it: there is no offscreen
// target, so the export reports that it cannot write.
#pragma once
#include <windows.h>

#include <cstdint>

// Set while the tiled export renders its tiles: frames are not copied onto the view.
extern uint8_t ExportInProgress;
// Renders the current document into the offscreen target at the view's size.
void RenderViewOffscreen();
// The offscreen target's memory context; null before the view was first painted.
HDC OffscreenTargetDC();
