// The run's progress bar, which the document window makes.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "estimator/assembly/estimate_progress_win32.h"
#include "estimator/assembly/estimate_run.h"

namespace {

// A bar repaints itself at once whenever its position changes, which costs
// far more than a step of the run: it is only moved when the run has gone a
// hundredth further (or a pixel, on a bar narrower than a hundred) and a
// screen frame has passed since its last move, and at the run's last step,
// so it ends where every step would have put it.
constexpr int32_t kShownPositions = 100;
constexpr ULONGLONG kFrameMs = 20;

struct ProgressSteps {
    uint32_t upper = 0;
    uint32_t steps = 0;
    int32_t positions = 1;
    int64_t shown = 0;
    ULONGLONG movedAt = 0;
} Progress;

int64_t ShownPosition(uint32_t steps)
{
    return static_cast<int64_t>(std::min(steps, Progress.upper)) * Progress.positions / Progress.upper;
}

} // namespace

HWND EstimateProgressBar = nullptr;

bool EstimateProgressBarExists()
{
    return EstimateProgressBar != nullptr;
}

void SetEstimateProgressRange(uint16_t upper)
{
    if (!EstimateProgressBar)
        return;
    SendMessageA(EstimateProgressBar, PBM_SETRANGE, 0, MAKELPARAM(0, upper));
    SendMessageA(EstimateProgressBar, PBM_SETSTEP, 1, 0);
    SendMessageA(EstimateProgressBar, PBM_SETPOS, 0, 0);
    RECT client = {};
    GetClientRect(EstimateProgressBar, &client);
    const int32_t width = std::max<int32_t>(1, client.right - client.left);
    Progress = ProgressSteps{upper, 0, std::min(width, kShownPositions), 0, GetTickCount64()};
}

void StepEstimateProgress()
{
    if (!EstimateProgressBar)
        return;
    // No range set by the run: a plain step.
    if (Progress.upper == 0) {
        SendMessageA(EstimateProgressBar, PBM_STEPIT, 0, 0);
        return;
    }
    ++Progress.steps;
    const int64_t shown = ShownPosition(Progress.steps);
    if (!EstimateIdle && (shown == Progress.shown || GetTickCount64() - Progress.movedAt < kFrameMs))
        return;
    Progress.shown = shown;
    Progress.movedAt = GetTickCount64();
    SendMessageA(EstimateProgressBar, PBM_SETPOS, Progress.steps, 0);
}
