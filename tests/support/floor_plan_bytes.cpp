/*
 * Turns a hand-built plan graph into bytes in a fixed order: points, walls, links, outlines,
 * rooms, each list led by its count. AppendFloorPlan drives the helpers, and outlines and rooms
 * share one area layout. The version adds the framing groups to areas and is otherwise only handed
 * on to the element writer. The record tag is left to the caller, and SquareArea must run before
 * the graph is written, because it adds the points its area refers to.
 */
#include "support/floor_plan_bytes.h"

#include "support/estimator_exchange.h"

namespace {

void AppendMaterial(ExchangeBytes& b, int32_t material, const std::string& name)
{
    // A set name wins over the number: material 7 with the name "Oak" writes -1 and the text, and
    // the 7 is dropped.
    if (name.empty()) {
        b.i32(material);
        return;
    }
    b.i32(-1).text(name);
}

void AppendSlot(ExchangeBytes& b, const HandSlot& s)
{
    b.i16(static_cast<int16_t>(s.color[0])).i16(static_cast<int16_t>(s.color[1]));
    b.i16(static_cast<int16_t>(s.color[2]));
    AppendMaterial(b, s.material, s.materialName);
    b.i16(s.paintNumber).i16(s.paintCategory);
}

void AppendProfile(ExchangeBytes& b, int32_t version, int32_t flags, int16_t tag)
{
    // Compares the whole value, not a bit, so 65537 writes no tag either.
    if (flags != 65536)
        return;
    b.i16(tag);
    if (tag != 300)
        return;
    EstimatorElement e;
    e.kind = 13;
    e.points.resize(2);
    e.points[1].position[0] = 24;
    AppendElementStart(b, version, e);
}

void AppendFinish(ExchangeBytes& b, int32_t version, const HandFinish& f)
{
    b.i32(f.flags);
    AppendProfile(b, version, f.flags, f.baseTag);
    b.i32(f.crownFlags);
    AppendProfile(b, version, f.crownFlags, f.crownTag);
    // Finish entries put material and paint before the color, the reverse of AppendSlot, so that
    // helper cannot be used here.
    for (const HandSlot& s : f.entries) {
        AppendMaterial(b, s.material, s.materialName);
        b.i16(s.paintNumber).i16(s.paintCategory);
        b.i16(static_cast<int16_t>(s.color[0])).i16(static_cast<int16_t>(s.color[1]));
        b.i16(static_cast<int16_t>(s.color[2]));
    }
}

void AppendArea(ExchangeBytes& b, int32_t version, const HandArea& a)
{
    b.u8(a.inUse).u8(7).u8(8).u8(9);
    // A length other than -2 is written as it stands, even if it disagrees with the name: "Den"
    // with 10 writes 10, then the three letters. Zero or a negative length leaves the name out.
    const int32_t length = a.nameLength == -2 ? static_cast<int32_t>(a.name.size()) : a.nameLength;
    b.i32(length);
    if (length > 0)
        b.raw(a.name);
    b.u8(1).u8(2).u8(3).f32(1.5f).f32(2.5f);
    for (int i = 0; i < 4; ++i)
        AppendSlot(b, HandSlot{});
    b.f32(a.thickness).f32(0.25f).u8(a.autoFloor).f32(a.floorThickness).f32(0.5f);
    AppendSlot(b, a.floorMaterial);
    AppendSlot(b, HandSlot{});
    b.u8(a.autoCeiling);
    AppendSlot(b, HandSlot{});
    b.i32(static_cast<int32_t>(a.values.size()));
    for (int32_t v : a.values)
        b.i32(v);
    b.i32(static_cast<int32_t>(a.wallIds.size()));
    for (int32_t v : a.wallIds)
        b.i32(v);
    // Counts pairs, so corners must hold an even number of floats: 8 floats give 4.
    b.i32(static_cast<int32_t>(a.corners.size() / 2));
    for (float v : a.corners)
        b.f32(v);
    b.i32(static_cast<int32_t>(a.pointIndexes.size()));
    for (int32_t v : a.pointIndexes)
        b.i32(v);
    if (version >= 14100) {
        const float* groups[2] = {a.group1, a.group2};
        const int32_t flags[2] = {a.group1Flags, a.group2Flags};
        for (int g = 0; g < 2; ++g) {
            // The angles, at indexes 6 and 7, go out first, then the flags, then the six values.
            b.f32(groups[g][6]).f32(groups[g][7]).i32(flags[g]);
            for (int i = 0; i < 6; ++i)
                b.f32(groups[g][i]);
        }
    }
}

} // namespace

void AppendFloorPlan(ExchangeBytes& b, int32_t version, const HandGraph& g)
{
    b.i32(static_cast<int32_t>(g.points.size() / 2));
    for (float v : g.points)
        b.f32(v);
    b.i32(static_cast<int32_t>(g.walls.size()));
    for (const HandWall& w : g.walls) {
        b.i32(5);
        for (int i = 0; i < 3; ++i)
            AppendSlot(b, HandSlot{});
        AppendSlot(b, w.side1);
        AppendFinish(b, version, w.finish1);
        AppendSlot(b, w.side2);
        AppendFinish(b, version, w.finish2);
        b.i32(w.wallId).f32(6.0f).f32(w.start[0]).f32(w.start[1]).f32(w.end[0]).f32(w.end[1]);
        b.i32(8).i32(9).i32(static_cast<int32_t>(w.pieces.size()));
        for (const HandPiece& p : w.pieces) {
            b.i32(1).f32(p.position).i16(p.flags).i32(2).f32(3).f32(4).i32(5).f32(6).f32(7);
            AppendSlot(b, p.side1);
            AppendFinish(b, version, p.finish1);
            AppendSlot(b, p.side2);
            AppendFinish(b, version, p.finish2);
        }
        b.i32(10).i32(11).i32(12);
    }
    b.i32(g.linkCount);
    // Four running numbers for each link: a linkCount of 2 writes 0 to 7.
    for (int32_t i = 0; i < g.linkCount * 4; ++i)
        b.i32(i);
    b.i32(static_cast<int32_t>(g.outlines.size()));
    for (const HandArea& a : g.outlines)
        AppendArea(b, version, a);
    b.i32(static_cast<int32_t>(g.rooms.size()));
    for (const HandArea& a : g.rooms)
        AppendArea(b, version, a);
}

// Takes each index before its point is added, so a graph already holding 4 points (8 floats)
// yields indexes 4 to 7. Neighbouring squares share no points, and the caller must put the
// returned area into the graph.
HandArea SquareArea(HandGraph& g, float x, float y, float side, uint8_t inUse)
{
    HandArea a;
    a.inUse = inUse;
    const float corners[4][2] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    for (const auto& c : corners) {
        a.pointIndexes.push_back(static_cast<int32_t>(g.points.size() / 2));
        g.points.push_back(c[0]);
        g.points.push_back(c[1]);
    }
    return a;
}
