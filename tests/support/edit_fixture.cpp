/*
 * Sets up the global state that editing commands work on and puts it back after each test. The
 * document comes from the base fixture; the view, program folder, undo indices and copy stream are
 * set on top of it. Helpers load and read the copy buffer and fill in the objects' derived values.
 */
#include "edit_fixture.h"

#include <cstdlib>
#include <cstring>

#include "base/app_globals.h"
#include "base/byte_stream.h"
#include "model/copy_buffer.h"
#include "model/object_stream.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/undo_ring.h"

std::vector<std::string> EditFixture::boxes;

namespace {

// Works from the children up, so an object's bounds are computed after those below it. A picture
// quad is left alone together with its children, and a library object gets bounds only.
void SettleTree(DesignObject* object)
{
    // A picture's quad is made whole by its rebuild.
    if (object->kind == KindPictureQuad)
        return;
    for (DesignObject* c = object->firstChild; c; c = c->next)
        SettleTree(c);
    RecomputeObjectBounds(object);
    if (object->kind != KindLibraryObject) {
        ComputeOutlinePlaneExtents(object);
        AssignOutlineDistances(object);
    }
}

} // namespace

void EditFixture::SetUp()
{
    RecordsTest::SetUp();
    // The list is static and outlives each test, so texts from the one before must go.
    boxes.clear();
    MessageBoxRecorder = [](const char* text, const char*, uint32_t) {
        boxes.emplace_back(text ? text : "");
    };
    // CreateDirectoryA makes one level at a time, so parents come first.
    CreateDirectoryA(folder.file("PlugIns").c_str(), nullptr);
    CreateDirectoryA(folder.file("PlugIns\\Vistrella").c_str(), nullptr);
    CreateDirectoryA(folder.file("PlugIns\\Vistrella\\Data").c_str(), nullptr);
    savedFolder_ = ProgramFolder;
    // A heap copy that TearDown frees before it restores the saved pointer.
    ProgramFolder = _strdup(folder.path().c_str());
    view = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
    savedView_ = ActiveImageView;
    ActiveImageView = view;
    document->currentLayer = first;
    UndoEnabled = 1;
    UndoFirst = UndoLast = UndoCurrent = -1;
    FreeCopyBuffer();
    StreamMemoryMode = 0;
    StreamHoldsFileForm = 0;
    StreamPosition = 0;
    CopyMade = 0;
    PasteOffset = kPasteStep;
}

void EditFixture::TearDown()
{
    FreeCopyBuffer();
    StreamMemoryMode = 0;
    StreamHoldsFileForm = 0;
    StreamPosition = 0;
    ActiveImageView = savedView_;
    DestroyWindow(view);
    std::free(ProgramFolder);
    ProgramFolder = savedFolder_;
    MessageBoxRecorder = nullptr;
    RecordsTest::TearDown();
}

void EditFixture::LoadCopyBuffer(const std::string& bytes)
{
    FreeCopyBuffer();
    StreamMemoryMode = 1;
    StreamPosition = 0;
    WriteStreamBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing moved the position to the end; the read must start at 0.
    StreamPosition = 0;
}

std::string EditFixture::CopyBufferBytes()
{
    // The explicit size keeps zero bytes inside the data; no buffer gives an empty string.
    return CopyBuffer ? std::string(reinterpret_cast<const char*>(CopyBuffer), CopyBufferSize)
                      : std::string();
}

void EditFixture::Settle()
{
    for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            SettleTree(o);
}
