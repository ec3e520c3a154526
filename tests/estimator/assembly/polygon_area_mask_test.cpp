// The mask measurements read real GDI bitmaps: Windows only.
#include "estimator/estimate_fixture.h"

#include <windows.h>

#include "base/area_mask.h"
#include "estimator/assembly/polygon_area.h"

namespace {

// Gives each test a fresh mask over a fixed design extent, so pixel counts can be worked out by
// hand.
class AreaMaskFillTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        // At 72 a drawing unit is one inch, and dividing square units by 144 gives the square feet
        // expected below.
        SetSettingsFloat(document->settings, kDrawingScaleAt, 72.0f);
        SetSettingsShort(document->settings, kUnitSystemAt, 3);
        // A design 0..1000 on both axes: one mask pixel a drawing unit.
        const float extents[4] = {0, 0, 1000, 1000};
        for (int i = 0; i < 4; ++i)
            SetSettingsFloat(document->settings, kDesignExtentsAt + 4 * i, extents[i]);
        CreateAreaMask();
    }
    void TearDown() override
    {
        DeleteAreaMask();
        for (DesignElement* e : made_)
            FreeDesignElement(e);
        EstimateTest::TearDown();
    }
    DesignElement* Square(float x0, float y0, float side)
    {
        DesignElement* e = NewDesignElement(13, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
        const Vector3 corners[4] = {{x0, 0, y0}, {x0 + side, 0, y0}, {x0 + side, 0, y0 + side},
                                    {x0, 0, y0 + side}};
        for (const Vector3& c : corners)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, c, {}, {}, e), e);
        e->ringCount = 1;
        // made_ keeps ownership: a test may link a square into a floor, but TearDown still frees
        // it.
        made_.push_back(e);
        return e;
    }
    std::vector<DesignElement*> made_;
};

TEST_F(AreaMaskFillTest, CountsTheUnionOfWhatWasFilled)
{
    ASSERT_NE(AreaMask.memoryDC, nullptr);
    ClearAreaMask();
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(1.0f), 0.0f);
    DrawElementOutlineIntoAreaMask(Square(0, 0, 100), 1.0f);
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(1.0f), 10000.0f);
    // Two pixels a unit: the same pixels are a quarter of the area.
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(2.0f), 2500.0f);
    DrawElementPointsIntoAreaMask(Square(50, 50, 100), 1.0f);
    // The mask was not cleared in between, so the 50 x 50 overlap counts once: 10000 + 10000 -
    // 2500. A scale of zero or less measures nothing.
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(1.0f), 17500.0f);
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(-1.0f), 0.0f);
}

TEST_F(AreaMaskFillTest, ElementsMeasuredByPixels)
{
    // 120 x 144 in.
    DesignElement* e = Square(0, 0, 120);
    e->firstPoint->next->next->position.z = 144;
    e->firstPoint->next->next->next->position.z = 144;
    EXPECT_FLOAT_EQ(MeasureElementAreaByPixels(e), 120.0f);

    EstimateFloor floor = {};
    floor.firstElement = Square(0, 0, 120);
    floor.firstElement->next = Square(60, 0, 120);
    // The squares overlap over 60 units, leaving 180 x 120 rather than 240 x 120. No element on
    // the floor is of kind 48.
    EXPECT_FLOAT_EQ(MeasureKindUnionArea(&floor, 13, 1), 180.0f * 120.0f / 144.0f);
    EXPECT_FLOAT_EQ(MeasureKindUnionArea(&floor, 48, 1), 0.0f);
    // Undoes the link, so the squares stand alone again when TearDown frees them one by one.
    floor.firstElement->next = nullptr;

    // A ring count that promises more points than the list holds.
    DesignElement* liar = Square(0, 0, 10);
    // Drawing has to stop at the end of the four-point list, whatever the count says, and still
    // fill 10 x 10.
    liar->pointCount = 400;
    ClearAreaMask();
    DrawElementPointsIntoAreaMask(liar, 1.0f);
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(1.0f), 100.0f);

    // Without extents there is no scale.
    SetSettingsFloat(document->settings, kDesignExtentsAt + 8, 0.0f);
    // Byte offset 8 is the third extent, one of the two set to 1000.
    EXPECT_FLOAT_EQ(MeasureElementAreaByPixels(e), 0.0f);
}

TEST(AreaMaskFillLifetimeTest, NoMaskReadsNothing)
{
    // An earlier test may have left a mask, so it is deleted first; measuring must then return 0
    // rather than read a bitmap.
    DeleteAreaMask();
    EXPECT_FLOAT_EQ(MeasureAreaMaskFill(1.0f), 0.0f);
}

} // namespace
