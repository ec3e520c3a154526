/*
 * Runs the toolbar strip: it finds the button under a point, tracks presses, draws hover frames
 * and switches the list shown in the swatch bar. A click either changes CurrentListId and rebuilds
 * the swatch bar at once, or is tracked until release and then sent to the frame as WM_COMMAND.
 * The list menu and the hue stepper end in the same rebuild and show calls. CurrentListId,
 * SwatchListMode and SwatchListState carry the choice between these steps, so they must be set
 * before the bar is rebuilt. Hover state is shared with the other windows through HoverFrameWindow
 * and HoverFrameRect.
 */
#include "framework/toolbar.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_window.h"
#include "framework/list_header.h"
#include "framework/option_strip.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/window_classes.h"
#include "model/draw_utils.h"

LRESULT CALLBACK ToolbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    switch (message) {
    case WM_CREATE: {
        // The strip lives as long as the frame, and its font with it.
        SelectBarFont(window, false, TA_BASELINE | TA_CENTER);
        // Zero lets window creation go on; -1 would destroy the window.
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty pair validates the update region, so WM_PAINT does not keep coming back, and
        // gives the background its chance to be erased.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        break;
    }
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        ClearHoverHighlight();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

namespace {

// State 2 is used while the category menu is open and 0 once it is cancelled or a hue step is
// over.
void RedrawListHeader(int state)
{
    if (!FrameWindow)
        return;
    if (HDC dc = GetDC(FrameWindow)) {
        DrawListHeader(dc, state);
        ReleaseDC(FrameWindow, dc);
    }
}

struct CategoryItem {
    const char* text;   // null: a separator
    // Serves both as the menu command id and as the value stored in SwatchListState. It must not
    // be 0 for a text item, because TrackPopupMenu returns 0 for a cancelled menu.
    int32_t first;
    // Only the material branch of TakeCategory reads this, so the colour entries leave it 0.
    int32_t count;
};

// The first entry is stored as 0 but carries id 1 here; TakeCategory and ShowListCategoryMenu
// convert between the two.
const CategoryItem kColorCategoryItems[] = {
    {"Winter Colors", 1, 0}, {"Spring Colors", 12, 0}, {"Summer Colors", 24, 0},
    {"Fall Colors", 36, 0},  {nullptr, 0, 0},          {"Contemporary", 48, 0},
    {"Gray Tones", 60, 0},
};

const CategoryItem kMaterialCategories[] = {
    {"Brick", 850, 66},   {"Siding", 1300, 48},     {"Stone", 1350, 42},    {"Stucco", 1400, 9},
    {"Block", 800, 23},   {nullptr, 0, 0},          {"Carpet", 1900, 56},   {"Tile", 2050, 102},
    {"Fabric", 1700, 135}, {nullptr, 0, 0},         {"Wall Covering", 1600, 31}, {nullptr, 0, 0},
    {"Wood", 2200, 48},   {"Wood Deck", 2300, 45},  {nullptr, 0, 0},        {"Mulch", 1100, 30},
    {"Gravel", 2000, 15}, {nullptr, 0, 0},          {"Paver Brick", 1200, 16}, {"Concrete", 950, 6},
    {nullptr, 0, 0},      {"Roofing", 1250, 36},    {nullptr, 0, 0},        {"Grass", 1150, 21},
    {"Sky", 1550, 2},
};

template <size_t N>
void AppendItems(HMENU menu, const CategoryItem (&items)[N], int32_t checked)
{
    for (const CategoryItem& item : items) {
        if (!item.text)
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuA(menu, MF_STRING | (item.first == checked ? MF_CHECKED : 0),
                        static_cast<UINT_PTR>(item.first), TranslateText(item.text));
    }
}

// Takes the chosen category into the list's state; true when the list is
// to be shown.
bool TakeCategory(int32_t chosen)
{
    if (CurrentListId == IDM_LIST_COLOR_CATEGORIES) {
        // Winter Colors comes in as 1 and is stored as 0, while Spring Colors stays 12.
        const int32_t slot = chosen == 1 ? 0 : chosen;
        if (slot != SwatchListState.colorCategoryFirst) {
            SwatchListState.colorCategoryFirst = slot;
            // A new category drops the old one's saved state; choosing the same category again
            // keeps it. This must happen before ShowChosenList reads the selected entry.
            SwatchListState.modes[0] = {0, -1};
        }
        return true;
    }
    for (const CategoryItem& item : kMaterialCategories) {
        // Separators share first 0 and are skipped, so they can never match a choice.
        if (!item.text || item.first != chosen)
            continue;
        if (chosen != SwatchListState.materialFirst) {
            SwatchListState.materialFirst = chosen;
            SwatchListState.modes[1] = {0, -1};
            CurrentListId = IDM_LIST_MATERIAL_LIBRARY;
            SwatchListState.materialCount = item.count;
        }
        return true;
    }
    return false;
}

// Maps CurrentListId to the swatch mode, restores that mode's selected entry and rebuilds the bar.
// Any other list id leaves the bar and its mode untouched.
void ShowChosenList()
{
    switch (CurrentListId) {
    case IDM_LIST_COLOR_CATEGORIES: SwatchListMode = kColorCategories; break;
    case IDM_LIST_MATERIAL_LIBRARY: SwatchListMode = kMaterialLibrary; break;
    case IDM_LIST_CUSTOM_MATERIALS: SwatchListMode = kCustomMaterials; break;
    default: return;
    }
    // Read after SwatchListMode is set, so that the selection belongs to the list about to be
    // shown.
    SelectedBarEntry = CurrentSwatchModeState()->selectedEntry;
    if (SwatchListMode == kCustomMaterials)
        RebuildCustomSwatchList();
    else
        RebuildSwatchBar();
    ShowSwatchBarInPlaceOfStrip();
}

} // namespace

void ShowListCategoryMenu(const RECT* zone)
{
    if (!zone || !CurrentDesignSettings())
        return;
    ListMenuOpen = 1;
    RedrawListHeader(2);
    HMENU menu = CreatePopupMenu();
    if (CurrentListId == IDM_LIST_COLOR_CATEGORIES) {
        const int32_t first = SwatchListState.colorCategoryFirst;
        // A stored 0 is turned back into id 1, otherwise Winter Colors would never get its check
        // mark.
        AppendItems(menu, kColorCategoryItems, first == 0 ? 1 : first);
    } else if (CurrentListId == IDM_LIST_MATERIAL_LIBRARY || CurrentListId == IDM_LIST_CUSTOM_MATERIALS) {
        AppendItems(menu, kMaterialCategories, SwatchListState.materialFirst);
    }
    // The menu hangs from the lower right corner of the zone, right-aligned and overlapping it by
    // one pixel. The zone is in client coordinates of the frame, the menu needs screen ones.
    POINT at = {zone->right, zone->bottom - 1};
    if (FrameWindow)
        ClientToScreen(FrameWindow, &at);
    // TPM_RETURNCMD hands the id back here instead of posting WM_COMMAND. A menu that could not be
    // created gives 0 and ends like a cancelled one.
    const int chosen = menu ? TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTALIGN, at.x, at.y, 0, FrameWindow,
                                             nullptr)
                            : 0;
    if (menu)
        DestroyMenu(menu);
    if (!chosen)
        RedrawListHeader(0);
    else if (TakeCategory(chosen))
        ShowChosenList();
    ListMenuOpen = 0;
}

// One press gives one step, however long the button is held: the wait comes first and the hue
// changes after release, wherever the pointer is then.
void StepRampHue(const RECT* button, int up)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!button || !settings)
        return;
    if (FrameWindow) {
        if (HDC dc = GetDC(FrameWindow)) {
            DrawSunkenFrame(FrameWindow, dc, button);
            ReleaseDC(FrameWindow, dc);
        }
    }
    while (GetMouseButtonState())
        Sleep(10);
    if (CurrentListId == IDM_LIST_COLOR_RAMP) {
        settings->rampHue = StepHue(settings->rampHue, up != 0);
        SwatchListMode = kColorRamp;
        SelectedBarEntry = CurrentSwatchModeState()->selectedEntry;
        RebuildSwatchBar();
        ShowSwatchBarInPlaceOfStrip();
    }
    RedrawListHeader(0);
}

void DrawSunkenFrame(HWND window, HDC dc, const RECT* rectangle)
{
    DrawOneLineFrame(dc, rectangle, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

namespace {

struct ToolbarButton {
    // Tested with all four edges included, unlike PtInRect, which leaves out right and bottom.
    RECT hit;
    int32_t id;
    int32_t bottom;   // of the rectangle handed back
};

const ToolbarButton kToolbarButtons[] = {
    {{535, 2, 568, 35}, IDM_TOOLBAR_5251, 28},
    {{569, 2, 602, 35}, IDM_TOOLBAR_5248, 28},
    {{618, 2, 651, 28}, IDM_DOCUMENT_ONLY, 28},
    {{652, 2, 685, 28}, IDM_SHOW_LIVE_VIEW, 28},
    {{686, 2, 719, 28}, IDM_DOCUMENT_BESIDE_PREVIEW, 28},
    {{720, 2, 753, 28}, IDM_PREVIEW_AWAY, 28},
};

void DrawButtonFrame(HWND window, const RECT* rectangle, bool sunken)
{
    if (HDC dc = GetDC(window)) {
        if (sunken)
            DrawSunkenFrame(window, dc, rectangle);
        else
            DrawRaisedFrame(window, dc, rectangle);
        ReleaseDC(window, dc);
    }
}

} // namespace

// Returns -1 between buttons, for example at x 610. At (540, 32) the first button is hit, as its
// hit area reaches down to 35, but the rectangle handed back ends at 28.
int32_t HitTestToolbarButton(int x, int y, RECT* rectangle)
{
    for (const ToolbarButton& button : kToolbarButtons) {
        const RECT& r = button.hit;
        if (x < r.left || x > r.right || y < r.top || y > r.bottom)
            continue;
        if (rectangle)
            *rectangle = {r.left, r.top, r.right, button.bottom};
        return button.id;
    }
    return -1;
}

// True only when another list has been put in the bar; a command sent to the frame still returns
// false.
bool ClickToolbarButton(HWND window, int x, int y)
{
    RECT button;
    const int32_t id = HitTestToolbarButton(x, y, &button);
    if (id == -1)
        return false;
    if (IsSwatchListId(id)) {
        DrawButtonFrame(window, &button, true);
        // The hover record is dropped directly, since ClearHoverHighlight would also repaint and
        // disturb the sunken frame just drawn.
        HoverFrameWindow = nullptr;
        HoverFrameRect = {};
        if (id == CurrentListId || !SwatchBarWindow)
            return false;
        CurrentListId = id;
        ShowChosenList();
        return true;
    }
    if (TrackButtonPress(window, &button, 0, 0) && FrameWindow && CurrentDocument && ActiveImageView)
        SendMessageA(FrameWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
    return false;
}

// Follows the pointer until release and returns whether it was inside then. With keep set, a
// release inside leaves the frame sunken.
bool TrackButtonPress(HWND window, const RECT* rectangle, int keep, int second)
{
    if (!window || !rectangle)
        return false;
    DrawButtonFrame(window, rectangle, true);
    bool inside = true;
    bool drawnSunken = true;
    while (GetMouseButtonState()) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(window, &p);
        inside = PtInRect(rectangle, p) != 0;
        // Redraws only when the pointer crosses the edge, which avoids flicker at each poll.
        if (inside != drawnSunken) {
            DrawButtonFrame(window, rectangle, inside);
            drawnSunken = inside;
        }
        Sleep(10);
    }
    if ((inside && !keep) || (!inside && keep && second))
        DrawButtonFrame(window, rectangle, false);
    return inside;
}

void HoverToolbarButton(HWND window, int x, int y)
{
    if (!AppActive || !ActiveImageView)
        return;
    RECT button;
    const int32_t id = HitTestToolbarButton(x, y, &button);
    if (id == -1)
        return;
    // Mouse moves within the same button stop here, so the frame and the help text are not redone
    // each time.
    if (HoverFrameWindow == window && EqualRect(&HoverFrameRect, &button))
        return;
    // Must come before the new frame is recorded, because it forgets the stored window and
    // rectangle.
    ClearHoverHighlight();
    DrawButtonFrame(window, &button, id == CurrentListId);
    HoverFrameWindow = window;
    HoverFrameRect = button;
    ShowStatusHelp(id);
}

// Inverting twice restores the pixels, so the same call both sets and removes a mark.
void InvertWindowRect(HWND window, const RECT* rectangle)
{
    if (!window || !rectangle)
        return;
    if (HDC dc = GetDC(window)) {
        InvertRect(dc, rectangle);
        ReleaseDC(window, dc);
    }
}

void MarkToolbarStep(HWND window, int step)
{
    if (step < 1 || step > 5)
        return;
    // Steps are 20 pixels wide with a one-pixel gap: step 1 covers 271 to 291, step 5 covers 355
    // to 375, right edge excluded.
    const int left = 271 + 21 * (step - 1);
    const RECT r = {left, 2, left + 20, 20};
    InvertWindowRect(window, &r);
}
