/*
 * Builds estimate schedules by hand, lays them out on a grid as a category sheet, an overview or a
 * sheet of totals, and checks the cells that result. A layout test typically appends schedules and
 * rows to the global ScheduleList through the fixture, runs a layout function and reads cells back
 * by column and row, both counted from 1. Column 2 holds the description, 3 the unit cost, 4 the
 * quantity and 5 the total cost. Layouts also record in an estimate row where it landed, in
 * categoryRow or overviewRow according to the global CategorySheetMode, so the fixture resets the
 * shared state before each test.
 */
#include <gtest/gtest.h>

#include "estimator/document/sheet_colors.h"
#include "estimator/document/sheet_layouts.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

const MoneyCharacters kMoney = {'$', '.', ','};

// Schedules as the estimate run leaves them, built by hand, and a grid's
// cell model formatted as the worksheet set-up leaves it.
class SheetLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are globals that outlive a test: a category layout leaves SheetLayoutBusy set, for
        // example, so the starting state can't be taken from the test before.
        SetDefaultSheetColors(SheetColors);
        CategorySheetMode = false;
        SheetLayoutBusy = false;
        FormatWorksheetRows(sheet, 100, kMoney);
    }
    // Schedules hang on a global list, and one left behind would show up in the next test's sheet.
    // A test may already have freed them itself, so this also runs on an empty list.
    void TearDown() override { FreeSchedules(); }

    // Schedules join the list in the order of the calls, which the tests rely on when they reach
    // one through ScheduleList->next. The name is copied without a length check and must fit the
    // field.
    static Schedule* AddSchedule(int16_t category, int16_t code, const char* name)
    {
        Schedule* s = NewSchedule();
        s->category = category;
        s->code = code;
        std::strcpy(s->name, name);
        std::strcpy(s->unitLabel, "sq.ft.(\xB1)");
        std::strcpy(s->perUnitLabel, "per sq.ft.");
        return s;
    }
    // Rows keep the order of the calls within their schedule. The kind matters for plant
    // schedules, whose rows are sorted by it; elsewhere the default of 0 will do.
    static EstimateRow* AddRow(Schedule* s, const char* name, float quantity, double cost = 0.0,
                               int32_t kind = 0)
    {
        EstimateRow* row = NewEstimateRow();
        std::strcpy(row->name, name);
        row->quantity = quantity;
        row->unitCost = cost;
        row->sourceKind = kind;
        AppendEstimateRow(row, s);
        return row;
    }
    std::string Text(int32_t column, int32_t row) const { return GridGetText(sheet, column, row); }
    // A cell without a number gives NaN, which equals nothing, so an expectation of 0.0 fails on
    // an empty cell instead of passing by accident.
    double Number(int32_t column, int32_t row) const
    {
        double value = -1;
        return GridGetNumber(sheet, column, row, &value) ? value : std::nan("");
    }
    uint32_t Back(int32_t column, int32_t row) const { return GridEffectiveBack(sheet, column, row); }
    // The texts of column 2 from row 1 on, "" for an empty row.
    std::vector<std::string> Descriptions(int32_t rows) const
    {
        std::vector<std::string> texts;
        for (int32_t r = 1; r <= rows; ++r)
            texts.push_back(Text(2, r));
        return texts;
    }

    GridSheet sheet;
};

// The floor category takes rows 1 to 11: heading, Walls block in rows 2 to 5, a blank row, then
// the Floors block in rows 7 to 11. The schedule without rows and the electrical one between them
// must leave no trace.
TEST_F(SheetLayoutsTest, CategorySheetWritesHeadingBlocksTotalsAndBlankRows)
{
    Schedule* walls = AddSchedule(CategoryFloor, kWindowSchedule, "Walls Schedule");
    EstimateRow* a = AddRow(walls, "Studs", 2.9f, 3.5);
    EstimateRow* b = AddRow(walls, "Plates", 0.5f, 100.0);
    AddSchedule(CategoryFloor, kDoorSchedule, "Empty Schedule");
    AddSchedule(CategoryElectrical, kSwitchSchedule, "Outlets");
    // The third schedule added, Outlets.
    AddRow(ScheduleList->next->next, "Outlet", 4.0f, 1.0);
    Schedule* floors = AddSchedule(CategoryFloor, kFloorCeilingSchedule, "Floors Schedule");
    AddRow(floors, "Carpet", 10.0f, 2.25);
    AddRow(floors, "Tile", 3.0f, 1.0);
    EstimateRow* c = AddRow(floors, "Oak", 1.0f);
    // A marker that the layout would overwrite if it recorded the row in the wrong field.
    a->overviewRow = 77;

    // With the mode on, row positions go to categoryRow; with it off they go to overviewRow.
    CategorySheetMode = true;
    LayOutCategorySheet(sheet, CategoryFloor);
    CategorySheetMode = false;

    const std::vector<std::string> expected = {
        "FLOOR SCHEDULE", "Walls Schedule", "Studs", "Plates", "Total Cost", "",
        "Floors Schedule", "Carpet", "Tile", "Oak", "Total Cost", "", ""};
    EXPECT_EQ(Descriptions(13), expected);
    EXPECT_TRUE(SheetLayoutBusy);
    EXPECT_EQ(CurrentSheetRow, 1);
    // Rows learn their category-sheet row; the overview row stays.
    EXPECT_EQ(a->categoryRow, 3);
    EXPECT_EQ(b->categoryRow, 4);
    EXPECT_EQ(c->categoryRow, 10);
    EXPECT_EQ(a->overviewRow, 77);

    // The heading is static bold text in the category header colour.
    const GridCellType heading = GridEffectiveType(sheet, 2, 1);
    EXPECT_EQ(heading.kind, GridCellKind::StaticText);
    EXPECT_EQ(heading.style, kSheetHeadingStyle);
    for (int32_t col = 1; col <= 5; ++col) {
        EXPECT_EQ(Back(col, 1), GridRgb(255, 204, 197)) << col;
        EXPECT_EQ(Back(col, 2), GridRgb(166, 202, 240)) << col;
        EXPECT_EQ(Back(col, 5), GridRgb(210, 210, 210)) << col;
    }
    // Schedule heading: unit labels as static text in columns 4 and 3.
    EXPECT_EQ(Text(4, 2), "sq.ft.(\xB1)");
    EXPECT_EQ(Text(3, 2), "per sq.ft.");
    EXPECT_EQ(GridEffectiveType(sheet, 3, 2).kind, GridCellKind::StaticText);
    // Estimate rows: only the Unit Cost cell is editable and coloured; the
    // quantity is truncated and the total follows the formula.
    for (int32_t col = 1; col <= 5; ++col)
        EXPECT_EQ(GridEffectiveLocked(sheet, col, 3), col != 3) << col;
    EXPECT_EQ(Back(3, 3), GridRgb(224, 255, 224));
    EXPECT_EQ(Back(2, 3), GridRgb(255, 255, 255));
    // C and D are columns 3 and 4, so the cell multiplies unit cost by the quantity shown: 2.9 is
    // cut to 2, and 2 x 3.50 gives 7.00, not 10.15.
    EXPECT_EQ(GridFindCell(sheet, 5, 3)->formula, "product(C#:D#)");
    EXPECT_EQ(Number(4, 3), 2.0);
    EXPECT_DOUBLE_EQ(Number(5, 3), 7.0);
    EXPECT_EQ(Number(4, 4), 0.0);
    EXPECT_EQ(Number(5, 4), 0.0);
    EXPECT_EQ(GridDisplayText(sheet, 3, 3), "$3.50");
    // Totals over the rows of their own schedule only.
    EXPECT_DOUBLE_EQ(Number(5, 5), 7.0);
    EXPECT_EQ(Number(4, 5), 2.0);
    // Carpet gives 10 x 2.25 = 22.50, Tile 3 x 1.00 = 3.00 and Oak, without a cost, nothing. The
    // 7.00 of the Walls block above must not be carried in.
    EXPECT_DOUBLE_EQ(Number(5, 11), 22.5 + 3.0);
    EXPECT_EQ(Number(4, 11), 14.0);
    // Headings and totals stay locked; the blank row holds nothing.
    EXPECT_TRUE(GridEffectiveLocked(sheet, 3, 5));
    EXPECT_FALSE(GridCellHasValue(sheet, 5, 6));

    // A category without rows writes nothing, not even its heading.
    GridSheet empty;
    LayOutCategorySheet(empty, CategoryDeck);
    EXPECT_TRUE(empty.rows.empty());
}

// The row's own total is a formula and follows the edit at once, 12 x 2.50 = 30.00. The edit is
// made on the grid alone, so the test sets the stored unitCost itself before laying out again.
TEST_F(SheetLayoutsTest, AUnitCostWrittenIntoTheSheetMovesItsTotals)
{
    Schedule* s = AddSchedule(CategoryFloor, kWindowSchedule, "Walls Schedule");
    AddRow(s, "Studs", 12.0f, 1.0);
    LayOutCategorySheet(sheet, CategoryFloor);
    GridSetText(sheet, 3, 3, "2.50");
    EXPECT_DOUBLE_EQ(Number(5, 3), 30.0);
    // The total row follows on the next layout, from the row's stored cost.
    s->firstRow->unitCost = 2.5;
    LayOutCategorySheet(sheet, CategoryFloor);
    EXPECT_DOUBLE_EQ(Number(5, 4), 30.0);
}

// Truncation goes toward zero, so -3.7 becomes -3 and not -4. Finite values too large to show are
// held at twelve nines with their sign, while NaN and infinity become 0. Converting such values
// straight to an integer type would be undefined behaviour in C++.
TEST_F(SheetLayoutsTest, QuantitiesAreTruncatedAndNeverCastWhenNotNumbers)
{
    const struct {
        float quantity;
        double shown;
    } cases[] = {
        {2.9f, 2.0},
        {0.5f, 0.0},
        {-3.7f, -3.0},
        {std::numeric_limits<float>::quiet_NaN(), 0.0},
        {std::numeric_limits<float>::infinity(), 0.0},
        {3e38f, 999999999999.0},
        {-3e38f, -999999999999.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedQuantity(c.quantity), c.shown) << c.quantity;
}

TEST_F(SheetLayoutsTest, StairsTotalHasNoQuantityAndSumsStopAtRowOne)
{
    Schedule* stairs = AddSchedule(CategoryFloor, kStairsSchedule, "Stairs Schedule");
    AddRow(stairs, "Treads", 14.0f, 2.0);
    LayOutCategorySheet(sheet, CategoryFloor);
    EXPECT_EQ(Text(2, 4), "Total Cost");
    EXPECT_FALSE(GridCellHasValue(sheet, 4, 4));
    EXPECT_DOUBLE_EQ(Number(5, 4), 28.0);

    // The last argument is how many rows to add up, going upward from the one above row 4, so 1
    // takes in just the Treads row. A count of zero or less adds nothing.
    EXPECT_DOUBLE_EQ(SumTotalCostAbove(sheet, 4, 1), 28.0);
    EXPECT_DOUBLE_EQ(SumQuantityAbove(sheet, 4, 100), 14.0);  // never above row 1
    EXPECT_EQ(SumTotalCostAbove(sheet, 4, 0), 0.0);
    EXPECT_EQ(SumTotalCostAbove(sheet, 4, -2), 0.0);
}

// The rows are added out of order, and the expected order is not plain numeric order either: 13999
// comes after 50000. The fence schedule, though added later, is written before the plants.
TEST_F(SheetLayoutsTest, PlantRowsGoByTypeGroupAndThePlantScheduleComesLast)
{
    Schedule* plants = AddSchedule(CategoryLandscape, kPlantSchedule, "Plant Schedule");
    AddRow(plants, "Own rose", 1.0f, 1.0, 13999);
    EstimateRow* odd = AddRow(plants, "Odd", 1.0f, 1.0, 13500);
    AddRow(plants, "Shrub", 1.0f, 1.0, 3150);
    AddRow(plants, "Custom", 1.0f, 1.0, 50000);
    AddRow(plants, "Fern", 1.0f, 1.0, 250);
    AddRow(plants, "Vine", 1.0f, 1.0, 13032);
    Schedule* fences = AddSchedule(CategoryLandscape, kFenceSchedule, "Fence Schedule");
    AddRow(fences, "Fence", 10.0f, 1.0);

    LayOutCategorySheet(sheet, CategoryLandscape);
    const std::vector<std::string> expected = {
        "LANDSCAPING SCHEDULE", "Fence Schedule", "Fence", "Total Cost", "",
        "Plant Schedule", "Fern", "Shrub", "Vine", "Odd", "Custom", "Own rose", "Total Cost"};
    EXPECT_EQ(Descriptions(13), expected);
    // CategorySheetMode is off here, so even a category layout records its rows in overviewRow.
    EXPECT_EQ(odd->overviewRow, 10);
    // Every row written is summed: six rows of 1.00.
    EXPECT_DOUBLE_EQ(Number(5, 13), 6.0);
    EXPECT_EQ(Number(4, 13), 6.0);
}

// Categories follow the sheet's own order, not that of the list, where plants come first. Three
// blank rows part one category from the next, but a single one parts the fence and plant schedules
// within landscaping.
TEST_F(SheetLayoutsTest, OverviewSeparatesCategoriesAndEndsWithPlants)
{
    Schedule* plants = AddSchedule(CategoryLandscape, kPlantSchedule, "Plant Schedule");
    AddRow(plants, "Fern", 1.0f, 1.0, 250);
    Schedule* general = AddSchedule(CategoryGeneral, kSquareFootageSchedule, "Square Footage");
    EstimateRow* area = AddRow(general, "First Floor", 150.0f);
    Schedule* footings = AddSchedule(CategoryFoundation, kStrandSchedule, "Footings");
    AddRow(footings, "Footing", 3.0f, 10.0);
    Schedule* deck = AddSchedule(CategoryDeck, kDeckSchedule, "Deck Schedule");
    EstimateRow* boards = AddRow(deck, "Boards", 40.0f, 2.0);
    Schedule* later = AddSchedule(CategoryLandscape, kFenceSchedule, "Fence Schedule");
    AddRow(later, "Fence", 10.0f);
    // A second plant schedule in the list is not laid out: neither its name nor its row "Never"
    // appears among the expected texts.
    AddSchedule(CategoryLandscape, kPlantSchedule, "Second Plant Schedule");
    AddRow(ScheduleList->next->next->next->next->next, "Never", 1.0f);

    LayOutOverviewSheet(sheet);
    const std::vector<std::string> expected = {
        "OVERVIEW", "Square Footage", "First Floor", "Total Cost", "", "", "",
        "FOUNDATION SCHEDULE", "Footings", "Footing", "Total Cost", "", "", "",
        "DECK SCHEDULE", "Deck Schedule", "Boards", "Total Cost", "", "", "",
        "LANDSCAPING SCHEDULE", "Fence Schedule", "Fence", "Total Cost", "",
        "Plant Schedule", "Fern", "Total Cost", "", ""};
    EXPECT_EQ(Descriptions(31), expected);
    EXPECT_EQ(area->overviewRow, 3);
    EXPECT_EQ(boards->overviewRow, 17);
    EXPECT_EQ(boards->categoryRow, 0);
    // The row counter is left two rows past the last total, which is on row 29; the category
    // layout instead leaves it at 1.
    EXPECT_EQ(CurrentSheetRow, 31);
}

// General schedules have no section here and don't count toward the plan, so the 99.00 of Square
// Footage is missing from the 150.00.
TEST_F(SheetLayoutsTest, TotalsSheetSumsSectionsAndThePlan)
{
    Schedule* a = AddSchedule(CategoryFoundation, kStrandSchedule, "Footings");
    AddRow(a, "Footing", 10.0f, 10.0);
    Schedule* b = AddSchedule(CategoryFoundation, kPierSchedule, "Piers");
    AddRow(b, "Pier", 3.7f, 10.0);
    AddRow(b, "Cap", 0.9f, 10.0);
    AddRow(b, "Post", 2.0f, 10.0);
    AddRow(AddSchedule(CategoryGeneral, kSquareFootageSchedule, "Square Footage"), "Area", 99.0f, 1.0);

    CategorySheetMode = true;
    LayOutTotalsSheet(sheet);
    CategorySheetMode = false;
    const std::vector<std::string> expected = {
        "FOUNDATION TOTALS", "Footings Total", "Piers Total", "Total Section Cost", "", "",
        "TOTAL PLAN COST:", ""};
    EXPECT_EQ(Descriptions(8), expected);
    EXPECT_DOUBLE_EQ(Number(5, 2), 100.0);
    // Each quantity is truncated before it is multiplied: 3 + 0 + 2 = 5 at 10.00 gives 50.00.
    // Truncating the sum of 6.6 instead would give 60.00.
    EXPECT_DOUBLE_EQ(Number(5, 3), 50.0);
    EXPECT_DOUBLE_EQ(Number(5, 4), 150.0);
    EXPECT_DOUBLE_EQ(Number(5, 7), 150.0);
    EXPECT_EQ(GridEffectiveType(sheet, 2, 7).style, kSheetLabelStyle);
    EXPECT_EQ(Back(5, 1), GridRgb(255, 204, 197));
    EXPECT_EQ(Back(5, 2), GridRgb(166, 202, 240));
    EXPECT_EQ(Back(5, 4), GridRgb(210, 210, 210));
    EXPECT_EQ(Back(5, 7), GridRgb(210, 210, 210));
    EXPECT_EQ(CountTotalsSheetRows(), 7);
}

// The sum is 16,777,216.03 + 3 x 131,072.01 = 17,170,432.06. A float can't hold cents at this
// size, since above 16,777,216 its values are 2 apart, so the sums must stay in double.
TEST_F(SheetLayoutsTest, TotalsKeepTheirCentsOnLargeCosts)
{
    Schedule* s = AddSchedule(CategoryRoofing, kRoofingSchedule, "Roofing");
    AddRow(s, "Shingles", 1.0f, 16777216.03);
    AddRow(s, "Felt", 3.0f, 131072.01);
    LayOutTotalsSheet(sheet);
    EXPECT_EQ(GridDisplayText(sheet, 5, 2), "$17,170,432.06");
    EXPECT_EQ(GridDisplayText(sheet, 5, 6), "$17,170,432.06");
}

// A list with only general rows still gets a plan total, of zero, directly below row 1. An empty
// list writes nothing at all.
TEST_F(SheetLayoutsTest, TotalsWithoutSectionsShowThePlanOnRowTwo)
{
    AddRow(AddSchedule(CategoryGeneral, kSquareFootageSchedule, "Square Footage"), "Area", 99.0f, 1.0);
    LayOutTotalsSheet(sheet);
    EXPECT_EQ(Text(2, 2), "TOTAL PLAN COST:");
    EXPECT_EQ(Number(5, 2), 0.0);
    EXPECT_EQ(CountTotalsSheetRows(), 2);
    FreeSchedules();
    GridSheet untouched;
    LayOutTotalsSheet(untouched);
    EXPECT_TRUE(untouched.rows.empty());
}

// The first run reaches row 9, its total below six studs; the second ends at row 4. Rows 5 to 9
// must therefore lose their old values and locks, and row 4 its changed height.
TEST_F(SheetLayoutsTest, FormattingEmptiesTheRowsOfAnEarlierRun)
{
    Schedule* s = AddSchedule(CategoryFloor, kWindowSchedule, "Walls Schedule");
    for (int i = 0; i < 6; ++i)
        AddRow(s, "Stud", 1.0f, 1.0);
    LayOutCategorySheet(sheet, CategoryFloor);
    GridSetRowHeight(sheet, 4, 25);
    // The next run has one row: nothing of the longer sheet stays.
    FreeSchedules();
    // The old pointer died with FreeSchedules, so the schedule is made anew.
    s = AddSchedule(CategoryFloor, kWindowSchedule, "Walls Schedule");
    AddRow(s, "Stud", 1.0f, 1.0);
    FormatWorksheetRows(sheet, 4, kMoney);
    LayOutCategorySheet(sheet, CategoryFloor);
    EXPECT_EQ(sheet.rowCount, 4);
    EXPECT_EQ(Text(2, 4), "Total Cost");
    for (int32_t r = 5; r <= 9; ++r) {
        for (int32_t c = 1; c <= 5; ++c)
            EXPECT_FALSE(GridCellHasValue(sheet, c, r)) << c << "," << r;
    }
    EXPECT_EQ(GridRowHeight(sheet, 4), sheet.defaultRowHeight);
    // Row 6 held a stud with an editable unit cost in the first run; formatting has to lock it
    // again.
    EXPECT_TRUE(GridEffectiveLocked(sheet, 3, 6));
    EXPECT_EQ(GridEffectiveType(sheet, 4, 3).decimals, 0);
    EXPECT_EQ(GridEffectiveType(sheet, 5, 3).style, kSheetMoneyStyle);
}

} // namespace
