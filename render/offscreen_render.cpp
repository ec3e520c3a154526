#include "render/offscreen_render.h"

HDC AreaMaskContext = nullptr;

namespace {
constexpr int kAreaMaskSide = 1000;
HBITMAP AreaMaskBitmap = nullptr;
HGDIOBJ AreaMaskOriginalBitmap = nullptr;
} // namespace

void CreateAreaMask()
{
    if (AreaMaskContext)
        return;
    HDC screen = GetDC(nullptr);
    AreaMaskContext = CreateCompatibleDC(screen);
    if (AreaMaskContext) {
        AreaMaskBitmap = CreateCompatibleBitmap(screen, kAreaMaskSide, kAreaMaskSide);
        if (AreaMaskBitmap)
            AreaMaskOriginalBitmap = SelectObject(AreaMaskContext, AreaMaskBitmap);
        SetWindowOrgEx(AreaMaskContext, -kAreaMaskSide / 2, -kAreaMaskSide / 2, nullptr);
        SetPolyFillMode(AreaMaskContext, WINDING);
        SelectObject(AreaMaskContext, GetStockObject(BLACK_BRUSH));
        SelectObject(AreaMaskContext, GetStockObject(NULL_PEN));
    }
    ReleaseDC(nullptr, screen);
}

void DeleteAreaMask()
{
    if (!AreaMaskContext)
        return;
    if (AreaMaskOriginalBitmap)
        SelectObject(AreaMaskContext, AreaMaskOriginalBitmap);
    if (AreaMaskBitmap)
        DeleteObject(AreaMaskBitmap);
    DeleteDC(AreaMaskContext);
    AreaMaskContext = nullptr;
    AreaMaskBitmap = nullptr;
    AreaMaskOriginalBitmap = nullptr;
}
