/*
 * Measures, orders and nests the closed areas of a plan graph, and finds the room a wall belongs
 * to. While a graph is read, MeasureRoomArea gives each record its area, SortRoomsByArea puts the
 * smallest first, MeasureOutlineNetArea takes nested outlines off, and LinkRoomParents stores
 * parents as positions in the sorted room list. Sorting the rooms again after that would make the
 * parents point to the wrong records. FindWallRoom and GetWallRoomThickness then follow these
 * links. Missing graphs or lists give null, 0, -1 or false, or leave the outputs alone.
 */
#include "estimator/exchange/floor_plan_lookups.h"

#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr float kSameAreaTolerance = 0.005f;
// In the units of the graph's points: how far LinkRoomParents steps off an outline's edge to see
// which room lies beside it.
constexpr float kProbeDistance = 0.05f;

bool HasPolygon(const FloorPlanGraph* graph, const FloorPlanRoom* room)
{
    return graph && graph->points && room && room->pointIndexes && room->pointIndexCount > 0;
}

// The area's k-th corner; false for an index outside the points.
bool Corner(const FloorPlanGraph* graph, const FloorPlanRoom* room, int32_t k, PlanPoint* p)
{
    const int32_t index = room->pointIndexes[k];
    if (index < 0 || index >= graph->pointCount)
        return false;
    *p = graph->points[index];
    return true;
}

// Area x 100 cut toward zero, held inside 32 bits.
int32_t SortKey(const FloorPlanRoom& room)
{
    // An area of 120.567 gives 12056. NaN becomes 0 and large values are clamped, since converting
    // a double outside the range of int32_t is undefined.
    const double key = std::trunc(static_cast<double>(room.area) * 100.0);
    if (!(key == key))
        return 0;
    if (key >= 2147483647.0)
        return INT32_MAX;
    if (key <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(key);
}

bool HasRooms(const FloorPlanGraph* graph)
{
    return graph && graph->rooms && graph->roomCount > 0;
}

} // namespace

FloorPlanWall* FindGraphWall(const FloorPlanGraph* graph, int32_t wallId)
{
    if (!graph || !graph->walls)
        return nullptr;
    // If an id occurs twice the first wall wins. The pointer leads into the graph's own array and
    // lasts only as long as the graph.
    for (int32_t i = 0; i < graph->wallCount; ++i) {
        if (graph->walls[i].wallId == wallId)
            return &graph->walls[i];
    }
    return nullptr;
}

void GetGraphPoint(const FloorPlanGraph* graph, int32_t index, float* x, float* y)
{
    // On bad input x and y keep their old values, so the caller should set them beforehand.
    if (!graph || !graph->points || !x || !y || index < 0 || index >= graph->pointCount)
        return;
    *x = graph->points[index].x;
    *y = graph->points[index].y;
}

bool IsPointInRoom(float x, float y, const FloorPlanGraph* graph, const FloorPlanRoom* room)
{
    if (!HasPolygon(graph, room))
        return false;
    const int32_t n = room->pointIndexCount;
    int32_t crossings = 0;
    for (int32_t k = 1; k <= n; ++k) {
        PlanPoint a;
        PlanPoint b;
        if (!Corner(graph, room, k - 1, &a) || !Corner(graph, room, k % n, &b))
            return false;
        // The lower y of an edge is excluded and the upper one included, so a corner shared by two
        // edges is not counted twice. In a square from (0,0) to (10,10), the point (5,5) passes
        // only the edge at x = 10: one crossing, inside. Points on the sides at x = 10 or y = 10
        // can count as inside, while those at x = 0 or y = 0 do not.
        if (y > std::fmin(a.y, b.y) && y <= std::fmax(a.y, b.y) && x <= std::fmax(a.x, b.x) && a.y != b.y) {
            const float crossing = (y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
            if (a.x == b.x || x <= crossing)
                ++crossings;
        }
    }
    return crossings % 2 == 1;
}

float MeasureRoomArea(const FloorPlanGraph* graph, const FloorPlanRoom* room)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!HasPolygon(graph, room) || room->pointIndexCount < 3 || !settings)
        return 0.0f;
    const int32_t n = room->pointIndexCount;
    // The shoelace sum in floats, rounded after each add and each subtract.
    float s = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        PlanPoint a;
        PlanPoint b;
        if (!Corner(graph, room, i, &a) || !Corner(graph, room, (i + 1) % n, &b))
            return 0.0f;
        const float forward = a.x * b.y;
        s = s + forward;
        const float backward = a.y * b.x;
        s = s - backward;
    }
    // The absolute value makes the direction in which the corners run irrelevant.
    const float a = std::fabs(s / 2.0f);
    if (!std::isfinite(a) || a == 0.0f)
        return 0.0f;
    // An area needs the length conversion once for each dimension, hence twice. A room of 10 by 12
    // feet comes to 17280 square inches, and 17280 / 144 = 120.
    const float squareInches =
        ConvertDrawingUnitsToLength(ConvertDrawingUnitsToLength(a, settings), settings);
    const float squareFeet = squareInches / 144.0f;
    return std::isfinite(squareFeet) ? squareFeet : 0.0f;
}

void SortRoomsByArea(FloorPlanRoom* records, int32_t first, int32_t end)
{
    if (!records)
        return;
    // The smaller part recurses, the larger one loops: the stack stays
    // logarithmic while the swaps are those of the plain recursion.
    while (end > first + 1) {
        // The first record is the pivot. Records before i have keys up to the pivot's and those
        // from j on have larger ones. Keys 5, 8, 3 become 5, 3, 8 in the loop, and the last swap
        // puts the pivot between its parts: 3, 5, 8.
        const int32_t pivot = SortKey(records[first]);
        int32_t i = first + 1;
        int32_t j = end;
        while (i < j) {
            if (SortKey(records[i]) > pivot) {
                --j;
                std::swap(records[i], records[j]);
            } else {
                ++i;
            }
        }
        --i;
        std::swap(records[i], records[first]);
        if (i - first < end - j) {
            SortRoomsByArea(records, first, i);
            first = j;
        } else {
            SortRoomsByArea(records, j, end);
            end = i;
        }
    }
}

float MeasureOutlineNetArea(const FloorPlanGraph* graph, int32_t index)
{
    if (!graph || !graph->outlines || index < 0 || index >= graph->outlineCount)
        return 0.0f;
    const FloorPlanRoom& outline = graph->outlines[index];
    float net = outline.area;
    // Needs sorted outlines whose net areas are set up to index - 1. Taking off net areas keeps
    // nested ones from being subtracted twice: with areas 20, 50 around it and 200 around both,
    // the nets are 20, 30 and 200 - 20 - 30 = 150.
    for (int32_t j = 0; j < index; ++j) {
        const FloorPlanRoom& inner = graph->outlines[j];
        // Records within 0.005 square feet of each other count as the same area, so neither is
        // taken off the other.
        if (!(std::fabs(inner.area - outline.area) > kSameAreaTolerance) || !HasPolygon(graph, &inner))
            continue;
        bool inside = true;
        for (int32_t k = 0; inside && k < inner.pointIndexCount; ++k) {
            PlanPoint p;
            inside = Corner(graph, &inner, k, &p) &&
                     IsPointInRoom(std::trunc(p.x), std::trunc(p.y), graph, &outline);
        }
        if (inside)
            net -= inner.netArea;
    }
    return net;
}

bool HasSamePoints(const FloorPlanRoom* outline, const FloorPlanRoom* room)
{
    if (!outline || !room || !outline->pointIndexes || !room->pointIndexes ||
        outline->pointIndexCount != room->pointIndexCount)
        return false;
    // The order and starting corner do not matter. With equal counts, searching one way is enough
    // as long as no index is repeated.
    for (int32_t i = 0; i < outline->pointIndexCount; ++i) {
        bool found = false;
        for (int32_t k = 0; !found && k < room->pointIndexCount; ++k)
            found = room->pointIndexes[k] == outline->pointIndexes[i];
        if (!found)
            return false;
    }
    return true;
}

void LinkRoomParents(FloorPlanGraph* graph)
{
    if (!graph || !graph->rooms)
        return;
    for (int32_t i = 0; i < graph->roomCount; ++i) {
        FloorPlanRoom& room = graph->rooms[i];
        room.parent = -1;
        // Rooms with inUse set stay without a parent and so end the climb in FindRootRoom.
        if (room.inUse || !HasPolygon(graph, &room))
            continue;
        for (int32_t k = 0; room.parent < 0 && k < room.pointIndexCount; ++k) {
            PlanPoint p;
            if (!Corner(graph, &room, k, &p))
                break;
            // Only later, larger or equal rooms are tried, so parents always point forward and the
            // first hit is the smallest. The first corner found inside any of them decides.
            for (int32_t j = i + 1; j < graph->roomCount; ++j) {
                if (IsPointInRoom(p.x, p.y, graph, &graph->rooms[j])) {
                    room.parent = j;
                    break;
                }
            }
        }
    }
    if (!graph->outlines)
        return;
    for (int32_t i = 0; i < graph->outlineCount; ++i) {
        FloorPlanRoom& outline = graph->outlines[i];
        outline.parent = -1;
        if (!HasPolygon(graph, &outline))
            continue;
        const int32_t n = outline.pointIndexCount;
        for (int32_t j = 0; outline.parent < 0 && j < graph->roomCount; ++j) {
            const FloorPlanRoom& room = graph->rooms[j];
            // Rooms are tried smallest first, each by its points and then by the probes, so a
            // smaller room beside the outline wins over a later one with the same points.
            if (HasSamePoints(&outline, &room)) {
                outline.parent = j;
                break;
            }
            for (int32_t k = 0; k < n; ++k) {
                PlanPoint a;
                PlanPoint b;
                if (!Corner(graph, &outline, k, &a) || !Corner(graph, &outline, (k + 1) % n, &b))
                    break;
                float distance = 0.0f;
                const float angle = ComputeDirectionAngle(a.x, a.y, b.x, b.y, &distance);
                float dx = 0.0f;
                float dy = 0.0f;
                // Steps at a right angle off the edge's starting corner. Both sides are probed
                // because the outline may run either way round.
                ComputePolarOffset(static_cast<float>(angle + kHalfPi), kProbeDistance, &dx, &dy);
                if (IsPointInRoom(a.x + dx, a.y + dy, graph, &room) ||
                    IsPointInRoom(a.x - dx, a.y - dy, graph, &room)) {
                    outline.parent = j;
                    break;
                }
            }
        }
    }
}

int32_t FindRootRoom(const FloorPlanGraph* graph, const FloorPlanRoom* record)
{
    // A record without a parent gives -1, even when it is itself a top room. With an outline's
    // parent at 2, room 2's parent at 5 and room 5 without one, the answer is 5.
    if (!HasRooms(graph) || !record || record->parent < 0 || record->parent >= graph->roomCount)
        return -1;
    int32_t index = record->parent;
    // Parents point to larger rooms; the bound only guards a hand-made graph.
    for (int32_t steps = 0; steps < graph->roomCount; ++steps) {
        const int32_t parent = graph->rooms[index].parent;
        if (parent < 0 || parent >= graph->roomCount)
            return index;
        index = parent;
    }
    return index;
}

int32_t FindWallRoom(const FloorPlanGraph* graph, int32_t wallId)
{
    if (!HasRooms(graph) || !graph->outlines || graph->outlineCount < 1)
        return -1;
    for (int32_t i = 0; i < graph->outlineCount; ++i) {
        const FloorPlanRoom& outline = graph->outlines[i];
        for (int32_t k = 0; outline.wallIds && k < outline.wallIdCount; ++k) {
            // The first outline listing the wall settles the answer, even if it is -1; the search
            // by position below is only for walls that no outline lists.
            if (outline.wallIds[k] == wallId)
                return FindRootRoom(graph, &outline);
        }
    }
    const FloorPlanWall* wall = FindGraphWall(graph, wallId);
    if (!wall)
        return -1;
    for (int32_t i = 0; i < graph->roomCount; ++i) {
        const FloorPlanRoom& room = graph->rooms[i];
        if (!room.inUse)
            continue;
        // One end inside is enough, and the smallest such room wins. No climb is needed, since
        // LinkRoomParents gives rooms in use no parent.
        if (IsPointInRoom(wall->startX, wall->startY, graph, &room) ||
            IsPointInRoom(wall->endX, wall->endY, graph, &room))
            return i;
    }
    return -1;
}

float GetWallRoomThickness(const FloorPlanGraph* graph, int32_t wallId)
{
    if (!HasRooms(graph))
        return 0.0f;
    // A result of 0 can also be the thickness stored in the room that was found.
    const int32_t i = FindWallRoom(graph, wallId);
    if (i < 0 || i >= graph->roomCount)
        return 0.0f;
    return graph->rooms[i].thickness;
}

ElementPoint* FindWallPoint(const FloorPlanGraph* graph, const EstimateFloor* floor, int32_t wallId)
{
    if (!graph || !graph->walls || graph->wallCount < 1 || !floor)
        return nullptr;
    // The graph only has to hold walls; the id is not looked up in it. The point returned still
    // belongs to its element on the floor.
    for (DesignElement* e = floor->firstElement; e; e = e->next) {
        if (e->kind != KindWall)
            continue;
        for (ElementPoint* p = e->firstPoint; p; p = p->next) {
            if (static_cast<int32_t>(p->wallId) == wallId)
                return p;
        }
    }
    return nullptr;
}
