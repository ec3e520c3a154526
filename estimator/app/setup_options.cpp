#include "estimator/app/setup_options.h"

#include "framework/app_globals.h"
#include "framework/program_handles.h"
#include "framework/language.h"

bool StartupOptionsDialog = false;

namespace {

void CentreOnScreen(HWND dialog)
{
    RECT r = {};
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

} // namespace

INT_PTR CALLBACK SetupOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        SetWindowTextA(dialog, TranslateText("Setup Options"));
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
    return DialogBoxParamA(ResourceInstance, "EST_OPTIONS", FrameWindow, SetupOptionsProc, 0);
}
