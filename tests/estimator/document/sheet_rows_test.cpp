/*
 * Looks up, labels and counts sheet rows over a small hand-built list of schedules. Sheet 100
 * finds a row by overviewRow across the schedules, while a category sheet such as 102 uses
 * categoryRow within the schedules of its own category. SetUp fills the global ScheduleList after
 * the base fixture has made a document, and TearDown empties it before that document goes. The
 * tests then call the lookup, tip and count functions, which find their rows through that list.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/assembly/estimate_text.h"
#include "estimator/document/sheet_rows.h"
#include "estimator/records/schedules.h"

#include <cstdlib>
#include <cstring>

namespace {

// Schedules as the estimate run leaves them, built here by hand.
class SheetRowsTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        // Two floor schedules and an electrical one.
        Schedule* floorA = AddSchedule(102);
        AddRow(floorA, "Joists", 5, 1);
        AddRow(floorA, "Subfloor", 6, 2);
        Schedule* electrical = AddSchedule(103);
        AddRow(electrical, "Outlets", 10, 1);
        Schedule* floorB = AddSchedule(102);
        AddRow(floorB, "Carpet", 14, 5);
    }
    void TearDown() override
    {
        // The list is global and AddSchedule appends to whatever it finds, so a test must not
        // leave rows behind for the next one.
        FreeSchedules();
        EstimateTest::TearDown();
    }
    Schedule* AddSchedule(int16_t category)
    {
        // Zeroed memory gives null links and a rowCount of 0, which the tail walks here and in
        // AddRow depend on.
        auto* s = static_cast<Schedule*>(std::calloc(1, sizeof(Schedule)));
        s->category = category;
        Schedule** at = &ScheduleList;
        while (*at)
            at = &(*at)->next;
        *at = s;
        return s;
    }
    // The name is copied whole, so it must fit r->name with its terminator.
    void AddRow(Schedule* s, const char* name, int32_t overview, int32_t category)
    {
        auto* r = static_cast<EstimateRow*>(std::calloc(1, sizeof(EstimateRow)));
        std::strcpy(r->name, name);
        r->overviewRow = overview;
        r->categoryRow = category;
        EstimateRow** at = &s->firstRow;
        while (*at)
            at = &(*at)->next;
        *at = r;
        ++s->rowCount;
    }
};

TEST_F(SheetRowsTest, RowsAreFoundByTheirSheetsNumbering)
{
    const struct {
        int16_t category;
        int32_t row;
        const char* name;
    } cases[] = {{100, 6, "Subfloor"}, {100, 14, "Carpet"}, {102, 1, "Joists"}, {102, 5, "Carpet"},
                 {103, 1, "Outlets"},  {102, 3, nullptr},   {104, 1, nullptr},   {100, 1, nullptr},
                 {109, 1, nullptr}};
    for (const auto& c : cases) {
        EstimateRow* row = FindSheetRow(c.category, c.row);
        if (c.name)
            EXPECT_STREQ(row ? row->name : "", c.name) << c.category << " " << c.row;
        else
            EXPECT_EQ(row, nullptr) << c.category << " " << c.row;
    }
}

TEST_F(SheetRowsTest, TipsForTheFirstTwoColumns)
{
    struct Case {
        int16_t category;
        int32_t column, row;
        uint8_t flagBefore;
        bool shown;
        const char* text;
        uint8_t flagAfter;
    };
    // A starting flag of 9 is neither 0 nor 1, so an untouched flag can be told from a written
    // one.
    const Case cases[] = {
        {100, 1, 10, 9, true, "Outlets", 1},
        {100, 2, 99, 9, false, "", 0},   // the overview hides the tip of every row it passes
        {102, 2, 99, 9, false, "", 9},   // a category sheet leaves the flag as it came
        {102, 1, 2, 0, true, "Subfloor", 1},
        {100, 3, 10, 9, false, "", 9},   // no tip beyond column 2
        {109, 1, 1, 9, false, "", 9},    // the totals sheet gives none
    };
    for (const Case& c : cases) {
        char text[256] = "";
        uint8_t flag = c.flagBefore;
        RowTipRequest request = {c.column, c.row, text, sizeof text, &flag, {0, 0, 0}};
        EXPECT_EQ(FetchSheetRowTip(c.category, &request), c.shown) << c.category << " " << c.row;
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(flag, c.flagAfter) << c.category << " " << c.row;
        EXPECT_EQ(request.options[2], 1);
    }
    // A tip buffer smaller than the name takes what fits, terminated.
    char small[5] = "....";
    uint8_t flag = 0;
    RowTipRequest request = {1, 2, small, sizeof small, &flag, {0, 0, 0}};
    EXPECT_TRUE(FetchSheetRowTip(102, &request));
    EXPECT_STREQ(small, "Subf");
}

TEST_F(SheetRowsTest, OverviewRowCount)
{
    // floor: 1 + (2 + 3) + (1 + 3) + 2, electrical: 1 + (1 + 3) + 2
    CountOverviewSheetRows();
    EXPECT_EQ(SheetRowCount, 12 + 7);
    // TearDown frees the schedules again, so FreeSchedules has to accept an empty list. The count
    // then falls to 1, not 0.
    FreeSchedules();
    CountOverviewSheetRows();
    EXPECT_EQ(SheetRowCount, 1);
}

} // namespace
