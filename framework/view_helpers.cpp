/*
 * Works out which standard view the camera angles amount to, and brings the view back to its
 * starting position. The view code is computed afresh from the global angles and perspective
 * values on each call, so no stored code has to be kept in step.
 */
#include "framework/view_helpers.h"

#include <windows.h>

#include <cmath>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "framework/document.h"
#include "framework/frame_requests.h"
#include "model/gdi_wrappers.h"
#include "model/layers.h"
#include "model/view_projection.h"

namespace {

// Whole degrees as the view codes compare them: + 0.5 cut toward zero, the
// low 16 bits taken as a signed number.
int16_t WholeDegrees(float angle)
{
    const double whole = std::trunc(static_cast<double>(angle) + 0.5);
    // Also catches NaN and infinity, whose conversion to an integer would be undefined.
    if (!(whole > -9.0e18 && whole < 9.0e18))
        return 0;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(whole) & 0xFFFF));
}

} // namespace

int16_t GetCurrentViewCode()
{
    if (!CurrentDesignSettings())
        return 0;
    const int16_t tilt = WholeDegrees(ViewTilt);
    const int16_t heading = WholeDegrees(ViewHeading);
    // Angles are compared as they stand, without wrapping: a heading of 360 does not count as 0
    // and falls through to IDM_PERSPECTIVE_VIEW.
    if (!PerspectiveOn) {
        if (tilt == 90 && heading == 0)
            return IDM_PLAN_VIEW;
        if (tilt == 0 && heading == 270)
            return IDM_ELEVATION_LEFT;
        if (tilt == 0 && heading == 90)
            return IDM_ELEVATION_RIGHT;
        if (tilt == 0 && heading == 0)
            return IDM_ELEVATION_BOTTOM;
        if (tilt == 0 && heading == 180)
            return IDM_ELEVATION_TOP;
        return IDM_PERSPECTIVE_VIEW;
    }
    if (PerspectiveScale == 1.0f)
        return IDM_OTHER_VIEW;
    if (PerspectiveScale == 6.0f)
        return IDM_CAMERA_VIEW;
    return 0;
}

// Leaves tilt and heading alone. It clears the heights of the view origin and reference plane and
// puts the current layer's base elevation in the readout.
void ResetViewRotation()
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !ActiveImageView || !document->currentLayer || !document->settings)
        return;
    ViewOrigin.y = 0.0f;
    document->settings->referencePlane.y = 0.0f;
    document->settings->readoutValue = GetLayerBaseElevation(document->currentLayer);
}

void CenterViewOnDesign()
{
    DocumentRecord* document = CurrentDocument;
    HWND view = ActiveImageView;
    if (!document || !view || !document->settings)
        return;
    DesignSettings* settings = document->settings;
    settings->referencePlane.x = settings->extentRight;
    settings->referencePlane.z = settings->extentTop;
    ViewOrigin.x = 0.0f;
    ViewOrigin.z = 0.0f;
    ResetViewRotation();
    HDC dc = GetDC(view);
    if (!dc)
        return;
    RECT client;
    GetClientRect(view, &client);
    const float width = settings->extentRight - settings->extentLeft;
    const float height = settings->extentBottom - settings->extentTop;
    // Half the surplus is cut off on each side: extents from 0 to 1000 in a client 800 wide put
    // the origin at 100. The zoom plays no part.
    SetWindowOrigin(dc,
                    static_cast<int32_t>(settings->extentLeft + (width - client.right) / 2.0f),
                    static_cast<int32_t>(settings->extentTop + (height - client.bottom) / 2.0f));
    POINT origin = {};
    GetWindowOrgEx(dc, &origin);
    // Read back from the device context, so ViewOrigin.z holds the origin actually in force.
    ViewOrigin.z = static_cast<float>(origin.y);
    if (document->horizontalScrollBar && document->verticalScrollBar)
        FrameAsks.UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
    InvalidateRect(view, nullptr, TRUE);
    ReleaseDC(view, dc);
}
