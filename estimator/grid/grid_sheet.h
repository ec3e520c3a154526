// The grid control's cell model: counts, columns, rows and cells with their
// values, types, colours, locks and fonts. Portable: the window class, the
// sheet file, the exports and the printing all work on this record.
//
// Columns and rows count from 1; column 0 is the row-number column and row
// kGridHeaderRow the column-header row. Cells are kept apart from the counts:
// a value written past the row or column count is kept, only not shown.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int32_t kGridHeaderRow = -32767;
// In place of a column or row: every column or row.
constexpr int32_t kGridEvery = -1;
constexpr int32_t kGridMaxColumns = 4096;
constexpr int32_t kGridMaxRows = 1000000;

// Colours are RGB values, red in the low byte.
constexpr uint32_t GridRgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

enum class GridCellKind : uint8_t {
    Edit = 0,        // free text, the type of a cell nobody set
    StaticText = 1,  // shown, never edited
    Number = 2,      // money or number by the style's flags
    Picture = 3,     // a bitmap handle, never edited
};

// Static-text styles: the low two bits align (0 or 1 left, 2 right, 3 centred).
constexpr uint32_t kGridTextLeft = 0x0001;
constexpr uint32_t kGridTextRight = 0x0002;
constexpr uint32_t kGridTextCentre = 0x0003;
constexpr uint32_t kGridTextBold = 0x0004;
constexpr uint32_t kGridTextMiddle = 0x0008;  // vertically centred
constexpr uint32_t kGridTextEllipsis = 0x100000;
// Number styles.
constexpr uint32_t kGridNumberRight = 0x0002;
constexpr uint32_t kGridNumberCurrency = 0x1000;  // currency character in front
constexpr uint32_t kGridNumberGrouped = 0x2000;   // thousands separators
// Picture styles.
constexpr uint32_t kGridPictureCentre = 0x0020;
constexpr uint32_t kGridPictureMiddle = 0x20000;
constexpr uint32_t kGridPictureFit = 0x200000;  // scaled down to fit, aspect kept

struct GridCellType {
    GridCellKind kind = GridCellKind::Edit;
    uint32_t style = 0;
    int32_t integerDigits = 12;
    int32_t decimals = 2;
    double minimum = -999999999999.99;
    double maximum = 999999999999.99;
    // Windows-1252 characters; 0 means none.
    char currency = '$';
    char decimal = '.';
    char thousands = ',';
    // Picture cells: an opaque bitmap handle and whether the grid deletes it.
    uint64_t picture = 0;
    bool ownsPicture = false;
};

enum class GridValueKind : uint8_t { Empty = 0, Text = 1, Number = 2 };

constexpr int8_t kGridLockInherit = -1;

struct GridCell {
    GridValueKind value = GridValueKind::Empty;
    std::string text;
    double number = 0.0;
    // Not empty: the cell's value is this formula's result.
    std::string formula;
    bool hasType = false;
    GridCellType type;
    bool hasBack = false;
    bool hasFore = false;
    uint32_t back = 0;
    uint32_t fore = 0;
    int8_t lock = kGridLockInherit;
    uint64_t font = 0;  // 0: the sheet's font
};

struct GridColumn {
    int32_t width = 64;  // pixels
    bool hidden = false;
    std::string header;  // empty: the column's letters
};

struct GridRowInfo {
    int32_t height = 0;  // pixels, 0: the sheet's row height
    uint8_t mark = 0;    // the caller's own tag of a row, kept in sheet files
};

// Text tips: mode 0 none, 1 the cell's own text when it does not fit,
// 2 the text the parent window gives in its tip request.
struct GridTextTip {
    int32_t mode = 0;
    int32_t delay = 500;  // milliseconds
    uint64_t font = 0;
    uint32_t back = GridRgb(255, 255, 225);
    uint32_t fore = GridRgb(0, 0, 0);
};

// Boolean options, by index.
constexpr int32_t kGridOptionProtect = 0;        // locked cells refuse edits
constexpr int32_t kGridOptionEnterMovesDown = 22;  // Enter commits and moves down

struct GridSheet {
    int32_t columnCount = 26;
    int32_t rowCount = 100;
    // Index 0 is the row-number column; grown on demand past columnCount.
    std::vector<GridColumn> columns;
    std::map<int32_t, GridRowInfo> rowInfo;
    // Cells by row, then column; rows and columns grown on demand.
    std::vector<std::vector<GridCell>> rows;
    uint32_t defaultBack = GridRgb(255, 255, 255);
    uint32_t defaultFore = GridRgb(0, 0, 0);
    bool defaultLocked = false;
    uint64_t defaultFont = 0;
    int32_t defaultRowHeight = 20;
    // Header background, header text, header shadow, header highlight.
    uint32_t headerColors[4] = {GridRgb(212, 208, 200), GridRgb(0, 0, 0), GridRgb(128, 128, 128),
                                GridRgb(255, 255, 255)};
    int32_t appearance = 1;  // 0 flat headers, 1 raised
    uint32_t options = 1u << kGridOptionProtect;
    GridTextTip tip;
    int32_t activeColumn = 1;
    int32_t activeRow = 1;
    // Owned font and picture handles that no cell uses any more; the window
    // layer deletes them and empties the list.
    std::vector<uint64_t> releasedFonts;
    std::vector<uint64_t> releasedPictures;
    // Handles the sheet owns, with the count of their users.
    std::map<uint64_t, int32_t> ownedFonts;
    std::map<uint64_t, int32_t> ownedPictures;
    // Bumped by every change a window would show.
    uint32_t changeCount = 0;
};

// Counts: clamped to 0..the maximum; cells past them are kept.
void GridSetColumnCount(GridSheet& sheet, int32_t count);
void GridSetRowCount(GridSheet& sheet, int32_t count);

// The column record, grown as needed; null for a column outside 0..kGridMaxColumns.
GridColumn* GridColumnAt(GridSheet& sheet, int32_t column);
const GridColumn* GridFindColumn(const GridSheet& sheet, int32_t column);
int32_t GridColumnWidth(const GridSheet& sheet, int32_t column);
bool GridColumnHidden(const GridSheet& sheet, int32_t column);
int32_t GridRowHeight(const GridSheet& sheet, int32_t row);
void GridSetRowHeight(GridSheet& sheet, int32_t row, int32_t height);
void GridSetRowMark(GridSheet& sheet, int32_t row, uint8_t mark);
uint8_t GridRowMark(const GridSheet& sheet, int32_t row);

// A cell for writing, grown as needed; null outside 1..maximum.
GridCell* GridCellAt(GridSheet& sheet, int32_t column, int32_t row);
// A cell for reading; null when never written.
const GridCell* GridFindCell(const GridSheet& sheet, int32_t column, int32_t row);

// The type in force: the cell's own, else an edit cell.
GridCellType GridEffectiveType(const GridSheet& sheet, int32_t column, int32_t row);
uint32_t GridEffectiveBack(const GridSheet& sheet, int32_t column, int32_t row);
uint32_t GridEffectiveFore(const GridSheet& sheet, int32_t column, int32_t row);
bool GridEffectiveLocked(const GridSheet& sheet, int32_t column, int32_t row);
uint64_t GridEffectiveFont(const GridSheet& sheet, int32_t column, int32_t row);

// Values. A text written into a number cell is parsed by the cell's type.
// Writing a value replaces a formula.
void GridSetText(GridSheet& sheet, int32_t column, int32_t row, const std::string& text);
void GridSetNumber(GridSheet& sheet, int32_t column, int32_t row, double value);
// "#" in a reference stands for the cell's own row.
void GridSetFormula(GridSheet& sheet, int32_t column, int32_t row, const std::string& formula);
// The number a cell holds or its formula gives; false (value 0) for an
// empty or text cell, or a formula that cannot be computed.
bool GridGetNumber(const GridSheet& sheet, int32_t column, int32_t row, double* value);
// The cell's text: its text, or its number in the plain form of its type
// (type's decimals, "." and no grouping or currency).
std::string GridGetText(const GridSheet& sheet, int32_t column, int32_t row);
// What the cell shows: money and numbers formatted by their type.
std::string GridDisplayText(const GridSheet& sheet, int32_t column, int32_t row);
// True when a cell holds a value or formula.
bool GridCellHasValue(const GridSheet& sheet, int32_t column, int32_t row);

// Range operations take kGridEvery for a column or row; every cell of both
// is the whole sheet. A range never changes the counts.
void GridSetType(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 const GridCellType& type);
void GridSetColors(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                   uint32_t back, uint32_t fore);
void GridSetLock(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 bool locked);
// owned: the sheet deletes the font once no cell uses it.
void GridSetFont(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 uint64_t font, bool owned);
// Resets values, formulas, types, colours, locks and pictures of the range.
void GridClear(GridSheet& sheet, int32_t column, int32_t row);
// Rows from row down move one down, with their heights, marks and formula
// references; the row count grows by one.
void GridInsertRow(GridSheet& sheet, int32_t row);

// Releases every owned handle (the window is going away).
void GridReleaseAll(GridSheet& sheet);

// The last row and column holding a value, 0 when none.
void GridDataExtent(const GridSheet& sheet, int32_t* lastColumn, int32_t* lastRow);

// Column letters: 1 "A", 27 "AA".
std::string GridColumnLetters(int32_t column);
