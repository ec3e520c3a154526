/*
 * Creates, links, copies, measures and frees the design elements of an estimate and the outline
 * points they own. Elements and points come from record pools, and creating an element also draws
 * a serial number from the current estimate's settings, so an estimate with settings must be
 * current first. A new record belongs to no list until a caller appends it, and freeing an element
 * takes it out of its list before releasing what it owns. Extents and boxes are accumulated from
 * point positions, starting from inverted bounds. Path lengths and outline vertices both come from
 * walking pairs of neighbouring points, with the same step count for curved pieces.
 */
#include "estimator/records/design_element.h"

#include "base/command_ids.h"
#include "base/cubic.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/outline_vertex.h"
#include "base/record_pool.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Takes the element out of whichever sibling list holds it. The floor and parent pointers of the
// element stay as they were; only the lists around it change.
void Unlink(DesignElement* e)
{
    // This runs while prev is still valid. For the sole element of a floor prev is null, so
    // lastElement becomes null too.
    if (e->floor && e->floor->lastElement == e)
        e->floor->lastElement = e->prev;
    // Without a prev the element may head a child list, a floor list or neither. Each head is
    // compared before it is written, because an element can name a parent or a floor without being
    // first there.
    if (e->prev)
        e->prev->next = e->next;
    else if (e->parent && e->parent->firstChild == e)
        e->parent->firstChild = e->next;
    else if (e->floor && e->floor->firstElement == e)
        e->floor->firstElement = e->next;
    if (e->next)
        e->next->prev = e->prev;
    // Cleared links make a second call harmless to the former neighbours.
    e->prev = e->next = nullptr;
}

// Gate for MeasureElementPathLength: a kind that is not listed here measures 0.
bool IsPathMeasuredKind(int16_t kind)
{
    switch (kind) {
    case KindWall: case KindPropertyLine: case KindPathway: case KindEdging: case KindFence:
    case KindFillRegion: case KindFillRegion2: case KindStaircase: case KindRailing:
        return true;
    default:
        return false;
    }
}

// Number of equal parameter steps for a curved piece, shared by measuring and sampling so that
// both follow the same polyline.
int32_t EstimateCurveSteps()
{
    const int16_t steps = SettingsShort(CurrentEstimateSettings(), kCurveStepCountAt);
    // The lower limit keeps k / n from dividing by zero: a stored 0 or -3 gives 1 step. The upper
    // limit bounds the work and the vertices for one piece.
    return std::clamp<int32_t>(steps, 1, kMostCurveSteps);
}

// The comparison is exact: the smallest nonzero tangent sends the piece through the cubic. With
// both tangents zero the cubic would run along the chord anyway, so the shortcut keeps the shape.
bool Straight(const Vector3& out, const Vector3& in)
{
    return out.x == 0.0f && out.y == 0.0f && out.z == 0.0f && in.x == 0.0f && in.y == 0.0f &&
           in.z == 0.0f;
}

// Height is left out, so a sloping piece counts with its plan length: from x 0, z 0 to x 3, z 4 is
// 5 whatever the y values are.
float PlanDistance(float x1, float z1, float x2, float z2)
{
    const float dx = x2 - x1;
    const float dz = z2 - z1;
    return std::sqrt(dx * dx + dz * dz);
}

// Length in plan of the piece from a to b. A curve is replaced by n chords, so its result is at
// most the true length and comes closer to it as the step count grows.
float MeasurePiece(const ElementPoint* a, const ElementPoint* b)
{
    if (Straight(a->outTangent, b->inTangent))
        return PlanDistance(a->position.x, a->position.z, b->position.x, b->position.z);
    float cx[4], cz[4];
    ComputeHermiteCoefficients(a->position.x, a->outTangent.x, b->position.x, b->inTangent.x,
                               &cx[0], &cx[1], &cx[2], &cx[3]);
    ComputeHermiteCoefficients(a->position.z, a->outTangent.z, b->position.z, b->inTangent.z,
                               &cz[0], &cz[1], &cz[2], &cz[3]);
    const int32_t n = EstimateCurveSteps();
    float length = 0.0f;
    float px = a->position.x, pz = a->position.z;
    // Starts at 1 because px and pz already hold the start point. At k == n, t is exactly 1, so
    // the last chord ends at b.
    for (int32_t k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        const float x = EvaluateCubic(cx[0], cx[1], cx[2], cx[3], t, t * t, t * t * t);
        const float z = EvaluateCubic(cz[0], cz[1], cz[2], cz[3], t, t * t, t * t * t);
        length += PlanDistance(px, pz, x, z);
        px = x;
        pz = z;
    }
    return length;
}

// The block owns both elements, so they are released before the memory that holds their pointers.
void FreeWallSideBlock(WallSideBlock* block)
{
    if (!block)
        return;
    FreeDesignElement(block->elementA);
    FreeDesignElement(block->elementB);
    std::free(block);
}

} // namespace

// Inverted bounds, minimum above maximum, mean that no point has been seen. The order is v
// minimum, h minimum, v maximum, h maximum, and ExtendExtentsByPoint recognises exactly these
// values.
void SetEmptyViewBounds(float b[4])
{
    b[0] = b[1] = kEmptyBound;
    b[2] = b[3] = -kEmptyBound;
}

// Minimums of x, y and z come first, then the maximums. Any coordinate between -32000 and 32000
// replaces both of its limits on first sight.
void SetEmptyBox(float box[6])
{
    box[0] = box[1] = box[2] = kEmptyBound;
    box[3] = box[4] = box[5] = -kEmptyBound;
}

// Stores parent and floor but enters the element in neither list; the caller has to link it.
// Returns null without a current estimate, without settings (after a message) or when the pool
// gives no record.
DesignElement* NewDesignElement(int16_t kind, uint8_t closed, uint8_t selectable, Rgb16 pen,
                                Rgb16 brush, float penWidth, uint16_t styleCode,
                                uint16_t subStyleCode, const float viewBounds[4],
                                ElementPoint* firstPoint, DesignElement* firstChild,
                                DesignElement* parent, EstimateFloor* floor, void* attachment)
{
    if (!CurrentEstimate)
        return nullptr;
    EstimateSettings* settings = CurrentEstimate->settings;
    if (!settings) {
        ShowTaskModalBox(TranslateText("Cannot create the object - this document is not initialized."),
                         TranslateText("Quarl! Estimator"), kBoxOk);
        return nullptr;
    }
    auto* e = static_cast<DesignElement*>(PoolOf<DesignElement>().Allocate());
    if (!e)
        return nullptr;
    e->kind = kind;
    e->closed = closed;
    e->selectable = selectable;
    e->pen = pen;
    e->brush = brush;
    e->penWidth = penWidth;
    e->styleCode = static_cast<int16_t>(styleCode);
    e->subStyleCode = static_cast<int16_t>(subStyleCode);
    if (viewBounds)
        std::memcpy(e->viewBounds, viewBounds, sizeof e->viewBounds);
    e->firstPoint = firstPoint;
    e->firstChild = firstChild;
    e->parent = parent;
    e->floor = floor;
    e->attachment = attachment;
    // An attachment passed here counts as one plain block and is later released with std::free. A
    // block with contents of its own must go through SetElementAttachment with its type.
    e->attachmentType = attachment ? AttachmentBlock : AttachmentNone;
    // The record arrives zero-filled, so only defaults other than zero are written from here on.
    e->ringCount = 1;
    e->auxFlag = 1;
    e->textureMapping = 2;
    e->textureFlag = 1;
    e->sizeDefault = SettingsFloat(settings, kDefaultElementSizeAt);
    e->offsetDefault = SettingsFloat(settings, kDefaultElementOffsetAt);
    for (int16_t& scale : e->textureScales)
        scale = 100;
    // Reached only after the allocation succeeded, so a failed call uses up no serial number.
    const int32_t serial = SettingsLong(settings, kElementCounterAt);
    e->serial = static_cast<uint32_t>(serial);
    // The addition is unsigned because signed overflow is undefined: after 2147483647 the stored
    // counter continues at -2147483648.
    SetSettingsLong(settings, kElementCounterAt, static_cast<int32_t>(static_cast<uint32_t>(serial) + 1u));
    return e;
}

// The successor is read first, since the element and its links are gone after the call.
void FreeElementList(DesignElement* head)
{
    while (head) {
        DesignElement* next = head->next;
        FreeOwnedElement(head);
        head = next;
    }
}

// Detaches the element before freeing it, so that Unlink finds no neighbour, parent or floor to
// write to. No list head is corrected either: the holder must drop its own pointer.
void FreeOwnedElement(DesignElement* e)
{
    if (!e)
        return;
    // Owned elements sit in no floor's list, and the floor they name may be
    // gone already: nothing to unlink from.
    e->prev = e->next = nullptr;
    e->parent = nullptr;
    e->floor = nullptr;
    FreeDesignElement(e);
}

// Releases the attachment by its recorded type, since the blocks with contents need their own
// release functions.
void FreeElementAttachment(DesignElement* e)
{
    if (!e || !e->attachment) {
        if (e)
            e->attachmentType = AttachmentNone;
        return;
    }
    void* block = e->attachment;
    const AttachmentType type = e->attachmentType;
    // Both fields are cleared before the release, so the element never points at a freed block.
    e->attachment = nullptr;
    e->attachmentType = AttachmentNone;
    switch (type) {
    case AttachmentOpening:
        FreeOpeningBlock(static_cast<OpeningBlock*>(block));
        break;
    case AttachmentRoofPiece:
        FreeRoofPieceBlock(static_cast<RoofPieceBlock*>(block));
        break;
    case AttachmentPointLists:
        FreeAttachedPointLists(static_cast<AttachedPointLists*>(block));
        break;
    default:
        std::free(block);
        break;
    }
}

// The old attachment is freed before the new one is stored, so the caller must not pass the block
// that is already attached. A null attachment clears the element, whatever type is given.
void SetElementAttachment(DesignElement* e, void* attachment, AttachmentType type)
{
    if (!e)
        return;
    FreeElementAttachment(e);
    e->attachment = attachment;
    e->attachmentType = attachment ? type : AttachmentNone;
}

// Frees the element with everything it owns, descending through linked elements, children and the
// side blocks of wall points. Callers must drop other pointers to any of these.
void FreeDesignElement(DesignElement* e)
{
    if (!e)
        return;
    if (e->scratchBlock) {
        std::free(e->scratchBlock);
        e->scratchBlock = nullptr;
    }
    // Comes while the siblings, parent and floor are still reachable through the element.
    Unlink(e);
    FreeElementAttachment(e);
    FreeElementPoints(e);
    FreePlantDescription(e->plantInfo);
    FreeElementName(e->nameText);
    FreeElementName(e->nameText2);
    std::free(e->picturePath);
    std::free(e->fontBlock);
    FreeOutdoorKitchenBlock(e->kitchenBlock);
    FreeOwnedElement(e->linkedElement);
    e->linkedElement = nullptr;
    // The heads are moved to locals and the fields cleared first, so the element no longer refers
    // to children that are being freed. FreeElementList also clears each child's parent before its
    // release.
    DesignElement* children = e->firstChild;
    DesignElement* extra = e->firstExtraChild;
    DesignElement* parts = e->partChildren;
    e->firstChild = e->firstExtraChild = e->partChildren = nullptr;
    FreeElementList(children);
    FreeElementList(extra);
    FreeElementList(parts);
    PoolOf<DesignElement>().Free(e);
}

// Names the owner but does not join its list or count the point; AppendElementPoint or
// AppendElementPointAfter does that.
ElementPoint* NewElementPoint(int16_t kind, uint8_t selected, uint8_t pointFlag, Vector3 inTangent,
                              Vector3 position, Vector3 outTangent, Vector3 extraTriple,
                              DesignElement* owner)
{
    auto* p = static_cast<ElementPoint*>(PoolOf<ElementPoint>().Allocate());
    if (!p)
        return nullptr;
    p->kind = kind;
    p->selected = selected;
    p->selectable = 1;
    p->pointFlag = pointFlag;
    p->inTangent = inTangent;
    p->position = position;
    p->outTangent = outTangent;
    p->extraTriple = extraTriple;
    p->owner = owner;
    p->ringFraction = 1.0f;
    p->ringLength = 1.0f;
    p->materialColor = {65535, 65535, 65535};
    p->material2Color = {65535, 65535, 65535};
    for (int16_t& scale : p->textureScales)
        scale = 100;
    return p;
}

// Walks the whole list for each call, which becomes quadratic when many points are added one by
// one.
void AppendElementPoint(ElementPoint* point, DesignElement* e)
{
    if (!point || !e)
        return;
    ElementPoint* last = e->firstPoint;
    while (last && last->next)
        last = last->next;
    AppendElementPointAfter(point, e, last);
}

// The caller must pass the true tail. Passing null for a list that has points would make this
// point the first and lose the others.
void AppendElementPointAfter(ElementPoint* point, DesignElement* e, ElementPoint* last)
{
    if (!point || !e)
        return;
    point->owner = e;
    point->next = nullptr;
    point->prev = last;
    if (last)
        last->next = point;
    else
        e->firstPoint = point;
    ++e->pointCount;
}

// Side blocks go with their point. The element itself stays usable: it ends with an empty list and
// a count of 0.
void FreeElementPoints(DesignElement* e)
{
    if (!e)
        return;
    ElementPoint* p = e->firstPoint;
    while (p) {
        ElementPoint* next = p->next;
        FreeWallSideBlock(p->wallSideA);
        FreeWallSideBlock(p->wallSideB);
        PoolOf<ElementPoint>().Free(p);
        p = next;
    }
    e->firstPoint = nullptr;
    e->pointCount = 0;
}

// With three points, index 2 gives the third, while 3 and -1 both give the first. The result is
// null only for a null element or an empty list, so a caller cannot tell a missing index from
// index 0.
ElementPoint* ElementPointAt(DesignElement* e, int32_t index)
{
    if (!e)
        return nullptr;
    ElementPoint* p = e->firstPoint;
    for (int32_t i = 0; p && i < index; ++i)
        p = p->next;
    return p && index >= 0 ? p : e->firstPoint;
}

// Counts the links themselves instead of reading pointCount. The element must not be null.
uint32_t CountElementPoints(const DesignElement* e)
{
    uint32_t count = 0;
    for (const ElementPoint* p = e->firstPoint; p; p = p->next)
        ++count;
    return count;
}

// Sets the parent but leaves the child's floor unchanged.
void AppendChildElement(DesignElement* parent, DesignElement* child)
{
    if (!parent || !child)
        return;
    child->parent = parent;
    AppendElementToList(&parent->firstChild, child);
}

// Takes the address of the head so that it can start an empty list. The element must not be in
// another list, because its old neighbours are not relinked, and a floor's lastElement is not
// updated here.
void AppendElementToList(DesignElement** head, DesignElement* element)
{
    if (!head || !element)
        return;
    element->next = nullptr;
    if (!*head) {
        element->prev = nullptr;
        *head = element;
        return;
    }
    DesignElement* last = *head;
    while (last->next)
        last = last->next;
    last->next = element;
    element->prev = last;
}

// Adds to the points the target already has. The tail is found once and carried along, so the copy
// takes linear time.
void CopyElementPoints(const DesignElement* source, DesignElement* target, float offsetX,
                       float offsetZ, uint8_t selected)
{
    if (!source || !target)
        return;
    ElementPoint* last = target->firstPoint;
    while (last && last->next)
        last = last->next;
    for (const ElementPoint* s = source->firstPoint; s; s = s->next) {
        // Only the position moves. Tangents are directions with a length, not places, so an offset
        // leaves them unchanged.
        Vector3 position = s->position;
        position.x += offsetX;
        position.z += offsetZ;
        ElementPoint* p = NewElementPoint(s->kind, selected, s->pointFlag, s->inTangent, position,
                                          s->outTangent, s->extraTriple, target);
        // A point that cannot be allocated is left out and the next one joins the last good one,
        // so the copy may have fewer points than the source.
        if (!p)
            continue;
        p->material = s->material;
        p->material2 = s->material2;
        p->texU = s->texU;
        p->texV = s->texV;
        p->ringFraction = s->ringFraction;
        p->ringLength = s->ringLength;
        p->materialColor = s->materialColor;
        p->material2Color = s->material2Color;
        p->baseElevation = s->baseElevation;
        p->wallCode = s->wallCode;
        p->segmentCodeA = s->segmentCodeA;
        p->segmentCodeB = s->segmentCodeB;
        p->segmentKind = s->segmentKind;
        // The side blocks stay with the source: the copy keeps the numbers only.
        p->wallId = s->wallId;
        p->auxLong = s->auxLong;
        p->pointHeight = s->pointHeight;
        p->heightParamA = s->heightParamA;
        p->heightParamB = s->heightParamB;
        p->heightParamC = s->heightParamC;
        p->heightParamD = s->heightParamD;
        std::memcpy(p->textureScales, s->textureScales, sizeof p->textureScales);
        AppendElementPointAfter(p, target, last);
        last = p;
    }
}

// Copies one element with its points and plant description; children, attachment and names are not
// taken along. The place is chosen in this order: after previous, first under parent, in the
// source's floor, or in no list.
DesignElement* CopyDesignElement(const DesignElement* s, DesignElement* parent,
                                 DesignElement* previous, float offsetX, float offsetZ,
                                 uint8_t linkIntoFloor, int32_t command)
{
    if (!s)
        return nullptr;
    // Only provisional: the bounds are recomputed from the copied points before the function
    // returns.
    float bounds[4] = {s->viewBounds[0] + offsetZ, s->viewBounds[1] + offsetX,
                       s->viewBounds[2] + offsetZ, s->viewBounds[3] + offsetX};
    DesignElement* c = NewDesignElement(s->kind, s->closed, s->selectable, s->pen, s->brush,
                                        s->penWidth, static_cast<uint16_t>(s->styleCode),
                                        static_cast<uint16_t>(s->subStyleCode), bounds, nullptr,
                                        nullptr, nullptr, s->floor, nullptr);
    if (!c)
        return nullptr;
    std::memcpy(c->styleWords, s->styleWords, sizeof c->styleWords);
    c->ringCount = s->ringCount;
    c->auxFlag = s->auxFlag;
    c->auxWord = s->auxWord;
    c->material = s->material;
    std::memcpy(c->materialFrame, s->materialFrame, sizeof c->materialFrame);
    std::memcpy(c->textureExtent, s->textureExtent, sizeof c->textureExtent);
    c->textureMapping = s->textureMapping;
    c->sizeDefault = s->sizeDefault;
    c->subType = s->subType;
    c->material2 = s->material2;
    c->material3 = s->material3;
    c->color2 = s->color2;
    c->color3 = s->color3;
    c->offsetDefault = s->offsetDefault;
    c->auxFlag2 = s->auxFlag2;
    c->material4 = s->material4;
    c->color4 = s->color4;
    c->locationCode = s->locationCode;
    c->height = s->height;
    c->spacing = s->spacing;
    c->measureA = s->measureA;
    c->measureB = s->measureB;
    c->measureC = s->measureC;
    c->codeA = s->codeA;
    // A kind 144/145 codeB names the font block, which stays with the source.
    c->codeB = s->codeB;
    c->plantInfo = CopyPlantDescription(s->plantInfo);
    const bool mirrored =
        command == IDM_DUPLICATE_MIRRORED_HORIZONTAL || command == IDM_DUPLICATE_MIRRORED_VERTICAL;
    // These commands deliver the copied points selected; with any other command they come
    // unselected.
    const uint8_t selected = mirrored || command == 5329 ? 1 : 0;
    CopyElementPoints(s, c, offsetX, offsetZ, selected);
    if (previous) {
        c->parent = previous->parent;
        c->floor = previous->floor;
        c->next = previous->next;
        if (c->next)
            c->next->prev = c;
        previous->next = c;
        c->prev = previous;
    } else if (parent) {
        // The copy goes to the front of the child list, unlike AppendChildElement, which adds at
        // the end.
        c->parent = parent;
        c->next = parent->firstChild;
        if (c->next)
            c->next->prev = c;
        parent->firstChild = c;
    } else if (linkIntoFloor && s->floor) {
        AddElementToFloor(c, s->floor);
    } else {
        // A copy in no list names no floor either, so freeing it later leaves the floor's list
        // alone.
        c->floor = nullptr;
    }
    SetEmptyViewBounds(c->viewBounds);
    GetElementExtents(c, 0, c->viewBounds, 0, 0);
    SetEmptyBox(c->box);
    GetElementBox(c, 0, c->box, 0);
    return c;
}

// Widens the bounds to take in one point. From empty bounds, x 10, y 20 gives 20, 10, 20, 10; then
// x 4, y 30 gives 20, 4, 30, 10.
void ExtendExtentsByPoint(float x, float y, float z, float b[4])
{
    if (!b)
        return;
    // The estimator's view has no rotation: view coordinates are the
    // point's own, h the first and v the second.
    const float h = x;
    const float v = y;
    (void)z;
    // The first point must set all four limits. The else branches below change one side per axis,
    // so a first point would set the minimum and leave the maximum at -32000.
    if (b[0] == kEmptyBound && b[1] == kEmptyBound && b[2] == -kEmptyBound && b[3] == -kEmptyBound) {
        b[0] = v;
        b[1] = h;
        b[2] = v;
        b[3] = h;
        return;
    }
    if (h < b[1])
        b[1] = h;
    else if (h > b[3])
        b[3] = h;
    if (v < b[0])
        b[0] = v;
    else if (v > b[2])
        b[2] = v;
}

// Widens b and never resets it, so the caller starts with SetEmptyViewBounds. Only point positions
// count: a curve that bulges beyond its end points can reach outside the result.
void GetElementExtents(const DesignElement* e, uint8_t withChildren, float b[4], uint8_t, uint8_t)
{
    if (!e || !b)
        return;
    for (const ElementPoint* p = e->firstPoint; p; p = p->next)
        ExtendExtentsByPoint(p->position.x, p->position.y, p->position.z, b);
    if (withChildren) {
        for (const DesignElement* c = e->firstChild; c; c = c->next)
            GetElementExtents(c, withChildren, b, 0, 0);
    }
}

void GetElementBox(const DesignElement* e, uint8_t withChildren, float box[6], uint8_t)
{
    // A wall adds nothing, and its children are skipped with it. After RecomputeElementBounds its
    // own box therefore still holds the empty values.
    if (!e || !box || e->kind == KindWall)
        return;
    for (const ElementPoint* p = e->firstPoint; p; p = p->next) {
        const float v[3] = {p->position.x, p->position.y, p->position.z};
        for (int i = 0; i < 3; ++i) {
            // Two separate tests, not an else: the first point has to set both the minimum and the
            // maximum.
            if (v[i] < box[i])
                box[i] = v[i];
            if (v[i] > box[3 + i])
                box[3 + i] = v[i];
        }
    }
    if (withChildren) {
        for (const DesignElement* c = e->firstChild; c; c = c->next)
            GetElementBox(c, withChildren, box, 0);
    }
}

// The reset before each pass is needed because both functions only widen; without it, points that
// moved inward would leave the old limits standing.
void RecomputeElementBounds(DesignElement* e, uint8_t withChildren)
{
    if (!e)
        return;
    SetEmptyViewBounds(e->viewBounds);
    GetElementExtents(e, withChildren, e->viewBounds, 0, 0);
    SetEmptyBox(e->box);
    GetElementBox(e, withChildren, e->box, 0);
}

// Four corners of a square with side 10 give 30 when open and 40 when closed. An unlisted kind, a
// ring count other than 1 or an empty list gives 0.
float MeasureElementPathLength(const DesignElement* e)
{
    if (!e || !IsPathMeasuredKind(e->kind) || e->ringCount != 1 || !e->firstPoint)
        return 0.0f;
    float length = 0.0f;
    const ElementPoint* p = e->firstPoint;
    // The loop leaves p on the last point, which the closing piece starts from.
    for (; p->next; p = p->next)
        length += MeasurePiece(p, p->next);
    // A closed element with a single point has no closing piece, since p is still the first point.
    if (e->closed && p != e->firstPoint)
        length += MeasurePiece(p, e->firstPoint);
    return length;
}

// A straight piece yields just a; a curve yields up to n vertices starting at a. As b is left out,
// neighbouring pieces join without a double vertex, and the caller of an open path has to add the
// final point itself.
void SampleCurvePoints(OutlineVertex** vertices, const ElementPoint* a, const ElementPoint* b,
                       int32_t* count, int32_t* added)
{
    if (!CurrentEstimateSettings() || !a || !b || !added)
        return;
    *added = 0;
    // A straight piece takes the texture coordinates stored in a, while a curve computes them from
    // the owner's texture extent.
    if (Straight(a->outTangent, b->inTangent)) {
        *added = AppendOutlineVertex(vertices, a->position.x, a->position.y, a->position.z, count,
                                     0, a->texU, a->texV);
        return;
    }
    const DesignElement* owner = a->owner;
    if (!owner)
        return;
    float uRange = owner->textureExtent[3] - owner->textureExtent[1];
    float vRange = owner->textureExtent[2] - owner->textureExtent[0];
    // A flat extent would divide by zero; with 1 instead, the coordinate becomes the plain
    // distance from the extent's start.
    if (uRange == 0.0f)
        uRange = 1.0f;
    if (vRange == 0.0f)
        vRange = 1.0f;
    float c[3][4];
    const float* p0[3] = {&a->position.x, &a->position.y, &a->position.z};
    const float* t0[3] = {&a->outTangent.x, &a->outTangent.y, &a->outTangent.z};
    const float* p1[3] = {&b->position.x, &b->position.y, &b->position.z};
    const float* t1[3] = {&b->inTangent.x, &b->inTangent.y, &b->inTangent.z};
    for (int i = 0; i < 3; ++i)
        ComputeHermiteCoefficients(*p0[i], *t0[i], *p1[i], *t1[i], &c[i][0], &c[i][1], &c[i][2], &c[i][3]);
    const int32_t n = EstimateCurveSteps();
    float u = 0.0f, v = 0.0f;
    // k counts the steps so that exactly n vertices come out; the end point
    // belongs to the next piece.
    for (int32_t k = 0; k < n; ++k) {
        // With 4 steps t runs 0, 0.25, 0.5, 0.75.
        const float t = static_cast<float>(k) / static_cast<float>(n);
        float xyz[3];
        for (int i = 0; i < 3; ++i)
            xyz[i] = EvaluateCubic(c[i][0], c[i][1], c[i][2], c[i][3], t, t * t, t * t * t);
        // The mapping picks the two axes that span the texture. With mapping 2 and the extent 0,
        // 10, 50, 110 the ranges are 100 and 50, so x 35, z 25 gives u 0.25 and v 0.5. Any other
        // mapping leaves both at 0.
        switch (owner->textureMapping) {
        case 1:
            u = (xyz[0] - owner->textureExtent[1]) / uRange;
            v = (xyz[1] - owner->textureExtent[0]) / vRange;
            break;
        case 2:
            u = (xyz[0] - owner->textureExtent[1]) / uRange;
            v = (xyz[2] - owner->textureExtent[0]) / vRange;
            break;
        case 3:
            u = (xyz[2] - owner->textureExtent[1]) / uRange;
            v = (xyz[1] - owner->textureExtent[0]) / vRange;
            break;
        default:
            break;
        }
        *added += AppendOutlineVertex(vertices, xyz[0], xyz[1], xyz[2], count, 0, u, v);
    }
}

// Lays an element drawn in x and y into the plan: 5, 7, 0 becomes 5, 0, 7. The old z is lost, and
// a second call would set z to 0, so it must run once per element. viewBounds and box are not
// refreshed here.
void DropElementToPlan(DesignElement* e, uint8_t withChildren)
{
    if (!e)
        return;
    for (ElementPoint* p = e->firstPoint; p; p = p->next) {
        // The tangents turn with the position, or curved pieces would change shape. z has to take
        // y before y is cleared.
        for (Vector3* v : {&p->position, &p->inTangent, &p->outTangent, &p->extraTriple}) {
            v->z = v->y;
            v->y = 0.0f;
        }
    }
    if (withChildren) {
        for (DesignElement* c = e->firstChild; c; c = c->next)
            DropElementToPlan(c, withChildren);
    }
}
