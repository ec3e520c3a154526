// The estimator's dialogs open centred on the screen.
#pragma once
#include <windows.h>

// Moves dialog so that it is centred on the screen, its size and (unless
// activate) the active window unchanged.
void CentreDialogOnScreen(HWND dialog, bool activate);
