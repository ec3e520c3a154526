/*
 * Asks the active view for a repaint and puts the palette back on the select tool. Both work
 * through shared window handles, which may be null and are tested before use.
 */
#include "editor/view_redraw.h"

#include <windows.h>

#include "base/command_ids.h"
#include "framework/frame_commands.h"
#include "framework/tool_palettes.h"
#include "model/document_record.h"
#include "model/edit_state.h"
#include "model/view_hooks.h"

uint8_t ImageViewRepaintPending = 0;

namespace {

void SetArrowClassCursor(HWND window)
{
    // The cursor belongs to the window class, so other windows of that class get the arrow too.
    if (window)
        SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
}

} // namespace

void InvalidateImageView()
{
    if (!ActiveImageView)
        return;
    InvalidateRect(ActiveImageView, nullptr, FALSE);
    ImageViewRepaintPending = 1;
}

void ResetToSelectTool(bool force)
{
    if (!force || !CurrentToolButton)
        return;
    HWND select = FindSelectButton();
    if (!select)
        return;
    SetArrowClassCursor(ActiveImageView);
    HWND previous = CurrentToolButton;
    const int16_t previousTool = CurrentToolId;
    // RDW_UPDATENOW paints before the call returns, so the new button and tool id must be in place
    // first.
    CurrentToolButton = select;
    CurrentToolId = ToolSelect;
    RedrawWindow(previous, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RedrawWindow(select, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SetArrowClassCursor(RenderWindow);
    // The walk-through camera tool draws its marker in the view.
    if (previousTool == ToolDeselect)
        InvalidateImageView();
}
