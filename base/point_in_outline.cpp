/*
 * Tests a point against flattened outline vertices by the even-odd rule, reading x and y in place
 * through a callback.
 */
#include "base/outline_vertex.h"
#include "base/point_in_polygon.h"

int16_t IsPointInPolygon(float x, float y, const OutlineVertex* vertices, int32_t count)
{
    if (!vertices || count < 1)
        return 0;
    return static_cast<int16_t>(EvenOddInside(
        x, y, count,
        [vertices](int32_t i, float* cx, float* cy) {
            *cx = vertices[i].x;
            *cy = vertices[i].y;
        },
        EdgeXAt));
}
