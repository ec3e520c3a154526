/*
 * Keeps a grid of terrain heights over the design extents and reads ground heights from it.
 * AllocateTerrainGrid makes a zeroed grid, FillTerrainGrid adds the heights of regions, slope
 * lines and slope bands to its nodes, and TerrainHeightAt interpolates between them. Because
 * filling adds to what is there, each fill needs a fresh allocation first. Heights in the grid are
 * positive upward, while the answer of TerrainHeightAt is a y that grows downward.
 */
#include "render/terrain_grid.h"

#include <cmath>
#include <cstdlib>

#include "base/design_settings.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "base/point_in_polygon.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/layers.h"
#include "model/view_projection.h"
#include "render/concave_split.h"

// These count cells, not nodes: each side has one node more than it has cells.
int32_t TerrainGridRows = 0;
int32_t TerrainGridColumns = 0;
float* TerrainGridHeights = nullptr;

namespace {

constexpr float kDegrees = kPiFloat / 180.0f;
// Heights beyond this are a plane seen edge-on, not terrain.
constexpr float kSlopeLimit = 10000.0f;

// Cells across a span, or -1 when the span is no usable size.
int32_t CellsAcross(float low, float high)
{
    // The subtraction is done in double so that two extreme float limits cannot overflow. An
    // infinite or undefined span is refused.
    const double span = std::trunc(static_cast<double>(high) - static_cast<double>(low));
    if (!std::isfinite(span))
        return -1;
    if (!(span > 0.0))
        return 0;
    // A part cell at the end is dropped: a span of 1000 gives 13 cells, which cover 936.
    const double cells = std::trunc(span / kTerrainGridSpacing);
    return cells > kMostTerrainCells ? -1 : static_cast<int32_t>(cells);
}

float& Node(int32_t r, int32_t c)
{
    // Rows are one node longer than the column count. With 13 columns, node (2, 3) is element 2 x
    // 14 + 3 = 31. Nothing is checked here, so callers keep r and c within the counts.
    return TerrainGridHeights[static_cast<size_t>(r) * (TerrainGridColumns + 1) + c];
}

template <typename Visit>
void ForEachNode(const DesignSettings* s, Visit visit)
{
    for (int32_t r = 0; r <= TerrainGridRows; ++r)
        for (int32_t c = 0; c <= TerrainGridColumns; ++c)
            visit(Node(r, c), s->extentLeft + kTerrainGridSpacing * c,
                  s->extentTop + kTerrainGridSpacing * r);
}

void AddIfInRange(float& node, float h)
{
    // A height that is not a number fails both comparisons and is left out too, which keeps it
    // from spoiling the sum.
    if (h > -kSlopeLimit && h < kSlopeLimit)
        node += h;
}

void FillFromRegion(const DesignObject* object, const DesignSettings* s)
{
    // Goes in as the number of points and is used afterwards as the number of vertices in the
    // flattened outline, which is freed below.
    int32_t count = object->pointCount;
    OutlineVertex* outline = FlattenOutline(object->firstPoint, &count);
    if (!outline)
        return;
    const float height = object->penWidth;   // a terrain region keeps its height there
    ForEachNode(s, [&](float& node, float x, float z) {
        // Overlapping regions add up: where heights of 50 and 30 meet, the node holds 80.
        if (IsPointInOutline(x, z, outline, count))
            node += height;
    });
    FreeIfSet(outline);
}

void FillFromSlope(const DesignObject* object, const DesignSettings* s)
{
    if (!object->firstPoint || !object->firstPoint->next)
        return;
    const SlopePlane plane = MakeSlopePlane(object);
    // The plane has no edges, so a slope line changes nodes on both sides of it across the whole
    // grid.
    ForEachNode(s, [&](float& node, float x, float z) {
        AddIfInRange(node, ComputePlaneDepth(x, z, plane.a, plane.b, plane.c, plane.d));
    });
}

// Unlike a slope line, a band slopes only between its two points. Nodes before the first point
// stay as they are, and those past the second get the full drop, so the ground stays continuous at
// both ends.
void FillFromSlopeBand(const DesignObject* object, const DesignSettings* s)
{
    const PointRecord* p1 = object->firstPoint;
    const PointRecord* p2 = p1 ? p1->next : nullptr;
    if (!p2)
        return;
    const SlopePlane plane = MakeSlopePlane(object);
    float d = 0.0f;
    const float a = ComputeDirectionAngle(p1->position.x, p1->position.z, p2->position.x,
                                          p2->position.z, &d);
    float wx = 0.0f;
    float wz = 0.0f;
    // The corners lie 12000 to either side of the line, at right angles to it, so the strip
    // reaches far across the design.
    ComputePolarOffset(a + kPiFloat / 2.0f, 12000.0f, &wx, &wz);
    const PlanePoint band[4] = {{p1->position.x + wx, p1->position.z + wz},
                                {p1->position.x - wx, p1->position.z - wz},
                                {p2->position.x - wx, p2->position.z - wz},
                                {p2->position.x + wx, p2->position.z + wz}};
    // This is the plane's height at the second point: at 45 degrees over a distance of 100 it is
    // about -100.
    const float drop = -(std::tan(p1->segmentHeight * kDegrees) * d);
    ForEachNode(s, [&](float& node, float x, float z) {
        const PlanePoint p{x, z};
        if (IsPointInPolygon(p, band, 4)) {
            // Inside the strip the plane gives the height. Outside it, the nearer of the two
            // points tells which end the node lies beyond.
            AddIfInRange(node, ComputePlaneDepth(x, z, plane.a, plane.b, plane.c, plane.d));
        } else if (ComputeDistance2D(x, z, p2->position.x, p2->position.z) <
                   ComputeDistance2D(x, z, p1->position.x, p1->position.z)) {
            AddIfInRange(node, drop);
        }
    });
}

} // namespace

void FreeTerrainGrid()
{
    std::free(TerrainGridHeights);
    TerrainGridHeights = nullptr;
    TerrainGridRows = 0;
    TerrainGridColumns = 0;
}

int AllocateTerrainGrid()
{
    // The old grid goes first, so a refusal further down leaves a null grid with zero counts,
    // which the other functions accept.
    FreeTerrainGrid();
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return 0;
    const int32_t rows = CellsAcross(settings->extentTop, settings->extentBottom);
    const int32_t columns = CellsAcross(settings->extentLeft, settings->extentRight);
    if (rows < 0 || columns < 0)
        return 0;
    // CellsAcross allows 1000 cells a side, so there are at most 1001 x 1001 nodes. The memory has
    // to be zeroed because the fill only adds.
    const size_t nodes = static_cast<size_t>(rows + 1) * static_cast<size_t>(columns + 1);
    TerrainGridHeights = static_cast<float*>(std::calloc(nodes, sizeof(float)));
    if (!TerrainGridHeights)
        return 0;
    TerrainGridRows = rows;
    TerrainGridColumns = columns;
    return 1;
}

SlopePlane MakeSlopePlane(const DesignObject* object)
{
    // With fewer than two points the answer is a level plane at height 0.
    SlopePlane plane{0.0f, 0.0f, 1.0f, 0.0f};
    const PointRecord* p1 = object ? object->firstPoint : nullptr;
    const PointRecord* p2 = p1 ? p1->next : nullptr;
    if (!p2)
        return plane;
    float distance = 0.0f;
    const float a = ComputeDirectionAngle(p1->position.x, p1->position.z, p2->position.x,
                                          p2->position.z, &distance);
    // A slope line keeps its slope angle, in degrees, in its first point.
    const float slope = p1->segmentHeight * kDegrees;
    // Three points fix the plane: the first point at height 0, one 1000 further along the line,
    // and one 1000 to the side, again at height 0. The ground therefore falls along the line and
    // is level across it: a slope of 10 degrees puts the second point at about -176.
    float fx = 0.0f, fz = 0.0f, qx = 0.0f, qz = 0.0f;
    ComputePolarOffset(a, 1000.0f, &fx, &fz);
    ComputePolarOffset(a + kPiFloat / 2.0f, 1000.0f, &qx, &qz);
    // Points are (plan x, plan z, height), so the depth at (x, z) is the height.
    ComputePlaneFromPoints(p1->position.x, p1->position.z, 0.0f, p1->position.x + fx,
                           p1->position.z + fz, -1000.0f * std::tan(slope), p1->position.x + qx,
                           p1->position.z + qz, 0.0f, &plane.a, &plane.b, &plane.c, &plane.d);
    return plane;
}

void FillTerrainGrid()
{
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || !TerrainGridHeights || TerrainGridRows <= 0 || TerrainGridColumns <= 0)
        return;
    // Hidden layers count as well, since visibility is not tested. Only top-level objects are
    // looked at, not their children.
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next) {
        for (const DesignObject* o = layer->firstObject; o; o = o->next) {
            if (o->kind == KindTerrainRegion)
                FillFromRegion(o, s);
            else if (o->kind == KindSlopeLine)
                FillFromSlope(o, s);
            else if (o->kind == KindSlopeBand)
                FillFromSlopeBand(o, s);
        }
    }
}

bool HasTerrainObjects()
{
    if (!TerrainGridHeights || !CurrentDocument)
        return false;
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next)
        for (const DesignObject* o = layer->firstObject; o; o = o->next)
            if (IsTerrainKind(o->kind))
                return true;
    return false;
}

// Cells are scanned as the whole grid would be, but only where the point can
// lie: a row on a boundary is overridden by the later row, a column on a
// boundary is taken from the earlier one.
float TerrainHeightAt(float x, float z)
{
    const DesignSettings* s = CurrentDesignSettings();
    if (!HasTerrainObjects() || !s)
        return 0.0f;
    const float cell = kTerrainGridSpacing;
    // Gives the cells worth scanning: the estimated one and a neighbour on each side, cut to the
    // grid. A value of 150 from a low of 0 gives an estimate of 2 and a range of 1 to 3. The limit
    // test comes before the conversion to int, so a huge or undefined value never reaches it.
    const auto around = [cell](float value, float low, int32_t last, int32_t* from, int32_t* to) {
        const float guess = std::floor((value - low) / cell);
        if (!(guess > -2.0f && guess < last + 2.0f))
            return false;
        *from = std::max(0, static_cast<int32_t>(guess) - 1);
        *to = std::min(last, static_cast<int32_t>(guess) + 1);
        return true;
    };
    // Keeps this value when no cell holds the point, which makes the answer 10000.
    float v = -kSlopeLimit;
    int32_t r0 = 0, r1 = -1, c0 = 0, c1 = -1;
    if (!around(z, s->extentTop, TerrainGridRows, &r0, &r1) ||
        !around(x, s->extentLeft, TerrainGridColumns, &c0, &c1))
        return -v;
    for (int32_t r = r0; r <= r1; ++r) {
        const float cz = s->extentTop + cell * r;
        if (!(cz <= z && z <= cz + cell))
            continue;
        for (int32_t c = c0; c <= c1; ++c) {
            const float cx = s->extentLeft + cell * c;
            if (!(cx <= x && x <= cx + cell))
                continue;
            // Interpolates between the four corners in both orders and averages the two. With nw
            // 0, ne 40, sw 20 and se 60, the middle of the cell gives 30 both ways, so the
            // function answers -30.
            if (c < TerrainGridColumns && r < TerrainGridRows) {
                const float nw = Node(r, c);
                const float sw = Node(r + 1, c);
                const float ne = Node(r, c + 1);
                const float se = Node(r + 1, c + 1);
                const float u = (z - cz) / cell;
                const float w = (x - cx) / cell;
                const float left = nw + (sw - nw) * u;
                const float a = left + w * ((ne + u * (se - ne)) - left);
                const float top = nw + w * (ne - nw);
                const float bottom = sw + w * (se - sw);
                const float b = top + u * (bottom - top);
                v = (a + b) / 2.0f;
            } else {
                // The last row and column have no further nodes to interpolate with, so the node's
                // own height is used unless an earlier row gave a higher one. Points up to one
                // cell past the last node are answered this way.
                v = std::max(v, Node(r, c));
            }
            break;
        }
    }
    return -v;
}

int32_t IsPointInOutline(float x, float y, const OutlineVertex* vertices, int32_t count)
{
    if (!vertices || count < 1)
        return 0;
    // The y of the point is compared with the z of the vertices, since the outline lies in plan.
    return EvenOddInside(
        x, y, count,
        [vertices](int32_t i, float* cx, float* cy) {
            *cx = vertices[i].x;
            *cy = vertices[i].z;
        },
        EdgeXAt);
}
