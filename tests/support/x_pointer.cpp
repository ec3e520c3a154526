#include "support/x_pointer.h"

#include <cstdio>

namespace {

struct Watch {
    std::string markerPath;
    HWND stuck;
    volatile LONG done;
};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RunDetached(const char* command)
{
    std::string line = command;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

// When events of the script went to another program's window, a tool's own
// loop would wait for them for ever: some time after the script has ended,
// right clicks posted to its window end a click loop, and real clicks a drag
// that missed its button's release; the test then fails instead of hanging.
DWORD WINAPI WatchForStuckLoop(LPVOID parameter)
{
    auto* watch = static_cast<Watch*>(parameter);
    DWORD ended = 0;
    for (int i = 0; i < 6000 && !watch->done; ++i) {
        Sleep(10);
        if (!ended && Exists(watch->markerPath))
            ended = GetTickCount();
        if (!ended || GetTickCount() - ended < 4000)
            continue;
        std::fprintf(stderr, "the pointer script's events went astray: its loop is ended\n");
        for (int n = 0; n < 3 && !watch->done; ++n) {
            PostMessageA(watch->stuck, WM_RBUTTONDOWN, 0, 0);
            Sleep(200);
        }
        if (!watch->done)
            RunDetached("Z:\\usr\\bin\\xdotool click 1 sleep 0.2 click 3");
        ended = GetTickCount();
    }
    return 0;
}

} // namespace

std::string XMoveTo(POINT p) { return " mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

bool RunXPointer(const std::string& actions, const std::function<void()>& pump, HWND stuck)
{
    static int runs = 0;
    const std::string marker =
        "/tmp/xpointer-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    Watch watch = {"Z:" + marker, stuck, 0};
    DeleteFileA(watch.markerPath.c_str());
    std::string command = "Z:\\usr\\bin\\xdotool" + actions + " exec touch " + marker;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    HANDLE watcher = stuck ? CreateThread(nullptr, 0, WatchForStuckLoop, &watch, 0, nullptr) : nullptr;
    const DWORD start = GetTickCount();
    bool done = false;
    while (!done && GetTickCount() - start < 20000) {
        pump();
        done = Exists(watch.markerPath);
        if (!done)
            Sleep(5);
    }
    for (int i = 0; i < 15; ++i) {
        pump();
        Sleep(10);
    }
    InterlockedExchange(&watch.done, 1);
    if (watcher) {
        // It reads watch, which lives on this stack.
        WaitForSingleObject(watcher, INFINITE);
        CloseHandle(watcher);
    }
    CloseHandle(process.hProcess);
    DeleteFileA(watch.markerPath.c_str());
    return done;
}
