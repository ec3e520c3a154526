#include "framework/toolbar.h"

#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_window.h"
#include "framework/list_header.h"
#include "framework/option_strip.h"
#include "framework/program_handles.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "model/draw_utils.h"

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    switch (message) {
    case WM_CREATE: {
        // The strip lives as long as the frame, and its font with it.
        SelectBarFont(window, false, TA_BASELINE | TA_CENTER);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        break;
    }
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        ClearHoverHighlight();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ShowListCategoryMenu(const RECT* zone) {}
void StepRampHue(const RECT* button, int up)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!button || !settings)
        return;
    if (FrameWindow) {
        if (HDC dc = GetDC(FrameWindow)) {
            DrawSunkenFrame(FrameWindow, dc, button);
            ReleaseDC(FrameWindow, dc);
        }
    }
    while (GetMouseButtonState())
        Sleep(10);
    if (CurrentListId == 5332) {
        settings->rampHue = StepHue(settings->rampHue, up != 0);
        SwatchListMode = 8;
        RebuildSwatchBar();
        if (OptionListWindow && IsWindowVisible(OptionListWindow) && SwatchBarWindow) {
            SetWindowPos(SwatchBarWindow, HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            ShowWindow(OptionListWindow, SW_HIDE);
        }
    }
    if (FrameWindow) {
        if (HDC dc = GetDC(FrameWindow)) {
            DrawListHeader(dc, 0);
            ReleaseDC(FrameWindow, dc);
        }
    }
}

void DrawSunkenFrame(HWND window, HDC dc, const RECT* rectangle)
{
    DrawOneLineFrame(dc, rectangle, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}
