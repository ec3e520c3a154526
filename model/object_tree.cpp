/*
 * Tests and edits one design object along with what hangs from it: children through firstChild and
 * next, points through firstPoint and next. Questions about points go down through the children,
 * while the coordinate swaps stay on the object's own points. Box renewal gathers into fresh empty
 * boxes and stores both results in the object. The swaps, the child append and the text change do
 * not renew those boxes, so renewal is a separate call after them.
 */
#include "model/object_tree.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/host_blocks.h"
#include "base/platform_services.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/selection_records.h"
#include "model/view_fonts.h"

namespace {

// Children that belong to their parent's own structure, not to a group.
bool IsPartKind(int16_t kind) {
    return kind == KindDoor || kind == KindWindow || kind == KindWallFixture ||
           kind == KindDeckSteps || kind == KindHost58;
}

// Parents whose children are their parts rather than group members.
bool IsPartOwnerKind(int16_t kind) {
    return kind == KindWall || kind == KindRoofPanel || kind == KindDeck;
}

// Depth first: the object's own points, then each child's tree, ending at the first match.
// Siblings of the starting object are not visited.
template <typename Test>
bool AnyPointInTree(const DesignObject* object, Test test) {
    if (!object) {
        return false;
    }
    for (const PointRecord* point = object->firstPoint; point; point = point->next) {
        if (test(*point)) {
            return true;
        }
    }
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        if (AnyPointInTree(child, test)) {
            return true;
        }
    }
    return false;
}

// Tangents are swapped along with the position so that curves keep their shape relative to the
// points. Children keep their coordinates.
template <typename Swap>
void SwapEveryPoint(DesignObject* object, Swap swap) {
    if (!object) {
        return;
    }
    for (PointRecord* point = object->firstPoint; point; point = point->next) {
        swap(point->incoming);
        swap(point->position);
        swap(point->outgoing);
    }
}

}  // namespace

DesignObject* FindOutermostGroup(DesignObject* object) {
    if (!object) {
        return nullptr;
    }
    while (object->parent) {
        object = object->parent;
    }
    return object;
}

bool HasGroupLinks(const DesignObject* object) {
    if (!object) {
        return false;
    }
    // A part with a parent, such as a door in a wall, is not settled here; it still counts as
    // linked below if it has children of its own.
    if (object->parent && !IsPartKind(object->kind)) {
        return true;
    }
    return object->firstChild && !IsPartOwnerKind(object->kind);
}

void RecomputeObjectBoundsWithOptions(DesignObject* object, uint8_t selectedOnly, uint8_t inflate) {
    if (!object) {
        return;
    }
    // Starting from empty boxes lets the result shrink as well as grow; starting from the stored
    // ones would keep outdated extents.
    ViewBounds bounds = EmptyViewBounds();
    AccumulateObjectBounds(object, selectedOnly, &bounds, 0, inflate);
    object->viewBounds = bounds;
    ModelBox box = EmptyModelBox();
    AccumulateObjectBox(object, 0, &box, 0);
    object->modelBox = box;
}

void RecomputeObjectBounds(DesignObject* object) { RecomputeObjectBoundsWithOptions(object, 0, 0); }

void RenewLayerLibraryBounds(LayerRecord* layer, uint8_t selectedOnly, uint8_t inflate,
                             uint8_t selectedObjectsOnly) {
    // Objects on a hidden layer keep the boxes they had.
    if (!layer || !layer->visible) {
        return;
    }
    for (DesignObject* object = layer->firstObject; object; object = object->next) {
        if (object->kind == KindLibraryObject &&
            (!selectedObjectsOnly || IsObjectSelected(object))) {
            RecomputeObjectBoundsWithOptions(object, selectedOnly, inflate);
        }
    }
}

void RenewLayersLibraryBounds(LayerRecord* firstLayer, uint8_t selectedOnly, uint8_t inflate,
                              uint8_t selectedObjectsOnly) {
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        RenewLayerLibraryBounds(layer, selectedOnly, inflate, selectedObjectsOnly);
    }
}

bool HasLockedPoint(const DesignObject* object) {
    return AnyPointInTree(object, [](const PointRecord& p) { return p.locked != 0; });
}

bool HasUnselectablePoint(const DesignObject* object) {
    return AnyPointInTree(object, [](const PointRecord& p) { return p.selectable == 0; });
}

void SwapPointsYZ(DesignObject* object) {
    SwapEveryPoint(object, [](Vector3& v) { std::swap(v.y, v.z); });
}

void SwapPointsXZ(DesignObject* object) {
    SwapEveryPoint(object, [](Vector3& v) { std::swap(v.x, v.z); });
}

void SyncObjectTextWindow(const DesignObject* object) {
    if (!object || !object->layer) {
        return;
    }
    // The attachment of a text box is a window handle, whereas SetTextObjectText stores heap text
    // in the same field, so the kind must be tested before the cast.
    if (object->kind == KindTextBox && object->attachment) {
        SetWindowRedraw(static_cast<HWND__*>(object->attachment), object->layer->visible != 0);
    }
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        SyncObjectTextWindow(child);
    }
}

void AppendChildObject(DesignObject* parent, DesignObject* child)
{
    // The child's old links are overwritten without being followed. It must already be out of any
    // other list, and children of its own would be lost from the tree.
    child->parent = parent;
    child->next = nullptr;
    child->previous = nullptr;
    child->firstChild = nullptr;
    if (!parent->firstChild) {
        parent->firstChild = child;
        return;
    }
    DesignObject* last = parent->firstChild;
    while (last->next)
        last = last->next;
    last->next = child;
    child->previous = last;
}

void SetTextObjectText(DesignObject* object, char* text, const uint8_t* font)
{
    // The old blocks are freed first, so neither text nor font may point into them. The text must
    // come from the malloc family, because the next call frees it here.
    std::free(object->attachment);
    std::free(object->fontBlock);
    object->attachment = nullptr;
    // Zeroed memory leaves the bytes past the copied font at 0: with 65 allocated and 60 copied,
    // the last five.
    auto* fontBlock = static_cast<uint8_t*>(std::calloc(kFontBlockAllocation, 1));
    object->fontBlock = fontBlock;
    if (text) {
        object->attachment = text;
        if (fontBlock)
            std::memcpy(fontBlock, font, kFontBlockSize);
        return;
    }
    // The placeholder is copied to the heap because a later call passes the attachment to free.
    char* empty = static_cast<char*>(std::calloc(sizeof kEmptyObjectText, 1));
    if (empty)
        std::memcpy(empty, kEmptyObjectText, sizeof kEmptyObjectText);
    object->attachment = empty;
    if (fontBlock)
        std::memcpy(fontBlock, &ViewFontB, kFontBlockSize);
}
