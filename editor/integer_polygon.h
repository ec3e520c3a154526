// Whether an integer point lies inside a polygon of integer corners, for
// picking, by the even-odd rule of base/point_in_polygon.h.
#pragma once
#include <cstdint>

// Even-odd test of an integer point against integer x, y pairs.
int32_t IsPointInIntegerPolygon(const int32_t point[2], const int32_t* pairs, int32_t count);
