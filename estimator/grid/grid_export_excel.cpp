/*
 * Turns a grid sheet into the bytes of an Excel 97 workbook: a BIFF8 record stream inside a
 * compound file. ExportGridExcel cleans the sheet name, lets WorkbookBuilder::Build write the
 * records and passes them to WrapWorkbook. Build writes the cell records into a side buffer first,
 * because doing so collects the fonts, colours, formats, cell styles and strings that must stand
 * ahead of them in the stream. Each collection hands out an index on first use and the same index
 * for an equal entry later. An empty result means the sheet does not fit the format.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "estimator/grid/grid_bytes.h"
#include "estimator/grid/grid_exports.h"
#include "estimator/grid/grid_text.h"

namespace {

// The most data one BIFF8 record may hold; longer content has to go on in CONTINUE records.
constexpr uint32_t kMaxRecordData = 8224;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr uint32_t kSectorSize = 512;
// Streams below this size would belong in the mini stream.
constexpr size_t kMiniStreamCutoff = 4096;
// The palette index of black, which holds because the builder's constructor puts black first in
// the palette.
constexpr uint16_t kBlack = 8;

// Writes the id, the 16-bit length and the body. The length is not checked here, so callers keep
// bodies within kMaxRecordData.
void Record(GridByteWriter& out, uint16_t id, const std::vector<uint8_t>& body) {
    out.U16(id);
    out.U16(static_cast<uint32_t>(body.size()));
    out.Raw(body.data(), body.size());
}

// Latin-1 when every character has a code point below 0x100, else UTF-16.
bool NeedsWideCharacters(const std::string& text) {
    // The test is on the Unicode value, not the byte: an e with an acute accent (0xE9) stays
    // narrow, while the euro sign, byte 0x80, becomes 0x20AC and makes the whole string wide.
    for (const char c : text) {
        if (Cp1252ToUnicode(static_cast<uint8_t>(c)) > 0xFF) {
            return true;
        }
    }
    return false;
}

// The caller decides on wide for the whole string first; a narrow write keeps only the low byte of
// each character.
void AppendCharacters(GridByteWriter& w, const std::string& text, size_t from, size_t count,
                      bool wide) {
    for (size_t i = from; i < from + count; ++i) {
        const uint32_t code = Cp1252ToUnicode(static_cast<uint8_t>(text[i]));
        if (wide) {
            w.U16(code);
        } else {
            w.U8(code);
        }
    }
}

// A string with an 8-bit (short) or 16-bit length.
void AppendUnicodeString(GridByteWriter& w, const std::string& text, bool shortLength) {
    const bool wide = NeedsWideCharacters(text);
    // Longer texts are cut to what the length field and the format allow, 255 or 32767 characters.
    const size_t count = std::min<size_t>(text.size(), shortLength ? 255 : 32767);
    if (shortLength) {
        w.U8(static_cast<uint32_t>(count));
    } else {
        w.U16(static_cast<uint32_t>(count));
    }
    w.U8(wide ? 1 : 0);
    AppendCharacters(w, text, 0, count, wide);
}

// The shared string table, split into CONTINUE records as it grows past one
// record; a string cut across records repeats its flags byte.
void WriteSharedStrings(GridByteWriter& out, const std::vector<std::string>& strings,
                        uint32_t total) {
    // The first record is the table itself and the others are its continuations. The text being
    // filled sits in current and moves into the list at each flush.
    std::vector<std::vector<uint8_t>> records(1);
    GridByteWriter current;
    current.U32(total);
    current.U32(static_cast<uint32_t>(strings.size()));
    auto flush = [&]() {
        records.back() = current.bytes;
        records.emplace_back();
        current.bytes.clear();
    };
    for (const std::string& s : strings) {
        const bool wide = NeedsWideCharacters(s);
        const size_t count = std::min<size_t>(s.size(), 32767);
        const size_t unit = wide ? 2 : 1;
        // A string's length, flags and first character must share one record, so a new one is
        // begun when they do not fit. An empty string needs only the three header bytes.
        if (current.bytes.size() + 3 + (count ? unit : 0) > kMaxRecordData) {
            flush();
        }
        current.U16(static_cast<uint32_t>(count));
        current.U8(wide ? 1 : 0);
        size_t done = 0;
        // Example: a first string of 9000 narrow characters. Eight bytes of counts and three of
        // string header leave room for 8213; the next record repeats the flags byte and takes the
        // other 787.
        while (done < count) {
            // Dividing by the unit keeps both bytes of a wide character together: with one byte
            // left the room is 0 and a new record starts.
            size_t room = (kMaxRecordData - current.bytes.size()) / unit;
            if (room == 0) {
                flush();
                current.U8(wide ? 1 : 0);
                room = (kMaxRecordData - 1) / unit;
            }
            const size_t take = std::min(room, count - done);
            AppendCharacters(current, s, done, take, wide);
            done += take;
        }
    }
    records.back() = current.bytes;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0 && records[i].empty()) {
            continue;
        }
        Record(out, i == 0 ? 0x00FC : 0x003C, records[i]);
    }
}

// Two uses share a font record only if face, height, bold, italic and colour all agree, since a
// BIFF font record carries the colour too.
struct FontKey {
    GridFontFacts facts;
    uint16_t colour;
    bool operator<(const FontKey& o) const {
        return std::tie(facts.face, facts.heightTwips, facts.bold, facts.italic, colour) <
               std::tie(o.facts.face, o.facts.heightTwips, o.facts.bold, o.facts.italic, o.colour);
    }
};

// All the properties a cell style record is built from. A property added to the record must be
// added to the comparison as well, or different cells would share one style.
struct XfKey {
    uint16_t font;
    uint16_t format;
    uint16_t fill;  // palette index, 0 for none
    uint8_t horizontal;
    uint8_t vertical;
    bool locked;
    bool operator<(const XfKey& o) const {
        return std::tie(font, format, fill, horizontal, vertical, locked) <
               std::tie(o.font, o.format, o.fill, o.horizontal, o.vertical, o.locked);
    }
};

// Collects the shared tables while cells are written and then puts out the whole record stream.
// One builder serves one Build call, since the tables are not reset and Build expects them to
// start empty apart from the palette.
class WorkbookBuilder {
public:
    WorkbookBuilder(const GridSheet& sheet, GridFontResolver resolver, void* context)
        : sheet_(sheet), resolver_(resolver), context_(context) {
        palette_.push_back(GridRgb(0, 0, 0));
        palette_.push_back(GridRgb(255, 255, 255));
    }

    // Answers the palette index of a colour, 8 for the first entry. Black and white take 8 and 9,
    // and the 56 entries end at 63.
    uint16_t Colour(uint32_t rgb) {
        // Only red, green and blue are compared and stored, which leaves the fourth byte of each
        // palette entry 0.
        rgb &= 0xFFFFFF;
        for (size_t i = 0; i < palette_.size(); ++i) {
            if (palette_[i] == rgb) {
                return static_cast<uint16_t>(8 + i);
            }
        }
        if (palette_.size() < 56) {
            palette_.push_back(rgb);
            return static_cast<uint16_t>(8 + palette_.size() - 1);
        }
        // A full palette: the nearest colour.
        size_t best = 0;
        int64_t bestDistance = INT64_MAX;
        for (size_t i = 0; i < palette_.size(); ++i) {
            int64_t d = 0;
            // The distance is the sum of the squared differences of the three colour parts: parts
            // off by 3, 4 and 0 give 25. The lowest entry wins a tie.
            for (int shift = 0; shift < 24; shift += 8) {
                const int64_t delta = int64_t((palette_[i] >> shift) & 0xFF) - ((rgb >> shift) & 0xFF);
                d += delta * delta;
            }
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return static_cast<uint16_t>(8 + best);
    }

    GridFontFacts Facts(uint64_t font) const {
        // Without a resolver each font gets the default facts, so the export also works where no
        // font can be looked up.
        return resolver_ ? resolver_(font, context_) : GridFontFacts{};
    }

    // Record index of a font; index 4 does not exist in the format.
    uint16_t Font(const GridFontFacts& facts, uint32_t rgb) {
        const FontKey key{facts, Colour(rgb)};
        auto it = fontIndex_.find(key);
        if (it != fontIndex_.end()) {
            return it->second;
        }
        // The fifth record, position 4, gets index 5, and later ones stay one ahead of their
        // position. Build puts in four copies of the default font first, so fonts added here start
        // at index 5.
        const size_t record = fonts_.size();
        fonts_.push_back(key);
        const uint16_t index = static_cast<uint16_t>(record >= 4 ? record + 1 : record);
        fontIndex_[key] = index;
        return index;
    }

    // Answers 0, the general format, for cells that are not of the number type. Otherwise the code
    // is put together from the type: currency "$", grouping and two decimals give "$"#,##0.00 with
    // the sign in quotes.
    uint16_t Format(const GridCellType& type) {
        if (type.kind != GridCellKind::Number) {
            return 0;
        }
        std::string code;
        if ((type.style & kGridNumberCurrency) && type.currency) {
            code += '"';
            if (type.currency == '"') {
                code += "\"\"";
            } else {
                code += type.currency;
            }
            code += '"';
        }
        // Format codes in the file use a comma and a point whatever the locale, so the type's own
        // separator characters are not used.
        code += (type.style & kGridNumberGrouped) ? "#,##0" : "0";
        const int32_t decimals = std::clamp(type.decimals, 0, 15);
        if (decimals > 0) {
            code += '.';
            code.append(decimals, '0');
        }
        auto it = formatIndex_.find(code);
        if (it != formatIndex_.end()) {
            return it->second;
        }
        // Indexes below 164 belong to built-in formats. Build writes the records in the same order
        // with the same numbers.
        const uint16_t index = static_cast<uint16_t>(164 + formats_.size());
        formats_.push_back(code);
        formatIndex_[code] = index;
        return index;
    }

    uint16_t Xf(const XfKey& key) {
        auto it = xfIndex_.find(key);
        if (it != xfIndex_.end()) {
            return it->second;
        }
        // Indexes start at 16 because Build writes sixteen fixed style records ahead of these.
        const uint16_t index = static_cast<uint16_t>(16 + xfs_.size());
        xfs_.push_back(key);
        xfIndex_[key] = index;
        return index;
    }

    uint16_t String(const std::string& text) {
        // Counts each use, repeated texts included, because the string table records the total
        // uses beside the number of different strings.
        ++stringUses_;
        auto it = stringIndex_.find(text);
        if (it != stringIndex_.end()) {
            return static_cast<uint16_t>(it->second);
        }
        strings_.push_back(text);
        stringIndex_[text] = static_cast<uint32_t>(strings_.size() - 1);
        return static_cast<uint16_t>(strings_.size() - 1);
    }
    // The 16-bit answer of String would wrap after 65536 different texts, so the full index is
    // read from the map. The label record has room for 32 bits.
    uint32_t StringIndex(const std::string& text) {
        String(text);
        return stringIndex_[text];
    }

    // Turns the look of a grid cell into a style index, adding any font, colour or format not yet
    // collected. Call it only before Build writes those tables; later additions would not reach
    // the file.
    uint16_t CellXf(int32_t column, int32_t row) {
        const GridCellType type = GridEffectiveType(sheet_, column, row);
        GridFontFacts facts = Facts(GridEffectiveFont(sheet_, column, row));
        // Horizontal 0 lets the spreadsheet choose by content, and 1, 2 and 3 are left, centre and
        // right. Vertical 1 is the middle and 2 the bottom.
        uint8_t horizontal = 0;
        uint8_t vertical = 2;
        if (type.kind == GridCellKind::StaticText) {
            if (type.style & kGridTextBold) {
                facts.bold = true;
            }
            const uint32_t align = type.style & 3;
            horizontal = align == kGridTextRight ? 3 : (align == kGridTextCentre ? 2 : 1);
            if (type.style & kGridTextMiddle) {
                vertical = 1;
            }
        } else if (type.kind == GridCellKind::Number) {
            horizontal = 3;
        }
        const uint32_t back = GridEffectiveBack(sheet_, column, row);
        XfKey key{Font(facts, GridEffectiveFore(sheet_, column, row)), Format(type),
                  back == GridRgb(255, 255, 255) ? uint16_t{0} : Colour(back), horizontal,
                  vertical, GridEffectiveLocked(sheet_, column, row)};
        return Xf(key);
    }

    std::vector<uint8_t> Build(const std::string& sheetName) {
        int32_t lastColumn;
        int32_t lastRow;
        GridDataExtent(sheet_, &lastColumn, &lastRow);
        // Empty columns up to 256 are kept for their widths and headers. A column count above 256
        // is merely cut, but data beyond column 256 makes the export fail.
        lastColumn = std::max(lastColumn, std::min(sheet_.columnCount, 256));
        // The header takes the first of the 65536 rows, which leaves 65535 for the grid.
        if (lastColumn > 256 || lastRow > 65535) {
            return {};
        }
        // Font 0 is the sheet's own, black.
        const GridFontFacts defaultFacts = Facts(sheet_.defaultFont);
        // Four copies fill positions 0 to 3, below the missing index 4. Only index 0 is entered in
        // the map, so a cell in the default font and black finds it.
        for (int i = 0; i < 4; ++i) {
            fonts_.push_back(FontKey{defaultFacts, kBlack});
        }
        fontIndex_[FontKey{defaultFacts, kBlack}] = 0;

        GridByteWriter cells;
        // The header row first.
        GridFontFacts headerFacts = defaultFacts;
        headerFacts.bold = true;
        const XfKey headerKey{Font(headerFacts, sheet_.headerColors[1]), 0,
                              Colour(sheet_.headerColors[0]), 2, 1, true};
        const uint16_t headerXf = Xf(headerKey);
        for (int32_t column = 1; column <= lastColumn; ++column) {
            const std::string header = GridGetText(sheet_, column, kGridHeaderRow);
            // The header is row 0 in the file, so a grid row keeps its number there while columns
            // shift down by one. A column without header text gets its letters.
            WriteLabel(cells, 0, column - 1, headerXf, header.empty() ? GridColumnLetters(column) : header);
        }
        for (int32_t row = 1; row <= lastRow; ++row) {
            for (int32_t column = 1; column <= lastColumn; ++column) {
                const GridCell* cell = GridFindCell(sheet_, column, row);
                const GridCellType type = GridEffectiveType(sheet_, column, row);
                double value;
                // An unformatted empty cell on white is left out to keep the file small. Any other
                // empty cell needs a blank record to carry its style.
                const bool plainEmpty = type.kind == GridCellKind::Edit && !GridCellHasValue(sheet_, column, row) &&
                                        GridEffectiveBack(sheet_, column, row) == GridRgb(255, 255, 255);
                if (plainEmpty) {
                    continue;
                }
                const uint16_t xf = CellXf(column, row);
                if (type.kind == GridCellKind::Picture) {
                    WriteBlank(cells, row, column - 1, xf);
                } else if (cell && cell->value == GridValueKind::Text && cell->formula.empty()) {
                    WriteLabel(cells, row, column - 1, xf, cell->text);
                } else if (GridGetNumber(sheet_, column, row, &value)) {
                    GridByteWriter body;
                    body.U16(row);
                    body.U16(column - 1);
                    body.U16(xf);
                    body.F64(value);
                    Record(cells, 0x0203, body.bytes);
                } else {
                    WriteBlank(cells, row, column - 1, xf);
                }
            }
        }

        // All cells are collected by now, so the tables written from here on are complete. The
        // workbook part comes first and the sheet part after it.
        GridByteWriter stream;
        WriteBof(stream, 0x0005);
        Record(stream, 0x0042, {0xB0, 0x04});  // CODEPAGE 1200: strings are Unicode
        {
            GridByteWriter window;
            window.U16(0);
            window.U16(0);
            window.U16(0x4000);
            window.U16(0x2000);
            window.U16(0x0038);
            window.U16(0);
            window.U16(0);
            window.U16(1);
            window.U16(0x0258);
            Record(stream, 0x003D, window.bytes);
        }
        for (const FontKey& font : fonts_) {
            GridByteWriter body;
            // Heights are in twentieths of a point, so the limits run from 1 point to just over
            // 409.
            body.U16(static_cast<uint32_t>(std::clamp(font.facts.heightTwips, 20, 8191)));
            // Bit 0 repeats the weight for older readers.
            body.U16((font.facts.italic ? 0x0002 : 0) | (font.facts.bold ? 0x0001 : 0));
            body.U16(font.colour);
            body.U16(font.facts.bold ? 700 : 400);
            body.U16(0);
            body.U8(0);
            body.U8(0);
            body.U8(0);
            body.U8(0);
            AppendUnicodeString(body, font.facts.face.empty() ? std::string("Arial") : font.facts.face, true);
            Record(stream, 0x0031, body.bytes);
        }
        for (size_t i = 0; i < formats_.size(); ++i) {
            GridByteWriter body;
            body.U16(static_cast<uint32_t>(164 + i));
            AppendUnicodeString(body, formats_[i], false);
            Record(stream, 0x041E, body.bytes);
        }
        // Fifteen style records and the default cell record the format expects.
        for (int i = 0; i < 16; ++i) {
            GridByteWriter body;
            body.U16(0);
            body.U16(0);
            body.U16(i < 15 ? 0xFFF5 : 0x0001);
            body.U8(0x20);
            body.U8(0);
            body.U8(0);
            body.U8(i < 15 ? 0xF4 : 0);
            body.U32(0);
            body.U32(0);
            body.U16(0x20C0);
            Record(stream, 0x00E0, body.bytes);
        }
        for (const XfKey& xf : xfs_) {
            GridByteWriter body;
            body.U16(xf.font);
            body.U16(xf.format);
            body.U16(xf.locked ? 0x0001 : 0x0000);
            body.U8(xf.horizontal | (xf.vertical << 4));
            body.U8(0);
            body.U8(0);
            body.U8(0xFC);
            body.U32(0);
            // The fill pattern sits in the top six bits, and 1 means solid. Without a fill,
            // colours 64 and 65 below are the system's own.
            body.U32(xf.fill ? (1u << 26) : 0);
            body.U16((xf.fill ? xf.fill : 64) | (65 << 7));
            Record(stream, 0x00E0, body.bytes);
        }
        Record(stream, 0x0293, {0x00, 0x80, 0x00, 0xFF});  // the Normal style
        {
            GridByteWriter body;
            body.U16(56);
            // The record always lists 56 colours, with white in the unused places.
            for (size_t i = 0; i < 56; ++i) {
                const uint32_t rgb = i < palette_.size() ? palette_[i] : GridRgb(255, 255, 255);
                body.U32(rgb);
            }
            Record(stream, 0x0092, body.bytes);
        }
        size_t boundSheetOffset;
        {
            GridByteWriter body;
            // Holds the place of the sheet's position in the stream, which is not known until the
            // string table is written.
            body.U32(0);
            body.U8(0);
            body.U8(0);
            AppendUnicodeString(body, sheetName, true);
            // The 4 skips the record's id and length, so this is where the position field itself
            // begins.
            boundSheetOffset = stream.bytes.size() + 4;
            Record(stream, 0x0085, body.bytes);
        }
        WriteSharedStrings(stream, strings_, stringUses_);
        Record(stream, 0x000A, {});

        // The workbook part has just ended, so the current size is where the sheet's BOF record
        // starts, and that is what the field must hold.
        stream.PatchU32(boundSheetOffset, static_cast<uint32_t>(stream.bytes.size()));
        WriteBof(stream, 0x0010);
        Record(stream, 0x0055, {8, 0});  // DEFCOLWIDTH
        for (int32_t column = 1; column <= lastColumn; ++column) {
            GridByteWriter body;
            const int32_t width = GridColumnWidth(sheet_, column);
            body.U16(column - 1);
            body.U16(column - 1);
            // Column widths are in 1/256 of a character, taken here as 7 pixels: 70 pixels give
            // 2560, ten characters. The cap is 255 characters.
            body.U16(static_cast<uint32_t>(std::min(255 * 256, width * 256 / 7)));
            body.U16(15);
            body.U16(GridColumnHidden(sheet_, column) || width == 0 ? 1 : 0);
            body.U16(0);
            Record(stream, 0x007D, body.bytes);
        }
        {
            GridByteWriter body;
            body.U32(0);
            // The ends given here are one past the last row and column. Rows count from the header
            // at 0, so lastRow + 1 is the end.
            body.U32(static_cast<uint32_t>(lastRow + 1));
            body.U16(0);
            body.U16(static_cast<uint32_t>(lastColumn));
            body.U16(0);
            Record(stream, 0x0200, body.bytes);
        }
        for (const auto& [row, info] : sheet_.rowInfo) {
            // Only rows with a height of their own get a record, and none beyond the exported
            // rows.
            if (row < 1 || row > lastRow || info.height <= 0) {
                continue;
            }
            GridByteWriter body;
            body.U16(row);
            body.U16(0);
            body.U16(static_cast<uint32_t>(lastColumn));
            // At 96 dots per inch a pixel is 15 twips, so 20 pixels become 300 twips, or 15
            // points.
            body.U16(static_cast<uint32_t>(std::min(info.height * 15, 8190)));
            body.U16(0);
            body.U16(0);
            body.U16(0x0140);
            body.U16(0x000F);
            Record(stream, 0x0208, body.bytes);
        }
        // The cell records were written row by row and column by column, in the order the sheet
        // part needs them.
        stream.Raw(cells.bytes.data(), cells.bytes.size());
        {
            GridByteWriter body;
            body.U16(0x06B6);
            body.U16(0);
            body.U16(0);
            body.U32(64);
            body.U16(0);
            body.U16(0);
            body.U32(0);
            Record(stream, 0x023E, body.bytes);
        }
        Record(stream, 0x000A, {});
        return stream.bytes;
    }

private:
    static void WriteBof(GridByteWriter& out, uint16_t kind) {
        GridByteWriter body;
        body.U16(0x0600);
        body.U16(kind);
        body.U16(0x0DBB);
        body.U16(0x07CC);
        body.U32(0);
        body.U32(6);
        Record(out, 0x0809, body.bytes);
    }

    void WriteLabel(GridByteWriter& out, int32_t row, int32_t column, uint16_t xf,
                    const std::string& text) {
        GridByteWriter body;
        body.U16(row);
        body.U16(column);
        body.U16(xf);
        // Looking up the index also enters the text into the string table and counts the use, so
        // labels must be written before WriteSharedStrings runs.
        body.U32(StringIndex(text));
        Record(out, 0x00FD, body.bytes);
    }

    static void WriteBlank(GridByteWriter& out, int32_t row, int32_t column, uint16_t xf) {
        GridByteWriter body;
        body.U16(row);
        body.U16(column);
        body.U16(xf);
        Record(out, 0x0201, body.bytes);
    }

    const GridSheet& sheet_;
    GridFontResolver resolver_;
    void* context_;
    std::vector<uint32_t> palette_;
    std::vector<FontKey> fonts_;
    std::map<FontKey, uint16_t> fontIndex_;
    std::vector<std::string> formats_;
    std::map<std::string, uint16_t> formatIndex_;
    std::vector<XfKey> xfs_;
    std::map<XfKey, uint16_t> xfIndex_;
    std::vector<std::string> strings_;
    std::map<std::string, uint32_t> stringIndex_;
    uint32_t stringUses_ = 0;
};

// Writes the low byte first, as the compound file wants it. The buffer must already reach past the
// position.
void PutU16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    PutU16(b, at, v);
    PutU16(b, at + 2, v >> 16);
}

// Fills one 128-byte entry of a zeroed directory sector. The name is stored as UTF-16 and its
// length counts bytes with the terminator: "Workbook" gives 18. Both sibling links stay empty, as
// the root has a single child.
void PutDirectoryEntry(std::vector<uint8_t>& b, size_t at, const char* name, uint8_t kind,
                       uint32_t child, uint32_t start, uint32_t size) {
    size_t length = 0;
    for (; name[length]; ++length) {
        PutU16(b, at + 2 * length, static_cast<uint8_t>(name[length]));
    }
    PutU16(b, at + 64, static_cast<uint32_t>((length + 1) * 2));
    b[at + 66] = kind;
    b[at + 67] = 1;  // black
    PutU32(b, at + 68, kNoStream);
    PutU32(b, at + 72, kNoStream);
    PutU32(b, at + 76, child);
    PutU32(b, at + 116, start);
    PutU32(b, at + 120, size);
}

// One "Workbook" stream in a version 3 compound file: the stream's sectors,
// one directory sector, then the allocation table.
std::vector<uint8_t> WrapWorkbook(std::vector<uint8_t> workbook) {
    // Padding a short workbook to 4096 bytes keeps it in ordinary sectors, so no mini stream has
    // to be built. The zeros follow the last record and count in the stream size.
    if (workbook.size() < kMiniStreamCutoff) {
        workbook.resize(kMiniStreamCutoff, 0);
    }
    const uint32_t streamSize = static_cast<uint32_t>(workbook.size());
    const uint32_t streamSectors = (streamSize + kSectorSize - 1) / kSectorSize;
    uint32_t fatSectors = 1;
    // The table must also cover the directory sector and its own sectors, so it grows until it
    // fits. One table sector holds 128 entries: 126 stream sectors need one, 127 need two.
    while (uint64_t{streamSectors} + 1 + fatSectors > uint64_t{fatSectors} * (kSectorSize / 4)) {
        ++fatSectors;
    }
    // The header has room for 109 table sectors. That allows 13842 stream sectors, about 7 million
    // bytes; a larger workbook is refused with an empty result.
    if (fatSectors > 109) {
        return {};
    }
    const uint32_t directorySector = streamSectors;
    const uint32_t totalSectors = streamSectors + 1 + fatSectors;
    // The header fills the first 512 bytes, so sector n begins at 512 * (n + 1).
    std::vector<uint8_t> file(kSectorSize * (size_t{totalSectors} + 1), 0);
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature, signature + 8, file.begin());
    PutU16(file, 24, 0x003E);
    PutU16(file, 26, 0x0003);
    PutU16(file, 28, 0xFFFE);
    PutU16(file, 30, 9);
    PutU16(file, 32, 6);
    PutU32(file, 44, fatSectors);
    PutU32(file, 48, directorySector);
    PutU32(file, 56, static_cast<uint32_t>(kMiniStreamCutoff));
    // No mini stream table and no further list of table sectors exist, so both chains end at once.
    PutU32(file, 60, kEndOfChain);
    PutU32(file, 68, kEndOfChain);
    for (uint32_t i = 0; i < 109; ++i) {
        PutU32(file, 76 + 4 * i, i < fatSectors ? directorySector + 1 + i : kFreeSector);
    }
    std::copy(workbook.begin(), workbook.end(), file.begin() + kSectorSize);
    const size_t directory = kSectorSize * (size_t{directorySector} + 1);
    PutDirectoryEntry(file, directory, "Root Entry", 5, 1, kEndOfChain, 0);
    PutDirectoryEntry(file, directory + 128, "Workbook", 2, kNoStream, 0, streamSize);
    // The directory sector holds four entries; the two unused ones still need empty links, as 0
    // would point at the root.
    for (int i = 2; i < 4; ++i) {
        PutU32(file, directory + 128 * i + 68, kNoStream);
        PutU32(file, directory + 128 * i + 72, kNoStream);
        PutU32(file, directory + 128 * i + 76, kNoStream);
    }
    const size_t fat = directory + kSectorSize;
    for (uint32_t i = 0; i < fatSectors * (kSectorSize / 4); ++i) {
        uint32_t entry = kFreeSector;
        // For a stream of 8 sectors, entries 0 to 6 point to the next one, 7 ends the stream, 8
        // ends the directory, 9 marks the table itself and the rest are free.
        if (i + 1 < streamSectors) {
            entry = i + 1;
        } else if (i + 1 == streamSectors || i == directorySector) {
            entry = kEndOfChain;
        } else if (i > directorySector && i < totalSectors) {
            entry = kFatSector;
        }
        PutU32(file, fat + 4 * i, entry);
    }
    return file;
}

}  // namespace

// Makes a name Excel accepts: at most 31 characters, with forbidden ones turned into underscores,
// so "Q1/Q2" becomes "Q1_Q2". An empty name becomes "Sheet1".
std::string ExcelSheetName(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (out.size() == 31) {
            break;
        }
        const bool banned = c == ':' || c == '\\' || c == '/' || c == '?' || c == '*' || c == '[' ||
                            c == ']' || static_cast<uint8_t>(c) < 0x20;
        out.push_back(banned ? '_' : c);
    }
    // A name may not start or end with an apostrophe.
    if (!out.empty() && out.front() == '\'') out.front() = '_';
    // This comes after the cut to 31 characters, so an apostrophe that the cut leaves at the end
    // is replaced too.
    if (!out.empty() && out.back() == '\'') out.back() = '_';
    return out.empty() ? std::string("Sheet1") : out;
}

std::vector<uint8_t> ExportGridExcel(const GridSheet& sheet, const std::string& sheetName,
                                     GridFontResolver fonts, void* fontContext) {
    WorkbookBuilder builder(sheet, fonts, fontContext);
    std::vector<uint8_t> workbook = builder.Build(ExcelSheetName(sheetName));
    // Build answers empty when the sheet is too large. Without this test WrapWorkbook would pad
    // the empty stream and produce a file with no workbook in it.
    if (workbook.empty()) {
        return {};
    }
    return WrapWorkbook(std::move(workbook));
}
