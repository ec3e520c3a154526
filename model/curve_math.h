#pragma once
// Cubic Hermite segments between PointRecords and bicubic Hermite patches between two
// such curves. A segment from A to B uses A's position and outgoing tangent and B's
// position and incoming tangent; zero tangents at both ends make it straight.

#include <cstdint>

#include "base/cubic.h"

struct DesignObject;
struct PointRecord;
struct tagRECT;

// 4 x 4 single-precision matrix, row by row.
struct Matrix4 {
    float m[4][4];
};

struct Vector4 {
    float v[4];
};

// The work set the patch callers share; nothing in it is kept between calls.
struct PatchMatrices {
    Matrix4 gx, gy, gz;        // geometry
    Matrix4 basis, basisTransposed;
    Matrix4 scratch;
    Matrix4 cx, cy, cz;        // coefficients
    Vector4 u, v;              // power vectors
};
extern PatchMatrices PatchWorkMatrices;

// Straight pieces per curved segment: the current design's curve step count, 10 without
// one, never below 1 so that sampling loops always advance and never above kMostCurveSteps.
int32_t CurveStepCount();

void SetHermiteBasis(Matrix4* basis);
void SetHermiteBasisTransposed(Matrix4* basis);
void MultiplyMatrix4(const Matrix4* a, const Matrix4* b, Matrix4* c);
void MultiplyRowVector4(const Vector4* vector, const Matrix4* matrix, Vector4* result);
float DotProduct4(const Vector4* a, const Vector4* b);
void SetPowerVectors(Vector4* u, Vector4* v, float uValue, float vValue);
// Corners P0 at (u, v) = (0, 0), P1 at (0, 1), P2 at (1, 0), P3 at (1, 1).
void SetRingPatchGeometry(Matrix4* gx, Matrix4* gy, Matrix4* gz, const PointRecord* p0, const PointRecord* p1,
                          const PointRecord* p2, const PointRecord* p3);
void SetRailPatchGeometry(Matrix4* gx, Matrix4* gy, Matrix4* gz, const PointRecord* p0, const PointRecord* p1,
                          const PointRecord* p2, const PointRecord* p3);
// Rail layout when the flag is set, ring layout otherwise; C = B x G x transposed B.
void ComputeHermitePatchMatrices(Matrix4* gx, Matrix4* gy, Matrix4* gz, const Matrix4* basis,
                                 const Matrix4* basisTransposed, Matrix4* scratch, Matrix4* cx, Matrix4* cy,
                                 Matrix4* cz, const PointRecord* p0, const PointRecord* p1, const PointRecord* p2,
                                 const PointRecord* p3, uint8_t rail);
void EvaluateHermitePatch(const Matrix4* cx, const Matrix4* cy, const Matrix4* cz, Vector4* u, Vector4* v,
                          float uValue, float vValue, float* x, float* y, float* z);
void ComputePatchDerivatives(const Matrix4* c, float u, float v, float* du, float* dv);
// Cross product of the u and v derivatives, turned into the view without zoom.
void ComputePatchNormal(const Matrix4* cx, const Matrix4* cy, const Matrix4* cz, float u, float v, float* nx,
                        float* ny, float* nz);

void EvaluateSegmentPoint(const PointRecord* a, const PointRecord* b, float t, float* x, float* y, float* z);

// End points and Hermite tangents of a circular arc of the given angle (radians) about
// the origin, symmetric about the x axis.
void ComputeArcHandles(float angle, float radius, float* startX, float* startTangentX, float* endTangentX,
                       float* endX, float* startY, float* startTangentY, float* endTangentY, float* endY);
// The least x and y and the greatest x and y in the view of a segment's end
// points and tangent handles, each within ±32767.
void ComputeSegmentScreenCorners(float x0, float x0Tangent, float x1Tangent, float x1, float y0, float y0Tangent,
                                 float y1Tangent, float y1, float z0, float z0Tangent, float z1Tangent, float z1,
                                 int32_t corners[4]);
// The same as a view rectangle (Windows work, in model/curve_screen_bounds.cpp).
void ComputeSegmentScreenBounds(float x0, float x0Tangent, float x1Tangent, float x1, float y0, float y0Tangent,
                                float y1Tangent, float y1, float z0, float z0Tangent, float z1Tangent, float z1,
                                tagRECT* rectangle);

// Lengths in the x-z plane; 0 when an argument is missing.
float MeasureSegmentLength(const DesignObject* object, const PointRecord* a, const PointRecord* b);
float MeasureOutlineLength(const DesignObject* object);
