/*
 * Builds small elements on the fixture's estimate and checks how they are measured, copied,
 * sampled along a curve and freed. Make gives a test an element it owns, and FreeDesignElement
 * ends it. Elements hung below another one go with their parent, so a test lists just the tops, or
 * frees a middle one first to see that it leaves its parent's list.
 */
#include "estimator/estimate_fixture.h"

#include "model/flatten.h"

#include <cstdlib>

namespace {

class DesignElementTest : public EstimateTest {
protected:
    // Appends the points in list order, so firstPoint is the first one given. An empty list yields
    // an element with no points, which the nesting test uses for its side branches.
    DesignElement* Make(int16_t kind, std::initializer_list<Vector3> points, uint8_t closed = 0)
    {
        const float bounds[4] = {};
        DesignElement* e = NewDesignElement(kind, closed, 1, Rgb16{}, Rgb16{}, 1, 6, 0, bounds,
                                            nullptr, nullptr, nullptr, nullptr, nullptr);
        for (const Vector3& p : points)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, p, {}, {}, e), e);
        return e;
    }
};

TEST_F(DesignElementTest, PathLengthByKindRingAndClosure)
{
    DesignElement* wall = Make(12, {{0, 0, 0}, {120, 0, 0}, {120, 0, 60}, {0, 0, 60}}, 1);
    // Three drawn sides of 120, 60 and 120, plus the closing side of 60 back to the first point,
    // make 360.
    EXPECT_FLOAT_EQ(MeasureElementPathLength(wall), 360.0f);
    // The points stay as they were; a ring count of 2 alone brings the length to 0.
    wall->ringCount = 2;
    EXPECT_FLOAT_EQ(MeasureElementPathLength(wall), 0.0f);
    DesignElement* fence = Make(25, {{5, 0, 5}});
    EXPECT_FLOAT_EQ(MeasureElementPathLength(fence), 0.0f);
    // Two points 10 apart, yet the expected length is 0: the kind decides whether there is a path
    // to measure.
    DesignElement* slab = Make(13, {{0, 0, 0}, {10, 0, 0}});
    EXPECT_FLOAT_EQ(MeasureElementPathLength(slab), 0.0f);
    for (DesignElement* e : {wall, fence, slab})
        FreeDesignElement(e);
}

TEST_F(DesignElementTest, CopyLeavesOutWhatItDoesNotOwn)
{
    DesignElement* group = Make(1000, {{1, 2, 3}, {4, 5, 6}});
    // Values unlike the ones a copy starts with, so a plain memory copy would show as 40 instead
    // of 100 and 9 instead of 0.
    group->textureScales[0] = 40;
    group->material5 = 9;
    AppendChildElement(group, Make(12, {{0, 0, 0}}));
    // The offsets go on x and z: 1 + 10 = 11 and 3 + 20 = 23. The last argument decides the
    // selection: 5006 leaves the copied points unselected, 5008 selects them.
    DesignElement* copy = CopyDesignElement(group, nullptr, nullptr, 10, 20, 0, 5006);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->firstChild, nullptr);
    EXPECT_EQ(copy->textureScales[0], 100);
    EXPECT_EQ(copy->material5, 0u);
    EXPECT_EQ(copy->pointCount, 2u);
    EXPECT_FLOAT_EQ(copy->firstPoint->position.x, 11.0f);
    EXPECT_FLOAT_EQ(copy->firstPoint->position.z, 23.0f);
    EXPECT_EQ(copy->firstPoint->selected, 0);
    EXPECT_NE(copy->serial, group->serial);
    DesignElement* selected = CopyDesignElement(group, nullptr, nullptr, 0, 0, 0, 5008);
    EXPECT_EQ(selected->firstPoint->selected, 1);
    DesignElement* wall = Make(12, {{0, 0, 0}, {5, 0, 5}});
    DesignElement* wallCopy = CopyDesignElement(wall, nullptr, nullptr, 0, 0, 0, 5006);
    EXPECT_FLOAT_EQ(wallCopy->box[0], kEmptyBound);
    EXPECT_FLOAT_EQ(wallCopy->box[3], -kEmptyBound);
    for (DesignElement* e : {group, copy, selected, wall, wallCopy})
        FreeDesignElement(e);
}

TEST_F(DesignElementTest, ExtentsStartFromAnEmptyBox)
{
    float b[4];
    SetEmptyViewBounds(b);
    ExtendExtentsByPoint(7, 8, 9, b);
    // The order is y low, x low, y high, x high; the third coordinate, 9, plays no part. One point
    // on an empty box sets low and high alike.
    EXPECT_FLOAT_EQ(b[0], 8);
    EXPECT_FLOAT_EQ(b[1], 7);
    EXPECT_FLOAT_EQ(b[2], 8);
    EXPECT_FLOAT_EQ(b[3], 7);
    ExtendExtentsByPoint(1, 20, 0, b);
    EXPECT_FLOAT_EQ(b[1], 1);
    EXPECT_FLOAT_EQ(b[2], 20);
}

TEST_F(DesignElementTest, CurvedPieceGivesOneVertexPerStep)
{
    // The step setting is held between 1 and 1000: 0 and -5 give one vertex, 1001 and 32767 give
    // 1000.
    const struct {
        int16_t steps;
        int32_t vertices;
    } cases[] = {{8, 8}, {0, 1}, {-5, 1}, {100, 100}, {150, 150}, {1000, 1000}, {1001, 1000}, {32767, 1000}};
    for (const auto& c : cases) {
        SetSettingsShort(document->settings, kCurveStepCountAt, c.steps);
        DesignElement* e = Make(8, {{0, 0, 0}, {100, 0, 0}});
        // One tangent off zero is enough to make the piece a curve. With both at zero, as further
        // down, it is straight and takes a single vertex whatever the step count.
        e->firstPoint->outTangent = {0, 0, 50};
        OutlineVertex* vertices = nullptr;
        int32_t count = 0;
        int32_t added = 0;
        SampleCurvePoints(&vertices, e->firstPoint, e->firstPoint->next, &count, &added);
        EXPECT_EQ(added, c.vertices) << c.steps;
        EXPECT_EQ(count, c.vertices);
        // t = k/n: the end point is left to the next piece.
        EXPECT_LT(vertices[count - 1].x, 100.0f);
        FreeIfSet(vertices);
        e->firstPoint->outTangent = {};
        // The old buffer is gone, so pointer and count must start afresh. The value in added is
        // left over, and the expected 1 shows that the call sets it and does not add to it.
        vertices = nullptr;
        count = 0;
        SampleCurvePoints(&vertices, e->firstPoint, e->firstPoint->next, &count, &added);
        EXPECT_EQ(added, 1);
        FreeIfSet(vertices);
        FreeDesignElement(e);
    }
}

TEST_F(DesignElementTest, FreeingNestedElementsFreesEveryLevel)
{
    DesignElement* top = Make(1000, {{0, 0, 0}});
    DesignElement* middle = Make(1000, {{0, 0, 0}});
    AppendChildElement(top, middle);
    AppendChildElement(middle, Make(12, {{0, 0, 0}}));
    middle->firstExtraChild = Make(5, {});
    middle->partChildren = Make(6, {});
    // The block passes to the element, which is why the test frees neither of the two itself.
    SetElementAttachment(middle, std::calloc(1, 8), AttachmentBlock);
    SetElementAttachment(middle, std::calloc(1, 16), AttachmentBlock);  // the first is freed
    AddElementToFloor(top, document->firstFloor);
    // Freeing a linked element must also unhook it; otherwise top would keep a dangling child and
    // free it a second time. The same holds for top and its floor below.
    FreeDesignElement(middle);
    EXPECT_EQ(top->firstChild, nullptr);
    FreeDesignElement(top);
    EXPECT_EQ(document->firstFloor->firstElement, nullptr);
}

} // namespace
