/*
 * Runs the editing commands on the current document: cut, copy and paste, undo, selecting,
 * grouping, nudging, stacking order, transforms and conversions of paint objects. Many cases
 * follow one pattern: walk the layers with a command code, invalidate the image view, store an
 * undo state. The menu id is often passed on as that code, so such ids and the model's codes must
 * keep equal numbers. Ids the switch does not know go to a table of paint commands. The helpers
 * use CurrentDocument untested and rely on the check at the top of RunEditCommand.
 */
#include "framework/frame_edit_commands.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/frame_requests.h"
#include "framework/multigon_dialog.h"
#include "framework/placeholders.h"
#include "framework/resource_ids.h"
#include "framework/tool_palettes.h"
#include "framework/transform_dialogs.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/bounds.h"
#include "model/copy_buffer.h"
#include "model/edit_state.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"

uint8_t KeepToolSelected = 0;
// Holds the sizes along x, y and z in that order, already converted to lengths.
float SelectionSizeReadout[3] = {0.0f, 0.0f, 0.0f};

namespace {

constexpr uint16_t kPlanView = IDM_PLAN_VIEW;

LayerRecord* FirstLayer() { return CurrentDocument->firstLayer; }

CommandArgument SettingsArgument() { return PointerArgument(CurrentDocument->settings); }

void Walk(uint8_t selectedOnly, int32_t code, CommandArgument argument)
{
    ApplyCommandToLayers(FirstLayer(), selectedOnly, code, argument);
}

void ListWalk(int32_t code, CommandArgument argument)
{
    ApplyListCommandToLayers(FirstLayer(), code, argument);
}

void StoreUndo(const char* english) { StoreUndoState(TranslateText(english)); }

// Cut, Clear and Delete: the selected top-level objects go, then the
// selected openings inside walls.
void RemoveSelection(int32_t code, const char* label)
{
    ListWalk(code, NoArgument());
    Walk(0, code, NoArgument());
    ModelAsks.InvalidateImageView();
    FrameAsks.DiscardTemporaryObject();
    StoreUndo(label);
}

void SelectAndMeasure()
{
    // The deselect tool is left before objects are selected.
    if (CurrentToolId == ToolDeselect)
        ModelAsks.ResetToSelectTool(true);
    // In the plan view the selection covers all layers; in other views it covers just the current
    // one. The measuring below takes in the selected objects of all layers in both cases.
    if (GetCurrentViewCode() == kPlanView)
        FrameAsks.SetFilteredSelectionOnAllLayers(FirstLayer(), kSelectOn, 1);
    else
        FrameAsks.SetFilteredSelectionOnLayer(CurrentDocument->currentLayer, kSelectOn, 1);
    ModelBox box = EmptyModelBox();
    AccumulateLayersCornerBox(FirstLayer(), 1, &box, 0);
    DesignSettings* settings = CurrentDocument->settings;
    // A limit still at or beyond 30000 on its starting side means nothing was added to the box.
    // One such limit is enough, and the three sizes then read 0. With a filled box but no
    // settings, the sizes keep their last values.
    const bool none = box.minY >= 30000.0f || box.minX >= 30000.0f || box.minZ >= 30000.0f ||
                      box.maxY <= -30000.0f || box.maxX <= -30000.0f || box.maxZ <= -30000.0f;
    if (none) {
        SelectionSizeReadout[0] = SelectionSizeReadout[1] = SelectionSizeReadout[2] = 0.0f;
    } else if (settings) {
        // Along the box's second, first and third axis: x, y, z.
        SelectionSizeReadout[0] = ConvertDrawingUnitsToLength(box.maxX - box.minX, settings, 1);
        // Each size is maximum minus minimum, converted from drawing units: minY 100 and maxY 340
        // give 240 units before the conversion.
        SelectionSizeReadout[1] = ConvertDrawingUnitsToLength(box.maxY - box.minY, settings, 1);
        SelectionSizeReadout[2] = ConvertDrawingUnitsToLength(box.maxZ - box.minZ, settings, 1);
    }
    // The readout is passed x, z, y, so the second and third entries change places here.
    ShowOffsetReadout(SelectionSizeReadout[0], SelectionSizeReadout[2], SelectionSizeReadout[1]);
    if (settings) {
        // The summary lives in the settings and outlasts this call, so it is emptied before the
        // walk gathers into it. Otherwise the figures of the last selection would remain.
        ResetReadoutSummary(settings, &settings->readoutSummary);
        ListWalk(CommandGatherReadouts, SettingsArgument());
        ShowReadoutSummary(&settings->readoutSummary);
    }
}

// The selection handles of every layer, drawn over the view's client area
// in its logical coordinates.
void DrawViewSelectionMarks()
{
    RECT area{};
    GetClientRect(ActiveImageView, &area);
    if (HDC dc = GetDC(ActiveImageView)) {
        // A RECT has the same layout as two POINTs, so one call converts both corners. Without a
        // device context the area stays in client pixels.
        DPtoLP(dc, reinterpret_cast<POINT*>(&area), 2);
        ReleaseDC(ActiveImageView, dc);
    }
    FrameAsks.DrawLayerSelectionMarks(FirstLayer(), &area);
}

void Group(int32_t minimum, bool drawMarks)
{
    // The marks are drawn only for IDM_GROUP and IDM_GROUP_ONE_SHOWN; the other two group ids pass
    // a null callback.
    GroupSelectedObjects(minimum, drawMarks ? DrawViewSelectionMarks : nullptr);
}

// The paint-object commands store their state before they act and again
// after, so that Redo brings their result back.
bool RunPaintCommand(uint16_t id)
{
    struct PaintCommand {
        uint16_t id;
        const char* label;
        int16_t mode;   // 0: the mode stays
        bool redraw;
    };
    static const PaintCommand kCommands[] = {
        {IDM_RECAPTURE, "Recapture Image", 0, true},
        {IDM_RESET_MATERIAL, "Reset Material Attributes", 0, true},
        {IDM_CONVERT_TO_COLOR, "Convert to Color Object", ModeColorBlending, true},
        {IDM_CONVERT_TO_FILL, "Convert to Fill Object", ModeFill, true},
        {IDM_CONVERT_TO_REPLICATE, "Convert to Replicate Object", ModeReplicate, true},
        {IDM_CONVERT_TO_MATERIAL, "Convert to Material Object", ModeMaterial, true},
        {IDM_FLIP_REPLICA_HORIZONTAL, "Flip Material Horizontally", 0, false},
        {IDM_FLIP_REPLICA_VERTICAL, "Flip Material Vertically", 0, false},
        {IDM_TOGGLE_MATERIAL_ORIENTATION, "Flip Material Orientation", 0, false},
        {IDM_TOGGLE_COLOR_MASK, "Convert to/from Mask Object", 0, false},
    };
    // The first row with a matching id runs and ends the search, so an id must appear in the table
    // only once.
    for (const PaintCommand& c : kCommands) {
        if (c.id != id)
            continue;
        StoreUndo(c.label);
        Walk(1, id, SettingsArgument());
        if (c.mode) {
            // The tabs, the list and the mode menu's mark show the new mode.
            CurrentEditingMode = c.mode;
            MoveModeTabIndicator(0, c.mode);
            // Takes no argument, so CurrentEditingMode must already hold the new mode.
            ApplyEditingModeCommand();
        }
        if (c.redraw)
            ModelAsks.InvalidateImageView();
        StoreUndo(c.label);
        return true;
    }
    return false;
}

} // namespace

bool RunEditCommand(HWND frame, uint16_t id, WPARAM, LPARAM)
{
    if (!CurrentDocument || !ActiveImageView)
        return false;
    switch (id) {
    case 18:
        // The copy must come first, because the removal takes the selected objects out of the
        // lists.
        CopySelection();
        RemoveSelection(ListClear, "Cut");
        return true;
    case IDM_COPY:
        CopySelection();
        return true;
    case IDM_PASTE:
        // Pasting is done in the plan view. The command is sent and not posted, so the switch is
        // complete before PasteSelection runs.
        if (GetCurrentViewCode() != kPlanView)
            SendMessageA(frame, WM_COMMAND, kPlanView, 0);
        PasteSelection();
        StoreUndo("Paste");
        return true;
    case IDM_CLEAR_SELECTION:
        RemoveSelection(ListClear, "Delete");
        return true;
    case IDM_CLEAR:
        RemoveSelection(ListDelete, "Delete");
        return true;
    case IDM_UNDO:
        UndoLastAction();
        return true;
    case IDM_REDO:
        RedoAction();
        return true;
    case IDM_COMMAND_5369:
        Command5369Hook();
        return true;
    case IDM_SELECT_COLOR_OBJECTS: case IDM_SELECT_FILL_OBJECTS: case IDM_SELECT_REPLICATE_OBJECTS:
    case IDM_SELECT_MATERIAL_OBJECTS:
        SelectObjectsOfPaintKind(id);
        return true;
    case IDM_SELECT_ALL:
        SelectAllObjects(1);
        ModelAsks.InvalidateImageView();
        return true;
    case IDM_MAKE_SELECTABLE:
        ModelAsks.SetSelectionOnAllLayers(FirstLayer(), kSelectMakeSelectable, 1);
        return true;
    case IDM_LOCK_SELECTION:
        ModelAsks.SetSelectionOnAllLayers(FirstLayer(), kSelectLock, 1);
        return true;
    case IDM_SELECT_AND_MEASURE:
        SelectAndMeasure();
        return true;
    case IDM_GROUP: case IDM_GROUP_5205:
        Group(2, id == IDM_GROUP);
        return true;
    case IDM_GROUP_ONE: case IDM_GROUP_ONE_SHOWN:
        Group(1, id == IDM_GROUP_ONE_SHOWN);
        return true;
    case IDM_NUDGE_UP: case IDM_NUDGE_DOWN: case IDM_NUDGE_LEFT: case IDM_NUDGE_RIGHT:
        // The undo state is stored without looking at ObjectNudged, which the arrow keys test
        // first.
        Walk(1, id, SettingsArgument());
        ModelAsks.InvalidateImageView();
        StoreUndo("Nudge");
        return true;
    case IDM_SMOOTH_ALL: case IDM_UNSMOOTH_ALL:
        Walk(1, id, NoArgument());
        ModelAsks.InvalidateImageView();
        return true;
    case IDM_SMOOTH:
        Walk(1, id, NoArgument());
        ModelAsks.InvalidateImageView();
        StoreUndo("Smooth");
        return true;
    case IDM_UNSMOOTH:
        Walk(1, id, NoArgument());
        ModelAsks.InvalidateImageView();
        StoreUndo("Unsmooth");
        return true;
    case IDM_BRING_TO_FRONT:
        // Front and back are positions in the layer's list, so this needs the list walk and not a
        // command to each object.
        ListWalk(id, SettingsArgument());
        ModelAsks.InvalidateImageView();
        StoreUndo("Bring to Front");
        return true;
    case IDM_SEND_TO_BACK:
        ListWalk(id, SettingsArgument());
        ModelAsks.InvalidateImageView();
        StoreUndo("Send to Back");
        return true;
    case IDM_MULTIGON_OPTIONS:
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_MULTIGON_OPTIONS), FrameWindow,
                        MultigonOptionsDialogProc, 0);
        return true;
    case IDM_MOVE:
        // Only the low 16 bits of the dialog's result are tested. Zero means there is nothing to
        // redraw or to store.
        if (CurrentDocument->settings && static_cast<int16_t>(ShowMoveDialog()) != 0) {
            ModelAsks.InvalidateImageView();
            StoreUndo("Move");
        }
        return true;
    case IDM_ROTATE:
        if (CurrentDocument->settings && static_cast<int16_t>(ShowRotateDialog()) != 0) {
            ModelAsks.InvalidateImageView();
            StoreUndo("Rotate");
        }
        return true;
    case IDM_SET_ZOOM:
        if (CurrentDocument->settings && ShowZoomDialog(CurrentDocument->settings)) {
            ModelAsks.InvalidateImageView();
            StoreUndo("Design View Zoom");
        }
        return true;
    case IDM_KEEP_TOOL_SELECTED:
        // The flag is kept at exactly 0 or 1, and the menu mark is set from it straight away so
        // that the two agree.
        KeepToolSelected = KeepToolSelected ? 0 : 1;
        CheckMenuItem(MainMenu, IDM_KEEP_TOOL_SELECTED, MF_BYCOMMAND | (KeepToolSelected ? MF_CHECKED : MF_UNCHECKED));
        return true;
    default:
        // An id the table does not know gives false, and HandleFrameCommand goes on to the mode
        // and view commands.
        return RunPaintCommand(id);
    }
}
