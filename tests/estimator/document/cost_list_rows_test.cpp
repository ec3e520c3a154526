/*
 * Checks how a cost list sheet and the estimate's schedules pass rows and prices to each other.
 * The fixture fills the global ScheduleList with a small estimate, MakeList turns short strings
 * into a sheet, and the functions under test then write, price, merge, commit or copy rows between
 * them. Results are read back as the same short strings through CostListText, or as the plain unit
 * costs of the schedules. ScheduleList and SheetColors are shared by the tests, so the schedules
 * are freed and built anew between cases and the colours are set back to their defaults.
 */
#include <gtest/gtest.h>

#include "estimator/document/cost_list_rows.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"
#include "support/cost_list_text.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const MoneyCharacters kMoney = {'$', '.', ','};

// A list written as CostListText reads it; the row count is one past the
// last row. Every row is painted in the default heading colour: only the
// mark makes a heading.
GridSheet MakeList(const std::vector<std::string>& rows)
{
    GridSheet sheet;
    GridSetColumnCount(sheet, 2);
    // Rows count from 1, and r moves on for an empty string too, so that row is painted but gets
    // no text or type. Four strings leave r at 5, which becomes the row count.
    int32_t r = 1;
    for (const std::string& row : rows) {
        GridSetColors(sheet, 1, r, 2, r, GridRgb(166, 202, 240), GridRgb(0, 0, 0));
        // A heading is written "# name|unit" and needs its bar. For "# Floor Schedule|per sq.ft."
        // the bar is at 16, so the name is the 14 characters from position 2 and the unit starts
        // at 17. Without a bar the second column would receive the whole string.
        if (row.rfind("# ", 0) == 0) {
            const size_t bar = row.find('|');
            GridSetType(sheet, 1, r, 2, r, SheetTextType(kSheetTextStyle));
            GridSetText(sheet, 1, r, row.substr(2, bar - 2));
            GridSetText(sheet, 2, r, row.substr(bar + 1));
            GridSetRowMark(sheet, r, kCostHeadingMark);
        } else if (!row.empty()) {
            // An item is split at its first equals sign. "Oak=4" gives a money cell holding 4,
            // "Oak=" a money cell with no number, and "Oak=~8" the text 8.
            const size_t eq = row.find('=');
            GridSetType(sheet, 1, r, 1, r, SheetTextType(kSheetTextStyle));
            GridSetText(sheet, 1, r, row.substr(0, eq));
            const std::string cost = row.substr(eq + 1);
            // The tilde leaves the second column without a money type, which is how the cases put
            // text where a price would stand.
            if (!cost.empty() && cost[0] == '~') {
                GridSetText(sheet, 2, r, cost.substr(1));
            } else {
                // The money type is set even when no cost follows, so a case can tell an unpriced
                // money cell from a text cell. "Oak=" under its heading leaves the estimate's 6.25
                // as it was.
                GridSetType(sheet, 2, r, 2, r, SheetMoneyType(kMoney));
                if (!cost.empty())
                    GridSetNumber(sheet, 2, r, std::stod(cost));
            }
        }
        ++r;
    }
    GridSetRowCount(sheet, r);
    return sheet;
}

// The estimate the cases price: two schedules with rows, one without, and
// a name twice in one schedule.
class CostListRowsTest : public ::testing::Test {
protected:
    // Also called by hand for each case of the table test, after FreeSchedules, so it has to build
    // the whole starting state by itself. Setting the colours back undoes the heading colour that
    // one of the tests changes.
    void SetUp() override
    {
        SetDefaultSheetColors(SheetColors);
        Schedule* footings = AddSchedule("Footings Schedule", "per cu.yd.");
        AddRow(footings, "Concrete", 0.0);
        AddRow(footings, "Rebar", 0.65);
        Schedule* floors = AddSchedule("Floor Schedule", "per sq.ft.");
        AddRow(floors, "Carpet", 3.1);
        // The second Carpet is unpriced while the first costs 3.1, so a mix-up between two rows of
        // one name shows in the costs.
        AddRow(floors, "Carpet", 0.0);
        AddRow(floors, "Oak", 6.25);
        AddSchedule("Empty Schedule", "each");
    }
    void TearDown() override { FreeSchedules(); }

    static Schedule* AddSchedule(const char* name, const char* perUnit)
    {
        // NewSchedule puts the record into ScheduleList itself: nothing here links it, yet Costs
        // and the functions under test find it there. The order of the calls is the order of the
        // schedules in the list.
        Schedule* s = NewSchedule();
        std::strcpy(s->name, name);
        std::strcpy(s->perUnitLabel, perUnit);
        return s;
    }
    static void AddRow(Schedule* s, const char* name, double cost)
    {
        EstimateRow* row = NewEstimateRow();
        std::strcpy(row->name, name);
        row->unitCost = cost;
        // Rows keep the order in which they are appended. The expected costs and the matching of
        // repeated names both count on it.
        AppendEstimateRow(row, s);
    }
    static std::vector<double> Costs()
    {
        // Flattens the estimate schedule by schedule, row by row. The empty schedule adds nothing,
        // so after SetUp the result is 0, 0.65, 3.1, 0, 6.25.
        std::vector<double> costs;
        for (const Schedule* s = ScheduleList; s; s = s->next)
            for (const EstimateRow* r = s->firstRow; r; r = r->next)
                costs.push_back(r->unitCost);
        return costs;
    }
};

TEST_F(CostListRowsTest, AFirstRunListHoldsEveryScheduleAndRow)
{
    // A colour other than the default shows that the writer takes the heading colour from
    // SheetColors when it is called; the first heading must carry 10, 20, 30 below.
    SheetColors.ScheduleHeaderColor = {10, 20, 30};
    GridSheet sheet;
    // Row 2 becomes the item Concrete, so the writer has to clear this mark, or the row would read
    // back as a heading.
    GridSetRowMark(sheet, 2, kCostHeadingMark);  // a mark of an earlier list
    WriteCostListRows(sheet, ScheduleList, kMoney);
    EXPECT_EQ(CostListText(sheet), (std::vector<std::string>{"# Footings Schedule|per cu.yd.", "Concrete=0", "Rebar=0.65", "",
                                                     "# Floor Schedule|per sq.ft.", "Carpet=3.1", "Carpet=0", "Oak=6.25",
                                                     "", "# Empty Schedule|each", ""}));
    // The footings take 4 rows with their heading and closing empty row, the floors 5 and the
    // empty schedule 2. That makes 11, and the count is one past the last row.
    EXPECT_EQ(sheet.rowCount, 12);
    EXPECT_EQ(GridEffectiveType(sheet, 2, 1).kind, GridCellKind::StaticText);
    EXPECT_EQ(GridEffectiveType(sheet, 2, 1).style, kSheetLabelStyle);
    EXPECT_EQ(GridEffectiveBack(sheet, 1, 1), GridRgb(10, 20, 30));
    EXPECT_EQ(GridEffectiveType(sheet, 2, 2).kind, GridCellKind::Number);
    EXPECT_EQ(GridEffectiveType(sheet, 2, 2).style, kSheetMoneyStyle);
    EXPECT_EQ(GridEffectiveBack(sheet, 2, 2), SheetColorRgb(SheetColors.UnitCostCellColor));
    EXPECT_FALSE(GridEffectiveLocked(sheet, 2, 2));
}

TEST_F(CostListRowsTest, TheMoneyTypeOfTheSetUpKeepsTheDescriptions)
{
    GridSheet sheet = MakeList({"# Floor Schedule|per sq.ft.", "Oak=4", ""});
    SetCostMoneyTypes(sheet, kMoney);
    EXPECT_EQ(CostListText(sheet), (std::vector<std::string>{"# Floor Schedule|per sq.ft.", "Oak=4", ""}));
    // MakeList gives the empty row 3 no type, so this sees what applies where a cell has none of
    // its own: a number, even in the description column. The item and heading rows above keep
    // their text.
    EXPECT_EQ(GridEffectiveType(sheet, 1, 3).kind, GridCellKind::Number);
}

// Operations: 'A' prices from the list from row 2, 'S' from row 1 (the
// section's cost rows), 'M' merges the estimate into the list, 'C' commits
// the other list (the dialog's) into the list, 'F' copies the list's prices
// into the other list (the filtered one).
struct Case {
    const char* what;
    std::vector<std::string> list;
    std::vector<std::string> other;
    const char* operations;
    // An empty vector here or in otherAfter means the sheet must read as it was written, so a case
    // cannot expect a sheet to become empty.
    std::vector<std::string> listAfter;
    std::vector<std::string> otherAfter;
    // Left empty when a case has nothing to say about the estimate; the costs are then not
    // compared.
    std::vector<double> costs;  // Concrete, Rebar, Carpet, Carpet, Oak
};

TEST_F(CostListRowsTest, PricesAndRowsMoveBetweenListsAndTheEstimate)
{
    const std::vector<std::string> filtered = {"# Footings Schedule|per cu.yd.", "Concrete=0", "Rebar=0.65", ""};
    // To trace a case, take "AMA": the first A prices the two Carpets at 4.5 and 5.5, M finds both
    // in the list and adds only Oak=6.25, and the second A gives each Carpet its own price again.
    // In "CF" the commit turns the list's first Oak from 201 into 301, and the copy takes that 301
    // back to the other list.
    const Case cases[] = {
        {"a listed item takes the list's price; below 0 is ignored",
         {"# Footings Schedule|per cu.yd.", "Concrete=105.75", "Rebar=-2", ""}, {}, "A",
         {}, {}, {105.75, 0.65, 3.1, 0, 6.25}},
        {"only the first of two rows of a name is priced",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Oak=", ""}, {}, "A",
         {}, {}, {0, 0.65, 4.5, 0, 6.25}},
        {"row 1 is skipped from the list, read from the section's rows",
         {"Concrete=9", "Rebar=1"}, {}, "A", {}, {}, {0, 1, 3.1, 0, 6.25}},
        {"the section's rows are read from row 1",
         {"Concrete=9", "Rebar=1"}, {}, "S", {}, {}, {9, 1, 3.1, 0, 6.25}},
        {"a heading named as an item gives no price: its label is text",
         {"Concrete=7", "# Carpet|per sq.ft.", "Oak=~8"}, {}, "S", {}, {}, {7, 0.65, 3.1, 0, 6.25}},
        {"a new item goes above the empty row closing its block, each row of a name its own",
         {"# Footings Schedule|per cu.yd.", "Rebar=0.9", "", "# Floor Schedule|per sq.ft.", "Oak=7", ""}, {}, "M",
         {"# Footings Schedule|per cu.yd.", "Rebar=0.65", "Concrete=0", "", "# Floor Schedule|per sq.ft.", "Oak=6.25",
          "Carpet=3.1", "Carpet=0", ""},
         {}, {0, 0.65, 3.1, 0, 6.25}},
        {"a name twice in a block: the first of them takes the estimate's price",
         {"# Floor Schedule|per sq.ft.", "Oak=1", "Oak=2", "", "# Floor Schedule|per sq.ft.", "Carpet=8", ""}, {}, "M",
         {"# Floor Schedule|per sq.ft.", "Oak=6.25", "Oak=2", "Carpet=3.1", "Carpet=0", "",
          "# Floor Schedule|per sq.ft.", "Carpet=8", ""},
         {}, {}},
        {"a schedule whose heading is missing adds nothing",
         {"# Floor Schedule|per sq.ft.", "Oak=7", "Carpet=3.1", ""}, {}, "M",
         {"# Floor Schedule|per sq.ft.", "Oak=6.25", "Carpet=3.1", "Carpet=0", ""}, {}, {}},
        {"a second row of a name, unpriced, gets a row of its own and leaves the first its price",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Oak=6.25", ""}, {}, "AM",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Oak=6.25", "Carpet=0", ""}, {}, {0, 0.65, 4.5, 0, 6.25}},
        {"rows of a name under their heading price the rows of their places; one past them is left",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Oak=", "Carpet=5.5", "Carpet=9", ""}, {}, "A",
         {}, {}, {0, 0.65, 4.5, 5.5, 6.25}},
        {"rows of a name under no heading of theirs price the estimate's rows in order",
         {"Carpet=4.5", "# Deck Schedule|per sq.ft.", "Carpet=5.5", "Carpet=9", ""}, {}, "S",
         {}, {}, {0, 0.65, 4.5, 5.5, 6.25}},
        {"a row under no heading leaves a row its heading's row priced",
         {"Carpet=7", "", "# Floor Schedule|per sq.ft.", "Carpet=4.5", ""}, {}, "S",
         {}, {}, {0, 0.65, 4.5, 0, 6.25}},
        {"priced rows of a name go to the list and come back, each to its own row",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Carpet=5.5", ""}, {}, "AMA",
         {"# Floor Schedule|per sq.ft.", "Carpet=4.5", "Carpet=5.5", "Oak=6.25", ""}, {}, {0, 0.65, 4.5, 5.5, 6.25}},
        {"a committed row under another heading leaves the list's rows of the name and joins its own block",
         {"# Footings Schedule|per cu.yd.", "Concrete=1", "Rebar=2", "", "# Floor Schedule|per sq.ft.", "Oak=3", ""},
         {"# Footings Schedule|per cu.yd.", "Concrete=-1", "Rebar=~many", "", "# Floor Schedule|per sq.ft.", "Rebar=5",
          ""},
         "C",
         {"# Footings Schedule|per cu.yd.", "Concrete=1", "Rebar=2", "", "# Floor Schedule|per sq.ft.", "Oak=3",
          "Rebar=5", ""},
         {}, {}},
        {"committed rows past the list's rows of a name join the block after them",
         {"# Floor Schedule|per sq.ft.", "Oak=201", "Carpet=1", ""},
         {"# Floor Schedule|per sq.ft.", "Oak=101", "Oak=102", "Oak=103", "Oak=104", ""}, "C",
         {"# Floor Schedule|per sq.ft.", "Oak=101", "Carpet=1", "Oak=102", "Oak=103", "Oak=104", ""}, {}, {}},
        {"a list laid out without marks has its headings by the schedules' names",
         {"Floor Schedule=~per sq.ft.", "Oak=201", "Oak=102", "", "Footings Schedule=~per cu.yd.", "Oak=9", ""},
         {"# Floor Schedule|per sq.ft.", "Oak=301", "Oak=302", "Oak=303", ""}, "C",
         {"Floor Schedule=~per sq.ft.", "Oak=301", "Oak=302", "Oak=303", "", "Footings Schedule=~per cu.yd.", "Oak=9",
          ""},
         {}, {}},
        {"one committed row prices the first of the list's rows; the copy back gives it that row's price",
         {"# Floor Schedule|per sq.ft.", "Oak=201", "Oak=102", "Oak=103", "Oak=104", ""},
         {"# Floor Schedule|per sq.ft.", "Oak=301", ""}, "CF",
         {"# Floor Schedule|per sq.ft.", "Oak=301", "Oak=102", "Oak=103", "Oak=104", ""}, {}, {}},
        {"a new item of a committed list ends its heading's block; one under a missing heading is dropped",
         {"# Footings Schedule|per cu.yd.", "Concrete=1", "", "# Floor Schedule|per sq.ft.", "Oak=2", ""},
         {"Loose=3", "# Floor Schedule|per sq.ft.", "Tile=12", "Slate=", "# Deck Schedule|per sq.ft.", "Cedar=9", ""}, "C",
         {"# Footings Schedule|per cu.yd.", "Concrete=1", "", "# Floor Schedule|per sq.ft.", "Oak=2", "Tile=12", "Slate=",
          ""},
         {}, {}},
        {"a heading of the committed list is not an item, nor a list heading a match",
         {"# Oak|per board", "", "# Floor Schedule|per sq.ft.", "Oak=2", ""},
         {"# Floor Schedule|per sq.ft.", "Oak=3", "# Oak|per board", ""}, "C",
         {"# Oak|per board", "", "# Floor Schedule|per sq.ft.", "Oak=3", ""}, {}, {}},
        {"a committed list's rows of a name go to the list's rows of the name in order",
         {"# Floor Schedule|per sq.ft.", "Carpet=1", "Carpet=2", ""},
         {"# Floor Schedule|per sq.ft.", "Carpet=7", "Carpet=8", ""}, "C",
         {"# Floor Schedule|per sq.ft.", "Carpet=7", "Carpet=8", ""}, {}, {}},
        {"list rows of a name reach the filtered rows of the name in order",
         {"# Floor Schedule|per sq.ft.", "Carpet=4", "Oak=6", "Carpet=5", ""},
         {"# Floor Schedule|per sq.ft.", "Carpet=0", "Carpet=0", "Oak=0", ""}, "F",
         {}, {"# Floor Schedule|per sq.ft.", "Carpet=4", "Carpet=5", "Oak=6", ""}, {}},
        {"list prices reach the filtered rows under their heading; other headings, negatives and text are skipped",
         {"# Concrete|each", "Rebar=9", "", "# Footings Schedule|per cu.yd.", "Concrete=-3", "Rebar=~n/a", ""},
         filtered, "F", {}, filtered, {}},
        {"list rows past filtered's rows of a name leave the first its price",
         {"# Footings Schedule|per cu.yd.", "Rebar=1.5", "Concrete=7", "Rebar=2.5", "Rebar=3.5", ""}, filtered, "F",
         {}, {"# Footings Schedule|per cu.yd.", "Concrete=7", "Rebar=1.5", ""}, {}},
        {"a price under another schedule's heading does not reach the filtered row",
         {"# Floor Schedule|per sq.ft.", "Oak=1.87", "", "# Footings Schedule|per cu.yd.", "Oak=9.99", ""},
         {"# Footings Schedule|per cu.yd.", "", "# Floor Schedule|per sq.ft.", "Oak=0", ""}, "F",
         {}, {"# Footings Schedule|per cu.yd.", "", "# Floor Schedule|per sq.ft.", "Oak=1.87", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp adds to ScheduleList, and the fixture has already run it once. Without freeing
        // first, the schedules would pile up and prices of one case would reach the next.
        FreeSchedules();
        SetUp();
        GridSheet list = MakeList(c.list);
        GridSheet other = MakeList(c.other);
        // The operations work on the same two sheets and the same estimate, so each one starts
        // from what the one before it left.
        for (const char* op = c.operations; *op; ++op) {
            switch (*op) {
            // The start row is the only difference between A and S. With "Concrete=9" in row 1,
            // starting at 2 leaves Concrete at 0, while starting at 1 prices it at 9.
            case 'A': ApplyCostListRows(list, 2, ScheduleList); break;
            case 'S': ApplyCostListRows(list, 1, ScheduleList); break;
            case 'M': MergeScheduleRows(list, ScheduleList, kMoney); break;
            // The source comes first in both calls: a commit reads the other sheet and changes the
            // list, a copy reads the list and changes the other sheet.
            case 'C': CommitCostListRows(other, list, ScheduleList, kMoney); break;
            case 'F': CopyCostListPrices(list, other, ScheduleList); break;
            }
        }
        EXPECT_EQ(CostListText(list), c.listAfter.empty() ? c.list : c.listAfter);
        EXPECT_EQ(CostListText(other), c.otherAfter.empty() ? c.other : c.otherAfter);
        if (!c.costs.empty()) {
            EXPECT_EQ(Costs(), c.costs);
        }
    }
}

TEST_F(CostListRowsTest, InsertedRowsTakeTheirStylesAndMoveTheRowsBelow)
{
    // Concrete is missing from the first block and goes in at row 3, above the empty row. That row
    // moves to 4 and the floor heading from 4 to 5, followed by both Carpets and Oak. The empty
    // schedule has no heading in the list and adds nothing.
    GridSheet list = MakeList({"# Footings Schedule|per cu.yd.", "Rebar=0.9", "", "# Floor Schedule|per sq.ft.", ""});
    MergeScheduleRows(list, ScheduleList, kMoney);
    // The merged row: left and centred with an ellipsis, its cost in the unit-cost colour.
    EXPECT_EQ(GridEffectiveType(list, 1, 3).style, 0x100008u);
    EXPECT_EQ(GridEffectiveType(list, 2, 3).kind, GridCellKind::Number);
    EXPECT_EQ(GridEffectiveBack(list, 2, 3), SheetColorRgb(SheetColors.UnitCostCellColor));
    // The heading below moved down with its mark.
    EXPECT_TRUE(IsCostHeadingRow(list, 5));
    // Row 4 held the floor heading before the insert and is now the empty row, so the mark must
    // have left it.
    EXPECT_FALSE(IsCostHeadingRow(list, 4));

    // Stone is in no schedule of the estimate, so its place comes from the heading alone: the end
    // of the footings block, row 4, below the merged Concrete.
    GridSheet edited = MakeList({"# Footings Schedule|per cu.yd.", "Stone=12", ""});
    CommitCostListRows(edited, list, ScheduleList, kMoney);
    EXPECT_EQ(GridGetText(list, 1, 4), "Stone");
    EXPECT_EQ(GridEffectiveType(list, 1, 4).style, kSheetTextStyle);
    EXPECT_EQ(GridEffectiveType(list, 2, 4).style, kSheetMoneyStyle);
    EXPECT_FALSE(GridEffectiveLocked(list, 2, 4));
    // Five rows and their end, then Concrete, both Carpets, Oak and Stone.
    EXPECT_EQ(list.rowCount, 11);
}

} // namespace
