/*
 * Runs the dialog that edits the side count in the current document's settings. Opening it copies
 * the count into the field, and OK writes an accepted count back, while Cancel leaves the settings
 * alone. The document is looked up again for each message, so the dialog keeps no state of its
 * own.
 */
#include "framework/multigon_dialog.h"

#include "base/design_settings.h"
#include "framework/document.h"
#include "framework/resource_ids.h"

namespace {

constexpr UINT kLeastSides = 3;
constexpr UINT kMostSides = 99;
constexpr WPARAM kSidesFieldLength = 2;

void OnInitDialog(HWND dialog, const DesignSettings* settings)
{
    // Two characters are enough for 99, but 0 to 2 can still be typed, so OnOk checks the range as
    // well.
    SendDlgItemMessageA(dialog, IDC_MULTIGON_SIDES, EM_LIMITTEXT, kSidesFieldLength, 0);
    if (settings) {
        SetDlgItemInt(dialog, IDC_MULTIGON_SIDES, static_cast<uint16_t>(settings->multigonSides),
                      FALSE);
    }
}

void OnOk(HWND dialog, DesignSettings* settings)
{
    if (settings) {
        BOOL read = FALSE;
        const UINT sides = GetDlgItemInt(dialog, IDC_MULTIGON_SIDES, &read, FALSE);
        // read stays FALSE for an empty or non-numeric field; the dialog closes with IDOK even
        // when the count is not taken.
        if (read && sides >= kLeastSides && sides <= kMostSides) {
            settings->multigonSides = static_cast<int16_t>(sides);
        }
    }
    EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK MultigonOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                           LPARAM lParam)
{
    if (!CurrentDocument) {
        return 0;
    }
    DesignSettings* settings = CurrentDocument->settings;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog, settings);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOk(dialog, settings);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}
