#pragma once
// One coordinate of a cubic Hermite segment: the coefficients of
// a t^3 + b t^2 + c t + d from the end values p0, p1 and tangents t0, t1.

#include <cstdint>

// The most straight pieces a curved segment is ever cut into: a design asking
// more (the field is 16-bit) would make every curved segment cost tens of
// thousands of samples wherever it is measured or flattened.
constexpr int32_t kMostCurveSteps = 1000;

void ComputeHermiteCoefficients(float p0, float t0, float p1, float t1, float* a, float* b, float* c, float* d);
void ComputeHermiteCoefficientsByEnds(float p0, float p1, float t0, float t1, float* a, float* b, float* c,
                                      float* d);
float EvaluateCubic(float a, float b, float c, float d, float t, float t2, float t3);
float EvaluateCubicSlope(float a, float b, float c, float t, float t2);
void ScaledDifference(float a, float b, float t, float* result);
