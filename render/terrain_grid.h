// The regular grid of terrain heights that lifts faces onto the terrain.
// Node (r, c) lies 72 drawing units apart in both plan directions from the
// smallest corner of the design extents.
#pragma once
#include <cstdint>

extern int32_t TerrainGridRows;
extern int32_t TerrainGridColumns;
extern float* TerrainGridHeights;   // (rows + 1) x (columns + 1), row after row

// Frees the old grid and makes a zeroed one from the current design's
// extents; non-zero when a grid was made. Extents of more than 16 million
// nodes are damaged and get no grid.
int AllocateTerrainGrid();
void FreeTerrainGrid();
