/*
 * Handles the shape record attached to a library object: a text and a linked list of faces, each
 * with up to three arrays of its own. Copying builds a complete second record, face by face,
 * before handing it to the target, so the two elements share no memory. HoldsShape guards both the
 * release and the copy, since the attachment is an untyped pointer that may be cast only when its
 * type matches.
 */
#include "estimator/assembly/custom_shapes.h"

#include "base/object_kinds.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {


bool HoldsShape(const DesignElement* e)
{
    return e && e->kind == KindLibraryObject && e->subType == kSubKindAttachedPointLists && e->attachment &&
           e->attachmentType == AttachmentPointLists;
}

// Null means either nothing to copy or a failed allocation; CopyFace tells the two apart by
// looking at the source array.
template <typename T>
T* CopyArray(const T* source, int32_t count)
{
    if (!source || count <= 0)
        return nullptr;
    auto* copy = static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(count)));
    if (copy)
        std::memcpy(copy, source, sizeof(T) * static_cast<size_t>(count));
    return copy;
}

// A face with all its fields and arrays; null when any part cannot be made.
AttachedPointItem* CopyFace(const AttachedPointItem* face)
{
    auto* copy = static_cast<AttachedPointItem*>(std::malloc(sizeof(AttachedPointItem)));
    if (!copy)
        return nullptr;
    *copy = *face;
    // The assignment above also copied the source's links and array pointers. All must be replaced
    // here, or both faces would own the same arrays.
    copy->prev = copy->next = nullptr;
    copy->triplesA = CopyArray(face->triplesA, face->count);
    copy->pairs = CopyArray(face->pairs, face->count);
    copy->triplesB = CopyArray(face->triplesB, face->count);
    // A null array in the copy is a loss only if the source had that array and count is above 0.
    const bool lost = face->count > 0 && ((face->triplesA && !copy->triplesA) ||
                                          (face->pairs && !copy->pairs) || (face->triplesB && !copy->triplesB));
    if (lost) {
        std::free(copy->triplesA);
        std::free(copy->pairs);
        std::free(copy->triplesB);
        std::free(copy);
        return nullptr;
    }
    return copy;
}

} // namespace

void FreeAttachedPointLists(DesignElement* element)
{
    if (!HoldsShape(element))
        return;
    FreeElementAttachment(element);
}

void CopyAttachedPointLists(const DesignElement* source, DesignElement* target)
{
    if (!target || !HoldsShape(source))
        return;
    const auto* from = static_cast<const AttachedPointLists*>(source->attachment);
    auto* copy = static_cast<AttachedPointLists*>(std::calloc(1, sizeof(AttachedPointLists)));
    if (!copy)
        return;
    copy->value = from->value;
    copy->byteA = from->byteA;
    copy->byteB = from->byteB;
    if (from->text) {
        const size_t length = std::strlen(from->text);
        // The zeroed spare bytes end the string, as memcpy leaves the terminator out.
        copy->text = static_cast<char*>(std::calloc(length + 10, 1));
        if (copy->text)
            std::memcpy(copy->text, from->text, length);
    }
    AttachedPointItem* last = nullptr;
    for (const AttachedPointItem* face = from->firstItem; face; face = face->next) {
        AttachedPointItem* made = CopyFace(face);
        if (!made)
            continue;
        // A skipped face leaves last unchanged, so the next good one links to the face before the
        // gap.
        made->prev = last;
        if (last)
            last->next = made;
        else
            copy->firstItem = made;
        last = made;
    }
    // The old record goes only once the new one is in place.
    SetElementAttachment(target, copy, AttachmentPointLists);
}

bool IsInCustomShapeObject(const DesignElement* element)
{
    if (!element)
        return false;
    const DesignElement* outer = element;
    while (outer->parent)
        outer = outer->parent;
    return outer->kind == KindLibraryObject && outer->subType == kSubKindAttachedPointLists;
}

bool IsCustomShapeFileName(const char* name)
{
    if (!name)
        return false;
    const size_t length = std::strlen(name);
    // "a.qsw" has five characters and passes; ".qsw" has four and is refused.
    if (length <= 4)
        return false;
    const char* extension = name + length - 3;
    const char expected[] = "qsw";
    for (int i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != expected[i])
            return false;
    return true;
}
