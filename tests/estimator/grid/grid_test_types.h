// Cell types the tests build, as the estimator's money and quantity cells.
#pragma once
#include "estimator/grid/grid_sheet.h"

// Money: right-aligned, currency character and thousands separators.
inline GridCellType MoneyType(char currency = '$', char decimal = '.', char thousands = ',') {
    GridCellType type;
    type.kind = GridCellKind::Number;
    type.style = 12290;
    type.currency = currency;
    type.decimal = decimal;
    type.thousands = thousands;
    return type;
}

// Quantities: grouped whole numbers without a currency character.
inline GridCellType WholeNumberType() {
    GridCellType type = MoneyType();
    type.style = 8194;
    type.decimals = 0;
    return type;
}
