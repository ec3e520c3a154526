#include "render/terrain_grid.h"

#include <cmath>
#include <cstdlib>

#include "framework/design_settings.h"
#include "framework/document.h"

int32_t TerrainGridRows = 0;
int32_t TerrainGridColumns = 0;
float* TerrainGridHeights = nullptr;

namespace {

constexpr float kGridSpacing = 72.0f;
// Beyond this many cells per side, or nodes in all, the extents are damaged,
// not a design: 16 million nodes already span over 160 miles a side.
constexpr double kMostCells = 100000.0;
constexpr size_t kMostNodes = size_t{1} << 24;

int32_t CellsAcross(float low, float high)
{
    const double span = std::trunc(static_cast<double>(high) - static_cast<double>(low));
    if (!(span > 0.0)) {
        return 0;
    }
    return static_cast<int32_t>(std::fmin(std::trunc(span / kGridSpacing), kMostCells));
}

}  // namespace

void FreeTerrainGrid()
{
    std::free(TerrainGridHeights);
    TerrainGridHeights = nullptr;
    TerrainGridRows = 0;
    TerrainGridColumns = 0;
}

int AllocateTerrainGrid()
{
    FreeTerrainGrid();
    const DesignSettings* settings = CurrentDocument ? CurrentDocument->settings : nullptr;
    if (!settings) {
        return 0;
    }
    const int32_t rows = CellsAcross(settings->extentTop, settings->extentBottom);
    const int32_t columns = CellsAcross(settings->extentLeft, settings->extentRight);
    const size_t nodes = static_cast<size_t>(rows + 1) * static_cast<size_t>(columns + 1);
    if (nodes > kMostNodes) {
        return 0;
    }
    TerrainGridHeights = static_cast<float*>(std::calloc(nodes, sizeof(float)));
    if (!TerrainGridHeights) {
        return 0;
    }
    TerrainGridRows = rows;
    TerrainGridColumns = columns;
    return 1;
}
