/*
 * Estimates ducts by length and post-tension strands by piece. Both measure the element with
 * RunLength and add nothing when it fails, then build a row name that carries the size and merge
 * the row into their schedule. Because the size is in the name, ducts of different sections and
 * strands of different lengths get different names.
 */
#include <cmath>

#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/opening_rows.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"

namespace {
constexpr uint32_t kDuctItem = 7400;
constexpr uint32_t kStrandItem = 7003;

// Inches between the first two points; false with fewer than two.
bool RunLength(const DesignElement* element, const EstimateSettings* settings, float* inches)
{
    // Only the first two points count; later ones add no length. On failure inches is left
    // untouched.
    const ElementPoint* a = element->firstPoint;
    const ElementPoint* b = a ? a->next : nullptr;
    if (!b)
        return false;
    *inches = ConvertDrawingUnitsToLength(ComputeDistance2D(PlanX(a), PlanY(a), PlanX(b), PlanY(b)), settings);
    return true;
}

} // namespace

void EstimateDucts(DesignElement* element, EstimateSettings* settings)
{
    float inches = 0.0f;
    if (!element || !RunLength(element, settings, &inches))
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // Each duct is rounded up before its row is merged, so one of 10.2 feet is passed on as 11.
    const float quantity = std::ceil(metric ? ConvertInchesToMetres(inches) : ConvertInchesToFeet(inches));
    // The section width and height are the duct's first two sizes.
    const float width = element->height;
    const float height = element->spacing;
    char name[kRowNameSize] = "";
    FormatSizePair(width, height, name, settings);
    AppendText(name, sizeof name, TranslateText(" Duct"));
    RowValues values{};
    values.name = name;
    values.description = "";
    values.quantity = quantity;
    values.itemCode = kDuctItem;
    values.sourceKind = element->kind;
    // This is the rounded length in feet or metres, while width and height below stay as the
    // element holds them.
    values.length = quantity;
    values.width = width;
    values.height = height;
    MergeEstimateRow(kDuctSchedule, &values);
}

void EstimatePostTensionStrands(DesignElement* element, EstimateSettings* settings)
{
    float inches = 0.0f;
    // A strand needs two points to have a length.
    if (!element || !RunLength(element, settings, &inches))
        return;
    char name[kRowNameSize] = "";
    AppendText(name, sizeof name, TranslateText("Post-Tension Strand ("));
    char length[kRowNameSize] = "";
    FormatEstimateLength(inches, length, settings);
    AppendText(name, sizeof name, length);
    AppendText(name, sizeof name, ")");
    RowValues values{};
    values.name = name;
    values.description = "";
    // A strand counts as one piece; its length appears only in the name.
    values.quantity = 1.0f;
    values.itemCode = kStrandItem;
    values.sourceKind = element->kind;
    MergeEstimateRow(kStrandSchedule, &values);
}
