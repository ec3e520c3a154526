/*
 * Writes a cost list as a sheet file in two passes. The blocks are first laid out as a flat list
 * of cells, which settles the row and cell counts; the sheet's settings, its two columns and the
 * cells are then written in order.
 */
#include "support/cost_list_bytes.h"

#include <cstdint>
#include <cstring>

#include "support/exchange_bytes.h"

namespace {

// Red is in the lowest byte, blue in the third.
constexpr int32_t kHeadingColor = 166 | 202 << 8 | 240 << 16;

// Appends the eight bytes of the double as they lie in memory.
void Number(ExchangeBytes& b, double v)
{
    std::string bytes(sizeof v, '\0');
    std::memcpy(bytes.data(), &v, sizeof v);
    b.raw(bytes);
}

} // namespace

std::string CostListSheetFile(const std::vector<CostListBlock>& blocks)
{
    struct Cell {
        int32_t column, row;
        std::string text;
        double number;
        bool isNumber, heading;
    };
    std::vector<Cell> cells;
    int32_t row = 1;
    for (const CostListBlock& block : blocks) {
        cells.push_back({1, row, block.schedule, 0, false, true});
        cells.push_back({2, row, block.unitLabel, 0, false, true});
        ++row;
        for (const CostListItem& item : block.items) {
            cells.push_back({1, row, item.name, 0, false, false});
            cells.push_back({2, row, "", item.price, true, false});
            ++row;
        }
        ++row;  // the empty row after the block
    }
    ExchangeBytes b;
    b.raw("QGSF").i16(1).i16(0);
    // One block with two items has its heading in row 1, items in 2 and 3 and the empty row 4, so
    // 5 is written.
    b.i32(2).i32(row).i32(1).i32(1);  // one past the last empty row
    b.i32(0).i32(0);
    b.i32(0xFFFFFF).i32(0).u8(0).i32(20);
    for (int i = 0; i < 4; ++i)
        b.i32(0xC0C0C0);
    b.i32(0).i32(0).i32(0xFFFFFF).i32(0);
    b.i32(2);
    b.i32(1).i32(400).u8(0).text("Description");
    b.i32(2).i32(110).u8(0).text("Unit Cost");
    b.i32(0);  // no row records
    b.i32(static_cast<int32_t>(cells.size()));
    for (const Cell& c : cells) {
        // The 2 of a heading goes with the colour written at the end of its cell; other cells have
        // neither.
        b.i32(c.column).i32(c.row).u8(c.heading ? 2 : 0);
        if (c.isNumber)
            Number(b.u8(2), c.number);
        else
            b.u8(1).text(c.text);
        b.u8(0xFF);  // locked as the sheet
        if (c.heading)
            b.i32(kHeadingColor);
    }
    return b.bytes();
}
