#include "framework/tool_palettes.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "framework/app_globals.h"
#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_window.h"
#include "framework/image_view_requests.h"
#include "framework/language.h"
#include "framework/message_box.h"
#include "framework/placeholders.h"
#include "framework/preview_requests.h"
#include "framework/program_handles.h"
#include "framework/scene_requests.h"
#include "framework/selection_requests.h"
#include "framework/swatch_bar.h"
#include "framework/transform_dialogs.h"
#include "framework/window_classes.h"
#include "model/draw_utils.h"
#include "model/undo_ring.h"
#include "framework/frame_requests.h"

HWND CurrentToolButton = nullptr;
int16_t CurrentPatternId = 500;
HWND CurrentPatternPane = nullptr;
HWND HoveredPane = nullptr;
HWND HoverFrameWindow = nullptr;
RECT HoverFrameRect = {};

namespace {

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
    case 1: case 30:
        *layout = {"ToolPaneClass", 30, 30, 0, true};
        return true;
    case 3: case 11: case 32:
        *layout = {"ToolPaneClass", 43, 43, 0, true};
        return true;
    case 10: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 33: case 36:
    case 31:
        *layout = {"ToolPaneClass", 43, 43, 0, false};
        return true;
    case 4:
        *layout = {"SnapPaneClass", 43, 43, 4, false};
        return true;
    case 5:
        *layout = {"ReadoutPaneClass", 483, 23, 1, false};
        return true;
    case 7:
        *layout = {"PatternPaneClass", 41, 41, 1, false};
        return true;
    case 19:
        *layout = {"ToolPaneClass", 43, 43, 7, false};
        return true;
    case 34:
        *layout = {"ToolPaneClass", 20, 23, 1, true};
        return true;
    case 35:
        *layout = {"ToolPaneClass", 43, 27, 1, false};
        return true;
    default:
        return false;
    }
}

const char* TooltipTextOf(int16_t toolId)
{
    switch (toolId) {
    case 200: return "Select Objects";
    case 201: return "Zoom";
    case 202: return "Pan";
    case 3400: return "Material Library";
    case 3401: return "Color Ramp";
    case 3402: return "Custom Colors";
    case 7700: return "Rectangle";
    case 7701: return "Circle/Oval";
    case 7702: return "Polygon";
    case 7703: return "Multigon";
    case 7704: return "Curve";
    case 8500: return "Color Blending Mode";
    case 8501: return "Fill Mode";
    case 8502: return "Replicate Mode";
    case 8503: return "Materials Mode";
    default: return nullptr;
    }
}

const ToolPaletteRecord* PaletteRecordOf(HWND pane)
{
    HWND palette = pane ? GetParent(pane) : nullptr;
    return palette ? reinterpret_cast<const ToolPaletteRecord*>(GetWindowLongPtrA(palette, 0)) : nullptr;
}

const ToolButtonRecord* ButtonRecordOf(HWND pane)
{
    return reinterpret_cast<const ToolButtonRecord*>(GetWindowLongPtrA(pane, 0));
}

void RepaintNow(HWND window, UINT extra = 0)
{
    if (window)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | extra);
}

void SendFrameCommand(int id)
{
    if (FrameWindow)
        SendMessageA(FrameWindow, WM_COMMAND, id, 0);
}

void SetClassCursor(HWND window, HCURSOR cursor)
{
    if (window && cursor)
        SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}

HCURSOR SystemCursor(LPCSTR id)
{
    return LoadCursorA(nullptr, id);
}

// The mode command the frame answers for an editing mode, 0 for another code.
int ModeCommandOf(int16_t mode)
{
    return mode >= 8500 && mode <= 8503 ? 5403 + (mode - 8500) : 0;
}

bool IsOneShotButton(int16_t id)
{
    return id == 402 || (id >= 3300 && id <= 3302) || (id >= 3400 && id <= 3402) ||
           (id >= 3430 && id <= 3432) || id == 3434 || (id >= 3450 && id <= 3457) || id == 3460 ||
           id == 3462 || (id >= 3500 && id <= 3503);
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
    OffsetRect(&inside, 1, 1);
    RECT frame;
    GetClientRect(pane, &frame);
    bool in = true;
    bool drawnIn = false;
    do {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(pane, &p);
        in = PtInRect(&inside, p) != 0;
        if (in != drawnIn) {
            InvertRect(dc, &frame);
            drawnIn = in;
        }
        Sleep(10);
    } while (GetMouseButtonState());
    if (drawnIn)
        InvertRect(dc, &frame);
    ReleaseDC(pane, dc);
    return in;
}

void ToggleLiveViewFlags(DesignSettings* settings, uint32_t bits)
{
    settings->liveViewOptionFlags ^= bits;
    FrameAsks.RebuildScene();
    FrameAsks.InvalidateImageView();
}

void RunOneShotAction(int16_t id, DesignSettings* settings)
{
    switch (id) {
    case 402: SendFrameCommand(5189); break;
    case 3300: ClickToolButton3300(nullptr); break;
    case 3301: SendFrameCommand(5231); break;
    case 3302: SendFrameCommand(5272); break;
    case 3400:
        if (CurrentEditingMode == 8503) {
            // The custom materials are the material category whose first id is 1.
            if (SwatchListState.materialFirst == 1) {
                CurrentListId = 5371;
                RebuildCustomSwatchList();
            } else {
                CurrentListId = 5247;
                RebuildSwatchBar();
            }
            ShowSwatchBarInPlaceOfStrip();
        } else {
            CurrentEditingMode = 8503;
            FrameAsks.InvalidateImageView();
        }
        break;
    case 3401:
        if (CurrentEditingMode == 8502 || CurrentEditingMode == 8503) {
            SwatchListMode = 8;
            CurrentEditingMode = 8500;
            FrameAsks.InvalidateImageView();
        } else {
            SwatchListMode = 8;
            CurrentListId = 5332;
            RebuildSwatchBar();
            ShowSwatchBarInPlaceOfStrip();
        }
        break;
    case 3402:
        if (CurrentEditingMode != 8502 && CurrentEditingMode != 8503) {
            SwatchListMode = 1;
            CurrentListId = 5246;
            ShowSwatchBarInPlaceOfStrip();
        }
        break;
    case 3430: SendFrameCommand(5253); break;
    case 3431: SendFrameCommand(5325); break;
    case 3432: SendFrameCommand(5285); break;
    case 3434: SendFrameCommand(5286); break;
    case 3450: ToggleLiveViewFlags(settings, 0x2); break;
    case 3451: ToggleLiveViewFlags(settings, 0x4); break;
    case 3452: ToggleLiveViewFlags(settings, 0x8); break;
    case 3453:
        settings->liveViewOptionFlags ^= 0x10;
        settings->renderMode = settings->renderMode == 6 ? 11 : 6;
        FrameAsks.InvalidateImageView();
        break;
    case 3454: ToggleLiveViewFlags(settings, 0x20); break;
    case 3455: ToggleLiveViewFlags(settings, 0x80); break;
    case 3456: case 3457: ToggleLiveViewFlags(settings, 0x100 | 0x200); break;
    case 3460: ToggleLiveViewFlags(settings, 0x1); break;
    case 3462: ToggleLiveViewFlags(settings, 0x40); break;
    case 3500: case 3501: case 3502: case 3503:
        SendFrameCommand(5257 + (id - 3500));
        break;
    default:
        break;
    }
}

void ChooseToolCursors(int16_t id)
{
    if (!RenderWindow)
        return;
    HCURSOR arrow = SystemCursor(IDC_ARROW);
    HCURSOR cross = SystemCursor(IDC_CROSS);
    switch (id) {
    case 201:
        SetClassCursor(ActiveImageView, FindCursor("ZoomCursor"));
        break;
    case 202:
        SetClassCursor(ActiveImageView, FindCursor("HandCursor"));
        break;
    case 210:
        SetClassCursor(RenderWindow, FindCursor("Rotate"));
        break;
    case 400:
        SetClassCursor(RenderWindow, FindCursor("Chopper1"));
        break;
    case 212:
        SetClassCursor(RenderWindow, cross);
        SendFrameCommand(5259);
        break;
    default:
        if (id < 201) {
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
    if (id >= 200 && id <= 202) {
        *first = 200;
        return SelectToolPalette;
    }
    if (id >= 7700 && id <= 7704) {
        *first = 7700;
        return ShapeToolPalette;
    }
    if (id >= 3500 && id <= 3503) {
        *first = 3500;
        return ExtraToolPalette;
    }
    return nullptr;
}

} // namespace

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
        if (record->kind == 7 && n < 2)
            width = height = 43;
        HWND pane = CreateWindowExA(0, layout.className, "", WS_CHILD | WS_VISIBLE, x, y, width, height,
                                    palette,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(record->firstToolId + 4 * n)),
                                    instance, nullptr);
        if (layout.down)
            y += layout.height;
        else if (record->kind == 7)
            x += n < 2 ? 42 : 41;
        else
            x += 43;
        if (!pane)
            continue;
        if (n == 0 && record->kind == 1) {
            CurrentToolButton = pane;
            CurrentToolId = 200;
        }
        if (n == 0 && record->kind == 4) {
            CurrentPatternPane = pane;
            CurrentPatternId = 500;
        }
        if (AttachButtonRecord(pane, instance, toolId))
            AddPaneTooltip(palette, pane, toolId);
    }
}

bool AttachButtonRecord(HWND pane, HINSTANCE instance, int16_t toolId)
{
    HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(toolId));
    if (!bitmap)
        return false;
    auto* button = static_cast<ToolButtonRecord*>(std::malloc(sizeof(ToolButtonRecord)));
    if (!button) {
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
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = palette;
    tool.uId = reinterpret_cast<UINT_PTR>(pane);
    tool.lpszText = const_cast<char*>(TranslateText(text));
    SendMessageA(TooltipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        const int width = LOWORD(lParam);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const ToolButtonRecord* button = ButtonRecordOf(child);
            if (button && button->toolId == 100)
                MoveWindow(child, width - 18, 1, 17, 15, TRUE);
            else if (button && button->toolId == 101)
                MoveWindow(child, 1, 1, width - 18, 15, TRUE);
        }
        return 0;
    }
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_DESTROY: {
        void* record = reinterpret_cast<void*>(GetWindowLongPtrA(window, 0));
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
        const bool asClick = palette && ((palette->kind >= 10 && palette->kind <= 18) || palette->kind == 36);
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
        if (HoveredPane != window) {
            ClearHoverHighlight();
            HoveredPane = window;
            RepaintNow(window);
        }
        const ToolButtonRecord* button = ButtonRecordOf(window);
        if (button) {
            const int16_t id = button->toolId;
            if ((id >= 200 && id <= 202) || id == 400 || id == 7050 || id == 7051 ||
                (id >= 7500 && id <= 7514) || (id >= 7700 && id <= 7704) || id == 3300 ||
                (id >= 3400 && id <= 3402) || id == 3430 || id == 3431)
                ShowStatusHelp(id);
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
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
        SetWindowLongPtrA(window, 0, 0);
        if (button) {
            DeleteObject(button->bitmap);
            std::free(button);
        }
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

const int kTabStep = 64;
const int kTabDividerGap = 63;
const int kTabCount = 4;

// A vertical line in the highlight colour down the whole strip.
void DrawTabDivider(HDC dc, int x, int height)
{
    DrawSysColourLine(dc, COLOR_BTNHIGHLIGHT, x, 0, x, height);
}

void PaintToolTab(HWND window, HDC dc, LONG kind)
{
    RECT area;
    GetClientRect(window, &area);
    int picture = 0;
    if (kind == 1)
        picture = 18000;
    else if (kind == 2 && CurrentEditingMode >= 8500 && CurrentEditingMode <= 8503)
        picture = 18001 + (CurrentEditingMode - 8500);
    if (picture) {
        if (HBITMAP bitmap = LoadBitmapA(ResourceInstance, MAKEINTRESOURCEA(picture))) {
            DrawBitmapAt(dc, bitmap, 0, 0);
            DeleteObject(bitmap);
        }
    }
    if (kind == 1)
        for (int n = 0; n < kTabCount; ++n)
            DrawTabDivider(dc, n * kTabDividerGap, area.bottom);
    else if (kind == 2)
        DrawTabDivider(dc, 0, area.bottom);
}

// The mode tab's own click: the mode changes through the frame's command.
void ChooseModeTab(int16_t id)
{
    const int16_t old = CurrentEditingMode;
    CurrentEditingMode = id;
    MoveModeTabIndicator(old, id);
    SendFrameCommand(ModeCommandOf(id));
    RepaintNow(ModeTabPalette, RDW_ALLCHILDREN);
}

void ClickToolTab(HWND window, int x)
{
    if (!CurrentDocument) {
        const int answer = ShowTaskModalBox(
            TranslateText("This option requires an opened Scenograf image.  Would you like to open an image?"),
            ProgramCaption, MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES)
            SendFrameCommand(2);
        return;
    }
    const int tab = std::clamp(x / kTabStep, 0, kTabCount - 1);
    ChooseModeTab(static_cast<int16_t>(8500 + tab));
    RepaintNow(window);
    PressToolButton(200);
}

} // namespace

LRESULT CALLBACK ToolTabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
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
        if (kind == 1)
            ClickToolTab(window, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_MOUSEMOVE:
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
    if (record->toolId == CurrentToolId || record->toolId == CurrentEditingMode) {
        HBITMAP pressed = LoadBitmapA(ResourceInstance, MAKEINTRESOURCEA(record->toolId + 2000));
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
    if (id >= 8500 && id <= 8503) {
        ChooseModeTab(id);
        return;
    }
    if (message != WM_LBUTTONDOWN)
        return;
    if (id != CurrentToolId && CurrentToolButton) {
        if (RenderWindow)
            SetClassCursor(RenderWindow, SystemCursor(IDC_ARROW));
        HWND previous = CurrentToolButton;
        CurrentToolId = id;
        CurrentToolButton = HoveredPane = pane;
        RepaintNow(previous);
        RepaintNow(pane);
        ChooseToolCursors(id);
    }
    if (!CurrentDocument->firstLayer || CurrentToolId == 203)
        return;
    switch (CurrentToolId) {
    case 200:
        SetClassCursor(ActiveImageView, SystemCursor(IDC_ARROW));
        return;
    case 209:
        FrameAsks.SetSelectionOnAllLayers(CurrentDocument->firstLayer, kSelectOff, 0);
        FrameAsks.InvalidateImageView();
        return;
    case 400:
        SendFrameCommand(5190);
        return;
    case 7056:
        settings->paletteState = 500;
        settings->paletteValues[0] = 30.0f;
        settings->paletteValues[1] = 80.0f;
        settings->paletteValues[2] = 3.0f;
        return;
    case 7054: ToolHook7054(); return;
    case 7307: ToolHook7307(); return;
    case 7308: ToolHook7308(); return;
    default:
        break;
    }
    if (!IsOneShotButton(CurrentToolId))
        return;
    if (id != 3300 && !TrackPanePress(pane))
        return;
    RunOneShotAction(id, settings);
    FrameAsks.ResetToSelectTool(true);
}

namespace {

// The live view's option buttons; a hook that answers true repaints the palette.
void RunLiveViewDoubleClickHook(int16_t id, DesignSettings* settings, HWND pane)
{
    bool repaint = false;
    switch (id) {
    case 207: ToolDoubleClickHook207(settings); break;
    case 400: repaint = ToolDoubleClickHook400(settings); break;
    case 402: repaint = ToolDoubleClickHook402(settings); break;
    case 7050: ToolDoubleClickHook7050(settings); break;
    case 7051: case 7056: ToolDoubleClickHook7051(settings); break;
    case 7052: case 7053: case 7066: case 7067: case 7507: ToolDoubleClickHook7052(settings); break;
    case 7300: case 7301: ToolDoubleClickHook7300(settings); break;
    default: break;
    }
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
    if (id == 200 && settings) {
        if (ShowMoveDialog()) {
            FrameAsks.InvalidateImageView();
            StoreUndoState(TranslateText("Move"));
        }
    } else if (id == 210 && settings) {
        if (ShowRotateDialog()) {
            StoreUndoState(TranslateText("Rotate"));
            FrameAsks.InvalidateImageView();
        }
    } else if (id == 201 && settings) {
        if (ShowZoomDialog(settings))
            FrameAsks.InvalidateImageView();
    } else if (id >= 500 && id <= 508) {
        HWND previous = CurrentPatternPane;
        CurrentPatternId = id;
        CurrentPatternPane = HoveredPane = pane;
        RepaintNow(previous);
        RepaintNow(pane);
    } else if (id == 509) {
        MessageBeep(0xFFFFFFFF);
    } else {
        RunLiveViewDoubleClickHook(id, settings, pane);
    }
}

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
        InflateRect(&r, 1, 1);
        RedrawWindow(window, &r, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void SelectEditingMode(int16_t mode)
{
    if (mode == CurrentEditingMode)
        return;
    const int16_t old = CurrentEditingMode;
    CurrentEditingMode = mode;
    MoveModeTabIndicator(old, mode);
}

// No window makes the indicator strip, and every caller passes a mode code
// (8500 on), so this never moves anything.
void MoveModeTabIndicator(int16_t oldTab, int16_t newTab)
{
    if (newTab >= 4)
        return;
}

void ApplyEditingModeCommand()
{
    if (!CurrentDesignSettings())
        return;
    const int command = ModeCommandOf(CurrentEditingMode);
    if (command)
        SendFrameCommand(command);
    FrameAsks.InvalidateImageView();
}

namespace {

// The view cursor of each tool that has one (the host-style tools' palettes are never made here).
const char* ToolCursorName(int16_t toolId)
{
    if (toolId >= 7700 && toolId <= 7704)
        return "CROSSHAIR";
    switch (toolId) {
    case 7050: return "Camera";
    case 7051: case 7056: return "EyeCenterCursor";
    case 7052: return "Rotate";
    case 7053: return "FootCursor";
    case 7066: case 7067: return "DropperCursor";
    case 7063: return "CAD";
    case 7300: return "Finger3D";
    case 7502: return "Finger";
    case 7503: return "FingerDrag";
    case 7504: return "NoDrag";
    case 7505: return "Chopper1";
    case 7506: return "EyeBlinkCursor";
    case 7511: case 7512: return "Invisible";
    default: return nullptr;
    }
}

} // namespace

void SetToolCursor(int16_t toolId)
{
    const char* name = ToolCursorName(toolId);
    if (!ActiveImageView || !name)
        return;
    HCURSOR cursor = FindCursor(name);
    SetClassCursor(ActiveImageView, cursor ? cursor : SystemCursor(IDC_ARROW));
}

void PressToolButton(int16_t toolId)
{
    if (!CurrentDesignSettings())
        return;
    int16_t first = 0;
    HWND palette = PaletteOfTool(toolId, &first);
    if (!palette)
        return;
    HWND pane = GetWindow(palette, GW_CHILD);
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
    SelectObject(dc, old);
    DeleteObject(pen);
}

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

HFONT SelectBarFont(HWND window, bool buttonTextColour, UINT textAlign)
{
    HFONT font = CreateFontA(-11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 52, "Arial");
    if (!font)
        return nullptr;
    if (HDC dc = GetDC(window)) {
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
