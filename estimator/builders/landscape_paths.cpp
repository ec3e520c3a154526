/*
 * Measures pathways, edging and fill regions and adds one landscape row for each element that has
 * a usable size. The three entry points work alike: measure, convert to feet or metres where
 * needed, round to whole units, build a name around the material of the first point, and hand over
 * to AddLandscapeRow. Pathways and edging round up, while fill regions round to the nearest unit.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>

namespace {

bool Metric(const EstimateSettings* settings) { return SettingsShort(settings, kUnitSystemAt) == kUnitMetric; }

// Returns a std::string, so the text outlives the local buffer it was written to.
std::string FirstPointMaterial(const DesignElement* element)
{
    char name[kMaterialNameSize] = "";
    NameMaterialOrPaint(PointMaterial(element->firstPoint), name);
    return name;
}

// Each element's whole units merge into the row of its name; a measure that
// is not a number or past 32 bits adds nothing.
void AddLandscapeRow(int16_t code, const std::string& name, const char* description, float quantity,
                     uint32_t itemCode)
{
    if (!std::isfinite(quantity) || quantity >= 2147483648.0f)
        return;
    RowValues values{};
    // Points into the caller's string, which lives until this call returns, even when it is a
    // temporary.
    values.name = name.c_str();
    values.description = TranslateText(description);
    values.quantity = quantity;
    values.itemCode = itemCode;
    MergeEstimateRow(code, &values);
}

} // namespace

void EstimatePathways(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    const float length = ConvertDrawingUnitsToLength(MeasureElementPathLength(element), settings);
    const float width = element->penWidth;
    const float unit = Metric(settings) ? kInchesPerMetre : 12.0f;
    // Both sides are divided by the unit before multiplying, which gives square feet or square
    // metres. With unit 12, a length of 250 and a width of 36 give 20.83 * 3 = 62.5, rounded up to
    // 63.
    float n = std::ceil(length / unit * (width / unit));
    if (n < 0.0f)
        n = 0.0f;
    // Zero stops here. NaN compares unequal to 0 and passes, but AddLandscapeRow then drops it.
    if (!(n != 0.0f))
        return;
    AddLandscapeRow(
        kPathwaySchedule,
        std::string(TranslateText(element->codeA == 1 ? "Straight Pathway/Driveway (" : "Curved Pathway/Driveway (")) +
            FirstPointMaterial(element) + ")",
        "Pathway area.", n, 7502);
}

void EstimateEdging(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    const float length = ConvertDrawingUnitsToLength(MeasureElementPathLength(element), settings);
    // A started foot or metre counts as a whole one: 130 inches is 10.83 feet and becomes 11.
    const float n = std::ceil(length / (Metric(settings) ? kInchesPerMetre : 12.0f));
    std::string name = TranslateText("Edging (");
    if (element->firstPoint) {
        name += FirstPointMaterial(element);
        // Named edging carries its own text after the material, so differently named pieces get
        // different row names.
        if (element->subType == kSubKindNamedEdging && element->nameText)
            name += std::string(" - ") + element->nameText;
        name += ")";
    } else {
        // Without a first point there is no material to read. The translated text brings its own
        // closing bracket.
        name += TranslateText("Unknown Substance)");
    }
    if (!(n > 0.0f))
        return;
    AddLandscapeRow(kEdgingSchedule, name, "Edging length", n, 7504);
}

void EstimateFillRegions(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    float area = MeasurePolygonArea(element);
    if (area < 0.0f)
        area = 0.0f;
    // Nearest whole unit: 12.4 gives 12, 0.5 gives 1 and 0.4 gives 0, which makes no row.
    const float n = std::trunc(area + 0.5f);
    if (!(n > 0.0f) || !element->firstPoint)
        return;
    AddLandscapeRow(kGroundFillSchedule,
                    std::string(TranslateText("Fill Region (")) + FirstPointMaterial(element) + ")", "Fill Region Area",
                    n, 7503);
}
