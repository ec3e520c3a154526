/*
 * Runs the image view's window: painting, mouse presses, tool drags, panning and scrolling at the
 * edges. Each view keeps its DocumentRecord pointer in its window data at offset 0, and painting
 * and pressing copy it into CurrentDocument, with the window in ActiveImageView, for the functions
 * they call. A press goes from ImageViewProc to HandleImageViewMouseDown, which chooses between
 * zoom, pan, the camera marker and an object click. DragPanView and RunToolDrag then loop until
 * the buttons are released, with rendering requested through EditorAsks.
 */
#include "editor/image_view.h"

#include "base/command_ids.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "editor/object_click.h"
#include "editor/offscreen_requests.h"
#include "editor/scene_requests.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/tool_mouse.h"
#include "editor/view_drag.h"
#include "editor/view_scroll.h"
#include "framework/frame_commands.h"
#include "framework/frame_window.h"
#include "model/draw_utils.h"
#include "model/edit_state.h"
#include "model/gdi_wrappers.h"
#include "model/undo_ring.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "editor/editor_requests.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/editing_keys.h"
#include "framework/tool_palettes.h"
#include "framework/units_zoom.h"
#include "framework/window_classes.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

uint8_t ImageViewMouseCaptured = 0;
uint8_t SwallowNextViewClick = 0;
// The key and button flags of the last press handled, from the low word of its wParam.
int16_t MouseKeyState = 0;
uint8_t HideCursorOption = 0;

namespace {
} // namespace

int16_t ReadCurrentToolId() { return CurrentToolId; }

namespace {

void PaintView(HWND window)
{
    ImageViewRepaintPending = 1;
    // The view globals are saved so that painting a window in the background leaves the active
    // view and its document as they were.
    HWND previousView = ActiveImageView;
    DocumentRecord* previousDocument = CurrentDocument;
    ActiveImageView = window;
    const bool wasActive = previousView == window;
    const float savedTilt = ViewTilt;
    const float savedHeading = ViewHeading;
    const uint8_t savedPerspective = PerspectiveOn;
    if (!wasActive) {
        // Another document's view is always painted as a plain plan.
        ViewTilt = 90.0f;
        ViewHeading = 0.0f;
        PerspectiveOn = 0;
    }
    // For the active view this assignment outlasts the paint; for another window it is undone
    // below.
    CurrentDocument = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(window, 0));
    if (GetUpdateRect(window, nullptr, FALSE)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc && CurrentDocument)
            PaintImageView(&paint.rcPaint, 1);
        EndPaint(window, &paint);
    }
    if (!wasActive) {
        ViewTilt = savedTilt;
        ViewHeading = savedHeading;
        PerspectiveOn = savedPerspective;
        ActiveImageView = previousView;
        CurrentDocument = previousDocument;
    }
    ImageViewRepaintPending = 0;
}

void DestroyView(HWND window)
{
    auto* document = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(window, 0));
    // The window lets go of the record before it is freed, so a later message finds no document
    // instead of a stale pointer.
    SetWindowLongPtrA(window, 0, 0);
    if (CurrentDocument == document)
        CurrentDocument = nullptr;
    FreeDocumentRecord(document);
    // Cleared only when it names this window, since another view may be the active one.
    if (ActiveImageView == window)
        ActiveImageView = nullptr;
    ForgetPictureBitmap();
}

} // namespace

// The picture's texture lives in the rendering context; a new file under
// the same name is read again once the target is made anew.
void ForgetPictureBitmap()
{
    EditorAsks.ReleaseOffscreenTarget();
}

void PaintImageView(const RECT* area, int32_t flags)
{
    HWND view = ActiveImageView;
    DocumentRecord* document = CurrentDocument;
    if (!view || !document)
        return;
    // These sines and cosines are globals that CameraMarkerShape also uses, so hit tests follow
    // the camera set up here.
    SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading,
                    &ViewSinHeading, PerspectiveOn);
    EditorAsks.RenderViewOffscreen();
    RECT client;
    GetClientRect(view, &client);
    DrawLayerSelectionMarks(document->firstLayer, &client);
}

LRESULT CALLBACK ImageViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        if (dc) {
            // These settings outlast ReleaseDC only when the window class keeps a private or class
            // device context.
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            ReleaseDC(window, dc);
        }
        return 0;
    }
    case WM_PAINT:
        PaintView(window);
        return 0;
    case WM_SIZE: {
        // The render window is kept 4 pixels larger than the view each way: a view of 800 x 600
        // makes it 804 x 604.
        if (RenderWindow)
            MoveWindow(RenderWindow, 10000, 10000, LOWORD(lParam) + 4, HIWORD(lParam) + 4, TRUE);
        // The offscreen target was made for the old size, so it is dropped here.
        EditorAsks.ReleaseOffscreenTarget();
        return 0;
    }
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        ClearHoverHighlight();
        // The test keeps the status help from being set again on every mouse move.
        if (StatusHelpId != -1)
            ShowStatusHelp(-1);
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        // The tool is reset first, then the press runs on as a left press does, but with its own
        // message code for HandleViewObjectClick.
        ResetToSelectTool(true);
        [[fallthrough]];
    case WM_LBUTTONDOWN: {
        // The flag drops a single press; a double click or right press has already reset the tool
        // by then.
        if (SwallowNextViewClick) {
            SwallowNextViewClick = 0;
            return 0;
        }
        MouseKeyState = static_cast<int16_t>(LOWORD(wParam));
        HDC dc = GetDC(window);
        HandleImageViewMouseDown(dc, window, message, lParam);
        if (dc)
            ReleaseDC(window, dc);
        return 0;
    }
    case WM_DESTROY:
        DestroyView(window);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

namespace {

DocumentRecord* ViewDocument(HWND view)
{
    return view ? reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(view, 0)) : nullptr;
}

// The camera marker's position and heading triangle in view units.
struct CameraMarker {
    float x, y;
    POINT triangle[3];
};

CameraMarker CameraMarkerShape(const DesignSettings* settings)
{
    CameraMarker m{};
    // On the ground, where the camera drags place it and measure from.
    float x = settings->cameraX, y = 0.0f, z = settings->cameraZ;
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    m.x = x;
    m.y = y;
    const float heading = settings->cameraHeading;
    // With heading 0 the tip lies at 90 degrees, 20 units out, and the two back corners at 130 and
    // 50 degrees, 10 units out.
    const float angles[3] = {heading + 90.0f, heading + 130.0f, heading + 50.0f};
    const float radii[3] = {20.0f, 10.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        float u = 0, v = 0;
        ComputePolarOffset(angles[i] * kRadiansPerDegreeFloat, radii[i], &u, &v);
        m.triangle[i] = {static_cast<LONG>(x + u), static_cast<LONG>(y + v)};
    }
    return m;
}

} // namespace

void CaptureViewMouse(HWND view)
{
    SetCapture(view);
    // The flag lets HandleImageViewMouseDown tell at its end whether the capture still has to be
    // released.
    ImageViewMouseCaptured = 1;
}

void EndViewMouseCapture()
{
    ImageViewMouseCaptured = 0;
    ReleaseCapture();
}

void SetCursorVisible(bool visible)
{
    // Windows shows the pointer while its show count is 0 or more, so 0 and -1 are the nearest
    // counts for shown and hidden.
    const int target = visible ? 0 : -1;
    // ShowCursor reports the count only by changing it, so this call overshoots by one. Hiding
    // from 0 goes to 1, then 0, then -1.
    int count = ShowCursor(TRUE);
    // At most a few hundred steps: the show count is a small signed counter.
    for (int guard = 0; count != target && guard < 1000; ++guard)
        count = ShowCursor(count < target ? TRUE : FALSE);
}

int16_t HitTestCameraMarker(int32_t x, int32_t y)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return 0;
    const CameraMarker m = CameraMarkerShape(settings);
    const int32_t cx = static_cast<int32_t>(m.x), cy = static_cast<int32_t>(m.y);
    // The position square is tested before the triangle and wins where they overlap. A marker at
    // 100, 100 answers 2 for x and y from 95 to 105.
    if (x >= cx - 5 && x <= cx + 5 && y >= cy - 5 && y <= cy + 5)
        return 2;
    HRGN region = CreatePolygonRgn(m.triangle, 3, WINDING);
    if (!region)
        return 0;
    const bool inside = PtInRegion(region, x, y) != 0;
    DeleteObject(region);
    return inside ? 1 : 0;
}

void DrawCameraMarker(HDC dc)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !settings)
        return;
    const CameraMarker m = CameraMarkerShape(settings);
    // R2_NOT inverts what is on the screen, so drawing the same marker again erases it; where
    // circle and triangle overlap, the two inversions cancel.
    const int oldMode = SetROP2(dc, R2_NOT);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Polygon(dc, m.triangle, 3);
    const int32_t cx = static_cast<int32_t>(m.x), cy = static_cast<int32_t>(m.y);
    Ellipse(dc, cx - 5, cy - 5, cx + 5, cy + 5);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SetROP2(dc, oldMode);
}

void HandleImageViewMouseDown(HDC dc, HWND view, UINT message, LPARAM lParam)
{
    DocumentRecord* document = ViewDocument(view);
    if (!dc || !view || !document || !document->settings)
        return;
    ActiveImageView = view;
    CurrentDocument = document;
    // The casts keep the sign, so a coordinate of 65535 is read as -1, just outside the view.
    POINT click = {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    RECT client;
    GetClientRect(view, &client);
    if (CurrentToolId == ToolZoom) {
        CaptureViewMouse(view);
        // The clicked point comes to the centre, about which the drag zooms:
        // logical coordinates are measured from there for the whole drag.
        CentreLogicalOrigin(view);
        // Converted after the origin has moved, the click becomes its distance from the centre,
        // which is what the two scrolls take.
        DPtoLP(dc, &click, 1);
        ScrollImageView(document->horizontalScrollBar, view, 0, CutTo16(click.x),
                        CutTo16(client.right), 0);
        ScrollImageView(document->verticalScrollBar, view, 1, CutTo16(click.y), CutTo16(client.bottom), 0);
        POINT centre = {client.right / 2, client.bottom / 2};
        ClientToScreen(view, &centre);
        SetCursorPos(centre.x, centre.y);
        EditorAsks.DragZoomView(view);
        HoldPictureAcrossOriginMove(view, -(client.right / 2), -(client.bottom / 2));
        EndViewMouseCapture();
        // The scroll to the clicked point moved the shown pixels; a click
        // without a drag paints nothing of its own.
        InvalidateImageView();
    } else if (CurrentToolId == ToolPan) {
        CaptureViewMouse(view);
        DragPanView(view);
        EndViewMouseCapture();
        InvalidateImageView();
    } else {
        DPtoLP(dc, &click, 1);
        CaptureViewMouse(view);
        const int16_t marker = HitTestCameraMarker(click.x, click.y);
        if (marker != 0) {
            if (FrameWindow && (!RenderWindow || !IsWindowVisible(RenderWindow))) {
                // SendMessageA returns once the command has been handled, so this comes before the
                // drag starts; UpdateWindow then paints the view's pending area at once.
                SendMessageA(FrameWindow, WM_COMMAND, IDM_SHOW_LIVE_VIEW, 0);
                UpdateWindow(view);
            }
            CameraDragActive = 1;
            if (marker == 1)
                EditorAsks.DragCameraHeading();
            else
                EditorAsks.DragCameraPosition();
            CameraDragActive = 0;
            if (RenderWindow)
                InvalidateRect(RenderWindow, nullptr, FALSE);
            // Set after any press on the marker, even one that moved nothing.
            document->settings->modified = 1;
        } else {
            HandleViewObjectClick(dc, view, click.x, click.y, message);
        }
    }
    // Zoom and pan have ended their capture by now; this ends it for the camera and object presses
    // if it is still held.
    if (ImageViewMouseCaptured)
        EndViewMouseCapture();
}

void RunToolDrag(HDC dc, HWND view, int32_t x, int32_t y)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings || !view)
        return;
    (void)dc;
    const uint8_t savedOption = HideCursorOption;
    // Dragging one of these kinds with the select tool keeps the pointer visible, whatever the
    // option says.
    if (CurrentToolId == ToolSelect && DragPick.object) {
        const int16_t kind = DragPick.object->kind;
        if (kind == KindDoor || kind == KindWindow || kind == KindDeckSteps || kind == KindWallFixture ||
            kind == KindHost58)
            HideCursorOption = 0;
    }
    // The choice is kept in a local so that hiding and showing stay paired even if the option
    // changes during the drag.
    const uint8_t hidden = HideCursorOption;
    if (hidden)
        SetCursorVisible(false);
    ToolMouseDown(x, y);
    POINT previous = {x, y};
    // The buttons are polled, and each pass reports a move even when the point is unchanged, so
    // ToolMouseMove has to accept now equal to previous.
    while (MouseButtonsStillHeld()) {
        POINT now;
        GetCursorLogicalPosition(view, &now);
        ToolMouseMove(now.x, now.y, previous.x, previous.y, x, y);
        previous = now;
    }
    POINT now;
    GetCursorLogicalPosition(view, &now);
    ToolMouseUp(now.x, now.y, previous.x, previous.y, x, y);
    if (hidden)
        SetCursorVisible(true);
    HideCursorOption = savedOption;
    // A select drag stores an undo state only when it hit something. Tools from ToolRectangle to
    // ToolCurve store none here, and the others store one with a blank name.
    if (CurrentToolId == ToolSelect) {
        if (DragPick.hit)
            StoreUndoState(TranslateText("Move/Resize"));
    } else if (CurrentToolId < ToolRectangle || CurrentToolId > ToolCurve) {
        StoreUndoState(" ");
    }
}

void DragPanView(HWND view)
{
    DocumentRecord* document = ViewDocument(view);
    if (!view || !document || !FrameWindow || !document->horizontalScrollBar || !document->verticalScrollBar)
        return;
    POINT previous;
    // The pointer is measured against the frame, which the scrolling does not move, so the
    // differences hold only the pointer's own motion.
    GetCursorLogicalPosition(FrameWindow, &previous);
    ViewDragActive = 1;
    SceneDrawActive = 1;
    EditorAsks.PrepareRenderViewFrame();
    while (MouseButtonsStillHeld()) {
        POINT now;
        GetCursorLogicalPosition(FrameWindow, &now);
        // Moving right from 300 to 320 scrolls by -20, so the picture follows the pointer.
        if (now.x != previous.x)
            ScrollImageView(document->horizontalScrollBar, view, 0, CutTo16(previous.x - now.x), 0, 1);
        if (now.y != previous.y)
            ScrollImageView(document->verticalScrollBar, view, 1, CutTo16(previous.y - now.y), 0, 1);
        previous = now;
    }
    ViewDragActive = 0;
    SceneDrawActive = 0;
    if (RenderWindow)
        RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool AutoScrollImageView(HWND view, POINT point)
{
    DocumentRecord* document = ViewDocument(view);
    if (!view || !document || !ActiveImageView || !document->horizontalScrollBar ||
        !document->verticalScrollBar)
        return false;
    const int16_t step = document->settings ? 5 : 50;
    HDC dc = GetDC(view);
    if (!dc)
        return false;
    // The point arrives in logical units, while the client rectangle it is compared with is in
    // device pixels.
    LPtoDP(dc, &point, 1);
    ReleaseDC(view, dc);
    RECT client;
    GetClientRect(view, &client);
    // PtInRect leaves out the right and bottom edges, matching the >= tests below: in a view 800
    // wide, x = 799 does not scroll and x = 800 does.
    if (PtInRect(&client, point))
        return false;
    bool scrolled = false;
    if (point.x >= client.right || point.x < client.left) {
        ScrollImageView(document->horizontalScrollBar, view, 0,
                        static_cast<int16_t>(point.x >= client.right ? step : -step), CutTo16(client.right), 1);
        scrolled = true;
    }
    if (point.y >= client.bottom || point.y < client.top) {
        ScrollImageView(document->verticalScrollBar, view, 1,
                        static_cast<int16_t>(point.y >= client.bottom ? step : -step), CutTo16(client.bottom), 1);
        scrolled = true;
    }
    // Both directions are scrolled before this single redraw, so a corner move paints once here.
    if (scrolled)
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return scrolled;
}
