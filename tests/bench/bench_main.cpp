// The main of every benchmark program: runs the benchmarks as Google
// Benchmark does, then prints the ratios of bench_ratio.h.
#include "bench_ratio.h"
#ifdef _WIN32
#include "cold_run.h"
#endif

#include "support/exit_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One registered comparison, printed after the run. With whole set, the two names are complete run
// names; otherwise they are bare names that are paired at each argument both have.
struct Ratio {
    std::string measured;
    std::string baseline;
    double most;   // 0 for a figure without a target
    bool cpu;      // a figure of CPU time, not real time
    bool whole;    // names with their arguments
};

// Registrations run from initialisers of static variables in other source files, possibly before
// this file's own. A static inside the function exists from the first call on, whatever that order
// is.
std::vector<Ratio>& Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

// The console output, and each plain run's real time per iteration by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Stores the figures and then passes the runs on, so the normal console output still appears.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A failed run gets no time, so it takes part in no ratio and is reported separately
            // at the end.
            if (run.error_occurred)
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // Built from the function name and arguments alone, because the full benchmark
                // name may carry suffixes, such as one for manual time, that would break the
                // lookup. A benchmark without arguments is stored as "name/".
                const std::string name = run.run_name.function_name + "/" + run.run_name.args;
                // The accumulated time covers the whole run: 2 seconds over 1000 iterations is
                // stored as 0.002. With repetitions, a later one overwrites the earlier under the
                // same name.
                seconds[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
                cpuSeconds[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
    // The runs that reported an error (SkipWithError), with it.
    std::vector<std::string> failed;
};

// "<name>/<args>" split at the first '/'.
bool SplitName(const std::string& full, std::string* name, std::string* args)
{
    // Only the first slash counts, so a run with two arguments such as "Copy/64/8" gives "Copy"
    // and "64/8".
    const size_t slash = full.find('/');
    if (slash == std::string::npos)
        return false;
    *name = full.substr(0, slash);
    *args = full.substr(slash + 1);
    return true;
}

} // namespace

// The returned true has no meaning of its own; it lets the macro make the call by initialising a
// static variable.
bool RegisterRatio(const char* measured, const char* baseline, double most)
{
    Ratios().push_back({measured, baseline, most, false, false});
    return true;
}

bool RegisterFigure(const char* measured, const char* baseline)
{
    // A target of 0 marks a figure, which is printed but can never fail the program.
    Ratios().push_back({measured, baseline, 0, false, false});
    return true;
}

bool RegisterCpuFigure(const char* measured, const char* baseline)
{
    Ratios().push_back({measured, baseline, 0, true, false});
    return true;
}

bool RegisterRunRatio(const char* measured, const char* baseline, double most)
{
    Ratios().push_back({measured, baseline, most, false, true});
    return true;
}

namespace {

int RunBenchmarks(int argc, char** argv)
{
#ifdef _WIN32
    // A child started for a cold run has to leave here, before the benchmark library starts,
    // because its parent reads the child's standard output as the result.
    int code = 0;
    if (RunColdRoutineIfAsked(argc, argv, &code))
        return code;
#endif
    bool require = false;
    // Closes the gap in argv while removing the program's own option, which the library would
    // otherwise report as unrecognised and end the run.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--require_ratios") == 0)
            require = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Cleared by the first ratio over its target and never set again; the loop still goes on to
    // print the rest.
    bool held = true;
    for (const Ratio& ratio : Ratios()) {
        if (ratio.whole) {
            const auto measured = reporter.seconds.find(ratio.measured);
            const auto base = reporter.seconds.find(ratio.baseline);
            // A run that was filtered out or failed leaves its ratio unprinted, and that does not
            // count as a miss.
            if (measured == reporter.seconds.end() || base == reporter.seconds.end() || base->second <= 0)
                continue;
            const double value = measured->second / base->second;
            const bool ok = value <= ratio.most;
            held = held && ok;
            std::printf("ratio %s to %s: %.2f (target at most %.2f)%s\n", ratio.measured.c_str(),
                        ratio.baseline.c_str(), value, ratio.most, ok ? "" : "  OVER");
            continue;
        }
        const std::map<std::string, double>& times = ratio.cpu ? reporter.cpuSeconds : reporter.seconds;
        // Walks the measured benchmark's runs and looks up the baseline at the same arguments. For
        // example, 3 ms against 2 ms prints 1.50, which holds a target of 1.60.
        for (const auto& [full, seconds] : times) {
            std::string name, args;
            if (!SplitName(full, &name, &args) || name != ratio.measured)
                continue;
            const auto base = times.find(ratio.baseline + "/" + args);
            if (base == times.end() || base->second <= 0)
                continue;
            const double value = seconds / base->second;
            if (ratio.most <= 0) {
                std::printf("ratio %s/%s to %s/%s%s: %.2f (a figure, no target here)\n", name.c_str(), args.c_str(),
                            ratio.baseline.c_str(), args.c_str(), ratio.cpu ? " in CPU time" : "", value);
                continue;
            }
            const bool ok = value <= ratio.most;
            held = held && ok;
            std::printf("ratio %s/%s to %s/%s: %.2f (target at most %.2f)%s\n", name.c_str(), args.c_str(),
                        ratio.baseline.c_str(), args.c_str(), value, ratio.most, ok ? "" : "  OVER");
        }
    }
    // A benchmark that could not measure fails the program, also in a brief run.
    for (const std::string& failure : reporter.failed)
        std::printf("failed %s\n", failure.c_str());
    if (!reporter.failed.empty())
        return 1;
    // A missed target changes the exit code only with --require_ratios; without it the ratio is
    // merely marked OVER.
    return require && !held ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Child runs and early exits also come back through this call, so their codes are passed on in
    // the same way.
    return RecordExitCode(RunBenchmarks(argc, argv));
}
