// Reading and writing the host's exchange file at the sizes of real designs,
// against a plain read of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "bench_ratio.h"
#include "plain_read.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"
#include "model/file_access.h"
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

// The bytes into memory and nothing more.
void BM_PlainRead(benchmark::State& state)
{
    RunPlainRead(state, DesignFile(state.range(0)));
    state.SetComplexityN(state.range(0));
}

void BM_ReadExchangeFile(benchmark::State& state)
{
    const std::string& path = DesignFile(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BeginStartDesign();
        state.ResumeTiming();
        const int read = ReadExchangeFile(path.c_str());
        state.PauseTiming();
        if (read != 1)
            state.SkipWithError("the design did not read");
        EndStartDesign();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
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

} // namespace

BENCHMARK(BM_PlainRead)->Apply(SizeArguments);
BENCHMARK(BM_ReadExchangeFile)->Apply(SizeArguments);
BENCHMARK(BM_SaveExchangeFile)->Apply(SizeArguments);
BENCHMARK_RATIO(BM_ReadExchangeFile, BM_PlainRead, 3.0);
