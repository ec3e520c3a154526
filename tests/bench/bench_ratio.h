// Speed targets of the benchmarks, as ratios within one run: the time of a
// measured benchmark against a plain operation's at the same argument, so the
// target holds on any machine. The programs' shared main (bench_main.cpp)
// prints every ratio after the run, and with --require_ratios fails when one
// is over its target.
#pragma once

// At every argument both have, measured/<arg> may take at most `most` times
// baseline/<arg> (names as registered, without the "/<arg>"). Call it at
// namespace scope through BENCHMARK_RATIO, beside the BENCHMARK lines.
bool RegisterRatio(const char* measured, const char* baseline, double most);

// The same ratio printed as a figure, with no target in this run.
bool RegisterFigure(const char* measured, const char* baseline);
// A figure of the two benchmarks' CPU time (the process's, for benchmarks
// that measure it) in place of their real time.
bool RegisterCpuFigure(const char* measured, const char* baseline);

// One run against another, both named whole ("name/<args>"), so a run may
// be held against the same benchmark at another argument.
bool RegisterRunRatio(const char* measured, const char* baseline, double most);

#define BENCHMARK_RATIO_CONCAT2(a, b) a##b
#define BENCHMARK_RATIO_CONCAT(a, b) BENCHMARK_RATIO_CONCAT2(a, b)
#define BENCHMARK_RATIO(measured, baseline, most)                                        \
    static const bool BENCHMARK_RATIO_CONCAT(benchmark_ratio_, __LINE__) [[maybe_unused]] = \
        RegisterRatio(#measured, #baseline, most)
#define BENCHMARK_FIGURE(measured, baseline)                                            \
    static const bool BENCHMARK_RATIO_CONCAT(benchmark_figure_, __LINE__) [[maybe_unused]] = \
        RegisterFigure(#measured, #baseline)
#define BENCHMARK_CPU_FIGURE(measured, baseline)                                           \
    static const bool BENCHMARK_RATIO_CONCAT(benchmark_cpu_figure_, __LINE__) [[maybe_unused]] = \
        RegisterCpuFigure(#measured, #baseline)
#define BENCHMARK_RUN_RATIO(measured, baseline, most)                                    \
    static const bool BENCHMARK_RATIO_CONCAT(benchmark_run_ratio_, __LINE__) [[maybe_unused]] = \
        RegisterRunRatio(measured, baseline, most)
