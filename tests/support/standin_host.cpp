/*
 * Runs a tool as a child process against a hidden window that plays the host. RunStandinHost
 * prepares the folder and exchange file, registers the session's messages, starts the tool and
 * then loops: pump messages, press the start-up button, note the frame, take the screenshot, ask
 * for the close, wait. HostWindowProc writes into the running call's result through Noting and
 * compares against Ids, so both must be set before the tool starts. These globals allow one run at
 * a time.
 */
#include "standin_host.h"

#include "temp_dir.h"
#include "tool_windows.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Message numbers for the current session. They are 0 until RunStandinHost registers them, which
// is why the window procedure ignores message 0.
struct SessionIds {
    UINT closeRequest = 0;
    UINT closingUpdate = 0;
    UINT closingNoUpdate = 0;
    UINT opened = 0;
};

SessionIds Ids;
// The result of the run in progress, owned by RunStandinHost; null means messages are not noted.
HostRunResult* Noting = nullptr;

// Windows gives the same number for the same text in every process, so both sides meet without
// passing numbers. Session 1 turns "PLUGIN NOTIFY OPEN #" into "PLUGIN NOTIFY OPEN #1".
UINT RegisterForSession(const char* name, int32_t session)
{
    const std::string full = std::string(name) + std::to_string(session);
    return RegisterWindowMessageA(full.c_str());
}

// Runs inside PumpMessages on the thread of RunStandinHost, so the result needs no lock. Noted
// messages still go on to the default handling.
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Noting && message != 0) {
        if (message == Ids.opened)
            Noting->opened = true;
        else if (message == Ids.closingUpdate) {
            Noting->closingUpdate = true;
            ++Noting->closingUpdateCount;
        } else if (message == Ids.closingNoUpdate) {
            Noting->closingNoUpdate = true;
            ++Noting->closingNoUpdateCount;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateHostWindow()
{
    // The class outlives the window, so later runs in the same process must not register it again.
    static bool registered = false;
    const char* className = "StandinHostWindow";
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = className;
        registered = RegisterClassA(&wc) != 0;
    }
    // A hidden top-level window: broadcasts reach it, message-only windows they do not.
    return CreateWindowA(className, "Quarl! Habitry stand-in", WS_OVERLAPPED, 0, 0, 10, 10,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Presses a button of the tool's start-up dialog as a user's click would.
bool PressStartupButton(DWORD process, int32_t button)
{
    // False while the dialog or its button does not exist yet; the caller's loop then tries again
    // on its next turn.
    HWND dialog = FindProcessWindow(process, "#32770", "Setup Options");
    if (!dialog || !GetDlgItem(dialog, button))
        return false;
    PressDialogButton(dialog, button);
    return true;
}

void NoteToolFrame(DWORD process, HostRunResult* result)
{
    // Without a frame the result stays untouched and frameFound false, so the loop asks again.
    HWND frame = FindProcessWindow(process, "FrameClass");
    if (!frame)
        return;
    result->frameFound = true;
    result->frameMaximised = IsZoomed(frame) != 0;
    RECT r = {};
    GetWindowRect(frame, &r);
    result->frameRect[0] = r.left;
    result->frameRect[1] = r.top;
    result->frameRect[2] = r.right;
    result->frameRect[3] = r.bottom;
}

} // namespace

namespace {

// Stops at the first visible grid by returning FALSE; hidden ones are passed over. If none
// matches, the caller's handle stays null.
BOOL CALLBACK NoteShownGrid(HWND window, LPARAM found)
{
    char type[32] = "";
    GetClassNameA(window, type, sizeof type);
    if (std::strcmp(type, "fpSpread35") || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

bool EstimateRowsShown(uint32_t processId)
{
    HWND frame = FindProcessWindow(processId, "FrameClass");
    if (!frame || !IsWindowVisible(frame))
        return false;
    HWND grid = nullptr;
    EnumChildWindows(frame, NoteShownGrid, reinterpret_cast<LPARAM>(&grid));
    if (!grid)
        return false;
    // A box without width means the colour was not found, so the rows are not drawn yet.
    const RECT cells = ScreenColourBox(grid, RGB(224, 255, 224));
    return cells.right > cells.left;
}

bool SaveScreenshot(const std::string& path)
{
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A positive height makes the bitmap bottom-up, the order of rows in a BMP file, so the bits
    // can be written out unchanged.
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool saved = false;
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
        // The bitmap is taken out of the context and pending drawing is flushed before its memory
        // is read directly.
        SelectObject(memory, previous);
        GdiFlush();
        // Rows are padded to 4 bytes: a width of 1366 gives 4098 bytes, rounded up to 4100.
        const DWORD rowBytes = static_cast<DWORD>((w * 3 + 3) & ~3);
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        // The pixels follow the two headers, 14 + 40 = 54 bytes into the file.
        file.bfOffBits = sizeof file + sizeof info.bmiHeader;
        file.bfSize = file.bfOffBits + rowBytes * static_cast<DWORD>(h);
        std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
        bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
        bytes.append(static_cast<const char*>(bits), rowBytes * static_cast<size_t>(h));
        saved = WriteWholeFile(path, bytes);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

bool LayOutProgramFolder(const std::string& programFolder, const std::string& toolName)
{
    // CreateDirectoryA makes one level at a time, so parents come first. Its results are ignored
    // because a folder left from an earlier run also makes it fail; the attribute checks at the
    // end decide.
    CreateDirectoryA(programFolder.c_str(), nullptr);
    CreateDirectoryA((programFolder + "\\PlugIns").c_str(), nullptr);
    CreateDirectoryA((programFolder + "\\PlugIns\\" + toolName).c_str(), nullptr);
    // The tool keeps its lists there (the estimator's cost list).
    CreateDirectoryA((programFolder + "\\PlugIns\\" + toolName + "\\Info").c_str(), nullptr);
    CreateDirectoryA((programFolder + "\\TEXTURES").c_str(), nullptr);
    const DWORD a = GetFileAttributesA((programFolder + "\\PlugIns\\" + toolName).c_str());
    const DWORD b = GetFileAttributesA((programFolder + "\\TEXTURES").c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) &&
           b != INVALID_FILE_ATTRIBUTES && (b & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExchangeFilePathFor(const std::string& programFolder, const std::string& toolName)
{
    return programFolder + "\\PlugIns\\" + toolName + "\\Data.QXF";
}

// Blocks until the tool ends or is stopped at the time limit. When a preparation step fails, it
// returns early with notStarted set and the reply empty.
HostRunResult RunStandinHost(const HostRunOptions& options)
{
    HostRunResult result;
    if (!LayOutProgramFolder(options.programFolder, options.toolName)) {
        result.notStarted = "the program folder could not be laid out";
        return result;
    }
    const std::string exchangePath = ExchangeFilePathFor(options.programFolder, options.toolName);
    if (options.writeExchangeFile) {
        if (!WriteWholeFile(exchangePath, options.exchangeFile)) {
            result.notStarted = "the exchange file could not be written";
            return result;
        }
    } else {
        // A file left from an earlier run would otherwise be found by the tool and read back as
        // its reply.
        DeleteFileA(exchangePath.c_str());
    }

    Ids.closeRequest = RegisterForSession("HUB REQUEST CLOSE #", options.session);
    Ids.closingUpdate = RegisterForSession("PLUGIN NOTIFY CLOSING UPDATE #", options.session);
    Ids.closingNoUpdate = RegisterForSession("PLUGIN NOTIFY CLOSING NO UPDATE #", options.session);
    Ids.opened = RegisterForSession("PLUGIN NOTIFY OPEN #", options.session);
    HWND window = CreateHostWindow();
    if (!window) {
        result.notStarted = "no host window, error " + std::to_string(GetLastError());
        return result;
    }
    // Set before the process starts, so that the tool's first message is not missed.
    Noting = &result;

    // The quotes keep a path with spaces in one piece.
    std::string commandLine = "\"" + options.toolExe + "\"";
    if (options.exchangePathArgument)
        commandLine += " \"" + exchangePath + "\"";
    if (!options.toolArguments.empty())
        commandLine += " " + options.toolArguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Now and then Wine loses a new process before it runs any of the
    // tool's code (its Unix side died starting: ERROR_INTERNAL_ERROR); such a
    // start is tried again, a few times.
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !result.started; ++attempt) {
        result.started = CreateProcessA(options.toolExe.c_str(), &commandLine[0], nullptr, nullptr,
                                        FALSE, 0, nullptr, options.programFolder.c_str(), &startup,
                                        &process) != 0;
        error = result.started ? 0 : GetLastError();
        // Success, which leaves error at 0, and every other failure end the loop here.
        if (error != ERROR_INTERNAL_ERROR)
            break;
        std::fprintf(stderr, "stand-in host: Wine lost the tool's new process; starting it again\n");
    }
    if (!result.started)
        result.notStarted = "CreateProcess failed, error " + std::to_string(error);
    if (result.started) {
        const DWORD startTick = GetTickCount();
        // Starts 10 seconds in the past, so a run without a start-up button has already passed the
        // 1500 ms wait on the first turn.
        DWORD pressTick = startTick - 10000;
        bool openedNoted = false;
        for (;;) {
            PumpMessages();
            if (result.opened && !openedNoted) {
                openedNoted = true;
                if (!options.openedMarkerFile.empty())
                    WriteWholeFile(options.openedMarkerFile, std::string());
            }
            const bool triggered = options.closeTriggerFile.empty() ||
                                   GetFileAttributesA(options.closeTriggerFile.c_str()) !=
                                       INVALID_FILE_ATTRIBUTES;
            // The tick is renewed on failed tries too, so the wait counts from the press that
            // worked.
            if (options.startupButton && result.opened && !result.startupButtonPressed) {
                result.startupButtonPressed = PressStartupButton(process.dwProcessId, options.startupButton);
                pressTick = GetTickCount();
            }
            // Give the tool a moment after the press to finish its start-up and draw.
            const bool pressed = !options.startupButton || result.startupButtonPressed;
            // A given shows function replaces the timed wait entirely; it is not asked until the
            // button has been pressed.
            const bool settled = pressed && (options.shows ? options.shows(process.dwProcessId)
                                                           : GetTickCount() - pressTick > 1500);
            if (settled && result.opened && !result.frameFound)
                NoteToolFrame(process.dwProcessId, &result);
            // A failed save is tried again on the next turn, and the close request waits for it.
            if (!options.screenshotPath.empty() && settled && !result.screenshotSaved)
                result.screenshotSaved = SaveScreenshot(options.screenshotPath);
            const bool shot = options.screenshotPath.empty() || result.screenshotSaved;
            if (options.sendCloseRequest && result.opened && !result.closeRequestSent && triggered &&
                settled && shot) {
                // Posting returns at once, without waiting for any window to handle the message.
                // The host's own window can receive it as well but does not note it.
                PostMessageA(HWND_BROADCAST, Ids.closeRequest, 0, 0);
                result.closeRequestSent = true;
            }
            if (options.whileRunning)
                options.whileRunning(result, process.dwProcessId);
            // Wakes when the process ends, when a message arrives or after pollMs. The process is
            // the first handle, so WAIT_OBJECT_0 means that it ended; the other results go round
            // the loop.
            const DWORD waited = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, options.pollMs,
                                                           QS_ALLINPUT);
            if (waited == WAIT_OBJECT_0) {
                result.exited = true;
                break;
            }
            // Unsigned subtraction gives the right span even when the tick count wraps. A tool
            // stopped here leaves exited false, and the short wait lets it end before its exit
            // code and file are read.
            if (GetTickCount() - startTick > options.waitLimitMs) {
                TerminateProcess(process.hProcess, 99);
                WaitForSingleObject(process.hProcess, 5000);
                break;
            }
        }
        // Messages the tool posted just before it ended are already queued.
        PumpMessages();
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = code;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // Cleared before the window goes, so messages sent by its destruction are not noted in the
    // result.
    Noting = nullptr;
    DestroyWindow(window);
    // Read after the process has ended. If the tool never touched the file, this is the text
    // written before the start.
    result.reply = ReadWholeFile(exchangePath);
    return result;
}
