#pragma once
// Two-dimensional geometry in single precision. The plane's y axis points down, so a
// counter-clockwise angle on screen runs from +x toward -y. Angles are radians.

#include <cstdint>

// The slope that stands for a vertical line.
constexpr float VerticalSlope = 1234567.0f;
// The point returned for lines that do not meet.
constexpr float NoIntersectionX = 32000.0f;
constexpr float NoIntersectionY = 32000.0f;

float ComputeDistance2D(float x1, float y1, float x2, float y2);
float ComputeDistance3D(float x1, float y1, float z1, float x2, float y2, float z2);
// Direction 0..2 pi from the first point to the second; 0 without a distance pointer.
float ComputeDirectionAngle(float x1, float y1, float x2, float y2, float* distance);
// (radius cos angle, -radius sin angle).
void ComputePolarOffset(float angle, float radius, float* u, float* v);
// Whole-degree bearing (90 - degrees, wrapped to 0..360).
void ConvertAngleToBearing(float angle, int16_t* bearing);

// Vertical when the x difference rounds to 0 (-1.5 < dx < 0.5).
float ComputeSlopeRounded(float x1, float y1, float x2, float y2);
// Vertical only when the x difference is exactly 0.
float ComputeSlopeExact(float x1, float y1, float x2, float y2);
float ComputeLineIntercept(float x, float y, float slope);

// Crossing of the line through (x1, y1)-(x2, y2) with the line through (x3, y3)-(x4, y4),
// or (NoIntersectionX, NoIntersectionY) for parallel lines.
void IntersectLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float* x, float* y);
void IntersectLinesExact(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                         float* x, float* y);

// Foot of the perpendicular from (px, py) to the line through (x1, y1)-(x2, y2).
void ProjectPointOntoLine(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y);
void ProjectPointOntoLineExact(float x1, float y1, float x2, float y2, float px, float py, float* x,
                               float* y);
