#include "estimator/document/cost_list_rows.h"

#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// The item rows below the row count by description, each name's in order.
std::unordered_map<std::string, std::vector<int32_t>> ItemRowsByName(const GridSheet& sheet)
{
    std::unordered_map<std::string, std::vector<int32_t>> rows;
    for (int32_t r = 1; r < sheet.rowCount; ++r) {
        const std::string& text = Description(sheet, r);
        if (!text.empty() && !IsCostHeadingRow(sheet, r))
            rows[text].push_back(r);
    }
    return rows;
}

// Rows of one name pair in order: the k-th with the k-th. Where the other
// side holds fewer of the name, its first row takes the rest.
int32_t PairedRow(const std::unordered_map<std::string, std::vector<int32_t>>& rows, const std::string& text,
                  std::unordered_map<std::string, size_t>& seen)
{
    const auto found = rows.find(text);
    if (found == rows.end())
        return 0;
    const size_t k = seen[text]++;
    return k < found->second.size() ? found->second[k] : found->second.front();
}

// After a row was inserted for the text at row: the rows from there on
// moved down one, and the new row is the text's first.
void NoteInsertedRow(std::unordered_map<std::string, std::vector<int32_t>>& rows, int32_t row,
                     const std::string& text, std::unordered_map<std::string, size_t>& seen)
{
    for (auto& [name, numbers] : rows) {
        for (int32_t& r : numbers) {
            if (r >= row)
                ++r;
        }
    }
    rows[text].insert(rows[text].begin(), row);
    seen[text] = 1;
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
    const int32_t first = std::max(firstRow, 1);
    // Every estimate row of a name in schedule order.
    std::unordered_map<std::string, std::vector<EstimateRow*>> named;
    for (Schedule* s = schedules; s; s = s->next) {
        for (EstimateRow* row = s->firstRow; row; row = row->next)
            named[Field(row->name, sizeof row->name)].push_back(row);
    }
    // Under a schedule's heading the k-th row of a name prices the
    // schedule's k-th row of that name; a row past the schedule's count of
    // the name is left alone.
    std::vector<bool> paired(static_cast<size_t>(std::max(sheet.rowCount, 1)), false);
    std::unordered_set<const EstimateRow*> claimed;
    for (Schedule* s = schedules; s; s = s->next) {
        const int32_t heading = s->firstRow ? FirstRowNamed(sheet, Field(s->name, sizeof s->name)) : 0;
        if (!heading)
            continue;
        std::unordered_map<std::string, std::vector<EstimateRow*>> own;
        for (EstimateRow* row = s->firstRow; row; row = row->next)
            own[Field(row->name, sizeof row->name)].push_back(row);
        std::unordered_map<std::string, size_t> seen;
        for (int32_t r = heading + 1; r < sheet.rowCount && !Description(sheet, r).empty(); ++r) {
            const std::string& text = Description(sheet, r);
            const auto rows = own.find(text);
            if (r < first || paired[r] || rows == own.end())
                continue;
            paired[r] = true;
            const size_t k = seen[text]++;
            if (k >= rows->second.size())
                continue;
            claimed.insert(rows->second[k]);
            double value = 0.0;
            if (Price(sheet, r, &value))
                rows->second[k]->unitCost = value;
        }
    }
    // Any other row of a name: the k-th of them prices the estimate's k-th
    // row of the name, unless a heading's row priced that one.
    std::unordered_map<std::string, size_t> seen;
    for (int32_t r = first; r < sheet.rowCount; ++r) {
        const std::string& text = Description(sheet, r);
        if (text.empty() || paired[r])
            continue;
        const auto rows = named.find(text);
        if (rows == named.end())
            continue;
        const size_t k = seen[text]++;
        double value = 0.0;
        if (k < rows->second.size() && !claimed.count(rows->second[k]) && Price(sheet, r, &value))
            rows->second[k]->unitCost = value;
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
        // The block's rows by name, in order, up to its end: the k-th
        // estimate row of a name goes to the k-th of them. New rows go in
        // at the end, so the rows above keep their places.
        std::unordered_map<std::string, std::vector<int32_t>> block;
        std::unordered_map<std::string, size_t> seen;
        int32_t end = heading + 1;
        for (; end < list.rowCount && !Description(list, end).empty(); ++end)
            block[Description(list, end)].push_back(end);
        for (const EstimateRow* row = s->firstRow; row; row = row->next) {
            const std::string name = Field(row->name, sizeof row->name);
            std::vector<int32_t>& rows = block[name];
            const size_t k = seen[name]++;
            if (k < rows.size()) {
                if (row->unitCost >= 0.0)
                    WriteMoney(list, rows[k], row->unitCost, money);
                continue;
            }
            InsertRow(list, end);
            WriteText(list, kDescription, end, kMergedRowStyle, name);
            WriteMoney(list, end, row->unitCost, money);
            Colour(list, kUnitCost, end, SheetColors.UnitCostCellColor);
            // A row without a name ends the block, as an empty description does.
            if (!name.empty())
                rows.push_back(end++);
        }
    }
}

void CommitCostListRows(const GridSheet& edited, GridSheet& list, const MoneyCharacters& money)
{
    std::unordered_map<std::string, std::vector<int32_t>> items = ItemRowsByName(list);
    std::unordered_map<std::string, size_t> seen;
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
        if (const int32_t found = PairedRow(items, text, seen)) {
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
        NoteInsertedRow(items, r, text, seen);
    }
}

void CopyCostListPrices(const GridSheet& list, GridSheet& filtered)
{
    const std::unordered_map<std::string, std::vector<int32_t>> items = ItemRowsByName(filtered);
    std::unordered_map<std::string, size_t> seen;
    for (int32_t i = 1; i < list.rowCount; ++i) {
        const std::string& text = Description(list, i);
        if (IsCostHeadingRow(list, i) || text.empty())
            continue;
        double value = 0.0;
        const int32_t r = PairedRow(items, text, seen);
        if (r && Price(list, i, &value))
            GridSetNumber(filtered, kUnitCost, r, value);
    }
}
