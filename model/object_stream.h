// The photo editor's own versioned form of a design (undo states, copy
// buffer). For now: the links between a wall or deck and the points its
// openings hang between, which every record file turns into indices and back.
#pragma once
#include <cstdint>

struct DesignObject;
struct PointRecord;

// The 0-based position of point in the object's point chain; 0 when the point
// is not in it.
uint32_t IndexOfPoint(const DesignObject* object, const PointRecord* point);
// The point at a 0-based position; the object's first point when the position
// lies beyond the chain.
PointRecord* PointAtIndex(const DesignObject* object, uint32_t index);

// The indices of the two parent points an opening child hangs between, for
// Wall and Deck parents whose child holds an opening record; 0 and 0 otherwise.
void IndexChildPointLink(const DesignObject* parent, const DesignObject* child,
                         uint32_t* startIndex, uint32_t* endIndex);
// Makes the child's opening record link the parent's points at the indices.
void RestoreChildPointLink(DesignObject* parent, DesignObject* child, uint32_t startIndex,
                           uint32_t endIndex);
