// The frame's mode, list, design-option, view and window commands,
// called by the dispatcher before their code is in the tree. Each answers
// false ("not mine"), so the id goes on to the active document window,
// which ignores it. Each goes when its own code lands.
#pragma once
#include <windows.h>

#include <cstdint>

#include "framework/frame_edit_commands.h"

bool RunModeCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);
bool RunViewCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);

// Height of the live preview camera's eye, drawing units.
extern float CameraEyeHeight;
