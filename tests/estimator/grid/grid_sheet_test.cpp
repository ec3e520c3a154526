/*
 * Checks the grid's sheet model without creating a window: the tests build their own GridSheet,
 * write cells through free functions and read back values, texts, formats and release lists.
 * Columns and rows count from 1, a column is given before its row, and kGridEvery stands for a
 * whole axis. Fonts and pictures are bare numbers here, so ownership is judged by which numbers
 * the sheet puts on its released lists rather than by real drawing objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "estimator/grid/grid_sheet.h"
#include "grid_test_types.h"

namespace {

// A picture cell whose bitmap the sheet deletes.
GridCellType OwnedPictureType(uint64_t handle) {
    GridCellType type;
    type.kind = GridCellKind::Picture;
    type.picture = handle;
    // Marks the handle as handed over, so it goes to releasedPictures once the last cell showing
    // it is cleared or retyped.
    type.ownsPicture = true;
    return type;
}

// Reads a value that must be there. The check is non-fatal, so a failed read is reported with its
// column and row and the caller's comparison still runs.
double Number(const GridSheet& sheet, int32_t column, int32_t row) {
    double value = -1;
    EXPECT_TRUE(GridGetNumber(sheet, column, row, &value)) << column << "," << row;
    return value;
}

TEST(GridSheet, ProductOfTheOwnRowFollowsEveryWrite)
{
    GridSheet sheet;
    // The # takes the formula's own row, so in row 3 this is C3 times D3: 12.5 * 2 = 25, then 12.5
    // * 3 = 37.5. It is set before its operands hold values, so reads must see later writes.
    GridSetFormula(sheet, 5, 3, "product(C#:D#)");
    GridSetNumber(sheet, 4, 3, 2);
    GridSetNumber(sheet, 3, 3, 12.5);
    EXPECT_EQ(Number(sheet, 5, 3), 25.0);
    GridSetNumber(sheet, 4, 3, 3);
    EXPECT_EQ(Number(sheet, 5, 3), 37.5);
    EXPECT_EQ(GridDisplayText(sheet, 5, 3), "37.5");
    // The type alters how the stored 37.5 is shown, not the value: the display text carries the
    // currency sign, the plain text leaves it out.
    GridSetType(sheet, 5, 3, 5, 3, MoneyType());
    EXPECT_EQ(GridDisplayText(sheet, 5, 3), "$37.50");
    EXPECT_EQ(GridGetText(sheet, 5, 3), "37.50");
}

TEST(GridSheet, EmptyOrTextOperandMakesTheProductZero)
{
    GridSheet sheet;
    GridSetFormula(sheet, 5, 1, "PRODUCT(C1:D1)");
    GridSetNumber(sheet, 3, 1, 10);
    // D1 is still empty, so the product is 0 and not the 10 of the one filled operand.
    EXPECT_EQ(Number(sheet, 5, 1), 0.0);
    GridSetText(sheet, 4, 1, "many");
    EXPECT_EQ(Number(sheet, 5, 1), 0.0);
    GridSetNumber(sheet, 4, 1, 4);
    EXPECT_EQ(Number(sheet, 5, 1), 40.0);
}

TEST(GridSheet, FormulasThatCannotBeComputedReadAsNone)
{
    // In turn: an unclosed call, a division by zero, a formula in E1 that reads E1 itself, a
    // dangling operator, an unknown function and no formula at all.
    const char* broken[] = {"product(C1:", "1/0", "E1", "sum(A1) +", "frobnicate(A1)", ""};
    for (const char* formula : broken) {
        GridSheet sheet;
        GridSetFormula(sheet, 5, 1, formula);
        double value = -1;
        EXPECT_FALSE(GridGetNumber(sheet, 5, 1, &value)) << formula;
        EXPECT_EQ(value, 0.0);
    }
    GridSheet sheet;
    // sum(A2:A3) is 3.5, doubled 7, less 2 / 2 leaves 6, which needs both brackets and operator
    // precedence to be honoured.
    GridSetFormula(sheet, 1, 1, "sum(A2:A3) * 2 - (1 + 1) / 2");
    GridSetNumber(sheet, 1, 2, 1.5);
    GridSetNumber(sheet, 1, 3, 2);
    EXPECT_EQ(Number(sheet, 1, 1), 6.0);
}

// A step past a double's range fails the formula, even where later steps
// would bring the result back to a finite number.
TEST(GridSheet, FormulasPastADoublesRangeReadAsNone)
{
    // 1/1e999 would come to a plain 0 if infinity were let through, so checking the final result
    // alone is not enough. The product of A2 and A3 would be 1e600, and A4 holds infinity as a
    // stored value.
    const char* overflowing[] = {
        "1e999",          "1/1e999",           "1e999*0",           "1/(1e308*10)",
        "0*(1e308+1e308)", "1e308*10-1e308*10", "1/product(A2:A3)",  "1/sum(A2:A3, 1e308, 1e308)",
        "A4*0",           "1/sum(A4:A4)",      "-1e999 + 1",
    };
    for (const char* formula : overflowing) {
        GridSheet sheet;
        GridSetNumber(sheet, 1, 2, 1e300);
        GridSetNumber(sheet, 1, 3, 1e300);
        GridSetNumber(sheet, 1, 4, HUGE_VAL);
        GridSetFormula(sheet, 5, 1, formula);
        double value = -1;
        EXPECT_FALSE(GridGetNumber(sheet, 5, 1, &value)) << formula;
        EXPECT_EQ(value, 0.0) << formula;
    }
    GridSheet sheet;
    GridSetNumber(sheet, 1, 2, 1e300);
    GridSetFormula(sheet, 5, 1, "A2 * 1e8 / 1e300");
    EXPECT_DOUBLE_EQ(Number(sheet, 5, 1), 1e8) << "large steps within the range are kept";
}

TEST(GridSheet, TextAndEmptyCellsReadAsNoNumber)
{
    GridSheet sheet;
    // A cell without a number type keeps digits as text, so 12 is not read as a number.
    GridSetText(sheet, 1, 1, "12");
    double value = -1;
    EXPECT_FALSE(GridGetNumber(sheet, 1, 1, &value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(GridGetNumber(sheet, 2, 2, &value));
    EXPECT_FALSE(GridGetNumber(sheet, 0, 0, &value));
    EXPECT_EQ(GridGetText(sheet, 9, 9999), "");
}

TEST(GridSheet, TextIntoAMoneyCellIsParsedByItsType)
{
    GridSheet sheet;
    GridSetType(sheet, 3, 1, 3, 2, MoneyType());
    GridSetText(sheet, 3, 1, "$1,200.50");
    EXPECT_EQ(Number(sheet, 3, 1), 1200.5);
    GridSetText(sheet, 3, 2, "lots");
    EXPECT_FALSE(GridCellHasValue(sheet, 3, 2));
}

TEST(GridSheet, RangesOverMoreRowsThanTheCountKeepTheCount)
{
    GridSheet sheet;
    GridSetRowCount(sheet, 10);
    GridSetType(sheet, 2, 1, 2, 1000, MoneyType());
    GridSetLock(sheet, 1, 1, 2, 1000, true);
    EXPECT_EQ(sheet.rowCount, 10);
    // A value past the counts is kept and read back.
    GridSetText(sheet, 30, 500, "far");
    EXPECT_EQ(sheet.rowCount, 10);
    EXPECT_EQ(GridGetText(sheet, 30, 500), "far");
    int32_t column, row;
    GridDataExtent(sheet, &column, &row);
    EXPECT_EQ(column, 30);
    EXPECT_EQ(row, 500);
}

TEST(GridSheet, ColouringEverythingReplacesEveryCellsOwnColour)
{
    GridSheet sheet;
    GridSetColors(sheet, 1, 2, 5, 2, GridRgb(166, 202, 240), GridRgb(0, 0, 0));
    EXPECT_EQ(GridEffectiveBack(sheet, 3, 2), GridRgb(166, 202, 240));
    GridSetColors(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, GridRgb(1, 2, 3), GridRgb(4, 5, 6));
    EXPECT_EQ(GridEffectiveBack(sheet, 3, 2), GridRgb(1, 2, 3));
    EXPECT_EQ(GridEffectiveFore(sheet, 3, 2), GridRgb(4, 5, 6));
    EXPECT_EQ(GridEffectiveBack(sheet, 999, 999), GridRgb(1, 2, 3));
    // A column of every row.
    GridSetColors(sheet, 2, kGridEvery, 2, kGridEvery, GridRgb(9, 9, 9), GridRgb(0, 0, 0));
    EXPECT_EQ(GridEffectiveBack(sheet, 2, 100), GridRgb(9, 9, 9));
    EXPECT_EQ(GridEffectiveBack(sheet, 1, 100), GridRgb(1, 2, 3));
}

TEST(GridSheet, ClearResetsValuesTypesColoursLocksAndPictures)
{
    GridSheet sheet;
    GridSetType(sheet, 1, 1, 1, 1, OwnedPictureType(0x1234));
    GridSetType(sheet, 3, 1, 3, 1, MoneyType());
    GridSetNumber(sheet, 3, 1, 5);
    GridSetFormula(sheet, 5, 1, "C1*2");
    GridSetColors(sheet, 3, 1, 3, 1, 1, 2);
    GridSetLock(sheet, 3, 1, 3, 1, true);
    GridClear(sheet, kGridEvery, kGridEvery);
    EXPECT_FALSE(GridCellHasValue(sheet, 3, 1));
    EXPECT_FALSE(GridCellHasValue(sheet, 5, 1));
    EXPECT_EQ(GridEffectiveType(sheet, 3, 1).kind, GridCellKind::Edit);
    EXPECT_EQ(GridEffectiveType(sheet, 1, 1).kind, GridCellKind::Edit);
    EXPECT_EQ(GridEffectiveBack(sheet, 3, 1), GridRgb(255, 255, 255));
    EXPECT_FALSE(GridEffectiveLocked(sheet, 3, 1));
    ASSERT_EQ(sheet.releasedPictures.size(), 1u);
    EXPECT_EQ(sheet.releasedPictures[0], 0x1234u);
}

TEST(GridSheet, InsertedRowMovesEverythingBelowWithItsFormulas)
{
    GridSheet sheet;
    GridSetRowCount(sheet, 5);
    // Row r holds r and 10, so its total is 10 * r: 10, 20 and 30 before the insertion.
    for (int32_t row = 1; row <= 3; ++row) {
        GridSetNumber(sheet, 3, row, row);
        GridSetNumber(sheet, 4, row, 10);
        GridSetFormula(sheet, 5, row, "product(C#:D#)");
    }
    GridSetFormula(sheet, 5, 4, "sum(E1:E3)");
    GridSetRowHeight(sheet, 2, 25);
    GridSetRowMark(sheet, 3, 7);
    GridInsertRow(sheet, 2);
    EXPECT_EQ(sheet.rowCount, 6);
    EXPECT_FALSE(GridCellHasValue(sheet, 3, 2));
    EXPECT_EQ(Number(sheet, 5, 3), 20.0);  // the old row 2 and its own-row formula
    EXPECT_EQ(Number(sheet, 5, 4), 30.0);
    // The range grew by the inserted row, whose E2 is empty: 10 + 20 + 30 = 60.
    EXPECT_EQ(sheet.rows[5][5].formula, "sum(E1:E4)");
    EXPECT_EQ(Number(sheet, 5, 5), 60.0);
    EXPECT_EQ(GridRowHeight(sheet, 3), 25);
    EXPECT_EQ(GridRowMark(sheet, 4), 7);
}

TEST(GridSheet, OwnedFontsAreReleasedOnceNoCellUsesThem)
{
    GridSheet sheet;
    GridSetFont(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, 100, true);
    GridSetFont(sheet, 1, 1, 2, 2, 200, true);
    GridSetFont(sheet, 3, 3, 3, 3, 300, false);  // lent: never released
    EXPECT_TRUE(sheet.releasedFonts.empty());
    GridSetFont(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, 400, true);
    // Sorted in a copy, because the test does not fix the order in which the two fonts are
    // released.
    std::vector<uint64_t> released = sheet.releasedFonts;
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<uint64_t>{100, 200}));
    sheet.releasedFonts.clear();
    GridReleaseAll(sheet);
    EXPECT_EQ(sheet.releasedFonts, (std::vector<uint64_t>{400}));
}

TEST(GridSheet, OnePictureOnTwoCellsIsReleasedOnce)
{
    GridSheet sheet;
    GridSetType(sheet, 1, 1, 1, 2, OwnedPictureType(77));
    // Row 2 still shows picture 77, so clearing row 1 must not release it yet.
    GridClear(sheet, 1, 1);
    EXPECT_TRUE(sheet.releasedPictures.empty());
    GridSetType(sheet, 1, 2, 1, 2, MoneyType());
    EXPECT_EQ(sheet.releasedPictures, (std::vector<uint64_t>{77}));
}

TEST(GridSheet, ColumnLetters)
{
    EXPECT_EQ(GridColumnLetters(1), "A");
    EXPECT_EQ(GridColumnLetters(26), "Z");
    EXPECT_EQ(GridColumnLetters(27), "AA");
    // Two letters end at 26 + 26 * 26 = 702, ZZ, so 703 is the first with three.
    EXPECT_EQ(GridColumnLetters(703), "AAA");
}

}  // namespace
