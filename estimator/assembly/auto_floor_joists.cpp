/*
 * Lays out joists and rim joists for the rooms of a floor plan and adds their board rows to the
 * estimate. LayOutAutoFloorJoists picks the rooms and builds their outlines, and LayOutRoomJoists
 * measures one room. The length passes from the layout calls to the row calls through the global
 * FramingLengthTotal.
 */
#include "estimator/assembly/auto_floor_joists.h"

#include <vector>

#include "estimator/assembly/board_rows.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/exchange/floor_plan_lookups.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"

namespace {

// Indexes into the values of a room's group2.
constexpr int kSpacingValue = 0;
constexpr int kAngleValue = 6;

} // namespace

void LayOutRoomJoists(const DesignElement* element, bool rim, bool joists, float thickness, float joistAngle,
                      float joistSpacing, const PlanPoint* outline, int32_t count, uint32_t flags)
{
    if (!element || !CurrentEstimate || !CurrentEstimate->settings || !outline || count <= 0)
        return;
    FramingLengthTotal = 0.0f;
    if (joists) {
        AddParallelMembers(outline, count, joistAngle, joistSpacing, element);
        AddAutoFloorJoistBoardRow(element, false, thickness, flags);
    }
    // Reset again because the joist row can leave its board count in the total, which would
    // otherwise be added to the rim's length.
    FramingLengthTotal = 0.0f;
    if (rim) {
        // Each side becomes a pair of points, the last one closing the outline: points 0, 1, 2
        // give 0-1, 1-2, 2-0, six entries in all.
        std::vector<PlanPoint> pieces;
        for (int32_t i = 0; i < count; ++i) {
            pieces.push_back(outline[i]);
            pieces.push_back(outline[i + 1 < count ? i + 1 : 0]);
        }
        AddLengthenedPieces(pieces.data(), static_cast<int32_t>(pieces.size()), element);
        AddAutoFloorJoistBoardRow(element, true, thickness, flags);
    }
}

void LayOutAutoFloorJoists(EstimateFloor* floor)
{
    if (!floor || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    const FloorPlanGraph* graph = floor->floorPlan;
    if (!graph || !graph->rooms)
        return;
    for (int32_t r = 0; r < graph->roomCount; ++r) {
        const FloorPlanRoom& room = graph->rooms[r];
        const uint32_t flags = static_cast<uint32_t>(room.group2.flags);
        // Written as a negated comparison so that a thickness that is not a number is skipped too.
        if (!room.inUse || !(room.thickness > 0.0f) || !(flags & kAutoFloorBit))
            continue;
        std::vector<PlanPoint> outline;
        for (int32_t i = 0; i < room.pointIndexCount; ++i) {
            // Zeroed first, so the point has a defined value whatever the lookup writes.
            PlanPoint p{};
            GetGraphPoint(graph, room.pointIndexes[i], &p.x, &p.y);
            outline.push_back(p);
        }
        if (room.wallIdCount <= 0 || !room.wallIds)
            continue;
        // The owner of the room's first wall serves as the element for the rows, so a room without
        // walls, or whose first wall leads to no owner, gets none.
        const ElementPoint* point = FindWallPoint(graph, floor, room.wallIds[0]);
        if (!point || !point->owner || (flags & kConcreteRoomBit))
            continue;
        // The room's framing words stay with the room: the wall is left as read.
        LayOutRoomJoists(point->owner, (flags & kRimJoistsBit) != 0, (flags & kJoistsBit) != 0, room.thickness,
                         room.group2.values[kAngleValue], room.group2.values[kSpacingValue], outline.data(),
                         static_cast<int32_t>(outline.size()), flags);
    }
}
