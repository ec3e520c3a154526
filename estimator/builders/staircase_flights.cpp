/*
 * Estimates a staircase one flight at a time instead of following the path tread by tread.
 * EstimateStaircaseByFlights moves the path to both sides, then takes each segment as a flight:
 * WalkStaircaseFlight divides it into even steps, and AddStaircaseLanding covers the corner and
 * gives the next flight its start points. StaircaseWalk carries the accumulated rise from flight
 * to flight, and the walk ends when that reaches the total rise or the path runs out. FlightWalk
 * adds the sizes already converted to drawing units. The rows themselves are written by the
 * functions shared through staircase_walk.h.
 */
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "base/space_geometry.h"
#include "estimator/builders/staircase_walk.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"

#include <cmath>
#include <vector>

uint8_t StaircaseFlightsFlag = 0;

namespace {

// The riser of steps whose riser height is not above 0, drawing units.
constexpr float kDefaultRiserUnits = 15.0f;

// State of one call of EstimateStaircaseByFlights, passed by reference to every helper that
// changes it. It points to the caller's walk and element and owns neither.
struct FlightWalk {
    StaircaseWalk* walk;
    const DesignElement* element;
    bool flag;
    bool firstFlight;
    bool lastFlight;
    float riserUnits;   // the riser used, drawing units
    float riserInches;  // the riser the step rows show
    float treadUnits;
    float widthUnits;
    float height;       // of every step edge
};

float Du(float inches, const FlightWalk& f) { return ConvertLengthToDrawingUnits(inches, f.walk->settings); }
float Inches(float du, const FlightWalk& f) { return ConvertDrawingUnitsToLength(du, f.walk->settings); }

float PlanDistance(const Vector3& a, const Vector3& b) { return ComputeDistance2D(a.x, a.z, b.x, b.z); }

// The height of the result is the argument, not that of the start point, so callers decide whether
// a point is flattened.
Vector3 Along(const Vector3& from, float angle, float distance, float height)
{
    float dx = 0.0f;
    float dz = 0.0f;
    ComputePolarOffset(angle, distance, &dx, &dz);
    return {from.x + dx, height, from.z + dz};
}

// The path's parallel at distance on side 7 (sign +1) or 8 (-1): ends moved
// square to their segments, corners where the moved segments cross.
std::vector<Vector3> SideLine(const DesignElement* element, float sign, float distance)
{
    std::vector<Vector3> points;
    for (const ElementPoint* p = element->firstPoint; p; p = p->next)
        points.push_back(p->position);
    std::vector<Vector3> line;
    const size_t n = points.size();
    // An empty line tells the caller that the path has no segment to walk.
    if (n < 2)
        return line;
    for (size_t i = 0; i < n; ++i) {
        Vector3 start{}, end{};
        if (i == 0) {
            OffsetSegment(points[0], points[1], sign, distance, &start, &end);
            line.push_back(start);
        } else if (i == n - 1) {
            OffsetSegment(points[n - 2], points[n - 1], sign, distance, &start, &end);
            line.push_back(end);
        } else {
            Vector3 a0{}, a1{}, b0{}, b1{};
            OffsetSegment(points[i - 1], points[i], sign, distance, &a0, &a1);
            OffsetSegment(points[i], points[i + 1], sign, distance, &b0, &b1);
            float x = 0.0f;
            float z = 0.0f;
            // Corners come from crossing the moved segments, so on the inside of a bend the side
            // line gets shorter than the path and on the outside longer; that difference later
            // becomes the landing. The crossing is in plan, and the height is taken from the path
            // point.
            IntersectLines(a0.x, a0.z, a1.x, a1.z, b0.x, b0.z, b1.x, b1.z, &x, &z);
            // Segments that run on in one direction meet where the first ends.
            if (x == NoIntersectionX && z == NoIntersectionY)
                line.push_back(a1);
            else
                line.push_back({x, points[i].y, z});
        }
    }
    return line;
}

// Code 1 on a side means a railing there; the flag gives both sides one whatever their codes.
bool SideHasRailing(const FlightWalk& f, bool sideA)
{
    return (sideA ? f.element->codeA : f.element->codeB) == 1 || f.flag;
}

// Two balusters a step, with one post at the first step of the staircase and one at the last.
// Clearing firstFlight here keeps the second step from getting another start post.
void AddFlightStepBalusters(FlightWalk& f)
{
    AddStaircaseBalusters(f.walk, f.element, 2.0f);
    if (f.firstFlight) {
        AddStaircasePost(f.walk, f.element);
        f.firstFlight = false;
    } else if (f.walk->lastStep) {
        AddStaircasePost(f.walk, f.element);
    }
}

// The rise goes up before the skirting is measured, so the skirting reaches the top of this step.
// On the third step of a first flight with 7 in. risers and 10 in. treads it adds 2 * 21 * 10 =
// 420 square inches, both sides together.
void AddFlightStep(FlightWalk& f)
{
    AddStaircaseStepRows(f.walk, f.element, f.riserInches);
    f.walk->accumulatedRise += f.riserUnits;
    if (f.element->auxFlag)
        AddStaircaseRow(f.walk, StaircaseSkirtingName(f.walk), "Staircase Skirting Dry Wall",
                        StaircaseArea(2.0f * Inches(f.walk->accumulatedRise, f) * f.element->measureA, f.walk));
    // Side A clears firstFlight, so the value is kept and put back for side B, which would
    // otherwise lose its start post.
    const bool firstFlight = f.firstFlight;
    if (f.element->codeA == 1)
        AddFlightStepBalusters(f);
    if (f.element->codeB == 1) {
        f.firstFlight = firstFlight;
        AddFlightStepBalusters(f);
    }
}

// One flight from the start points to the corners; its ends come back for
// the landing.
void WalkStaircaseFlight(FlightWalk& f, const Vector3& startA, const Vector3& startB, const Vector3& cornerA,
                         const Vector3& cornerB, Vector3* endA, Vector3* endB)
{
    // The shorter side decides the length of the flight. The other side stops at the same
    // distance, short of its corner, and what is left there is the depth of the landing. Both ends
    // are set before the return for a flight without steps, as the landing reads them in that case
    // too.
    const float lengthA = PlanDistance(startA, cornerA);
    const float lengthB = PlanDistance(startB, cornerB);
    const float run = std::fmin(lengthA, lengthB);
    float ignored = 0.0f;
    const float angle = ComputeDirectionAngle(startA.x, startA.z, cornerA.x, cornerA.z, &ignored);
    *endA = lengthA <= lengthB ? cornerA : Along(startA, angle, run, cornerA.y);
    *endB = lengthB <= lengthA ? cornerB : Along(startB, angle, run, cornerB.y);
    // A tread of 0 would divide by zero, so it counts as 1 drawing unit.
    const float tread = f.treadUnits != 0.0f ? f.treadUnits : 1.0f;
    // Rounded to the nearest whole count, and the steps are then spread evenly: a run of 95 with a
    // tread of 10 gives 10 steps of 9.5.
    const float q = std::floor(run / tread + 0.5f);
    // A count that is not a number or past 32 bits places no steps.
    const int32_t n = std::isfinite(q) && q < 2147483648.0f && q > 0.0f ? static_cast<int32_t>(q) : 0;
    if (n < 1) {
        // A flight too short for a step takes one riser off, and a landing that follows puts one
        // back, so the two together leave the rise as it was.
        f.walk->accumulatedRise -= f.riserUnits;
        return;
    }
    Vector3 previousA{startA.x, f.height, startA.z};
    Vector3 previousB{startB.x, f.height, startB.z};
    int32_t steps = 0;
    for (int32_t i = 1; i <= n && !(f.walk->accumulatedRise > f.walk->totalRise); ++i) {
        // Measured from the start each time rather than summed, so the last edge falls on the end
        // of the run without gathered rounding.
        const float d = static_cast<float>(i) * run / static_cast<float>(n);
        const Vector3 currentA = Along(startA, angle, d, f.height);
        const Vector3 currentB = Along(startB, angle, d, f.height);
        // Has to be known before the step is added, because the end post is placed while its
        // balusters are counted.
        if (f.lastFlight && (f.walk->accumulatedRise + f.riserUnits > f.walk->totalRise || i == n))
            f.walk->lastStep = true;
        AddFlightStep(f);
        previousA = currentA;
        previousB = currentB;
        ++steps;
    }
    if (steps == 0)
        return;
    const Vector3 firstA{startA.x, f.height, startA.z};
    const Vector3 firstB{startB.x, f.height, startB.z};
    // The railing is one run over the whole flight, from the start to the last edge reached, not a
    // piece for each step. The pairs change places for side B because the ends are moved toward
    // the opposite side.
    if (SideHasRailing(f, true))
        AddStaircaseRailingRun(f.walk, f.element, StaircaseRailingFeet(f.walk, firstA, previousA, firstB, previousB));
    if (SideHasRailing(f, false))
        AddStaircaseRailingRun(f.walk, f.element, StaircaseRailingFeet(f.walk, firstB, previousB, firstA, previousA));
}

// Balusters along one straight leg of a landing's outer edge, with posts at
// the ends asked for.
void AddLandingBalusters(FlightWalk& f, const Vector3& from, const Vector3& to, bool postAtStart, bool postAtEnd)
{
    float spacing = Du(f.flag ? 16.0f : 6.0f, f);
    if (spacing == 0.0f)
        spacing = 1.0f;
    float length = PlanDistance(from, to);
    const int posts = (postAtStart ? 1 : 0) + (postAtEnd ? 1 : 0);
    // Each post moves its end 2 units into the leg and takes 4 more.
    length -= 2.0f * static_cast<float>(posts) + 4.0f * static_cast<float>(posts);
    // A leg of 60 units with two posts keeps 60 - 4 - 8 = 48; at a spacing of 12 that is 4, and
    // the end post takes the place of one, leaving 3 balusters and 2 posts.
    float count = std::floor(length / spacing + 0.5f);
    if (!std::isfinite(count) || count >= 2147483648.0f)
        return;
    if (count < 1.0f)
        count = 1.0f;
    if (postAtEnd)
        count -= 1.0f;
    if (count > 0.0f)
        AddStaircaseBalusters(f.walk, f.element, count);
    for (int i = 0; i < posts; ++i)
        AddStaircasePost(f.walk, f.element);
}

// The landing at the corners just reached; gives the next flight's starts.
void AddStaircaseLanding(FlightWalk& f, const Vector3& endA, const Vector3& endB, const Vector3& cornerA,
                         const Vector3& cornerB, const Vector3& nextA, const Vector3& nextB, Vector3* startA,
                         Vector3* startB)
{
    const float leftA = PlanDistance(endA, cornerA);
    const float leftB = PlanDistance(endB, cornerB);
    // The outer side of the turn is the one with more length left before its corner; when both are
    // equal side B counts as outer.
    const bool outerA = leftA > leftB;
    const Vector3& inner = outerA ? cornerB : cornerA;
    const Vector3& innerNext = outerA ? nextB : nextA;
    float ignored = 0.0f;
    const float next = ComputeDirectionAngle(inner.x, inner.z, innerNext.x, innerNext.z, &ignored);
    // The next flight starts square to its own direction at the inner corner, one stair width
    // across. Side A lies a quarter turn to the positive side and side B to the negative, hence
    // the two signs.
    const Vector3 outerStart = Along(inner, next + (outerA ? kPiFloat / 2.0f : -kPiFloat / 2.0f), f.widthUnits, inner.y);
    *startA = outerA ? outerStart : inner;
    *startB = outerA ? inner : outerStart;

    // The landing is taken as a rectangle, this depth by the stair width: 36 in. by 36 in. adds
    // 1296 square inches, or 9 square feet. Its skirting is one riser higher than the rise so far,
    // since the landing's own riser is added only below.
    const float depth = Inches(outerA ? leftA : leftB, f);
    if (!f.flag) {
        AddStaircaseMaterialArea(f.walk, f.element, depth * f.element->height);
        const std::string name = f.walk->prefix + TranslateText(f.walk->metric ? " Skirting Dry Wall landing (Sq.m.)"
                                                                                 : " Skirting Dry Wall landing (Sq.Ft.)");
        AddStaircaseRow(f.walk, name, "Staircase Skirting Dry Wall",
                        StaircaseArea(2.0f * depth * (Inches(f.walk->accumulatedRise, f) + f.riserInches), f.walk));
    }
    f.walk->accumulatedRise += f.riserUnits;
    if (SideHasRailing(f, !outerA))
        AddStaircasePost(f.walk, f.element);
    if (SideHasRailing(f, outerA)) {
        const Vector3& outerEnd = outerA ? endA : endB;
        const Vector3& outerCorner = outerA ? cornerA : cornerB;
        // The first leg places the posts at both its ends, the corner included, so the second leg
        // asks only for the one at its far end and the corner post is not counted twice.
        AddLandingBalusters(f, outerEnd, outerCorner, true, true);
        AddLandingBalusters(f, outerCorner, outerStart, false, true);
    }
}

} // namespace

void EstimateStaircaseByFlights(DesignElement* element, EstimateSettings* settings)
{
    StaircaseWalk walk;
    // BeginStaircaseWalk comes first and takes a number from the staircase counter, so a staircase
    // turned away by the later tests has used up its number.
    if (!BeginStaircaseWalk(&walk, element, settings) || !element->firstPoint || element->ringCount != 1)
        return;
    // The element's general fields carry the stair sizes in inches: height is the width, spacing
    // the riser, measureA the tread and measureC the total rise.
    const float width = element->height;
    const float riser = element->spacing;
    const float tread = element->measureA;
    const float rise = element->measureC;
    // The riser may be anything: its quotient falls back to one step.
    if (!std::isfinite(width) || !std::isfinite(tread) || !std::isfinite(rise))
        return;
    // At least one step; a quotient that is not a number or past 32 bits is one.
    const float q = rise / riser;
    int32_t steps = std::isfinite(q) && std::fabs(q) < 2147483648.0f ? static_cast<int32_t>(q) : 1;
    if (steps < 1)
        steps = 1;
    // The rise is shared out evenly over whole steps: 100 in. at a riser of 7.5 gives 13 steps of
    // about 7.69 in. The extra 0.01 makes 13 risers pass the total, so rounding cannot let a
    // fourteenth step in.
    walk.riserUsed = rise / static_cast<float>(steps) + 0.01f;
    walk.totalRise = ConvertLengthToDrawingUnits(rise, settings);
    walk.accumulatedRise = 0.0f;
    walk.lastStep = false;

    FlightWalk f{&walk, element, StaircaseFlightsFlag != 0, true, false, 0, 0, 0, 0, 0};
    f.riserUnits = ConvertLengthToDrawingUnits(walk.riserUsed, settings);
    f.riserInches = riser > 0.0f ? ConvertDrawingUnitsToLength(f.riserUnits, settings)
                                 : ConvertDrawingUnitsToLength(kDefaultRiserUnits, settings);
    f.treadUnits = ConvertLengthToDrawingUnits(tread, settings);
    f.widthUnits = ConvertLengthToDrawingUnits(width, settings);
    const float half = f.widthUnits / 2.0f;
    const std::vector<Vector3> lineA = SideLine(element, 1.0f, half);
    const std::vector<Vector3> lineB = SideLine(element, -1.0f, half);
    if (lineA.size() < 2 || lineA.size() != lineB.size())
        return;
    // Every step edge gets the height of the path's start, so railing lengths along a flight are
    // plan lengths.
    f.height = lineA[0].y;
    const size_t n = lineA.size();
    Vector3 startA = lineA[0];
    Vector3 startB = lineB[0];
    // The index moves on inside the body: before the increment it names the start of the flight,
    // after it the corner just reached. A landing is made only where another segment follows and
    // rise is left, and its own riser may then end the loop.
    for (size_t i = 0; i + 1 < n && walk.accumulatedRise < walk.totalRise;) {
        if (i + 2 >= n)
            f.lastFlight = true;
        Vector3 endA{}, endB{};
        WalkStaircaseFlight(f, startA, startB, lineA[i + 1], lineB[i + 1], &endA, &endB);
        f.firstFlight = false;
        ++i;
        if (i + 1 < n && walk.accumulatedRise < walk.totalRise)
            AddStaircaseLanding(f, endA, endB, lineA[i], lineB[i], lineA[i + 1], lineB[i + 1], &startA, &startB);
    }
}
