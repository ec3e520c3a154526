/*
 * Checks the text and counting helpers behind the estimate sheet: overview row counts, lengths and
 * size pairs, rounded row numbers, and translated format strings. The fixture points the global
 * length formatter at the estimate's codes, so the tests can take their expected text from
 * FormatLength instead of spelling it out. Schedules, the language and the translation table are
 * globals too, so tests that change them put them back. Output buffers often start as "keep" or
 * '#' to show when a helper must leave memory alone.
 */
#include "estimator/estimate_fixture.h"

#include "base/language.h"
#include "base/measure_format.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "support/exchange_bytes.h"

#include <cstring>

namespace {

class EstimateTextTest : public EstimateTest {
protected:
    // The base SetUp runs first and the base TearDown last, so the schedules are freed while the
    // base fixture's state still stands.
    void SetUp() override
    {
        EstimateTest::SetUp();
        LengthFormatSource = EstimateLengthFormatCodes;
    }
    void TearDown() override
    {
        FreeSchedules();
        LengthFormatSource = nullptr;
        EstimateTest::TearDown();
    }
    // Appends n fresh rows to the schedule with this code. BuildScheduleList must have run, since
    // the schedule is looked up rather than created.
    void Rows(int16_t code, int n)
    {
        Schedule* s = FindSchedule(code);
        for (int i = 0; i < n; ++i)
            AppendEstimateRow(NewEstimateRow(), s);
    }
};

// An empty overview counts 1. In the cases whose sums are written out, a schedule of n rows adds n
// + 3, and a category adds 2 more once, however many of its schedules have rows; landscape adds no
// such 2. Window and door with one row each thus give 1 + 4 + 4 + 2 = 11.
TEST_F(EstimateTextTest, OverviewCountsHeadingsRowsAndGaps)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, int>> rows;
        int32_t count;
    };
    const Case cases[] = {
        {"no rows", {}, 1},
        {"floor rows and dry wall", {{kSquareFootageSchedule, 3}, {kDryWallSchedule, 1}}, 16},
        {"landscape alone has no gap after it", {{kLotSchedule, 1}, {kFenceSchedule, 2}}, 1 + 4 + 5},
        {"two schedules of one category share the heading", {{kWindowSchedule, 1}, {kDoorSchedule, 1}}, 1 + 4 + 4 + 2},
        {"a category after empty ones", {{kHvacComponentSchedule, 2}}, 1 + 5 + 2},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, because the expected counts cover that case's rows alone.
        BuildScheduleList();
        for (const auto& [code, n] : c.rows)
            Rows(code, n);
        CountOverviewSheetRows();
        EXPECT_EQ(SheetRowCount, c.count) << c.what;
    }
    // With no schedule list at all the count is the same 1 as for a list without rows.
    FreeSchedules();
    CountOverviewSheetRows();
    EXPECT_EQ(SheetRowCount, 1);
}

TEST_F(EstimateTextTest, LengthsAndSizesThroughTheLengthFormatter)
{
    char expected[64] = "";
    FormatLength(30.0f, expected);
    char text[300] = "keep";
    // Without settings the call writes nothing, not even an empty string, so the old text
    // survives.
    FormatEstimateLength(30.0f, text, nullptr);
    EXPECT_STREQ(text, "keep");
    FormatEstimateLength(30.0f, text, document->settings);
    EXPECT_STREQ(text, expected);
    char second[64] = "";
    FormatLength(6.0f, second);
    // The buffer still holds the first length here; the pair has to replace it, not be appended to
    // it.
    FormatSizePair(30.0f, 6.0f, text, document->settings);
    EXPECT_EQ(std::string(text), std::string(expected) + " x " + second);
    std::strcpy(text, "keep");
    FormatSizePair(30.0f, 6.0f, text, nullptr);
    EXPECT_STREQ(text, "keep");
}

// The stored size is in drawing units, 72 to the drawing inch. Only the text is scaled: at scale
// 36 the width 216 reads as 216 / 72 * 36 = 108 in, at 96 as 288 in, while w and h come back as
// 216 and 576 both times.
TEST_F(EstimateTextTest, OpeningSizeHandsBackRawDrawingUnits)
{
    struct OpeningBlock opening {};
    const float width = 216.0f;
    const float height = 576.0f;
    // Copied as raw bytes so that the slot keeps the float's bit pattern; an assignment could
    // convert the value.
    std::memcpy(&opening.values[1], &width, 4);
    std::memcpy(&opening.values[2], &height, 4);
    for (float scale : {36.0f, 96.0f}) {
        SetSettingsFloat(document->settings, kDrawingScaleAt, scale);
        float w = 0, h = 0;
        char text[300] = "";
        FormatOpeningSize(&opening, &w, &h, text, document->settings);
        EXPECT_FLOAT_EQ(w, 216.0f);
        EXPECT_FLOAT_EQ(h, 576.0f);
        char a[64] = "", b[64] = "";
        FormatLength(216.0f / 72.0f * scale, a);
        FormatLength(576.0f / 72.0f * scale, b);
        EXPECT_EQ(std::string(text), std::string(a) + " x " + b);
    }
    float w = -1, h = -1;
    char text[300] = "keep";
    // A null output pointer or a null opening stops the call before it writes anything: w stays -1
    // and the text stays "keep".
    FormatOpeningSize(&opening, &w, nullptr, text, document->settings);
    FormatOpeningSize(nullptr, &w, &h, text, document->settings);
    EXPECT_FLOAT_EQ(w, -1);
    EXPECT_STREQ(text, "keep");
}

// The value is scaled by its decimals, rounded, then printed. 0.125 with two decimals becomes
// 12.5, then 13, so "0.13"; rounding halves to even would give "0.12", and "4" for 4.5.
TEST_F(EstimateTextTest, RowNumbersRoundHalvesAwayFromZeroEverywhere)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {4.5, 0, "5"},     {5.5, 0, "6"},   {-4.5, 0, "-5"},  {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},  // scaled in doubles: 267.5
        {9.995, 2, "9.99"},  // scaled: 999.4999...
        {99.5, 0, "100"},  {0.0, 1, "0.0"},  {-0.04, 1, "0.0"},  // no "-0.0"
        {1234567.25, 1, "1234567.3"}, {3.0, 3, "3.000"},
    };
    for (const Case& c : cases) {
        char text[64] = "";
        FormatRowNumber(c.value, c.decimals, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.value << " " << c.decimals;
    }
}

TEST_F(EstimateTextTest, TranslatedFormatsOnlyWithTheSameConversions)
{
    const char* english = "%0.0f Boards (%s)";
    // Compares pointers, not characters: with no translation the caller gets its own string back,
    // and null stays null.
    EXPECT_EQ(TranslateFormat(english), english);
    EXPECT_EQ(TranslateFormat(nullptr), nullptr);
    struct Case {
        const char* english;
        const char* translated;
        bool taken;
    };
    // The arguments passed to a format are fixed by the English text, so a translation with other
    // conversions would read them wrongly. Precision may differ, and %% takes no argument, which
    // is why the first case is accepted.
    const Case cases[] = {
        {"%0.0f Boards (%s)", "%0.1f Bretter (%s) 100%%", true},
        {"%s at %d", "%s bei %s", false},          // another conversion
        {"%s at %d", "%d bei %s", false},          // another order
        {"%s long", "%s de long %s", false},       // one more
        {"%0.2f ft.", "%0.2f pieds", true},
        {"%ld rows", "%d lignes", false},          // another width
    };
    const int32_t language = LanguageId;
    LanguageId = 1;
    for (const Case& c : cases) {
        ExchangeBytes table;
        // Table layout: the number of pairs, then the English text followed by its translation.
        table.i32(1).text(c.english).text(c.translated);
        ASSERT_TRUE(ReadStringTableBytes(reinterpret_cast<const uint8_t*>(table.bytes().data()),
                                         table.size()));
        EXPECT_STREQ(TranslateFormat(c.english), c.taken ? c.translated : c.english) << c.translated;
        // "%s at %d" occurs in two cases, so an entry left behind could answer for the next one.
        ClearTranslationTable();
    }
    LanguageId = language;
}

} // namespace

namespace {

TEST_F(EstimateTextTest, ASizePairOfLongLengthsStaysInsideARowName)
{
    // A language whose metric suffixes are long: each length then fills
    // most of a row name by itself.
    ExchangeBytes table;
    table.i32(3);
    // Maps each metric suffix to a space and 200 copies of its first letter.
    for (const char* unit : {" m", " cm", " mm"})
        table.text(unit).text(" " + std::string(200, unit[1]));
    LanguageId = 3;
    ASSERT_TRUE(ReadStringTableBytes(reinterpret_cast<const uint8_t*>(table.bytes().data()), table.bytes().size()));
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    char first[kMeasureTextSize] = "";
    char second[kMeasureTextSize] = "";
    FormatLength(30.0f, first);
    FormatLength(6.0f, second);
    // The bytes after the name act as a guard: a write past kRowNameSize would change some of the
    // '#' characters.
    struct {
        char name[kRowNameSize];
        char after[16];
    } row;
    std::memset(&row, '#', sizeof row);
    FormatSizePair(30.0f, 6.0f, row.name, document->settings);
    // Reset before the checks, because a failing ASSERT leaves the test at once and would skip any
    // cleanup below it.
    ClearTranslationTable();
    LanguageId = 0;
    // Proves that the long suffix was really used; with short lengths the cut would never be
    // tested.
    ASSERT_GT(std::strlen(first), 200u);
    // The pair is cut at the end, leaving one byte of the name for the terminator.
    EXPECT_EQ(std::string(row.name), (std::string(first) + " x " + second).substr(0, kRowNameSize - 1));
    EXPECT_EQ(std::string(row.after, sizeof row.after), std::string(16, '#'));
}

} // namespace
