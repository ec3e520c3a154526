/*
 * Turns signed shoelace sums over an element's x and z into areas in the estimate's unit. One
 * route sums the stored points as they stand, the other flattens curved edges into vertices first;
 * both halve the sum, drop its sign and pass the square drawing units to ConvertPlanArea. The
 * winding test keeps the sign instead. Both measuring functions need CurrentEstimate with settings
 * and give 0 without them.
 */
#include "estimator/assembly/polygon_area.h"

#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/outline_vertex.h"
#include "estimator/assembly/element_outline.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {


// The shoelace sums, rounded to float at every step; plan x and y are the
// points' x and z. The stored points: at most the element's count of them.
float StoredPointsSum(const DesignElement* element)
{
    const int32_t count = static_cast<int32_t>(element->pointCount);
    float sum = 0.0f;
    const ElementPoint* first = element->firstPoint;
    int32_t i = 0;
    for (const ElementPoint* p = first; p && i < count; p = p->next, ++i) {
        // The last point pairs with the first, whether the list or the count ends first. Corners
        // (0,0), (4,0), (4,3), (0,3) sum to 24, twice the area of 12.
        const ElementPoint* q = (p->next && i + 1 < count) ? p->next : first;
        sum = sum + p->position.x * q->position.z;
        sum = sum - p->position.z * q->position.x;
    }
    return sum;
}

} // namespace

float ConvertPlanArea(float area)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    // Negated so that NaN gives 0 as well.
    if (!(area > 0.0f))
        return 0.0f;
    if (!settings)
        return area;
    // The length conversion runs twice, once for each dimension of the area.
    area = ConvertDrawingUnitsToLength(ConvertDrawingUnitsToLength(area, settings), settings);
    if (SettingsShort(settings, kUnitSystemAt) == kUnitMetric)
        return area / kInchesPerMetre / kInchesPerMetre;
    return area / 144.0f;
}

float MeasurePolygonArea(const DesignElement* element)
{
    if (!element || !CurrentEstimate || !CurrentEstimate->settings)
        return 0.0f;
    int32_t count = static_cast<int32_t>(element->pointCount);
    // The loop must run on the count this call leaves, which can differ from the stored point
    // count.
    OutlineVertex* vertices = FlattenOutline(element->firstPoint, &count);
    if (!vertices)
        return 0.0f;
    float area = 0.0f;
    if (count > 2) {
        float sum = 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            const OutlineVertex& a = vertices[i];
            const OutlineVertex& b = vertices[(i + 1) % count];
            sum = sum + a.x * b.z;
            sum = sum - a.z * b.x;
        }
        area = sum / 2.0f;
        if (area < 0.0f)
            area = -area;
    }
    FreeIfSet(vertices);
    return ConvertPlanArea(area);
}

float MeasureRawPolygonArea(const DesignElement* element)
{
    if (!element || !CurrentEstimate || !CurrentEstimate->settings)
        return 0.0f;
    float area = StoredPointsSum(element) / 2.0f;
    if (area < 0.0f)
        area = -area;
    return ConvertPlanArea(area);
}

bool HasPositiveWinding(const DesignElement* element)
{
    // A path without points sums to 0 and so counts as positive; only a null element is false
    // here.
    return element && StoredPointsSum(element) >= 0.0f;
}
