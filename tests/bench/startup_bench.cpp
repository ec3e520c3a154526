// Start-up of the photo editor to its first painted frame (the design's
// picture on the screen), against the start of an empty Win32 program that
// makes the editor's two OpenGL contexts (one of its window, one of a bitmap
// that draws the first paint) to its first painted window, in the same run. Both are started by the stand-in
// host the same way and watched the same way: the colour anywhere in the
// window that shows it (the editor places the picture about the design's
// origin, which need not be the view's centre).
#include <benchmark/benchmark.h>
#include <windows.h>

#include <functional>
#include <string>

#include "bench_ratio.h"
#include "support/bitmap_bytes.h"
#include "support/exchange_bytes.h"
#include "support/standin_host.h"
#include "support/temp_dir.h"
#include "support/tool_windows.h"

namespace {

constexpr COLORREF kShownColour = RGB(200, 30, 40);   // the empty program's and the picture's

double Now()
{
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs the program through the stand-in host; the seconds from the start to
// the colour at the centre of the window findWindow gives, or -1.
double SecondsToFirstFrame(const std::string& exe, int32_t session,
                           const std::function<HWND(uint32_t)>& findWindow,
                           const std::function<void(uint32_t, HWND)>& close)
{
    static TempDir dir;
    static const std::string picture = [] {
        const std::string path = dir.file("house.bmp");
        WriteWholeFile(path, SolidBitmapFile(320, 240, kShownColour));
        return path;
    }();
    HostRunOptions options;
    options.programFolder = dir.file("Habitry");
    options.toolExe = WindowsPathOf(exe);
    options.session = session;
    options.exchangeFile = DesignWithChosenPicture(session, picture);
    options.waitLimitMs = 60000;
    double shownAt = -1;
    options.whileRunning = [&](const HostRunResult&, uint32_t pid) {
        if (shownAt >= 0)
            return;
        HWND window = findWindow(pid);
        if (!window)
            return;
        const RECT shown = ScreenColourBox(window, kShownColour);
        if (!IsRectEmpty(&shown)) {
            shownAt = Now();
            close(pid, window);
        }
    };
    const double start = Now();
    RunStandinHost(options);
    return shownAt >= 0 ? shownAt - start : -1;
}

void RunTimed(benchmark::State& state, const std::function<double()>& once)
{
    for (auto _ : state) {
        const double seconds = once();
        if (seconds < 0) {
            state.SkipWithError("the first frame never showed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_EmptyProgramStart(benchmark::State& state)
{
    RunTimed(state, [] {
        return SecondsToFirstFrame(
            EMPTY_WINDOW_EXE, 9001,
            [](uint32_t pid) { return FindProcessWindow(pid, "EmptyStartWindow"); },
            [](uint32_t, HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
    });
}

void BM_EditorStart(benchmark::State& state)
{
    RunTimed(state, [] {
        return SecondsToFirstFrame(
            VISTRELLA_EXE, 9077,
            [](uint32_t pid) { return FindEditorImageView(FindProcessWindow(pid, "FrameClass")); },
            [](uint32_t, HWND) { PostHostCloseRequest(9077); });
    });
}

} // namespace

BENCHMARK(BM_EmptyProgramStart)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStart)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(BM_EditorStart, BM_EmptyProgramStart, 1.5);
