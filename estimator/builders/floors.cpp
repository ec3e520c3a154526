/*
 * Turns floors and cutouts into estimate rows. EstimateFloorElements sorts elements by kind: a
 * cutout can yield rim joists, while a floor first gets its structure, either a concrete volume or
 * a joist layout, and then its surface area. The surface becomes one patio row, or a top row and a
 * bottom row. Slab and surface rows go through AddRow into the merge, so the thickness and
 * material text in a row's name decide which floors are combined.
 */
#include <cmath>
#include <cstdio>

#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/floor_materials.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {

constexpr uint32_t kPatio = 226;

const char kFloorText[] = "Floor square footage. Materials on vertical sides of the floors are not shown here. "
                          "Floor areas that have the same materials are combined into one estimate entry.";

// Takes a name that is already translated but translates the description itself. Infinite and NaN
// quantities are dropped here, so a caller need only test for a positive value.
void AddRow(int16_t schedule, const char* name, float quantity, const char* description)
{
    if (!std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name;
    values.description = description ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = 7059;
    MergeEstimateRow(schedule, &values);
}

void EstimateFloorSurface(DesignElement* floor, EstimateSettings* settings)
{
    const float thickness = ElementThickness(floor);
    if (FramingFlags(floor) & kConcreteRoomBit) {
        const float area = MeasurePolygonArea(floor);
        // Rounded up to whole cubic metres or yards for each floor before merging, so a computed
        // 4.2 counts as 5.
        const float volume = std::ceil(SettingsShort(settings, kUnitSystemAt) == kUnitMetric
                                           ? AreaThicknessToCubicMetres(area, thickness)
                                           : AreaThicknessToCubicYards(area, thickness));
        if (volume > 0.0f) {
            char length[128] = "", name[kRowNameSize];
            FormatEstimateLength(thickness, length, settings);
            std::snprintf(name, sizeof name, "%s%s", length, TranslateText(" Thick Concrete Floor Slab"));
            AddRow(kConcreteSlabSchedule, name, volume,
                   "This estimation comes from floors with concrete framing properties.");
        }
    } else {
        const uint32_t flags = FramingFlags(floor);
        // Called even when both bits are clear; they are passed on as 0.
        LayOutFloorFraming(floor, (flags & kRimJoistsBit) ? 1 : 0, (flags & kJoistsBit) ? 1 : 0, 0.0f, 0.0f);
    }
    const float cutouts = ExcludeFloorCutouts ? MeasureCutoutArea(floor) : 0.0f;
    // Rounds to the nearest whole unit: 100 less 12.3 of cutouts is 87.7, adding 0.5 gives 88.2,
    // and trunc leaves 88. An area below 0.5 becomes 0 and makes no surface row.
    const float area = std::trunc(MeasurePolygonArea(floor) - cutouts + 0.5f);
    // The negated comparison also returns on NaN, which a plain area <= 0 would let through.
    if (!(area > 0.0f) || !std::isfinite(area))
        return;
    char t[128] = "";
    FormatEstimateLength(thickness, t, settings);
    char top[kMaterialNameSize] = "";
    bool described = false;
    // The described flag set by this call chooses between "Top: " and "Top " in the label below.
    NameMaterialSlot(floor, 1, top, &described);
    char name[kRowNameSize];
    // A patio is listed by its top material alone and returns before the bottom row is built.
    if (floor->subType == kPatio) {
        std::snprintf(name, sizeof name, "%s%s%s)", t, TranslateText(" Thick Patio ("), top);
        AddRow(kPathwaySchedule, name, area,
               "Patio square footage. Patio areas that have the same materials and thickness are combined into "
               "one estimate entry.");
        return;
    }
    std::snprintf(name, sizeof name, "%s%s%s%s)", t, TranslateText(" Thick Floor ("),
                  TranslateText(described ? "Top: " : "Top "), top);
    AddRow(kFloorCeilingSchedule, name, area, kFloorText);
    // The underside repeats the same area under a name of its own.
    char bottom[kMaterialNameSize] = "";
    NameMaterialSlot(floor, 2, bottom, &described);
    std::snprintf(name, sizeof name, "%s%s%s%s)", t, TranslateText(" Thick Floor ("), TranslateText("Bottom: "),
                  bottom);
    AddRow(kFloorCeilingSchedule, name, area, kFloorText);
}

} // namespace

void EstimateFloorElements(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    if (element->kind == KindCutout) {
        // Cutouts of other subtypes add nothing. The joist argument stays 0, so a cutout asks for
        // rim joists at most.
        if (element->subType == static_cast<uint32_t>(KindDeck) || element->subType == 0)
            LayOutFloorFraming(element, (FramingFlags(element) & kRimJoistsBit) ? 1 : 0, 0, 0.0f, 0.0f);
        return;
    }
    if (element->kind == KindFloor)
        EstimateFloorSurface(element, settings);
}
