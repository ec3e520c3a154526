/*
 * Checks the section that follows the End tag of an exchange file, and the reply that is written
 * back in the same format. Reading leaves rows, font and colours in LastSectionRead, while
 * options, roofing area and board lengths go to globals, unless KeepEditedOptions holds them back.
 * Damage in the section ends the section but not the read. For writing, HandReply lays out the
 * expected bytes on its own, and the reply is compared with them, read back in and written to
 * disk.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/exchange/exchange_section.h"
#include "estimator/records/setup_values.h"
#include "support/estimator_exchange.h"
#include "support/temp_dir.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char kFace[] = "Tahoma";

// A LOGFONT of 60 bytes: height, then the face at 28.
std::string FontBytes(int32_t height, const char* face)
{
    // Starting from zeros ends the face by itself, as long as it is shorter than the 32 bytes
    // between offset 28 and the end.
    std::string font(60, '\0');
    std::memcpy(&font[0], &height, 4);
    std::memcpy(&font[28], face, std::strlen(face));
    return font;
}

void AppendRow(ExchangeBytes& b, const std::string& text, float cost)
{
    b.i16(853).text(text).f32(cost);
}

// The record takes 109 bytes: 2 for the tag, 7 options, 4 for the area, 60 for the font and 36 for
// six colours of three shorts. The options count up from first and the colour shorts from
// colorBase, so a value read from the wrong place shows.
void AppendOptions(ExchangeBytes& b, uint8_t first, float area, const std::string& font, uint16_t colorBase)
{
    b.i16(854);
    for (int i = 0; i < 7; ++i)
        b.u8(static_cast<uint8_t>(first + i));
    b.f32(area).raw(font);
    for (int i = 0; i < 18; ++i)
        b.i16(static_cast<int16_t>(colorBase + i));
}

// The file order is rafters, joists, scrap, gable studs, deck flooring. With its tag the record
// takes 22 bytes.
void AppendLengths(ExchangeBytes& b, const float lengths[5])
{
    b.i16(855);
    for (int i = 0; i < 5; ++i)
        b.f32(lengths[i]);
}

class SectionTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        std::memcpy(savedOptions_, Options(), sizeof savedOptions_);
        // Reading a section writes straight into the area and the board lengths, which outlive a
        // test, so TearDown puts both back.
        savedArea_ = AreaPerRoofingSquare;
        std::memcpy(savedLengths_, BoardPurchasingLengths, sizeof savedLengths_);
        KeepEditedOptions = false;
        SectionRowsLoaded = SectionSheetLoaded = false;
    }
    void TearDown() override
    {
        uint8_t* const* o = Options();
        for (int i = 0; i < 7; ++i)
            *o[i] = savedOptions_[i];
        AreaPerRoofingSquare = savedArea_;
        std::memcpy(BoardPurchasingLengths, savedLengths_, sizeof savedLengths_);
        KeepEditedOptions = false;
        EstimateTest::TearDown();
    }
    static uint8_t* const* Options()
    {
        // The order is that of the seven option bytes in record 854.
        static uint8_t* const options[7] = {
            &ExcludeOpeningsFromDryWall,      &ExcludeOpeningsFromInsulation, &ExcludeOpeningsFromWallMaterial,
            &ExcludeBaseTrimFromWallMaterial, &ExcludeFloorCutouts,           &ExcludeDeckCutouts,
            &CalculateRoofingSquares,
        };
        return options;
    }
    // The design's records, End, then the section bytes.
    bool ReadSection(const ExchangeBytes& section, int32_t version = 9000)
    {
        ExchangeBytes b;
        AppendEstimatorHeader(b, 11, version);
        AppendEstimatorSettings(b, version);
        AppendEmptyNewerBlocks(b, version);
        AppendLayer(b, "First Floor", 1, 1, 96);
        AppendLayer(b, "Second Floor", 1, 0, 96);
        AppendLayer(b, "Third Floor", 1, 0, 96);
        b.i16(500);
        // The section has to start right behind the End tag, with nothing in between.
        b.append(section);
        return Read(b.bytes());
    }

private:
    uint8_t savedOptions_[7] = {};
    float savedArea_ = 0;
    float savedLengths_[BoardKindCount] = {};
};

TEST_F(SectionTest, TheSectionRestoresRowsOptionsFontColoursAndLengths)
{
    const float lengths[5] = {120, 144, 168, 192, 216};
    ExchangeBytes s;
    // The number behind a 600 does not limit what is read: neither 400 here nor the 1 below is the
    // true size, and both rows must arrive.
    s.i16(600).i32(400);
    AppendRow(s, "Studs 2x4", 3.25f);
    s.i16(600).i32(1);
    AppendRow(s, "Nails", 0.0f);
    AppendOptions(s, 1, 1116.0f, FontBytes(-13, kFace), 10);
    AppendLengths(s, lengths);
    s.i16(601);
    ASSERT_TRUE(ReadSection(s));
    const SectionRead& r = LastSectionRead;
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_STREQ(r.rows[0].description, "Studs 2x4");
    // Costs are floats in the file and doubles in the row. 3.25 is exact in both, so the values
    // can be compared as doubles.
    EXPECT_DOUBLE_EQ(r.rows[0].unitCost, 3.25);
    EXPECT_STREQ(r.rows[1].description, "Nails");
    EXPECT_EQ(ExcludeOpeningsFromDryWall, 1);
    EXPECT_EQ(ExcludeOpeningsFromInsulation, 2);
    EXPECT_EQ(ExcludeOpeningsFromWallMaterial, 3);
    EXPECT_EQ(ExcludeBaseTrimFromWallMaterial, 4);
    EXPECT_EQ(ExcludeFloorCutouts, 5);
    EXPECT_EQ(ExcludeDeckCutouts, 6);
    EXPECT_EQ(CalculateRoofingSquares, 7);
    EXPECT_FLOAT_EQ(AreaPerRoofingSquare, 1116.0f);
    EXPECT_TRUE(r.fontRead);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.font), 60), FontBytes(-13, kFace));
    EXPECT_EQ(r.colors[0].red, 10);
    // The last of the eighteen colour shorts: 10 + 17 = 27.
    EXPECT_EQ(r.colors[5].blue, 27);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardRoofRafters], 120);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardJoists], 144);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardScrap], 168);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardGableStuds], 192);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardDeckFlooring], 216);
}

TEST_F(SectionTest, KeepEditedOptionsTakesOnlyTheFontAndTheRows)
{
    // These differ from the values set below, so a length or option taken by mistake would show.
    // The section also has no 600 or 601 around it, and its records are read all the same.
    const float lengths[5] = {1, 2, 3, 4, 5};
    ExchangeBytes s;
    AppendRow(s, "Row", 1.5f);
    AppendOptions(s, 1, 500.0f, FontBytes(-20, "Arial"), 0);
    AppendLengths(s, lengths);
    KeepEditedOptions = true;
    ExcludeDeckCutouts = 0;
    AreaPerRoofingSquare = 1200.0f;
    BoardPurchasingLengths[BoardJoists] = 96.0f;
    ASSERT_TRUE(ReadSection(s));
    EXPECT_EQ(ExcludeDeckCutouts, 0);
    EXPECT_FLOAT_EQ(AreaPerRoofingSquare, 1200.0f);
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardJoists], 96.0f);
    EXPECT_TRUE(LastSectionRead.fontRead);
    EXPECT_EQ(LastSectionRead.rows.size(), 1u);
}

// Values no sheet or board could have are not taken; a font's face is
// ended inside its field.
TEST_F(SectionTest, UnusableAreaLengthsAndFontsKeepTheCurrentValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Four unusable lengths and a good one: each is judged by itself, so 144 is taken although the
    // others are refused.
    const float lengths[5] = {0.0f, -96.0f, nan, inf, 144.0f};
    for (float area : {0.0f, -1200.0f, nan, inf}) {
        AreaPerRoofingSquare = 1200.0f;
        for (float& l : BoardPurchasingLengths)
            l = 96.0f;
        ExchangeBytes s;
        // INT32_MIN has no positive counterpart in 32 bits. A font with this height is not taken.
        AppendOptions(s, 0, area, FontBytes(INT32_MIN, "Arial"), 0);
        AppendLengths(s, lengths);
        ASSERT_TRUE(ReadSection(s));
        EXPECT_FLOAT_EQ(AreaPerRoofingSquare, 1200.0f) << area;
        EXPECT_FALSE(LastSectionRead.fontRead);
        for (BoardKind k : {BoardRoofRafters, BoardJoists, BoardScrap, BoardGableStuds})
            EXPECT_FLOAT_EQ(BoardPurchasingLengths[k], 96.0f) << k;
        EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardDeckFlooring], 144.0f);
    }
    ExchangeBytes s;
    std::string font = FontBytes(-12, "");
    // Fills the face up to the last byte of the font with no terminator. Byte 59 must come back as
    // zero, which leaves 31 characters.
    std::memset(&font[28], 'F', 32);
    AppendOptions(s, 0, 1200.0f, font, 0);
    ASSERT_TRUE(ReadSection(s));
    ASSERT_TRUE(LastSectionRead.fontRead);
    EXPECT_EQ(LastSectionRead.font[59], 0);
}

TEST_F(SectionTest, SheetsFramingItemsAndUnknownTagsArePassedOver)
{
    const float lengths[5] = {100, 100, 100, 100, 100};
    ExchangeBytes s;
    s.i16(77);                                   // unknown: two bytes
    // A sheet of five bytes brings its own font, 36 more bytes and then the area, which comes last
    // here but before the font in record 854. The 900 must reach AreaPerRoofingSquare.
    s.i16(600).i32(9).i16(851).i16(800).i32(5).raw("SHEET");
    s.raw(FontBytes(-15, "Verdana")).zeros(36).f32(900.0f);
    s.i16(600).i32(9).i16(851).i16(801);         // a foreign sheet
    // Each item is a 702 and 200 bytes. The list has no count: it ends at the first other short,
    // here the 853 of the row, which must still be treated as a tag or the row would be lost.
    s.i16(852).i16(702).zeros(200).i16(702).zeros(200);
    AppendRow(s, "After the items", 2.0f);       // the short ending the items
    s.i16(600).i32(4).i16(4242);                 // a sub-tag of no meaning
    // A 601 does not end the reading, since the lengths behind these two are still taken.
    s.i16(601).i16(601);
    AppendLengths(s, lengths);                   // no 601 at the end
    ASSERT_TRUE(ReadSection(s));
    const SectionRead& r = LastSectionRead;
    EXPECT_EQ(r.sheetSize, 5u);
    EXPECT_EQ(r.unrecognizedTokens, 1);
    ASSERT_EQ(NotedBoxes().size(), 1u);
    EXPECT_EQ(NotedBoxes()[0].text, "Unrecognized token");
    EXPECT_EQ(NotedBoxes()[0].caption, "TEST");
    EXPECT_EQ(r.framingItems, 2);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_STREQ(r.rows[0].description, "After the items");
    EXPECT_FLOAT_EQ(AreaPerRoofingSquare, 900.0f);
    EXPECT_TRUE(r.lengthsRead);
}

// The section ends where its bytes do: a record cut short or with a length
// beyond the file is dropped, the design and the whole records before it stay.
TEST_F(SectionTest, DamagedRecordsEndTheSectionAndKeepTheDesign)
{
    struct Case {
        const char* what;
        ExchangeBytes tail;
    };
    // The order matters: the checks after the loop look at what the last case left in
    // LastSectionRead.
    std::vector<Case> cases(5);
    cases[0].what = "row length beyond the file";
    cases[0].tail.i16(853).i32(0x7FFFFFF0).raw("abc");
    cases[1].what = "sheet size beyond the file";
    cases[1].tail.i16(851).i16(800).i32(0x7FFFFFF0).zeros(8);
    cases[2].what = "cut options";
    // Only 20 of the 107 bytes that follow the tag of an options record.
    cases[2].tail.i16(854).zeros(20);
    cases[3].what = "items at the end";
    cases[3].tail.i16(852).i16(702).zeros(200).i16(702);
    cases[4].what = "negative row length";
    // A negative length counts as an empty text with no bytes of its own, so the next four bytes
    // are the cost, 4.0, and the row is kept.
    cases[4].tail.i16(853).i32(-5).f32(4.0f);
    for (const Case& c : cases) {
        ExchangeBytes s;
        AppendRow(s, "Whole", 1.0f);
        s.append(c.tail);
        // The read succeeds in each case, as the design was complete before the damage.
        ASSERT_TRUE(ReadSection(s)) << c.what;
        ASSERT_FALSE(LastSectionRead.rows.empty()) << c.what;
        EXPECT_STREQ(LastSectionRead.rows[0].description, "Whole") << c.what;
        EXPECT_NE(FindEstimateFloor(document, kFirstFloor), nullptr);
    }
    // A row without a description is still a row, empty.
    ASSERT_EQ(LastSectionRead.rows.size(), 2u);
    EXPECT_STREQ(LastSectionRead.rows[1].description, "");
    EXPECT_DOUBLE_EQ(LastSectionRead.rows[1].unitCost, 4.0);
}

TEST_F(SectionTest, LongDescriptionsKeep511Bytes)
{
    ExchangeBytes s;
    // The 89 bytes beyond the first 511 must be consumed too, or the row after this one would not
    // be found.
    AppendRow(s, std::string(600, 'd'), 9.0f);
    AppendRow(s, "next", 1.0f);
    ASSERT_TRUE(ReadSection(s));
    ASSERT_EQ(LastSectionRead.rows.size(), 2u);
    EXPECT_EQ(std::strlen(LastSectionRead.rows[0].description), 511u);
    EXPECT_STREQ(LastSectionRead.rows[1].description, "next");
}

SectionCostRow Row(const char* text, double cost)
{
    SectionCostRow r = {};
    std::snprintf(r.description, sizeof r.description, "%s", text);
    r.unitCost = cost;
    return r;
}

SectionValues HandValues()
{
    SectionValues v = {};
    for (int i = 0; i < 7; ++i)
        v.options[i] = static_cast<uint8_t>(i % 2);
    v.areaPerRoofingSquare = 1200.0f;
    const std::string font = FontBytes(-11, "Arial");
    std::memcpy(v.font, font.data(), 60);
    for (int i = 0; i < 6; ++i)
        v.colors[i] = {static_cast<uint16_t>(i), static_cast<uint16_t>(100 + i), static_cast<uint16_t>(200 + i)};
    const float lengths[5] = {96, 120, 144, 168, 192};
    std::memcpy(v.lengths, lengths, sizeof lengths);
    return v;
}

// The reply by hand: header, End, the section and its size.
std::string HandReply(int32_t version, int16_t word, const std::vector<std::pair<std::string, float>>& rows)
{
    ExchangeBytes b;
    // Mark, version, word and End make 12 bytes, the offset at which the section starts in a
    // reply.
    b.i32(102).i32(version).i16(word).i16(500);
    ExchangeBytes body;
    for (const auto& r : rows)
        AppendRow(body, r.first, r.second);
    const SectionValues v = HandValues();
    ExchangeBytes o;
    o.i16(854).raw(std::string(reinterpret_cast<const char*>(v.options), 7)).f32(1200.0f);
    o.raw(std::string(reinterpret_cast<const char*>(v.font), 60));
    for (const Rgb16& c : v.colors)
        o.i16(static_cast<int16_t>(c.red)).i16(static_cast<int16_t>(c.green)).i16(static_cast<int16_t>(c.blue));
    AppendLengths(o, v.lengths);
    const std::string section = body.bytes() + o.bytes();
    // The size covers the rows and the two fixed records, but not the 600, the size itself or the
    // closing 601.
    b.i16(600).i32(static_cast<int32_t>(section.size())).raw(section).i16(601);
    return b.bytes();
}

TEST_F(SectionTest, TheReplyIsLaidOutByteByByte)
{
    ExchangeFileVersion = 14200;
    ExchangeHeaderWord = 7;
    // Rows without a description or with a negative cost are left out of the reply. A cost of zero
    // is a valid price, so "Free" stays.
    const std::vector<SectionCostRow> rows = {Row("Drywall sheet", 12.5), Row("", 3.0), Row("Unpriced", -1.0),
                                              Row("Free", 0.0)};
    const std::vector<uint8_t> reply = BuildExchangeReply(rows.data(), rows.size(), HandValues());
    const std::string expected = HandReply(14200, 7, {{"Drywall sheet", 12.5f}, {"Free", 0.0f}});
    EXPECT_EQ(std::string(reply.begin(), reply.end()), expected);

    // An empty list: the size is the two fixed blocks.
    ExchangeFileVersion = 0;
    const std::vector<uint8_t> empty = BuildExchangeReply(nullptr, 0, HandValues());
    // The fixed records take 109 + 22 = 131 bytes, so a reply without rows has 151. The size field
    // stands at offset 14, behind the 12 leading bytes and the 600.
    ASSERT_EQ(empty.size(), 4u + 4 + 2 + 2 + 2 + 4 + 131 + 2);
    int32_t version = 0;
    int32_t size = 0;
    std::memcpy(&version, &empty[4], 4);
    std::memcpy(&size, &empty[14], 4);
    EXPECT_EQ(version, 5000);
    EXPECT_EQ(size, 131);
    EXPECT_EQ(std::string(empty.begin(), empty.end()), HandReply(5000, 7, {}));
}

// What the reply holds reads back as it was written, after the records of
// the next file.
TEST_F(SectionTest, TheReplysSectionReadsBack)
{
    const std::vector<SectionCostRow> rows = {Row("Concrete", 105.75), Row("Rebar", 0.5)};
    const std::vector<uint8_t> reply = BuildExchangeReply(rows.data(), rows.size(), HandValues());
    ExchangeBytes section;
    // Drops the reply's mark, version, word and End, because ReadSection writes a header and an
    // End of its own.
    section.raw(std::string(reply.begin() + 12, reply.end()));
    ASSERT_TRUE(ReadSection(section));
    const SectionRead& r = LastSectionRead;
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_STREQ(r.rows[0].description, "Concrete");
    EXPECT_DOUBLE_EQ(r.rows[0].unitCost, 105.75);
    const SectionValues now = CurrentSectionValues();
    const SectionValues hand = HandValues();
    EXPECT_EQ(std::memcmp(now.options, hand.options, 7), 0);
    EXPECT_EQ(std::memcmp(now.lengths, hand.lengths, sizeof hand.lengths), 0);
    EXPECT_EQ(std::memcmp(r.font, hand.font, 60), 0);
    EXPECT_EQ(std::memcmp(r.colors, hand.colors, sizeof hand.colors), 0);
}

TEST_F(SectionTest, WritingOverALongerFileLeavesItsTail)
{
    TempDir dir;
    const std::string path = dir.file("Data.QXF");
    const std::string old(2000, 'x');
    ASSERT_TRUE(WriteWholeFile(path, old));
    SaveFailed = false;
    ASSERT_TRUE(WriteExchangeFile(path.c_str()));
    EXPECT_FALSE(SaveFailed);
    const std::string now = ReadWholeFile(path);
    // The file is written from its start and not shortened: the reply covers the first bytes and
    // the rest of the 2000 stay as they were.
    ASSERT_EQ(now.size(), old.size());
    int32_t mark = 0;
    std::memcpy(&mark, now.data(), 4);
    EXPECT_EQ(mark, 102);
    EXPECT_EQ(now.back(), 'x');

    // A new file is made; a folder that does not exist gives the box.
    const std::string fresh = dir.file("New.QXF");
    ASSERT_TRUE(WriteExchangeFile(fresh.c_str()));
    // No rows are loaded, so the new file has just the 151 bytes of an empty reply.
    EXPECT_EQ(ReadWholeFile(fresh).size(), 12u + 6 + 131 + 2);
    EXPECT_FALSE(WriteExchangeFile(dir.file("missing/Data.QXF").c_str()));
    EXPECT_TRUE(SaveFailed);
    // Exactly one box also shows that the two successful writes raised none.
    ASSERT_EQ(NotedBoxes().size(), 1u);
    EXPECT_EQ(NotedBoxes()[0].caption, "Plug-In File Error");
}

} // namespace
