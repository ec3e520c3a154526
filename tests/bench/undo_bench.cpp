// Storing and restoring the undo state of large designs, against writing
// and reading the same number of bytes with one call each in the same run:
// undo must stay instant however many objects the design holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/file_access.h"
#include "base/message_box.h"
#include "bench_ratio.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/edit_platform.h"
#include "model/layers.h"
#include "model/undo_ring.h"
#include "support/temp_dir.h"
#include "support/test_window.h"

namespace {

// A document of the given number of paint objects (four-point outlines of
// every paint kind) on the first of its three floors, with an image view
// and the tool's Data folder for the state files.
class UndoDesign {
public:
    // Sets the globals that the layer and undo calls work on, then fills the first floor.
    // CurrentDocument has to be set before the layers are appended, because AppendLayerToDocument
    // is given no document.
    explicit UndoDesign(int64_t objects)
    {
        MessageBoxRecorder = [](const char*, const char*, uint32_t) {};
        // Parents come before their children, so each folder's parent is there when its turn
        // comes.
        for (const char* sub : {"\\PlugIns", "\\PlugIns\\Vistrella", "\\PlugIns\\Vistrella\\Data"})
            EnsureFolder((dir_.path() + sub).c_str());
        // One byte more than the path, all zeroed, so the copy below needs no terminator of its
        // own. The block comes from calloc because the destructor gives it back with free.
        ProgramFolder = static_cast<char*>(std::calloc(dir_.path().size() + 1, 1));
        std::memcpy(ProgramFolder, dir_.path().c_str(), dir_.path().size());
        view_ = CreatePlainTestWindow();
        ActiveImageView = view_;
        document_ = NewDocumentRecord();
        document_->settings = NewDesignSettings();
        CurrentDocument = document_;
        for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName})
            AppendLayerToDocument(CreateLayer(name, 1, 1, nullptr));
        document_->currentLayer = document_->firstLayer;
        const int32_t kinds[4] = {PaintColor, PaintFill, PaintReplicate, PaintMaterial};
        for (int64_t i = 0; i < objects; ++i) {
            // Rows of 200 squares, 50 wide and 60 apart, so neighbours keep a gap of 10. Object
            // 201 lands at x = 60, z = 60.
            const auto x = static_cast<float>(i % 200) * 60.0f;
            const auto z = static_cast<float>(i / 200) * 60.0f;
            DesignObject* o = NewDesignObject(KindPolygon, 1, 1, Rgb16{1, 2, 3}, Rgb16{4, 5, 6}, 1.0f,
                                              6, 0, ViewBounds{}, nullptr, nullptr, nullptr,
                                              document_->firstLayer, nullptr);
            // The four kinds take turns, so the design holds them in equal numbers when the count
            // divides by four, as 1000 and 10000 do.
            o->paintKind = kinds[i % 4];
            const float xs[4] = {x, x + 50, x + 50, x};
            const float zs[4] = {z, z, z + 50, z + 50};
            // The corners go round the square in order, each appended to the object before the
            // object joins the layer.
            for (int k = 0; k < 4; ++k)
                AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{xs[k], 0, zs[k]},
                                                 Vector3{}, Vector3{}, o),
                                  o);
            AddObjectToLayer(o, document_->firstLayer);
        }
        UndoEnabled = 1;
        path_ = UndoStatePath(1);
    }

    // Each global is cleared before or right after what it points to is released, so none outlives
    // its target. The temporary folder is a member and goes only after this body has run.
    ~UndoDesign()
    {
        CurrentDocument = nullptr;
        FreeDocumentRecord(document_);
        ActiveImageView = nullptr;
        DestroyPlainTestWindow(view_);
        std::free(ProgramFolder);
        ProgramFolder = nullptr;
        MessageBoxRecorder = nullptr;
    }

    const std::string& path() const { return path_; }
    std::string file(const char* name) const { return dir_.file(name); }

private:
    TempDir dir_;
    HWND__* view_ = nullptr;
    DocumentRecord* document_ = nullptr;
    std::string path_;
};

void SizeArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_StoreAndRestoreUndoState(benchmark::State& state)
{
    UndoDesign design(state.range(0));
    for (auto _ : state) {
        // A failed write skips the read, and either failure marks the run as an error.
        if (!WriteUndoStateFile(design.path().c_str()) ||
            !ReadUndoStateFile(design.path().c_str()))
            state.SkipWithError("the state did not go round");
    }
    // The size is taken from the file the loop left behind and counted once per iteration,
    // although the bytes travel both ways. The baseline counts the same way, so the two rates
    // compare.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ReadWholeFile(design.path()).size()));
}

// The same number of bytes written with one call and read back with one.
void BM_PlainWriteAndRead(benchmark::State& state)
{
    UndoDesign design(state.range(0));
    // Writes the state once, outside the timed loop, only to get the real bytes and their number
    // for the baseline.
    WriteUndoStateFile(design.path().c_str());
    const std::string bytes = ReadWholeFile(design.path());
    const auto size = static_cast<uint32_t>(bytes.size());
    const std::string path = design.file("Plain.dat");
    for (auto _ : state) {
        // The first iteration finds no Plain.dat and creates it; later ones open the existing file
        // and write over it.
        StreamHandle file = OpenFileToWrite(path.c_str());
        if (file == kInvalidStreamHandle)
            file = CreateFileToWrite(path.c_str());
        const int32_t written = WriteFileBytes(file, bytes.data(), size);
        CloseStreamFileHandle(file);
        file = OpenFileToRead(path.c_str());
        auto* back = static_cast<uint8_t*>(std::malloc(size));
        // A failed allocation counts as -1 bytes read, which can't equal the size and so ends in
        // the error below.
        const int32_t read = back ? ReadFileBytes(file, back, size) : -1;
        // Shows the buffer to the compiler as used, so the allocation and the read into it stay in
        // the loop.
        benchmark::DoNotOptimize(back);
        std::free(back);
        CloseStreamFileHandle(file);
        // Checked only after both handles are closed and the buffer is freed, so a failed pass
        // leaves nothing open.
        if (written != static_cast<int32_t>(size) || read != static_cast<int32_t>(size))
            state.SkipWithError("short write or read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

} // namespace

BENCHMARK(BM_PlainWriteAndRead)->Apply(SizeArguments);
BENCHMARK(BM_StoreAndRestoreUndoState)->Apply(SizeArguments);
BENCHMARK_RATIO(BM_StoreAndRestoreUndoState, BM_PlainWriteAndRead, 3.0);
