/*
 * Checks wall side areas, gable stud tops, rake plate lengths and section fractions by calling the
 * measuring functions directly, without running an estimate. Segment turns a row of a case table
 * into a one-segment wall on the fixture's floor, and the functions read the shape from that
 * wall's first point. Plate lengths are not returned but added to the global WallFramingTally, so
 * it has to be cleared before each measurement. The fraction test needs no design wall and works
 * on plan wall pieces alone.
 */
#include "wall_fixture.h"

#include <cmath>

#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/wall_profile.h"
#include "estimator/builders/wall_sides.h"

namespace {

// One drawing unit is one inch: heights 96 and 120 are 96 and 120 units,
// a pitch of 12 rises one unit per unit.
struct Shape {
    // Names the case in failure messages through SCOPED_TRACE.
    const char* what;
    // Top shape code, stored in the first corner; the tables below show which outline each code
    // gives.
    int32_t shape;
    float start;
    float end;
    float peak;
    // Rise per 12 units of run, so 6 over 60 units rises 30. The shed rows and those for codes 8
    // to 11 set only this first pitch.
    float pitch1;
    float pitch2;
};

class WallSidesTest : public WallTest {
protected:
    DesignElement* Segment(const Shape& s, float length)
    {
        // Only the first corner carries the shape, as it starts the one segment; the second just
        // marks the end.
        return Wall({{0, 0, 0x4, s.shape, s.start, s.end, s.peak, s.pitch1, s.pitch2}, {length, 0, 0x4}});
    }
};

// 10 ft segments (120 units) unless said; areas in square feet worked from
// the outlines (square units / 144).
TEST_F(WallSidesTest, SideAreaByTopShape)
{
    // Codes 4 to 11 on 10 ft start from a 120 x 120 square of 100 sq ft. A slope between 96 and
    // 120 at pitch 12 runs 24 units, and its triangle of 24 x 24 / 2 = 288 square units is 2 sq
    // ft. Code 4 loses two of them (96), code 5 loses one and gains one (100), code 7 gains two
    // (104), and codes 8 and 9 lose or gain one (98, 102).
    struct Case {
        Shape s;
        float length;
        float extra;
        float area;
    } cases[] = {
        {{"level", 0, 96, 0, 0, 0, 0}, 120, 0, 80},
        {{"level with 12 extra", 0, 96, 0, 0, 0, 0}, 120, 12, 90},
        {{"code 12 is level", 12, 96, 0, 0, 0, 0}, 120, 0, 80},
        {{"code -1 is level", -1, 96, 0, 0, 0, 0}, 120, 0, 80},
        {{"below 0 gives 0", 0, -10, 0, 0, 0, 0}, 120, 0, 0},
        // Crossing (60, 126): 126 x 120 - (30 x 60 / 2 + 30 x 60 / 2).
        {{"gable", 1, 96, 96, 0, 6, 6}, 120, 0, 13320.0f / 144},
        // Parallel rakes: a straight top from 96 to 120.
        {{"gable, parallel rakes", 1, 96, 120, 0, 6, -6}, 120, 0, 12960.0f / 144},
        {{"gable, flat rakes", 1, 96, 120, 0, 0, 0}, 120, 0, 12960.0f / 144},
        // T = 156.5, floor(H) = 96: 156.5 x 120 - 60.5 x 60 (not 60 x 60).
        {{"shed, floors show", 2, 96.5f, 0, 0, 6, 0}, 120, 0, 15150.0f / 144},
        {{"shed falling", 3, 96.5f, 0, 0, 6, 0}, 120, 0, 15150.0f / 144},
        // xl 24, xr 96: 14400 - (288 + 288).
        {{"clipped gable", 4, 96, 96, 120, 12, 12}, 120, 0, 96},
        {{"clipped, flat first slope", 4, 96, 96, 120, 0, 12}, 120, 0, 98},
        {{"rise, flat, rise", 5, 96, 96, 120, 12, 12}, 120, 0, 100},
        {{"6 as 5", 6, 96, 96, 120, 12, 12}, 120, 0, 100},
        {{"fall, flat, rise", 7, 96, 96, 120, 12, 12}, 120, 0, 104},
        {{"flat then falling", 8, 96, 120, 0, 12, 0}, 120, 0, 98},
        {{"flat, flat pitch", 8, 96, 120, 0, 0, 0}, 120, 0, 100},
        {{"flat then rising", 9, 96, 120, 0, 12, 0}, 120, 0, 102},
        {{"10 as 8", 10, 96, 120, 0, 12, 0}, 120, 0, 98},
        {{"11 as 9", 11, 96, 120, 0, 12, 0}, 120, 0, 102},
        // xr = 35976 would wrap in 16 bits: 120 x 36000 - 576.
        {{"3000 ft clipped gable", 4, 96, 96, 120, 12, 12}, 36000, 0, 4319424.0f / 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.what);
        DesignElement* wall = Segment(c.s, c.length);
        // Adds to the wall's height: 12 extra on 96 gives 108 x 120 / 144 = 90 sq ft.
        wall->measureA = c.extra;
        // The function takes the length in feet while the corners are in drawing units, so the two
        // must agree.
        const float feet = c.length / 12.0f;
        // The tolerance scales with the area, so the 3000 ft wall may be off by about 0.3 sq ft,
        // while the case of area 0 must match exactly.
        EXPECT_NEAR(MeasureWallSideArea(wall, feet, c.s.shape, wall->firstPoint, document->settings),
                    c.area, c.area * 1e-5f);
    }
    DesignElement* wall = Segment({"", 0, 96, 0, 0, 0, 0}, 120);
    // A null wall or a null point measures as 0.
    EXPECT_EQ(MeasureWallSideArea(nullptr, 10, 0, wall->firstPoint, document->settings), 0.0f);
    EXPECT_EQ(MeasureWallSideArea(wall, 10, 0, nullptr, document->settings), 0.0f);
    // The same face now comes out in square metres, at 39.37 inches to the metre.
    Metric();
    EXPECT_NEAR(MeasureWallSideArea(wall, 10, 0, wall->firstPoint, document->settings),
                120.0f * 96.0f / 39.37f / 39.37f, 1e-4f);
}

// A stud ends below the roof line by an amount that depends on the shape. At u = 30 the gable line
// is at 96 + 15 = 111 and the stud stops at 109, 2 lower; the falling shed's line is at 141 and
// its stud stops at 137, 4 lower; the clipped shape at u = 10 goes from 106 to 103, 3 lower. Codes
// 6 and 10 have their own stud tops, although their areas equal those of 5 and 8.
TEST_F(WallSidesTest, GableStudTopsByShape)
{
    struct Case {
        Shape s;
        float length;
        float u;
        float top;
    } cases[] = {
        {{"gable, first rake", 1, 96, 96, 0, 6, 6}, 120, 30, 109},
        {{"gable, at the crossing takes the second", 1, 96, 96, 0, 6, 6}, 120, 60, 124},
        {{"gable, second rake", 1, 96, 96, 0, 6, 6}, 120, 90, 109},
        {{"gable, parallel rakes", 1, 96, 120, 0, 6, -6}, 120, 60, 106},
        {{"gable, flat rakes", 1, 120, 96, 0, 0, 0}, 120, 60, 106},
        // The line runs from (0, 96) to the whole (120, 156).
        {{"shed from whole units", 2, 96.6f, 0, 0, 6, 0}, 120, 30, 109},
        {{"shed, at N the upright piece's top", 2, 96, 0, 0, 6, 0}, 120, 120, 154},
        {{"shed, flat pitch", 2, 96, 0, 0, 0, 0}, 120, 30, 94},
        {{"falling shed", 3, 96, 0, 0, 6, 0}, 120, 30, 137},
        {{"clipped, first slope", 4, 96, 96, 120, 12, 12}, 120, 10, 103},
        {{"clipped, flat", 4, 96, 96, 120, 12, 12}, 120, 50, 117},
        {{"clipped, last slope", 4, 96, 96, 120, 12, 12}, 120, 100, 113},
        {{"clipped, flat first pitch", 4, 96, 96, 120, 0, 12}, 120, 10, 117},
        {{"5 flat over the end", 5, 96, 96, 120, 12, 12}, 120, 100, 118},
        {{"6 falls at the end", 6, 96, 96, 120, 12, 12}, 120, 100, 113},
        {{"7 flat", 7, 96, 96, 120, 12, 12}, 120, 100, 118},
        {{"8 falls at the end", 8, 96, 120, 0, 12, 0}, 120, 100, 113},
        {{"9 flat", 9, 96, 120, 0, 12, 0}, 120, 50, 118},
        {{"10 rises first", 10, 96, 120, 0, 12, 0}, 120, 12, 105},
        {{"11 as 9", 11, 96, 120, 0, 12, 0}, 120, 50, 118},
        {{"36000-unit shed, whole units past 16 bits", 2, 96, 0, 0, 0.012f, 0}, 36000, 35000, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.what);
        DesignElement* wall = Segment(c.s, c.length);
        // Only the position along the wall is set; the height is what the call works out.
        const MemberEnd stud{c.u, 0, 0};
        // Upward is negative in the returned coordinate, so the sign is turned to compare it with
        // a height.
        EXPECT_NEAR(-GetGableStudTop(&stud, wall->firstPoint, wall->firstPoint->next, wall,
                                     document->settings, wall->firstPoint, c.s.shape),
                    c.top, 1e-3f);
    }
}

// Rake plates and extension members tallied, by hand.
TEST_F(WallSidesTest, RakePlatesByShape)
{
    struct Case {
        Shape s;
        float tally;
    } cases[] = {
        // Two rakes from 92 at the ends to 122 at the crossing (60, 126).
        {{"gable", 1, 96, 96, 0, 6, 6}, 2 * std::sqrt(60.0f * 60 + 30 * 30)},
        {{"shed", 2, 96, 0, 0, 6, 0}, std::sqrt(120.0f * 120 + 60 * 60)},
        // Up 24 over 24, flat 72, down 24 over 24.
        {{"clipped", 4, 96, 96, 120, 12, 12}, 72 + 2 * std::sqrt(2.0f) * 24},
        // Pieces to u2 = 144 and back to q; members at 136 from 118 down to
        // the last piece (116 at 144, 92 at 120), raised 4: 118 - 112.
        {{"rise, flat, rise", 5, 96, 96, 120, 12, 12},
         24 * std::sqrt(2.0f) + 120 + 24 * std::sqrt(2.0f) + 6},
        {{"flat then falling", 8, 96, 120, 0, 12, 0}, 96 + 24 * std::sqrt(2.0f)},
        {{"rises then flat", 10, 96, 120, 0, 12, 0}, 24 * std::sqrt(2.0f) + 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.what);
        DesignElement* wall = Segment(c.s, 120);
        // The tally keeps adding up, so without this reset each case would include the plates of
        // the one before.
        WallFramingTally = 0;
        AddRakePlates(wall->firstPoint, wall->firstPoint->next, wall, document->settings, wall->firstPoint);
        EXPECT_NEAR(WallFramingTally, c.tally, 1e-2f);
    }
    DesignElement* level = Segment({"", 0, 96, 0, 0, 0, 0}, 120);
    WallFramingTally = 0;
    AddRakePlates(level->firstPoint, level->firstPoint->next, level, document->settings, level->firstPoint);
    // A level top has no rakes and must leave the tally untouched.
    EXPECT_EQ(WallFramingTally, 0.0f);
}

// A wall along y gets the extension members a wall along x gets.
TEST_F(WallSidesTest, ExtensionMembersFollowTheSegmentNotDesignX)
{
    const Shape s{"", 9, 96, 120, 0, 12, 0};
    DesignElement* alongX = Segment(s, 120);
    // The same shape and length as the first wall, but running along design z, so its x never
    // changes. Code that measured positions by x instead of along the segment would give a
    // different tally here.
    DesignElement* alongY = Wall({{0, 0, 0x4, 9, 96, 120, 0, 12, 0}, {0, 120, 0x4}});
    WallFramingTally = 0;
    AddRakePlates(alongX->firstPoint, alongX->firstPoint->next, alongX, document->settings, alongX->firstPoint);
    const float x = WallFramingTally;
    WallFramingTally = 0;
    AddRakePlates(alongY->firstPoint, alongY->firstPoint->next, alongY, document->settings, alongY->firstPoint);
    EXPECT_NEAR(WallFramingTally, x, 1e-2f);
    // u1 = 144: pieces 144 at 116, back 24 down to 96 at the end; a member
    // at 136 from 118 to the last piece (116 - 8 x 20/24 at 136) raised 4.
    EXPECT_NEAR(x, 144 + std::sqrt(24.0f * 24 + 20 * 20) + (118 - (116 - 8.0f * 20 / 24 + 4)), 1e-2f);
}

// The two sides read the pieces in opposite directions. On side 1 a section runs from its piece
// forward to the next piece with 0x1, so index 0 covers 30 to 70, or 0.4. On side 2 it runs back
// to the previous piece with 0x2 or to the start, so index 1 covers 50 to 0, or 0.5. Index -1 is
// the wall's own section: 0 to 30 on side 1, 70 to 100 on side 2. An index past the last piece
// gives the whole wall.
TEST_F(WallSidesTest, SectionFractions)
{
    FloorPlanWallPieces pieces({{30, 0x1}, {50, 0x2}, {70, 0x1 | 0x2}});
    const FloorPlanWall* w = pieces.Wall(100);
    struct Case {
        int32_t index;
        float one;
        float two;
    } cases[] = {{-1, 0.3f, 0.3f}, {0, 0.4f, 0.3f}, {1, 0.2f, 0.5f}, {2, 0.3f, 0.2f}, {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(GetSideOneSectionFraction(w, c.index), c.one, 1e-6f);
        EXPECT_NEAR(GetSideTwoSectionFraction(w, c.index), c.two, 1e-6f);
    }
    // A wall without length counts as one whole section, which avoids a division by zero.
    EXPECT_EQ(GetSideOneSectionFraction(pieces.Wall(0), 0), 1.0f);
    // Without pieces the fraction is 1 for the wall's own index and for a piece index alike.
    FloorPlanWallPieces none({});
    EXPECT_EQ(GetSideOneSectionFraction(none.Wall(100), -1), 1.0f);
    EXPECT_EQ(GetSideTwoSectionFraction(none.Wall(100), 0), 1.0f);
}

} // namespace
