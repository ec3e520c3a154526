/*
 * Builds the tool palettes' child panes, paints them and turns mouse presses into tool choices,
 * editing modes and frame commands. A palette keeps its ToolPaletteRecord and a pane its
 * ToolButtonRecord in window long 0; painting and clicks start from these. A click first makes the
 * pane's tool current and repaints the old and new panes, then runs the tool's action, and
 * one-shot buttons go back to the select tool afterwards. CurrentToolId, CurrentEditingMode and
 * HoveredPane are shared state that painting may read, so they are set before a repaint is asked
 * for.
 */
#include "framework/tool_palettes.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/object_kinds.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_window.h"
#include "framework/placeholders.h"
#include "framework/scene_requests.h"
#include "framework/swatch_bar.h"
#include "framework/transform_dialogs.h"
#include "framework/window_classes.h"
#include "model/draw_utils.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"
#include "model/view_hooks.h"

// CurrentToolButton is the pane showing CurrentToolId as pressed. It is null until the select
// palette's panes exist, and until then HandlePaneClick does not change the tool.
HWND CurrentToolButton = nullptr;
int16_t CurrentPatternId = ToolPatternFirst;
HWND CurrentPatternPane = nullptr;
// The pane or mode tab under the pointer, at most one at a time; it is cleared when that window is
// destroyed.
HWND HoveredPane = nullptr;
// A window and the part of it to repaint when the hover ends; a null window means there is none.
HWND HoverFrameWindow = nullptr;
RECT HoverFrameRect = {};

namespace {

// The width and height are those of a single pane, and firstX is where the first one starts. With
// down set, panes are stacked vertically by their height, otherwise they are laid out in a row.
struct PaneLayout {
    const char* className;
    int width;
    int height;
    int firstX;
    bool down;
};

// Pane class and geometry of a palette kind; false for kinds without panes.
bool PaneLayoutOf(int16_t kind, PaneLayout* layout)
{
    switch (kind) {
    case PaletteSelect: case PaletteSpare:
        *layout = {"ToolPaneClass", 30, 30, 0, true};
        return true;
    case PaletteHost3: case PaletteHost11: case PaletteHost32:
        *layout = {"ToolPaneClass", 43, 43, 0, true};
        return true;
    case PaletteHost10: case PaletteHost12: case PaletteHost13: case PaletteHost14: case PaletteHost15:
    case PaletteHost16: case PaletteHost17: case PaletteShapeTools: case PaletteExtraTools: case PaletteModeTabs:
    case PaletteHost31:
        *layout = {"ToolPaneClass", 43, 43, 0, false};
        return true;
    case PalettePattern:
        *layout = {"SnapPaneClass", 43, 43, 4, false};
        return true;
    case PaletteReadout:
        *layout = {"ReadoutPaneClass", 483, 23, 1, false};
        return true;
    case PaletteHost7:
        *layout = {"PatternPaneClass", 41, 41, 1, false};
        return true;
    case PaletteHost19:
        *layout = {"ToolPaneClass", 43, 43, 7, false};
        return true;
    case PaletteHost34:
        *layout = {"ToolPaneClass", 20, 23, 1, true};
        return true;
    case PaletteHost35:
        *layout = {"ToolPaneClass", 43, 27, 1, false};
        return true;
    default:
        return false;
    }
}

// Gives the English text, which AddPaneTooltip translates. Null means the tool gets no tooltip.
const char* TooltipTextOf(int16_t toolId)
{
    switch (toolId) {
    case ToolSelect: return "Select Objects";
    case ToolZoom: return "Zoom";
    case ToolPan: return "Pan";
    case ToolMaterialLibrary: return "Material Library";
    case ToolColorRamp: return "Color Ramp";
    case ToolCustomColors: return "Custom Colors";
    case ToolRectangle: return "Rectangle";
    case ToolOval: return "Circle/Oval";
    case ToolPolygon: return "Polygon";
    case ToolMultigon: return "Multigon";
    case ToolCurve: return "Curve";
    case ModeColorBlending: return "Color Blending Mode";
    case ModeFill: return "Fill Mode";
    case ModeReplicate: return "Replicate Mode";
    case ModeMaterial: return "Materials Mode";
    default: return nullptr;
    }
}

// The record belongs to the pane's parent. The result is null without a parent, and also once the
// palette has cleared its window long while being destroyed.
const ToolPaletteRecord* PaletteRecordOf(HWND pane)
{
    HWND palette = pane ? GetParent(pane) : nullptr;
    return palette ? reinterpret_cast<const ToolPaletteRecord*>(GetWindowLongPtrA(palette, 0)) : nullptr;
}

// Null for a pane whose bitmap or record could not be made, so users of the result check it.
const ToolButtonRecord* ButtonRecordOf(HWND pane)
{
    return reinterpret_cast<const ToolButtonRecord*>(GetWindowLongPtrA(pane, 0));
}

// The window is painted before this returns, so whatever its painting reads must already have its
// new value.
void RepaintNow(HWND window, UINT extra = 0)
{
    if (window)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | extra);
}

// SendMessageA waits for the frame, so the command has been handled when this returns.
void SendFrameCommand(int id)
{
    if (FrameWindow)
        SendMessageA(FrameWindow, WM_COMMAND, id, 0);
}

// Acts on the window's whole class: other windows of that class get the cursor too. A null cursor,
// such as one not found, leaves the present one in place.
void SetClassCursor(HWND window, HCURSOR cursor)
{
    if (window && cursor)
        SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}

HCURSOR SystemCursor(LPCSTR id)
{
    return LoadCursorA(nullptr, id);
}

// Names the buttons that run an action once and then give way to the select tool. Its ranges go
// together with the cases of RunOneShotAction: an id listed there but not here would not reach its
// action.
bool IsOneShotButton(int16_t id)
{
    return id == ToolWalkThrough || (id >= ToolButton3300 && id <= ToolButton3302) ||
           (id >= ToolMaterialLibrary && id <= ToolCustomColors) ||
           (id >= ToolButton3430 && id <= ToolButton3432) || id == ToolButton3434 ||
           (id >= ToolLiveViewFlag2 && id <= ToolLiveViewFlags300Too) || id == ToolLiveViewFlag1 ||
           id == ToolLiveViewFlag40 || (id >= ToolDocumentOnly && id <= ToolPreviewAway);
}

// Follows a held mouse button, drawing the pane pressed while the pointer is
// inside it; true when released inside.
bool TrackPanePress(HWND pane)
{
    HDC dc = GetDC(pane);
    if (!dc)
        return false;
    RECT inside;
    GetClientRect(pane, &inside);
    // The hit area is moved by one pixel, so the pane's first row and column do not count as
    // inside, while the row and column just past its edge do.
    OffsetRect(&inside, 1, 1);
    RECT frame;
    GetClientRect(pane, &frame);
    bool in = true;
    bool drawnIn = false;
    // Polls the mouse instead of waiting for messages, so the thread handles nothing else until
    // the button is up. Running the body first gives a very short click one reading too.
    do {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(pane, &p);
        in = PtInRect(&inside, p) != 0;
        // InvertRect undoes itself when repeated, so it is called just when the pointer crosses
        // the edge; drawnIn tells whether the pane is inverted now.
        if (in != drawnIn) {
            InvertRect(dc, &frame);
            drawnIn = in;
        }
        Sleep(10);
    } while (GetMouseButtonState());
    // A release inside leaves the pane inverted, and this turns it back.
    if (drawnIn)
        InvertRect(dc, &frame);
    ReleaseDC(pane, dc);
    return in;
}

// Flips the given bits, then rebuilds the scene before the view is asked to repaint. Two bits
// passed together stay equal if they were equal before.
void ToggleLiveViewFlags(DesignSettings* settings, uint32_t bits)
{
    settings->liveViewOptionFlags ^= bits;
    ModelAsks.RebuildScene();
    ModelAsks.InvalidateImageView();
}

void RunOneShotAction(int16_t id, DesignSettings* settings)
{
    switch (id) {
    case ToolWalkThrough: SendFrameCommand(IDM_WALK_THROUGH); break;
    case ToolButton3300: ClickToolButton3300(nullptr); break;
    case ToolButton3301: SendFrameCommand(IDM_BUTTON_3301_COMMAND); break;
    case ToolButton3302: SendFrameCommand(IDM_BUTTON_3302_COMMAND); break;
    case ToolMaterialLibrary:
        // The button works in two stages: outside materials mode a press just switches to that
        // mode, and a press while in it brings up the material list.
        if (CurrentEditingMode == ModeMaterial) {
            // The custom materials are the material category whose first id is 1.
            if (SwatchListState.materialFirst == 1) {
                CurrentListId = IDM_LIST_CUSTOM_MATERIALS;
                RebuildCustomSwatchList();
            } else {
                CurrentListId = IDM_LIST_MATERIAL_LIBRARY;
                RebuildSwatchBar();
            }
            ShowSwatchBarInPlaceOfStrip();
        } else {
            CurrentEditingMode = ModeMaterial;
            ModelAsks.InvalidateImageView();
        }
        break;
    case ToolColorRamp:
        // From replicate or materials mode, the press goes back to colour blending with the ramp
        // as the chosen list; in other modes it fills and shows the bar at once.
        if (CurrentEditingMode == ModeReplicate || CurrentEditingMode == ModeMaterial) {
            SwatchListMode = 8;
            CurrentEditingMode = ModeColorBlending;
            ModelAsks.InvalidateImageView();
        } else {
            SwatchListMode = 8;
            CurrentListId = IDM_LIST_COLOR_RAMP;
            RebuildSwatchBar();
            ShowSwatchBarInPlaceOfStrip();
        }
        break;
    case ToolCustomColors:
        // In replicate and materials modes the press has no effect here.
        if (CurrentEditingMode != ModeReplicate && CurrentEditingMode != ModeMaterial) {
            SwatchListMode = 1;
            CurrentListId = IDM_LIST_COLOR_CATEGORIES;
            ShowSwatchBarInPlaceOfStrip();
        }
        break;
    case ToolButton3430: SendFrameCommand(IDM_BUTTON_3430_COMMAND); break;
    case ToolButton3431: SendFrameCommand(IDM_BUTTON_3431_COMMAND); break;
    case ToolButton3432: SendFrameCommand(IDM_BUTTON_3432_COMMAND); break;
    case ToolButton3434: SendFrameCommand(IDM_BUTTON_3434_COMMAND); break;
    case ToolLiveViewFlag2: ToggleLiveViewFlags(settings, 0x2); break;
    case ToolLiveViewFlag4: ToggleLiveViewFlags(settings, 0x4); break;
    case ToolLiveViewFlag8: ToggleLiveViewFlags(settings, 0x8); break;
    // Unlike the other options, this one switches the render mode as well as its flag, and
    // repaints without rebuilding the scene. Mode 6 becomes 11; any other value becomes 6.
    case ToolLiveViewRenderMode:
        settings->liveViewOptionFlags ^= 0x10;
        settings->renderMode = settings->renderMode == 6 ? 11 : 6;
        ModelAsks.InvalidateImageView();
        break;
    case ToolLiveViewFlag20: ToggleLiveViewFlags(settings, 0x20); break;
    case ToolLiveViewFlag80: ToggleLiveViewFlags(settings, 0x80); break;
    case ToolLiveViewFlags300: case ToolLiveViewFlags300Too: ToggleLiveViewFlags(settings, 0x100 | 0x200); break;
    case ToolLiveViewFlag1: ToggleLiveViewFlags(settings, 0x1); break;
    case ToolLiveViewFlag40: ToggleLiveViewFlags(settings, 0x40); break;
    case ToolDocumentOnly: case ToolShowLiveView: case ToolDocumentBesidePreview: case ToolPreviewAway:
        // The four commands must be numbered in the same order as the four tool ids: the third
        // tool sends the third command.
        SendFrameCommand(IDM_DOCUMENT_ONLY + (id - ToolDocumentOnly));
        break;
    default:
        break;
    }
}

// Sets the cursor that goes with a newly chosen tool. Zoom and pan change the image view's cursor,
// the other named cases the render window's. HandlePaneClick has already put the render window
// back to the arrow.
void ChooseToolCursors(int16_t id)
{
    if (!RenderWindow)
        return;
    HCURSOR arrow = SystemCursor(IDC_ARROW);
    HCURSOR cross = SystemCursor(IDC_CROSS);
    switch (id) {
    case ToolZoom:
        SetClassCursor(ActiveImageView, FindCursor("ZoomCursor"));
        break;
    case ToolPan:
        SetClassCursor(ActiveImageView, FindCursor("HandCursor"));
        break;
    case ToolRotate:
        SetClassCursor(RenderWindow, FindCursor("Rotate"));
        break;
    case ToolOrbit:
        SetClassCursor(RenderWindow, FindCursor("Chopper1"));
        break;
    case ToolLiveViewCross:
        SetClassCursor(RenderWindow, cross);
        SendFrameCommand(IDM_DOCUMENT_BESIDE_PREVIEW);
        break;
    default:
        // Ids below the zoom tool get the arrow; the rest get a cross in the render window, and
        // SetToolCursor may give the image view a cursor of its own.
        if (id < ToolZoom) {
            SetClassCursor(RenderWindow, arrow);
        } else {
            SetClassCursor(RenderWindow, cross);
            SetToolCursor(id);
        }
        break;
    }
}

// The palette that holds a tool's pane and the palette's first tool id.
HWND PaletteOfTool(int16_t id, int16_t* first)
{
    // Knows three palettes by their id ranges. For any other tool the result is null and first is
    // left as it was, so PressToolButton does nothing.
    if (id >= ToolSelect && id <= ToolPan) {
        *first = ToolSelect;
        return SelectToolPalette;
    }
    if (id >= ToolRectangle && id <= ToolCurve) {
        *first = ToolRectangle;
        return ShapeToolPalette;
    }
    if (id >= ToolDocumentOnly && id <= ToolPreviewAway) {
        *first = ToolDocumentOnly;
        return ExtraToolPalette;
    }
    return nullptr;
}

} // namespace

// Creates one pane per button of the record, in order of tool id; PressToolButton later finds a
// pane by counting along that order. Palette kinds without a layout get no panes.
void CreateToolPanes(HWND palette, HINSTANCE instance, const ToolPaletteRecord* record)
{
    PaneLayout layout;
    if (!palette || !instance || !record || !PaneLayoutOf(record->kind, &layout))
        return;
    int x = layout.firstX;
    int y = 0;
    for (int n = 0; n < record->buttonCount; ++n) {
        const int16_t toolId = static_cast<int16_t>(record->firstToolId + n);
        int width = layout.width;
        int height = layout.height;
        // The first two panes of this kind are 43 pixels square and the rest 41. With steps of 42
        // and then 41, the panes start at x 1, 43, 85, 126.
        if (record->kind == PaletteHost7 && n < 2)
            width = height = 43;
        // The child id grows by 4 per pane while the tool id grows by 1, so the two agree for the
        // first pane alone. The tool is to be read from the pane's record, not from its child id.
        HWND pane = CreateWindowExA(0, layout.className, "", WS_CHILD | WS_VISIBLE, x, y, width, height,
                                    palette,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(record->firstToolId + 4 * n)),
                                    instance, nullptr);
        // The position advances before the pane is checked, so a pane that could not be created
        // leaves a gap and the others keep their places.
        if (layout.down)
            y += layout.height;
        else if (record->kind == PaletteHost7)
            x += n < 2 ? 42 : 41;
        else
            x += 43;
        if (!pane)
            continue;
        // The first pane of the select palette starts out as the current tool, and the first
        // pattern pane as the current pattern, so there is a previous pane to repaint at the first
        // change.
        if (n == 0 && record->kind == PaletteSelect) {
            CurrentToolButton = pane;
            CurrentToolId = ToolSelect;
        }
        if (n == 0 && record->kind == PalettePattern) {
            CurrentPatternPane = pane;
            CurrentPatternId = ToolPatternFirst;
        }
        // A pane without a record cannot be clicked to any effect, so it gets no tooltip either.
        if (AttachButtonRecord(pane, instance, toolId))
            AddPaneTooltip(palette, pane, toolId);
    }
}

// Loads the picture whose resource number equals the tool id and hands it to the pane with its
// record. The pane then owns both and frees them on WM_DESTROY.
bool AttachButtonRecord(HWND pane, HINSTANCE instance, int16_t toolId)
{
    HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(toolId));
    if (!bitmap)
        return false;
    auto* button = static_cast<ToolButtonRecord*>(std::malloc(sizeof(ToolButtonRecord)));
    if (!button) {
        // Without a record nothing would own the bitmap, so it is deleted here.
        DeleteObject(bitmap);
        return false;
    }
    button->toolId = toolId;
    button->bitmap = bitmap;
    SetWindowLongPtrA(pane, 0, reinterpret_cast<LONG_PTR>(button));
    return true;
}

void AddPaneTooltip(HWND palette, HWND pane, int16_t toolId)
{
    const char* text = TooltipTextOf(toolId);
    if (!TooltipWindow || !text)
        return;
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // The tool is identified by the pane's handle rather than a rectangle, and the tooltip control
    // subclasses the pane to see its mouse messages, so none need to be relayed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = palette;
    tool.uId = reinterpret_cast<UINT_PTR>(pane);
    tool.lpszText = const_cast<char*>(TranslateText(text));
    SendMessageA(TooltipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Fits the two header panes to the new width and leaves other children alone. At a width of
    // 200 the left pane starts at 1 and is 182 wide, and the right one starts at 182 and is 17
    // wide.
    case WM_SIZE: {
        const int width = LOWORD(lParam);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const ToolButtonRecord* button = ButtonRecordOf(child);
            if (button && button->toolId == ToolHeaderRight)
                MoveWindow(child, width - 18, 1, 17, 15, TRUE);
            else if (button && button->toolId == ToolHeaderLeft)
                MoveWindow(child, 1, 1, width - 18, 15, TRUE);
        }
        return 0;
    }
    // Closing just hides the palette, so its panes and record stay ready to be shown again;
    // destroying it would post a quit message.
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_DESTROY: {
        void* record = reinterpret_cast<void*>(GetWindowLongPtrA(window, 0));
        // Cleared before the record is freed. The child panes are destroyed after their parent
        // gets this message, and PaletteRecordOf then gives them null instead of a freed pointer.
        SetWindowLongPtrA(window, 0, 0);
        std::free(record);
        PostQuitMessage(0);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ToolPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDBLCLK: {
        const ToolPaletteRecord* palette = PaletteRecordOf(window);
        // On these palettes the second click of a fast pair counts as another ordinary click, so
        // quick clicking loses none. Elsewhere a double-click has its own meaning, such as opening
        // a dialog.
        const bool asClick = palette && ((palette->kind >= PaletteHost10 && palette->kind <= PaletteShapeTools) ||
                                         palette->kind == PaletteModeTabs);
        if (!asClick) {
            HandlePaneDoubleClick(ButtonRecordOf(window), window, message, lParam);
            return 0;
        }
        [[fallthrough]];
    }
    case WM_LBUTTONDOWN:
        // The click that closed the list header's menu presses nothing.
        if (ListMenuOpen) {
            ListMenuOpen = 0;
            return 0;
        }
        SetWindowPos(GetParent(window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        HandlePaneClick(ButtonRecordOf(window), window, WM_LBUTTONDOWN, lParam);
        return 0;
    case WM_MOUSEMOVE: {
        if (!AppActive || !ActiveImageView)
            return 0;
        // Repaints happen on entering a pane, not on each move. The old highlight is cleared
        // first, since ClearHoverHighlight would also reset a HoveredPane set before it.
        if (HoveredPane != window) {
            ClearHoverHighlight();
            HoveredPane = window;
            RepaintNow(window);
        }
        const ToolButtonRecord* button = ButtonRecordOf(window);
        if (button) {
            const int16_t id = button->toolId;
            if ((id >= ToolSelect && id <= ToolPan) || id == ToolOrbit || id == ToolCamera || id == ToolEyeCenter ||
                (id >= ToolHost7500 && id <= ToolHost7514) || (id >= ToolRectangle && id <= ToolCurve) ||
                id == ToolButton3300 || (id >= ToolMaterialLibrary && id <= ToolCustomColors) ||
                id == ToolButton3430 || id == ToolButton3431)
                ShowStatusHelp(id);
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Without an update region there is nothing to draw, and validating the window is enough
        // to settle the message.
        if (GetUpdateRect(window, nullptr, FALSE)) {
            HDC dc = BeginPaint(window, &paint);
            PaintToolPane(dc, ButtonRecordOf(window), window);
            EndPaint(window, &paint);
        } else {
            ValidateRect(window, nullptr);
        }
        return 0;
    }
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        return 0;
    case WM_DESTROY: {
        auto* button = reinterpret_cast<ToolButtonRecord*>(GetWindowLongPtrA(window, 0));
        // The pane gives up its record before the bitmap and memory go, so a later message finds
        // null.
        SetWindowLongPtrA(window, 0, 0);
        if (button) {
            DeleteObject(button->bitmap);
            std::free(button);
        }
        // Otherwise the next ClearHoverHighlight would try to repaint a window that no longer
        // exists.
        if (HoveredPane == window)
            HoveredPane = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

namespace {

// Clicks are divided into steps of 64 pixels, while the divider lines are drawn 63 apart, at x 0,
// 63, 126 and 189.
const int kTabStep = 64;
const int kTabDividerGap = 63;
const int kTabCount = 4;
// A tab window's long: the strip of the four tabs, or the current mode's tab.
const LONG kTabStrip = 1;
const LONG kCurrentModeTab = 2;

// A vertical line in the highlight colour down the whole strip.
void DrawTabDivider(HDC dc, int x, int height)
{
    DrawSysColourLine(dc, COLOR_BTNHIGHLIGHT, x, 0, x, height);
}

// Draws the strip's picture or the one for the current mode, numbered upwards from 18001 for
// colour blending. A mode outside the range gives no picture, but the divider is still drawn.
void PaintToolTab(HWND window, HDC dc, LONG kind)
{
    RECT area;
    GetClientRect(window, &area);
    int picture = 0;
    if (kind == kTabStrip)
        picture = 18000;
    else if (kind == kCurrentModeTab && CurrentEditingMode >= ModeColorBlending && CurrentEditingMode <= ModeMaterial)
        picture = 18001 + (CurrentEditingMode - ModeColorBlending);
    if (picture) {
        // The bitmap is loaded for this one painting and deleted right after it, so nothing is
        // kept between paints.
        if (HBITMAP bitmap = LoadBitmapA(ResourceInstance, MAKEINTRESOURCEA(picture))) {
            DrawBitmapAt(dc, bitmap, 0, 0);
            DeleteObject(bitmap);
        }
    }
    if (kind == kTabStrip)
        for (int n = 0; n < kTabCount; ++n)
            DrawTabDivider(dc, n * kTabDividerGap, area.bottom);
    else if (kind == kCurrentModeTab)
        DrawTabDivider(dc, 0, area.bottom);
}

// The mode tab's own click: the mode changes through the frame's command.
void ChooseModeTab(int16_t id)
{
    const int16_t old = CurrentEditingMode;
    // The mode is set before the repaint and the command, both of which may depend on it. The
    // repaint at the end takes place even when the same tab is clicked again.
    CurrentEditingMode = id;
    MoveModeTabIndicator(old, id);
    SendFrameCommand(ModeCommandOf(id));
    RepaintNow(ModeTabPalette, RDW_ALLCHILDREN);
}

void ClickToolTab(HWND window, int x)
{
    // The tabs need an open document. Without one the click asks a question, and the mode stays as
    // it is whatever the answer.
    if (!CurrentDocument) {
        const int answer = ShowTaskModalBox(
            TranslateText("This option requires an opened Scenograf image.  Would you like to open an image?"),
            ProgramCaption, MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES)
            SendFrameCommand(2);
        return;
    }
    // A click at x 130 falls on tab 2, counted from 0. Clamping sends a click beyond the last
    // step, such as x 300, to tab 3.
    const int tab = std::clamp(x / kTabStep, 0, kTabCount - 1);
    ChooseModeTab(static_cast<int16_t>(ModeColorBlending + tab));
    RepaintNow(window);
    // Comes after the mode change, so the select tool is pressed in the mode just chosen.
    PressToolButton(ToolSelect);
}

} // namespace

LRESULT CALLBACK ToolTabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window long holds a plain number here, not a record pointer as it does in the panes, so
    // there is nothing to free on WM_DESTROY.
    const LONG kind = GetWindowLongA(window, 0);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc)
            PaintToolTab(window, dc, kind);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Only the strip of four reacts to clicks; the tab showing the current mode is a display.
        // The cast keeps the sign of the 16-bit coordinate.
        if (kind == kTabStrip)
            ClickToolTab(window, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_MOUSEMOVE:
        // HoveredPane is shared with the tool panes, so moving from a pane onto a tab ends the
        // pane's highlight.
        if (AppActive && ActiveImageView && HoveredPane != window) {
            ClearHoverHighlight();
            HoveredPane = window;
            RepaintNow(window);
        }
        return 0;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        return 0;
    case WM_DESTROY:
        if (HoveredPane == window)
            HoveredPane = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void PaintToolPane(HDC dc, const ToolButtonRecord* record, HWND pane)
{
    if (!dc || !record || !PaletteRecordOf(pane))
        return;
    // A pane looks pressed if it is the current tool or the current mode, so one tool and one mode
    // can show as pressed together. If the pressed picture is missing, the normal one is drawn
    // below.
    if (record->toolId == CurrentToolId || record->toolId == CurrentEditingMode) {
        HBITMAP pressed = LoadBitmapA(ResourceInstance, MAKEINTRESOURCEA(record->toolId + IDB_PRESSED_TOOL_OFFSET));
        if (pressed) {
            DrawBitmapAt(dc, pressed, 0, 0);
            DeleteObject(pressed);
            return;
        }
    }
    DrawBitmapAt(dc, record->bitmap, 0, 0);
}

void HandlePaneClick(const ToolButtonRecord* record, HWND pane, UINT message, LPARAM position)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!record || !settings)
        return;
    const int16_t id = record->toolId;
    // Mode tabs are dealt with first and leave CurrentToolId alone: choosing a mode is not
    // choosing a tool.
    if (id >= ModeColorBlending && id <= ModeMaterial) {
        ChooseModeTab(id);
        return;
    }
    if (message != WM_LBUTTONDOWN)
        return;
    if (id != CurrentToolId && CurrentToolButton) {
        if (RenderWindow)
            SetClassCursor(RenderWindow, SystemCursor(IDC_ARROW));
        HWND previous = CurrentToolButton;
        // Both ids are updated before the repaints, since PaintToolPane compares with
        // CurrentToolId: the previous pane comes out normal and the new one pressed.
        CurrentToolId = id;
        CurrentToolButton = HoveredPane = pane;
        RepaintNow(previous);
        RepaintNow(pane);
        ChooseToolCursors(id);
    }
    // Without a layer there is nothing to act on, so the click ends with the tool chosen and its
    // cursor set.
    if (!CurrentDocument->firstLayer || CurrentToolId == ToolEndsOnCommand)
        return;
    switch (CurrentToolId) {
    case ToolSelect:
        SetClassCursor(ActiveImageView, SystemCursor(IDC_ARROW));
        return;
    case ToolDeselect:
        ModelAsks.SetSelectionOnAllLayers(CurrentDocument->firstLayer, kSelectOff, 0);
        ModelAsks.InvalidateImageView();
        return;
    case ToolOrbit:
        SendFrameCommand(IDM_ORBIT_PREVIEW);
        return;
    case ToolEyeCenterReset:
        settings->paletteState = 500;
        settings->paletteValues[0] = 30.0f;
        settings->paletteValues[1] = 80.0f;
        settings->paletteValues[2] = 3.0f;
        return;
    case ToolHost7054: ToolHook7054(); return;
    case ToolHost7307: ToolHook7307(); return;
    case ToolHost7308: ToolHook7308(); return;
    default:
        break;
    }
    // Other tools stay current and do their work later, in the view.
    if (!IsOneShotButton(CurrentToolId))
        return;
    // These buttons act on release, and only if the pointer is still on the pane; ToolButton3300
    // acts at once on the press.
    if (id != ToolButton3300 && !TrackPanePress(pane))
        return;
    RunOneShotAction(id, settings);
    // Back to the select tool, so that a button with a single action does not stay pressed.
    ModelAsks.ResetToSelectTool(true);
}

namespace {

// The live view's option buttons; a hook that answers true repaints the palette.
void RunLiveViewDoubleClickHook(int16_t id, DesignSettings* settings, HWND pane)
{
    bool repaint = false;
    switch (id) {
    case ToolHost207: ToolDoubleClickHook207(settings); break;
    case ToolOrbit: repaint = ToolDoubleClickHook400(settings); break;
    case ToolWalkThrough: repaint = ToolDoubleClickHook402(settings); break;
    case ToolCamera: ToolDoubleClickHook7050(settings); break;
    case ToolEyeCenter: case ToolEyeCenterReset: ToolDoubleClickHook7051(settings); break;
    case ToolRotate3D: case ToolFoot: case ToolDropper: case ToolDropperToo: case ToolHost7507:
        ToolDoubleClickHook7052(settings);
        break;
    case ToolFinger3D: case ToolFinger3DToo: ToolDoubleClickHook7300(settings); break;
    default: break;
    }
    // The parent is invalidated, so the whole palette is repainted and not just the pane clicked.
    if (repaint && pane)
        InvalidateRect(GetParent(pane), nullptr, TRUE);
}

} // namespace

void HandlePaneDoubleClick(const ToolButtonRecord* record, HWND pane, UINT message, LPARAM position)
{
    if (!record || !CurrentDocument)
        return;
    const int16_t id = record->toolId;
    DesignSettings* settings = CurrentDocument->settings;
    if (id == ToolSelect && settings) {
        // Move and Rotate store an undo state when the dialog reports success; Zoom merely
        // repaints, as it stores none.
        if (ShowMoveDialog()) {
            ModelAsks.InvalidateImageView();
            StoreUndoState(TranslateText("Move"));
        }
    } else if (id == ToolRotate && settings) {
        if (ShowRotateDialog()) {
            StoreUndoState(TranslateText("Rotate"));
            ModelAsks.InvalidateImageView();
        }
    } else if (id == ToolZoom && settings) {
        if (ShowZoomDialog(settings))
            ModelAsks.InvalidateImageView();
    } else if (id >= ToolPatternFirst && id <= ToolPatternLast) {
        HWND previous = CurrentPatternPane;
        CurrentPatternId = id;
        CurrentPatternPane = HoveredPane = pane;
        RepaintNow(previous);
        RepaintNow(pane);
    } else if (id == ToolPattern509) {
        MessageBeep(0xFFFFFFFF);
    } else {
        RunLiveViewDoubleClickHook(id, settings, pane);
    }
}

// Ends the highlight of a pane and of a framed area, if there are any. Both are copied and cleared
// before the repaint, so the painting it causes already sees no hover.
void ClearHoverHighlight()
{
    if (HoveredPane) {
        HWND pane = HoveredPane;
        HoveredPane = nullptr;
        RepaintNow(pane);
    }
    if (HoverFrameWindow) {
        HWND window = HoverFrameWindow;
        RECT r = HoverFrameRect;
        HoverFrameWindow = nullptr;
        HoverFrameRect = {};
        // A RECT leaves out its right and bottom edges, so a line drawn along them would lie
        // outside it; growing the copy by one pixel brings such lines into the repaint.
        InflateRect(&r, 1, 1);
        RedrawWindow(window, &r, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Changes the mode and the tabs but sends no command to the frame, unlike ChooseModeTab.
// ApplyEditingModeCommand sends the one for the mode now current.
void SelectEditingMode(int16_t mode)
{
    if (mode == CurrentEditingMode)
        return;
    const int16_t old = CurrentEditingMode;
    CurrentEditingMode = mode;
    MoveModeTabIndicator(old, mode);
}

// The mode tabs stand for the indicator strip: they are repainted to show
// the mode now current.
void MoveModeTabIndicator(int16_t oldTab, int16_t newTab)
{
    // The tabs are children of the palette, so the repaint has to include them.
    if (oldTab != newTab)
        RepaintNow(ModeTabPalette, RDW_ALLCHILDREN);
}

void ApplyEditingModeCommand()
{
    if (!CurrentDesignSettings())
        return;
    const int command = ModeCommandOf(CurrentEditingMode);
    // A result of 0 means the mode has no command; the view is repainted in either case.
    if (command)
        SendFrameCommand(command);
    ModelAsks.InvalidateImageView();
}

namespace {

// The view cursor of each tool that has one (the host-style tools' palettes are never made here).
const char* ToolCursorName(int16_t toolId)
{
    if (toolId >= ToolRectangle && toolId <= ToolCurve)
        return "CROSSHAIR";
    switch (toolId) {
    case ToolCamera: return "Camera";
    case ToolEyeCenter: case ToolEyeCenterReset: return "EyeCenterCursor";
    case ToolRotate3D: return "Rotate";
    case ToolFoot: return "FootCursor";
    case ToolDropper: case ToolDropperToo: return "DropperCursor";
    case ToolCad: return "CAD";
    case ToolFinger3D: return "Finger3D";
    case ToolFinger: return "Finger";
    case ToolFingerDrag: return "FingerDrag";
    case ToolNoDrag: return "NoDrag";
    case ToolChopper: return "Chopper1";
    case ToolEyeBlink: return "EyeBlinkCursor";
    case ToolInvisible: case ToolInvisibleToo: return "Invisible";
    default: return nullptr;
    }
}

} // namespace

// Gives the image view the tool's cursor. A tool without a cursor name leaves the view's cursor as
// it was, while a name that cannot be found falls back to the arrow.
void SetToolCursor(int16_t toolId)
{
    const char* name = ToolCursorName(toolId);
    if (!ActiveImageView || !name)
        return;
    HCURSOR cursor = FindCursor(name);
    SetClassCursor(ActiveImageView, cursor ? cursor : SystemCursor(IDC_ARROW));
}

// Chooses a tool from code by sending its pane the same message as a mouse press, so the cursor,
// repaint and action follow as for a real click. It needs an open design and a tool that
// PaletteOfTool knows.
void PressToolButton(int16_t toolId)
{
    if (!CurrentDesignSettings())
        return;
    int16_t first = 0;
    HWND palette = PaletteOfTool(toolId, &first);
    if (!palette)
        return;
    HWND pane = GetWindow(palette, GW_CHILD);
    // Counts along the siblings, which relies on their being in tool id order: the tool two past
    // the first is two siblings on.
    for (int n = 0; pane && n < toolId - first; ++n)
        pane = GetWindow(pane, GW_HWNDNEXT);
    if (pane)
        SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, 0);
}

void DrawSysColourLine(HDC dc, int colour, int x1, int y1, int x2, int y2)
{
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    if (!pen)
        return;
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // The pen must be out of the DC before it can be deleted. LineTo stops short of its end point,
    // so the pixel at x2, y2 is not drawn.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Draws the left and top edges in one colour, then the right and bottom in the other, as one
// continuous path. The lines run along right and bottom themselves, so a rectangle 0, 0, 10, 10
// gives a frame of 11 by 11 pixels.
void DrawOneLineFrame(HDC dc, const RECT* r, int topLeftColour, int bottomRightColour)
{
    if (!dc || !r)
        return;
    HPEN first = CreatePen(PS_SOLID, 1, GetSysColor(topLeftColour));
    HPEN second = CreatePen(PS_SOLID, 1, GetSysColor(bottomRightColour));
    HGDIOBJ old = SelectObject(dc, first);
    MoveToEx(dc, r->left, r->bottom, nullptr);
    LineTo(dc, r->left, r->top);
    LineTo(dc, r->right, r->top);
    // The position carries over when the pen changes, and the top line stopped just before the
    // corner. The top right pixel therefore gets the second colour, while the bottom left keeps
    // the first.
    SelectObject(dc, second);
    LineTo(dc, r->right, r->bottom);
    LineTo(dc, r->left, r->bottom);
    SelectObject(dc, old);
    DeleteObject(first);
    DeleteObject(second);
}

void DrawRaisedFrame(HWND window, HDC dc, const RECT* rectangle)
{
    DrawOneLineFrame(dc, rectangle, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

// Makes the bar font and sets it up in the window's DC. The caller owns the font returned and has
// to delete it when the window is done with it; null means it could not be created.
HFONT SelectBarFont(HWND window, bool buttonTextColour, UINT textAlign)
{
    // A negative height asks for characters 11 units high, not a cell of that height.
    HFONT font = CreateFontA(-11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 52, "Arial");
    if (!font)
        return nullptr;
    if (HDC dc = GetDC(window)) {
        // The settings outlast ReleaseDC only if the window has a DC of its own; a shared DC is
        // reset when it is next handed out.
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        if (buttonTextColour)
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        if (textAlign)
            SetTextAlign(dc, textAlign);
        ReleaseDC(window, dc);
    }
    return font;
}
