/*
 * Checks the rows that a whole run makes from roofs, freehand panels, roof openings and skylights:
 * covering, trusses, rafters and skylight counts. A test draws elements at 24 drawing units to the
 * foot, sets the globals that govern roofing squares and board lengths, and calls Run, which
 * starts from empty schedules. The elements stay in place between runs, so one drawing can be
 * checked in feet, in metres, and with squares on or off. Roof and truss rows stay separate, one
 * for each roof, while panel, rafter and skylight rows merge when their text is the same.
 */
#include "estimator/assembly/framing_rows_fixture.h"

#include <cstdlib>

#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/roof_framing.h"
#include "estimator/records/element_blocks.h"

namespace {

class RoofEstimateTest : public FramingRowsTest {
protected:
    void SetUp() override
    {
        FramingRowsTest::SetUp();
        NameMaterials({"Cedar Shake", "Slate Tile"});
        // Tests overwrite this global, so the value found here is kept for TearDown to put back.
        savedSquare_ = AreaPerRoofingSquare;
    }
    void TearDown() override
    {
        CalculateRoofingSquares = 1;
        AreaPerRoofingSquare = savedSquare_;
        FramingRowsTest::TearDown();
    }
    // W ft across (P0-P3), L ft along (P0-P1), pitch 6, covered in material 850.
    DesignElement* Roof(int32_t style, float W, float L, bool rafters = true)
    {
        const float w = W * 24.0f, l = L * 24.0f;
        DesignElement* roof = Add(First(), KindRoof, {{0, 0}, {l, 0}, {l, w}, {0, w}});
        // The style sits in the material field, so the covering is held on the first point
        // instead. Panels keep their covering in material2.
        roof->material = static_cast<uint32_t>(style);
        SetRoofPitch(roof, 6.0f);
        // Without the rafters bit the roof is framed with trusses, and the wood bit gives the
        // framing its material text. Both spacings are set in either case, so a test can change
        // the flags alone.
        SetFlagsWord(roof, kWoodBit | (rafters ? kRaftersBit : 0u));
        roof->firstPoint->material = 850;
        SetFraming(roof, kRafterDepthWord, 8.0f);
        SetFraming(roof, kRafterSpacingWord, 16.0f);
        SetFraming(roof, kTrussSpacingWord, 24.0f);
        return roof;
    }
    // A freehand panel over plan points in feet, covered in material 851.
    DesignElement* Panel(std::initializer_list<std::pair<float, float>> feet)
    {
        DesignElement* panel = Add(First(), KindRoofPanel, {});
        for (const auto& p : feet)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, {p.first * 24, 0, p.second * 24}, {}, {}, panel), panel);
        SetRoofPitch(panel, 6.0f);
        SetFlagsWord(panel, kWoodBit | kRaftersBit);
        panel->material2 = 851;
        SetFraming(panel, kRafterDepthWord, 8.0f);
        SetFraming(panel, kRafterSpacingWord, 16.0f);
        return panel;
    }
    // A skylight of the shape, w x h ft.
    static void Skylight(DesignElement* roof, int16_t shape, float w, float h)
    {
        DesignElement* s = NewDesignElement(160, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                            roof->floor, nullptr);
        // calloc leaves the fields that are not set here at zero.
        auto* block = static_cast<RoofPieceBlock*>(std::calloc(1, sizeof(RoofPieceBlock)));
        block->styleA = 160;
        block->styleB = shape;
        const float size[2] = {w * 24.0f, h * 24.0f};
        // Width and then height go in as the raw bytes of floats, with no conversion to the type
        // of the slot.
        std::memcpy(&block->values[0], &size[0], sizeof(float));
        std::memcpy(&block->values[1], &size[1], sizeof(float));
        SetElementAttachment(s, block, AttachmentRoofPiece);
        AppendChildElement(roof, s);
    }
    // An opening of kind 166, side ft square.
    static void Opening(DesignElement* roof, float side)
    {
        DesignElement* o = NewDesignElement(166, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                            roof->floor, nullptr);
        const float s = side * 24.0f;
        for (const auto& p : {std::pair<float, float>{0, 0}, {s, 0}, {s, s}, {0, s}})
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, {p.first, 0, p.second}, {}, {}, o), o);
        // As a child of the roof, the opening takes its area off that roof. One laid straight on
        // the floor gets a row of its own, as a later test shows.
        AppendChildElement(roof, o);
    }
    void Run(bool metric = false)
    {
        FreeSchedules();
        BuildScheduleList();
        SetSettingsShort(document->settings, kUnitSystemAt, metric ? 4 : 0);
        // The lists are built again once the unit system is set, so that the run fills lists made
        // under that setting.
        FreeSchedules();
        BuildScheduleList();
        BuildEstimate();
    }
    float savedSquare_ = 0.0f;
};

// Rafters are counted in boards of the purchasing length, 96 in., and not by their own length.
// Roofs of different sizes therefore share this text and fall into one row.
const char kRafters8[] = "Roof Rafters 2 X 8 - Length:96.00\" (Wood)";

TEST_F(RoofEstimateTest, GableSectionRowsImperialAndMetric)
{
    // Half the width is 10 ft, and a pitch of 6 in 12 lifts it by 5 ft, so the slope r is the root
    // of 125, or 11.18 ft.
    Roof(2, 20, 30);
    Run();
    // 2 r L = 2 · 11.18 · 30 = 670.8 sq ft: 7 squares of 100.
    EXPECT_EQ(Rows({kRoofingSchedule, kTrussSchedule, kRafterSchedule}),
              (std::vector<RowSeen>{
                  {kRoofingSchedule, "Gable Roof Section, Square Count (Cedar Shake)", 7, 7300},
                  {kRafterSchedule, kRafters8, 79, 7300},
              }));
    const EstimateRow* row = FindSchedule(kRoofingSchedule)->firstRow;
    EXPECT_EQ(row->styleCode, 2);
    EXPECT_FLOAT_EQ(row->length, 30.0f);
    EXPECT_FLOAT_EQ(row->width, 20.0f);
    EXPECT_FLOAT_EQ(row->pitch, 6.0f);
    EXPECT_STREQ(row->description, "Number of roofing squares required to cover area of roof");

    // With squares off, the same 670.8 sq ft is rounded up to 671, and the name and description
    // change with it.
    CalculateRoofingSquares = 0;
    Run();
    EXPECT_EQ(Rows({kRoofingSchedule}),
              (std::vector<RowSeen>{{kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 671, 7300}}));
    EXPECT_STREQ(FindSchedule(kRoofingSchedule)->firstRow->description, "Square feet or square meters of roof area");

    // Metric: 2 · 3.408 · 9.144 = 62.3 m², spans in metres; squares from the same square feet.
    Run(true);
    EXPECT_EQ(Rows({kRoofingSchedule, kRafterSchedule}),
              (std::vector<RowSeen>{
                  {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 63, 7300},
                  {kRafterSchedule, "Roof Rafters 5.08 X 20.32cm - Length:" + Length(96) + " (Wood)", 79, 7300},
              }));
    EXPECT_NEAR(FindSchedule(kRoofingSchedule)->firstRow->length, 9.144f, 1e-3f);
    // With squares on, the spans stay in feet even in a metric run, in contrast to the 9.144 m
    // just checked.
    CalculateRoofingSquares = 1;
    Run(true);
    EXPECT_EQ(Rows({kRoofingSchedule}),
              (std::vector<RowSeen>{{kRoofingSchedule, "Gable Roof Section, Square Count (Cedar Shake)", 7, 7300}}));
    EXPECT_FLOAT_EQ(FindSchedule(kRoofingSchedule)->firstRow->length, 30.0f);
}

TEST_F(RoofEstimateTest, RaftersMergeAcrossRoofsSectionsAndTrussesNever)
{
    Roof(2, 20, 30);
    Roof(2, 20, 30);
    DesignElement* hip = Roof(1, 24, 40);
    // This roof differs from the gables in style, size, spacing and covering, yet its rafters join
    // theirs because the board text is the same.
    SetFraming(hip, kRafterSpacingWord, 24.0f);
    hip->firstPoint->material = 0;
    Roof(2, 20, 30, false);
    // Flags of 0 clear the wood bit as well: the trusses are still counted, but their material
    // reads Unknown Material.
    SetFlagsWord(Roof(2, 20, 30, false), 0);
    DesignElement* pitched = Roof(2, 20, 30, false);
    // r is now 11.45 ft, which makes 687.2 sq ft, up to 688. The truss text drops the fraction and
    // says 6:12, so it equals that of the first truss row, and still the two do not merge.
    SetRoofPitch(pitched, 6.7f);
    CalculateRoofingSquares = 0;
    Run();
    const std::string span = Length(240);
    EXPECT_EQ(
        Rows({kRoofingSchedule, kTrussSchedule, kRafterSchedule}),
        (std::vector<RowSeen>{
            {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 671, 7300},
            {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 671, 7300},
            {kRoofingSchedule, "Hip Roof Section (Painted)", 1074, 7301},
            {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 671, 7300},
            {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 671, 7300},
            {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 688, 7300},
            // trunc(360 / 24 + 1.5) = 16 trusses each.
            {kTrussSchedule, "Gable Roof Section Common Trusses-(" + span + " Span, 6:12 Pitch)  (Wood)", 16, 7300},
            {kTrussSchedule, "Gable Roof Section Common Trusses-(" + span + " Span, 6:12 Pitch)  (Unknown Material)",
             16, 7300},
            {kTrussSchedule, "Gable Roof Section Common Trusses-(" + span + " Span, 6:12 Pitch)  (Wood)", 16, 7300},
            // 79 + 79 + 95, the first row's item code kept.
            {kRafterSchedule, kRafters8, 253, 7300},
        }));
    EXPECT_FLOAT_EQ(FindSchedule(kTrussSchedule)->firstRow->pitch, 6.0f);
    EXPECT_EQ(FindSchedule(kTrussSchedule)->firstRow->styleCode, 2);
    EXPECT_STREQ(FindSchedule(kTrussSchedule)->firstRow->description,
                 "Estimate does not include Hip or Hip Girder Trusses.");
}

TEST_F(RoofEstimateTest, AreasByStyleOpeningsAndSkylights)
{
    CalculateRoofingSquares = 0;
    // 20 x 10 ft at 6:12: r = 5.59, 2 r L = 223.6; the cross connector adds r W.
    DesignElement* gable = Roof(2, 10, 20);
    // 223.6 less 2 x 4 is 215.6, up to 216.
    Skylight(gable, 800, 2, 4);
    Roof(6, 10, 20);
    DesignElement* opened = Roof(1, 10, 20);
    Opening(opened, 3);
    Skylight(opened, 800, 2, 4);
    // A hip of this size and pitch has the gable's 223.6 sq ft. Less 9 for the opening and 8 for
    // each skylight, 198.6 is left, up to 199.
    Skylight(opened, 801, 2, 4);
    DesignElement* flat = Roof(3, 10, 20);
    // Without a pitch the area is that of the plan, 20 x 10 = 200.
    SetRoofPitch(flat, 0.0f);
    DesignElement* covered = Roof(2, 10, 20);
    // 30 x 20 is 600 sq ft, more than the whole roof, so the area stops at 0 instead of turning
    // negative. Both the roof and the skylight keep their rows.
    Skylight(covered, 806, 30, 20);
    Run();
    const std::string size = "Width: " + Length(24) + ", Height: " + Length(48);
    // The two rectangular skylights sit on different roofs and still share a row, while the
    // octagon of the same size has its own because the shape is part of the text.
    EXPECT_EQ(Rows({kRoofingSchedule, kSkylightSchedule}),
              (std::vector<RowSeen>{
                  {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 216, 7300},
                  {kRoofingSchedule, "Cross Connector Roof Section (Cedar Shake)", 280, 7305},
                  {kRoofingSchedule, "Hip Roof Section (Cedar Shake)", 199, 7301},
                  {kRoofingSchedule, "Hip/Gable Roof Section (Cedar Shake)", 200, 7302},
                  // Openings larger than the roof leave 0.
                  {kRoofingSchedule, "Gable Roof Section (Cedar Shake)", 0, 7300},
                  {kSkylightSchedule, "Rectangular Skylight - " + size, 2, 9003},
                  {kSkylightSchedule, "Octagon Skylight - " + size, 1, 9003},
                  {kSkylightSchedule, "Custom Skylight - Width: " + Length(360) + ", Height: " + Length(240), 1, 9003},
              }));
    EXPECT_STREQ(FindSchedule(kSkylightSchedule)->firstRow->description, "");
}

TEST_F(RoofEstimateTest, RoofingSquaresTheSameInEitherSystem)
{
    // Flat 20 x 10 ft: 200 sq ft, and 199 with a 1 sq ft skylight.
    SetRoofPitch(Roof(2, 10, 20), 0.0f);
    DesignElement* skylit = Roof(2, 10, 20);
    SetRoofPitch(skylit, 0.0f);
    Skylight(skylit, 805, 1, 1);
    struct Case {
        float stored;
        float squares;
    } cases[] = {{1200, 2}, {0, 2}, {-5, 2}, {NAN, 2}, {INFINITY, 2}, {600, 4}, {1188, 3}};
    // The global holds 12 times the square feet in one square: 1200 is 100 sq ft, and 600 is 50,
    // which gives 4. With 1188 a square is 99 sq ft, and 200 / 99 and 199 / 99 are both just above
    // 2, so 3. Zero, negative and non-finite values give the same counts as 1200.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AreaPerRoofingSquare = c.stored;
        for (bool metric : {false, true}) {
            Run(metric);
            const std::vector<RowSeen> rows = Rows({kRoofingSchedule});
            // ASSERT ends the test here if a row is missing, before the indexing that follows.
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0].quantity, c.squares) << metric;
            EXPECT_EQ(rows[1].quantity, c.squares) << metric;
        }
    }
}

TEST_F(RoofEstimateTest, ElementsWithoutARoofAndOddSettings)
{
    // Three points: no roof row and no framing, the skylight still counted.
    DesignElement* three = Add(First(), KindRoof, {{0, 0}, {480, 0}, {480, 240}});
    three->material = 2;
    SetRoofPitch(three, 6.0f);
    // Rafters are asked for in the flags, so their absence comes from the missing fourth point.
    SetFlagsWord(three, kRaftersBit);
    Skylight(three, 803, 2, 2);
    // A floor-level opening with four points: a row of 0 with no style text.
    Add(First(), 166, {{0, 0}, {48, 0}, {48, 48}, {0, 48}});
    // No purchasing length counts as 96 in; no truss spacing as 6 in: trunc(360 / 6 + 1.5).
    BoardPurchasingLengths[BoardRoofRafters] = 0.0f;
    // With the purchasing length at 0 this roof must still give the 79 boards of 96 in. that the
    // first test expects.
    Roof(2, 20, 30);
    SetFraming(Roof(2, 20, 30, false), kTrussSpacingWord, 0.0f);
    Run();
    EXPECT_EQ(
        Rows({kRoofingSchedule, kTrussSchedule, kRafterSchedule, kSkylightSchedule}),
        (std::vector<RowSeen>{
            {kRoofingSchedule, "Roof Section, Square Count (Painted)", 0, 7306},
            {kRoofingSchedule, "Gable Roof Section, Square Count (Cedar Shake)", 7, 7300},
            {kRoofingSchedule, "Gable Roof Section, Square Count (Cedar Shake)", 7, 7300},
            {kTrussSchedule, "Gable Roof Section Common Trusses-(" + Length(240) + " Span, 6:12 Pitch)  (Wood)", 61,
             7300},
            {kRafterSchedule, kRafters8, 79, 7300},
            {kSkylightSchedule, "Half Circle Skylight - Width: " + Length(24) + ", Height: " + Length(24), 1, 9003},
        }));
}

TEST_F(RoofEstimateTest, PanelsByTheirPlanBoxMergedByCovering)
{
    CalculateRoofingSquares = 0;
    // A triangle whose box is 20 x 10 ft: 200 sq ft, whatever its slope.
    Panel({{0, 0}, {20, 0}, {0, 10}});
    DesignElement* skylit = Panel({{0, 0}, {15, 0}, {15, 10}, {0, 10}});
    Skylight(skylit, 800, 2, 4);
    Opening(skylit, 1);
    // Trusses in the flags, style 0: two trusses, item 7306.
    DesignElement* trussed = Panel({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    SetFlagsWord(trussed, kWoodBit);
    // 852 lies past the two names given in SetUp, so this panel reads Painted and keeps a row
    // apart from the Slate Tile ones.
    trussed->material2 = 852;
    // Rafters are rounded up to whole boards for each panel before they merge. Joined first, 16.27
    // + 21.41 = 37.68 boards would give 38 and not 39.
    Run();
    EXPECT_EQ(
        Rows({kRoofingSchedule, kTrussSchedule, kRafterSchedule, kSkylightSchedule}),
        (std::vector<RowSeen>{
            // 200 + ceil(150 - 8 - 1).
            {kRoofingSchedule, "Roof Panel Section (Slate Tile)", 341, 7306},
            {kRoofingSchedule, "Roof Panel Section (Painted)", 100, 7306},
            {kTrussSchedule, "Roof Section Common Trusses-(" + Length(120) + " Span, 6:12 Pitch)  (Wood)", 2, 7306},
            // 3124.0 du = 16.27 boards and 4110.8 du = 21.41: 17 + 22.
            {kRafterSchedule, kRafters8, 39, 7306},
            {kSkylightSchedule, "Rectangular Skylight - Width: " + Length(24) + ", Height: " + Length(48), 1, 9003},
        }));
    EXPECT_EQ(FindSchedule(kRoofingSchedule)->firstRow->sourceKind, 57);
    EXPECT_STREQ(FindSchedule(kRoofingSchedule)->firstRow->description,
                 "Square feet or square meters of freehand roof");
}

TEST_F(RoofEstimateTest, PanelsRoundedUpEachBeforeTheyMerge)
{
    // 150 + 150 sq ft are 2 + 2 squares, not 3.
    Panel({{0, 0}, {15, 0}, {15, 10}, {0, 10}});
    Panel({{0, 0}, {15, 0}, {15, 10}, {0, 10}});
    CalculateRoofingSquares = 1;
    Run();
    EXPECT_EQ(Rows({kRoofingSchedule}),
              (std::vector<RowSeen>{{kRoofingSchedule, "Roof Panel Section, Square Count (Slate Tile)", 4, 7306}}));
    // Squares are counted from square feet in either system, so the metric run gives the same 4.
    Run(true);
    EXPECT_EQ(Rows({kRoofingSchedule}),
              (std::vector<RowSeen>{{kRoofingSchedule, "Roof Panel Section, Square Count (Slate Tile)", 4, 7306}}));
    // Metric area: 150 sq ft = 13.94 m², rounded up each.
    CalculateRoofingSquares = 0;
    // 13.94 goes up to 14 for each panel. Merged first, 27.87 would also give 28, so it is the
    // square counts above that prove the order of rounding.
    Run(true);
    EXPECT_EQ(Rows({kRoofingSchedule}),
              (std::vector<RowSeen>{{kRoofingSchedule, "Roof Panel Section (Slate Tile)", 28, 7306}}));
}

} // namespace
