// A wall side outline measured by filling it into the area mask.
#include <windows.h>

#include <cmath>

#include "base/area_mask.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/wall_sides.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

// Six x, y pairs fill the twelve integers of the vertices parameter, so the two sizes must change
// together.
constexpr int32_t kMostVertices = 6;

// Whole mask pixels toward zero around the mask's centre.
LONG MaskCoordinate(int32_t value, float scale)
{
    const double v = std::trunc(static_cast<double>(value) * scale + 0.5);
    // The range test keeps the cast to a 32-bit LONG defined and leaves room for the subtraction
    // after it.
    if (!std::isfinite(v) || v > 1.0e9 || v < -1.0e9)
        return 0;
    return static_cast<LONG>(v) - AreaMaskSize / 2;
}

} // namespace

float MeasureWallSideAreaByPixels(const int32_t vertices[12], uint8_t clearFirst, int32_t count,
                                  float spanX, float spanY)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings || !vertices || !(spanX > 0.0f) || !(spanY > 0.0f))
        return 0.0f;
    // The mask is shared and keeps earlier drawings. Without clearing, the measurement covers
    // those as well as this outline.
    if (clearFirst)
        ClearAreaMask();
    // One scale serves both axes so the outline keeps its proportions; the larger span fills the
    // mask. Spans of 400 and 200 take the full width and half the height.
    const float scale = static_cast<float>(AreaMaskSize) / (spanX > spanY ? spanX : spanY);
    // The outline holds six vertices; a larger count never reads past them.
    const int32_t n = count < 0 ? 0 : (count > kMostVertices ? kMostVertices : count);
    POINT corners[kMostVertices] = {};
    for (int32_t i = 0; i < n; ++i)
        corners[i] = {MaskCoordinate(vertices[2 * i], scale), MaskCoordinate(vertices[2 * i + 1], scale)};
    if (AreaMask.memoryDC && n > 0)
        Polygon(AreaMask.memoryDC, corners, n);
    // The fill comes back in square drawing units, hence the double conversion below. It is
    // measured even when no polygon was drawn, so an uncleared mask can still give an area.
    const float fill = MeasureAreaMaskFill(scale);
    if (!(fill > 0.0f))
        return 0.0f;
    const float squareInches =
        ConvertDrawingUnitsToLength(ConvertDrawingUnitsToLength(fill, settings), settings);
    if (SettingsShort(settings, kUnitSystemAt) == kUnitMetric)
        return ConvertInchesToMetres(ConvertInchesToMetres(squareInches));
    return squareInches / 144.0f;
}
