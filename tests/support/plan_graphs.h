// Plan graph records for wall tests, kept apart from the opening records
// whose material slot shares their name.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

struct EstimateFloor;
// An empty plan graph on the floor: walls are framed, rooms give R = 0.
void GiveEmptyFloorPlan(EstimateFloor* floor);
void DropFloorPlan(EstimateFloor* floor);

struct FloorPlanWall;
// A plan wall from (0, 0) to (length, 0) with pieces at (position, flags).
class FloorPlanWallPieces {
public:
    explicit FloorPlanWallPieces(const std::vector<std::pair<float, int16_t>>& pieces);
    ~FloorPlanWallPieces();
    FloorPlanWallPieces(const FloorPlanWallPieces&) = delete;
    FloorPlanWallPieces& operator=(const FloorPlanWallPieces&) = delete;
    const FloorPlanWall* Wall(float length);

private:
    FloorPlanWall* wall;
};

