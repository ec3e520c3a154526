/*
 * Builds the editor's MDI frame and its child windows, lays them out on each resize, and passes
 * the frame's messages to the code that answers them. CreateStartFrame, ShowStartFrame and
 * ShowStartSwatchBar run in that order, and the children are made inside the first, while
 * WM_CREATE is handled. Their handles sit in globals that the layout and header code test for
 * null. Closing runs through the close-all command, and a document still open afterwards stops it.
 * The rest keeps the undo and redo captions, the title and the chosen picture up to date.
 */
#include "framework/frame_window.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/object_kinds.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/editing_keys.h"
#include "framework/frame_commands.h"
#include "framework/frame_requests.h"
#include "framework/option_strip.h"
#include "framework/placeholders.h"
#include "framework/program_paths.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "framework/window_classes.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/undo_ring.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

HWND MdiClientWindow = nullptr;
HWND TooltipWindow = nullptr;
HWND ToolbarWindow = nullptr;
HWND SelectToolPalette = nullptr;
HWND ModeTabPalette = nullptr;
HWND ShapeToolPalette = nullptr;
HWND PatternPalette = nullptr;
HWND ReadoutPalette = nullptr;
HWND ExtraToolPalette = nullptr;
HWND SpareToolPalette = nullptr;
HWND LookspanWindow = nullptr;
HWND SwatchBarWindow = nullptr;
HWND OptionListWindow = nullptr;
uint8_t AppActive = 0;
uint8_t ListMenuOpen = 0;

namespace {

// Changes the stacking order alone: place, size and activation stay as they are.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
// The MDI client numbers its documents upward from this id, and DefFrameProc takes WM_COMMAND ids
// in that range as a request to activate a document. The frame's own command ids must stay clear
// of it.
constexpr int kFirstDocumentChildId = 25000;

// The width of a vertical scroll bar plus one.
int ScrollBarAllowance()
{
    // A metric below 1 counts as 15. A 17-pixel bar gives 18, which makes the right-hand column 18
    // + 94 = 112 pixels wide in OnSize. The header's click zones use the same value, so they move
    // with the column.
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return (width < 1 ? 15 : width) + 1;
}

// A window whose creation failed arrives here as null and is passed over, so OnCreate need not
// check each handle.
void BringToTop(HWND window)
{
    if (window)
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kKeepPlace);
}

// The record lives on this function's stack. That is enough, because MakeToolPaletteWindow copies
// it to the heap before the palette refers to it.
HWND MakePalette(int16_t kind, int16_t firstTool, int16_t count, int16_t x, int16_t y,
                 int16_t width, int16_t height, int16_t id, HWND frame)
{
    const ToolPaletteRecord record = {kind, firstTool, count};
    return CreateToolPalette(&record, x, y, width, height, id, frame);
}

void ShowAndUpdate(HWND window, int how)
{
    if (!window)
        return;
    // The window is painted at once by UpdateWindow instead of waiting for the message queue to
    // run empty.
    ShowWindow(window, how);
    UpdateWindow(window);
}

// Makes the swatch bar or the option list. The 5 x 5 size is a placeholder, since OnSize gives
// both windows their real rectangle; the visible argument is either WS_VISIBLE or 0 and decides
// which of the two shows first.
HWND MakeRightColumnWindow(const char* className, DWORD visible, int id, HWND frame)
{
    HWND window = CreateWindowExA(WS_EX_WINDOWEDGE, className, "",
                                  WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER |
                                      WS_VSCROLL | visible,
                                  -1, 5, 5, 5, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  ProgramInstance, nullptr);
    BringToTop(window);
    return window;
}

// Runs inside CreateWindowExA, before CreateStartFrame has stored FrameWindow, so everything here
// must use the frame argument. Sizes given here are mostly provisional, as OnSize places the
// children again.
LRESULT OnCreate(HWND frame)
{
    RECT r;
    GetClientRect(frame, &r);
    // The null menu means that no menu receives the automatic list of open documents.
    CLIENTCREATESTRUCT client = {nullptr, kFirstDocumentChildId};
    MdiClientWindow = CreateWindowExA(0, "MDICLIENT", nullptr,
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                          WS_BORDER,
                                      0, 0, 0, 0, frame, reinterpret_cast<HMENU>(1), ProgramInstance,
                                      &client);
    // The brush belongs to the window class, not to the window, and a window handle is needed to
    // reach the class. It therefore has to follow the creation, and it applies to every MDI client
    // in the process.
    if (MdiClientWindow)
        SetClassLongPtrA(MdiClientWindow, GCLP_HBRBACKGROUND,
                         reinterpret_cast<LONG_PTR>(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))));
    TooltipWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 10, 10, frame, nullptr,
                                    ProgramInstance, nullptr);
    // One pixel in size and outside the corner, without WS_VISIBLE. OnSize holds it at 1 x 1.
    ToolbarWindow = CreateWindowExA(0, "ToolbarClass", "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                    -1, -1, 1, 1, frame, reinterpret_cast<HMENU>(9), ProgramInstance,
                                    nullptr);
    BringToTop(ToolbarWindow);

    SelectToolPalette = MakePalette(PaletteSelect, ToolSelect, 3, 0, 43, 30, 90, 2, frame);
    ShowAndUpdate(SelectToolPalette, SW_SHOWNA);
    ModeTabPalette = MakePalette(PaletteModeTabs, ModeColorBlending, 4, 0, 0, 172, 43, 111, frame);
    ShowAndUpdate(ModeTabPalette, SW_SHOW);
    ShapeToolPalette = MakePalette(PaletteShapeTools, ToolRectangle, 5, 0, 0, 215, 43, 107, frame);
    ShowAndUpdate(ShapeToolPalette, SW_SHOW);
    // Palettes are created without WS_VISIBLE and appear only through a ShowWindow call. This one,
    // the readout and the extra tools get none here, and their coordinate of 10000 also puts them
    // outside the frame.
    PatternPalette = MakePalette(PalettePattern, ToolPatternFirst, 10, 10000, 0, 431, 47, 109, frame);
    BringToTop(PatternPalette);
    ReadoutPalette = MakePalette(PaletteReadout, ToolReadout, 1, 10000, static_cast<int16_t>(r.bottom - 22), 100, 23, 110, frame);
    BringToTop(ReadoutPalette);
    ExtraToolPalette = MakePalette(PaletteExtraTools, ToolDocumentOnly, 4, 30, 10000, 179, 44, 108, frame);
    SpareToolPalette = MakePalette(PaletteSpare, ToolButton3300, 1, 0, 146, 30, 39, 5, frame);
    ShowAndUpdate(SpareToolPalette, SW_HIDE);

    // Both handles read null while the preview window's own creation messages run.
    RenderWindow = nullptr;
    LookspanWindow = nullptr;
    // Visible from the start, but placed at 10000, 10000, outside the frame's client area, until
    // something moves it.
    LookspanWindow = CreateWindowExA(0, "LookspanClass", "Quarl! Lookspan",
                                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                         WS_CAPTION | WS_THICKFRAME | WS_SYSMENU,
                                     10000, 10000, 100, 100, frame, reinterpret_cast<HMENU>(11),
                                     ProgramInstance, nullptr);
    StatusBarWindow = CreateWindowExA(0, "StatusBarClass", "",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 30,
                                      r.bottom - kStatusBarHeight, (r.right - r.left) - 28,
                                      kStatusBarHeight, frame, reinterpret_cast<HMENU>(12),
                                      ProgramInstance, nullptr);
    BringToTop(StatusBarWindow);
    // The swatch bar starts hidden and the option list visible; ShowStartSwatchBar later exchanges
    // them.
    SwatchBarWindow = MakeRightColumnWindow("SymbarClass", 0, 13, frame);
    OptionListWindow = MakeRightColumnWindow("PopListClass", WS_VISIBLE, 14, frame);
    return 0;
}

void Move(HWND window, int x, int y, int width, int height)
{
    if (window)
        MoveWindow(window, x, y, width, height, TRUE);
}

// Places every child from the client rectangle, then rebuilds the list that is current. The column
// is s + 94 wide and the left band 30, so the MDI client gets width - s - 124. Its height loses
// 60: the 43-pixel top band and the 17-pixel status bar.
LRESULT OnSize(HWND frame, LPARAM lParam)
{
    const int s = ScrollBarAllowance();
    ClearHoverHighlight();
    if (ToolbarWindow)
        SetWindowPos(ToolbarWindow, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r;
    GetClientRect(frame, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // In WM_SIZE the low word of lParam is the new client width. The bar starts at 30 and is that
    // width less 30, so it ends at the right edge.
    if (StatusBarWindow)
        SetWindowPos(StatusBarWindow, nullptr, 30, r.bottom - kStatusBarHeight,
                     (LOWORD(lParam) + 2) - 32, kStatusBarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (OptionListWindow && SwatchBarWindow) {
        // The swatch list is rebuilt below, after the scroll resets.
        SwatchBarRebuildFollows = IsSwatchListId(CurrentListId) ? 1 : 0;
        // Both windows share the same left, top and width, so whichever is visible or on top fills
        // the column. The option list stops above the status bar (78 = 61 + 17), while the swatch
        // bar runs down to the frame's bottom edge.
        Move(OptionListWindow, r.right - s - 94, r.top + 61, s + 94, height - 78);
        Move(SwatchBarWindow, r.right - s - 94, r.top + 61, s + 94, height - 61);
        // MoveWindow sends the child its WM_SIZE before returning, so the flag needs to be set
        // only around the two moves.
        SwatchBarRebuildFollows = 0;
    }
    // These two palettes keep their x of 10000 on every layout and so stay outside the client
    // area.
    Move(PatternPalette, 10000, r.bottom - 84, 435, 45);
    Move(ReadoutPalette, 10000, r.bottom - 39, width - s - 127, 23);
    Move(MdiClientWindow, r.left + kLeftBandWidth, r.top + kTopBandHeight, width - s - 124, height - 60);
    Move(SpareToolPalette, 0, r.bottom - 153, 30, 39);
    Move(ExtraToolPalette, r.right - 176, 0, 179, 44);
    Move(ModeTabPalette, r.right - 172, 0, 172, 43);
    // Scroll positions go back before the rebuild, because the new column height may hold a
    // different number of rows.
    ResetOptionStripScroll();
    ResetSwatchBarScroll();
    // Only the list that CurrentListId names is rebuilt: the swatch bar for a swatch list, with
    // mode 9 using the custom builder, and the option strip for any other.
    if (IsSwatchListId(CurrentListId)) {
        if (SwatchBarWindow) {
            if (SwatchListMode == 9)
                RebuildCustomSwatchList();
            else
                RebuildSwatchBar();
        }
    } else if (OptionListWindow) {
        RebuildOptionStrip(OptionListWindow);
    }
    return 0;
}

void PaintGradient(HDC dc, const char* name, int x, int y, int width, int height)
{
    // Loaded from ResourceInstance, which may be the language library, and freed after each paint.
    // When the bitmap is missing, the band is simply not drawn.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(ResourceInstance, name, IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap)
        return;
    DrawBitmapStretched(dc, bitmap, x, y, width, height);
    DeleteObject(bitmap);
}

// Draws through GetDC, which leaves the update region as it was. FrameWindowProc must therefore go
// on to DefFrameProcA afterwards; returning 0 there would make Windows send WM_PAINT again and
// again.
void OnPaint(HWND frame)
{
    HDC dc = GetDC(frame);
    if (!dc)
        return;
    DrawListHeader(dc);
    RECT r;
    GetClientRect(frame, &r);
    PaintGradient(dc, "TOOLBAR_GRADIENT", 0, 0, r.right - r.left, kTopBandHeight);
    // The height is that of the whole client area although the band starts 43 pixels down; the
    // excess falls below the window and is clipped.
    PaintGradient(dc, "LEFT_TOOLBAR_GRADIENT", 0, r.top + kTopBandHeight, kLeftBandWidth,
                  r.bottom - r.top);
    ReleaseDC(frame, dc);
}

// Over the picture, the wheel brings the point under the pointer to the view's centre and zooms
// around it. Over the visible swatch bar it scrolls that list. Both need an active view and a
// design with settings.
LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    DocumentRecord* document = CurrentDocument;
    HWND view = ActiveImageView;
    if (!view || !document || !document->settings)
        return 0;
    DesignSettings* settings = document->settings;
    const short delta = static_cast<short>(HIWORD(wParam));
    // Wheel messages carry screen coordinates. The casts to short keep the sign, as a monitor left
    // of or above the main one gives negative values.
    POINT cursor = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    POINT inView = cursor;
    ScreenToClient(view, &inView);
    RECT client;
    GetClientRect(view, &client);
    if (PtInRect(&client, inView)) {
        // One notch is 120, which makes 10 steps, or 0.10 of zoom. A delta smaller than 12 makes 0
        // steps: the view is still centred but the zoom stays.
        const int steps = delta / 12;
        // The point under the pointer goes to the centre and the pointer with
        // it, so logical coordinates are measured from the centre here
        // whatever the design's extents put there.
        FrameAsks.CentreLogicalOrigin(view);
        const POINT centre = {client.right / 2, client.bottom / 2};
        const POINT logical = {inView.x - centre.x, inView.y - centre.y};
        // Kept so that the distance really scrolled can be measured after the two calls. The
        // screen's vertical direction is the z axis of the origin.
        const Vector3 before = ViewOrigin;
        FrameAsks.ScrollImageView(document->horizontalScrollBar, view, 0, static_cast<int16_t>(logical.x),
                        static_cast<int16_t>(client.right), 0);
        FrameAsks.ScrollImageView(document->verticalScrollBar, view, 1, static_cast<int16_t>(logical.y),
                        static_cast<int16_t>(client.bottom), 0);
        // Where a bar's end stopped the scroll, the point is short of the
        // centre: the pointer goes where it is, so it stays under the pointer.
        const POINT kept = {logical.x - static_cast<int32_t>(ViewOrigin.x - before.x),
                            logical.y - static_cast<int32_t>(ViewOrigin.z - before.z)};
        // In a view 800 wide the centre is 400. A pointer at 500 gives logical.x 100; if the
        // origin moved by only 60, kept.x is 40 and the pointer is set to 440.
        POINT pointer = {centre.x + kept.x, centre.y + kept.y};
        ClientToScreen(view, &pointer);
        SetCursorPos(pointer.x, pointer.y);
        // The point's coordinates without zoom are taken before settings->zoom changes, because
        // they belong to the old scale.
        const float keptX = RemoveZoom(ViewOrigin.x + static_cast<float>(kept.x));
        const float originY = RemoveZoom(ViewOrigin.y);
        const float keptZ = RemoveZoom(ViewOrigin.z + static_cast<float>(kept.y));
        const float zoom = settings->zoom + static_cast<float>(steps) / 100.0f;
        // Holds the zoom from just above 0.04 to just below 3.01. A step past either end leaves
        // the zoom alone, though the scroll and the pointer move have already been made.
        if (zoom > 0.04f && zoom < 3.01f) {
            settings->zoom = zoom;
            // Keeps the point at the same offset from the centre. With keptX 200, kept.x 40 and
            // zoom 1.1, the origin becomes 180, and 180 + 40 = 220 is again 200 x 1.1.
            ViewOrigin = {keptX * zoom - static_cast<float>(kept.x), originY * zoom,
                          keptZ * zoom - static_cast<float>(kept.y)};
            ResetViewRotation();
            if (document->horizontalScrollBar && document->verticalScrollBar) {
                FrameAsks.UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
                FrameAsks.HoldPictureAcrossOriginMove(view, -centre.x, -centre.y);
            }
            settings->planZoom = zoom;
            ModelAsks.InvalidateImageView();
        }
        return 0;
    }
    // Each wheel message moves the list by one line whatever the size of delta; a negative delta,
    // the wheel turned towards the user, moves it down.
    if (SwatchBarWindow && IsWindowVisible(SwatchBarWindow)) {
        POINT inBar = cursor;
        ScreenToClient(SwatchBarWindow, &inBar);
        RECT bar;
        GetClientRect(SwatchBarWindow, &bar);
        if (PtInRect(&bar, inBar))
            SendMessageA(SwatchBarWindow, WM_VSCROLL, delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    }
    return 0;
}

// The list header above the right-hand column: two hue arrows for the
// colour ramp, one zone for every other list. True when the click was taken.
bool OnListHeaderMouse(HWND frame, UINT message, LPARAM lParam)
{
    // Without a design the click is not taken and goes on to the default handling. Mouse moves
    // also arrive here, but each branch acts on WM_LBUTTONDOWN alone.
    if (!CurrentDesignSettings())
        return false;
    POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT r;
    GetClientRect(frame, &r);
    const int s = ScrollBarAllowance();
    const int h = s / 2;
    if (CurrentListId == IDM_LIST_COLOR_RAMP) {
        // With s = 18, h is 9: the first arrow spans right - 94 to right - 82 and the second right
        // - 31 to right - 19. Both lie at y 45 to 62, in the strip between the top band and the
        // list.
        RECT a = {r.right - h - 85, r.top + 45, r.right - h - 85 + 12, r.top + 62};
        RECT b = {r.right - h - 22, r.top + 45, r.right - h - 22 + 12, r.top + 62};
        if (message == WM_LBUTTONDOWN && PtInRect(&a, p)) {
            // The rectangle handed on for drawing differs by a pixel from the one tested for the
            // click, and the shift is not the same for the two arrows.
            RECT drawn = {a.left, a.top - 1, a.right + 1, a.bottom - 1};
            StepRampHue(&drawn, 0);
            return true;
        }
        if (message == WM_LBUTTONDOWN && PtInRect(&b, p)) {
            RECT drawn = {b.left - 1, b.top - 1, b.right, b.bottom - 1};
            StepRampHue(&drawn, 1);
            return true;
        }
        return false;
    }
    RECT c = {r.right - s - 95, r.top + 45, r.right, r.top + 62};
    if (message != WM_LBUTTONDOWN || !PtInRect(&c, p) || !OptionListWindow)
        return false;
    // The option list's visibility tells which kind of list fills the column, so it also decides
    // which handler gets the click.
    if (IsWindowVisible(OptionListWindow))
        OptionHeaderClickHook(&c);
    else
        ShowListCategoryMenu(&c);
    return true;
}

// The host asks the tool to close: close without the update question.
bool OnHostCloseRequest(HWND frame, UINT message)
{
    // Called for each message the frame receives, ahead of the switch, so the tests must stay
    // cheap. The registered flag is checked before the message number is compared.
    if (!HostMessages.registered || !IsHostCloseRequest(message) || !CurrentDocument ||
        !ProgramFolder)
        return false;
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Must be set before the command is sent, because SendMessageA runs the whole exit before it
    // returns.
    CloseWithoutAsking = 1;
    SendMessageA(frame, WM_COMMAND, IDM_EXIT_COMMAND, 0);
    // Read after the exit command has returned, so a view that has gone by then is not redrawn.
    if (ActiveImageView)
        RedrawWindow(ActiveImageView, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SetCursor(previous);
    return true;
}

// Serves both WM_CLOSE and WM_QUERYENDSESSION. A child left in the MDI client means that a
// document stayed open: returning 0 then drops the close, and for the session query it answers no.
LRESULT OnClose(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    ClearHoverHighlight();
    SendMessageA(frame, WM_COMMAND, IDM_CLOSE_ALL_COMMAND, 0);
    if (MdiClientWindow && GetWindow(MdiClientWindow, GW_CHILD))
        return 0;
    NoteUndoPosition(-1);
    return DefFrameProcA(frame, MdiClientWindow, message, wParam, lParam);
}

void OnDestroy()
{
    // This only posts WM_QUIT, so the releases below still run before the message loop ends.
    PostQuitMessage(0);
    DestroyCursorTable();
    FrameAsks.ReleaseImageKit();
    if (MainMenu) {
        DestroyMenu(MainMenu);
        // UpdateUndoMenu tests this handle, so a late call finds null instead of a destroyed menu.
        MainMenu = nullptr;
    }
}

} // namespace

// Cases that return have answered the message completely; those that break also get the MDI
// default handling at the end.
LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (OnHostCloseRequest(window, message))
        return 0;
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_SIZE:
        // Must not reach DefFrameProcA, whose own WM_SIZE handling would stretch the MDI client
        // over the bands and the right-hand column.
        return OnSize(window, lParam);
    case WM_PAINT:
        OnPaint(window);
        break;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        if (OnListHeaderMouse(window, message, lParam))
            return 0;
        break;
    case WM_INITMENU:
        ClearHoverHighlight();
        // The captions are set just before the menu opens, so they name the current steps.
        UpdateUndoMenu();
        break;
    case WM_MENUSELECT: {
        const UINT flags = HIWORD(wParam);
        // For a popup the low word is a position, not a command id. When the menu closes, the
        // flags are 0xFFFF, which passes this test too, so the help goes back to -1.
        if (flags & (MF_POPUP | MF_SYSMENU))
            ShowStatusHelp(-1);
        else if (!ListMenuOpen)
            ShowStatusHelp(LOWORD(wParam));
        break;
    }
    case WM_NCMOUSEMOVE:
        ClearHoverHighlight();
        break;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_COMMAND:
        // Commands answered false go on to DefFrameProcA, which handles the document ids from
        // 25000 up.
        if (HandleFrameCommand(window, wParam, lParam))
            return 0;
        break;
    case WM_ACTIVATEAPP:
        if (wParam) {
            AppActive = 1;
            ListMenuOpen = 0;
        } else {
            AppActive = 0;
            ClearHoverHighlight();
        }
        break;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        return OnClose(window, message, wParam, lParam);
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        break;
    }
    return DefFrameProcA(window, MdiClientWindow, message, wParam, lParam);
}

// An EnumChildWindows callback. It returns TRUE in every case, so one document's refusal does not
// keep the others from being asked.
BOOL CALLBACK CloseAllDocuments(HWND child, LPARAM lParam)
{
    // Icon titles have an owner; only the document windows are asked.
    if (GetWindow(child, GW_OWNER))
        return TRUE;
    // The enumeration also visits windows inside the documents; only direct children of the MDI
    // client are documents.
    if (GetParent(child) != MdiClientWindow)
        return TRUE;
    // Brings the document to the front before it is asked, so the user sees which one a question
    // is about. A zero answer leaves it open, and OnClose finds it there.
    SendMessageA(MdiClientWindow, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
    if (SendMessageA(child, WM_QUERYENDSESSION, 0, 0))
        SendMessageA(MdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    return TRUE;
}

namespace {

// Text and state are set together, looked up by command id because the third argument is FALSE.
// The menu keeps its own copy of the text, so a temporary string will do.
void SetMenuItem(UINT id, const std::string& text, bool enabled)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING | MIIM_STATE;
    item.dwTypeData = const_cast<char*>(text.c_str());
    item.fState = enabled ? MFS_ENABLED : MFS_GRAYED;
    SetMenuItemInfoA(MainMenu, id, FALSE, &item);
}

} // namespace

// Sets both captions from the undo ring, whose label slots run from 1 to UndoRingSize. Slot n
// names the step from state n to n + 1: at state 5, undo shows label 4 and redo label 5.
void UpdateUndoMenu()
{
    if (!CurrentDocument || !ActiveImageView || !MainMenu || !CurrentDocument->settings)
        return;
    // The items are found by command wherever the menu holds them.
    if (GetMenuState(MainMenu, IDM_UNDO_COMMAND, MF_BYCOMMAND) == static_cast<UINT>(-1) ||
        GetMenuState(MainMenu, IDM_REDO_COMMAND, MF_BYCOMMAND) == static_cast<UINT>(-1))
        return;
    if (CountUndoSteps(UndoFirst, UndoCurrent) >= 3) {
        // Stepping back from slot 1 wraps to the last slot, UndoRingSize.
        const int32_t before = UndoCurrent <= 1 ? UndoRingSize : UndoCurrent - 1;
        // The step's name goes between two separately translated pieces, and the part after the
        // tab is shown as the shortcut column. The greyed caption is one key of its own.
        SetMenuItem(IDM_UNDO_COMMAND,
                    std::string(TranslateText("&Undo ")) + UndoLabel[before] + TranslateText("\tCtrl+Z"),
                    true);
    } else {
        SetMenuItem(IDM_UNDO_COMMAND, TranslateText("&Undo\tCtrl+Z"), false);
    }
    if (CountUndoSteps(UndoCurrent, UndoLast) >= 2 && UndoCurrent > 0) {
        SetMenuItem(IDM_REDO_COMMAND,
                    std::string(TranslateText("&Redo ")) + UndoLabel[UndoCurrent] +
                        TranslateText("\tCtrl+Y"),
                    true);
    } else {
        SetMenuItem(IDM_REDO_COMMAND, TranslateText("&Redo\tCtrl+Y"), false);
    }
}

namespace {

// Returns null when the record is null, memory runs out or the window cannot be made, and frees
// the copy in the last case. On success the malloc'd copy stays with the palette.
HWND MakeToolPaletteWindow(const ToolPaletteRecord* record, DWORD extendedStyle, DWORD style, int x,
                           int y, int width, int height, int16_t id, HWND parent)
{
    if (!record)
        return nullptr;
    auto* copy = static_cast<ToolPaletteRecord*>(std::malloc(sizeof(ToolPaletteRecord)));
    if (!copy)
        return nullptr;
    *copy = *record;
    HWND palette = CreateWindowExA(extendedStyle, "ToolClass", "",
                                   WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | style, x, y, width,
                                   height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ProgramInstance, nullptr);
    if (!palette) {
        std::free(copy);
        return nullptr;
    }
    // Stored after CreateWindowExA returns, so the window's creation messages still find 0 in this
    // slot. It must be in place before the panes are made and the palette is used.
    SetWindowLongPtrA(palette, 0, reinterpret_cast<LONG_PTR>(copy));
    CreateToolPanes(palette, ResourceInstance, copy);
    SetWindowPos(palette, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return palette;
}

} // namespace

HWND CreateToolPalette(const ToolPaletteRecord* record, int16_t x, int16_t y, int16_t width,
                       int16_t height, int16_t id, HWND parent)
{
    return MakeToolPaletteWindow(record, 0, 0, x, y, width, height, id, parent);
}

HWND CreateFloatingToolPalette(const ToolPaletteRecord* record, int16_t x, int16_t y, int16_t width,
                               int16_t height, int16_t id, HWND parent)
{
    // The given size is the palette's inside; the frame and caption come on top.
    const int outerWidth = width + 2 * GetSystemMetrics(SM_CXDLGFRAME);
    const int outerHeight =
        height + GetSystemMetrics(SM_CYSMCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME);
    return MakeToolPaletteWindow(record, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW, WS_CAPTION | WS_SYSMENU,
                                 x, y, outerWidth, outerHeight, id, parent);
}

void SetFrameTitle(const char* path)
{
    if (!FrameWindow)
        return;
    const char* format = TranslateText("Quarl! Scenograf Editor - [%s]");
    const char* base = PathBaseName(path);
    std::string title;
    // The translated format carries one %s, replaced here without printf.
    const char* mark = std::strstr(format, "%s");
    // The two characters of the mark are skipped and the file's base name put in their place. A
    // translation without the mark is used as it stands, without the name.
    if (mark)
        title = std::string(format, mark) + base + (mark + 2);
    else
        title = format;
    SetWindowTextA(FrameWindow, title.c_str());
}

namespace {

// The frame's restored place: its size leaves a margin of this on every side.
constexpr int kStartMarginX = 105;
constexpr int kStartMarginY = 75;

// Below 1024 x 768 the margins would leave too little room. At exactly that size the restored
// frame is 814 x 618.
bool FrameShowsMaximised() { return ScreenWidth < 1024 || ScreenHeight < 768; }

// Restores the hidden frame to its place, so that it is laid out once at
// the size it shows and painted once, when shown.
void RestoreHiddenFrame()
{
    // The style bit is cleared by hand because ShowWindow with SW_RESTORE would also show the
    // frame. SWP_FRAMECHANGED makes Windows apply the changed style, and the new size reaches
    // OnSize through WM_SIZE.
    const LONG_PTR style = GetWindowLongPtrA(FrameWindow, GWL_STYLE);
    SetWindowLongPtrA(FrameWindow, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_MAXIMIZE));
    SetWindowPos(FrameWindow, nullptr, kStartMarginX, kStartMarginY, ScreenWidth - 2 * kStartMarginX,
                 ScreenHeight - 2 * kStartMarginY, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

bool CreateStartFrame()
{
    // The frame lays itself out several times before it is first shown
    // whole: the bar is built once, after the last. It is made maximised:
    // the first document takes its restored size from the frame so made.
    HoldSwatchBarRebuilds();
    FrameWindow = CreateWindowExA(0, "FrameClass", TranslateText("Quarl! Scenograf Editor"),
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_MAXIMIZE,
                                  kStartMarginX, kStartMarginY, ScreenWidth - 2 * kStartMarginX,
                                  ScreenHeight - 2 * kStartMarginY, nullptr, MainMenu, ProgramInstance, nullptr);
    return FrameWindow != nullptr;
}

void ShowStartFrame()
{
    if (FrameShowsMaximised()) {
        ShowWindow(FrameWindow, SW_MAXIMIZE);
    } else {
        RestoreHiddenFrame();
        ShowWindow(FrameWindow, SW_SHOWNORMAL);
    }
    ShowWindow(FrameWindow, SW_SHOW);
    // The picture is painted first; the bar is built once the frame's last
    // layout is done, before the rest of the frame is painted.
    if (ActiveImageView)
        UpdateWindow(GetParent(ActiveImageView));
    // Ends the hold begun in CreateStartFrame; the two calls belong together.
    ReleaseSwatchBarRebuilds();
    UpdateWindow(FrameWindow);
}

// Exchanges the column's two windows. Hiding the option list also changes what a header click
// does, since OnListHeaderMouse tests its visibility.
void ShowStartSwatchBar()
{
    HDC dc = GetDC(FrameWindow);
    if (dc) {
        DrawListHeader(dc);
        ReleaseDC(FrameWindow, dc);
    }
    if (SwatchBarWindow) {
        ShowWindow(SwatchBarWindow, SW_SHOWNA);
        SetWindowPos(SwatchBarWindow, HWND_TOP, 0, 0, 0, 0, kKeepPlace);
    }
    if (OptionListWindow)
        ShowWindow(OptionListWindow, SW_HIDE);
    UpdateWindow(FrameWindow);
}

// With a path, the chosen picture takes the file and loads it between two view resets. An empty
// path resets the view twice and keeps the picture; a null path, or no chosen picture, gives the
// last reset alone.
void SetPictureFile(const char* path)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return;
    if (path && ChosenPicture) {
        SendMessageA(FrameWindow, WM_COMMAND, IDM_RESET_VIEW_COMMAND, 0);
        if (path[0]) {
            // The picture gets its path and its new id before LoadPictureFile runs on it.
            FrameAsks.SetPictureImagePath(ChosenPicture, path, 0);
            CopyBoundedPath(PictureBitmapPath, sizeof PictureBitmapPath, path);
            FrameAsks.GiveNextPictureId(ChosenPicture);
            LoadPictureFile(ChosenPicture, document->settings);
        }
    }
    SendMessageA(FrameWindow, WM_COMMAND, IDM_RESET_VIEW_COMMAND, 0);
}
