/*
 * Checks the global ScheduleList and the estimate rows hung on its schedules. BuildScheduleList
 * makes the list in a fixed order, with labels that follow the unit system; rows are then merged
 * into, or added to, the schedule found by its code, so the list must be built before any row goes
 * in. A rebuild starts again with empty schedules, so a Schedule pointer should be looked up anew
 * after it.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

class SchedulesTest : public EstimateTest {
protected:
    // The list and the roofing flag are globals that would carry over into the next test. The
    // schedules go while the fixture's estimate is still in place.
    void TearDown() override
    {
        FreeSchedules();
        CalculateRoofingSquares = 1;
        EstimateTest::TearDown();
    }
    // Follows the next links and keeps no count of its own, so a broken or doubled chain shows as
    // a wrong number.
    int Count()
    {
        int n = 0;
        for (const Schedule* s = ScheduleList; s; s = s->next)
            ++n;
        return n;
    }
    // Fills the remaining fields with the same values each time, so two rows differ just in the
    // name, the quantity and whatever a test changes afterwards.
    RowValues Values(const char* name, float quantity = 1.0f)
    {
        RowValues v{};
        v.name = name;
        v.description = "about it";
        v.quantity = quantity;
        v.itemCode = 9;
        v.sourceKind = 15;
        return v;
    }
};

TEST_F(SchedulesTest, TheListFollowsTheTableOrderNotTheCodes)
{
    struct Entry {
        const char* name;
        int16_t code;
        int16_t category;
    };
    // The order is fixed by hand and not by code: 20101 stands before 20100, 20703 after 20705,
    // and 20807 comes last. A lookup therefore cannot rely on sorted codes. The categories,
    // however, run in unbroken blocks from 100 to 108.
    const Entry table[] = {
        {"Construction Square Footage Cost", 20000, 100},
        {"Foundation Pier Schedule", 20101, 101},
        {"Post-Tension Strand Cost", 20100, 101},
        {"Concrete Slab Schedule", 20102, 101},
        {"Concrete Wall Schedule", 20103, 101},
        {"Shapewright Schedule", 20050, 102},
        {"Accessories Schedule", 20216, 102},
        {"Fireplace Schedule", 20218, 102},
        {"Window Schedule", 20200, 102},
        {"Door Schedule", 20201, 102},
        {"Cabinet Schedule", 20202, 102},
        {"Framing Schedule", 20203, 102},
        {"Window/Door Header Schedule", 20204, 102},
        {"Custom Wall Schedule", 20105, 102},
        {"Wall Trim Schedule", 20206, 102},
        {"Library Paneling Schedule", 20207, 102},
        {"Wainscot Schedule", 20208, 102},
        {"Wall Covering Schedule", 20209, 102},
        {"Floor/Ceiling Material Schedule", 20210, 102},
        {"Window/Door Trim Schedule", 20211, 102},
        {"Dry Wall Schedule", 20212, 102},
        {"Insulation Schedule", 20213, 102},
        {"Stairs Schedule", 20214, 102},
        {"Railing Schedule", 20215, 102},
        {"Electrical Switch Schedule", 20300, 103},
        {"Lighting Schedule", 20301, 103},
        {"Electrical Receptacle Schedule", 20302, 103},
        {"Electrical Components Schedule", 20303, 103},
        {"Plumbing Schedule", 20400, 104},
        {"Roofing Materials Schedule", 20500, 105},
        {"Roof Truss Schedule", 20501, 105},
        {"Roof Rafter Schedule", 20502, 105},
        {"SkyLight Schedule", 20503, 105},
        {"Duct Schedule", 20600, 106},
        {"HVAC Component Schedule", 20601, 106},
        {"Deck Schedule", 20700, 107},
        {"Deck Framing Schedule", 20701, 107},
        {"Deck Stairs Schedule", 20702, 107},
        {"Deck Railing Schedule", 20704, 107},
        {"Deck Skirt Trim Schedule", 20705, 107},
        {"Deck Baluster Schedule", 20703, 107},
        {"Deck Steps Schedule", 20706, 107},
        {"Landscape Lot Cost", 20800, 108},
        {"Landscape Plant Schedule", 20801, 108},
        {"Ground Fill Schedule", 20802, 108},
        {"Pathways/Driveways Schedule", 20803, 108},
        {"Edging Schedule", 20804, 108},
        {"Fence Schedule", 20805, 108},
        {"Gate And Fence Post Schedule", 20806, 108},
        {"Misc Landscape", 20808, 108},
        {"Swimming Pool Schedule", 20809, 108},
        {"Retaining Walls Schedule", 20807, 108},
    };
    BuildScheduleList();
    BuildScheduleList();  // twice: still 52, all empty
    ASSERT_EQ(Count(), static_cast<int>(std::size(table)));
    // Walks list and table side by side. previous starts as null, so the first pass also checks
    // that the head has nothing before it.
    const Schedule* s = ScheduleList;
    const Schedule* previous = nullptr;
    for (const Entry& e : table) {
        ASSERT_NE(s, nullptr);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(s->previous, previous);
        EXPECT_EQ(s->rowCount, 0);
        EXPECT_EQ(s->firstRow, nullptr);
        EXPECT_EQ(s->code, e.code);
        EXPECT_EQ(s->category, e.category);
        EXPECT_STREQ(s->name, e.name);
        previous = s;
        s = s->next;
    }
    // The last schedule must end the chain, and a code outside the table finds nothing.
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(FindSchedule(20999), nullptr);
}

TEST_F(SchedulesTest, LabelsByUnitSystemAndRoofingSquares)
{
    struct Case {
        int16_t unitSystem;
        uint8_t squares;
        int16_t code;
        const char* unit;
        const char* perUnit;
    };
    // System 4 gives metric labels; 3 and 0 both give feet and yards. Framing is priced per board
    // in either system and has no unit label. Stairs and railings hold a single space where
    // switches hold an empty text, and the two are told apart here. With the squares flag set,
    // roofing drops its unit and is priced per square, whatever the system.
    const Case cases[] = {
        {3, 0, 20000, "sq.ft.(\xB1)", "per sq.ft."},
        {4, 0, 20000, "sq.m.(\xB1)", "per sq.m."},
        {0, 0, 20101, "cu.yd.(\xB1)", "per cu.yd."},
        {4, 0, 20101, "cu.m.(\xB1)", "per cu.m."},
        {4, 0, 20805, "m.(\xB1)", "per m."},
        {3, 0, 20203, "", "per board"},
        {4, 0, 20701, "", "per board"},
        {3, 0, 20214, " ", " "},
        {4, 0, 20215, " ", " "},
        {3, 0, 20300, "", ""},
        {3, 0, 20500, "sq.ft.(\xB1)", "per sq.ft."},
        {4, 0, 20500, "sq.m.(\xB1)", "per sq.m."},
        {3, 1, 20500, "", "per square"},
        {4, 1, 20500, "", "per square"},
    };
    for (const Case& c : cases) {
        SetSettingsShort(document->settings, kUnitSystemAt, c.unitSystem);
        CalculateRoofingSquares = c.squares;
        // Built again for each case, since the labels have to pick up the unit system and flag set
        // just above. The schedule is looked up afterwards for the same reason: one from the round
        // before belongs to the old list.
        BuildScheduleList();
        const Schedule* s = FindSchedule(c.code);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->unitLabel, c.unit) << c.code << " " << c.unitSystem;
        EXPECT_STREQ(s->perUnitLabel, c.perUnit) << c.code << " " << c.unitSystem;
    }
}

TEST_F(SchedulesTest, WithoutAnEstimateTheListStaysAsItWas)
{
    BuildScheduleList();
    Schedule* before = ScheduleList;
    // With no estimate there are no settings to build from. The call must leave before it frees
    // anything, or the head would change or dangle.
    CurrentEstimate = nullptr;
    BuildScheduleList();
    EXPECT_EQ(ScheduleList, before);
    CurrentEstimate = document;
}

TEST_F(SchedulesTest, RowsAreMadeAppendedAndFreed)
{
    EstimateRow* row = NewEstimateRow();
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "");
    // A fresh row stands for one item at no cost, so a caller that sets no quantity still counts
    // one.
    EXPECT_FLOAT_EQ(row->quantity, 1.0f);
    EXPECT_EQ(row->unitCost, 0.0);
    EXPECT_EQ(row->itemCode, 0u);
    EXPECT_EQ(row->next, nullptr);
    // A new schedule links itself to the global list at once, whereas a new row belongs to no
    // schedule until it is appended.
    Schedule* s = NewSchedule();
    ASSERT_EQ(ScheduleList, s);
    AppendEstimateRow(row, s);
    EXPECT_EQ(s->firstRow, row);
    EXPECT_EQ(s->rowCount, 1);
    EstimateRow* second = NewEstimateRow();
    AppendEstimateRow(second, s);
    EXPECT_EQ(row->next, second);
    EXPECT_EQ(second->previous, row);
    EXPECT_EQ(s->rowCount, 2);
    // Either argument may be null, and then nothing changes. The second call passes a row that is
    // already linked, which must stay in its place.
    AppendEstimateRow(nullptr, s);
    AppendEstimateRow(second, nullptr);
    EXPECT_EQ(s->rowCount, 2);
    Schedule* t = NewSchedule();
    EXPECT_EQ(t->previous, s);
    // Takes the rows along with the schedules, so the test frees neither row itself. The repeated
    // call below meets an empty list and has nothing to do.
    FreeSchedules();
    EXPECT_EQ(ScheduleList, nullptr);
    FreeSchedules();
}

TEST_F(SchedulesTest, RowsMergeByNameFoldingOnlyAToZ)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Only the 26 plain letters fold. The bracket and the brace are 0x5B and 0x7B, as far apart as
    // A and a, so a fold that just flipped that bit would wrongly match them. A trailing space
    // counts as a difference too.
    const Case cases[] = {
        {"Oak Trim", "OAK TRIM", true},
        {"oak trim", "Oak Trim", true},
        {"Oak Trim", "Oak Trim ", false},
        {"Caf\xE9", "CAF\xC9", false},   // bytes from 0x80 compare exactly
        {"Caf\xE9", "CAF\xE9", true},
        {"[a]", "{A}", false},           // no fold outside the letters
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowNamesMatch(c.a, c.b), c.same) << c.a << " / " << c.b;

    BuildScheduleList();
    RowValues first = Values("Oak Trim", 2.5f);
    // A merge returns the row when it had to make one, and null when the quantity went into a row
    // already there.
    EXPECT_NE(MergeEstimateRow(kWallTrimSchedule, &first), nullptr);
    RowValues second = Values("OAK trim", 1.5f);
    EXPECT_EQ(MergeEstimateRow(kWallTrimSchedule, &second), nullptr);
    const Schedule* s = FindSchedule(kWallTrimSchedule);
    ASSERT_EQ(s->rowCount, 1);
    // 2.5 + 1.5 = 4. The row keeps the name as first spelled, so the second call changes nothing
    // but the amount.
    EXPECT_FLOAT_EQ(s->firstRow->quantity, 4.0f);
    EXPECT_STREQ(s->firstRow->name, "Oak Trim");
    EXPECT_STREQ(s->firstRow->description, "about it");
    EXPECT_EQ(s->firstRow->sourceKind, 15);
    // A further key keeps rows of another source apart.
    auto sameSource = [](const EstimateRow* row, const RowValues* v) { return row->sourceKind == v->sourceKind; };
    RowValues other = Values("Oak Trim");
    other.sourceKind = 16;
    // The name matches the row already there, but source 16 is not 15, so a second row is made.
    EXPECT_NE(MergeEstimateRow(kWallTrimSchedule, &other, sameSource), nullptr);
    EXPECT_EQ(FindSchedule(kWallTrimSchedule)->rowCount, 2);
    // Unmerged rows always append; an unknown code adds nothing.
    EXPECT_NE(AddEstimateRow(kWallTrimSchedule, &first), nullptr);
    EXPECT_EQ(FindSchedule(kWallTrimSchedule)->rowCount, 3);
    // Null here means that no schedule has this code. Since a successful merge returns null as
    // well, a caller cannot tell the two apart by the result alone.
    EXPECT_EQ(MergeEstimateRow(20999, &first), nullptr);
    EXPECT_EQ(AddEstimateRow(20999, &first), nullptr);
}

TEST_F(SchedulesTest, OverlongTextsAreCutAndMergeOnTheCutName)
{
    BuildScheduleList();
    const std::string longName(300, 'N');
    const std::string longText(700, 'd');
    RowValues v = Values(longName.c_str());
    v.description = longText.c_str();
    EstimateRow* row = MergeEstimateRow(kWindowSchedule, &v);
    ASSERT_NE(row, nullptr);
    // One byte of each field is kept for the closing zero, so the text holds one character less
    // than the size.
    EXPECT_EQ(std::strlen(row->name), kRowNameSize - 1);
    EXPECT_EQ(std::strlen(row->description), kRowDescriptionSize - 1);
    // XYZ begins after 255 characters, beyond what the row stores. The names must be compared as
    // cut; comparing the full texts would make a second row for each call with an overlong name.
    const std::string otherTail = std::string(255, 'N') + "XYZ";
    RowValues w = Values(otherTail.c_str());
    EXPECT_EQ(MergeEstimateRow(kWindowSchedule, &w), nullptr);
    // Both calls used the default quantity of 1, and the row pointer from the first merge is still
    // good after the second.
    EXPECT_FLOAT_EQ(row->quantity, 2.0f);
    char field[4];
    // Four bytes hold three characters and the closing zero. A null text gives an empty field, not
    // one left unset.
    CopyRowText(field, sizeof field, "abcdef");
    EXPECT_STREQ(field, "abc");
    CopyRowText(field, sizeof field, nullptr);
    EXPECT_STREQ(field, "");
}

} // namespace
