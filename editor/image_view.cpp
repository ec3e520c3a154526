#include "editor/image_view.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/app_globals.h"
#include "framework/program_handles.h"
#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/editing_keys.h"
#include "framework/window_classes.h"
#include "framework/tool_palettes.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/plane_geometry.h"
#include "model/view_projection.h"
#include "render/render_window.h"

uint8_t ImageViewRepaintPending = 0;

namespace {

// The picture's bitmap as last read, with the file and texture id it was read for.
HBITMAP PictureBitmap = nullptr;
std::string PictureBitmapFile;
int32_t PictureBitmapTexture = 0;

const DesignObject* FindPicture(const DocumentRecord* document)
{
    const LayerRecord* layer = document->currentLayer ? document->currentLayer : document->firstLayer;
    for (const DesignObject* o = layer ? layer->firstObject : nullptr; o; o = o->next)
        if (o->kind == KindPicture)
            return o;
    return nullptr;
}

HBITMAP PictureBitmapFor(const DesignObject* picture)
{
    const char* path = picture->text && picture->text[0] ? picture->text : PictureBitmapPath;
    if (PictureBitmap && PictureBitmapFile == path && PictureBitmapTexture == picture->texture1)
        return PictureBitmap;
    ForgetPictureBitmap();
    PictureBitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    PictureBitmapFile = path;
    PictureBitmapTexture = picture->texture1;
    return PictureBitmap;
}

// Until the paint rendering draws the picture quad in perspective, the view
// shows the picture face-on at its zoomed size, centred on the view.
void DrawPictureFaceOn(HDC dc, HWND view, const DesignObject* picture)
{
    const PointRecord* a = picture->firstPoint;
    const PointRecord* b = a ? a->next : nullptr;
    HBITMAP bitmap = PictureBitmapFor(picture);
    if (!b || !bitmap)
        return;
    BITMAP info;
    if (!GetObjectA(bitmap, sizeof info, &info) || info.bmWidth < 1 || info.bmHeight < 1)
        return;
    const float length = ComputeDistance2D(a->position.x, a->position.z, b->position.x, b->position.z);
    const int width = static_cast<int>(ApplyZoom(length) + 0.5f);
    const int height = static_cast<int>(static_cast<float>(width) * info.bmHeight / info.bmWidth + 0.5f);
    if (width < 1 || height < 1)
        return;
    RECT client;
    GetClientRect(view, &client);
    POINT corner = {(client.right - width) / 2, (client.bottom - height) / 2};
    DPtoLP(dc, &corner, 1);
    HDC source = CreateCompatibleDC(dc);
    if (!source)
        return;
    HGDIOBJ old = SelectObject(source, bitmap);
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, corner.x, corner.y, width, height, source, 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SetStretchBltMode(dc, oldMode);
    SelectObject(source, old);
    DeleteDC(source);
}

void PaintView(HWND window)
{
    ImageViewRepaintPending = 1;
    HWND previousView = ActiveImageView;
    DocumentRecord* previousDocument = CurrentDocument;
    ActiveImageView = window;
    const bool wasActive = previousView == window;
    const float savedTilt = ViewTilt;
    const float savedHeading = ViewHeading;
    const uint8_t savedPerspective = PerspectiveOn;
    if (!wasActive) {
        // Another document's view is always painted as a plain plan.
        ViewTilt = 90.0f;
        ViewHeading = 0.0f;
        PerspectiveOn = 0;
    }
    CurrentDocument = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(window, 0));
    if (GetUpdateRect(window, nullptr, FALSE)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc && CurrentDocument)
            PaintImageView(&paint.rcPaint, 1);
        EndPaint(window, &paint);
    }
    if (!wasActive) {
        ViewTilt = savedTilt;
        ViewHeading = savedHeading;
        PerspectiveOn = savedPerspective;
        ActiveImageView = previousView;
        CurrentDocument = previousDocument;
    }
    ImageViewRepaintPending = 0;
}

void DestroyView(HWND window)
{
    auto* document = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(window, 0));
    SetWindowLongPtrA(window, 0, 0);
    FreeDocumentRecord(document);
    if (ActiveImageView == window)
        ActiveImageView = nullptr;
    ForgetPictureBitmap();
}

} // namespace

void ForgetPictureBitmap()
{
    if (PictureBitmap)
        DeleteObject(PictureBitmap);
    PictureBitmap = nullptr;
    PictureBitmapFile.clear();
    PictureBitmapTexture = 0;
}

void PaintImageView(const RECT* area, int32_t flags)
{
    HWND view = ActiveImageView;
    DocumentRecord* document = CurrentDocument;
    if (!view || !document)
        return;
    HDC dc = GetDC(view);
    if (!dc)
        return;
    RECT client;
    GetClientRect(view, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    DPtoLP(dc, corners, 2);
    RECT logical = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    FillRect(dc, &logical, GetSysColorBrush(COLOR_BTNSHADOW));
    if (const DesignObject* picture = FindPicture(document))
        DrawPictureFaceOn(dc, view, picture);
    ReleaseDC(view, dc);
}

LRESULT CALLBACK ImageViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        if (dc) {
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            ReleaseDC(window, dc);
        }
        return 0;
    }
    case WM_PAINT:
        PaintView(window);
        return 0;
    case WM_SIZE: {
        if (RenderWindow)
            MoveWindow(RenderWindow, 10000, 10000, LOWORD(lParam) + 4, HIWORD(lParam) + 4, TRUE);
        return 0;
    }
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        ClearHoverHighlight();
        if (StatusHelpId != -1)
            ShowStatusHelp(-1);
        return 0;
    case WM_DESTROY:
        DestroyView(window);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void InvalidateImageView()
{
    if (!ActiveImageView)
        return;
    InvalidateRect(ActiveImageView, nullptr, FALSE);
    ImageViewRepaintPending = 1;
}
