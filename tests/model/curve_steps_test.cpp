// The curve steps a design asks for bound the work of every curved segment.
#include <gtest/gtest.h>

#include "model/curve_math.h"
#include "support/current_design.h"

namespace {

using CurveSteps = CurrentDesignTest;

TEST_F(CurveSteps, StepsAreKeptWithinOneToAThousand)
{
    const struct {
        int16_t asked;
        int32_t used;
    } cases[] = {{-5, 1}, {1, 1}, {10, 10}, {1000, 1000}, {1001, 1000}, {21583, 1000}, {32767, 1000}};
    for (const auto& c : cases) {
        Settings()->curveSteps = c.asked;
        EXPECT_EQ(CurveStepCount(), c.used) << c.asked;
    }
}

} // namespace
