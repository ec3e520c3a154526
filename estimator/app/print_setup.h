// The print set-up dialog (2006) and the print preview dialog (2004).
#pragma once
#include <windows.h>

INT_PTR CALLBACK PrintSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
