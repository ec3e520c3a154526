// Snapping a point to the design's grid, which the model asks of the tools'
// snapping code (editor/snapping.cpp).
#pragma once

struct DesignSettings;

// x and z become the multiple of the snap spacings at or below their 16-bit
// truncated values; y is never snapped. False, with the point unchanged,
// when a spacing is 0.
bool SnapPointToGrid(const DesignSettings* settings, float* x, float* y, float* z);
