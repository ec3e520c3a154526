// The image view fixture above every other window, with the real X pointer
// driven by xdotool on the test display, as a user's hand drives it.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/image_view_fixture.h"

class PointerViewTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        SetWindowPos(frame, HWND_TOPMOST, 200, 150, 900, 700, SWP_SHOWWINDOW);
        SetForegroundWindow(frame);
        Pump();
    }

    POINT ScreenPointOf(int x, int y)
    {
        POINT p = {x, y};
        HDC dc = GetDC(view);
        LPtoDP(dc, &p, 1);
        ReleaseDC(view, dc);
        ClientToScreen(view, &p);
        return p;
    }

    static std::string At(POINT p) { return " mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

    // Starts xdotool on the display with the given actions; false when it
    // could not be started. Wine gives a Unix program's start no process
    // handle: *process is then null.
    static bool StartPointerProgram(const std::string& actions, HANDLE* process)
    {
        std::string command = "Z:\\usr\\bin\\xdotool" + actions;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started))
            return false;
        if (started.hThread)
            CloseHandle(started.hThread);
        *process = started.hProcess;
        return true;
    }

    // Starts xdotool with the given actions; WaitForPointer waits for it.
    bool RunPointer(const std::string& actions) { return StartPointerProgram(actions, &pointer_); }

    // Press at a, move to b in steps, release.
    bool DragPointer(POINT a, POINT b)
    {
        std::string actions = At(a) + " sleep 0.3 mousedown 1 sleep 0.3";
        for (int step = 1; step <= 4; ++step)
            actions += At({a.x + (b.x - a.x) * step / 4, a.y + (b.y - a.y) * step / 4}) + " sleep 0.15";
        return RunPointer(actions + " sleep 0.3 mouseup 1");
    }

    // Dispatches messages until the pointer program has ended and a little
    // more. Wine does not always signal its end: at most the given time.
    void WaitForPointer(DWORD longest = 8000)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < longest) {
            Pump();
            if (pointer_ && WaitForSingleObject(pointer_, 10) == WAIT_OBJECT_0)
                break;
        }
        for (int i = 0; i < 20; ++i) {
            Pump();
            Sleep(10);
        }
        if (pointer_)
            CloseHandle(pointer_);
        pointer_ = nullptr;
    }

    // Waits (without taking messages) until the real left button is down;
    // false after 3 s.
    static bool WaitForButtonDown()
    {
        for (int i = 0; i < 300; ++i) {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
            if (GetAsyncKeyState(VK_LBUTTON) < 0)
                return true;
            Sleep(10);
        }
        return false;
    }

    HANDLE pointer_ = nullptr;
};
