// The direction in which an outline runs in the view plane, its reversal,
// and the winding sign that the scene takes from the turn of an object's
// first three points as seen in the view.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;
struct PointRecord;

// 1 when a point just left of the first segment lies inside the outline's
// first ring, -1 when it does not; 0 without settings or memory; 1 for no
// object, no current document or fewer than two points.
int16_t GetOutlineWinding(const DesignObject* object);
// True when the outline winds as 1. On -1 the rings are reversed when the
// reverse flag is set; the result is still false.
bool EnsureOutlineWinding(DesignObject* object, uint8_t reverse);
// Reverses the point order of every ring of the outline kinds 3, 8, 9, 10,
// 11, 12 and 19; tangents are kept as they are.
void ReverseOutlineRings(DesignObject* object);
// Reverses the links of a run of count points; gives the new first point,
// null when first has no next point.
PointRecord* ReverseRing(PointRecord* first, int32_t count);

void UpdateWindingSign(DesignObject* object);
void UpdateLayerWindingSigns(LayerRecord* layer);
// Computes the signs under the fixed camera of tilt 20 and heading 330 and
// then sets the camera up again from the current view.
void UpdateWindingSigns(LayerRecord* firstLayer);
