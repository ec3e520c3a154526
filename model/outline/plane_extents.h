// The material frame and texture coordinates of an outline in the plane
// where its first ring lies flattest, and the running distances along the
// rings of extruded and revolved outlines. Points per ring is the point
// count divided by the ring count.
#pragma once
#include <cstdint>

struct DesignObject;
struct PointRecord;

// Chooses the plane code, stores the first ring's extents in it as the
// material frame and its copy, and gives every point a texture u and v
// between 0 and 1. Needs the current document's settings.
void ComputeOutlinePlaneExtents(DesignObject* object);
// For two or more rings: each point's ring length, and its distance along
// the first ring (second ring) or the third ring (later rings).
void AssignOutlineDistances(DesignObject* object);
// Length of the first ring, or of the third when asked and there are exactly
// three rings; 0 for one ring or fewer than two points per ring.
float MeasureRingLength(const DesignObject* object, uint8_t thirdRing);
// Length of the ring's first k segments; on a closed ring k of the points
// per ring or more takes in the closing segment.
float MeasureRingDistance(const DesignObject* object, int32_t k, uint8_t thirdRing);
// Length of the curved segment from first to second, sampled with the
// design's curve steps; 0 without both points or settings.
float MeasureCurveSegmentLength(const PointRecord* first, const PointRecord* second);
