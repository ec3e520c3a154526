/*
 * Fills a grid with the estimate's worksheets: one category, the overview of all categories, or
 * the cost totals. FormatWorksheetRows clears the grid and sets column types and locks, so it has
 * to run before a layout. The layouts walk ScheduleList and write at CurrentSheetRow, a shared
 * cursor that the block writers move on and the heading and total writers mostly leave to their
 * callers. Total rows add up cells already in the grid, so a block's rows must be written before
 * its total.
 */
#include "estimator/document/sheet_layouts.h"

#include "base/language.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <cstring>
#include <string>

// The row the next write goes to, counted from 1. The overview and totals layouts leave it where
// they stopped, while the category layout puts it back to 1.
int32_t CurrentSheetRow = 1;
// The three layouts set this and leave it set when they return.
bool SheetLayoutBusy = false;
// Chooses which of its two row numbers an EstimateRow gets in StoreSheetRow, so it has to be set
// before the layout starts.
bool CategorySheetMode = false;

namespace {

// Headings and labels are kept to what a 256-byte text holds.
std::string Bounded(const char* text, size_t limit = 255)
{
    // A null text becomes an empty string, so callers can pass record fields unchecked.
    if (!text)
        return {};
    return std::string(text, strnlen(text, limit));
}

GridCellType StaticText(uint32_t style)
{
    GridCellType type;
    type.kind = GridCellKind::StaticText;
    type.style = style;
    return type;
}

GridCellType NumberType(uint32_t style, int32_t decimals, const MoneyCharacters& money)
{
    GridCellType type;
    type.kind = GridCellKind::Number;
    type.style = style;
    type.integerDigits = 12;
    type.decimals = decimals;
    type.minimum = -kSheetMoneyLimit;
    type.maximum = kSheetMoneyLimit;
    type.currency = money.currency;
    // A zero decimal character falls back to a point; currency and thousands are passed on as they
    // are, zero included.
    type.decimal = money.decimal ? money.decimal : '.';
    type.thousands = money.thousands;
    return type;
}

void ColourRow(GridSheet& sheet, int32_t row, const SheetColor& back)
{
    GridSetColors(sheet, kToolColumn, row, kTotalCostColumn, row, SheetColorRgb(back),
                  SheetColorRgb(SheetColors.SheetTextColor));
}

void WriteStaticText(GridSheet& sheet, int32_t column, int32_t row, uint32_t style,
                     const std::string& text)
{
    GridSetType(sheet, column, row, column, row, StaticText(style));
    GridSetText(sheet, column, row, text);
}

// A category heading at CurrentSheetRow, once per category.
void WriteCategoryHeading(GridSheet& sheet, const char* heading, bool* written)
{
    // The caller's flag lets every block ask for the heading while only the first one with rows
    // writes it and moves the cursor.
    if (*written)
        return;
    WriteStaticText(sheet, kDescriptionColumn, CurrentSheetRow, kSheetHeadingStyle,
                    Bounded(TranslateText(heading)));
    ColourRow(sheet, CurrentSheetRow, SheetColors.CategoryHeaderColor);
    ++CurrentSheetRow;
    *written = true;
}

void StoreSheetRow(EstimateRow* row)
{
    if (CategorySheetMode)
        row->categoryRow = CurrentSheetRow;
    else
        row->overviewRow = CurrentSheetRow;
}

void WriteScheduleHeading(GridSheet& sheet, const Schedule* schedule)
{
    // The cursor stays on the heading row; both block writers step past it themselves.
    const int32_t r = CurrentSheetRow;
    GridSetText(sheet, kDescriptionColumn, r, Bounded(schedule->name));
    WriteStaticText(sheet, kQuantityColumn, r, kSheetLabelStyle, Bounded(schedule->unitLabel));
    WriteStaticText(sheet, kUnitCostColumn, r, kSheetLabelStyle, Bounded(schedule->perUnitLabel));
    ColourRow(sheet, r, SheetColors.ScheduleHeaderColor);
}

// Heading, block, total row and the blank row after it.
void WriteCategoryBlock(GridSheet& sheet, Schedule* schedule, int16_t category, bool plant,
                        bool* headingWritten)
{
    WriteCategoryHeading(sheet, CategorySheetHeading(category), headingWritten);
    // Both writers leave the cursor on the row just below their last one, which becomes the total
    // row, and return how many rows lie directly above it. With the heading in row 2 and three
    // rows in 3 to 5, the total goes in row 6 and adds up three rows.
    const int32_t written =
        plant ? WritePlantScheduleBlock(sheet, schedule) : WriteScheduleBlock(sheet, schedule);
    WriteScheduleTotalRow(sheet, schedule, TranslateText("Total Cost"), written);
    // Steps over the total row and one blank row: a total in row 6 puts the next block at row 8.
    CurrentSheetRow += 2;
}

// The plant schedule is listed apart from the other landscape schedules.
bool ListedInCategory(const Schedule* s, int16_t category)
{
    // Schedules without rows are passed over, so they cause neither a block nor a category
    // heading.
    return s->category == category && s->firstRow && !(category == CategoryLandscape && s->code == kPlantSchedule);
}

Schedule* FirstPlantSchedule()
{
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (s->category == CategoryLandscape && s->code == kPlantSchedule && s->firstRow)
            return s;
    }
    return nullptr;
}

struct PlantGroup {
    int32_t low;   // included
    int32_t high;  // excluded
};

// The order here is the order plants are listed in. The ranges join without gaps, so a code equal
// to a bound belongs to the later group: 4000 falls in the sixth, and 13033 and above in none.
const PlantGroup kPlantGroups[] = {
    {INT32_MIN, 300}, {300, 400},     {400, 500},     {500, 3700},    {3700, 4000},
    {4000, 4050},     {4050, 5000},   {5000, 6000},   {6000, 7000},   {7000, 8000},
    {8000, 9000},     {9000, 10000},  {10000, 11000}, {11000, 12000}, {12000, 13000},
    {13000, 13033},
};

bool InPlantGroup(int32_t code)
{
    for (const PlantGroup& g : kPlantGroups) {
        if (code >= g.low && code < g.high)
            return true;
    }
    return false;
}

struct SectionHeading {
    int16_t category;
    const char* text;
};

// The overview follows this order and relies on CategoryLandscape being last, because the plant
// schedule is added after the loop.
const SectionHeading kSheetHeadings[] = {
    {CategoryGeneral, "OVERVIEW"},
    {CategoryFoundation, "FOUNDATION SCHEDULE"},
    {CategoryFloor, "FLOOR SCHEDULE"},
    {CategoryElectrical, "ELECTRICAL SCHEDULE"},
    {CategoryPlumbing, "PLUMBING SCHEDULE"},
    {CategoryRoofing, "ROOFING SCHEDULE"},
    {CategoryHvac, "HVAC SCHEDULE"},
    {CategoryDeck, "DECK SCHEDULE"},
    {CategoryLandscape, "LANDSCAPING SCHEDULE"},
};

// CategoryGeneral has no entry, so a schedule in that category adds no line to the totals sheet
// and nothing to the plan total.
const SectionHeading kTotalsHeadings[] = {
    {CategoryFoundation, "FOUNDATION TOTALS"},
    {CategoryFloor, "FLOOR TOTALS"},
    {CategoryElectrical, "ELECTRICAL TOTALS"},
    {CategoryPlumbing, "PLUMBING TOTALS"},
    {CategoryRoofing, "ROOF TOTALS"},
    {CategoryHvac, "HVAC TOTALS"},
    {CategoryDeck, "DECK TOTALS"},
    {CategoryLandscape, "LANDSCAPING TOTALS"},
};

double SumColumnAbove(const GridSheet& sheet, int32_t column, int32_t row, int32_t count)
{
    double sum = 0.0;
    if (count <= 0)
        return sum;
    // Covers rows row - count to row - 1, but never starts above row 1: row 6 with count 3 adds
    // rows 3, 4 and 5. Cells that yield no number are left out.
    const int32_t first = row - count < 1 ? 1 : row - count;
    for (int32_t r = first; r < row; ++r) {
        double value = 0.0;
        if (GridGetNumber(sheet, column, r, &value))
            sum += value;
    }
    return sum;
}

} // namespace

GridCellType SheetMoneyType(const MoneyCharacters& money) { return NumberType(kSheetMoneyStyle, 2, money); }

GridCellType SheetTextType(uint32_t style) { return StaticText(style); }

void FormatWorksheetRows(GridSheet& sheet, int32_t rows, const MoneyCharacters& money)
{
    if (rows < 1)
        rows = 1;
    GridClear(sheet, kGridEvery, kGridEvery);
    // Picture rows of the last run would keep their height on other rows.
    for (auto& [row, info] : sheet.rowInfo) {
        if (row != kGridHeaderRow)
            info.height = 0;
    }
    GridSetRowCount(sheet, rows);
    GridSetColumnCount(sheet, kSheetColumnCount);
    // These types cover whole columns; headings and labels written later replace them in single
    // cells.
    GridSetType(sheet, kDescriptionColumn, 1, kDescriptionColumn, rows, StaticText(kSheetTextStyle));
    const GridCellType moneyType = NumberType(kSheetMoneyStyle, 2, money);
    GridSetType(sheet, kUnitCostColumn, 1, kUnitCostColumn, rows, moneyType);
    GridSetType(sheet, kQuantityColumn, 1, kQuantityColumn, rows,
                NumberType(kSheetWholeStyle, 0, money));
    GridSetType(sheet, kTotalCostColumn, 1, kTotalCostColumn, rows, moneyType);
    // Everything is locked here, and StyleEstimateCell then unlocks the unit cost cells one by
    // one. Formatting again after a layout would lock them once more.
    GridSetLock(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, true);
}

double TruncatedQuantity(float quantity)
{
    // NaN and infinity count as 0. Other values are cut toward zero, 12.9 to 12 and -3.7 to -3,
    // then held within the money limit, itself cut to a whole number so that the result is always
    // whole.
    if (!std::isfinite(quantity))
        return 0.0;
    const double whole = std::trunc(static_cast<double>(quantity));
    const double limit = std::trunc(kSheetMoneyLimit);
    return whole > limit ? limit : whole < -limit ? -limit : whole;
}

double SumTotalCostAbove(const GridSheet& sheet, int32_t row, int32_t count)
{
    return SumColumnAbove(sheet, kTotalCostColumn, row, count);
}

double SumQuantityAbove(const GridSheet& sheet, int32_t row, int32_t count)
{
    return SumColumnAbove(sheet, kQuantityColumn, row, count);
}

void StyleEstimateCell(GridSheet& sheet, int32_t row, char kind)
{
    // 'P' opens the unit cost cell for editing and gives it its own colour; 'S' puts a formula in
    // the total cost cell. Another letter changes nothing.
    if (kind == 'P') {
        GridSetLock(sheet, kUnitCostColumn, row, kUnitCostColumn, row, false);
        GridSetColors(sheet, kUnitCostColumn, row, kUnitCostColumn, row,
                      SheetColorRgb(SheetColors.UnitCostCellColor),
                      SheetColorRgb(SheetColors.SheetTextColor));
    } else if (kind == 'S') {
        GridSetFormula(sheet, kTotalCostColumn, row, "product(C#:D#)");
    }
}

void WriteEstimateRowCells(GridSheet& sheet, EstimateRow* row)
{
    const int32_t r = CurrentSheetRow;
    GridSetText(sheet, kDescriptionColumn, r, Bounded(row->name));
    StyleEstimateCell(sheet, r, 'P');
    StyleEstimateCell(sheet, r, 'S');
    // Only quantity and unit cost are stored as numbers, since the total cost cell has its formula
    // from the call above.
    GridSetNumber(sheet, kQuantityColumn, r, TruncatedQuantity(row->quantity));
    GridSetNumber(sheet, kUnitCostColumn, r, row->unitCost);
}

int32_t WriteScheduleBlock(GridSheet& sheet, Schedule* schedule)
{
    WriteScheduleHeading(sheet, schedule);
    int32_t written = 0;
    for (EstimateRow* row = schedule->firstRow; row; row = row->next) {
        // The cursor moves before each row because it starts on the heading; the extra step after
        // the loop takes it past the last row.
        ++CurrentSheetRow;
        WriteEstimateRowCells(sheet, row);
        StoreSheetRow(row);
        ++written;
    }
    ++CurrentSheetRow;
    return written;
}

int32_t WritePlantScheduleBlock(GridSheet& sheet, Schedule* schedule)
{
    WriteScheduleHeading(sheet, schedule);
    ++CurrentSheetRow;
    int32_t written = 0;
    // Walks the whole schedule once for each test and writes the rows that match, so rows within a
    // group keep their list order.
    auto pass = [&](auto takes) {
        for (EstimateRow* row = schedule->firstRow; row; row = row->next) {
            if (!takes(row->sourceKind))
                continue;
            WriteEstimateRowCells(sheet, row);
            StoreSheetRow(row);
            ++CurrentSheetRow;
            ++written;
        }
    };
    for (const PlantGroup& g : kPlantGroups)
        pass([&](int32_t code) { return code >= g.low && code < g.high; });
    // Codes outside the groups come next and the user's own plants last. Each row appears once
    // only if kUserPlantMaterial itself lies outside every group, that is at 13033 or above.
    pass([](int32_t code) { return code != kUserPlantMaterial && !InPlantGroup(code); });
    pass([](int32_t code) { return code == kUserPlantMaterial; });
    return written;
}

void WriteScheduleTotalRow(GridSheet& sheet, const Schedule* schedule, const char* label,
                           int32_t rowsWritten)
{
    const int32_t r = CurrentSheetRow;
    GridSetText(sheet, kDescriptionColumn, r, Bounded(label));
    ColourRow(sheet, r, SheetColors.TotalRowColor);
    GridSetNumber(sheet, kTotalCostColumn, r, SumTotalCostAbove(sheet, r, rowsWritten));
    // The stairs schedule gets a cost total but no quantity total.
    if (schedule->code != kStairsSchedule)
        GridSetNumber(sheet, kQuantityColumn, r, SumQuantityAbove(sheet, r, rowsWritten));
}

const char* CategorySheetHeading(int16_t category)
{
    for (const SectionHeading& h : kSheetHeadings) {
        if (h.category == category)
            return h.text;
    }
    return "";
}

void LayOutCategorySheet(GridSheet& sheet, int16_t category)
{
    SheetLayoutBusy = true;
    CurrentSheetRow = 1;
    bool heading = false;
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (ListedInCategory(s, category))
            WriteCategoryBlock(sheet, s, category, false, &heading);
    }
    if (category == CategoryLandscape) {
        // The plants share the heading flag, so they bring the landscape heading themselves only
        // if no other landscape schedule has written it.
        if (Schedule* plants = FirstPlantSchedule())
            WriteCategoryBlock(sheet, plants, category, true, &heading);
    }
    CurrentSheetRow = 1;
}

void LayOutOverviewSheet(GridSheet& sheet)
{
    SheetLayoutBusy = true;
    CurrentSheetRow = 1;
    bool heading = false;
    for (const SectionHeading& h : kSheetHeadings) {
        heading = false;
        for (Schedule* s = ScheduleList; s; s = s->next) {
            if (ListedInCategory(s, h.category))
                WriteCategoryBlock(sheet, s, h.category, false, &heading);
        }
        // Three blank rows between categories; Landscape ends the sheet.
        if (heading && h.category != CategoryLandscape)
            CurrentSheetRow += 2;
    }
    // The flag still holds the result for CategoryLandscape, the last entry of the loop, so the
    // plants continue under its heading or write it if it is missing.
    if (Schedule* plants = FirstPlantSchedule())
        WriteCategoryBlock(sheet, plants, CategoryLandscape, true, &heading);
}

double ScheduleCost(const Schedule* schedule)
{
    double cost = 0.0;
    // Uses the same cut quantity as the sheets show, so 12.9 at 2.50 costs 30.00 and not 32.25. It
    // works from the records, so no other sheet has to be laid out first.
    for (const EstimateRow* row = schedule->firstRow; row; row = row->next)
        cost += TruncatedQuantity(row->quantity) * row->unitCost;
    return cost;
}

void WriteScheduleTotalLine(GridSheet& sheet, const Schedule* schedule)
{
    const int32_t r = CurrentSheetRow;
    // The joined text is bounded again, so a name that fills all 255 bytes leaves no room for the
    // suffix.
    GridSetText(sheet, kDescriptionColumn, r,
                Bounded((Bounded(schedule->name) + TranslateText(" Total")).c_str()));
    ColourRow(sheet, r, SheetColors.ScheduleHeaderColor);
    GridSetNumber(sheet, kTotalCostColumn, r, ScheduleCost(schedule));
}

void LayOutTotalsSheet(GridSheet& sheet)
{
    SheetLayoutBusy = true;
    CurrentSheetRow = 1;
    GridSetColors(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery,
                  SheetColorRgb(SheetColors.CellsBackgroundColor),
                  SheetColorRgb(SheetColors.SheetTextColor));
    if (!ScheduleList)
        return;
    double plan = 0.0;
    for (const SectionHeading& h : kTotalsHeadings) {
        int32_t lines = 0;
        bool heading = false;
        for (const Schedule* s = ScheduleList; s; s = s->next) {
            if (s->category != h.category || !s->firstRow)
                continue;
            if (!heading) {
                WriteStaticText(sheet, kDescriptionColumn, CurrentSheetRow, kSheetHeadingStyle,
                                Bounded(TranslateText(h.text)));
                ColourRow(sheet, CurrentSheetRow, SheetColors.CategoryHeaderColor);
                ++CurrentSheetRow;
                heading = true;
            }
            ++lines;
            WriteScheduleTotalLine(sheet, s);
            ++CurrentSheetRow;
        }
        if (!heading)
            continue;
        const int32_t r = CurrentSheetRow;
        GridSetText(sheet, kDescriptionColumn, r, Bounded(TranslateText("Total Section Cost")));
        ColourRow(sheet, r, SheetColors.TotalRowColor);
        // lines counts just the schedule lines since this heading, so neither the heading nor an
        // earlier section's total is added in.
        const double section = SumTotalCostAbove(sheet, r, lines);
        GridSetNumber(sheet, kTotalCostColumn, r, section);
        plan += section;
        // With the heading in row 1 and schedules in rows 2 and 3, the section total is in row 4
        // and the next section starts at row 6.
        CurrentSheetRow += 2;
    }
    ++CurrentSheetRow;
    const int32_t r = CurrentSheetRow;
    WriteStaticText(sheet, kDescriptionColumn, r, kSheetLabelStyle,
                    Bounded(TranslateText("TOTAL PLAN COST:")));
    ColourRow(sheet, r, SheetColors.TotalRowColor);
    GridSetNumber(sheet, kTotalCostColumn, r, plan);
}

int32_t CountTotalsSheetRows()
{
    if (!ScheduleList)
        return 1;
    int32_t row = 1;
    for (const SectionHeading& h : kTotalsHeadings) {
        int32_t lines = 0;
        for (const Schedule* s = ScheduleList; s; s = s->next)
            lines += s->category == h.category && s->firstRow ? 1 : 0;
        // The 3 stands for the heading, the section total and the blank row, and has to follow any
        // change in LayOutTotalsSheet. One section of two schedules gives 1 + 5 + 1 = 7, the row
        // its plan total lands on.
        if (lines)
            row += lines + 3;
    }
    return row + 1;
}
