// The zoom, Move and Rotate dialogs: a value typed instead of dragged.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// The view code taken when the zoom dialog opened.
extern int16_t ZoomDialogViewCode;
// 6 degrees or 7 radians, the radio button of the Rotate dialog.
extern int16_t RotateAngleUnit;

// True after OK; false at once without settings.
bool ShowZoomDialog(DesignSettings* settings);
// The dialog results: 1 after OK, 0 after Cancel.
INT_PTR ShowMoveDialog();
INT_PTR ShowRotateDialog();

INT_PTR CALLBACK ZoomDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MoveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The display and storing factors of a zoom scale code.
float ZoomDisplayFactor(int16_t code);
float ZoomStoringFactor(int16_t code);
