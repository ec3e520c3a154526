/*
 * Estimates the rooms enclosed by a floor's perimeter walls. Rooms marked as concrete each give a
 * slab volume row, rounded up and merged by thickness; the first room without concrete triggers a
 * single joist layout for the whole floor. Settings come from the global CurrentEstimate, which
 * must be set beforehand or nothing is estimated.
 */
#include <cmath>
#include <cstdio>

#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/assembly/auto_floor_joists.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"

namespace {


} // namespace

void EstimatePerimeterSlab(EstimateFloor* floor)
{
    // Each pointer is tested before the next one is read through it.
    if (!CurrentEstimate || !CurrentEstimate->settings || !floor || !floor->floorPlan ||
        !floor->floorPlan->rooms || floor->floorPlan->roomCount <= 0)
        return;
    const EstimateSettings* settings = CurrentEstimate->settings;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    const FloorPlanGraph* graph = floor->floorPlan;
    // The joist layout covers every automatic-floor room of the floor: it
    // runs once, for the first room without a slab.
    bool joistsLaid = false;
    for (int32_t i = 0; i < graph->roomCount; ++i) {
        const FloorPlanRoom& room = graph->rooms[i];
        // Unused rooms and those without a positive area, NaN included, are skipped before the
        // joist test, so they cannot start the layout.
        if (!room.inUse || !(room.area > 0.0f))
            continue;
        if (!(static_cast<uint32_t>(room.group2.flags) & kConcreteRoomBit)) {
            if (!joistsLaid)
                LayOutAutoFloorJoists(floor);
            joistsLaid = true;
            continue;
        }
        // Room areas are held in square feet: for metric output about 215.3 becomes 20 square
        // metres before the volume is taken.
        const float area = metric ? room.area / kSquareFeetPerSquareMetreFloat : room.area;
        const float volume = std::ceil(metric ? AreaThicknessToCubicMetres(area, room.thickness)
                                              : AreaThicknessToCubicYards(area, room.thickness));
        // NaN fails the first test and infinity the second, so neither reaches the schedule.
        if (!(volume > 0.0f) || !std::isfinite(volume))
            continue;
        char thickness[128] = "", name[kRowNameSize];
        FormatEstimateLength(room.thickness, thickness, settings);
        // The name holds the thickness and no room, so slabs of equal thickness share a name.
        std::snprintf(name, sizeof name, "%s%s", thickness, TranslateText(" Thick Concrete Slab"));
        RowValues values{};
        values.name = name;
        values.description =
            TranslateText("This estimation comes from perimeter walls. Slab thickness is taken from Perimeter Properties.");
        values.quantity = volume;
        values.itemCode = 7050;
        MergeEstimateRow(kConcreteSlabSchedule, &values);
    }
}
