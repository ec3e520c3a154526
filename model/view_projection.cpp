/*
 * Carries model points into the rotated view and back, and keeps the plane the current view kind
 * works on. A forward pass zooms the point, subtracts the origin, turns by heading, tilts, then
 * may divide by perspective; going back takes the steps in opposite order. SetUpViewCamera turns
 * angles into sines and cosines and derives PicturePlane, while ProjectSegmentToView and
 * ComputeDepthOnPlane read the cached values. Those start at zero, which collapses every rotated
 * point to zero until they are filled.
 */
#include "model/view_projection.h"

#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/drawing_units.h"

float ViewTilt = 90.0f;
float ViewHeading = 0.0f;
// Looking straight down, smaller y is nearer the eye, so this start lies 96 above the ground: a
// ground point at y = 0 becomes 0 - (-96) = 96 and ends at depth -96.
Vector3 ViewOrigin = {0.0f, -96.0f, 0.0f};
uint8_t PerspectiveOn = 0;
float PerspectiveDistance = 600.0f;
float PerspectiveScale = 6.0f;
float ViewCosTilt = 0.0f;
float ViewSinTilt = 0.0f;
float ViewCosHeading = 0.0f;
float ViewSinHeading = 0.0f;
PlaneEquation PicturePlane = {1.0f, 1.0f, 1.0f, 1.0f};

namespace {


// The level of the view kind's plane in the reference-plane position.
float ReferenceLevel(const DesignSettings* settings)
{
    const Vector3& reference = settings->referencePlane;
    switch (settings->viewKind) {
    case 1: return reference.z;
    case 2: return reference.y;
    case 3: return reference.x;
    default: return 0.0f;
    }
}

// Three points spanning the view kind's plane at a level inside the design extents,
// zoomed; the fixed ±100 points of the ground plane for any other kind.
void ReferenceTriangle(const DesignSettings* settings, float level, Vector3 points[3])
{
    // Three corners of the extents rectangle are used, so they span a plane only when its width
    // and height are both nonzero. For kind 3 the left and right extents run along z.
    const float top = ApplyZoom(settings->extentTop);
    const float left = ApplyZoom(settings->extentLeft);
    const float bottom = ApplyZoom(settings->extentBottom);
    const float right = ApplyZoom(settings->extentRight);
    const float l = ApplyZoom(level);
    switch (settings->viewKind) {
    case 1:
        points[0] = {left, top, l};
        points[1] = {right, top, l};
        points[2] = {right, bottom, l};
        return;
    case 2:
        points[0] = {left, l, top};
        points[1] = {right, l, top};
        points[2] = {right, l, bottom};
        return;
    case 3:
        points[0] = {l, top, left};
        points[1] = {l, top, right};
        points[2] = {l, bottom, right};
        return;
    default:
        points[0] = {-100.0f, 0.0f, -100.0f};
        points[1] = {100.0f, 0.0f, -100.0f};
        points[2] = {100.0f, 0.0f, 100.0f};
        return;
    }
}

// The plane through three reference points carried into the view.
PlaneEquation ViewPlaneOf(Vector3 points[3], float cosTilt, float sinTilt, float cosHeading, float sinHeading,
                          uint8_t perspective)
{
    // The points arrive zoomed from ReferenceTriangle, hence ApplyViewRotation rather than
    // RotateIntoView, and are overwritten in place. The perspective divides z as well as x and y,
    // so it maps planes to planes and three moved points still describe the whole plane.
    for (int i = 0; i < 3; ++i) {
        Vector3& p = points[i];
        ApplyViewRotation(&p.x, &p.y, &p.z, cosTilt, sinTilt, cosHeading, sinHeading, ViewOrigin.x, ViewOrigin.y,
                          ViewOrigin.z);
        if (perspective)
            ApplyPerspective(&p.x, &p.y, &p.z, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
    }
    PlaneEquation plane{};
    ComputePlaneFromPoints(points[0].x, points[0].y, points[0].z, points[1].x, points[1].y, points[1].z,
                           points[2].x, points[2].y, points[2].z, &plane.a, &plane.b, &plane.c, &plane.d);
    return plane;
}

} // namespace

void ApplyViewRotation(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                       float sinHeading, float originX, float originY, float originZ)
{
    if (!x || !y || !z)
        return;
    if (PerspectiveOn) {
        *x *= PerspectiveScale;
        *y *= PerspectiveScale;
        *z *= PerspectiveScale;
        originX *= PerspectiveScale;
        originY *= PerspectiveScale;
        originZ *= PerspectiveScale;
    }
    *x -= originX;
    *y -= originY;
    *z -= originZ;
    // Heading turns about y first, then tilt turns the result about x. At heading 0 and tilt 90
    // this gives (x, z, -y): model z runs down the screen and -y becomes the depth.
    const float turnedX = cosHeading * *x - sinHeading * *z;
    const float m = sinHeading * *x + cosHeading * *z;
    const float tiltedY = cosTilt * *y + sinTilt * m;
    const float tiltedZ = -sinTilt * *y + cosTilt * m;
    *x = turnedX;
    *y = tiltedY;
    *z = tiltedZ;
}

void RotateIntoView(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                    float sinHeading, float originX, float originY, float originZ, uint8_t zoomFirst)
{
    if (!x || !y || !z)
        return;
    // ViewOrigin is held zoomed, so only the point is multiplied here; a point that is already
    // zoomed must come with the flag at 0.
    if (zoomFirst) {
        *x = ApplyZoom(*x);
        *y = ApplyZoom(*y);
        *z = ApplyZoom(*z);
    }
    ApplyViewRotation(x, y, z, cosTilt, sinTilt, cosHeading, sinHeading, originX, originY, originZ);
}

void RotateFromView(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                    float sinHeading, float originX, float originY, float originZ)
{
    if (!x || !y || !z)
        return;
    // Undoes the tilt first and the heading second, each with the transposed matrix, which is the
    // inverse only while sine and cosine belong to the same angle.
    const float m = cosTilt * *z + sinTilt * *y;
    const float untiltedY = -sinTilt * *z + cosTilt * *y;
    const float untunedX = sinHeading * m + cosHeading * *x;
    const float untunedZ = cosHeading * m - sinHeading * *x;
    *x = untunedX;
    *y = untiltedY;
    *z = untunedZ;
    // The origin was subtracted after scaling, so the division has to come before the unscaled
    // origin is added back.
    if (PerspectiveOn) {
        *x /= PerspectiveScale;
        *y /= PerspectiveScale;
        *z /= PerspectiveScale;
    }
    *x += originX;
    *y += originY;
    *z += originZ;
}

void ProjectSegmentToView(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2, uint8_t perspective)
{
    if (!x1 || !y1 || !z1 || !x2 || !y2 || !z2)
        return;
    RotateIntoView(x1, y1, z1, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    RotateIntoView(x2, y2, z2, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                   ViewOrigin.y, ViewOrigin.z, 1);
    ViewSegmentHook(x1, y1, z1, x2, y2, z2);
    if (perspective) {
        ApplyPerspective(x1, y1, z1, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
        ApplyPerspective(x2, y2, z2, PerspectiveDistance, 0.0f, 0.0f, 0.0f);
    }
    ViewSegmentHook(x1, y1, z1, x2, y2, z2);
}

void ApplyPerspective(float* x, float* y, float* z, float distance, float offsetX, float offsetY, float offsetZ)
{
    if (!x || !y || !z)
        return;
    *x += offsetX;
    *y += offsetY;
    *z += offsetZ;
    // Depth grows toward the eye: with distance 600, z = 300 gives w = 0.5 and doubles x and y,
    // while z = -600 gives w = 2 and halves them. At z = 600 w would be zero, so a small value
    // takes its place.
    float w = 1.0f - *z / distance;
    if (w == 0.0f)
        w = 0.0001f;
    *x /= w;
    *y /= w;
    *z /= w;
}

void RemovePerspective(float* x, float* y, float* z, float distance, float offsetX, float offsetY, float offsetZ)
{
    if (!x || !y || !z)
        return;
    // Solves the forward divide for the old depth: with distance 600, a divided depth of 600 gives
    // 600 / 1200 = 0.5 and so returns 300.
    float divisor = distance + *z;
    // The mirror of the forward divide's guard.
    if (divisor == 0.0f)
        divisor = 0.0001f;
    const float s = distance / divisor;
    *x = *x * s - offsetX;
    *y = *y * s - offsetY;
    *z = *z * s - offsetZ;
}

void SetUpViewCamera(float tilt, float heading, float* cosTilt, float* sinTilt, float* cosHeading,
                     float* sinHeading, uint8_t perspective)
{
    if (!cosTilt || !sinTilt || !cosHeading || !sinHeading)
        return;
    const float tiltRadians = tilt * kRadiansPerDegreeFloat;
    const float headingRadians = heading * kRadiansPerDegreeFloat;
    *cosTilt = Cosine(tiltRadians);
    *sinTilt = Sine(tiltRadians);
    *cosHeading = Cosine(headingRadians);
    *sinHeading = Sine(headingRadians);
    // The sines and cosines are already written here, so without a document only PicturePlane
    // stays as it was.
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return;
    Vector3 points[3];
    ReferenceTriangle(settings, ReferenceLevel(settings), points);
    PicturePlane = ViewPlaneOf(points, *cosTilt, *sinTilt, *cosHeading, *sinHeading, perspective);
}

float ComputeDepthOnPlane(float x, float y, float level)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return 0.0f;
    Vector3 points[3];
    ReferenceTriangle(settings, level, points);
    // With perspective on, (x, y) and the returned depth are in divided coordinates, so
    // RemovePerspective has to come before RotateFromView on the way back to the model.
    const PlaneEquation plane =
        ViewPlaneOf(points, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, PerspectiveOn);
    return ComputePlaneDepth(x, y, plane.a, plane.b, plane.c, plane.d);
}
