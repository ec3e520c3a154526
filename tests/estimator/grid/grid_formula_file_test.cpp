// Formulas in sheet files that another program, or a damaged file, may
// carry: whatever they hold, a sheet loads and every cell reads at once,
// and a formula too deep or too costly reads as no number.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "estimator/grid/grid_exports.h"
#include "estimator/grid/grid_sheet_file.h"
#include "support/exchange_bytes.h"

namespace {

struct FileCell {
    int32_t column;
    int32_t row;
    std::string formula;  // empty: the number
    double number = 0;
};

// A sheet file laid out by hand: the header with the counts, no column or
// row entries, then the cells, each a formula or a number.
std::vector<uint8_t> SheetFile(int32_t rows, const std::vector<FileCell>& cells)
{
    ExchangeBytes b;
    b.raw("QGSF").i16(1).i16(0);
    b.i32(5).i32(rows).i32(1).i32(1);                  // counts, active cell
    b.i32(1).i32(1);                                   // options, appearance
    b.i32(0xFFFFFF).i32(0).u8(0).i32(20);              // cell colours, unlocked, row height
    b.i32(0xD4D0C8).i32(0).i32(0x808080).i32(0xFFFFFF);  // header colours
    b.i32(0).i32(500).i32(0xE1FFFF).i32(0);            // tips
    b.i32(0).i32(0).i32(static_cast<int32_t>(cells.size()));
    for (const FileCell& c : cells) {
        b.i32(c.column).i32(c.row);
        if (c.formula.empty()) {
            b.u8(0).u8(2).raw(std::string(reinterpret_cast<const char*>(&c.number), 8)).u8(0xFF);
        } else {
            b.u8(8).u8(0).u8(0xFF).i32(static_cast<int32_t>(c.formula.size())).raw(c.formula);
        }
    }
    const std::string& bytes = b.bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

GridSheet Load(const std::vector<uint8_t>& bytes)
{
    GridSheet sheet;
    EXPECT_EQ(ReadGridSheetFile(bytes.data(), bytes.size(), &sheet), GridFileResult::Ok);
    return sheet;
}

// Every cell read as the window, the exports and the totals read them.
void ReadEverything(const GridSheet& sheet)
{
    for (int32_t row = 1; row <= sheet.rowCount; ++row) {
        for (int32_t column = 1; column <= 5; ++column) {
            double value;
            GridGetNumber(sheet, column, row, &value);
            GridDisplayText(sheet, column, row);
        }
    }
    ExportGridText(sheet, ",", "\r\n");
    ExportGridHtml(sheet, "Sheet");
}

TEST(GridFormulaFile, DeepBracketsAndSignsFailAsAnyBrokenFormula)
{
    const std::string brackets = std::string(100000, '(') + "1" + std::string(100000, ')');
    const std::string signs = std::string(100000, '-') + "2";
    std::string sums;
    for (int i = 0; i < 50000; ++i) sums += "sum(";
    sums += "C1" + std::string(50000, ')');
    const GridSheet sheet = Load(SheetFile(4, {{5, 1, brackets}, {5, 2, signs}, {5, 3, sums}, {3, 1, "", 4.0}}));
    ReadEverything(sheet);
    for (int32_t row = 1; row <= 3; ++row) {
        double value = -1;
        EXPECT_FALSE(GridGetNumber(sheet, 5, row, &value)) << row;
        EXPECT_EQ(value, 0.0);
        EXPECT_EQ(GridDisplayText(sheet, 5, row), "") << row;
    }
    // Nesting a user would write still computes.
    const GridSheet modest = Load(SheetFile(2, {{5, 1, std::string(40, '(') + "-(-3)" + std::string(40, ')')},
                                                {5, 2, "sum(sum(sum(E1, 1), 2), -(-(4)))"}}));
    double value = 0;
    ASSERT_TRUE(GridGetNumber(modest, 5, 1, &value));
    EXPECT_EQ(value, 3.0);
    ASSERT_TRUE(GridGetNumber(modest, 5, 2, &value));
    EXPECT_EQ(value, 10.0);
}

TEST(GridFormulaFile, RowsOfNestedSumsOverTheRowsAboveStopAtTheirBound)
{
    // Each row sums every row above it many times over, so reading the last
    // one would visit the first ones billions of times.
    std::vector<FileCell> cells{{3, 1, "", 1.0}};
    for (int32_t row = 2; row <= 11; ++row) {
        const std::string above = "C1:C" + std::to_string(row - 1);
        std::string formula = "sum(" + above;
        for (int i = 0; i < 20; ++i) formula += ",sum(" + above + ")";
        formula += ")";
        cells.push_back({3, row, formula});
    }
    const std::vector<uint8_t> bytes = SheetFile(11, cells);
    const GridSheet sheet = Load(bytes);
    ReadEverything(sheet);
    double value = 0;
    // The first rows are cheap and exact: row 2 is 21 x 1, row 3 21 x (1 + 21).
    ASSERT_TRUE(GridGetNumber(sheet, 3, 2, &value));
    EXPECT_EQ(value, 21.0);
    ASSERT_TRUE(GridGetNumber(sheet, 3, 3, &value));
    EXPECT_EQ(value, 21.0 * 22.0);
    EXPECT_FALSE(GridGetNumber(sheet, 3, 11, &value));
    EXPECT_EQ(GridDisplayText(sheet, 3, 11), "");
}

TEST(GridFormulaFile, AWideRangeOfCheapCellsStillSums)
{
    std::vector<FileCell> cells;
    for (int32_t row = 1; row <= 2000; ++row) cells.push_back({3, row, "", 0.5});
    cells.push_back({5, 1, "sum(C1:C2000) + sum(C1:C2000)"});
    const GridSheet sheet = Load(SheetFile(2000, cells));
    double value = 0;
    ASSERT_TRUE(GridGetNumber(sheet, 5, 1, &value));
    EXPECT_EQ(value, 2000.0);
}

}  // namespace
