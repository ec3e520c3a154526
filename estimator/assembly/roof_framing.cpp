/*
 * Places roof members as pairs of 3D points and sends each through a replaceable sink, which by
 * default adds its length to FramingLengthTotal. LayOutRoofFraming reads spacing, slope and four
 * corners into a RoofLayout and picks the layout for the roof's style; the run and pair functions
 * place members from that same record. Pairs marked first or last leave their points in
 * RoofFramingEnds. HipJackRun takes the ridge height from there, so the first pair must be laid
 * before it.
 */
#include "estimator/assembly/roof_framing.h"

#include <cmath>

#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/assembly/roof_layout.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"

// A null hook falls back to AddRoofMemberToTotal.
RoofMemberSink RoofMemberSinkHook = AddRoofMemberToTotal;
RoofFramingEndsRecord RoofFramingEnds;

namespace {

// Longer runs than this lay nothing: the sweep would take minutes.
constexpr float kMostRunMembers = 1.0e6f;

bool Finite(const MemberPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.height) && std::isfinite(p.y);
}

MemberPoint CornerPoint(const ElementPoint* p)
{
    return {p->position.x, p->position.y, p->position.z};
}

// Compared exactly, because these are fixed marker values and not computed coordinates.
bool IsParallelAnswer(float x, float y) { return x == NoIntersectionX && y == NoIntersectionY; }

// A plan direction's cosine and sine, worked out once for several moves
// along it; each move gives the point MoveAlong gives.
struct PlanStep {
    float cosine;
    float sine;
};

PlanStep StepOf(float direction) { return {Cosine(direction), Sine(direction)}; }

MemberPoint MoveBy(const MemberPoint& a, const PlanStep& step, float d)
{
    // The sine is subtracted, so a quarter turn with d 10 takes y from 50 to 40. Height is kept,
    // which callers rely on or overwrite.
    return {a.x + d * step.cosine, a.height, a.y + -d * step.sine};
}

} // namespace

void AddRoofMemberToTotal(RoofMember, const MemberPoint& a, const MemberPoint& b)
{
    // The true sloping length, with the height difference included, not the plan length.
    FramingLengthTotal += ComputeDistance3D(a.x, a.height, a.y, b.x, b.height, b.y);
}

void AddRoofMemberLength(const MemberPoint& a, const MemberPoint& b, const DesignElement* roof, RoofMember kind)
{
    if (!roof || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    (RoofMemberSinkHook ? RoofMemberSinkHook : AddRoofMemberToTotal)(kind, a, b);
}

float PlanDirection(const MemberPoint& a, const MemberPoint& b)
{
    float distance = 0.0f;
    return ComputeDirectionAngle(a.x, a.y, b.x, b.y, &distance);
}

float PlanDistance(const MemberPoint& a, const MemberPoint& b) { return ComputeDistance2D(a.x, a.y, b.x, b.y); }

MemberPoint MoveAlong(const MemberPoint& a, float direction, float d)
{
    float u = 0.0f, v = 0.0f;
    ComputePolarOffset(direction, d, &u, &v);
    return {a.x + u, a.height, a.y + v};
}

int32_t RoundRun(float x)
{
    // Halves round up: 3.5 gives 4 and 3.4 gives 3. Negative values and NaN give 0, so a loop over
    // the result does not run.
    const float n = std::trunc(x + 0.5f);
    return n > 0.0f ? static_cast<int32_t>(n) : 0;
}

int32_t WholePart(float x)
{
    const float n = std::trunc(x);
    return n > 0.0f ? static_cast<int32_t>(n) : 0;
}

// Lays two rafters from the eave points S and T to a ridge point R midway between them, and the
// webs if asked. R's height comes from S alone, so S and T are expected at equal height. With skip
// set nothing is added, but the points are still worked out and can be recorded.
void LayOutRafterPair(const MemberPoint& S, const MemberPoint& T, float slope, const DesignElement* roof,
                      int16_t position, bool skip, bool webs, RoofMember kind)
{
    if (!roof)
        return;
    float d = 0.0f;
    const PlanStep toT = StepOf(ComputeDirectionAngle(S.x, S.y, T.x, T.y, &d));
    MemberPoint R = MoveBy(S, toT, d / 2.0f);
    // Heights decrease upwards: S at 0, d 240 and slope 0.5 put R 120 along at height -60.
    R.height = S.height - slope * d / 2.0f;
    if (!skip) {
        AddRoofMemberLength(S, R, roof, kind);
        AddRoofMemberLength(T, R, roof, kind);
    }
    // B1 and B2 divide the line from S to T into thirds, at 80 and 160 when d is 240.
    const MemberPoint B1 = MoveBy(S, toT, d / 3.0f);
    const MemberPoint B2 = MoveBy(T, toT, -d / 3.0f);
    const MemberPoint delta{(R.x - S.x) / 3.0f, (R.height - S.height) / 3.0f, (R.y - S.y) / 3.0f};
    const MemberPoint U1{S.x + delta.x, S.height + delta.height, S.y + delta.y};
    // U1 and U2 lie a third of the way up their rafters. T's rafter runs back towards S in plan
    // but climbs the same amount, so x and y are subtracted and height is added.
    const MemberPoint U2{T.x - delta.x, T.height + delta.height, T.y - delta.y};
    // The webs form a W: U1 to B1 to R to B2 to U2.
    if (webs && !skip) {
        AddRoofMemberLength(U1, B1, roof, RoofMember::Web);
        AddRoofMemberLength(R, B1, roof, RoofMember::Web);
        AddRoofMemberLength(U2, B2, roof, RoofMember::Web);
        AddRoofMemberLength(R, B2, roof, RoofMember::Web);
    }
    // Each pair laid with position 1 or 2 overwrites the earlier record; any other position leaves
    // both untouched.
    if (position == 1 || position == 2)
        (position == 1 ? RoofFramingEnds.first : RoofFramingEnds.last) = {S, T, B1, B2, R, U1, U2};
}

void Add(const RoofLayout& l, const MemberPoint& a, const MemberPoint& b, RoofMember kind)
{
    AddRoofMemberLength(a, b, l.roof, kind);
}

void Pair(const RoofLayout& l, const MemberPoint& S, const MemberPoint& T, int16_t position, bool skip, bool webs)
{
    LayOutRafterPair(S, T, l.k, l.roof, position, skip, webs);
}

void Chord(const RoofLayout& l, const MemberPoint& S, const MemberPoint& T)
{
    // With slope 0 the midpoint stays level, so the two halves add up to the distance from S to T.
    // Position 0 keeps the chord from replacing a recorded pair.
    LayOutRafterPair(S, T, 0.0f, l.roof, 0, false, false, RoofMember::Chord);
}

void RafterRun(const RoofLayout& l, const MemberPoint& a, const MemberPoint& b, float u, int32_t n)
{
    const PlanStep along = StepOf(u);
    for (int32_t i = 0; i < n; ++i) {
        // Multiplied afresh for each pair, so rounding errors do not build up along the run.
        const float offset = static_cast<float>(i) * l.s;
        const MemberPoint S = MoveBy(a, along, offset);
        const MemberPoint T = MoveBy(b, along, offset);
        // Just the run's first pair is recorded, and none is marked as last.
        Pair(l, S, T, i == 0 ? 1 : 0, false, l.truss);
        if (l.truss)
            Chord(l, S, T);
    }
}

// Lays jacks at spacings 1 to m - 1 from each corner. Directions are worked out once per corner,
// and corners past the fourth are ignored.
void HipJackRun(const RoofLayout& l, const JackCorner* corners, int count, int32_t m, float margin)
{
    const float ridge = RoofFramingEnds.first.R.height;
    constexpr int kMostCorners = 4;
    if (count > kMostCorners)
        count = kMostCorners;
    PlanStep eave[kMostCorners] = {};
    PlanStep up[kMostCorners] = {};
    for (int c = 0; c < count; ++c) {
        eave[c] = StepOf(corners[c].e);
        up[c] = StepOf(corners[c].v);
    }
    // Starts at 1 because at 0 the jack would have no length.
    for (int32_t i = 1; i < m; ++i) {
        const float r = static_cast<float>(i) * l.s;
        for (int c = 0; c < count; ++c) {
            const JackCorner& k = corners[c];
            // Jacks must stay more than margin short of h: h 120, margin 12 and spacing 24 stop
            // after 96.
            if (!(r < k.h - margin))
                continue;
            const MemberPoint S = MoveBy(k.C, eave[c], r);
            // The jack runs as far up the slope in plan as it stands from the corner along the
            // eave.
            MemberPoint T = MoveBy(S, up[c], r);
            float x = 0.0f;
            // Reads the jack's top height off the line from the eave height at 0 to the ridge
            // height at h. Eave 0, ridge -60, h 120 and r 24 give -12.
            IntersectLines(r, ridge, r, S.height, k.h, ridge, 0.0f, l.P[0].height, &x, &T.height);
            if (!IsParallelAnswer(x, T.height))
                Add(l, S, T, RoofMember::HipJack);
        }
    }
}

// Lays two jacks from one point S, to the points r to either side of it along v.a, both ending at
// the same height.
void ValleyJackPair(const RoofLayout& l, const ValleyStart& v, float r)
{
    MemberPoint S = MoveAlong(v.G, v.step, v.sign * r);
    S.height = v.zS;
    float x = 0.0f, z = 0.0f;
    // The height at r on the line from zR at 0 to zE at h: -60, 0 and 120 with r 24 give -48. The
    // 10 taken off zS keeps the upright line's two points apart when zS equals zR.
    IntersectLines(r, v.zR, r, v.zS - 10.0f, 0.0f, v.zR, v.h, v.zE, &x, &z);
    if (IsParallelAnswer(x, z))
        return;
    MemberPoint T1 = MoveAlong(S, v.a, r);
    MemberPoint T2 = MoveAlong(S, v.a, -r);
    T1.height = T2.height = z;
    Add(l, S, T1, RoofMember::ValleyJack);
    Add(l, S, T2, RoofMember::ValleyJack);
}

void ValleyJackRun(const RoofLayout& l, const ValleyStart& v, int32_t m, float limit)
{
    for (int32_t i = 1; i < m; ++i) {
        const float r = static_cast<float>(i) * l.s;
        if (r < limit)
            ValleyJackPair(l, v, r);
    }
}

void LayOutRoofFraming(DesignElement* roof)
{
    if (!roof || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    // Roof panels branch off before the corners are read, so the four-point rule below does not
    // bind them.
    if (roof->kind == KindRoofPanel) {
        LayOutRoofPanelFraming(roof);
        return;
    }
    if (roof->kind != KindRoof)
        return;
    RoofLayout l{};
    l.roof = roof;
    l.truss = !(FramingFlags(roof) & kRaftersBit);
    float spacing = RoofFramingFloat(roof, l.truss ? kTrussSpacingWord : kRafterSpacingWord);
    // The least spacing is applied in the design's length unit, before conversion to drawing
    // units.
    if (spacing < 6.0f)
        spacing = 6.0f;
    l.s = ConvertLengthToDrawingUnits(spacing, CurrentEstimate->settings);
    // Pitch is the rise in 12 of run, so 6 gives a slope of 0.5.
    l.k = RoofPitch(roof) / 12.0f;
    const ElementPoint* p = roof->firstPoint;
    // Fewer than four points lay nothing; points after the fourth are not read.
    for (MemberPoint& corner : l.P) {
        if (!p)
            return;
        corner = CornerPoint(p);
        p = p->next;
    }
    if (!(l.s > 0.0f) || !std::isfinite(l.s) || !std::isfinite(l.k))
        return;
    for (int i = 0; i < 4; ++i) {
        // Includes the closing side from the fourth corner to the first. The negated test below
        // also turns away a NaN length.
        const float side = PlanDistance(l.P[i], l.P[(i + 1) % 4]);
        if (!Finite(l.P[i]) || !(side / l.s <= kMostRunMembers))
            return;
    }
    switch (RoofStyleOf(roof)) {
    case 1: LayOutHipRoof(l); break;
    case 2: LayOutGableRoof(l); break;
    case 3: LayOutHipGableRoof(l); break;
    case 4: LayOutGableConnector(l); break;
    case 5: LayOutHipConnector(l); break;
    case 6: LayOutCrossConnector(l); break;
    default: break;
    }
}
