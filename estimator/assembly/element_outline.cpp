/*
 * Flattens a closed ring of path points into one vertex array, and links single points into a
 * path's two-way list while keeping its owner and point count right.
 */
#include "estimator/assembly/element_outline.h"

#include "base/outline_vertex.h"
#include "estimator/records/design_element.h"

OutlineVertex* FlattenOutline(const ElementPoint* first, int32_t* count)
{
    if (!first || !count || *count <= 2)
        return nullptr;
    OutlineVertex* vertices = nullptr;
    // Carries the running vertex count from edge to edge; the caller's count is written only after
    // the last edge succeeds.
    int32_t size = 0;
    for (const ElementPoint* p = first; p; p = p->next) {
        const ElementPoint* q = p->next ? p->next : first;
        int32_t added = 0;
        SampleCurvePoints(&vertices, p, q, &size, &added);
        if (!vertices)
            return nullptr;
    }
    *count = size;
    return vertices;
}

void InsertPointRecord(ElementPoint* point, DesignElement* element, ElementPoint* after)
{
    if (!point || !element)
        return;
    if (after) {
        point->prev = after;
        point->next = after->next;
        // The old successor must be linked back before after->next is overwritten, or it could no
        // longer be reached this way.
        if (after->next)
            after->next->prev = point;
        after->next = point;
    } else {
        point->prev = nullptr;
        point->next = element->firstPoint;
        if (element->firstPoint)
            element->firstPoint->prev = point;
        element->firstPoint = point;
    }
    point->owner = element;
    ++element->pointCount;
}
