#include <windows.h>

#include <algorithm>

#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/gdi_wrappers.h"
#include "model/view_projection.h"

namespace {

int16_t Round16(float v) { return CutTo16(RoundHalfUp(v)); }

// One bar: the zoomed design from low to high against a view of `viewSize` pixels.
// Returns the window origin on that axis.
int16_t SetUpBar(HWND bar, int16_t origin, int16_t viewSize, int16_t windowSize, float low, float high)
{
    const int16_t designSize = CutTo16(2 * (Round16(ApplyZoom(high)) - Round16(ApplyZoom(low))));
    const int16_t range = std::max<int16_t>(CutTo16(designSize - viewSize), 0);
    if (designSize < viewSize)
        origin = CutTo16(-windowSize / 2);
    int16_t minimumRange = range;
    int16_t position = range != 0 ? Round16(origin - ApplyZoom(2.0f * low)) : 0;
    if (range < 1) {
        minimumRange = 100;
        position = 50;
    }
    SetScrollRange(bar, SB_CTL, 0, minimumRange, FALSE);
    SetScrollPos(bar, SB_CTL, position, TRUE);
    return origin;
}

} // namespace

void ScrollImageView(HWND bar, HWND view, uint8_t vertical, int16_t delta, int16_t pageSize, uint8_t updateNow)
{
    if (!bar || !view || delta == 0)
        return;
    int minimum = 0, maximum = 0;
    GetScrollRange(bar, SB_CTL, &minimum, &maximum);
    const int old = GetScrollPos(bar, SB_CTL);
    const int moved = std::clamp(old + delta, minimum, maximum);
    const int amount = moved - old;
    if (vertical)
        ViewOrigin.z += static_cast<float>(amount);
    else
        ViewOrigin.x += static_cast<float>(amount);
    // The view is painted whole at its new place instead of shifting the
    // pixels it shows: a paint renders the picture for the whole client, and
    // only the strip a shift uncovers would show it, beside old pixels.
    if (amount != 0)
        InvalidateRect(view, nullptr, FALSE);
    SetScrollPos(bar, SB_CTL, moved, TRUE);
    if (updateNow)
        UpdateWindow(view);
}

void CentreLogicalOrigin(HWND view)
{
    HDC context = view ? GetDC(view) : nullptr;
    if (!context)
        return;
    POINT before{};
    GetWindowOrgEx(context, &before);
    RECT client{};
    GetClientRect(view, &client);
    SetWindowOrigin(context, -(client.right / 2), -(client.bottom / 2));
    ReleaseDC(view, context);
    HoldPictureAcrossOriginMove(view, before.x, before.y);
}

void HoldPictureAcrossOriginMove(HWND view, int32_t beforeX, int32_t beforeY)
{
    HDC context = view ? GetDC(view) : nullptr;
    if (!context)
        return;
    POINT now{};
    GetWindowOrgEx(context, &now);
    ReleaseDC(view, context);
    // A point's place on the screen is its zoomed position less ViewOrigin
    // less the window origin: their sum stays as it was.
    ViewOrigin.x += static_cast<float>(beforeX - now.x);
    ViewOrigin.z += static_cast<float>(beforeY - now.y);
}

void UpdateScrollBars(HWND horizontalBar, HWND verticalBar)
{
    if (!horizontalBar || !verticalBar || !CurrentDocument || !CurrentDocument->settings || !ActiveImageView)
        return;
    const DesignSettings* settings = CurrentDocument->settings;
    HDC context = GetDC(ActiveImageView);
    if (!context)
        return;
    POINT origin{};
    GetWindowOrgEx(context, &origin);
    RECT window{};
    GetWindowRect(ActiveImageView, &window);
    const int16_t windowWidth = CutTo16(window.right - window.left);
    const int16_t windowHeight = CutTo16(window.bottom - window.top);
    const int16_t x = SetUpBar(horizontalBar, CutTo16(origin.x), CutTo16(windowWidth - 2), windowWidth,
                               settings->extentLeft, settings->extentRight);
    const int16_t y = SetUpBar(verticalBar, CutTo16(origin.y), CutTo16(windowHeight - 2), windowHeight,
                               settings->extentTop, settings->extentBottom);
    SetWindowOrigin(context, x, y);
    ReleaseDC(ActiveImageView, context);
}
