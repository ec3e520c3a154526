/*
 * Installs the estimate builders and the section platform before RunEstimator takes over and
 * supplies the exit code.
 */
#include "estimator/builders/run_tables.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/exchange_section_win32.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    InstallEstimateBuilders();
    InstallSectionPlatform();
    return RunEstimator(instance, previous, commandLine, show);
}
