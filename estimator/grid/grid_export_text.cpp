/*
 * Writes a grid as separated text, row by row, in one of two field styles. ExportGridText walks
 * the visible columns and hands each cell to AppendQuoted or AppendFlat; both get their text from
 * GridExportFieldText, so the styles differ only in how that text is protected.
 */
#include "estimator/grid/grid_exports.h"

namespace {

bool NeedsQuotes(const std::string& field, const std::string& cellSeparator,
                 const std::string& rowSeparator) {
    // An empty separator is left out of the test because find reports an empty string in every
    // field, which would quote them all.
    return field.find_first_of("\"\r\n") != std::string::npos ||
           (!cellSeparator.empty() && field.find(cellSeparator) != std::string::npos) ||
           (!rowSeparator.empty() && field.find(rowSeparator) != std::string::npos);
}

bool StartsLikeFormula(const std::string& text) {
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

void AppendQuoted(std::string& out, const GridSheet& sheet, int32_t column, int32_t row,
                  const std::string& cellSeparator, const std::string& rowSeparator) {
    std::string field = GridExportFieldText(sheet, column, row);
    const GridCell* cell = GridFindCell(sheet, column, row);
    // Numbers are written plainly and may start with a minus; only texts are guarded.
    if (cell && cell->value == GridValueKind::Text && cell->formula.empty() &&
        StartsLikeFormula(field)) {
        // The apostrophe goes in before the quoting test, so it ends up inside the quotes: with a
        // comma as separator, =A,B is written as "'=A,B".
        field.insert(0, 1, '\'');
    }
    if (!NeedsQuotes(field, cellSeparator, rowSeparator)) {
        out += field;
        return;
    }
    out.push_back('"');
    // Inner quotes are doubled so that a reader can tell them from the closing one: 5" pipe
    // becomes "5"" pipe".
    for (const char c : field) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

// Replaces character for character, so a CR LF pair becomes two spaces.
void AppendFlat(std::string& out, const std::string& field) {
    for (const char c : field) {
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
    }
}

}  // namespace

std::string GridExportFieldText(const GridSheet& sheet, int32_t column, int32_t row) {
    if (GridEffectiveType(sheet, column, row).kind == GridCellKind::Picture) {
        return std::string();
    }
    return GridGetText(sheet, column, row);
}

std::string ExportGridText(const GridSheet& sheet, const std::string& cellSeparator,
                           const std::string& rowSeparator, GridTextFields fields) {
    int32_t lastColumn;
    int32_t lastRow;
    GridDataExtent(sheet, &lastColumn, &lastRow);
    std::string out;
    for (int32_t row = 1; row <= lastRow; ++row) {
        // A flag rather than a test for column 1, since column 1 may be hidden: with columns 1 and
        // 2 hidden, the row starts at column 3 without a leading separator.
        bool first = true;
        for (int32_t column = 1; column <= lastColumn; ++column) {
            if (GridColumnHidden(sheet, column)) {
                continue;
            }
            if (!first) {
                out += cellSeparator;
            }
            first = false;
            if (fields == GridTextFields::Flat) {
                AppendFlat(out, GridExportFieldText(sheet, column, row));
            } else {
                AppendQuoted(out, sheet, column, row, cellSeparator, rowSeparator);
            }
        }
        // Ends the last row too, so the text closes with rowSeparator whenever there is a row.
        out += rowSeparator;
    }
    return out;
}
