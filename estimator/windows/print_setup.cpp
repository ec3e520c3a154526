/*
 * Runs the two print dialogs and sends the shown worksheet to the printer. Clicks in the set-up
 * dialog go straight into PrintOptions, so Cancel keeps them; OK opens the preview in its place,
 * and the preview's back button returns the same way. Both dialogs print through
 * PrintCurrentWorksheet, which joins PrintOptions with the printer held in PrinterSetup. Both
 * procedures need a current estimate with settings and leave every message unhandled without one.
 */
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/print_setup.h"

#include <cstdio>

#include "base/app_globals.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/program_handles.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/estimate_document.h"
#include "estimator/windows/dialog_placement.h"
#include "estimator/windows/worksheet_grids.h"

// Starts zeroed, so hDevNames and hDevMode are null until Printer Setup fills them. The handles
// stay in this struct, which lets a later Printer Setup open on the earlier choice.
PRINTDLGA PrinterSetup = {};

namespace {

bool HasEstimate()
{
    return CurrentEstimate && CurrentEstimate->settings;
}

// The switch of an option box.
int32_t* OptionSwitch(int id)
{
    switch (id) {
    case IDC_PRINT_ROW_HEADERS: return &PrintOptions.rowHeaders;
    case IDC_PRINT_COLUMN_HEADERS: return &PrintOptions.columnHeaders;
    case IDC_PRINT_SHADOWS: return &PrintOptions.shadows;
    case IDC_PRINT_DATA_CELLS_ONLY: return &PrintOptions.dataCellsOnly;
    case IDC_PRINT_COLOR: return &PrintOptions.color;
    case IDC_PRINT_BORDER: return &PrintOptions.border;
    case IDC_PRINT_GRID: return &PrintOptions.grid;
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
    // PD_PRINTSETUP brings up the set-up box instead of the Print box. The choice comes back in
    // hDevNames and hDevMode of this same struct, which PrintCurrentWorksheet reads.
    PrinterSetup.Flags |= PD_PRINTSETUP;
    // With no printer the printer dialog says so itself.
    PrintDlgA(&PrinterSetup);
}

// Ends this dialog with answer, then runs the other one in its place.
void SwitchDialog(HWND dialog, INT_PTR answer, int other, DLGPROC procedure)
{
    // EndDialog hides the old box and marks it as ended, but its DialogBoxParamA returns only
    // after the new box has closed. Whoever opened the old box gets answer; the result of the new
    // one is dropped.
    EndDialog(dialog, answer);
    DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(other), FrameWindow, procedure, 0);
}

void InitPrintSetup(HWND dialog)
{
    CentreDialogOnScreen(dialog, false);
    // The result of OptionSwitch is read unchecked, so every id from the first box to the last
    // needs a case there.
    for (int id = IDC_PRINT_ROW_HEADERS; id <= IDC_PRINT_GRID; ++id)
        CheckDlgButton(dialog, id, *OptionSwitch(id) ? BST_CHECKED : BST_UNCHECKED);
    // Orientation 1 is portrait and 2 landscape; 0 counts as not chosen yet and becomes portrait.
    if (PrintOptions.orientation == 0)
        PrintOptions.orientation = 1;
    CheckRadioButton(dialog, IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE,
                     PrintOptions.orientation == 1 ? IDC_PRINT_PORTRAIT : IDC_PRINT_LANDSCAPE);
}

// True when the focus went to the preview.
bool InitPrintPreview(HWND dialog)
{
    CentreDialogOnScreen(dialog, false);
    HWND preview = CreateWindowExA(0, kGridPreviewClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                   0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(IDC_PRINT_PREVIEW_PICTURE),
                                   ProgramInstance, nullptr);
    // The sheet gets the current options before the preview is attached to it.
    SSSetPrintOptions(CurrentWorksheet, &PrintOptions, 0, 0);
    if (!preview)
        return false;
    SpvSethWndSpread(preview, CurrentWorksheet);
    SpvSetAllowUserZoom(preview, 1);
    SpvSetPageViewType(preview, 0);
    RECT client = {};
    GetClientRect(dialog, &client);
    // Leaves 45 pixels above for the buttons, 10 at each side and 9 below: a client area of 600 by
    // 400 gives a preview of 580 by 346.
    MoveWindow(preview, 10, 45, client.right - 20, client.bottom - 54, TRUE);
    ShowWindow(preview, SW_SHOW);
    // Page keys and the wheel turn the pages from the start.
    SetFocus(preview);
    return true;
}

} // namespace

bool PrintCurrentWorksheet()
{
    if (GridPrintOnOf(CurrentWorksheet, TranslateText("Quarl Estimation"), &PrintOptions,
                      PrinterSetup.hDevNames, PrinterSetup.hDevMode))
        return true;
    // The grid's last error tells a missing printer, which has its own message, from other
    // failures, which name the printer when its name can be had.
    if (GridLastPrintErrorOf(CurrentWorksheet) == kGridPrintNoPrinter) {
        ShowNoPrinter();
        return false;
    }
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
    if (message == WM_INITDIALOG) {
        InitPrintSetup(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam);
    if (id >= IDC_PRINT_ROW_HEADERS && id <= IDC_PRINT_GRID) {
        // The stored switch flips; the box follows the click by itself.
        int32_t* value = OptionSwitch(id);
        *value = *value == 0 ? 1 : 0;
        return TRUE;
    }
    switch (id) {
    case IDC_PRINT_PORTRAIT:
    case IDC_PRINT_LANDSCAPE:
        // A notification from a button that is not checked leaves the orientation alone.
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED)
            PrintOptions.orientation = id == IDC_PRINT_PORTRAIT ? 1 : 2;
        return TRUE;
    case IDC_PRINTER_SETUP:
        RunPrinterSetup(dialog);
        return TRUE;
    case IDC_PRINT_NOW:
        // The preview passes the options when it opens; printing from here skips the preview, so
        // they are passed now. The dialog then ends with 1 even if printing failed, as the message
        // has already been shown.
        SSSetPrintOptions(CurrentWorksheet, &PrintOptions, 0, 0);
        PrintCurrentWorksheet();
        EndDialog(dialog, 1);
        return TRUE;
    case IDOK:
        SwitchDialog(dialog, 1, IDD_PRINT_PREVIEW, PrintPreviewProc);
        return TRUE;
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
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it from the
    // preview to the first control.
    if (message == WM_INITDIALOG)
        return InitPrintPreview(dialog) ? FALSE : TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        PrintCurrentWorksheet();
        EndDialog(dialog, 1);
        return TRUE;
    case IDC_PRINT_BACK:
        SwitchDialog(dialog, 0, IDD_PRINT_SETUP, PrintSetupProc);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
