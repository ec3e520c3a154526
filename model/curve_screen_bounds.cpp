/*
 * Finds the screen rectangle of one curve segment, given by its end values and tangents on three
 * axes, by passing four corner values from the curve code to NormalizeRect.
 */
#include "model/curve_math.h"

#include <windows.h>

#include "model/draw_utils.h"

void ComputeSegmentScreenBounds(float x0, float x0Tangent, float x1Tangent, float x1, float y0, float y0Tangent,
                                float y1Tangent, float y1, float z0, float z0Tangent, float z1Tangent, float z1,
                                RECT* rectangle)
{
    // Without a destination nothing is computed.
    if (!rectangle)
        return;
    int32_t corners[4];
    ComputeSegmentScreenCorners(x0, x0Tangent, x1Tangent, x1, y0, y0Tangent, y1Tangent, y1, z0, z0Tangent,
                                z1Tangent, z1, corners);
    NormalizeRect(corners[0], corners[1], corners[2], corners[3], rectangle);
}
