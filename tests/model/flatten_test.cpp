#include "model/flatten.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/view_hooks.h"
#include "outline_fixture.h"

namespace {

// A ring of four points on a 10 x 10 square in the plan (x, z), each with
// its own texture position. Curved, each point leaves along the next edge at
// 8 and arrives along its own edge at 16, so that every segment's tangents
// differ from those of its neighbours and from each other.
class FlattenRingTest : public OutlineTest {
protected:
    DesignObject* Square(bool curved) {
        const float out = curved ? 8.0f : 0.0f;
        const float in = curved ? 16.0f : 0.0f;
        DesignObject* square = MakeObject(KindPolygon, 1,
                                          {{0, 0, 0, {0, 0, -in}, {out, 0, 0}},
                                           {10, 0, 0, {in, 0, 0}, {0, 0, out}},
                                           {10, 0, 10, {0, 0, in}, {-out, 0, 0}},
                                           {0, 0, 10, {-in, 0, 0}, {0, 0, -out}}});
        float u = 0.0f;
        for (PointRecord* p = square->firstPoint; p; p = p->next, u += 0.25f) {
            p->textureU = u;
            p->textureV = 1.0f - u;
        }
        return square;
    }

    std::vector<OutlineVertex> Flatten(const DesignObject* object, int32_t* count) {
        *count = object->pointCount;
        OutlineVertex* vertices = FlattenOutline(object->firstPoint, count);
        std::vector<OutlineVertex> result;
        if (vertices) {
            result.assign(vertices, vertices + *count);
        }
        FreeIfSet(vertices);
        return result;
    }
};

TEST_F(FlattenRingTest, StraightSquareGivesTheFourPointsWithTheirTexturePositions) {
    const DesignObject* square = Square(false);
    int32_t count = 0;
    const std::vector<OutlineVertex> vertices = Flatten(square, &count);
    ASSERT_EQ(count, 4);
    const PointRecord* p = square->firstPoint;
    for (const OutlineVertex& v : vertices) {
        EXPECT_EQ(v.x, p->position.x);
        EXPECT_EQ(v.z, p->position.z);
        EXPECT_EQ(v.u, p->textureU);
        EXPECT_EQ(v.v, p->textureV);
        EXPECT_EQ(v.flag, 0);
        p = p->next;
    }
}

TEST_F(FlattenRingTest, CurvedRingGivesCurveStepsVerticesPerSegment) {
    // Each segment gives one vertex per step, the first on its start point.
    // A stored count below 1 flattens as 1 and is left as stored.
    struct Case {
        int16_t steps;
        int32_t vertices;
    };
    const Case cases[] = {{10, 40},   {3, 12},    {1, 4},      {0, 4},
                          {-7, 4},    {99, 396},  {100, 400},  {200, 800}};
    const DesignObject* square = Square(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Settings()->curveSteps = c.steps;
        int32_t count = 0;
        const std::vector<OutlineVertex> vertices = Flatten(square, &count);
        ASSERT_EQ(count, c.vertices);
        const int32_t perSegment = c.vertices / 4;
        const PointRecord* p = square->firstPoint;
        for (int32_t i = 0; i < count; i += perSegment, p = p->next) {
            EXPECT_NEAR(vertices[i].x, p->position.x, 1e-4);
            EXPECT_NEAR(vertices[i].z, p->position.z, 1e-4);
        }
        // At t = 1/2 a segment lies at the middle of its ends plus (leaving tangent -
        // arriving tangent) / 8: (5, 0) + (8 - 16, 0) / 8 along the first edge.
        const float middles[4][2] = {{4, 0}, {10, 4}, {6, 10}, {0, 6}};
        for (int32_t k = 0; k < 4 && perSegment % 2 == 0; ++k) {
            const OutlineVertex& m = vertices[k * perSegment + perSegment / 2];
            EXPECT_NEAR(m.x, middles[k][0], 1e-4) << k;
            EXPECT_NEAR(m.y, 0.0f, 1e-4) << k;
            EXPECT_NEAR(m.z, middles[k][1], 1e-4) << k;
        }
        EXPECT_EQ(Settings()->curveSteps, c.steps);
    }
}

TEST_F(FlattenRingTest, ViewDragFlattensCurvesStraight) {
    const DesignObject* square = Square(true);
    ViewDragActive = 1;
    int32_t count = 0;
    Flatten(square, &count);
    ViewDragActive = 0;
    EXPECT_EQ(count, 4);
}

TEST_F(FlattenRingTest, RingOfTwoPointsGivesNothing) {
    const DesignObject* line = MakeObject(KindPolygon, 1, {{0, 0, 0}, {10, 0, 0}});
    int32_t count = 2;
    EXPECT_EQ(FlattenOutline(line->firstPoint, &count), nullptr);
    EXPECT_EQ(count, 2);
}

TEST_F(FlattenRingTest, ZeroMaterialFrameGivesRawTextureOffsets) {
    DesignObject* square = Square(true);
    square->planeCode = 2;   // u from x, v from z
    int32_t count = 0;
    const std::vector<OutlineVertex> vertices = Flatten(square, &count);
    ASSERT_EQ(count, 40);
    for (const OutlineVertex& v : vertices) {
        EXPECT_EQ(v.u, v.x);
        EXPECT_EQ(v.v, v.z);
    }
    square->frameCopy[0] = 0;    // top
    square->frameCopy[1] = 0;    // left
    square->frameCopy[2] = 20;   // bottom
    square->frameCopy[3] = 40;   // right
    const std::vector<OutlineVertex> framed = Flatten(square, &count);
    EXPECT_FLOAT_EQ(framed[10].u, 10.0f / 40.0f);
    EXPECT_FLOAT_EQ(framed[20].v, 10.0f / 20.0f);
}

TEST_F(FlattenRingTest, ReversedWalkStartsAtTheLastPoint) {
    const DesignObject* square = Square(false);
    int32_t count = 4;
    OutlineVertex* vertices = FlattenOutlineReversed(square->firstPoint, &count);
    ASSERT_NE(vertices, nullptr);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(vertices[0].z, 10);
    EXPECT_EQ(vertices[0].x, 0);
    EXPECT_EQ(vertices[3].x, 0);
    EXPECT_EQ(vertices[3].z, 0);
    FreeIfSet(vertices);
}

// Memory that runs out once, at the first growth of a vertex block: later
// requests would be granted again.
int growthCalls = 0;
void* FailFirstGrowth(void* block, size_t bytes) {
    return ++growthCalls == 1 ? nullptr : std::realloc(block, bytes);
}

TEST_F(FlattenRingTest, RunningOutOfMemoryGivesNoArray) {
    // The first block holds 16 vertices; the 17th, in the second curved segment, fails
    // to grow it. The flattening ends there instead of appending to a fresh block.
    const DesignObject* square = Square(true);
    auto* const previous = OutlineVertexRealloc;
    growthCalls = 0;
    OutlineVertexRealloc = FailFirstGrowth;
    int32_t count = square->pointCount;
    OutlineVertex* vertices = FlattenOutline(square->firstPoint, &count);
    OutlineVertexRealloc = previous;
    EXPECT_EQ(vertices, nullptr);
    EXPECT_EQ(count, 16);   // the vertices made until then
    FreeIfSet(vertices);
}

TEST(OutlineVertexArray, LongOutlinesKeepEveryVertex) {
    OutlineVertex* array = nullptr;
    int32_t size = 0;
    for (int32_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(AppendOutlineVertex(&array, float(i), 1, 2, &size, int16_t(i % 5), 0.5f, 0.25f),
                  1);
    }
    ASSERT_EQ(size, 5000);
    for (int32_t i = 0; i < 5000; i += 499) {
        EXPECT_EQ(array[i].x, float(i));
        EXPECT_EQ(array[i].flag, i % 5);
        EXPECT_EQ(array[i].v, 0.25f);
    }
    FreeIfSet(array);
    EXPECT_EQ(AppendOutlineVertex(nullptr, 0, 0, 0, &size, 0, 0, 0), 0);
    EXPECT_EQ(AppendOutlineVertex(&array, 0, 0, 0, nullptr, 0, 0, 0), 0);
}

}  // namespace
