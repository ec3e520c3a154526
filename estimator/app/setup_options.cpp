/*
 * Shows a modal options dialog whose procedure centres it, sets its texts and ends it with the
 * answer of the button pressed.
 */
#include "estimator/app/setup_options.h"

#include "estimator/app/dialog_placement.h"

#include "framework/app_globals.h"
#include "framework/program_handles.h"
#include "framework/language.h"

bool StartupOptionsDialog = false;

INT_PTR CALLBACK SetupOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CentreDialogOnScreen(dialog, true);
        SetWindowTextA(dialog, TranslateText("Setup Options"));
        // Read once, while the dialog is being set up, so the flag must be set before
        // RunSetupOptionsDialog is called.
        if (StartupOptionsDialog)
            SetDlgItemTextA(dialog, IDCANCEL, TranslateText("Exit"));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

INT_PTR RunSetupOptionsDialog()
{
    // DialogBoxParamA itself returns -1 when the dialog cannot be created, so test for 1 rather
    // than for non-zero.
    return DialogBoxParamA(ResourceInstance, "EST_OPTIONS", FrameWindow, SetupOptionsProc, 0);
}
