// Reading and writing the host's exchange file at the sizes of real designs,
// against a plain read of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "base/byte_stream.h"
#include "base/file_access.h"
#include "bench_ratio.h"
#include "cold_run.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"
#include "model/layers.h"
#include "plain_read.h"
#include "support/exchange_bytes.h"
#include "support/start_design.h"
#include "support/temp_dir.h"

namespace {

// The file of a sample design of the given number of objects, written once.
const std::string& DesignFile(int64_t objects)
{
    static TempDir dir;
    static std::map<int64_t, std::string> paths;
    auto found = paths.find(objects);
    if (found == paths.end()) {
        const std::string path = dir.file("Data" + std::to_string(objects) + ".QXF");
        WriteWholeFile(path, SampleDesign(static_cast<int32_t>(objects)));
        found = paths.emplace(objects, path).first;
    }
    return found->second;
}

void SizeArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Complexity(benchmark::oN);
}

// Timed around the read alone (a steady clock), so that nothing done between
// reads counts.
void ReadSizeArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime();
    b->Complexity(benchmark::oN);
}

// The bytes into memory and nothing more.
void BM_PlainRead(benchmark::State& state)
{
    RunPlainRead(state, DesignFile(state.range(0)));
    state.SetComplexityN(state.range(0));
}

// The document of a design start, read into again and again: each read's
// floors (and a picture it kept outside them) go again between reads, so
// every read finds the document as the first one did. The window and the
// document are made once, as the plain read opens its block once.
void BM_ReadExchangeFile(benchmark::State& state)
{
    const std::string& path = DesignFile(state.range(0));
    BeginStartDesign();
    LayerRecord* startLast = CurrentDocument->firstLayer;
    while (startLast && startLast->next)
        startLast = startLast->next;
    const auto dropRead = [startLast] {
        // The picture the reader kept lies in no floor: it is the caller's.
        bool inLayer = false;
        for (LayerRecord* l = CurrentDocument->firstLayer; l && ChosenPicture && !inLayer; l = l->next)
            for (DesignObject* o = l->firstObject; o && !inLayer; o = o->next)
                inLayer = o == ChosenPicture;
        if (ChosenPicture && !inLayer)
            DeleteObject(ChosenPicture);
        ChosenPicture = nullptr;
        StartLayer = nullptr;
        LayerRecord* added = startLast ? startLast->next : CurrentDocument->firstLayer;
        while (added) {
            LayerRecord* next = added->next;
            DeleteLayer(added);
            added = next;
        }
    };
    // One read before the timing, as the plain read touches its block first:
    // the loop measures reads, not the heap growing to a new largest design.
    if (ReadExchangeFile(path.c_str()) != 1)
        state.SkipWithError("the design did not read");
    dropRead();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int read = ReadExchangeFile(path.c_str());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (read != 1)
            state.SkipWithError("the design did not read");
        dropRead();
    }
    EndStartDesign();
    state.SetComplexityN(state.range(0));
}

// The editor's one read at start, in a fresh process.
bool ColdExchangeRead(const std::string& path, int64_t, ColdResult* result)
{
    BeginStartDesign();
    return MeasureCold(result, [&] { return ReadExchangeFile(path.c_str()) == 1; });
}
COLD_ROUTINE("exchange", ColdExchangeRead);

void BM_ColdPlainRead(benchmark::State& state)
{
    RunCold(state, "plain_read", DesignFile(state.range(0)));
}

void BM_ColdReadExchangeFile(benchmark::State& state)
{
    RunCold(state, "exchange", DesignFile(state.range(0)));
}

void BM_SaveExchangeFile(benchmark::State& state)
{
    const std::string& path = DesignFile(state.range(0));
    const std::string reply = path + ".reply";
    BeginStartDesign();
    if (ReadExchangeFile(path.c_str()) != 1)
        state.SkipWithError("the design did not read");
    for (auto _ : state) {
        if (!SaveExchangeFile(reply.c_str()))
            state.SkipWithError("the design did not save");
    }
    EndStartDesign();
    state.SetComplexityN(state.range(0));
}

// Every object of a design written in the stream's memory mode, as the copy
// buffer and undo states write: a floor of four-point walls.
void BM_WriteExchangeDesign(benchmark::State& state)
{
    BeginStartDesign();
    LayerRecord* floor = CurrentDocument->firstLayer;
    for (int64_t i = 0; i < state.range(0); ++i) {
        DesignObject* wall = NewDesignObject(KindWall, 1, 1, Rgb16{1, 2, 3}, Rgb16{4, 5, 6}, 1.0f, 6, 0,
                                             ViewBounds{}, nullptr, nullptr, nullptr, floor, nullptr);
        for (int k = 0; k < 4; ++k) {
            const Vector3 at{static_cast<float>(i % 40 * 120 + k * 25), 0.0f, static_cast<float>(i / 40 * 120)};
            AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, at, Vector3{}, Vector3{}, wall), wall);
        }
        AddObjectToLayer(wall, floor);
    }
    ExchangeVersion = kExchangeVersion;
    for (auto _ : state) {
        FreeCopyBuffer();
        StreamMemoryMode = 1;
        StreamPosition = 0;
        ExchangeWriteFailed = false;
        if (!WriteExchangeHeader() || !WriteExchangeSettings() || !WriteExchangeDesign())
            state.SkipWithError("the design did not write");
        StreamMemoryMode = 0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * CopyBufferSize);
    FreeCopyBuffer();
    StreamPosition = 0;
    EndStartDesign();
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_PlainRead)->Apply(SizeArguments);
BENCHMARK(BM_ReadExchangeFile)->Apply(ReadSizeArguments);
BENCHMARK(BM_SaveExchangeFile)->Apply(SizeArguments);
BENCHMARK(BM_WriteExchangeDesign)->Apply(SizeArguments);
BENCHMARK(BM_ColdPlainRead)->Apply(ColdArguments);
BENCHMARK(BM_ColdReadExchangeFile)->Apply(ColdArguments);
BENCHMARK_RATIO(BM_ReadExchangeFile, BM_PlainRead, 3.0);
BENCHMARK_FIGURE(BM_ColdReadExchangeFile, BM_ColdPlainRead);
