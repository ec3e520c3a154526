/*
 * Tests an integer point against a polygon by giving EvenOddInside a reader for the corner pairs
 * and a rule for where an edge crosses the point's row.
 */
#include "editor/integer_polygon.h"

#include <cmath>

#include "base/point_in_polygon.h"

int32_t IsPointInIntegerPolygon(const int32_t point[2], const int32_t* pairs, int32_t count)
{
    if (!point || !pairs || count < 1)
        return 0;
    const auto edgeX = [](int32_t, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        // Differences are taken in 64 bits, because two 32-bit coordinates can lie further apart
        // than 32 bits hold.
        const float xi = static_cast<float>(int64_t{py} - y1) * static_cast<float>(int64_t{x2} - x1) /
                             static_cast<float>(int64_t{y2} - y1) +
                         static_cast<float>(x1);
        // Held within 32 bits before the cut, which truncates toward zero.
        return static_cast<int32_t>(std::fmax(std::fmin(xi + 0.5f, 2147483520.0f), -2147483520.0f));
    };
    return EvenOddInside(
        point[0], point[1], count,
        [pairs](int32_t i, int32_t* cx, int32_t* cy) {
            *cx = pairs[2 * i];
            *cy = pairs[2 * i + 1];
        },
        edgeX);
}
