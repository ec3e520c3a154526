/*
 * Converts a segment's end values and end tangents into cubic coefficients, then evaluates the
 * curve or its slope from powers of t that the caller has already computed.
 */
#include "base/cubic.h"

void ComputeHermiteCoefficients(float p0, float t0, float p1, float t1, float* a, float* b, float* c, float* d)
{
    // For p0 = 0, p1 = 1 and zero tangents, a = -2, b = 3 and c = d = 0, which gives 0.5 at t =
    // 0.5.
    if (!a || !b || !c || !d)
        return;
    *a = 2.0f * p0 - 2.0f * p1 + t0 + t1;
    *b = -3.0f * p0 + 3.0f * p1 - 2.0f * t0 - t1;
    *c = t0;
    *d = p0;
}

void ComputeHermiteCoefficientsByEnds(float p0, float p1, float t0, float t1, float* a, float* b, float* c,
                                      float* d)
{
    ComputeHermiteCoefficients(p0, t0, p1, t1, a, b, c, d);
}

float EvaluateCubic(float a, float b, float c, float d, float t, float t2, float t3)
{
    return a * t3 + b * t2 + c * t + d;
}

float EvaluateCubicSlope(float a, float b, float c, float t, float t2) { return 3.0f * a * t2 + 2.0f * b * t + c; }

void ScaledDifference(float a, float b, float t, float* result)
{
    if (result)
        *result = (b - a) * t;
}
