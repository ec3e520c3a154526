// The estimator's real frame under Xvfb for window tests: schedules built by
// the test, the run's sheet steps, and modal dialogs stepped through from a
// timer.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/app_globals.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/worksheet_grids.h"
#include "support/tool_windows.h"
#include "support/x_pointer.h"

inline void Pump(DWORD milliseconds = 30)
{
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (static_cast<int32_t>(end - GetTickCount()) > 0);
}

// Runs this thread's messages, the frame's accelerators too as the program's
// loop does, until done() holds; false when it did not within a minute.
inline bool PumpUntil(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 60000)
            return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (FrameWindow && MdiAccel && TranslateAcceleratorA(FrameWindow, MdiAccel, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
    return true;
}

// Starts xdotool with the actions on the test display, as the user's hand
// moves, clicks and types, and returns at once: the loop running then, a
// dialog's or a menu's own or PumpUntil, takes the events.
inline void StartXdotool(const std::string& actions)
{
    std::string command = "Z:\\usr\\bin\\xdotool " + actions;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

// The keys by xdotool's names ("ctrl+Home Down").
inline void StartXKeys(const std::string& keys) { StartXdotool("key --delay 40 " + keys); }

inline EstimateRow* AddRow(Schedule* s, const char* name, float quantity, double cost, uint32_t item,
                           int32_t kind = 0)
{
    EstimateRow* row = NewEstimateRow();
    std::strcpy(row->name, name);
    row->quantity = quantity;
    row->unitCost = cost;
    row->itemCode = item;
    row->sourceKind = kind;
    AppendEstimateRow(row, s);
    return row;
}

inline Schedule* AddSchedule(int16_t category, int16_t code, const char* name, const char* unit,
                             const char* perUnit)
{
    Schedule* s = NewSchedule();
    s->category = category;
    s->code = code;
    std::strcpy(s->name, name);
    std::strcpy(s->unitLabel, unit);
    std::strcpy(s->perUnitLabel, perUnit);
    return s;
}

struct DialogSearch {
    const char* title;
    HWND found;
};

inline BOOL CALLBACK NoteDialogOfTitle(HWND w, LPARAM p)
{
    auto* search = reinterpret_cast<DialogSearch*>(p);
    char text[64] = {}, type[16] = {};
    GetWindowTextA(w, text, sizeof text);
    GetClassNameA(w, type, sizeof type);
    if (!std::strcmp(type, "#32770") && !std::strcmp(text, search->title) && IsWindowVisible(w)) {
        search->found = w;
        return FALSE;
    }
    return TRUE;
}

// This thread's visible dialog of that title: other tests show theirs.
inline HWND FindDialog(const char* title)
{
    DialogSearch search = {title, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), NoteDialogOfTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline void Press(HWND dialog, int id) { PressDialogButton(dialog, id); }

// A step that acts on the dialog of that title once it is up.
inline std::function<bool()> OnDialog(const char* title, std::function<void(HWND)> act)
{
    return [title, act] {
        HWND d = FindDialog(title);
        if (!d)
            return false;
        act(d);
        return true;
    };
}

// Steps a modal dialog through from a timer: each step looks for its window
// and acts once it is there. A step that waits too long cancels the dialogs
// of the given titles, so the test fails instead of hanging. A step may run
// messages itself: the timer does not step again meanwhile.
struct DialogScript {
    static inline std::vector<std::function<bool()>> steps;
    static inline std::vector<const char*> titles;
    static inline size_t next = 0;
    static inline int waited = 0;
    static inline bool busy = false;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (busy || next >= steps.size())
            return;
        busy = true;
        if (steps[next]()) {
            ++next;
            waited = 0;
        } else if (++waited > 150) {
            for (const char* title : titles) {
                if (HWND d = FindDialog(title))
                    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
            }
        }
        busy = false;
    }
    // Runs the modal call with the steps; its answer. Every step must have run.
    template <typename Modal>
    static INT_PTR Run(std::initializer_list<const char*> cancelled, std::vector<std::function<bool()>> script,
                       Modal modal)
    {
        next = 0;
        waited = 0;
        busy = false;
        titles = cancelled;
        steps = std::move(script);
        const UINT_PTR timer = SetTimer(nullptr, 0, 60, Tick);
        const INT_PTR answer = modal();
        KillTimer(nullptr, timer);
        EXPECT_EQ(next, steps.size());
        return answer;
    }
};

// The frame as the start-up makes it; Run() takes the estimate run's sheet
// steps over the schedules the test built.
class EstimatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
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
        ASSERT_NE(CreateEstimatorFrame(), nullptr);
        ShowWindow(FrameWindow, SW_SHOW);
        UpdateWindow(FrameWindow);
    }
    void TearDown() override
    {
        if (IsWindow(FrameWindow))
            DestroyWindow(FrameWindow);
        FreeSchedules();
        Pump(10);
    }
    void Run()
    {
        CountOverviewSheetRows();
        SetUpWorksheetGrids();
        LayOutCurrentWorksheet();
        LayOutCategorySheets();
        UpdateWorksheetMenuChecks();
        SendMessageA(DocumentWindow, WM_SIZE, 0, 0);
        Pump();
    }
};
