// Computations on a floor's plan graph: areas, order and nesting of its
// closed areas while it is read, and the lookups of the builders afterwards.
// Indexes into the outline and room lists are positions after sorting.
#pragma once
#include <cstdint>

struct ElementPoint;
struct EstimateFloor;
struct FloorPlanGraph;
struct FloorPlanRoom;
struct FloorPlanWall;

FloorPlanWall* FindGraphWall(const FloorPlanGraph* graph, int32_t wallId);
void GetGraphPoint(const FloorPlanGraph* graph, int32_t index, float* x, float* y);
// Even-odd crossing test against the area's polygon of graph points.
bool IsPointInRoom(float x, float y, const FloorPlanGraph* graph, const FloorPlanRoom* room);
// Square feet; not finite counts as 0.
float MeasureRoomArea(const FloorPlanGraph* graph, const FloorPlanRoom* room);
// Sorts records first .. end - 1, smallest area first, by the key area x 100
// cut toward zero; equal keys come out as the swaps leave them.
void SortRoomsByArea(FloorPlanRoom* records, int32_t first, int32_t end);
// The area less the net areas of smaller outline records inside it.
float MeasureOutlineNetArea(const FloorPlanGraph* graph, int32_t index);
bool HasSamePoints(const FloorPlanRoom* outline, const FloorPlanRoom* room);
void LinkRoomParents(FloorPlanGraph* graph);
int32_t FindRootRoom(const FloorPlanGraph* graph, const FloorPlanRoom* record);
int32_t FindWallRoom(const FloorPlanGraph* graph, int32_t wallId);
// Inches; 0 when no room lies under the wall segment.
float GetWallRoomThickness(const FloorPlanGraph* graph, int32_t wallId);
// The first wall point of the floor's walls carrying the wall id, or null.
ElementPoint* FindWallPoint(const FloorPlanGraph* graph, const EstimateFloor* floor, int32_t wallId);
