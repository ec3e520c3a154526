/*
 * Fails every floor plan read; graphs are released as malloc blocks.
 */
#include "estimator/assembly/floor_plan.h"

#include "model/bounded_read.h"

#include <cstdlib>

bool ReadFloorPlanGraph(EstimateFloor*)
{
    return FailExchangeRead();
}

void FreeFloorPlanGraph(FloorPlanGraph* graph)
{
    std::free(graph);
}
