/*
 * Turns a GridSheet into bytes and back. The writer puts out the sheet's settings, then column,
 * row and cell records, each group led by its count; the reader takes the same fields in the same
 * order, so the two must change together. The reader checks each count against the bytes left
 * before looping on it. It fills the sheet as it goes, so after Damaged the sheet may be half
 * filled. Font and picture handles are not part of the format.
 */
#include "estimator/grid/grid_sheet_file.h"

#include "estimator/grid/grid_bytes.h"

namespace {

const uint8_t kMagic[4] = {'Q', 'G', 'S', 'F'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kTextLimit = 1u << 20;

enum : uint8_t { kHasType = 1, kHasBack = 2, kHasFore = 4, kHasFormula = 8 };

// A cell with only a font is skipped, since fonts are not written. The settings that are written
// must be tested here, or they would be lost on cells without a value.
bool CellWorthKeeping(const GridCell& cell) {
    return cell.value != GridValueKind::Empty || !cell.formula.empty() || cell.hasType ||
           cell.hasBack || cell.hasFore || cell.lock != kGridLockInherit;
}

// Smallest bytes of each record, for checking counts against what remains.
constexpr uint32_t kColumnRecordMin = 4 + 4 + 1 + 4;
constexpr uint32_t kRowRecordMin = 4 + 4 + 1;
// Column, row, flags, value kind and lock: 11 bytes, a cell with nothing optional.
constexpr uint32_t kCellRecordMin = 4 + 4 + 1 + 1 + 1;
// Cells are kept by row up to the last column written; a file may not make
// the reader reserve more cell places than this.
constexpr uint64_t kMaxCellPlaces = 1u << 19;

}  // namespace

std::vector<uint8_t> WriteGridSheetFile(const GridSheet& sheet) {
    GridByteWriter w;
    w.Raw(kMagic, 4);
    w.U16(kVersion);
    w.U16(0);
    w.I32(sheet.columnCount);
    w.I32(sheet.rowCount);
    w.I32(sheet.activeColumn);
    w.I32(sheet.activeRow);
    w.U32(sheet.options);
    w.I32(sheet.appearance);
    w.U32(sheet.defaultBack);
    w.U32(sheet.defaultFore);
    w.U8(sheet.defaultLocked ? 1 : 0);
    w.I32(sheet.defaultRowHeight);
    for (const uint32_t c : sheet.headerColors) {
        w.U32(c);
    }
    w.I32(sheet.tip.mode);
    w.I32(sheet.tip.delay);
    w.U32(sheet.tip.back);
    w.U32(sheet.tip.fore);

    w.U32(static_cast<uint32_t>(sheet.columns.size()));
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        w.I32(static_cast<int32_t>(c));
        w.I32(sheet.columns[c].width);
        w.U8(sheet.columns[c].hidden ? 1 : 0);
        w.Text(sheet.columns[c].header);
    }
    w.U32(static_cast<uint32_t>(sheet.rowInfo.size()));
    for (const auto& [row, info] : sheet.rowInfo) {
        w.I32(row);
        w.I32(info.height);
        w.U8(info.mark);
    }
    // The number of kept cells is known only after the loop, so a 0 holds its place until
    // PatchU32.
    const size_t countAt = w.bytes.size();
    w.U32(0);
    uint32_t cellCount = 0;
    for (size_t r = 1; r < sheet.rows.size(); ++r) {
        const auto& cells = sheet.rows[r];
        for (size_t c = 1; c < cells.size(); ++c) {
            const GridCell& cell = cells[c];
            if (!CellWorthKeeping(cell)) {
                continue;
            }
            ++cellCount;
            w.I32(static_cast<int32_t>(c));
            w.I32(static_cast<int32_t>(r));
            // The flags tell the reader which optional parts follow. A cell with a formula and a
            // background has 2 + 8 = 10.
            w.U8((cell.hasType ? kHasType : 0) | (cell.hasBack ? kHasBack : 0) |
                 (cell.hasFore ? kHasFore : 0) | (!cell.formula.empty() ? kHasFormula : 0));
            // A formula's result is not stored: the kind goes out as Empty, and the reader sets it
            // back to Number.
            const GridValueKind kind = cell.formula.empty() ? cell.value : GridValueKind::Empty;
            w.U8(static_cast<uint8_t>(kind));
            if (kind == GridValueKind::Text) {
                w.Text(cell.text);
            } else if (kind == GridValueKind::Number) {
                w.F64(cell.number);
            }
            // kGridLockInherit, -1, goes out as 255 and comes back through the reader's int8_t
            // cast.
            w.U8(static_cast<uint8_t>(cell.lock));
            if (!cell.formula.empty()) {
                w.Text(cell.formula);
            }
            if (cell.hasType) {
                const GridCellType& t = cell.type;
                w.U8(static_cast<uint8_t>(t.kind));
                w.U32(t.style);
                w.I32(t.integerDigits);
                w.I32(t.decimals);
                w.F64(t.minimum);
                w.F64(t.maximum);
                w.U8(static_cast<uint8_t>(t.currency));
                w.U8(static_cast<uint8_t>(t.decimal));
                w.U8(static_cast<uint8_t>(t.thousands));
            }
            if (cell.hasBack) {
                w.U32(cell.back);
            }
            if (cell.hasFore) {
                w.U32(cell.fore);
            }
        }
    }
    w.PatchU32(countAt, cellCount);
    return w.bytes;
}

// Wants a fresh sheet: what it already holds is not cleared, and flags the file leaves out are not
// switched off. Foreign, also the answer to null data, is returned before the sheet is touched.
GridFileResult ReadGridSheetFile(const uint8_t* data, size_t size, GridSheet* sheet) {
    if (!data || size < 8 || std::memcmp(data, kMagic, 4) != 0) {
        return GridFileResult::Foreign;
    }
    GridByteReader r{data, size, 4};
    if (r.U16() != kVersion || r.U16() != 0) {
        return GridFileResult::Foreign;
    }
    GridSheet& s = *sheet;
    const int32_t columnCount = r.I32();
    const int32_t rowCount = r.I32();
    if (columnCount < 0 || columnCount > kGridMaxColumns || rowCount < 0 || rowCount > kGridMaxRows) {
        return GridFileResult::Damaged;
    }
    s.columnCount = columnCount;
    s.rowCount = rowCount;
    s.activeColumn = r.I32();
    s.activeRow = r.I32();
    s.options = r.U32();
    s.appearance = r.I32();
    s.defaultBack = r.U32() & 0xFFFFFF;
    s.defaultFore = r.U32() & 0xFFFFFF;
    s.defaultLocked = r.U8() != 0;
    s.defaultRowHeight = r.I32();
    // GridRowHeight falls back on this value, so 0 is refused here though a row's own record may
    // hold it.
    if (s.defaultRowHeight < 1 || s.defaultRowHeight > 2000) {
        return GridFileResult::Damaged;
    }
    for (uint32_t& c : s.headerColors) {
        c = r.U32() & 0xFFFFFF;
    }
    s.tip.mode = r.I32();
    s.tip.delay = r.I32();
    s.tip.back = r.U32() & 0xFFFFFF;
    s.tip.fore = r.U32() & 0xFFFFFF;

    const uint32_t columnEntries = r.U32();
    // Columns 0 to 4096 make 4097 records at most.
    if (columnEntries > uint32_t{kGridMaxColumns} + 1 ||
        !r.Has(uint64_t{columnEntries} * kColumnRecordMin)) {
        return GridFileResult::Damaged;
    }
    for (uint32_t i = 0; i < columnEntries; ++i) {
        const int32_t index = r.I32();
        GridColumn* column = GridColumnAt(s, index);
        const int32_t width = r.I32();
        const bool hidden = r.U8() != 0;
        std::string header;
        // column is null for an index outside 0 to 4096, so this test must come before the record
        // is filled.
        if (!column || !r.Text(&header, kTextLimit) || width < 0 || width > 100000) {
            return GridFileResult::Damaged;
        }
        column->width = width;
        column->hidden = hidden;
        column->header = std::move(header);
    }
    const uint32_t rowEntries = r.U32();
    // The one extra record is for the header row, which may have a height of its own.
    if (rowEntries > uint32_t{kGridMaxRows} + 1 || !r.Has(uint64_t{rowEntries} * kRowRecordMin)) {
        return GridFileResult::Damaged;
    }
    for (uint32_t i = 0; i < rowEntries; ++i) {
        const int32_t row = r.I32();
        const int32_t height = r.I32();
        const uint8_t mark = static_cast<uint8_t>(r.U8());
        if ((row < 1 || row > kGridMaxRows) && row != kGridHeaderRow) {
            return GridFileResult::Damaged;
        }
        if (height < 0 || height > 2000) {
            return GridFileResult::Damaged;
        }
        s.rowInfo[row] = GridRowInfo{height, mark};
    }
    const uint32_t cellCount = r.U32();
    // The product needs 64 bits: 400000000 cells times 11 is 4400000000, which would wrap in 32
    // bits and pass as a small size.
    if (!r.Has(uint64_t{cellCount} * kCellRecordMin)) {
        return GridFileResult::Damaged;
    }
    uint64_t places = 0;
    for (uint32_t i = 0; i < cellCount; ++i) {
        const int32_t column = r.I32();
        const int32_t row = r.I32();
        if (row >= 1 && column >= 1 && static_cast<size_t>(row) < s.rows.size() + kMaxCellPlaces) {
            // Counts the places this record adds to its row before GridCellAt makes them. On a new
            // row column 3 adds 4, index 0 included; column 10 then adds 11 - 4 = 7.
            const size_t held = static_cast<size_t>(row) < s.rows.size() ? s.rows[row].size() : 0;
            if (static_cast<size_t>(column) + 1 > held) {
                places += static_cast<size_t>(column) + 1 - held;
            }
        }
        // For example, 128 new rows reaching column 4096 need 128 * 4097 = 524416 places, over the
        // limit of 524288.
        if (places > kMaxCellPlaces) {
            return GridFileResult::Damaged;
        }
        const uint32_t flags = r.U8();
        const uint32_t valueKind = r.U8();
        // Kinds above 2 must be refused before the cast to GridValueKind, and an unknown flag bit
        // could mean a part this reader does not know how to step over.
        if (!r.ok || (flags & ~0x0Fu) || valueKind > 2) {
            return GridFileResult::Damaged;
        }
        GridCell* cell = GridCellAt(s, column, row);
        if (!cell) {
            return GridFileResult::Damaged;
        }
        cell->value = static_cast<GridValueKind>(valueKind);
        if (valueKind == 1 && !r.Text(&cell->text, kTextLimit)) {
            return GridFileResult::Damaged;
        }
        if (valueKind == 2) {
            cell->number = r.F64();
        }
        const int32_t lock = static_cast<int8_t>(r.U8());
        if (lock < -1 || lock > 1) {
            return GridFileResult::Damaged;
        }
        cell->lock = static_cast<int8_t>(lock);
        // The writer sets this flag only for a formula that is not empty.
        if ((flags & kHasFormula) && (!r.Text(&cell->formula, kTextLimit) || cell->formula.empty())) {
            return GridFileResult::Damaged;
        }
        if (flags & kHasFormula) {
            cell->value = GridValueKind::Number;
        }
        // No picture handle is read, so a Picture cell keeps the handle 0 of a fresh cell.
        if (flags & kHasType) {
            GridCellType& t = cell->type;
            const uint32_t kind = r.U8();
            if (kind > static_cast<uint32_t>(GridCellKind::Picture)) {
                return GridFileResult::Damaged;
            }
            cell->hasType = true;
            t.kind = static_cast<GridCellKind>(kind);
            t.style = r.U32();
            t.integerDigits = r.I32();
            t.decimals = r.I32();
            t.minimum = r.F64();
            t.maximum = r.F64();
            t.currency = static_cast<char>(r.U8());
            t.decimal = static_cast<char>(r.U8());
            t.thousands = static_cast<char>(r.U8());
        }
        if (flags & kHasBack) {
            cell->hasBack = true;
            cell->back = r.U32() & 0xFFFFFF;
        }
        if (flags & kHasFore) {
            cell->hasFore = true;
            cell->fore = r.U32() & 0xFFFFFF;
        }
        if (!r.ok) {
            return GridFileResult::Damaged;
        }
    }
    // The records must use up the data exactly; bytes after the last cell count as damage.
    if (!r.ok || r.position != size) {
        return GridFileResult::Damaged;
    }
    return GridFileResult::Ok;
}
