// The rows of the cost list, written and read in a grid's cell model: one
// heading row per schedule (its name and per-unit label), one row per
// estimate row (its name and unit cost) and an empty row closing each block.
// Heading rows carry a row mark, kept in the sheet files, so they stay
// headings whatever colour they are painted. The window side (cost_list.h)
// hands in the grids' models and repaints.
//
// Column 1 "Description", column 2 "Unit Cost"; rows count from 1 and a list
// is read up to the row before its row count.
#pragma once
#include <cstdint>

#include "estimator/document/sheet_layouts.h"

struct GridSheet;
struct Schedule;

constexpr uint8_t kCostHeadingMark = 1;
constexpr int32_t kCostListLockedRows = 1000;

bool IsCostHeadingRow(const GridSheet& sheet, int32_t row);

// The currency type on every cell of the sheet's columns that holds no
// text, so a list already in the grid keeps its descriptions.
void SetCostMoneyTypes(GridSheet& sheet, const MoneyCharacters& money);
// Writes the list of the schedules from row 1 into a sheet whose cells the
// caller cleared, marking the heading rows and no others; the row count
// becomes one past the last empty row.
void WriteCostListRows(GridSheet& sheet, const Schedule* schedules, const MoneyCharacters& money);

// Unit costs from the list rows firstRow up to the row before the row count,
// a number of 0 or more (a text or empty cell is none). Under a schedule's
// heading the k-th row of a name prices the schedule's k-th row of that
// name; any other row of a name, the k-th of them, prices the estimate's
// k-th row of the name unless a heading's row priced that one. So a list
// holding a name once prices the first row of that name.
void ApplyCostListRows(const GridSheet& sheet, int32_t firstRow, Schedule* schedules);

// Estimate prices into the list, under each schedule's heading found by its
// name: the k-th estimate row of a name goes to the block's k-th row of that
// name; a row the block lacks is inserted above the block's empty row.
void MergeScheduleRows(GridSheet& list, const Schedule* schedules, const MoneyCharacters& money);

// Between two lists a row stands under the heading above it (a marked row,
// or one named as a schedule), and the k-th row of a name under a heading
// pairs with the k-th row of that name under the heading of that name; a
// row under another heading, or under none, pairs with none of them.

// Prices and new rows of an edited list (the dialog's) into the list, row
// paired with row; a row past the list's rows of its name under its heading
// goes at the end of that heading's block, or is dropped when the list has
// no such heading.
void CommitCostListRows(const GridSheet& edited, GridSheet& list, const Schedule* schedules,
                        const MoneyCharacters& money);

// Prices of the list's item rows into their paired rows of filtered; a list
// row past filtered's rows of its name is left out, and the filtered cell
// keeps its type.
void CopyCostListPrices(const GridSheet& list, GridSheet& filtered, const Schedule* schedules);
