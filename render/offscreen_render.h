// The offscreen target every paint of the image view is rendered into with
// OpenGL before it is copied onto the view, and the one rendering-context slot.
#pragma once
#include <windows.h>

#include <cstdint>

#include "base/area_mask.h"
// The target and the export flag.
#include "editor/offscreen_requests.h"

struct SceneFace;

// The program's one rendering context: the render window's at first, the
// offscreen target's from the first paint on.
extern HGLRC CurrentRenderContext;

// The target's pixel format; the render window's differs only in its flags.
PIXELFORMATDESCRIPTOR OffscreenPixelFormat();

// Sets the format on the device context (also when none was chosen) and
// makes a context of it current in CurrentRenderContext; each failure shows
// its "OpenGL Error" box, and the work goes on with what is current.
void MakeContextInSlot(HDC dc, const PIXELFORMATDESCRIPTOR& descriptor, int format);

// The image view's requests on the target (EditorAsks): render the paint
// frame into it, copy it onto the view, release it.
void RenderViewOffscreen();
void BlitOffscreenToImageView();
void ReleaseOffscreenTarget();

void DrawPaintObjects();
void SetUpPaintProjection();
void DrawPaintFaces(SceneFace* first);
void DrawPaintFace(SceneFace* face);
HDC CreateOffscreenTarget(HWND window, HBITMAP* previousBitmap, uint8_t useWindowDC);
void DeleteOffscreenDC(HDC memoryDC, HBITMAP previousBitmap);
