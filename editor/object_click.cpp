/*
 * Turns a mouse press in a view into a selection change, a context menu or a tool drag.
 * HandleViewObjectClick runs the whole path: for the select tool, SelectToolClick searches,
 * selects and answers whether a drag follows, while another tool clears the selection and goes
 * straight to its drag. A right press can branch off to a menu, whose command goes to the frame
 * window or, for the two editing levels, is applied on the spot. DragPick, SelectionViewBox and
 * SelectionBox are filled before RunToolDrag is called, and the readout is refreshed at the end.
 */
#include "editor/object_click.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/object_kinds.h"
#include "base/program_handles.h"
#include "editor/editor_requests.h"
#include "editor/image_view.h"
#include "editor/offscreen_requests.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/temporary_object.h"
#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/tool_palettes.h"
#include "framework/units_zoom.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/object_tree.h"
#include "model/view_hooks.h"

PickResult DragPick = {};
ViewBounds SelectionViewBox = {};
ModelBox SelectionBox = {};
float SelectionSize[3] = {0, 0, 0};

namespace {

// These two ids are handled by ShowObjectMenu itself and are not sent to the frame as commands.
constexpr UINT kObjectLevelEditing = 10048;
constexpr UINT kPointLevelEditing = 10049;

void DeselectAll(DocumentRecord* document) { SetSelectionOnAllLayers(document->firstLayer, 2, 1); }

// A hit on a member of nested groups stands for the outermost group; an ungrouped object stands
// for itself.
DesignObject* GroupOf(DesignObject* object)
{
    DesignObject* group = FindOutermostGroup(object);
    return group ? group : object;
}

// The selection after a point or segment hit, by the object's kind.
void FollowPointSelection(DesignObject* object, int16_t mode, bool segment)
{
    // A region that is not under point-level editing is selected whole after a point hit.
    // Two-point lines are left out of this branch.
    if (IsShapedPaintRegion(object) && object->subKind != kSubKindTwoPointLine &&
        !UsesPointLevelEditing(CurrentToolId, object)) {
        // Mode 3, a press with Shift, leaves the whole-object selection as it is.
        if (mode == 1)
            SetObjectSelection(object, 1, 1);
    } else if (object->kind == KindRoofPanel) {
        // The panel's first child takes the selection, not the panel; a panel without children
        // changes nothing here.
        if (mode == 1 && object->firstChild)
            SetObjectSelection(object->firstChild, 1, 1);
    } else if (object->kind == KindWallFixture || object->kind == KindText || object->kind == KindText2) {
        SetObjectSelection(object, mode, 1);
    } else if (object->kind == KindHost58) {
        SetObjectSelection(object, mode, 1);
        // Only a point hit draws the inverted outline, so a segment hit changes the selection
        // alone.
        if (!segment)
            DrawObjectOutlineInverted(object);
    }
}

// The select tool's share of a press; true when it starts a drag.
bool SelectToolClick(DocumentRecord* document, PickResult* pick, int16_t mode, bool shift, UINT message)
{
    static const int16_t openingKinds[] = {KindDoor, KindWindow, KindWallFixture, KindDeckSteps};
    LayerRecord* first = document->firstLayer;
    // Up to three searches share one pick and stop at the first that succeeds. The opening kinds
    // go first, so a door wins over other objects found at the same point; the last two searches
    // have no list of kinds.
    if (!FindObjectAtPoint(first, pick, 0, openingKinds, 4) && !FindObjectAtPoint(first, pick, 1, nullptr, 0))
        FindObjectAtPoint(first, pick, 0, nullptr, 0);
    DesignObject* object = pick->object;
    // A press on a handle acts on the present selection, so the drag starts with nothing selected
    // or cleared.
    if (pick->boxHandleHit || pick->materialHandle)
        return true;
    if (pick->insideHit && object) {
        const bool selected = IsObjectSelected(object);
        // Pressing an unselected object without Shift replaces the selection; with Shift the
        // others stay selected.
        if (!shift && !selected)
            DeselectAll(document);
        // The press that selects does not drag. Only a later press without Shift, on an object
        // already selected, falls through to the drag and takes the whole selection along.
        if (!selected || shift) {
            SetObjectSelection(GroupOf(object), mode, 1);
            return false;
        }
        return true;
    }
    if ((pick->pointHit || pick->segmentHit) && object) {
        // A segment counts as selected only when both its end points are, a point hit when its one
        // point is.
        const bool selected = pick->segmentHit
                                  ? pick->firstPoint->selected && pick->secondPoint && pick->secondPoint->selected
                                  : pick->firstPoint && pick->firstPoint->selected;
        if (!shift && !selected)
            DeselectAll(document);
        if (!selected || shift) {
            // A segment hit that lacks its second point is handled as a hit on the first point.
            if (pick->segmentHit && pick->secondPoint)
                SelectPickedSegment(pick->firstPoint, pick->secondPoint, object, mode, 1);
            else
                SelectPickedPoint(pick->firstPoint, object, mode, 1);
            FollowPointSelection(object, mode, pick->segmentHit != 0);
            return false;
        }
        return true;
    }
    // Only a left press starts the marquee. A right press on empty space keeps the selection and
    // returns false below, so the menu can act on what is selected.
    if (!pick->hit && message == WM_LBUTTONDOWN) {
        if (!shift)
            DeselectAll(document);
        // A press on empty space starts the select tool's marquee.
        return true;
    }
    return false;
}

// Fills SelectionSize from the corner box of the layers, converted to the design's length unit.
void StoreSelectionSize(DocumentRecord* document)
{
    ModelBox box = EmptyModelBox();
    AccumulateLayersCornerBox(document->firstLayer, 1, &box, 0);
    // One limit outside the 30000 range makes all three sizes 0. The test is written as a negated
    // "all within", so a NaN limit counts as empty too.
    const bool empty = !(box.minX > -30000.0f && box.maxX < 30000.0f && box.minY > -30000.0f &&
                         box.maxY < 30000.0f && box.minZ > -30000.0f && box.maxZ < 30000.0f);
    const float extents[3] = {box.maxX - box.minX, box.maxY - box.minY, box.maxZ - box.minZ};
    for (int i = 0; i < 3; ++i)
        SelectionSize[i] = empty ? 0.0f : ConvertDrawingUnitsToLength(extents[i], document->settings, 1);
}

// Appends one translated item. With the same id as first, last and checked item, the radio mark
// touches no neighbour, so callers mark the item that applies and leave the rest alone.
void AppendItem(HMENU menu, UINT id, const char* text, bool grey = false, bool radio = false)
{
    AppendMenuA(menu, MF_STRING | (grey ? MF_GRAYED : 0u), id, TranslateText(text));
    if (radio)
        CheckMenuRadioItem(menu, id, id, id, MF_BYCOMMAND);
}

void AppendSeparator(HMENU menu) { AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); }

// TPM_RETURNCMD makes the call return the chosen id instead of sending a command; 0 means the menu
// was closed without a choice. The position must be in screen coordinates, which GetCursorPos
// gives.
UINT TrackMenu(HMENU menu)
{
    POINT at;
    GetCursorPos(&at);
    return static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, FrameWindow,
                                            nullptr));
}

void ShowObjectMenu(DesignObject* object)
{
    if (!FrameWindow)
        return;
    HMENU menu = BuildObjectMenu(object);
    if (!menu)
        return;
    const UINT chosen = TrackMenu(menu);
    // This also destroys the attached submenus. Only the id is needed from here on.
    DestroyMenu(menu);
    if (chosen == kObjectLevelEditing || chosen == kPointLevelEditing) {
        // The level changes between a deselect and a reselect, so the selection comes off under
        // the old level and goes back on under the new one.
        SetObjectSelection(object, 2, 0);
        object->pointLevel = chosen == kPointLevelEditing ? 1 : 0;
        SetObjectSelection(object, 1, 0);
        InvalidateImageView();
    } else if (chosen != 0) {
        SendMessageA(FrameWindow, WM_COMMAND, chosen, 0);
    }
}

void ShowEmptySpaceMenu()
{
    if (!FrameWindow)
        return;
    HMENU menu = BuildEmptySpaceMenu();
    if (!menu)
        return;
    const UINT chosen = TrackMenu(menu);
    DestroyMenu(menu);
    if (chosen == IDM_COPY || chosen == IDM_PASTE || chosen == IDM_CLEAR_SELECTION ||
        (chosen >= IDM_MODE_COLOR && chosen <= IDM_MODE_MATERIAL))
        SendMessageA(FrameWindow, WM_COMMAND, chosen, 0);
}

// The summary must be reset before gathering, or values from the previous selection would remain
// in it. The document's settings must not be null.
void RefreshReadout(DocumentRecord* document)
{
    ResetReadoutSummary(document->settings, &document->settings->readoutSummary);
    ApplyListCommandToLayers(document->firstLayer, CommandGatherReadouts,
                             PointerArgument(document->settings));
    ShowReadoutSummary(&document->settings->readoutSummary);
}

} // namespace

// The result becomes the document's temporaryObjectState. The -1 for other tools matters after the
// drag: a state still below 0 makes HandleViewObjectClick discard the temporary object.
int16_t TemporaryObjectKindForTool(int16_t tool)
{
    switch (tool) {
    case ToolSelect: return 7;
    case ToolRectangle: return 13;
    case ToolOval: return 14;
    case ToolPolygon: return 15;
    case ToolMultigon: return 16;
    case ToolCurve: return 19;
    case ToolRotate: return 11;
    case ToolSelectAlike: return 8;
    case ToolRotate3D: case ToolFoot: case ToolDropper: case ToolDropperToo: return 20;
    case ToolFinger3D: case ToolFinger3DToo: return 21;
    default: return -1;
    }
}

// Returns null when no menu can be created and an empty menu for a null object.
HMENU BuildObjectMenu(const DesignObject* object)
{
    HMENU menu = CreatePopupMenu();
    if (!menu || !object)
        return menu;
    const int32_t paint = object->paintKind;
    const bool replicate = paint == PaintReplicate;
    // Replicate and material regions get both stacking commands greyed.
    const bool stackFixed = replicate || paint == PaintMaterial;
    AppendItem(menu, IDM_COPY, "Copy");
    AppendItem(menu, IDM_PASTE, "Paste");
    AppendSeparator(menu);
    AppendItem(menu, IDM_CLEAR, "Clear");
    AppendSeparator(menu);
    AppendItem(menu, IDM_MOVE, "Move...");
    AppendItem(menu, IDM_ROTATE, "Rotate...", replicate);
    AppendSeparator(menu);
    AppendItem(menu, IDM_BRING_TO_FRONT, "Bring to Front", stackFixed);
    AppendItem(menu, IDM_SEND_TO_BACK, "Send to Back", stackFixed);
    AppendSeparator(menu);
    AppendItem(menu, kObjectLevelEditing, "Object-Level Editing", false, object->pointLevel == 0);
    AppendItem(menu, kPointLevelEditing, "Point-Level Editing", false, object->pointLevel != 0);
    AppendSeparator(menu);
    HMENU convert = CreatePopupMenu();
    if (convert) {
        // The region's present paint kind is greyed, since converting to it would change nothing.
        AppendItem(convert, IDM_CONVERT_TO_COLOR, "Color Object", paint == PaintColor);
        AppendItem(convert, IDM_CONVERT_TO_FILL, "Fill Object", paint == PaintFill);
        AppendItem(convert, IDM_CONVERT_TO_REPLICATE, "Replication Object", paint == PaintReplicate);
        AppendItem(convert, IDM_CONVERT_TO_MATERIAL, "Material Object", paint == PaintMaterial);
        // Attaching the submenu hands it to the parent, which destroys it along with itself.
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(convert), TranslateText("Convert To"));
    }
    if (replicate) {
        AppendSeparator(menu);
        AppendItem(menu, IDM_FLIP_REPLICA_HORIZONTAL, "Flip Captured Area Horizontally");
        AppendItem(menu, IDM_FLIP_REPLICA_VERTICAL, "Flip Captured Area Vertically");
        AppendItem(menu, IDM_RECAPTURE, "Recapture Image");
    } else if (paint == PaintMaterial) {
        AppendSeparator(menu);
        // Available only while exactly one paint region is selected; the angle command below has
        // no such limit.
        AppendItem(menu, IDM_CHANGE_MATERIAL_SCALES, "Change Material Scales...", CountSelectedPaintRegions() != 1);
        AppendItem(menu, IDM_CHANGE_PERSPECTIVE_ANGLE, "Change Perspective Angle...");
        AppendItem(menu, IDM_TOGGLE_MATERIAL_ORIENTATION,
                   object->orientation != 0 ? "Restore Material Orientation" : "Flip Material Orientation");
        AppendSeparator(menu);
        AppendItem(menu, IDM_RESET_MATERIAL, "Reset Material Attributes");
    } else if (paint == PaintColor) {
        AppendSeparator(menu);
        AppendItem(menu, IDM_TOGGLE_COLOR_MASK, "Color Masking Object");
        // The orientation field depends on the paint kind: 2 ticks masking on a colour region,
        // while any nonzero value on a material region offers the restore text above.
        if (object->orientation == 2)
            CheckMenuItem(menu, IDM_TOGGLE_COLOR_MASK, MF_BYCOMMAND | MF_CHECKED);
    }
    return menu;
}

HMENU BuildEmptySpaceMenu()
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return menu;
    const bool none = CountSelectedPaintRegions() < 1;
    AppendItem(menu, 21, "Clear", none);
    AppendSeparator(menu);
    AppendItem(menu, IDM_COPY, "Copy", none);
    AppendItem(menu, IDM_PASTE, "Paste");
    AppendSeparator(menu);
    HMENU modes = CreatePopupMenu();
    if (modes) {
        static const char* const names[4] = {"Color Mode", "Fill Mode", "Replicate Mode", "Material Mode"};
        // One index steps through the names, the command ids and the mode values, so all three
        // must keep the same order: index 2 pairs "Replicate Mode" with IDM_MODE_COLOR + 2 and
        // ModeColorBlending + 2.
        for (UINT i = 0; i < 4; ++i)
            AppendItem(modes, IDM_MODE_COLOR + i, names[i], false,
                       CurrentEditingMode == static_cast<int16_t>(ModeColorBlending + i));
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(modes), TranslateText("Editing Mode"));
    }
    return menu;
}

uint8_t HandleViewObjectClick(HDC dc, HWND view, int32_t x, int32_t y, UINT message)
{
    DocumentRecord* document = CurrentDocument;
    if (!view || !dc || !document || CurrentToolId == ToolNone)
        return 0;
    // Without settings neither sizes nor readouts can be worked out, so the press is dropped and
    // the mouse capture given back.
    if (!document->settings) {
        ReleaseCapture();
        ImageViewMouseCaptured = 0;
        return 0;
    }
    const bool shift = GetAsyncKeyState(VK_SHIFT) < 0;
    const int16_t mode = shift ? 3 : 1;
    PickResult pick{};
    pick.clickX = x;
    pick.clickY = y;
    pick.shiftState = static_cast<int16_t>(GetAsyncKeyState(VK_SHIFT));
    bool drag = true;
    if (CurrentToolId == ToolSelect) {
        drag = SelectToolClick(document, &pick, mode, shift, message);
        if (message == WM_RBUTTONDOWN) {
            if (!pick.object) {
                ShowEmptySpaceMenu();
            } else if (pick.object->kind == KindPaintRegion) {
                // A right click on an unselected region selects it alone first.
                if (!IsObjectSelected(pick.object)) {
                    DeselectAll(document);
                    SetObjectSelection(GroupOf(pick.object), 1, 1);
                }
                ShowObjectMenu(pick.object);
                ImageViewMouseCaptured = 0;
                ReleaseCapture();
                // The menu has done the work of this press, so no drag, size update or readout
                // refresh follows.
                return pick.hit;
            }
            // Any other object: no menu, and the press goes on as a left one would.
        }
    } else {
        // No search runs for the other tools, so their pick holds no object and drag keeps its
        // initial true.
        DeselectAll(document);
    }
    // A press on a wall keeps the sizes stored by an earlier press.
    if (!pick.object || pick.object->kind != KindWall)
        StoreSelectionSize(document);
    if (drag) {
        // The box starts inside out, so the first bounds added replace all four sides.
        SelectionViewBox = ViewBounds{32000.0f, 32000.0f, -32000.0f, -32000.0f};
        AccumulateLayersCachedBounds(document->firstLayer, 1, &SelectionViewBox, 0, 1);
        SelectionBox = EmptyModelBox();
        AccumulateLayersCornerBox(document->firstLayer, 1, &SelectionBox, 0);
        document->temporaryObjectState = TemporaryObjectKindForTool(CurrentToolId);
        document->temporaryObjectComplete = 0;
        TemporaryObject = nullptr;
        DragPick = pick;
        RunToolDrag(dc, view, x, y);
        // A drag that ends without an object, or with a negative state, leaves nothing to keep.
        if (document->temporaryObjectState < 0 || !TemporaryObject)
            DiscardTemporaryObject();
    } else {
        // No drag follows, so a capture held for one is given up.
        if (ImageViewMouseCaptured) {
            ImageViewMouseCaptured = 0;
            ReleaseCapture();
        }
        if (view == RenderWindow) {
            // The 3D preview draws itself again.
            InvalidateRect(view, nullptr, FALSE);
            UpdateWindow(view);
        } else {
            // The frame is copied again without a new render; the marks drawn
            // over it replace the stale handles.
            EditorAsks.BlitOffscreenToImageView();
            RECT client{};
            GetClientRect(view, &client);
            DrawLayerSelectionMarks(document->firstLayer, &client);
        }
    }
    RefreshReadout(document);
    return pick.hit;
}
