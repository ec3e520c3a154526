/*
 * Runs the preview's outer window, whose main content is the render window it creates as a child.
 * Painting and sizing are left to others, key presses go to the editing keys, and closing hides
 * the window, so the child and its OpenGL context live on for the next showing.
 */
#include "render/preview_window.h"

#include <algorithm>

#include "editor/view_redraw.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/tool_palettes.h"
#include "render/render_window.h"

namespace {

constexpr int kRenderLeft = 15;
constexpr int kRenderTop = 44;
constexpr int kRenderControlId = 3;

LRESULT OnCreate(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // The child starts at (15, 44) and reaches the client's right and bottom edges. A client
    // smaller than that offset gives a size of 0 rather than a negative one.
    RenderWindow = CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                   kRenderLeft, kRenderTop, std::max(0L, client.right - kRenderLeft),
                                   std::max(0L, client.bottom - kRenderTop), window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kRenderControlId)),
                                   GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SendMessageA(window, WM_NCACTIVATE, 1, 0);
    return 0;
}

} // namespace

LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_SIZE:
        return 0;   // the image view sizes the render window
    case WM_PAINT:
        // BeginPaint and EndPaint validate the update region; without them Windows would keep
        // sending WM_PAINT.
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
        }
        return 0;
    case WM_CLOSE:
        // Returning 0 keeps DefWindowProc from destroying the window.
        ShowWindow(window, SW_HIDE);
        ResetToSelectTool(true);
        return 0;
    case WM_NCMOUSEMOVE:
        ClearHoverHighlight();
        return 0;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PatternPaneWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    // Answering 0 to WM_NCCREATE makes window creation fail.
    return 0;
}

void SetCameraTarget(float, float, float) {}

void SetCameraEye(float, float, float) {}

void UpdateSkyTextureOffset(DesignSettings*) {}

void RedrawRenderWindow()
{
    if (RenderWindow)
        RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
