// Estimate documents of real sizes read and saved, against plain reads and
// writes of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "base/file_access.h"
#include "base/object_kinds.h"
#include "bench_ratio.h"
#include "estimator/document/estimate_file.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file_write.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"
#include "plain_read.h"
#include "support/estimate_file_bytes.h"
#include "support/temp_dir.h"
#ifdef _WIN32
#include "cold_run.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/exchange_section_win32.h"
#endif

namespace {

#ifdef _WIN32
// The section reads into the grids and writes the reply as in the program.
const bool kSectionPlatformInstalled = (InstallSectionPlatform(), true);
#endif

using namespace estimate_bytes;

// Walls of three points, slabs of four and plants of one over three floors.
std::string ElementDocument(int64_t elements)
{
    Doc d{"", kEstimateFileVersion};
    PutHeader(d, SettingsImage(kEstimateSettingsSize));
    const char* floors[] = {"First Floor", "Second Floor", "Third Floor"};
    for (int f = 0; f < 3; ++f) {
        PutFloor(d, floors[f], 1, f == 0 ? 1 : 0, 96.0f);
        for (int64_t i = f; i < elements; i += 3) {
            const int shape = static_cast<int>(i % 3);
            d.u16(200);
            PutFields(d, {static_cast<int16_t>(shape == 0 ? KindWall : shape == 1 ? KindFloor : KindPlant)});
            if (shape == 0)
                PutPoints(d, {{0, 0}, {12, 0}, {24, 0}});
            else if (shape == 1)
                PutPoints(d, {{0, 0}, {12, 0}, {12, 12}, {0, 12}});
            else
                PutPoints(d, {{6, 6}});
            if (shape == 0)
                d.u32(0);
        }
    }
    d.u16(400);
    return d.s;
}

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

const std::string& DocumentFile(int64_t elements)
{
    static std::map<int64_t, std::string> paths;
    auto found = paths.find(elements);
    if (found == paths.end()) {
        const std::string path = Folder().file("Estimate" + std::to_string(elements) + ".QEF");
        WriteWholeFile(path, ElementDocument(elements));
        found = paths.emplace(elements, path).first;
    }
    return found->second;
}

void SizeArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Timed around the read alone (a steady clock), so that freeing the floors
// between reads does not count, nor the timer's own pause and resume.
void ReadSizeArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

struct Estimate {
    Estimate()
    {
        bool noFloor = false;
        document = NewEstimateDocument(&noFloor);
        CurrentEstimate = document;
    }
    ~Estimate()
    {
        CurrentEstimate = nullptr;
        FreeEstimateDocument(document);
        ResetTextureRegistry();
    }
    EstimateDocument* document;
};

void BM_EstimatePlainRead(benchmark::State& state)
{
    RunPlainRead(state, DocumentFile(state.range(0)));
}

void BM_ReadEstimateFile(benchmark::State& state)
{
    const std::string& path = DocumentFile(state.range(0));
    Estimate estimate;
    // One read before the timing, as the plain read touches its block first:
    // the loop measures reads, not the heap growing to a new largest document.
    if (!ReadEstimateFile(path.c_str()))
        state.SkipWithError("the document did not read");
    DeleteEstimateFloors(estimate.document);
    ResetTextureRegistry();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool read = ReadEstimateFile(path.c_str());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!read)
            state.SkipWithError("the document did not read");
        DeleteEstimateFloors(estimate.document);
        ResetTextureRegistry();
    }
}

#ifdef _WIN32
// First reads in a fresh process (cold_run.h), under Wine only.

// A fresh estimate whose source is the document at path, not yet read.
void EstimateOfDocument(const std::string& path)
{
    bool noFloor = false;
    CurrentEstimate = NewEstimateDocument(&noFloor);
    SetEstimateSource(EstimateSourceKind::Document, path.c_str());
}

// An estimate document opened as the program's first read, in a fresh
// process.
bool ColdEstimateRead(const std::string& path, int64_t, ColdResult* result)
{
    EstimateOfDocument(path);
    return MeasureCold(result, [&] { return RereadEstimateSource(); });
}
COLD_ROUTINE("estimate_file", ColdEstimateRead);

// The first save of an opened document, in a fresh process: what it keeps
// is what the save holds on to after it.
bool ColdEstimateSave(const std::string& path, int64_t, ColdResult* result)
{
    EstimateOfDocument(path);
    if (!RereadEstimateSource())
        return false;
    const std::string saved = path + ".saved";
    return MeasureCold(result, [&] { return WriteEstimateFile(saved.c_str()); });
}
COLD_ROUTINE("estimate_save", ColdEstimateSave);

void BM_ColdEstimatePlainRead(benchmark::State& state)
{
    RunCold(state, "plain_read", DocumentFile(state.range(0)));
}

void BM_ColdReadEstimateFile(benchmark::State& state)
{
    RunCold(state, "estimate_file", DocumentFile(state.range(0)));
}

void BM_ColdWriteEstimateFile(benchmark::State& state)
{
    RunCold(state, "estimate_save", DocumentFile(state.range(0)));
}

#endif

void BM_EstimatePlainWrite(benchmark::State& state)
{
    const std::string bytes = ReadWholeFile(DocumentFile(state.range(0)));
    const std::string path = Folder().file("Plain.QEF");
    for (auto _ : state) {
        const StreamHandle file = CreateFileToWrite(path.c_str());
        const int32_t written = WriteFileBytes(file, bytes.data(), static_cast<uint32_t>(bytes.size()));
        CloseStreamFileHandle(file);
        if (written != static_cast<int32_t>(bytes.size()))
            state.SkipWithError("short write");
    }
}

void BM_WriteEstimateFile(benchmark::State& state)
{
    Estimate estimate;
    if (!ReadEstimateFile(DocumentFile(state.range(0)).c_str()))
        state.SkipWithError("the document did not read");
    const std::string path = Folder().file("Saved.QEF");
    for (auto _ : state) {
        if (!WriteEstimateFile(path.c_str()))
            state.SkipWithError("the document was not saved");
    }
}

} // namespace

BENCHMARK(BM_EstimatePlainRead)->Apply(SizeArguments);
BENCHMARK(BM_ReadEstimateFile)->Apply(ReadSizeArguments);
BENCHMARK(BM_EstimatePlainWrite)->Apply(SizeArguments);
BENCHMARK(BM_WriteEstimateFile)->Apply(SizeArguments);
BENCHMARK_RATIO(BM_ReadEstimateFile, BM_EstimatePlainRead, 3.0);
BENCHMARK_RATIO(BM_WriteEstimateFile, BM_EstimatePlainWrite, 3.0);
#ifdef _WIN32
BENCHMARK(BM_ColdEstimatePlainRead)->Apply(ColdArguments);
BENCHMARK(BM_ColdReadEstimateFile)->Apply(ColdArguments);
BENCHMARK(BM_ColdWriteEstimateFile)->Apply(ColdArguments);
BENCHMARK_FIGURE(BM_ColdReadEstimateFile, BM_ColdEstimatePlainRead);
#endif
