// The even-odd crossing rule shared by the point-in-polygon tests of the
// terrain grid, picking and the concave split.
#pragma once
#include <algorithm>
#include <cstdint>

// Whether the edge (x1, y1)-(x2, y2) counts as a crossing for the point:
// the point's y above the lower end and not above the upper one, its x not
// beyond the edge's larger x, the edge not horizontal, and either vertical or
// the point not right of the edge at the point's y. EdgeX computes that x.
template <typename T, typename EdgeX>
bool CountsAsCrossing(T px, T py, T x1, T y1, T x2, T y2, EdgeX edgeX)
{
    if (!(py > std::min(y1, y2)) || !(py <= std::max(y1, y2)) || !(px <= std::max(x1, x2)) ||
        y1 == y2)
        return false;
    return x1 == x2 || px <= edgeX(px, py, x1, y1, x2, y2);
}

// The rule over a closed polygon of count corners read through corner(i),
// which yields its x and y: 1 inside, 0 outside.
template <typename T, typename Corner, typename EdgeX>
int32_t EvenOddInside(T px, T py, int32_t count, Corner corner, EdgeX edgeX)
{
    int32_t crossings = 0;
    for (int32_t i = 0; i < count; ++i) {
        T x1, y1, x2, y2;
        corner(i == 0 ? count - 1 : i - 1, &x1, &y1);
        corner(i, &x2, &y2);
        if (CountsAsCrossing(px, py, x1, y1, x2, y2, edgeX))
            ++crossings;
    }
    return crossings & 1;
}

// The edge's x at the point's y, held in single precision.
inline float EdgeXAt(float, float py, float x1, float y1, float x2, float y2)
{
    const float xi = (py - y1) * (x2 - x1) / (y2 - y1) + x1;
    return xi;
}

struct OutlineVertex;
// The rule over the first two fields of flattened outline vertices (the
// estimator passes plan x and y there): 1 inside, 0 outside or when an
// argument is missing.
int16_t IsPointInPolygon(float x, float y, const OutlineVertex* vertices, int32_t count);
