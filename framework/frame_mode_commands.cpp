#include "framework/frame_mode_commands.h"

#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/image_view_requests.h"
#include "framework/material_requests.h"
#include "framework/option_strip.h"
#include "framework/placeholders.h"
#include "framework/program_handles.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "model/edit_state.h"
#include "model/object_commands.h"
#include "framework/frame_requests.h"

namespace {

void CheckModeItem(uint16_t item)
{
    CheckMenuRadioItem(MainMenu, 5407, 5410, item, MF_BYCOMMAND);
}

void RedrawSwatchBar()
{
    RedrawWindow(SwatchBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ShowSwatchBar()
{
    if (!SwatchBarWindow)
        return;
    if (!IsWindowVisible(SwatchBarWindow))
        ShowWindow(SwatchBarWindow, SW_SHOWNA);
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

void ShowColorList(uint16_t item)
{
    CheckModeItem(item);
    if (CurrentListId != 5246) {
        CurrentListId = 5246;
        SwatchListMode = 1;
    }
    RebuildAndRedrawSwatchBar(false);
    ShowSwatchBar();
}

void ShowMaterialList()
{
    CheckModeItem(5410);
    if (CustomMaterialChosen) {
        SwatchListMode = 9;
        CurrentListId = 5371;
    } else {
        SwatchListMode = 2;
        CurrentListId = 5247;
    }
    RebuildAndRedrawSwatchBar(CustomMaterialChosen != 0);
    ShowSwatchBar();
}

void ChooseMode(uint16_t item, int16_t mode)
{
    if (CurrentEditingMode == mode)
        return;
    CheckModeItem(item);
    CurrentEditingMode = mode;
    MoveModeTabIndicator(0, mode);
}

LayerRecord* FirstLayer() { return CurrentDocument->firstLayer; }

void WalkSelected(int32_t code, CommandArgument argument)
{
    ApplyCommandToLayers(FirstLayer(), 1, code, argument);
}

void ToggleOption(DesignSettings* s, uint32_t bit, int16_t code)
{
    if (s->optionBits & bit) {
        s->optionBits &= ~bit;
        s->toggleOptionCode = 5053;
        SetToggleOptionBits(s);
        WalkSelected(5053, NoArgument());
    } else {
        s->optionBits |= bit;
        s->toggleOptionCode = code;
        SetToggleOptionBits(s);
        WalkSelected(code, NoArgument());
    }
    SummaryEntry<int16_t>& entry = s->attributeSummary.toggleOptionCode;
    entry.value = entry.value == 5054 ? 5053 : 5054;
    entry.common = 1;
    FrameAsks.InvalidateImageView();
}

void SetPenWidth(DesignSettings* s, int16_t width)
{
    s->penWidth = width;
    WalkSelected(CommandSetRegionPenWidth, NoArgument());
    FrameAsks.InvalidateImageView();
    s->attributeSummary.penWidth = {1, 0, width};
}

void SetPenStyle(DesignSettings* s, int16_t style)
{
    s->penStyle = style;
    WalkSelected(CommandSetRegionPenStyle, PointerArgument(s));
    FrameAsks.InvalidateImageView();
    s->attributeSummary.penStyle = {1, 0, style};
}

void ResetDesignColors(DesignSettings* s)
{
    s->penColor = {0, 0x4040, 0x8888};
    s->liveBackgroundColor = {0xF8F8, 0xF8F8, 0xFFFF};
    s->viewLayerPenColor = {0xD0D0, 0xE8E8, 0xFFFF};
    s->color336 = {0xFFFF, 0xFFFF, 0xFFFF};
    FrameAsks.DeleteMaterialTextures();
    FrameAsks.InvalidateImageView();
    AfterColorResetHook();
}

// The design-option commands; false for an id that is not one.
bool RunOptionCommand(uint16_t id)
{
    DesignSettings* s = CurrentDocument->settings;
    if (id >= 5086 && id <= 5092) {
        if (!s)
            return true;
        s->primaryOptionCode = static_cast<int16_t>(id);
        s->attributeSummary.primaryOptionCode = {1, s->attributeSummary.primaryOptionCode.spare,
                                                 static_cast<int16_t>(id)};
        SetPrimaryOptionBits(s);
        WalkSelected(id, NoArgument());
        FrameAsks.InvalidateImageView();
        return true;
    }
    if (id >= 5058 && id <= 5064) {
        if (s) {
            s->measureFormat = static_cast<int16_t>(id);
            SetMeasureFormatBits(s);
            WalkSelected(id, NoArgument());
            FrameAsks.InvalidateImageView();
        }
        return true;
    }
    if (id >= 5100 && id <= 5103) {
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
    static const PenCommand kPenCommands[] = {
        {5135, true, 0},   {5122, true, 1},   {5123, true, 2},   {5124, true, 4},
        {5125, true, 6},   {5126, true, 8},   {5136, true, -1},  {5129, false, 6},
        {5130, false, 7},  {5131, false, 8},  {5132, false, 9},  {5133, false, 10},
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
    case 5127:
        if (s)
            SetPenWidth(s, s->customPenWidth);
        return true;
    case 5054:
        if (s)
            ToggleOption(s, 0x200, 5054);
        return true;
    case 5055:
        if (s)
            ToggleOption(s, 0x400, 5055);
        return true;
    case 5056:
        if (s)
            ToggleOption(s, 0x800, 5056);
        return true;
    case 5018:
        if (s)
            s->shapeToolFlag = s->shapeToolFlag ? 0 : 1;
        return true;
    case 5374:
        if (s)
            s->toolFlag1619 = s->toolFlag1619 ? 0 : 1;
        return true;
    case 5266:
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
    if (!CurrentDocument || !ActiveImageView)
        return false;
    switch (id) {
    case 5403: ShowColorList(5407); return true;
    case 5404: ShowColorList(5408); return true;
    case 5405:
        CheckModeItem(5409);
        CurrentListId = 6999;
        if (OptionListWindow)
            ClearOptionStrip(OptionListWindow);
        if (SwatchBarWindow)
            ShowWindow(SwatchBarWindow, SW_HIDE);
        return true;
    case 5406: ShowMaterialList(); return true;
    case 5407: ChooseMode(5407, 8500); return true;
    case 5408: ChooseMode(5408, 8501); return true;
    case 5409: ChooseMode(5409, 8502); return true;
    case 5410: ChooseMode(5410, 8503); return true;
    case 5246: case 5247: case 5249: case 5332: case 5371: {
        SwatchListMode = id == 5246 ? 1 : id == 5332 ? 8 : id == 5371 ? 9 : 2;
        RebuildAndRedrawSwatchBar(id == 5371);
        return true;
    }
    default:
        return RunOptionCommand(id);
    }
}
