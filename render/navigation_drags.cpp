// The navigation drags of the image view and the 3D view: each polls the
// cursor in its own loop until the buttons are up.
#include "editor/view_drag.h"

#include <windows.h>

#include "editor/image_view.h"
#include "editor/view_scroll.h"
#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/program_handles.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/colour_math.h"
#include "model/draw_utils.h"
#include "model/layers.h"
#include "model/plane_geometry.h"
#include "model/view_projection.h"
#include "render/preview_frames.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_build.h"

namespace {

constexpr int16_t kPlanViewCode = 5149;
constexpr float kSmallestZoom = 0.04f;
constexpr float kLargestZoom = 3.01f;

bool HasNavigationFloors()
{
    return FindLayer(kFirstFloorName) && FindLayer(kThirdFloorName);
}

// In a perspective view the zoom drag moves the view along its heading.
void PanAlongHeading(float turn, float d)
{
    if (turn >= 315.0f || turn < 45.0f)
        ViewOrigin.z += d;
    else if (turn >= 135.0f && turn < 225.0f)
        ViewOrigin.z -= d;
    else if (turn >= 45.0f && turn < 135.0f)
        ViewOrigin.x += d;
    else
        ViewOrigin.x -= d;
}

} // namespace

void DragZoomView(HWND__* view)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!ActiveImageView || !settings || !HasNavigationFloors())
        return;
    (void)view;
    if (settings->renderMode == 3 || settings->renderMode == 5)
        UpdateLightDirection();
    const int16_t viewCode = GetCurrentViewCode();
    POINT last{};
    GetCursorLogicalPosition(ActiveImageView, &last);
    const float turn = ViewHeading;
    const float sx = RemoveZoom(ViewOrigin.x);
    const float sy = RemoveZoom(ViewOrigin.z);
    const float sd = RemoveZoom(ViewOrigin.y);
    bool moved = false;
    int direction = 0;
    while (GetMouseButtonState()) {
        POINT cursor{};
        GetCursorLogicalPosition(ActiveImageView, &cursor);
        if (cursor.y == last.y && moved)
            continue;
        moved = true;
        const int now = cursor.y > last.y ? 1 : cursor.y < last.y ? -1 : direction;
        if (now != direction && now != 0)
            SetCursor(FindCursor(now > 0 ? "ZoomCursorOut" : "ZoomCursorIn"));
        direction = now;
        // One pixel up is one hundredth more zoom.
        const float zoom = settings->zoom + static_cast<float>(last.y - cursor.y) / 100.0f;
        if (PerspectiveOn && PerspectiveScale != 1.0f) {
            PanAlongHeading(turn, static_cast<float>(cursor.y - last.y));
            last = cursor;
            PaintImageView(nullptr, 1);
        } else if (zoom > kSmallestZoom && zoom < kLargestZoom) {
            settings->zoom = zoom;
            ViewOrigin.x = sx * zoom;
            ViewOrigin.z = sy * zoom;
            ViewOrigin.y = sd * zoom;
            if (PerspectiveScale == 1.0f)
                ResetViewRotation();
            last = cursor;
            PaintImageView(nullptr, 1);
        } else {
            last = cursor;
        }
    }
    SetCursor(FindCursor("ZoomCursor"));
    ViewDragActive = 0;
    if (CurrentDocument->horizontalScrollBar && CurrentDocument->verticalScrollBar)
        UpdateScrollBars(CurrentDocument->horizontalScrollBar, CurrentDocument->verticalScrollBar);
    if (viewCode == kPlanViewCode)
        settings->planZoom = settings->zoom;
    else if (viewCode == 5179 || viewCode == 5162)
        settings->otherViewZoom = settings->zoom;
}

void DragCameraHeading()
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!ActiveImageView || !RenderWindow || !settings || !HasNavigationFloors())
        return;
    // The heading drag shows the camera's view.
    if (settings->liveViewMode != 1) {
        settings->liveViewMode = 1;
        InvalidateRect(RenderWindow, nullptr, FALSE);
    }
    ViewDragActive = 1;
    PrepareRenderViewFrame();
    float cx = settings->cameraX, cy = 0.0f, cz = settings->cameraZ;
    RotateIntoView(&cx, &cy, &cz, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                   ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
    bool first = true;
    POINT last{};
    while (GetMouseButtonState()) {
        POINT cursor{};
        GetCursorLogicalPosition(ActiveImageView, &cursor);
        if (!first && cursor.x == last.x && cursor.y == last.y)
            continue;
        first = false;
        float distance = 0.0f;
        float heading = ComputeDirectionAngle(cx, cy, static_cast<float>(cursor.x),
                                              static_cast<float>(cursor.y), &distance) *
                            57.29578f -
                        90.0f;
        if (heading < 0.0f)
            heading += 360.0f;
        else if (heading > 359.0f)
            heading -= 360.0f;
        if (HDC dc = GetDC(ActiveImageView)) {
            DrawCameraMarker(dc);   // drawn inverted: the second drawing erases
            settings->cameraHeading = heading;
            DrawCameraMarker(dc);
            ReleaseDC(ActiveImageView, dc);
        } else {
            settings->cameraHeading = heading;
        }
        SetUpRenderViewTransform(settings);
        BuildPendingScene();
        DrawSceneOutline(SceneList.head);
        FinishRenderViewFrame();
        last = cursor;
    }
    ViewDragActive = 0;
}
