/*
 * Runs the commands that change how a design is looked at: the standard views, the walk-through
 * camera, the preview window, zoom and the arrangement of the document windows. RunViewCommand
 * checks that a document and an image view exist, then hands each id to a helper that relies on
 * that check. The view helpers write to shared projection state such as ViewTilt, ViewHeading and
 * PerspectiveScale and to the design settings, then centre or aim, and mostly finish by asking for
 * a redraw. The settings may be missing, so they are tested before use.
 */
#include "framework/frame_view_commands.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/frame_commands.h"
#include "framework/frame_requests.h"
#include "framework/frame_window.h"
#include "framework/placeholders.h"
#include "framework/scene_requests.h"
#include "framework/tool_palettes.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/undo_ring.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

// A starting height in drawing units; ElevationCamera replaces it with one worked out from the
// current layer.
float CameraEyeHeight = 96.0f;

namespace {

// How far inside the design's edge ElevationCamera puts the camera.
constexpr float kCameraInset = 125.0f;

void BringToTop(HWND window)
{
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Shows a hidden preview with a fresh scene, then raises it.
void ShowPreview(bool redrawNow)
{
    // A hidden preview is shown, and its scene rebuilt only if SceneStale says so. One that is
    // already visible is just raised, so redrawNow has no effect on it.
    if (!IsWindowVisible(LookspanWindow)) {
        ShowWindow(LookspanWindow, SW_SHOW);
        if (SceneStale)
            ModelAsks.RebuildScene();
        if (redrawNow && RenderWindow)
            RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    BringToTop(LookspanWindow);
}

void PlacePreview(int x, int y)
{
    if (!RenderWindow || !LookspanWindow)
        return;
    // The size is fixed at 100 by 100 whatever the position, and the move comes before the window
    // is shown, so a hidden preview appears in its new place.
    MoveWindow(LookspanWindow, x, y, 100, 100, TRUE);
    ShowPreview(true);
}

// The document's own window is the parent of the image view, so without a view there is none to
// return.
HWND DocumentWindow() { return ActiveImageView ? GetParent(ActiveImageView) : nullptr; }

void ViewLayerStep(uint16_t viewCode)
{
    DocumentRecord* document = CurrentDocument;
    LayerRecord* layer = GetLayerForView(static_cast<int16_t>(viewCode));
    // When the view's layer is already the one shown, nothing is activated or redrawn here.
    if (layer == document->viewLayer)
        return;
    document->viewLayer = layer;
    ActivateLayer(layer);
    ModelAsks.InvalidateImageView();
}

void SetCamera(float tilt, float heading)
{
    ViewTilt = tilt;
    ViewHeading = heading;
}

void StandardView(uint16_t id)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document->settings;
    // Goes back to the select tool before the projection changes, so no other tool stays current
    // across the switch.
    ModelAsks.ResetToSelectTool(true);
    switch (id) {
    case IDM_PLAN_VIEW:
        if (s)
            s->viewKind = 2;
        SetCamera(90.0f, 0.0f);
        PerspectiveScale = 1.0f;
        PerspectiveOn = 0;
        CenterViewOnDesign();
        // Each kind of view has its own stored zoom. The plan view loads planZoom here and the
        // perspective views load otherViewZoom, the same two fields that ActualSize writes.
        if (s)
            s->zoom = s->planZoom;
        ViewLayerStep(id);
        break;
    case IDM_FIRST_FLOOR_VIEW:
        if (s)
            s->viewKind = 2;
        SetCamera(270.0f, 0.0f);
        PerspectiveScale = 6.0f;
        PerspectiveOn = 0;
        CenterViewOnDesign();
        ViewLayerStep(id);
        break;
    case IDM_CAMERA_VIEW:
        if (s)
            s->viewKind = 2;
        SetCamera(0.0f, 315.0f);
        PerspectiveScale = 6.0f;
        // A null layer means that this view is not tied to a single floor; viewLayer is cleared
        // below to match.
        ActivateLayer(nullptr);
        CenterViewOnDesign();
        // The saved camera goes in after the centring so that it has the last word. With settings
        // present, its heading also replaces the 315 degrees set above.
        if (s) {
            ViewOrigin.x = s->cameraX;
            ViewOrigin.z = s->cameraZ;
            ViewHeading = s->cameraHeading;
        }
        document->viewLayer = nullptr;
        ModelAsks.InvalidateImageView();
        break;
    case IDM_PERSPECTIVE_VIEW:
        if (s)
            s->viewKind = 2;
        SetCamera(20.0f, 330.0f);
        PerspectiveOn = 0;
        ActivateLayer(nullptr);
        CenterViewOnDesign();
        document->viewLayer = nullptr;
        if (s)
            s->zoom = s->otherViewZoom;
        ModelAsks.InvalidateImageView();
        break;
    case IDM_OTHER_VIEW:
        SetCamera(20.0f, 330.0f);
        PerspectiveScale = 1.0f;
        if (s) {
            s->zoom = s->otherViewZoom;
            // The saved camera heading replaces the 330 degrees set above; without settings, 330
            // stays.
            ViewHeading = s->cameraHeading;
        }
        ModelAsks.InvalidateImageView();
        break;
    }
}

// Puts the walk-through camera just inside one edge of the design, half a
// storey above the current floor.
void ElevationCamera(uint16_t id)
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document->settings;
    if (s) {
        // Each case sets a heading and moves the camera inwards from one edge, with the other axis
        // at 0. With extentLeft at -500 the camera's x is -500 + 125 = -375; with extentRight at
        // 500 it is 500 - 125 = 375.
        switch (id) {
        case IDM_ELEVATION_LEFT:
            s->cameraHeading = 270.0f;
            s->cameraX = s->extentLeft + kCameraInset;
            s->cameraZ = 0.0f;
            break;
        case IDM_ELEVATION_RIGHT:
            s->cameraHeading = 90.0f;
            s->cameraX = s->extentRight - kCameraInset;
            s->cameraZ = 0.0f;
            break;
        case IDM_ELEVATION_BOTTOM:
            s->cameraHeading = 0.0f;
            s->cameraX = 0.0f;
            s->cameraZ = s->extentBottom - kCameraInset;
            break;
        case IDM_ELEVATION_TOP:
            s->cameraHeading = 180.0f;
            s->cameraX = 0.0f;
            s->cameraZ = s->extentTop + kCameraInset;
            break;
        }
        s->liveViewMode = 1;
        // The eye is at the floor's base plus half its height, both converted to drawing units
        // first: a base of 100 and a height of 96 give 100 + 48 = 148. Without a current layer the
        // previous height stays.
        if (const LayerRecord* layer = document->currentLayer)
            CameraEyeHeight = ConvertLengthToDrawingUnits(GetLayerBaseElevation(layer), s, 0) +
                              ConvertLengthToDrawingUnits(layer->height, s, 0) / 2.0f;
    }
    // Aiming comes after the position, heading and eye height are set, so it runs with the new
    // values.
    AimLookspanCamera();
    ModelAsks.InvalidateImageView();
}

void WalkThroughPreview()
{
    DesignSettings* s = CurrentDocument->settings;
    if (s)
        s->viewPreset = 0;
    // No immediate redraw is asked for here, because the camera is aimed further down and the
    // render window is invalidated after that.
    if (LookspanWindow)
        ShowPreview(false);
    // This changes the cursor of the window class, so it applies to all image views and not just
    // the active one.
    SetClassLongPtrA(ActiveImageView, GCLP_HCURSOR,
                     reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    if (s)
        s->liveViewMode = 1;
    AimLookspanCamera();
    if (SkyBackdropOn)
        FrameAsks.UpdateSkyTextureOffset(s);
    if (RenderWindow)
        RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE);
}

void ShowPreviewCommand()
{
    if (LookspanWindow)
        ShowPreview(true);
    const DesignSettings* s = CurrentDocument->settings;
    if (RenderWindow && s) {
        // Live view mode 2, set by the orbit command, gets its own cursor; any other mode gets the
        // walking one.
        HCURSOR cursor = FindCursor(s->liveViewMode == 2 ? "Chopper1" : "FootCursor");
        SetClassLongPtrA(RenderWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

void SetRenderMode(uint16_t id)
{
    DesignSettings* s = CurrentDocument->settings;
    // The stored mode is the distance of the id from IDM_PERSPECTIVE_VIEW, so renumbering either
    // command changes the values kept in the settings.
    const int16_t mode = static_cast<int16_t>(id - IDM_PERSPECTIVE_VIEW);
    if (!s || s->renderMode == mode)
        return;
    s->renderMode = mode;
    if (ToolbarWindow)
        InvalidateRect(ToolbarWindow, nullptr, FALSE);
    // Modes 1 and 5 rebuild the scene and redraw the render window; the other modes only need the
    // image view drawn again.
    if (id == IDM_RENDER_MODE_1 || id == IDM_RENDER_MODE_5) {
        ModelAsks.RebuildScene();
        FrameAsks.RedrawRenderWindow();
    } else {
        ModelAsks.InvalidateImageView();
    }
}

void ResetView()
{
    DesignSettings* s = CurrentDocument->settings;
    if (s)
        s->zoom = 0.5f;
    CenterViewOnDesign();
    if (s)
        s->planZoom = 0.5f;
    ModelAsks.InvalidateImageView();
    // The undo state is stored last, once both zooms have been reset. The zoom for the other views
    // is not touched.
    StoreUndoState(TranslateText("Reset Design View"));
}

void ActualSize()
{
    DesignSettings* s = CurrentDocument->settings;
    if (s)
        s->zoom = 1.0f;
    CenterViewOnDesign();
    if (!s)
        return;
    // The zoom is also kept for the kind of view now shown, so that coming back to it through
    // StandardView brings back 1.0.
    if (GetCurrentViewCode() == IDM_PLAN_VIEW)
        s->planZoom = 1.0f;
    else
        s->otherViewZoom = 1.0f;
}

RECT MdiClientArea()
{
    // Stays an empty rectangle when there is no MDI client window.
    RECT r = {};
    if (MdiClientWindow)
        GetClientRect(MdiClientWindow, &r);
    return r;
}

void DocumentOnly()
{
    HWND document = DocumentWindow();
    if (!document)
        return;
    const RECT client = MdiClientArea();
    WINDOWPLACEMENT placement = {};
    // Windows requires the length to be filled in before the placement is read or set.
    placement.length = sizeof placement;
    GetWindowPlacement(document, &placement);
    // Sets the size the window returns to when it is later restored, one pixel in from each side:
    // a client area of 1200 by 800 gives 1, 1, 1199, 799. The window itself is then maximised.
    placement.rcNormalPosition = {1, 1, client.right - 1, client.bottom - 1};
    SetWindowPlacement(document, &placement);
    ShowWindow(document, SW_SHOWMAXIMIZED);
}

void DocumentBesidePreview()
{
    if (!MdiClientWindow)
        return;
    if (HWND document = DocumentWindow()) {
        const RECT client = MdiClientArea();
        // The window is restored first so that it is not still maximised when it is moved. In a
        // client area of 1200 by 800 it goes to 1, 17 with a width of 600 and a height of 783.
        ShowWindow(document, SW_SHOWNORMAL);
        MoveWindow(document, 1, 17, (client.left + client.right) / 2, client.bottom - 17, TRUE);
        CenterViewOnDesign();
    }
    PlacePreview(10000, 10000);
}

void ToggleDocumentToolbar()
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* s = document->settings;
    if (!s || !document->toolbarWindow || !ActiveImageView)
        return;
    // In this function toolbarRedraw records whether the toolbar is shown, and it is changed
    // together with the window.
    if (s->toolbarRedraw) {
        ShowWindow(document->toolbarWindow, SW_HIDE);
        s->toolbarRedraw = 0;
    } else {
        ShowWindow(document->toolbarWindow, SW_SHOW);
        s->toolbarRedraw = 1;
    }
    HWND window = DocumentWindow();
    RECT client = {};
    GetClientRect(window, &client);
    // Showing or hiding a child does not send its parent a WM_SIZE. Sending one with the unchanged
    // client size gives the document window the chance to lay out its children again.
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

void PressPanTool()
{
    if (!SelectToolPalette)
        return;
    // The third pane of the palette: the pan tool.
    for (HWND button = GetWindow(SelectToolPalette, GW_CHILD); button;
         button = GetWindow(button, GW_HWNDNEXT)) {
        // Each button keeps a pointer to its record in its window extra bytes at offset 0. A
        // button without a record is passed over, and if none has the pan tool nothing happens.
        const auto* record = reinterpret_cast<const ToolButtonRecord*>(GetWindowLongPtrA(button, 0));
        if (record && record->toolId == ToolPan) {
            // The press is posted, not sent, so the button handles it from the message loop after
            // this command has returned.
            PostMessageA(button, WM_LBUTTONDOWN, 0, 0);
            return;
        }
    }
}

} // namespace

bool RunViewCommand(HWND frame, uint16_t id, WPARAM, LPARAM)
{
    // The helpers use CurrentDocument without testing it, so this check has to come before the
    // switch.
    if (!CurrentDocument || !ActiveImageView)
        return false;
    DesignSettings* s = CurrentDocument->settings;
    switch (id) {
    case IDM_PLAN_VIEW: case IDM_FIRST_FLOOR_VIEW: case IDM_CAMERA_VIEW: case IDM_PERSPECTIVE_VIEW: case IDM_OTHER_VIEW:
        StandardView(id);
        return true;
    case IDM_ELEVATION_LEFT: case IDM_ELEVATION_RIGHT: case IDM_ELEVATION_BOTTOM: case IDM_ELEVATION_TOP:
        ElevationCamera(id);
        return true;
    case IDM_WALK_THROUGH:
        WalkThroughPreview();
        return true;
    case IDM_ORBIT_PREVIEW:
        // Only the mode is recorded; the preview is neither shown nor aimed by this command.
        if (s)
            s->liveViewMode = 2;
        return true;
    case IDM_SHOW_PREVIEW:
        ShowPreviewCommand();
        return true;
    case IDM_LIVE_VIEW_OPTION_6: case IDM_LIVE_VIEW_OPTION_7: case IDM_LIVE_VIEW_OPTION_8:
        if (s)
            s->liveViewOptionCode = static_cast<int16_t>(id - IDM_LIVE_VIEW_OPTION_6 + 6);   // 6 to 8
        return true;
    case IDM_RENDER_MODE_1: case IDM_RENDER_MODE_2: case IDM_RENDER_MODE_3: case IDM_RENDER_MODE_4:
    case IDM_RENDER_MODE_5:
        SetRenderMode(id);
        return true;
    case IDM_RESET_VIEW:
        ResetView();
        return true;
    case IDM_ACTUAL_SIZE:
        ActualSize();
        return true;
    case IDM_REFRESH:
        ModelAsks.InvalidateImageView();
        return true;
    case IDM_DOCUMENT_ONLY:
        DocumentOnly();
        return true;
    case IDM_SHOW_LIVE_VIEW:
        // The document is maximised first and the preview placed afterwards, so the preview ends
        // up raised above it.
        DocumentOnly();
        if (MdiClientWindow)
            PlacePreview(100, 100);
        return true;
    case IDM_DOCUMENT_BESIDE_PREVIEW:
        DocumentBesidePreview();
        return true;
    case IDM_PREVIEW_AWAY:
        // Moves the preview far to the right and down instead of hiding it, so it keeps its
        // visible style.
        PlacePreview(10000, 10000);
        return true;
    case IDM_CASCADE:
        SendMessageA(MdiClientWindow, WM_MDICASCADE, 0, 0);
        // The four window-arranging commands answer false even though they have run, so the caller
        // goes on as if the id had not been taken.
        return false;
    case IDM_TILE_HORIZONTAL:
        SendMessageA(MdiClientWindow, WM_MDITILE, MDITILE_HORIZONTAL, 0);
        return false;
    case IDM_TILE_VERTICAL:
        SendMessageA(MdiClientWindow, WM_MDITILE, MDITILE_VERTICAL, 0);
        return false;
    case IDM_ARRANGE_ICONS:
        SendMessageA(MdiClientWindow, WM_MDIICONARRANGE, 0, 0);
        return false;
    case IDM_TOGGLE_DOCUMENT_TOOLBAR:
        ToggleDocumentToolbar();
        return true;
    case IDM_PAN_TOOL:
        PressPanTool();
        return true;
    case IDM_IGNORED_5181: case IDM_IGNORED_5188: case IDM_IGNORED_5191: case IDM_IGNORED_5197:
        // These ids do nothing, but they count as handled so that they are not offered elsewhere.
        return true;
    case IDM_SCALE_FACTOR_1: case IDM_SCALE_FACTOR_2: case IDM_SCALE_FACTOR_3: case IDM_SCALE_FACTOR_4:
        ScaleFactorCommandHook(ProgramInstance, FrameWindow);
        // Tested again because the hook has run since the check at the top; the focus then goes
        // back to the image view.
        if (ActiveImageView) {
            SetForegroundWindow(ActiveImageView);
            SetFocus(ActiveImageView);
        }
        return true;
    default:
        return false;
    }
}
