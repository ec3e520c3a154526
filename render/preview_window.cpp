#include "render/preview_window.h"

#include "framework/document.h"
#include "render/render_window.h"

uint8_t SkyBackdropOn = 1;

LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        RenderWindow = CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                       window, nullptr, GetModuleHandleA(nullptr), nullptr);
        return 0;
    case WM_SIZE:
        if (RenderWindow)
            MoveWindow(RenderWindow, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_DESTROY:
        RenderWindow = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PatternPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return 0;
}

void SetCameraTarget(float x, float y, float z)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (settings && SkyBackdropOn)
        UpdateSkyTextureOffset(settings);
}

void SetCameraEye(float x, float y, float z) {}

void UpdateSkyTextureOffset(DesignSettings* settings) {}

void RedrawRenderWindow()
{
    if (RenderWindow)
        RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
