// What the tiled export uses of the offscreen renderer and of the frame,
// declared as they declare them. Until the renderer and the frame are linked
// in, editor/offscreen_stand_in.cpp stands in for them: there is no offscreen
// target (the export reports that it cannot write), and the caption set is
// that of the view's top-level window.
#pragma once
#include <windows.h>

#include <cstdint>

// Set while the tiled export renders its tiles: frames are not copied onto the view.
extern uint8_t ExportInProgress;
// Renders the current document into the offscreen target at the view's size.
void RenderViewOffscreen();
// The offscreen target's memory context; null before the view was first painted.
HDC OffscreenTargetDC();
// Sets the frame's caption to "Quarl! Scenograf Editor - [<name>]".
void SetFrameTitle(const char* path);
