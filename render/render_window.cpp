/*
 * Handles the OpenGL child window of the preview: its context from creation to destruction, and
 * the mouse presses made in it. RenderViewProc passes a press through OnButtonDown, which records
 * the key state, to HandleRenderViewMouseDown, which picks a drag or an object click by the
 * current tool. Those handlers work on the shared view state, namely ActiveImageView, ViewOrigin
 * and the document's scroll bars, so a press here also moves or changes the image view. The
 * context sits in CurrentRenderContext, a slot shared with the offscreen target.
 */
#include "render/render_window.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "base/program_handles.h"
#include "editor/image_view.h"
#include "editor/object_click.h"
#include "editor/selection.h"
#include "editor/view_drag.h"
#include "editor/view_redraw.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/placeholders.h"
#include "framework/tool_palettes.h"
#include "model/colour_math.h"
#include "model/draw_utils.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"
#include "render/navigation_drags.h"
#include "render/offscreen_render.h"
#include "render/paint_faces.h"
#include "render/terrain_grid.h"

HFONT RenderWindowFont = nullptr;

namespace {

void MakeRenderWindowFont()
{
    LOGFONTA font{};
    // A negative height asks for a character height of 12 rather than a cell height.
    font.lfHeight = -12;
    font.lfPitchAndFamily = 0x34;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    RenderWindowFont = CreateFontIndirectA(&font);
}

// The window's class keeps its own device context, so what is selected here
// stays for the orbit drag's readout.
void SetUpRenderWindowText(HDC dc)
{
    if (RenderWindowFont)
        SelectObject(dc, RenderWindowFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(128, 0, 0));
}

LRESULT OnCreate(HWND window)
{
    ForgetMaterialTextures();
    MakeRenderWindowFont();
    AllocateTerrainGrid();
    UpdateLightDirection();
    HDC dc = GetDC(window);
    // Returning 0 lets the window be created even though it then has no context from here.
    if (!dc)
        return 0;
    SetUpRenderWindowText(dc);
    PIXELFORMATDESCRIPTOR descriptor = RenderWindowPixelFormat();
    MakeContextInSlot(dc, descriptor, ChoosePixelFormat(dc, &descriptor));
    ReleaseDC(window, dc);
    return 0;
}

// The slot may hold the offscreen target's context by now; whichever it
// holds goes, and the slot is emptied so that no later release deletes it
// a second time.
LRESULT OnDestroy(HWND window)
{
    if (!CurrentRenderContext)
        return 0;
    HDC dc = GetDC(window);
    // The context is taken off the thread before it is deleted, and the slot is cleared straight
    // after.
    wglMakeCurrent(dc, nullptr);
    wglDeleteContext(CurrentRenderContext);
    CurrentRenderContext = nullptr;
    ForgetMaterialTextures();
    if (dc)
        ReleaseDC(window, dc);
    return 0;
}

// Lies outside the presets 1 to 4 that have a fixed heading, so the next orbit press carries on
// from the heading the last drag left.
constexpr int16_t kFreeSide = 5;

POINT LogicalClick(HWND window, LPARAM lParam)
{
    // The casts keep the sign: a low word of 0xFFFB is -5, a point left of the client area, and
    // not 65531.
    POINT click = {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    ClientToLogical(window, &click);
    return click;
}

void PressOrbitTool(HWND window, DesignSettings* settings)
{
    if (!GetMouseButtonState())
        return;
    // The preset sides look from the front, right, back and left.
    static constexpr float kSideAngles[4] = {0.0f, 270.0f, 180.0f, 90.0f};
    // A preset side hands its heading to the orbit before the drag starts, so the view turns on
    // from there: preset 2 reads entry 1, which is 270 degrees.
    if (settings->viewPreset >= 1 && settings->viewPreset <= 4) {
        settings->orbitHeading = kSideAngles[settings->viewPreset - 1];
        SelectEditingMode(4);
    }
    settings->viewPreset = kFreeSide;
    CaptureViewMouse(window);
    DragOrbitView();
    EndViewMouseCapture();
}

// The click is handed on with the render window standing in for the image view.
void ClickObjectsThrough(HWND window, UINT message, LPARAM lParam, bool selectAfterwards)
{
    const POINT click = LogicalClick(window, lParam);
    CaptureViewMouse(window);
    uint8_t hit = 0;
    if (HDC dc = GetDC(window)) {
        // ActiveImageView must be put back before anything below uses it, since
        // InvalidateImageView is meant for the real image view and not for this window.
        HWND view = ActiveImageView;
        ActiveImageView = window;
        hit = HandleViewObjectClick(dc, window, click.x, click.y, message);
        ActiveImageView = view;
        ReleaseDC(window, dc);
    }
    if (hit) {
        if (selectAfterwards && !(MouseKeyState & MK_SHIFT))
            SetSelectionOnAllLayers(CurrentDocument->firstLayer, 2, 1);
    } else {
        // The object click may have ended the capture, so it is taken again for the click
        // tracking. This branch also runs when no device context was available, because hit is
        // then still 0.
        if (GetCapture() != window)
            CaptureViewMouse(window);
        TrackRenderViewClick(click.x, click.y, message);
    }
    if (GetCapture() == window)
        EndViewMouseCapture();
    // Tools other than select repaint the image view in any case; select does so just when a
    // repaint is pending.
    if (!selectAfterwards || ImageViewRepaintPending)
        InvalidateImageView();
}

// Scrolls the clicked point to the middle of the window, moves the cursor there too and then runs
// the zoom drag. In a client 800 wide, a click at x 500 scrolls by 500 - 400 = 100.
void PressZoomTool(HWND window, LPARAM lParam)
{
    DocumentRecord* document = CurrentDocument;
    CaptureViewMouse(window);
    const POINT click = LogicalClick(window, lParam);
    RECT client{};
    GetClientRect(window, &client);
    const int32_t w = client.right, h = client.bottom;
    ScrollImageView(document->horizontalScrollBar, ActiveImageView, 0, CutTo16(click.x - w / 2), CutTo16(w), 0);
    ScrollImageView(document->verticalScrollBar, ActiveImageView, 1, CutTo16(click.y - h / 2), CutTo16(h), 0);
    POINT centre = {w / 2, h / 2};
    ClientToScreen(window, &centre);
    SetCursorPos(centre.x, centre.y);
    // SetUpRenderViewTransform draws the point ViewOrigin names at the middle of the window, so
    // the origin moves on by half the client size, 400 for a width of 800, before the zoom drag.
    ViewOrigin.x += static_cast<float>(w / 2);
    ViewOrigin.z += static_cast<float>(h / 2);
    DragZoomView(ActiveImageView);
    EndViewMouseCapture();
}

LRESULT OnButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The flag swallows a single press and clears itself.
    if (SwallowNextViewClick) {
        SwallowNextViewClick = 0;
        return 0;
    }
    // Has to be set before the press is handled, as ClickObjectsThrough reads the shift key from
    // it.
    MouseKeyState = static_cast<int16_t>(LOWORD(wParam));
    HandleRenderViewMouseDown(window, message, lParam);
    return 0;
}

} // namespace

PIXELFORMATDESCRIPTOR RenderWindowPixelFormat()
{
    // Starts from the offscreen format so that the two differ in their flags alone; the flags are
    // replaced, not added to.
    PIXELFORMATDESCRIPTOR descriptor = OffscreenPixelFormat();
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    return descriptor;
}

void HandleRenderViewMouseDown(HWND window, UINT message, LPARAM lParam)
{
    DesignSettings* settings = CurrentDesignSettings();
    // The tool handlers below use the document, the image view and the settings unchecked and rely
    // on this test.
    if (!window || !CurrentDocument || !ActiveImageView || !settings)
        return;
    switch (CurrentToolId) {
    case ToolOrbit:
        PressOrbitTool(window, settings);
        break;
    case ToolCamera:
    case ToolEyeCenter: {
        const POINT click = LogicalClick(window, lParam);
        CaptureViewMouse(window);
        TrackRenderViewClick(click.x, click.y, message);
        EndViewMouseCapture();
        break;
    }
    case ToolPan:
        CaptureViewMouse(window);
        DragPanView(ActiveImageView);
        EndViewMouseCapture();
        break;
    case ToolZoom:
        PressZoomTool(window, lParam);
        break;
    default:
        ClickObjectsThrough(window, message, lParam, CurrentToolId == ToolSelect);
        break;
    }
}

LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_DESTROY:
        // Cleared before the context goes, so code that tests RenderWindow stops drawing to it.
        if (RenderWindow == window)
            RenderWindow = nullptr;
        return OnDestroy(window);
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        ClearHoverHighlight();
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        // The tool is reset first because the press is then dispatched by CurrentToolId.
        ResetToSelectTool(true);
        return OnButtonDown(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnButtonDown(window, message, wParam, lParam);
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
