// The estimator reading the host's exchange file at the sizes of real
// designs, against a plain read of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "base/file_access.h"
#include "base/object_kinds.h"
#include "bench_ratio.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"
#include "plain_read.h"
#include "support/estimator_exchange.h"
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

// A version-14200 design of the given number of elements over three floors:
// walls of three points, slabs of four, plants of one.
std::string ElementDesign(int64_t elements)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 14200);
    AppendEstimatorSettings(b, 14200);
    AppendEmptyNewerBlocks(b, 14200);
    const char* floors[] = {"First Floor", "Second Floor", "Third Floor"};
    for (int f = 0; f < 3; ++f) {
        AppendLayer(b, floors[f], 1, f == 0 ? 1 : 0, 96);
        for (int64_t i = f; i < elements; i += 3) {
            EstimatorElement e;
            e.serial = static_cast<int32_t>(i);
            const int shape = static_cast<int>(i % 3);
            e.kind = shape == 0 ? KindWall : shape == 1 ? KindFloor : KindPlant;
            for (int p = 0; p < (shape == 0 ? 3 : shape == 1 ? 4 : 1); ++p) {
                EstimatorPoint point;
                point.position[0] = static_cast<float>(p * 12);
                e.points.push_back(point);
            }
            b.i16(300);
            AppendElementStart(b, 14200, e);
            if (e.kind == KindWall)
                b.i32(0);
        }
    }
    b.i16(500);
    return b.bytes();
}

const std::string& DesignFile(int64_t elements)
{
    static TempDir dir;
    static std::map<int64_t, std::string> paths;
    auto found = paths.find(elements);
    if (found == paths.end()) {
        const std::string path = dir.file("Estimate" + std::to_string(elements) + ".QXF");
        WriteWholeFile(path, ElementDesign(elements));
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

void BM_EstimatorPlainRead(benchmark::State& state)
{
    RunPlainRead(state, DesignFile(state.range(0)));
}

void BM_ReadEstimatorExchangeFile(benchmark::State& state)
{
    const std::string& path = DesignFile(state.range(0));
    bool noFloor = false;
    EstimateDocument* document = NewEstimateDocument(&noFloor);
    CurrentEstimate = document;
    // One read before the timing, as the plain read touches its block first:
    // the loop measures reads, not the heap growing to a new largest design.
    if (!ReadEstimatorExchangeFile(path.c_str()))
        state.SkipWithError("the design did not read");
    DeleteEstimateFloors(document);
    ResetTextureRegistry();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool read = ReadEstimatorExchangeFile(path.c_str());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!read)
            state.SkipWithError("the design did not read");
        DeleteEstimateFloors(document);
        ResetTextureRegistry();
    }
    CurrentEstimate = nullptr;
    FreeEstimateDocument(document);
}

#ifdef _WIN32
// First reads in a fresh process (cold_run.h), under Wine only.

// The estimator's start-up read of the host's file, in a fresh process.
bool ColdEstimatorRead(const std::string& path, int64_t, ColdResult* result)
{
    bool noFloor = false;
    CurrentEstimate = NewEstimateDocument(&noFloor);
    return MeasureCold(result, [&] { return ReadHostExchangeFile(path.c_str()); });
}
COLD_ROUTINE("estimator_exchange", ColdEstimatorRead);

void BM_ColdEstimatorPlainRead(benchmark::State& state)
{
    RunCold(state, "plain_read", DesignFile(state.range(0)));
}

void BM_ColdReadEstimatorExchangeFile(benchmark::State& state)
{
    RunCold(state, "estimator_exchange", DesignFile(state.range(0)));
}

#endif

} // namespace

BENCHMARK(BM_EstimatorPlainRead)->Apply(SizeArguments);
BENCHMARK(BM_ReadEstimatorExchangeFile)->Apply(ReadSizeArguments);
BENCHMARK_RATIO(BM_ReadEstimatorExchangeFile, BM_EstimatorPlainRead, 3.0);
#ifdef _WIN32
BENCHMARK(BM_ColdEstimatorPlainRead)->Apply(ColdArguments);
BENCHMARK(BM_ColdReadEstimatorExchangeFile)->Apply(ColdArguments);
BENCHMARK_FIGURE(BM_ColdReadEstimatorExchangeFile, BM_ColdEstimatorPlainRead);
#endif
