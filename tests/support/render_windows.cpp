/*
 * Creates the windows that render tests draw into and publishes them in the globals RenderWindow
 * and ActiveImageView. The render window is a child of the preview, so destroying the preview
 * takes it along and the teardown just clears the pointer. MakeRenderTestWindows builds on
 * MakeOffDesktopRenderWindow and adds the view.
 */
#include "support/render_windows.h"

#include "framework/document.h"
#include "render/offscreen_render.h"
#include "render/render_window.h"

namespace {

// Registering a class name again fails and leaves the first registration in place, so this can run
// before each window is made.
void RegisterRenderTestClasses()
{
    WNDCLASSA wc{};
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "RenderTestPreview";
    RegisterClassA(&wc);
    // The same record is reused, so this style also carries over to the render class below.
    wc.style = CS_OWNDC;
    wc.lpszClassName = "RenderTestView";
    RegisterClassA(&wc);
    // With no brush, default erasing paints nothing.
    wc.hbrBackground = nullptr;
    wc.lpfnWndProc = RenderViewProc;
    wc.lpszClassName = "RenderTestRender";
    RegisterClassA(&wc);
}

} // namespace

HWND MakeOffDesktopRenderWindow(int width, int height)
{
    RegisterRenderTestClasses();
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND preview = CreateWindowA("RenderTestPreview", "", WS_POPUP | WS_VISIBLE, 10000, 10000, 400,
                                 400, nullptr, nullptr, instance, nullptr);
    RenderWindow = CreateWindowA("RenderTestRender", "", WS_CHILD | WS_VISIBLE, 0, 0, width,
                                 height, preview, nullptr, instance, nullptr);
    return preview;
}

void DestroyOffDesktopRenderWindow(HWND preview)
{
    ReleaseOffscreenTarget();
    DestroyWindow(preview);
    RenderWindow = nullptr;
}

RenderTestWindows MakeRenderTestWindows(int viewWidth, int viewHeight)
{
    RenderTestWindows windows{};
    windows.preview = MakeOffDesktopRenderWindow(viewWidth + 4, viewHeight + 4);
    windows.view = CreateWindowA("RenderTestView", "", WS_POPUP | WS_VISIBLE, 0, 0, viewWidth,
                                 viewHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ActiveImageView = windows.view;
    MSG msg;
    // Handles what creating the windows queued, so a test starts with an empty queue.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    return windows;
}

void DestroyRenderTestWindows(const RenderTestWindows& windows)
{
    DestroyWindow(windows.view);
    DestroyWindow(windows.preview);
    RenderWindow = nullptr;
    ActiveImageView = nullptr;
}
