/*
 * Exercises FlattenElementCurves, which replaces a curved edge of a path by straight pieces. The
 * tests build a path whose tangents start at zero, bend an edge by setting the tangents at its
 * ends, flatten it and read the point list back. The curve step count in the settings decides the
 * pieces: within its limits, n steps put n - 1 new points on an edge. It has to be set in
 * document->settings before the call, as the function is given only the element.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/assembly/curve_flattening.h"

#include <initializer_list>

namespace {

class CurveFlatteningTest : public EstimateTest {
protected:
    // The paths are created without a parent or a floor, so this list is what gets them freed,
    // ahead of the base fixture's own teardown.
    void TearDown() override
    {
        for (DesignElement* e : made_)
            FreeDesignElement(e);
        EstimateTest::TearDown();
    }
    DesignElement* Path(uint8_t closed, std::initializer_list<Vector3> points)
    {
        DesignElement* e = NewDesignElement(48, closed, 1, {}, {}, 1, 0, 0, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
        for (const Vector3& p : points)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, p, {}, {}, e), e);
        made_.push_back(e);
        return e;
    }
    static std::vector<Vector3> Positions(const DesignElement* e)
    {
        std::vector<Vector3> out;
        for (const ElementPoint* p = e->firstPoint; p; p = p->next)
            out.push_back(p->position);
        return out;
    }
    // Counts the points by walking the links instead of relying on pointCount, and checks each
    // back link and owner on the way. A point spliced in with one link missing fails here even
    // when the count is right.
    static uint32_t Listed(const DesignElement* e)
    {
        uint32_t n = 0;
        const ElementPoint* prev = nullptr;
        for (const ElementPoint* p = e->firstPoint; p; prev = p, p = p->next) {
            EXPECT_EQ(p->prev, prev);
            EXPECT_EQ(p->owner, e);
            ++n;
        }
        return n;
    }
    std::vector<DesignElement*> made_;
};

TEST_F(CurveFlatteningTest, StraightPathsAreLeftAlone)
{
    DesignElement* e = Path(1, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}});
    FlattenElementCurves(e);
    EXPECT_EQ(e->pointCount, 3u);
    EXPECT_EQ(Listed(e), 3u);
    FlattenElementCurves(nullptr);
    FlattenElementCurves(Path(1, {}));
}

TEST_F(CurveFlatteningTest, OpenPathGainsStepsLessOnePointsOnItsCurvedEdge)
{
    SetSettingsShort(document->settings, kCurveStepCountAt, 10);
    // x(t) = 100t, y(t) = 0, plan y(t) = 40t(1 - t): tangents (100, 0, ±40).
    DesignElement* e = Path(0, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}});
    // These three are read again after the call, so the original points must survive flattening as
    // the same objects.
    ElementPoint* a = e->firstPoint;
    ElementPoint* b = a->next;
    ElementPoint* c = b->next;
    a->outTangent = {100, 0, 40};
    b->inTangent = {100, 0, -40};
    // The closing edge of an open path stays as it is, however curved.
    c->outTangent = {0, 0, 5};
    a->inTangent = {0, 0, 5};
    FlattenElementCurves(e);
    // Ten steps put 9 points between a and b: 3 + 9 = 12. got[0] is a, got[10] is b and got[11] is
    // c.
    ASSERT_EQ(e->pointCount, 12u);
    ASSERT_EQ(Listed(e), 12u);
    const std::vector<Vector3> got = Positions(e);
    for (int k = 1; k <= 9; ++k) {
        const float t = k / 10.0f;
        EXPECT_NEAR(got[k].x, 100.0f * t, 1e-3f) << k;
        EXPECT_NEAR(got[k].z, 40.0f * t * (1.0f - t), 1e-3f) << k;
    }
    EXPECT_FLOAT_EQ(got[10].x, 100.0f);
    EXPECT_FLOAT_EQ(got[11].z, 80.0f);
    EXPECT_FLOAT_EQ(a->outTangent.x, 0.0f);
    EXPECT_FLOAT_EQ(a->outTangent.z, 0.0f);
    EXPECT_FLOAT_EQ(b->inTangent.z, 0.0f);
    EXPECT_FLOAT_EQ(c->outTangent.z, 5.0f);
    EXPECT_FLOAT_EQ(a->inTangent.z, 5.0f);
    // Flattened once, the path has nothing curved left.
    FlattenElementCurves(e);
    EXPECT_EQ(e->pointCount, 12u);
}

TEST_F(CurveFlatteningTest, ClosingEdgeAppendsAfterTheLastPoint)
{
    SetSettingsShort(document->settings, kCurveStepCountAt, 4);
    DesignElement* e = Path(1, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    ElementPoint* last = e->firstPoint->next->next;
    // Only the height tangent is set: still a curve.
    last->outTangent = {0, 30, 0};
    FlattenElementCurves(e);
    ASSERT_EQ(Listed(e), 6u);
    const std::vector<Vector3> got = Positions(e);
    EXPECT_FLOAT_EQ(got[2].x, 100.0f);
    EXPECT_FLOAT_EQ(got[2].z, 100.0f);
    // From (100, 100) back to (0, 0) in plan, at t = 1/4, 2/4, 3/4.
    for (int k = 1; k <= 3; ++k) {
        const float t = k / 4.0f;
        // With no plan tangents the curve reduces to this blend. At t = 1/4 it is 0.15625, so x
        // and z are 84.375, while the height is 30(t^3 - 2t^2 + t), about 4.2.
        const float s = 3 * t * t - 2 * t * t * t;
        EXPECT_NEAR(got[2 + k].x, 100.0f - 100.0f * s, 1e-3f) << k;
        EXPECT_NEAR(got[2 + k].z, 100.0f - 100.0f * s, 1e-3f) << k;
        EXPECT_GT(got[2 + k].y, 0.0f) << "the height bulges";
    }
}

TEST_F(CurveFlatteningTest, StepCountsBelowTwoGiveTwoPieces)
{
    for (int16_t steps : {1, 0, -3}) {
        SetSettingsShort(document->settings, kCurveStepCountAt, steps);
        DesignElement* e = Path(0, {{0, 0, 0}, {100, 0, 0}});
        e->firstPoint->outTangent = {0, 0, 40};
        FlattenElementCurves(e);
        // One middle point joins the two ends, so a step count of 1, 0 or -3 acts as 2.
        ASSERT_EQ(Listed(e), 3u) << steps;
        // P0 = 0, T0 = 40, P1 = 0, T1 = 0 in plan y at t = 0.5: 40 (0.125 - 0.5 + 0.5) = 5.
        EXPECT_NEAR(e->firstPoint->next->position.x, 50.0f, 1e-4f) << steps;
        EXPECT_NEAR(e->firstPoint->next->position.z, 5.0f, 1e-4f) << steps;
    }
}

TEST_F(CurveFlatteningTest, StepCountsPastAThousandGiveAThousandPieces)
{
    for (int16_t steps : {1000, 1001, 32767}) {
        SetSettingsShort(document->settings, kCurveStepCountAt, steps);
        DesignElement* e = Path(0, {{0, 0, 0}, {100, 0, 0}});
        e->firstPoint->outTangent = {0, 0, 40};
        FlattenElementCurves(e);
        // 999 inner points and the 2 ends make 1001, for 1000 itself as for the largest int16_t.
        EXPECT_EQ(Listed(e), 1001u) << steps;
        EXPECT_EQ(e->pointCount, 1001u) << steps;
    }
}

TEST_F(CurveFlatteningTest, SingleClosedPointIsAnEdgeToItself)
{
    SetSettingsShort(document->settings, kCurveStepCountAt, 3);
    DesignElement* e = Path(1, {{10, 0, 10}});
    // The only point is both start and end of the closing edge, so its two tangents shape the same
    // curve and both are cleared. Three steps add 2 points to the 1.
    e->firstPoint->outTangent = {90, 0, 0};
    e->firstPoint->inTangent = {-90, 0, 0};
    FlattenElementCurves(e);
    EXPECT_EQ(Listed(e), 3u);
    EXPECT_EQ(e->pointCount, 3u);
    EXPECT_FLOAT_EQ(e->firstPoint->outTangent.x, 0.0f);
    EXPECT_FLOAT_EQ(e->firstPoint->inTangent.x, 0.0f);
}

TEST_F(CurveFlatteningTest, NothingWithoutSettings)
{
    DesignElement* e = Path(0, {{0, 0, 0}, {100, 0, 0}});
    e->firstPoint->outTangent = {0, 0, 40};
    // Taken away for the one call and put back before the checks, so teardown meets the document
    // with its settings. The path must stay as it was, tangent included.
    EstimateSettings* settings = document->settings;
    document->settings = nullptr;
    FlattenElementCurves(e);
    document->settings = settings;
    EXPECT_EQ(Listed(e), 2u);
    EXPECT_FLOAT_EQ(e->firstPoint->outTangent.z, 40.0f);
}

} // namespace
