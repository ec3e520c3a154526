/*
 * Checks how a total framing length becomes a schedule row of whole boards. The total goes in
 * through the global FramingLengthTotal, and the row functions replace it with the number of
 * boards, so it must be set again before each call. The element supplies the kind, size and
 * material that make up the row's name, and rows of the same name in a schedule add up. The
 * schedules are global too, and are freed and rebuilt wherever a test needs an empty list.
 */
#include "framing_rows_fixture.h"

#include "estimator/assembly/board_rows.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/member_layout.h"

namespace {

using BoardRowsTest = FramingRowsTest;

// The tail shared by most row names: 2 by 10 in lumber, bought in lengths of 96 in.
const char kSizeTen[] = " 2 X 10 - Length:96.00\"";

TEST_F(BoardRowsTest, TotalsBecomeWholeBoardsWithTheAllowance)
{
    DesignElement* floor = Add(First(), 13, {});
    SetThickness(floor, 10.0f);
    SetFlagsWord(floor, kWoodBit);
    struct Case {
        float total;   // du at scale 36: half an inch each
        float boards;
        const char* why;
    };
    // Boards are the length over 96 in plus 0.95, cut to a whole number. For 1930 that is 965 / 96
    // = 10.052, and 11.002 gives 11; for 1922 it is 10.0104, and 10.96 gives 10.
    const Case cases[] = {
        {1920, 10, "960 in: exactly 10"},
        {1930, 11, "965 in: 0.052 of a board buys one"},
        {1922, 10, "961 in: 0.0104 + 0.95 stays below 11"},
        {2, 0, "1 in: a row of 0"},
    };
    for (const Case& c : cases) {
        // Without a fresh list the rows of the earlier cases, which share one name, would add up.
        FreeSchedules();
        BuildScheduleList();
        FramingLengthTotal = c.total;
        AddJoistBoardRow(floor, false);
        EXPECT_FLOAT_EQ(FramingLengthTotal, c.boards) << c.why;
        EXPECT_EQ(Rows({kFramingSchedule}),
                  (std::vector<RowSeen>{
                      {kFramingSchedule, std::string("Floor Joists") + kSizeTen + " (Wood)", c.boards, 7059}}))
            << c.why;
    }
    FreeSchedules();
    BuildScheduleList();
    // A total of zero or less adds no row, unlike the tiny length above, which adds a row of 0.
    FramingLengthTotal = 0.0f;
    AddJoistBoardRow(floor, true);
    FramingLengthTotal = -5.0f;
    AddJoistBoardRow(floor, true);
    EXPECT_TRUE(Rows({kFramingSchedule}).empty());
}

TEST_F(BoardRowsTest, NamesByKindMaterialAndUnits)
{
    DesignElement* deck = Add(First(), 51, {});
    SetFraming(deck, kJoistDepthWord, 10.0f);
    SetFraming(deck, kBoardWidthWord, 6.0f);
    SetFlagsWord(deck, kWoodBit);
    DesignElement* steelDeck = Add(First(), 51, {});
    SetFraming(steelDeck, kJoistDepthWord, 10.0f);
    SetFlagsWord(steelDeck, kSteelBit);
    DesignElement* deckCutout = Add(First(), 48, {});
    // The subtype of the cutout decides where it goes: with 51, the kind used for decks here, it
    // lands in the deck schedule, while the cutout below without it lands in the framing schedule.
    deckCutout->subType = 51;
    SetThickness(deckCutout, 10.0f);
    DesignElement* floorCutout = Add(First(), 48, {});
    SetThickness(floorCutout, 10.0f);
    // With both material bits set the row reads Wood, so wood is tested ahead of steel. The deck
    // cutout has neither bit and reads Unknown Material.
    SetFlagsWord(floorCutout, kWoodBit | kSteelBit);
    DesignElement* framing = Add(First(), 220, {});
    SetFraming(framing, kJoistDepthWord, 8.0f);
    SetFlagsWord(framing, kSteelBit);
    // Sets the total each time, because the call before has overwritten it with a board count.
    const auto add = [](const DesignElement* e, bool rim) {
        FramingLengthTotal = 1920.0f;
        AddJoistBoardRow(e, rim);
    };
    add(deck, false);
    add(deck, false);   // a second deck of the same size merges
    add(steelDeck, false);
    add(deck, true);
    add(deckCutout, false);
    add(floorCutout, true);
    add(framing, true);
    FramingLengthTotal = 1930.0f;
    // The size comes from the argument, 12, and not from the cutout's own thickness of 10; the
    // element still supplies the material.
    AddAutoFloorJoistBoardRow(deckCutout, false, 12.0f);
    FramingLengthTotal = 1920.0f;
    AddDeckFlooringBoardRow(deck);
    // Rows come out grouped by schedule, and within one in the order they were first added. The
    // two wood decks share a row of 10 + 10 = 20, while the steel deck, differing only in
    // material, keeps its own.
    EXPECT_EQ(Rows({kFramingSchedule, kDeckFramingSchedule}),
              (std::vector<RowSeen>{
                  {kFramingSchedule, std::string("Floor Cutout Header Joists") + kSizeTen + " (Wood)", 10, 7060},
                  {kFramingSchedule, "Floor Rim Joists 2 X 8 - Length:96.00\" (Steel)", 10, 7801},
                  {kFramingSchedule, "Auto-Floor Joists 2 X 12 - Length:96.00\" (Unknown Material)", 11, 7051},
                  {kDeckFramingSchedule, std::string("Deck Joists") + kSizeTen + " (Wood)", 20, 7600},
                  {kDeckFramingSchedule, std::string("Deck Joists") + kSizeTen + " (Steel)", 10, 7600},
                  {kDeckFramingSchedule, std::string("Deck Rim Joists") + kSizeTen + " (Wood)", 10, 7600},
                  {kDeckFramingSchedule, std::string("Deck Cutout Header Joists") + kSizeTen + " (Unknown Material)",
                   10, 7600},
                  {kDeckFramingSchedule, "Deck Flooring 2 X 6 - Length:96.00\" (Wood)", 10, 7600},
              }));

    // Metric: 2 in and 10 in as centimetres, the bought length as the design shows it.
    FreeSchedules();
    BuildScheduleList();
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    char length[128] = "";
    // The expected length is made by the program's own formatter, so this checks the sizes, 2 x
    // 2.54 = 5.08 and 10 x 2.54 = 25.40, and the layout of the name, but not the length format.
    FormatEstimateLength(96.0f, length, document->settings);
    add(deck, false);
    EXPECT_EQ(
        Rows({kDeckFramingSchedule}),
        (std::vector<RowSeen>{{kDeckFramingSchedule,
                               std::string("Deck Joists 5.08 X 25.40cm - Length:") + length + " (Wood)", 10, 7600}}));
}

TEST_F(BoardRowsTest, NoBoardLengthCountsAsTheDefault)
{
    DesignElement* deck = Add(First(), 51, {});
    SetFraming(deck, kJoistDepthWord, 10.0f);
    for (float bought : {0.0f, -12.0f}) {
        FreeSchedules();
        BuildScheduleList();
        // A length of zero or below falls back to 96 in, so 1920 units, or 960 in, again make 10
        // boards.
        BoardPurchasingLengths[BoardJoists] = bought;
        FramingLengthTotal = 1920.0f;
        AddJoistBoardRow(deck, false);
        EXPECT_EQ(Rows({kDeckFramingSchedule}),
                  (std::vector<RowSeen>{
                      {kDeckFramingSchedule, std::string("Deck Joists") + kSizeTen + " (Unknown Material)", 10, 7600}}))
            << bought;
    }
}

} // namespace
