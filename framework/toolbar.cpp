#include "framework/toolbar.h"

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void ShowListCategoryMenu(const RECT* zone) {}
void StepRampHue(const RECT* button, int up) {}
