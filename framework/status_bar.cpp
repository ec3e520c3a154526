#include "framework/status_bar.h"

#include <cstring>

HWND StatusBarWindow = nullptr;

namespace {
const COLORREF StatusBarBackground = RGB(203, 203, 203);
const int StatusTextX = 5;
const int StatusTextBaseLine = 12;
} // namespace

void FillStatusBar()
{
    if (!StatusBarWindow)
        return;
    HDC dc = GetDC(StatusBarWindow);
    if (!dc)
        return;
    RECT area;
    GetClientRect(StatusBarWindow, &area);
    HBRUSH brush = CreateSolidBrush(StatusBarBackground);
    if (brush) {
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    } else {
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    }
    ReleaseDC(StatusBarWindow, dc);
}

void ShowStatusText(const char* text)
{
    if (!StatusBarWindow || !text)
        return;
    HDC dc = GetDC(StatusBarWindow);
    if (!dc)
        return;
    MoveToEx(dc, StatusTextX, StatusTextBaseLine, nullptr);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const UINT oldAlign = SetTextAlign(dc, TA_BASELINE | TA_UPDATECP);
    TextOutA(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
    SetTextAlign(dc, oldAlign);
    SetBkMode(dc, oldMode);
    ReleaseDC(StatusBarWindow, dc);
}

void ClearStatusBar() { FillStatusBar(); }

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc) {
            RECT area;
            GetClientRect(window, &area);
            HBRUSH brush = CreateSolidBrush(StatusBarBackground);
            FillRect(dc, &area, brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
            if (brush)
                DeleteObject(brush);
        }
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
