// The navigation drags of the image view and the 3D view: each polls the
// cursor in its own loop until the buttons are up.
#include "render/navigation_drags.h"

#include <windows.h>

#include <algorithm>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "editor/image_view.h"
#include "editor/scene_requests.h"
#include "editor/tool_mouse.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/colour_math.h"
#include "model/draw_utils.h"
#include "model/layers.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"
#include "render/preview_frames.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_build.h"

namespace {

// Both limits are exclusive: in steps of one hundredth the zoom runs from 0.05 to 3.00.
constexpr float kSmallestZoom = 0.04f;
constexpr float kLargestZoom = 3.01f;

bool HasNavigationFloors()
{
    return FindLayer(kFirstFloorName) && FindLayer(kThirdFloorName);
}

// In a perspective view the zoom drag moves the view along its heading.
void PanAlongHeading(float turn, float d)
{
    // Each branch covers a quarter turn centred on 0, 180, 90 or 270 degrees: a turn of 44 still
    // moves z, while 45 moves x.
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

// Zooms by the vertical movement of the cursor, or pans when a perspective scale other than 1 is
// on. Every accepted step repaints the view at once, while the scroll bars and the stored per-view
// zoom wait for the end of the drag.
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
    // The origin is kept with the starting zoom taken out and multiplied by each new zoom, so
    // rounding doesn't build up: 200 at zoom 2 is held as 100 and becomes 250 at zoom 2.5. Note
    // the pairing: sy holds z and sd holds y.
    const float sx = RemoveZoom(ViewOrigin.x);
    const float sy = RemoveZoom(ViewOrigin.z);
    const float sd = RemoveZoom(ViewOrigin.y);
    bool moved = false;
    int direction = 0;
    while (MouseButtonsStillHeld()) {
        POINT cursor{};
        GetCursorLogicalPosition(ActiveImageView, &cursor);
        // The first pass always goes through, so the view is painted once even if the mouse never
        // moves.
        if (cursor.y == last.y && moved)
            continue;
        moved = true;
        // Moving down gives 1 and up gives -1. A standstill keeps the old direction, so the cursor
        // shape is loaded only when the direction turns.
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
            // A refused step still moves the reference point. From zoom 2.95, 10 pixels up would
            // give 3.05 and is dropped; 10 pixels back down then give 2.85 at once, with no dead
            // stretch.
            last = cursor;
        }
    }
    SetCursor(FindCursor("ZoomCursor"));
    ViewDragActive = 0;
    if (CurrentDocument->horizontalScrollBar && CurrentDocument->verticalScrollBar)
        UpdateScrollBars(CurrentDocument->horizontalScrollBar, CurrentDocument->verticalScrollBar);
    // The plan view and the other views each remember their own zoom; viewCode was read before the
    // loop for this choice.
    if (viewCode == IDM_PLAN_VIEW)
        settings->planZoom = settings->zoom;
    else if (viewCode == IDM_OTHER_VIEW || viewCode == IDM_PERSPECTIVE_VIEW)
        settings->otherViewZoom = settings->zoom;
}

namespace {

// The camera drags show the camera's view and draw preview frames.
bool BeginCameraDrag(DesignSettings** out)
{
    DesignSettings* settings = CurrentDesignSettings();
    // Everything is checked before anything changes, so false means no flag was set and *out was
    // not written.
    if (!ActiveImageView || !RenderWindow || !settings || !HasNavigationFloors())
        return false;
    if (settings->liveViewMode != 1) {
        settings->liveViewMode = 1;
        InvalidateRect(RenderWindow, nullptr, FALSE);
    }
    // After a true return the caller has to go on to FollowViewCursor, which clears this flag when
    // the buttons are up.
    ViewDragActive = 1;
    PrepareRenderViewFrame();
    *out = settings;
    return true;
}

// Erases the marker where it stands (it is drawn inverted), lets the
// change happen, and draws it again unless it is not shown.
template <typename Change>
void MoveCameraMarker(bool shown, Change change)
{
    // The change runs even when no marker is shown or no device context is available.
    HDC dc = shown ? GetDC(ActiveImageView) : nullptr;
    if (dc)
        DrawCameraMarker(dc);
    // The change has to stand between the two inverting draws. Made earlier, the first draw would
    // miss the old marker and leave it on the view.
    change();
    if (dc) {
        DrawCameraMarker(dc);
        ReleaseDC(ActiveImageView, dc);
    }
}

// Draws one preview frame from the current settings, so a drag stores its new values first.
// PrepareRenderViewFrame must have run once before the loop.
void DrawPreviewStep(const DesignSettings* settings)
{
    SetUpRenderViewTransform(settings);
    BuildPendingScene();
    DrawSceneOutline(SceneList.head);
    FinishRenderViewFrame();
}

// Headings stay in -1 .. 359 the way the drags wrap them.
float WrapDegrees(float angle)
{
    // Corrects by one turn at most, so the input may be only a single turn out: -10 becomes 350,
    // and 359.5 becomes -0.5.
    if (angle < 0.0f)
        return angle + 360.0f;
    if (angle > 359.0f)
        return angle - 360.0f;
    return angle;
}

void ShowOrbitReadout(float angle)
{
    RECT client{};
    GetClientRect(RenderWindow, &client);
    char text[64];
    // wsprintfA can't format floating point, so the angle is rounded to a long: 89.6 shows as 90.
    wsprintfA(text, TranslateText("Angle: %ld\xBA"), static_cast<long>(angle + 0.5f));
    MoveWindowPen(RenderWindow, static_cast<int16_t>(client.left + 6), static_cast<int16_t>(client.top + 3));
    OutputTextBelowPen(RenderWindow, text);
}

} // namespace

namespace {

// Runs the step at every new cursor position of the image view while a
// button is held, then ends the camera drag.
template <typename Step>
void FollowViewCursor(Step step)
{
    // The first pass runs the step without waiting for movement, so a plain click already sets the
    // heading or position.
    bool first = true;
    POINT last{};
    while (MouseButtonsStillHeld()) {
        POINT cursor{};
        GetCursorLogicalPosition(ActiveImageView, &cursor);
        if (!first && cursor.x == last.x && cursor.y == last.y)
            continue;
        first = false;
        step(cursor);
        last = cursor;
    }
    ViewDragActive = 0;
}

} // namespace

void DragCameraHeading()
{
    DesignSettings* settings = nullptr;
    if (!BeginCameraDrag(&settings))
        return;
    // The camera's place is turned into view coordinates once, before the loop. It is the fixed
    // pivot from which each cursor position gives a direction.
    float cx = settings->cameraX, cy = 0.0f, cz = settings->cameraZ;
    RotateIntoView(&cx, &cy, &cz, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                   ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
    FollowViewCursor([&](POINT cursor) {
        float distance = 0.0f;
        // The direction comes in radians and is turned to degrees, less a quarter turn: a
        // direction of 30 degrees gives -60, which wraps to a heading of 300.
        const float heading = WrapDegrees(ComputeDirectionAngle(cx, cy, static_cast<float>(cursor.x),
                                                                static_cast<float>(cursor.y), &distance) *
                                              kDegreesPerRadianFloat -
                                          90.0f);
        MoveCameraMarker(true, [&] { settings->cameraHeading = heading; });
        DrawPreviewStep(settings);
    });
}

void DragCameraPosition()
{
    DesignSettings* settings = nullptr;
    if (!BeginCameraDrag(&settings))
        return;
    FollowViewCursor([&](POINT cursor) {
        Vector3 p{};
        // The cursor is turned back into a snapped model point, and only its x and z are used.
        ScreenToSnappedModelPoint(cursor.x, cursor.y, &p, 1, nullptr, 1);
        MoveCameraMarker(true, [&] {
            settings->cameraX = p.x;
            settings->cameraZ = p.z;
        });
        DrawPreviewStep(settings);
    });
}

// Serves two tools. In live view mode 2 the drag turns and tilts the orbit by the distance moved;
// in other modes it works as a joystick that walks and turns the camera for as long as the cursor
// is held off centre.
void DragOrbitView()
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!ActiveImageView || !RenderWindow || !settings || !HasNavigationFloors())
        return;
    const bool orbit = settings->liveViewMode == 2;
    // GetAsyncKeyState is negative while a key is down, so holding Control as a walk begins hides
    // the marker for the whole drag.
    const bool markerShown = !orbit && GetAsyncKeyState(VK_CONTROL) >= 0;
    ViewDragActive = 1;
    SceneDrawActive = 1;
    PrepareRenderViewFrame();
    const int16_t speed = settings->liveViewOptionCode;
    // Codes 6 to 10 give a smaller divisor and so a faster drag. Smoothing comes out as 2 or 6 for
    // both tools, while s, halved to 1 or 3 for walking, divides the walking step.
    int32_t s = speed >= 6 && speed <= 10 ? 2 : 6;
    if (!orbit)
        s /= 2;
    const int32_t smoothing = orbit ? s : 2 * s;
    // Here cameraY holds the settings' cameraZ, the second axis of the floor plane.
    float cameraX = settings->cameraX, cameraY = settings->cameraZ, heading = settings->cameraHeading;
    float tilt = settings->orbitTilt, angle = settings->orbitHeading;
    ShowOrbitReadout(angle);
    if (CurrentDocument && CurrentDocument->firstLayer) {
        POINT r{};
        GetCursorLogicalPosition(RenderWindow, &r);
        POINT e = r;
        DWORD footChanged = GetTickCount();
        bool leftFoot = false;
        while (MouseButtonsStillHeld()) {
            // The feet swap every half second. The unsigned difference stays right when the tick
            // count wraps to 0.
            if (!orbit && GetTickCount() - footChanged > 500) {
                SetCursor(FindCursor(leftFoot ? "FootCursorRight" : "FootCursorLeft"));
                leftFoot = !leftFoot;
                footChanged = GetTickCount();
            }
            POINT c{};
            GetCursorLogicalPosition(RenderWindow, &c);
            // Only a change of x moves the smoothed point.
            if (c.x != e.x) {
                // Whole-number division damps the movement: with a smoothing of 6, 20 pixels count
                // as 3, and fewer than 6 count as none.
                e.x = r.x + (c.x - r.x) / smoothing;
                e.y = r.y + (c.y - r.y) / smoothing;
            }
            if (e.x != r.x || e.y != r.y) {
                const int32_t dx = e.x - r.x, dy = e.y - r.y;
                if (orbit) {
                    // Three counted pixels make one degree, and the tilt is held between 5 and 90.
                    if (dy != 0)
                        tilt = std::min(90.0f, std::max(5.0f, tilt - static_cast<float>(dy) / 3.0f));
                    if (dx != 0) {
                        angle -= static_cast<float>(dx) / 3.0f;
                        SetCursor(FindCursor(dx > 0 ? "Chopper2" : "Chopper3"));
                    }
                    angle = WrapDegrees(angle);
                } else {
                    // The press point is the joystick's rest: the further
                    // away the cursor is held, the faster it turns and walks.
                    if (dx != 0)
                        heading -= static_cast<float>(dx) / 4.0f;
                    // This division also drops the remainder: with s at 3, a dy of 2 doesn't walk
                    // at all and a dy of 7 gives a step of 2.
                    const float step = dy != 0 ? static_cast<float>(dy / s) : 0.0f;
                    heading = WrapDegrees(heading);
                    float ox = 0.0f, oy = 0.0f;
                    // The offset is 1000 long in the walking direction. Scaled by step / 1000, it
                    // moves the camera by exactly step units whatever the heading.
                    ComputePolarOffset((heading + 90.0f) * kRadiansPerDegreeFloat, 1000.0f, &ox, &oy);
                    if (dy != 0) {
                        cameraX -= ox * step / 1000.0f;
                        cameraY -= oy * step / 1000.0f;
                    }
                }
                MoveCameraMarker(markerShown, [&] {
                    if (orbit) {
                        settings->orbitTilt = tilt;
                        settings->orbitHeading = angle;
                    } else {
                        settings->cameraX = cameraX;
                        settings->cameraZ = cameraY;
                        settings->cameraHeading = heading;
                    }
                });
                DrawPreviewStep(settings);
                ShowOrbitReadout(settings->orbitHeading);
            }
            // The orbit takes up the movement by shifting its rest point, so it stops with the
            // mouse. Walking leaves the rest point alone, so a still cursor goes on moving the
            // camera at every pass.
            if (orbit)
                r = e;
        }
    }
    if (!orbit)
        SetCursor(FindCursor("FootCursor"));
    SceneDrawActive = 0;
    ViewDragActive = 0;
    // RDW_UPDATENOW repaints within this call, so both drag flags are cleared beforehand.
    RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
