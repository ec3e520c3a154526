// The offscreen paint target the image view and the tiled export share, and
// the flag that holds frames back while the export renders its tiles. They
// ask the rendering (render/offscreen_render.h) through EditorAsks to render
// the paint frame into it, copy it onto the view and release it.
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
