#include "model/object_stream.h"

#include "model/design_object.h"

namespace {

bool LinksChildPoints(const DesignObject* parent, const DesignObject* child)
{
    return parent && child && child->attachment &&
           (parent->kind == KindWall || parent->kind == KindDeck) && IsOpeningKind(child->kind);
}

} // namespace

uint32_t IndexOfPoint(const DesignObject* object, const PointRecord* point)
{
    if (!object || !point)
        return 0;
    uint32_t index = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next, ++index) {
        if (p == point)
            return index;
    }
    return 0;
}

PointRecord* PointAtIndex(const DesignObject* object, uint32_t index)
{
    if (!object)
        return nullptr;
    PointRecord* p = object->firstPoint;
    for (uint32_t i = 0; p && i < index; ++i)
        p = p->next;
    return p ? p : object->firstPoint;
}

void IndexChildPointLink(const DesignObject* parent, const DesignObject* child,
                         uint32_t* startIndex, uint32_t* endIndex)
{
    uint32_t start = 0;
    uint32_t end = 0;
    if (LinksChildPoints(parent, child)) {
        const auto* opening = static_cast<const OpeningRecord*>(child->attachment);
        start = IndexOfPoint(parent, opening->segmentStart);
        end = IndexOfPoint(parent, opening->segmentEnd);
    }
    if (startIndex)
        *startIndex = start;
    if (endIndex)
        *endIndex = end;
}

void RestoreChildPointLink(DesignObject* parent, DesignObject* child, uint32_t startIndex,
                           uint32_t endIndex)
{
    if (!LinksChildPoints(parent, child))
        return;
    auto* opening = static_cast<OpeningRecord*>(child->attachment);
    opening->segmentStart = PointAtIndex(parent, startIndex);
    opening->segmentEnd = PointAtIndex(parent, endIndex);
}
