/*
 * Finds the zoom at which a box fills a window, and moves the image view's origin to a drawing
 * position. The two fit functions take their box from the objects or from the design extents and
 * pass it to FitZoomToBox, which stores the zoom and then scrolls. That order matters, since the
 * scroll limits are the extents multiplied by the stored zoom.
 */
#include "framework/units_zoom.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "framework/document.h"
#include "framework/frame_requests.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/gdi_wrappers.h"
#include "model/object_commands.h"

namespace {

void FitZoomToBox(HWND window, DesignSettings* settings, float top, float left, float bottom, float right)
{
    RECT client{};
    GetClientRect(window, &client);
    const int16_t width = CutTo16(client.right - client.left);
    const int16_t height = CutTo16(client.bottom - client.top);
    // A margin of 5 units on each side. It also gives a single point a box of 10 by 10, so it can
    // still be fitted.
    top -= 5.0f;
    left -= 5.0f;
    bottom += 5.0f;
    right += 5.0f;
    const float boxWidth = right - left;
    const float boxHeight = bottom - top;
    const auto usable = [](float zoom) { return zoom > 0.0f && std::isfinite(zoom); };
    if (width <= 0 || height <= 0) {
        // A window without client area (minimised) has nothing to fit to.
        if (!usable(settings->zoom))
            settings->zoom = kDefaultZoom;
    } else if (!(boxWidth > 0.0f) || !(boxHeight > 0.0f)) {
        // A box of no size, inverted or NaN (damaged extents): the default zoom.
        settings->zoom = kDefaultZoom;
    } else {
        // The tighter direction decides, so the whole box stays visible: a client of 1100 by 300
        // and a box of 110 by 60 give min(10, 5) = 5.
        const float fit = std::min(width / boxWidth, height / boxHeight);
        settings->zoom = usable(fit) ? fit : kDefaultZoom;
    }
    ScrollViewTo(settings, RoundHalfUp(left), RoundHalfUp(top), 0);
}

} // namespace

void ScrollViewTo(DesignSettings* settings, int32_t x, int32_t y, uint8_t centre)
{
    if (!settings || !CurrentDocument)
        return;
    ScrollImageViewTo(ActiveImageView, settings, x, y, centre);
    // Objects laid out for the view follow a zoom away from 1.
    if (settings->zoom < 0.95f || settings->zoom > 1.05f)
        ApplyCommandToLayers(CurrentDocument->firstLayer, 0, CommandRelayout, NoArgument());
    else if (CurrentToolId == ToolEndsOnCommand)
        ApplyCommandToLayers(CurrentDocument->firstLayer, 0, CommandRelayoutTool, NoArgument());
    if (CurrentDocument->stripWindow)
        InvalidateRect(CurrentDocument->stripWindow, nullptr, FALSE);
}

void ScrollImageViewTo(HWND window, DesignSettings* settings, int32_t x, int32_t y, uint8_t centre)
{
    if (!window || !settings)
        return;
    int16_t ox = CutTo16(ApplyZoomRounded(x));
    int16_t oy = CutTo16(ApplyZoomRounded(y));
    // Moves the point to the middle of the client area: 1000 in a client 800 wide becomes 600. The
    // position 0, 0 is left uncentred.
    if (centre && (ox != 0 || oy != 0)) {
        RECT client{};
        GetClientRect(window, &client);
        ox = CutTo16(ox - (client.right - client.left) / 2);
        oy = CutTo16(oy - (client.bottom - client.top) / 2);
    }
    const float zoom = settings->zoom;
    const int16_t top = CutTo16(RoundHalfUp(settings->extentTop * zoom));
    const int16_t left = CutTo16(RoundHalfUp(settings->extentLeft * zoom));
    const int16_t bottom = CutTo16(RoundHalfUp(settings->extentBottom * zoom));
    const int16_t right = CutTo16(RoundHalfUp(settings->extentRight * zoom));
    // Keeps the origin within the zoomed extents. With extents from 0 to 500 at zoom 2, an origin
    // of 1200 is pulled back to 1000.
    if (ox > right)
        ox = right;
    else if (ox < left)
        ox = left;
    if (oy > bottom)
        oy = bottom;
    else if (oy < top)
        oy = top;
    if (HDC context = GetDC(window)) {
        // The origin outlasts ReleaseDC only where the window class has CS_OWNDC, as MainClass
        // does.
        SetWindowOrigin(context, ox, oy);
        ReleaseDC(window, context);
    }
    InvalidateRect(window, nullptr, TRUE);
    if (CurrentDocument)
        FrameAsks.UpdateScrollBars(CurrentDocument->horizontalScrollBar, CurrentDocument->verticalScrollBar);
}

void ZoomToFitObjects(HWND window, DesignSettings* settings)
{
    if (!CurrentDocument || !window || !settings)
        return;
    // The box starts inside out so that the first bounds collected replace every side. If no
    // object contributes, the sides stay beyond 30000 and the design extents are fitted instead.
    ViewBounds box{32000.0f, 32000.0f, -32000.0f, -32000.0f};
    CollectLayersBounds(CurrentDocument->firstLayer, 0, &box, 0, 0);
    if (box.top > 30000.0f || box.left > 30000.0f || box.bottom < -30000.0f || box.right < -30000.0f)
        box = {settings->extentTop, settings->extentLeft, settings->extentBottom, settings->extentRight};
    FitZoomToBox(window, settings, box.top, box.left, box.bottom, box.right);
}

void ZoomToFitExtents(HWND window, DesignSettings* settings)
{
    if (!CurrentDocument || !window || !settings)
        return;
    FitZoomToBox(window, settings, settings->extentTop, settings->extentLeft, settings->extentBottom,
                 settings->extentRight);
}
