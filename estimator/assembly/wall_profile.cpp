/*
 * Works out the top line of a shaped wall segment and uses it in two ways: to find where a stud
 * under it ends, and to tally the plates that follow it. Both entry points first reduce the
 * segment to the same measurements, with positions counted from its start, and then choose break
 * points by shape. The stud side truncates the break points to whole units and interpolates
 * between them. The plate side keeps the fractions and turns positions back into plan coordinates
 * before handing members to the tally.
 */
#include "estimator/assembly/wall_profile.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "base/plane_geometry.h"
#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/exchange/floor_plan_lookups.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"

namespace {

// A point of the top line: position along the segment and level, both
// drawing units.
struct Vertex {
    float u;
    float level;
};

// Whole drawing units toward zero, in 32 bits so that long segments do not
// wrap; a value that is not finite is not converted.
float WholeUnits(float v)
{
    // Converting NaN or a float outside the int32 range is undefined in C++, so these cases leave
    // before the cast. The limit is the largest float below 2^31. 12.9 gives 12 and -12.9 gives
    // -12.
    if (!std::isfinite(v))
        return 0.0f;
    if (v >= 2147483520.0f)
        return 2147483520.0f;
    if (v <= -2147483520.0f)
        return -2147483520.0f;
    return static_cast<float>(static_cast<int32_t>(v));
}

Vertex Whole(Vertex v)
{
    return {WholeUnits(v.u), WholeUnits(v.level)};
}

// The run over which a slope gains `rise`; a flat slope gives none, so its
// break point is the segment end it starts from.
float Run(float rise, float slope)
{
    // A rise of 48 at slope 0.5 takes a run of 96. The callers decide on which side of a segment
    // end the run is laid.
    return slope != 0.0f ? rise / slope : 0.0f;
}

// Replaces only an exact 0; 0.25 or a negative level passes unchanged.
float OneWhenZero(float v)
{
    return v == 0.0f ? 1.0f : v;
}

bool NoCrossing(float x, float y)
{
    return x == NoIntersectionX && y == NoIntersectionY;
}

// The level of the line through a and b over position u. A line that
// stands upright at u gives its upper end.
float LevelAt(Vertex a, Vertex b, float u)
{
    float x = 0.0f;
    float y = 0.0f;
    // The second line is the upright at u, given by two points 1 apart, so the result depends on
    // both lines being extended past their points. With a at (0, 100) and b at (100, 150), u = 50
    // gives 125.
    IntersectLines(a.u, a.level, b.u, b.level, u, 0.0f, u, 1.0f, &x, &y);
    if (NoCrossing(x, y))
        return std::fmax(a.level, b.level);
    return y;
}

// A segment reduced to position and height: p is its start, q its end, n its plan length. The z
// levels are offsets added to a point's own height, and s1 and s2 are rise per unit of run.
struct Segment {
    const ElementPoint* p;
    const ElementPoint* q;
    float angle;
    float n;
    float zA;
    float zB;
    float zC;
    float zCp;  // zC, or 1 when zC is 0
    float s1;
    float s2;
};

bool FloorHasGraph(const DesignElement* wall)
{
    return wall && wall->floor && wall->floor->floorPlan;
}

Segment Measure(const ElementPoint* p, const ElementPoint* q, const DesignElement* wall,
                const EstimateSettings* settings)
{
    Segment s{};
    s.p = p;
    s.q = q;
    s.angle = ComputeDirectionAngle(PlanX(p), PlanY(p), PlanX(q), PlanY(q), &s.n);
    // Room thickness and base offset lift all three levels alike, so the runs worked out from
    // their differences do not change.
    const float base = SegmentRoomThickness(wall, p, settings) +
                       ConvertLengthToDrawingUnits(BaseOffset(p), settings);
    s.zA = base + ConvertLengthToDrawingUnits(StartHeight(p), settings);
    s.zB = base + ConvertLengthToDrawingUnits(EndHeight(p), settings);
    s.zC = base + ConvertLengthToDrawingUnits(PeakHeight(p), settings);
    s.zCp = OneWhenZero(s.zC);
    // Pitches are rise per 12 of run: a pitch of 6 becomes 0.5. As ratios they need no unit
    // conversion.
    s.s1 = Pitch1(p) / 12.0f;
    s.s2 = Pitch2(p) / 12.0f;
    return s;
}

// The crossing of the two rakes of a gable; parallel rakes meet at the
// higher end, a straight top from one height to the other.
Vertex GableCrossing(const Segment& s)
{
    float x = 0.0f;
    float y = 0.0f;
    // Each rake is drawn from its own end toward the middle, so a positive pitch rises inward on
    // either side. With both ends at 100, n = 200 and both slopes 0.5, they meet at position 100,
    // level 150.
    IntersectLines(0.0f, s.zA, 100.0f, s.zA + 100.0f * s.s1, s.n, s.zB, s.n - 100.0f,
                   s.zB + 100.0f * s.s2, &x, &y);
    if (NoCrossing(x, y))
        return s.zA >= s.zB ? Vertex{0.0f, s.zA} : Vertex{s.n, s.zB};
    return {x, y};
}

// Takes the level of the piece that lies over u and lowers it by 2, 3 or 4 units depending on the
// shape. In the gable just described, shape 1 at u = 50 gives 125 - 2 = 123.
float ProfileLevel(const Segment& s, int32_t shape, float u)
{
    auto pick = [u](Vertex a, Vertex b, Vertex c, float breakAt) {
        return u < std::fabs(breakAt) ? LevelAt(a, b, u) : LevelAt(b, c, u);
    };
    switch (shape) {
    case 1: {
        const Vertex k = GableCrossing(s);
        return pick(Whole({0, s.zA}), Whole(k), Whole({s.n, s.zB}), k.u) - 2.0f;
    }
    case 2:
        // The last point shares the position of the one before it, which makes the second piece
        // upright. A stud at u = n falls into that piece and gets its upper end, so it still
        // reaches the rake: zA 96, n 120 and slope 0.5 give 156 - 2 = 154.
        return pick(Whole({0, s.zA}), Whole({s.n, OneWhenZero(s.zA + s.n * s.s1)}),
                    Whole({s.n, 0}), s.n) - 2.0f;
    case 3:
        return pick(Whole({0, OneWhenZero(s.zA + s.n * s.s1)}), Whole({s.n, s.zA}),
                    Whole({s.n, 0}), s.n) - 4.0f;
    case 4:
    case 5: {
        const float u1 = Run(s.zC - s.zA, s.s1);
        // Shape 4 comes down inside the segment, while shape 5 carries the flat top past its end.
        // With zC 150, zB 100, s2 0.5 and n 300, the top ends at 200 for shape 4 and at 400 for
        // shape 5.
        const float u2 = shape == 4 ? s.n - Run(s.zC - s.zB, s.s2) : s.n + Run(s.zC - s.zB, s.s2);
        const float top = shape == 4 ? s.zC : s.zCp;
        const Vertex v0 = Whole({0, s.zA});
        const Vertex v1 = Whole({u1, top});
        const Vertex v2 = Whole({u2, top});
        const Vertex v3 = Whole({s.n, s.zB});
        float level = 0.0f;
        if (u < std::fabs(v1.u))
            level = LevelAt(v0, v1, u);
        else if (u < std::fabs(v2.u))
            level = LevelAt(v1, v2, u);
        else
            level = LevelAt(v2, v3, u);
        return level - (shape == 4 ? 3.0f : 2.0f);
    }
    case 6: {
        // With a positive rise and pitch the flat top begins before the segment, at a negative
        // position, so no start slope lies over the studs.
        const Vertex v1 = Whole({-Run(s.zC - s.zA, s.s1), s.zCp});
        const Vertex v2 = Whole({s.n - Run(s.zC - s.zB, s.s2), s.zCp});
        const Vertex v3 = Whole({s.n, s.zB});
        return (u < std::fabs(v2.u) ? LevelAt(v1, v2, u) : LevelAt(v2, v3, u)) - 3.0f;
    }
    case 7: {
        const Vertex v1 = Whole({-Run(s.zC - s.zA, s.s1), s.zCp});
        const Vertex v2 = Whole({s.n + Run(s.zC - s.zB, s.s2), s.zCp});
        return LevelAt(v1, v2, u) - 2.0f;
    }
    case 8: {
        // Here zB is the level at the start and zA the one at the end. With zA 96, zB 144, slope 1
        // and n 200 the top breaks at 152, and a stud at 176 gets 144 - 24 - 3 = 117.
        const Vertex v1 = Whole({s.n - Run(s.zB - s.zA, s.s1), s.zB});
        return pick(Whole({0, s.zB}), v1, Whole({s.n, s.zA}), v1.u) - 3.0f;
    }
    case 9:
    case 11:
        // Both points lie at zB, so the level is the same at every position; 9 and 11 differ only
        // in their plates.
        return LevelAt(Whole({0, s.zB}), Whole({s.n + Run(s.zB - s.zA, s.s1), s.zB}), u) - 2.0f;
    case 10: {
        const Vertex v1 = Whole({Run(s.zB - s.zA, s.s1), s.zB});
        return pick(Whole({0, s.zA}), v1, Whole({s.n, s.zB}), v1.u) - 3.0f;
    }
    default:
        return 0.0f;
    }
}

// A member end on the segment's line at position u and level.
MemberEnd At(const Segment& s, float u, float level)
{
    float dx = 0.0f;
    float dy = 0.0f;
    ComputePolarOffset(s.angle, u, &dx, &dy);
    return {PlanX(s.p) + dx, s.p->position.y + level, PlanY(s.p) + dy};
}

// Uses the end point's own position and height, whereas At measures from the start point's height
// even at u = n.
MemberEnd AtEnd(const Segment& s, float level)
{
    return {PlanX(s.q), s.q->position.y + level, PlanY(s.q)};
}

// Carries what every tally call needs. It holds the segment by reference, so it must not outlive
// it.
struct Rake {
    const Segment& s;
    const DesignElement* wall;
    const ElementPoint* wallPoint;

    void Plate(const MemberEnd& a, const MemberEnd& b) const
    {
        AddPlateMember(&a, &b, wall, wallPoint, 1);
    }
    // Pieces through the ends in order.
    void Plates(std::initializer_list<MemberEnd> ends) const
    {
        // Four ends give three joined pieces; a single end gives none.
        const MemberEnd* previous = nullptr;
        for (const MemberEnd& e : ends) {
            if (previous)
                Plate(*previous, e);
            previous = &e;
        }
    }
    // Members at `from` + step·i (i = 1, 2, ...) while their distance from
    // `from` stays below `reach`, each from `upper` down to the line a-b
    // (positions along the segment), raised by `raise`.
    void Extensions(float from, float step, float reach, float upper, Vertex a, Vertex b,
                    float raise) const
    {
        const float spacing = std::fabs(step);
        // A zero spacing would never advance and an infinite reach would never be passed. The
        // negated test also stops a NaN spacing.
        if (!(spacing > 0.0f) || !std::isfinite(reach))
            return;
        // The reach itself is excluded: spacing 16 and reach 48 give members at 16 and 32.
        // Multiplying from i instead of summing keeps rounding errors from building up.
        for (int64_t i = 1; static_cast<float>(i) * spacing < reach; ++i) {
            const float d = static_cast<float>(i) * spacing;
            const float u = from + (step < 0.0f ? -d : d);
            const MemberEnd top = At(s, u, upper);
            const MemberEnd bottom = At(s, u, LevelAt(a, b, u) + raise);
            AddVerticalMember(s.angle, &top, &bottom, wall, wallPoint, 1);
        }
    }
};

} // namespace

float SegmentRoomThickness(const DesignElement* wall, const ElementPoint* wallPoint,
                           const EstimateSettings* settings)
{
    if (!FloorHasGraph(wall) || !wallPoint)
        return 0.0f;
    return ConvertLengthToDrawingUnits(GetWallRoomThickness(wall->floor->floorPlan, WallId(wallPoint)),
                                       settings);
}

float GetGableStudTop(const MemberEnd* stud, const ElementPoint* start, const ElementPoint* end,
                      const DesignElement* wall, const EstimateSettings* settings,
                      const ElementPoint* wallPoint, int32_t topShape)
{
    if (!FloorHasGraph(wall) || !stud || !start || !end || !wallPoint)
        return 0.0f;
    if (topShape < 1 || topShape > 11)
        return topShape == 0 ? -StartHeight(wallPoint) : StartHeight(wallPoint);
    const Segment s = Measure(start, end, wall, settings);
    // The distance has no sign, so the stud has to stand on the segment and not before its start.
    const float u = ComputeDistance2D(PlanX(start), PlanY(start), stud->x, stud->y);
    return -ProfileLevel(s, topShape, u);
}

void AddRakePlates(const ElementPoint* start, const ElementPoint* end, const DesignElement* wall,
                   const EstimateSettings* settings, const ElementPoint* wallPoint)
{
    if (!start || !end || !wall || !settings || !wallPoint || !CurrentEstimateSettings() ||
        !FloorHasGraph(wall))
        return;
    // The shape comes from `wallPoint` but the heights and pitches from `start`, so the two have
    // to describe the same segment.
    const int32_t shape = TopShape(wallPoint);
    if (shape < 1 || shape > 11)
        return;
    const Segment s = Measure(start, end, wall, settings);
    const float spacing = ConvertLengthToDrawingUnits(StudSpacingInches(wall, settings), settings);
    const Rake r{s, wall, wallPoint};
    const float n = s.n;
    const float zBp = OneWhenZero(s.zB);
    switch (shape) {
    case 1: {
        const Vertex k = GableCrossing(s);
        r.Plate(At(s, 0, s.zA - 4), At(s, k.u, k.level - 4));
        r.Plate(AtEnd(s, s.zB - 4), At(s, k.u, k.level - 4));
        break;
    }
    case 2:
        r.Plate(At(s, 0, s.zA - 4), At(s, n, OneWhenZero(s.zA + n * s.s1) - 4));
        break;
    case 3:
        r.Plate(AtEnd(s, s.zA - 4), At(s, 0, OneWhenZero(s.zA + n * s.s1) - 4));
        break;
    case 4:
    case 5: {
        const float u1 = Run(s.zC - s.zA, s.s1);
        const float u2 = shape == 4 ? n - Run(s.zC - s.zB, s.s2) : n + Run(s.zC - s.zB, s.s2);
        r.Plates({At(s, 0, s.zA - 4), At(s, u1, s.zC - 4), At(s, u2, s.zC - 4), AtEnd(s, s.zB - 4)});
        // The last plate folds back from u2 to the segment's end, and these members fill the space
        // above it. With n 300, u2 400, zC 150, zB 100 and spacing 16, the first stands at 316 and
        // runs from 148 down to 104 + 4 = 108.
        if (shape == 5)
            r.Extensions(n, spacing, u2 - n, s.zCp - 2, {u2, s.zC - 4}, {n, s.zB - 4}, 4);
        break;
    }
    case 6:
    case 7: {
        const float u1 = -Run(s.zC - s.zA, s.s1);
        const float u2 = shape == 6 ? n - Run(s.zC - s.zB, s.s2) : n + Run(s.zC - s.zB, s.s2);
        const float top = shape == 6 ? s.zCp : s.zC;
        r.Plates({At(s, 0, s.zA), At(s, u1 + 4, top - 4), At(s, u2 + 4, top - 4), AtEnd(s, s.zB - 4)});
        if (shape == 7)
            r.Extensions(n, spacing, std::fabs(n - (u2 + 4)), s.zCp - 2, {u2 + 4, top - 4},
                         {n, s.zB - 4}, 4);
        // The negative step walks back from the start. With zA 100, zC 148, slope 1 and spacing
        // 16, u1 is -48 and members stand at -16 and -32; the first runs from 146 down to 112 + 4
        // = 116.
        r.Extensions(0, -spacing, std::fabs(u1), s.zCp - 2, {0, s.zA - 4}, {u1, top - 4}, 4);
        break;
    }
    case 8: {
        const float u1 = n - Run(s.zB - s.zA, s.s1);
        r.Plates({At(s, 0, s.zB - 4), At(s, u1, s.zB - 4), At(s, n, s.zA - 4)});
        break;
    }
    case 9: {
        const float u1 = n + Run(s.zB - s.zA, s.s1);
        r.Plates({At(s, 0, s.zB - 4), At(s, u1, s.zB - 4), At(s, n, s.zA)});
        r.Extensions(n, spacing, std::fabs(n - u1), zBp - 2, {u1, s.zB - 4}, {n, s.zA}, 4);
        break;
    }
    case 10: {
        const float u1 = Run(s.zB - s.zA, s.s1);
        r.Plates({At(s, 0, s.zA - 4), At(s, u1, s.zB - 4), At(s, n, s.zB - 4)});
        break;
    }
    case 11: {
        const float u1 = n + Run(s.zB - s.zA, s.s1);
        // This places the overhang before the start. With n 200, zA 96, zB 144 and slope 1, u1 is
        // 248 and `second` is -44, so the flat plate runs from -44 to 204. At spacing 16 the
        // extensions step forward from -44 to -28 and -12.
        const float second = n + 4 - u1;
        r.Plates({At(s, 0, s.zA), At(s, second, s.zB - 4), At(s, second + u1, s.zB - 4)});
        r.Extensions(second, spacing, std::fabs(second), zBp - 2, {0, s.zA}, {second, s.zB - 4}, 0);
        break;
    }
    default:
        break;
    }
}
