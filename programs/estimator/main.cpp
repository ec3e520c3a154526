#include "estimator/app/estimator_startup.h"

#include <windows.h>

#include "model/model_requests.h"
#include "model/status_text.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    // Of the model's requests the estimator answers the status bar's alone.
    ModelAsks.ClearStatusBar = ClearStatusBar;
    return RunEstimator(instance, previous, commandLine, show);
}
