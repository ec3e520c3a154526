#include "support/x_pointer.h"

std::string XMoveTo(POINT p) { return " mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

bool RunXPointer(const std::string& actions, const std::function<void()>& pump)
{
    static int runs = 0;
    const std::string marker =
        "/tmp/xpointer-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    const std::string markerPath = "Z:" + marker;
    DeleteFileA(markerPath.c_str());
    std::string command = "Z:\\usr\\bin\\xdotool" + actions + " exec touch " + marker;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    const DWORD start = GetTickCount();
    bool done = false;
    while (!done && GetTickCount() - start < 20000) {
        pump();
        done = GetFileAttributesA(markerPath.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!done)
            Sleep(5);
    }
    for (int i = 0; i < 15; ++i) {
        pump();
        Sleep(10);
    }
    CloseHandle(process.hProcess);
    DeleteFileA(markerPath.c_str());
    return done;
}
