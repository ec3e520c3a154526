// The grid's own sheet file: counts, columns with widths, headers and hidden
// flags, rows with heights and marks, and every cell's value, formula, type,
// colours and lock. Fonts and pictures are not kept: callers set them again
// after a load.
//
// Layout, little-endian:
//   "QGSF", u16 version 1, u16 0
//   i32 column count, row count, active column, active row
//   u32 options, i32 appearance
//   u32 cell background, cell text, u8 cells locked, i32 row height
//   u32 x4 header colours
//   i32 tip mode, i32 tip delay, u32 tip background, u32 tip text
//   u32 n, n x (i32 column, i32 width pixels, u8 hidden, u32 length + header text)
//   u32 n, n x (i32 row, i32 height pixels, u8 mark)
//   u32 n, n x cell:
//     i32 column, i32 row, u8 flags (1 type, 2 background, 4 text colour, 8 formula)
//     u8 value kind (0 empty, 1 text: u32 length + text, 2 number: f64)
//     i8 lock (-1 as the sheet, 0 editable, 1 locked)
//     [formula: u32 length + text]
//     [type: u8 kind, u32 style, i32 integer digits, i32 decimals, f64 minimum,
//      f64 maximum, u8 currency, u8 decimal, u8 thousands characters]
//     [u32 background] [u32 text colour]
#pragma once
#include <cstdint>
#include <vector>

#include "estimator/grid/grid_sheet.h"

enum class GridFileResult {
    Ok = 0,
    Missing = 1,  // the file could not be opened or read
    Damaged = 2,  // ours, but cut short or inconsistent
    Foreign = 3,  // not a sheet file of this control
};

std::vector<uint8_t> WriteGridSheetFile(const GridSheet& sheet);
// Fills sheet (a fresh record) from the bytes; on failure sheet is unusable.
GridFileResult ReadGridSheetFile(const uint8_t* data, size_t size, GridSheet* sheet);
