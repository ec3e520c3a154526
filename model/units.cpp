/*
 * Converts lengths between drawing units and the design's length unit, and multiplies or divides
 * coordinates by the view zoom. The two length conversions take the drawing scale from the
 * settings passed in, but the zoom helpers read the current document's settings, so a zoomed
 * conversion can draw on two different records. The rectangle and point helpers apply the scalar
 * ones to each value in place.
 */
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "model/design_object.h"
#include "model/document_record.h"

namespace {

// The zoom of the current document, or null when there is none to apply.
const DesignSettings* ZoomSettings()
{
    return CurrentDocument ? CurrentDocument->settings : nullptr;
}

// A zoom of 0 from a damaged design divides by its default instead.
float ZoomDivisor(float zoom) { return zoom != 0.0f ? zoom : kDefaultZoom; }

float DrawingScaleDivisor(const DesignSettings* settings)
{
    return settings->drawingScale != 0.0f ? settings->drawingScale : kDefaultDrawingScale;
}

} // namespace

float ConvertDrawingUnitsToLength(float value, const DesignSettings* settings, uint8_t zoom)
{
    if (!settings)
        return value;
    // Dividing by units per inch gives inches on the drawing; the drawing scale then makes them
    // real inches, which the last step turns into the length unit.
    float length = ConvertInchesToLengthUnit(value / kDrawingUnitsPerInch * settings->drawingScale, settings);
    if (zoom)
        length = ApplyZoom(length);
    return length;
}

float ConvertLengthToDrawingUnits(float value, const DesignSettings* settings, uint8_t zoom)
{
    if (!settings)
        return value;
    // Runs the opposite conversion's steps backwards; the scale is a divisor here, so a stored 0
    // is replaced by the default.
    float units = ConvertLengthUnitToInches(value, settings) / DrawingScaleDivisor(settings) * kDrawingUnitsPerInch;
    if (zoom)
        units = ApplyZoom(units);
    return units;
}

float ApplyZoom(float value)
{
    const DesignSettings* settings = ZoomSettings();
    if (!settings || settings->zoom == 1.0f)
        return value;
    return value * settings->zoom;
}

float RemoveZoom(float value)
{
    const DesignSettings* settings = ZoomSettings();
    if (!settings || settings->zoom == 1.0f)
        return value;
    return value / ZoomDivisor(settings->zoom);
}

int32_t ApplyZoomRounded(int32_t value)
{
    const DesignSettings* settings = ZoomSettings();
    // Returning early at zoom 1 also keeps large integers exact, since the product below is a
    // float and holds whole numbers exactly only up to 2^24.
    if (!settings || settings->zoom == 1.0f)
        return value;
    return RoundHalfUp(static_cast<double>(value * settings->zoom));
}

int32_t RemoveZoomRounded(int32_t value)
{
    const DesignSettings* settings = ZoomSettings();
    if (!settings || settings->zoom == 1.0f)
        return value;
    // Rounding makes this an inexact inverse of ApplyZoomRounded: at zoom 0.5, 5 becomes 3 and
    // comes back as 6.
    return RoundHalfUp(static_cast<double>(value / ZoomDivisor(settings->zoom)));
}

void ApplyZoomToRect(float* top, float* left, float* bottom, float* right)
{
    for (float* v : {top, left, bottom, right})
        if (v)
            *v = ApplyZoom(*v);
}

void RemoveZoomFromRect(float* top, float* left, float* bottom, float* right)
{
    for (float* v : {top, left, bottom, right})
        if (v)
            *v = RemoveZoom(*v);
}

void ApplyZoomToIntRect(int32_t* top, int32_t* left, int32_t* bottom, int32_t* right)
{
    for (int32_t* v : {top, left, bottom, right})
        if (v)
            *v = ApplyZoomRounded(*v);
}

void ApplyZoomToRect16(int16_t* top, int16_t* left, int16_t* bottom, int16_t* right)
{
    for (int16_t* v : {top, left, bottom, right})
        if (v)
            *v = CutTo16(ApplyZoomRounded(*v));
}

void ApplyZoomToPoint(PointRecord* point)
{
    if (!point)
        return;
    point->position.x = ApplyZoom(point->position.x);
    point->position.y = ApplyZoom(point->position.y);
    // Only x and y are scaled, for the tangents as for the position; z keeps its value.
    for (Vector3* tangent : {&point->incoming, &point->outgoing}) {
        if (tangent->x != 0.0f)
            tangent->x = ApplyZoom(tangent->x);
        if (tangent->y != 0.0f)
            tangent->y = ApplyZoom(tangent->y);
    }
}

bool LimitZoomToExtents(DesignSettings* settings)
{
    if (!settings)
        return false;
    float larger = std::max(settings->extentRight - settings->extentLeft, settings->extentBottom - settings->extentTop);
    // Flat or inverted extents measure as the default 4800.
    if (larger <= 0.0f)
        larger = 4800.0f;
    // Keeps the larger extent times the zoom within 32000, in whole zoom steps: an extent of 5000
    // gives 6.4, floored to 6.
    float cap = std::floor(32000.0f / larger);
    // Extents beyond 32000 would floor the cap to 0: keep the exact quotient.
    if (cap < 1.0f)
        cap = 32000.0f / larger;
    // The zoom is only ever lowered, and true tells the caller that it changed.
    if (settings->zoom > cap) {
        settings->zoom = cap;
        return true;
    }
    return false;
}
