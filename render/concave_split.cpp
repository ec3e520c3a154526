/*
 * Breaks the polygons of a face into quads across a strip, or into triangles clipped off ear by
 * ear, and copies polygons of up to four corners whole. SplitConcaveFaces picks the splitter,
 * gathers the new nodes in one list and swaps it in for the old nodes. The ear tests run on a
 * flattened, enlarged 2D copy of the corners, while the new nodes take their vertices from the
 * source node. Corner flags change meaning on the way: hidden-edge marks on input, corner numbers
 * while clipping, edge flags on output. Clipping therefore alters the source node.
 */
#include "render/concave_split.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "base/point_in_polygon.h"
#include "model/flatten.h"
#include "render/scene.h"

namespace {

constexpr float kProjectionScale = 15.0f;

// Appends at the tail, so pieces keep the order they were cut in. A null node, as a failed
// allocation gives, leaves the list unchanged.
MeshNode* AppendToList(MeshNode* list, MeshNode* node)
{
    if (!node)
        return list;
    if (!list)
        return node;
    MeshNode* last = list;
    while (last->next)
        last = last->next;
    last->next = node;
    node->previous = last;
    return list;
}

OutlineVertex* NewVertexArray(int32_t count)
{
    // At least one element is requested, because malloc(0) may return null and would read as a
    // failure.
    return static_cast<OutlineVertex*>(std::malloc(sizeof(OutlineVertex) * std::max(count, 1)));
}

// Takes ownership of the vertices: they go into the node, or are freed here when no node can be
// made.
MeshNode* NodeOf(OutlineVertex* vertices, int32_t count, const float normal[3])
{
    if (!vertices)
        return nullptr;
    MeshNode* node = NewMeshNode(vertices, count, normal[0], normal[1], normal[2]);
    if (!node)
        std::free(vertices);
    return node;
}

// The node whole, with each corner's flag turned into an edge flag.
MeshNode* NormalisedCopy(const MeshNode* node)
{
    OutlineVertex* copy = NewVertexArray(node->vertexCount);
    if (!copy)
        return nullptr;
    for (int32_t i = 0; i < node->vertexCount; ++i) {
        copy[i] = node->vertices[i];
        copy[i].flag = node->vertices[i].flag == kHiddenEdgeCorner ? kEdgeHidden : kEdgeVisible;
    }
    return NodeOf(copy, node->vertexCount, node->normal);
}

// Needs one flag per corner; each describes the edge to the next listed corner, the last one the
// closing edge. It replaces the copied flag, so working corner numbers never reach the new node.
MeshNode* CornerPolygon(const MeshNode* node, std::initializer_list<int32_t> corners,
                        std::initializer_list<int16_t> flags)
{
    OutlineVertex* vertices = NewVertexArray(static_cast<int32_t>(corners.size()));
    if (!vertices)
        return nullptr;
    int32_t i = 0;
    auto flag = flags.begin();
    for (const int32_t corner : corners) {
        vertices[i] = node->vertices[corner];
        vertices[i].flag = *flag++;
        ++i;
    }
    return NodeOf(vertices, i, node->normal);
}

// Corner numbers of two corners that are neighbours on the unsplit outline.
bool OutlineNeighbours(int32_t first, int32_t second, int32_t count)
{
    // Numbers start at 1: with 5 corners, 4 and 5 are neighbours, and so are 5 and 1 across the
    // closing edge.
    return std::abs(first - second) == 1 || (std::min(first, second) == 1 &&
                                             std::max(first, second) == count);
}

int16_t EdgeFlag(int32_t first, int32_t second, int32_t count)
{
    return OutlineNeighbours(first, second, count) ? kEdgeVisible : kEdgeHidden;
}

PlanePoint OffsetTowards(PlanePoint from, PlanePoint to, float fraction)
{
    float distance = 0.0f;
    const float angle = ComputeDirectionAngle(from.x, from.y, to.x, to.y, &distance);
    float dx = 0.0f;
    float dy = 0.0f;
    ComputePolarOffset(angle, distance * fraction, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

bool SamePoint(PlanePoint p, PlanePoint q)
{
    return p.x == q.x && p.y == q.y;
}

struct Box {
    float minX, minY, maxX, maxY;
};

Box BoxOf(PlanePoint p, PlanePoint q)
{
    Box box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    // A vertical or horizontal segment has a flat box that nothing can lie strictly inside.
    // Widening y = 30 to 29.5..30.5 lets its crossings count.
    if (box.minX == box.maxX) {
        box.minX -= 0.5f;
        box.maxX += 0.5f;
    }
    if (box.minY == box.maxY) {
        box.minY -= 0.5f;
        box.maxY += 0.5f;
    }
    return box;
}

bool StrictlyInside(const Box& box, float x, float y)
{
    return x > box.minX && x < box.maxX && y > box.minY && y < box.maxY;
}

} // namespace

int32_t IsPointInPolygon(PlanePoint p, const PlanePoint* polygon, int32_t count)
{
    if (!polygon || count < 1)
        return 0;
    return EvenOddInside(
        p.x, p.y, count,
        [polygon](int32_t i, float* x, float* y) {
            *x = polygon[i].x;
            *y = polygon[i].y;
        },
        EdgeXAt);
}

bool SegmentCrossesDiagonal(PlanePoint e0, PlanePoint e1, PlanePoint a, PlanePoint c)
{
    // An edge that shares an end with the diagonal only touches it there, and an edge of no length
    // cannot cross.
    if (SamePoint(e0, e1) || SamePoint(e0, a) || SamePoint(e0, c) || SamePoint(e1, a) ||
        SamePoint(e1, c))
        return false;
    const Box edge = BoxOf(e0, e1);
    const Box diagonal = BoxOf(a, c);
    if (edge.minX > diagonal.maxX || edge.maxX < diagonal.minX || edge.minY > diagonal.maxY ||
        edge.maxY < diagonal.minY)
        return false;
    float x = 0.0f;
    float y = 0.0f;
    // The intersection is that of the endless lines, so it counts only when it falls within both
    // segments' boxes.
    IntersectLinesExact(e0.x, e0.y, e1.x, e1.y, a.x, a.y, c.x, c.y, &x, &y);
    return StrictlyInside(edge, x, y) && StrictlyInside(diagonal, x, y);
}

// Every test runs over all corners, those already cut off included.
bool IsEar(PlanePoint a, PlanePoint b, PlanePoint c, const PlanePoint* polygon, int32_t count)
{
    if (count <= 2)
        return false;
    for (int32_t i = 1; i <= count; ++i) {
        const PlanePoint& from = polygon[i - 1];
        const PlanePoint& to = polygon[i == count ? 0 : i];
        if (SegmentCrossesDiagonal(from, to, a, c))
            return false;
    }
    // A diagonal that crosses no edge can still run outside, over a notch, so two sample points
    // must be inside. With a (0,0), b (3,3) and c (6,0), p1 is (2,0) on the diagonal and p2 about
    // (2.33,1) within the triangle.
    const PlanePoint p1 = OffsetTowards(a, c, 1.0f / 3.0f);
    if (!IsPointInPolygon(p1, polygon, count))
        return false;
    const PlanePoint p2 = OffsetTowards(b, p1, 2.0f / 3.0f);
    if (!IsPointInPolygon(p2, polygon, count))
        return false;
    const PlanePoint triangle[3] = {a, b, c};
    for (int32_t i = 0; i < count; ++i) {
        const PlanePoint& v = polygon[i];
        // Skipping vertices that share an x or y with a corner keeps a, b and c from blocking
        // their own ear.
        if (v.x != a.x && v.x != b.x && v.x != c.x && v.y != a.y && v.y != b.y && v.y != c.y &&
            IsPointInPolygon(v, triangle, 3))
            return false;
    }
    return true;
}

MeshNode* SplitStripPolygon(MeshNode* node, MeshNode* list)
{
    if (!node)
        return list;
    const int32_t n = node->vertexCount;
    if (n <= 4)
        return AppendToList(list, NormalisedCopy(node));
    // Pairs corners from both ends inwards: 8 corners give the quads 0 1 6 7, 1 2 5 6 and 2 3 4 5.
    // Edges across the strip are hidden.
    const int32_t half = n / 2;
    const int32_t last = n - 1;
    for (int32_t i = 0; i <= half - 2; ++i)
        list = AppendToList(list, CornerPolygon(node, {i, i + 1, last - i - 1, last - i},
                                                {kEdgeVisible, kEdgeHidden, kEdgeVisible,
                                                 kEdgeHidden}));
    return list;
}

MeshNode* SplitConcavePolygon(MeshNode* node, MeshNode* list, bool keepWhole)
{
    if (!node)
        return list;
    const int32_t n = node->vertexCount;
    if (n <= 4 || keepWhole)
        return AppendToList(list, NormalisedCopy(node));

    // The 2D tests work in the plane the normal points out of, scaled up.
    const float ax = std::fabs(node->normal[0]);
    // Dropping the normal's largest component keeps the polygon from collapsing to a line: a
    // normal of (0,1,0) gives (x,z).
    const float ay = std::fabs(node->normal[1]);
    const float az = std::fabs(node->normal[2]);
    std::vector<PlanePoint> work;
    try {
        work.resize(static_cast<size_t>(n));
    } catch (...) {
        return list;
    }
    for (int32_t i = 0; i < n; ++i) {
        const OutlineVertex& v = node->vertices[i];
        PlanePoint p{v.x, v.y};
        if (ax > ay && ax > az)
            p = {v.z, v.y};
        else if (ay > ax && ay > az)
            p = {v.x, v.z};
        work[i] = {p.x * kProjectionScale, p.y * kProjectionScale};
    }
    // Corner numbers live in the node's own flags; a cut corner's turns negative.
    int16_t* number = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        number = &node->vertices[i].flag;
        // Counting from 1 leaves every number a distinct negative. A corner marked 10000 keeps
        // that value, which in a small polygon neighbours no other number, so its edges come out
        // hidden.
        if (*number != kHiddenEdgeCorner)
            *number = static_cast<int16_t>(std::min(i + 1, 32767));
    }
    const auto numberOf = [node](int32_t i) -> int16_t& { return node->vertices[i].flag; };
    const auto nextUncut = [&](int32_t from) {
        int32_t i = from;
        do {
            i = i + 1 == n ? 0 : i + 1;
        } while (numberOf(i) < 0 && i != from);
        return i;
    };

    int32_t a = 0;
    int32_t b = 1;
    int32_t c = 2;
    int32_t wraps = 0;
    // Reaching a again means only two corners are left. A convex pentagon gives 0 1 2, 0 2 3 and 0
    // 3 4; in the first, the edge from 2 back to 0 joins numbers 3 and 1 and is hidden.
    while (c != a) {
        if (IsEar(work[a], work[b], work[c], work.data(), n)) {
            list = AppendToList(
                list, CornerPolygon(node, {a, b, c},
                                    {EdgeFlag(numberOf(a), numberOf(b), n),
                                     EdgeFlag(numberOf(b), numberOf(c), n),
                                     EdgeFlag(numberOf(c), numberOf(a), n)}));
            // Negated only after the triangle is built, since EdgeFlag compares the positive
            // numbers.
            numberOf(b) = static_cast<int16_t>(-numberOf(b));
            b = c;
            c = nextUncut(c);
        } else {
            const int32_t oldA = a;
            a = b;
            // a moving to a lower index means one pass is complete. Without the limit, a polygon
            // with no ear left would loop forever; triangles already cut are still returned.
            if (a < oldA && ++wraps >= kMostEarWraps)
                break;
            b = c;
            c = nextUncut(c);
        }
    }
    return list;
}

void SplitConcaveFaces(SceneFace* face)
{
    if (!face)
        return;
    MeshNode* result = nullptr;
    if (face->sourceKind == KindStrip) {
        result = SplitStripPolygon(face->firstNode, nullptr);
    } else {
        const bool keepWhole = face->textures[1].materialId == 0;
        for (MeshNode* node = face->firstNode; node; node = node->next)
            result = SplitConcavePolygon(node, result, keepWhole);
    }
    if (!result)
        return;
    // The new nodes hold their own vertex copies, so the old list can go.
    FreeMeshNodeList(face->firstNode);
    face->firstNode = result;
}
