// The plainest Win32 program that shows a picture the way the editor does:
// one window with an OpenGL context of its own, made with the window, and a
// bitmap OpenGL context that draws the picture (one colour) for the first
// paint, which copies it into the window. Ended by closing the window. The
// start-up benchmark's baseline: what the platform costs before any of the
// editor's own work.
#include <windows.h>

#include <GL/gl.h>

namespace {

constexpr COLORREF kColour = RGB(200, 30, 40);

struct BitmapTarget {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    HGLRC context = nullptr;
};

HGLRC WindowContext = nullptr;
BitmapTarget Target;

bool MakeContext(HDC dc, DWORD flags, BYTE colourBits, HGLRC* context)
{
    PIXELFORMATDESCRIPTOR descriptor = {};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = flags | PFD_SUPPORT_OPENGL;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = colourBits;
    descriptor.cAccumBits = 32;
    descriptor.cDepthBits = 32;
    descriptor.cStencilBits = 8;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(dc, &descriptor);
    if (!format || !SetPixelFormat(dc, format, &descriptor))
        return false;
    *context = wglCreateContext(dc);
    return *context && wglMakeCurrent(dc, *context);
}

// The bitmap of the client's size, cleared to the colour through its context.
bool DrawIntoBitmap(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC windowDc = GetDC(window);
    Target.dc = CreateCompatibleDC(windowDc);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Target.bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(window, windowDc);
    if (!Target.dc || !Target.bitmap)
        return false;
    Target.previous = SelectObject(Target.dc, Target.bitmap);
    if (!MakeContext(Target.dc, PFD_DRAW_TO_BITMAP, 32, &Target.context))
        return false;
    glViewport(0, 0, client.right, client.bottom);
    glClearColor(GetRValue(kColour) / 255.0f, GetGValue(kColour) / 255.0f, GetBValue(kColour) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    return true;
}

void ReleaseContexts()
{
    wglMakeCurrent(nullptr, nullptr);
    if (Target.context)
        wglDeleteContext(Target.context);
    if (Target.dc) {
        SelectObject(Target.dc, Target.previous);
        DeleteDC(Target.dc);
    }
    if (Target.bitmap)
        DeleteObject(Target.bitmap);
    if (WindowContext)
        wglDeleteContext(WindowContext);
}

LRESULT CALLBACK EmptyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        const bool made = MakeContext(dc, PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, &WindowContext);
        ReleaseDC(window, dc);
        return made ? 0 : -1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (Target.dc || DrawIntoBitmap(window)) {
            RECT client;
            GetClientRect(window, &client);
            BitBlt(dc, 0, 0, client.right, client.bottom, Target.dc, 0, 0, SRCCOPY);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        ReleaseContexts();
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = EmptyWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "EmptyStartWindow";
    if (!RegisterClassA(&wc))
        return 1;
    // The editor's frame's place and size.
    const int width = GetSystemMetrics(SM_CXSCREEN) - 210;
    const int height = GetSystemMetrics(SM_CYSCREEN) - 150;
    HWND window = CreateWindowA(wc.lpszClassName, "Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 105, 75, width, height,
                                nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
