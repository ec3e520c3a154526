/*
 * Adds items to the global list of framing tool items, turns them into schedule rows and checks
 * how type and owner decide the schedule, the quantity and the merging.
 */
#include "builder_fixture.h"

#include "estimator/builders/framing_tool_items.h"

namespace {

class FramingToolItemTest : public BuilderTest {
protected:
    // The item list is global and outlives the fixture, so it is emptied here to keep items out of
    // the next test.
    void TearDown() override
    {
        FreeFramingToolItems();
        BuilderTest::TearDown();
    }
};

TEST_F(FramingToolItemTest, ItemsByTypeAndOwner)
{
    // Names that differ only in case merge into 12 + 8 = 20 under the first spelling. For types
    // 901 and 902 the 40 does not become the quantity, and owner 51 moves only the joists to the
    // deck schedule.
    AddFramingToolItem(900, 13, 12, "2x10 Joists");
    AddFramingToolItem(900, 13, 8, "2X10 JOISTS");
    AddFramingToolItem(900, 51, 6, "2x8 Deck Joists");
    AddFramingToolItem(901, 13, 40, "LVL Beam");
    AddFramingToolItem(902, 51, 40, "Post");
    AddFramingToolItem(903, 13, 40, "Nothing");
    EstimateFramingToolItems();
    ExpectRows({kFramingSchedule, kDeckFramingSchedule}, {{kFramingSchedule, "2x10 Joists", 20, 7801},
                                                          {kFramingSchedule, "LVL Beam", 1, 7800},
                                                          {kFramingSchedule, "Post", 1, 7802},
                                                          {kDeckFramingSchedule, "2x8 Deck Joists", 6, 7801}});
    const std::vector<const EstimateRow*> rows = Rows(kFramingSchedule);
    // Searching backwards from position 0 tests for a prefix; the joist text goes on after
    // "Total".
    EXPECT_EQ(std::string(rows[0]->description).rfind("This Item was generated in the Joistry Gizmoplex. Total", 0), 0u);
    EXPECT_STREQ(rows[1]->description, "This Item was generated in the Joistry Gizmoplex.");
    EXPECT_EQ(FramingToolItems->next->previous, FramingToolItems);
}

} // namespace
