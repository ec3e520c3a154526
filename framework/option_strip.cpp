/*
 * Runs the option strip's window and paints the header above it and the highlight frame of a
 * selected entry. A resize leads to a rebuild, which hides a visible strip, empties it, resets the
 * shared scroll and selection state and repaints the header before showing the strip again. The
 * header is drawn on the frame window, not the strip, and its picture follows from the current
 * list and the design's ramp hue.
 */
#include "framework/option_strip.h"

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_window.h"
#include "framework/list_header.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/window_classes.h"

LRESULT CALLBACK PopListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_SIZE:
        RebuildOptionStrip(window);
        return 0;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_NCMOUSEMOVE:
        ClearHoverHighlight();
        break;
    case WM_MOUSEMOVE:
        ClearHoverHighlight();
        // -1 stands for no help shown; the test avoids repainting the status text on every mouse
        // move.
        if (StatusHelpId != -1)
            ShowStatusHelp(-1);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ClearOptionStrip(HWND strip)
{
    // The highlight is cleared before its globals are reset and while the entry windows still
    // exist.
    ClearHoverHighlight();
    HoveredPane = nullptr;
    HoverFrameWindow = nullptr;
    HoverFrameRect = {};
    if (!strip)
        return;
    // Each pass takes whichever child is first now, as destroying one changes the list; a failed
    // destroy must end the loop or it would never finish.
    while (HWND child = GetWindow(strip, GW_CHILD))
        if (!DestroyWindow(child))
            break;
}

// No list of this editor has option entries, so a rebuild leaves the strip
// empty and without a scroll range.
void RebuildOptionStrip(HWND strip)
{
    if (!strip)
        return;
    // The strip is shown again at the end only if it was visible here, so rebuilding a hidden
    // strip keeps it hidden.
    const bool visible = IsWindowVisible(strip) != 0;
    if (visible)
        SetWindowPos(strip, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (HDC dc = GetDC(strip)) {
        SetWindowOrgEx(dc, 0, 0, nullptr);
        ReleaseDC(strip, dc);
    }
    ClearOptionStrip(strip);
    BarScrollState = {0, 0, 0, 0};
    SelectedBarEntry = -1;
    // The range is set without a redraw, and the position call after it repaints the scroll bar
    // once.
    SetScrollRange(strip, SB_VERT, 0, 0, FALSE);
    SetScrollPos(strip, SB_VERT, 0, TRUE);
    if (FrameWindow) {
        if (HDC dc = GetDC(FrameWindow)) {
            DrawListHeader(dc, 0);
            ReleaseDC(FrameWindow, dc);
        }
    }
    if (visible)
        SetWindowPos(strip, nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void ResetOptionStripScroll() {}

void DrawListHeader(HDC dc, int state)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !FrameWindow || !settings)
        return;
    RECT client;
    GetClientRect(FrameWindow, &client);
    int s = GetSystemMetrics(SM_CXVSCROLL);
    // The header spans a 94-pixel entry plus the scroll bar and one pixel. With a client width of
    // 800 and a 17-pixel bar, s is 18 and the header runs from 688 to 800.
    s = (s < 1 ? 15 : s) + 1;
    RECT header = {client.right - 94 - s, client.top + 44, client.right, client.top + 61};
    HBRUSH grey = CreateSolidBrush(RGB(203, 203, 203));
    if (grey) {
        // The grey goes down first, so a list without a picture still covers the previous one.
        FillRect(dc, &header, grey);
        DeleteObject(grey);
    }
    const int32_t id = ListHeaderBitmapId(CurrentListId, settings->rampHue);
    if (!id)
        return;
    auto* picture = static_cast<HBITMAP>(
        LoadImageA(ResourceInstance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (picture) {
        DrawBitmapAt(dc, picture, static_cast<int16_t>(header.left), static_cast<int16_t>(header.top));
        // The bitmap is loaded without LR_SHARED, so it belongs to this call and must be deleted.
        DeleteObject(picture);
    }
}

void DrawSelectionFrame(HWND window, HDC dc, int unused)
{
    if (!window || !dc)
        return;
    RECT r;
    GetClientRect(window, &r);
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    if (!brush)
        return;
    FrameRect(dc, &r, brush);
    // FrameRect draws one pixel wide inside the rectangle, so shrinking it by one gives the second
    // ring.
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}
