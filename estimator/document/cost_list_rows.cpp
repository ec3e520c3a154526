#include "estimator/document/cost_list_rows.h"

#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

constexpr int32_t kDescription = 1;
constexpr int32_t kUnitCost = 2;
// Rows the merge adds: left, vertically centred, cut with an ellipsis.
constexpr uint32_t kMergedRowStyle = 0x100008;

const std::string kNoText;

// Column 1 without a copy: descriptions are text cells.
const std::string& Description(const GridSheet& sheet, int32_t row)
{
    const GridCell* cell = GridFindCell(sheet, kDescription, row);
    return cell && cell->value == GridValueKind::Text && cell->formula.empty() ? cell->text : kNoText;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The unit cost a row gives: a number of 0 or more; text, an empty cell or
// a formula that cannot be computed is none.
bool Price(const GridSheet& sheet, int32_t row, double* value)
{
    return GridGetNumber(sheet, kUnitCost, row, value) && *value >= 0.0;
}

void WriteText(GridSheet& sheet, int32_t column, int32_t row, uint32_t style, const std::string& text)
{
    GridSetType(sheet, column, row, column, row, SheetTextType(style));
    GridSetText(sheet, column, row, text);
}

void WriteMoney(GridSheet& sheet, int32_t row, double value, const MoneyCharacters& money)
{
    GridSetType(sheet, kUnitCost, row, kUnitCost, row, SheetMoneyType(money));
    GridSetNumber(sheet, kUnitCost, row, value);
}

void Colour(GridSheet& sheet, int32_t column, int32_t row, const SheetColor& back)
{
    GridSetColors(sheet, column, row, column, row, SheetColorRgb(back), SheetColorRgb(SheetColors.SheetTextColor));
}

// The first item row below the row count whose description is the text.
int32_t FindItemRow(const GridSheet& sheet, const std::string& text)
{
    for (int32_t r = 1; r < sheet.rowCount && !text.empty(); ++r) {
        if (!IsCostHeadingRow(sheet, r) && Description(sheet, r) == text)
            return r;
    }
    return 0;
}

// The first row below the row count whose description is the name; headings
// are found by their name alone.
int32_t FirstRowNamed(const GridSheet& sheet, const std::string& name)
{
    for (int32_t r = 1; r < sheet.rowCount && !name.empty(); ++r) {
        if (Description(sheet, r) == name)
            return r;
    }
    return 0;
}

// The first row from `from` on whose description is empty, or the row count.
int32_t BlockEnd(const GridSheet& sheet, int32_t from)
{
    int32_t r = from;
    while (r < sheet.rowCount && !Description(sheet, r).empty())
        ++r;
    return r;
}

// An empty row at row; the rows below move down and the count grows by one.
void InsertRow(GridSheet& sheet, int32_t row)
{
    const int32_t count = sheet.rowCount;
    GridInsertRow(sheet, row);
    GridSetRowCount(sheet, std::max(count + 1, row + 1));
}

} // namespace

bool IsCostHeadingRow(const GridSheet& sheet, int32_t row)
{
    return GridRowMark(sheet, row) == kCostHeadingMark;
}

void SetCostMoneyTypes(GridSheet& sheet, const MoneyCharacters& money)
{
    const GridCellType type = SheetMoneyType(money);
    const int32_t rows = std::max(sheet.rowCount, static_cast<int32_t>(sheet.rows.size()) - 1);
    for (int32_t r = 1; r <= rows; ++r) {
        for (int32_t c = 1; c <= sheet.columnCount; ++c) {
            const GridCell* cell = GridFindCell(sheet, c, r);
            if (!cell || cell->value != GridValueKind::Text)
                GridSetType(sheet, c, r, c, r, type);
        }
    }
}

void WriteCostListRows(GridSheet& sheet, const Schedule* schedules, const MoneyCharacters& money)
{
    for (auto& [row, info] : sheet.rowInfo)
        info.mark = 0;
    int32_t row = 1;
    for (const Schedule* s = schedules; s; s = s->next, ++row) {
        WriteText(sheet, kDescription, row, kSheetTextStyle, Field(s->name, sizeof s->name));
        WriteText(sheet, kUnitCost, row, kSheetLabelStyle, Field(s->perUnitLabel, sizeof s->perUnitLabel));
        Colour(sheet, kDescription, row, SheetColors.ScheduleHeaderColor);
        Colour(sheet, kUnitCost, row, SheetColors.ScheduleHeaderColor);
        GridSetRowMark(sheet, row, kCostHeadingMark);
        for (const EstimateRow* r = s->firstRow; r; r = r->next) {
            ++row;
            WriteText(sheet, kDescription, row, kSheetTextStyle, Field(r->name, sizeof r->name));
            WriteMoney(sheet, row, r->unitCost, money);
            Colour(sheet, kUnitCost, row, SheetColors.UnitCostCellColor);
            GridSetLock(sheet, kUnitCost, row, kUnitCost, row, false);
        }
        // The empty row closing the block.
        ++row;
    }
    GridSetRowCount(sheet, row);
}

void ApplyCostListRows(const GridSheet& sheet, int32_t firstRow, Schedule* schedules)
{
    // Each name's first row in schedule order, as a search from the top finds it.
    std::unordered_map<std::string, EstimateRow*> rows;
    for (Schedule* s = schedules; s; s = s->next) {
        for (EstimateRow* row = s->firstRow; row; row = row->next)
            rows.emplace(Field(row->name, sizeof row->name), row);
    }
    for (int32_t r = std::max(firstRow, 1); r < sheet.rowCount; ++r) {
        const std::string& text = Description(sheet, r);
        if (text.empty())
            continue;
        const auto match = rows.find(text);
        double value = 0.0;
        if (match != rows.end() && Price(sheet, r, &value))
            match->second->unitCost = value;
    }
}

void MergeScheduleRows(GridSheet& list, const Schedule* schedules, const MoneyCharacters& money)
{
    for (const Schedule* s = schedules; s; s = s->next) {
        if (!s->firstRow)
            continue;
        const int32_t heading = FirstRowNamed(list, Field(s->name, sizeof s->name));
        if (!heading)
            continue;
        // The block's rows by name (the first of a name), up to its end: new
        // rows go in at the end, so the rows above keep their places.
        std::unordered_map<std::string, int32_t> block;
        int32_t end = heading + 1;
        for (; end < list.rowCount && !Description(list, end).empty(); ++end)
            block.emplace(Description(list, end), end);
        for (const EstimateRow* row = s->firstRow; row; row = row->next) {
            const std::string name = Field(row->name, sizeof row->name);
            const auto found = block.find(name);
            if (found != block.end()) {
                if (row->unitCost >= 0.0)
                    WriteMoney(list, found->second, row->unitCost, money);
                continue;
            }
            InsertRow(list, end);
            WriteText(list, kDescription, end, kMergedRowStyle, name);
            WriteMoney(list, end, row->unitCost, money);
            Colour(list, kUnitCost, end, SheetColors.UnitCostCellColor);
            // A row without a name ends the block, as an empty description does.
            if (!name.empty())
                block.emplace(name, end++);
        }
    }
}

void CommitCostListRows(const GridSheet& edited, GridSheet& list, const MoneyCharacters& money)
{
    std::string heading;
    for (int32_t i = 1; i < edited.rowCount; ++i) {
        const std::string& text = Description(edited, i);
        if (IsCostHeadingRow(edited, i)) {
            heading = text;
            continue;
        }
        if (text.empty())
            continue;
        double value = 0.0;
        const bool priced = GridGetNumber(edited, kUnitCost, i, &value);
        if (const int32_t found = FindItemRow(list, text)) {
            if (priced && value >= 0.0)
                WriteMoney(list, found, value, money);
            continue;
        }
        // A row under no heading, or one the list lacks, has no block to go to.
        const int32_t block = FirstRowNamed(list, heading);
        if (!block)
            continue;
        const int32_t r = BlockEnd(list, block + 1);
        InsertRow(list, r);
        WriteText(list, kDescription, r, kSheetTextStyle, text);
        GridSetType(list, kUnitCost, r, kUnitCost, r, SheetMoneyType(money));
        if (priced)
            GridSetNumber(list, kUnitCost, r, value);
        GridSetLock(list, kUnitCost, r, kUnitCost, r, false);
    }
}

void CopyCostListPrices(const GridSheet& list, GridSheet& filtered)
{
    for (int32_t i = 1; i < list.rowCount; ++i) {
        if (IsCostHeadingRow(list, i))
            continue;
        double value = 0.0;
        const int32_t r = FindItemRow(filtered, Description(list, i));
        if (r && Price(list, i, &value))
            GridSetNumber(filtered, kUnitCost, r, value);
    }
}
