#include "framework/frame_edit_commands.h"

#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/image_view_requests.h"
#include "framework/language.h"
#include "framework/multigon_dialog.h"
#include "framework/placeholders.h"
#include "framework/program_handles.h"
#include "framework/selection_requests.h"
#include "framework/tool_palettes.h"
#include "framework/transform_dialogs.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/bounds.h"
#include "model/copy_buffer.h"
#include "model/list_commands.h"
#include "model/object_commands.h"
#include "model/undo_ring.h"
#include "framework/frame_requests.h"

uint8_t KeepToolSelected = 0;
float SelectionSizeReadout[3] = {0.0f, 0.0f, 0.0f};

namespace {

constexpr uint16_t kPlanView = 5149;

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
    FrameAsks.InvalidateImageView();
    FrameAsks.DiscardTemporaryObject();
    StoreUndo(label);
}

void SelectAndMeasure()
{
    if (CurrentToolId == 209)
        FrameAsks.ResetToSelectTool(true);
    if (GetCurrentViewCode() == kPlanView)
        FrameAsks.SetFilteredSelectionOnAllLayers(FirstLayer(), kSelectOn, 1);
    else
        FrameAsks.SetFilteredSelectionOnLayer(CurrentDocument->currentLayer, kSelectOn, 1);
    ModelBox box = EmptyModelBox();
    AccumulateLayersCornerBox(FirstLayer(), 1, &box, 0);
    DesignSettings* settings = CurrentDocument->settings;
    const bool none = box.minY >= 30000.0f || box.minX >= 30000.0f || box.minZ >= 30000.0f ||
                      box.maxY <= -30000.0f || box.maxX <= -30000.0f || box.maxZ <= -30000.0f;
    if (none) {
        SelectionSizeReadout[0] = SelectionSizeReadout[1] = SelectionSizeReadout[2] = 0.0f;
    } else if (settings) {
        // Along the box's second, first and third axis: x, y, z.
        SelectionSizeReadout[0] = ConvertDrawingUnitsToLength(box.maxX - box.minX, settings, 1);
        SelectionSizeReadout[1] = ConvertDrawingUnitsToLength(box.maxY - box.minY, settings, 1);
        SelectionSizeReadout[2] = ConvertDrawingUnitsToLength(box.maxZ - box.minZ, settings, 1);
    }
    ShowOffsetReadout(SelectionSizeReadout[0], SelectionSizeReadout[2], SelectionSizeReadout[1]);
    if (settings) {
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
        DPtoLP(dc, reinterpret_cast<POINT*>(&area), 2);
        ReleaseDC(ActiveImageView, dc);
    }
    FrameAsks.DrawLayerSelectionMarks(FirstLayer(), &area);
}

void Group(int32_t minimum, bool drawMarks)
{
    GroupSelectedObjects(minimum, drawMarks ? DrawViewSelectionMarks : nullptr);
}

// The paint-object commands store their state before they act.
bool RunPaintCommand(uint16_t id)
{
    struct PaintCommand {
        uint16_t id;
        const char* label;
        int16_t mode;   // 0: the mode stays
        bool redraw;
    };
    static const PaintCommand kCommands[] = {
        {5411, "Recapture Image", 0, true},
        {5412, "Reset Material Attributes", 0, true},
        {5413, "Convert to Color Object", 8500, true},
        {5414, "Convert to Fill Object", 8501, true},
        {5415, "Convert to Replicate Object", 8502, true},
        {5416, "Convert to Material Object", 8503, true},
        {5422, "Flip Material Horizontally", 0, false},
        {5423, "Flip Material Vertically", 0, false},
        {5428, "Flip Material Orientation", 0, false},
        {5429, "Convert to/from Mask Object", 0, false},
    };
    for (const PaintCommand& c : kCommands) {
        if (c.id != id)
            continue;
        StoreUndo(c.label);
        Walk(1, id, SettingsArgument());
        if (c.mode) {
            CurrentEditingMode = c.mode;
            MoveModeTabIndicator(0, c.mode);
        }
        if (c.redraw)
            FrameAsks.InvalidateImageView();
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
        CopySelection();
        RemoveSelection(ListClear, "Cut");
        return true;
    case 19:
        CopySelection();
        return true;
    case 20:
        if (GetCurrentViewCode() != kPlanView)
            SendMessageA(frame, WM_COMMAND, kPlanView, 0);
        PasteSelection();
        StoreUndo("Paste");
        return true;
    case 21:
        RemoveSelection(ListClear, "Delete");
        return true;
    case 5199:
        RemoveSelection(ListDelete, "Delete");
        return true;
    case 5367:
        UndoLastAction();
        return true;
    case 5368:
        RedoAction();
        return true;
    case 5369:
        Command5369Hook();
        return true;
    case 5417: case 5418: case 5419: case 5420:
        SelectObjectsOfPaintKind(id);
        return true;
    case 5421:
        SelectAllObjects(1);
        FrameAsks.InvalidateImageView();
        return true;
    case 5004:
        FrameAsks.SetSelectionOnAllLayers(FirstLayer(), kSelectMakeSelectable, 1);
        return true;
    case 5005:
        FrameAsks.SetSelectionOnAllLayers(FirstLayer(), kSelectLock, 1);
        return true;
    case 5003:
        SelectAndMeasure();
        return true;
    case 5025: case 5205:
        Group(2, id == 5025);
        return true;
    case 5381: case 5382:
        Group(1, id == 5382);
        return true;
    case 5036: case 5037: case 5038: case 5039:
        Walk(1, id, SettingsArgument());
        FrameAsks.InvalidateImageView();
        StoreUndo("Nudge");
        return true;
    case 5041: case 5043:
        Walk(1, id, NoArgument());
        FrameAsks.InvalidateImageView();
        return true;
    case 5389:
        Walk(1, id, NoArgument());
        FrameAsks.InvalidateImageView();
        StoreUndo("Smooth");
        return true;
    case 5390:
        Walk(1, id, NoArgument());
        FrameAsks.InvalidateImageView();
        StoreUndo("Unsmooth");
        return true;
    case 5105:
        ListWalk(id, SettingsArgument());
        FrameAsks.InvalidateImageView();
        StoreUndo("Bring to Front");
        return true;
    case 5106:
        ListWalk(id, SettingsArgument());
        FrameAsks.InvalidateImageView();
        StoreUndo("Send to Back");
        return true;
    case 5431:
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(607), FrameWindow,
                        MultigonOptionsDialogProc, 0);
        return true;
    case 5215:
        if (CurrentDocument->settings && static_cast<int16_t>(ShowMoveDialog()) != 0) {
            FrameAsks.InvalidateImageView();
            StoreUndo("Move");
        }
        return true;
    case 5216:
        if (CurrentDocument->settings && static_cast<int16_t>(ShowRotateDialog()) != 0) {
            FrameAsks.InvalidateImageView();
            StoreUndo("Rotate");
        }
        return true;
    case 5206:
        if (CurrentDocument->settings && ShowZoomDialog(CurrentDocument->settings)) {
            FrameAsks.InvalidateImageView();
            StoreUndo("Design View Zoom");
        }
        return true;
    case 5430:
        KeepToolSelected = KeepToolSelected ? 0 : 1;
        CheckMenuItem(MainMenu, 5430, MF_BYCOMMAND | (KeepToolSelected ? MF_CHECKED : MF_UNCHECKED));
        return true;
    default:
        return RunPaintCommand(id);
    }
}
