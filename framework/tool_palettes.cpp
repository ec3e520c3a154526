#include "framework/tool_palettes.h"

#include <cstdlib>

#include "framework/document.h"

int16_t CurrentToolId = 200;
HWND CurrentToolButton = nullptr;
int16_t CurrentEditingMode = 8500;

namespace {

// The palette's buttons as raised cells of equal width across its client area.
void PaintPalette(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    const auto* record = reinterpret_cast<const ToolPaletteRecord*>(GetWindowLongPtrA(window, 0));
    const int count = record && record->buttonCount > 0 ? record->buttonCount : 1;
    const bool vertical = area.bottom - area.top > area.right - area.left;
    const int span = vertical ? area.bottom - area.top : area.right - area.left;
    for (int i = 0; i < count; ++i) {
        RECT cell = area;
        if (vertical) {
            cell.top = area.top + span * i / count;
            cell.bottom = area.top + span * (i + 1) / count;
        } else {
            cell.left = area.left + span * i / count;
            cell.right = area.left + span * (i + 1) / count;
        }
        InflateRect(&cell, -1, -1);
        DrawEdge(dc, &cell, EDGE_RAISED, BF_RECT);
    }
    EndPaint(window, &paint);
}

} // namespace

LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintPalette(window);
        return 0;
    case WM_DESTROY: {
        void* record = reinterpret_cast<void*>(GetWindowLongPtrA(window, 0));
        SetWindowLongPtrA(window, 0, 0);
        std::free(record);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ToolPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ToolTabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void CreateToolPanes(HWND palette) {}

void ClearHoverHighlight() {}

void ApplyEditingModeCommand() {}

namespace {

// Copies the whole bitmap into the rectangle (its own size when width is 0).
void CopyBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    BITMAP info;
    if (!dc || !bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return;
    HDC source = CreateCompatibleDC(dc);
    if (!source)
        return;
    HGDIOBJ old = SelectObject(source, bitmap);
    if (width == 0) {
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

void DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y)
{
    CopyBitmap(dc, bitmap, x, y, 0, 0);
}

void DrawBitmapStretched(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        CopyBitmap(dc, bitmap, x, y, width, height);
}

void DrawRaisedFrame(HDC dc, const RECT* rectangle)
{
    if (!dc || !rectangle)
        return;
    RECT r = *rectangle;
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
}
