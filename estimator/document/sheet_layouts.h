// What the worksheets show: the rows of the category sheets, the overview and
// the totals sheet, written into a grid's cell model from ScheduleList. The
// window side (worksheet_grids.h) hands in the grids' models and repaints.
//
// Columns: 1 "Tool", 2 "Description", 3 "Unit Cost", 4 "Quantity(±)",
// 5 "Total Cost". Rows count from 1.
#pragma once
#include <cstdint>

struct GridSheet;
struct Schedule;
struct EstimateRow;

// The next sheet row to write; 1 between layouts.
extern int32_t CurrentSheetRow;
// Set while a sheet is laid out: the grids' notices are not acted on.
extern bool SheetLayoutBusy;
// Set while a category sheet or the totals sheet is laid out: rows then
// learn their category-sheet row, else their overview row.
extern bool CategorySheetMode;

// The material code of plants the user described in files of their own.
constexpr int32_t kUserPlantMaterial = 13999;

constexpr int32_t kToolColumn = 1;
constexpr int32_t kDescriptionColumn = 2;
constexpr int32_t kUnitCostColumn = 3;
constexpr int32_t kQuantityColumn = 4;
constexpr int32_t kTotalCostColumn = 5;
constexpr int32_t kSheetColumnCount = 5;

// Static text styles of the grid: plain left, right (labels), bold (headings).
constexpr uint32_t kSheetTextStyle = 9;
constexpr uint32_t kSheetLabelStyle = 10;
constexpr uint32_t kSheetHeadingStyle = 12;
// Number styles: money with currency and grouping, grouped whole numbers.
constexpr uint32_t kSheetMoneyStyle = 12290;
constexpr uint32_t kSheetWholeStyle = 8194;
constexpr double kSheetMoneyLimit = 999999999999.99;

struct MoneyCharacters {
    char currency;
    char decimal;
    char thousands;
};

struct GridCellType;
// A money cell: 12 integer digits, 2 decimals, within the money limits.
GridCellType SheetMoneyType(const MoneyCharacters& money);
// A static text cell of the style.
GridCellType SheetTextType(uint32_t style);

// Empties a sheet and gives it the rows a layout will write: the counts, the
// cell formats of columns 2 to 5 over rows 1 to rows, every cell locked and
// every row at the sheet's own height.
void FormatWorksheetRows(GridSheet& sheet, int32_t rows, const MoneyCharacters& money);

// A row's quantity as the sheets show it: truncated toward zero, 0 for a
// value that is not a number, held within the money cells' limits.
double TruncatedQuantity(float quantity);

// Sums of column 5 (or 4) over the count rows just above row, never above
// row 1; 0 for a count of 0 or less. Empty and text cells count 0.
double SumTotalCostAbove(const GridSheet& sheet, int32_t row, int32_t count);
double SumQuantityAbove(const GridSheet& sheet, int32_t row, int32_t count);

// 'P' opens the Unit Cost cell of the row for editing in its colour; 'S'
// gives the Total Cost cell its "product(C#:D#)" formula; others nothing.
void StyleEstimateCell(GridSheet& sheet, int32_t row, char kind);
void WriteEstimateRowCells(GridSheet& sheet, EstimateRow* row);
// The schedule's heading row at CurrentSheetRow and its rows below; leaves
// CurrentSheetRow after the last. Answer the rows written.
int32_t WriteScheduleBlock(GridSheet& sheet, Schedule* schedule);
// The plant schedule, its rows grouped by plant-type code; rows of no group
// go after the others and before the user's own plants (13999).
int32_t WritePlantScheduleBlock(GridSheet& sheet, Schedule* schedule);
// The total row at CurrentSheetRow over the rowsWritten rows above it.
void WriteScheduleTotalRow(GridSheet& sheet, const Schedule* schedule, const char* label,
                           int32_t rowsWritten);

// The heading of a category's sheet ("FLOOR SCHEDULE"); the overview's for 100.
const char* CategorySheetHeading(int16_t category);
// One category sheet (101 to 108); the plant schedule last on Landscape.
void LayOutCategorySheet(GridSheet& sheet, int16_t category);
// Every category in order, General first.
void LayOutOverviewSheet(GridSheet& sheet);

// A schedule's cost from its rows: truncated quantities times unit costs.
double ScheduleCost(const Schedule* schedule);
void WriteScheduleTotalLine(GridSheet& sheet, const Schedule* schedule);
void LayOutTotalsSheet(GridSheet& sheet);
// The rows the totals sheet writes, its plan total on the last.
int32_t CountTotalsSheetRows();
