/*
 * Copies selected objects into the stream's memory buffer and pastes them back with a growing
 * offset. CopySelection records the current layer's name, which PasteSelection uses to make that
 * layer current while it reads the buffer. Both set the stream's global mode through
 * BeginMemoryPass and must leave through LeaveMemoryMode, or later stream work would still find
 * memory mode on.
 */
#include "model/copy_buffer.h"

#include <cmath>
#include <vector>

#include "base/byte_stream.h"
#include "base/command_ids.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/edit_platform.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/object_stream.h"
#include "model/scene_hooks.h"
#include "model/selection_records.h"
#include "model/transforms.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

char CopyLayerName[kCopyLayerNameSize] = {};
uint8_t CopyMade = 0;
float PasteOffset = kPasteStep;

namespace {

constexpr int32_t kPlanViewCommand = IDM_PLAN_VIEW;

void LeaveMemoryMode()
{
    StreamMemoryMode = 0;
    StreamHoldsFileForm = 0;
    StreamPosition = 0;
}

void BeginMemoryPass()
{
    StreamReadVersion = kObjectStreamVersion;
    StreamHeaderWord = kObjectStreamHeaderWord;
    StreamMemoryMode = 1;
    StreamHoldsFileForm = 0;
    // Each pass starts at the front of the buffer, so one copy can be pasted repeatedly.
    StreamPosition = 0;
}

// The view code of the camera is the plan's: tilt 90 and heading 0 after
// rounding, without perspective.
bool CameraShowsPlan()
{
    // Rounding accepts a tilt from 89.5 to just under 90.5; a heading near 360 does not count as
    // 0.
    return CurrentDesignSettings() && std::lround(ViewTilt) == 90 &&
           std::lround(ViewHeading) == 0 && !PerspectiveOn;
}

void DeleteEmptyGroups(LayerRecord* layer)
{
    if (!layer)
        return;
    DesignObject* o = layer->firstObject;
    while (o) {
        // Taken first, because o may be gone after DeleteObject.
        DesignObject* const next = o->next;
        if (o->kind == KindLibraryObject && !o->firstChild)
            DeleteObject(o);
        o = next;
    }
}

} // namespace

void CopySelection()
{
    if (!CurrentDocument)
        return;
    // A new copy restarts the series: its first paste is shifted by 36 along x and z, the second
    // by 72.
    PasteOffset = kPasteStep;
    if (!CurrentDocument->settings)
        return;
    FreeCopyBuffer();
    const LayerRecord* current = CurrentDocument->currentLayer;
    CopyBoundedText(CopyLayerName, kCopyLayerNameSize, current ? current->name : "");
    // Without a current layer this stays 0, and the paste does not switch layers.
    CopyMade = current ? 1 : 0;
    StreamWriteVersion = kObjectStreamVersion;
    BeginMemoryPass();
    ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandSelect,
                         PointerArgument(CurrentDocument->settings));
    // The records reach the buffer in one write, however many there are.
    BeginWholeStreamWrite();
    WriteStreamLayers();
    const uint8_t* bytes = nullptr;
    size_t count = 0;
    // The length is passed on as 32 bits, so a larger stream is not written at all.
    if (TakeWholeStream(&bytes, &count) && count <= UINT32_MAX)
        WriteStreamBytes(bytes, static_cast<uint32_t>(count));
    EndWholeStreamWrite();
    RecordCopyPicture(CurrentDocument->firstLayer != nullptr);
    LeaveMemoryMode();
}

void PasteSelection()
{
    if (!CurrentDocument || !CopyBuffer || !ActiveImageView)
        return;
    LayerRecord* switched = nullptr;
    LayerRecord* remembered = nullptr;
    uint8_t visible = 0;
    uint8_t active = 0;
    if (CopyMade) {
        // If no layer has the saved name, the paste goes into the current layer.
        switched = FindLayer(CopyLayerName);
        if (switched) {
            remembered = CurrentDocument->currentLayer;
            visible = switched->visible;
            active = switched->active;
            // Shown and active only for the paste; the old values are put back at the end.
            switched->visible = 1;
            switched->active = 1;
            CurrentDocument->currentLayer = switched;
        }
    }
    BeginMemoryPass();
    // Clears the old selection before reading, so that the move below does not shift it too.
    ModelAsks.SetSelectionOnAllLayers(CurrentDocument->firstLayer, kSelectOff, 1);
    ReadStreamObjects();
    TransformRecord record{};
    record.offset = {PasteOffset, 0.0f, PasteOffset};
    ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandMove, PointerArgument(&record));
    PasteOffset += kPasteStep;
    LeaveMemoryMode();
    // Must run before the remembered layer is restored, while currentLayer is still the one pasted
    // into.
    DeleteEmptyGroups(CurrentDocument->currentLayer);
    if (!CameraShowsPlan())
        SendFrameCommand(kPlanViewCommand);
    ModelAsks.ResetToSelectTool(true);
    if (switched) {
        switched->visible = visible;
        switched->active = active;
        CurrentDocument->currentLayer = remembered;
    }
    ModelAsks.RebuildScene();
    ModelAsks.InvalidateImageView();
}
