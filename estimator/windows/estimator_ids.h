// Resource ids of the estimator: icon, bitmaps, menu, accelerators, dialogs,
// their controls and commands. The resource script and the code both include
// this header; the values are the ones the host and stored files know.
#pragma once

#define IDI_ESTIMATOR 1
#define IDR_MAIN_MENU 128
#define IDR_MDI_ACCEL 129
#define IDB_STARTUP_PICTURE 1001

// View commands: the shown worksheet.
#define IDM_VIEW_FULL 3000
#define IDM_VIEW_FOUNDATION 3001
#define IDM_VIEW_FLOOR 3002
#define IDM_VIEW_ELECTRICAL 3003
#define IDM_VIEW_PLUMBING 3004
#define IDM_VIEW_ROOFING 3005
#define IDM_VIEW_HVAC 3006
#define IDM_VIEW_DECK 3007
#define IDM_VIEW_LANDSCAPE 3008
#define IDM_VIEW_TOTALS 3009

// File commands.
#define IDM_FILE_OPEN_ESTIMATE 4000
#define IDM_FILE_WRITE_SECTION 4001
#define IDM_FILE_SAVE_ESTIMATE 4002
#define IDM_EXPORT_EXCEL 4003
#define IDM_EXPORT_COMMA 4004
#define IDM_EXPORT_TAB 4005
#define IDM_FILE_PRINT 4011
#define IDM_FILE_EXIT 4012
#define IDM_EXPORT_HTML 4013
#define IDM_EXPORT_ITEM_LIST 4014
#define IDM_STARTUP 4100
#define IDM_COST_LIST 4200
#define IDM_SETUP_OPTIONS 4300
#define IDM_SET_COLORS 4400
#define IDM_SHOW_TOOLS 4401
#define IDM_FONT 4402
#define IDM_RESET_PRICES 4403
#define IDM_HELP_CONTENTS 5111
#define IDM_HELP_ABOUT 5113
#define IDM_HELP_INDEX 5218

// Setup Options dialog (named EST_OPTIONS in the script). In each pair the
// first button includes, the second excludes.
#define IDC_DRY_WALL_OPENINGS 10
#define IDC_WALL_OPENINGS 20
#define IDC_WALL_BASE_TRIM 30
#define IDC_INSULATION_OPENINGS 40
#define IDC_FLOOR_CUTOUTS 42
#define IDC_DECK_CUTOUTS 44
#define IDC_SQUARES_ON 50
#define IDC_SQUARES_OFF 51
#define IDC_SQUARE_AREA 52
#define IDC_SQUARE_AREA_UNIT 53
#define IDC_LENGTH_ROOF_RAFTERS 12
#define IDC_LENGTH_JOISTS 13
#define IDC_LENGTH_SCRAP 14
#define IDC_LENGTH_GABLE_STUDS 15
#define IDC_LENGTH_DECK_FLOORING 16
#define IDC_LENGTHS_GROUP 111
#define IDC_LENGTH_LABEL_FIRST 112

// Colors dialog: swatches 10 to 15, their reset buttons 20 to 25.
#define IDD_COLORS 2005
#define IDC_COLOR_SWATCH_FIRST 10
#define IDC_COLOR_RESET_FIRST 20
#define IDC_COLOR_RESET_ALL 500

// Cost List dialog; its grid is made by the dialog itself.
#define IDD_COST_LIST 2001
#define IDC_COST_GRID 110
#define IDC_COST_SAVE_MASTER 30
#define IDC_COST_OPEN_MASTER 31
#define IDC_COST_FILTER 40

// Print dialogs: option boxes 100 to 106, orientation 200 and 201.
#define IDD_PRINT_PREVIEW 2004
#define IDD_PRINT_SETUP 2006
#define IDC_PRINT_ROW_HEADERS 100
#define IDC_PRINT_COLUMN_HEADERS 101
#define IDC_PRINT_SHADOWS 102
#define IDC_PRINT_DATA_CELLS_ONLY 103
#define IDC_PRINT_COLOR 104
#define IDC_PRINT_BORDER 105
#define IDC_PRINT_GRID 106
#define IDC_PRINT_PORTRAIT 200
#define IDC_PRINT_LANDSCAPE 201
#define IDC_PRINTER_SETUP 5
#define IDC_PRINT_NOW 3
#define IDC_PRINT_BACK 4
// The preview's picture, a window the dialog makes.
#define IDC_PRINT_PREVIEW_PICTURE 110

// The QuickBooks item list's grid, made under the frame for the export.
#define IDC_ITEM_LIST_GRID 111
