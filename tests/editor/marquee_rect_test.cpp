/*
 * Checks that SetRectFromCorners16 turns two opposite corners, given in either order, into a
 * rectangle whose left and top are the smaller coordinates.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "editor/select_tool.h"

namespace {

TEST(MarqueeRectTest, TwoCornersInAnyOrderGiveOneRectangle)
{
    const struct {
        int16_t x1, y1, x2, y2;
        RECT r;
    } cases[] = {
        {10, 20, 30, 40, {10, 20, 30, 40}},
        {30, 40, 10, 20, {10, 20, 30, 40}},
        {30, 20, 10, 40, {10, 20, 30, 40}},
        {-5, 7, -5, -7, {-5, -7, -5, 7}},
        {-32768, 32767, 32767, -32768, {-32768, -32768, 32767, 32767}},
    };
    for (const auto& c : cases) {
        // No expected side is 1, so a side left unwritten would show.
        RECT r = {1, 1, 1, 1};
        SetRectFromCorners16(&r, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(r.left, c.r.left) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(r.top, c.r.top);
        EXPECT_EQ(r.right, c.r.right);
        EXPECT_EQ(r.bottom, c.r.bottom);
    }
    // Passes if the call returns without crashing.
    SetRectFromCorners16(nullptr, 1, 2, 3, 4);
}

} // namespace
