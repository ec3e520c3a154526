// The estimator's frame made and shown as the process entry makes it, with
// the program's own resources, the sheet font and the title.
#pragma once
#include <windows.h>

#include <cstring>

#include "estimator/app/estimator_startup.h"
#include "framework/app_globals.h"
#include "framework/program_handles.h"

inline HWND OpenEstimatorFrame()
{
    ProgramInstance = GetModuleHandleA(nullptr);
    ResourceInstance = ProgramInstance;
    RegisterEstimatorClasses(ProgramInstance);
    ScreenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
    ScreenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
    MainMenu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(128));
    std::strcpy(EstimatorTitle, "Quarl! Estimator");
    SheetFont = LOGFONTA{};
    SheetFont.lfHeight = -11;
    std::strcpy(SheetFont.lfFaceName, "Arial");
    if (!CreateEstimatorFrame())
        return nullptr;
    ShowWindow(FrameWindow, SW_SHOW);
    UpdateWindow(FrameWindow);
    return FrameWindow;
}
