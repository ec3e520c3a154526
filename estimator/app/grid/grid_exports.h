// The grid's exports, built in memory: text with chosen separators, HTML, and
// an Excel workbook (BIFF8 in an OLE2 compound file). Each covers rows 1 to
// the last row holding a value and columns 1 to the last column holding one,
// whatever the counts say.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "estimator/app/grid/grid_sheet.h"

// Cells of a row joined by cellSeparator, each row ended by rowSeparator; no
// header row; hidden columns left out. Money and numbers are written plainly
// (their decimals, ".", no grouping or currency). A field holding either
// separator, a CR or LF, or starting with a double quote is quoted, inner
// quotes doubled.
std::string ExportGridText(const GridSheet& sheet, const std::string& cellSeparator,
                           const std::string& rowSeparator);

// A complete HTML page: the column headers and every cell as shown, with
// its colours; hidden columns left out. Only ASCII is written: other
// characters become character references.
std::string ExportGridHtml(const GridSheet& sheet, const std::string& title);

// What an export needs of a cell's font: the window layer resolves handles.
struct GridFontFacts {
    std::string face = "Arial";  // Windows-1252
    int32_t heightTwips = 200;   // 1/20 point
    bool bold = false;
    bool italic = false;
};
using GridFontResolver = GridFontFacts (*)(uint64_t font, void* context);

// An Excel 97-2003 workbook of one sheet. The header row becomes the first
// row; formulas are written as their values; hidden columns stay hidden.
// Empty when the sheet does not fit the format (65535 rows, 256 columns) or
// the sheet name is unusable.
std::vector<uint8_t> ExportGridExcel(const GridSheet& sheet, const std::string& sheetName,
                                     GridFontResolver fonts, void* fontContext);

// Excel's rules for a sheet name: 1 to 31 characters, none of : \ / ? * [ ].
// The name with those characters replaced by "_" and cut to 31; "Sheet1" for
// an empty one.
std::string ExcelSheetName(const std::string& name);
