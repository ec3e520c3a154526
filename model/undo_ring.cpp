#include "model/undo_ring.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/byte_stream.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/design_settings_record.h"
#include "base/message_box.h"
#include "base/platform_services.h"
#include "base/program_globals.h"
#include "base/translation.h"
#include "model/design_object.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/edit_platform.h"
#include "model/edit_state.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/object_stream.h"
#include "model/scene_hooks.h"
#include "model/selection_records.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

int32_t UndoFirst = -1;
int32_t UndoLast = -1;
int32_t UndoCurrent = -1;
char UndoLabel[kUndoLabelCount][kUndoLabelSize] = {};
uint8_t UndoEnabled = 1;

namespace {

constexpr char kStoreFailed[] =
    "An error was encountered while attempting to store the Undo state.  Your hard disk may be full.";
constexpr char kRestoreFailed[] =
    "An error was encountered while attempting to restore the Undo state.  Your hard disk may be full.";
constexpr char kResetFailed[] =
    "An error was encountered while attempting to restore the Undo state.  The error occurred while "
    "attempting to reset the database.";

// Under the program's caption, translated at start-up.
void ShowEditWarning(const char* text)
{
    ShowTaskModalBox(text, ProgramCaption, kBoxOk | kBoxIconWarning);
}

// An existing state file is written over without being shortened.
StreamHandle OpenStateFileForWriting(const char* path)
{
    if (!path)
        return kInvalidStreamHandle;
    const StreamHandle file = OpenFileToWrite(path);
    return file != kInvalidStreamHandle ? file : CreateFileToWrite(path);
}

// The block the last state was read into, kept for the next restore: on a
// large design, mapping and faulting in a fresh block of the state's size
// costs about as much as parsing it.
class StateReadBlock {
public:
    StateReadBlock() = default;
    StateReadBlock(const StateReadBlock&) = delete;
    StateReadBlock& operator=(const StateReadBlock&) = delete;
    ~StateReadBlock() { std::free(data_); }

    // Room for count bytes; null when memory is short.
    uint8_t* Room(size_t count)
    {
        if (count > capacity_ || !data_) {
            std::free(data_);
            capacity_ = 0;
            data_ = static_cast<uint8_t*>(std::malloc(count > 0 ? count : 1));
            if (data_)
                capacity_ = count;
        }
        return data_;
    }

private:
    uint8_t* data_ = nullptr;
    size_t capacity_ = 0;
};

StateReadBlock ReadBlock;

// The whole file into the read block, in one read.
bool ReadWholeStateFile(StreamHandle file, uint8_t** bytes, uint32_t* count)
{
    *bytes = nullptr;
    *count = 0;
    const int32_t length = SeekStreamFile(file, 0, kSeekFromEnd);
    if (length < 0 || SeekStreamFile(file, 0, kSeekFromStart) != 0)
        return false;
    uint8_t* const block = ReadBlock.Room(static_cast<size_t>(length));
    if (!block)
        return false;
    if (length > 0 && ReadFileBytes(file, block, static_cast<uint32_t>(length)) != length)
        return false;
    *bytes = block;
    *count = static_cast<uint32_t>(length);
    return true;
}

// A write of no bytes would cut the file at its position.
bool WriteWholeStateFile(StreamHandle file, const uint8_t* bytes, uint32_t count)
{
    return count == 0 || WriteFileBytes(file, bytes, count) == static_cast<int32_t>(count);
}

int32_t NextSlot(int32_t slot) { return slot >= UndoRingSize ? 1 : slot + 1; }
int32_t PreviousSlot(int32_t slot) { return slot <= 1 ? UndoRingSize : slot - 1; }

// A state is built and parsed in a memory buffer of its own and crosses to
// the file in one call; the copy buffer waits aside meanwhile.
class StatePass {
public:
    StatePass()
        : buffer_(CopyBuffer), size_(CopyBufferSize), position_(StreamPosition),
          memoryMode_(StreamMemoryMode), fileForm_(StreamHoldsFileForm)
    {
        CopyBuffer = nullptr;
        CopyBufferSize = 0;
        StreamPosition = 0;
        StreamMemoryMode = 1;
        StreamHoldsFileForm = 1;
    }

    StatePass(const StatePass&) = delete;
    StatePass& operator=(const StatePass&) = delete;

    ~StatePass()
    {
        if (lent_) {
            CopyBuffer = nullptr;
            CopyBufferSize = 0;
        }
        FreeCopyBuffer();
        CopyBuffer = buffer_;
        CopyBufferSize = size_;
        StreamPosition = position_;
        StreamMemoryMode = memoryMode_;
        StreamHoldsFileForm = fileForm_;
    }

    // Hands the stream bytes to parse that stay the caller's.
    void Lend(const uint8_t* bytes, uint32_t count)
    {
        FreeCopyBuffer();
        CopyBuffer = const_cast<uint8_t*>(bytes);
        CopyBufferSize = count;
        StreamPosition = 0;
        lent_ = true;
    }

private:
    uint8_t* buffer_;
    uint32_t size_;
    uint32_t position_;
    uint8_t memoryMode_;
    uint8_t fileForm_;
    bool lent_ = false;
};

// What a failed restore puts back besides the document itself.
struct RestorePoint {
    uint32_t objects = ObjectSerialCounter;
    uint32_t points = PointSerialCounter;
    int32_t pictures = PictureSerialCounter;
    int32_t readVersion = StreamReadVersion;
    float tilt = ViewTilt;
    float heading = ViewHeading;
    uint8_t perspective = PerspectiveOn;

    void Apply() const
    {
        ObjectSerialCounter = objects;
        PointSerialCounter = points;
        PictureSerialCounter = pictures;
        StreamReadVersion = readVersion;
        ViewTilt = tilt;
        ViewHeading = heading;
        PerspectiveOn = perspective;
        SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading,
                        &ViewSinHeading, PerspectiveOn);
    }
};

LayerRecord* FirstActiveFloor(LayerRecord* floors[3])
{
    for (int i = 0; i < 3; ++i)
        if (floors[i]->active && floors[i]->visible)
            return floors[i];
    return nullptr;
}

// Reads the state held by the pass into a fresh document; null when the
// state is damaged or lacks a floor.
DocumentRecord* ReadFreshDocument()
{
    DocumentRecord* fresh = NewDocumentRecord();
    if (!fresh)
        return nullptr;
    DocumentRecord* const document = CurrentDocument;
    CurrentDocument = fresh;
    bool whole = ReadStreamHeader() && ReadSettingsBlock() && ReadStreamObjects();
    LayerRecord* floors[3] = {FindLayer(kFirstFloorName), FindLayer(kSecondFloorName),
                              FindLayer(kThirdFloorName)};
    whole = whole && floors[0] && floors[1] && floors[2];
    if (whole)
        fresh->currentLayer = FirstActiveFloor(floors);
    CurrentDocument = document;
    if (!whole) {
        FreeDocumentRecord(fresh);
        return nullptr;
    }
    return fresh;
}

bool LayerHolds(const LayerRecord* layer, const DesignObject* object)
{
    for (const DesignObject* o = layer->firstObject; o; o = o->next)
        if (o == object)
            return true;
    return false;
}

DesignObject* FindPictureBySerial(const DocumentRecord* document, uint32_t serial)
{
    for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            if (o->kind == KindPicture && o->serial == serial)
                return o;
    return nullptr;
}

// The host's picture and start floor of the exchange file live in the
// document's layers: they follow the state into the fresh records, by the
// serial the state keeps and by name, instead of pointing at freed ones.
void CarryExchangeLinks(DocumentRecord* document, DocumentRecord* fresh)
{
    bool pictureInLayers = false;
    bool startInLayers = false;
    for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next) {
        pictureInLayers = pictureInLayers || (ChosenPicture && LayerHolds(layer, ChosenPicture));
        startInLayers = startInLayers || layer == StartLayer;
    }
    if (pictureInLayers)
        ChosenPicture = FindPictureBySerial(fresh, ChosenPicture->serial);
    if (startInLayers) {
        LayerRecord* match = nullptr;
        for (LayerRecord* layer = fresh->firstLayer; layer && !match; layer = layer->next)
            if (std::strcmp(layer->name, StartLayer->name) == 0)
                match = layer;
        StartLayer = match;
    }
}

// Gives the document the fresh layers and settings and frees its own.
void SwapInState(DocumentRecord* document, DocumentRecord* fresh)
{
    CarryExchangeLinks(document, fresh);
    // The scene is rebuilt after the restore: dropping it first spares every
    // deleted object its own walk through the faces.
    ModelAsks.FreeScene();
    while (document->firstLayer)
        DeleteLayer(document->firstLayer);
    document->firstLayer = fresh->firstLayer;
    document->currentLayer = fresh->currentLayer;
    document->viewLayer = nullptr;
    DesignSettings* const old = document->settings;
    document->settings = fresh->settings;
    fresh->firstLayer = nullptr;
    fresh->currentLayer = nullptr;
    fresh->settings = old;
    FreeDocumentRecord(fresh);
}

void AfterRestore(DocumentRecord* document)
{
    RefreshTextWindows();
    ApplyCommandToLayers(document->firstLayer, 0, CommandRelayout, NoArgument());
    DesignSettings* settings = document->settings;
    if (!settings)
        return;
    settings->modified = 1;
    ResetReadoutSummary(settings, &settings->readoutSummary);
    ApplyListCommandToLayers(document->firstLayer, ListGatherReadouts, PointerArgument(settings));
    ShowReadoutSummary(&settings->readoutSummary);
}

void StepRing(bool forward)
{
    if (!UndoEnabled || UndoFirst <= 0 || UndoLast <= 0 || UndoCurrent <= 0)
        return;
    const int32_t span =
        forward ? CountUndoSteps(UndoCurrent, UndoLast) : CountUndoSteps(UndoFirst, UndoCurrent);
    if (span <= 1)
        return;
    const int32_t remembered = UndoCurrent;
    UndoCurrent = forward ? NextSlot(UndoCurrent) : PreviousSlot(UndoCurrent);
    if (!ProgramFolder)
        return;
    if (!ReadUndoStateFile(UndoStatePath(UndoCurrent).c_str())) {
        UndoCurrent = remembered;
        ShowEditWarning(TranslateText(kRestoreFailed));
        UndoEnabled = 0;
    }
    NoteUndoPosition(UndoCurrent);
}

} // namespace

std::string UndoStatePath(int32_t slot)
{
    if (!ProgramFolder)
        return std::string();
    char number[16];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(slot));
    return std::string(ProgramFolder) + "\\PlugIns\\Vistrella\\Data\\RevData" + number + ".dat";
}

int32_t CountUndoSteps(int32_t from, int32_t to)
{
    if (from <= 0 || to <= 0)
        return 0;
    int32_t count = 1;
    // A slot beyond the ring never meets the other: the walk stops after one
    // round.
    for (int32_t walked = 0; from != to && walked <= UndoRingSize; ++walked) {
        from = NextSlot(from);
        ++count;
    }
    return count;
}

void ResetUndoRing()
{
    if (!UndoEnabled)
        return;
    for (auto& label : UndoLabel)
        label[0] = '\0';
    UndoFirst = UndoLast = UndoCurrent = -1;
    StoreUndoState(" ");
}

void StoreUndoState(const char* label)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!UndoEnabled || !label || !settings)
        return;
    if (std::strcmp(label, " ") != 0 && std::strcmp(label, TranslateText("Scenograf Editor Image")) != 0)
        settings->modified = 1;
    UpdateActiveImageView();
    const int32_t first = UndoFirst;
    const int32_t last = UndoLast;
    const int32_t current = UndoCurrent;
    if (UndoFirst < 0) {
        UndoFirst = UndoLast = UndoCurrent = 1;
    } else if (UndoCurrent > 0) {
        CopyBoundedText(UndoLabel[UndoCurrent], kUndoLabelSize, label);
        const int32_t count = CountUndoSteps(UndoFirst, UndoCurrent);
        UndoCurrent = NextSlot(UndoCurrent);
        UndoLast = UndoCurrent;
        if (count >= UndoRingSize)
            UndoFirst = NextSlot(UndoFirst);
    }
    if (!ProgramFolder)
        return;
    // The tool's Data folder holds the states; a fresh install may lack it.
    EnsureFolder((std::string(ProgramFolder) + "\\PlugIns\\Vistrella\\Data").c_str());
    if (!WriteUndoStateFile(UndoStatePath(UndoCurrent).c_str())) {
        UndoFirst = first;
        UndoLast = last;
        UndoCurrent = current;
    }
    NoteUndoPosition(UndoCurrent);
}

void UndoLastAction() { StepRing(false); }

void RedoAction() { StepRing(true); }

bool WriteUndoStateFile(const char* path)
{
    StreamWriteVersion = kObjectStreamVersion;
    if (!CurrentDocument)
        return false;
    const StreamHandle file = OpenStateFileForWriting(path);
    if (file == kInvalidStreamHandle) {
        ShowEditWarning(TranslateText(kStoreFailed));
        UndoEnabled = 0;
        return false;
    }
    void* const cursor = ShowWaitCursor();
    bool written = false;
    {
        StatePass pass;
        BeginWholeStreamWrite();
        WriteStreamHeader();
        WriteSettingsBlock();
        WriteStreamLayers();
        const uint8_t* bytes = nullptr;
        size_t count = 0;
        written = TakeWholeStream(&bytes, &count) && count <= UINT32_MAX &&
                  WriteWholeStateFile(file, bytes, static_cast<uint32_t>(count));
        EndWholeStreamWrite();
    }
    CloseStreamFileHandle(file);
    RestoreCursor(cursor);
    if (!written) {
        ShowEditWarning(TranslateText(kStoreFailed));
        UndoEnabled = 0;
    }
    return written;
}

bool ReadUndoStateFile(const char* path)
{
    DocumentRecord* const document = CurrentDocument;
    if (!document || !ActiveImageView || !path)
        return false;
    const StreamHandle file = OpenFileToRead(path);
    if (file == kInvalidStreamHandle)
        return false;
    void* const cursor = ShowWaitCursor();
    uint8_t* bytes = nullptr;
    uint32_t count = 0;
    const bool read = ReadWholeStateFile(file, &bytes, &count);
    CloseStreamFileHandle(file);
    if (!document->firstLayer) {
        RestoreCursor(cursor);
        ShowEditWarning(TranslateText(kResetFailed));
        UndoEnabled = 0;
        return false;
    }
    DocumentRecord* fresh = nullptr;
    const RestorePoint before;
    if (read) {
        StatePass pass;
        pass.Lend(bytes, count);
        fresh = ReadFreshDocument();
    }
    if (!fresh) {
        before.Apply();
        RestoreCursor(cursor);
        return false;
    }
    SwapInState(document, fresh);
    // The scene is built once, when it is next drawn: the relayout would
    // build every object's faces one by one, each walking those before it.
    SceneRebuildPending = 1;
    AfterRestore(document);
    ModelAsks.InvalidateImageView();
    RestoreCursor(cursor);
    // The frame shows the restored design's list of the mode (the swatch bar
    // and the mode menu's mark).
    if (const int command = ModeCommandOf(CurrentEditingMode))
        SendFrameCommand(command);
    return true;
}
