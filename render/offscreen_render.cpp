#include "render/offscreen_render.h"

#include <GL/gl.h>

#include <algorithm>

#include "base/design_settings.h"
#include "base/language.h"
#include "base/message_box.h"
#include "editor/scene_requests.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/view_projection.h"
#include "render/paint_faces.h"
#include "render/preview_frames.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_build.h"

HGLRC CurrentRenderContext = nullptr;

namespace {


int ColorBitsOfFormat(HDC dc, int format)
{
    PIXELFORMATDESCRIPTOR described{};
    if (!format || !DescribePixelFormat(dc, format, sizeof described, &described))
        return 0;
    return described.cColorBits;
}

// The bitmap takes the window's colour depth; the pixel formats of a memory
// device context come in 16, 24 and 32 bits.
int TargetBitsPerPixel(HDC windowDC)
{
    const int bits = GetDeviceCaps(windowDC, BITSPIXEL) * GetDeviceCaps(windowDC, PLANES);
    return bits == 16 || bits == 24 ? bits : 32;
}

// A bottom-up DIB section, so that GL's first row is the bitmap's bottom row
// on every platform (Wine renders a device-dependent bitmap upside down).
HBITMAP CreateTargetBitmap(HDC windowDC, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(TargetBitsPerPixel(windowDC));
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// Chooses the target's format; when the platform's choice lays its colour
// out in another depth than the bitmap's (Wine answers 24 colour bits with a
// 24-bit layout on a 32-bit bitmap), the format of the bitmap's depth wins.
int ChooseTargetFormat(HDC memoryDC, PIXELFORMATDESCRIPTOR* descriptor)
{
    int format = ChoosePixelFormat(memoryDC, descriptor);
    BITMAP bitmap{};
    const HGDIOBJ selected = GetCurrentObject(memoryDC, OBJ_BITMAP);
    if (!format || !GetObject(selected, sizeof bitmap, &bitmap))
        return format;
    if (ColorBitsOfFormat(memoryDC, format) != bitmap.bmBitsPixel) {
        PIXELFORMATDESCRIPTOR depthMatched = *descriptor;
        depthMatched.cColorBits = static_cast<BYTE>(bitmap.bmBitsPixel);
        const int matched = ChoosePixelFormat(memoryDC, &depthMatched);
        if (ColorBitsOfFormat(memoryDC, matched) == bitmap.bmBitsPixel)
            format = matched;
    }
    return format;
}

void ShowOpenGLError(const char* text)
{
    ShowTaskModalBox(TranslateText(text), TranslateText("OpenGL Error"), MB_OK);
}

void ViewWindowOrigin(POINT* origin)
{
    *origin = POINT{};
    if (HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr) {
        GetWindowOrgEx(dc, origin);
        ReleaseDC(ActiveImageView, dc);
    }
}

void ViewClientSize(int* width, int* height)
{
    RECT client{};
    if (ActiveImageView)
        GetClientRect(ActiveImageView, &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}

} // namespace

void MakeContextInSlot(HDC dc, const PIXELFORMATDESCRIPTOR& descriptor, int format)
{
    if (!format)
        ShowOpenGLError("ChoosePixelFormat failed");
    SetPixelFormat(dc, format, &descriptor);
    CurrentRenderContext = wglCreateContext(dc);
    if (!CurrentRenderContext)
        ShowOpenGLError("OpenGL failed to create the rendering context");
    wglMakeCurrent(dc, CurrentRenderContext);
}

PIXELFORMATDESCRIPTOR OffscreenPixelFormat()
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 24;
    descriptor.cAccumBits = 32;
    descriptor.cDepthBits = 32;
    descriptor.cStencilBits = 8;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

void RenderViewOffscreen()
{
    if (!RenderWindow || !CurrentDesignSettings())
        return;
    OffscreenTarget& target = OffscreenRenderTarget;
    if (!target.memoryDC) {
        target.bitmap = nullptr;
        target.memoryDC = CreateOffscreenTarget(RenderWindow, &target.previousBitmap, 1);
        if (target.memoryDC) {
            const HGDIOBJ selected = GetCurrentObject(target.memoryDC, OBJ_BITMAP);
            if (selected != target.previousBitmap)
                target.bitmap = static_cast<HBITMAP>(selected);
        }
        if (target.memoryDC && target.bitmap) {
            PIXELFORMATDESCRIPTOR descriptor = OffscreenPixelFormat();
            const int format = ChooseTargetFormat(target.memoryDC, &descriptor);
            MakeContextInSlot(target.memoryDC, descriptor, format);
        }
    }
    DrawPaintObjects();
    CompositeColorObjects();
    BlitOffscreenToImageView();
}

void DrawPaintObjects()
{
    if (!CurrentDocument)
        return;
    PreviewFrameInTarget = 0;
    BuildPendingScene();
    SceneDrawActive = 1;
    SetUpPaintProjection();
    DrawPaintFaces(SceneList.head);
    glFlush();
    SceneDrawActive = 0;
}

void SetUpPaintProjection()
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!RenderWindow || !settings)
        return;
    glDisable(GL_DEPTH_TEST);
    int width = 0;
    int height = 0;
    ViewClientSize(&width, &height);
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    glClearColor(GetRValue(shadow) / 255.0f, GetGValue(shadow) / 255.0f,
                 GetBValue(shadow) / 255.0f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The volume is the view's client in its logical coordinates, so that
    // the frame lands where the view draws its outlines and handles at any
    // window origin; a side of 0 spans one unit.
    POINT origin{};
    ViewWindowOrigin(&origin);
    const int left = origin.x;
    const int right = origin.x + (width > 0 ? width : 1);
    const int bottom = -(origin.y + height);
    const int top = -origin.y;
    glOrtho(left, right, bottom, top, -kDepthRange, kDepthRange);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The scroll origin's horizontal and vertical parts.
    glTranslatef(-ViewOrigin.x, ViewOrigin.z, 0.0f);
    glScalef(settings->zoom, settings->zoom, settings->zoom);
}

void DrawPaintFaces(SceneFace* first)
{
    if (!CurrentDocument)
        return;
    for (SceneFace* face = first; face; face = face->next) {
        if (face->faceKind == FacePictureQuad) {
            DrawPictureQuad(face);
        } else if (face->ownerObject && face->ownerObject->paintKind >= PaintMaterial &&
                   face->ownerObject->paintKind <= PaintFill &&
                   face->textures[1].materialId != 0) {
            DrawPaintFace(face);
        }
    }
}

void DrawPaintFace(SceneFace* face)
{
    if (!face || !face->sourceObject)
        return;
    switch (face->sourceObject->paintKind) {
    case PaintReplicate:
        DrawReplicateFace(face);
        break;
    case PaintMaterial:
        DrawMaterialFace(face);
        break;
    default:
        break;
    }
}

void BlitOffscreenToImageView()
{
    if (!OffscreenRenderTarget.memoryDC || !ActiveImageView || ExportInProgress)
        return;
    // A preview frame drawn since the last paint frame took the target's
    // pixels: the photo and its paint come back before they are shown.
    if (PreviewFrameInTarget) {
        DrawPaintObjects();
        CompositeColorObjects();
    }
    HDC viewDC = GetDC(ActiveImageView);
    if (!viewDC)
        return;
    POINT origin{};
    GetWindowOrgEx(viewDC, &origin);
    RECT client{};
    GetClientRect(ActiveImageView, &client);
    const int height = client.bottom - client.top;
    // The frame is the bitmap's lower-left w x h, where the viewport put it;
    // the rows above it (the bitmap is 4 taller than the view) hold only the
    // clear colour and would show as a strip along the view's top.
    BITMAP bitmap{};
    int top = 0;
    if (OffscreenRenderTarget.bitmap &&
        GetObject(OffscreenRenderTarget.bitmap, sizeof bitmap, &bitmap))
        top = std::max(0, static_cast<int>(bitmap.bmHeight) - height);
    BitBlt(viewDC, origin.x, origin.y, client.right - client.left, height,
           OffscreenRenderTarget.memoryDC, 0, top, SRCCOPY);
    ReleaseDC(ActiveImageView, viewDC);
}

void ReleaseOffscreenTarget()
{
    OffscreenTarget& target = OffscreenRenderTarget;
    if (CurrentRenderContext) {
        wglMakeCurrent(target.memoryDC, nullptr);
        wglDeleteContext(CurrentRenderContext);
        CurrentRenderContext = nullptr;
        // The textures went with the context; a table that kept their names
        // would fill with duplicates and stop recording.
        ForgetMaterialTextures();
    }
    // A target whose bitmap could not be made goes too, so that the next
    // paint tries again at the new size.
    if (target.memoryDC) {
        DeleteOffscreenDC(target.memoryDC, target.previousBitmap);
        target.memoryDC = nullptr;
        target.previousBitmap = nullptr;
        target.bitmap = nullptr;
    }
}

HDC CreateOffscreenTarget(HWND window, HBITMAP* previousBitmap, uint8_t useWindowDC)
{
    if (!window || !previousBitmap || !CurrentDocument)
        return nullptr;
    HDC windowDC = GetDC(window);
    if (!windowDC)
        return nullptr;
    HDC memoryDC = CreateCompatibleDC(windowDC);
    if (!memoryDC) {
        ReleaseDC(window, windowDC);
        return nullptr;
    }
    RECT client{};
    GetClientRect(window, &client);
    DPtoLP(windowDC, reinterpret_cast<POINT*>(&client), 2);
    SetWindowOrgEx(memoryDC, static_cast<int16_t>(client.left), static_cast<int16_t>(client.top),
                   nullptr);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    HBITMAP bitmap = useWindowDC ? CreateTargetBitmap(windowDC, width, height)
                                 : CreateCompatibleBitmap(memoryDC, width, height);
    if (bitmap)
        *previousBitmap = static_cast<HBITMAP>(SelectObject(memoryDC, bitmap));
    ReleaseDC(window, windowDC);
    return memoryDC;
}

void DeleteOffscreenDC(HDC memoryDC, HBITMAP previousBitmap)
{
    if (!memoryDC)
        return;
    const HGDIOBJ selected = SelectObject(memoryDC, previousBitmap);
    if (selected && selected != previousBitmap)
        DeleteObject(selected);
    DeleteDC(memoryDC);
}
