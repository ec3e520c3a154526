/*
 * Rounds points to multiples of the design's snap spacings and limits dragged points. Both snap
 * functions convert the two stored spacings to drawing units and give up on a zero spacing before
 * dividing by it. ClampDragPoint picks two axes by view kind, clamps them to the extents first and
 * applies the locked origin lines after that, so a fence has the last word.
 */
#include "model/grid_snap.h"

#include <algorithm>
#include <cmath>

#include "base/design_settings_record.h"
#include "model/design_object.h"
#include "model/units.h"

namespace {

// Toward zero into a signed 16-bit value; the edge for what lies beyond.
float Truncate16(float v)
{
    // Written as a negated comparison so that NaN lands here too and becomes 0; casting it to an
    // integer would be undefined.
    if (!(v > -32768.0f))
        return std::isnan(v) ? 0.0f : -32768.0f;
    if (!(v < 32767.0f))
        return 32767.0f;
    return static_cast<float>(static_cast<int16_t>(v));
}

// The point may not cross the origin line from the anchor's side.
void Fence(float anchor, float origin, float* value)
{
    // Sides are compared in whole units. With origin 10 and anchor 12, 10.4 truncates to 10 and
    // stays, while 9.8 truncates to 9 and becomes 10. An anchor on the line meets both tests, so a
    // move to either side is pulled back.
    const float a = Truncate16(anchor), o = Truncate16(origin), v = Truncate16(*value);
    if ((a >= o && v < o) || (a <= o && v > o))
        *value = origin;
}

} // namespace

bool SnapPointToGrid(const DesignSettings* settings, float* x, float* y, float* z)
{
    (void)y;
    if (!settings || !x || !z)
        return false;
    const float du = ConvertLengthToDrawingUnits(settings->snapSpacing[0], settings, 0);
    const float dv = ConvertLengthToDrawingUnits(settings->snapSpacing[1], settings, 0);
    // With a spacing of 12, 30.7 is cut to 30 and becomes 24; -5 becomes -12, because floor goes
    // down and not toward zero.
    if (du == 0.0f || dv == 0.0f)
        return false;
    *x = std::floor(Truncate16(*x) / du) * du;
    *z = std::floor(Truncate16(*z) / dv) * dv;
    return true;
}

bool SnapScreenPointToGrid(const DesignSettings* settings, float x, float y, float out[2])
{
    if (!settings || !out)
        return false;
    const float du = ConvertLengthToDrawingUnits(settings->snapSpacing[0], settings, 1);
    const float dv = ConvertLengthToDrawingUnits(settings->snapSpacing[1], settings, 1);
    if (du == 0.0f || dv == 0.0f)
        return false;
    // The added half makes floor pick the nearest multiple: with spacing 8, 13 gives floor(2.125)
    // = 2 and so 16. A tie such as 12 goes up.
    out[0] = std::floor(x / du + 0.5f) * du;
    out[1] = std::floor(y / dv + 0.5f) * dv;
    return true;
}

void ClampDragPoint(const DesignSettings* settings, const Vector3& anchor, Vector3* point)
{
    if (!settings || !point)
        return;
    // The extents in their stored order: y minimum, x minimum, y maximum, x maximum.
    const float e1 = settings->extentTop, e2 = settings->extentLeft;
    const float e3 = settings->extentBottom, e4 = settings->extentRight;
    auto into = [](float* v, float low, float high) {
        if (*v < low)
            *v = low;
        if (*v > high)
            *v = high;
    };
    const Vector3& o = settings->referencePlane;
    // Lock bytes for y, z and x.
    const bool lockY = settings->toolPointFlag != 0, lockZ = settings->toolFlag25 != 0;
    const bool lockX = settings->toolFlag26 != 0;
    switch (settings->viewKind) {
    case 2:
        into(&point->x, e2, e4);
        into(&point->z, e1, e3);
        if (lockX)
            Fence(anchor.x, o.x, &point->x);
        if (lockZ)
            Fence(anchor.z, o.z, &point->z);
        break;
    case 1:
        into(&point->x, e2, e4);
        // y gets a lower limit but no upper one.
        point->y = std::max(point->y, e1);
        if (lockX)
            Fence(anchor.x, o.x, &point->x);
        if (lockY)
            Fence(anchor.y, o.y, &point->y);
        break;
    case 3:
        into(&point->z, e1, e3);
        point->y = std::max(point->y, e1);
        if (lockZ)
            Fence(anchor.z, o.z, &point->z);
        if (lockY)
            Fence(anchor.y, o.y, &point->y);
        break;
    default:
        break;
    }
}
