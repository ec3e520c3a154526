/*
 * Writes the shown worksheet to an Excel, text or HTML file, and the estimate's rows to an item
 * list. Both exports fill the shared file-dialog record, preset a default name and ask for the
 * file, then pass a grid to an export call and beep if it returns zero. The worksheet export uses
 * the grid on screen; the item list is first filled into a temporary grid, which is destroyed
 * afterwards.
 */
#include "estimator/windows/estimate_exports.h"
#include "estimator/windows/estimator_ids.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "base/file_dialog.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/document/sheet_layouts.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/worksheet_grids.h"

char ExportPath[kExportPathSize];
char ExportTitle[kExportPathSize];
char ItemListPath[kExportPathSize];
char ItemListTitle[kExportPathSize];

namespace {

// The shared record as every file dialog of the program fills it, with a
// filter of the translated description and its one pattern.
void FillEstimatorDialog(HWND owner, const char* description, const char* extension) {
    // Bars part the description from its pattern and end the filter: untranslated, the cost list
    // gives "Quarl! Cost List (*.QCL)|*.QCL|".
    const std::string filter = std::string(TranslateText(description)) + "|*." + extension + "|";
    PrepareFileDialog(owner, filter.c_str(), extension);
}

// The column numbers written in FillItemListGrid follow the order of this header, for instance 9
// for PRICE and 10 for COST. Moving an entry means renumbering them there.
constexpr int32_t kItemListColumns = 11;
const char* const kItemListHeader[kItemListColumns] = {
    "!INVITEM", "NAME", "INVITEMTYPE", "DESC", "PURCHASEDESC", "ACCNT",
    "ASSETACCNT", "COGSACCNT", "PRICE", "COST", "TAXABLE"};

// Row 1 the header, then one row per estimate row, schedules in list order.
void FillItemListGrid(HWND grid) {
    const GridCellType money = SheetMoneyType(LocaleMoney());
    for (int32_t column = 1; column <= kItemListColumns; ++column) {
        // Grid columns count from 1 and the array from 0, so column 9 takes entry 8, PRICE.
        GridSetTextOf(grid, column, 1, kItemListHeader[column - 1]);
    }
    int32_t line = 2;
    for (const Schedule* schedule = ScheduleList; schedule; schedule = schedule->next) {
        for (const EstimateRow* row = schedule->firstRow; row; row = row->next, ++line) {
            GridSetCellTypeOf(grid, 9, line, &money);
            GridSetCellTypeOf(grid, 10, line, &money);
            GridSetTextOf(grid, 1, line, "INVITEM");
            GridSetTextOf(grid, 3, line, "PART");
            GridSetTextOf(grid, 6, line, "Income");
            GridSetTextOf(grid, 7, line, "");
            GridSetTextOf(grid, 8, line, "");
            GridSetTextOf(grid, 11, line, "N");
            // One name fills NAME, DESC and PURCHASEDESC, and one unit cost fills both PRICE and
            // COST, so the list shows no margin between the two.
            GridSetTextOf(grid, 2, line, row->name);
            GridSetTextOf(grid, 4, line, row->name);
            GridSetTextOf(grid, 5, line, row->name);
            GridSetNumberOf(grid, 9, line, row->unitCost);
            GridSetNumberOf(grid, 10, line, row->unitCost);
        }
    }
}

}  // namespace

void SetUpCostListFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Cost List (*.QCL)", "QCL");
}

void SetUpEstimateOpenFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Exchange (*.QEF)", "QEF");
}

void SetUpEstimateSaveFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Estimation (*.QEF)", "QEF");
}

void SetUpExcelFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Estimation (*.XLS)", "XLS");
}

void SetUpTextFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Estimation (*.TXT)", "TXT");
}

void SetUpHtmlFilter(HWND owner) {
    FillEstimatorDialog(owner, "Quarl! Estimation (*.htm)", "htm");
}

void SetUpItemListFilter(HWND owner) {
    FillEstimatorDialog(owner, "QuickBooks Import File (*.IIF)", "IIF");
}

void ExportWorksheet(int command) {
    // Keeps the low word, where WM_COMMAND carries the id: 0x10FA3 from an accelerator becomes
    // 0xFA3, which is 4003, the Excel export.
    const int id = command & 0xFFFF;
    const char* preset;
    switch (id) {
    case IDM_EXPORT_EXCEL:
        SetUpExcelFilter(FrameWindow);
        preset = "Untitled.XLS";
        ExportTitle[0] = '\0';
        break;
    case IDM_EXPORT_COMMA:
    case IDM_EXPORT_TAB:
        SetUpTextFilter(FrameWindow);
        preset = "Untitled.TXT";
        break;
    case IDM_EXPORT_HTML:
        SetUpHtmlFilter(FrameWindow);
        preset = "Untitled.htm";
        break;
    default:
        return;
    }
    CopyRowText(ExportPath, sizeof ExportPath, TranslateText(preset));
    if (!ChooseFileToSave(FrameWindow, ExportPath, ExportTitle)) {
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    int32_t written = 0;
    switch (id) {
    case IDM_EXPORT_EXCEL:
        written = GridExportExcelOf(CurrentWorksheet, ExportPath, TranslateText("Estimate"), nullptr);
        break;
    case IDM_EXPORT_COMMA:
        written = SSExportToTextFile(CurrentWorksheet, ExportPath, nullptr, ",", "\r\n", 0, nullptr);
        break;
    case IDM_EXPORT_TAB:
        written = SSExportToTextFile(CurrentWorksheet, ExportPath, nullptr, "\t", "\r\n", 0, nullptr);
        break;
    // Only the HTML command gets here, since the first switch has returned for ids it does not
    // know.
    default:
        written = GridExportHtmlOf(CurrentWorksheet, ExportPath, 0, nullptr);
        break;
    }
    if (!written) {
        MessageBeep(0);
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void ExportItemList() {
    SetUpItemListFilter(FrameWindow);
    CopyRowText(ItemListPath, sizeof ItemListPath, TranslateText("Untitled.IIF"));
    if (!ChooseFileToSave(FrameWindow, ItemListPath, ItemListTitle)) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // An empty schedule list makes no grid, and the export then ends without writing to the file
    // just chosen.
    HWND grid = ScheduleList ? MakeGrid(FrameWindow, IDC_ITEM_LIST_GRID) : nullptr;
    if (!grid) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return;
    }
    FillItemListGrid(grid);
    if (!SSExportToTextFile(grid, ItemListPath, nullptr, "\t", "\r\n", kGridTextExportFlat, nullptr)) {
        MessageBeep(0);
    }
    // Destroyed whether or not the export succeeded, but not before it has returned, as the export
    // reads its cells from this grid.
    DestroyWindow(grid);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
