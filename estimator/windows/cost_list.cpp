/*
 * Runs the cost list dialog and moves prices between its grid, the full list, the filtered list,
 * the schedules and the list files. CostListGrid is the central copy: dialog edits are committed
 * to it first, and the filtered list and the schedules then take their prices from it. Rows reach
 * the dialog through a temporary sheet file, saved from one grid and loaded into the other. After
 * a failed start-up read, saves to the user's list files are held back unless the saved list was
 * read whole. Loading and saving helpers come in a silent form and one that tells the user.
 */
#include "estimator/windows/cost_list.h"
#include "estimator/windows/estimator_ids.h"

#include "base/app_globals.h"
#include "base/bounded_text.h"
#include "base/file_dialog.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/document/cost_list_rows.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/dialog_placement.h"
#include "estimator/windows/estimate_exports.h"
#include "estimator/windows/worksheet_grids.h"

#include <cstdio>
#include <string>

// The grid inside the open dialog, null otherwise; set on WM_INITDIALOG and cleared on WM_DESTROY.
HWND CostListDialogGrid = nullptr;
// Non-zero shows the filtered list, zero the accumulated one. It outlives the dialog, so the next
// opening starts in the same mode.
uint8_t FilterCostList = 1;
// Set once a master list has been read, so that the caption still says so after the filter box is
// switched.
uint8_t MasterListLoaded = 0;
char CostListTempPath[kPathBufferSize] = {};
char CostListFilePath[kPathBufferSize] = {};
char CostListFileTitle[kPathBufferSize] = {};

namespace {

constexpr char kMasterPattern[] = "*.QCL";

// Runs a change on the grid's sheet and then notifies the grid. Without a sheet neither happens,
// so callers need no test of their own.
template <typename Change>
void ChangeSheet(HWND grid, Change change)
{
    if (GridSheet* sheet = GridSheetOf(grid)) {
        change(*sheet);
        GridSheetChangedOf(grid);
    }
}

// The message with the file's path in place of its "%s".
void Tell(HWND owner, const char* message, const char* path, UINT style = MB_OK | MB_ICONEXCLAMATION,
          int* answer = nullptr)
{
    // The text is translated with "%s" still in it, since the path would make it a different text
    // to look up. Only the first "%s" is replaced, and a null or empty path shows as "?".
    std::string text = TranslateText(message);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path && *path ? path : "?");
    const int pressed = MessageBoxA(owner, text.c_str(), EstimatorTitle, style);
    if (answer)
        *answer = pressed;
}

constexpr char kSaveFailed[] = "The cost list could not be saved to %s.";
constexpr char kLoadFailed[] = "The cost list could not be read from %s.";

bool FileExists(const char* path)
{
    return path && *path && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Set once a failed start-up read has loaded the saved list whole.
bool SavedListHeldAfterFailedStart = false;

// Compares without regard to case, as Windows file names do. An empty list path matches nothing,
// and the dialog's temporary file is not a list file, so it can be written even while the list
// files are withheld.
bool IsListFile(const char* path)
{
    return path && ((SavedCostListPath[0] && lstrcmpiA(path, SavedCostListPath) == 0) ||
                    (SavedCostListBackupPath[0] && lstrcmpiA(path, SavedCostListBackupPath) == 0));
}

// After a failed start-up read CostListGrid is the user's list only when the
// saved list was read whole; otherwise neither list file is written until a
// design or document is read.
bool ListFileWithheld(const char* path)
{
    return StartupReadFailed && !SavedListHeldAfterFailedStart && IsListFile(path);
}

// Clears the grid, sets up its columns again and writes the rows afresh from ScheduleList.
// Whatever the grid held is lost, so prices typed into it must be committed beforehand.
void RebuildList(HWND grid)
{
    if (!GridSheetOf(grid))
        return;
    GridClearOf(grid, kGridEvery, kGridEvery);
    SetUpCostListColumns(grid);
    const MoneyCharacters money = LocaleMoney();
    ChangeSheet(grid, [&](GridSheet& sheet) { WriteCostListRows(sheet, ScheduleList, money); });
}

// Carries prices from the grid's rows, starting at firstRow, into ScheduleList and then lays out
// the current worksheet. An empty sheet changes nothing and causes no new layout.
void ApplyPrices(HWND grid, int32_t firstRow)
{
    const GridSheet* sheet = GridSheetOf(grid);
    if (!sheet || sheet->rowCount <= 0)
        return;
    ApplyCostListRows(*sheet, firstRow, ScheduleList);
    LayOutCurrentWorksheet();
}

// Reads FilterCostList, so the flag must be set before the call.
void SetCaption(HWND dialog, bool fromMaster)
{
    const char* caption = FilterCostList ? "Filtered Cost List" : "Accumulated Cost List";
    if (fromMaster)
        caption = FilterCostList ? "Filtered Cost List Updated From Master List"
                                 : "Accumulated Cost List Updated From Master List";
    SetWindowTextA(dialog, TranslateText(caption));
}

// The overview's font, lent: the dialog's grid never deletes it.
void FitDialogGrid(HWND dialog)
{
    if (!CostListDialogGrid)
        return;
    if (HFONT font = GridGetCellFontOf(OverviewGrid(), 1, 1))
        GridSetRangeFontOf(CostListDialogGrid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, font, 0);
    RECT client = {};
    GetClientRect(dialog, &client);
    // The grid starts 10 in and 30 down. In a client area of 400 by 300 it becomes 380 by 236,
    // leaving 10 free at the right and 34 at the bottom.
    SetWindowPos(CostListDialogGrid, nullptr, 10, 30, client.right - 20, client.bottom - 64,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(CostListDialogGrid, SW_SHOW);
}

// The list goes to the dialog through the temporary file; a list that could
// not be written is not read back, so no older list is shown in its place.
void ShowListInDialog(HWND dialog, HWND list)
{
    // The load is tried only after a successful save, which reports its own failure; the message
    // below is for the load alone.
    if (SaveCostListOrTell(list, CostListTempPath, dialog) && !LoadCostListFile(CostListDialogGrid, CostListTempPath))
        Tell(dialog, kLoadFailed, CostListTempPath);
    FitDialogGrid(dialog);
}

BOOL OnInitDialog(HWND dialog)
{
    SetCaption(dialog, false);
    CentreDialogOnScreen(dialog, false);
    CostListDialogGrid = CreateWindowExA(
        0, kGridClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 0, 0, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_COST_GRID)), ProgramInstance, nullptr);
    if (!CostListDialogGrid)
        return FALSE;
    const int n = std::snprintf(CostListTempPath, sizeof CostListTempPath, "%s\\Tlist.temp",
                                ProgramFolder ? ProgramFolder : "");
    // A path that was cut short is emptied instead of used. Saving refuses an empty path, so the
    // user gets the save message with "?" in it.
    if (n < 0 || n >= static_cast<int>(sizeof CostListTempPath))
        CostListTempPath[0] = '\0';
    if (FilterCostList) {
        CheckDlgButton(dialog, IDC_COST_FILTER, BST_CHECKED);
        // The filtered rows are written afresh from ScheduleList, while CostListGrid is only
        // merged with it. Both modes merge before saving, so the saved file includes the merged
        // rows.
        RebuildFilteredCostList();
        MergeEstimateIntoCostList();
        ShowListInDialog(dialog, FilteredCostListGrid);
        SaveCostListOrTell(CostListGrid, SavedCostListPath, dialog);
    } else {
        CheckDlgButton(dialog, IDC_COST_FILTER, BST_UNCHECKED);
        MergeEstimateIntoCostList();
        SaveCostListOrTell(CostListGrid, SavedCostListPath, dialog);
        ShowListInDialog(dialog, CostListGrid);
    }
    return TRUE;
}

// The order matters: the rebuild wipes the filtered grid and the copy takes its prices from
// CostListGrid, so the dialog's edits must be there first. Only then is the finished list shown.
void ShowFilteredList(HWND dialog)
{
    CommitDialogListToCostList();
    RebuildFilteredCostList();
    CopyPricesToFilteredList();
    ShowListInDialog(dialog, FilteredCostListGrid);
}

void OnFilterBox(HWND dialog)
{
    if (IsDlgButtonChecked(dialog, IDC_COST_FILTER) == BST_CHECKED) {
        FilterCostList = 1;
        SetCaption(dialog, MasterListLoaded);
        ShowFilteredList(dialog);
        return;
    }
    // The dialog's grid still holds the edited filtered rows here; they are committed before
    // ShowListInDialog loads the full list over them.
    CommitDialogListToCostList();
    FilterCostList = 0;
    SetCaption(dialog, MasterListLoaded);
    ShowListInDialog(dialog, CostListGrid);
}

// The master list's file, chosen through the dialog given; once one is,
// the wait cursor shows and the dialog's prices are in the list.
bool ChooseMasterList(HWND dialog, BOOL (*choose)(HWND, char*, char*))
{
    SetUpCostListFilter(dialog);
    // The pattern goes into the path buffer as the file dialog's starting text; the chosen path
    // replaces it.
    CopyBoundedText(CostListFilePath, sizeof CostListFilePath, kMasterPattern);
    if (!choose(dialog, CostListFilePath, CostListFileTitle))
        return false;
    // The callers put the arrow back on each way out after a successful choice.
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    CommitDialogListToCostList();
    return true;
}

void OnSaveMaster(HWND dialog)
{
    if (!ChooseMasterList(dialog, ChooseFileToSave))
        return;
    // Writes the full list whichever mode the dialog shows, since the dialog's prices were
    // committed to it just before.
    if (!SaveCostListFile(CostListGrid, CostListFilePath))
        MessageBeep(0);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

// The prices typed so far go into the list before the master replaces the
// dialog's rows.
void OnOpenMaster(HWND dialog)
{
    if (!ChooseMasterList(dialog, ChooseFileToOpenOrCreate))
        return;
    // The master's rows go into the dialog's grid, not straight into CostListGrid. From there they
    // take the same route as typed prices, through CommitDialogListToCostList.
    if (!LoadCostListFile(CostListDialogGrid, CostListFilePath)) {
        MessageBoxA(nullptr, TranslateText("An error occurred while opening the cost list."), TranslateText("Error"),
                    MB_OK | MB_ICONSTOP);
        // The path and title are emptied so that they do not go on naming a file that could not be
        // read.
        CostListFilePath[0] = '\0';
        CostListFileTitle[0] = '\0';
        MessageBeep(0);
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return;
    }
    MasterListLoaded = 1;
    if (FilterCostList) {
        // Commits the master's rows first, then rebuilds the filtered list and fills in its prices
        // from the full one.
        ShowFilteredList(dialog);
    } else {
        CommitDialogListToCostList();
        // Shows the full list after the commit in place of the master's own rows.
        ShowListInDialog(dialog, CostListGrid);
    }
    SetCaption(dialog, true);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

} // namespace

// Gives a grid the two columns of a cost list, with translated headings. The lock covers both
// columns from row 1 to kCostListLockedRows and is set together with the grid's protect option.
void SetUpCostListColumns(HWND grid)
{
    GridSetColumnCountOf(grid, 2);
    GridSetTextOf(grid, 1, kGridHeaderRow, TranslateText("Description"));
    GridSetTextOf(grid, 2, kGridHeaderRow, TranslateText("Unit Cost"));
    GridSetColumnWidthOf(grid, 1, 67.0);
    GridSetColumnWidthOf(grid, 2, 18.0);
    GridLockRangeOf(grid, 1, 1, 2, kCostListLockedRows, 1);
    GridSetBoolOptionOf(grid, kGridOptionProtect, 1);
    GridSetBoolOptionOf(grid, kGridOptionEnterMovesDown, 1);
}

void SetUpCostListGrid()
{
    SetUpCostListColumns(CostListGrid);
    const MoneyCharacters money = LocaleMoney();
    ChangeSheet(CostListGrid, [&](GridSheet& sheet) { SetCostMoneyTypes(sheet, money); });
}

// Silent: false for a null or empty path as well as for a failed read, so a caller that must tell
// these apart uses LoadCostListOrTell.
bool LoadCostListFile(HWND grid, const char* path)
{
    return path && *path && GridLoadSheetOf(grid, path) != 0;
}

bool SaveCostListFile(HWND grid, const char* path)
{
    // The sheet's save writes beside the file and replaces it once whole.
    return path && *path && GridSheetOf(grid) && GridSaveSheetOf(grid, path, 0) != 0;
}

// Tries the read first and looks for the file only when that fails. A file that is not there gives
// Missing without a message; one that exists but cannot be read gives Failed, and the user is
// told.
CostListLoad LoadCostListOrTell(HWND grid, const char* path, HWND owner)
{
    if (LoadCostListFile(grid, path))
        return CostListLoad::Loaded;
    if (!FileExists(path))
        return CostListLoad::Missing;
    Tell(owner, kLoadFailed, path);
    return CostListLoad::Failed;
}

bool CostListFileExists(const char* path) { return FileExists(path); }

void LoadSavedCostListAfterFailedStart(HWND owner)
{
    // Only a complete read counts. A missing file leaves the flag false just as a failed one does,
    // and saves to the list files then stay withheld while StartupReadFailed is set.
    SavedListHeldAfterFailedStart =
        LoadCostListOrTell(CostListGrid, SavedCostListPath, owner) == CostListLoad::Loaded;
}

bool SaveCostListOrTell(HWND grid, const char* path, HWND owner)
{
    // A withheld save returns false with no message, so false does not mean that the user has been
    // told.
    if (ListFileWithheld(path))
        return false;
    if (SaveCostListFile(grid, path))
        return true;
    Tell(owner, kSaveFailed, path);
    return false;
}

// True means closing may go on: the list was saved, its file is withheld, or the user chose to
// lose the prices. "No" is the default button, so a hasty Enter keeps the program open.
bool SaveCostListBeforeClosing(HWND owner)
{
    if (ListFileWithheld(SavedCostListPath) || SaveCostListFile(CostListGrid, SavedCostListPath))
        return true;
    int answer = IDNO;
    Tell(owner,
         "The cost list could not be saved to %s.\n\nClose anyway? The prices of this run will be lost.",
         SavedCostListPath, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, &answer);
    return answer == IDYES;
}

void RestoreCostListBackup(HWND owner)
{
    // The saved file is overwritten only after the backup was read whole; a missing or unreadable
    // backup leaves it as it was.
    if (LoadCostListOrTell(CostListGrid, SavedCostListBackupPath, owner) == CostListLoad::Loaded)
        SaveCostListOrTell(CostListGrid, SavedCostListPath, owner);
}

// Prices are taken from row 2 on here, but from row 1 in the section grid below.
void ApplyCostListPrices() { ApplyPrices(CostListGrid, 2); }

void ApplySectionCostPrices() { ApplyPrices(SectionCostGrid, 1); }

// Works on the rows already in CostListGrid, unlike RebuildCostList, which clears the grid first.
void MergeEstimateIntoCostList()
{
    const MoneyCharacters money = LocaleMoney();
    ChangeSheet(CostListGrid, [&](GridSheet& sheet) { MergeScheduleRows(sheet, ScheduleList, money); });
}

void RebuildCostList() { RebuildList(CostListGrid); }

void RebuildFilteredCostList() { RebuildList(FilteredCostListGrid); }

// Takes the rows of the dialog's grid into CostListGrid, whichever list the dialog is showing.
// Without a sheet in the dialog's grid the list stays as it is.
void CommitDialogListToCostList()
{
    const GridSheet* edited = GridSheetOf(CostListDialogGrid);
    if (!edited)
        return;
    const MoneyCharacters money = LocaleMoney();
    ChangeSheet(CostListGrid, [&](GridSheet& sheet) { CommitCostListRows(*edited, sheet, ScheduleList, money); });
}

void CopyPricesToFilteredList()
{
    const GridSheet* list = GridSheetOf(CostListGrid);
    if (!list)
        return;
    // Changes the filtered grid only; the full list is the source and is read through a const
    // pointer.
    ChangeSheet(FilteredCostListGrid, [&](GridSheet& sheet) { CopyCostListPrices(*list, sheet, ScheduleList); });
}

INT_PTR CALLBACK CostListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(dialog);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (!FilterCostList)
                SaveCostListOrTell(CostListGrid, SavedCostListPath, dialog);
            // EndDialog only marks the dialog to close; the window and its grid live until this
            // procedure returns, so the rows can still be read below. The commit must precede
            // ApplyCostListPrices, which reads CostListGrid.
            EndDialog(dialog, 1);
            CommitDialogListToCostList();
            ApplyCostListPrices();
            return TRUE;
        case IDCANCEL:
            // Switching the filter or using a master list has already committed prices to
            // CostListGrid. Cancel drops them by reading back the saved file, which OnInitDialog
            // writes when the dialog opens unless it is withheld or the save fails.
            LoadCostListOrTell(CostListGrid, SavedCostListPath, dialog);
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_COST_FILTER:
            // Other notices from the box are taken as handled but do nothing, so the list is
            // switched once per click.
            if (HIWORD(wParam) == BN_CLICKED)
                OnFilterBox(dialog);
            return TRUE;
        case IDC_COST_SAVE_MASTER:
            OnSaveMaster(dialog);
            return TRUE;
        case IDC_COST_OPEN_MASTER:
            OnOpenMaster(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        // The grid is a child window and goes with the dialog; clearing the handle keeps later
        // calls from using a dead window.
        CostListDialogGrid = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}
