/*
 * Runs the estimator's frame: draws its bands and tab picture, switches worksheets on a tab click,
 * passes commands on and carries out the close. CurrentWorksheet says which grid is shown; the
 * painted tab, the clicks and the focus all go by it, and ShowWorksheet changes it. A close asked
 * for by the user or the host goes through RunCloseSequence, which deals with the cost list and
 * the exchange file, then has the host notified and the frame destroyed. WM_DESTROY does the
 * teardown and ends the message loop.
 */
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/frame_window.h"

#include "base/app_globals.h"
#include "base/bitmap_drawing.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/worksheet_grids.h"

#include <windowsx.h>

const char kFrameClassName[] = "FrameClass";
const char kDocumentClassName[] = "DocClass";
bool HostCloseRequested = false;
bool FrameTornDown = false;

// Neighbours share an edge that belongs to neither: x = 104 hits no tab, 105 hits the second.
// Category 0 makes TabGrid return the totals sheet.
const CategoryTab kCategoryTabs[kCategoryTabCount] = {
    {7, 104, 100, "TAB_ALL", IDM_VIEW_FULL},
    {104, 201, 101, "TAB_FOUNDATION", IDM_VIEW_FOUNDATION},
    {201, 298, 102, "TAB_FLOOR", IDM_VIEW_FLOOR},
    {298, 395, 103, "TAB_ELECTRICAL", IDM_VIEW_ELECTRICAL},
    {395, 492, 104, "TAB_PLUMBING", IDM_VIEW_PLUMBING},
    {492, 589, 105, "TAB_ROOFING", IDM_VIEW_ROOFING},
    {589, 686, 106, "TAB_HVAC", IDM_VIEW_HVAC},
    {686, 783, 107, "TAB_DECK", IDM_VIEW_DECK},
    {783, 880, 108, "TAB_LANDSCAPE", IDM_VIEW_LANDSCAPE},
    {880, 978, 0, "TAB_TOTALS", IDM_VIEW_TOTALS},
};
namespace {

constexpr COLORREF kDocumentBackground = RGB(76, 100, 123);
bool ClosingNoticePosted = false;

// With both sizes 0 and no default-size flag, the picture is loaded at its own size. The caller
// owns the bitmap and must delete it.
HBITMAP LoadBandBitmap(const char* name, UINT flags)
{
    return static_cast<HBITMAP>(LoadImageA(ResourceInstance, name, IMAGE_BITMAP, 0, 0, flags));
}

void DrawStretchedResource(HDC dc, const char* name, int x, int y, int width, int height)
{
    HBITMAP bitmap = LoadBandBitmap(name, 0);
    if (!bitmap)
        return;
    DrawBitmapStretched(dc, bitmap, x, y, width, height);
    DeleteObject(bitmap);
}

void OnCreate(HWND frame)
{
    // A frame tells the host of its close once.
    ClosingNoticePosted = false;
    // Made without a size; OnSize gives it its place inside the bands.
    DocumentWindow = CreateWindowExA(0, kDocumentClassName, nullptr,
                                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0,
                                     0, frame, reinterpret_cast<HMENU>(1), ProgramInstance, nullptr);
    if (DocumentWindow) {
        // The brush belongs to the window class, not to this window. The call returns the one set
        // at registration, which nothing uses after the exchange, so it is deleted here.
        HBRUSH previous = reinterpret_cast<HBRUSH>(SetClassLongPtrA(
            DocumentWindow, GCLP_HBRBACKGROUND,
            reinterpret_cast<LONG_PTR>(CreateSolidBrush(kDocumentBackground))));
        if (previous)
            DeleteObject(previous);
    }
}

void OnSize(int width, int height)
{
    if (!DocumentWindow)
        return;
    // A client area of 1000 x 700 gives a document window of 984 x 660 at 8, 23. OnPaint takes the
    // same 40 off for its side bands, so the two must change together.
    MoveWindow(DocumentWindow, kSideBandWidth, kTabBandHeight, width - 2 * kSideBandWidth,
               height - 40, TRUE);
    ShowWindow(DocumentWindow, SW_SHOW);
}

void OnPaint(HWND frame)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    RECT client = {};
    GetClientRect(frame, &client);
    const int w = client.right;
    const int h = client.bottom;
    const int sideHeight = h - 40;
    DrawStretchedResource(dc, "TABBACKGRADIENT", 0, 0, w, kTabBandHeight);
    DrawStretchedResource(dc, "VERT_GRADIENT", 0, kTabBandHeight, kSideBandWidth, sideHeight);
    DrawStretchedResource(dc, "VERT_GRADIENT", w - kSideBandWidth, kTabBandHeight, kSideBandWidth,
                          sideHeight);
    DrawStretchedResource(dc, "TABBACKGRADIENT_BOTTOM", 0, h - kBottomBandHeight, w,
                          kBottomBandHeight);
    // Drawn after the gradient, which would otherwise cover it. When the shown grid belongs to no
    // tab, or none is shown, the band stays without a picture.
    const int tab = ShownTab();
    if (tab >= 0) {
        HBITMAP picture = LoadBandBitmap(kCategoryTabs[tab].picture, LR_LOADMAP3DCOLORS);
        if (picture) {
            DrawBitmapAt(dc, picture, kTabPictureX, 0);
            DeleteObject(picture);
        }
    }
    EndPaint(frame, &paint);
}

void OnLeftButtonDown(HWND frame, LPARAM lParam)
{
    POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HDC dc = GetDC(frame);
    DPtoLP(dc, &p, 1);
    ReleaseDC(frame, dc);
    const int tab = FindCategoryTab(p.x, p.y);
    if (tab < 0)
        return;
    // Done before the switch, while the grid being typed into is still the current one.
    StoreTypedEntry();
    HWND grid = TabGrid(tab);
    // A click on the tab already shown ends here, because ShowWorksheet returns false for the
    // current grid, and nothing is laid out or painted again.
    if (!grid || !ShowWorksheet(grid))
        return;
    UpdateWorksheetMenuChecks();
    SendMessageA(frame, WM_PAINT, 0, 0);
    if (DocumentWindow)
        SendMessageA(DocumentWindow, WM_SIZE, 0, 0);
    LayOutCurrentWorksheet();
    SetGridActiveCell(CurrentWorksheet, 1, 1);
    SetFocus(CurrentWorksheet);
    InvalidateRect(frame, nullptr, TRUE);
    UpdateWindow(frame);
}

void OnMenuSelect()
{
    // Cell 1, 1 is used if the call below reports no position; otherwise the active cell is set
    // again where it already is.
    int32_t column = 1;
    int32_t row = 1;
    GetGridActiveCell(CurrentWorksheet, &column, &row);
    SetGridActiveCell(CurrentWorksheet, column, row);
}

void OnDestroy()
{
    if (FrameTornDown)
        return;
    // Set before the rest, so a second pass does nothing. RunStartupCommand may still be waiting
    // for its dialog at this point; it checks the flag when the dialog returns and stops.
    FrameTornDown = true;
    if (PreparingDataWindow) {
        if (EstimateProgressBar)
            DestroyWindow(EstimateProgressBar);
        EstimateProgressBar = nullptr;
        DestroyWindow(PreparingDataWindow);
        PreparingDataWindow = nullptr;
    }
    FreeSchedules();
    if (MainMenu) {
        DestroyMenu(MainMenu);
        MainMenu = nullptr;
    }
    PostQuitMessage(0);
}

} // namespace

int FindCategoryTab(int32_t x, int32_t y)
{
    if (!(y > 3 && y < 24))
        return -1;
    for (int i = 0; i < kCategoryTabCount; ++i) {
        if (x > kCategoryTabs[i].left && x < kCategoryTabs[i].right)
            return i;
    }
    return -1;
}

HWND TabGrid(int tab)
{
    // Returns null for an index outside the table, so the -1 of ShownTab or FindCategoryTab is
    // accepted here.
    if (tab < 0 || tab >= kCategoryTabCount)
        return nullptr;
    return kCategoryTabs[tab].category ? CategoryGrid(kCategoryTabs[tab].category) : TotalsGrid;
}

int ShownTab()
{
    // The test of CurrentWorksheet matters: with no sheet shown, a tab whose grid is null would
    // otherwise compare equal and be taken for the shown one.
    for (int i = 0; CurrentWorksheet && i < kCategoryTabCount; ++i) {
        if (TabGrid(i) == CurrentWorksheet)
            return i;
    }
    return -1;
}

// False for a null grid as well. The focus is not moved; the caller does that once the new sheet
// is laid out.
bool ShowWorksheet(HWND grid)
{
    if (!grid || grid == CurrentWorksheet)
        return false;
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_HIDE);
    CurrentWorksheet = grid;
    ShowWindow(grid, SW_SHOW);
    return true;
}

void FocusShownWorksheet()
{
    if (CurrentWorksheet && IsWindowVisible(CurrentWorksheet) && FrameWindow && GetActiveWindow() == FrameWindow)
        SetFocus(CurrentWorksheet);
}

void CloseEstimatorFrame(HWND frame, bool updated)
{
    // The notice is posted before the window is destroyed, since the teardown asks the message
    // loop to end. A second call skips the notice but still destroys the frame.
    if (!ClosingNoticePosted) {
        ClosingNoticePosted = true;
        PostHostMessage(updated ? HostMessages.closingUpdate : HostMessages.closingNoUpdate);
    }
    DestroyWindow(frame);
}

bool RunCloseSequence(HWND frame, const char* question)
{
    // Comes first, so that a value still being typed is part of what is merged and written below.
    StoreTypedEntry();
    if (HostCloseRequested || StartupReadFailed) {
        CloseEstimatorFrame(frame, false);
        return true;
    }
    const int answer = MessageBoxA(frame, TranslateText(question), TranslateText("Quarl! Estimator"),
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
        MergeEstimateIntoCostList();
        // A cost list that could not be saved also returns false and leaves the frame open, before
        // anything is written to the exchange file.
        if (!SaveCostListBeforeClosing(frame))
            return false;
        // Failure is assumed until the flag is cleared during the write, so a write that gives up
        // early is reported to the host as no update. The frame closes either way.
        SaveFailed = true;
        WriteExchangeFile(ExchangeFilePath);
        CloseEstimatorFrame(frame, !SaveFailed);
        return true;
    }
    if (answer == IDNO) {
        // Leaving without saving is not enough here: BringCostListUpToDate may already have
        // written the section's sheet over the saved list.
        RestoreCostListBackup(frame);
        CloseEstimatorFrame(frame, false);
        return true;
    }
    return false;
}

LRESULT CALLBACK EstimateFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsHostCloseRequest(message)) {
        // Set before WM_CLOSE is sent, so the close sequence asks the user nothing and writes
        // nothing back.
        HostCloseRequested = true;
        SendMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT:
        OnPaint(window);
        break;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(window, lParam);
        break;
    case WM_INITMENU:
        // A menu opening ends an entry being typed: its commands read the sheets.
        StoreTypedEntry();
        break;
    case WM_MENUSELECT:
        OnMenuSelect();
        break;
    case WM_COMMAND:
        // An accelerator's command comes without a menu.
        StoreTypedEntry();
        if (HandleEstimateCommand(window, wParam, lParam))
            return 0;
        break;
    case WM_SETFOCUS:
        // Activated again (a dialog or box closed): the keys go to the sheet.
        if (CurrentWorksheet && IsWindowVisible(CurrentWorksheet)) {
            SetFocus(CurrentWorksheet);
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        // Agrees at once, without the close question; the frame is not destroyed here.
        if (lParam == 1)
            return TRUE;
        // The frame is gone after Yes or No: Windows may end.
        return RunCloseSequence(window, "Update Current Design?") ? TRUE : FALSE;
    case WM_CLOSE:
        RunCloseSequence(window, "Update Current Design?");
        // The default handling of WM_CLOSE would destroy the window. Returning here keeps the
        // frame open when the user cancels or the cost list cannot be saved.
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
