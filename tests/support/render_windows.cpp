#include "support/render_windows.h"

#include "framework/document.h"
#include "render/render_window.h"

namespace {

void RegisterRenderTestClasses()
{
    WNDCLASSA wc{};
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "RenderTestPreview";
    RegisterClassA(&wc);
    wc.style = CS_OWNDC;
    wc.lpszClassName = "RenderTestView";
    RegisterClassA(&wc);
    wc.hbrBackground = nullptr;
    wc.lpfnWndProc = RenderViewProc;
    wc.lpszClassName = "RenderTestRender";
    RegisterClassA(&wc);
}

} // namespace

RenderTestWindows MakeRenderTestWindows(int viewWidth, int viewHeight)
{
    RegisterRenderTestClasses();
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RenderTestWindows windows{};
    windows.preview = CreateWindowA("RenderTestPreview", "", WS_POPUP | WS_VISIBLE, 10000, 10000,
                                    400, 400, nullptr, nullptr, instance, nullptr);
    RenderWindow = CreateWindowA("RenderTestRender", "", WS_CHILD | WS_VISIBLE, 0, 0,
                                 viewWidth + 4, viewHeight + 4, windows.preview, nullptr, instance,
                                 nullptr);
    windows.view = CreateWindowA("RenderTestView", "", WS_POPUP | WS_VISIBLE, 0, 0, viewWidth,
                                 viewHeight, nullptr, nullptr, instance, nullptr);
    ActiveImageView = windows.view;
    MSG msg;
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
