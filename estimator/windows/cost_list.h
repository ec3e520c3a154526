// The cost list of the estimate: its grids, its saved sheet files and the
// "Cost List" dialog. What the rows hold is written by cost_list_rows.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "estimator/windows/estimator_startup.h"

// The grid inside the Cost List dialog while it is up, else null.
extern HWND CostListDialogGrid;
// Which list the dialog shows (1 at start), and whether a master list was
// brought in during this run (never cleared).
extern uint8_t FilterCostList;
extern uint8_t MasterListLoaded;
extern char CostListTempPath[kPathBufferSize];
extern char CostListFilePath[kPathBufferSize];
extern char CostListFileTitle[kPathBufferSize];

// Gives CostListGrid its columns; the run's set-up calls it first.
void SetUpCostListGrid();
// Two columns "Description" and "Unit Cost", rows 1 to 1000 locked, Enter
// moving down: the set-up every cost grid shares.
void SetUpCostListColumns(HWND grid);
// Sheet files, true on success. A save writes beside the file and replaces
// it only once the whole list is written; a failed load leaves the grid.
bool LoadCostListFile(HWND grid, const char* path);
bool SaveCostListFile(HWND grid, const char* path);

// The same, telling the user in a box owned by owner when it fails. A list
// file that does not exist yet is no failure of a load and is not told.
enum class CostListLoad { Loaded, Missing, Failed };
CostListLoad LoadCostListOrTell(HWND grid, const char* path, HWND owner);
// While a failed start-up read left CostListGrid without the saved list, a
// save to either list file writes nothing and returns false, untold.
bool SaveCostListOrTell(HWND grid, const char* path, HWND owner);
bool CostListFileExists(const char* path);
// After a failed start-up read: the saved list into CostListGrid, as a good
// start loads it. When it cannot be read whole, the list files stay as they
// are until a design or document is read.
void LoadSavedCostListAfterFailedStart(HWND owner);
// Yes on closing: saves CostListGrid to SavedCostListPath. When that fails
// the user chooses between closing without the prices and staying; false
// to stay.
bool SaveCostListBeforeClosing(HWND owner);
// No on closing: CostListGrid from the backup, saved as the saved list. A
// backup that cannot be read leaves the saved list as it is.
void RestoreCostListBackup(HWND owner);

void ApplyCostListPrices();
void ApplySectionCostPrices();
void MergeEstimateIntoCostList();
void RebuildCostList();
void RebuildFilteredCostList();
void CommitDialogListToCostList();
void CopyPricesToFilteredList();
// Procedure of dialog 2001, "Cost List".
INT_PTR CALLBACK CostListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
