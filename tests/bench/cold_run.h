// First runs in a fresh process: a benchmark of a program's single read (its
// heap and its block not yet grown, every page touched for the first time)
// starts a new copy of the benchmark program once an iteration, which runs a
// registered routine once and reports what it measured. The time is the
// child's own around the routine, so the process start does not count.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bench_ratio.h"

struct ColdResult {
    double seconds = -1;
    // Bytes the process holds after the routine beyond those before.
    double bytesKept = 0;
};

// Runs once in the child on the file at path (its benchmark's argument
// beside it); false when it failed.
using ColdRoutine = bool (*)(const std::string& path, int64_t arg, ColdResult* result);

bool RegisterColdRoutine(const char* name, ColdRoutine routine);
#define COLD_ROUTINE(name, routine)                                                        \
    static const bool BENCHMARK_RATIO_CONCAT(cold_routine_, __LINE__) [[maybe_unused]] = \
        RegisterColdRoutine(name, routine)

// In bench_main: runs the routine the command line names in this process and
// prints its result, true when the command line asked for one (exit code in
// *code).
bool RunColdRoutineIfAsked(int argc, char** argv, int* code);

// The benchmark's iterations, each the routine name in a fresh process on
// path; counter "kept/elem" the bytes kept per unit of the argument.
void RunCold(benchmark::State& state, const char* name, const std::string& path);

// The bytes of memory the process holds now (its working set).
size_t ResidentBytes();

// Runs step (true when it did its work) once, timed, and notes in result the
// memory it left behind.
template <typename Step>
bool MeasureCold(ColdResult* result, Step step)
{
    const size_t before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const bool done = step();
    const auto end = std::chrono::steady_clock::now();
    result->seconds = std::chrono::duration<double>(end - start).count();
    result->bytesKept = double(ResidentBytes()) - double(before);
    return done;
}

// Cold routine "plain_read": a plain read of the file into a fresh block.

// Iterations of a cold benchmark: each is a process start.
inline void ColdArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}
