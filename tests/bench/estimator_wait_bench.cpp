// What a user of the estimator waits for on a large design: the program
// started by the stand-in host as the host starts it, from the start to the
// Setup Options dialog, from the start to the estimate shown after OK, and
// from a later Setup Options OK to the estimate shown again; against the
// reader and the estimate run alone on the same design in the same run.
// Sizes are copies of the test house (53 elements a copy, 8 of them plants),
// with and without its plants.
//
// "Shown" is an event, not a time: the dialog is gone, the frame answers a
// sent message, which the estimator only does once it is back in its
// message loop (no step of a run pumps), and a worksheet is visible with its
// headers painted on the screen.
//
// With ESTIMATOR_WAIT_SCREENSHOT=<path.bmp> the screen is saved once the
// largest design's estimate first shows.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "base/app_globals.h"
#include "bench_ratio.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/run_tables.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/schedules.h"
#include "estimator/records/texture_registry.h"
#include "support/house_design.h"
#include "support/standin_host.h"
#include "support/temp_dir.h"
#include "support/tool_windows.h"

namespace {

// The run dispatches to the builders as in the program.
const bool kBuildersInstalled = (InstallEstimateBuilders(), true);

constexpr int32_t kSession = 9144;
constexpr int kSetupOptionsCommand = 4300;
constexpr int kLargest = 400;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

// The host's program folder: the trees' description file the plants name.
std::string ProgramFolderPath()
{
    static const std::string folder = [] {
        const std::string path = Folder().file("Habitry");
        LayOutProgramFolder(path, "Estimator");
        CreateDirectoryA((path + "\\TEXTURES\\TREES").c_str(), nullptr);
        WriteWholeFile(path + "\\TEXTURES\\TREES\\TREE16.QTI",
                       "[Description]\r\nCommonName=Red Maple\r\nType=1\r\n");
        return path;
    }();
    return folder;
}

const std::string& Design(int copies, bool plants)
{
    static std::map<std::pair<int, bool>, std::string> designs;
    auto found = designs.find({copies, plants});
    if (found == designs.end())
        found = designs.emplace(std::make_pair(copies, plants),
                                EstimatorHouseCopies(kSession, 14100, copies, plants)).first;
    return found->second;
}

// The worksheet grid on the screen, or null.
HWND VisibleGrid(HWND frame)
{
    HWND found = nullptr;
    EnumChildWindows(
        frame,
        [](HWND child, LPARAM found) -> BOOL {
            char name[32] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::string(name) == "fpSpread35" && IsWindowVisible(child)) {
                *reinterpret_cast<HWND*>(found) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The worksheets' header colour: the grid has painted its headers.
constexpr COLORREF kHeaderColour = RGB(180, 180, 180);

// The seconds of one session's phases; negative when a step never came.
struct Phases {
    double toDialog = -1;
    double toEstimate = -1;
    double reestimate = -1;
};

// Plays the user: OK in the start-up dialog, then once the estimate shows
// Setup Options again and OK, then the host's close request.
Phases RunSession(int copies, bool plants)
{
    HostRunOptions options;
    options.programFolder = ProgramFolderPath();
    options.toolName = "Estimator";
    options.toolExe = WindowsPathOf(ESTIMATOR_EXE);
    options.session = kSession;
    options.exchangeFile = Design(copies, plants);
    options.exchangePathArgument = true;
    options.waitLimitMs = 20 * 60 * 1000;
    // Each step is seen within a few milliseconds of its event.
    options.pollMs = 2;
    const char* screenshot = std::getenv("ESTIMATOR_WAIT_SCREENSHOT");
    Phases phases;
    int step = 0;
    double start = -1, pressed = -1;
    HWND dialog = nullptr;
    options.whileRunning = [&](const HostRunResult&, uint32_t pid) {
        if (start < 0)
            start = Now();
        HWND frame = FindProcessWindow(pid, "FrameClass");
        switch (step) {
        case 0:  // the start-up dialog
        case 2:  // the dialog of the re-estimate
            dialog = FindProcessWindow(pid, "#32770", "Setup Options");
            if (!dialog || !GetDlgItem(dialog, 1))
                return;
            if (step == 0)
                phases.toDialog = Now() - start;
            pressed = Now();
            PressDialogButton(dialog, 1);
            ++step;
            return;
        case 1:
        case 3: {
            if (!frame || IsWindow(dialog))
                return;
            DWORD_PTR answer = 0;
            if (!SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 20 * 60 * 1000, &answer))
                return;
            HWND grid = VisibleGrid(frame);
            if (!grid)
                return;
            const RECT header = ScreenColourBox(grid, kHeaderColour);
            if (IsRectEmpty(&header))
                return;
            const double shown = Now();
            if (step == 1) {
                phases.toEstimate = shown - start;
                if (screenshot && copies == kLargest && plants)
                    SaveScreenshot(screenshot);
                PostMessageA(frame, WM_COMMAND, kSetupOptionsCommand, 0);
            } else {
                phases.reestimate = shown - pressed;
                PostHostCloseRequest(kSession);
            }
            ++step;
            return;
        }
        default:
            return;
        }
    };
    RunStandinHost(options);
    return phases;
}

// Each phase's median over three sessions: one start may meet the machine
// busy with something else.
Phases MedianSession(int copies, bool plants)
{
    Phases runs[3];
    for (Phases& run : runs)
        run = RunSession(copies, plants);
    Phases median;
    for (double Phases::*phase : {&Phases::toDialog, &Phases::toEstimate, &Phases::reestimate}) {
        double seconds[3] = {runs[0].*phase, runs[1].*phase, runs[2].*phase};
        std::sort(seconds, seconds + 3);
        median.*phase = seconds[0] < 0 ? -1 : seconds[1];
    }
    return median;
}

const Phases& SessionOf(int copies, bool plants)
{
    static std::map<std::pair<int, bool>, Phases> sessions;
    auto found = sessions.find({copies, plants});
    if (found == sessions.end())
        found = sessions.emplace(std::make_pair(copies, plants), MedianSession(copies, plants)).first;
    return found->second;
}

void ReportPhase(benchmark::State& state, double Phases::*phase)
{
    const int copies = static_cast<int>(state.range(0));
    const bool plants = state.range(1) != 0;
    for (auto _ : state) {
        const double seconds = SessionOf(copies, plants).*phase;
        if (seconds < 0) {
            state.SkipWithError("the session never reached the step");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartToDialog(benchmark::State& state) { ReportPhase(state, &Phases::toDialog); }
void BM_StartToEstimate(benchmark::State& state) { ReportPhase(state, &Phases::toEstimate); }
void BM_Reestimate(benchmark::State& state) { ReportPhase(state, &Phases::reestimate); }

// The program's reader on the design's file and the estimate run, in this
// process, as the program does them between start and the estimate shown.
void BM_ReadAndEstimate(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    const std::string path = Folder().file("Design" + std::to_string(copies) + "_" +
                                           std::to_string(state.range(1)) + ".QXF");
    WriteWholeFile(path, Design(copies, state.range(1) != 0));
    SetProgramFolder(ProgramFolderPath().c_str());
    bool noFloor = false;
    EstimateDocument* document = NewEstimateDocument(&noFloor);
    CurrentEstimate = document;
    for (auto _ : state) {
        const double start = Now();
        const bool read = ReadEstimatorExchangeFile(path.c_str());
        if (read) {
            BuildScheduleList();
            BuildEstimate();
        }
        state.SetIterationTime(Now() - start);
        if (!read) {
            state.SkipWithError("the design did not read");
            break;
        }
        FreeSchedules();
        DeleteEstimateFloors(document);
        ResetTextureRegistry();
    }
    CurrentEstimate = nullptr;
    FreeEstimateDocument(document);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int copies : {1, 100, kLargest})
        for (int plants : {0, 1})
            b->Args({copies, plants});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Sessions(benchmark::internal::Benchmark* b) { Sizes(b->Iterations(1)); }

} // namespace

BENCHMARK(BM_ReadAndEstimate)->Apply(Sizes);
BENCHMARK(BM_StartToDialog)->Apply(Sessions);
BENCHMARK(BM_StartToEstimate)->Apply(Sessions);
BENCHMARK(BM_Reestimate)->Apply(Sessions);
BENCHMARK_FIGURE(BM_StartToDialog, BM_ReadAndEstimate);
BENCHMARK_FIGURE(BM_StartToEstimate, BM_ReadAndEstimate);
BENCHMARK_FIGURE(BM_Reestimate, BM_ReadAndEstimate);
// Plants cost at most what the rest of the design costs.
BENCHMARK_RUN_RATIO("BM_StartToDialog/400/1", "BM_StartToDialog/400/0", 2.0);
// The whole wait of the largest designs within five times their read and estimate.
BENCHMARK_RUN_RATIO("BM_StartToEstimate/400/1", "BM_ReadAndEstimate/400/1", 5.0);
BENCHMARK_RUN_RATIO("BM_Reestimate/400/1", "BM_ReadAndEstimate/400/1", 5.0);
BENCHMARK_RUN_RATIO("BM_StartToEstimate/400/0", "BM_ReadAndEstimate/400/0", 5.0);
BENCHMARK_RUN_RATIO("BM_Reestimate/400/0", "BM_ReadAndEstimate/400/0", 5.0);
// Each phase grows no faster than the design: four times the copies within 4.5 times.
BENCHMARK_RUN_RATIO("BM_StartToDialog/400/1", "BM_StartToDialog/100/1", 4.5);
BENCHMARK_RUN_RATIO("BM_StartToEstimate/400/1", "BM_StartToEstimate/100/1", 4.5);
BENCHMARK_RUN_RATIO("BM_Reestimate/400/1", "BM_Reestimate/100/1", 4.5);
BENCHMARK_RUN_RATIO("BM_StartToDialog/400/0", "BM_StartToDialog/100/0", 4.5);
BENCHMARK_RUN_RATIO("BM_StartToEstimate/400/0", "BM_StartToEstimate/100/0", 4.5);
BENCHMARK_RUN_RATIO("BM_Reestimate/400/0", "BM_Reestimate/100/0", 4.5);
