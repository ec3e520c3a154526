// Cell formulas: numbers, cell references ("C5", "#" for the cell's own row),
// ranges ("C#:D#"), + - * / and parentheses, and the functions SUM and
// PRODUCT. Results are computed whenever they are read, so a formula always
// follows the cells it names.
#pragma once
#include <cstdint>
#include <string>

struct GridSheet;

// False when the formula does not parse, divides by zero, names itself
// through other formulas, nests too deep or costs too much to compute (a
// sheet from a file may hold anything).
bool GridEvaluateFormula(const GridSheet& sheet, int32_t row, const std::string& formula, double* value);
// The formula with every explicit row reference at or below row moved down
// by one, for a row inserted there.
std::string GridShiftFormulaRows(const std::string& formula, int32_t row);
