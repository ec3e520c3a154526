/*
 * Turns Backspace, Delete and the arrow keys into commands that walk the layers of the current
 * document, followed by a redraw and a stored undo state. Deleting makes a list pass and then an
 * object pass. Nudging relies on the shared ObjectNudged flag to learn whether the walk moved
 * something.
 */
#include "framework/editing_keys.h"

#include "base/language.h"
#include "framework/document.h"
#include "framework/frame_requests.h"
#include "framework/tool_palettes.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/undo_ring.h"

namespace {

// The high bit is set while the key is down; the mask drops the other bits.
bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

void DeleteSelection()
{
    DocumentRecord* document = CurrentDocument;
    ApplyListCommandToLayers(document->firstLayer, ListDelete, NoArgument());
    ApplyCommandToLayers(document->firstLayer, 0, CommandDelete, NoArgument());
    ModelAsks.InvalidateImageView();
    FrameAsks.DiscardTemporaryObject();
    StoreUndoState(TranslateText("Delete"));
}

// Moves the selection one step; only a move that happened is kept as a step.
void Nudge(int32_t code, const char* label)
{
    DocumentRecord* document = CurrentDocument;
    // The flag is global and may still be set from the last nudge, so it is cleared before the
    // walk that can set it.
    ObjectNudged = 0;
    ApplyCommandToLayers(document->firstLayer, 1, code, PointerArgument(document->settings));
    if (!ObjectNudged)
        return;
    ModelAsks.InvalidateImageView();
    StoreUndoState(TranslateText(label));
}

// Left and right with Shift or Ctrl only redraw.
void SideKey(int32_t code, const char* label)
{
    if (Held(VK_SHIFT) || Held(VK_CONTROL))
        ModelAsks.InvalidateImageView();
    else
        Nudge(code, label);
}

} // namespace

void HandleEditingKey(WPARAM key, LPARAM)
{
    // Comes before the document test, so the highlight goes even when no document is open.
    ClearHoverHighlight();
    if (!CurrentDocument)
        return;
    switch (key) {
    case VK_BACK:
    case VK_DELETE: DeleteSelection(); break;
    case VK_UP: Nudge(CommandNudgeUp, "Nudge Up"); break;
    case VK_DOWN: Nudge(CommandNudgeDown, "Nudge Down"); break;
    case VK_LEFT: SideKey(CommandNudgeLeft, "Nudge Left"); break;
    case VK_RIGHT: SideKey(CommandNudgeRight, "Nudge Right"); break;
    default: break;
    }
}
