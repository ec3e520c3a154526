// The list header names the shown list by its picture; the ramp's follows the hue.
#include <gtest/gtest.h>

#include "framework/list_header.h"

TEST(ListHeader, PictureByListAndRampHue)
{
    struct Case {
        int32_t list, hue, picture;
    } const cases[] = {
        {5246, 0, 6015},   {5247, 0, 6014},   {5371, 0, 6014},
        {5332, 0, 16000},  {5332, 9, 16000},  {5332, 135, 16013}, {5332, 240, 16024},
        {5332, 300, 16024},   // a stored hue above the range
        {5332, -30, 16000},
        {6999, 0, 0},      {5332 + 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListHeaderBitmapId(c.list, c.hue), c.picture) << c.list << " " << c.hue;
}

TEST(ListHeader, HueArrowsStepByTenWithinTheRamp)
{
    struct Case {
        int32_t hue;
        bool up;
        int32_t stepped;
    } const cases[] = {
        {100, true, 110}, {100, false, 90}, {235, true, 240}, {240, true, 240},
        {5, false, 0},    {0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepHue(c.hue, c.up), c.stepped) << c.hue << " " << c.up;
}
