// Outlines of the estimator's element paths: the closed ring flattened into
// vertices of model/flatten.h, and linking a point into a path.
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct OutlineVertex;

// The ring from first (the last point joins the first), curved edges sampled
// by the estimate's curve step count; vertex x, y and z are the points' x,
// height and plan y. Null, count unchanged, without a first point or count
// or for a count of 2 or less; otherwise count becomes the vertex count. The
// caller frees the array with FreeIfSet.
OutlineVertex* FlattenOutline(const ElementPoint* first, int32_t* count);

// Links point into element's path directly after `after` (at the head
// without one), makes element its owner and counts it.
void InsertPointRecord(ElementPoint* point, DesignElement* element, ElementPoint* after);
