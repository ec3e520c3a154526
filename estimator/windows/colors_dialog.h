// The "Colors" dialog (resource 2005): the six sheet colours as swatches,
// each picked with the system colour picker or reset to its default, and
// applied to the worksheets on OK.
#pragma once
#include <windows.h>

INT_PTR CALLBACK ColorsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the dialog owned by the frame; 1 after OK, 0 after Cancel.
INT_PTR RunColorsDialog();
