// The Multigon Options dialog: how many sides a new multigon gets.
#pragma once
#include <windows.h>

// Shows the design's side count; OK takes a typed count of 3 to 99 and
// keeps the old one otherwise. Without a current document it answers 0 to
// every message.
INT_PTR CALLBACK MultigonOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                           LPARAM lParam);
