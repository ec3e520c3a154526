/*
 * Releases a floor's plan graph from the inside out, because the pointers to inner blocks are
 * stored in the outer ones. Wall and piece finishes go before their arrays, each area's name and
 * index arrays before the area list, and the graph record last. The floor it points to is left
 * alone.
 */
#include "estimator/records/floor_plan_graph.h"

#include "estimator/records/design_element.h"

#include <cstdlib>

namespace {

void FreeFinish(WallSideFinish* finish)
{
    if (!finish)
        return;
    FreeDesignElement(finish->baseProfile);
    FreeDesignElement(finish->crownProfile);
    std::free(finish);
}

// Serves outlines and rooms alike; parent is an index, so there is nothing to free behind it.
void FreeAreas(FloorPlanRoom* list, int32_t count)
{
    if (!list)
        return;
    for (int32_t i = 0; i < count; ++i) {
        std::free(list[i].name);
        std::free(list[i].values);
        std::free(list[i].wallIds);
        std::free(list[i].corners);
        std::free(list[i].pointIndexes);
    }
    std::free(list);
}

} // namespace

void FreeFloorPlanGraph(FloorPlanGraph* graph)
{
    if (!graph)
        return;
    std::free(graph->points);
    std::free(graph->links);
    if (graph->walls) {
        for (int32_t i = 0; i < graph->wallCount; ++i) {
            FloorPlanWall& wall = graph->walls[i];
            FreeFinish(wall.side1Finish);
            FreeFinish(wall.side2Finish);
            // A null pieces pointer skips the loop whatever pieceCount says.
            if (wall.pieces) {
                for (int32_t k = 0; k < wall.pieceCount; ++k) {
                    FreeFinish(wall.pieces[k].side1Finish);
                    FreeFinish(wall.pieces[k].side2Finish);
                }
                std::free(wall.pieces);
            }
        }
        std::free(graph->walls);
    }
    FreeAreas(graph->outlines, graph->outlineCount);
    FreeAreas(graph->rooms, graph->roomCount);
    std::free(graph->body);
    std::free(graph);
}
