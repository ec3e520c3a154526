// Parallel members swept across a plan polygon: each member line clipped to
// the polygon, the pieces returned as pairs of ends, their lengths summed in
// FramingLengthTotal for the board rows. Plan coordinates in drawing units.
#pragma once
#include <cstdint>

#include "estimator/exchange/floor_plan.h"

struct DesignElement;

struct MemberEnd {
    float x;
    float y;
    int16_t startsLine;   // 1 on the first end of a member line's first piece
    float edgeAngle;      // direction of the polygon edge the end lies on, radians
};

// Drawing units of the pieces laid so far; each layout zeroes it first and
// between its stages, and the board rows leave the board count in it.
extern float FramingLengthTotal;

// The member lines one sweep lays at most.
constexpr int32_t kMostMemberLines = 100000;

// The closed outline of the element's path as straight pieces, two points a
// piece (std::malloc'd, the caller frees it); curved edges become N pieces, N
// the estimate's curve step count, at least 1.
void BuildElementOutlineSegments(const DesignElement* element, PlanPoint** points, int32_t* count);

// Members at angle degrees, spacing1 and spacing2 (the design's length unit)
// apart in turn, over the polygon of n points; ends gets the pieces (the
// caller frees it with std::free), endCount the number of ends.
void LayOutParallelMembers(const PlanPoint* points, int32_t n, float angle, float spacing1, float spacing2,
                           MemberEnd** ends, int32_t* endCount);

// box: minimum y, minimum x, maximum y, maximum x; all comparisons strict.
bool IsPointInsideBox(float x, float y, const float box[4]);

// Adds the distance of a and b (x, height, y) to FramingLengthTotal.
void AddMemberLength(const float a[3], const float b[3], const DesignElement* element);

// Lays members over points and adds every piece; frees the ends.
void AddParallelMembers(const PlanPoint* points, int32_t n, float angle, float spacing,
                        const DesignElement* element);
// Adds every piece of a two-points-a-piece outline lengthened by 1 du at
// each end.
void AddLengthenedPieces(const PlanPoint* points, int32_t count, const DesignElement* element);
