#include "estimator/document/cost_list_rows.h"

#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_sheet.h"
#include "estimator/records/schedules.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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

// The names of the schedules: a row holding one heads a block, marked or
// not (a list laid out elsewhere carries no marks).
std::unordered_set<std::string> HeadingNames(const Schedule* schedules)
{
    std::unordered_set<std::string> names;
    for (const Schedule* s = schedules; s; s = s->next)
        names.insert(Field(s->name, sizeof s->name));
    return names;
}

bool IsHeading(const GridSheet& sheet, int32_t row, const std::unordered_set<std::string>& names)
{
    if (IsCostHeadingRow(sheet, row))
        return true;
    const std::string& text = Description(sheet, row);
    return !text.empty() && names.count(text) != 0;
}

// Where an item row stands: the heading above it ("" above the first
// heading) and its description.
using Place = std::pair<std::string, std::string>;

struct PlaceHash {
    size_t operator()(const Place& place) const
    {
        const std::hash<std::string> hash;
        return hash(place.first) * 31 + hash(place.second);
    }
};

template <typename T>
using PlaceMap = std::unordered_map<Place, T, PlaceHash>;

// Calls visit(row, place, k) for each item row below the row count, k
// counting the rows of its place from 0.
template <typename Visit>
void ForEachItemRow(const GridSheet& sheet, const std::unordered_set<std::string>& names, Visit visit)
{
    PlaceMap<size_t> seen;
    std::string heading;
    for (int32_t r = 1; r < sheet.rowCount; ++r) {
        const std::string& text = Description(sheet, r);
        if (IsHeading(sheet, r, names)) {
            heading = text;
            continue;
        }
        if (text.empty())
            continue;
        Place place{heading, text};
        const size_t k = seen[place]++;
        visit(r, place, k);
    }
}

// The item rows of each place, in order.
PlaceMap<std::vector<int32_t>> ItemRowsByPlace(const GridSheet& sheet, const std::unordered_set<std::string>& names)
{
    PlaceMap<std::vector<int32_t>> rows;
    ForEachItemRow(sheet, names, [&](int32_t r, const Place& place, size_t) { rows[place].push_back(r); });
    return rows;
}

// The first heading row of the name, 0 when there is none.
int32_t HeadingRow(const GridSheet& sheet, const std::string& name, const std::unordered_set<std::string>& names)
{
    for (int32_t r = 1; r < sheet.rowCount && !name.empty(); ++r) {
        if (Description(sheet, r) == name && IsHeading(sheet, r, names))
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

void CommitCostListRows(const GridSheet& edited, GridSheet& list, const Schedule* schedules,
                        const MoneyCharacters& money)
{
    const std::unordered_set<std::string> names = HeadingNames(schedules);
    PlaceMap<std::vector<int32_t>> items = ItemRowsByPlace(list, names);
    ForEachItemRow(edited, names, [&](int32_t i, const Place& place, size_t k) {
        double value = 0.0;
        const bool priced = GridGetNumber(edited, kUnitCost, i, &value);
        std::vector<int32_t>& rows = items[place];
        if (k < rows.size()) {
            if (priced && value >= 0.0)
                WriteMoney(list, rows[k], value, money);
            return;
        }
        // A row past the list's rows of its place ends its heading's block;
        // under no heading, or one the list lacks, it has no block to go to.
        const int32_t block = HeadingRow(list, place.first, names);
        if (!block)
            return;
        const int32_t r = BlockEnd(list, block + 1);
        InsertRow(list, r);
        WriteText(list, kDescription, r, kSheetTextStyle, place.second);
        GridSetType(list, kUnitCost, r, kUnitCost, r, SheetMoneyType(money));
        if (priced)
            GridSetNumber(list, kUnitCost, r, value);
        GridSetLock(list, kUnitCost, r, kUnitCost, r, false);
        for (auto& [at, numbers] : items) {
            for (int32_t& n : numbers) {
                if (n >= r)
                    ++n;
            }
        }
        rows.insert(std::upper_bound(rows.begin(), rows.end(), r), r);
    });
}

void CopyCostListPrices(const GridSheet& list, GridSheet& filtered, const Schedule* schedules)
{
    const std::unordered_set<std::string> names = HeadingNames(schedules);
    const PlaceMap<std::vector<int32_t>> items = ItemRowsByPlace(filtered, names);
    ForEachItemRow(list, names, [&](int32_t i, const Place& place, size_t k) {
        const auto rows = items.find(place);
        double value = 0.0;
        if (rows != items.end() && k < rows->second.size() && Price(list, i, &value))
            GridSetNumber(filtered, kUnitCost, rows->second[k], value);
    });
}
