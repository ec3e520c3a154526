// A floor's wall and room connection data from the exchange file. Until the
// floor plan reader is built, a file that carries one cannot be read.
#pragma once

struct EstimateFloor;
struct FloorPlanGraph;

// Reads one floor plan block at the stream's position and hangs it on the
// floor; false (and the read failed) while floor plans are not read.
bool ReadFloorPlanGraph(EstimateFloor* floor);
void FreeFloorPlanGraph(FloorPlanGraph* graph);
