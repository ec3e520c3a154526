// The hidden document toolbar strip and the list header's buttons.
#pragma once
#include <windows.h>

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ShowListCategoryMenu(const RECT* zone);
// Steps the colour ramp's hue down (0) or up (1).
void StepRampHue(const RECT* button, int up);
