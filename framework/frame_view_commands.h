// The frame's view, camera, live-preview and window-layout commands.
#pragma once
#include <windows.h>

#include <cstdint>

// Height of the live preview camera's eye, drawing units.
extern float CameraEyeHeight;

// True when the id is one of these commands and counts as handled; the four
// MDI arrangement commands run and answer false.
bool RunViewCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);
