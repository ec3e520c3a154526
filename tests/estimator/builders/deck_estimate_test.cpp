#include "estimator/assembly/framing_rows_fixture.h"

#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/element_blocks.h"

namespace {

constexpr uint32_t kRailing = 0x1, kSkirting = 0x4, kPost = 0x20;

class DeckEstimateTest : public FramingRowsTest {
protected:
    void SetUp() override
    {
        FramingRowsTest::SetUp();
        savedVersion_ = ExchangeFileVersion;
        ExchangeFileVersion = 14100;
        NameMaterials({"Cedar", "Spindle", "Newel", "Handrail"});
    }
    void TearDown() override
    {
        ExchangeFileVersion = savedVersion_;
        FramingRowsTest::TearDown();
    }
    // 288 x 240 du (144 x 120 in at scale 36), 24 in high, balusters 4 in
    // apart; surface, balusters, posts and railing from materials 850 to 853.
    DesignElement* Deck()
    {
        DesignElement* deck = Add(First(), 51, {{0, 0}, {288, 0}, {288, 240}, {0, 240}});
        deck->height = 24.0f;
        deck->spacing = 4.0f;
        deck->material2 = 850;
        deck->material3 = 851;
        deck->material4 = 852;
        deck->material5 = 853;
        return deck;
    }
    // Steps on the edge that starts at host: width and rise in inches.
    void Steps(DesignElement* deck, ElementPoint* host, float width, float rise, int16_t left, int16_t right)
    {
        DesignElement* steps = NewDesignElement(53, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, deck,
                                                deck->floor, nullptr);
        auto* opening = static_cast<OpeningBlock*>(std::calloc(1, sizeof(OpeningBlock)));
        opening->pointA = host;
        const float w = width * 2.0f, r = rise * 2.0f;
        std::memcpy(&opening->values[1], &w, sizeof w);
        std::memcpy(&opening->values[2], &r, sizeof r);
        opening->words[0] = left;
        opening->words[1] = right;
        SetElementAttachment(steps, opening, AttachmentOpening);
        AppendChildElement(deck, steps);
    }
    static ElementPoint* Point(DesignElement* deck, int i) { return ElementPointAt(deck, i); }

private:
    int32_t savedVersion_ = 0;
};

TEST_F(DeckEstimateTest, TheDeckExample)
{
    DesignElement* deck = Deck();
    SetFlagsWord(deck, kWoodBit | kJoistsBit | kRimJoistsBit);
    SetFraming(deck, kJoistSpacingWord, 16.0f);
    SetFraming(deck, kJoistDepthWord, 10.0f);
    for (int i = 0; i < 4; ++i) {
        ElementPoint* p = Point(deck, i);
        p->segmentKind = kPost | kSkirting | (i < 3 ? kRailing : 0);
        p->pointHeight = 36.0f;
    }
    Steps(deck, Point(deck, 1), 36.0f, 24.0f, 0, 0);
    const std::string steps = "Deck Steps 1";
    const std::vector<RowSeen> want = {
        // 144 x 120 in.
        {kDeckSchedule, "Deck Surface Area (Cedar)", 120, 7600},
        // y = 32 .. 224: 7 x 288 du = 1008 in, 10.5 + 0.95 -> 11; rim 1056 du = 528 in -> 6.
        {kDeckFramingSchedule, "Deck Joists 2 X 10 - Length:96.00\" (Wood)", 11, 7600},
        {kDeckFramingSchedule, "Deck Rim Joists 2 X 10 - Length:96.00\" (Wood)", 6, 7600},
        // Edges of 144, 120 - 36 and 144 in: 36 + 21 + 36 balusters.
        {kDeckBalusterSchedule, Length(36) + " Tall, Deck Baluster Count (Spindle)", 93, 7602},
        {kDeckBalusterSchedule, Length(60) + " Tall 4X4 Post Count (Newel)", 4, 7602},
        // 12 + 7 + 12 ft.
        {kDeckRailingSchedule, Length(36) + " Tall, Deck Railing (Handrail)", 31, 7602},
        // 12 x 2 + 7 x 2 + 12 x 2 + 10 x 2 sq ft; the main material has no name.
        {kDeckSkirtSchedule, "Deck Skirting (Painted)", 82, 7600},
        // 24 / 7 + 0.5 -> 3 steps of 8 in; 3 x 36 x 18 = 1944 in² = 13.5 sq ft;
        // skirting 80 + 160 + 240 = 480 in², /12 -> 40, /12 -> 3, both sides 6.
        {kDeckStepsSchedule,
         steps + " Count (Width: " + Length(36) + " , Tread Depth: " + Length(10) + " , Tread Height: " + Length(8) +
             ")",
         3, 7600},
        {kDeckStepsSchedule, steps + " Area (Sq.Ft.) (Cedar)", 13.5f, 7600},
        {kDeckStepsSchedule, steps + " Skirting (Sq.Ft.)", 6, 7600},
    };
    BuildEstimate();
    EXPECT_EQ(Rows({kDeckSchedule, kDeckFramingSchedule, kDeckBalusterSchedule, kDeckRailingSchedule,
                    kDeckSkirtSchedule, kDeckStepsSchedule}),
              want);
    // A second run numbers the steps from 1 again and leaves the design as read.
    FreeSchedules();
    BuildScheduleList();
    BuildEstimate();
    EXPECT_EQ(Rows({kDeckSchedule, kDeckFramingSchedule, kDeckBalusterSchedule, kDeckRailingSchedule,
                    kDeckSkirtSchedule, kDeckStepsSchedule}),
              want);
    EXPECT_FLOAT_EQ(Point(deck, 0)->pointHeight, 36.0f);
    EXPECT_EQ(deck->pointCount, 4u);
}

TEST_F(DeckEstimateTest, StepsRailingsOlderSlotsAndGuards)
{
    ExchangeFileVersion = 11999;
    DesignElement* deck = Deck();
    deck->closed = 0;   // no closing edge
    for (int i = 0; i < 4; ++i) {
        Point(deck, i)->segmentKind = kRailing | kPost;
        Point(deck, i)->pointHeight = 36.0f;
    }
    // Both railings, a rise of 3 in: 1 step of 3 in; the railing runs
    // sqrt(21² + 10²) = 23.26 in each side, 6 balusters each.
    Steps(deck, Point(deck, 0), 36.0f, 3.0f, 1, 1);
    // Wider than its 120 in edge: nothing of the edge is left.
    Steps(deck, Point(deck, 1), 130.0f, 60.0f, 0, 0);
    DeckStepsCounter = 0;
    EstimateDeck(deck, document->settings);
    const std::string one = "Deck Steps 1", two = "Deck Steps 2";
    EXPECT_EQ(Rows({kDeckBalusterSchedule, kDeckRailingSchedule, kDeckStepsSchedule}),
              (std::vector<RowSeen>{
                  // (144 - 36) / 4 -> 27, 0, 144 / 4 -> 36.
                  {kDeckBalusterSchedule, Length(36) + " Tall, Deck Baluster Count (Spindle)", 63, 7602},
                  {kDeckBalusterSchedule, Length(60) + " Tall 4X4 Post Count (Spindle)", 3, 7602},
                  // 9 + 0 + 12 ft, named after the second slot before version 12000.
                  {kDeckRailingSchedule, Length(36) + " Tall, Deck Railing (Spindle)", 21, 7602},
                  {kDeckStepsSchedule,
                   one + " Count (Width: " + Length(36) + " , Tread Depth: " + Length(10) +
                       " , Tread Height: " + Length(3) + ")",
                   1, 7600},
                  {kDeckStepsSchedule, one + " Area (Sq.Ft.) (Cedar)", 36.0f * 13.0f / 144.0f, 7600},
                  {kDeckStepsSchedule, one + " Railing (Length in Feet)", 4, 7600},
                  {kDeckStepsSchedule, one + " Baluster Count (" + Length(36) + " Tall)", 12, 7600},
                  // A rise above the deck is cut to its 24 in: 3 steps of 8.
                  {kDeckStepsSchedule,
                   two + " Count (Width: " + Length(130) + " , Tread Depth: " + Length(10) +
                       " , Tread Height: " + Length(8) + ")",
                   3, 7600},
                  {kDeckStepsSchedule, two + " Area (Sq.Ft.) (Cedar)", 3.0f * 130.0f * 18.0f / 144.0f, 7600},
              }));

    // No baluster spacing: no baluster rows at all.
    FreeSchedules();
    BuildScheduleList();
    deck->spacing = 0.0f;
    EstimateDeck(deck, document->settings);
    for (const RowSeen& row : Rows({kDeckBalusterSchedule, kDeckStepsSchedule}))
        EXPECT_EQ(row.name.find("Baluster"), std::string::npos) << row.name;
}

TEST_F(DeckEstimateTest, FlooringBoardsAndDeckCutouts)
{
    // Boards 5.5 in + 0.5 gap = 6 in = 12 du apart at 0 degrees: y = 12 .. 228,
    // 19 lines. Each board's side points lie on the deck's sides; at 0 degrees
    // the board is 4 du shorter than its 288 du piece: 19 x 284 du = 2698 in,
    // 28.1 + 0.95 -> 29.
    DesignElement* deck = Deck();
    SetFlagsWord(deck, kWoodBit | kDeckFlooringBit);
    SetFraming(deck, kBoardWidthWord, 5.5f);
    // A deck cutout 60 x 60 in, one corner inside; a floor cutout does not count.
    DesignElement* cut = Add(First(), 48, {{240, 200}, {360, 200}, {360, 320}, {240, 320}});
    cut->subType = 51;
    SetThickness(cut, 4.0f);
    DesignElement* floorCut = Add(First(), 48, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    SetThickness(floorCut, 4.0f);
    ExcludeDeckCutouts = 1;
    EstimateDeck(deck, document->settings);
    EXPECT_EQ(Rows({kDeckSchedule, kDeckFramingSchedule}),
              (std::vector<RowSeen>{
                  {kDeckSchedule, "Deck Surface Area (Cedar)", 95, 7600},
                  {kDeckFramingSchedule, "Deck Flooring 2 X 6 - Length:96.00\" (Wood)", 29, 7600},
              }));
}

} // namespace
