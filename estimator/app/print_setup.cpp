/*
 * Runs the two modal print dialogs and prints the current worksheet. Both work on the global
 * PrintOptions, which the set-up dialog changes as its controls are clicked, and on PrinterSetup,
 * whose device handles the printer dialog fills and PrintCurrentWorksheet passes on. OK in the
 * set-up leads to the preview, whose back button leads to the set-up again; either dialog can
 * print. Without a current estimate and its settings both procedures leave every message
 * unhandled.
 */
#include "estimator/app/print_setup.h"

#include <cstdio>

#include "estimator/app/dialog_placement.h"
#include "estimator/app/estimate_document.h"
#include "estimator/app/grid/grid_control.h"
#include "estimator/app/worksheet_grids.h"
#include "framework/app_globals.h"
#include "framework/language.h"
#include "framework/message_box.h"
#include "framework/program_handles.h"

// Kept for the whole run, so a printer chosen once stays chosen. Its device handles are null until
// the printer dialog has filled them.
PRINTDLGA PrinterSetup = {};

namespace {

constexpr int kPrintSetupDialog = 2006;
constexpr int kPrintPreviewDialog = 2004;
// InitPrintSetup and PrintSetupProc walk or test this range and use OptionSwitch's pointer without
// a null check, so every id in it needs a case there.
constexpr int kFirstOptionBox = 100;
constexpr int kLastOptionBox = 106;
constexpr int kPortraitButton = 200;
constexpr int kLandscapeButton = 201;
constexpr int kPrinterSetupButton = 5;
constexpr int kPrintButton = 3;
constexpr int kBackButton = 4;
constexpr int kPreviewWindowId = 110;

bool HasEstimate()
{
    return CurrentEstimate && CurrentEstimate->settings;
}

// The switch of check box 100 + n, in the order of the boxes' ids.
int32_t* OptionSwitch(int id)
{
    switch (id) {
    case 100: return &PrintOptions.rowHeaders;
    case 101: return &PrintOptions.columnHeaders;
    case 102: return &PrintOptions.shadows;
    case 103: return &PrintOptions.dataCellsOnly;
    case 104: return &PrintOptions.color;
    case 105: return &PrintOptions.border;
    case 106: return &PrintOptions.grid;
    default: return nullptr;
    }
}

void ShowNoPrinter()
{
    ShowTaskModalBox(TranslateText("No printer is installed. Install a printer, then print again."),
                     TranslateText("Print"), kBoxOk | kBoxIconWarning);
}

void RunPrinterSetup(HWND dialog)
{
    PrinterSetup.lStructSize = sizeof PrinterSetup;
    // The dialog, not the worksheet, is disabled while the printer dialog is up.
    PrinterSetup.hwndOwner = dialog;
    PrinterSetup.hInstance = ProgramInstance;
    // PD_PRINTSETUP asks for the printer set-up dialog instead of the Print dialog. The other
    // flags stay as they were.
    PrinterSetup.Flags |= PD_PRINTSETUP;
    // With no printer the printer dialog says so itself.
    PrintDlgA(&PrinterSetup);
}

// Ends this dialog with answer, then runs the other one in its place.
void SwitchDialog(HWND dialog, INT_PTR answer, int other, DLGPROC procedure)
{
    // EndDialog only marks the dialog as finished; it goes once its procedure returns. The second
    // dialog therefore runs nested inside the first one's message handling, and the first caller
    // gets its answer after the second has closed. The second dialog's own answer is dropped.
    EndDialog(dialog, answer);
    DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(other), FrameWindow, procedure, 0);
}

void InitPrintSetup(HWND dialog)
{
    CentreDialogOnScreen(dialog, false);
    for (int id = kFirstOptionBox; id <= kLastOptionBox; ++id)
        CheckDlgButton(dialog, id, *OptionSwitch(id) ? BST_CHECKED : BST_UNCHECKED);
    // 0 means no orientation is set yet. It becomes portrait in the stored options too, so that
    // printing agrees with the button shown.
    if (PrintOptions.orientation == 0)
        PrintOptions.orientation = 1;
    CheckRadioButton(dialog, kPortraitButton, kLandscapeButton,
                     PrintOptions.orientation == 1 ? kPortraitButton : kLandscapeButton);
}

// True when the focus went to the preview.
bool InitPrintPreview(HWND dialog)
{
    CentreDialogOnScreen(dialog, false);
    HWND preview = CreateWindowExA(0, kGridPreviewClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                   0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(kPreviewWindowId),
                                   ProgramInstance, nullptr);
    // Comes before the preview is attached, so the worksheet already holds the current options by
    // then.
    SSSetPrintOptions(CurrentWorksheet, &PrintOptions, 0, 0);
    if (!preview)
        return false;
    SpvSethWndSpread(preview, CurrentWorksheet);
    SpvSetAllowUserZoom(preview, 1);
    SpvSetPageViewType(preview, 0);
    // The preview was created 0 by 0 and gets its size here. A client area of 620 by 454 gives a
    // preview of 600 by 400 at 10, 45, leaving 10 free on the right and 9 below.
    RECT client = {};
    GetClientRect(dialog, &client);
    MoveWindow(preview, 10, 45, client.right - 20, client.bottom - 54, TRUE);
    ShowWindow(preview, SW_SHOW);
    // Page keys and the wheel turn the pages from the start.
    SetFocus(preview);
    return true;
}

} // namespace

// Returns true once the grid reports success. On failure the user has already been told by a
// message box, so callers need not report it again.
bool PrintCurrentWorksheet()
{
    if (GridPrintOnOf(CurrentWorksheet, TranslateText("Quarl Estimation"), &PrintOptions,
                      PrinterSetup.hDevNames, PrinterSetup.hDevMode))
        return true;
    if (GridLastPrintErrorOf(CurrentWorksheet) == kGridPrintNoPrinter) {
        ShowNoPrinter();
        return false;
    }
    // Names the printer in the message when its name can be read from the device names; otherwise
    // the message does without it.
    char printer[CCHDEVICENAME + 1] = {};
    char text[512];
    if (GridPrinterNameOf(PrinterSetup.hDevNames, printer, sizeof printer))
        std::snprintf(text, sizeof text, "%s \"%s\".", TranslateText("The worksheet could not be printed on"),
                      printer);
    else
        std::snprintf(text, sizeof text, "%s", TranslateText("The worksheet could not be printed."));
    ShowTaskModalBox(text, TranslateText("Print"), kBoxOk | kBoxIconWarning);
    return false;
}

INT_PTR CALLBACK PrintSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (!HasEstimate())
        return FALSE;
    // The controls are set from PrintOptions before the user can click, which the flipping of
    // switches below relies on.
    if (message == WM_INITDIALOG) {
        InitPrintSetup(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam);
    // Boxes and switches start out equal, so one flip for each click keeps them in step without
    // reading the box back.
    if (id >= kFirstOptionBox && id <= kLastOptionBox) {
        // The stored switch flips; the box follows the click by itself.
        int32_t* value = OptionSwitch(id);
        *value = *value == 0 ? 1 : 0;
        return TRUE;
    }
    switch (id) {
    case kPortraitButton:
    case kLandscapeButton:
        // Only the button that is now checked may write, so a notice from the other one cannot
        // overwrite the choice.
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED)
            PrintOptions.orientation = id == kPortraitButton ? 1 : 2;
        return TRUE;
    case kPrinterSetupButton:
        RunPrinterSetup(dialog);
        return TRUE;
    // The dialog closes with 1 whether or not the printing worked, as PrintCurrentWorksheet shows
    // its own errors.
    case kPrintButton:
        SSSetPrintOptions(CurrentWorksheet, &PrintOptions, 0, 0);
        PrintCurrentWorksheet();
        EndDialog(dialog, 1);
        return TRUE;
    case IDOK:
        SwitchDialog(dialog, 1, kPrintPreviewDialog, PrintPreviewProc);
        return TRUE;
    // Options already clicked stay changed, since they were stored at once.
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK PrintPreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (!HasEstimate())
        return FALSE;
    // TRUE lets Windows set the focus to the first control, so FALSE is returned when the preview
    // has already taken it.
    if (message == WM_INITDIALOG)
        return InitPrintPreview(dialog) ? FALSE : TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        PrintCurrentWorksheet();
        EndDialog(dialog, 1);
        return TRUE;
    case kBackButton:
        SwitchDialog(dialog, 0, kPrintSetupDialog, PrintSetupProc);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
