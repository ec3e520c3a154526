// The baseline of the readers' benchmarks: a file's bytes into memory and
// nothing more (open, a block the file's size, one read), in the state's loop.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/file_access.h"
#include "support/temp_dir.h"

inline void RunPlainRead(benchmark::State& state, const std::string& path)
{
    const auto size = static_cast<uint32_t>(ReadWholeFile(path).size());
    for (auto _ : state) {
        const StreamHandle file = OpenFileToRead(path.c_str());
        auto* bytes = static_cast<uint8_t*>(std::malloc(size));
        const int32_t read = bytes ? ReadFileBytes(file, bytes, size) : -1;
        benchmark::DoNotOptimize(bytes);
        std::free(bytes);
        CloseStreamFileHandle(file);
        if (read != static_cast<int32_t>(size))
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
