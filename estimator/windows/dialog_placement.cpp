/*
 * Centres a dialog by halving the screen space its window rectangle leaves over: 400 wide on a
 * 1920 screen gives left 760.
 */
#include "estimator/windows/dialog_placement.h"

void CentreDialogOnScreen(HWND dialog, bool activate)
{
    RECT box = {};
    GetWindowRect(dialog, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE));
}
