/*
 * Turns the concrete block, framing foam and poured concrete segments of a wall into estimate
 * rows. After the framing is laid out, the segments are walked twice: block and foam are merged
 * segment by segment as surface area, while poured concrete is summed as volume over the whole
 * wall and merged once at the end. Both walks measure with the same rounded side area, and the
 * wall's thickness becomes part of the row name.
 */
#include <cmath>
#include <cstring>

#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/row_format.h"
#include "estimator/assembly/wall_framing.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/wall_sides.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"

namespace {
constexpr uint32_t kWallItem = 7050;

// The thickness follows the translated word directly, so an 8 inch wall reads Concrete Wall -
// Thickness:8.00" and walls of other thicknesses get other names.
void MergeWallRow(int16_t schedule, const char* word, const char* description, float quantity,
                  const DesignElement* wall, bool metric)
{
    char thickness[64];
    if (metric)
        FormatRowValue("%0.2f cm", ConvertInchesToCentimetres(WallThickness(wall)), thickness,
                       sizeof thickness);
    else
        FormatRowValue("%0.2f\"", WallThickness(wall), thickness, sizeof thickness);
    char name[kRowNameSize];
    CopyRowText(name, sizeof name, TranslateText(word));
    // Starts at the terminator of the first copy and passes only the room that is left, so both
    // parts share one kRowNameSize buffer.
    CopyRowText(name + std::strlen(name), sizeof name - std::strlen(name), thickness);
    MergeAmount(schedule, name, quantity, kWallItem, description);
}

// The side area of the segment from p, rounded to a whole unit.
float SegmentArea(const DesignElement* wall, const ElementPoint* p, const ElementPoint* q,
                  const EstimateSettings* settings)
{
    const float feet = ConvertInchesToFeet(ConvertDrawingUnitsToLength(
        ComputeDistance2D(PlanX(p), PlanY(p), PlanX(q), PlanY(q)), settings));
    // Adding 0.5 before truncating rounds a positive area to the nearest whole: 79.5 gives 80,
    // 79.4 gives 79.
    return std::trunc(MeasureWallSideArea(wall, feet, TopShape(p), p, settings) + 0.5f);
}

} // namespace

void EstimateStructuralWalls(DesignElement* wall)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings || !wall)
        return;
    LayOutWallFraming(wall);
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        const ElementPoint* q = SegmentEnd(wall, p);
        if (!q)
            break;
        const uint32_t flags = SegmentFlags(p);
        if (!(flags & (kConcreteBlock | kFramingFoam)))
            continue;
        const float area = SegmentArea(wall, p, q, settings);
        // The negated test also skips an area that is not a number, which a plain <= 0 would let
        // through.
        if (!(area > 0.0f))
            continue;
        // Block wins when a segment carries both flags, so its area goes into one row here.
        if (flags & kConcreteBlock)
            MergeWallRow(kCustomWallSchedule, "Concrete Block Wall - Thickness:",
                         "Estimated in Square feet or square meters of surface area of block wall type.",
                         area, wall, metric);
        else
            MergeWallRow(kCustomWallSchedule, "Framing Foam Wall - Thickness:",
                         "Estimated in Square feet or square meters of surface area of foam wall type.",
                         area, wall, metric);
    }
    float total = 0.0f;
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        const ElementPoint* q = SegmentEnd(wall, p);
        if (!q)
            break;
        if (!(SegmentFlags(p) & kPouredConcrete))
            continue;
        const float area = SegmentArea(wall, p, q, settings);
        total += metric ? AreaThicknessToCubicMetres(area, WallThickness(wall))
                        : AreaThicknessToCubicYards(area, WallThickness(wall));
    }
    // Rounding up once per wall keeps the excess small: segments of 1.2 and 1.3 total 2.5 and give
    // 3, where rounding each would give 4.
    if (total > 0.0f)
        MergeWallRow(kConcreteWallSchedule, "Concrete Wall - Thickness:",
                     "Foundation wall estimation is in cubic yards or cubic meters of concrete to form wall.",
                     std::ceil(total), wall, metric);
}
