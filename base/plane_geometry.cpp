/*
 * Computes distances, directions, slopes, line crossings and perpendicular feet in a plane whose y
 * axis points down. The crossing and projection routines each share one private worker that takes
 * the slope function as a parameter, so the rounded and exact variants differ only in when a line
 * counts as vertical and, for crossings, in how parallels are told. Both slope functions report a
 * vertical line as VerticalSlope, which the workers compare against before forming an intercept.
 */
#include "base/plane_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/math_wrappers.h"

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr float ParallelTolerance = 0.001f;

using SlopeRoutine = float (*)(float, float, float, float);

void Intersect(SlopeRoutine slope, bool exact, float x1, float y1, float x2, float y2, float x3, float y3,
               float x4, float y4, float* x, float* y)
{
    if (!x || !y)
        return;
    const float m1 = slope(x1, y1, x2, y2);
    const float m2 = slope(x3, y3, x4, y4);
    const float difference = m1 - m2;
    // Two vertical lines both carry VerticalSlope and so count as parallel here, which leaves at
    // most one vertical line for the branches below.
    const bool parallel = exact ? m1 == m2 : (difference > -ParallelTolerance && difference < ParallelTolerance);
    if (parallel) {
        *x = NoIntersectionX;
        *y = NoIntersectionY;
    } else if (m1 == VerticalSlope) {
        *x = x1;
        *y = m2 * x1 + (y3 - m2 * x3);
    } else if (m2 == VerticalSlope) {
        *x = x3;
        *y = m1 * x3 + (y1 - m1 * x1);
    } else {
        // For (0, 0)-(10, 10) and (0, 10)-(10, 0) the slopes are 1 and -1 and the intercepts 0 and
        // 10, so x = 10 / 2 = 5 and y = 5.
        const float b1 = y1 - m1 * x1;
        const float b2 = y3 - m2 * x3;
        *x = (b2 - b1) / (m1 - m2);
        *y = m1 * *x + b1;
    }
}

void ProjectOntoLine(SlopeRoutine slope, float x1, float y1, float x2, float y2, float px, float py, float* x,
                     float* y)
{
    if (!x || !y)
        return;
    const float m = slope(x1, y1, x2, y2);
    if (m == VerticalSlope) {
        *x = x1;
        *y = py;
    } else if (m == 0.0f) {
        *x = px;
        *y = y1;
    } else {
        // A flat line has its own branch above because this division needs a nonzero slope.
        const float n = -1.0f / m;
        const float b1 = y1 - m * x1;
        const float b2 = py - n * px;
        *x = (b2 - b1) / (m - n);
        *y = m * *x + b1;
    }
}

} // namespace

float ComputeDistance2D(float x1, float y1, float x2, float y2)
{
    return SquareRoot(RaiseToPower(x2 - x1, 2.0f) + RaiseToPower(y2 - y1, 2.0f));
}

float ComputeDistance3D(float x1, float y1, float z1, float x2, float y2, float z2)
{
    return SquareRoot(RaiseToPower(x2 - x1, 2.0f) + RaiseToPower(y2 - y1, 2.0f) + RaiseToPower(z2 - z1, 2.0f));
}

float ComputeDirectionAngle(float x1, float y1, float x2, float y2, float* distance)
{
    if (!distance)
        return 0.0f;
    const float d = ComputeDistance2D(x1, y1, x2, y2);
    *distance = d;
    if (d == 0.0f)
        return 0.0f;
    // The arc cosine covers only 0 to pi, so the y test picks the half turn: from (0, 0) to (0, 5)
    // it gives pi/2, which becomes 3 pi/2.
    float a = ArcCosine((x2 - x1) / d);
    // Below the start point on screen: the lower half turn.
    if (y2 > y1)
        a = static_cast<float>(TwoPi - a);
    return a;
}

void ComputePolarOffset(float angle, float radius, float* u, float* v)
{
    if (!u || !v)
        return;
    *u = radius * Cosine(angle);
    *v = -radius * Sine(angle);
}

void ConvertAngleToBearing(float angle, int16_t* bearing)
{
    if (!bearing)
        return;
    double d = angle * kDegreesPerRadian;
    if (d < 0.0)
        d += 360.0;
    // Turns a counter-clockwise angle from +x into a clockwise one from straight up: 0 gives 90,
    // while 180 gives -90, wrapped to 270.
    d = 90.0 - d;
    if (d < 0.0)
        d += 360.0;
    *bearing = CutTo16(RoundHalfUp(d));
}

float ComputeSlopeRounded(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    if (std::trunc(static_cast<double>(dx) + 0.5) == 0.0)
        return VerticalSlope;
    return (y2 - y1) / dx;
}

float ComputeSlopeExact(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    if (dx == 0.0f)
        return VerticalSlope;
    return (y2 - y1) / dx;
}

float ComputeLineIntercept(float x, float y, float slope) { return y - slope * x; }

void IntersectLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                    float* y)
{
    Intersect(ComputeSlopeRounded, false, x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

void IntersectLinesExact(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                         float* x, float* y)
{
    Intersect(ComputeSlopeExact, true, x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

void ProjectPointOntoLine(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y)
{
    ProjectOntoLine(ComputeSlopeRounded, x1, y1, x2, y2, px, py, x, y);
}

void ProjectPointOntoLineExact(float x1, float y1, float x2, float y2, float px, float py, float* x,
                               float* y)
{
    ProjectOntoLine(ComputeSlopeExact, x1, y1, x2, y2, px, py, x, y);
}
