#include "editor/selection.h"

#include <cmath>
#include <cstring>

#include "framework/units_zoom.h"

#include "base/design_settings.h"
#include "framework/document.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_tree.h"

namespace {

template <typename PointAction>
void ForEachTreePoint(DesignObject* object, PointAction&& action)
{
    for (PointRecord* p = object->firstPoint; p; p = p->next)
        action(p);
    for (DesignObject* c = object->firstChild; c; c = c->next)
        ForEachTreePoint(c, action);
}

// Applies a selection mode to the object and its children; true when the
// selection changed.
bool ApplySelectionMode(DesignObject* object, int16_t mode)
{
    switch (mode) {
    case kSelectOn:
    case kSelectOff:
    case kSelectToggle: {
        const bool target = mode == kSelectOn    ? true
                            : mode == kSelectOff ? false
                                                 : !IsObjectSelected(object);
        if (target && HasUnselectablePoint(object))
            return false;
        // An object that already counts as selected (a point of it is) stays
        // as it is. A deselection clears every point of the tree, a wall's
        // openings too, which the wall's own state does not count.
        if (target && IsObjectSelected(object))
            return false;
        const uint8_t flag = target ? 1 : 0;
        bool changed = false;
        ForEachTreePoint(object, [flag, &changed](PointRecord* p) {
            changed = changed || p->selected != flag;
            p->selected = flag;
        });
        return changed;
    }
    case kSelectMakeSelectable:
        ForEachTreePoint(object, [](PointRecord* p) { p->selectable = 1; });
        return false;
    case kSelectLock:
        if (!IsObjectSelected(object))
            return false;
        ForEachTreePoint(object, [](PointRecord* p) {
            p->selected = 0;
            p->selectable = 0;
        });
        return true;
    case kSelectMark:
    case kSelectUnmark: {
        if (!IsObjectSelected(object))
            return false;
        const uint8_t flag = mode == kSelectMark ? 1 : 0;
        ForEachTreePoint(object, [flag](PointRecord* p) { p->mark = flag; });
        return true;
    }
    default:
        return false;
    }
}

void RedrawSelectionMarks(DesignObject* object) { DrawObjectSelectionMarks(object); }

void ApplyModeToLayer(LayerRecord* layer, int16_t mode, uint8_t redraw, bool filtered,
                      int32_t filter)
{
    if (!layer || !layer->visible || !layer->active)
        return;
    for (DesignObject* o = layer->firstObject; o; o = o->next) {
        if (filtered && !PassesDisplayFilter(o, filter))
            continue;
        if (ApplySelectionMode(o, mode) && redraw)
            RedrawSelectionMarks(o);
    }
}

bool IsPaintObjectSelected(int32_t paintKind, int32_t otherPaintKind)
{
    if (!CurrentDocument || !CurrentDocument->currentLayer)
        return false;
    for (const DesignObject* o = CurrentDocument->currentLayer->firstObject; o; o = o->next) {
        if (o->kind == KindPicture || o->orientation == 2)
            continue;
        if ((o->paintKind == paintKind || o->paintKind == otherPaintKind) && IsObjectSelected(o))
            return true;
    }
    return false;
}

} // namespace

bool PassesDisplayFilter(const DesignObject* object, int32_t filter)
{
    if (!object)
        return false;
    if (object->categoryBits & static_cast<uint32_t>(filter))
        return true;
    const bool wallOrOpening =
        object->kind == KindWall || object->kind == KindDoor || object->kind == KindWindow;
    return wallOrOpening && (filter & (2 | 4 | 8 | 32)) != 0;
}

void SetSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw)
{
    ApplyModeToLayer(layer, mode, redraw, false, 0);
}

void SetSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw)
{
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        SetSelectionOnLayer(layer, mode, redraw);
}

void SetFilteredSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return;
    ApplyModeToLayer(layer, mode, redraw, true, settings->displayFilter);
}

void SetFilteredSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw)
{
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        SetFilteredSelectionOnLayer(layer, mode, redraw);
}

namespace {

bool OutlinedWhenSelected(int16_t kind)
{
    return kind == KindDoor || kind == KindWindow || kind == KindStaircase || kind == KindDeckSteps ||
           kind == KindHost58;
}

// Point by point over the object and its children (those passing the
// filter when one is given); openings and stairs show their change as an
// inverted outline.
void SelectPointsOfTree(DesignObject* object, int16_t mode, uint8_t redraw, bool filtered, int32_t filter)
{
    const bool outlined = redraw && OutlinedWhenSelected(object->kind);
    const bool before = outlined && IsObjectSelected(object);
    const uint8_t pointRedraw = object->kind == KindLabel ? 0 : redraw;
    for (PointRecord* p = object->firstPoint; p; p = p->next)
        SetPointSelection(p, mode, pointRedraw);
    if (outlined && before != IsObjectSelected(object))
        DrawObjectOutlineInverted(object);
    for (DesignObject* c = object->firstChild; c; c = c->next)
        if (!filtered || PassesDisplayFilter(c, filter))
            SelectPointsOfTree(c, mode, redraw, filtered, filter);
}

void SelectObject(DesignObject* object, int16_t mode, uint8_t redraw, bool filtered, int32_t filter)
{
    if (!object || !ActiveImageView)
        return;
    if (UsesPointLevelEditing(ReadCurrentToolId(), object) || object->kind == KindLine) {
        SelectPointsOfTree(object, mode, redraw, filtered, filter);
        return;
    }
    if (ApplySelectionMode(object, mode) && redraw)
        RedrawSelectionMarks(object);
}

bool PointStaysAlone(const DesignObject* object)
{
    return UsesPointLevelEditing(ReadCurrentToolId(), object) && !HasGroupLinks(object) &&
           object->kind != KindTextBox && object->kind != KindLabel && object->kind != KindMetafileObject;
}

} // namespace

void SetObjectSelection(DesignObject* object, int16_t mode, uint8_t redraw)
{
    SelectObject(object, mode, redraw, false, 0);
}

void SetFilteredObjectSelection(DesignObject* object, int16_t mode, uint8_t redraw, int32_t filter)
{
    SelectObject(object, mode, redraw, true, filter);
}

bool SetPointSelection(PointRecord* point, int16_t mode, uint8_t redraw)
{
    if (!point)
        return false;
    bool changed = false;
    switch (mode) {
    case kSelectOn:
    case kSelectOff:
    case kSelectToggle: {
        uint8_t target = mode == kSelectOn ? 1 : mode == kSelectOff ? 0 : (point->selected ? 0 : 1);
        if (target && !point->selectable)
            target = 0;
        changed = point->selected != target;
        point->selected = target;
        break;
    }
    case kSelectMakeSelectable:
        point->selectable = 1;
        return false;
    case kSelectLock:
        if (!point->selected)
            return false;
        point->selected = 0;
        point->selectable = 0;
        changed = true;
        break;
    case kSelectMark:
    case kSelectUnmark:
        if (!point->selected)
            return false;
        point->mark = mode == kSelectMark ? 1 : 0;
        changed = true;
        break;
    default:
        return false;
    }
    if (changed && redraw)
        DrawPointHandle(point);
    return changed;
}

bool UsesPointLevelEditing(int16_t tool, const DesignObject* object)
{
    if (!object || tool < 1)
        return true;
    switch (object->kind) {
    case KindOval: case KindArc: case KindPolygon: case KindPolyline: case KindRoof: case KindCustomObject:
    case KindPlant: case KindHost31: case KindHost102: case KindPier: case KindSprinkler: case KindFloor3:
    case KindText2: case KindTextBox: case KindLabel: case KindLibraryObject:
        return false;
    default:
        break;
    }
    const int32_t shape = object->subKind;
    if (object->kind == KindPaintRegion && ((shape >= 1 && shape <= 5) || (shape >= 7 && shape <= 9)))
        return object->pointLevel != 0;
    return true;
}

void SelectPickedPoint(PointRecord* point, DesignObject* object, int16_t mode, uint8_t redraw)
{
    if (!object)
        return;
    if (PointStaysAlone(object))
        SetPointSelection(point, mode, redraw);
    else
        SetObjectSelection(FindOutermostGroup(object) ? FindOutermostGroup(object) : object, mode, redraw);
}

void SelectPickedSegment(PointRecord* first, PointRecord* second, DesignObject* object, int16_t mode,
                         uint8_t redraw)
{
    if (!object)
        return;
    if (!PointStaysAlone(object)) {
        SetObjectSelection(FindOutermostGroup(object) ? FindOutermostGroup(object) : object, mode, redraw);
        return;
    }
    const bool outlined = redraw && OutlinedWhenSelected(object->kind);
    const bool before = outlined && IsObjectSelected(object);
    SetPointSelection(first, mode, redraw);
    SetPointSelection(second, mode, redraw);
    if (outlined && before != IsObjectSelected(object))
        DrawObjectOutlineInverted(object);
}

bool IsColorObjectSelected() { return IsPaintObjectSelected(PaintColor, PaintFill); }

bool IsMaterialObjectSelected() { return IsPaintObjectSelected(PaintMaterial, PaintMaterial); }

void SelectInRectangleOnAllLayers(LayerRecord* firstLayer, const int32_t rectangle[4], int16_t mode,
                                  uint8_t redraw)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!rectangle || !settings)
        return;
    const int32_t filter = settings->displayFilter;
    auto unit = [](float v) {
        return !(v > -32767.0f) ? -32767 : !(v < 32767.0f) ? 32767 : static_cast<int32_t>(v);
    };
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next) {
        if (!layer->visible || !layer->active)
            continue;
        for (DesignObject* o = layer->firstObject; o; o = o->next) {
            if (!PassesDisplayFilter(o, filter))
                continue;
            ViewBounds box = EmptyViewBounds();
            AccumulateObjectBounds(o, 0, &box, 0, 0);
            if (IsEmptyViewBounds(box))
                continue;
            const int32_t left = unit(box.left) - 2, top = unit(box.top) - 2;
            const int32_t right = unit(box.right) + 2, bottom = unit(box.bottom) + 2;
            if (left >= rectangle[0] && right <= rectangle[2] && top >= rectangle[1] && bottom <= rectangle[3])
                SetFilteredObjectSelection(o, mode, redraw, filter);
        }
    }
}
