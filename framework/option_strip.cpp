#include "framework/option_strip.h"

#include "framework/app_globals.h"
#include "framework/program_handles.h"
#include "framework/frame_window.h"

LRESULT CALLBACK PopListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PopEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void RebuildOptionStrip() {}
void ResetOptionStripScroll() {}

void DrawListHeader(HDC dc)
{
    if (!dc || !FrameWindow)
        return;
    RECT client;
    GetClientRect(FrameWindow, &client);
    int s = GetSystemMetrics(SM_CXVSCROLL);
    s = (s < 1 ? 15 : s) + 1;
    RECT header = {client.right - s - 95, client.top + 44, client.right, client.top + 61};
    FillRect(dc, &header, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &header, EDGE_RAISED, BF_RECT);
}
