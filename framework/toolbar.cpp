#include "framework/toolbar.h"

#include "framework/editing_keys.h"
#include "framework/tool_palettes.h"

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    switch (message) {
    case WM_CREATE: {
        HFONT font = CreateFontA(-11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 52, "Arial");
        if (font) {
            HDC dc = GetDC(window);
            if (dc) {
                SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                SetTextAlign(dc, TA_BASELINE | TA_CENTER);
                ReleaseDC(window, dc);
            }
        }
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
void StepRampHue(const RECT* button, int up) {}

void DrawSunkenFrame(HWND window, HDC dc, const RECT* rectangle)
{
    DrawOneLineFrame(dc, rectangle, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}
