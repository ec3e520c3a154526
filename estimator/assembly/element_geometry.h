// Plan measures of the estimator's own element points for the builders.
#pragma once

struct DesignElement;
struct ElementPoint;

// The plan length (drawing units) of the edge from p to q: straight when p's
// outgoing and q's incoming tangents are all 0, else the Hermite curve
// sampled at t = k / N for k = 0 .. N, N the estimate's curve step count (10
// without settings, at least 1). 0 when an argument is missing.
float MeasureSegmentLength(const DesignElement* element, const ElementPoint* p, const ElementPoint* q);
