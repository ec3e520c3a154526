// What the image view and the tiled export ask of the offscreen paint target:
// render the paint frame into it, copy it onto the view, release it, and the
// flag that holds frames back while the export renders its tiles. The
// rendering keeps the target and carries them out (render/offscreen_render.h).
#pragma once
#include <windows.h>

#include <cstdint>

struct OffscreenTarget {
    HDC memoryDC;             // null while no target exists
    HBITMAP bitmap;           // selected into memoryDC
    HBITMAP previousBitmap;   // selected back on release
};

extern OffscreenTarget OffscreenRenderTarget;
// Set while the tiled export renders its tiles: frames are not copied.
extern uint8_t ExportInProgress;

void RenderViewOffscreen();
void BlitOffscreenToImageView();
void ReleaseOffscreenTarget();
