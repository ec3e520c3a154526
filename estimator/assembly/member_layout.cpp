/*
 * Lays parallel framing members across a plan outline and adds up their lengths.
 * BuildElementOutlineSegments flattens an element into point pairs; LayOutParallelMembers reads
 * its points as one closed ring, sweeps a line over it and keeps the pieces that fall inside.
 * AddParallelMembers and AddLengthenedPieces pass pieces to AddMemberLength, which raises the
 * shared FramingLengthTotal. That total is never reset here, so whoever starts a new sum must
 * clear it first.
 */
#include "estimator/assembly/member_layout.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/cubic.h"
#include "base/math_wrappers.h"
#include "base/outline_vertex.h"
#include "base/plane_geometry.h"
#include "base/point_in_polygon.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

// Held in drawing units; no conversion is applied when lengths are added.
float FramingLengthTotal = 0.0f;

namespace {

constexpr float kEdgeBoxMargin = 0.1f;
// Angles whose tangent is below this lie too close to horizontal for the
// slope tests of the step: they are swept as horizontal.
constexpr double kFlattestSlope = 0.001;

bool Straight(const Vector3& out, const Vector3& in)
{
    return out.x == 0.0f && out.y == 0.0f && out.z == 0.0f && in.x == 0.0f && in.y == 0.0f && in.z == 0.0f;
}

void Append(std::vector<PlanPoint>& out, float x1, float y1, float x2, float y2)
{
    // Each segment stores both of its ends, so a corner shared by two segments appears twice.
    out.push_back({x1, y1});
    out.push_back({x2, y2});
}

int32_t OutlineCurveSteps()
{
    const int16_t steps = SettingsShort(CurrentEstimate->settings, kCurveStepCountAt);
    // The count is used as a divisor, and a count of zero would drop the curved edge altogether.
    return steps < 1 ? 1 : steps;
}

// The records as one std::malloc'd block the caller frees; nothing when
// there are none or memory runs out.
template <typename T>
void HandOver(const std::vector<T>& out, T** block, int32_t* count)
{
    // Returning early leaves the caller's pointer and count untouched, so both callers set them to
    // null and 0 beforehand.
    if (out.empty())
        return;
    auto* records = static_cast<T*>(std::malloc(out.size() * sizeof(T)));
    if (!records)
        return;
    for (size_t i = 0; i < out.size(); ++i)
        records[i] = out[i];
    *block = records;
    *count = static_cast<int32_t>(out.size());
}

struct Crossing {
    float x;
    float y;
    float edgeAngle;
};

// How successive member lines move: horizontal ones advance in y, the others along x from the left
// or right side of the bounds.
enum class Sweep { Rightward, Leftward, Horizontal };

} // namespace

void BuildElementOutlineSegments(const DesignElement* element, PlanPoint** points, int32_t* count)
{
    if (points)
        *points = nullptr;
    if (count)
        *count = 0;
    if (!CurrentEstimate || !CurrentEstimate->settings || !element || !points || !count)
        return;
    std::vector<PlanPoint> out;
    const ElementPoint* first = element->firstPoint;
    for (const ElementPoint* p = first; p; p = p->next) {
        // The last point joins back to the first, which closes the outline.
        const ElementPoint* q = p->next ? p->next : first;
        if (Straight(p->outTangent, q->inTangent)) {
            Append(out, p->position.x, p->position.z, q->position.x, q->position.z);
            continue;
        }
        float cx[4], cz[4];
        // The plan's x and z are separate cubics in t, built from this point's outgoing tangent
        // and the next point's incoming one.
        ComputeHermiteCoefficients(p->position.x, p->outTangent.x, q->position.x, q->inTangent.x, &cx[0],
                                   &cx[1], &cx[2], &cx[3]);
        ComputeHermiteCoefficients(p->position.z, p->outTangent.z, q->position.z, q->inTangent.z, &cz[0],
                                   &cz[1], &cz[2], &cz[3]);
        // A curved edge with 8 steps yields 8 segments, or 16 points.
        const int32_t n = OutlineCurveSteps();
        float lastX = p->position.x;
        float lastY = p->position.z;
        // Exactly n pieces: an integer counter, t = k / n.
        for (int32_t k = 1; k <= n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            const float x = EvaluateCubic(cx[0], cx[1], cx[2], cx[3], t, t * t, t * t * t);
            const float y = EvaluateCubic(cz[0], cz[1], cz[2], cz[3], t, t * t, t * t * t);
            Append(out, lastX, lastY, x, y);
            lastX = x;
            lastY = y;
        }
    }
    HandOver(out, points, count);
}

bool IsPointInsideBox(float x, float y, const float box[4])
{
    // The box is ordered low y, low x, high y, high x, and points on its border are outside.
    return box && box[1] < x && x < box[3] && box[0] < y && y < box[2];
}

void AddMemberLength(const float a[3], const float b[3], const DesignElement* element)
{
    if (!CurrentEstimate || !CurrentEstimate->settings || !a || !b || !element)
        return;
    FramingLengthTotal += ComputeDistance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

void LayOutParallelMembers(const PlanPoint* points, int32_t n, float angle, float spacing1, float spacing2,
                           MemberEnd** ends, int32_t* endCount)
{
    if (!CurrentEstimate || !CurrentEstimate->settings || !points || !ends || !endCount)
        return;
    *ends = nullptr;
    *endCount = 0;
    if (n <= 0 || (!(spacing1 > 0.0f) && !(spacing2 > 0.0f)))
        return;
    if (!std::isfinite(angle) || !std::isfinite(spacing1) || !std::isfinite(spacing2))
        return;
    if (!(spacing1 > 0.0f))
        spacing1 = spacing2;
    if (!(spacing2 > 0.0f))
        spacing2 = spacing1;
    std::vector<OutlineVertex> polygon(static_cast<size_t>(n), OutlineVertex{});
    for (int32_t i = 0; i < n; ++i) {
        polygon[i].x = points[i].x;
        polygon[i].y = points[i].y;
    }
    const EstimateSettings* settings = CurrentEstimate->settings;
    const float spacing[2] = {ConvertLengthToDrawingUnits(spacing1, settings),
                              ConvertLengthToDrawingUnits(spacing2, settings)};
    // Only one turn is added or removed, so the angle is expected between -360 and 720. For
    // example, -30 becomes 330 and then, since a line has no direction, 150, which sweeps
    // leftward.
    float a = angle;
    if (a < 0.0f)
        a += 360.0f;
    else if (a > 360.0f)
        a -= 360.0f;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int32_t i = 1; i < n; ++i) {
        minX = std::fmin(minX, points[i].x);
        maxX = std::fmax(maxX, points[i].x);
        minY = std::fmin(minY, points[i].y);
        maxY = std::fmax(maxY, points[i].y);
    }
    Sweep sweep = Sweep::Horizontal;
    if (a <= 0.0f || a == 180.0f || a >= 360.0f ||
        std::fabs(std::tan(a * kRadiansPerDegree)) < kFlattestSlope) {
        a = 180.0f;
    } else {
        if (a > 180.0f)
            a -= 180.0f;
        sweep = a <= 90.0f ? Sweep::Rightward : Sweep::Leftward;
    }
    float sx = sweep == Sweep::Leftward ? maxX : minX;
    float sy = minY;
    const float radians = static_cast<float>(a * kRadiansPerDegree);
    float dx = 0.0f, dy = 0.0f;
    // The direction vector is 100 units long, which is why it is divided by 100 further down.
    ComputePolarOffset(radians, 100.0f, &dx, &dy);
    // The member line through (x, y): through it and (x, y) - d.
    auto lineEnd = [&](float x, float y, float* x2, float* y2) {
        *x2 = x - dx;
        *y2 = sweep == Sweep::Horizontal ? y : y - dy;
    };
    float step[2] = {};
    // Spacing is measured square to the members, but the line is moved along a side of the bounds,
    // so it is converted: a spacing of 16 at 45 degrees becomes a step of about 22.6 in x, and at
    // 90 degrees it stays 16.
    for (int k = 0; k < 2; ++k) {
        float ox = 0.0f, oy = 0.0f;
        ComputePolarOffset(static_cast<float>((a - 90.0) * kRadiansPerDegree), spacing[k], &ox, &oy);
        float cx = 0.0f, cy = 0.0f;
        if (sweep == Sweep::Horizontal) {
            const float y = sy + oy;
            IntersectLines(sx, y, sx - dx, y, minX, minY, minX, maxY, &cx, &cy);
            step[k] = minY - cy;
        } else {
            float x2, y2;
            lineEnd(sx + ox, sy + oy, &x2, &y2);
            IntersectLines(sx + ox, sy + oy, x2, y2, minX, minY, maxX, minY, &cx, &cy);
            step[k] = cx - sx;
        }
    }
    std::vector<Crossing> crossings;
    std::vector<MemberEnd> out;
    for (int32_t line = 0; line < kMostMemberLines; ++line) {
        float lx2, ly2;
        lineEnd(sx, sy, &lx2, &ly2);
        crossings.clear();
        for (int32_t i = 0; i < n; ++i) {
            const PlanPoint& p = points[i];
            const PlanPoint& q = points[i + 1 < n ? i + 1 : 0];
            float cx = 0.0f, cy = 0.0f;
            IntersectLines(sx, sy, lx2, ly2, p.x, p.y, q.x, q.y, &cx, &cy);
            // The crossing may lie beyond the edge's ends, so it must fall in the edge's own box.
            // The margin is needed because an edge parallel to an axis has a box without width,
            // which the strict test could never accept.
            const float box[4] = {std::fmin(p.y, q.y) - kEdgeBoxMargin, std::fmin(p.x, q.x) - kEdgeBoxMargin,
                                  std::fmax(p.y, q.y) + kEdgeBoxMargin, std::fmax(p.x, q.x) + kEdgeBoxMargin};
            if (!IsPointInsideBox(cx, cy, box))
                continue;
            float length = 0.0f;
            crossings.push_back({cx, cy, ComputeDirectionAngle(p.x, p.y, q.x, q.y, &length)});
        }
        const size_t count = crossings.size();
        if (count >= 2) {
            // This exact exchange order decides which edge a tied end keeps.
            auto key = [&](const Crossing& c) { return sweep == Sweep::Horizontal ? c.x : c.y; };
            // Despite its look this sorts ascending: 1, 2 becomes 2, 1 in the first pass and 1, 2
            // again in the second. The midpoint below relies on that order, as it moves from c1
            // towards c2.
            for (size_t i = 0; i < count; ++i)
                for (size_t j = 0; j < count; ++j)
                    if (key(crossings[j]) > key(crossings[i]))
                        std::swap(crossings[i], crossings[j]);
            bool startsLine = true;
            // Every neighbouring pair is tried, and the midpoint decides whether it lies in the
            // outline. Crossings at 0, 10, 20 and 30 over a notched shape keep 0 to 10 and 20 to
            // 30 and drop the gap between them.
            for (size_t i = 0; i + 1 < count; ++i) {
                const Crossing& c1 = crossings[i];
                const Crossing& c2 = crossings[i + 1];
                const float distance = ComputeDistance2D(c1.x, c1.y, c2.x, c2.y);
                // Also skips the near-zero piece that arises when the line passes through a corner
                // and meets both of its edges.
                if (!(distance > 1.0f))
                    continue;
                // Half way along -d; the horizontal sweep moves x only.
                const float mx = c1.x - dx / 100.0f * (distance / 2.0f);
                const float my = sweep == Sweep::Horizontal ? c1.y : c1.y - dy / 100.0f * (distance / 2.0f);
                if (IsPointInPolygon(mx, my, polygon.data(), n) != 1)
                    continue;
                // The 1 marks the first end of the first piece kept on a line; later pieces of the
                // same line carry 0.
                out.push_back({c1.x, c1.y, static_cast<int16_t>(startsLine ? 1 : 0), c1.edgeAngle});
                out.push_back({c2.x, c2.y, 0, c2.edgeAngle});
                startsLine = false;
            }
        }
        // The two spacings alternate: with 16 and 24, horizontal lines lie at 0, 16, 40 and 56
        // from the low y side.
        const float s = step[line % 2];
        const float oldX = sx, oldY = sy;
        bool more = false;
        if (sweep == Sweep::Horizontal) {
            sy += s;
            more = sy < maxY;
        } else {
            sx = sweep == Sweep::Rightward ? sx + s : sx - s;
            float x2, y2, cx = 0.0f, cy = 0.0f;
            lineEnd(sx, sy, &x2, &y2);
            // The sweep starts at a corner on the low y side, so a slanted line has passed the
            // outline only once its crossing with the high y side leaves the bounds.
            IntersectLines(sx, sy, x2, y2, minX, maxY, maxX, maxY, &cx, &cy);
            more = sweep == Sweep::Rightward ? cx < maxX : cx > minX;
        }
        // A step too small to move the line would lay it again for ever.
        if (!more || (sx == oldX && sy == oldY) || !std::isfinite(sx) || !std::isfinite(sy))
            break;
    }
    HandOver(out, ends, endCount);
}

void AddParallelMembers(const PlanPoint* points, int32_t n, float angle, float spacing,
                        const DesignElement* element)
{
    // Set here because the layout returns without touching them when there is no current estimate;
    // the loop and the free then do nothing.
    MemberEnd* ends = nullptr;
    int32_t endCount = 0;
    LayOutParallelMembers(points, n, angle, spacing, spacing, &ends, &endCount);
    for (int32_t i = 0; i + 1 < endCount; i += 2) {
        // Both heights are 0, so the length added is the plan length.
        const float a[3] = {ends[i].x, 0.0f, ends[i].y};
        const float b[3] = {ends[i + 1].x, 0.0f, ends[i + 1].y};
        AddMemberLength(a, b, element);
    }
    std::free(ends);
}

void AddLengthenedPieces(const PlanPoint* points, int32_t count, const DesignElement* element)
{
    for (int32_t i = 0; i + 1 < count; i += 2) {
        const PlanPoint& p = points[i];
        const PlanPoint& q = points[i + 1];
        float length = 0.0f;
        const float direction = ComputeDirectionAngle(p.x, p.y, q.x, q.y, &length);
        float ux = 0.0f, uy = 0.0f;
        ComputePolarOffset(direction, 1.0f, &ux, &uy);
        // Each end is pushed out by 1 drawing unit along the piece, so a piece of 10 counts as 12.
        // The points are read as separate pairs, and an odd one left over is ignored.
        const float a[3] = {p.x - ux, 0.0f, p.y - uy};
        const float b[3] = {q.x + ux, 0.0f, q.y + uy};
        AddMemberLength(a, b, element);
    }
}
