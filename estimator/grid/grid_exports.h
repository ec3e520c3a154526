// The grid's exports, built in memory: text with chosen separators, HTML, and
// an Excel workbook (BIFF8 in an OLE2 compound file). Each covers rows 1 to
// the last row holding a value and columns 1 to the last column holding one,
// whatever the counts say.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "estimator/grid/grid_sheet.h"

// The one rule of the text exports (text, HTML) for a cell: its text; money
// and numbers plainly (their decimals, ".", no grouping or currency); empty
// for a picture. Hidden columns and the row numbers are never written.
std::string GridExportFieldText(const GridSheet& sheet, int32_t column, int32_t row);

enum class GridTextFields : uint8_t {
    // Comma or tab files a spreadsheet reads: a field holding either
    // separator, a quote, a CR or LF is quoted, inner quotes doubled; a text
    // starting with = + - or @ gets a leading apostrophe, so no reader takes
    // it for a formula.
    Quoted = 0,
    // Files read field by field (item lists): tabs, CRs and LFs become
    // spaces, nothing is quoted.
    Flat = 1,
};

// Cells of a row joined by cellSeparator, each row ended by rowSeparator; no
// header row, every row as many fields as the last column holding a value.
std::string ExportGridText(const GridSheet& sheet, const std::string& cellSeparator,
                           const std::string& rowSeparator,
                           GridTextFields fields = GridTextFields::Quoted);

// A complete HTML page: the column headers and every cell with its colours
// and alignment. Only ASCII is written: other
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
