/*
 * Checks that a sheet survives being written to bytes and read back, and that bytes which are not
 * a whole, valid file are refused. One richly filled sheet feeds the round trip, the cut files and
 * the random damage; the file of an empty sheet is the base for patched counts and added cells.
 * The reader's answer has three values: Ok, Foreign for data that is not this format and version,
 * and Damaged for a recognised file whose contents do not hold together. Each read gets a fresh
 * sheet, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "estimator/grid/grid_sheet_file.h"
#include "grid_test_types.h"

namespace {

// A cost-list-like sheet with one of everything the file keeps.
GridSheet RichSheet() {
    GridSheet sheet;
    GridSetColumnCount(sheet, 5);
    GridSetRowCount(sheet, 12);
    GridSetText(sheet, 2, kGridHeaderRow, "Description");
    GridSetText(sheet, 3, kGridHeaderRow, "Unit Cost");
    GridColumnAt(sheet, 0)->width = 33;
    GridColumnAt(sheet, 2)->width = 250;
    GridColumnAt(sheet, 4)->hidden = true;
    GridSetRowHeight(sheet, 3, 25);
    GridSetRowMark(sheet, 2, 1);
    GridCellType text;
    text.kind = GridCellKind::StaticText;
    text.style = 9;
    GridSetType(sheet, 2, 2, 2, 2, text);
    GridSetText(sheet, 2, 2, "36\" Door \x93quoted\x94");
    GridSetType(sheet, 3, 3, 3, 3, MoneyType('\x80', ',', '.'));
    GridSetNumber(sheet, 3, 3, 1234.56);
    GridSetNumber(sheet, 4, 3, 3);
    // The # stands for the formula's own row, so in row 3 this multiplies C3 by D3: 1234.56 x 3 =
    // 3703.68, the value expected after loading.
    GridSetFormula(sheet, 5, 3, "product(C#:D#)");
    GridSetColors(sheet, 1, 2, 5, 2, GridRgb(166, 202, 240), GridRgb(1, 2, 3));
    // Locking everything and then freeing one cell makes the file carry both a sheet-wide setting
    // and an exception to it.
    GridSetLock(sheet, kGridEvery, kGridEvery, kGridEvery, kGridEvery, true);
    GridSetLock(sheet, 3, 3, 3, 3, false);
    // The counts are 5 columns and 12 rows, yet a cell outside them is still part of the sheet and
    // must be written too.
    GridSetText(sheet, 40, 900, "past the counts");
    sheet.options = 0x00400001;
    sheet.appearance = 0;
    sheet.activeColumn = 3;
    sheet.activeRow = 3;
    sheet.tip.mode = 2;
    sheet.tip.delay = 250;
    sheet.headerColors[0] = GridRgb(180, 180, 180);
    return sheet;
}

// The single checks name what was lost; the byte comparison at the end also catches a difference
// in a written field that none of them looks at.
TEST(GridSheetFile, EverythingKeptComesBack)
{
    const GridSheet sheet = RichSheet();
    const std::vector<uint8_t> bytes = WriteGridSheetFile(sheet);
    GridSheet loaded;
    ASSERT_EQ(ReadGridSheetFile(bytes.data(), bytes.size(), &loaded), GridFileResult::Ok);
    EXPECT_EQ(loaded.columnCount, 5);
    EXPECT_EQ(loaded.rowCount, 12);
    EXPECT_EQ(GridGetText(loaded, 2, kGridHeaderRow), "Description");
    EXPECT_EQ(GridColumnWidth(loaded, 0), 33);
    EXPECT_EQ(GridColumnWidth(loaded, 2), 250);
    EXPECT_TRUE(GridColumnHidden(loaded, 4));
    EXPECT_EQ(GridRowHeight(loaded, 3), 25);
    EXPECT_EQ(GridRowMark(loaded, 2), 1);
    EXPECT_EQ(GridGetText(loaded, 2, 2), "36\" Door \x93quoted\x94");
    EXPECT_EQ(GridEffectiveType(loaded, 2, 2).kind, GridCellKind::StaticText);
    EXPECT_EQ(GridEffectiveType(loaded, 2, 2).style, 9u);
    const GridCellType money = GridEffectiveType(loaded, 3, 3);
    EXPECT_EQ(money.kind, GridCellKind::Number);
    EXPECT_EQ(money.currency, '\x80');
    EXPECT_EQ(money.decimal, ',');
    EXPECT_EQ(GridDisplayText(loaded, 3, 3), "\x80" "1.234,56");
    double value;
    ASSERT_TRUE(GridGetNumber(loaded, 5, 3, &value));
    EXPECT_DOUBLE_EQ(value, 3703.68);
    EXPECT_EQ(loaded.rows[3][5].formula, "product(C#:D#)");
    EXPECT_EQ(GridEffectiveBack(loaded, 4, 2), GridRgb(166, 202, 240));
    EXPECT_EQ(GridEffectiveFore(loaded, 4, 2), GridRgb(1, 2, 3));
    EXPECT_TRUE(GridEffectiveLocked(loaded, 1, 1));
    EXPECT_FALSE(GridEffectiveLocked(loaded, 3, 3));
    EXPECT_EQ(GridGetText(loaded, 40, 900), "past the counts");
    EXPECT_EQ(loaded.options, 0x00400001u);
    EXPECT_EQ(loaded.appearance, 0);
    EXPECT_EQ(loaded.activeRow, 3);
    EXPECT_EQ(loaded.tip.mode, 2);
    EXPECT_EQ(loaded.tip.delay, 250);
    EXPECT_EQ(loaded.headerColors[0], GridRgb(180, 180, 180));
    // Written again, the same bytes.
    EXPECT_EQ(WriteGridSheetFile(loaded), bytes);
}

TEST(GridSheetFile, EveryCutShortFileIsDamagedNeverRead)
{
    const std::vector<uint8_t> bytes = WriteGridSheetFile(RichSheet());
    // Cuts start at 8 bytes, where the signature and version are still whole. The file is
    // therefore recognised, and the answer must be Damaged, not Foreign.
    for (size_t size = 8; size < bytes.size(); ++size) {
        GridSheet loaded;
        EXPECT_EQ(ReadGridSheetFile(bytes.data(), size, &loaded), GridFileResult::Damaged) << size;
    }
    std::vector<uint8_t> longer = bytes;
    // One byte too many is damage as well: the contents must end exactly where the file does.
    longer.push_back(0);
    GridSheet loaded;
    EXPECT_EQ(ReadGridSheetFile(longer.data(), longer.size(), &loaded), GridFileResult::Damaged);
}

TEST(GridSheetFile, ForeignFilesAreToldApart)
{
    const std::vector<uint8_t> ours = WriteGridSheetFile(GridSheet{});
    struct Case {
        std::vector<uint8_t> bytes;
        GridFileResult expected;
    };
    std::vector<uint8_t> otherVersion = ours;
    // Byte 4 is the low byte of the version, right after the four signature bytes.
    otherVersion[4] = 9;
    const Case cases[] = {
        {{}, GridFileResult::Foreign},
        {{'Q', 'G', 'S'}, GridFileResult::Foreign},
        {{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}, GridFileResult::Foreign},
        {otherVersion, GridFileResult::Foreign},
        {ours, GridFileResult::Ok},
    };
    for (const Case& c : cases) {
        GridSheet loaded;
        EXPECT_EQ(ReadGridSheetFile(c.bytes.data(), c.bytes.size(), &loaded), c.expected);
    }
}

// Offsets of fields in a file of an empty sheet.
constexpr size_t kRowCountAt = 12;
// The terms are signature, version, counts with active cell, options with appearance, cell colours
// with the lock byte, row height, header colours and tips: 77 bytes. Three 4-byte entry counts
// follow, for columns, rows and cells. An empty sheet's file ends with them, so the row entries'
// count is at size - 8 and the cells' at size - 4.
constexpr size_t kColumnEntriesAt = 4 + 4 + 16 + 8 + 9 + 4 + 16 + 16;

// Overwrites four bytes in place, so at + 4 must not pass the end. Copying bytes also works at odd
// offsets such as 77, where a cast pointer would be misaligned.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    std::memcpy(&b[at], &v, 4);
}

TEST(GridSheetFile, CountsBeyondWhatRemainsAreRefused)
{
    const std::vector<uint8_t> ours = WriteGridSheetFile(GridSheet{});
    struct Case {
        size_t at;
        uint32_t value;
    };
    const Case cases[] = {
        {kRowCountAt, 0x7FFFFFFF},            // row count past the limit
        {kRowCountAt, 0xFFFFFFFF},            // negative
        {kColumnEntriesAt, 0x00100000},       // more columns than bytes
        {ours.size() - 8, 0xFFFFFFFF},        // row entries
        {ours.size() - 4, 1000000},           // cells
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = ours;
        PutU32(bytes, c.at, c.value);
        GridSheet loaded;
        EXPECT_EQ(ReadGridSheetFile(bytes.data(), bytes.size(), &loaded), GridFileResult::Damaged) << c.at;
    }
}

TEST(GridSheetFile, CellsFarApartCannotReserveUnboundedMemory)
{
    // Thousands of one-cell rows, each in the last column.
    std::vector<uint8_t> bytes = WriteGridSheetFile(GridSheet{});
    // Each entry takes 11 bytes, two 4-byte positions and a 3-byte tail without a value, so 44,000
    // bytes name 4000 rows that all reach the last column. The cell count is patched to match the
    // entries added below, so a wrong count is not what gets the file refused.
    const uint32_t cells = 4000;
    PutU32(bytes, bytes.size() - 4, cells);
    for (uint32_t i = 0; i < cells; ++i) {
        const int32_t column = kGridMaxColumns;
        const int32_t row = static_cast<int32_t>(i + 1);
        const uint8_t tail[3] = {0, 0, 0xFF};
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&column), reinterpret_cast<const uint8_t*>(&column) + 4);
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&row), reinterpret_cast<const uint8_t*>(&row) + 4);
        bytes.insert(bytes.end(), tail, tail + 3);
    }
    GridSheet loaded;
    EXPECT_EQ(ReadGridSheetFile(bytes.data(), bytes.size(), &loaded), GridFileResult::Damaged);
}

TEST(GridSheetFile, RandomlyDamagedFilesAreReadOrRefusedNeverTrusted)
{
    const std::vector<uint8_t> original = WriteGridSheetFile(RichSheet());
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(20261216);
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = original;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // The first 8 bytes are left alone. A damaged signature or version would only give
            // Foreign, and the reading of the contents would go untested.
            const size_t at = 8 + random() % (bytes.size() - 8);
            // About a third of the changes write 0xFF, which readily turns counts and positions
            // negative or huge.
            bytes[at] = static_cast<uint8_t>(random() % 3 == 0 ? 0xFF : random());
        }
        GridSheet sheet;
        const GridFileResult result = ReadGridSheetFile(bytes.data(), bytes.size(), &sheet);
        if (result == GridFileResult::Ok) {
            ++loaded;
            // Whatever loaded can be shown, read and written again.
            for (int32_t row = 1; row <= 12; ++row) {
                // The bounds are those of the original sheet, not of the loaded one, so where
                // damage lowered a count these reads also go outside it.
                for (int32_t column = 1; column <= 5; ++column) {
                    GridDisplayText(sheet, column, row);
                }
            }
            WriteGridSheetFile(sheet);
        } else {
            EXPECT_EQ(result, GridFileResult::Damaged);
        }
    }
    // Without at least one damaged file that still loads, the reading and rewriting above would
    // never have run.
    EXPECT_GT(loaded, 0);
}

}  // namespace
