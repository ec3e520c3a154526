/*
 * Builds a complete HTML page from a grid in one string: a style sheet, a header row, then one
 * table row per data row. Cell text comes from GridExportFieldText, which the text export also
 * uses, and goes through AppendEscaped before it joins the markup. Header colours stand once in
 * the style sheet, while cell colours are written inline because they can differ from cell to
 * cell. The header loop and the cell loop skip the same hidden columns, which keeps each header
 * above its own cells.
 */
#include "estimator/grid/grid_exports.h"

#include <cstdio>

#include "estimator/grid/grid_text.h"

namespace {

// Tests the Unicode code, not the raw byte, so a Windows-1252 euro sign (0x80) is written as the
// decimal reference 8364. A CR is dropped and the LF makes the line break, so a CR LF pair gives
// one break, not two.
void AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        const uint32_t code = Cp1252ToUnicode(static_cast<uint8_t>(c));
        switch (code) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': break;
        case '\n': out += "<br>"; break;
        default:
            if (code >= 0x20 && code < 0x7F) {
                out.push_back(static_cast<char>(code));
            } else if (code == '\t') {
                out.push_back(' ');
            } else if (code >= 0xA0) {
                out += "&#" + std::to_string(code) + ";";
            }
            // Other control characters have no place in a page.
        }
    }
}

// The lowest byte is red, as in a Windows COLORREF: 0x0000FF gives #ff0000. The buffer fits the
// seven characters and the closing NUL exactly.
std::string CssColour(uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF,
                  (rgb >> 16) & 0xFF);
    return buffer;
}

}  // namespace

std::string ExportGridHtml(const GridSheet& sheet, const std::string& title) {
    int32_t lastColumn;
    int32_t lastRow;
    GridDataExtent(sheet, &lastColumn, &lastRow);
    // Columns up to columnCount appear even without data; rows still stop at lastRow.
    if (lastColumn < sheet.columnCount) {
        lastColumn = sheet.columnCount;
    }
    std::string out =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>";
    AppendEscaped(out, title.empty() ? std::string("Worksheet") : title);
    out += "</title>\r\n<style>\r\ntable { border-collapse: collapse; }\r\n"
           "th, td { border: 1px solid #808080; padding: 2px 4px; }\r\n"
           "th { background-color: " + CssColour(sheet.headerColors[0]) +
           "; color: " + CssColour(sheet.headerColors[1]) + "; }\r\n"
           "</style>\r\n</head>\r\n<body>\r\n<table>\r\n<tr>\r\n";
    for (int32_t column = 1; column <= lastColumn; ++column) {
        if (GridColumnHidden(sheet, column)) {
            continue;
        }
        const std::string header = GridGetText(sheet, column, kGridHeaderRow);
        out += "<th>";
        AppendEscaped(out, header.empty() ? GridColumnLetters(column) : header);
        out += "</th>\r\n";
    }
    out += "</tr>\r\n";
    for (int32_t row = 1; row <= lastRow; ++row) {
        out += "<tr>\r\n";
        for (int32_t column = 1; column <= lastColumn; ++column) {
            if (GridColumnHidden(sheet, column)) {
                continue;
            }
            const GridCellType type = GridEffectiveType(sheet, column, row);
            std::string style = "background-color:" + CssColour(GridEffectiveBack(sheet, column, row)) +
                                ";color:" + CssColour(GridEffectiveFore(sheet, column, row));
            // An Edit cell is aligned as a number only while it holds one; the lookup is tested
            // first because it can return null.
            const bool number = type.kind == GridCellKind::Number ||
                                (type.kind == GridCellKind::Edit && GridFindCell(sheet, column, row) &&
                                 GridFindCell(sheet, column, row)->value == GridValueKind::Number);
            // The low two bits of style are read as an alignment only for StaticText cells.
            if (number || (type.kind == GridCellKind::StaticText && (type.style & 3) == kGridTextRight)) {
                style += ";text-align:right";
            } else if (type.kind == GridCellKind::StaticText && (type.style & 3) == 3) {
                style += ";text-align:center";
            }
            if (type.kind == GridCellKind::StaticText && (type.style & kGridTextBold)) {
                style += ";font-weight:bold";
            }
            out += "<td style=\"" + style + "\">";
            AppendEscaped(out, GridExportFieldText(sheet, column, row));
            out += "</td>\r\n";
        }
        out += "</tr>\r\n";
    }
    out += "</table>\r\n</body>\r\n</html>\r\n";
    return out;
}
