// A floor's plan graph read from the exchange file's record 700.
#pragma once
#include <cstdint>

#include "estimator/records/floor_plan_graph.h"

struct EstimateFloor;

// Reads one graph body at the stream's position and hangs it on the floor,
// freeing the one it held. A damaged body (short, a profile tag other than
// 300, a point index outside the points, memory running out) fails the
// exchange read and leaves the floor without a graph. Nothing is read for a
// null floor.
bool ReadFloorPlanGraph(EstimateFloor* floor);
// The same from a body kept in memory, read as a file of the version; the
// body must be taken whole. False, the floor without a graph, for a body
// that fails or leaves bytes over. The exchange stream is left as it was.
bool ReadFloorPlanGraphBytes(EstimateFloor* floor, const uint8_t* body, uint32_t size, int32_t version);
