/*
 * Edits a copy of the sheet colours in a modal dialog and carries it over to the worksheets on OK.
 * Opening fills WorkingColors from SheetColors; picks and resets change only that copy and redraw
 * the swatches, and Cancel simply leaves it behind. A swatch's control id less
 * IDC_COLOR_SWATCH_FIRST is its colour index, and the reset buttons count the same way from their
 * own first id. Each swatch is subclassed so that Enter works as a click on it.
 */
#include "estimator/windows/colors_dialog.h"
#include "estimator/windows/estimator_ids.h"

#include "estimator/windows/dialog_placement.h"

#include "base/app_globals.h"
#include "base/program_handles.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_control.h"
#include "estimator/windows/worksheet_grids.h"

#include <commdlg.h>

namespace {

// The colours while the dialog is open; SheetColors change only on OK.
SheetColorSet WorkingColors;

// A swatch's colour; the one with the focus framed black round white, seen
// on any colour.
void FillSwatch(HDC dc, const RECT& area, int index, bool focused)
{
    // The brush is made for this one fill and must be deleted; the stock brushes below belong to
    // the system and are not.
    HBRUSH brush = CreateSolidBrush(SheetColorRgb(*SheetColorAt(WorkingColors, index)));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    if (!focused)
        return;
    RECT inside = area;
    // On a swatch 40 pixels wide the black frame runs from 2 to 38 and the white one from 3 to 37,
    // so a rim of the colour stays visible outside both.
    InflateRect(&inside, -2, -2);
    FrameRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&inside, -1, -1);
    FrameRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void Redraw(HWND dialog)
{
    InvalidateRect(dialog, nullptr, TRUE);
    // Invalidating the dialog does not mark its child windows, so each swatch is marked as well.
    for (int i = 0; i < kSheetColorCount; ++i)
        InvalidateRect(GetDlgItem(dialog, IDC_COLOR_SWATCH_FIRST + i), nullptr, TRUE);
    UpdateWindow(dialog);
}

// The swatches' own window procedure before subclassing. One pointer serves them all, which holds
// only while they share a window class.
WNDPROC ButtonProc = nullptr;

// A swatch takes Enter as its click, as Space is: the dialog's OK stays
// with the other controls.
LRESULT CALLBACK SwatchProc(HWND swatch, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!ButtonProc)
        return DefWindowProcA(swatch, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        // Windows passes the key being asked about in lParam, or null for a general question,
        // hence the test before use.
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = CallWindowProcA(ButtonProc, swatch, message, wParam, lParam);
        // Claiming the message makes the dialog manager hand Enter to the swatch instead of
        // pressing the default button. Other keys keep the button's own answer.
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            return code | DLGC_WANTMESSAGE;
        return code;
    }
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        // Sends the parent the same notice a mouse click would, so OnCommand needs no separate
        // case for the key.
        SendMessageA(GetParent(swatch), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(swatch), BN_CLICKED),
                     reinterpret_cast<LPARAM>(swatch));
        return 0;
    }
    return CallWindowProcA(ButtonProc, swatch, message, wParam, lParam);
}

void OnInitDialog(HWND dialog)
{
    CentreDialogOnScreen(dialog, false);
    WorkingColors = SheetColors;
    for (int i = 0; i < kSheetColorCount; ++i) {
        HWND swatch = GetDlgItem(dialog, IDC_COLOR_SWATCH_FIRST + i);
        if (!swatch)
            continue;
        const WNDPROC previous =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(swatch, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwatchProc)));
        // SwatchProc must not be stored as its own predecessor, or it would call itself without
        // end.
        if (previous && previous != SwatchProc)
            ButtonProc = previous;
    }
}

// Draws the swatches from the dialog's own paint, at the places their controls occupy.
void OnPaint(HWND dialog)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    for (int i = 0; i < kSheetColorCount; ++i) {
        HWND swatch = GetDlgItem(dialog, IDC_COLOR_SWATCH_FIRST + i);
        if (!swatch)
            continue;
        RECT area = {};
        GetClientRect(swatch, &area);
        // A RECT is passed as two points, its top left and bottom right corners, to move it from
        // swatch to dialog coordinates.
        MapWindowPoints(swatch, dialog, reinterpret_cast<POINT*>(&area), 2);
        FillSwatch(dc, area, i, GetFocus() == swatch);
        ValidateRect(dialog, &area);
    }
    EndPaint(dialog, &paint);
}

void PickColor(HWND dialog, int index)
{
    // The picker starts from the stored colour, not the one picked since.
    COLORREF custom[16];
    // The picker needs an array of 16 custom colours. It is local, so colours the user adds there
    // last for one call only.
    for (COLORREF& c : custom)
        c = RGB(255, 255, 255);
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = dialog;
    choice.hInstance = reinterpret_cast<HWND>(ProgramInstance);
    choice.rgbResult = SheetColorRgb(*SheetColorAt(SheetColors, index));
    choice.lpCustColors = custom;
    choice.Flags = CC_FULLOPEN | CC_RGBINIT;
    // Cancelling the picker returns zero and leaves the working colour as it was.
    if (ChooseColorA(&choice))
        *SheetColorAt(WorkingColors, index) = SheetColorFromRgb(choice.rgbResult);
    Redraw(dialog);
}

// Background and text colour are painted over every cell of the worksheet grids and the totals
// grid. The header, unit cost and total row colours are only stored here. LayOutCurrentWorksheet
// comes after all six are stored, so it cannot run on a mix of old and new colours.
void ApplyColors(HWND dialog)
{
    SheetColors.CellsBackgroundColor = WorkingColors.CellsBackgroundColor;
    SheetColors.SheetTextColor = WorkingColors.SheetTextColor;
    const COLORREF back = SheetColorRgb(SheetColors.CellsBackgroundColor);
    const COLORREF text = SheetColorRgb(SheetColors.SheetTextColor);
    for (HWND grid : WorksheetGrids)
        GridSetRangeColorOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, back, text);
    GridSetRangeColorOf(TotalsGrid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, back, text);
    SheetColors.CategoryHeaderColor = WorkingColors.CategoryHeaderColor;
    SheetColors.ScheduleHeaderColor = WorkingColors.ScheduleHeaderColor;
    SheetColors.UnitCostCellColor = WorkingColors.UnitCostCellColor;
    SheetColors.TotalRowColor = WorkingColors.TotalRowColor;
    LayOutCurrentWorksheet();
    EndDialog(dialog, 1);
}

INT_PTR OnCommand(HWND dialog, int id, int notice)
{
    // BN_CLICKED is zero, as is the notice the dialog manager sends with IDOK for Enter and
    // IDCANCEL for Esc, so those keys pass this test.
    if (notice != BN_CLICKED)
        return FALSE;
    if (id >= IDC_COLOR_SWATCH_FIRST && id < IDC_COLOR_SWATCH_FIRST + kSheetColorCount) {
        PickColor(dialog, id - IDC_COLOR_SWATCH_FIRST);
        return TRUE;
    }
    // With the first reset id as base, base + 2 restores the colour at index 2 and leaves the
    // others.
    if (id >= IDC_COLOR_RESET_FIRST && id < IDC_COLOR_RESET_FIRST + kSheetColorCount) {
        *SheetColorAt(WorkingColors, id - IDC_COLOR_RESET_FIRST) = DefaultSheetColor(id - IDC_COLOR_RESET_FIRST);
        Redraw(dialog);
        return TRUE;
    }
    switch (id) {
    case IDC_COLOR_RESET_ALL:
        SetDefaultSheetColors(WorkingColors);
        Redraw(dialog);
        return TRUE;
    case IDOK:
        ApplyColors(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

INT_PTR CALLBACK ColorsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return TRUE;
    case WM_PAINT:
        OnPaint(dialog);
        return FALSE;
    case WM_DRAWITEM: {
        // The swatches are drawn by the dialog: their own paint shows the
        // same as the dialog's.
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For this message wParam holds the control's id; an id outside the swatch range is left
        // to default handling.
        const int index = static_cast<int>(wParam) - IDC_COLOR_SWATCH_FIRST;
        if (!item || index < 0 || index >= kSheetColorCount)
            return FALSE;
        FillSwatch(item->hDC, item->rcItem, index, (item->itemState & ODS_FOCUS) != 0);
        return TRUE;
    }
    case WM_COMMAND:
        return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR RunColorsDialog()
{
    // Returns the value given to EndDialog once the dialog has closed; Windows returns -1 if it
    // could not be created.
    return DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_COLORS), FrameWindow,
                           ColorsDialogProc, 0);
}
