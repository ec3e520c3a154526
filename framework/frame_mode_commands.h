// The frame's editing-mode, swatch-list and design-option commands.
#pragma once
#include <windows.h>

#include <cstdint>

// True when the id is one of these commands (it then ran).
bool RunModeCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);
