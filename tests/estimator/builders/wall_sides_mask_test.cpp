// The mask measurement reads a real GDI bitmap: Windows only.
#include "estimator/estimate_fixture.h"

#include <windows.h>

#include "base/area_mask.h"
#include "estimator/builders/wall_sides.h"

namespace {

class WallSideMaskTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        SetSettingsFloat(document->settings, kDrawingScaleAt, 72.0f);
        SetSettingsShort(document->settings, kUnitSystemAt, 3);
        CreateAreaMask();
    }
    void TearDown() override
    {
        DeleteAreaMask();
        EstimateTest::TearDown();
    }
};

TEST_F(WallSideMaskTest, OutlineAreaByPixels)
{
    // A 120 x 96 face over a 1000-pixel mask: 80 sq ft, to a pixel's edge.
    const int32_t face[12] = {0, 0, 0, 96, 120, 96, 120, 0};
    EXPECT_NEAR(MeasureWallSideAreaByPixels(face, 1, 4, 120, 96), 80.0f, 1.5f);
    // A gable: the triangle above adds 120 x 30 / 2.
    const int32_t gable[12] = {0, 0, 0, 96, 60, 126, 120, 96, 120, 0};
    EXPECT_NEAR(MeasureWallSideAreaByPixels(gable, 1, 5, 126, 126), 92.5f, 1.5f);
    // A count past the six vertices reads only those.
    EXPECT_NEAR(MeasureWallSideAreaByPixels(face, 1, 1000, 120, 96), 80.0f, 1.5f);
    EXPECT_EQ(MeasureWallSideAreaByPixels(face, 1, 4, 0, 96), 0.0f);
    CurrentEstimate = nullptr;
    EXPECT_EQ(MeasureWallSideAreaByPixels(face, 1, 4, 120, 96), 0.0f);
    CurrentEstimate = document;
}

} // namespace
