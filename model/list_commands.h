// The list commands: delete, clear, re-order, group, ungroup, duplicate and
// gather readouts on whole top-level objects of the visible layers, and the
// two selection shortcuts of the current layer.
#pragma once
#include <cstdint>

#include "model/object_commands.h"

struct DesignObject;
struct LayerRecord;

enum ListCommand : int32_t {
    ListClear = 21,
    ListCountSelected = 2000,
    ListGroup = 5025,
    ListUngroup = 5026,
    ListDuplicate = 5006,
    ListDuplicateMirroredHorizontal = 5008,
    ListBringToFront = 5105,
    ListSendToBack = 5106,
    ListDuplicateMirroredVertical = 5138,
    ListHook5168 = 5168,
    ListHook5169 = 5169,
    ListDuplicateInPlace = 5170,
    ListDuplicateInPlace2 = 5171,
    ListDelete = 5199,
    ListSetHeightFromReadout = 5324,
    ListSetFaceFlag = 5326,
    ListSetDisplayCategoryFirst = 5335,
    ListSetDisplayCategoryLast = 5342,
    ListGatherReadouts = 8007,
};

// The group that Group (5025) is filling; cleared before each grouping.
extern DesignObject* CurrentGroup;
// Set when a face flag command met a wall or an attached group.
extern uint8_t FaceFlagWallMet;

void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, CommandArgument argument);
void ApplyListCommandToLayer(LayerRecord* layer, int32_t code, CommandArgument argument);
void ApplyListCommand(DesignObject* object, int32_t code, CommandArgument argument);

void AddToCurrentGroup(DesignObject* object);
void UngroupObject(DesignObject* object);
// The paint-kind codes 5417 (Color) to 5420 (Material).
void SelectObjectsOfPaintKind(int32_t code);
void SelectAllObjects(uint8_t select);

// The frame's grouping: counts the LibraryObjects of each selected tree, and
// groups the selected objects when at least minimum of them are selected;
// false (after a beep) when a tree holds too many groups already.
bool GroupSelectedObjects(int32_t minimum, void (*aroundGroup)() = nullptr);
