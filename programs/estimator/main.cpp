#include "estimator/app/estimator_startup.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    return RunEstimator(instance, previous, commandLine, show);
}
