/*
 * Measures routines in a fresh process, so that nothing is warmed up by earlier iterations.
 * RunCold starts this same program again with --cold_ options; there RunColdRoutineIfAsked finds
 * the routine by name, runs it once and prints its seconds and bytes kept. The parent reads that
 * line through a pipe and reports the time as the iteration's own. Routines must be registered
 * before main looks them up, and the child must print nothing ahead of its result line.
 */
#include "cold_run.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "bench_ratio.h"
#include "plain_read.h"

namespace {

// Created on first use, since registrations may run while static variables of other files are
// still being initialised.
std::map<std::string, ColdRoutine>& Routines()
{
    static std::map<std::string, ColdRoutine> routines;
    return routines;
}

// The option is passed with its equals sign, and the result points into argv just behind it:
// "--cold_arg=64" gives "64". The first match wins, and null means the option is absent.
const char* ValueOf(int argc, char** argv, const char* option)
{
    const size_t n = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, n) == 0)
            return argv[i] + n;
    }
    return nullptr;
}

// Runs the child and reads its one line of output; false when it failed.
bool RunChild(const std::string& commandLine, std::string* output)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return false;
    // The pipe was created with both ends inheritable; the child needs only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = writeEnd;
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION child = {};
    // CreateProcessA takes a writable command line, hence the copy.
    std::string line = commandLine;
    const bool started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &child);
    // The parent's own write end has to be closed before reading, or the pipe would never report
    // its end and the loop below would wait forever.
    CloseHandle(writeEnd);
    if (started) {
        char chunk[256];
        DWORD got = 0;
        // Reads to the end before waiting for the process. The other way round, a child that
        // filled the pipe would block while the parent waited for it.
        while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0)
            output->append(chunk, got);
        WaitForSingleObject(child.hProcess, INFINITE);
    }
    // Stays at 1 when the process could not be started or its code cannot be read, so both count
    // as failures.
    DWORD code = 1;
    if (started) {
        GetExitCodeProcess(child.hProcess, &code);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    }
    CloseHandle(readEnd);
    return started && code == 0;
}

}  // namespace

bool RegisterColdRoutine(const char* name, ColdRoutine routine)
{
    // A second registration under the same name replaces the first.
    Routines()[name] = routine;
    return true;
}

size_t ResidentBytes()
{
    // The working set: Wine reports no private bytes (its PrivateUsage is the
    // swap in use), and a page the process has touched is one it holds.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.WorkingSetSize;
}

// The return value says whether a cold run was asked for, not whether it worked: a failed routine
// also returns true, with the code left at 1, so the caller exits without starting the benchmarks.
bool RunColdRoutineIfAsked(int argc, char** argv, int* code)
{
    const char* name = ValueOf(argc, argv, "--cold_routine=");
    if (!name)
        return false;
    const char* path = ValueOf(argc, argv, "--cold_path=");
    const char* arg = ValueOf(argc, argv, "--cold_arg=");
    const auto found = Routines().find(name);
    ColdResult result;
    *code = 1;
    if (found == Routines().end() || !path || !arg) {
        std::fprintf(stderr, "no cold routine %s\n", name);
        return true;
    }
    // A negative time counts as a failure even if the routine itself returned true.
    if (!found->second(path, std::atoll(arg), &result) || result.seconds < 0) {
        std::fprintf(stderr, "cold routine %s failed on %s\n", name, path);
        return true;
    }
    std::printf("%.9f %.0f\n", result.seconds, result.bytesKept);
    std::fflush(stdout);
    *code = 0;
    return true;
}

void RunCold(benchmark::State& state, const char* name, const std::string& path)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    // The path is quoted together with its option, so spaces in it do not split the argument. The
    // benchmark must be registered with an argument, since range(0) is read here.
    const std::string commandLine = std::string("\"") + self + "\" --cold_routine=" + name + " \"--cold_path=" +
                                    path + "\" --cold_arg=" + std::to_string(state.range(0));
    double kept = 0;
    for (auto _ : state) {
        std::string output;
        ColdResult result;
        // Wine now and then loses a new process before it runs (it ends at
        // once, having said nothing): such a start is made again.
        bool reported = RunChild(commandLine, &output);
        // At most three starts in all, and only while nothing was printed. A failing routine
        // writes its message to the error stream, so it looks the same here and is started again
        // too.
        for (int again = 0; again < 2 && !reported && output.empty(); ++again) {
            std::fprintf(stderr, "cold run: the fresh process said nothing; starting it again\n");
            reported = RunChild(commandLine, &output);
        }
        if (!reported ||
            std::sscanf(output.c_str(), "%lf %lf", &result.seconds, &result.bytesKept) != 2) {
            state.SkipWithError("the fresh process did not report");
            break;
        }
        // The time is the child's own measurement, which leaves out the cost of starting the
        // process. The benchmark must use manual time for it to count.
        state.SetIterationTime(result.seconds);
        kept += result.bytesKept;
    }
    // The average per run, divided by the argument: three runs keeping 8000 bytes each at an
    // argument of 1000 give 24000 / 3 / 1000 = 8.
    if (state.iterations() > 0 && state.range(0) > 0)
        state.counters["kept/elem"] = kept / double(state.iterations()) / double(state.range(0));
}

namespace {

// The plain operation to hold other cold routines against: reading the whole file into one block.
// The numeric argument is not used.
bool ColdPlainRead(const std::string& path, int64_t, ColdResult* result)
{
    WIN32_FILE_ATTRIBUTE_DATA about = {};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &about))
        return false;
    const size_t size = about.nFileSizeLow;
    uint8_t* block = nullptr;
    // Getting the block is part of the measured work along with the read, and a short read counts
    // as a failure. The block is dropped only after the measurement has ended.
    const bool read = MeasureCold(result, [&] {
        block = plain_read::KeepBlock(size);
        return block && plain_read::ReadInto(path, block, size) == int64_t(size);
    });
    benchmark::DoNotOptimize(block);
    if (block)
        plain_read::DropBlock(block, size);
    return read;
}

COLD_ROUTINE("plain_read", ColdPlainRead);

}  // namespace
