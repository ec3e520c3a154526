/*
 * Checks the cubic Hermite routines, from single coefficients through segments and outlines up to
 * patches. Segment cases pass two points with their tangents to the evaluators and compare with
 * values worked by hand, while curved lengths are held against ChordSum, a separate sum in double
 * precision. Cases that depend on the settings, the document or the camera run on
 * CurrentDesignTest. The patch cases share PatchWorkMatrices: BuildPatch has to fill it first, and
 * PatchAt and the derivative and normal calls then read whichever patch was built last.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/curve_math.h"
#include "model/design_object.h"
#include "support/current_design.h"

namespace {

// A point given only a position has zero tangents. A segment between two such points is still a
// straight line, but it eases in and out, so equal steps of t don't give equal distances.
PointRecord MakePoint(Vector3 position, Vector3 in = {0, 0, 0}, Vector3 out = {0, 0, 0}, Vector3 fourth = {0, 0, 0})
{
    PointRecord p{};
    p.kind = 1;
    p.position = position;
    p.incoming = in;
    p.outgoing = out;
    p.fourth = fourth;
    return p;
}

// A point chain owned by the test.
struct Outline {
    std::vector<PointRecord> points;
    DesignObject object{};

    // The links are set only after the chain has moved into points, because they are addresses
    // inside that vector. Adding or removing points later could move the elements and leave
    // previous, next and firstPoint dangling. An empty chain gives an object with no first point,
    // enough for the calls that only need a kind.
    Outline(int16_t kind, uint8_t closed, std::vector<PointRecord> chain) : points(std::move(chain))
    {
        for (size_t i = 0; i < points.size(); ++i) {
            points[i].previous = i ? &points[i - 1] : nullptr;
            points[i].next = i + 1 < points.size() ? &points[i + 1] : nullptr;
        }
        object.kind = kind;
        object.closed = closed;
        object.ringCount = 1;
        object.pointCount = static_cast<int32_t>(points.size());
        object.firstPoint = points.empty() ? nullptr : &points[0];
    }
    // The object points into this outline's own vector.
    Outline(const Outline&) = delete;
    Outline& operator=(const Outline&) = delete;
};

using CurveMath = CurrentDesignTest;

TEST(CurveSegments, HermiteCoefficientsAndCubics)
{
    // The expected values follow a = 2 p0 - 2 p1 + t0 + t1 and b = -3 p0 + 3 p1 - 2 t0 - t1, with
    // c = t0 and d = p0. For the last row a = 2 - 8 + 3 - 2 = -5 and b = -3 + 12 - 6 + 2 = 5.
    struct Case { float p0, t0, p1, t1, a, b, c, d; } cases[] = {
        {0, 0, 1, 0, -2, 3, 0, 0},   // ease in and out
        {0, 1, 1, 1, 0, 0, 1, 0},    // tangents of the chord: a straight t
        {2, 0, 2, 0, 0, 0, 0, 2},    // a point
        {1, 3, 4, -2, -5, 5, 3, 1},
    };
    for (const Case& k : cases) {
        float a, b, c, d;
        ComputeHermiteCoefficients(k.p0, k.t0, k.p1, k.t1, &a, &b, &c, &d);
        EXPECT_FLOAT_EQ(a, k.a);
        EXPECT_FLOAT_EQ(b, k.b);
        EXPECT_FLOAT_EQ(c, k.c);
        EXPECT_FLOAT_EQ(d, k.d);
        // Same inputs, but both ends come before both tangents. The call overwrites a to d, so the
        // checks below judge this result: at 0 the value is d and the slope c, at 1 the value is a
        // + b + c + d and the slope 3a + 2b + c.
        ComputeHermiteCoefficientsByEnds(k.p0, k.p1, k.t0, k.t1, &a, &b, &c, &d);
        EXPECT_FLOAT_EQ(a, k.a);
        // Ends and end slopes are the given ones.
        EXPECT_FLOAT_EQ(EvaluateCubic(a, b, c, d, 0, 0, 0), k.p0);
        EXPECT_FLOAT_EQ(EvaluateCubic(a, b, c, d, 1, 1, 1), k.p1);
        EXPECT_FLOAT_EQ(EvaluateCubicSlope(a, b, c, 0, 0), k.t0);
        EXPECT_FLOAT_EQ(EvaluateCubicSlope(a, b, c, 1, 1), k.t1);
    }
    // The caller supplies the powers, in the order t, t squared, t cubed: 3 * 0.25 - 2 * 0.125 =
    // 0.5.
    EXPECT_FLOAT_EQ(EvaluateCubic(-2, 3, 0, 0, 0.5f, 0.25f, 0.125f), 0.5f);
    float r = 0;
    // (10 - 2) * 0.25 = 2.
    ScaledDifference(2, 10, 0.25f, &r);
    EXPECT_FLOAT_EQ(r, 2);
}

TEST(CurveSegments, SegmentPoint)
{
    const PointRecord a = MakePoint({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    const PointRecord b = MakePoint({10, 20, 30});
    float x = -1, y = -1, z = -1;
    EvaluateSegmentPoint(&a, &b, 0.5f, &x, &y, &z);
    // Zero tangents ease in and out, but the middle is the midpoint.
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 10);
    EXPECT_FLOAT_EQ(z, 15);
    // A null output is allowed and skipped. With zero tangents x is 10 * (0.1875 - 0.03125) =
    // 1.5625, not the 2.5 of an even step.
    EvaluateSegmentPoint(&a, &b, 0.25f, &x, &y, nullptr);
    EXPECT_FLOAT_EQ(x, 10 * (3 * 0.0625f - 2 * 0.015625f));
    x = 7;
    // Without a second point the outputs keep what they held, which the 7 shows.
    EvaluateSegmentPoint(&a, nullptr, 0.5f, &x, &y, &z);
    EXPECT_EQ(x, 7);
}

TEST(CurveSegments, QuarterCircleArcHandles)
{
    float sx, stx, etx, ex, sy, sty, ety, ey;
    // The arc is centred on the +x axis, so a quarter turn of radius 1 runs from -45 to +45
    // degrees. For each axis the outputs come as start, start tangent, end tangent, end.
    ComputeArcHandles(3.14159265f / 2, 1, &sx, &stx, &etx, &ex, &sy, &sty, &ety, &ey);
    EXPECT_NEAR(sx, 0.70711f, 1e-5f);
    EXPECT_NEAR(sy, -0.70711f, 1e-5f);
    EXPECT_NEAR(ex, 0.70711f, 1e-5f);
    EXPECT_NEAR(ey, 0.70711f, 1e-5f);
    // Tangent length 4 (1 - cos 45) / sin 45, three times the Bezier handle 0.5523.
    EXPECT_NEAR(std::hypot(stx, sty), 1.65685f, 1e-4f);
    EXPECT_NEAR(std::hypot(etx, ety), 1.65685f, 1e-4f);
    EXPECT_NEAR(std::hypot(stx, sty) / 3, 0.55228f, 1e-4f);
    // Both tangents run across the arc toward +y, mirrored in x.
    EXPECT_NEAR(stx, -etx, 1e-6f);
    EXPECT_GT(sty, 0);
    // The Hermite curve through them stays on the unit circle to within the cubic's error.
    PointRecord a = MakePoint({sx, sy, 0}, {}, {stx, sty, 0});
    // The curve leaves a by its outgoing tangent and reaches b by its incoming one, so the end
    // tangent belongs in the incoming slot here.
    PointRecord b = MakePoint({ex, ey, 0}, {etx, ety, 0});
    for (float t : {0.25f, 0.5f, 0.75f}) {
        float x, y;
        EvaluateSegmentPoint(&a, &b, t, &x, &y, nullptr);
        EXPECT_NEAR(std::hypot(x, y), 1, 1e-3f) << t;
    }
}

TEST(CurveSegments, EmptyArcHasZeroTangents)
{
    float sx, stx, etx, ex, sy, sty, ety, ey;
    // For a zero angle the tangent length 4 (1 - cos) / sin would be 0 / 0. Both ends must fall on
    // (5, 0) with plain zero tangents instead of NaN.
    ComputeArcHandles(0, 5, &sx, &stx, &etx, &ex, &sy, &sty, &ety, &ey);
    EXPECT_FLOAT_EQ(sx, 5);
    EXPECT_FLOAT_EQ(ey, 0);
    EXPECT_EQ(stx, 0);
    EXPECT_EQ(sty, 0);
    EXPECT_EQ(ety, 0);
}

TEST_F(CurveMath, StraightSegmentMeasuresThePlanDistance)
{
    const PointRecord a = MakePoint({0, 5, 0});
    const PointRecord b = MakePoint({3, 100, 4});
    Outline holder(KindFence, 0, {});
    // The heights 5 and 100 don't count: sqrt(3 * 3 + 4 * 4) = 5. The object has no points of its
    // own, as the ends are passed separately.
    EXPECT_FLOAT_EQ(MeasureSegmentLength(&holder.object, &a, &b), 5);
    EXPECT_EQ(MeasureSegmentLength(nullptr, &a, &b), 0);
    EXPECT_EQ(MeasureSegmentLength(&holder.object, &a, nullptr), 0);
}

// Sum of n chords of the curve, computed here in double precision.
double ChordSum(const PointRecord& a, const PointRecord& b, int n)
{
    // Only x and z are summed, matching a length measured in plan.
    double length = 0, px = 0, pz = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const auto hermite = [t](double p0, double t0, double p1, double t1) {
            return (2 * p0 - 2 * p1 + t0 + t1) * t * t * t + (-3 * p0 + 3 * p1 - 2 * t0 - t1) * t * t + t0 * t + p0;
        };
        const double x = hermite(a.position.x, a.outgoing.x, b.position.x, b.incoming.x);
        const double z = hermite(a.position.z, a.outgoing.z, b.position.z, b.incoming.z);
        // The pass for i = 0 only stores the start, so n + 1 samples give n chords.
        if (i)
            length += std::hypot(x - px, z - pz);
        px = x;
        pz = z;
    }
    return length;
}

TEST_F(CurveMath, CurvedSegmentIsSampledByTheCurveSteps)
{
    // A bulging curve: the chord sum depends on how many pieces are taken.
    const PointRecord a = MakePoint({0, 0, 0}, {}, {0, 50, 100});
    // The height of 7 and the start's y tangent of 50 are there to be ignored. With one step the
    // sum is the bare chord of 100, and more steps follow the bulge and give a longer sum.
    const PointRecord b = MakePoint({100, 7, 0}, {0, 0, -100});
    Outline holder(KindFence, 0, {});
    for (int steps : {10, 3, 1, 25, 99, 100, 200, 1000}) {
        Settings()->curveSteps = static_cast<int16_t>(steps);
        EXPECT_NEAR(MeasureSegmentLength(&holder.object, &a, &b), ChordSum(a, b, steps), 1e-2) << steps;
    }
    CurrentDocument = nullptr; // no document: 10 steps
    EXPECT_NEAR(MeasureSegmentLength(&holder.object, &a, &b), ChordSum(a, b, 10), 1e-2);
}

TEST_F(CurveMath, CurveStepCountBelowOneCountsAsOne)
{
    const PointRecord a = MakePoint({0, 0, 0}, {}, {0, 0, 100});
    const PointRecord b = MakePoint({30, 0, 40}, {0, 0, -100});
    Outline holder(KindFence, 0, {});
    for (int16_t steps : {int16_t(0), int16_t(-5)}) {
        // The count is limited when it is read, not when it is stored: CurveStepCount gives 1
        // while the setting keeps 0 or -5, as the last check in the loop confirms.
        Settings()->curveSteps = steps;
        EXPECT_EQ(CurveStepCount(), 1);
        // One piece: the chord between the ends.
        EXPECT_NEAR(MeasureSegmentLength(&holder.object, &a, &b), 50, 1e-3f);
        EXPECT_EQ(Settings()->curveSteps, steps);
    }
}

TEST_F(CurveMath, OutlineLengthByKindAndClosure)
{
    const std::vector<PointRecord> square = {MakePoint({0, 0, 0}), MakePoint({10, 0, 0}), MakePoint({10, 0, 10}),
                                             MakePoint({0, 0, 10})};
    // The by-value parameter is built directly from the temporary, so the deleted copy constructor
    // isn't needed and the links into the vector stay valid.
    const auto length = [](Outline outline) { return MeasureOutlineLength(&outline.object); };
    // Closing adds the side from the last point back to the first: four sides of 10 against three
    // when open.
    EXPECT_FLOAT_EQ(length(Outline(KindFence, 1, square)), 40);
    EXPECT_FLOAT_EQ(length(Outline(KindFence, 0, square)), 30);
    EXPECT_FLOAT_EQ(length(Outline(KindWall, 0, square)), 30);
    // The same closed square measures 0 as a polygon, so the kind decides before any side is
    // added. Two rings, a single point and a null object give 0 as well.
    EXPECT_EQ(length(Outline(KindPolygon, 1, square)), 0);
    Outline rings(KindFence, 1, square);
    rings.object.ringCount = 2;
    EXPECT_EQ(MeasureOutlineLength(&rings.object), 0);
    EXPECT_EQ(length(Outline(KindFence, 1, {MakePoint({1, 2, 3})})), 0);
    EXPECT_EQ(MeasureOutlineLength(nullptr), 0);
}

#ifdef _WIN32
// The bounds come back as a GDI rectangle.
TEST_F(CurveMath, SegmentScreenBoundsHoldTheHandles)
{
    // Zoom 1 and a camera at zero make model units equal pixels, so the expected sides can be read
    // straight from the x and y arguments.
    Settings()->zoom = 1.0f;
    SetCamera(0, 0, {0, 0, 0}, 0);
    RECT r{};
    // Start (10, 20), handle to (15, -10), end (40, 0) with a handle back to (40, 5).
    ComputeSegmentScreenBounds(10, 5, 0, 40, 20, -30, -5, 0, 0, 0, 0, 0, &r);
    // Sides are rounded as value + 0.5 cut toward zero, so -10 becomes -9.
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, -9);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 20);
    // Far beyond the 16-bit range: clamped to ±32767 before that rounding.
    ComputeSegmentScreenBounds(-1e7f, 0, 0, 1e7f, -1e6f, 0, 0, 1e6f, 0, 0, 0, 0, &r);
    // -32767 + 0.5 is cut to -32766, while 32767 + 0.5 is cut to 32767, so the two limits come out
    // uneven.
    EXPECT_EQ(r.left, -32766);
    EXPECT_EQ(r.top, -32766);
    EXPECT_EQ(r.right, 32767);
    EXPECT_EQ(r.bottom, 32767);
    // Rounded half up: 10.5 -> 11, -2.5 -> -2.
    ComputeSegmentScreenBounds(10.5f, 0, 0, -2.5f, 0, 0, 0, 0, 0, 0, 0, 0, &r);
    EXPECT_EQ(r.left, -2);
    EXPECT_EQ(r.right, 11);
}
#endif

TEST(HermitePatch, BasisAndProducts)
{
    Matrix4 b{}, bt{}, product{};
    SetHermiteBasis(&b);
    SetHermiteBasisTransposed(&bt);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(b.m[r][c], bt.m[c][r]);
    Matrix4 identity{};
    for (int i = 0; i < 4; ++i)
        identity.m[i][i] = 1;
    MultiplyMatrix4(&b, &identity, &product);
    // The basis isn't symmetric: this element is -2, but in the transposed basis the same place
    // holds 0. The check therefore catches swapped rows and columns.
    EXPECT_EQ(product.m[1][2], -2);
    Vector4 u{}, v{};
    // Powers run from the cube down to 1: u = 2 gives (8, 4, 2, 1) and v = 3 gives (27, 9, 3, 1).
    SetPowerVectors(&u, &v, 2, 3);
    EXPECT_EQ(u.v[0], 8);
    EXPECT_EQ(v.v[1], 9);
    EXPECT_EQ(v.v[3], 1);
    Vector4 row{};
    MultiplyRowVector4(&u, &b, &row); // (8, 4, 2, 1) x B
    // The first basis column is (2, -3, 0, 1), so the sum is 8 * 2 - 4 * 3 + 2 * 0 + 1 = 5.
    EXPECT_EQ(row.v[0], 16 - 12 + 1);
    EXPECT_EQ(DotProduct4(&u, &v), 8 * 27 + 4 * 9 + 2 * 3 + 1);
    EXPECT_EQ(DotProduct4(&u, nullptr), 0);
}

// Corner order is (u, v) = (0, 0), (0, 1), (1, 0), (1, 1), so p[0] to p[2] runs along u and p[0]
// to p[1] along v.
struct PatchCase {
    PointRecord p[4];
};

// Both bases must be set before the patch matrices are computed, since they are inputs to that
// call. The result stays in the shared PatchWorkMatrices until the next build. The rail flag
// selects how the points' tangents are used: with 1, u follows outgoing to incoming like a plain
// segment; with 0, the outgoing tangent of P0 runs along v instead.
void BuildPatch(const PatchCase& c, uint8_t rail)
{
    PatchMatrices& w = PatchWorkMatrices;
    SetHermiteBasis(&w.basis);
    SetHermiteBasisTransposed(&w.basisTransposed);
    ComputeHermitePatchMatrices(&w.gx, &w.gy, &w.gz, &w.basis, &w.basisTransposed, &w.scratch, &w.cx, &w.cy, &w.cz,
                                &c.p[0], &c.p[1], &c.p[2], &c.p[3], rail);
}

// Evaluates the patch left by the last BuildPatch, so a call without one would read stale or empty
// matrices.
Vector3 PatchAt(float u, float v)
{
    PatchMatrices& w = PatchWorkMatrices;
    Vector3 r{};
    EvaluateHermitePatch(&w.cx, &w.cy, &w.cz, &w.u, &w.v, u, v, &r.x, &r.y, &r.z);
    return r;
}

TEST(HermitePatch, RailWithEqualCornersIsTheSegment)
{
    // P0 equals P1 and P2 equals P3, and the fourth tangents are zero, so moving along v changes
    // nothing. Each u must give the segment point from P0 to P2 whatever v is.
    const PatchCase c{{MakePoint({0, 0, 0}, {}, {30, 10, 0}), MakePoint({0, 0, 0}, {}, {30, 10, 0}),
                       MakePoint({100, 20, 50}, {0, 0, 40}), MakePoint({100, 20, 50}, {0, 0, 40})}};
    BuildPatch(c, 1);
    for (float u : {0.0f, 0.3f, 0.5f, 1.0f}) {
        float x, y, z;
        EvaluateSegmentPoint(&c.p[0], &c.p[2], u, &x, &y, &z);
        for (float v : {0.0f, 0.7f}) {
            const Vector3 r = PatchAt(u, v);
            EXPECT_NEAR(r.x, x, 1e-3f) << u << " " << v;
            EXPECT_NEAR(r.y, y, 1e-3f);
            EXPECT_NEAR(r.z, z, 1e-3f);
        }
    }
}

TEST(HermitePatch, RingPatchPassesThroughItsCorners)
{
    const PatchCase c{{MakePoint({0, 0, 0}, {1, 0, 0}, {0, 0, 5}), MakePoint({0, 10, 0}, {2, 2, 0}, {0, 3, 0}),
                       MakePoint({10, 0, 0}, {0, 1, 1}, {4, 0, 0}), MakePoint({10, 10, 5}, {0, 0, 1}, {1, 1, 1})}};
    BuildPatch(c, 0);
    const struct { float u, v; int corner; } corners[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 3}};
    for (const auto& k : corners) {
        const Vector3 r = PatchAt(k.u, k.v);
        EXPECT_NEAR(r.x, c.p[k.corner].position.x, 1e-4f) << k.corner;
        EXPECT_NEAR(r.y, c.p[k.corner].position.y, 1e-4f);
        EXPECT_NEAR(r.z, c.p[k.corner].position.z, 1e-4f);
    }
    // Along v = 0 at u = 0 the u-slope is minus P0's incoming tangent.
    float du = 0, dv = 0;
    ComputePatchDerivatives(&PatchWorkMatrices.cx, 0, 0, &du, &dv);
    EXPECT_NEAR(du, -1, 1e-4f);
    // Along u = 0 at v = 0 the v-slope is P0's outgoing tangent.
    ComputePatchDerivatives(&PatchWorkMatrices.cz, 0, 0, &du, &dv);
    EXPECT_NEAR(dv, 5, 1e-4f);
}

TEST_F(CurveMath, FlatPatchNormalPointsAcrossIt)
{
    // The square (10u, 0, 10v) in the ground plane.
    const PatchCase c{{MakePoint({0, 0, 0}, {}, {10, 0, 0}, {0, 0, 10}),
                       MakePoint({0, 0, 10}, {}, {10, 0, 0}, {0, 0, 10}),
                       MakePoint({10, 0, 0}, {10, 0, 0}, {}, {0, 0, 10}),
                       MakePoint({10, 0, 10}, {10, 0, 0}, {}, {0, 0, 10})}};
    BuildPatch(c, 1);
    // Each tangent equals the chord it belongs to, so the patch is linear in u and v and z = 10 *
    // 0.25 = 2.5. Zero tangents along v would ease the curve and give 1.5625.
    const Vector3 mid = PatchAt(0.5f, 0.25f);
    EXPECT_NEAR(mid.x, 5, 1e-4f);
    EXPECT_NEAR(mid.z, 2.5f, 1e-4f);
    SetCamera(0, 0, {0, 0, 0}, 0);
    float nx, ny, nz;
    // The normal isn't scaled to unit length: its size of 100 is the product of the two slopes of
    // 10.
    ComputePatchNormal(&PatchWorkMatrices.cx, &PatchWorkMatrices.cy, &PatchWorkMatrices.cz, 0.5f, 0.5f, &nx, &ny, &nz);
    // du = (10, 0, 0), dv = (0, 0, 10): du x dv = (0, -100, 0).
    EXPECT_NEAR(nx, 0, 1e-3f);
    EXPECT_NEAR(ny, -100, 1e-3f);
    EXPECT_NEAR(nz, 0, 1e-3f);
}

} // namespace
