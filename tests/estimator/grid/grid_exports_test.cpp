/*
 * Checks what the grid exports write as text, HTML and an Excel workbook. Text and HTML are
 * compared with complete expected strings. The workbook is binary, so it is taken apart first:
 * WorkbookStream finds the stream through the compound file's directory, Records splits it into
 * records, and the tests look at record ids and bodies with U16 and U32. Records stops at the end
 * of one section, so the sheet needs a second call, starting at the offset found in the first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "estimator/grid/grid_exports.h"
#include "grid_test_types.h"

namespace {

// Two item-list-like rows: texts that need quoting, money and a formula.
GridSheet ItemSheet() {
    GridSheet sheet;
    GridSetColumnCount(sheet, 4);
    GridSetRowCount(sheet, 2);
    GridSetText(sheet, 1, kGridHeaderRow, "Name");
    GridSetText(sheet, 1, 1, "36\" Door");
    GridSetText(sheet, 2, 1, "Studs, 2x4");
    // The range runs from column 3, row 1 to column 3, row 3. Money cells show two decimals, which
    // is where 1234.50 and -2.00 come from.
    GridSetType(sheet, 3, 1, 3, 3, MoneyType());
    GridSetNumber(sheet, 3, 1, 1234.5);
    GridSetText(sheet, 1, 2, "\"Quoted\" start");
    GridSetText(sheet, 2, 2, "two\r\nlines");
    GridSetNumber(sheet, 3, 2, -2);
    // Column 3 of row 2 holds -2, so the value is -6. The cell has no money type and is written
    // without decimals.
    GridSetFormula(sheet, 4, 2, "C2*3");
    // Past the row count: still exported.
    GridSetText(sheet, 1, 3, "tab\there");
    return sheet;
}

TEST(GridTextExport, CommaSeparatedFieldsAreQuotedOnlyWhenTheyMust)
{
    // A field is quoted if it holds the separator, a quote or a line break, and quotes inside are
    // doubled. The tab in the last row needs nothing here. Each row has all four fields, empty
    // ones too, and the header row is not written.
    EXPECT_EQ(ExportGridText(ItemSheet(), ",", "\r\n"),
              "\"36\"\" Door\",\"Studs, 2x4\",1234.50,\r\n"
              "\"\"\"Quoted\"\" start\",\"two\r\nlines\",-2.00,-6\r\n"
              "tab\there,,,\r\n");
}

TEST(GridTextExport, TabSeparatedFieldsQuoteTabs)
{
    // With a tab between fields the rule turns round: the comma in the first row needs no quotes,
    // but the tab in the last row does.
    EXPECT_EQ(ExportGridText(ItemSheet(), "\t", "\r\n"),
              "\"36\"\" Door\"\tStuds, 2x4\t1234.50\t\r\n"
              "\"\"\"Quoted\"\" start\"\t\"two\r\nlines\"\t-2.00\t-6\r\n"
              "\"tab\there\"\t\t\t\r\n");
}

TEST(GridTextExport, HiddenColumnsAndEmptySheets)
{
    GridSheet sheet = ItemSheet();
    GridColumnAt(sheet, 2)->hidden = true;
    // A hidden column loses its field and its separator. The formula still gives -6, so hiding
    // does not shift cell references.
    EXPECT_EQ(ExportGridText(sheet, ",", "\r\n"),
              "\"36\"\" Door\",1234.50,\r\n\"\"\"Quoted\"\" start\",-2.00,-6\r\ntab\there,,\r\n");
    EXPECT_EQ(ExportGridText(GridSheet{}, ",", "\r\n"), "");
}

// One cell in column 1 of a one-row sheet, as each kind of text file writes it.
TEST(GridTextExport, TextsThatLookLikeFormulasAndFlatFields)
{
    struct Case {
        const char* text;  // null: the number -5 in a money cell
        const char* comma;
        const char* flat;
    };
    // A text that starts with =, +, - or @ gets an apostrophe in front, so that a spreadsheet
    // program takes it as text. Only the first character counts, which leaves "a = b" alone, and
    // the apostrophe goes inside any quotes. Flat fields get neither guard nor quotes; instead a
    // tab, a carriage return and a line feed each become one space, which is why two spaces stand
    // before "break". The number -5 is not guarded despite its minus sign.
    const Case cases[] = {
        {"=SUM(A1:A9)", "'=SUM(A1:A9)", "=SUM(A1:A9)"},
        {"+1", "'+1", "+1"},
        {"-2x4 stud", "'-2x4 stud", "-2x4 stud"},
        {"@cmd", "'@cmd", "@cmd"},
        {"=1,2", "\"'=1,2\"", "=1,2"},
        {"a = b", "a = b", "a = b"},
        {"tab\tand\r\nbreak", "\"tab\tand\r\nbreak\"", "tab and  break"},
        {"6' \"wide\"", "\"6' \"\"wide\"\"\"", "6' \"wide\""},
        {nullptr, "-5.00", "-5.00"},
    };
    for (const Case& c : cases) {
        GridSheet sheet;
        if (c.text) {
            GridSetText(sheet, 1, 1, c.text);
        } else {
            GridSetType(sheet, 1, 1, 1, 1, MoneyType());
            GridSetNumber(sheet, 1, 1, -5);
        }
        const std::string name = c.text ? c.text : "-5";
        EXPECT_EQ(ExportGridText(sheet, ",", "\r\n"), std::string(c.comma) + "\r\n") << name;
        EXPECT_EQ(ExportGridText(sheet, "\t", "\r\n", GridTextFields::Flat), std::string(c.flat) + "\r\n")
            << name;
    }
    // A formula's value is a number, never guarded.
    GridSheet sheet;
    GridSetNumber(sheet, 1, 1, 2);
    GridSetFormula(sheet, 2, 1, "A1*-1");
    EXPECT_EQ(ExportGridText(sheet, ",", "\r\n"), "2,-2\r\n");
}

TEST(GridTextExport, PictureCellsAreEmptyInEveryTextExport)
{
    GridSheet sheet;
    GridCellType picture;
    picture.kind = GridCellKind::Picture;
    GridSetText(sheet, 1, 1, "hidden name");
    GridSetType(sheet, 1, 1, 1, 1, picture);
    GridSetText(sheet, 2, 1, "Door");
    // The picture's text is dropped but its field stays, so Door remains in the second column.
    EXPECT_EQ(ExportGridText(sheet, ",", "\r\n"), ",Door\r\n");
    EXPECT_EQ(GridExportFieldText(sheet, 1, 1), "");
    EXPECT_EQ(ExportGridHtml(sheet, "x").find("hidden name"), std::string::npos);
}

// Money is written as the text exports write it: plain, with its decimals.
TEST(GridHtmlExport, APageOfTheCellsWithTheirColours)
{
    GridSheet sheet;
    GridSetColumnCount(sheet, 2);
    GridSetRowCount(sheet, 1);
    GridSetText(sheet, 1, kGridHeaderRow, "Description");
    // The two bytes are Windows-1252 for the euro sign and the opening double quote. They come out
    // as the numeric references 8364 and 8220.
    GridSetText(sheet, 1, 1, "Tom & Jerry <\x80\x93>");
    GridSetType(sheet, 2, 1, 2, 1, MoneyType());
    GridSetNumber(sheet, 2, 1, 1234.5);
    GridSetColors(sheet, 2, 1, 2, 1, GridRgb(224, 255, 224), GridRgb(0, 0, 255));
    // The second column has no header text and shows its letter, B. Only the number cell is
    // aligned right, and cells without colours of their own are written as black on white.
    EXPECT_EQ(ExportGridHtml(sheet, "Estimate"),
              "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
              "<title>Estimate</title>\r\n<style>\r\ntable { border-collapse: collapse; }\r\n"
              "th, td { border: 1px solid #808080; padding: 2px 4px; }\r\n"
              "th { background-color: #d4d0c8; color: #000000; }\r\n</style>\r\n</head>\r\n"
              "<body>\r\n<table>\r\n<tr>\r\n<th>Description</th>\r\n<th>B</th>\r\n</tr>\r\n"
              "<tr>\r\n<td style=\"background-color:#ffffff;color:#000000\">"
              "Tom &amp; Jerry &lt;&#8364;&#8220;&gt;</td>\r\n"
              "<td style=\"background-color:#e0ffe0;color:#0000ff;text-align:right\">1234.50</td>\r\n"
              "</tr>\r\n</table>\r\n</body>\r\n</html>\r\n");
}

// Copies the bytes as they lie, which allows any alignment but gives the file's little-endian
// value only on a little-endian machine.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// The Workbook stream of a file that keeps it in one run of sectors.
std::vector<uint8_t> WorkbookStream(const std::vector<uint8_t>& file) {
    // Offset 48 of the header holds the first directory sector. The header fills the first 512
    // bytes, so sector 0 starts at 512 and sector n at 512 * (n + 1).
    const size_t directory = 512 * (size_t{U32(file, 48)} + 1);
    // Directory entries are 128 bytes each and the root comes first, so the stream's entry is the
    // second. Its start sector is at 116 and its size at 120.
    const size_t entry = directory + 128;
    const uint32_t start = U32(file, entry + 116);
    const uint32_t size = U32(file, entry + 120);
    return std::vector<uint8_t>(file.begin() + 512 * (start + 1), file.begin() + 512 * (start + 1) + size);
}

struct BiffRecord {
    uint16_t id;
    size_t at;  // of the body
    uint16_t size;
};

std::vector<BiffRecord> Records(const std::vector<uint8_t>& stream, size_t from) {
    std::vector<BiffRecord> out;
    size_t at = from;
    while (at + 4 <= stream.size()) {
        // Each record starts with a 2-byte id and a 2-byte size, and the body follows 4 bytes in.
        const BiffRecord r{U16(stream, at), at + 4, U16(stream, at + 2)};
        if (r.id == 0 && r.size == 0) break;  // the padding
        out.push_back(r);
        at += 4 + r.size;
        // 0x000A ends a section. The record itself is kept in the list, but what follows belongs
        // to the next section.
        if (r.id == 0x000A) break;
    }
    return out;
}

TEST(GridExcelExport, OneWorkbookStreamInACompoundFile)
{
    const std::vector<uint8_t> file = ExportGridExcel(ItemSheet(), "Estimate", nullptr, nullptr);
    ASSERT_GE(file.size(), 512u * 10);
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    EXPECT_EQ(std::memcmp(file.data(), signature, 8), 0);
    EXPECT_EQ(file.size() % 512, 0u);
    const size_t directory = 512 * (size_t{U32(file, 48)} + 1);
    const char16_t name[] = u"Workbook";
    // Compares 16 bytes, the eight UTF-16 characters of the name without the closing zero.
    EXPECT_EQ(std::memcmp(&file[directory + 128], name, 16), 0);
    // At least the mini-stream cut-off, so readers look for it in big sectors.
    EXPECT_GE(U32(file, directory + 128 + 120), 4096u);

    const std::vector<uint8_t> stream = WorkbookStream(file);
    const std::vector<BiffRecord> globals = Records(stream, 0);
    ASSERT_FALSE(globals.empty());
    EXPECT_EQ(globals.front().id, 0x0809);
    uint32_t sheetOffset = 0;
    for (const BiffRecord& r : globals) {
        // The body of a sheet entry begins with the position of that sheet's first record, counted
        // from the start of the stream.
        if (r.id == 0x0085) sheetOffset = U32(stream, r.at);
    }
    ASSERT_GT(sheetOffset, 0u);
    const std::vector<BiffRecord> sheet = Records(stream, sheetOffset);
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.front().id, 0x0809);
    // The second word of the opening record gives the kind of section; 0x0010 is a worksheet.
    EXPECT_EQ(U16(stream, sheet.front().at + 2), 0x0010);
    int numbers = 0, labels = 0;
    for (const BiffRecord& r : sheet) {
        if (r.id == 0x0203) {
            ++numbers;
            double v;
            // A number record holds row, column and format in 2 bytes each, so the double starts
            // at 6.
            std::memcpy(&v, &stream[r.at + 6], 8);
            const uint16_t row = U16(stream, r.at), column = U16(stream, r.at + 2);
            // Rows and columns count from zero in the file, but the header takes row 0. Grid row 2
            // therefore stays 2, while column 4 becomes 3.
            if (row == 2 && column == 3) {
                EXPECT_EQ(v, -6.0);  // the formula value
            }
        }
        if (r.id == 0x00FD) ++labels;
    }
    // The numbers are 1234.5, -2 and the formula's -6.
    EXPECT_EQ(numbers, 3);
    EXPECT_EQ(labels, 4 + 5);  // four headers, five texts
}

TEST(GridExcelExport, LongStringTablesContinueAndWideCharactersStayWide)
{
    GridSheet sheet;
    GridSetColumnCount(sheet, 1);
    for (int32_t row = 1; row <= 300; ++row) {
        // The row number makes each text different, so none can share an entry. The euro sign at
        // the end has no 8-bit form in the file and forces 16-bit characters. That makes about 130
        // bytes per text and 39000 in all, more than four full records.
        GridSetText(sheet, 1, row, std::string(60, static_cast<char>('a' + row % 26)) + std::to_string(row) + "\x80");
    }
    const std::vector<uint8_t> stream = WorkbookStream(ExportGridExcel(sheet, "S", nullptr, nullptr));
    int continues = 0;
    size_t sst = 0;
    for (const BiffRecord& r : Records(stream, 0)) {
        // 8224 bytes is the most a record body may hold in this format; longer tables go on in
        // continue records.
        EXPECT_LE(r.size, 8224);
        if (r.id == 0x00FC) sst = r.at;
        if (r.id == 0x003C) ++continues;
    }
    ASSERT_GT(sst, 0u);
    EXPECT_GE(continues, 4);
    // The second count in the table is the number of different strings: 300 cells and the header
    // letter.
    EXPECT_EQ(U32(stream, sst + 4), 301u);
    // "A" (the header) first, then the first cell: 62 characters as UTF-16.
    EXPECT_EQ(U16(stream, sst + 8), 1);
    // The first string takes 2 bytes of length, 1 of flags and 1 character, so the next starts at
    // 8 + 4 = 12. Its 62 characters are 60 letters, the digit 1 and the euro sign.
    EXPECT_EQ(U16(stream, sst + 12), 62);
    EXPECT_EQ(stream[sst + 14], 1);
    EXPECT_EQ(U16(stream, sst + 15 + 61 * 2), 0x20AC);
}

TEST(GridExcelExport, TooLargeForTheFormat)
{
    GridSheet sheet;
    // The format ends at 256 columns and 65536 rows. Column 257 is one too many, and grid row
    // 65536 is as well, because the header uses up a row. The result is an empty file, not a
    // shortened one.
    GridSetText(sheet, 257, 1, "x");
    EXPECT_TRUE(ExportGridExcel(sheet, "S", nullptr, nullptr).empty());
    GridSheet tall;
    GridSetText(tall, 1, 65536, "x");
    EXPECT_TRUE(ExportGridExcel(tall, "S", nullptr, nullptr).empty());
}

TEST(GridExcelExport, SheetNamesKeepExcelsRules)
{
    // Characters that Excel forbids in a sheet name become underscores, as do apostrophes at
    // either end. An empty name gets a default, and the long one is cut to the limit of 31
    // characters.
    const std::pair<const char*, const char*> cases[] = {
        {"Estimate", "Estimate"},
        {"a:b\\c/d?e*f[g]h", "a_b_c_d_e_f_g_h"},
        {"", "Sheet1"},
        {"'quoted'", "_quoted_"},
        {"A name that is much longer than thirty-one", "A name that is much longer than"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ExcelSheetName(in), out) << in;
    }
}

}  // namespace
