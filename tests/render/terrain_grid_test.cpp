/*
 * Checks the height grid laid over a design's extents and the code that places scene faces on it.
 * The usual path is to set the extents, add terrain objects, allocate and fill the grid, then read
 * nodes or interpolated heights, or lift a face and read its vertices back. Node heights count
 * upward while looked-up heights and face vertices count downward, so a node of 24 is looked up as
 * -24. The grid is held in globals and reflects the objects present when it was filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/units_zoom.h"
#include "model/flatten.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"
#include "support/records_fixture.h"

namespace {

class TerrainGridTest : public RecordsTest {
protected:
    DesignSettings* Settings() { return document->settings; }

    // A square terrain region around (x, z) of the given half size and height.
    DesignObject* AddRegion(float x, float z, float half, float height)
    {
        DesignObject* region = MakeObject(KindTerrainRegion, first,
                                          {{x - half, z - half}, {x + half, z - half},
                                           {x + half, z + half}, {x - half, z + half}},
                                          1);
        // A terrain region carries its height in the pen width field.
        region->penWidth = height;
        return region;
    }

    // A slope line or band from (x1, z1) to (x2, z2) falling at the angle.
    DesignObject* AddSlope(int16_t kind, float x1, float z1, float x2, float z2, float degrees)
    {
        DesignObject* slope = MakeObject(kind, first, {{x1, z1}, {x2, z2}});
        // The angle, in degrees, travels in the first point's segmentHeight.
        slope->firstPoint->segmentHeight = degrees;
        return slope;
    }

    // Call this after the extents and the terrain objects are set: the allocation takes its size
    // from the extents, and the fill takes the heights from the objects.
    void MakeGrid()
    {
        ASSERT_NE(AllocateTerrainGrid(), 0);
        FillTerrainGrid();
    }

    // Node (r, c) of the default grid lies at (-2400 + 72 c, -2400 + 72 r).
    static float NodeAt(float x, float z)
    {
        const int32_t c = static_cast<int32_t>((x + 2400.0f) / 72.0f);
        const int32_t r = static_cast<int32_t>((z + 2400.0f) / 72.0f);
        // A row holds one node more than it has cells, so the stride is 67 for 66 columns. For
        // (-24, -24) both indexes are 2376 / 72 = 33, which gives element 33 * 67 + 33 = 2244.
        return TerrainGridHeights[r * (TerrainGridColumns + 1) + c];
    }

    // A one-polygon face with vertices at the plan points, all at y.
    SceneFace* FaceAt(std::initializer_list<std::pair<float, float>> plan, float y,
                      int16_t sourceKind)
    {
        SceneFace* face = NewSceneFace();
        face->sourceKind = sourceKind;
        auto* vertices = static_cast<OutlineVertex*>(std::malloc(sizeof(OutlineVertex) * plan.size()));
        int32_t i = 0;
        for (const auto& xz : plan)
            vertices[i++] = {xz.first, y, xz.second, 0, 0.0f, 0.0f};
        AppendMeshNode(vertices, i, 0.0f, 1.0f, 0.0f, face);
        return face;
    }

    static std::vector<float> Ys(const SceneFace* face)
    {
        // Reading the first node is enough, because FaceAt puts its single polygon there.
        std::vector<float> ys;
        for (int32_t i = 0; i < face->firstNode->vertexCount; ++i)
            ys.push_back(face->firstNode->vertices[i].y);
        return ys;
    }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

TEST_F(TerrainGridTest, GridIsSizedFromSoundExtentsOnly)
{
    struct Case {
        float top, left, bottom, right;
        int made;
        int32_t rows, columns;
        const char* why;
    };
    const Case cases[] = {
        {-2400, -2400, 2400, 2400, 1, 66, 66, "the default extents"},
        {0, 0, 143.9f, 72, 1, 1, 1, "spans are truncated before they are divided"},
        {10, 10, 0, 0, 1, 0, 0, "inverted extents: one node"},
        {kNaN, 0, 100, 100, 0, 0, 0, "not a number"},
        {0, -kInfinity, 100, 100, 0, 0, 0, "infinite"},
        {-1e9f, -1e9f, 1e9f, 1e9f, 0, 0, 0, "huge: far more nodes than any design has"},
        {0, 0, 72.0f * kMostTerrainCells, 72, 1, kMostTerrainCells, 1, "the largest grid side"},
        {0, 0, 72.0f * (kMostTerrainCells + 1), 72, 0, 0, 0, "one cell beyond it"},
    };
    // Each pass allocates over the result of the one before. The not-a-number case follows
    // successful ones, so a refusal must also clear the old rows, columns and heights.
    for (const Case& c : cases) {
        Settings()->extentTop = c.top;
        Settings()->extentLeft = c.left;
        Settings()->extentBottom = c.bottom;
        Settings()->extentRight = c.right;
        EXPECT_EQ(AllocateTerrainGrid(), c.made) << c.why;
        EXPECT_EQ(TerrainGridRows, c.rows) << c.why;
        EXPECT_EQ(TerrainGridColumns, c.columns) << c.why;
        EXPECT_EQ(TerrainGridHeights != nullptr, c.made == 1) << c.why;
    }
    // Without a grid the lookup answers as for a design without terrain.
    AddRegion(0, 0, 100, 24);
    // The last case was refused, so there is no grid here although a terrain object exists.
    EXPECT_EQ(TerrainHeightAt(0, 0), 0.0f);
}

TEST_F(TerrainGridTest, HeightsAreInterpolatedBetweenNodes)
{
    // Only node (-24, -24) lies inside: it holds the region's height.
    AddRegion(-24, -24, 5, 24);
    MakeGrid();
    EXPECT_EQ(NodeAt(-24, -24), 24.0f);
    EXPECT_EQ(NodeAt(48, -24), 0.0f);
    struct Case {
        float x, z, y;
        const char* why;
    };
    // The node's 24 counts by its share of the cell: half way along one side gives 12, and the
    // centre, a quarter from each corner, gives 6. The sign turns negative because y grows
    // downward. Points off the grid get 10000, far below the design.
    const Case cases[] = {
        {-24, -24, -24, "on the node: the height, upward"},
        {12, -24, -12, "half way to the next column"},
        {12, 12, -6, "the centre of the cell"},
        {-24 - 36, -24 + 36, -6, "the centre of the cell to the lower left"},
        {5000, 0, 10000, "off the grid"},
        {0, -2401, 10000, "just before the first row"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TerrainHeightAt(c.x, c.z), c.y) << c.why;
}

TEST_F(TerrainGridTest, TheExtraRowAndColumnTakeTheirNodesValue)
{
    Settings()->extentTop = 0;
    Settings()->extentLeft = 0;
    Settings()->extentBottom = 144;
    Settings()->extentRight = 144;
    AddRegion(144, 144, 5, 30);   // only the far corner node
    // Extents of 144 make two cells each way with nodes at 0, 72 and 144, so the region covers
    // node (2, 2) alone.
    MakeGrid();
    ASSERT_EQ(TerrainGridRows, 2);
    EXPECT_FLOAT_EQ(TerrainHeightAt(144, 144), -30.0f);
    // Just beyond the last node, inside the extra cell.
    EXPECT_FLOAT_EQ(TerrainHeightAt(150, 150), -30.0f);
    EXPECT_FLOAT_EQ(TerrainHeightAt(72, 72), 0.0f);
}

TEST_F(TerrainGridTest, OnTheLastRowLineTheExtraRowWins)
{
    Settings()->extentTop = 0;
    Settings()->extentLeft = 0;
    Settings()->extentBottom = 144;
    Settings()->extentRight = 144;
    AddRegion(72, 144, 5, 30);   // node (2, 1) only
    MakeGrid();
    // Inside the last cell the interpolation gives half the node's height ...
    EXPECT_NEAR(TerrainHeightAt(108, 143.9f), -15.0f * (143.9f - 72.0f) / 72.0f, 1e-3f);
    // ... on its far line the later, extra row takes the larger node value.
    EXPECT_FLOAT_EQ(TerrainHeightAt(108, 144), -30.0f);
}

TEST_F(TerrainGridTest, WithoutTerrainObjectsEveryPointIsAtZero)
{
    MakeGrid();
    EXPECT_FALSE(HasTerrainObjects());
    EXPECT_EQ(TerrainHeightAt(0, 0), 0.0f);
    // This point is off the grid, yet the answer is 0 and not 10000: having no terrain objects
    // takes precedence.
    EXPECT_EQ(TerrainHeightAt(99999, 0), 0.0f);
}

TEST_F(TerrainGridTest, SlopeLinesAddTheirPlaneWithinRange)
{
    // Falls along +x at 80 degrees: the height at x is -x tan 80.
    AddSlope(KindSlopeLine, 0, 0, 100, 0, 80);
    MakeGrid();
    const float tan80 = std::tan(80.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(NodeAt(48, 0 - 24), -48 * tan80, 0.05f);
    EXPECT_NEAR(NodeAt(-96, -24), 96 * tan80, 0.05f);
    // Beyond 10000 the plane is not terrain.
    EXPECT_EQ(NodeAt(2376, -24), 0.0f);
    EXPECT_EQ(NodeAt(-2400, -24), 0.0f);
}

TEST_F(TerrainGridTest, SlopeBandDropsBeyondItsSecondPointOnly)
{
    AddSlope(KindSlopeBand, 0, -24, 144, -24, 45);
    MakeGrid();
    EXPECT_NEAR(NodeAt(48, -24), -48.0f, 0.01f) << "inside: the plane";
    // At 45 degrees the drop equals the distance, so it stops at the band's length of 144 instead
    // of reaching 192.
    EXPECT_NEAR(NodeAt(192, -24), -144.0f, 0.01f) << "beyond the second point: the full drop";
    EXPECT_EQ(NodeAt(-96, -24), 0.0f) << "beyond the first point: nothing";
}

// A slope line needs two points to have a direction and a region needs three to enclose an area;
// here each has one too few.
TEST_F(TerrainGridTest, TerrainObjectsWithTooFewPointsAddNothing)
{
    MakeObject(KindSlopeLine, first, {{0, 0}})->firstPoint->segmentHeight = 45;
    DesignObject* region = MakeObject(KindTerrainRegion, first, {{0, 0}, {100, 0}}, 1);
    region->penWidth = 50;
    MakeGrid();
    for (int32_t i = 0; i < (TerrainGridRows + 1) * (TerrainGridColumns + 1); ++i)
        ASSERT_EQ(TerrainGridHeights[i], 0.0f);
}

TEST_F(TerrainGridTest, OutlineAndIntegerPolygonTestsAgree)
{
    OutlineVertex square[4] = {{0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}, {10, 0, 10, 0, 0, 0},
                               {0, 0, 10, 0, 0, 0}};
    const int32_t pairs[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    // The third and fourth points lie on opposite edges. The edge at z = 0 counts as outside and
    // the one at z = 10 as inside, and both functions must follow the same rule.
    const int32_t points[][2] = {{5, 5}, {15, 5}, {5, 0}, {5, 10}, {-1, 5}};
    const int32_t inside[] = {1, 0, 0, 1, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(IsPointInOutline(static_cast<float>(points[i][0]),
                                   static_cast<float>(points[i][1]), square, 4),
                  inside[i]);
        EXPECT_EQ(IsPointInIntegerPolygon(points[i], pairs, 4), inside[i]);
    }
    // A polygon without points contains nothing.
    EXPECT_EQ(IsPointInIntegerPolygon(points[0], pairs, 0), 0);
}

TEST_F(TerrainGridTest, FacesStandAtTheirFloorsElevation)
{
    DesignObject* slab = MakeObject(KindPolygon, first, {{0, 0}});
    slab->baseHeight = 36;
    SceneFace* face = FaceAt({{0, 0}, {10, 0}, {10, 10}}, 5, KindPolygon);
    LiftSceneFace(face, slab);
    const float base = ConvertLengthToDrawingUnits(36, Settings(), 0);
    // Standing higher means a smaller y, so the converted base height is subtracted from every
    // vertex.
    EXPECT_EQ(Ys(face), (std::vector<float>{5 - base, 5 - base, 5 - base}));

    // A wall's faces carry their own elevation.
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}});
    // This height must have no effect: the wall face is lifted by its own baseElevation of 12.
    wall->baseHeight = 500;
    SceneFace* wallFace = FaceAt({{0, 0}}, 0, KindWall);
    wallFace->baseElevation = 12;
    LiftSceneFace(wallFace, wall);
    EXPECT_EQ(Ys(wallFace), (std::vector<float>{-ConvertLengthToDrawingUnits(12, Settings(), 0)}));
    FreeSceneFace(face);
    FreeSceneFace(wallFace);
}

TEST_F(TerrainGridTest, FacesOnTheTerrainAreRaisedOrFollowTheGround)
{
    AddRegion(-24, -24, 5, 24);
    MakeGrid();
    DesignObject* owner = MakeObject(KindPolygon, first, {{0, 0}});
    // With this flag set, the owner's faces are placed by the terrain.
    owner->faceFlag = 1;
    struct Case {
        int16_t sourceKind;
        std::initializer_list<std::pair<float, float>> plan;
        std::vector<float> ys;
        const char* why;
    };
    // The ground is 24 high at (-24, -24) and 0 at (48, 48). The polygon moves as a whole by the
    // larger value, 10 - 24 = -14. The pathway drops its own y of 10 and takes -24 - 6 = -30 and 0
    // - 6 = -6.
    const Case cases[] = {
        {KindPolygon, {{-24, -24}, {48, 48}}, {-14, -14}, "raised to the highest ground under it"},
        {KindPathway, {{-24, -24}, {48, 48}}, {-30, -6}, "6 above the ground at every vertex"},
        {KindEdging, {{-24, -24}, {48, 48}}, {10, 10}, "keeps its own heights"},
        {KindPolygon, {{5000, 0}, {6000, 0}}, {10010, 10010}, "off the grid it sinks by 10000"},
    };
    for (const Case& c : cases) {
        SceneFace* face = FaceAt(c.plan, 10, c.sourceKind);
        LiftSceneFace(face, owner);
        EXPECT_EQ(Ys(face), c.ys) << c.why;
        FreeSceneFace(face);
    }
}

TEST_F(TerrainGridTest, PropertyLinesFloatAboveTheFirstSlopeLine)
{
    DesignObject* line = MakeObject(KindPropertyLine, first, {{0, 0}});
    SceneFace* flat = FaceAt({{48, 0}}, 0, KindPropertyLine);
    LiftSceneFace(flat, line);
    // With no slope line present, the face is only raised by 3.
    EXPECT_EQ(Ys(flat), (std::vector<float>{-3}));

    AddSlope(KindSlopeLine, 0, 0, 100, 0, 45);
    SceneFace* sloped = FaceAt({{48, 0}, {-20000, 0}}, 7, KindPropertyLine);
    LiftSceneFace(sloped, line);
    // The plane's height at x = 48 is -48; far out it is no height at all.
    ASSERT_EQ(Ys(sloped).size(), 2u);
    // The ground at x = 48 has y = 48, and floating 3 above it gives 45; the vertex's own 7 is
    // replaced. At x = -20000 the plane is past the 10000 limit, so that vertex keeps its 7.
    EXPECT_NEAR(Ys(sloped)[0], 45.0f, 0.01f);
    EXPECT_EQ(Ys(sloped)[1], 7.0f);
    FreeSceneFace(flat);
    FreeSceneFace(sloped);
}

TEST_F(TerrainGridTest, LargeNormalsAreScaledBelowOne)
{
    const float normals[][3] = {{2, 0, 0}, {0.5f, 0.2f, 0.1f}, {-1, 0.5f, 0}};
    // The whole vector is scaled so that its largest component becomes 0.99, which keeps the
    // direction: (-1, 0.5, 0) turns into (-0.99, 0.495, 0). A normal already below one is stored
    // unchanged.
    const float stored[][3] = {{0.99f, 0, 0}, {0.5f, 0.2f, 0.1f}, {-0.99f, 0.495f, 0}};
    for (size_t i = 0; i < 3; ++i) {
        MeshNode* node = NewMeshNode(nullptr, 0, normals[i][0], normals[i][1], normals[i][2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(node->normal[k], stored[i][k]) << i;
        FreeMeshNodeList(node);
    }
}
