// Money and number cells: how their values are shown, written plainly and
// parsed from what the user types, by the cell type's digits, decimals,
// limits and locale characters.
#pragma once
#include <string>

#include "estimator/grid/grid_sheet.h"

// As shown: rounded to the type's decimals with its decimal character,
// thousands separators and currency character as the style asks.
std::string GridFormatNumber(double value, const GridCellType& type);
// Plain: the type's decimals, "." as the decimal point, no grouping or
// currency; an edit cell's number in its shortest exact form.
std::string GridPlainNumber(double value, const GridCellType& type);
// What the user typed: an optional "-" and currency character before the
// digits, thousands separators only between groups of three digits ("1,234",
// "12,345.50"; not "12,5"), one decimal character. False when
// the text is no number, has more digits or decimals than the type allows, or
// lies outside its limits. Empty text is false too.
bool GridParseNumber(const std::string& text, const GridCellType& type, double* value);
// True when the character may be typed into a cell of this type.
bool GridAcceptsCharacter(const GridCellType& type, char c);
