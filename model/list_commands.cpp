/*
 * Carries out one numbered command on whole top-level objects. ApplyListCommandToLayers walks the
 * layers, ApplyListCommandToLayer skips hidden layers and objects that are not selected, and
 * ApplyListCommand acts on each object that is left. GroupSelectedObjects sends two commands down
 * this path, first to count and then to group; they report through GroupObjectCount and
 * CurrentGroup, which must be reset beforehand. The selection shortcuts bypass the path and write
 * the selected flag of each point on the current layer.
 */
#include "model/list_commands.h"

#include <cstring>

#include "base/command_ids.h"
#include "base/design_settings_record.h"
#include "model/design_object.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/edit_platform.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_copy.h"
#include "model/object_tree.h"
#include "model/scene_hooks.h"
#include "model/selection_records.h"
#include "model/view_hooks.h"

DesignObject* CurrentGroup = nullptr;
uint8_t FaceFlagWallMet = 0;

namespace {

// The group takes its category bits from the settings, so none is made without them. It is
// appended to the layer, which puts it in the path of a walk that is still running there.
DesignObject* NewGroup(LayerRecord* layer)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return nullptr;
    DesignObject* group = NewDesignObject(KindLibraryObject, 0, 0, kUnsetColor, Rgb16{0, 0, 0},
                                          0.0f, 6, 0, ViewBounds{}, nullptr, nullptr, nullptr,
                                          layer, nullptr);
    if (!group)
        return nullptr;
    group->categoryBits = static_cast<uint32_t>(settings->categoryWords[9]);
    AddObjectToLayer(group, layer);
    return group;
}

// Puts the object at the head of the chain, as ListSendToBack needs. lastObject can stay as it is:
// a former tail now has a successor, so AddObjectToLayer rejects the hint, and a sole object is
// still the tail.
void MoveToFront(DesignObject* object, LayerRecord* layer)
{
    UnlinkObject(object);
    object->next = layer->firstObject;
    if (layer->firstObject)
        layer->firstObject->previous = object;
    object->previous = nullptr;
    object->layer = layer;
    layer->firstObject = object;
}

// Duplicates in place (offset 0): the mirrored pair 5008 and 5138 and the
// in-place pair 5170 and 5171. The last copy made, or null.
DesignObject* DuplicateAtSameSpot(DesignObject* object, int32_t code)
{
    // A mirrored code goes to CopyObject unchanged, while the in-place codes are passed as a plain
    // ListDuplicate and have their effect later through ApplyObjectCommandHook.
    const bool mirrored =
        code == ListDuplicateMirroredHorizontal || code == ListDuplicateMirroredVertical;
    DesignObject* copy = CopyObject(object, nullptr, nullptr, 0.0f, 0.0f, 1,
                                    mirrored ? code : ListDuplicate);
    if (!copy)
        return nullptr;
    ScaleRefresh(copy);
    // A mirrored copy is left unselected and the original's selection is not touched. In-place
    // copies take the selection over from the original.
    if (mirrored) {
        ModelAsks.SetObjectSelection(copy, kSelectOff, 0);
        return copy;
    }
    ModelAsks.SetObjectSelection(object, kSelectOff, 0);
    ModelAsks.SetObjectSelection(copy, kSelectOn, 0);
    ApplyObjectCommandHook(copy, code);
    ModelAsks.RebuildObjectFaces(copy);
    return copy;
}

void Gather(DesignSettings* settings, DesignObject* object)
{
    // The merge starts from what the settings already hold, so the summary builds up from object
    // to object over one run. A caller that wants a fresh result must reset it first.
    ReadoutSummary working;
    std::memcpy(&working, &settings->readoutSummary, sizeof working);
    MergeObjectReadout(&working, object);
    std::memcpy(&settings->readoutSummary, &working, sizeof working);
}

} // namespace

void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, CommandArgument argument)
{
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        ApplyListCommandToLayer(layer, code, argument);
}

void ApplyListCommandToLayer(LayerRecord* layer, int32_t code, CommandArgument argument)
{
    if (!layer || !layer->visible)
        return;
    DesignObject* object = layer->firstObject;
    while (object) {
        // Read before the command runs, since the command may delete the object or move it to
        // another chain.
        DesignObject* const next = object->next;
        // The two readout commands are content with a selected part inside the object; the others
        // ask about the object as a whole.
        const bool takesPart = code == ListSetHeightFromReadout || code == ListGatherReadouts
                                   ? FindSelectedPart(object)
                                   : IsObjectSelected(object);
        if (takesPart)
            ApplyListCommand(object, code, argument);
        object = next;
    }
}

void ApplyListCommand(DesignObject* object, int32_t code, CommandArgument argument)
{
    if (!object || !CurrentDocument)
        return;
    LayerRecord* const current = CurrentDocument->currentLayer;
    DesignObject* renew = nullptr;
    // Cases that leave with break have an object renewed after the switch; cases that return are
    // finished.
    switch (code) {
    case ListClear:
    case ListDelete:
        // One locked point protects the whole object from both commands.
        if (HasLockedPoint(object))
            return;
        // The host's picture is written back on close: it must not be left
        // pointing at a deleted object.
        if (object == ChosenPicture)
            ChosenPicture = nullptr;
        if (code == ListClear)
            DeleteObject(object);
        else
            DeleteObjectOrSegment(object);
        return;
    case ListCountSelected:
        ++GroupObjectCount;
        return;
    case ListGroup:
        // The first object met creates the group on its own layer. Later objects join the same
        // group, even when they come from other layers.
        if (!CurrentGroup)
            CurrentGroup = NewGroup(object->layer);
        if (CurrentGroup) {
            AddToCurrentGroup(object);
            // The group's box follows its members, so that it can be picked.
            RecomputeObjectBoundsWithOptions(CurrentGroup, 0, 0);
        }
        renew = object;
        break;
    case ListBringToFront:
        // Tested before unlinking, because without a target layer the object would end up in no
        // chain.
        if (!current)
            return;
        UnlinkObject(object);
        AddObjectToLayer(object, current);
        // The object now ends the current layer, where the running walk can meet it again. Being
        // deselected, it is then passed over; two selected objects would otherwise keep moving
        // behind each other without end.
        ModelAsks.SetObjectSelection(object, kSelectOff, 0);
        ModelAsks.InvalidateImageView();
        return;
    case ListSendToBack:
        if (!current)
            return;
        // Like ListBringToFront, this moves the object to the current layer even if it came from
        // another.
        MoveToFront(object, current);
        ModelAsks.SetObjectSelection(object, kSelectOff, 0);
        ModelAsks.InvalidateImageView();
        return;
    case ListGatherReadouts:
        if (auto* settings = static_cast<DesignSettings*>(argument.pointer))
            Gather(settings, object);
        return;
    case ListUngroup:
        UngroupObject(object);
        return;
    case ListDuplicateMirroredHorizontal:
    case ListDuplicateMirroredVertical:
    case ListDuplicateInPlace:
    case ListDuplicateInPlace2:
        renew = DuplicateAtSameSpot(object, code);
        break;
    case ListHook5168:
    case ListHook5169:
        ApplyObjectCommandHook(object, code);
        ModelAsks.RebuildObjectFaces(object);
        renew = object;
        break;
    case ListSetFaceFlag:
        if (object->kind == KindWall ||
            (object->kind == KindLibraryObject && object->subKind == kSubKindGroupWithBlock)) {
            // Set here but not cleared, so a caller that wants the answer for one run must zero it
            // first.
            FaceFlagWallMet = 1;
            object->faceFlag = 0;
        } else {
            object->faceFlag = 1;
        }
        ModelAsks.RebuildObjectFaces(object);
        return;
    default:
        // The bit replaces the whole mask: code 5337 gives 1 << 2 = 4, and the range covers bits 0
        // to 7.
        if (code >= ListSetDisplayCategoryFirst && code <= ListSetDisplayCategoryLast)
            object->categoryBits = 1u << (code - ListSetDisplayCategoryFirst);
        else if (code == ListSetHeightFromReadout)
            ApplyObjectCommand(object, 0, CommandSetHeightFromReadout, argument);
        return;
    }
    RenewLibraryObject(renew);
}

void AddToCurrentGroup(DesignObject* object)
{
    DesignObject* group = CurrentGroup;
    // The check against the group itself is needed while grouping. With A and C selected in A, B,
    // C, the new group is appended behind C, and the walk reaches it after C.
    if (!object || !group || object == group)
        return;
    UnlinkObject(object);
    // Appending at the tail keeps the members in the order in which the walk met them.
    DesignObject* last = group->firstChild;
    while (last && last->next)
        last = last->next;
    if (last) {
        last->next = object;
        object->previous = last;
    } else {
        group->firstChild = object;
        object->previous = nullptr;
    }
    object->next = nullptr;
    object->parent = group;
}

void UngroupObject(DesignObject* object)
{
    if (!object || object->kind != KindLibraryObject)
        return;
    DesignObject* child = object->firstChild;
    LayerRecord* const layer = object->layer;
    // Detached before the delete so that the children do not go with the group. The layer was read
    // above for the same reason: the group cannot be asked afterwards.
    object->firstChild = nullptr;
    DeleteObject(object);
    while (child) {
        DesignObject* const next = child->next;
        // With the parent cleared, AddObjectToLayer can accept this child as the tail when the
        // next one is added.
        child->parent = nullptr;
        child->previous = nullptr;
        child->next = nullptr;
        AddObjectToLayer(child, layer);
        // The children join the end of the layer, where the running walk may meet them.
        // Deselected, a nested group is not taken apart in the same run.
        ModelAsks.SetObjectSelection(child, kSelectOff, 0);
        RecomputeObjectBounds(child);
        child = next;
    }
}

void SelectObjectsOfPaintKind(int32_t code)
{
    if (!CurrentDocument || !CurrentDocument->currentLayer)
        return;
    // Any code other than the three tested selects by material.
    const int32_t wanted = code == IDM_SELECT_COLOR_OBJECTS       ? PaintColor
                           : code == IDM_SELECT_FILL_OBJECTS      ? PaintFill
                           : code == IDM_SELECT_REPLICATE_OBJECTS ? PaintReplicate
                                                                  : PaintMaterial;
    for (DesignObject* o = CurrentDocument->currentLayer->firstObject; o; o = o->next) {
        if (o->kind == KindPicture)
            continue;
        // Objects of another paint kind are deselected, so the result replaces the former
        // selection on this layer. Pictures keep theirs.
        const uint8_t flag = o->paintKind == wanted ? 1 : 0;
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = flag;
    }
    ModelAsks.InvalidateImageView();
}

// Does not ask for a redraw, unlike SelectObjectsOfPaintKind.
void SelectAllObjects(uint8_t select)
{
    if (!CurrentDocument || !CurrentDocument->currentLayer)
        return;
    for (DesignObject* o = CurrentDocument->currentLayer->firstObject; o; o = o->next) {
        if (o->kind == KindPicture)
            continue;
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = select ? 1 : 0;
    }
}

bool GroupSelectedObjects(int32_t minimum, void (*aroundGroup)())
{
    if (!CurrentDocument)
        return false;
    GroupDepthExceeded = 0;
    GroupObjectCount = 0;
    // The depth check runs before anything is changed, so a refusal leaves the design as it was.
    ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandCountLibraryObjects, NoArgument());
    if (GroupDepthExceeded) {
        BeepOnce();
        return false;
    }
    // A group left from an earlier run would otherwise receive the new members.
    CurrentGroup = nullptr;
    GroupObjectCount = 0;
    const CommandArgument settings = PointerArgument(CurrentDocument->settings);
    ApplyListCommandToLayers(CurrentDocument->firstLayer, ListCountSelected, settings);
    if (GroupObjectCount >= minimum) {
        // The same callback runs before and after the grouping, and not at all when too few
        // objects are selected.
        if (aroundGroup)
            aroundGroup();
        ApplyListCommandToLayers(CurrentDocument->firstLayer, ListGroup, settings);
        if (aroundGroup)
            aroundGroup();
    }
    // True says that the depth check passed, not that a group was made: with a minimum of 2 and
    // one object selected, nothing is grouped and the result is still true.
    return true;
}
