// Vistrella, the photo editor: sets up the program-wide state, opens the
// design the host handed over, runs the message loop and releases what it
// set up.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/language.h"
#include "base/measure_format.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/frame_commands.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/placeholders.h"
#include "framework/program_paths.h"
#include "framework/resource_ids.h"
#include "framework/startup.h"
#include "framework/window_classes.h"
#include "render/layer_answers.h"
#include "render/offscreen_render.h"
#include "render/preview_window.h"

namespace {

// Takes the current directory at start as the program folder, so it has to run before anything
// changes that directory and before the first BuildProgramPath. When the directory can't be read,
// the folder is an empty string.
void KeepProgramFolder()
{
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    std::string folder(needed ? needed : 1, '\0');
    const DWORD got = needed ? GetCurrentDirectoryA(needed, &folder[0]) : 0;
    // The first call counts the terminating zero and a successful second one does not: for C:\App
    // they return 7 and 6. A second result not below the first means the buffer was too small, and
    // the folder is left empty.
    folder.resize(got < needed ? got : 0);
    folder = WithoutTrailingBackslash(folder);
    // The extra zeroed byte from calloc is the terminator, which memcpy does not copy.
    ProgramFolder = static_cast<char*>(std::calloc(folder.size() + 1, 1));
    if (ProgramFolder)
        std::memcpy(ProgramFolder, folder.c_str(), folder.size());
}

// Asks the image view's screen for its colour depth, so it needs ActiveImageView and runs after
// the first document commands. A depth of 8 bits brings the message, 16 does not.
void WarnAboutFewColors()
{
    if (!ActiveImageView)
        return;
    HDC dc = GetDC(ActiveImageView);
    if (!dc)
        return;
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(ActiveImageView, dc);
    if (bits <= 8)
        MessageBoxA(nullptr,
                    TranslateText("This software appears best when using High Color 16-bit (65,000) or "
                                  "more colors.  For best performance, change your Display settings to "
                                  "use High Color 16-bit resolution (65,000 colors)."),
                    ProgramCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    ProgramInstance = instance;
    AnswerLayerRequests();
    LengthFormatSource = DocumentLengthFormatCodes;
    KeepProgramFolder();
    INITCOMMONCONTROLSEX controls = {sizeof controls,
                                     ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);

    char toolFolder[kProgramPathSize];
    BuildProgramPath(ProgramFolder, kToolFolderPath, toolFolder, sizeof toolFolder);
    ResourceInstance = LoadLanguageResources(instance, toolFolder, "sgeditres", "sgeditstr");
    // Without a language module the menu and the accelerators below are loaded from the program
    // itself.
    if (!ResourceInstance)
        ResourceInstance = instance;
    BuildProgramPath(ProgramFolder, kExchangeFileTail, ExchangeFilePath, sizeof ExchangeFilePath);
    CopyBoundedPath(ProgramCaption, sizeof ProgramCaption, TranslateText("Quarl! Scenograf Editor"));
    ScreenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
    ScreenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
    LoadCursorTable();
    // Win32 passes null for previous, so the classes are registered at each start.
    if (!previous && !RegisterWindowClasses(instance))
        return 0;
    AfterClassRegistrationHook();
    SetDefaultCustomColors();
    MainMenu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    HACCEL accelerators = LoadAcceleratorsA(ResourceInstance, "MdiAccel");

    if (!CreateStartFrame()) {
        // Nothing to run a loop for.
        UnloadLanguageResources();
        return 0;
    }
    AfterFrameCreatedHook();
    // SendMessageA returns only once the command is handled, so the new document's command is
    // finished before the second one is sent and before ActiveImageView is read.
    SendMessageA(FrameWindow, WM_COMMAND, IDM_NEW_DOCUMENT_COMMAND, 0);
    SendMessageA(FrameWindow, WM_COMMAND, IDM_AFTER_FIRST_DOCUMENT_COMMAND, 0);
    // A command may have closed the frame by now, hence the test before showing it.
    if (IsWindow(FrameWindow)) {
        ShowStartFrame();
        WarnAboutFewColors();
    }
    CreateAreaMask();
    if (IsWindow(FrameWindow))
        ShowStartSwatchBar();

    MSG message;
    // Ends on WM_QUIT, which returns 0, and on an error, which returns -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // MDI keys such as Ctrl+F4 are tried before the menu's accelerators; a key translated by
        // either must not be dispatched as well.
        if (MdiClientWindow && TranslateMDISysAccel(MdiClientWindow, &message))
            continue;
        if (accelerators && TranslateAcceleratorA(FrameWindow, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // A document's close ends the loop before the frame goes; its
    // destruction releases the frame's resources once.
    if (IsWindow(FrameWindow))
        DestroyWindow(FrameWindow);
    DeleteAreaMask();
    UnloadLanguageResources();
    // After a normal end the local message still holds WM_QUIT, whose wParam is the exit code
    // given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
