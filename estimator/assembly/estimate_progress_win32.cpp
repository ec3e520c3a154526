// The run's progress bar is the document window's bar.
#include <windows.h>
#include <commctrl.h>

#include "estimator/app/document_window.h"
#include "estimator/assembly/estimate_run.h"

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
}

void StepEstimateProgress()
{
    if (EstimateProgressBar)
        SendMessageA(EstimateProgressBar, PBM_STEPIT, 0, 0);
}
