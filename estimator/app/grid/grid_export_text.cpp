/*
 * Writes a grid out as separated text, row by row, into one string. The extent of the data sets
 * the loop limits, and NeedsQuotes decides for each field whether it is copied plainly or quoted.
 */
#include "estimator/app/grid/grid_exports.h"

namespace {

bool NeedsQuotes(const std::string& field, const std::string& cellSeparator,
                 const std::string& rowSeparator) {
    if (field.empty()) {
        return false;
    }
    // An empty separator is ruled out first, because find matches an empty string in any field and
    // would quote them all. A quote further in, as in a"b, does not call for quoting by itself.
    return field[0] == '"' || field.find_first_of("\r\n") != std::string::npos ||
           (!cellSeparator.empty() && field.find(cellSeparator) != std::string::npos) ||
           (!rowSeparator.empty() && field.find(rowSeparator) != std::string::npos);
}

}  // namespace

std::string ExportGridText(const GridSheet& sheet, const std::string& cellSeparator,
                           const std::string& rowSeparator) {
    int32_t lastColumn;
    int32_t lastRow;
    GridDataExtent(sheet, &lastColumn, &lastRow);
    std::string out;
    for (int32_t row = 1; row <= lastRow; ++row) {
        bool first = true;
        for (int32_t column = 1; column <= lastColumn; ++column) {
            if (GridColumnHidden(sheet, column)) {
                continue;
            }
            // A flag rather than the column number, since column 1 may be hidden and the row must
            // not open with a separator.
            if (!first) {
                out += cellSeparator;
            }
            first = false;
            const std::string field = GridGetText(sheet, column, row);
            if (NeedsQuotes(field, cellSeparator, rowSeparator)) {
                out.push_back('"');
                for (const char c : field) {
                    if (c == '"') {
                        out.push_back('"');
                    }
                    out.push_back(c);
                }
                out.push_back('"');
            } else {
                out += field;
            }
        }
        out += rowSeparator;
    }
    return out;
}
