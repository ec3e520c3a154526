// The live 3D preview window and the camera the preview is given.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// Set at start and never cleared: camera changes move the sky texture too.
extern uint8_t SkyBackdropOn;

LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Answers 0 to every message, so no pattern pane is ever made.
LRESULT CALLBACK PatternPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The preview draws no textured scene, so the camera hooks and the sky's
// offset have no effect.
void SetCameraTarget(float x, float y, float z);
void SetCameraEye(float x, float y, float z);
void UpdateSkyTextureOffset(DesignSettings* settings);
// The render window paints nothing: this only validates it at once.
void RedrawRenderWindow();
