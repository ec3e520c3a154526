/*
 * Paints frames, grooves and corner lines for panes that are split into a main part and a narrow
 * box at the right. The box pane painters share one helper, which splits the client area and
 * passes the chosen part to a frame painter. Separately, it creates a palette's two header panes
 * and draws a bitmap near the frame window's top left corner.
 */
#include "framework/pane_frames.h"

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/program_handles.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"

namespace {

using FramePainter = void (*)(HWND, HDC, const RECT*);

// The unnamed window parameter is there to match FramePainter, so this can be passed like the
// raised and sunken painters.
void DrawFlatFrame(HWND, HDC dc, const RECT* r)
{
    DrawOneLineFrame(dc, r, COLOR_BTNFACE, COLOR_BTNFACE);
}

void FramePart(HWND pane, HDC dc, bool box, FramePainter painter)
{
    if (!pane || !dc)
        return;
    RECT main;
    RECT end;
    SplitBoxPane(pane, &main, &end);
    // The box flag picks which of the two parts is framed; the other is left untouched.
    painter(pane, dc, box ? &end : &main);
}

HWND CreateHeaderPane(HWND palette, HINSTANCE instance, int16_t toolId, int x, int width)
{
    HWND pane = CreateWindowExA(0, "ToolPaneClass", "", WS_CHILD | WS_VISIBLE, x, 1, width, 15, palette,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(toolId)), instance, nullptr);
    // The record is attached after creation, so messages sent during CreateWindowExA arrive before
    // it exists.
    if (pane)
        AttachButtonRecord(pane, instance, toolId);
    return pane;
}

} // namespace

// For a client area of 100 x 15 the main part is {0, 0, 90, 14} and the box {91, 0, 99, 14}, so
// their frames lie side by side without sharing a column.
void SplitBoxPane(HWND pane, RECT* main, RECT* box)
{
    RECT area;
    GetClientRect(pane, &area);
    // The frames are drawn on the last row and column, so they end one short.
    *main = {0, 0, area.right - kPaneBoxWidth - 1, area.bottom - 1};
    *box = {area.right - kPaneBoxWidth, 0, area.right - 1, area.bottom - 1};
}

void DrawBoxPaneFlat(HWND pane, HDC dc)
{
    FramePart(pane, dc, false, DrawFlatFrame);
    FramePart(pane, dc, true, DrawFlatFrame);
}

void DrawBoxPaneRaised(HWND pane, HDC dc) { FramePart(pane, dc, false, DrawRaisedFrame); }
void DrawBoxPaneSunken(HWND pane, HDC dc) { FramePart(pane, dc, false, DrawSunkenFrame); }
void DrawBoxPaneBoxRaised(HWND pane, HDC dc) { FramePart(pane, dc, true, DrawRaisedFrame); }
void DrawBoxPaneBoxSunken(HWND pane, HDC dc) { FramePart(pane, dc, true, DrawSunkenFrame); }

void DrawBlackCornerLine(HDC dc, const RECT* r)
{
    if (!dc || !r)
        return;
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    // One stroke runs up the left edge and on along the top. LineTo leaves out its end point, so
    // the pixel at the right end is not drawn.
    MoveToEx(dc, r->left, r->bottom, nullptr);
    LineTo(dc, r->left, r->top);
    LineTo(dc, r->right, r->top);
    SelectObject(dc, old);
}

void DrawVerticalGroove(HDC dc, int x, int top, int bottom)
{
    if (!dc)
        return;
    // The two lines take columns x and x + 1, so a groove needs two free pixels.
    DrawSysColourLine(dc, COLOR_BTNSHADOW, x, top, x, bottom);
    DrawSysColourLine(dc, COLOR_BTNHIGHLIGHT, x + 1, top, x + 1, bottom);
}

void DrawHorizontalGroove(HDC dc, int y, int left, int right)
{
    if (!dc)
        return;
    DrawSysColourLine(dc, COLOR_BTNSHADOW, left, y, right, y);
    DrawSysColourLine(dc, COLOR_BTNHIGHLIGHT, left, y + 1, right, y + 1);
}

void CreateHeaderPanes(HWND palette, HINSTANCE instance)
{
    if (!palette || !instance)
        return;
    RECT area;
    GetClientRect(palette, &area);
    // In a palette 200 pixels wide, the left pane starts at 1 and is 182 wide, and the right one
    // covers 182 to 199, leaving a pixel free at the edge.
    CreateHeaderPane(palette, instance, ToolHeaderLeft, 1, area.right - 18);
    CreateHeaderPane(palette, instance, ToolHeaderRight, area.right - 18, 17);
}

void DrawFrameCornerBitmap(bool alternate)
{
    if (!FrameWindow)
        return;
    HBITMAP bitmap = LoadBitmapA(ResourceInstance, MAKEINTRESOURCEA(alternate ? 104 : 103));
    if (!bitmap)
        return;
    if (HDC dc = GetDC(FrameWindow)) {
        DrawBitmapAt(dc, bitmap, 2, 6);
        ReleaseDC(FrameWindow, dc);
    }
    // LoadBitmapA gives the caller ownership, so the bitmap is deleted even when no context was
    // available.
    DeleteObject(bitmap);
}
