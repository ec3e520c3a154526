/*
 * Swaps a floor's plan graph for a zeroed one that points back to the floor, or removes it,
 * freeing the old graph first.
 */
#include <cstdlib>

#include "estimator/app/estimate_document.h"
#include "estimator/assembly/floor_plan.h"

void GiveEmptyFloorPlan(EstimateFloor* floor)
{
    FreeFloorPlanGraph(floor->floorPlan);
    floor->floorPlan = static_cast<FloorPlanGraph*>(std::calloc(1, sizeof(FloorPlanGraph)));
    floor->floorPlan->floor = floor;
}

void DropFloorPlan(EstimateFloor* floor)
{
    FreeFloorPlanGraph(floor->floorPlan);
    floor->floorPlan = nullptr;
}
