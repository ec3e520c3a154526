/*
 * Evaluates cubic Hermite segments and bicubic patches, and measures outlines. For a patch,
 * ComputeHermitePatchMatrices arranges four points as geometry matrices and multiplies them by
 * basis matrices that the caller must have set; EvaluateHermitePatch and the derivative and normal
 * functions then work from the resulting coefficients. Segments are handled one coordinate at a
 * time through SegmentCubic. Normals and screen corners depend on the current view globals, so
 * they go stale when the view changes. PatchWorkMatrices is shared, so one patch must be finished
 * before the next is computed.
 */
#include "model/curve_math.h"

#include <algorithm>
#include <cmath>

#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/view_projection.h"

PatchMatrices PatchWorkMatrices = {};

namespace {

constexpr int32_t kDefaultCurveSteps = 10;

void SetRows(Matrix4* g, const float rows[4][4])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g->m[r][c] = rows[r][c];
}

// One coordinate of a patch's geometry matrix; `pick` chooses x, y or z of a vector.
template <typename Pick>
void FillRingGeometry(Matrix4* g, const PointRecord* p0, const PointRecord* p1, const PointRecord* p2,
                      const PointRecord* p3, Pick pick)
{
    // Positions fill the upper left quarter, tangents along v the upper right and tangents along u
    // the lower left; the mixed derivatives are 0. The ring runs p0, p1, p3, p2, so the sides p2
    // to p3 and p0 to p2 are crossed against its direction. Their tangents are negated, and
    // incoming and outgoing change places.
    const float rows[4][4] = {
        {pick(p0->position), pick(p1->position), pick(p0->outgoing), pick(p1->incoming)},
        {pick(p2->position), pick(p3->position), -pick(p2->incoming), -pick(p3->outgoing)},
        {-pick(p0->incoming), pick(p1->outgoing), 0.0f, 0.0f},
        {-pick(p2->outgoing), pick(p3->incoming), 0.0f, 0.0f},
    };
    SetRows(g, rows);
}

template <typename Pick>
void FillRailGeometry(Matrix4* g, const PointRecord* p0, const PointRecord* p1, const PointRecord* p2,
                      const PointRecord* p3, Pick pick)
{
    // Here p0 to p2 and p1 to p3 are segments of two separate curves, both followed in their own
    // direction along u, so no sign changes. The tangents across, from one curve to the other,
    // come from `fourth`.
    const float rows[4][4] = {
        {pick(p0->position), pick(p1->position), pick(p0->fourth), pick(p1->fourth)},
        {pick(p2->position), pick(p3->position), pick(p2->fourth), pick(p3->fourth)},
        {pick(p0->outgoing), pick(p1->outgoing), 0.0f, 0.0f},
        {pick(p2->incoming), pick(p3->incoming), 0.0f, 0.0f},
    };
    SetRows(g, rows);
}

float PickX(const Vector3& v) { return v.x; }
float PickY(const Vector3& v) { return v.y; }
float PickZ(const Vector3& v) { return v.z; }

// U x C x V for given row and column vectors.
float EvaluatePatchProduct(const Vector4* u, const Matrix4* c, const Vector4* v)
{
    Vector4 row{};
    MultiplyRowVector4(u, c, &row);
    return DotProduct4(&row, v);
}

// Cubic coefficients of one coordinate of the segment from a to b.
struct Cubic {
    float a, b, c, d;
    float At(float t) const { return EvaluateCubic(a, b, c, d, t, t * t, t * t * t); }
};

// t0 and t1 are the tangents at the ends p0 and p1, not parameter values.
Cubic SegmentCubic(float p0, float t0, float p1, float t1)
{
    Cubic cubic{};
    ComputeHermiteCoefficients(p0, t0, p1, t1, &cubic.a, &cubic.b, &cubic.c, &cubic.d);
    return cubic;
}

int16_t ClampRound16(float v)
{
    // Clamping comes before the conversion, since a value far off the screen would not fit 16
    // bits.
    return static_cast<int16_t>(RoundHalfUp(std::clamp(v, -32767.0f, 32767.0f)));
}

// MeasureOutlineLength returns 0 for kinds not listed here.
bool IsMeasuredOutlineKind(int16_t kind)
{
    switch (kind) {
    case KindWall:
    case KindPropertyLine:
    case KindPathway:
    case KindEdging:
    case KindFence:
    case KindFillRegion:
    case KindFillRegion2:
    case KindStaircase:
    case KindRailing:
        return true;
    default:
        return false;
    }
}

} // namespace

int32_t CurveStepCount()
{
    if (!CurrentDocument || !CurrentDocument->settings)
        return kDefaultCurveSteps;
    return std::clamp<int32_t>(CurrentDocument->settings->curveSteps, 1, kMostCurveSteps);
}

void SetHermiteBasis(Matrix4* basis)
{
    if (!basis)
        return;
    // Rows go from the cube down to the constant, matching SetPowerVectors; columns are start
    // value, end value, start tangent, end tangent.
    const float rows[4][4] = {{2, -2, 1, 1}, {-3, 3, -2, -1}, {0, 0, 1, 0}, {1, 0, 0, 0}};
    SetRows(basis, rows);
}

void SetHermiteBasisTransposed(Matrix4* basis)
{
    if (!basis)
        return;
    // Written out by hand, so it must be changed together with SetHermiteBasis.
    const float rows[4][4] = {{2, -3, 0, 1}, {-2, 3, 0, 0}, {1, -2, 1, 0}, {1, -1, 0, 0}};
    SetRows(basis, rows);
}

void MultiplyMatrix4(const Matrix4* a, const Matrix4* b, Matrix4* c)
{
    if (!a || !b || !c)
        return;
    // Collected in a local matrix, so c may be the same matrix as a or b.
    Matrix4 product{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a->m[i][k] * b->m[k][j];
            product.m[i][j] = sum;
        }
    *c = product;
}

void MultiplyRowVector4(const Vector4* vector, const Matrix4* matrix, Vector4* result)
{
    if (!vector || !matrix || !result)
        return;
    // A local result lets the output overwrite the input vector.
    Vector4 product{};
    for (int i = 0; i < 4; ++i) {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k)
            sum += vector->v[k] * matrix->m[k][i];
        product.v[i] = sum;
    }
    *result = product;
}

float DotProduct4(const Vector4* a, const Vector4* b)
{
    if (!a || !b)
        return 0.0f;
    float sum = 0.0f;
    for (int k = 0; k < 4; ++k)
        sum += a->v[k] * b->v[k];
    return sum;
}

void SetPowerVectors(Vector4* u, Vector4* v, float uValue, float vValue)
{
    if (!u || !v)
        return;
    *u = {{uValue * uValue * uValue, uValue * uValue, uValue, 1.0f}};
    *v = {{vValue * vValue * vValue, vValue * vValue, vValue, 1.0f}};
}

void SetRingPatchGeometry(Matrix4* gx, Matrix4* gy, Matrix4* gz, const PointRecord* p0, const PointRecord* p1,
                          const PointRecord* p2, const PointRecord* p3)
{
    if (!gx || !gy || !gz || !p0 || !p1 || !p2 || !p3)
        return;
    FillRingGeometry(gx, p0, p1, p2, p3, PickX);
    FillRingGeometry(gy, p0, p1, p2, p3, PickY);
    FillRingGeometry(gz, p0, p1, p2, p3, PickZ);
}

void SetRailPatchGeometry(Matrix4* gx, Matrix4* gy, Matrix4* gz, const PointRecord* p0, const PointRecord* p1,
                          const PointRecord* p2, const PointRecord* p3)
{
    if (!gx || !gy || !gz || !p0 || !p1 || !p2 || !p3)
        return;
    FillRailGeometry(gx, p0, p1, p2, p3, PickX);
    FillRailGeometry(gy, p0, p1, p2, p3, PickY);
    FillRailGeometry(gz, p0, p1, p2, p3, PickZ);
}

void ComputeHermitePatchMatrices(Matrix4* gx, Matrix4* gy, Matrix4* gz, const Matrix4* basis,
                                 const Matrix4* basisTransposed, Matrix4* scratch, Matrix4* cx, Matrix4* cy,
                                 Matrix4* cz, const PointRecord* p0, const PointRecord* p1, const PointRecord* p2,
                                 const PointRecord* p3, uint8_t rail)
{
    if (!gx || !gy || !gz || !basis || !basisTransposed || !scratch || !cx || !cy || !cz || !p0 || !p1 || !p2 ||
        !p3)
        return;
    if (rail)
        SetRailPatchGeometry(gx, gy, gz, p0, p1, p2, p3);
    else
        SetRingPatchGeometry(gx, gy, gz, p0, p1, p2, p3);
    const Matrix4* geometry[3] = {gx, gy, gz};
    Matrix4* coefficients[3] = {cx, cy, cz};
    for (int i = 0; i < 3; ++i) {
        // scratch is overwritten for each coordinate, so it must not be one of the basis or
        // geometry matrices.
        MultiplyMatrix4(basis, geometry[i], scratch);
        MultiplyMatrix4(scratch, basisTransposed, coefficients[i]);
    }
}

void EvaluateHermitePatch(const Matrix4* cx, const Matrix4* cy, const Matrix4* cz, Vector4* u, Vector4* v,
                          float uValue, float vValue, float* x, float* y, float* z)
{
    if (!cx || !cy || !cz || !u || !v || !x || !y || !z)
        return;
    // The caller's u and v are only work space and are overwritten on each call.
    SetPowerVectors(u, v, uValue, vValue);
    *x = EvaluatePatchProduct(u, cx, v);
    *y = EvaluatePatchProduct(u, cy, v);
    *z = EvaluatePatchProduct(u, cz, v);
}

void ComputePatchDerivatives(const Matrix4* c, float u, float v, float* du, float* dv)
{
    if (!c || !du || !dv)
        return;
    Vector4 powersU{}, powersV{};
    SetPowerVectors(&powersU, &powersV, u, v);
    // Derivatives of the cube, square, linear and constant terms, in the order of SetPowerVectors:
    // u = 0.5 gives 0.75, 1, 1, 0. Using a slope vector on one side and plain powers on the other
    // gives the partial derivative.
    const Vector4 slopeU{{3.0f * u * u, 2.0f * u, 1.0f, 0.0f}};
    const Vector4 slopeV{{3.0f * v * v, 2.0f * v, 1.0f, 0.0f}};
    *du = EvaluatePatchProduct(&slopeU, c, &powersV);
    *dv = EvaluatePatchProduct(&powersU, c, &slopeV);
}

void ComputePatchNormal(const Matrix4* cx, const Matrix4* cy, const Matrix4* cz, float u, float v, float* nx,
                        float* ny, float* nz)
{
    if (!cx || !cy || !cz || !nx || !ny || !nz)
        return;
    // Just inside the corner, where the derivatives do not vanish.
    u += 0.01f;
    v += 0.01f;
    float dux = 0, dvx = 0, duy = 0, dvy = 0, duz = 0, dvz = 0;
    ComputePatchDerivatives(cx, u, v, &dux, &dvx);
    ComputePatchDerivatives(cy, u, v, &duy, &dvy);
    ComputePatchDerivatives(cz, u, v, &duz, &dvz);
    *nx = duy * dvz - duz * dvy;
    *ny = duz * dvx - dux * dvz;
    *nz = dux * dvy - duy * dvx;
    // Nothing here scales the normal to length 1; a caller that needs a unit vector has to divide
    // by the length.
    RotateIntoView(nx, ny, nz, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 0);
}

void EvaluateSegmentPoint(const PointRecord* a, const PointRecord* b, float t, float* x, float* y, float* z)
{
    // z may be null for a curve in the plane, x and y may not. With zero tangents the path is
    // straight but unevenly paced: t = 0.25 lies only 0.15625 of the way from a to b.
    if (!a || !b || !x || !y)
        return;
    *x = SegmentCubic(a->position.x, a->outgoing.x, b->position.x, b->incoming.x).At(t);
    *y = SegmentCubic(a->position.y, a->outgoing.y, b->position.y, b->incoming.y).At(t);
    if (z)
        *z = SegmentCubic(a->position.z, a->outgoing.z, b->position.z, b->incoming.z).At(t);
}

void ComputeArcHandles(float angle, float radius, float* startX, float* startTangentX, float* endTangentX,
                       float* endX, float* startY, float* startTangentY, float* endTangentY, float* endY)
{
    if (!startX || !startTangentX || !endTangentX || !endX || !startY || !startTangentY || !endTangentY || !endY)
        return;
    // The arc reaches half the angle to either side of the x axis, so both ends share one x and
    // have opposite y.
    const float half = angle / 2.0f;
    const float cosHalf = Cosine(half);
    const float sinHalf = Sine(half);
    *startX = radius * cosHalf;
    *startY = -radius * sinHalf;
    *endX = radius * cosHalf;
    *endY = radius * sinHalf;
    // This length puts the curve's midpoint exactly on the circle. For a quarter circle of radius
    // 100 the ends have x = 70.71 and the handle is 117.16; at t = 0.5 the two tangents add 2 x
    // 117.16 / 8 = 29.29, which makes 100.
    const float handle = 4.0f * radius * (1.0f - cosHalf);
    // Dividing by the tangent of the half angle sets the tangent at right angles to the radius at
    // each end.
    const float tanHalf = static_cast<float>(std::tan(static_cast<double>(half)));
    // An empty arc is a point: its tangents are zero, not 0 / 0.
    const float across = tanHalf != 0.0f ? handle / tanHalf : 0.0f;
    *startTangentX = handle;
    *startTangentY = across;
    *endTangentX = -handle;
    *endTangentY = across;
}

void ComputeSegmentScreenCorners(float x0, float x0Tangent, float x1Tangent, float x1, float y0, float y0Tangent,
                                 float y1Tangent, float y1, float z0, float z0Tangent, float z1Tangent, float z1,
                                 int32_t corners[4])
{
    // The end tangent points onwards along the curve, so its handle is found by going back from
    // the end point. A cubic's Bezier control points lie a third of the way along these handles,
    // so without perspective the box round all four points encloses the curve, though often
    // loosely.
    Vector3 points[4] = {
        {x0, y0, z0},
        {x0 + x0Tangent, y0 + y0Tangent, z0 + z0Tangent},
        {x1 - x1Tangent, y1 - y1Tangent, z1 - z1Tangent},
        {x1, y1, z1},
    };
    float least[2] = {0, 0}, greatest[2] = {0, 0};
    for (int i = 0; i < 4; ++i) {
        Vector3& p = points[i];
        RotateIntoView(&p.x, &p.y, &p.z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                       ViewOrigin.y, ViewOrigin.z, 1);
        if (PerspectiveOn)
            ApplyPerspective(&p.x, &p.y, &p.z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
        // The first point seeds both limits; otherwise the initial zeros would pull the box
        // towards the view's origin.
        if (i == 0 || p.x < least[0])
            least[0] = p.x;
        if (i == 0 || p.y < least[1])
            least[1] = p.y;
        if (i == 0 || p.x > greatest[0])
            greatest[0] = p.x;
        if (i == 0 || p.y > greatest[1])
            greatest[1] = p.y;
    }
    corners[0] = ClampRound16(least[0]);
    corners[1] = ClampRound16(least[1]);
    corners[2] = ClampRound16(greatest[0]);
    corners[3] = ClampRound16(greatest[1]);
}

float MeasureSegmentLength(const DesignObject* object, const PointRecord* a, const PointRecord* b)
{
    if (!object || !a || !b)
        return 0.0f;
    const Vector3& out = a->outgoing;
    const Vector3& in = b->incoming;
    // Without tangents the segment is straight, and one distance replaces the sampling. Heights do
    // not count towards the length, yet a tangent with only a y part still takes the sampled path.
    if (out.x == 0.0f && out.y == 0.0f && out.z == 0.0f && in.x == 0.0f && in.y == 0.0f && in.z == 0.0f)
        return ComputeDistance2D(a->position.x, a->position.z, b->position.x, b->position.z);
    const Cubic cx = SegmentCubic(a->position.x, out.x, b->position.x, in.x);
    const Cubic cz = SegmentCubic(a->position.z, out.z, b->position.z, in.z);
    // Adding up chords makes a curved segment come out slightly short, less so with more steps.
    // The count is at least 1, so the division for t is sound.
    const int32_t steps = CurveStepCount();
    float length = 0.0f;
    float previousX = 0.0f, previousZ = 0.0f;
    // steps pieces from t = 0 to t = 1 exactly.
    for (int32_t i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float x = cx.At(t);
        const float z = cz.At(t);
        // The first sample only sets the starting point.
        if (i > 0)
            length += ComputeDistance2D(previousX, previousZ, x, z);
        previousX = x;
        previousZ = z;
    }
    return length;
}

float MeasureOutlineLength(const DesignObject* object)
{
    // Outlines with more than one ring, or with none, measure 0, as do objects without points.
    if (!object || !IsMeasuredOutlineKind(object->kind) || object->ringCount != 1 || !object->firstPoint)
        return 0.0f;
    float length = 0.0f;
    const PointRecord* point = object->firstPoint;
    // The loop leaves point on the last point, from which the closing segment starts.
    for (; point->next; point = point->next)
        length += MeasureSegmentLength(object, point, point->next);
    // A single point has no closing segment. A closed 100 x 50 rectangle of four points gets 250
    // from the loop when it starts along a long side, and the last 50 here.
    if (object->closed && point != object->firstPoint)
        length += MeasureSegmentLength(object, point, object->firstPoint);
    return length;
}
