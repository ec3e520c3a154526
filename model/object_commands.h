// The object command processor: every edit applied to the objects of the
// visible layers rather than to one object goes through ApplyCommandToLayers
// with an ObjectCommand code, a selected-only flag and one argument.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;

enum ObjectCommand : int32_t {
    CommandClear = 21,
    CommandCountLibraryObjects = 2001,
    CommandSnapToGrid = 5015,
    CommandNudgeUp = 5036,
    CommandNudgeDown = 5037,
    CommandNudgeLeft = 5038,
    CommandNudgeRight = 5039,
    CommandSmoothAll = 5041,
    CommandUnsmoothAll = 5043,
    CommandSetRegionPenStyle = 5065,
    CommandSetRegionPenWidth = 5066,
    CommandSetPaintColor = 5198,
    CommandDelete = 5199,
    CommandSetHeightFromReadout = 5324,
    CommandSmooth = 5389,
    CommandUnsmooth = 5390,
    CommandRecapture = 5411,
    CommandResetMaterial = 5412,
    CommandConvertToColor = 5413,
    CommandConvertToFill = 5414,
    CommandConvertToReplicate = 5415,
    CommandConvertToMaterial = 5416,
    CommandFlipReplicaHorizontal = 5422,
    CommandFlipReplicaVertical = 5423,
    CommandToggleMaterialOrientation = 5428,
    CommandToggleColorMask = 5429,
    CommandMove = 6000,
    CommandScale = 6001,
    CommandResize = 6002,
    CommandRotate = 6003,
    CommandRelayoutTool = 7000,
    CommandRelayout = 7001,
    CommandSelect = 8001,
    CommandGatherAttributes = 8006,
    CommandGatherReadouts = 8007,
    CommandRotateWhole = 5362,
    CommandFlipHorizontal = 5363,
    CommandFlipVertical = 5364,
};

// The one argument of a command: a pointer to the settings, a
// TransformRecord or a colour, or a plain integer, as the code needs.
union CommandArgument {
    void* pointer;
    int32_t value;
};

inline CommandArgument PointerArgument(void* pointer)
{
    CommandArgument a{};
    a.pointer = pointer;
    return a;
}

inline CommandArgument NoArgument() { return PointerArgument(nullptr); }

extern int32_t GroupObjectCount;
extern uint8_t GroupDepthExceeded;
extern uint8_t ObjectNudged;
extern float MirrorAxis[2];

void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          CommandArgument argument);
void ApplyCommandToLayer(LayerRecord* layer, uint8_t selectedOnly, int32_t code,
                         CommandArgument argument);
void ApplyObjectCommand(DesignObject* object, uint8_t selectedOnly, int32_t code,
                        CommandArgument argument);

// The per-kind refresh after an object's outline changed, and its variant
// for scaling (no terrain rebuild, no kind 134); both rebuild the faces.
// A Replicate object takes the rendered pixels under it (its earlier ones
// released) and their place in the picture as four fractions; its flips clear.
void CaptureReplicaPixels(DesignObject* object);
void StandardRefresh(DesignObject* object);
void ScaleRefresh(DesignObject* object);

// The per-kind step alone: after an edit (every kind), after scaling (no
// terrain rebuild, no kind 134), after a read (no terrain rebuild, no redraw).
enum RefreshVariant { RefreshAfterEdit, RefreshAfterScale, RefreshAfterRead };
void RefreshObjectByKind(DesignObject* object, RefreshVariant variant);

// The host kinds whose attachment their group renews (68 to 123 in part).
bool KeepsDerivedAttachment(int16_t kind);
// A LibraryObject after a command: its bounds, and the attachment of a first
// child that keeps one.
void RenewLibraryObject(DesignObject* object);

// Moves the selected points by step: directions 0 up, 1 left, 2 down, 3 right.
void NudgeSelectedPoints(DesignObject* object, float step, int32_t direction);
// Mirrors the selected points about MirrorAxis in the view plane.
void MirrorSelectedPoints(DesignObject* object, bool horizontal);

// Moves the (selected) objects so that their box is centred on the design
// extents; out receives their view bounds afterwards (top, left, bottom,
// right), zeroed first.
void CentreObjectsOnDesign(uint8_t selectedOnly, float out[4]);
void CentreLayerObjectsOnDesign(LayerRecord* layer, uint8_t selectedOnly, float out[4]);
