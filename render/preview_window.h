// The live 3D preview window, its render view, the area mask and the camera
// the preview is given.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// Set at start and never cleared: camera changes move the sky texture too.
extern uint8_t SkyBackdropOn;

LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Answers 0 to every message, so no pattern pane is ever made.
LRESULT CALLBACK PatternPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The 1000-pixel square memory context the paint rendering masks areas with.
void CreateAreaMask();
void DeleteAreaMask();
extern HDC AreaMaskContext;

void SetCameraTarget(float x, float y, float z);
void SetCameraEye(float x, float y, float z);
void UpdateSkyTextureOffset(DesignSettings* settings);
void RedrawRenderWindow();
