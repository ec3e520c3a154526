// Snapping a point to the design's grid, and the fences that keep a drag
// inside the design's extents and on one side of the view origin's lines.
#pragma once

struct DesignSettings;

// x and z become the multiple of the snap spacings at or below their 16-bit
// truncated values; y is never snapped. False, with the point unchanged,
// when a spacing is 0.
bool SnapPointToGrid(const DesignSettings* settings, float* x, float* y, float* z);

struct Vector3;

// The nearest multiples of the zoomed spacings; false when a spacing is 0.
bool SnapScreenPointToGrid(const DesignSettings* settings, float x, float y, float out[2]);
// Keeps the point within the extents of the settings' view plane, and on
// the anchor's side of each locked origin line.
void ClampDragPoint(const DesignSettings* settings, const Vector3& anchor, Vector3* point);
