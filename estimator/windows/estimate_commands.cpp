/*
 * Turns menu commands into work on the current estimate, from saving and opening files to
 * recalculating, restyling and switching sheets. HandleEstimateCommand picks the handler. Opening
 * and recalculating hide the sheets, read a source, run the estimate and show the sheets again,
 * and both give up if the frame was torn down while a dialog was up. RunFullEstimate sets up the
 * grids, while RunRecalculation keeps them and only prepares their rows. The handlers share the
 * document path, the estimate source and the shown worksheet.
 */
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_ids.h"

#include "base/app_globals.h"
#include "base/area_mask.h"
#include "base/bounded_text.h"
#include "base/file_block.h"
#include "base/file_dialog.h"
#include "base/html_help.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file_write.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/colors_dialog.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_exports.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/print_setup.h"
#include "estimator/windows/setup_options.h"
#include "estimator/windows/tool_pictures.h"
#include "estimator/windows/worksheet_grids.h"

#include <commdlg.h>

namespace {

constexpr UINT kHelpTableOfContents = 1;
constexpr UINT kHelpIndex = 2;

void WaitCursor() { SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }
void ArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

// The sheets go out of sight while a file is read and the estimate run.
void HideSheetsForRun()
{
    // ShowSheetsAfterRun deletes this mask, so a path that hides the sheets has to end there; the
    // one exception is a frame torn down in the meantime.
    CreateAreaMask();
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_HIDE);
    // Sent straight to the window procedure, so the start-up picture is drawn at once where the
    // grid was, without waiting for the message queue.
    if (DocumentWindow)
        SendMessageA(DocumentWindow, WM_PAINT, 0, 0);
}

void ShowSheetsAfterRun()
{
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_SHOW);
    DeleteAreaMask();
    ArrowCursor();
    // The hidden grid lost the focus; the shown one takes it back.
    FocusShownWorksheet();
}

void ForgetDocumentPath()
{
    DocumentPath[0] = '\0';
    DocumentTitle[0] = '\0';
}

void ShowPreparingData()
{
    if (!PreparingDataWindow)
        return;
    ShowWindow(PreparingDataWindow, SW_SHOW);
    // Paints the window now instead of leaving it to the message loop, because the run starts
    // right after this call.
    UpdateWindow(PreparingDataWindow);
    if (EstimateProgressBar)
        ShowWindow(EstimateProgressBar, SW_SHOW);
}

void HidePreparingData()
{
    if (!PreparingDataWindow)
        return;
    ShowWindow(PreparingDataWindow, SW_HIDE);
    if (EstimateProgressBar)
        ShowWindow(EstimateProgressBar, SW_HIDE);
}

// The run after Setup Options: the sheets keep their set-up and the menu
// its checks, but take the new estimate's rows.
void RunRecalculation()
{
    ShowPreparingData();
    BuildScheduleList();
    BuildEstimate();
    CountOverviewSheetRows();
    PrepareWorksheetRows();
    LayOutCurrentWorksheet();
    ApplyCostListPrices();
    LayOutCategorySheets();
    HidePreparingData();
}

void SaveEstimateDocument()
{
    SetUpEstimateSaveFilter(FrameWindow);
    // Puts the default name in place of whatever path DocumentPath held, so an earlier document's
    // path is not what the dialog offers.
    CopyBoundedText(DocumentPath, kPathBufferSize, TranslateText("Untitled.QEF"));
    if (!ChooseFileToSave(FrameWindow, DocumentPath, DocumentTitle))
        return;
    WaitCursor();
    // A document that was not written is no source to read again.
    if (WriteEstimateFile(DocumentPath))
        SetEstimateSource(EstimateSourceKind::Document, DocumentPath);
    else
        MessageBeep(0);
    ArrowCursor();
}

// The host's file gets the estimator's section; a document is saved whole.
void WriteEstimateSource()
{
    // Without a source there is no path to write back to, so the user is asked for a file as in an
    // ordinary save.
    if (EstimateSource == EstimateSourceKind::None || !EstimateSourcePath || !EstimateSourcePath[0]) {
        SaveEstimateDocument();
        return;
    }
    CopyBoundedText(DocumentPath, kPathBufferSize, EstimateSourcePath);
    WaitCursor();
    // Has to come before the write, because DocumentPath now names the source file itself and the
    // write goes over it.
    KeepHostFileBeforeReply();
    const bool written = EstimateSource == EstimateSourceKind::Document ? WriteEstimateFile(DocumentPath)
                                                                        : WriteExchangeFile(DocumentPath);
    if (!written)
        MessageBeep(0);
    ArrowCursor();
}

// Yes keeps the estimate's prices in the saved cost list, No puts the
// backup back; false when the user cancelled.
bool KeepOrRestoreCostList()
{
    const int answer = MessageBoxA(FrameWindow, TranslateText("Save Changes?"),
                                   TranslateText("Quarl! Estimator"), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
        MergeEstimateIntoCostList();
        // The result is not looked at: the call tells the user of a failure itself, and the
        // opening goes on either way.
        SaveCostListOrTell(CostListGrid, SavedCostListPath, FrameWindow);
    } else if (answer == IDNO) {
        RestoreCostListBackup(FrameWindow);
    } else {
        return false;
    }
    return true;
}

// False when the user cancelled the question.
bool OpenEstimateDocument()
{
    // After a failed start-up read the grid holds none of the user's prices:
    // it neither goes over the saved list nor takes the backup's place.
    if (!StartupReadFailed && !KeepOrRestoreCostList())
        return false;
    HideSheetsForRun();
    SetUpEstimateOpenFilter(FrameWindow);
    CopyBoundedText(DocumentPath, kPathBufferSize, "*.QEF");
    const BOOL chosen = ChooseFileToOpenOrCreate(FrameWindow, DocumentPath, DocumentTitle);
    // The host may have closed the tool while the dialog was up.
    if (FrameTornDown)
        return true;
    if (!chosen) {
        ShowSheetsAfterRun();
        return true;
    }
    WaitCursor();
    const bool opened = ReadEstimateFile(DocumentPath);
    // Runs before the result is tested, so a failed read releases its blocks as well.
    ReleaseFileBlocks();
    if (!opened) {
        // The dialog has already put the unreadable file's name into both globals. The estimate
        // source still names the earlier one, since SetEstimateSource is reached only after a good
        // read.
        ForgetDocumentPath();
        MessageBeep(0);
        ShowSheetsAfterRun();
        return true;
    }
    ArrowCursor();
    // A document read successfully ends the failed-start state, so the next opening asks about
    // saving changes again.
    StartupReadFailed = false;
    SetEstimateSource(EstimateSourceKind::Document, DocumentPath);
    // Button 2 reads "Exit" here too; the run goes on whatever is pressed.
    StartupOptionsDialog = true;
    RunSetupOptionsDialog();
    StartupOptionsDialog = false;
    if (FrameTornDown)
        return true;
    WaitCursor();
    RunFullEstimate();
    BringCostListUpToDate(false);
    ShowSheetsAfterRun();
    return true;
}

void RecalculateEstimate()
{
    const INT_PTR answer = RunSetupOptionsDialog();
    // Any answer but 1 stops here, before prices are merged or the sheets hidden.
    if (FrameTornDown || answer != 1)
        return;
    WaitCursor();
    // Stays set through the reread and the run, and is cleared on the failed path as on the normal
    // one. A new way out in between has to clear it too.
    KeepEditedOptions = true;
    // Done while the estimate at hand is still the old one; RunRecalculation applies the list's
    // prices once the new one is built.
    MergeEstimateIntoCostList();
    HideSheetsForRun();
    if (!RereadEstimateSource()) {
        KeepEditedOptions = false;
        MessageBoxA(nullptr,
                    TranslateText("Unable to recalculate the current file. Data file from HUB not "
                                  "present or changed."),
                    EstimatorTitle, MB_OK);
        ForgetDocumentPath();
        MessageBeep(0);
        ShowSheetsAfterRun();
        return;
    }
    RunRecalculation();
    ShowSheetsAfterRun();
    KeepEditedOptions = false;
}

void ChooseSheetFont()
{
    // The overview's cell 1, 1 supplies the font the dialog opens on. If no font can be read from
    // it, no dialog is shown.
    HFONT shown = GridGetCellFontOf(OverviewGrid(), 1, 1);
    LOGFONTA face = {};
    if (!shown || !GetObjectA(shown, sizeof face, &face))
        return;
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = FrameWindow;
    choice.lpLogFont = &face;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontA(&choice))
        return;
    // The shown sheet is one of the sheets, so it gets the font with them.
    SetSheetsFont(CreateFontIndirectA(&face));
    // Follows the font change, because the width a row number needs depends on the font.
    FitRowNumberColumns();
}

void ShowAboutBox()
{
    MessageBoxA(nullptr,
                TranslateText("Quarl! Estimator 14.2.3\n\nCopyright Quarl. All rights reserved."),
                EstimatorTitle, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void SwitchWorksheet(int command)
{
    // View commands are numbered in tab order, so 3004 less 3000 gives tab 4. A tab without a grid
    // leaves the shown sheet as it is.
    HWND target = TabGrid(command - IDM_VIEW_FULL);
    if (!target)
        return;
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_HIDE);
    // Has to be set before the WM_SIZE below, since OnSize fits whichever grid this names. The
    // zero size sent there does not matter to OnSize, which reads the client rectangle itself.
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
    // The grid hidden may have held the focus: the keys go to the one shown.
    FocusShownWorksheet();
}

} // namespace

void UpdateWorksheetMenuChecks()
{
    if (!MainMenu)
        return;
    // Clears the whole view range first, so the check of the sheet shown before cannot stay beside
    // the new one.
    for (int id = IDM_VIEW_FULL; id <= IDM_VIEW_TOTALS; ++id)
        CheckMenuItem(MainMenu, id, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(MainMenu, IDM_SHOW_TOOLS, MF_BYCOMMAND | MF_UNCHECKED);
    // A negative tab means that no view item gets a check.
    const int tab = ShownTab();
    if (tab >= 0)
        CheckMenuItem(MainMenu, kCategoryTabs[tab].viewCommand, MF_BYCOMMAND | MF_CHECKED);
    if (ShowToolsColumn)
        CheckMenuItem(MainMenu, IDM_SHOW_TOOLS, MF_BYCOMMAND | MF_CHECKED);
}

void LayOutCategorySheets()
{
    // While this is set, ApplyEditedUnitCost and FetchRowTextTip return early, so cells changed by
    // the layout are not taken for the user's edits and do not start another layout.
    SheetLayoutBusy = true;
    CategorySheetMode = true;
    // Walks the categories by number, so a new one has to lie between these two to be laid out.
    for (int16_t category = CategoryFoundation; category <= CategoryLandscape; ++category)
        LayOutCategorySheetOf(category);
    CategorySheetMode = false;
    SetToolPictures();
    SheetLayoutBusy = false;
}

void RunFullEstimate()
{
    ShowPreparingData();
    BuildScheduleList();
    BuildEstimate();
    CountOverviewSheetRows();
    // A recalculation calls PrepareWorksheetRows at this point instead. The schedules and the
    // estimate are built first, because the sheets show their rows.
    SetUpWorksheetGrids();
    LayOutCurrentWorksheet();
    LayOutCategorySheets();
    UpdateWorksheetMenuChecks();
    HidePreparingData();
}

bool HandleEstimateCommand(HWND window, WPARAM wParam, LPARAM)
{
    // Until there is an estimate with settings, every command is refused here, Help and Exit
    // included.
    if (!window || !CurrentEstimate || !CurrentEstimate->settings)
        return false;
    const int command = LOWORD(wParam);
    if (command >= IDM_VIEW_FULL && command <= IDM_VIEW_TOTALS) {
        SwitchWorksheet(command);
        return true;
    }
    switch (command) {
    case IDM_STARTUP:
        RunStartupCommand();
        return true;
    case IDM_FILE_OPEN_ESTIMATE:
        // The one command whose result depends on the user: cancelling the save question returns
        // false, while a cancelled file dialog or an unreadable file still returns true.
        return OpenEstimateDocument();
    case IDM_FILE_WRITE_SECTION:
        WriteEstimateSource();
        return true;
    case IDM_FILE_SAVE_ESTIMATE:
        SaveEstimateDocument();
        return true;
    case IDM_SETUP_OPTIONS:
        RecalculateEstimate();
        return true;
    case IDM_FONT:
        ChooseSheetFont();
        return true;
    case IDM_HELP_CONTENTS:
        ShowHtmlHelp(FrameWindow, HelpFilePath, kHelpTableOfContents);
        return true;
    case IDM_HELP_INDEX:
        ShowHtmlHelp(FrameWindow, HelpFilePath, kHelpIndex);
        return true;
    case IDM_HELP_ABOUT:
        ShowAboutBox();
        return true;
    case IDM_FILE_EXIT:
        RunCloseSequence(window, "Save Changes?");
        return true;
    case IDM_EXPORT_EXCEL:
    case IDM_EXPORT_COMMA:
    case IDM_EXPORT_TAB:
    case IDM_EXPORT_HTML:
        ExportWorksheet(command);
        return true;
    case IDM_EXPORT_ITEM_LIST:
        ExportItemList();
        return true;
    case IDM_FILE_PRINT:
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_PRINT_SETUP), FrameWindow,
                        PrintSetupProc, 0);
        return true;
    case IDM_COST_LIST:
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_COST_LIST), FrameWindow,
                        CostListProc, 0);
        return true;
    case IDM_SET_COLORS:
        RunColorsDialog();
        return true;
    case IDM_SHOW_TOOLS:
        // Flipped first, because UpdateWorksheetMenuChecks sets the menu item's check from it.
        ShowToolsColumn = !ShowToolsColumn;
        ShowToolColumn();
        UpdateWorksheetMenuChecks();
        return true;
    case IDM_RESET_PRICES:
        ResetPrices();
        return true;
    default:
        return false;
    }
}
