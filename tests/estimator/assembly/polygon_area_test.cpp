#include "estimator/estimate_fixture.h"

#include "base/point_in_polygon.h"
#include "estimator/assembly/polygon_area.h"
#include "model/flatten.h"

#include <initializer_list>

namespace {

class PolygonAreaTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        // 72 drawing units to the inch: du² are square inches.
        SetSettingsFloat(document->settings, kDrawingScaleAt, 72.0f);
        SetSettingsShort(document->settings, kUnitSystemAt, 3);
    }
    void TearDown() override
    {
        for (DesignElement* e : made_)
            FreeDesignElement(e);
        EstimateTest::TearDown();
    }
    // Plan points (x, y); the height goes in the middle of the position.
    DesignElement* Path(std::initializer_list<Vector3> points)
    {
        DesignElement* e = NewDesignElement(48, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
        for (const Vector3& p : points)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, p, {}, {}, e), e);
        made_.push_back(e);
        return e;
    }
    std::vector<DesignElement*> made_;
};

TEST_F(PolygonAreaTest, RectangleInSquareFeetOrMetresEitherWinding)
{
    DesignElement* ccw = Path({{0, 0, 0}, {120, 0, 0}, {120, 0, 144}, {0, 0, 144}});
    DesignElement* cw = Path({{0, 0, 0}, {0, 0, 144}, {120, 0, 144}, {120, 0, 0}});
    EXPECT_FLOAT_EQ(MeasurePolygonArea(ccw), 120.0f);
    EXPECT_FLOAT_EQ(MeasurePolygonArea(cw), 120.0f);
    EXPECT_TRUE(HasPositiveWinding(ccw));
    EXPECT_FALSE(HasPositiveWinding(cw));
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    // 120 · 144 in² / 39.37².
    EXPECT_NEAR(MeasurePolygonArea(ccw), 11.148f, 0.001f);
    // Heights play no part: the footprint is measured.
    SetSettingsShort(document->settings, kUnitSystemAt, 3);
    DesignElement* sloped = Path({{0, 10, 0}, {120, 90, 0}, {120, 90, 144}, {0, 10, 144}});
    EXPECT_FLOAT_EQ(MeasurePolygonArea(sloped), 120.0f);
    EXPECT_FLOAT_EQ(MeasureRawPolygonArea(sloped), 120.0f);
}

TEST_F(PolygonAreaTest, TooFewPointsOrNothingMeasuresZero)
{
    EXPECT_FLOAT_EQ(MeasurePolygonArea(nullptr), 0.0f);
    EXPECT_FLOAT_EQ(MeasurePolygonArea(Path({})), 0.0f);
    EXPECT_FLOAT_EQ(MeasurePolygonArea(Path({{0, 0, 0}, {100, 0, 100}})), 0.0f);
    // A path that folds back on itself encloses nothing.
    EXPECT_FLOAT_EQ(MeasurePolygonArea(Path({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}})), 0.0f);
    EXPECT_FALSE(HasPositiveWinding(nullptr));
    DesignElement* triangle = Path({{0, 0, 0}, {120, 0, 0}, {120, 0, 144}});
    CurrentEstimate = nullptr;
    EXPECT_FLOAT_EQ(MeasurePolygonArea(triangle), 0.0f);
    CurrentEstimate = document;
}

TEST_F(PolygonAreaTest, CurvedEdgeMeasuresTheSampledPolygon)
{
    // The edge (0,0)-(100,0) bulges to y = 100t² - 100t, x = 300t² - 200t³.
    DesignElement* e = Path({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    e->firstPoint->outTangent = {0, 0, -100};
    e->firstPoint->next->inTangent = {0, 0, 100};
    struct Case {
        int16_t steps;
        float squareFeet;
        const char* why;
    };
    const Case cases[] = {
        // 10000 + the triangle to (50, -25): 100 · 25 / 2 = 1250 in².
        {2, 11250.0f / 144.0f, "one sample at t = 0.5"},
        {0, 10000.0f / 144.0f, "no step count: the chord"},
        {-4, 10000.0f / 144.0f, "a negative count: the chord"},
    };
    for (const Case& c : cases) {
        SetSettingsShort(document->settings, kCurveStepCountAt, c.steps);
        EXPECT_NEAR(MeasurePolygonArea(e), c.squareFeet, 1e-3f) << c.why;
    }
    // The true bulge is the integral of 100t(1 - t) · 600t(1 - t) dt = 2000 in²;
    // fine sampling comes close from below.
    SetSettingsShort(document->settings, kCurveStepCountAt, 64);
    const float fine = MeasurePolygonArea(e);
    EXPECT_LT(fine, 12000.0f / 144.0f);
    EXPECT_GT(fine, 12000.0f / 144.0f - 0.01f);
    // The stored points alone see the square.
    EXPECT_NEAR(MeasureRawPolygonArea(e), 10000.0f / 144.0f, 1e-3f);
}

TEST(OutlinePointTest, EvenOddOverTheFirstTwoFields)
{
    // A square 0..10; the third field is left 0 as the callers leave it.
    OutlineVertex square[4] = {};
    const float corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        square[i].x = corners[i][0];
        square[i].y = corners[i][1];
    }
    struct Case {
        float x, y;
        int16_t inside;
        const char* why;
    };
    const Case cases[] = {
        {5, 5, 1, "the middle"},
        {15, 5, 0, "right of it"},
        {5, 0, 0, "on the lower edge: the lower end is not counted"},
        {5, 10, 1, "on the upper edge: the upper end counts"},
        {10, 5, 1, "on the right edge: at the crossing counts"},
        {0, 5, 0, "on the left edge: both sides count"},
        {-0.001f, 5, 0, "just left of it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.x, c.y, square, 4), c.inside) << c.why;
    EXPECT_EQ(IsPointInPolygon(5, 5, nullptr, 4), 0);
    EXPECT_EQ(IsPointInPolygon(5, 5, square, 0), 0);
}

} // namespace
