/*
 * Keeps the grid's cells, columns and row records in a GridSheet and reads and changes them.
 * Writers reach cells through GridCellAt, which grows the storage; readers use GridFindCell, which
 * does not, and fall back to the sheet's defaults. Range setters resolve kGridEvery first and then
 * visit cells, though colours, locks and fonts for the whole sheet go through the defaults. Owned
 * fonts and pictures are counted by user, and a handle whose count falls to zero moves to a
 * released list for the window layer.
 */
#include "estimator/grid/grid_sheet.h"

#include <algorithm>

#include "estimator/grid/grid_formula.h"
#include "estimator/grid/grid_number_format.h"

namespace {

void Touch(GridSheet& sheet) { ++sheet.changeCount; }

// A handle without an entry belongs to the caller, so it is passed over and gets none here.
void AddUser(std::map<uint64_t, int32_t>& owned, uint64_t handle) {
    auto it = owned.find(handle);
    if (it != owned.end()) {
        ++it->second;
    }
}

void DropUser(std::map<uint64_t, int32_t>& owned, std::vector<uint64_t>& released,
              uint64_t handle) {
    auto it = owned.find(handle);
    // The count drops inside the test, so a handle is released at the moment its last user goes:
    // from 2 the first call leaves 1, the second reaches 0 and releases it.
    if (it != owned.end() && --it->second <= 0) {
        released.push_back(handle);
        owned.erase(it);
    }
}

void DropCellPicture(GridSheet& sheet, GridCell& cell) {
    // The caller must overwrite the cell's type afterwards: the handle stays in the cell, and a
    // second call would drop the same user twice.
    if (cell.hasType && cell.type.kind == GridCellKind::Picture && cell.type.picture) {
        DropUser(sheet.ownedPictures, sheet.releasedPictures, cell.type.picture);
    }
}

// The cells a range names: kGridEvery spans the counts or the cells already
// kept, whichever reaches further.
void ResolveRange(const GridSheet& sheet, int32_t column, int32_t row, int32_t column2,
                  int32_t row2, int32_t* c1, int32_t* r1, int32_t* c2, int32_t* r2) {
    // kGridEvery at either end opens the whole axis. With columnCount 26 and a longest row of 31
    // places, index 0 being unused, keptColumns is 30 and the range runs 1 to 30.
    if (column == kGridEvery || column2 == kGridEvery) {
        int32_t keptColumns = 0;
        for (const auto& cells : sheet.rows) {
            keptColumns = std::max(keptColumns, static_cast<int32_t>(cells.size()) - 1);
        }
        *c1 = 1;
        *c2 = std::max(sheet.columnCount, keptColumns);
    } else {
        *c1 = std::max(1, std::min(column, column2));
        *c2 = std::min(kGridMaxColumns, std::max(column, column2));
    }
    // On both axes plain ends may come in either order: 5 and 2 give 2 to 5. An axis out of bounds
    // ends before it starts, as 0 and 0 give 1 to 0, and the loops do nothing.
    if (row == kGridEvery || row2 == kGridEvery) {
        *r1 = 1;
        *r2 = std::max(sheet.rowCount, static_cast<int32_t>(sheet.rows.size()) - 1);
    } else {
        *r1 = std::max(1, std::min(row, row2));
        *r2 = std::min(kGridMaxRows, std::max(row, row2));
    }
}

bool WholeSheet(int32_t column, int32_t row) { return column == kGridEvery && row == kGridEvery; }

template <typename Fn>
void ForEachKeptCell(GridSheet& sheet, Fn fn) {
    for (auto& cells : sheet.rows) {
        for (auto& cell : cells) {
            fn(cell);
        }
    }
}

// Unlike ForEachKeptCell this creates the cells it visits, so a whole column on a sheet of 100
// rows makes room in at least 100 rows.
template <typename Fn>
void ForRange(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2, Fn fn) {
    int32_t c1, r1, c2, r2;
    // The bounds are fixed before the first cell is made, so cells added by the loop can't widen
    // the range.
    ResolveRange(sheet, column, row, column2, row2, &c1, &r1, &c2, &r2);
    for (int32_t r = r1; r <= r2; ++r) {
        for (int32_t c = c1; c <= c2; ++c) {
            if (GridCell* cell = GridCellAt(sheet, c, r)) {
                fn(*cell);
            }
        }
    }
}

}  // namespace

void GridSetColumnCount(GridSheet& sheet, int32_t count) {
    sheet.columnCount = std::clamp(count, 0, kGridMaxColumns);
    Touch(sheet);
}

void GridSetRowCount(GridSheet& sheet, int32_t count) {
    sheet.rowCount = std::clamp(count, 0, kGridMaxRows);
    Touch(sheet);
}

GridColumn* GridColumnAt(GridSheet& sheet, int32_t column) {
    if (column < 0 || column > kGridMaxColumns) {
        return nullptr;
    }
    if (sheet.columns.size() <= static_cast<size_t>(column)) {
        const size_t old = sheet.columns.size();
        sheet.columns.resize(column + 1);
        // The first growth creates record 0, whose width must be 40 and not the 64 a GridColumn
        // starts with; GridColumnWidth gives the same widths without a record.
        if (old == 0) {
            sheet.columns[0].width = 40;
        }
    }
    return &sheet.columns[column];
}

const GridColumn* GridFindColumn(const GridSheet& sheet, int32_t column) {
    if (column < 0 || static_cast<size_t>(column) >= sheet.columns.size()) {
        return nullptr;
    }
    return &sheet.columns[column];
}

int32_t GridColumnWidth(const GridSheet& sheet, int32_t column) {
    if (const GridColumn* c = GridFindColumn(sheet, column)) {
        return c->width;
    }
    return column == 0 ? 40 : 64;
}

bool GridColumnHidden(const GridSheet& sheet, int32_t column) {
    const GridColumn* c = GridFindColumn(sheet, column);
    return c && c->hidden;
}

int32_t GridRowHeight(const GridSheet& sheet, int32_t row) {
    auto it = sheet.rowInfo.find(row);
    // A record may exist only for its mark, with height still 0, so 0 falls through to the
    // default.
    if (it != sheet.rowInfo.end() && it->second.height > 0) {
        return it->second.height;
    }
    return sheet.defaultRowHeight;
}

void GridSetRowHeight(GridSheet& sheet, int32_t row, int32_t height) {
    if ((row < 1 || row > kGridMaxRows) && row != kGridHeaderRow) {
        return;
    }
    sheet.rowInfo[row].height = std::clamp(height, 0, 2000);
    Touch(sheet);
}

void GridSetRowMark(GridSheet& sheet, int32_t row, uint8_t mark) {
    if (row < 1 || row > kGridMaxRows) {
        return;
    }
    sheet.rowInfo[row].mark = mark;
}

uint8_t GridRowMark(const GridSheet& sheet, int32_t row) {
    auto it = sheet.rowInfo.find(row);
    return it == sheet.rowInfo.end() ? 0 : it->second.mark;
}

GridCell* GridCellAt(GridSheet& sheet, int32_t column, int32_t row) {
    if (column < 1 || column > kGridMaxColumns || row < 1 || row > kGridMaxRows) {
        return nullptr;
    }
    // Storage grows just to the index asked for: on an empty sheet column 2 of row 3 makes four
    // rows, and only row 3 has places, three of them. Growing moves cells, so don't keep the
    // pointer past the next growth.
    if (sheet.rows.size() <= static_cast<size_t>(row)) {
        sheet.rows.resize(row + 1);
    }
    auto& cells = sheet.rows[row];
    if (cells.size() <= static_cast<size_t>(column)) {
        cells.resize(column + 1);
    }
    return &cells[column];
}

// Bounds come from what is stored, not from the counts, so cells past columnCount or rowCount are
// found too.
const GridCell* GridFindCell(const GridSheet& sheet, int32_t column, int32_t row) {
    if (row < 1 || column < 1 || static_cast<size_t>(row) >= sheet.rows.size()) {
        return nullptr;
    }
    const auto& cells = sheet.rows[row];
    if (static_cast<size_t>(column) >= cells.size()) {
        return nullptr;
    }
    return &cells[column];
}

GridCellType GridEffectiveType(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    return cell && cell->hasType ? cell->type : GridCellType{};
}

uint32_t GridEffectiveBack(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    return cell && cell->hasBack ? cell->back : sheet.defaultBack;
}

uint32_t GridEffectiveFore(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    return cell && cell->hasFore ? cell->fore : sheet.defaultFore;
}

bool GridEffectiveLocked(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    // The lock has three states: kGridLockInherit takes the default, while 0 and 1 override it, so
    // a cell can stay unlocked on a locked sheet.
    return cell && cell->lock != kGridLockInherit ? cell->lock != 0 : sheet.defaultLocked;
}

uint64_t GridEffectiveFont(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    return cell && cell->font ? cell->font : sheet.defaultFont;
}

void GridSetText(GridSheet& sheet, int32_t column, int32_t row, const std::string& text) {
    if (row == kGridHeaderRow) {
        if (column >= 1) {
            if (GridColumn* c = GridColumnAt(sheet, column)) {
                c->header = text;
                Touch(sheet);
            }
        }
        return;
    }
    GridCell* cell = GridCellAt(sheet, column, row);
    if (!cell) {
        return;
    }
    cell->formula.clear();
    if (cell->hasType && cell->type.kind == GridCellKind::Number) {
        double value;
        if (GridParseNumber(text, cell->type, &value)) {
            cell->value = GridValueKind::Number;
            cell->number = value;
        } else {
            // Text that does not parse empties the cell instead of leaving its old number.
            cell->value = GridValueKind::Empty;
            cell->number = 0.0;
        }
        cell->text.clear();
    } else {
        cell->value = text.empty() ? GridValueKind::Empty : GridValueKind::Text;
        cell->text = text;
        cell->number = 0.0;
    }
    Touch(sheet);
}

void GridSetNumber(GridSheet& sheet, int32_t column, int32_t row, double value) {
    GridCell* cell = GridCellAt(sheet, column, row);
    if (!cell) {
        return;
    }
    cell->formula.clear();
    cell->text.clear();
    cell->value = GridValueKind::Number;
    cell->number = value;
    Touch(sheet);
}

void GridSetFormula(GridSheet& sheet, int32_t column, int32_t row, const std::string& formula) {
    GridCell* cell = GridCellAt(sheet, column, row);
    if (!cell) {
        return;
    }
    cell->formula = formula;
    cell->text.clear();
    cell->number = 0.0;
    // Number only marks the cell as filled; the stored 0 is not the result, which GridGetNumber
    // works out anew at each read.
    cell->value = formula.empty() ? GridValueKind::Empty : GridValueKind::Number;
    Touch(sheet);
}

bool GridGetNumber(const GridSheet& sheet, int32_t column, int32_t row, double* value) {
    *value = 0.0;
    const GridCell* cell = GridFindCell(sheet, column, row);
    if (!cell) {
        return false;
    }
    // Tested before the value kind, because a formula cell is also marked Number and holds 0. The
    // row goes along to resolve "#".
    if (!cell->formula.empty()) {
        return GridEvaluateFormula(sheet, row, cell->formula, value);
    }
    if (cell->value != GridValueKind::Number) {
        return false;
    }
    *value = cell->number;
    return true;
}

bool GridCellHasValue(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    return cell && (cell->value != GridValueKind::Empty || !cell->formula.empty());
}

std::string GridGetText(const GridSheet& sheet, int32_t column, int32_t row) {
    if (row == kGridHeaderRow) {
        const GridColumn* c = GridFindColumn(sheet, column);
        return c ? c->header : std::string();
    }
    const GridCell* cell = GridFindCell(sheet, column, row);
    if (!cell) {
        return std::string();
    }
    if (cell->value == GridValueKind::Text && cell->formula.empty()) {
        return cell->text;
    }
    double value;
    if (!cell->formula.empty() || cell->value == GridValueKind::Number) {
        if (!GridGetNumber(sheet, column, row, &value)) {
            return std::string();
        }
        return GridPlainNumber(value, GridEffectiveType(sheet, column, row));
    }
    return std::string();
}

std::string GridDisplayText(const GridSheet& sheet, int32_t column, int32_t row) {
    const GridCell* cell = GridFindCell(sheet, column, row);
    if (!cell) {
        return std::string();
    }
    // A picture cell shows no text even when it holds a value, which GridGetText still returns.
    if (cell->hasType && cell->type.kind == GridCellKind::Picture) {
        return std::string();
    }
    if (cell->value == GridValueKind::Text && cell->formula.empty()) {
        return cell->text;
    }
    double value;
    if (!GridGetNumber(sheet, column, row, &value)) {
        return std::string();
    }
    return GridFormatNumber(value, GridEffectiveType(sheet, column, row));
}

void GridSetType(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 const GridCellType& type) {
    ForRange(sheet, column, row, column2, row2, [&](GridCell& cell) {
        // The new user first: a cell given the picture it shows keeps it.
        if (type.kind == GridCellKind::Picture && type.picture) {
            if (type.ownsPicture) {
                // emplace leaves the count of a picture already owned as it is. If a cell shows
                // this picture with count 1, adding gives 2 and dropping gives 1; dropping first
                // would reach 0 and release it.
                sheet.ownedPictures.emplace(type.picture, 0);
            }
            AddUser(sheet.ownedPictures, type.picture);
        }
        DropCellPicture(sheet, cell);
        cell.hasType = true;
        cell.type = type;
        // A number cell keeps a number; a text it cannot hold goes.
        if (type.kind == GridCellKind::Number && cell.value == GridValueKind::Text) {
            double value;
            // GridSetFormula marks its cells Number, so a formula survives the change of type.
            if (GridParseNumber(cell.text, type, &value)) {
                cell.value = GridValueKind::Number;
                cell.number = value;
            } else {
                cell.value = GridValueKind::Empty;
            }
            cell.text.clear();
        }
    });
    // A picture nobody took is released at once.
    if (type.kind == GridCellKind::Picture && type.ownsPicture && type.picture) {
        // The count is still 0 when the range resolved to no cell, for instance column 0 to 0.
        auto it = sheet.ownedPictures.find(type.picture);
        if (it != sheet.ownedPictures.end() && it->second <= 0) {
            sheet.releasedPictures.push_back(type.picture);
            sheet.ownedPictures.erase(it);
        }
    }
    Touch(sheet);
}

void GridSetColors(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                   uint32_t back, uint32_t fore) {
    // Either corner is enough. The colours go into the defaults and the cells' own are switched
    // off, so no cell is created and later cells get them too.
    if (WholeSheet(column, row) || WholeSheet(column2, row2)) {
        // Cheap on purpose: layouts colour whole sheets often.
        sheet.defaultBack = back;
        sheet.defaultFore = fore;
        ForEachKeptCell(sheet, [](GridCell& cell) { cell.hasBack = cell.hasFore = false; });
    } else {
        ForRange(sheet, column, row, column2, row2, [&](GridCell& cell) {
            cell.hasBack = cell.hasFore = true;
            cell.back = back;
            cell.fore = fore;
        });
    }
    Touch(sheet);
}

void GridSetLock(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 bool locked) {
    if (WholeSheet(column, row) || WholeSheet(column2, row2)) {
        sheet.defaultLocked = locked;
        ForEachKeptCell(sheet, [](GridCell& cell) { cell.lock = kGridLockInherit; });
    } else {
        ForRange(sheet, column, row, column2, row2,
                 [&](GridCell& cell) { cell.lock = locked ? 1 : 0; });
    }
    Touch(sheet);
}

void GridSetFont(GridSheet& sheet, int32_t column, int32_t row, int32_t column2, int32_t row2,
                 uint64_t font, bool owned) {
    // Starts with no users, as AddUser does the counting below. Font 0 means the sheet's font and
    // gets no entry.
    if (owned && font) {
        sheet.ownedFonts.emplace(font, 0);
    }
    if (WholeSheet(column, row) || WholeSheet(column2, row2)) {
        ForEachKeptCell(sheet, [&](GridCell& cell) {
            if (cell.font) {
                DropUser(sheet.ownedFonts, sheet.releasedFonts, cell.font);
                cell.font = 0;
            }
        });
        AddUser(sheet.ownedFonts, font);
        if (sheet.defaultFont) {
            DropUser(sheet.ownedFonts, sheet.releasedFonts, sheet.defaultFont);
        }
        sheet.defaultFont = font;
    } else {
        ForRange(sheet, column, row, column2, row2, [&](GridCell& cell) {
            // Counted before the old font is dropped, as with pictures: a cell given the font it
            // has must not release it.
            AddUser(sheet.ownedFonts, font);
            if (cell.font) {
                DropUser(sheet.ownedFonts, sheet.releasedFonts, cell.font);
            }
            cell.font = font;
        });
    }
    // An owned font still has count 0 here when the range held no cell.
    auto it = sheet.ownedFonts.find(font);
    if (it != sheet.ownedFonts.end() && it->second <= 0) {
        sheet.releasedFonts.push_back(font);
        sheet.ownedFonts.erase(it);
    }
    Touch(sheet);
}

void GridClear(GridSheet& sheet, int32_t column, int32_t row) {
    // The font is carried over the reset, so its user count stays right. The picture must be
    // dropped before the assignment wipes its handle.
    auto reset = [&](GridCell& cell) {
        DropCellPicture(sheet, cell);
        const uint64_t font = cell.font;
        cell = GridCell{};
        cell.font = font;
    };
    if (WholeSheet(column, row)) {
        ForEachKeptCell(sheet, reset);
        sheet.defaultBack = GridRgb(255, 255, 255);
        sheet.defaultFore = GridRgb(0, 0, 0);
        sheet.defaultLocked = false;
    } else {
        int32_t c1, r1, c2, r2;
        ResolveRange(sheet, column, row, column, row, &c1, &r1, &c2, &r2);
        // ForRange would create cells just to empty them; the size tests stop at what is kept.
        for (int32_t r = r1; r <= r2 && static_cast<size_t>(r) < sheet.rows.size(); ++r) {
            auto& cells = sheet.rows[r];
            for (int32_t c = c1; c <= c2 && static_cast<size_t>(c) < cells.size(); ++c) {
                reset(cells[c]);
            }
        }
    }
    Touch(sheet);
}

void GridInsertRow(GridSheet& sheet, int32_t row) {
    if (row < 1 || row > kGridMaxRows) {
        return;
    }
    // Inserting at 3 makes the old row 3 row 4. Past the kept rows there is nothing to move.
    if (static_cast<size_t>(row) < sheet.rows.size()) {
        sheet.rows.insert(sheet.rows.begin() + row, std::vector<GridCell>());
    }
    for (auto& cells : sheet.rows) {
        for (auto& cell : cells) {
            if (!cell.formula.empty()) {
                // Runs over the whole sheet, not just the moved rows, because a formula above the
                // gap may refer to a row below it.
                cell.formula = GridShiftFormulaRows(cell.formula, row);
            }
        }
    }
    std::map<int32_t, GridRowInfo> moved;
    // Map keys can't be changed in place, so a new map is built. With row 3, the record of row 5
    // goes to 6, while the header row's negative key stays.
    for (const auto& [r, info] : sheet.rowInfo) {
        moved[r >= row ? r + 1 : r] = info;
    }
    sheet.rowInfo.swap(moved);
    if (row <= sheet.rowCount) {
        sheet.rowCount = std::min(sheet.rowCount + 1, kGridMaxRows);
    }
    if (sheet.activeRow >= row) {
        ++sheet.activeRow;
    }
    Touch(sheet);
}

void GridReleaseAll(GridSheet& sheet) {
    // User counts no longer matter here. Cells still carry the handle numbers, but with the maps
    // empty a later DropUser releases nothing twice.
    for (const auto& [handle, users] : sheet.ownedFonts) {
        sheet.releasedFonts.push_back(handle);
    }
    for (const auto& [handle, users] : sheet.ownedPictures) {
        sheet.releasedPictures.push_back(handle);
    }
    sheet.ownedFonts.clear();
    sheet.ownedPictures.clear();
}

void GridDataExtent(const GridSheet& sheet, int32_t* lastColumn, int32_t* lastRow) {
    *lastColumn = 0;
    *lastRow = 0;
    for (size_t r = 1; r < sheet.rows.size(); ++r) {
        const auto& cells = sheet.rows[r];
        for (size_t c = 1; c < cells.size(); ++c) {
            // Types, colours and locks don't count as data. Rows run upwards, so the last hit
            // wins, but the column needs a maximum: column 9 in row 2 and column 3 in row 7 give 9
            // and 7.
            if (cells[c].value != GridValueKind::Empty || !cells[c].formula.empty()) {
                *lastRow = static_cast<int32_t>(r);
                *lastColumn = std::max(*lastColumn, static_cast<int32_t>(c));
            }
        }
    }
}

std::string GridColumnLetters(int32_t column) {
    std::string out;
    while (column > 0) {
        // There is no zero digit, so 1 is taken off before each division. 28 gives B and leaves 1,
        // which gives A: "AB". 52 gives Z, then A: "AZ". Digits come lowest first, hence the
        // insert at the front.
        const int32_t digit = (column - 1) % 26;
        out.insert(out.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return out;
}
