// Curved edges of an element's path replaced in place by straight pieces
// sampled along the curve. Callers flatten a copy, never the design's own
// element.
#pragma once

struct DesignElement;
struct ElementPoint;

// Every curved edge of the path, the closing edge too when the element is
// closed (its new points go after the last point).
void FlattenElementCurves(DesignElement* element);
// The one edge from first to second: N pieces through N - 1 new points, N
// the estimate's curve step count, at least 2; both ends lose their tangents.
void FlattenCurvedEdge(DesignElement* element, ElementPoint* first, ElementPoint* second);
