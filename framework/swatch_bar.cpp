/*
 * Runs a scrolling column of small child windows offering colours or materials, and applies the
 * one clicked. A rebuild hides and empties the column, creates a tile per entry of the list named
 * by SwatchListMode, shifts the tiles to that list's saved scroll position and shows the column
 * again if it was visible. A tile keeps its SwatchEntry in window long 0; its window procedure
 * reads that record to paint, hover and click, and frees it on WM_DESTROY. Scroll position and
 * selection are held twice, in globals for the list shown and in SwatchListState per mode, and are
 * updated together.
 */
#include "framework/swatch_bar.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_requests.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/tool_palettes.h"
#include "framework/window_classes.h"
#include "model/colour_math.h"
#include "model/design_object.h"
#include "model/draw_utils.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/selection_records.h"
#include "model/texture_paths.h"
#include "model/undo_ring.h"

// CurrentListId and SwatchListMode both start at the colour ramp and have to name the same list
// when they are changed.
int32_t CurrentListId = IDM_LIST_COLOR_RAMP;
int16_t SwatchListMode = kColorRamp;
// While this is nonzero, WM_SIZE on the bar returns without rebuilding.
uint8_t SwatchBarRebuildFollows = 0;
// The modes array is indexed by ModeIndex, not by the mode number; each pair starts unscrolled (0)
// and with nothing selected (-1).
SwatchListStateRecord SwatchListState = {0, 850, 66, 1, 45, {{0, -1}, {0, -1}, {0, -1}, {0, -1}}};
int32_t SelectedBarEntry = -1;
// The position is kept here as well as in the window's scroll bar, because RepeatScrollColumn
// moves the tiles without moving the thumb.
BarScrollRecord BarScrollState = {};
// Wide enough for a pointer: with custom materials the value is the address of the tile's
// SwatchEntry, otherwise a texture id or a colour.
intptr_t LastHoveredSwatch = -1;

// The second hover line and the text of status id -3; the bar only clears them.
char StatusHoverSecondLine[256] = {};
char StatusPromptText[256] = {};

namespace {

constexpr size_t kSwatchPathSize = 512;

// RebuildsHeld makes both rebuild functions return early; RebuildOwed remembers that at least one
// of them was asked for. A flag is enough, since the release picks the function by the mode shown
// at that time.
bool RebuildsHeld = false;
bool RebuildOwed = false;

// While rebuilds are held, a rebuild of the bar is only noted.
bool DeferRebuild()
{
    if (!RebuildsHeld || !SwatchBarWindow)
        return false;
    RebuildOwed = true;
    return true;
}

// Returns a malloc copy that the tile's record owns and FreeEntry releases. Null and empty text
// both give null, so the users of the copy test the pointer alone.
char* CopyText(const char* text)
{
    if (!text || !text[0])
        return nullptr;
    const size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy)
        std::memcpy(copy, text, length + 1);
    return copy;
}

// Null for a tile without a record: while CreateWindowExA is still running, after a failed
// allocation, and after FreeEntry.
SwatchEntry* EntryOf(HWND tile) { return reinterpret_cast<SwatchEntry*>(GetWindowLongPtrA(tile, 0)); }

DesignSettings* Settings() { return CurrentDesignSettings(); }

void MarkModified()
{
    if (DesignSettings* s = Settings())
        s->modified = 1;
}

// A tile window with its zero-filled record of kind and number; the record
// stays null when memory runs out (the tile then ignores the mouse).
HWND MakeTile(HWND bar, int32_t y, int32_t entryNumber, int16_t kind, SwatchEntry** entry)
{
    *entry = nullptr;
    if (!bar)
        return nullptr;
    // At x -1 the left border falls outside the bar. Tiles are 94 high but placed 93 apart, so
    // neighbours share one border row: tops at -1, 92, 185. For a child window the menu argument
    // carries the child id, here the entry number.
    HWND tile = CreateWindowExA(0, "SymEntryClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, -1, y, kSwatchSize,
                                kSwatchSize, bar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(entryNumber)),
                                ProgramInstance, nullptr);
    if (!tile)
        return nullptr;
    *entry = static_cast<SwatchEntry*>(std::calloc(1, sizeof(SwatchEntry)));
    if (*entry) {
        (*entry)->kind = kind;
        (*entry)->entryNumber = entryNumber;
        // The record is attached after creation, so messages sent during CreateWindowExA find none
        // and the tile procedure must cope with null.
        SetWindowLongPtrA(tile, 0, reinterpret_cast<LONG_PTR>(*entry));
    }
    return tile;
}

int32_t ClientHeight(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    return r.bottom - r.top;
}

// Steps 1 and 2 of a rebuild: hidden, at origin 0,0 and empty. True when the
// bar was visible.
bool EmptyBar(HWND bar)
{
    // Visibility is read before hiding, because the rebuild needs it at its end to decide whether
    // to show the bar again.
    const bool visible = IsWindowVisible(bar) != FALSE;
    if (visible)
        SetWindowPos(bar, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HDC dc = GetDC(bar);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    ReleaseDC(bar, dc);
    // The rebuild loops count up from this zero, and the count then gives the scroll range.
    BarScrollState.entryCount = 0;
    // Destroying a tile sends it WM_DESTROY, which frees its record. Pointers to a SwatchEntry are
    // therefore dead once a rebuild has begun.
    DestroySwatchEntries(bar);
    return visible;
}

void DrawHeaderOnFrame()
{
    if (!FrameWindow)
        return;
    HDC dc = GetDC(FrameWindow);
    DrawListHeader(dc, 0);
    ReleaseDC(FrameWindow, dc);
}

// Scroll range, saved position and the move of the tiles after a rebuild.
void SettleScroll(HWND bar, int32_t maximum)
{
    // No redraw here; SetScrollPos at the end redraws the scroll bar once, with range and position
    // both in place.
    SetScrollRange(bar, SB_VERT, 0, maximum, FALSE);
    BarScrollState.minimum = 0;
    BarScrollState.maximum = maximum;
    SwatchModeState* state = CurrentSwatchModeState();
    const int32_t position = state ? state->scrollPosition : 0;
    BarScrollState.position = position;
    // The bar is hidden now, where scrolling its contents would not move them.
    if (position)
        for (HWND tile = GetWindow(bar, GW_CHILD); tile; tile = GetWindow(tile, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(tile, &r);
            POINT p = {r.left, r.top};
            ScreenToClient(bar, &p);
            // Tiles are created as if unscrolled, so the saved position is subtracted once from
            // each. With a position of 93 the third tile moves from 185 to 92. GetWindowRect gives
            // screen coordinates, hence the conversion to the bar's own first.
            SetWindowPos(tile, nullptr, p.x, p.y - position, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    SetScrollPos(bar, SB_VERT, position, TRUE);
}

// Maps modes 1, 2, 8 and 9 to places 0 to 3 in SwatchListState.modes; -1 makes
// CurrentSwatchModeState return null.
int ModeIndex(int16_t mode)
{
    switch (mode) {
    case kColorCategories: return 0;
    case kMaterialLibrary: return 1;
    case kColorRamp: return 2;
    case kCustomMaterials: return 3;
    default: return -1;
    }
}

// Finds a tile's colour when asked rather than storing it, so a changed custom colour or ramp hue
// shows at the next repaint. False means the tile has no colour in this mode, and callers then
// draw or apply nothing.
bool ColorOfTile(const SwatchEntry* entry, uint32_t* colour)
{
    if (SwatchListMode == kColorCategories) {
        const DesignSettings* s = Settings();
        if (!s || entry->colorSlot < 0 || entry->colorSlot >= kCustomColorCount)
            return false;
        *colour = s->customColors[entry->colorSlot];
        return true;
    }
    // Step 50 is the last the ramp formula can take: its value is 65535 - 25 * 2570 = 1285, and
    // one more step would go below zero and wrap.
    if (SwatchListMode == kColorRamp && entry->entryNumber <= 50) {
        *colour = GetRampColor(entry->entryNumber);
        return true;
    }
    return false;
}

// Moves the selection to a tile and repaints both tiles concerned. The new number has to be stored
// before either redraw, because PaintTile compares against SelectedBarEntry to decide on the
// selection frame.
void SelectTile(HWND tile, SwatchEntry* entry)
{
    if (entry->entryNumber == SelectedBarEntry)
        return;
    const int32_t old = SelectedBarEntry;
    SelectedBarEntry = entry->entryNumber;
    if (SwatchModeState* state = CurrentSwatchModeState())
        state->selectedEntry = SelectedBarEntry;
    if (old != -1) {
        // The old selection is known by number alone, so its window is looked up among the
        // siblings; nothing is repainted if no tile has that number.
        for (HWND sibling = GetWindow(tile, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            const SwatchEntry* e = EntryOf(sibling);
            if (e && e->entryNumber == old) {
                RedrawWindow(sibling, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                break;
            }
        }
    }
    RedrawWindow(tile, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Selects the tile, then makes its material or colour current for later drawing. Where a fitting
// object is selected, the choice is also applied to it and an undo state is stored after the
// change.
void ClickTile(HWND tile, SwatchEntry* entry)
{
    SelectTile(tile, entry);
    switch (SwatchListMode) {
    case kMaterialLibrary:
        // A library material comes without a colour of its own and at 100 percent; this also
        // clears what an earlier custom material left in CurrentMaterial.
        CurrentMaterial.color = kUnsetColor;
        CurrentMaterial.materialId = entry->textureId;
        CurrentMaterial.scales[0] = CurrentMaterial.scales[1] = 100;
        CustomMaterialChosen = 0;
        if (FrameAsks.IsMaterialObjectSelected()) {
            FrameAsks.ApplyMaterialToSelection(entry->textureId);
            StoreUndoState(TranslateText("Object Material"));
            ModelAsks.InvalidateImageView();
        }
        break;
    case kCustomMaterials:
        // A custom material brings its own colour and scales, read from its description file when
        // the tile was made.
        CurrentMaterial.color = {entry->color[0], entry->color[1], entry->color[2]};
        CurrentMaterial.materialId = entry->textureId;
        CurrentMaterial.scales[0] = entry->scales[0];
        CurrentMaterial.scales[1] = entry->scales[1];
        CustomMaterialChosen = 1;
        // The hook takes the id, the tile's source, its record and a value; it does nothing.
        FrameAsks.ApplyCustomMaterialToSelection(entry->textureId, entry->textureId, entry, entry->scales[0]);
        ModelAsks.InvalidateImageView();
        break;
    default: {
        uint32_t colour = 0;
        if (!ColorOfTile(entry, &colour))
            break;
        // Widens 8-bit channels to 16 bits. Multiplying by 257 maps 0 to 0, 128 to 32896 and 255
        // to exactly 65535. The colour is a COLORREF, so red is in the low byte.
        CurrentPaintColor = {static_cast<uint16_t>((colour & 0xFF) * 257),
                             static_cast<uint16_t>((colour >> 8 & 0xFF) * 257),
                             static_cast<uint16_t>((colour >> 16 & 0xFF) * 257)};
        if (FrameAsks.IsColorObjectSelected()) {
            FrameAsks.ApplyColorToSelection(colour);
            StoreUndoState(TranslateText("Object Color"));
            ModelAsks.InvalidateImageView();
        }
        break;
    }
    }
    MarkModified();
}

// Passes TrackSwatchMouse the value that identifies the tile in the current mode: texture id,
// record address or colour. TrackSwatchMouse must read it back under the same mode.
void HoverTile(SwatchEntry* entry, UINT message, LPARAM position, HWND tile)
{
    switch (SwatchListMode) {
    case kMaterialLibrary: TrackSwatchMouse(entry->textureId, tile, message, position); break;
    case kCustomMaterials: TrackSwatchMouse(reinterpret_cast<intptr_t>(entry), tile, message, position); break;
    default: {
        uint32_t colour = 0;
        if (ColorOfTile(entry, &colour))
            TrackSwatchMouse(colour, tile, message, position);
        break;
    }
    }
    MarkModified();
}

void EditTileColor(HWND tile, SwatchEntry* entry)
{
    DesignSettings* s = Settings();
    // Custom colour slots are the editable ones; ramp tiles are computed and have nothing to
    // store. The slot is checked here because it indexes customColors below.
    if (SwatchListMode != kColorCategories || !FrameWindow || !s || !entry || entry->colorSlot >= kCustomColorCount ||
        entry->colorSlot < 0)
        return;
    CHOOSECOLORA choose = {};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = ActiveImageView;
    choose.hInstance = reinterpret_cast<HWND>(ProgramInstance);
    choose.rgbResult = s->customColors[entry->colorSlot];
    // The dialog expects room for 16 COLORREFs here and may write back to them, whether or not a
    // colour is chosen.
    choose.lpCustColors = reinterpret_cast<COLORREF*>(CustomColorTable);
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    // ChooseColorA returns FALSE on cancel, and the slot then keeps its colour.
    if (ChooseColorA(&choose)) {
        s->customColors[entry->colorSlot] = choose.rgbResult;
        RedrawWindow(tile, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    MarkModified();
}

void PaintTile(HWND tile)
{
    PAINTSTRUCT paint;
    HDC paintDc = BeginPaint(tile, &paint);
    const bool colours = SwatchListMode == kColorCategories || SwatchListMode == kColorRamp;
    // Colour tiles are painted through a DC of the whole client area, not the one clipped to the
    // update region. BeginPaint is still needed to validate the window, or WM_PAINT would keep
    // coming.
    HDC dc = colours ? GetDC(tile) : paintDc;
    RECT client;
    GetClientRect(tile, &client);
    if (const SwatchEntry* entry = EntryOf(tile)) {
        if (SwatchListMode == kMaterialLibrary) {
            char relative[HostTextureFolderSize] = "";
            GetTextureImagePath(entry->textureId, relative);
            char path[kSwatchPathSize];
            const int n = std::snprintf(path, sizeof path, "%s\\TEXTURES\\%s", ProgramFolder ? ProgramFolder : "",
                                        relative);
            // A path that does not fit is not drawn.
            if (relative[0] && n > 0 && static_cast<size_t>(n) < sizeof path) {
                SetStretchBltMode(dc, HALFTONE);
                FrameAsks.DrawBitmapFileStretched(tile, dc, path, client.right, client.bottom, 0, 0);
            }
        } else if (colours) {
            uint32_t colour = 0;
            if (ColorOfTile(entry, &colour)) {
                HBRUSH brush = CreateSolidBrush(colour);
                HGDIOBJ oldBrush = SelectObject(dc, brush);
                HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
                // With a null pen, Rectangle fills one pixel less at the right and bottom, so both
                // edges are extended by one to cover the client area.
                Rectangle(dc, client.left, client.top, client.right + 1, client.bottom + 1);
                // The old objects go back in before DeleteObject, since GDI does not delete a
                // brush that is selected into a DC.
                SelectObject(dc, oldPen);
                SelectObject(dc, oldBrush);
                DeleteObject(brush);
            }
        } else if (SwatchListMode == kCustomMaterials && entry->previewPath) {
            FrameAsks.DrawBitmapFile(tile, dc, entry->previewPath);
        }
        // Drawn last so that the picture or colour does not cover the frame.
        if (entry->entryNumber == SelectedBarEntry)
            DrawSelectionFrame(tile, dc, 0);
    }
    if (colours)
        ReleaseDC(tile, dc);
    EndPaint(tile, &paint);
}

// Releases the record and the three strings it owns. Clearing the window long makes a second call
// harmless and lets late messages see a tile without a record.
void FreeEntry(HWND tile)
{
    SwatchEntry* entry = EntryOf(tile);
    if (!entry)
        return;
    std::free(entry->previewPath);
    std::free(entry->secondText);
    std::free(entry->descriptionPath);
    std::free(entry);
    SetWindowLongPtrA(tile, 0, 0);
}

// Handles the bar's scroll messages: works out the new position, moves the tiles by the difference
// and saves the position for the next rebuild of this list.
LRESULT ScrollBar(HWND bar, WPARAM wParam)
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(bar, SB_VERT, &minimum, &maximum);
    // The rebuilds give a list that fits a maximum of 0 or 1, so anything up to 1 means there is
    // nothing to scroll.
    if (maximum <= 1)
        return 0;
    const int old = GetScrollPos(bar, SB_VERT);
    int p = old;
    // A page is one tile short of the visible height, so a tile stays in view as a landmark: 465
    // pixels give 372, or four tiles.
    const int page = ClientHeight(bar) - kSwatchPitch;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: if (p > minimum) p = std::max(p - kSwatchPitch, minimum); break;
    case SB_LINEDOWN: if (p < maximum) p = std::min(p + kSwatchPitch, maximum); break;
    case SB_PAGEUP: if (p > minimum) p = std::max(p - page, minimum); break;
    case SB_PAGEDOWN: if (p < maximum) p = std::min(p + page, maximum); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        p = std::min(std::max(static_cast<int>(HIWORD(wParam)), minimum), maximum);
        break;
    default: break;
    }
    if (p != old) {
        SetScrollPos(bar, SB_VERT, p, TRUE);
        // Contents move against the position: going from 93 to 186 shifts them by -93. With no
        // rectangles given, ScrollWindow moves the child tiles too.
        ScrollWindow(bar, 0, old - p, nullptr, nullptr);
        UpdateWindow(bar);
    }
    BarScrollState.position = p;
    if (SwatchModeState* state = CurrentSwatchModeState())
        state->scrollPosition = p;
    return 0;
}

} // namespace

void ShowSwatchBarInPlaceOfStrip()
{
    if (OptionListWindow && IsWindowVisible(OptionListWindow) && SwatchBarWindow) {
        // The bar is raised before the strip is hidden, so the column is not left uncovered in
        // between.
        SetWindowPos(SwatchBarWindow, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ShowWindow(OptionListWindow, SW_HIDE);
    }
}

int32_t RepeatScrollColumn(HWND column, int direction, int32_t position)
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(column, SB_VERT, &minimum, &maximum);
    if (maximum < 2) {
        // With nothing to scroll, the call still lasts until the button is up, as it does in the
        // scrolling case.
        while (GetMouseButtonState())
            Sleep(10);
        return position;
    }
    // The thumb stays where it is; the tiles move.
    DWORD wait = 400;
    // The first step is immediate, the second follows after 400 ms and later ones after 75 ms.
    // Steps are clamped: with a maximum of 200, scrolling down from 0 gives 93, 186, 200. At the
    // end the loop just waits for the release.
    for (;;) {
        const int32_t old = position;
        if (direction == 0 && position > minimum)
            position = std::max(position - kSwatchPitch, minimum);
        else if (direction == 1 && position < maximum)
            position = std::min(position + kSwatchPitch, maximum);
        if (position != old) {
            ScrollWindow(column, 0, old - position, nullptr, nullptr);
            UpdateWindow(column);
        }
        const DWORD start = GetTickCount();
        // The unsigned subtraction stays right when GetTickCount wraps round to zero.
        while (GetMouseButtonState() && GetTickCount() - start < wait)
            Sleep(5);
        if (!GetMouseButtonState())
            return position;
        wait = 75;
    }
}

void RepeatScrollSwatchBar(int direction)
{
    if (!SwatchBarWindow || BarScrollState.entryCount == 0)
        return;
    // The call returns when the mouse button is released; the position it reached is then stored
    // in both places that keep it.
    BarScrollState.position = RepeatScrollColumn(SwatchBarWindow, direction, BarScrollState.position);
    if (SwatchModeState* state = CurrentSwatchModeState())
        state->scrollPosition = BarScrollState.position;
}

// Points into SwatchListState itself, so writing through it saves the value for the list's next
// showing.
SwatchModeState* CurrentSwatchModeState()
{
    const int index = ModeIndex(SwatchListMode);
    return index < 0 ? nullptr : &SwatchListState.modes[index];
}

LRESULT CALLBACK SymbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        StatusHoverText[0] = StatusHoverSecondLine[0] = StatusPromptText[0] = '\0';
        FrameAsks.DeleteBitmapPalette();
        return 0;
    case WM_SIZE:
        // The frame has promised its own rebuild; doing one here would build tiles for a size that
        // is still changing.
        if (SwatchBarRebuildFollows)
            return 0;
        if (SwatchListMode == kCustomMaterials)
            RebuildCustomSwatchList();
        else
            RebuildSwatchBar();
        return 0;
    case WM_VSCROLL:
        ScrollBar(window, wParam);
        break;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_NCMOUSEMOVE:
        ClearHoverHighlight();
        break;
    case WM_MOUSEMOVE:
        ClearHoverHighlight();
        // Forgetting the last tile lets the same tile be described again when the pointer comes
        // back to it.
        LastHoveredSwatch = -1;
        if (StatusHelpId != -1)
            ShowStatusHelp(-1);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SymEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled before the settings test below, so that records are freed even when no design is
    // open.
    if (message == WM_DESTROY) {
        FreeEntry(window);
        return 0;
    }
    if (!Settings())
        return DefWindowProcA(window, message, wParam, lParam);
    SwatchEntry* entry = EntryOf(window);
    switch (message) {
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        ListMenuOpen = 0;
        ClearHoverHighlight();
        if (entry)
            ClickTile(window, entry);
        return 0;
    case WM_MOUSEMOVE:
        ClearHoverHighlight();
        [[fallthrough]];
    // A button release takes the hover path too, but TrackSwatchMouse ignores every message except
    // WM_MOUSEMOVE.
    case WM_LBUTTONUP:
        if (entry)
            HoverTile(entry, message, lParam, window);
        return 0;
    case WM_LBUTTONDBLCLK:
        EditTileColor(window, entry);
        return 0;
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE))
            PaintTile(window);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Holds are not counted: one release ends them, however many calls came before.
void HoldSwatchBarRebuilds()
{
    RebuildsHeld = true;
}

void ReleaseSwatchBarRebuilds()
{
    // Cleared before rebuilding; otherwise DeferRebuild would put the rebuild off once more.
    RebuildsHeld = false;
    if (!RebuildOwed)
        return;
    RebuildOwed = false;
    if (SwatchListMode == kCustomMaterials)
        RebuildCustomSwatchList();
    else
        RebuildSwatchBar();
}

void RebuildSwatchBar()
{
    HWND bar = SwatchBarWindow;
    if (!bar || DeferRebuild())
        return;
    const bool visible = EmptyBar(bar);
    int32_t first = 0;
    int32_t count = 0;
    int16_t kind = ColorEntry;
    switch (SwatchListMode) {
    case kColorCategories:
        // A category is a run of 12 consecutive colour slots; a first slot of 24 shows slots 24 to
        // 35.
        first = SwatchListState.colorCategoryFirst;
        count = 12;
        break;
    case kMaterialLibrary:
        first = SwatchListState.materialFirst;
        count = SwatchListState.materialCount;
        kind = LibraryMaterialEntry;
        break;
    case kColorRamp:
        // Values run from 1 so that a tile's ramp step equals its entry number, which ColorOfTile
        // uses for this mode.
        first = 1;
        count = 45;
        break;
    default:
        break;
    }
    int32_t y = -1;
    for (int32_t i = 0; i < count; ++i) {
        CreateSwatchEntry(bar, first + i, y, i + 1, kind);
        y += kSwatchPitch;
        ++BarScrollState.entryCount;
    }
    // The range is what does not fit: 45 tiles in a client height of 600 give 45 * 93 - 600 - 1 =
    // 3584. A list that fits gives a negative number, raised to 1.
    SettleScroll(bar, std::max(BarScrollState.entryCount * kSwatchPitch - ClientHeight(bar) - 1, 1));
    DrawHeaderOnFrame();
    if (visible)
        ShowWindow(bar, SW_SHOWNA);
}

void RebuildCustomSwatchList()
{
    if (!ProgramFolder || !SwatchBarWindow || DeferRebuild())
        return;
    HWND bar = SwatchBarWindow;
    char folder[kSwatchPathSize];
    const int n = std::snprintf(folder, sizeof folder, "%s\\Custom", HostTextureFolder);
    const bool visible = EmptyBar(bar);
    if (!CurrentDocument || !ActiveImageView || n <= 0 || static_cast<size_t>(n) >= sizeof folder)
        return;
    char pattern[kSwatchPathSize];
    int32_t y = -1;
    if (std::snprintf(pattern, sizeof pattern, "%s\\*.QTI", folder) < static_cast<int>(sizeof pattern)) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(pattern, &found);
        // The first match comes from FindFirstFileA, so it is handled before FindNextFileA is
        // called. The continue statements below still advance the search.
        for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
            if (!found.cFileName[0])
                continue;
            char description[kSwatchPathSize];
            const int length = std::snprintf(description, sizeof description, "%s\\%s", folder, found.cFileName);
            // A name that does not fit beside the folder is left out.
            if (length <= 0 || static_cast<size_t>(length) >= sizeof description)
                continue;
            char preview[kSwatchPathSize] = "";
            if (length > 4) {
                std::memcpy(preview, description, static_cast<size_t>(length) + 1);
                // The preview has the description's name with the last three letters replaced:
                // Oak.QTI looks for Oak.QSG. Without such a file the path is emptied, and the tile
                // gets no picture.
                std::memcpy(preview + length - 3, "QSG", 3);
                if (GetFileAttributesA(preview) == INVALID_FILE_ATTRIBUTES)
                    preview[0] = '\0';
            }
            CreateCustomSwatchEntry(bar, preview, description, y, BarScrollState.entryCount + 1,
                                    CustomMaterialEntry);
            y += kSwatchPitch;
            ++BarScrollState.entryCount;
        }
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
    const int16_t maximum = static_cast<int16_t>(BarScrollState.entryCount * kSwatchPitch - ClientHeight(bar) - 1);
    // A list that fits gets 0 here; ScrollBar and RepeatScrollColumn both treat it as nothing to
    // scroll.
    SettleScroll(bar, maximum < 1 ? 0 : maximum);
    InvalidateRect(bar, nullptr, TRUE);
    DrawHeaderOnFrame();
    if (visible)
        ShowWindow(bar, SW_SHOWNA);
}

HWND CreateSwatchEntry(HWND bar, int32_t value, int32_t y, int32_t entryNumber, int16_t kind)
{
    SwatchEntry* entry = nullptr;
    HWND tile = MakeTile(bar, y, entryNumber, kind, &entry);
    if (!tile)
        return nullptr;
    // The cursor belongs to the window class, so this changes it for all tiles, not just the new
    // one.
    if (HCURSOR finger = FindCursor("Finger3D"))
        SetClassLongPtrA(tile, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(finger));
    if (entry) {
        if (kind == ColorEntry)
            entry->colorSlot = value;
        else
            entry->textureId = value;
    }
    return tile;
}

HWND CreateCustomSwatchEntry(HWND bar, const char* previewPath, const char* descriptionPath, int32_t y,
                             int32_t entryNumber, int16_t kind)
{
    SwatchEntry* entry = nullptr;
    HWND tile = MakeTile(bar, y, entryNumber, kind, &entry);
    // Covers a missing window and a missing record alike; the result is null in the first case and
    // a bare tile in the second.
    if (!entry)
        return tile;
    entry->previewPath = CopyText(previewPath);
    entry->descriptionPath = CopyText(descriptionPath);
    const char* ini = descriptionPath ? descriptionPath : "";
    // Missing keys fall back to source 0, 100 percent and 255 per channel, which times 257 is full
    // 16-bit white.
    entry->textureId = static_cast<int32_t>(GetPrivateProfileIntA("Custom", "Source", 0, ini));
    entry->scales[0] = static_cast<int16_t>(GetPrivateProfileIntA("Size", "Width", 100, ini));
    entry->scales[1] = static_cast<int16_t>(GetPrivateProfileIntA("Size", "Height", 100, ini));
    const char* channels[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i)
        entry->color[i] = static_cast<uint16_t>(GetPrivateProfileIntA("Color", channels[i], 255, ini) * 257);
    return tile;
}

HWND CreateTextSwatchEntry(HWND bar, const char* first, const char* second, const char* third, int32_t y,
                           int32_t entryNumber, int16_t kind)
{
    SwatchEntry* entry = nullptr;
    HWND tile = MakeTile(bar, y, entryNumber, kind, &entry);
    if (!tile)
        return nullptr;
    if (HCURSOR drag = FindCursor("FingerDrag"))
        SetClassLongPtrA(tile, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(drag));
    if (entry) {
        entry->previewPath = CopyText(first);
        entry->secondText = CopyText(second);
        entry->descriptionPath = CopyText(third);
    }
    return tile;
}

void DestroySwatchEntries(HWND window)
{
    // The first child is fetched afresh each time, because the window just destroyed can no longer
    // lead to its sibling.
    while (HWND child = GetWindow(window, GW_CHILD))
        DestroyWindow(child);
}

void TrackSwatchMouse(intptr_t value, HWND tile, UINT message, LPARAM position)
{
    if (message != WM_MOUSEMOVE)
        return;
    if (SwatchListMode == kColorRamp) {
        if (StatusHelpId != -1)
            ShowStatusHelp(-1);
        return;
    }
    // Mouse moves within one tile stop here, which saves reading the description file again for
    // each of them.
    if (value == LastHoveredSwatch)
        return;
    LastHoveredSwatch = value;
    if (SwatchListMode == kColorCategories) {
        std::snprintf(StatusHoverText, sizeof StatusHoverText, "%s",
                      TranslateText("Double-click to edit color or click to apply color"));
    } else {
        StatusHelpId = -1;
        char description[kSwatchPathSize] = "";
        if (SwatchListMode == kMaterialLibrary) {
            GetTextureInfoPath(static_cast<int32_t>(value), description);
        } else {
            const auto* entry = reinterpret_cast<const SwatchEntry*>(value);
            if (entry && entry->descriptionPath)
                std::snprintf(description, sizeof description, "%s", entry->descriptionPath);
        }
        StatusHoverText[0] = '\0';
        if (description[0]) {
            char name[251] = "";
            // The default "Done" marks a file without a name, so the hover text stays empty; a
            // material really named Done is treated the same way.
            GetPrivateProfileStringA("Description", "Name", "Done", name, sizeof name, description);
            if (std::strcmp(name, "Done") != 0)
                std::snprintf(StatusHoverText, sizeof StatusHoverText, "%s", name);
        }
    }
    StatusHoverSecondLine[0] = '\0';
    ShowStatusHelp(-4);
}

// Steps 1 to 25 raise the saturation at full brightness, from pale to pure hue; later steps keep
// it saturated and darken it. Step 10 has saturation 25700 of 65535, and step 26 has value 62965.
uint32_t GetRampColor(int32_t step)
{
    const DesignSettings* s = Settings();
    if (!s)
        return 0;
    Hsv16 hsv = {};
    hsv.hue = static_cast<uint16_t>(s->rampHue * 257);
    if (step >= 1 && step <= 25) {
        hsv.saturation = static_cast<uint16_t>(step * 10 * 257);
        hsv.value = 65535;
    } else {
        hsv.saturation = 65535;
        hsv.value = static_cast<uint16_t>(65535 - (step - 25) * 10 * 257);
    }
    Rgb16 rgb = {};
    ConvertHsvToRgb(&hsv, &rgb);
    // Dividing by 257 undoes the widening to 16 bits; red goes into the low byte, as COLORREF
    // wants.
    return static_cast<uint32_t>(rgb.red / 257) | static_cast<uint32_t>(rgb.green / 257) << 8 |
           static_cast<uint32_t>(rgb.blue / 257) << 16;
}

// Changes the saved numbers and moves no tiles; the next rebuild applies them in SettleScroll.
void ResetSwatchBarScroll()
{
    for (SwatchModeState& state : SwatchListState.modes)
        state.scrollPosition = 0;
    BarScrollState.position = 0;
}

bool IsSwatchListId(int32_t id)
{
    return id == IDM_LIST_COLOR_CATEGORIES || id == IDM_LIST_MATERIAL_LIBRARY || id == IDM_LIST_COLOR_RAMP ||
           id == IDM_LIST_CUSTOM_MATERIALS;
}
