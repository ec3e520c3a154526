/*
 * Starts the estimator process, runs its message loop and keeps track of which file the current
 * estimate came from. RunEstimator settles the paths, language resources and window classes before
 * it makes the frame, then sends the frame the start-up command, so that work is done before the
 * loop takes its first message. RunStartupCommand reads the exchange file, asks for the options,
 * runs the estimate and then settles the cost list. The source's kind and path change together,
 * and a recalculation reads the source again by its kind.
 */
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/estimator_startup.h"

#include "base/app_globals.h"
#include "base/area_mask.h"
#include "base/bounded_text.h"
#include "base/file_block.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/measure_format.h"
#include "base/program_handles.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/exchange/command_line.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimator_units.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/setup_options.h"
#include "estimator/windows/worksheet_grids.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

HACCEL MdiAccel = nullptr;
bool CommandLinePathTooLong = false;
char* EstimateSourcePath = nullptr;
EstimateSourceKind EstimateSource = EstimateSourceKind::None;
char DocumentPath[kPathBufferSize] = {};
char DocumentTitle[kPathBufferSize] = {};
LOGFONTA SheetFont = {};
char EstimatorTitle[kTitleSize] = {};
char SavedCostListPath[kPathBufferSize] = {};
char SavedCostListBackupPath[kPathBufferSize] = {};
HWND DocumentWindow = nullptr;
bool StartupReadFailed = false;

namespace {

// The host's exchange file as it was before the tool wrote its section over
// the file's start; null until then.
uint8_t* HostExchangeBytes = nullptr;
// The length of HostExchangeBytes; the two are set and cleared together.
uint32_t HostExchangeSize = 0;

constexpr int kLastEstimatorLanguage = 7;
constexpr int16_t kFrameX = 105;
constexpr int16_t kFrameY = 75;

// out must hold kPathBufferSize bytes. A path that does not fit comes back empty instead of cut,
// since a cut path would name another file; the longest one kept has 511 characters. Without a
// program folder the suffix stands alone.
void FormatUnderFolder(char* out, const char* suffix)
{
    const int n = std::snprintf(out, kPathBufferSize, "%s%s", ProgramFolder ? ProgramFolder : "", suffix);
    if (n < 0 || n >= kPathBufferSize)
        out[0] = '\0';
}

void SetProgramFolderFromCurrentDirectory()
{
    // Asked with a size of 0, the call returns the length needed. If it fails and returns 0, the
    // buffer still has one zeroed byte and the folder is an empty string.
    const DWORD length = GetCurrentDirectoryA(0, nullptr);
    char* folder = static_cast<char*>(std::calloc(length + 1, 1));
    if (!folder)
        return;
    GetCurrentDirectoryA(length + 1, folder);
    const size_t n = std::strlen(folder);
    if (n > 0 && folder[n - 1] == '\\')
        folder[n - 1] = '\0';
    SetProgramFolder(folder);
    std::free(folder);
}

void SetSheetFont()
{
    SheetFont = LOGFONTA{};
    // A negative height asks for characters 11 units high, not for a cell of that height. This
    // font is the default until StoreSectionFont copies the section's font over it.
    SheetFont.lfHeight = -11;
    std::strcpy(SheetFont.lfFaceName, "Arial");
}

HWND PaintDocumentWindow()
{
    // Sent, not posted: the document's paint handler has run before the caller goes on to its long
    // work, during which no messages are fetched.
    if (DocumentWindow)
        SendMessageA(DocumentWindow, WM_PAINT, 0, 0);
    return DocumentWindow;
}

} // namespace

// Every failed save or load of a list file is told; a list not saved yet is not.
void BringCostListUpToDate(bool withSection)
{
    // The section brought a whole sheet, which becomes the saved list. The list saved so far is
    // loaded and copied to the backup first, because the save that follows writes over its file.
    if (SectionSheetLoaded) {
        if (LoadCostListOrTell(CostListGrid, SavedCostListPath, FrameWindow) == CostListLoad::Loaded)
            SaveCostListOrTell(CostListGrid, SavedCostListBackupPath, FrameWindow);
        // The section's sheet reaches CostListGrid by way of the file: it is saved from one grid
        // and loaded into the other. If the save fails, CostListGrid is not loaded again.
        if (SaveCostListOrTell(SectionCostGrid, SavedCostListPath, FrameWindow))
            LoadCostListOrTell(CostListGrid, SavedCostListPath, FrameWindow);
        // The estimate is priced from the list before it is merged into it; the other branch keeps
        // the same order.
        ApplyCostListPrices();
        MergeEstimateIntoCostList();
        if (withSection) {
            HFONT font = CreateFontIndirectA(&SheetFont);
            SetSheetsFont(font);
        }
        return;
    }
    if (LoadCostListOrTell(CostListGrid, SavedCostListPath, FrameWindow) == CostListLoad::Loaded) {
        SaveCostListOrTell(CostListGrid, SavedCostListBackupPath, FrameWindow);
        ApplyCostListPrices();
    } else {
        // Reached both when no list was saved yet and when the saved one could not be loaded. The
        // only save made in this branch goes to the backup path.
        RebuildCostList();
        // Only a list read whole from the saved file replaces a backup.
        if (!CostListFileExists(SavedCostListBackupPath))
            SaveCostListOrTell(CostListGrid, SavedCostListBackupPath, FrameWindow);
    }
    // Without a saved list (a design from another machine) the section's
    // prices still hold; the reply would otherwise write the defaults back.
    if (withSection && SectionRowsLoaded)
        ApplySectionCostPrices();
    MergeEstimateIntoCostList();
}

// The copy is made before the old text is freed, so text may point into *target itself, and when
// memory runs out the old text stays. *target must be null or come from malloc. A null text is
// stored as an empty string, not as null.
bool ReplaceOwnedText(char** target, const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy)
        return false;
    if (n)
        std::memcpy(copy, text, n);
    copy[n] = '\0';
    std::free(*target);
    *target = copy;
    return true;
}

bool RegisterEstimatorClasses(HINSTANCE instance)
{
    // The document window makes its worksheets while it is created.
    if (!RegisterGridControlClasses(instance))
        return false;
    WNDCLASSA frame = {};
    frame.style = CS_HREDRAW | CS_VREDRAW;
    frame.lpfnWndProc = EstimateFrameProc;
    frame.hInstance = instance;
    frame.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_ESTIMATOR));
    frame.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    frame.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    frame.lpszClassName = kFrameClassName;
    if (!RegisterClassA(&frame))
        return false;
    WNDCLASSA document = frame;
    document.lpfnWndProc = EstimateDocumentProc;
    // Style, icon and cursor are shared with the frame's class, but a class owns its background
    // brush. OnCreate in the frame window replaces and deletes this one, which would take the
    // frame's brush away if both classes used the same.
    document.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    document.lpszClassName = kDocumentClassName;
    return RegisterClassA(&document) != 0;
}

HWND CreateEstimatorFrame()
{
    // A screen of 1280 x 1024 gives a frame of 1070 x 879 at 105, 75. FrameWindow gets its value
    // when the creation has returned, so code run from WM_CREATE must use the handle passed to it.
    FrameWindow = CreateWindowExA(0, kFrameClassName, EstimatorTitle,
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, kFrameX,
                                  kFrameY, ScreenWidth - 210, ScreenHeight - 145, nullptr, MainMenu,
                                  ProgramInstance, nullptr);
    return FrameWindow;
}

int StartupShowState(int16_t screenWidth, int16_t screenHeight)
{
    // Both sides must be larger: 1024 x 768 keeps the created size, while 1280 x 720 is maximised
    // because of its height.
    return screenWidth > 1020 && screenHeight > 766 ? SW_SHOW : SW_SHOWMAXIMIZED;
}

void RunStartupCommand()
{
    CreateAreaMask();
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_HIDE);
    PaintDocumentWindow();
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));

    // Without a path from the command line, the exchange file in the plug-in folder is read. A
    // path that was too long leaves ExchangeFilePath empty as well, so the flag keeps that case
    // from falling back to this file.
    if (!ExchangeFilePath[0] && !CommandLinePathTooLong) {
        char path[kPathBufferSize];
        FormatUnderFolder(path, "\\Plugins\\Estimator\\Data.QXF");
        CopyBoundedText(ExchangeFilePath, sizeof ExchangeFilePath, path);
    }
    CopyBoundedText(DocumentPath, kPathBufferSize, ExchangeFilePath);
    // A path cut to fit would name another file: such a command line reads nothing.
    if (CommandLinePathTooLong || !ReadHostExchangeFile(ExchangeFilePath)) {
        DocumentPath[0] = '\0';
        DocumentTitle[0] = '\0';
        // Nothing was read: a later close must not write over the file.
        StartupReadFailed = true;
        // The user's saved prices stay the cost list, whatever is pressed next.
        LoadSavedCostListAfterFailedStart(FrameWindow);
        MessageBeep(0);
        return;
    }
    // The host hears of the opening only once its design has been read; the failed start above
    // returns without this message.
    PostHostMessage(HostMessages.opened);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));

    StartupOptionsDialog = true;
    const INT_PTR answer = RunSetupOptionsDialog();
    StartupOptionsDialog = false;
    // The host may have closed the tool while the dialog was up.
    if (FrameTornDown)
        return;
    if (answer == 0) {
        // Set before the exit command goes out, so that RunCloseSequence closes without its
        // question and without writing.
        HostCloseRequested = true;
        SendMessageA(FrameWindow, WM_COMMAND, IDM_FILE_EXIT, 0);
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    PaintDocumentWindow();
    RunFullEstimate();
    if (CurrentWorksheet)
        ShowWindow(CurrentWorksheet, SW_SHOW);
    DeleteAreaMask();
    // Must follow the estimate, whose rows are merged into the list.
    BringCostListUpToDate(true);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    SetGridActiveCell(CurrentWorksheet, 1, 1);
    if (CurrentWorksheet)
        SetFocus(CurrentWorksheet);
}

int RunEstimator(HINSTANCE instance, HINSTANCE, const char* commandLine, int)
{
    char* path = CopyCommandLinePath(commandLine);
    ExchangeFilePath[0] = '\0';
    // The strict comparison leaves room for the terminating null. A null path does not count as
    // too long: the flag stays false and the start-up takes its default file.
    if (path && std::strlen(path) < sizeof ExchangeFilePath)
        std::memcpy(ExchangeFilePath, path, std::strlen(path) + 1);
    else
        CommandLinePathTooLong = path != nullptr;
    std::free(path);
    ProgramInstance = instance;
    // Comes before all path building below: the help file, the language resources and both cost
    // lists are looked for under this folder.
    SetProgramFolderFromCurrentDirectory();
    // Before the exchange file may name another folder.
    BuildEstimatorHelpPath();

    char pluginFolder[kPathBufferSize];
    FormatUnderFolder(pluginFolder, "\\PlugIns\\Estimator");
    ResourceInstance = LoadLanguageResources(ProgramInstance, pluginFolder, "estres", "eststr",
                                             kLastEstimatorLanguage);
    // Without language resources the program's own serve instead; the menu, the accelerators and
    // the frame's pictures are loaded from ResourceInstance.
    if (!ResourceInstance)
        ResourceInstance = ProgramInstance;
    LengthFormatSource = EstimateLengthFormatCodes;
    LengthFractionSnap = SnapToDocumentFraction;
    SetSheetFont();
    std::snprintf(EstimatorTitle, sizeof EstimatorTitle, "%s", TranslateText("Quarl! Estimator"));
    FormatUnderFolder(SavedCostListPath, "\\PlugIns\\Estimator\\Info\\Q!Plist.temp");
    FormatUnderFolder(SavedCostListBackupPath, "\\PlugIns\\Estimator\\Info\\bkupPlist.temp");

    if (!RegisterEstimatorClasses(ProgramInstance))
        return 0;
    InitCommonControls();
    // The screen size and the menu are read by CreateEstimatorFrame, so they are set before it is
    // called.
    ScreenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
    ScreenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
    MainMenu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    MdiAccel = LoadAcceleratorsA(ResourceInstance, MAKEINTRESOURCEA(IDR_MDI_ACCEL));

    if (!CreateEstimatorFrame())
        return 0;
    ShowWindow(FrameWindow, StartupShowState(ScreenWidth, ScreenHeight));
    UpdateWindow(FrameWindow);
    // Sent, not posted: the start-up with its dialog runs inside this call. If it closes the
    // frame, OnDestroy has already asked to quit, and the loop below ends after the messages still
    // waiting.
    SendMessageA(FrameWindow, WM_COMMAND, IDM_STARTUP, 0);

    MSG message;
    // GetMessageA returns 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // No multiple-document client exists, so there is no system
        // accelerator translation to offer the message to.
        if (FrameWindow && MdiAccel && TranslateAcceleratorA(FrameWindow, MdiAccel, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

// The kind changes only after the path was copied. When memory runs out, the former source stays
// whole, and kind and path still belong together.
void SetEstimateSource(EstimateSourceKind kind, const char* path)
{
    if (ReplaceOwnedText(&EstimateSourcePath, path))
        EstimateSource = kind;
}

bool ReadHostExchangeFile(const char* path)
{
    const bool read = ReadEstimatorExchangeFile(path);
    // One read a session: its block is not kept for a next one.
    ReleaseFileBlocks();
    if (!read)
        return false;
    // Bytes kept from an earlier host file would otherwise be preferred by RereadEstimateSource
    // over the file just read. A failed read has returned above and leaves both them and the
    // source as they were.
    std::free(HostExchangeBytes);
    HostExchangeBytes = nullptr;
    HostExchangeSize = 0;
    SetEstimateSource(EstimateSourceKind::HostFile, path);
    return true;
}

void KeepHostFileBeforeReply()
{
    // The bytes are taken once. After the first reply the file begins with the tool's own section,
    // so loading it again would replace the design's bytes with that mixture.
    if (EstimateSource != EstimateSourceKind::HostFile || !EstimateSourcePath || HostExchangeBytes)
        return;
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    // When the file cannot be loaded nothing is kept, and a later call tries again; until then a
    // recalculation reads the file itself.
    if (!LoadExchangeFileBytes(EstimateSourcePath, &bytes, &size))
        return;
    HostExchangeBytes = bytes;
    HostExchangeSize = size;
}

bool RereadEstimateSource()
{
    bool read = false;
    switch (EstimateSource) {
    case EstimateSourceKind::HostFile:
        read = HostExchangeBytes ? ReadEstimatorExchangeBytes(HostExchangeBytes, HostExchangeSize)
                                 : EstimateSourcePath && ReadEstimatorExchangeFile(EstimateSourcePath);
        break;
    case EstimateSourceKind::Document:
        read = EstimateSourcePath && ReadEstimateFile(EstimateSourcePath);
        break;
    case EstimateSourceKind::None:
        break;
    }
    // Reached for every kind and after a failed read too, so no file block outlives the call.
    ReleaseFileBlocks();
    return read;
}

void BuildEstimatorHelpPath()
{
    // FormatUnderFolder measures against kPathBufferSize, while HelpFilePath has a size of its
    // own. The same rule is applied here to that size: a path that does not fit is emptied.
    const int n = std::snprintf(HelpFilePath, sizeof HelpFilePath, "%s\\PlugIns\\Estimator\\Estimator.chm",
                                ProgramFolder ? ProgramFolder : "");
    if (n < 0 || static_cast<size_t>(n) >= sizeof HelpFilePath)
        HelpFilePath[0] = '\0';
}
