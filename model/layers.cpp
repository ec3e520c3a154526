/*
 * Maintains the chain of layers on CurrentDocument and the chain of objects hung from each layer.
 * Both appends start from a stored tail that is checked before use, so code that relinks a chain
 * elsewhere need not keep it exact. View layers are ordinary layers known by their names:
 * GetLayerForView makes them on demand, and ActivateLayer resets their visibility before it
 * switches one layer on. Moving an object means unlinking it, appending it and then correcting the
 * layer pointer of its whole tree.
 */
#include "model/layers.h"

#include <cstdlib>
#include <cstring>

#include "model/design_object.h"
#include "model/document_record.h"
#include "model/model_requests.h"
#include "model/object_tree.h"
#include "model/selection_records.h"

const char kFirstFloorName[] = "First Floor";
const char kSecondFloorName[] = "Second Floor";
const char kThirdFloorName[] = "Third Floor";

namespace {

const char kTopFirstFloor[] = "X_TOP_FIRST_FLOOR";
const char kTopSecondFloor[] = "X_TOP_SECOND_FLOOR";
const char kTopThirdFloor[] = "X_TOP_THIRD_FLOOR";

// Each plan view layer and the floor whose visibility it follows.
const struct {
    const char* viewLayer;
    const char* floor;
} kPlanViewLayers[] = {
    {kTopFirstFloor, kFirstFloorName},
    {kTopSecondFloor, kSecondFloorName},
    {kTopThirdFloor, kThirdFloorName},
};

const char* const kElevationViewLayers[] = {"X_FRONT", "X_BACK", "X_LEFT", "X_RIGHT"};

bool NameIs(const LayerRecord* layer, const char* name)
{
    return std::strcmp(layer->name, name) == 0;
}

const char* FloorOfPlanViewLayer(const LayerRecord* layer)
{
    for (const auto& entry : kPlanViewLayers)
        if (NameIs(layer, entry.viewLayer))
            return entry.floor;
    return nullptr;
}

bool IsElevationViewLayer(const LayerRecord* layer)
{
    for (const char* name : kElevationViewLayers)
        if (NameIs(layer, name))
            return true;
    return false;
}

// Matches the current layer against the floors once all three are known to exist. If one is
// missing, or the current layer is none of them, the first floor's view layer is the answer.
const char* PlanViewLayerName()
{
    const LayerRecord* floors[3];
    for (int i = 0; i < 3; ++i) {
        floors[i] = FindLayer(kPlanViewLayers[i].floor);
        if (!floors[i])
            return kTopFirstFloor;
    }
    for (int i = 0; i < 3; ++i)
        if (CurrentDocument->currentLayer == floors[i])
            return kPlanViewLayers[i].viewLayer;
    return kTopFirstFloor;
}

} // namespace

LayerRecord* CreateLayer(const char* name, uint8_t visible, uint8_t active,
                         DesignObject* firstObject)
{
    // The zero fill leaves both links and lastObject null. Objects handed in as firstObject keep
    // the layer pointer they already have.
    auto* layer = static_cast<LayerRecord*>(std::calloc(1, sizeof(LayerRecord)));
    if (!layer)
        return nullptr;
    CopyBoundedText(layer->name, kLayerNameSize, name);
    layer->visible = visible;
    layer->active = active;
    layer->firstObject = firstObject;
    layer->height = kDefaultLayerHeight;
    return layer;
}

void AppendLayerToDocument(LayerRecord* layer)
{
    if (!layer || !CurrentDocument)
        return;
    layer->next = nullptr;
    LayerRecord* last = CurrentDocument->lastLayer;
    // A layer that was unlinked has no previous, so it passes as the tail only if it is also the
    // first layer. A rejected hint costs no more than a walk from the start.
    const bool hintHolds = last && CurrentDocument->firstLayer && !last->next &&
                           (last->previous || CurrentDocument->firstLayer == last);
    if (!hintHolds) {
        last = CurrentDocument->firstLayer;
        while (last && last->next)
            last = last->next;
    }
    CurrentDocument->lastLayer = layer;
    layer->previous = last;
    if (last) {
        last->next = layer;
    } else {
        // The first layer of an empty document also becomes the current one.
        CurrentDocument->firstLayer = layer;
        CurrentDocument->currentLayer = layer;
    }
}

// Leaves firstLayer and currentLayer as they are; DeleteLayer moves them before it calls this. The
// layer's own objects stay attached.
LayerRecord* UnlinkLayer(LayerRecord* layer)
{
    if (!layer)
        return nullptr;
    if (layer->previous)
        layer->previous->next = layer->next;
    if (layer->next)
        layer->next->previous = layer->previous;
    // The record may be freed next. With the hint gone, the next append finds the tail by walking.
    if (CurrentDocument && CurrentDocument->lastLayer == layer)
        CurrentDocument->lastLayer = nullptr;
    layer->previous = nullptr;
    layer->next = nullptr;
    return layer;
}

void DeleteLayer(LayerRecord* layer)
{
    if (!layer)
        return;
    // Chosen before UnlinkLayer clears the links. In a chain A, B, C, deleting a current B makes A
    // current; deleting A makes B the first layer.
    LayerRecord* const replacement = layer->previous ? layer->previous : layer->next;
    if (CurrentDocument) {
        if (CurrentDocument->firstLayer == layer)
            CurrentDocument->firstLayer = replacement;
        if (CurrentDocument->currentLayer == layer)
            CurrentDocument->currentLayer = replacement;
    }
    UnlinkLayer(layer);
    DeleteLayerObjects(layer);
    std::free(layer);
}

void DeleteLayerObjects(LayerRecord* layer)
{
    if (!layer)
        return;
    DesignObject* object = layer->firstObject;
    while (object) {
        // Read before the delete, after which the object can no longer be asked for its successor.
        DesignObject* const next = object->next;
        DeleteObject(object);
        object = next;
    }
}

LayerRecord* FindLayer(const char* name)
{
    if (!name || !CurrentDocument)
        return nullptr;
    // The match is exact and case-sensitive, and the first layer in chain order wins.
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next)
        if (NameIs(layer, name))
            return layer;
    return nullptr;
}

float GetLayerBaseElevation(const LayerRecord* layer)
{
    float elevation = 0.0f;
    if (!layer)
        return elevation;
    // Chain order decides the elevation: with the default height of 96, the third layer starts at
    // 192. Every earlier layer counts, whether visible or not.
    for (const LayerRecord* below = layer->previous; below; below = below->previous)
        elevation += below->height;
    return elevation;
}

LayerRecord* GetLayerForView(int16_t viewCode)
{
    if (!CurrentDocument)
        return nullptr;
    // Stays in force for a view code that none of the cases lists.
    const char* name = kTopFirstFloor;
    switch (viewCode) {
    case kViewPlan: name = PlanViewLayerName(); break;
    case kViewLeft: name = "X_LEFT"; break;
    case kViewRight: name = "X_RIGHT"; break;
    case kViewFront: name = "X_FRONT"; break;
    case kViewBack: name = "X_BACK"; break;
    default: break;
    }
    if (LayerRecord* existing = FindLayer(name))
        return existing;
    // When memory runs out this is null, which the append ignores and the caller receives. A new
    // view layer goes to the end of the chain, so the elevations of existing floors do not change.
    LayerRecord* layer = CreateLayer(name, 1, 1, nullptr);
    AppendLayerToDocument(layer);
    return layer;
}

void ActivateLayer(LayerRecord* layer)
{
    if (!CurrentDocument)
        return;
    for (LayerRecord* each = CurrentDocument->firstLayer; each; each = each->next) {
        if (const char* floorName = FloorOfPlanViewLayer(each)) {
            // A plan view layer whose floor is missing keeps its state; otherwise it follows the
            // floor's visibility but is made inactive.
            if (const LayerRecord* floor = FindLayer(floorName)) {
                ModelAsks.SetSelectionOnLayer(each, kSelectOff, 0);
                each->visible = floor->visible ? 1 : 0;
                each->active = 0;
            }
        } else if (IsElevationViewLayer(each)) {
            ModelAsks.SetSelectionOnLayer(each, kSelectOff, 0);
            each->visible = 0;
            each->active = 0;
        }
    }
    // Must come after the loop, since the layer may itself be a view layer that was just switched
    // off. Floors other than this layer are not touched.
    if (layer) {
        layer->visible = 1;
        layer->active = 1;
    }
    SyncTextWindowRedraw();
}

void AddObjectToLayer(DesignObject* object, LayerRecord* layer)
{
    if (!object || !layer)
        return;
    // The object must already be out of any chain: its next pointer is overwritten here, which
    // would cut off whatever followed it.
    object->layer = layer;
    object->next = nullptr;
    DesignObject* last = layer->lastObject;
    // The remembered tail may have moved to another layer, joined a group or gained a successor
    // since, and each test rules out one such case. Without the test against object, adding the
    // tail again would link it to itself.
    const bool hintHolds = last && layer->firstObject && last != object && !last->next && last->layer == layer &&
                           !last->parent && (last->previous || layer->firstObject == last);
    if (!hintHolds) {
        last = layer->firstObject;
        while (last && last->next)
            last = last->next;
    }
    layer->lastObject = object;
    object->previous = last;
    if (last)
        last->next = object;
    else
        layer->firstObject = object;
}

void MoveObjectToLayer(DesignObject* object, LayerRecord* layer)
{
    if (!object || !layer)
        return;
    UnlinkObject(object);
    AddObjectToLayer(object, layer);
    // AddObjectToLayer sets the layer of the object alone; its descendants still point to the old
    // one until this call.
    SetObjectTreeLayer(object, layer);
}

void SetObjectTreeLayer(DesignObject* object, LayerRecord* layer)
{
    if (!object)
        return;
    object->layer = layer;
    for (DesignObject* child = object->firstChild; child; child = child->next)
        SetObjectTreeLayer(child, layer);
}

void MoveObjectsToViewLayer(LayerRecord* layer, int16_t viewCode)
{
    if (!layer)
        return;
    LayerRecord* const viewLayer = GetLayerForView(viewCode);
    if (!viewLayer)
        return;
    const auto isViewKind = [](int16_t kind) {
        return kind == KindTextBox || kind == KindLabel || kind == KindHost102;
    };
    DesignObject* object = layer->firstObject;
    while (object) {
        // Read first, because the move clears object->next and the walk would otherwise end early.
        DesignObject* const next = object->next;
        // A group goes by the kind of its first child alone; the other children are not looked at
        // and move along with it.
        const bool moves = isViewKind(object->kind) ||
                           (object->kind == KindLibraryObject && object->firstChild &&
                            isViewKind(object->firstChild->kind));
        if (moves)
            MoveObjectToLayer(object, viewLayer);
        object = next;
    }
}

void SyncTextWindowRedraw()
{
    if (!CurrentDocument)
        return;
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next)
        for (DesignObject* object = layer->firstObject; object; object = object->next)
            SyncObjectTextWindow(object);
}
