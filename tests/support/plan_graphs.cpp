/*
 * Makes and drops zero-filled plan records, so whatever is not set here reads as zero or null.
 */
#include <cstdlib>
#include <utility>
#include <vector>

#include "estimator/exchange/floor_plan.h"
#include "estimator/records/estimate_document.h"
#include "support/plan_graphs.h"

// Frees the floor's former graph first, so repeated calls leave one graph, linked back to its
// floor.
void GiveEmptyFloorPlan(EstimateFloor* floor)
{
    FreeFloorPlanGraph(floor->floorPlan);
    floor->floorPlan = static_cast<FloorPlanGraph*>(std::calloc(1, sizeof(FloorPlanGraph)));
    floor->floorPlan->floor = floor;
}

// The null lets a later give or drop start cleanly.
void DropFloorPlan(EstimateFloor* floor)
{
    FreeFloorPlanGraph(floor->floorPlan);
    floor->floorPlan = nullptr;
}

FloorPlanWallPieces::FloorPlanWallPieces(const std::vector<std::pair<float, int16_t>>& pieces)
    : wall(static_cast<FloorPlanWall*>(std::calloc(1, sizeof(FloorPlanWall))))
{
    wall->pieceCount = static_cast<int32_t>(pieces.size());
    if (!pieces.empty())
        wall->pieces = static_cast<FloorPlanWallPiece*>(std::calloc(pieces.size(), sizeof(FloorPlanWallPiece)));
    for (size_t i = 0; i < pieces.size(); ++i) {
        wall->pieces[i].position = pieces[i].first;
        wall->pieces[i].flags = pieces[i].second;
    }
}

FloorPlanWallPieces::~FloorPlanWallPieces()
{
    std::free(wall->pieces);
    std::free(wall);
}

// Changes and returns the one wall held here: a later call also alters what earlier callers see.
const FloorPlanWall* FloorPlanWallPieces::Wall(float length)
{
    wall->endX = length;
    return wall;
}
