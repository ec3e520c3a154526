// A freehand roof panel: rafters up its slope at the rafter spacing, cut to
// its outline, and a member along every stored edge, measured on the slope.
#include <cmath>
#include <cstdlib>

#include "base/plane_geometry.h"
#include "base/math_wrappers.h"
#include "base/space_geometry.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/assembly/roof_layout.h"

namespace {

struct SlopePlane {
    float a, b, c, d;
    MemberPoint At(float x, float y) const { return {x, ComputePlaneDepth(x, y, a, b, c, d), y}; }
};

} // namespace

void LayOutRoofPanelFraming(const DesignElement* panel)
{
    float spacing = RoofFramingFloat(panel, kRafterSpacingWord);
    if (spacing < 6.0f)
        spacing = 6.0f;
    const float direction = RoofPanelDirection(panel);
    const float k = RoofPitch(panel) / 12.0f;
    if (!std::isfinite(spacing) || !std::isfinite(direction) || !std::isfinite(k))
        return;

    PlanPoint* outline = nullptr;
    int32_t count = 0;
    BuildElementOutlineSegments(panel, &outline, &count);
    if (!outline || count < 1) {
        std::free(outline);
        return;
    }
    MemberEnd* ends = nullptr;
    int32_t endCount = 0;
    LayOutParallelMembers(outline, count, direction, spacing, spacing, &ends, &endCount);
    std::free(outline);

    const float theta = direction * kRadiansPerDegreeFloat;
    float ux = 0.0f, uy = 0.0f, vx = 0.0f, vy = 0.0f;
    ComputePolarOffset(theta, 100.0f, &ux, &uy);
    ComputePolarOffset(theta + 1.5707964f, 100.0f, &vx, &vy);
    SlopePlane plane{};
    ComputePlaneFromPoints(ux, uy, 100.0f * k, 0.0f, 0.0f, 0.0f, vx, vy, 0.0f, &plane.a, &plane.b, &plane.c,
                           &plane.d);
    // The sweep makes no array only for spacings or angles it cannot use,
    // turned away above; no array here means no piece, and the edges follow.
    for (int32_t i = 0; i + 1 < endCount; i += 2)
        AddRoofMemberLength(plane.At(ends[i].x, ends[i].y), plane.At(ends[i + 1].x, ends[i + 1].y), panel,
                            RoofMember::PanelRafter);
    std::free(ends);
    for (const ElementPoint* p = panel->firstPoint; p; p = p->next) {
        const ElementPoint* q = p->next ? p->next : panel->firstPoint;
        float length = 0.0f;
        const float e = ComputeDirectionAngle(p->position.x, p->position.z, q->position.x, q->position.z, &length);
        float ex = 0.0f, ey = 0.0f;
        ComputePolarOffset(e, 1.0f, &ex, &ey);
        AddRoofMemberLength(plane.At(p->position.x - ex, p->position.z - ey),
                            plane.At(q->position.x + ex, q->position.z + ey), panel, RoofMember::PanelEdge);
    }
}
