/*
 * Measures a deck's framing in three passes: joists, rim joists, then flooring boards. The passes
 * share FramingLengthTotal: each sets it to 0, adds its members' lengths if the deck's flag bit is
 * set, and then calls the row function that turns the total into boards. A pass must therefore
 * finish with its row before the next one clears the total.
 */
#include "estimator/assembly/deck_framing.h"

#include <cstdlib>

#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/board_rows.h"
#include "estimator/assembly/curve_flattening.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

constexpr float kImperialGap = 0.5f;
constexpr float kMetricGap = 0.3937007784843445f;  // 1 cm

void AddPerimeter(const DesignElement* deck)
{
    // Flattening rewrites the path, so it works on a copy that is freed once its edges are
    // measured.
    DesignElement* copy = CopyDesignElement(deck, nullptr, nullptr, 0.0f, 0.0f, 0, 0);
    if (!copy)
        return;
    FlattenElementCurves(copy);
    const ElementPoint* first = copy->firstPoint;
    // The closing edge counts whether or not the deck is closed.
    for (const ElementPoint* p = first; p; p = p->next) {
        const ElementPoint* q = p->next ? p->next : first;
        // Heights are set to 0, so the perimeter is measured in plan.
        const float a[3] = {p->position.x, 0.0f, p->position.z};
        const float b[3] = {q->position.x, 0.0f, q->position.z};
        AddMemberLength(a, b, deck);
    }
    FreeDesignElement(copy);
}

// Where the board's side meets the outline edge the end lies on.
void BoardSidePoint(const MemberEnd& end, float flooringAngle, float boardWidth, float* x, float* y)
{
    // The angle comes in radians. An edge line has no direction, so half turns are dropped: 270
    // degrees becomes 90, and 179.95 counts as 0.
    float edgeAngle = end.edgeAngle / kRadiansPerDegreeFloat;
    if (edgeAngle > 179.9f)
        edgeAngle = edgeAngle < 180.1f ? 0.0f : edgeAngle - 180.0f;
    float ex = 0.0f, ey = 0.0f;
    ComputePolarOffset(edgeAngle * kRadiansPerDegreeFloat, 10.0f, &ex, &ey);
    float ox = 0.0f, oy = 0.0f;
    // Shifts the end sideways by one board width, at right angles to the boards, to reach the
    // board's other side.
    ComputePolarOffset((flooringAngle - 90.0f) * kRadiansPerDegreeFloat, boardWidth, &ox, &oy);
    const float gx = end.x - ox, gy = end.y - oy;
    float dx = 0.0f, dy = 0.0f;
    ComputePolarOffset(flooringAngle * kRadiansPerDegreeFloat, 100.0f, &dx, &dy);
    float cx = 0.0f, cy = 0.0f;
    // The side line is cut with the edge line. For a board 6 units wide on an edge at 45 degrees
    // to it, the meeting point lies 6 units further along the board than the shifted point.
    IntersectLines(gx, gy, gx - dx, gy - dy, end.x + ex, end.y + ey, end.x - ex, end.y - ey, &cx, &cy);
    // The order is low y, low x, high y, high x. A side almost parallel to the edge meets it far
    // away; beyond 100 units from the end the shifted point is used instead.
    const float box[4] = {end.y - 100.0f, end.x - 100.0f, end.y + 100.0f, end.x + 100.0f};
    if (IsPointInsideBox(cx, cy, box)) {
        *x = cx;
        *y = cy;
    } else {
        *x = gx;
        *y = gy;
    }
}

} // namespace

void LayOutDeckFraming(const DesignElement* deck)
{
    if (!deck || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    const EstimateSettings* settings = CurrentEstimate->settings;
    const uint32_t flags = FramingFlags(deck);

    FramingLengthTotal = 0.0f;
    if (flags & kJoistsBit) {
        PlanPoint* outline = nullptr;
        int32_t count = 0;
        BuildElementOutlineSegments(deck, &outline, &count);
        if (count >= 2)
            AddParallelMembers(outline, count, FramingFloat(deck, kJoistAngleWord),
                               FramingFloat(deck, kJoistSpacingWord), deck);
        std::free(outline);
    }
    AddJoistBoardRow(deck, false);

    FramingLengthTotal = 0.0f;
    if (flags & kRimJoistsBit)
        AddPerimeter(deck);
    AddJoistBoardRow(deck, true);

    const float width = FramingFloat(deck, kBoardWidthWord);
    const float gap = SettingsShort(settings, kUnitSystemAt) == kUnitMetric ? kMetricGap : kImperialGap;
    // A 5.5 inch board is laid every 6 inches, or every 5.8937 in a metric design.
    const float spacing = width + gap;
    const float flooringAngle = FramingFloat(deck, kFlooringAngleWord);
    FramingLengthTotal = 0.0f;
    if (flags & kDeckFlooringBit) {
        PlanPoint* outline = nullptr;
        int32_t count = 0;
        BuildElementOutlineSegments(deck, &outline, &count);
        if (!outline)
            return;
        MemberEnd* ends = nullptr;
        int32_t endCount = 0;
        LayOutParallelMembers(outline, count, flooringAngle, spacing, spacing, &ends, &endCount);
        // The board width is a length like the spacing: offset by its drawing units.
        const float widthUnits = ConvertLengthToDrawingUnits(width, settings);
        // Both ends are drawn in by 2 units along the board, 4 in all. The signs rely on the first
        // end of a pair lying behind the second in the flooring direction.
        float sx = 0.0f, sy = 0.0f;
        ComputePolarOffset(flooringAngle * kRadiansPerDegreeFloat, 2.0f, &sx, &sy);
        // Two consecutive ends make one board; an odd end left over is ignored.
        for (int32_t i = 0; i + 1 < endCount; i += 2) {
            float x1, y1, x2, y2;
            BoardSidePoint(ends[i], flooringAngle, widthUnits, &x1, &y1);
            BoardSidePoint(ends[i + 1], flooringAngle, widthUnits, &x2, &y2);
            const float a[3] = {x1 + sx, 0.0f, y1 + sy};
            const float b[3] = {x2 - sx, 0.0f, y2 - sy};
            AddMemberLength(a, b, deck);
        }
        std::free(ends);
        std::free(outline);
    }
    AddDeckFlooringBoardRow(deck);
}
