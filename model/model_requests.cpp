#include "model/model_requests.h"

namespace {

void Nothing() {}
void NothingForce(bool) {}
void NothingSelection(LayerRecord*, int16_t, uint8_t) {}
void NothingObjectSelection(DesignObject*, int16_t, uint8_t) {}
void NothingConst(const DesignObject*) {}
void NothingObject(DesignObject*) {}
int NoGrid() { return 0; }

uint8_t* NoCapture(const DesignObject*, int32_t* width, int32_t* height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

constexpr ModelRequests kUnanswered = {
    Nothing,          // InvalidateImageView
    NothingForce,     // ResetToSelectTool
    Nothing,          // RebuildSwatchBar
    Nothing,          // ClearStatusBar
    NothingSelection, // SetSelectionOnAllLayers
    NothingSelection, // SetSelectionOnLayer
    NothingObjectSelection,
    Nothing,          // FreeScene
    NothingConst,     // RemoveObjectFaces
    NothingObject,    // RebuildObjectFaces
    Nothing,          // RebuildScene
    NothingObject,    // BuildObjectFaces
    NoGrid,           // AllocateTerrainGrid
    NoCapture,        // CaptureRenderedArea
};

} // namespace

ModelRequests ModelAsks = kUnanswered;

const ModelRequests& UnansweredModelRequests() { return kUnanswered; }
