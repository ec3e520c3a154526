// The spreadsheet grid control: the window classes "fpSpread35" (a grid) and
// "fpSpreadPreview35" (its print preview), and the operations callers apply
// to a grid window. Every operation takes the grid's window handle first and
// does nothing (answers 0, false or empty) for a null handle or a window that
// is not a grid of this process.
//
// Columns and rows count from 1; row kGridHeaderRow is the header row,
// column 0 the row numbers; kGridEvery (-1) stands for every column or row.
// Colours are RGB values. Texts are Windows-1252.
#pragma once
#include <windows.h>

#include <cstdint>

#include "estimator/grid/grid_print_layout.h"
#include "estimator/grid/grid_sheet.h"

constexpr const char* kGridClassName = "fpSpread35";
constexpr const char* kGridPreviewClassName = "fpSpreadPreview35";

// Sent to the parent, wParam the grid's control id, lParam a GridCellNotice:
// the user changed a cell (not sent for the program's own writes).
constexpr UINT kGridCellChangedMessage = 0x508;
// Sent to the parent, lParam a GridTipRequest: the pointer rests on a cell
// while the tip mode is 2.
constexpr UINT kGridTextTipMessage = 0x520;

struct GridCellNotice {
    int32_t column;
    int32_t row;
};

struct GridTipRequest {
    int32_t column;
    int32_t row;
    // Display options the parent sets: wrap long tips over several lines,
    // place the tip at the pointer (else under the cell), keep it while the
    // pointer stays on the cell (else it goes after a few seconds).
    int16_t wrap;
    int16_t atPointer;
    int16_t keep;
    int16_t reserved;
    int32_t show;       // the parent sets 1 to show text
    int32_t textSize;   // bytes text can hold, terminator included
    char* text;
};

// Registers both classes once per process; true when they exist.
bool RegisterGridControlClasses(HINSTANCE instance);

// The cell model behind a grid window, or null; for the estimator's own
// readers and the tests.
GridSheet* GridSheetOf(HWND grid);
// After the cell model was changed through GridSheetOf: the counts, the
// scroll bars and the picture shown follow, once for the whole change.
void GridSheetChangedOf(HWND grid);

// Size.
void GridSetColumnCountOf(HWND grid, int32_t count);
void GridSetRowCountOf(HWND grid, int32_t count);
int32_t GridGetRowCountOf(HWND grid);
int32_t GridGetColumnCountOf(HWND grid);
void GridInsertRowOf(HWND grid, int32_t row);
void GridClearOf(HWND grid, int32_t column, int32_t row);

// Values.
void GridSetTextOf(HWND grid, int32_t column, int32_t row, const char* text);
// Copies at most size - 1 bytes and a terminator; answers the length copied.
int32_t GridGetTextOf(HWND grid, int32_t column, int32_t row, char* buffer, int32_t size);
void GridSetNumberOf(HWND grid, int32_t column, int32_t row, double value);
// False (value 0) for an empty or text cell.
bool GridGetNumberOf(HWND grid, int32_t column, int32_t row, double* value);
void GridSetWholeNumberOf(HWND grid, int32_t column, int32_t row, long value);
void GridSetFormulaOf(HWND grid, int32_t column, int32_t row, const char* formula, int32_t recalc);

// Cell types: filled by the make functions, applied by the set functions.
GridCellType* GridMakeStaticTextType(GridCellType* type, uint32_t style);
GridCellType* GridMakeNumberType(GridCellType* type, uint32_t style, int32_t integerDigits,
                                 int32_t decimals, double minimum, double maximum, char currency,
                                 char decimal, char thousands);
// owned 1: the grid deletes the bitmap when no cell shows it any more.
GridCellType* GridMakePictureType(GridCellType* type, uint32_t style, HBITMAP picture,
                                  int32_t reserved, int32_t owned);
void GridSetCellTypeOf(HWND grid, int32_t column, int32_t row, const GridCellType* type);
void GridSetRangeTypeOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                        const GridCellType* type);

// Looks. A font handed over with owned 1 is deleted by the grid once no cell
// uses it; the grid never deletes a font it was only lent.
void GridSetRangeFontOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                        HFONT font, int32_t owned);
HFONT GridGetCellFontOf(HWND grid, int32_t column, int32_t row);
void GridSetCellColorOf(HWND grid, int32_t column, int32_t row, COLORREF back, COLORREF text);
void GridSetRangeColorOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                         COLORREF back, COLORREF text);
bool GridGetCellColorOf(HWND grid, int32_t column, int32_t row, COLORREF* back, COLORREF* text);
// Header background, header text, header shadow, header highlight.
void GridSetHeaderColorsOf(HWND grid, COLORREF back, COLORREF text, COLORREF shadow,
                           COLORREF highlight);
// 0 flat headers, 1 raised headers.
void SSSetAppearance(HWND grid, int32_t style);
// Index 0: locked cells refuse edits (on at creation). Index 22: Enter
// commits and moves the active cell down (off at creation).
void GridSetBoolOptionOf(HWND grid, int32_t index, int32_t value);
bool GridGetBoolOptionOf(HWND grid, int32_t index);

// Layout. One width unit is the width of "0" in the grid's font.
void GridSetColumnWidthOf(HWND grid, int32_t column, double units);
void GridSetColumnWidthPixelsOf(HWND grid, int32_t column, int32_t pixels);
bool GridGetColumnWidthPixelsOf(HWND grid, int32_t column, int32_t* pixels);
void GridSetRowHeightOf(HWND grid, int32_t row, int32_t pixels);
void GridShowColumnOf(HWND grid, int32_t column, int32_t show);
void GridLockCellOf(HWND grid, int32_t column, int32_t row, int32_t locked);
void GridLockRangeOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                     int32_t locked);
bool GridGetActiveCellOf(HWND grid, int32_t* column, int32_t* row);
// Drops an entry being typed, as the program's own moves of the active cell do.
void GridSetActiveCellOf(HWND grid, int32_t column, int32_t row);
// Stores an entry being typed as leaving its cell does, the parent told of
// the change; an entry the cell's type refuses ends with a beep, the cell
// keeping its value. False when no entry was being typed.
bool GridStoreEditOf(HWND grid);
// A row's own mark, kept in sheet files (0 at first).
void GridSetRowMarkOf(HWND grid, int32_t row, uint8_t mark);
uint8_t GridGetRowMarkOf(HWND grid, int32_t row);
// Mode 0 no tips, 1 the cell's text when it does not fit, 2 the parent's
// text (kGridTextTipMessage); delay in milliseconds.
bool SSGetTextTip(HWND grid, int32_t* mode, int32_t* delay, HFONT* font, COLORREF* back,
                  COLORREF* text);
void SSSetTextTip(HWND grid, int32_t mode, int32_t delay, HFONT font, COLORREF back, COLORREF text);

// Files, non-zero on success. A failed load leaves the grid as it was.
int32_t GridSaveSheetOf(HWND grid, const char* path, int32_t reserved);
int32_t GridLoadSheetOf(HWND grid, const char* path);
// The bytes of a sheet file in a global memory block.
int32_t GridLoadSheetFromMemoryOf(HWND grid, HGLOBAL block, int32_t size);
// Why the last load of this grid failed: 0 none, 1 missing or unreadable,
// 2 damaged, 3 written by another program.
int32_t GridLastLoadErrorOf(HWND grid);
int32_t GridExportExcelOf(HWND grid, const char* path, const char* sheetName, const char* logPath);
int32_t GridExportHtmlOf(HWND grid, const char* path, int32_t append, const char* logPath);
// Text export flags. 0: comma or tab files for spreadsheets (fields quoted,
// texts that look like formulas guarded); flat: tabs and line breaks in a
// field become spaces, nothing quoted (files read field by field).
constexpr int32_t kGridTextExportFlat = 0x0001;
int32_t SSExportToTextFile(HWND grid, const char* path, const char* reserved,
                           const char* cellSeparator, const char* rowSeparator, int32_t flags,
                           const char* logPath);

// Print. The options are copied; null keeps what the grid has.
void SSSetPrintOptions(HWND grid, const GridPrintOptions* options, int32_t reserved1,
                       int32_t reserved2);
// Prints on the default printer; 0 at once when there is none.
int32_t GridPrintOf(HWND grid, const char* jobName, const GridPrintOptions* options,
                    int32_t reserved1, int32_t reserved2, int32_t reserved3);
// Prints on the printer a printer dialog chose: its DEVNAMES and DEVMODE
// blocks (left as they were; the options' orientation wins). Null names: the
// default printer. Non-zero once every page was printed.
int32_t GridPrintOnOf(HWND grid, const char* jobName, const GridPrintOptions* options,
                      HGLOBAL devNames, HGLOBAL devMode);
// Why the last print of this grid failed.
constexpr int32_t kGridPrintNoError = 0;
constexpr int32_t kGridPrintNoPrinter = 1;  // none chosen and no default printer
constexpr int32_t kGridPrintFailed = 2;     // the printer could not be opened or the job failed
int32_t GridLastPrintErrorOf(HWND grid);
// The printer a DEVNAMES block names, cut to size; false (empty) when the
// block is missing or malformed.
bool GridPrinterNameOf(HGLOBAL devNames, char* name, int32_t size);
// Pages the grid prints on a page of the given device size and resolution.
int32_t GridPageCountOf(HWND grid, int32_t pageWidth, int32_t pageHeight, int32_t dpiX, int32_t dpiY);
// Draws one page (from 0) of the grid into area of any device context whose
// resolution is dpiX by dpiY; false past the last page.
bool GridDrawPageOf(HWND grid, HDC context, const RECT& area, int32_t dpiX, int32_t dpiY,
                    int32_t page);

// The preview window.
void SpvSethWndSpread(HWND preview, HWND grid);
void SpvSetAllowUserZoom(HWND preview, int32_t allow);
// 0: one whole page in the window.
void SpvSetPageViewType(HWND preview, int32_t type);
// The page shown (from 0) and the number of pages.
int32_t SpvGetPage(HWND preview);
int32_t SpvGetPageCount(HWND preview);

// The locale's money characters in Windows-1252: the first character of the
// currency symbol, the monetary decimal and thousands separators. A
// character the code page cannot hold becomes the nearest plain one ("$",
// ".", a space for a thousands separator) rather than "?".
void GridLocaleMoneyCharacters(char* currency, char* decimal, char* thousands);
