/*
 * Checks how SplitConcaveFaces cuts a face's polygon into triangles or quads, and the two plane
 * tests, IsPointInPolygon and SegmentCrossesDiagonal. Each splitting case builds a one-node face
 * with FaceOf, splits it in place, then reads the resulting node chain through Nodes and compares
 * corners, edge flags or areas. The node pointers belong to the face, so they are gathered after
 * the split and used before FreeSceneFace. The outlines lie in the plane y = 0, so x and z serve
 * as the two plane coordinates throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/flatten.h"
#include "render/concave_split.h"
#include "render/scene.h"

namespace {

struct Corner {
    float x;
    float z;
    int16_t flag = 0;
};

// A face in the picture plane (y = 0), normal along y, as paint faces are.
SceneFace* FaceOf(const std::vector<Corner>& corners, int32_t secondMaterial,
                  int16_t sourceKind = 29)
{
    SceneFace* face = NewSceneFace();
    face->sourceKind = sourceKind;
    // The second material helps decide the outcome: the same pentagon is split when this is 7 and
    // kept whole when it is 0.
    face->textures[1].materialId = secondMaterial;
    auto* vertices =
        static_cast<OutlineVertex*>(std::malloc(sizeof(OutlineVertex) * corners.size()));
    for (size_t i = 0; i < corners.size(); ++i)
        vertices[i] = {corners[i].x, 0.0f, corners[i].z, corners[i].flag, 0.0f, 0.0f};
    // The normal has length 0.5 instead of 1 so that a test can tell a normal carried over to the
    // pieces from one computed afresh as a unit vector.
    AppendMeshNode(vertices, static_cast<int32_t>(corners.size()), 0.0f, 0.5f, 0.0f, face);
    return face;
}

std::vector<const MeshNode*> Nodes(const SceneFace* face)
{
    std::vector<const MeshNode*> nodes;
    for (const MeshNode* n = face->firstNode; n; n = n->next)
        nodes.push_back(n);
    return nodes;
}

std::vector<int16_t> Flags(const MeshNode* node)
{
    std::vector<int16_t> flags;
    for (int32_t i = 0; i < node->vertexCount; ++i)
        flags.push_back(node->vertices[i].flag);
    return flags;
}

// Half the absolute sum of the cross products of neighbouring corners, with the last joined to the
// first. The winding direction doesn't matter: (0, 0), (10, 0), (13, 8) sums to 80 and gives 40.
float Area(const MeshNode* node)
{
    float twice = 0.0f;
    for (int32_t i = 0; i < node->vertexCount; ++i) {
        const OutlineVertex& a = node->vertices[i];
        const OutlineVertex& b = node->vertices[(i + 1) % node->vertexCount];
        twice += a.x * b.z - b.x * a.z;
    }
    return std::fabs(twice) / 2.0f;
}

// Drops y and asks the production point test, so points exactly on an edge follow that function's
// border rules; pass points clear of the edges.
bool Covers(const MeshNode* node, float x, float z)
{
    std::vector<PlanePoint> corners;
    for (int32_t i = 0; i < node->vertexCount; ++i)
        corners.push_back({node->vertices[i].x, node->vertices[i].z});
    return IsPointInPolygon({x, z}, corners.data(), node->vertexCount) == 1;
}

const std::vector<Corner> kPentagon = {{0, 0}, {10, 0}, {13, 8}, {5, 13}, {-3, 8}};

} // namespace

TEST(ConcaveSplitTest, ConvexPentagonBecomesThreeTrianglesWithInnerEdgesHidden)
{
    SceneFace* face = FaceOf(kPentagon, 7);
    SplitConcaveFaces(face);
    const auto nodes = Nodes(face);
    ASSERT_EQ(nodes.size(), 3u);
    // The last diagonal from the first corner lies on the outline, so the
    // walk cuts the last ear from the fourth corner; only the pentagon's own
    // edges stay visible.
    const std::vector<std::vector<int16_t>> flags = {{0, 0, 1}, {1, 0, 1}, {0, 0, 1}};
    // The five x values all differ, so x alone identifies a corner. Flag i belongs to the edge
    // from corner i to the next: in the first triangle only 13 back to 0 is a diagonal, hence 0,
    // 0, 1.
    const std::vector<std::vector<float>> xs = {{0, 10, 13}, {0, 13, 5}, {5, -3, 0}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Flags(nodes[i]), flags[i]) << "triangle " << i;
        ASSERT_EQ(nodes[i]->vertexCount, 3);
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(nodes[i]->vertices[k].x, xs[i][k]) << "triangle " << i;
        EXPECT_FLOAT_EQ(nodes[i]->normal[1], 0.5f);
    }
    FreeSceneFace(face);
}

TEST(ConcaveSplitTest, LShapedHexagonBecomesFourTrianglesClearOfTheNotch)
{
    SceneFace* face = FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 7);
    SplitConcaveFaces(face);
    const auto nodes = Nodes(face);
    ASSERT_EQ(nodes.size(), 4u);
    float area = 0.0f;
    for (const MeshNode* node : nodes) {
        area += Area(node);
        // Both points lie in the notch beyond the inner corner (10, 10). A triangle laid across
        // the notch could cover them.
        EXPECT_FALSE(Covers(node, 15.0f, 15.0f));
        EXPECT_FALSE(Covers(node, 11.0f, 11.0f));
    }
    // The full 20 by 20 square less the 10 by 10 notch is 300. Together with the notch checks this
    // shows that no part is lost or counted twice.
    EXPECT_FLOAT_EQ(area, 300.0f);
    FreeSceneFace(face);
}

TEST(ConcaveSplitTest, PolygonsKeptWholeGetEdgeFlags)
{
    struct Case {
        const char* name;
        std::vector<Corner> corners;
        int32_t secondMaterial;
        std::vector<int16_t> flags;
    };
    // Even an unsplit polygon has its flags rewritten: kHiddenEdgeCorner becomes 1 and another
    // value, such as the 3 in the quad, becomes 0.
    const std::vector<Case> cases = {
        {"quad with a second material", {{0, 0}, {10, 0, kHiddenEdgeCorner}, {10, 10}, {0, 10, 3}},
         7, {0, 1, 0, 0}},
        {"pentagon without a second material",
         {{0, 0}, {10, 0}, {13, 8, kHiddenEdgeCorner}, {5, 13}, {-3, 8}}, 0, {0, 0, 1, 0, 0}},
        {"triangle", {{0, 0}, {10, 0}, {5, 5, kHiddenEdgeCorner}}, 7, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SceneFace* face = FaceOf(c.corners, c.secondMaterial);
        SplitConcaveFaces(face);
        const auto nodes = Nodes(face);
        ASSERT_EQ(nodes.size(), 1u) << c.name;
        EXPECT_EQ(Flags(nodes[0]), c.flags) << c.name;
        FreeSceneFace(face);
    }
}

TEST(ConcaveSplitTest, StripOfEightCornersBecomesThreeQuads)
{
    // One rail along z = 0 and back along z = 10.
    SceneFace* face = FaceOf(
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {20, 10}, {10, 10}, {0, 10}}, 0, 23);
    SplitConcaveFaces(face);
    const auto nodes = Nodes(face);
    ASSERT_EQ(nodes.size(), 3u);
    // Quad i joins corners i and i + 1 of the first rail with 6 - i and 7 - i of the returning
    // one: quad 1 takes corners 1, 2, 5, 6, at x 10, 20, 20, 10. The rail edges stay visible and
    // the cross edges are hidden, the strip's two ends included.
    const std::vector<std::vector<float>> xs = {{0, 10, 10, 0}, {10, 20, 20, 10},
                                                {20, 30, 30, 20}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Flags(nodes[i]), (std::vector<int16_t>{0, 1, 0, 1}));
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(nodes[i]->vertices[k].x, xs[i][k]) << "quad " << i;
    }
    FreeSceneFace(face);
}

TEST(ConcaveSplitTest, PointInPolygonFollowsTheEvenOddRulesLiterally)
{
    const PlanePoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        PlanePoint p;
        int32_t inside;
        const char* why;
    };
    // An edge counts when y is above its lower end and not above its upper end, so of two polygons
    // stacked on a shared horizontal border only one claims a point there. An odd number of
    // crossings means inside: (5, 5) meets one vertical edge, (-1, 5) meets both.
    const Case cases[] = {
        {{5, 5}, 1, "inside"},
        {{15, 5}, 0, "right of the square"},
        {{-1, 5}, 0, "left of a vertical edge: two crossings"},
        {{5, 0}, 0, "on the lower edge's line: y equal to the lower ends counts nothing"},
        {{5, 10}, 1, "on the upper edge's line: y equal to the upper ends counts"},
        {{0, 0}, 0, "on the first vertex"},
        {{10, 10}, 1, "on the far vertex"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.p, square, 4), c.inside) << c.why;
    EXPECT_EQ(IsPointInPolygon({0, 0}, square, 1), 0) << "a single corner";
}

TEST(ConcaveSplitTest, DiagonalCrossingNeedsAStrictCrossing)
{
    struct Case {
        PlanePoint e0, e1, a, c;
        bool crosses;
        const char* why;
    };
    // Touching must not count, because a diagonal starts and ends at polygon corners where edges
    // meet it; otherwise those neighbouring edges would rule out every diagonal. The edge of no
    // length and the parallel pair have no single crossing point to compute.
    const Case cases[] = {
        {{0, 5}, {10, 5}, {5, 0}, {5, 10}, true, "a plain cross"},
        {{0, 5}, {4, 5}, {5, 0}, {5, 10}, false, "ends short of the diagonal"},
        {{5, 0}, {10, 5}, {5, 0}, {5, 10}, false, "shares a corner with the diagonal"},
        {{0, 0}, {0, 0}, {5, 0}, {5, 10}, false, "an edge of no length"},
        {{0, 1}, {10, 11}, {0, 0}, {10, 10}, false, "parallel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentCrossesDiagonal(c.e0, c.e1, c.a, c.c), c.crosses) << c.why;
}
