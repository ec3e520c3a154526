// The estimator's frame made as the start-up makes it, for the window tests:
// the test program's own resources, menu and accelerators, the title and the
// default sheet font, the frame shown.
#pragma once
#include <windows.h>

#include <cstring>

#include "estimator/app/estimator_startup.h"
#include "estimator/app/frame_window.h"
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
    MdiAccel = LoadAcceleratorsA(ResourceInstance, MAKEINTRESOURCEA(129));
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
