// Grid snapping of the tools' points and the fences that keep a drag inside
// the design's extents and on one side of the view origin's lines.
#pragma once
#include <cstdint>

#include "model/grid_snap.h"

struct DesignSettings;
struct Vector3;

// The nearest multiples of the zoomed spacings; false when a spacing is 0.
bool SnapScreenPointToGrid(const DesignSettings* settings, float x, float y, float out[2]);
// Keeps the point within the extents of the settings' view plane, and on
// the anchor's side of each locked origin line.
void ClampDragPoint(const DesignSettings* settings, const Vector3& anchor, Vector3* point);
