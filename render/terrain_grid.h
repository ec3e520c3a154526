// The regular grid of terrain heights that lifts faces onto the terrain.
// Node (r, c) lies at plan point (x minimum + 72 c, y minimum + 72 r) of the
// design extents and holds the sum of the terrain heights there (positive up).
#pragma once
#include <cstdint>

// IsPointInIntegerPolygon, which picking calls.
#include "editor/integer_polygon.h"

struct DesignObject;
struct OutlineVertex;

extern int32_t TerrainGridRows;
extern int32_t TerrainGridColumns;
extern float* TerrainGridHeights;   // (rows + 1) x (columns + 1), row after row

constexpr float kTerrainGridSpacing = 72.0f;
// Extents wider than this many cells on a side are damage, not a design: no grid.
constexpr int32_t kMostTerrainCells = 1000;

// Frees the old grid and makes a zeroed one from the current design's
// extents; non-zero when a grid was made. Extents of more than 16 million
// nodes are damaged and get no grid. The model asks it through ModelAsks.
int AllocateTerrainGrid();
void FreeTerrainGrid();
// Adds every terrain object's heights to the grid.
void FillTerrainGrid();
bool HasTerrainObjects();
// The terrain's y (downward) at the plan point; 0 without terrain objects,
// 10000 off the grid.
float TerrainHeightAt(float x, float z);

// The plane of a slope line or band: depth(x, z) is the height.
struct SlopePlane {
    float a, b, c, d;
};
// From the first two points of the object and the slope angle of its first.
SlopePlane MakeSlopePlane(const DesignObject* object);

// Even-odd test of a float point against OutlineVertex x and z.
int32_t IsPointInOutline(float x, float y, const OutlineVertex* vertices, int32_t count);
