// The windows a paint render needs, as the program has them: the preview off
// the desktop at (10000, 10000) holding the render window (4 larger than the
// view each way), and an image view on the desktop with its own device
// context. Making them sets RenderWindow and ActiveImageView.
#pragma once
#include <windows.h>

struct RenderTestWindows {
    HWND preview;
    HWND view;
};

RenderTestWindows MakeRenderTestWindows(int viewWidth, int viewHeight);
// The preview off the desktop holding RenderWindow of the size, for a view
// made by the program's own classes; destroying it releases the target first.
HWND MakeOffDesktopRenderWindow(int width, int height);
void DestroyOffDesktopRenderWindow(HWND preview);
// Destroys both (the render window with its context) and clears the globals.
void DestroyRenderTestWindows(const RenderTestWindows& windows);
