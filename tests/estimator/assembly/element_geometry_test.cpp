#include "estimator/estimate_fixture.h"

#include "estimator/assembly/element_geometry.h"

#include <cmath>

namespace {

using ElementGeometryTest = EstimateTest;

TEST_F(ElementGeometryTest, SegmentLengthsStraightAndCurved)
{
    DesignElement* e = NewDesignElement(12, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_NE(e, nullptr);
    ElementPoint* a = NewElementPoint(0, 0, 0, {}, {0, 50, 0}, {}, {}, e);
    ElementPoint* b = NewElementPoint(0, 0, 0, {}, {30, 0, 40}, {}, {}, e);
    AppendElementPoint(a, e);
    AppendElementPoint(b, e);
    // The height plays no part in a plan length.
    EXPECT_FLOAT_EQ(MeasureSegmentLength(e, a, b), 50.0f);
    // Tangents along the chord keep the curve on it: the samples add up to the chord.
    a->outTangent = {30, 0, 40};
    b->inTangent = {30, 0, 40};
    for (int16_t steps : {8, 1, 0, -5}) {
        SetSettingsShort(document->settings, kCurveStepCountAt, steps);
        EXPECT_NEAR(MeasureSegmentLength(e, a, b), 50.0f, 1e-3f) << steps;
    }
    // A real bend is longer than its chord.
    a->outTangent = {0, 0, 200};
    SetSettingsShort(document->settings, kCurveStepCountAt, 16);
    EXPECT_GT(MeasureSegmentLength(e, a, b), 55.0f);
    EXPECT_FLOAT_EQ(MeasureSegmentLength(nullptr, a, b), 0.0f);
    EXPECT_FLOAT_EQ(MeasureSegmentLength(e, a, nullptr), 0.0f);
    FreeDesignElement(e);
}

} // namespace
