/*
 * Creates, links, edits and deletes design objects, their point chains and the openings that hang
 * on wall segments. Records come from pools, while the blocks an object owns are released with
 * std::free, so deletion has to empty an object before its record goes back. Openings refer to
 * wall points by address, so a change to a wall's points ends in FinishChangedWall, which prunes
 * and relinks the openings before anything is redrawn. Appending relies on a remembered end of the
 * chain, and the functions here that free points clear it. The document-wide queries at the end
 * read CurrentDocument and change nothing.
 */
#include "model/design_object.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/byte_order.h"
#include "base/design_settings_record.h"
#include "base/message_box.h"
#include "base/record_pool.h"
#include "base/translation.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_copy.h"
#include "model/refresh_hooks.h"
#include "model/scene_hooks.h"
#include "model/selection_records.h"

namespace {

// Caption of the photo editor's own message boxes.
const char kProgramTitle[] = "Quarl! Scenograf Editor";

// The attachment's type depends on the kind, so the cast is made only after the kind test. Callers
// take null to mean that the child is no opening.
OpeningRecord* OpeningOf(const DesignObject* child)
{
    return IsOpeningKind(child->kind) ? static_cast<OpeningRecord*>(child->attachment) : nullptr;
}

// Zero-based: in a chain A B C, point C gives 2. A point that is not in the chain gives -1.
int32_t PointPosition(const DesignObject* object, const PointRecord* point)
{
    int32_t n = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next, ++n)
        if (p == point)
            return n;
    return -1;
}

PointRecord* LastPoint(const DesignObject* object)
{
    PointRecord* p = object->firstPoint;
    while (p && p->next)
        p = p->next;
    return p;
}

// Frees the point and every point after it.
void FreePointsFrom(DesignObject* object, PointRecord* point)
{
    if (!point)
        return;
    // The remembered end may lie in the part being freed, and AppendPointRecord reads through it,
    // so it is forgotten first.
    object->lastPoint = nullptr;
    if (point->previous)
        point->previous->next = nullptr;
    else
        object->firstPoint = nullptr;
    // The chain goes back to the pool whole, linked as it is.
    static_assert(offsetof(PointRecord, next) == 0, "a point's link is its first word");
    // FreeChain needs the last record and the exact length. Cutting A B C D at C walks to D with a
    // count of 2, and pointCount drops from 4 to 2.
    PointRecord* last = point;
    int32_t count = 1;
    for (; last->next; last = last->next)
        ++count;
    object->pointCount -= count;
    PoolOf<PointRecord>().FreeChain(point, last, static_cast<size_t>(count));
}

// Stops early when the chain runs out, so a count larger than the chain just empties it. The new
// head gets a null previous on each turn, so no link to a freed point remains.
void FreeFirstPoints(DesignObject* object, int32_t count)
{
    object->lastPoint = nullptr;
    for (int32_t i = 0; i < count && object->firstPoint; ++i) {
        PointRecord* const first = object->firstPoint;
        object->firstPoint = first->next;
        if (object->firstPoint)
            object->firstPoint->previous = nullptr;
        FreePointRecord(first);
        --object->pointCount;
    }
}

// Moves every point before start, in order, to the end of the chain.
void RotateToStartAt(DesignObject* object, PointRecord* start)
{
    if (!start || start == object->firstPoint)
        return;
    // All three ends are read before any link changes. For A B C D starting at C they are A, D and
    // B; B becomes the end, D is joined to A, and the chain reads C D A B. The point count stays
    // the same.
    PointRecord* const oldFirst = object->firstPoint;
    PointRecord* const oldLast = LastPoint(object);
    PointRecord* const newLast = start->previous;
    newLast->next = nullptr;
    start->previous = nullptr;
    oldLast->next = oldFirst;
    oldFirst->previous = oldLast;
    object->firstPoint = start;
}

// Removes the segment that ends at q from a closed wall without freeing a point. In a closed A B C
// D with q = C the chain becomes C D A B; clearing the closed flag then leaves the gap between B
// and C.
void OpenAtSegment(DesignObject* wall, PointRecord* q)
{
    RotateToStartAt(wall, q);
    wall->closed = 0;
}

// Pruning comes first because an opening may still name a point that was just freed; the refreshes
// and the face rebuild that follow should meet only openings with a live segment.
void FinishChangedWall(DesignObject* wall)
{
    PruneWallOpenings(wall);
    RefreshWallObject(wall);
    RefreshWallOpenings(wall);
    ModelAsks.RebuildObjectFaces(wall);
}

// Puts the copy right after the wall in the wall's chain.
void LinkAfter(DesignObject* copy, DesignObject* wall)
{
    copy->previous = wall;
    copy->next = wall->next;
    if (wall->next)
        wall->next->previous = copy;
    wall->next = copy;
    copy->parent = wall->parent;
    SetObjectTreeLayer(copy, wall->layer);
}

// Splits an open wall between p and the following point q: the wall keeps
// its points up to p, the copy keeps q and what follows.
void SplitOpenWall(DesignObject* wall, PointRecord* p, PointRecord* q)
{
    // Number of leading points that stay with the wall and must leave the copy. Splitting A B C D
    // between B and C gives keep = 2: the wall ends as A B and the copy as C D.
    const int32_t keep = PointPosition(wall, p) + 1;
    // The copy is taken while the wall still has all its points, since FreePointsFrom below
    // destroys the far part.
    DesignObject* const copy = CopyObject(wall, nullptr, nullptr, 0.0f, 0.0f, 0, ListDuplicate);
    // Without the copy the far part of the wall would be lost: keep it whole.
    if (!copy || copy->pointCount != wall->pointCount) {
        DeleteObject(copy);
        ModelAsks.RebuildObjectFaces(wall);
        return;
    }
    FreePointsFrom(wall, q);
    FinishChangedWall(wall);
    // The copy is linked before it is finished, so its refresh and face rebuild run with its
    // parent and layer in place.
    LinkAfter(copy, wall);
    FreeFirstPoints(copy, keep);
    FinishChangedWall(copy);
}

// Handles a wall with exactly one segment selected. Depending on where the segment lies, the wall
// is opened, shortened at one end or split in two; if no removable segment is found, only the
// faces are rebuilt.
void DeleteWallSegment(DesignObject* wall)
{
    PointRecord* p = nullptr;
    PointRecord* q = nullptr;
    // The search can return true and still leave both pointers null, which happens when an opening
    // sits on the segment. Such a segment is not deleted.
    if (!FindSelectedWallSegment(wall, &p, &q) || !p || !q) {
        ModelAsks.RebuildObjectFaces(wall);
        return;
    }
    const bool pIsFirst = p == wall->firstPoint;
    const bool qIsLast = q->next == nullptr;
    const bool qFollowsP = p->next == q;
    // On a closed wall the segment from the last point back to the first has no next link, so it
    // is recognised by its two ends. The search returns points in chain order, so p is the first
    // point here and q the last.
    const bool closingSegment = wall->closed && pIsFirst && qIsLast;

    // Two selected points that bound no segment leave the wall as it is.
    if (!qFollowsP && !closingSegment) {
        ModelAsks.RebuildObjectFaces(wall);
        return;
    }
    // Only the closing segment gets this far without q following p. Clearing the flag removes it,
    // and the points already stand in the right order.
    if (!qFollowsP) {
        wall->closed = 0;
    } else if (wall->closed) {
        OpenAtSegment(wall, q);
    } else if (!pIsFirst && !qIsLast) {
        // An inner segment of an open wall leaves two separate pieces. SplitOpenWall finishes both
        // walls itself, hence the return.
        SplitOpenWall(wall, p, q);
        return;
    } else if (pIsFirst) {
        // At the start of an open wall only the first point goes: deleting A-B from A B C leaves B
        // C. A two-point wall with both points selected does not arrive here from
        // DeleteObjectOrSegment, which deletes it whole.
        FreeFirstPoints(wall, 1);
    } else {
        FreePointsFrom(wall, q);
    }
    FinishChangedWall(wall);
}

// Deletes the object with everything it owns. Its children go whole, walls
// included: a wall segment left behind would outlive the parent it names.
void DeleteObjectTree(DesignObject* object)
{
    const int16_t kind = object->kind;
    ModelAsks.RemoveObjectFaces(object);
    if (object->drawingBlock) {
        std::free(object->drawingBlock);
        object->drawingBlock = nullptr;
        // A Picture's text pointer is its image path, freed below.
        if (kind != KindPicture)
            object->text = nullptr;
    }
    // Unlinking needs the object's parent, layer and neighbours, so it happens while the record is
    // still intact.
    UnlinkObject(object);
    FreeObjectAttachment(object);
    std::free(object->viewOutline);
    object->viewOutline = nullptr;
    object->viewOutlineCount = 0;
    if (object->fontBlock) {
        std::free(object->fontBlock);
        object->fontBlock = nullptr;
    }
    FreeObjectPoints(object);
    object->plantRecord = nullptr;   // plant records are not owned by this program's code
    if (IsTerrainKind(kind))
        ModelAsks.RebuildScene();
    if (kind == KindPicture && object->text) {
        std::free(object->text);
        object->text = nullptr;
    }
    // UnlinkObject clears next in the deleted child, so the following one is read before the
    // recursive call.
    for (DesignObject* chain : {object->firstChild, object->secondChild})
        while (chain) {
            DesignObject* const next = chain->next;
            DeleteObjectTree(chain);
            chain = next;
        }
    // The record goes last because each child's unlinking reads its parent's firstChild.
    FreeObjectRecord(object);
}

int32_t CountChain(const PointRecord* point)
{
    int32_t n = 0;
    for (; point; point = point->next)
        ++n;
    return n;
}

} // namespace

void PackOpeningRecord(const OpeningRecord& opening, uint32_t startIndex, uint32_t endIndex,
                       uint8_t block[kOpeningBlockSize])
{
    // Clearing the block first gives fixed zeros to the bytes no field is written to: 32 to 35,
    // and the single byte 45.
    std::memset(block, 0, kOpeningBlockSize);
    StoreLittleEndian16(block + 0, static_cast<uint16_t>(opening.field0));
    StoreLittleEndian16(block + 2, static_cast<uint16_t>(opening.styleCode));
    StoreLittleEndian32(block + 4, startIndex);
    StoreLittleEndian32(block + 8, endIndex);
    StoreLittleEndian32(block + 12, static_cast<uint32_t>(opening.values[0]));
    StoreLittleEndian32(block + 16, static_cast<uint32_t>(opening.values[1]));
    StoreLittleEndian32(block + 20, BitsFromFloat(opening.sizes[0]));
    StoreLittleEndian32(block + 24, BitsFromFloat(opening.sizes[1]));
    StoreLittleEndian32(block + 28, BitsFromFloat(opening.height));
    // The piece list is a link of this run only; the file holds 0 for it.
    StoreLittleEndian32(block + 36, static_cast<uint32_t>(opening.pieceValues[0]));
    StoreLittleEndian32(block + 40, static_cast<uint32_t>(opening.pieceValues[1]));
    block[44] = opening.side;
    // This value starts at byte 46, which is not a multiple of four, so the layout is written by
    // explicit offsets and cannot be replaced by a copy of the struct.
    StoreLittleEndian32(block + 46, BitsFromFloat(opening.swingAngle));
    StoreLittleEndian16(block + 50, static_cast<uint16_t>(opening.handCode));
    StoreLittleEndian32(block + 52, static_cast<uint32_t>(opening.tail[0]));
    StoreLittleEndian32(block + 56, static_cast<uint32_t>(opening.tail[1]));
}

// Uses the same offsets as PackOpeningRecord, so the two must change together. Either index
// pointer may be null if the caller does not need it; with a null block or opening the indices are
// left unwritten.
void UnpackOpeningRecord(const uint8_t block[kOpeningBlockSize], OpeningRecord* opening,
                         uint32_t* startIndex, uint32_t* endIndex)
{
    if (!block || !opening)
        return;
    *opening = OpeningRecord{};
    opening->field0 = static_cast<int16_t>(LoadLittleEndian16(block + 0));
    opening->styleCode = static_cast<int16_t>(LoadLittleEndian16(block + 2));
    if (startIndex)
        *startIndex = LoadLittleEndian32(block + 4);
    if (endIndex)
        *endIndex = LoadLittleEndian32(block + 8);
    opening->values[0] = static_cast<int32_t>(LoadLittleEndian32(block + 12));
    opening->values[1] = static_cast<int32_t>(LoadLittleEndian32(block + 16));
    opening->sizes[0] = FloatFromBits(LoadLittleEndian32(block + 20));
    opening->sizes[1] = FloatFromBits(LoadLittleEndian32(block + 24));
    opening->height = FloatFromBits(LoadLittleEndian32(block + 28));
    opening->pieceValues[0] = static_cast<int32_t>(LoadLittleEndian32(block + 36));
    opening->pieceValues[1] = static_cast<int32_t>(LoadLittleEndian32(block + 40));
    opening->side = block[44];
    opening->swingAngle = FloatFromBits(LoadLittleEndian32(block + 46));
    opening->handCode = static_cast<int16_t>(LoadLittleEndian16(block + 50));
    opening->tail[0] = static_cast<int32_t>(LoadLittleEndian32(block + 52));
    opening->tail[1] = static_cast<int32_t>(LoadLittleEndian32(block + 56));
}

DesignObject* AllocateObjectRecord()
{
    return static_cast<DesignObject*>(PoolOf<DesignObject>().Allocate());
}

void FreeObjectRecord(DesignObject* object) { PoolOf<DesignObject>().Free(object); }

PointRecord* AllocatePointRecord()
{
    return static_cast<PointRecord*>(PoolOf<PointRecord>().Allocate());
}

void FreePointRecord(PointRecord* point) { PoolOf<PointRecord>().Free(point); }

bool IsOpeningKind(int16_t kind)
{
    return kind == KindDoor || kind == KindWindow || kind == KindDeckSteps ||
           kind == KindWallFixture;
}

bool IsTerrainKind(int16_t kind)
{
    return kind == KindTerrainRegion || kind == KindSlopeLine || kind == KindSlopeBand;
}

bool IsShapedPaintRegion(const DesignObject* object)
{
    return object->kind == KindPaintRegion && object->subKind >= kSubKindRectangle &&
           object->subKind <= kSubKindShapeLast;
}

// Takes over the given point chain and attachment as they are. The parent and layer are only
// stored: the object is not put into any list, and the owner field of the given points is not set,
// so both are left to the caller.
DesignObject* NewDesignObject(int16_t kind, uint8_t closed, uint8_t objectFlag, Rgb16 penColor,
                              Rgb16 brushColor, float penWidth, int16_t penStyle,
                              int16_t fillMode, ViewBounds viewBounds, PointRecord* firstPoint,
                              DesignObject* firstChild, DesignObject* parent, LayerRecord* layer,
                              void* attachment)
{
    if (!CurrentDocument)
        return nullptr;
    const DesignSettings* const settings = CurrentDocument->settings;
    // A document without settings cannot supply the default plant size and base height used below.
    if (!settings) {
        ShowTaskModalBox(TranslateText("Cannot create the object - this document is not initialized."),
                         kProgramTitle, 0);
        return nullptr;
    }
    DesignObject* const object = AllocateObjectRecord();
    if (!object)
        return nullptr;
    object->kind = kind;
    object->closed = closed;
    object->objectFlag = objectFlag;
    object->penColor = penColor;
    object->brushColor = brushColor;
    object->penWidth = penWidth;
    object->penStyle = penStyle;
    object->fillMode = fillMode;
    object->viewBounds = viewBounds;
    object->firstPoint = firstPoint;
    // Counted from the chain because later code compares and adjusts pointCount and does not
    // recount.
    object->pointCount = CountChain(firstPoint);
    object->firstChild = firstChild;
    object->parent = parent;
    object->layer = layer;
    object->attachment = attachment;
    object->ringCount = 1;
    object->horizontalFlip = 1;
    object->planeCode = 2;
    object->facesStale = 1;
    object->plantSize = settings->defaultPlantSize;
    object->baseHeight = settings->readoutValue;
    for (int16_t& scale : object->scales)
        scale = 100;
    // The serial is drawn only after the allocation has succeeded, so a failed call uses up no
    // number.
    object->serial = ObjectSerialCounter++;
    return object;
}

// Returns null when the pool gives no record. The owner is stored, but the point joins a chain
// only through AppendPointRecord or InsertPointRecord.
PointRecord* NewPointRecord(int16_t kind, uint8_t selected, uint8_t locked, Vector3 incoming,
                            Vector3 position, Vector3 outgoing, Vector3 fourth,
                            DesignObject* owner)
{
    PointRecord* const point = AllocatePointRecord();
    if (!point)
        return nullptr;
    point->kind = kind;
    point->selected = selected;
    point->selectable = 1;
    point->locked = locked;
    point->incoming = incoming;
    point->position = position;
    point->outgoing = outgoing;
    point->fourth = fourth;
    point->owner = owner;
    point->ringDistance = 1.0f;
    point->ringLength = 1.0f;
    point->slot1Color = kUnsetColor;
    point->slot2Color = kUnsetColor;
    for (int16_t& scale : point->scales)
        scale = 100;
    point->serial = PointSerialCounter++;
    return point;
}

// Expects a point that is in no chain, since its links are overwritten.
void AppendPointRecord(PointRecord* point, DesignObject* object)
{
    if (!point || !object)
        return;
    point->owner = object;
    point->next = nullptr;
    PointRecord* last = object->lastPoint;
    // The hint is dropped if points were added elsewhere, if the remembered point has gained a
    // successor, as after a rotation, or if it belongs to another object. After an append at count
    // 4 and one insertion, 4 no longer equals 5, so the chain is walked from the start.
    const bool hintHolds = last && object->firstPoint && object->lastPointCount == object->pointCount &&
                           !last->next && last->owner == object;
    point->previous = hintHolds ? last : LastPoint(object);
    if (point->previous)
        point->previous->next = point;
    else
        object->firstPoint = point;
    ++object->pointCount;
    object->lastPoint = point;
    object->lastPointCount = object->pointCount;
}

// Puts the point behind the given one, or at the head when after is null. The given point must
// belong to this object's chain; this is not checked.
void InsertPointRecord(PointRecord* point, DesignObject* object, PointRecord* after)
{
    if (!point || !object)
        return;
    point->owner = object;
    if (after) {
        point->previous = after;
        point->next = after->next;
        if (after->next)
            after->next->previous = point;
        after->next = point;
    } else {
        point->previous = nullptr;
        point->next = object->firstPoint;
        if (object->firstPoint)
            object->firstPoint->previous = point;
        object->firstPoint = point;
    }
    // The end hint is left alone: the raised count no longer matches lastPointCount, so the next
    // append ignores it.
    ++object->pointCount;
}

void RemovePointRecord(DesignObject* object, PointRecord* point)
{
    if (!object || !point)
        return;
    // The head moves only if this point really is the head.
    if (point->previous)
        point->previous->next = point->next;
    else if (object->firstPoint == point)
        object->firstPoint = point->next;
    if (point->next)
        point->next->previous = point->previous;
    // The freed point may be the remembered end of the chain.
    object->lastPoint = nullptr;
    if (object->pointCount > 0)
        --object->pointCount;
    FreePointRecord(point);
}

void FreeObjectPoints(DesignObject* object)
{
    if (!object)
        return;
    FreePointsFrom(object, object->firstPoint);
    object->pointCount = 0;
}

// Appends to whatever points the target already has. The shift applies to the position alone, in x
// and z; the tangents are copied unchanged because a move does not alter them.
void CopyPointList(const DesignObject* source, DesignObject* target, float dx, float dz,
                   uint8_t selected)
{
    if (!source || !target)
        return;
    for (const PointRecord* s = source->firstPoint; s; s = s->next) {
        Vector3 position = s->position;
        position.x += dx;
        position.z += dz;
        // The new point gets its own serial, the target as owner and the selection state passed
        // in, not the one of the source point.
        PointRecord* const p = NewPointRecord(s->kind, selected, s->locked, s->incoming, position,
                                              s->outgoing, s->fourth, target);
        if (!p)
            continue;
        p->texture1 = s->texture1;
        p->texture2 = s->texture2;
        p->textureU = s->textureU;
        p->textureV = s->textureV;
        p->ringDistance = s->ringDistance;
        p->ringLength = s->ringLength;
        p->slot1Color = s->slot1Color;
        p->slot2Color = s->slot2Color;
        p->segmentHeight = s->segmentHeight;
        p->hostValue = s->hostValue;
        std::memcpy(p->hostShorts, s->hostShorts, sizeof p->hostShorts);
        std::memcpy(p->hostWords, s->hostWords, sizeof p->hostWords);
        std::memcpy(p->hostFloats, s->hostFloats, sizeof p->hostFloats);
        std::memcpy(p->scales, s->scales, sizeof p->scales);
        AppendPointRecord(p, target);
    }
}

// Takes the object out of its sibling chain and its layer's list without freeing it. Its parent
// field is kept, so a caller that moves the object elsewhere must set that itself.
DesignObject* UnlinkObject(DesignObject* object)
{
    if (!object)
        return nullptr;
    if (object->previous)
        object->previous->next = object->next;
    else if (object->parent && object->parent->firstChild == object)
        object->parent->firstChild = object->next;
    // Checked in every case: an object moved out of a group onto a layer
    // keeps its parent link while it heads the layer's list.
    if (object->layer && object->layer->firstObject == object)
        object->layer->firstObject = object->next;
    if (object->next)
        object->next->previous = object->previous;
    if (object->layer && object->layer->lastObject == object)
        object->layer->lastObject = nullptr;
    object->previous = nullptr;
    object->next = nullptr;
    // The layer is cleared only after both list ends have been compared with the object.
    object->layer = nullptr;
    return object;
}

// Accepts null, so callers can pass on a copy that was never made.
void DeleteObject(DesignObject* object)
{
    if (object)
        DeleteObjectTree(object);
}

void DeleteObjectOrSegment(DesignObject* object)
{
    if (!object)
        return;
    // A wall goes whole only when all its points are selected; otherwise the request concerns a
    // single segment. A wall without points counts as fully selected and is deleted whole.
    if (object->kind == KindWall && !AreAllWallPointsSelected(object)) {
        DeleteWallSegment(object);
        return;
    }
    DeleteObjectTree(object);
}

// Makes each opening fit the wall's present points: the start point decides, and the end point is
// set again from it. An opening whose start is gone, or is the last point of an open wall, is
// deleted. On a closed wall the last point's segment ends at the first.
void PruneWallOpenings(DesignObject* wall)
{
    if (!wall)
        return;
    DesignObject* child = wall->firstChild;
    while (child) {
        // Read ahead because the child may be deleted in this turn.
        DesignObject* const next = child->next;
        OpeningRecord* const opening = OpeningOf(child);
        if (opening && opening->segmentStart) {
            PointRecord* p = wall->firstPoint;
            // The start is compared by address only and not read through, since it may name a
            // point that has already been freed.
            while (p && p != opening->segmentStart)
                p = p->next;
            if (!p)
                DeleteObject(child);
            else if (p->next)
                opening->segmentEnd = p->next;
            else if (wall->closed)
                opening->segmentEnd = wall->firstPoint;
            else
                DeleteObject(child);
        }
        child = next;
    }
}

// Objects of other kinds count as fully selected, and so does a wall without points.
bool AreAllWallPointsSelected(const DesignObject* object)
{
    if (!object)
        return false;
    if (object->kind != KindWall)
        return true;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        if (!p->selected)
            return false;
    return true;
}

// Returns true when exactly two points are selected, whether or not they are neighbours; the
// caller checks that. With an opening on the segment the result is still true but both outputs
// stay null, so callers must test the pointers too.
bool FindSelectedWallSegment(const DesignObject* wall, PointRecord** first, PointRecord** second)
{
    if (first)
        *first = nullptr;
    if (second)
        *second = nullptr;
    if (!wall || !first || !second)
        return false;
    PointRecord* found[2] = {nullptr, nullptr};
    int count = 0;
    for (PointRecord* p = wall->firstPoint; p; p = p->next)
        if (p->selected) {
            // Counting goes on past two so that three or more selected points are told apart from
            // a pair.
            if (count < 2)
                found[count] = p;
            ++count;
        }
    if (count != 2)
        return false;
    if (!IsWallSegmentOccupied(wall, found[0], found[1])) {
        *first = found[0];
        *second = found[1];
    }
    return true;
}

bool IsWallSegmentOccupied(const DesignObject* wall, const PointRecord* first,
                           const PointRecord* second)
{
    if (!wall || !first || !second)
        return false;
    // Openings are stored under the start of their segment. If second does not follow first,
    // second is taken as the start: for the closing segment of A B C D, given as A and D, that is
    // D.
    const PointRecord* const start = first->next == second ? first : second;
    for (const DesignObject* child = wall->firstChild; child; child = child->next) {
        const OpeningRecord* const opening = OpeningOf(child);
        if (opening && opening->segmentStart == start)
            return true;
    }
    return false;
}

// Looks at start points only, so an opening on the segment that ends at this point stays.
void DeleteOpeningsAtPoint(DesignObject* wall, const PointRecord* point)
{
    if (!wall || !point)
        return;
    DesignObject* child = wall->firstChild;
    while (child) {
        DesignObject* const next = child->next;
        const OpeningRecord* const opening = OpeningOf(child);
        if (opening && opening->segmentStart == point)
            DeleteObject(child);
        child = next;
    }
}

// Works from the cached view box, so the result is only as current as that box. With left 10 and
// right 30 the horizontal centre is 20. Either output may be null.
void GetObjectCentre(const DesignObject* object, float* horizontal, float* vertical)
{
    if (!object)
        return;
    const ViewBounds& b = object->viewBounds;
    if (horizontal)
        *horizontal = b.left + (b.right - b.left) / 2.0f;
    if (vertical)
        *vertical = b.top + (b.bottom - b.top) / 2.0f;
}

int32_t CountSelectedPoints(const DesignObject* object)
{
    if (!object)
        return 0;
    int32_t n = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        if (p->selected)
            ++n;
    return n;
}

// Covers the current layer's own list and does not descend into children. One selected point is
// enough for a region to count.
int32_t CountSelectedPaintRegions()
{
    if (!CurrentDocument || !CurrentDocument->currentLayer)
        return 0;
    int32_t n = 0;
    for (const DesignObject* o = CurrentDocument->currentLayer->firstObject; o; o = o->next)
        if (o->kind == KindPaintRegion && CountSelectedPoints(o) > 0)
            ++n;
    return n;
}

// Counts from 1 through the layers in list order, so with two selected objects on the first layer,
// n = 3 gives the first selected one after it. Returns null when fewer than n are selected.
DesignObject* FindNthSelectedObject(int32_t n)
{
    if (!CurrentDocument || n < 1)
        return nullptr;
    int32_t seen = 0;
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next)
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            if (IsObjectSelected(o) && ++seen == n)
                return o;
    return nullptr;
}
