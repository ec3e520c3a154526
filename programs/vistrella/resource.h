// Resource ids of the photo editor: menus, accelerators, dialogs, their
// controls, commands and strings, as named in the resource script.
#pragma once

#define IDR_MAIN_MENU 128
#define IDI_PROGRAM 1
#define IDB_SIZE_GRIP 17000

// Commands of the frame (the host program's numbers).
#define IDM_EXIT 1
#define IDM_NEW_DOCUMENT 2
#define IDM_OPEN_DRAWING 3
#define IDM_CLOSE_DOCUMENT 4
#define IDM_SAVE 5
#define IDM_COPY 19
#define IDM_PASTE 20
#define IDM_SWALLOWED_GRID 5046
#define IDM_SWALLOWED_MEASURE 5011
#define IDM_SWALLOWED_ROTATE 5045
#define IDM_CONTENTS 5111
#define IDM_ABOUT 5113
#define IDM_PLAN_VIEW 5149
#define IDM_CLEAR 5199
#define IDM_REFRESH 5202
#define IDM_SET_ZOOM 5206
#define IDM_INDEX 5218
#define IDM_SAVE_IMAGE_BMP 5245
#define IDM_RESET_VIEW 5262
#define IDM_RELOAD_DRAWING 5307
#define IDM_AFTER_FIRST_DOCUMENT 5321
#define IDM_OPEN_PICTURE 5355
#define IDM_UNDO 5367
#define IDM_REDO 5368
#define IDM_COMMAND_5383 5383
#define IDM_WINHELP 5384
#define IDM_STARTUP_READ 5387
#define IDM_SAVE_EXCHANGE 5388
#define IDM_SAVE_MASK 5401
#define IDM_OPEN_MASK 5402
#define IDM_SELECT_ALL 5421
#define IDM_OPEN_COLOR_LIST 5425
#define IDM_SAVE_COLOR_LIST 5426
#define IDM_MULTIGON_OPTIONS 5431
#define IDM_CLOSE_ALL 9000

// Update question on close.
#define IDD_UPDATE_DESIGN 601
#define IDC_UPDATE_BACKUP 10
#define IDC_UPDATE_TEXT 11
#define IDC_UPDATE_YES 6
#define IDC_UPDATE_NO 7

// The Multigon Options dialog, whose procedure is the frame's.
#include "framework/resource_ids.h"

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

// The open-image, export progress and material dialogs and the material
// commands, whose code is the editor's.
#include "editor/resource_ids.h"
