// The live 3D preview window and the camera the preview is given.
#pragma once
#include <windows.h>

struct DesignSettings;

// The window procedures of the preview and of the pattern pane, which the
// frame registers. The pattern pane's answers 0 to every message, so no
// pattern pane is ever made.
LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PatternPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The preview draws no textured scene, so the camera and the sky's offset,
// which the frame asks through FrameAsks, have no effect.
void SetCameraTarget(float x, float y, float z);
void SetCameraEye(float x, float y, float z);
void UpdateSkyTextureOffset(DesignSettings* settings);
// The render window paints nothing: this only validates it at once.
void RedrawRenderWindow();
