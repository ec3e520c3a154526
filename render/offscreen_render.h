// The offscreen target every paint of the image view is rendered into with
// OpenGL before it is copied onto the view, and the one rendering-context slot.
#pragma once
#include <windows.h>

#include <cstdint>

#include "render/area_mask.h"

struct SceneFace;

struct OffscreenTarget {
    HDC memoryDC;             // null while no target exists
    HBITMAP bitmap;           // selected into memoryDC
    HBITMAP previousBitmap;   // selected back on release
};

extern OffscreenTarget OffscreenRenderTarget;
// The program's one rendering context: the render window's at first, the
// offscreen target's from the first paint on.
extern HGLRC CurrentRenderContext;
// Set while the tiled export renders its tiles: frames are not copied.
extern uint8_t ExportInProgress;

// Under software rendering, loading the OpenGL drivers takes a good part of
// the start; a thread that loads them while the windows are made saves the
// render window's context and the first paint that wait. Finish waits for
// the thread (before the program ends) and closes it; a null handle is none.
HANDLE StartLoadingOpenGL();
void FinishLoadingOpenGL(HANDLE loading);

// The target's pixel format; the render window's differs only in its flags.
PIXELFORMATDESCRIPTOR OffscreenPixelFormat();

// Sets the format on the device context (also when none was chosen) and
// makes a context of it current in CurrentRenderContext; each failure shows
// its "OpenGL Error" box, and the work goes on with what is current.
void MakeContextInSlot(HDC dc, const PIXELFORMATDESCRIPTOR& descriptor, int format);

void RenderViewOffscreen();
void DrawPaintObjects();
void SetUpPaintProjection();
void DrawPaintFaces(SceneFace* first);
void DrawPaintFace(SceneFace* face);
void BlitOffscreenToImageView();
void ReleaseOffscreenTarget();
HDC CreateOffscreenTarget(HWND window, HBITMAP* previousBitmap, uint8_t useWindowDC);
void DeleteOffscreenDC(HDC memoryDC, HBITMAP previousBitmap);
