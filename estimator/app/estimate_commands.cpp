/*
 * Turns menu commands into actions and runs the whole estimate in a fixed order.
 * HandleEstimateCommand sends the view range to SwitchWorksheet and the other ids through one
 * switch, and reports whether it took the command. CurrentWorksheet and ShowToolsColumn are shared
 * state behind the menu's check marks, so the code that changes them here also calls
 * UpdateWorksheetMenuChecks.
 */
#include "estimator/app/estimate_commands.h"

#include "estimator/app/colors_dialog.h"
#include "estimator/app/cost_list.h"
#include "estimator/app/document_window.h"
#include "estimator/app/estimate_document.h"
#include "estimator/app/estimate_exports.h"
#include "estimator/app/estimator_startup.h"
#include "estimator/app/frame_window.h"
#include "estimator/app/print_setup.h"
#include "estimator/app/tool_pictures.h"
#include "estimator/app/worksheet_grids.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/schedules.h"
#include "framework/app_globals.h"
#include "framework/program_handles.h"

namespace {

constexpr int kFirstViewCommand = 3000;
constexpr int kLastViewCommand = 3009;
constexpr int kExportExcelCommand = 4003;
constexpr int kExportCommaCommand = 4004;
constexpr int kExportTabCommand = 4005;
constexpr int kPrintCommand = 4011;
constexpr int kExitCommand = 4012;
constexpr int kExportHtmlCommand = 4013;
constexpr int kExportItemListCommand = 4014;
constexpr int kCostListCommand = 4200;
constexpr int kPrintSetupDialog = 2006;
constexpr int kCostListDialog = 2001;
constexpr int kStartupCommand = 4100;
constexpr int kSetColorsCommand = 4400;
constexpr int kShowToolsCommand = 4401;
constexpr int kResetPricesCommand = 4403;

void SwitchWorksheet(int command)
{
    // The offset from the first view command is the tab index: 3004 asks for tab 4. A tab without
    // a grid leaves the shown worksheet as it is.
    HWND target = TabGrid(command - kFirstViewCommand);
    if (!target)
        return;
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_HIDE);
    // Set before the steps below, which refresh the menu and the layout for the current worksheet.
    CurrentWorksheet = target;
    ShowWindow(target, SW_SHOW);
    UpdateWorksheetMenuChecks();
    if (DocumentWindow)
        SendMessageA(DocumentWindow, WM_SIZE, 0, 0);
    if (FrameWindow) {
        SendMessageA(FrameWindow, WM_PAINT, 0, 0);
        // The tab picture follows the shown grid.
        InvalidateRect(FrameWindow, nullptr, FALSE);
    }
    LayOutCurrentWorksheet();
}

} // namespace

void UpdateWorksheetMenuChecks()
{
    if (!MainMenu)
        return;
    // All ten view items are cleared first, so at most one tab stays checked afterwards.
    for (int id = kFirstViewCommand; id <= kLastViewCommand; ++id)
        CheckMenuItem(MainMenu, id, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(MainMenu, kShowToolsCommand, MF_BYCOMMAND | MF_UNCHECKED);
    // A negative tab means that none is shown, and then no view item is checked.
    const int tab = ShownTab();
    if (tab >= 0)
        CheckMenuItem(MainMenu, kCategoryTabs[tab].viewCommand, MF_BYCOMMAND | MF_CHECKED);
    if (ShowToolsColumn)
        CheckMenuItem(MainMenu, kShowToolsCommand, MF_BYCOMMAND | MF_CHECKED);
}

void LayOutCategorySheets()
{
    // The busy flag also covers the tool pictures, while the sheet mode ends with the loop. A
    // return added in between would leave a flag set.
    SheetLayoutBusy = true;
    CategorySheetMode = true;
    for (int16_t category = CategoryFoundation; category <= CategoryLandscape; ++category)
        LayOutCategorySheetOf(category);
    CategorySheetMode = false;
    SetToolPictures();
    SheetLayoutBusy = false;
}

void RunFullEstimate()
{
    if (PreparingDataWindow) {
        ShowWindow(PreparingDataWindow, SW_SHOW);
        // Paints the window at once instead of leaving it to the message loop, so its content can
        // show while the steps below run.
        UpdateWindow(PreparingDataWindow);
        if (EstimateProgressBar)
            ShowWindow(EstimateProgressBar, SW_SHOW);
    }
    BuildScheduleList();
    // The build comes before the row count and the grid set-up, so that these work on this run's
    // estimate and not on the previous one.
    BuildEstimate();
    CountOverviewSheetRows();
    SetUpWorksheetGrids();
    LayOutCurrentWorksheet();
    LayOutCategorySheets();
    UpdateWorksheetMenuChecks();
    if (PreparingDataWindow) {
        ShowWindow(PreparingDataWindow, SW_HIDE);
        if (EstimateProgressBar)
            ShowWindow(EstimateProgressBar, SW_HIDE);
    }
}

bool HandleEstimateCommand(HWND window, WPARAM wParam, LPARAM)
{
    // This holds for every command, Exit and start-up included: without an estimate and its
    // settings nothing is handled.
    if (!window || !CurrentEstimate || !CurrentEstimate->settings)
        return false;
    // The high word tells a menu pick from an accelerator key; dropping it lets both reach the
    // same case.
    const int command = LOWORD(wParam);
    if (command >= kFirstViewCommand && command <= kLastViewCommand) {
        SwitchWorksheet(command);
        return true;
    }
    switch (command) {
    case kStartupCommand:
        RunStartupCommand();
        return true;
    case kExitCommand:
        RunCloseSequence(window, "Save Changes?");
        return true;
    case kExportExcelCommand:
    case kExportCommaCommand:
    case kExportTabCommand:
    case kExportHtmlCommand:
        // The four formats share one call, and the command itself tells them apart.
        ExportWorksheet(command);
        return true;
    case kExportItemListCommand:
        ExportItemList();
        return true;
    case kPrintCommand:
        // The dialog is modal, so the command counts as handled only after it has closed.
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(kPrintSetupDialog), FrameWindow,
                        PrintSetupProc, 0);
        return true;
    case kCostListCommand:
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(kCostListDialog), FrameWindow,
                        CostListProc, 0);
        return true;
    case kSetColorsCommand:
        RunColorsDialog();
        return true;
    case kShowToolsCommand:
        // Flipped first, because the menu check below reads the new value.
        ShowToolsColumn = !ShowToolsColumn;
        ShowToolColumn();
        UpdateWorksheetMenuChecks();
        return true;
    case kResetPricesCommand:
        ResetPrices();
        return true;
    default:
        return false;
    }
}
