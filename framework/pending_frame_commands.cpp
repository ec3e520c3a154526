/*
 * Both handlers return false without reading their arguments; the camera's eye height starts at 96
 * and stays writable.
 */
#include "framework/pending_frame_commands.h"

bool RunModeCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam) { return false; }
bool RunViewCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam) { return false; }

float CameraEyeHeight = 96.0f;
