#include "estimator/app/print_setup.h"

INT_PTR CALLBACK PrintSetupProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK PrintPreviewProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
