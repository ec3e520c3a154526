// The option strip's entries. No list of this editor makes any, so nothing
// reaches them; they are kept as the strip's operations.
#include <cstdlib>

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_requests.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/placeholders.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"
#include "model/edit_state.h"

namespace {

// One record per entry window, allocated by CreateOptionEntry and freed by the window's
// WM_DESTROY. The texts are released with free, so each must be null or come from malloc or
// calloc.
struct OptionEntry {
    int16_t optionValue;
    int32_t entryNumber;
    char* texts[3];
};

// The record sits in the window's extra bytes at offset 0, so the window class must reserve room
// for a pointer. The result is null until CreateOptionEntry has stored the record, which covers
// messages sent while the window is being created.
OptionEntry* EntryOf(HWND window) { return reinterpret_cast<OptionEntry*>(GetWindowLongPtrA(window, 0)); }

bool IsShapeToolId(int32_t id) { return id >= ToolRectangle && id <= ToolCurve; }

// RDW_UPDATENOW has the window painted before this returns, so callers must set the selection or
// hover state first.
void RedrawNow(HWND window, UINT extra = 0)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | extra);
}

void SelectEntry(HWND window, const OptionEntry* entry)
{
    if (entry->entryNumber == SelectedBarEntry)
        return;
    const int32_t old = SelectedBarEntry;
    // The new number is stored before either redraw because PaintEntry compares against it;
    // otherwise the old entry would be painted as selected again.
    SelectedBarEntry = entry->entryNumber;
    if (old != -1) {
        // The strip knows the old entry by number alone, so its window is searched for among the
        // siblings. RDW_ERASE asks for the background to be cleared, which removes the old
        // selection frame.
        for (HWND sibling = GetWindow(window, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            const OptionEntry* e = EntryOf(sibling);
            if (e && e->entryNumber == old) {
                RedrawNow(sibling, RDW_ERASE);
                break;
            }
        }
    }
    RedrawNow(window);
}

void PaintEntry(HWND window, HDC dc, const OptionEntry* entry)
{
    char picture[MAX_PATH] = {};
    // The buffer starts out empty; if it is still empty after the hook, the branch for framed and
    // shape tools skips the bitmap but still draws a frame.
    OptionEntryPaintHook(entry->optionValue, entry->entryNumber, picture);
    const bool selected = entry->entryNumber == SelectedBarEntry;
    // Lists outside the framed and shape tools show the file's picture with a flat highlight
    // frame; they have no hover look.
    if (!IsFramedToolId(CurrentListId) && !IsShapeToolId(CurrentListId)) {
        FrameAsks.DrawBitmapFile(window, dc, picture);
        if (selected)
            DrawSelectionFrame(window, dc, 0);
        return;
    }
    if (picture[0]) {
        auto* bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, picture, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
        if (bitmap) {
            DrawBitmapAt(dc, bitmap, 1, 0);
            DeleteObject(bitmap);
        }
    }
    RECT r;
    GetClientRect(window, &r);
    // The frame is set in from the client area: a borderless 94 x 94 entry gives left 3, top 2,
    // right 91, bottom 89.
    r.left += 3;
    r.right -= 3;
    r.top += 2;
    r.bottom -= 5;
    // Selection wins over hover, so a selected entry stays sunken under the mouse.
    if (selected)
        DrawSunkenFrame(window, dc, &r);
    else if (HoveredPane == window)
        DrawRaisedFrame(window, dc, &r);
}

} // namespace

// The ranges include both ends and rest on the numeric order of the ids, so renumbering a tool can
// change the answer. The result decides an entry's border, its painting and whether clicks reach
// the hook.
bool IsFramedToolId(int32_t id)
{
    return (id >= ToolHost7000 && id <= ToolHost7002) || (id >= ToolCamera && id <= ToolHost7054) ||
           id == ToolEyeCenterReset || (id >= ToolHost7059 && id <= ToolHost7064) || id == ToolDropper ||
           id == ToolDropperToo || id == ToolHost7101 || id == ToolHost7102 || id == ToolHost7104 ||
           id == ToolHost7106 || id == ToolHost7107 || id == ToolHost7111 ||
           (id >= ToolHost7205 && id <= ToolHost7207) || (id >= ToolFinger3D && id <= ToolHost7308) ||
           id == ToolHost7400 || id == ToolFinger || id == ToolChopper || id == ToolEyeBlink ||
           (id >= ToolHost7509 && id <= ToolInvisibleToo) || (id >= ToolHost7600 && id <= ToolHost7605);
}

HWND CreateOptionEntry(HWND strip, int32_t index, int32_t y, int32_t entryNumber, int16_t optionValue)
{
    (void)index;
    if (!strip || IsShapeToolId(CurrentListId))
        return nullptr;
    // Framed tools get no window border because PaintEntry draws their frame itself.
    const DWORD style = WS_CHILD | WS_VISIBLE | (IsFramedToolId(CurrentListId) ? 0 : WS_BORDER);
    // An x of -1 puts the leftmost column, where a border would be, outside the strip. For a child
    // window the menu argument carries its id, here the entry number.
    HWND entry = CreateWindowExA(0, "PopEntryClass", "", style, -1, y, 94, 94, strip,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(entryNumber)), ProgramInstance,
                                 nullptr);
    if (!entry)
        return nullptr;
    auto* record = static_cast<OptionEntry*>(std::calloc(1, sizeof(OptionEntry)));
    if (!record) {
        // An entry without a record would be useless, so the window goes too; its WM_DESTROY copes
        // with the null record.
        DestroyWindow(entry);
        return nullptr;
    }
    record->optionValue = optionValue;
    record->entryNumber = entryNumber;
    // From here on the window owns the record, and DestroyWindow is enough to release both.
    SetWindowLongPtrA(entry, 0, reinterpret_cast<LONG_PTR>(record));
    return entry;
}

void OptionEntryClick(HWND window, int32_t entryNumber, UINT message, LPARAM position)
{
    (void)message;
    (void)position;
    const OptionEntry* entry = window ? EntryOf(window) : nullptr;
    if (!CurrentDesignSettings() || !entry)
        return;
    // The hook hears of clicks for framed and shape tool lists; for other lists a click ends here.
    if (IsFramedToolId(CurrentListId) || IsShapeToolId(CurrentListId))
        OptionEntryClickHook(CurrentListId, entry->optionValue, entryNumber, 5.0f);
}

void SelectOptionTool(int32_t toolId)
{
    // Pressing the current tool again, or an id of neither kind, does nothing.
    if (toolId == CurrentToolId || (!IsFramedToolId(toolId) && !IsShapeToolId(toolId)))
        return;
    PressToolButton(static_cast<int16_t>(toolId));
    // CurrentToolId is read after the press, so the cursor follows the tool that is current by
    // then.
    SetToolCursor(CurrentToolId);
}

void AnimateDropRectangle(int startX, int startY, int endX, int endY, const RECT* rectangle)
{
    HDC screen = GetDC(nullptr);
    if (!screen || !rectangle) {
        if (screen)
            ReleaseDC(nullptr, screen);
        return;
    }
    // With R2_NOTXORPEN, drawing the same outline twice restores the pixels beneath it, so no copy
    // of the screen is needed.
    const int mode = SetROP2(screen, R2_NOTXORPEN);
    HGDIOBJ oldPen = SelectObject(screen, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(screen, GetStockObject(NULL_BRUSH));
    const int width = rectangle->right - rectangle->left;
    const int height = rectangle->bottom - rectangle->top;
    constexpr int kSteps = 30;
    RECT drawn = {};
    for (int i = 0; i <= kSteps; ++i) {
        const int cx = startX + (endX - startX) * i / kSteps;
        const int cy = startY + (endY - startY) * i / kSteps;
        // Position and size run linearly over 30 steps. With a width of 194, step 15 gives w = 44
        // + 150 * 15 / 30 = 119; around cx = 150 the outline runs from 91 to 210.
        const int w = 44 + (width - 44) * i / kSteps;
        const int h = 44 + (height - 44) * i / kSteps;
        // The previous outline is erased before the next is drawn. The pass at i = 30 just erases
        // and leaves, so 30 outlines are shown and the screen ends as it was; the sleeps block the
        // calling thread for about 390 ms.
        if (i > 0)
            Rectangle(screen, drawn.left, drawn.top, drawn.right, drawn.bottom);
        if (i == kSteps)
            break;
        drawn = {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
        Rectangle(screen, drawn.left, drawn.top, drawn.right, drawn.bottom);
        Sleep(13);
    }
    // The old objects and drawing mode go back before the context is released.
    SelectObject(screen, oldBrush);
    SelectObject(screen, oldPen);
    SetROP2(screen, mode);
    ReleaseDC(nullptr, screen);
}

void RepeatScrollOptionStrip(int direction)
{
    if (!OptionListWindow || BarScrollState.entryCount == 0)
        return;
    // The scroll helper returns the new position, which is kept as the start of the next scroll.
    BarScrollState.position = RepeatScrollColumn(OptionListWindow, direction, BarScrollState.position);
}

LRESULT CALLBACK PopEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The record goes with the window, document or not.
    if (message == WM_DESTROY) {
        if (OptionEntry* entry = EntryOf(window)) {
            for (char* text : entry->texts)
                std::free(text);
            std::free(entry);
        }
        // Clearing the slot makes later messages to this window find no record and go to
        // DefWindowProcA, instead of using freed memory.
        SetWindowLongPtrA(window, 0, 0);
        if (HoveredPane == window)
            HoveredPane = nullptr;
        return 0;
    }
    OptionEntry* entry = EntryOf(window);
    // Without settings or a record even WM_PAINT goes to the default procedure, which validates
    // the window so that paint messages do not keep coming.
    if (!CurrentDesignSettings() || !entry)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        if (AppActive && ActiveImageView && HoveredPane != window) {
            // The old highlight is cleared while HoveredPane still names its window; the new one
            // is set before the redraw that shows it.
            ClearHoverHighlight();
            HoveredPane = window;
            RedrawNow(window);
        }
        return 0;
    case WM_LBUTTONDOWN:
        ListMenuOpen = 0;
        // The list's tool is pressed before the entry is selected and the hook is called, so the
        // hook runs after both changes.
        SelectOptionTool(CurrentListId);
        SelectEntry(window, entry);
        OptionEntryClick(window, entry->entryNumber, message, lParam);
        // A click marks the design modified even when the entry was already selected.
        CurrentDesignSettings()->modified = 1;
        return 0;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintEntry(window, dc, entry);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
