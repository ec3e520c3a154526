#pragma once
// The OpenGL view inside the live 3D preview window. It is also the size and
// pixel-format source of the offscreen paint target.

#include <windows.h>

#include "model/view_hooks.h"

// The render view's window procedure, which the frame registers.
LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Arial, 12 pixels, for the orbit drag's angle readout.
extern HFONT RenderWindowFont;

// The render window's own pixel format: drawn to the window, double buffered.
PIXELFORMATDESCRIPTOR RenderWindowPixelFormat();
// A press in the render window, by the current tool: the orbit drag, the
// pan and zoom drags of the image view, or a click on the objects.
void HandleRenderViewMouseDown(HWND window, UINT message, LPARAM lParam);
