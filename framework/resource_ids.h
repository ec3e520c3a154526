// Resource ids of the frame's menu, icon, bitmaps and dialogs, as named in the
// photo editor's resource script (programs/vistrella/resource.h includes them).
#pragma once

#define IDR_MAIN_MENU 128
#define IDI_PROGRAM 1
#define IDB_SIZE_GRIP 17000

// Update question on close.
#define IDD_UPDATE_DESIGN 601
#define IDC_UPDATE_BACKUP 10
#define IDC_UPDATE_TEXT 11
#define IDC_UPDATE_YES 6
#define IDC_UPDATE_NO 7

// Zoom, Move and Rotate dialogs.
#define IDD_SET_ZOOM 1031
#define IDC_ZOOM_LABEL 120
#define IDC_ZOOM_PERCENT 6
#define IDC_ZOOM_SIGN 100
#define IDD_MOVE 500
#define IDC_MOVE_CARTESIAN 9
#define IDC_MOVE_POLAR 10
#define IDC_MOVE_FIRST_LABEL 7
#define IDC_MOVE_SECOND_LABEL 8
#define IDC_MOVE_FIRST 5
#define IDC_MOVE_SECOND 6
#define IDD_ROTATE 505
#define IDC_ROTATE_DEGREES 6
#define IDC_ROTATE_RADIANS 7
#define IDC_ROTATE_LABEL 100
#define IDC_ROTATE_ANGLE 3

// Multigon Options dialog.
#define IDD_MULTIGON_OPTIONS 607
#define IDC_MULTIGON_SIDES 10
