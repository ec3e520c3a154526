/*
 * Computes how many gallons a pool holds and, for that, tests whether a point lies within an
 * element's outline. Areas are brought to square feet and depths to feet first, so one gallon
 * factor serves both unit systems. With a depth element the depth is the average of its points
 * that fall inside the shell; without one the shell's own height and its cut-outs decide.
 */
#include "estimator/builders/pool_volume.h"

#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/outline_vertex.h"
#include "base/point_in_polygon.h"
#include "estimator/assembly/curve_flattening.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"

#include <cmath>
#include <vector>

namespace {


// The plan area in square feet whatever the design's units.
float SquareFeetOf(const DesignElement* element)
{
    // The measured area follows the estimate's unit setting, so it is converted only for metric.
    // CurrentEstimate and its settings must be set; ComputePoolVolume checks them before calling.
    const float area = MeasurePolygonArea(element);
    if (SettingsShort(CurrentEstimate->settings, kUnitSystemAt) == kUnitMetric)
        return SquareMetresToSquareFeet(area);
    return area;
}

} // namespace

bool IsPointInElementPlan(float x, float y, const DesignElement* element)
{
    if (!element)
        return false;
    // Flattening changes the element it is given, so it works on a copy that this function owns
    // and must free.
    DesignElement* copy = CopyDesignElement(element, nullptr, nullptr, 0.0f, 0.0f, 0, 5006);
    if (!copy)
        return false;
    FlattenElementCurves(copy);
    // The even-odd test needs no particular winding. The array holds exactly
    // the points walked, whatever the stored count says.
    std::vector<OutlineVertex> vertices;
    // The bounds start inside out, so the first point sets both ends of each axis.
    float minX = kEmptyBound, minY = kEmptyBound, maxX = -kEmptyBound, maxY = -kEmptyBound;
    for (const ElementPoint* p = copy->firstPoint; p; p = p->next) {
        OutlineVertex v{};
        v.x = p->position.x;
        // Plan coordinates are x and z; the element's y is its height.
        v.y = p->position.z;
        vertices.push_back(v);
        minX = std::fmin(minX, v.x);
        maxX = std::fmax(maxX, v.x);
        minY = std::fmin(minY, v.y);
        maxY = std::fmax(maxY, v.y);
    }
    // The vertices already hold the coordinates, so the copy can go before any of the returns
    // below.
    FreeDesignElement(copy);
    // The box rejects far points cheaply and also keeps an empty outline away from the polygon
    // test. A point exactly on the box edge still goes on to that test.
    if (vertices.empty() || x < minX || x > maxX || y < minY || y > maxY)
        return false;
    return IsPointInPolygon(x, y, vertices.data(), static_cast<int32_t>(vertices.size())) != 0;
}

float ComputePoolVolume(const DesignElement* pool, const DesignElement* shell, const DesignElement* depth)
{
    if (!CurrentEstimate || !CurrentEstimate->settings || !pool || !shell)
        return 0.0f;
    const EstimateSettings* settings = CurrentEstimate->settings;
    const float area = SquareFeetOf(shell);
    if (depth) {
        float sum = 0.0f;
        int32_t count = 0;
        for (const ElementPoint* p = depth->firstPoint; p; p = p->next) {
            // Every call copies and flattens the shell again, so the cost grows with the points of
            // both elements.
            if (!IsPointInElementPlan(p->position.x, p->position.z, shell))
                continue;
            // The point's height is relative to the shell's offset, in inches after conversion. A
            // sum of exactly 0 is left out of both total and count, so it does not pull the
            // average down.
            const float d = shell->offsetDefault + ConvertDrawingUnitsToLength(p->position.y, settings);
            if (d == 0.0f)
                continue;
            sum += d;
            ++count;
        }
        // With no usable point the result is 0; it does not fall back to the shell's own depth.
        if (count == 0)
            return 0.0f;
        // A 200 sq ft shell with depths of 36 and 60 inches averages 48 inches, or 4 ft, and gives
        // 200 * 4 * 7.48 = 5984 gallons.
        return static_cast<float>(area * ConvertInchesToFeet(sum / static_cast<float>(count)) * 7.48);
    }
    float cutOuts = 0.0f;
    // Only direct children of the pool with a serial and an offset of exactly 0 are deducted.
    for (const DesignElement* c = pool->firstChild; c; c = c->next)
        if (c->serial != 0 && c->kind == KindPoolPart && c->subType == kSubKindPoolCutout && c->offsetDefault == 0.0f)
            cutOuts += SquareFeetOf(c);
    // The shell's height may be negative, so only its size is used. With 200 sq ft, 20 sq ft of
    // cut-outs and 48 inches, the result is 180 * 4 * 7.49 = 5392.8 gallons.
    const float shellDepth = std::fabs(shell->height);
    if (shellDepth == 0.0f)
        return 0.0f;
    return static_cast<float>((area - cutOuts) * ConvertInchesToFeet(shellDepth) * 7.49);
}
