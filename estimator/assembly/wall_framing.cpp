/*
 * Lays out the studs, plates and opening members of each wall segment and turns their lengths into
 * board rows. BeginSegment fills a Frame with the segment's measures, CollectOpenings adds its
 * doors and windows, and the framing functions then place members by distance along the segment
 * and height above its base line. Lengths gather in the global WallFramingTally, so it must be
 * cleared before a segment and emptied into a row by AddFramingBoardRow before the next.
 * LayOutWallFraming frames up to the flat height, then calls LayOutGableFraming for what stands
 * above it. A wall without child elements takes a shorter path through both.
 */
#include "estimator/assembly/wall_framing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/wall_profile.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_document.h"

namespace {

// Header-side members start this many drawing units off the opening's
// bottom, whatever the scale.
constexpr float kHeaderSideOffset = 4.0f;

// Positions run along the segment from its start point and heights are above the base line. A
// window at position 100, 36 wide, with bottom 36, height 44 and header depth 10 has left 82,
// right 118, top 80 and headerTop 90.
struct Opening {
    int16_t kind;
    float position;
    float left;       // L
    float right;      // Rt
    float bottom;     // e
    float height;     // h
    float top;        // e + h
    float depth;      // D
    float headerTop;  // e + h + D
};

// One segment being framed; heights E are measured up from its base line.
struct Frame {
    const DesignElement* wall;
    const ElementPoint* p;
    const ElementPoint* q;
    const EstimateSettings* settings;
    float angle;
    float n;
    // Room thickness plus the point's base offset; added to a point's own height, it gives the
    // base line.
    float base;  // R + O
    float plate;
    float spacing;
    float flat;  // H
    bool doublePlate;
    int32_t shape;
    std::vector<Opening> openings;

    MemberEnd At(float u, float e) const
    {
        float dx = 0.0f;
        float dy = 0.0f;
        ComputePolarOffset(angle, u, &dx, &dy);
        return {PlanX(p) + dx, p->position.y + base + e, PlanY(p) + dy};
    }
    // Uses q's own height, where At uses p's throughout, so a plate drawn from At to AtEnd follows
    // a segment whose points differ in height.
    MemberEnd AtEnd(float e) const { return {PlanX(q), q->position.y + base + e, PlanY(q)}; }

    void Vertical(float u, float lower, float upper, uint8_t tally) const
    {
        const MemberEnd a = At(u, lower);
        const MemberEnd b = At(u, upper);
        AddVerticalMember(angle, &a, &b, wall, p, tally);
    }
    void Plate(const MemberEnd& a, const MemberEnd& b) const { AddPlateMember(&a, &b, wall, p, 1); }

    // The gable top over position u as a height above the base line.
    float Gable(float u) const
    {
        const MemberEnd at = At(u, 0.0f);
        // GetGableStudTop gives the top negated and measured from the start point. A result of
        // -120 with base 12 means 120 above the point and 108 above the base line.
        return -GetGableStudTop(&at, p, q, wall, settings, p, shape) - base;
    }
    // u = 0, S, 2S, ... while below `limit`.
    template <typename Visit>
    void Grid(float limit, Visit visit) const
    {
        // A spacing of 0 would keep every position at 0 and never reach the limit. The negated
        // test turns away NaN as well.
        if (!(spacing > 0.0f))
            return;
        for (int64_t i = 0; static_cast<float>(i) * spacing < limit; ++i)
            visit(static_cast<float>(i) * spacing);
    }
};

// Decides only whether the flat height is the lower of the two ends. Whether a segment gets gable
// studs depends on its shape being other than 0, which is a wider test.
bool IsShapedTop(int32_t shape)
{
    switch (shape) {
    case 1: case 4: case 5: case 6: case 7: case 9: case 11:
        return true;
    default:
        return false;
    }
}

float OwnHeaderDepth(float width, const Frame& f)
{
    return ConvertLengthToDrawingUnits(ChooseHeaderDepth(width, f.doublePlate ? 1 : 0), f.settings);
}

// The doors and windows of the segment that starts at p, by left edge.
void CollectOpenings(Frame* f)
{
    f->openings.clear();
    for (const DesignElement* part = f->wall->firstChild; part; part = part->next) {
        if (part->kind != KindDoor && part->kind != KindWindow)
            continue;
        // An opening belongs to a segment when it holds the very same start point, so each segment
        // picks out its own from all the wall's children.
        const OpeningBlock* block = PartOpening(part);
        if (!block || OpeningWallPoint(block) != f->p)
            continue;
        Opening o{};
        const float width = OpeningWidth(block);
        o.kind = OpeningKind(block);
        o.position = OpeningPosition(block);
        o.left = o.position - width / 2.0f;
        o.right = o.position + width / 2.0f;
        o.bottom = OpeningElevation(block);
        o.height = FramedOpeningHeight(OpeningStyle(block), width, OpeningHeight(block));
        o.top = o.bottom + o.height;
        o.depth = OwnHeaderDepth(width, *f);
        o.headerTop = o.top + o.depth;
        f->openings.push_back(o);
    }
    // Left to right order is needed by the bottom plate cursor in FrameOpening and by
    // LayTopPlates, which both work on from the previous opening. Equal left edges keep their
    // child order.
    std::stable_sort(f->openings.begin(), f->openings.end(),
                     [](const Opening& a, const Opening& b) { return a.left < b.left; });
}

// Tests the kind stored in the opening block, while CollectOpenings tested the element's. An
// opening that fails here gets no members but stays in the list, so it still breaks top plates and
// keeps studs away.
bool Frames(const Opening& o)
{
    return o.kind == KindDoor || o.kind == KindWindow;
}

// A is the opening's own width; B starts one plate further left. Both leave out their end
// positions.
enum class Span { A, B };

// Raised (A) or (B): the highest header top of the openings below o whose
// span holds u; `aboveFlat` counts only header tops above H.
float Raised(const Frame& f, const Opening& o, float u, Span span, float lower, bool aboveFlat)
{
    bool found = false;
    float highest = 0.0f;
    for (const Opening& o2 : f.openings) {
        const float from = span == Span::A ? o2.left : o2.left - f.plate;
        // Only openings whose header ends strictly below o's bottom count. If one of them reaches
        // 50 under a window with its bottom at 60, the member over it starts at 50 instead of at
        // the caller's lower value.
        if (!(o2.headerTop < o.bottom) || !(from < u && u < o2.right))
            continue;
        if (aboveFlat && !(o2.headerTop > f.flat))
            continue;
        if (!found || o2.headerTop > highest)
            highest = o2.headerTop;
        found = true;
    }
    return found ? highest : lower;
}

// Lowered (1) or (2) from `limit`: the openings above o's header over u cap
// the member at their sill less a plate.
float Lowered(const Frame& f, const Opening& o, float u, bool kingRule, bool innerSpan, float limit,
              float upper)
{
    for (const Opening& o2 : f.openings) {
        const float from = innerSpan ? o2.left : o2.left - f.plate;
        if (!(from < u && u < o2.right) || !(o.top + o2.depth < o2.bottom))
            continue;
        // The king rule compares the sill itself with the limit, the other rule the sill less a
        // plate. With limit 96, plate 1.5 and a sill at 97, the king rule leaves the member alone,
        // while the other caps it at 95.5. Each cap becomes the new limit, so a later opening can
        // only lower it further.
        const bool caps = kingRule ? o2.bottom <= limit : o2.bottom - f.plate <= limit;
        if (caps)
            upper = limit = o2.bottom - f.plate;
    }
    return upper;
}

// Flat 96 and plate 1.5 give 93 under a double plate and 94.5 under a single one.
float StudTop(const Frame& f)
{
    return f.flat - (f.doublePlate ? 2.0f : 1.0f) * f.plate;
}

// The members of one opening up to the flat height.
void FrameOpening(const Frame& f, const Opening& o, float* cursor)
{
    const float P = f.plate;
    const float L = o.left;
    const float Rt = o.right;
    const float e = o.bottom;
    auto raisedA = [&](float u) { return Raised(f, o, u, Span::A, P, false); };
    auto raisedB = [&](float u) { return Raised(f, o, u, Span::B, P, false); };
    auto headCripple = [&](float u) {
        const float upper = Lowered(f, o, u, false, false, f.flat, f.flat - 2.0f * P);
        // The check drops a piece that would have no length, or a negative one, when the header
        // reaches the plates.
        if (upper > o.headerTop)
            f.Vertical(u, o.headerTop, upper, 1);
    };
    if (f.doublePlate) {
        f.Vertical(L - P, raisedA(L - P), o.top, 1);
        headCripple(L - P);
        f.Vertical(Rt, raisedA(Rt), o.top, 1);
        headCripple(Rt);
    }
    // An opening standing on the base line, as a door may, has no sill and so nothing beneath it.
    if (e > 0.0f) {
        f.Vertical(L, raisedA(L), e - P, 1);
        f.Vertical(Rt - P, raisedA(Rt - P), e - P, 1);
    }
    // Full-height studs at both sides. An opening that begins at or above the flat height gets
    // none, as the wall's own studs pass below it.
    if (e < f.flat) {
        for (float u : {L - P, Rt})
            f.Vertical(u, raisedB(u), Lowered(f, o, u, true, false, f.flat, StudTop(f)), 0);
    }
    if (e > 0.0f)
        f.Plate(f.At(L, e - P), f.At(Rt, e - P));
    // The bottom plate is laid piece by piece up to each opening's right side, and the caller adds
    // the rest from the cursor. Single-plate openings ending at 118 and 200 give 0 to 118, 118 to
    // 200, and 200 to the end.
    const float plateEnd = f.doublePlate ? Rt + P : Rt;
    f.Plate(f.At(*cursor, 0.0f), f.At(plateEnd, 0.0f));
    *cursor = plateEnd;

    auto cripples = [&](auto lay) {
        f.Grid(f.n, [&](float u) {
            // Keeps grid members clear of those at the opening's sides. With L 82, Rt 118, plate
            // 1.5 and spacing 16, u must lie between 83.5 and 115, which leaves 96 and 112.
            if (L + P < u && u < Rt - 2.0f * P)
                lay(u);
        });
    };
    if (e > 0.0f)
        cripples([&](float u) { f.Vertical(u, raisedA(u), e - P, 1); });
    // The header fills the space up to the flat height, so no cripples fit above it. With flat 96
    // and depth 10, a top at 88 leaves 8 and comes here; a top at 80 leaves 16 and gets cripples
    // from 90 up.
    if (f.flat - o.top <= o.depth) {
        if (!f.doublePlate) {
            for (float u : {L - P, Rt})
                f.Vertical(u, e + kHeaderSideOffset, o.headerTop, 1);
        }
    } else {
        cripples([&](float u) {
            f.Vertical(u, o.headerTop, Lowered(f, o, u, false, true, f.flat, StudTop(f)), 1);
        });
    }
}

void TopPlates(const Frame& f, const MemberEnd& from, const MemberEnd& to)
{
    const int levels = f.doublePlate ? 2 : 1;
    for (int level = 1; level <= levels; ++level) {
        // Flat 96 and plate 1.5 give 94.5 and, for a double plate, 93. The lowest level equals
        // StudTop, so studs and plates meet.
        const float rise = f.flat - static_cast<float>(level) * f.plate;
        MemberEnd a = from;
        MemberEnd b = to;
        a.height += rise;
        b.height += rise;
        f.Plate(a, b);
    }
}

// Top plates from p to q, broken over the openings whose headers cross them.
void LayTopPlates(const Frame& f)
{
    const float P = f.plate;
    MemberEnd start = f.At(0.0f, 0.0f);
    for (const Opening& o : f.openings) {
        // A header that ends exactly at the flat height leaves the plates whole. For a crossing
        // opening from 82 to 118 with plate 1.5 they stop at 80.5 and start again at 119.5.
        if (!(o.bottom < f.flat && f.flat < o.headerTop))
            continue;
        TopPlates(f, start, f.At(o.left - P, 0.0f));
        start = f.At(o.right + P, 0.0f);
    }
    TopPlates(f, start, f.AtEnd(0.0f));
}

bool SkippedBeside(const Frame& f, float u, bool gable)
{
    const float P = f.plate;
    for (const Opening& o2 : f.openings) {
        // Below the flat height the openings that begin under it matter; for gable studs, those
        // whose header rises above it.
        if (gable ? !(o2.headerTop > f.flat) : !(o2.bottom < f.flat))
            continue;
        // The band is wider on the left because u is a stud's near side. A double plate of 1.5 and
        // an opening from 82 to 118 give 77.5 to 120.25, so grid studs at 80, 96 and 112 are
        // dropped in favour of the opening's own members.
        const float from = o2.left - (f.doublePlate ? 3.0f : 2.0f) * P;
        const float to = o2.right + (f.doublePlate ? 1.5f : 0.5f) * P;
        if (from < u && u < to)
            return true;
    }
    return false;
}

// The values of a framed segment; false when it is not framed (not a
// segment, or concrete, block or foam).
bool BeginSegment(Frame* f, const DesignElement* wall, const ElementPoint* p,
                  const ElementPoint* baseFrom, const EstimateSettings* settings)
{
    f->wall = wall;
    f->p = p;
    f->q = SegmentEnd(wall, p);
    f->settings = settings;
    // Returns before the measures are set, so a caller must not use the frame after false.
    if (!f->q || (SegmentFlags(p) & kNotFramed))
        return false;
    f->angle = ComputeDirectionAngle(PlanX(p), PlanY(p), PlanX(f->q), PlanY(f->q), &f->n);
    f->plate = ConvertLengthToDrawingUnits(kPlateInches, settings);
    f->spacing = ConvertLengthToDrawingUnits(StudSpacingInches(wall, settings), settings);
    // The room thickness is read at baseFrom: walls without children pass the wall's first point
    // for every segment, the others pass the segment's own point.
    f->base = SegmentRoomThickness(wall, baseFrom, settings) +
              ConvertLengthToDrawingUnits(BaseOffset(p), settings);
    f->flat = ConvertLengthToDrawingUnits(FlatWallHeight(p), settings);
    f->doublePlate = (SegmentFlags(p) & kDoubleTopPlate) != 0;
    f->shape = TopShape(p);
    return true;
}

// The framing code below reads the settings without checking them again, so both layout functions
// have to pass this test first.
bool CanFrame(const DesignElement* wall)
{
    return wall && CurrentEstimateSettings() && wall->locationCode != kLandscapeWallPlacement &&
           wall->floor && wall->floor->floorPlan;
}

void SimpleWallFraming(DesignElement* wall, const EstimateSettings* settings)
{
    if (wall->pointCount < 2)
        return;
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        Frame f;
        if (!BeginSegment(&f, wall, p, wall->firstPoint, settings))
            continue;
        WallFramingTally = 0.0f;
        f.Plate(f.At(0.0f, 0.0f), f.AtEnd(0.0f));
        TopPlates(f, f.At(0.0f, 0.0f), f.AtEnd(0.0f));
        // The plates get their row and the tally is cleared before the studs are laid, so no plate
        // length carries over into the stud run.
        AddFramingBoardRow(wall, p, 0);
        WallFramingTally = 0.0f;
        // LayOutStudRun takes absolute levels, unlike Frame's methods, so the base line is added
        // here.
        const float level = p->position.y + f.base;
        LayOutStudRun(p, f.q, level + f.plate, level + StudTop(f), wall, p, settings, 1, 1);
    }
}

// Gable table X: an opening crossing the flat height.
void FrameCrossingOpening(const Frame& f, const Opening& o, float* gableTally)
{
    const float P = f.plate;
    auto gableMember = [&](float u, float lower, float upper) {
        // Measures one member on its own: the tally is set aside, the length goes to gableTally,
        // and the tally is put back. GableSegment books these lengths with the gable studs, apart
        // from the opening's other pieces.
        const float saved = WallFramingTally;
        WallFramingTally = 0.0f;
        f.Vertical(u, lower, upper, 1);
        *gableTally += WallFramingTally;
        WallFramingTally = saved;
    };
    auto fromGable = [&](float u, bool kingRule, bool innerSpan) {
        const float g = f.Gable(u);
        return Lowered(f, o, u, kingRule, innerSpan, g, g);
    };
    if (f.doublePlate) {
        for (float u : {o.left - P, o.right}) {
            const float upper = fromGable(u, false, true);
            if (upper > o.headerTop)
                f.Vertical(u, o.headerTop, upper, 1);
        }
    }
    for (float u : {o.left - P, o.right}) {
        // The lower part of these side studs, up to the flat height, comes from FrameOpening.
        // Under a double plate they go on from there; under a single one they start at the header
        // top.
        const float lower = Raised(f, o, u, Span::B, f.doublePlate ? f.flat : o.headerTop, false);
        gableMember(u, lower, fromGable(u, true, false));
    }
}

void HeadCripplesToGable(const Frame& f, const Opening& o)
{
    const float P = f.plate;
    f.Grid(f.n, [&](float u) {
        if (o.left + P < u && u < o.right - 2.0f * P) {
            // The gable top is taken afresh at each position, since it changes along a sloping
            // top.
            const float g = f.Gable(u);
            f.Vertical(u, o.headerTop, Lowered(f, o, u, false, true, g, g), 1);
        }
    });
}

void HeaderSidesBelow(const Frame& f, const Opening& o)
{
    if (f.doublePlate)
        return;
    for (float u : {o.left - f.plate, o.right})
        f.Vertical(u, o.bottom - kHeaderSideOffset, o.headerTop, 1);
}

// Gable table Y: an opening wholly above the flat height.
void FrameOpeningAboveFlat(const Frame& f, const Opening& o, float* gableTally)
{
    const float P = f.plate;
    const float L = o.left;
    const float Rt = o.right;
    const float e = o.bottom;
    const float H = f.flat;
    // Members here start from the flat height H, or from the header of a lower opening that itself
    // rises above H.
    auto above = [&](float u, Span span) { return Raised(f, o, u, span, H, true); };
    auto fromGable = [&](float u, bool kingRule, bool innerSpan) {
        const float g = f.Gable(u);
        return Lowered(f, o, u, kingRule, innerSpan, g, g);
    };
    if (f.doublePlate) {
        for (float u : {L - P, Rt}) {
            f.Vertical(u, above(u, Span::B), o.top, 1);
            const float upper = fromGable(u, false, true);
            if (upper > o.headerTop)
                f.Vertical(u, o.headerTop, upper, 1);
        }
    }
    if (e > 0.0f) {
        f.Vertical(L, above(L, Span::B), e - P, 1);
        f.Vertical(Rt - P, above(Rt - P, Span::A), e - P, 1);
    }
    for (float u : {L - P, Rt}) {
        const float saved = WallFramingTally;
        WallFramingTally = 0.0f;
        // Set aside in the same way as in FrameCrossingOpening, so that the side studs are booked
        // with the gable studs.
        f.Vertical(u, above(u, Span::B), fromGable(u, true, false), 1);
        *gableTally += WallFramingTally;
        WallFramingTally = saved;
    }
    if (e > 0.0f)
        f.Plate(f.At(L, e - P), f.At(Rt, e - P));
    // Judged once, at the opening's centre: with the gable at 130 there, a top at 122 and depth
    // 10, the remaining 8 is filled by the header.
    const bool headerReaches = f.Gable(o.position) - o.top <= o.depth;
    f.Grid(f.n, [&](float u) {
        if (L + P < u && u < Rt - 2.0f * P)
            f.Vertical(u, Raised(f, o, u, Span::A, H, !headerReaches), e - P, 1);
    });
    if (headerReaches)
        HeaderSidesBelow(f, o);
    else
        HeadCripplesToGable(f, o);
}

// Expects a cleared tally and leaves it cleared. Openings whose header ends at or below the flat
// height add nothing, having been framed already. Two rows come out: one for gable studs and
// opening side studs, one for the other opening members together with the rake plates.
void GableSegment(Frame& f)
{
    CollectOpenings(&f);
    float gableTally = 0.0f;
    for (const Opening& o : f.openings) {
        if (!Frames(o))
            continue;
        if (o.bottom < f.flat && f.flat < o.headerTop) {
            FrameCrossingOpening(f, o, &gableTally);
            if (f.Gable(o.position) - o.top <= o.depth)
                HeaderSidesBelow(f, o);
            else
                HeadCripplesToGable(f, o);
        } else if (o.bottom >= f.flat) {
            FrameOpeningAboveFlat(f, o, &gableTally);
        }
    }
    // The opening members tallied so far belong to the second row, so they are set aside while the
    // studs are measured.
    const float saved = WallFramingTally;
    WallFramingTally = 0.0f;
    auto stud = [&](float u) { f.Vertical(u, f.flat, f.Gable(u), 1); };
    f.Grid(f.n - f.plate, [&](float u) {
        if (!SkippedBeside(f, u, true))
            stud(u);
    });
    // The grid stops short of this position, so the end stud is never doubled. A segment of 100
    // with plate 1.5 and spacing 16 has grid studs up to 96 and this one at 98.5.
    stud(f.n - f.plate);
    WallFramingTally += gableTally;
    AddFramingBoardRow(f.wall, f.p, 1);
    WallFramingTally = saved;
    AddRakePlates(f.p, f.q, f.wall, f.settings, f.p);
    AddFramingBoardRow(f.wall, f.p, 0);
    WallFramingTally = 0.0f;
}

} // namespace

// For a shaped top with ends at 96 and 120 the flat part is 96 high, and the rest is left to the
// gable framing. The result is not yet in drawing units; BeginSegment converts it.
float FlatWallHeight(const ElementPoint* wallPoint)
{
    if (IsShapedTop(TopShape(wallPoint)))
        return std::fmin(StartHeight(wallPoint), EndHeight(wallPoint));
    return StartHeight(wallPoint);
}

// For the listed styles the height follows from the width and the stored height is ignored: a
// width of 36 gives 18, 9 or 36.
float FramedOpeningHeight(int16_t style, float width, float height)
{
    switch (style) {
    case 601: case 618: case 624: case 625:
        return width / 2.0f;
    case 602:
        return width / 4.0f;
    case 609: case 610: case 616: case 617: case 620: case 621: case 622: case 623:
        return width;
    default:
        return height;
    }
}

void LayOutWallFraming(DesignElement* wall)
{
    if (!CanFrame(wall))
        return;
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!wall->firstChild) {
        SimpleWallFraming(wall, settings);
        if (wall->pointCount >= 2)
            LayOutGableFraming(wall);
        return;
    }
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        WallFramingTally = 0.0f;
        Frame f;
        if (!BeginSegment(&f, wall, p, p, settings))
            continue;
        CollectOpenings(&f);
        float cursor = 0.0f;
        for (const Opening& o : f.openings) {
            // An opening at or above the flat height is framed here only when the shape is 0,
            // because such a segment gets no gable pass; for other shapes GableSegment frames it.
            if (!(o.bottom < f.flat || f.shape == 0) || !Frames(o))
                continue;
            FrameOpening(f, o, &cursor);
        }
        LayTopPlates(f);
        // Closes the bottom plate from the last framed opening to the end, or lays it whole when
        // no opening moved the cursor.
        f.Plate(f.At(cursor, 0.0f), f.AtEnd(0.0f));
        f.Grid(f.n - f.plate, [&](float u) {
            if (!SkippedBeside(f, u, false))
                f.Vertical(u, f.plate, StudTop(f), 0);
        });
        f.Vertical(f.n - f.plate, f.plate, StudTop(f), 0);
        AddFramingBoardRow(wall, p, 0);
        WallFramingTally = 0.0f;
    }
    LayOutGableFraming(wall);
}

void LayOutGableFraming(DesignElement* wall)
{
    if (!CanFrame(wall))
        return;
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!wall->firstChild) {
        if (wall->pointCount < 2)
            return;
        for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
            Frame f;
            WallFramingTally = 0.0f;
            if (!BeginSegment(&f, wall, p, wall->firstPoint, settings))
                continue;
            // The stud run writes its own row and restores the tally, so the row below holds only
            // what AddRakePlates adds.
            if (f.shape != 0)
                LayOutGableStudRun(p, f.q, p, f.q, p->position.y + f.base + f.flat, wall, settings,
                                   1, 1, p, f.shape);
            AddRakePlates(p, f.q, wall, settings, p);
            AddFramingBoardRow(wall, p, 0);
            WallFramingTally = 0.0f;
        }
        return;
    }
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        WallFramingTally = 0.0f;
        Frame f;
        if (!BeginSegment(&f, wall, p, p, settings) || f.shape == 0)
            continue;
        GableSegment(f);
    }
}

// Lays studs from baseLevel up to the gable profile and books them in a row of their own. The
// caller's tally is saved and put back, so this can be called in the middle of a segment.
void LayOutGableStudRun(const ElementPoint* start, const ElementPoint* end,
                        const ElementPoint* profileStart, const ElementPoint* profileEnd,
                        float baseLevel, const DesignElement* wall, const EstimateSettings* settings,
                        uint8_t firstStud, uint8_t lastStud, const ElementPoint* wallPoint,
                        int32_t topShape)
{
    if (!start || !end || !wall || !settings || !CurrentEstimateSettings())
        return;
    const float saved = WallFramingTally;
    WallFramingTally = 0.0f;
    struct Run {
        const ElementPoint* start;
        const ElementPoint* profileStart;
        const ElementPoint* profileEnd;
        float baseLevel;
        const DesignElement* wall;
        const EstimateSettings* settings;
        const ElementPoint* wallPoint;
        int32_t topShape;
    } run{start, profileStart, profileEnd, baseLevel, wall, settings, wallPoint, topShape};
    // The callback captures nothing, so all it needs travels through the context pointer to run.
    ForEachRunStud(start, end, wall, settings, firstStud, lastStud,
                   [](float angle, float x, float y, void* context) {
                       const Run* r = static_cast<const Run*>(context);
                       const MemberEnd a{x, r->baseLevel, y};
                       // Subtracting the negated top gives an absolute level: a start point at
                       // height 0 and a result of -120 put the stud's top at 120.
                       const MemberEnd b{x,
                                         r->start->position.y - GetGableStudTop(&a, r->profileStart,
                                                                                r->profileEnd, r->wall,
                                                                                r->settings, r->wallPoint,
                                                                                r->topShape),
                                         y};
                       AddVerticalMember(angle, &a, &b, r->wall, r->wallPoint, 1);
                   },
                   &run);
    AddFramingBoardRow(wall, wallPoint, 1);
    WallFramingTally = saved;
}
