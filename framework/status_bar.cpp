/*
 * Paints the status bar directly on its window: a grey fill, a line of text or a progress bar. The
 * window procedure selects the font at creation, and the text routine relies on finding it in the
 * device context later. Nothing shown is stored, so text or progress lasts only until the next
 * repaint. Text is drawn transparently, so a caller that replaces a line has to fill the bar
 * first.
 */
#include "framework/status_bar.h"

#include <cstring>

#include "base/design_settings.h"
#include "base/language.h"
#include "framework/document.h"
#include "framework/tool_palettes.h"

HWND StatusBarWindow = nullptr;

namespace {
const COLORREF StatusBarBackground = RGB(203, 203, 203);
const int StatusTextX = 5;
const int StatusTextBaseLine = 12;

// A solid fill, or the stock brush when no brush of the colour can be made.
void FillSolid(HDC dc, const RECT* area, COLORREF colour, int stockBrush)
{
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush) {
        FillRect(dc, area, brush);
        DeleteObject(brush);
    } else {
        // A stock brush belongs to the system, so unlike the created one it is not deleted.
        FillRect(dc, area, static_cast<HBRUSH>(GetStockObject(stockBrush)));
    }
}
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
    FillSolid(dc, &area, StatusBarBackground, LTGRAY_BRUSH);
    ReleaseDC(StatusBarWindow, dc);
}

void ShowStatusText(const char* text)
{
    if (!StatusBarWindow || !text)
        return;
    HDC dc = GetDC(StatusBarWindow);
    if (!dc)
        return;
    // TA_UPDATECP makes TextOutA ignore its own coordinates and start at the current position, so
    // the 0, 0 below has no effect and this move places the text.
    MoveToEx(dc, StatusTextX, StatusTextBaseLine, nullptr);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const UINT oldAlign = SetTextAlign(dc, TA_BASELINE | TA_UPDATECP);
    TextOutA(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
    // The device context outlives this call with its settings, so both old modes are put back for
    // the next user.
    SetTextAlign(dc, oldAlign);
    SetBkMode(dc, oldMode);
    ReleaseDC(StatusBarWindow, dc);
}

void ClearStatusBar() { FillStatusBar(); }

void DrawStatusProgress(int32_t done, int32_t total)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !StatusBarWindow)
        return;
    // Held in 64 bits so that doubling a large total cannot overflow.
    int64_t whole = total;
    // With the flag set, done equal to total fills only half of the bar.
    if (settings->progressFlag1360)
        whole *= 2;
    // Keeps the division below away from zero when total is 0 or negative.
    if (whole <= 0)
        whole = 1;
    RECT bar;
    GetClientRect(StatusBarWindow, &bar);
    InflateRect(&bar, -2, -2);
    const double width = bar.right - bar.left;
    // The 2.0 is the left margin. A client width of 204 leaves 200, so 50 of 100 ends at 102, or
    // at 52 when the flag doubles the whole. The share is not clamped, so done is expected to lie
    // between 0 and whole.
    bar.right = static_cast<LONG>(width * static_cast<double>(done) / static_cast<double>(whole) + 2.0);
    HDC dc = GetDC(StatusBarWindow);
    if (!dc)
        return;
    FillSolid(dc, &bar, GetSysColor(COLOR_HIGHLIGHT), BLACK_BRUSH);
    ReleaseDC(StatusBarWindow, dc);
}

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        // The class keeps one device context per window, so what is selected
        // here stays for every later write.
        if (HFONT font = SelectBarFont(window, true, 0))
            SetPropA(window, "StatusFont", font);
        break;
    }
    case WM_PAINT:
        // A repaint always shows the idle text, whatever help was shown before.
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            // Both calls draw through StatusBarWindow, not through window or paint.hdc, so that
            // global must be set before a repaint can show anything.
            FillStatusBar();
            ShowStatusText(TranslateText("Press F1 for Help"));
            EndPaint(window, &paint);
        }
        break;
    case WM_DESTROY:
        // The property holds the font only if one was selected at creation; otherwise this gives
        // null and there is nothing to delete.
        if (HGDIOBJ font = RemovePropA(window, "StatusFont")) {
            HDC dc = GetDC(window);
            if (dc) {
                // A font must not be deleted while selected in a device context, so a stock font
                // takes its place first.
                SelectObject(dc, GetStockObject(SYSTEM_FONT));
                ReleaseDC(window, dc);
            }
            DeleteObject(font);
        }
        break;
    default:
        break;
    }
    // Handled messages come here as well. After WM_CREATE the default result 0 lets creation go
    // on, and after WM_PAINT the update region is already validated.
    return DefWindowProcA(window, message, wParam, lParam);
}
