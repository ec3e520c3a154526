/*
 * Estimates a freehand roof panel from the rectangle that bounds it in plan. The box gives an area
 * in square feet or square metres, RoofCoveringQuantity takes off the openings and rounds, and the
 * result merges into the roofing schedule under the covering's name. Framing boards and skylight
 * rows are added too, whether or not the covering row is.
 */
#include <cmath>
#include <cstdio>

#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "estimator/assembly/floor_materials.h"
#include "estimator/assembly/roof_framing.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/roof_sections.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

void EstimateRoofPanels(DesignElement* panel, EstimateSettings* settings)
{
    if (!panel || !settings)
        return;
    // The sides below are read from the box, so it must be brought up to date first.
    RecomputeElementBounds(panel, 0);
    const bool hasPoints = panel->firstPoint != nullptr;
    const float openings = RoofOpeningArea(panel, settings);
    EstimateRoofFramingBoards(panel);
    // The plan box, neither the outline's shape nor the slope.
    const float a = hasPoints ? ConvertDrawingUnitsToLength(std::fabs(panel->box[3] - panel->box[0]), settings) : 0.0f;
    const float b = hasPoints ? ConvertDrawingUnitsToLength(std::fabs(panel->box[5] - panel->box[2]), settings) : 0.0f;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // Both sides are in inches, so 240 by 120 gives 28800 / 144 = 200 sq ft. Squares are counted
    // from square feet, so a metric estimate takes that branch as well when squares are wanted.
    const float area = metric && !CalculateRoofingSquares ? a * b / kInchesPerMetre / kInchesPerMetre : a * b / 144.0f;
    const float quantity = RoofCoveringQuantity(area, openings, metric);

    char covering[kMaterialNameSize];
    bool described = false;
    NameMaterialSlot(panel, 1, covering, &described);
    char name[kRowNameSize];
    std::snprintf(name, sizeof name, "%s%s)",
                  TranslateText(CalculateRoofingSquares ? "Roof Panel Section, Square Count (" : "Roof Panel Section ("),
                  covering);
    // The quantity is never negative, but an infinite one gets no row.
    if (std::isfinite(quantity)) {
        RowValues values{};
        values.name = name;
        values.description = TranslateText("Square feet or square meters of freehand roof");
        values.quantity = quantity;
        values.itemCode = 7306;
        values.sourceKind = KindRoofPanel;
        MergeEstimateRow(kRoofingSchedule, &values);
    }
    AddSkylightRows(panel, settings);
}
