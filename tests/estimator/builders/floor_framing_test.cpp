/*
 * Checks the joist and rim joist boards that the estimate run counts for floor framing elements.
 * Each test adds a kind 220 element to the first floor, sets its switches and framing values, runs
 * the whole estimate and reads the framing schedule. Lengths in drawing units are halved to
 * inches, divided by the 96 in. board, raised by 0.95 and cut to a whole number. Elements stay on
 * the floor between runs unless they are freed, so they would count again in a later run.
 */
#include "estimator/assembly/framing_rows_fixture.h"

#include "estimator/assembly/element_framing.h"

namespace {

using FloorFramingTest = FramingRowsTest;

// The 10 in these names is the joist depth set on the element, and 96.00 is the board length that
// the totals are divided by.
const char kJoists[] = "Floor Joists 2 X 10 - Length:96.00\" (Wood)";
const char kRim[] = "Floor Rim Joists 2 X 10 - Length:96.00\" (Wood)";

// Floor framing (kind 220) through the estimate run; scale 36, 2 du an inch.
TEST_F(FloorFramingTest, JoistsAndRimOfAFramingElement)
{
    struct Case {
        float spacing;
        uint32_t flags;
        std::vector<RowSeen> rows;
        const char* why;
    };
    const Case cases[] = {
        // Lines y = 32, 64, 96 of 240 du: 720 du = 360 in, 3.75 + 0.95 -> 4.
        // Rim: 240 + 120 + 240 + 120 + 4 · 2 = 728 du = 364 in -> 4.
        {16,
         kWoodBit | kJoistsBit | kRimJoistsBit,
         {{kFramingSchedule, kJoists, 4, 7801}, {kFramingSchedule, kRim, 4, 7801}},
         "both switches"},
        // 6 in = 12 du is kept: y = 12 .. 108, 9 lines, 1080 in -> 12.
        {6, kWoodBit | kJoistsBit, {{kFramingSchedule, kJoists, 12, 7801}}, "exactly 6 is kept"},
        // Below 6 the default 16 is laid.
        {4, kWoodBit | kJoistsBit, {{kFramingSchedule, kJoists, 4, 7801}}, "4 takes the default"},
        {16, kWoodBit | kRimJoistsBit, {{kFramingSchedule, kRim, 4, 7801}}, "rim only"},
        {16, kWoodBit, {}, "no switches"},
    };
    for (const Case& c : cases) {
        FreeSchedules();
        BuildScheduleList();
        DesignElement* e = Add(First(), 220, {{0, 0}, {240, 0}, {240, 120}, {0, 120}});
        SetFlagsWord(e, c.flags);
        SetFraming(e, kJoistSpacingWord, c.spacing);
        SetFraming(e, kJoistDepthWord, 10.0f);
        BuildEstimate();
        EXPECT_EQ(Rows({kFramingSchedule}), c.rows) << c.why;
        // With a spacing of 4 the joists are laid at 16, but that default must not be written back
        // into the element.
        EXPECT_FLOAT_EQ(FramingFloat(e, kJoistSpacingWord), c.spacing) << c.why << ": the design keeps its spacing";
        // Without this the element would still be on the floor, and the next case would count its
        // boards too.
        FreeDesignElement(e);
    }
}

TEST_F(FloorFramingTest, NoPointsNoRowsAndCurvedRimPieces)
{
    // This element stays on the floor during the second half of the test as well, where it still
    // adds nothing.
    DesignElement* empty = Add(First(), 220, {});
    SetFlagsWord(empty, kWoodBit | kJoistsBit | kRimJoistsBit);
    SetFraming(empty, kJoistSpacingWord, 16.0f);
    SetFraming(empty, kJoistDepthWord, 10.0f);
    BuildEstimate();
    EXPECT_TRUE(Rows({kFramingSchedule}).empty());

    // A bulge sampled into 8 pieces adds 8 · 2 du on top of its pieces.
    FreeSchedules();
    BuildScheduleList();
    DesignElement* e = Add(First(), 220, {{0, 0}, {240, 0}, {240, 120}, {0, 120}});
    SetFlagsWord(e, kWoodBit | kRimJoistsBit);
    SetFraming(e, kJoistDepthWord, 10.0f);
    // These tangents bend the first edge into y = -240t(1 - t) while x runs evenly from 0 to 240.
    // At t = k / 8 that gives the points used below, with the deepest at -60 for k = 4.
    e->firstPoint->outTangent = {240, 0, -240};
    e->firstPoint->next->inTangent = {240, 0, 240};
    BuildEstimate();
    // Pieces of the curve: chords of (30k, -3.75k(8 - k)); 22 + 8·2 ... summed below.
    double curve = 0.0;
    for (int k = 0; k < 8; ++k) {
        const double y0 = -3.75 * k * (8 - k), y1 = -3.75 * (k + 1) * (7 - k);
        curve += std::hypot(30.0, y1 - y0);
    }
    // Eight curve pieces and three straight edges add 2 du each. The sum is about 275 + 480 + 22 =
    // 777 du, or 4.05 boards; 0.95 more is 4.997, cut to 4, so a slightly longer curve would
    // already need 5.
    const double du = curve + 120 + 240 + 120 + 11 * 2.0;
    const float boards = static_cast<float>(std::trunc(du / 2.0 / 96.0 + 0.95));
    EXPECT_EQ(Rows({kFramingSchedule}), (std::vector<RowSeen>{{kFramingSchedule, kRim, boards, 7801}}));
}

} // namespace
