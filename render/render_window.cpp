#include "render/render_window.h"

HWND RenderWindow = nullptr;

LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
