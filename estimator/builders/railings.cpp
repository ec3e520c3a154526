/*
 * Turns one railing element into up to three rows: its run, its balusters and its posts. All three
 * names begin with the printed height and end with a material, so railings add up only where both
 * agree. The path length is first brought to inches, then used for the baluster count and
 * converted to feet or metres for the run. AddRailingRow drops a quantity that is not finite, and
 * the baluster count relies on that.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/element_builders.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>

namespace {
// Marks, in a point's segment kind, that a post is counted at that point.
constexpr uint32_t kPostFlag = 0x20;
// Older files keep rail and balusters in the main set.

std::string SlotName(const DesignElement* element, int slot)
{
    // The slot is replaced here, so callers can always ask for the slot of the newer layout.
    if (ExchangeFileVersion < kOwnRailingSlotsVersion)
        slot = 1;
    char name[kMaterialNameSize] = "";
    NameMaterialOrPaint(ElementMaterialSlot(element, slot), name);
    return name;
}

void AddRailingRow(const std::string& name, float quantity, uint32_t itemCode)
{
    // A baluster count that overflowed arrives here as NAN and is dropped, while a count of 0
    // passes through.
    if (!std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name.c_str();
    values.description = "";
    values.quantity = quantity;
    values.itemCode = itemCode;
    MergeEstimateRow(kRailingSchedule, &values);
}

} // namespace

void EstimateRailings(DesignElement* element, EstimateSettings* settings)
{
    // A height that is not a number names no row.
    if (!element || !settings || !std::isfinite(element->height))
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    const float length = ConvertDrawingUnitsToLength(MeasureElementPathLength(element), settings);
    const float spacing = element->spacing;
    // A spacing that is not a positive number, or a count past 32 bits, counts
    // no balusters.
    float balusters = 0.0f;
    if (std::isfinite(spacing) && spacing > 0.0f) {
        // Rounds to the nearest whole baluster: 100 inches at a spacing of 4.5 gives 22.2, plus a
        // half and truncated, 22.
        const float q = length / spacing + 0.5f;
        // The quotient is tested before it is truncated. NAN, unlike the 0 set above, suppresses
        // the row.
        balusters = std::isfinite(q) && q < 2147483648.0f ? std::trunc(q) : NAN;
    }
    float posts = 0.0f;
    for (const ElementPoint* p = element->firstPoint; p; p = p->next)
        if (p->segmentKind & kPostFlag)
            posts += 1.0f;

    char height[kRowNameSize] = "";
    FormatEstimateLength(element->height, height, settings);
    const bool straight = element->subType == kSubKindStraightRailing;
    const float run = metric ? ConvertInchesToMetres(length) : ConvertInchesToFeet(length);
    // The rail takes slot 4, the balusters slot 2 and the posts slot 1. The run is rounded up for
    // each railing before merging, so two runs of 10.2 ft add 22 ft, not 21.
    AddRailingRow(std::string(height) + TranslateText(straight ? " Tall Straight Railing " : " Tall Curved Railing ") +
                      TranslateText(metric ? "m.(\xB1)" : "ft.(\xB1)") + " (" + SlotName(element, 4) + ")",
                  std::ceil(run), straight ? 7057 : 7058);
    AddRailingRow(std::string(height) + TranslateText(" Tall Baluster Count (") + SlotName(element, 2) + ")",
                  balusters, 8000);
    // A railing without posts gets no post row. Posts share item code 8000 with balusters, and
    // only the name tells the two apart.
    if (posts > 0.0f)
        AddRailingRow(std::string(height) + TranslateText(" Tall Post Count (") + SlotName(element, 1) + ")", posts,
                      8000);
}
