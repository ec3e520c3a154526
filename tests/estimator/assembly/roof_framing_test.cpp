/*
 * Checks the rafters, trusses, ridges, hips, valleys, jacks and edges laid for roof sections and
 * single roof panels. A recording hook takes each member as it is laid and passes it on to the
 * running length total, so a test can check both the geometry and the sum. Roof and Panel build
 * elements with known sizes, LayOutRoofFraming lays them, and EstimateRoofFramingBoards turns the
 * result into schedule rows. The record, the length total and the schedules outlive a single
 * layout, so they are cleared between layouts wherever a test compares them. Heights grow
 * downward: a ridge has a smaller height than its eaves.
 */
#include "framing_rows_fixture.h"

#include <array>

#include "base/plane_geometry.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/assembly/roof_framing.h"

namespace {

struct Member {
    RoofMember kind;
    MemberPoint a, b;
};

// One list shared by the hook and the tests; the hook is a plain function, so it has no fixture
// object to store into.
std::vector<Member>& Recorded()
{
    static std::vector<Member> members;
    return members;
}

void Record(RoofMember kind, const MemberPoint& a, const MemberPoint& b)
{
    Recorded().push_back({kind, a, b});
    // The hook takes the place of this function, so without the call FramingLengthTotal would stay
    // at 0 and the expected lengths would fail.
    AddRoofMemberToTotal(kind, a, b);
}

// PanelEdge has to stay the last kind; one added after it would index past the end of KindCounts.
constexpr int kKinds = static_cast<int>(RoofMember::PanelEdge) + 1;
using KindCounts = std::array<int, kKinds>;

// Counts in the order of RoofMember.
enum : int { Co, We, Ch, Ri, Rx, Ec, Hi, Va, Hj, Vj, Vp, Fa, Pr, Pe };
// Kinds that are not listed stay at 0, so comparing with Seen also catches members of a kind the
// case did not expect.
KindCounts Counts(std::initializer_list<std::pair<int, int>> counts)
{
    KindCounts c{};
    for (const auto& [kind, n] : counts)
        c[kind] = n;
    return c;
}

class RoofFramingTest : public FramingRowsTest {
protected:
    void SetUp() override
    {
        FramingRowsTest::SetUp();
        Recorded().clear();
        // Set after the base SetUp and with an empty record, so a test sees just the members it
        // lays itself.
        RoofMemberSinkHook = Record;
    }
    void TearDown() override
    {
        // The hook is global: left in place, it would go on recording for tests outside this
        // fixture.
        RoofMemberSinkHook = AddRoofMemberToTotal;
        FramingRowsTest::TearDown();
    }
    // A roof section W du across (P0-P3) and L du along (P0-P1), pitch 6.
    DesignElement* Roof(int32_t style, float W, float L, float spacing, bool truss)
    {
        DesignElement* roof = Add(First(), KindRoof, {{0, 0}, {L, 0}, {L, W}, {0, W}});
        // The style number is kept in the element's material field; styles 1 to 6 lay something, 0
        // and 7 nothing.
        roof->material = static_cast<uint32_t>(style);
        SetRoofPitch(roof, 6.0f);
        SetFlagsWord(roof, kWoodBit | (truss ? 0u : kRaftersBit));
        SetFraming(roof, kRafterDepthWord, 8.0f);
        // The spacing goes into the word that the chosen mode reads; a missing rafters bit in the
        // flags means trusses.
        SetFraming(roof, truss ? kTrussSpacingWord : kRafterSpacingWord, spacing);
        return roof;
    }
    static KindCounts Seen()
    {
        KindCounts c{};
        for (const Member& m : Recorded())
            ++c[static_cast<int>(m.kind)];
        return c;
    }
    // Asks for both schedules, so a row that lands in the wrong one shows up in the row count.
    static std::vector<RowSeen> FramingRows() { return Rows({kTrussSchedule, kRafterSchedule}); }
};

struct StyleCase {
    const char* what;
    int32_t style;
    float W, L, spacing;
    bool truss;
    KindCounts counts;
    // For the gable at 16 in: 48 rafters of 240 · √1.25 = 268.33, a ridge of 720 and two fascias
    // of 720 make 15039.75.
    float total;      // du
    // That gable has 15039.75 du = 7519.875 in; at 96 in a board this is 78.33, so 79 boards. As
    // trusses, its 48 top chords make 24.
    float quantity;   // boards or trusses
};

// Common rafters come in pairs at both ends of the run and at each spacing between. The hip's run
// is 960 - 576 = 384 du, so at 48 du there are 9 pairs, or 18 rafters; the gable connector uses
// all 960 and gets 21 pairs. A pyramid has no run left but still lays one pair.
TEST_F(RoofFramingTest, MembersOfEveryStyleInRafterAndTrussMode)
{
    // 24 x 40 ft at 24 in unless told; 1 du = 0.5 in.
    const StyleCase cases[] = {
        {"hip", 1, 576, 960, 24, false, Counts({{Co, 18}, {Ri, 1}, {Ec, 2}, {Hi, 4}, {Hj, 40}, {Fa, 4}}), 18063.75f, 95},
        {"gable 20 x 30 at 16", 2, 480, 720, 16, false, Counts({{Co, 48}, {Ri, 1}, {Fa, 2}}), 15039.75f, 79},
        {"hip/gable", 3, 576, 960, 24, false, Counts({{Co, 30}, {Ri, 1}, {Ec, 1}, {Hi, 2}, {Hj, 20}, {Fa, 3}}),
         17233.75f, 90},
        {"gable connector", 4, 576, 960, 24, false,
         Counts({{Co, 42}, {Ri, 1}, {Rx, 1}, {Va, 2}, {Vj, 10}, {Fa, 2}}), 19165.71f, 100},
        {"hip connector", 5, 576, 960, 24, false,
         Counts({{Co, 30}, {Ri, 1}, {Rx, 1}, {Ec, 1}, {Hi, 2}, {Va, 2}, {Hj, 20}, {Vj, 10}, {Vp, 10}, {Fa, 3}}),
         24315.71f, 127},
        {"cross connector", 6, 576, 960, 24, false,
         Counts({{Co, 42}, {Ri, 1}, {Rx, 2}, {Va, 4}, {Vj, 20}, {Fa, 2}}), 21927.68f, 115},
        // Empty runs.
        {"pyramid", 1, 576, 576, 24, false, Counts({{Co, 2}, {Ri, 1}, {Ec, 2}, {Hi, 4}, {Hj, 40}, {Fa, 4}}),
         11759.85f, 62},
        {"gable under half a spacing", 2, 480, 20, 24, false, Counts({{Co, 2}, {Ri, 1}, {Fa, 2}}), 596.66f, 4},
        {"hip/gable empty run", 3, 576, 300, 24, false,
         Counts({{Co, 4}, {Ri, 1}, {Ec, 1}, {Hi, 2}, {Hj, 20}, {Fa, 3}}), 6881.91f, 36},
        {"gable connector empty run", 4, 576, 20, 24, false,
         Counts({{Co, 4}, {Ri, 1}, {Rx, 1}, {Va, 2}, {Vj, 10}, {Fa, 2}}), 4109.94f, 22},
        {"cross connector empty run", 6, 576, 20, 24, false,
         Counts({{Co, 4}, {Ri, 1}, {Rx, 2}, {Va, 4}, {Vj, 20}, {Fa, 2}}), 6871.91f, 36},
        {"hip connector not long enough", 5, 576, 280, 24, false,
         Counts({{Ri, 1}, {Rx, 1}, {Ec, 1}, {Hi, 2}, {Va, 2}, {Hj, 10}, {Fa, 3}}), 5075.96f, 27},
        // Trusses: two top chords, four webs and a bottom chord of two halves each.
        {"hip trusses", 1, 576, 960, 24, true,
         Counts({{Co, 18}, {We, 36}, {Ch, 20}, {Ri, 1}, {Ec, 2}, {Hi, 4}, {Hj, 40}, {Fa, 4}}), 28870.91f, 9},
        {"gable trusses", 2, 480, 720, 16, true, Counts({{Co, 48}, {We, 96}, {Ch, 48}, {Ri, 1}, {Fa, 2}}),
         37775.66f, 24},
        {"hip/gable trusses", 3, 576, 960, 24, true,
         Counts({{Co, 30}, {We, 60}, {Ch, 30}, {Ri, 1}, {Ec, 1}, {Hi, 2}, {Hj, 20}, {Fa, 3}}), 34285.68f, 15},
        {"gable connector trusses", 4, 576, 960, 24, true,
         Counts({{Co, 42}, {We, 84}, {Ch, 42}, {Ri, 1}, {Rx, 1}, {Va, 2}, {Vj, 10}, {Fa, 2}}), 43038.41f, 21},
        {"hip connector trusses", 5, 576, 960, 24, true,
         Counts({{Co, 30}, {We, 60}, {Ch, 30}, {Ri, 1}, {Rx, 1}, {Ec, 1}, {Hi, 2}, {Va, 2}, {Hj, 20}, {Vj, 10},
                 {Vp, 10}, {Fa, 3}}),
         41367.65f, 15},
        {"cross connector trusses", 6, 576, 960, 24, true,
         Counts({{Co, 42}, {We, 84}, {Ch, 42}, {Ri, 1}, {Rx, 2}, {Va, 4}, {Vj, 20}, {Fa, 2}}), 45800.38f, 21},
        {"pyramid trusses", 1, 576, 576, 24, true,
         Counts({{Co, 2}, {We, 4}, {Ch, 4}, {Ri, 1}, {Ec, 2}, {Hi, 4}, {Hj, 40}, {Fa, 4}}), 13472.65f, 2},
        {"hip/gable trusses, empty run", 3, 576, 300, 24, true,
         Counts({{Co, 4}, {We, 4}, {Ch, 2}, {Ri, 1}, {Ec, 1}, {Hi, 2}, {Hj, 20}, {Fa, 3}}), 8018.70f, 2},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with new schedules, so the single row checked below can come from this
        // roof alone.
        FreeSchedules();
        BuildScheduleList();
        Recorded().clear();
        DesignElement* roof = Roof(c.style, c.W, c.L, c.spacing, c.truss);
        FramingLengthTotal = 0.0f;
        LayOutRoofFraming(roof);
        EXPECT_EQ(Seen(), c.counts);
        // A float sum over some hundred members: a few units in its last place.
        EXPECT_NEAR(FramingLengthTotal, c.total, std::max(0.01f, c.total * 1.0e-6f));
        // This call works without an earlier layout, as the rafter depth test shows. The counts
        // and the total are checked before it, so they describe LayOutRoofFraming alone.
        EstimateRoofFramingBoards(roof);
        const std::vector<RowSeen> rows = FramingRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].schedule, c.truss ? kTrussSchedule : kRafterSchedule);
        EXPECT_EQ(rows[0].quantity, c.quantity);
    }
}

// Length on plan, leaving out the heights, so that a jack can be compared with its run along the
// eave.
float PlanLength(const Member& m) { return ComputeDistance2D(m.a.x, m.a.y, m.b.x, m.b.y); }

TEST_F(RoofFramingTest, PairPositionsAndJacksByCornerAndRun)
{
    // Gable 20 x 30 ft at 16 in: pairs at every 32 du from P0, then the last at P1.
    LayOutRoofFraming(Roof(2, 480, 720, 16, false));
    std::vector<float> pairs;
    // A pair has one rafter starting on the P0-P1 eave at y = 0 and one on the opposite side;
    // keeping the first kind gives one x for each pair.
    for (const Member& m : Recorded())
        if (m.kind == RoofMember::Common && m.a.y == 0.0f)
            pairs.push_back(m.a.x);
    std::vector<float> expected;
    // The steps reach 32 · 22 = 704; one more would be 736, past the end, so the last pair sits at
    // 720, only 16 du further on.
    for (int i = 0; i < 23; ++i)
        expected.push_back(32.0f * i);
    expected.push_back(720.0f);
    EXPECT_EQ(pairs, expected);
    EXPECT_NEAR(PlanLength(Recorded()[0]), 240.0f, 1e-3f);
    // Half the width is 240 du, and a pitch of 6 in 12 rises half of that, so the ridge is at
    // -120.
    EXPECT_NEAR(RoofFramingEnds.first.R.height, -120.0f, 1e-3f);

    // Hip 24 x 40 ft at 24 in: jacks interleaved P0, P3, P1, P2 along the
    // eaves, runs 48 to 240 (below 288 - 12), each r long in plan.
    Recorded().clear();
    LayOutRoofFraming(Roof(1, 576, 960, 24, false));
    std::vector<Member> jacks;
    for (const Member& m : Recorded())
        if (m.kind == RoofMember::HipJack)
            jacks.push_back(m);
    // Five runs (48, 96, 144, 192, 240) at four corners, on both sides of each hip: 5 · 4 · 2 =
    // 40.
    ASSERT_EQ(jacks.size(), 40u);
    const float starts[4][2] = {{0, 0}, {0, 576}, {960, 0}, {960, 576}};
    const float along[4] = {1, 1, -1, -1};
    for (int i = 0; i < 20; ++i) {
        // i / 4 picks the run and i % 4 the corner, so jacks 0 to 3 have r = 48 and jacks 16 to 19
        // have r = 240.
        const float r = 48.0f * static_cast<float>(i / 4 + 1);
        const Member& m = jacks[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(m.a.x, starts[i % 4][0] + along[i % 4] * r, 1e-3f);
        EXPECT_NEAR(m.a.y, starts[i % 4][1], 1e-3f);
        // The hips run at 45 degrees on plan, so a jack that starts r along the eave meets its hip
        // after another r.
        EXPECT_NEAR(PlanLength(m), r, 1e-3f);
        EXPECT_NEAR(m.a.height - m.b.height, r / 2.0f, 1e-3f);
    }
    // Then the ends: at P0 stepping across toward P3, into the roof along P0-P1.
    EXPECT_NEAR(jacks[20].a.x, 0.0f, 1e-3f);
    EXPECT_NEAR(jacks[20].a.y, 48.0f, 1e-3f);
    EXPECT_NEAR(jacks[20].b.x, 48.0f, 1e-3f);
}

TEST_F(RoofFramingTest, PairsChordsAndWebs)
{
    DesignElement* roof = Roof(2, 480, 720, 16, true);
    // The fields of a MemberPoint are x, height and y in that order, so T lies 600 du across the
    // span at height 0.
    const MemberPoint S{0, 0, 0}, T{0, 0, 600};
    // Pitch 0: each rafter half the span, each web a sixth.
    LayOutRafterPair(S, T, 0.0f, roof, 1, false, true);
    // Two rafters and four webs; the bottom chord is not part of what this call adds.
    ASSERT_EQ(Recorded().size(), 6u);
    for (const Member& m : Recorded()) {
        const float length = ComputeDistance3D(m.a.x, m.a.height, m.a.y, m.b.x, m.b.height, m.b.y);
        EXPECT_NEAR(length, m.kind == RoofMember::Common ? 300.0f : 100.0f, 1e-3f);
    }
    // Skipped: nothing added, the last set still recorded.
    Recorded().clear();
    LayOutRafterPair(MemberPoint{10, 4, 0}, MemberPoint{10, 4, 60}, 0.5f, roof, 2, true, true);
    EXPECT_TRUE(Recorded().empty());
    // The peak lies halfway across the 60 du span: y = 30, and 30 · 0.5 = 15 above the starting
    // height of 4.
    EXPECT_NEAR(RoofFramingEnds.last.R.y, 30.0f, 1e-4f);
    EXPECT_NEAR(RoofFramingEnds.last.R.height, 4.0f - 15.0f, 1e-4f);
    EXPECT_NEAR(RoofFramingEnds.last.B2.y, 40.0f, 1e-4f);
    // U2 sits on the rafter a sixth of the span in from the far end: 60 - 10 = 50, with a rise of
    // 10 · 0.5 = 5. B2, at two thirds, is 40.
    EXPECT_NEAR(RoofFramingEnds.last.U2.y, 50.0f, 1e-4f);
    EXPECT_NEAR(RoofFramingEnds.last.U2.height, 4.0f - 5.0f, 1e-4f);
}

TEST_F(RoofFramingTest, WhatLaysNothingAndTheLeastSpacing)
{
    auto total = [&](DesignElement* roof) {
        // The total is a running sum, so it is reset here to let each call return the length of
        // its own roof.
        FramingLengthTotal = 0.0f;
        LayOutRoofFraming(roof);
        return FramingLengthTotal;
    };
    // Spacings below 6 in are laid at 6 in, rafters and trusses alike.
    const float at6 = total(Roof(2, 480, 720, 6, false));
    // Shows that the equalities after it compare real lengths; if nothing were laid, they would
    // hold as 0 against 0.
    EXPECT_GT(at6, 0.0f);
    EXPECT_EQ(total(Roof(2, 480, 720, 4, false)), at6);
    EXPECT_EQ(total(Roof(2, 480, 720, 0, false)), at6);
    EXPECT_EQ(total(Roof(2, 480, 720, 6, true)), total(Roof(2, 480, 720, -3, true)));

    struct Nothing {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*spoil)(DesignElement*);
    };
    const Nothing cases[] = {
        {"style 0", [](DesignElement* r) { r->material = 0; }},
        {"style 7", [](DesignElement* r) { r->material = 7; }},
        {"three points", [](DesignElement* r) { r->firstPoint->next->next->next = nullptr; }},
        {"pitch NaN", [](DesignElement* r) { SetRoofPitch(r, std::nanf("")); }},
        {"spacing infinite", [](DesignElement* r) { SetFraming(r, kRafterSpacingWord, INFINITY); }},
        {"spacing NaN", [](DesignElement* r) { SetFraming(r, kRafterSpacingWord, std::nanf("")); }},
        {"corner NaN", [](DesignElement* r) { r->firstPoint->next->position.x = std::nanf(""); }},
        {"corner infinite", [](DesignElement* r) { r->firstPoint->next->next->position.z = INFINITY; }},
        // 10^6 rafters at 12 du apart is a run too long to lay.
        {"two million pairs", [](DesignElement* r) {
             // At 12 du a step, 2.4e7 du is about two million positions. Both far corners move
             // together, so the section stays rectangular and its length alone is what stops the
             // layout.
             r->firstPoint->next->position.x = r->firstPoint->next->next->position.x = 2.4e7f;
         }},
        {"other kind", [](DesignElement* r) { r->kind = 13; }},
    };
    for (const Nothing& c : cases) {
        SCOPED_TRACE(c.what);
        DesignElement* roof = Roof(1, 576, 960, 6, false);
        // Kept because the three-point case cuts the list after the third point; the last line of
        // the loop hooks the fourth on again, so the element has its whole list back.
        ElementPoint* fourth = roof->firstPoint->next->next->next;
        c.spoil(roof);
        Recorded().clear();
        EXPECT_EQ(total(roof), 0.0f);
        EXPECT_TRUE(Recorded().empty());
        roof->firstPoint->next->next->next = fourth;
    }
}

// A regular cross connector has ten valley jacks at each end, 20 in all. Here the end at P1 and P2
// lays none and the other keeps its ten.
TEST_F(RoofFramingTest, SkewedCrossConnectorEndLaysNoJackAtTheParallelAnswer)
{
    // P1 and P2 0.6 du apart: the far end's profile is vertical, parallel to the run's line.
    DesignElement* roof = Add(First(), KindRoof, {{0, 0}, {960, 0}, {960, 0.6f}, {0, 576}});
    roof->material = 6;
    SetRoofPitch(roof, 6.0f);
    SetFlagsWord(roof, kRaftersBit);
    SetFraming(roof, kRafterSpacingWord, 24.0f);
    LayOutRoofFraming(roof);
    int valleyJacks = 0;
    for (const Member& m : Recorded()) {
        valleyJacks += m.kind == RoofMember::ValleyJack;
        // A roof 576 du wide at this pitch rises 144 du, so a height near 1000 would mean that
        // lines close to parallel were intersected far away.
        EXPECT_LT(std::fabs(m.a.height), 1000.0f);
        EXPECT_LT(std::fabs(m.b.height), 1000.0f);
    }
    EXPECT_EQ(valleyJacks, 10);
}

TEST_F(RoofFramingTest, RafterDepthZeroNamedTenAndKept)
{
    DesignElement* roof = Roof(2, 480, 720, 16, false);
    SetFraming(roof, kRafterDepthWord, 0.0f);
    EstimateRoofFramingBoards(roof);
    EXPECT_EQ(FramingRows(), (std::vector<RowSeen>{
                                 {kRafterSchedule, "Roof Rafters 2 X 10 - Length:96.00\" (Wood)", 79, 7300},
                             }));
    // The 10 is used for the name and the estimate alone; the depth stored on the roof remains 0.
    EXPECT_EQ(RoofFramingFloat(roof, kRafterDepthWord), 0.0f);

    // 7519.875 in of members: 4.04 boards are 4, 4.10 are 5.
    for (const auto& [boards, count] : {std::pair<float, float>{4.04f, 4}, {4.10f, 5}}) {
        FreeSchedules();
        BuildScheduleList();
        // Picks the board length that makes the same 7519.875 in come to exactly this many boards:
        // a small excess over a whole board is let go, a larger one needs another board.
        BoardPurchasingLengths[BoardRoofRafters] = 7519.875f / boards;
        EstimateRoofFramingBoards(roof);
        ASSERT_EQ(FramingRows().size(), 1u);
        EXPECT_EQ(FramingRows()[0].quantity, count) << boards;
    }
}

// A panel 480 x 240 du in plan, rising toward +x (0 degrees) or -x (180).
class RoofPanelFramingTest : public RoofFramingTest {
protected:
    DesignElement* Panel(float direction, float pitch, std::initializer_list<std::pair<float, float>> points)
    {
        DesignElement* panel = Add(First(), KindRoofPanel, points);
        // A panel keeps its slope direction, in degrees, in the height field.
        panel->height = direction;
        SetRoofPitch(panel, pitch);
        SetFlagsWord(panel, kRaftersBit | kWoodBit);
        SetFraming(panel, kRafterSpacingWord, 16.0f);
        return panel;
    }
};

TEST_F(RoofPanelFramingTest, RaftersUpTheSlopeAndTheStoredEdges)
{
    // A rise of 0.5 for each unit on plan stretches a line up the slope by √(1 + 0.25).
    const float slope = std::sqrt(1.25f);
    for (float direction : {0.0f, 180.0f}) {
        SCOPED_TRACE(direction);
        Recorded().clear();
        FramingLengthTotal = 0.0f;
        LayOutRoofFraming(Panel(direction, 6.0f, {{0, 0}, {480, 0}, {480, 240}, {0, 240}}));
        int rafters = 0, edges = 0;
        for (const Member& m : Recorded()) {
            const float length = ComputeDistance3D(m.a.x, m.a.height, m.a.y, m.b.x, m.b.height, m.b.y);
            if (m.kind == RoofMember::PanelRafter) {
                ++rafters;
                EXPECT_NEAR(length, 480.0f * slope, 1e-2f);
            } else {
                ++edges;
                // The panel rises along x, so an edge with constant y runs up the slope and is
                // stretched, while the others stay level. Each edge is laid 2 du longer on plan
                // than the side it follows: 482 and 242.
                const bool upSlope = m.a.y == m.b.y;
                EXPECT_NEAR(length, upSlope ? 482.0f * slope : 242.0f, 1e-2f);
            }
        }
        EXPECT_EQ(edges, 4);
        EXPECT_EQ(rafters, 7);
        EXPECT_NEAR(FramingLengthTotal, 7 * 480.0f * slope + 2 * 482.0f * slope + 2 * 242.0f, 0.01f);
    }
}

TEST_F(RoofPanelFramingTest, SmallFlatAndTrussFramedPanels)
{
    // Too narrow for a rafter: the perimeter alone, 2 du longer an edge when flat.
    FramingLengthTotal = 0.0f;
    LayOutRoofFraming(Panel(0.0f, 0.0f, {{0, 0}, {100, 0}, {100, 20}, {0, 20}}));
    // The first line inside would be 32 du up, beyond the panel's 20.
    EXPECT_NEAR(FramingLengthTotal, 102 + 22 + 102 + 22, 1e-3f);
    // Trusses in the flags: still rafters at the rafter spacing.
    FramingLengthTotal = 0.0f;
    DesignElement* panel = Panel(0.0f, 0.0f, {{0, 0}, {480, 0}, {480, 240}, {0, 240}});
    SetFlagsWord(panel, kWoodBit);
    // Would show if it were used: 48 in is 96 du, which leaves room for two lines at 96 and 192
    // instead of seven.
    SetFraming(panel, kTrussSpacingWord, 48.0f);
    LayOutRoofFraming(panel);
    EXPECT_NEAR(FramingLengthTotal, 7 * 480.0f + 2 * 482.0f + 2 * 242.0f, 0.01f);
    // No spacing to sweep with: nothing, not even the edges.
    FramingLengthTotal = 0.0f;
    // The rafter spacing is what stops the layout, although the truss spacing set above is still
    // valid.
    SetFraming(panel, kRafterSpacingWord, std::nanf(""));
    LayOutRoofFraming(panel);
    EXPECT_EQ(FramingLengthTotal, 0.0f);
}

} // namespace
