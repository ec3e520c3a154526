// The member lists of the six roof section styles.
#include <cmath>

#include "estimator/assembly/roof_layout.h"

namespace {

// Pairs leave their points in the global RoofFramingEnds, so F() and Z() belong to this roof only
// once its own first and last pair are laid. Every style therefore adds its ridge, hips and
// valleys after its pairs.
const RoofPairPoints& F() { return RoofFramingEnds.first; }
const RoofPairPoints& Z() { return RoofFramingEnds.last; }

MemberPoint AtHeight(MemberPoint p, float height)
{
    p.height = height;
    return p;
}

// The jack count of a half span: whole part of (span + s) / s + 0.5.
int32_t JackCount(float span, float s) { return WholePart((span + s) / s + 0.5f); }

// The run from a and b along u, the first set recorded at a and b when the
// run is empty, then the last pair (and its chord) at c and d.
void RunToLastPair(const RoofLayout& l, const MemberPoint& a, const MemberPoint& b, float u, int32_t n,
                   bool skipEmpty, const MemberPoint& c, const MemberPoint& d)
{
    RafterRun(l, a, b, u, n);
    // Without this, F() would keep the points of whatever was laid before, and the ridge would
    // start there.
    if (n == 0)
        Pair(l, a, b, 1, skipEmpty, false);
    Pair(l, c, d, 2, false, l.truss);
    if (l.truss)
        Chord(l, c, d);
}

} // namespace

// The span W is P[0] to P[3], and the ridge follows P[0] to P[1]. Each hipped end takes W / 2 of
// the length, so full pairs stand only between C-D and E-Fe. Jacks fill the corners, once from the
// eaves and once from the ends.
void LayOutHipRoof(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    const float W = PlanDistance(P[0], P[3]);
    const float L = PlanDistance(P[0], P[1]);
    const float u = PlanDirection(P[0], P[1]);
    const float a = PlanDirection(P[0], P[3]);
    const MemberPoint A = MoveAlong(P[0], a, W / 2.0f), B = MoveAlong(P[1], a, W / 2.0f);
    const MemberPoint C = MoveAlong(P[0], u, W / 2.0f), D = MoveAlong(P[3], u, W / 2.0f);
    const MemberPoint E = MoveAlong(P[1], u, -W / 2.0f), Fe = MoveAlong(P[2], u, -W / 2.0f);

    // L 480, W 240 and s 24 give 10 positions, 0 to 216 from C, with the last pair at E-Fe, 240
    // from C. A square plan gives 0, and RoundRun holds it at 0 when L is less than W.
    const int32_t n = RoundRun((L - W) / l.s);
    RafterRun(l, C, D, u, n);
    if (n == 0)
        Pair(l, C, D, 1, true, l.truss);
    if (l.truss) {
        // Offset of the run's last position, 9 * 24 = 216 for n 10. An empty run uses 0, as n - 1
        // would put the chord outside C.
        const float last = static_cast<float>(n > 0 ? n - 1 : 0) * l.s;
        Chord(l, MoveAlong(C, u, last), MoveAlong(D, u, last));
    }
    Pair(l, E, Fe, 2, false, l.truss);
    if (l.truss)
        Chord(l, E, Fe);

    const float q = l.s / 4.0f;
    const JackCorner eaves[4] = {
        {P[0], u, a, PlanDistance(P[0], C)},
        {P[3], PlanDirection(P[3], P[2]), PlanDirection(P[3], P[0]), PlanDistance(P[3], D)},
        {P[1], PlanDirection(P[1], P[0]), PlanDirection(P[1], P[2]), PlanDistance(P[1], E)},
        {P[2], PlanDirection(P[2], P[3]), PlanDirection(P[2], P[1]), PlanDistance(P[2], Fe)},
    };
    HipJackRun(l, eaves, 4, JackCount(W, l.s), q);
    // The same corners with the along and inward directions exchanged, for jacks starting on the
    // hipped ends. For W 240 and s 24 the count here is 6, so i runs 1 to 5; the eaves above get
    // 11, so 1 to 10.
    const JackCorner ends[4] = {
        {P[0], a, u, W / 2.0f},
        {P[3], PlanDirection(P[3], P[0]), u, W / 2.0f},
        {P[1], PlanDirection(P[1], P[2]), PlanDirection(P[1], P[0]), W / 2.0f},
        {P[2], PlanDirection(P[2], P[1]), PlanDirection(P[2], P[3]), W / 2.0f},
    };
    HipJackRun(l, ends, 4, JackCount(W / 2.0f, l.s), q);

    Add(l, F().R, Z().R, RoofMember::Ridge);
    Add(l, A, F().R, RoofMember::EndCommon);
    Add(l, B, Z().R, RoofMember::EndCommon);
    Add(l, P[0], F().R, RoofMember::Hip);
    Add(l, P[3], F().R, RoofMember::Hip);
    Add(l, P[1], Z().R, RoofMember::Hip);
    Add(l, P[2], Z().R, RoofMember::Hip);
    Add(l, P[0], P[1], RoofMember::Fascia);
    Add(l, P[3], P[2], RoofMember::Fascia);
    Add(l, P[0], P[3], RoofMember::Fascia);
    Add(l, P[1], P[2], RoofMember::Fascia);
}

void LayOutGableRoof(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    // Only the last bay takes up the odd length. At s 24 a length of 490 gives 20 positions up to
    // 456 and a last bay of 34; 495 gives 21 positions up to 480 and a last bay of 15.
    const int32_t n = RoundRun(PlanDistance(P[0], P[1]) / l.s);
    RunToLastPair(l, P[0], P[3], PlanDirection(P[0], P[1]), n, true, P[1], P[2]);
    Add(l, F().S, Z().S, RoofMember::Fascia);
    Add(l, F().T, Z().T, RoofMember::Fascia);
    Add(l, F().R, Z().R, RoofMember::Ridge);
}

// Hipped at P[0]-P[3] and gabled at P[1]-P[2]. The run starts W / 2 in from the hipped end and
// goes on to the gable corners, so only two corners need jacks and hips, and no fascia crosses the
// gable.
void LayOutHipGableRoof(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    const float W = PlanDistance(P[0], P[3]);
    const float L = PlanDistance(P[0], P[1]);
    const float a = PlanDirection(P[0], P[3]);
    const float u = PlanDirection(P[0], P[1]);
    const MemberPoint A = MoveAlong(P[0], a, W / 2.0f);
    const MemberPoint C = MoveAlong(P[0], u, W / 2.0f), D = MoveAlong(P[3], u, W / 2.0f);

    const int32_t n = RoundRun((L - W / 2.0f) / l.s);
    RunToLastPair(l, C, D, u, n, false, P[1], P[2]);

    const float q = l.s / 4.0f;
    const JackCorner eaves[2] = {
        {P[0], u, a, PlanDistance(P[0], C)},
        {P[3], PlanDirection(P[3], P[2]), PlanDirection(P[3], P[0]), PlanDistance(P[3], D)},
    };
    HipJackRun(l, eaves, 2, JackCount(W, l.s), q);
    const JackCorner ends[2] = {
        {P[0], a, u, W / 2.0f},
        {P[3], PlanDirection(P[3], P[0]), u, W / 2.0f},
    };
    HipJackRun(l, ends, 2, JackCount(W / 2.0f, l.s), q);

    Add(l, F().R, Z().R, RoofMember::Ridge);
    Add(l, A, F().R, RoofMember::EndCommon);
    Add(l, P[0], F().R, RoofMember::Hip);
    Add(l, P[3], F().R, RoofMember::Hip);
    Add(l, P[0], P[1], RoofMember::Fascia);
    Add(l, P[3], P[2], RoofMember::Fascia);
    Add(l, P[0], P[3], RoofMember::Fascia);
}

// P[0]-P[3] is the edge that meets another roof, so u runs from P[1] towards P[0]. The ridge goes
// on W / 2 past that edge to G, where the valleys from P[0] and P[3] meet.
void LayOutGableConnector(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    const float W = PlanDistance(P[1], P[2]);
    const float L = PlanDistance(P[1], P[0]);
    const float w = PlanDirection(P[1], P[2]);
    const float u = PlanDirection(P[1], P[0]);
    MemberPoint G = MoveAlong(MoveAlong(P[0], w, W / 2.0f), u, W / 2.0f);

    const int32_t n = RoundRun(L / l.s);
    RunToLastPair(l, P[1], P[2], u, n, false, P[0], P[3]);

    const float half = PlanDistance(P[0], Z().R);
    // The valley start copies G at eave height and carries the ridge and eave heights in its own
    // fields. Sign -1 with u steps back from G towards the meeting edge.
    const ValleyStart valley{G, u, -1.0f, PlanDirection(P[0], P[3]), Z().R.height, Z().R.height,
                             P[0].height, half};
    ValleyJackRun(l, valley, JackCount(W, l.s), half - l.s / 4.0f);

    Add(l, F().R, Z().R, RoofMember::Ridge);
    // MoveAlong kept the height of P[0]. Unless G is lifted here, the ridge extension would slope
    // and the valleys would lie level.
    G.height = Z().R.height;
    Add(l, G, Z().R, RoofMember::RidgeExtension);
    Add(l, P[0], G, RoofMember::Valley);
    Add(l, P[3], G, RoofMember::Valley);
    Add(l, P[1], P[0], RoofMember::Fascia);
    Add(l, P[2], P[3], RoofMember::Fascia);
}

void LayOutHipConnector(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    const float W = PlanDistance(P[1], P[2]);
    const float L = PlanDistance(P[1], P[0]);
    const float w = PlanDirection(P[1], P[2]);
    const float u = PlanDirection(P[1], P[0]);
    const MemberPoint A = MoveAlong(P[1], w, W / 2.0f);
    MemberPoint G = MoveAlong(MoveAlong(P[0], w, W / 2.0f), u, W / 2.0f);
    const MemberPoint C = MoveAlong(P[1], u, W / 2.0f), D = MoveAlong(P[2], u, W / 2.0f);

    const int32_t n = RoundRun((L - W / 2.0f) / l.s);
    RafterRun(l, C, D, u, n);
    // With no room for a run both records are taken at C-D, so the hips, valley jacks and ridge
    // extension still have ridge points to work from.
    if (n == 0) {
        Pair(l, C, D, 1, true, false);
        Pair(l, C, D, 2, true, false);
    } else {
        Pair(l, P[0], P[3], 2, false, l.truss);
        if (l.truss)
            Chord(l, P[0], P[3]);
    }

    // True while W / 2 is less than L + 5; for L 100, W must be below 210. Otherwise the eave
    // jacks, valley jacks and valley parallels are left out, and only the jacks of the hipped end
    // are laid.
    const bool longEnough = W < 2.0f * L + 10.0f;
    const int32_t m = JackCount(W / 2.0f, l.s);
    if (longEnough) {
        const JackCorner eaves[2] = {
            {P[1], u, w, PlanDistance(P[1], C)},
            {P[2], PlanDirection(P[2], P[3]), PlanDirection(P[2], P[1]), PlanDistance(P[2], D)},
        };
        HipJackRun(l, eaves, 2, m, 0.0f);
    }
    const JackCorner ends[2] = {
        {P[1], w, u, W / 2.0f},
        {P[2], PlanDirection(P[2], P[1]), PlanDirection(P[2], P[3]), W / 2.0f},
    };
    HipJackRun(l, ends, 2, m, l.s / 4.0f);
    if (longEnough) {
        const float half = PlanDistance(P[0], Z().R);
        const ValleyStart valley{G, u, -1.0f, PlanDirection(P[0], P[3]), Z().R.height, Z().R.height,
                                 P[0].height, half};
        ValleyJackRun(l, valley, JackCount(W, l.s), std::trunc(half));
        const float side3 = PlanDirection(P[2], P[3]);
        const float limit = PlanDistance(P[1], C) - l.s / 4.0f;
        // For W 240 and s 24 the limit is 120 - 6 = 114, so r is 24, 48, 72 and 96. Foot and head
        // move back by the same r, which keeps the member parallel to its valley. G is still at
        // eave height here, hence AtHeight.
        for (int32_t i = 1; static_cast<float>(i) * l.s < limit; ++i) {
            const float r = static_cast<float>(i) * l.s;
            Add(l, MoveAlong(P[0], u, -r), AtHeight(MoveAlong(G, u, -r), Z().R.height),
                RoofMember::ValleyParallel);
            Add(l, MoveAlong(P[3], side3, -r), AtHeight(MoveAlong(G, side3, -r), Z().R.height),
                RoofMember::ValleyParallel);
        }
    }

    Add(l, F().R, Z().R, RoofMember::Ridge);
    Add(l, A, F().R, RoofMember::EndCommon);
    G.height = Z().R.height;
    Add(l, G, Z().R, RoofMember::RidgeExtension);
    Add(l, P[1], F().R, RoofMember::Hip);
    Add(l, P[2], F().R, RoofMember::Hip);
    Add(l, P[0], G, RoofMember::Valley);
    Add(l, P[3], G, RoofMember::Valley);
    Add(l, P[1], P[0], RoofMember::Fascia);
    Add(l, P[2], P[3], RoofMember::Fascia);
    Add(l, P[1], P[2], RoofMember::Fascia);
}

// Both ends meet other roofs, so there are no hips. The ridge extends W / 2 past each end, to A0
// and G1, and two valleys run to each of those points.
void LayOutCrossConnector(const RoofLayout& l)
{
    const MemberPoint *P = l.P;
    const float W = PlanDistance(P[0], P[3]);
    const float L = PlanDistance(P[0], P[1]);
    const float a = PlanDirection(P[0], P[3]);
    const float u = PlanDirection(P[0], P[1]);
    MemberPoint A0 = MoveAlong(MoveAlong(P[0], a, W / 2.0f), u, -W / 2.0f);
    MemberPoint G1 = MoveAlong(MoveAlong(P[1], a, W / 2.0f), u, W / 2.0f);

    const int32_t n = RoundRun(L / l.s);
    RunToLastPair(l, P[0], P[3], u, n, false, P[1], P[2]);

    const int32_t m = JackCount(W, l.s);
    const float limit = PlanDistance(F().R, A0) - l.s / 4.0f;
    const ValleyStart near{A0, u, 1.0f, a, F().R.height, F().R.height, P[0].height, PlanDistance(P[0], F().R)};
    const ValleyStart far{G1, PlanDirection(P[1], P[0]), 1.0f, PlanDirection(P[1], P[2]),
                          F().R.height, Z().R.height, P[1].height, PlanDistance(P[1], Z().R)};
    // With W 240, s 24 and F().R 120 from A0, m is 11 but the limit of 114 stops the loop after r
    // 96. The limit is measured at the near end and serves both.
    for (int32_t i = 1; i < m && static_cast<float>(i) * l.s < limit; ++i) {
        ValleyJackPair(l, near, static_cast<float>(i) * l.s);
        ValleyJackPair(l, far, static_cast<float>(i) * l.s);
    }

    Add(l, F().R, Z().R, RoofMember::Ridge);
    A0.height = F().R.height;
    G1.height = Z().R.height;
    Add(l, A0, F().R, RoofMember::RidgeExtension);
    Add(l, G1, Z().R, RoofMember::RidgeExtension);
    Add(l, P[0], A0, RoofMember::Valley);
    Add(l, P[3], A0, RoofMember::Valley);
    Add(l, P[1], G1, RoofMember::Valley);
    Add(l, P[2], G1, RoofMember::Valley);
    Add(l, P[0], P[1], RoofMember::Fascia);
    Add(l, P[3], P[2], RoofMember::Fascia);
}
