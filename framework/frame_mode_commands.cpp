/*
 * Runs the commands that pick an editing mode, fill the swatch bar and change the design's pen and
 * option settings. RunModeCommand handles the mode and list ids itself and passes the rest to
 * RunOptionCommand, whose false means that the id belongs to neither. For a list, SwatchListMode
 * is set first and the bar rebuilt after, because the rebuild is not told which list to show. A
 * pen, measure or primary option is written to the design settings, then sent through the layers
 * as a command code, and the image view is redrawn.
 */
#include "framework/frame_mode_commands.h"

#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/frame_requests.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/placeholders.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/object_commands.h"

namespace {

void CheckModeItem(uint16_t item)
{
    // Marks one item and clears the others in the id range, so the mode items must keep ids
    // between IDM_MODE_COLOR and IDM_MODE_MATERIAL.
    CheckMenuRadioItem(MainMenu, IDM_MODE_COLOR, IDM_MODE_MATERIAL, item, MF_BYCOMMAND);
}

void RedrawSwatchBar()
{
    // RDW_UPDATENOW paints the bar and its children before the call returns, instead of waiting
    // for the next paint message.
    RedrawWindow(SwatchBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ShowSwatchBar()
{
    if (!SwatchBarWindow)
        return;
    if (!IsWindowVisible(SwatchBarWindow))
        ShowWindow(SwatchBarWindow, SW_SHOWNA);
    // The bar and the option strip take turns: when the strip is in view, the bar is raised and
    // the strip hidden. SW_SHOWNA and SWP_NOACTIVATE keep the bar from taking activation from the
    // window in use.
    if (OptionListWindow && IsWindowVisible(OptionListWindow)) {
        ShowWindow(SwatchBarWindow, SW_SHOWNA);
        SetWindowPos(SwatchBarWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(OptionListWindow, SW_HIDE);
    }
}

void RebuildAndRedrawSwatchBar(bool custom)
{
    if (!SwatchBarWindow)
        return;
    if (custom)
        RebuildCustomSwatchList();
    else
        RebuildSwatchBar();
    RedrawSwatchBar();
}

// Serves both the color and the fill column, which differ only in the menu item marked. The list
// mode goes back to 1 only when another list was current, but the bar is rebuilt either way.
// CurrentEditingMode is left alone; ChooseMode changes that.
void ShowColorList(uint16_t item)
{
    CheckModeItem(item);
    if (CurrentListId != IDM_LIST_COLOR_CATEGORIES) {
        CurrentListId = IDM_LIST_COLOR_CATEGORIES;
        SwatchListMode = 1;
    }
    RebuildAndRedrawSwatchBar(false);
    ShowSwatchBar();
}

void ShowMaterialList()
{
    CheckModeItem(IDM_MODE_MATERIAL);
    // CustomMaterialChosen decides all three values together: list mode 9, the custom list id and
    // the custom rebuild, or else mode 2, the library id and the plain rebuild.
    if (CustomMaterialChosen) {
        SwatchListMode = 9;
        CurrentListId = IDM_LIST_CUSTOM_MATERIALS;
    } else {
        SwatchListMode = 2;
        CurrentListId = IDM_LIST_MATERIAL_LIBRARY;
    }
    RebuildAndRedrawSwatchBar(CustomMaterialChosen != 0);
    ShowSwatchBar();
}

// Choosing the mode that is already current does nothing, so the tab indicator moves only on a
// real change.
void ChooseMode(uint16_t item, int16_t mode)
{
    if (CurrentEditingMode == mode)
        return;
    CheckModeItem(item);
    CurrentEditingMode = mode;
    MoveModeTabIndicator(0, mode);
}

// Needs a current document; RunModeCommand checks for one before any of these helpers can run.
LayerRecord* FirstLayer() { return CurrentDocument->firstLayer; }

void WalkSelected(int32_t code, CommandArgument argument)
{
    ApplyCommandToLayers(FirstLayer(), 1, code, argument);
}

// Flips one option bit and keeps toggleOptionCode in step. With 0x400 clear, IDM_TOGGLE_OPTION_2
// sets the bit and stores its own code; the same command again clears the bit and stores
// IDM_TOGGLE_OPTION_NONE. The settings are changed before the layers are walked, so the walk runs
// with the new state in place.
void ToggleOption(DesignSettings* s, uint32_t bit, int16_t code)
{
    if (s->optionBits & bit) {
        s->optionBits &= ~bit;
        s->toggleOptionCode = IDM_TOGGLE_OPTION_NONE;
        SetToggleOptionBits(s);
        WalkSelected(IDM_TOGGLE_OPTION_NONE, NoArgument());
    } else {
        s->optionBits |= bit;
        s->toggleOptionCode = code;
        SetToggleOptionBits(s);
        WalkSelected(code, NoArgument());
    }
    SummaryEntry<int16_t>& entry = s->attributeSummary.toggleOptionCode;
    entry.value = entry.value == IDM_TOGGLE_OPTION_1 ? IDM_TOGGLE_OPTION_NONE : IDM_TOGGLE_OPTION_1;
    entry.common = 1;
    ModelAsks.InvalidateImageView();
}

void SetPenWidth(DesignSettings* s, int16_t width)
{
    s->penWidth = width;
    // The walk is given no width, so the new one must already be in the settings when it starts.
    WalkSelected(CommandSetRegionPenWidth, NoArgument());
    ModelAsks.InvalidateImageView();
    // The summary takes the new value directly instead of being worked out again from the objects.
    s->attributeSummary.penWidth = {1, 0, width};
}

void SetPenStyle(DesignSettings* s, int16_t style)
{
    s->penStyle = style;
    WalkSelected(CommandSetRegionPenStyle, PointerArgument(s));
    ModelAsks.InvalidateImageView();
    s->attributeSummary.penStyle = {1, 0, style};
}

void ResetDesignColors(DesignSettings* s)
{
    // Each 16-bit channel repeats an 8-bit value in both bytes: 0x88 becomes 0x8888, which is 0x88
    // times 257.
    s->penColor = {0, 0x4040, 0x8888};
    s->liveBackgroundColor = {0xF8F8, 0xF8F8, 0xFFFF};
    s->viewLayerPenColor = {0xD0D0, 0xE8E8, 0xFFFF};
    s->color336 = {0xFFFF, 0xFFFF, 0xFFFF};
    FrameAsks.DeleteMaterialTextures();
    ModelAsks.InvalidateImageView();
    AfterColorResetHook();
}

// The design-option commands; false for an id that is not one.
bool RunOptionCommand(uint16_t id)
{
    // The settings can be null. A known id still answers true then, with the design unchanged, so
    // the caller does not take it for an unknown command.
    DesignSettings* s = CurrentDocument->settings;
    if (id >= IDM_PRIMARY_OPTION_FIRST && id <= IDM_PRIMARY_OPTION_LAST) {
        if (!s)
            return true;
        s->primaryOptionCode = static_cast<int16_t>(id);
        // Keeps the entry's spare field and replaces the other two.
        s->attributeSummary.primaryOptionCode = {1, s->attributeSummary.primaryOptionCode.spare,
                                                 static_cast<int16_t>(id)};
        SetPrimaryOptionBits(s);
        WalkSelected(id, NoArgument());
        ModelAsks.InvalidateImageView();
        return true;
    }
    if (id >= IDM_MEASURE_DECIMALS_0 && id <= IDM_MEASURE_FEET_INCHES) {
        if (s) {
            s->measureFormat = static_cast<int16_t>(id);
            SetMeasureFormatBits(s);
            WalkSelected(id, NoArgument());
            ModelAsks.InvalidateImageView();
        }
        return true;
    }
    if (id >= IDM_DISPLAY_OPTION_FIRST && id <= IDM_DISPLAY_OPTION_LAST) {
        if (s)
            s->displayOptionCode = static_cast<int16_t>(id);
        DisplayOptionHook(s);
        return true;
    }
    struct PenCommand {
        uint16_t id;
        bool width;
        int16_t value;
    };
    // Maps each fixed pen id to a setter and its value: IDM_PEN_STYLE_8 has width false and value
    // 8, so it ends in SetPenStyle(s, 8). IDM_PEN_WIDTH_NONE stores a width of -1, which is
    // distinct from width 0.
    static const PenCommand kPenCommands[] = {
        {IDM_PEN_WIDTH_0, true, 0},      {IDM_PEN_WIDTH_1, true, 1},  {IDM_PEN_WIDTH_2, true, 2},
        {IDM_PEN_WIDTH_4, true, 4},      {IDM_PEN_WIDTH_6, true, 6},  {IDM_PEN_WIDTH_8, true, 8},
        {IDM_PEN_WIDTH_NONE, true, -1},  {IDM_PEN_STYLE_6, false, 6}, {IDM_PEN_STYLE_7, false, 7},
        {IDM_PEN_STYLE_8, false, 8},     {IDM_PEN_STYLE_9, false, 9}, {IDM_PEN_STYLE_10, false, 10},
    };
    for (const PenCommand& c : kPenCommands) {
        if (c.id != id)
            continue;
        if (s) {
            if (c.width)
                SetPenWidth(s, c.value);
            else
                SetPenStyle(s, c.value);
        }
        return true;
    }
    switch (id) {
    case IDM_PEN_WIDTH_CUSTOM:
        if (s)
            SetPenWidth(s, s->customPenWidth);
        return true;
    case IDM_TOGGLE_OPTION_1:
        if (s)
            ToggleOption(s, 0x200, IDM_TOGGLE_OPTION_1);
        return true;
    case IDM_TOGGLE_OPTION_2:
        if (s)
            ToggleOption(s, 0x400, IDM_TOGGLE_OPTION_2);
        return true;
    case IDM_TOGGLE_OPTION_3:
        if (s)
            ToggleOption(s, 0x800, IDM_TOGGLE_OPTION_3);
        return true;
    case IDM_TOGGLE_SHAPE_TOOL_FLAG:
        if (s)
            s->shapeToolFlag = s->shapeToolFlag ? 0 : 1;
        return true;
    case IDM_TOGGLE_TOOL_FLAG:
        if (s)
            s->toolFlag1619 = s->toolFlag1619 ? 0 : 1;
        return true;
    case IDM_RESET_DESIGN_COLORS:
        if (s)
            ResetDesignColors(s);
        return true;
    default:
        return false;
    }
}

} // namespace

bool RunModeCommand(HWND, uint16_t id, WPARAM, LPARAM)
{
    // The code below uses CurrentDocument without checking it again, so this test has to stay
    // first.
    if (!CurrentDocument || !ActiveImageView)
        return false;
    switch (id) {
    case IDM_COLOR_MODE_COLUMN: ShowColorList(IDM_MODE_COLOR); return true;
    case IDM_FILL_MODE_COLUMN: ShowColorList(IDM_MODE_FILL); return true;
    case IDM_REPLICATE_MODE_COLUMN:
        CheckModeItem(IDM_MODE_REPLICATE);
        // Replicate mode has no swatch list, so the list id is cleared, the option strip emptied
        // and the bar hidden.
        CurrentListId = ID_LIST_NONE;
        if (OptionListWindow)
            ClearOptionStrip(OptionListWindow);
        if (SwatchBarWindow)
            ShowWindow(SwatchBarWindow, SW_HIDE);
        return true;
    case IDM_MATERIAL_MODE_COLUMN: ShowMaterialList(); return true;
    case IDM_MODE_COLOR: ChooseMode(IDM_MODE_COLOR, ModeColorBlending); return true;
    case IDM_MODE_FILL: ChooseMode(IDM_MODE_FILL, ModeFill); return true;
    case IDM_MODE_REPLICATE: ChooseMode(IDM_MODE_REPLICATE, ModeReplicate); return true;
    case IDM_MODE_MATERIAL: ChooseMode(IDM_MODE_MATERIAL, ModeMaterial); return true;
    case IDM_LIST_COLOR_CATEGORIES: case IDM_LIST_MATERIAL_LIBRARY: case IDM_LIST_MATERIALS:
    case IDM_LIST_COLOR_RAMP: case IDM_LIST_CUSTOM_MATERIALS: {
        // The material library and the materials list share mode 2, the value left when no other
        // test matches.
        SwatchListMode = id == IDM_LIST_COLOR_CATEGORIES ? 1
                       : id == IDM_LIST_COLOR_RAMP       ? 8
                       : id == IDM_LIST_CUSTOM_MATERIALS ? 9
                                                         : 2;
        RebuildAndRedrawSwatchBar(id == IDM_LIST_CUSTOM_MATERIALS);
        return true;
    }
    default:
        return RunOptionCommand(id);
    }
}
