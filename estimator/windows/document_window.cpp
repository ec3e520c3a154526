/*
 * Makes the estimate document and its worksheet grids when the window is created, then sizes the
 * shown grid and answers the grids' notices from the same procedure. The handlers share
 * CurrentWorksheet, so sizing, tips and edits all go to the grid on show. SheetLayoutBusy holds
 * back the tip and edit handlers while the sheets are being laid out.
 */
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimator_ids.h"

#include "base/app_globals.h"
#include "base/bitmap_drawing.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/document/sheet_rows.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/worksheet_grids.h"

#include <commctrl.h>

HWND PreparingDataWindow = nullptr;

namespace {

// OnCreate uses 190 and 25, half of this width and of the height below, to centre the window; a
// changed size needs them changed too.
constexpr int kPreparingWidth = 380;
constexpr int kPreparingHeight = 50;

void OnCreate(HWND window)
{
    bool noFloor = false;
    CurrentEstimate = NewEstimateDocument(&noFloor);
    if (CurrentEstimate && noFloor)
        MessageBeep(0);
    CreateWorksheetGrids(window);
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    // The frame is still being made: its handle is only known as the parent.
    PreparingDataWindow = CreateWindowExA(
        0, "STATIC", TranslateText("Preparing Data (may take several minutes)..."),
        WS_POPUP | WS_DLGFRAME | SS_CENTER, w / 2 - 190, h / 2 - 25, kPreparingWidth,
        kPreparingHeight, GetParent(window), nullptr, ProgramInstance, nullptr);
    if (!PreparingDataWindow)
        return;
    EstimateProgressBar = CreateWindowExA(0, PROGRESS_CLASSA, nullptr,
                                          WS_CHILD | WS_VISIBLE | PBS_SMOOTH, 5, 20, 365, 20,
                                          PreparingDataWindow, reinterpret_cast<HMENU>(1),
                                          ProgramInstance, nullptr);
}

void OnSize(HWND window)
{
    if (!CurrentWorksheet)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    // The grid starts one pixel down and gives up that pixel in height: a client 600 high gets a
    // grid 599 high, its bottom edge still on the client's.
    MoveWindow(CurrentWorksheet, client.left, client.top + 1, client.right - client.left,
               client.bottom - client.top - 1, TRUE);
    ShowWindow(CurrentWorksheet, SW_SHOW);
}

void OnPaint(HWND window)
{
    // GetDC does not depend on an update region, so the WM_PAINT that HideSheetsForRun sends
    // directly draws the picture as well. Validating the window is left to DefWindowProcA, which
    // gets the message afterwards.
    HDC dc = GetDC(window);
    RECT frame = {};
    GetClientRect(FrameWindow ? FrameWindow : GetParent(window), &frame);
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(ResourceInstance, MAKEINTRESOURCEA(IDB_STARTUP_PICTURE), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (picture) {
        DrawBitmapAt(dc, picture, static_cast<int16_t>(frame.right / 2 - 245),
                     static_cast<int16_t>(frame.bottom / 2 - 89));
        DeleteObject(picture);
    }
    ReleaseDC(window, dc);
}

} // namespace

void FetchRowTextTip(HWND, GridTipRequest* request)
{
    if (!request)
        return;
    // Set ahead of the early return, so the request carries these three flags even for a column
    // that has no tip.
    request->wrap = request->atPointer = request->keep = 1;
    if (SheetLayoutBusy || request->column < 1 || request->column > 2)
        return;
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // The lookup takes this flag as a byte by pointer, so it travels through a local and is copied
    // back after the call.
    uint8_t show = request->show ? 1 : 0;
    RowTipRequest lookup = {request->column, request->row, request->text, request->textSize, &show,
                            {1, 1, 1}};
    FetchSheetRowTip(GridCategory(CurrentWorksheet), &lookup);
    request->show = show;
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
}

void ApplyEditedUnitCost(HWND, const GridCellNotice* notice)
{
    if (!notice || SheetLayoutBusy)
        return;
    // A sheet with category 0 stops here: no cost is stored and nothing is laid out again.
    const int16_t category = GridCategory(CurrentWorksheet);
    if (!category)
        return;
    if (notice->column == kUnitCostColumn) {
        if (EstimateRow* row = FindSheetRow(category, notice->row)) {
            double cost = 0.0;
            GridGetNumberOf(CurrentWorksheet, notice->column, notice->row, &cost);
            row->unitCost = cost;
        }
    }
    LayOutCurrentWorksheet();
}

LRESULT CALLBACK EstimateDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_SIZE:
        OnSize(window);
        break;
    case WM_PAINT:
        OnPaint(window);
        break;
    case kGridCellChangedMessage:
        ApplyEditedUnitCost(window, reinterpret_cast<const GridCellNotice*>(lParam));
        break;
    case kGridTextTipMessage:
        FetchRowTextTip(window, reinterpret_cast<GridTipRequest*>(lParam));
        break;
    default:
        break;
    }
    // A plain child of the frame: no multiple-document client to defer to.
    return DefWindowProcA(window, message, wParam, lParam);
}
