/*
 * Handles two wall estimates: a row with the size and length of a retaining wall, and the
 * insulated side area of a wall. The retaining wall reads just its first segment and adds a row of
 * its own. Insulation walks the segments and merges each flagged one under a name made from the
 * wall's thickness, so walls of equal thickness share one total.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/measure_format.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/row_format.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/material_text.h"
#include "estimator/builders/wall_sections.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

void EstimateRetainingWall(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !FindSchedule(kRetainingWallSchedule))
        return;
    // Length and height come from the first two points; an element with fewer has no segment to
    // measure and gets no row.
    const ElementPoint* first = element->firstPoint;
    const ElementPoint* second = first ? first->next : nullptr;
    if (!second)
        return;
    const float inches = ConvertDrawingUnitsToLength(
        ComputeDistance2D(PlanX(first), PlanY(first), PlanX(second), PlanY(second)), settings);
    char name[kRowNameSize] = "";
    // Thickness and start height are printed with an inch mark in either unit system; only the
    // quantity below follows the setting.
    const double sizes[2] = {WallThickness(element), StartHeight(first)};
    FormatRowValues("%0.2f\" Thick, %0.2f\" Tall", sizes, 2, name, sizeof name);
    RowValues values{};
    values.name = name;
    values.description = "";
    values.quantity = IsMetric(settings) ? ConvertInchesToMetres(inches) : ConvertInchesToFeet(inches);
    values.itemCode = 7507;
    values.sourceKind = 126;
    // The row keeps the length in inches beside a quantity in feet or metres: 120 inches is stored
    // as length 120 and quantity 10 ft.
    values.length = inches;
    values.height = StartHeight(first);
    // Added without merging, so walls of the same size remain separate rows.
    AddEstimateRow(kRetainingWallSchedule, &values);
}

void EstimateWallInsulation(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !element->firstPoint)
        return;
    char name[kRowNameSize] = "";
    // The thickness text is also the merge key, so changing its format changes which walls are
    // totalled together.
    if (IsMetric(settings)) {
        FormatLength(WallThickness(element), name);
    } else {
        FormatRowNumber(WallThickness(element), 2, name, sizeof name);
        AppendText(name, sizeof name, "\"");
    }
    AppendText(name, sizeof name, TranslateText(" Wall Insulation"));
    for (const ElementPoint* p = element->firstPoint; p; p = p->next) {
        const ElementPoint* q = SegmentEnd(element, p);
        // A missing end, or a lone point that is its own end, stops the whole walk; a segment
        // without the insulation flag is only skipped.
        if (!q || (q == p && element->pointCount < 2))
            break;
        if (!(SegmentFlags(p) & kInsulationWall))
            continue;
        // Each segment is merged on its own: flagged sides of 80 and 120 under one name add up to
        // 200.
        float quantity = RoundedSideArea(element, p, q, settings);
        // Door and window style deductions depend on this option; with it off, the full side area
        // is counted.
        if (ExcludeOpeningsFromInsulation)
            quantity -= OpeningAreaOn(element, p, settings);
        MergeAmount(kInsulationSchedule, name, quantity, 7050,
                    "For a wall to be included in this insulation estimate it must be specified as an "
                    "insulation wall in Habitry.");
    }
}
