/*
 * Duplicates whole object trees and makes or releases the block that hangs on an object's
 * attachment field, whose type depends on the object's kind. CopyObject builds one object, copies
 * its points, links it into its tree or layer, then hands over to CopyObjectAttachment and calls
 * itself for each child. Linking comes before the attachment and points come before children,
 * because an opening's block points at points of its parent and has to find their counterparts in
 * the copied parent. FreeObjectAttachment is the other half: it releases by kind and also cuts the
 * pointers that label and library option blocks keep to each other's objects.
 */
#include "model/object_copy.h"

#include <cstdlib>
#include <cstring>

#include "base/host_blocks.h"
#include "base/platform_services.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/object_commands.h"
#include "model/object_tree.h"

namespace {

// Under this code CopyObject stops at the object itself, and asks CopyPointList for selected
// points.
constexpr int32_t kCopyWithoutChildren = 5329;

bool IsLibraryOptionKind(int16_t kind)
{
    return kind >= KindLibraryOptionFirst && kind <= KindLibraryOptionLast;
}

// The kind alone is not enough: a LibraryObject with another subKind does not have its attachment
// copied as a block of kGroupBlockSize bytes.
bool IsGroupWithBlock(const DesignObject* object)
{
    return object->kind == KindLibraryObject && object->subKind == kSubKindGroupWithBlock;
}

void* CopyBlock(const void* source, size_t size)
{
    void* copy = std::calloc(1, size);
    if (copy)
        std::memcpy(copy, source, size);
    return copy;
}

// A zero-filled block of the text's length + 5 bytes holding the text.
char* CopyText(const char* text)
{
    const size_t length = std::strlen(text);
    // For "Door" this is 9 bytes: 4 characters and 5 zeros, the first of which ends the string.
    auto* copy = static_cast<char*>(std::calloc(1, length + 5));
    if (copy)
        std::memcpy(copy, text, length);
    return copy;
}

// Finds the copy's counterpart of a source point by walking both lists in step, so it relies on
// the copied points standing in the source's order. A reference that is null or not in the source
// list gives null.
PointRecord* MatchingPoint(const DesignObject* sourceParent, const DesignObject* copyParent,
                           const PointRecord* reference)
{
    const PointRecord* s = sourceParent->firstPoint;
    PointRecord* c = copyParent->firstPoint;
    for (; s && c; s = s->next, c = c->next)
        if (s == reference)
            return c;
    return nullptr;
}

// Expects the copy to be linked to its parent, and that parent to have its points. The segment
// pointers must lead into the copied wall or deck; taken over unchanged they would tie the new
// opening to the old parent's points.
void* CopyOpening(const DesignObject* source, const DesignObject* copy)
{
    const auto* from = static_cast<const OpeningRecord*>(source->attachment);
    auto* to = static_cast<OpeningRecord*>(std::calloc(1, sizeof(OpeningRecord)));
    if (!to)
        return nullptr;
    to->field0 = from->field0;
    to->styleCode = from->styleCode;
    // Without a parent on both sides only field0 and styleCode carry over; the rest stays zero
    // from calloc.
    if (source->parent && copy->parent) {
        to->segmentStart = MatchingPoint(source->parent, copy->parent, from->segmentStart);
        to->segmentEnd = MatchingPoint(source->parent, copy->parent, from->segmentEnd);
        std::memcpy(to->values, from->values, sizeof to->values);
        std::memcpy(to->sizes, from->sizes, sizeof to->sizes);
        to->height = from->height;
        to->side = from->side;
        to->swingAngle = from->swingAngle;
        to->handCode = from->handCode;
        std::memcpy(to->tail, from->tail, sizeof to->tail);
    }
    return to;
}

void* CopyMetafileRecord(const MetafileRecord* from)
{
    auto* to = static_cast<MetafileRecord*>(std::calloc(1, sizeof(MetafileRecord)));
    if (!to)
        return nullptr;
    to->field0 = from->field0;
    std::memcpy(to->values, from->values, sizeof to->values);
    to->field1 = from->field1;
    // The metafile itself is duplicated, since FreeObjectAttachment deletes the one each record
    // holds; a shared handle would be deleted twice.
    if (from->metafile)
        to->metafile = CopyPlatformMetafile(from->metafile);
    return to;
}

} // namespace

DesignObject* CopyObject(const DesignObject* source, DesignObject* parent,
                         DesignObject* previousSibling, float offsetX, float offsetZ,
                         uint8_t addToLayer, int32_t code)
{
    if (!source)
        return nullptr;
    // The displacement is applied to the box here and to the points by CopyPointList; z runs along
    // top and bottom.
    ViewBounds bounds = source->viewBounds;
    bounds.left += offsetX;
    bounds.right += offsetX;
    bounds.top += offsetZ;
    bounds.bottom += offsetZ;
    DesignObject* const copy = NewDesignObject(
        source->kind, source->closed, source->objectFlag, source->penColor, source->brushColor,
        source->penWidth, source->penStyle, source->fillMode, bounds, nullptr, nullptr, nullptr,
        source->layer, nullptr);
    if (!copy)
        return nullptr;
    copy->thirdColor = source->thirdColor;
    copy->ringCount = source->ringCount;
    copy->horizontalFlip = source->horizontalFlip;
    copy->windingSign = source->windingSign;
    copy->paintKind = source->paintKind;
    std::memcpy(copy->materialFrame, source->materialFrame, sizeof copy->materialFrame);
    std::memcpy(copy->frameCopy, source->frameCopy, sizeof copy->frameCopy);
    copy->planeCode = source->planeCode;
    copy->plantSize = source->plantSize;
    copy->subKind = source->subKind;
    copy->texture1 = source->texture1;
    copy->texture2 = source->texture2;
    copy->texture3 = source->texture3;
    copy->texture4 = source->texture4;
    copy->slot1Color = source->slot1Color;
    copy->slot2Color = source->slot2Color;
    copy->slot3Color = source->slot3Color;
    copy->slot4Color = source->slot4Color;
    copy->baseHeight = source->baseHeight;
    copy->faceFlag = source->faceFlag;
    std::memcpy(copy->scales, source->scales, sizeof copy->scales);
    copy->categoryBits = source->categoryBits;
    std::memcpy(copy->shapeParams, source->shapeParams, sizeof copy->shapeParams);
    copy->orientation = source->orientation;
    copy->pointLevel = source->pointLevel;
    copy->readoutOff = source->readoutOff;

    // MirrorSelectedPoints acts on selected points, so a mirrored copy needs its points selected
    // before the mirroring below.
    const bool selectCopy = code == ListDuplicateMirroredHorizontal ||
                            code == ListDuplicateMirroredVertical || code == kCopyWithoutChildren;
    CopyPointList(source, copy, offsetX, offsetZ, selectCopy ? 1 : 0);
    if (code == ListDuplicateMirroredHorizontal)
        MirrorSelectedPoints(copy, true);
    else if (code == ListDuplicateMirroredVertical)
        MirrorSelectedPoints(copy, false);

    // The sibling wins over the parent, and the parent over the layer. The previous sibling must
    // be the last of its list and a parent passed without one must have no children, because next
    // and firstChild are overwritten.
    if (previousSibling) {
        previousSibling->next = copy;
        copy->previous = previousSibling;
        copy->parent = previousSibling->parent;
    } else if (parent) {
        parent->firstChild = copy;
        copy->parent = parent;
    } else if (addToLayer) {
        AddObjectToLayer(copy, source->layer);
    }
    // Comes after the linking above, as CopyOpening reads copy->parent; the bounds are recomputed
    // once the block is there.
    CopyObjectAttachment(source, copy);
    RecomputeObjectBounds(copy);

    if (code != kCopyWithoutChildren) {
        // Children chain behind the last copy that succeeded. If the second of three children
        // fails, the third follows the first; if the first fails, lastChild is still null and the
        // second becomes firstChild.
        DesignObject* lastChild = nullptr;
        for (const DesignObject* child = source->firstChild; child; child = child->next) {
            DesignObject* const childCopy =
                CopyObject(child, copy, lastChild, offsetX, offsetZ, addToLayer, code);
            if (childCopy)
                lastChild = childCopy;
        }
    }
    return copy;
}

// Copies blocks for openings, texts, metafiles and groups with a block. For other kinds the
// pointer is not shared with the copy, so releasing one object leaves the other's block alone.
// Without a current document nothing is copied.
void CopyObjectAttachment(const DesignObject* source, DesignObject* copy)
{
    if (!source || !copy || !CurrentDocument)
        return;
    if (source->attachment) {
        if (IsOpeningKind(source->kind)) {
            copy->attachment = CopyOpening(source, copy);
        } else if (source->kind == KindText || source->kind == KindText2) {
            copy->attachment = CopyText(static_cast<const char*>(source->attachment));
            // The font block is a second allocation beside the text, and FreeObjectAttachment
            // releases it per object, so each text needs its own.
            copy->fontBlock = nullptr;
            if (source->fontBlock) {
                copy->fontBlock = std::calloc(1, kFontBlockAllocation);
                if (copy->fontBlock)
                    std::memcpy(copy->fontBlock, source->fontBlock, kFontBlockSize);
            }
        } else if (source->kind == KindMetafileObject) {
            copy->attachment =
                CopyMetafileRecord(static_cast<const MetafileRecord*>(source->attachment));
        } else if (IsGroupWithBlock(source)) {
            copy->attachment = CopyBlock(source->attachment, kGroupBlockSize);
        }
    }
    if (source->kind == KindPicture && source->text && source->text[0]) {
        copy->text = CopyText(source->text);
        // A copied picture shows its own texture.
        TakeNextPictureId(copy);
    }
}

// Branches on kind because the same field holds a heap block, a window handle or another object,
// each with its own way of release. A kind that matches no branch keeps its attachment.
void FreeObjectAttachment(DesignObject* object)
{
    if (!object || !object->attachment)
        return;
    void* const attachment = object->attachment;
    const int16_t kind = object->kind;
    if (IsLibraryOptionKind(kind)) {
        auto* record = static_cast<LibraryOptionRecord*>(attachment);
        // A label's record points back at this object. That pointer is cleared first, or the label
        // would later follow it to an object whose block is gone. The kind is checked before the
        // cast because it decides the record's type.
        if (record->label && record->label->kind == KindLabel && record->label->attachment)
            static_cast<LabelRecord*>(record->label->attachment)->owner = nullptr;
        std::free(record);
    } else if (kind == KindText || kind == KindText2) {
        std::free(attachment);
        if (object->fontBlock) {
            std::free(object->fontBlock);
            object->fontBlock = nullptr;
        }
    } else if (kind == KindTextBox) {
        // The attachment is a window here; the active image view is sent the activation before the
        // text window is destroyed.
        if (CurrentDocument && ActiveImageView)
            SendWindowActivate(ActiveImageView);
        DestroyPlatformWindow(static_cast<HWND__*>(attachment));
    } else if (kind == KindLabel) {
        auto* label = static_cast<LabelRecord*>(attachment);
        // The mirror of the library option case: the owner's record forgets this label before the
        // label's block is freed.
        if (label->owner && IsLibraryOptionKind(label->owner->kind) && label->owner->attachment)
            static_cast<LibraryOptionRecord*>(label->owner->attachment)->label = nullptr;
        std::free(label);
    } else if (kind == KindMetafileObject) {
        auto* record = static_cast<MetafileRecord*>(attachment);
        if (record->metafile)
            DeletePlatformMetafile(record->metafile);
        std::free(record);
    } else if (kind == KindWall) {
        // A wall's attachment is its outline object.
        DeleteObject(static_cast<DesignObject*>(attachment));
    } else if (IsGroupWithBlock(object) || IsOpeningKind(kind) ||
               object->paintKind == PaintReplicate) {
        std::free(attachment);
    } else {
        return;   // a block this program does not know how to release
    }
    // Cleared after release, so a second call returns at the first test.
    object->attachment = nullptr;
}
