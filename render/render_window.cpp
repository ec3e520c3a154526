#include "render/render_window.h"

#include "model/colour_math.h"
#include "render/offscreen_render.h"
#include "render/paint_faces.h"
#include "render/terrain_grid.h"

HWND RenderWindow = nullptr;
HFONT RenderWindowFont = nullptr;

namespace {

void MakeRenderWindowFont()
{
    LOGFONTA font{};
    font.lfHeight = -12;
    font.lfPitchAndFamily = 0x34;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    RenderWindowFont = CreateFontIndirectA(&font);
}

// The window's class keeps its own device context, so what is selected here
// stays for the orbit drag's readout.
void SetUpRenderWindowText(HDC dc)
{
    if (RenderWindowFont)
        SelectObject(dc, RenderWindowFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(128, 0, 0));
}

LRESULT OnCreate(HWND window)
{
    ForgetMaterialTextures();
    MakeRenderWindowFont();
    AllocateTerrainGrid();
    UpdateLightDirection();
    HDC dc = GetDC(window);
    if (!dc)
        return 0;
    SetUpRenderWindowText(dc);
    PIXELFORMATDESCRIPTOR descriptor = RenderWindowPixelFormat();
    MakeContextInSlot(dc, descriptor, ChoosePixelFormat(dc, &descriptor));
    ReleaseDC(window, dc);
    return 0;
}

// The slot may hold the offscreen target's context by now; whichever it
// holds goes, and the slot is emptied so that no later release deletes it
// a second time.
LRESULT OnDestroy(HWND window)
{
    if (!CurrentRenderContext)
        return 0;
    HDC dc = GetDC(window);
    wglMakeCurrent(dc, nullptr);
    wglDeleteContext(CurrentRenderContext);
    CurrentRenderContext = nullptr;
    ForgetMaterialTextures();
    if (dc)
        ReleaseDC(window, dc);
    return 0;
}

} // namespace

PIXELFORMATDESCRIPTOR RenderWindowPixelFormat()
{
    PIXELFORMATDESCRIPTOR descriptor = OffscreenPixelFormat();
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    return descriptor;
}

LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_DESTROY:
        return OnDestroy(window);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
