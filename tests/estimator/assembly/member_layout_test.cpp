/*
 * Checks how parallel members are laid across a plan polygon at a given angle and spacing. The
 * tests hand an outline to Lay, which copies the returned ends into a vector and frees the buffer;
 * ends come in pairs, so pieces are read two at a time. ExpectEnds compares with hand-worked ends
 * within a tolerance, while Same demands exact equality between two layouts. The last test first
 * turns a curved element into an outline and then sweeps that. The drawing scale must be in the
 * current estimate's settings before any Lay call, which SetUp sees to.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/assembly/member_layout.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr float kPi = 3.14159265f;
// Marks an expected end whose edge angle is left unchecked; it is compared exactly, and the angles
// expected here are positive, so -1 cannot clash with one.
constexpr float kAnyAngle = -1.0f;

struct End {
    float x, y;
    // 1 on the first end of a swept line and 0 on the others, so a second piece on the same line
    // begins with 0.
    int16_t startsLine;
    float edgeAngle;  // kAnyAngle where crossings tie
};

// Scale 36: 16 in are 32 du.
class MemberLayoutTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        SetSettingsFloat(document->settings, kDrawingScaleAt, 36.0f);
    }
    std::vector<MemberEnd> Lay(const std::vector<PlanPoint>& polygon, float angle, float spacing1,
                               float spacing2)
    {
        MemberEnd* ends = nullptr;
        int32_t count = 0;
        LayOutParallelMembers(polygon.data(), static_cast<int32_t>(polygon.size()), angle, spacing1, spacing2,
                              &ends, &count);
        EXPECT_EQ(count % 2, 0);
        // A null buffer with a count of 0 gives an empty vector, so cases that lay nothing need no
        // path of their own. The copy has to come before the free.
        std::vector<MemberEnd> out(ends, ends + count);
        std::free(ends);
        return out;
    }
    std::vector<MemberEnd> Lay(const std::vector<PlanPoint>& polygon, float angle, float spacing = 16.0f)
    {
        return Lay(polygon, angle, spacing, spacing);
    }
    static void ExpectEnds(const std::vector<MemberEnd>& got, const std::vector<End>& want, const char* why)
    {
        // ASSERT leaves this helper at once, which keeps the loop from reading past a shorter
        // result, but the calling test carries on.
        ASSERT_EQ(got.size(), want.size()) << why;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << why << " end " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << why << " end " << i;
            EXPECT_EQ(got[i].startsLine, want[i].startsLine) << why << " end " << i;
            if (want[i].edgeAngle != kAnyAngle) {
                EXPECT_NEAR(got[i].edgeAngle, want[i].edgeAngle, 1e-4f) << why << " end " << i;
            }
        }
    }
    static float Total(const std::vector<MemberEnd>& ends)
    {
        double total = 0.0;
        for (size_t i = 0; i + 1 < ends.size(); i += 2)
            total += std::hypot(ends[i + 1].x - ends[i].x, ends[i + 1].y - ends[i].y);
        return static_cast<float>(total);
    }
    // Compares floats with no tolerance: layouts must agree in order, position and edge angle down
    // to the last digit, not merely lie close together.
    static bool Same(const std::vector<MemberEnd>& a, const std::vector<MemberEnd>& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].startsLine != b[i].startsLine ||
                a[i].edgeAngle != b[i].edgeAngle)
                return false;
        return true;
    }
};

const std::vector<PlanPoint> kRectangle = {{0, 0}, {240, 0}, {240, 120}, {0, 120}};
const std::vector<PlanPoint> kEll = {{0, 0}, {240, 0}, {240, 120}, {120, 120}, {120, 240}, {0, 240}};

TEST_F(MemberLayoutTest, RectangleAtZeroDegrees)
{
    // The line on y = 0 lies on the lower edge: its midpoint is not inside.
    // Left edge runs (0,120)->(0,0): pi/2; right edge (240,0)->(240,120): 3pi/2.
    ExpectEnds(Lay(kRectangle, 0.0f),
               {{0, 32, 1, kPi / 2}, {240, 32, 0, 3 * kPi / 2}, {0, 64, 1, kPi / 2}, {240, 64, 0, 3 * kPi / 2},
                {0, 96, 1, kPi / 2}, {240, 96, 0, 3 * kPi / 2}},
               "0 degrees");
    // Half and full turns reduce to 0, and an angle 0.03 degrees off a half turn counts as
    // horizontal too; a sweep really tilted by that much would shift the ends and fail Same.
    for (float angle : {180.0f, 360.0f, -360.0f, 0.03f, 179.97f, 180.03f})
        EXPECT_TRUE(Same(Lay(kRectangle, angle), Lay(kRectangle, 0.0f))) << angle << " sweeps as horizontal";
}

TEST_F(MemberLayoutTest, EllCutTwiceByTheLinesPastItsNotch)
{
    const std::vector<MemberEnd> ends = Lay(kEll, 45.0f);
    ASSERT_EQ(ends.size(), 18u);
    // Lines k steps from the corner run x + y = 32k√2 · ... : the sixth and
    // seventh cross the notch and give two pieces each.
    int32_t lineStarts = 0;
    for (size_t i = 0; i < ends.size(); i += 2)
        lineStarts += ends[i].startsLine;
    EXPECT_EQ(lineStarts, 7);
    // With c = 32k√2, a line up to c = 240 is c√2 long, which sums to 960 for k = 1 to 5. Beyond
    // that its two pieces measure 2√2(360 - c) together, so k = 6 and 7 add 1440√2 - 1664.
    EXPECT_NEAR(Total(ends), 1440.0f * std::sqrt(2.0f) - 704.0f, 0.05f);
    EXPECT_TRUE(Same(Lay(kEll, 225.0f), ends));
    const std::vector<MemberEnd> across = Lay(kEll, 135.0f);
    for (float angle : {315.0f, -45.0f})
        EXPECT_TRUE(Same(Lay(kEll, angle), across)) << angle;
    const std::vector<MemberEnd> upright = Lay(kEll, 90.0f);
    for (float angle : {270.0f, -90.0f})
        EXPECT_TRUE(Same(Lay(kEll, angle), upright)) << angle;
}

TEST_F(MemberLayoutTest, LinesThroughVerticesAndThinStrips)
{
    // 30 in = 60 du: y = 0 touches the lowest vertex, y = 60 runs through two.
    const std::vector<PlanPoint> diamond = {{120, 0}, {240, 60}, {120, 120}, {0, 60}};
    ExpectEnds(Lay(diamond, 0.0f, 30.0f, 30.0f), {{0, 60, 1, kAnyAngle}, {240, 60, 0, kAnyAngle}}, "diamond");
    const auto strip = [](float w) { return std::vector<PlanPoint>{{0, 0}, {w, 0}, {w, 240}, {0, 240}}; };
    EXPECT_TRUE(Lay(strip(1.0f), 0.0f).empty()) << "pieces of 1.0 are dropped";
    const std::vector<MemberEnd> thin = Lay(strip(1.5f), 0.0f);
    // Seven lines at y = 32, 64, ..., 224 give one piece each, just long enough at 1.5 not to be
    // dropped.
    ASSERT_EQ(thin.size(), 14u);
    for (size_t i = 0; i < thin.size(); i += 2)
        EXPECT_FLOAT_EQ(thin[i + 1].x - thin[i].x, 1.5f);
}

TEST_F(MemberLayoutTest, UprightLinesAndAlternatingSpacings)
{
    // 90 degrees: lines at x = 0, 32, ..., 224; the one at 256 fails the
    // continue test. Only x = 32 .. 224 are certain.
    std::vector<float> xs;
    for (const MemberEnd& e : Lay(kRectangle, 90.0f))
        if (e.startsLine)
            xs.push_back(e.x);
    ASSERT_FALSE(xs.empty());
    // The line at x = 0 runs along an edge, where rounding decides whether it is laid, so it is
    // removed if present.
    if (xs.front() < 1.0f)
        xs.erase(xs.begin());
    EXPECT_EQ(xs, (std::vector<float>{32, 64, 96, 128, 160, 192, 224}));
    // 6 and 8 in are 12 and 16 du, laid in turn: 12, 28, 40, 56, ...
    std::vector<float> ys;
    for (const MemberEnd& e : Lay(kRectangle, 0.0f, 6.0f, 8.0f))
        if (e.startsLine)
            ys.push_back(e.y);
    // The next line would be at 124, past the upper edge at 120.
    EXPECT_EQ(ys, (std::vector<float>{12, 28, 40, 56, 68, 84, 96, 112}));
    // A zero or negative spacing gives way to the other one, whichever of the two it is.
    EXPECT_TRUE(Same(Lay(kRectangle, 0.0f, 0.0f, 16.0f), Lay(kRectangle, 0.0f)));
    EXPECT_TRUE(Same(Lay(kRectangle, 0.0f, 16.0f, -3.0f), Lay(kRectangle, 0.0f)));
}

TEST_F(MemberLayoutTest, NothingToLayAndRunawaySpacings)
{
    EXPECT_TRUE(Lay(kRectangle, 0.0f, 0.0f, 0.0f).empty());
    EXPECT_TRUE(Lay(kRectangle, std::nanf(""), 16.0f, 16.0f).empty());
    EXPECT_TRUE(Lay(kRectangle, 0.0f, INFINITY, INFINITY).empty());
    EXPECT_TRUE(Lay({}, 0.0f).empty());
    // A spacing far below a float step of the coordinates stops once the
    // line no longer moves, within the line cap.
    const std::vector<MemberEnd> fine = Lay(kRectangle, 30.0f, 1e-6f, 1e-6f);
    // A line crosses the convex rectangle in one piece at most, hence two ends a line.
    EXPECT_LE(fine.size(), 2u * kMostMemberLines);
    // Deliberately odd starting values: a call that wrote its outputs would change the count. The
    // pointer is not a real buffer and must not be freed.
    MemberEnd* ends = reinterpret_cast<MemberEnd*>(1);
    int32_t count = 5;
    CurrentEstimate = nullptr;
    LayOutParallelMembers(kRectangle.data(), 4, 0.0f, 16.0f, 16.0f, &ends, &count);
    CurrentEstimate = document;
    EXPECT_EQ(count, 5) << "without an estimate nothing is touched";
}

TEST_F(MemberLayoutTest, CurvedOutlineInPiecesAndTheSweepOverIt)
{
    DesignElement* e = NewDesignElement(51, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{240, 0, 0}, Vector3{240, 0, 120}, Vector3{0, 0, 120}})
        AppendElementPoint(NewElementPoint(1, 0, 0, {}, p, {}, {}, e), e);
    // The tangents make x = 240t and y = -240t(1 - t), so the side dips to y = -60 halfway, at t =
    // 0.5.
    e->firstPoint->outTangent = {240, 0, -240};
    e->firstPoint->next->inTangent = {240, 0, 240};
    PlanPoint* outline = nullptr;
    int32_t count = 0;
    BuildElementOutlineSegments(e, &outline, &count);
    // Eight curve pieces and three straight sides are 11 segments, stored as separate pairs of
    // points.
    ASSERT_EQ(count, 22);
    // Eight pieces through (30k, -3.75k(8 - k)), then the three straight sides.
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(outline[2 * k].x, 30.0f * k, 1e-3f) << k;
        EXPECT_NEAR(outline[2 * k].y, -3.75f * k * (8 - k), 1e-3f) << k;
        EXPECT_NEAR(outline[2 * k + 1].x, 30.0f * (k + 1), 1e-3f) << k;
    }
    EXPECT_FLOAT_EQ(outline[21].x, 0.0f);
    EXPECT_FLOAT_EQ(outline[21].y, 0.0f);
    // Neighbouring segments repeat their shared corner, so the sweep also has to cope with edges
    // of zero length.
    std::vector<PlanPoint> polygon(outline, outline + count);
    std::free(outline);
    // From y = -60: lines at -28 (on the curve), then 4, 36, 68, 100.
    const std::vector<MemberEnd> ends = Lay(polygon, 0.0f);
    ASSERT_EQ(ends.size(), 10u);
    // The line meets the chord, not the true curve: from (30, -26.25) to (60, -45), y = -28 is
    // reached at 30 + 30 · 1.75 / 18.75 = 32.8. The other end mirrors it about x = 120.
    EXPECT_NEAR(ends[0].x, 32.8f, 0.01f);
    EXPECT_NEAR(ends[1].x, 207.2f, 0.01f);
    EXPECT_FLOAT_EQ(ends[0].y, -28.0f);
    for (size_t i = 2; i < ends.size(); i += 2) {
        EXPECT_FLOAT_EQ(ends[i].y, 4.0f + 32.0f * (i / 2 - 1));
        EXPECT_FLOAT_EQ(ends[i].x, 0.0f);
        EXPECT_FLOAT_EQ(ends[i + 1].x, 240.0f);
    }
    // No step count still gives a piece per curve.
    SetSettingsShort(document->settings, kCurveStepCountAt, 0);
    BuildElementOutlineSegments(e, &outline, &count);
    EXPECT_EQ(count, 8);
    std::free(outline);
    FreeDesignElement(e);
}

} // namespace
