// The estimator's commands in its real frame under Xvfb, every dialog and
// box answered by clicking as the user would: Setup Options and the
// recalculation observed through the run's seam, estimate documents opened
// and saved, the section written into the estimate's source, the font,
// help, the about box, the accelerators and the File menu.
#include "estimator_window_fixture.h"

#include "base/app_globals.h"
#include "base/host_messages.h"
#include "base/html_help.h"
#include "base/measure_format.h"
#include "base/message_box.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/document/estimate_file_write.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/grid/grid_control.h"
#include "estimator/grid/grid_window_state.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/worksheet_grids.h"
#include "model/layers.h"
#include "support/cost_list_bytes.h"
#include "support/desktop_input.h"
#include "support/estimator_exchange.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr char kTitle[] = "Quarl! Estimator";
constexpr char kOptions[] = "Setup Options";
constexpr char kUnableText[] =
    "Unable to recalculate the current file. Data file from HUB not present or changed.";

using DialogStep = std::function<bool()>;

std::string MessageBoxText(HWND box)
{
    char text[512] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

// A step that clicks a button of the dialog or box of the title, noting a
// box's text when asked.
DialogStep Click(const char* title, int id, std::string* text = nullptr)
{
    return OnDialog(title, [id, text](HWND d) {
        if (text)
            *text = MessageBoxText(d);
        Press(d, id);
    });
}

// Runs action with the steps; how many of them were done.
size_t RunWithDialogs(std::vector<DialogStep> steps, const std::function<void()>& action)
{
    DialogScript::Run({"Quarl! Estimator", "Setup Options", "Open", "Save As", "Font"}, std::move(steps),
                      [&] {
                          action();
                          return INT_PTR{0};
                      });
    return DialogScript::next;
}

int32_t Session()
{
    return 600000 + static_cast<int32_t>(GetCurrentProcessId() % 100000);
}

// The run's seam: the lot-area builder adds ExtraRows rows and notes
// whether Preparing Data was up while the estimate was built.
int ExtraRows = 0;
bool PreparingShown = false;
int Runs = 0;

void RecordingLotArea(EstimateSettings*, float)
{
    ++Runs;
    PreparingShown = PreparingDataWindow && IsWindowVisible(PreparingDataWindow);
    for (int i = 0; i < ExtraRows; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Seam row %d", i);
        RowValues v = {};
        v.name = name;
        v.description = "";
        v.quantity = 1.0f;
        v.itemCode = 7059;
        AddEstimateRow(kSquareFootageSchedule, &v);
    }
}

struct HelpCall {
    HWND owner;
    std::string file;
    UINT command;
};
std::vector<HelpCall> HelpCalls;

HWND WINAPI RecordHelp(HWND owner, LPCSTR file, UINT command, DWORD_PTR)
{
    HelpCalls.push_back({owner, file ? file : "", command});
    return nullptr;
}

std::vector<std::string> NotedBoxes;

std::string CellText(HWND grid, int32_t column, int32_t row)
{
    char text[256] = {};
    GridGetTextOf(grid, column, row, text, sizeof text);
    return text;
}

std::string FaceOf(HWND grid)
{
    LOGFONTA face = {};
    HFONT font = GridGetCellFontOf(grid, 1, 1);
    if (!font || !GetObjectA(font, sizeof face, &face))
        return "";
    return face.lfFaceName;
}

// A step that types a path into the file dialog of the title and accepts.
DialogStep ChooseFile(const char* title, const std::string& path)
{
    return [title, path] {
        HWND d = FindDialog(title);
        if (!d || !GetDlgItem(d, IDOK))
            return false;
        int field = 0;
        for (const int id : {0x47C, 0x480})
            if (!field && GetDlgItem(d, id))
                field = id;
        if (!field)
            return false;
        SetDlgItemTextA(d, field, path.c_str());
        SaveWindowScreenshot(d, "ESTIMATOR_FILE_DIALOG_SCREENSHOT");
        Press(d, IDOK);
        return true;
    };
}

class EstimateCommandsTest : public EstimatorWindowTest {
protected:
    void SetUp() override
    {
        FrameTornDown = HostCloseRequested = StartupReadFailed = false;
        SetDefaultSheetColors(SheetColors);
        NotedBoxes.clear();
        MessageBoxRecorder = [](const char* text, const char*, uint32_t) { NotedBoxes.push_back(text); };
        savedBuilders = EstimateRunBuilders;
        EstimateRunBuilders.lotArea = RecordingLotArea;
        ExtraRows = 0;
        Runs = 0;
        EstimatorWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        MdiAccel = LoadAcceleratorsA(ResourceInstance, MAKEINTRESOURCEA(129));
        // Setup Options shows and reads lengths in the design's units.
        LengthFormatSource = EstimateLengthFormatCodes;
        LengthFractionSnap = SnapToDocumentFraction;
        exchange = dir.file("Data.QXF");
        // The cost list files, as the start-up names them.
        CopyBoundedText(SavedCostListPath, sizeof SavedCostListPath, dir.file("Q!Plist.temp").c_str());
        CopyBoundedText(SavedCostListBackupPath, sizeof SavedCostListBackupPath,
                        dir.file("bkupPlist.temp").c_str());
    }
    void TearDown() override
    {
        EstimatorWindowTest::TearDown();
        EstimateRunBuilders = savedBuilders;
        MessageBoxRecorder = nullptr;
        HtmlHelpEntry = nullptr;
        LengthFormatSource = nullptr;
        LengthFractionSnap = nullptr;
        ExchangeFilePath[0] = '\0';
        SavedCostListPath[0] = SavedCostListBackupPath[0] = '\0';
        SetEstimateSource(EstimateSourceKind::None, "");
    }
    // The start-up's read and run of a design with what follows its records.
    void Start(const std::string& after = "", const std::string& dataFolder = "")
    {
        design = EstimatorSampleDesign(Session(), 9000, dataFolder) + after;
        ASSERT_TRUE(WriteWholeFile(exchange, design));
        CopyBoundedText(ExchangeFilePath, sizeof ExchangeFilePath, exchange.c_str());
        ASSERT_TRUE(ReadHostExchangeFile(exchange.c_str()));
        RunFullEstimate();
        ShowWindow(CurrentWorksheet, SW_SHOW);
        Pump();
    }
    size_t Command(int id, std::vector<DialogStep> steps)
    {
        return RunWithDialogs(std::move(steps), [id] { SendMessageA(FrameWindow, WM_COMMAND, id, 0); });
    }
    bool Recalculate() { return Command(4300, {Click(kOptions, IDOK)}) == 1; }
    std::string Source() const { return EstimateSourcePath ? EstimateSourcePath : ""; }

    TempDir dir;
    std::string exchange;
    std::string design;
    RunBuilders savedBuilders = {};
};

TEST_F(EstimateCommandsTest, RecalculationGivesTheSheetsTheNewRowsAndKeepsTheirSetUp)
{
    Start();
    ASSERT_EQ(Runs, 1);
    // The run leaves the menu's checks alone: a stray check stays.
    CheckMenuItem(MainMenu, 3005, MF_BYCOMMAND | MF_CHECKED);
    DWORD handles = 0;
    int32_t rowsOf[2] = {};
    const int extras[] = {40, 2, 40, 40, 2};
    for (size_t i = 0; i < std::size(extras); ++i) {
        SCOPED_TRACE(i);
        ExtraRows = extras[i];
        PreparingShown = false;
        ASSERT_TRUE(Recalculate());
        EXPECT_TRUE(PreparingShown);
        EXPECT_FALSE(IsWindowVisible(PreparingDataWindow));
        EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));
        EXPECT_FALSE(KeepEditedOptions);
        for (HWND grid : WorksheetGrids)
            EXPECT_EQ(GridGetRowCountOf(grid), SheetRowCount);
        rowsOf[ExtraRows == 40] = SheetRowCount;
        // The last seam row has its tool picture on the overview.
        const Schedule* area = FindSchedule(kSquareFootageSchedule);
        ASSERT_NE(area, nullptr);
        const EstimateRow* last = area->firstRow;
        while (last && last->next)
            last = last->next;
        ASSERT_NE(last, nullptr);
        const GridSheet* overview = GridSheetOf(OverviewGrid());
        EXPECT_EQ(GridEffectiveType(*overview, 1, last->overviewRow).kind, GridCellKind::Picture);
        EXPECT_EQ(GridRowHeight(*overview, last->overviewRow), 25);
        EXPECT_TRUE(GetMenuState(MainMenu, 3005, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_TRUE(GetMenuState(MainMenu, 3000, MF_BYCOMMAND) & MF_CHECKED);
        // Repeated recalculations make no new GDI objects.
        if (i == 2)
            handles = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        if (i > 2) {
            EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), handles);
        }
    }
    EXPECT_EQ(rowsOf[1] - rowsOf[0], 38);
    SaveWindowScreenshot(FrameWindow, "ESTIMATOR_RECALCULATED_SCREENSHOT");

    // Cancel runs nothing.
    const int runs = Runs;
    EXPECT_EQ(Command(4300, {Click(kOptions, IDCANCEL)}), 1u);
    EXPECT_EQ(Runs, runs);
    EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));
}

// The recalculation reads the section again but keeps what the user set:
// options, area, lengths and colours stay, the font and the cost rows come
// from the section once more, its rows from row 1.
TEST_F(EstimateCommandsTest, RecalculationKeepsTheEditedOptionsButTakesFontAndRows)
{
    Start(EstimatorHandSection());
    ASSERT_EQ(ExcludeOpeningsFromDryWall, 1);
    ASSERT_EQ(AreaPerRoofingSquare, 1116.0f);
    ASSERT_STREQ(SheetFont.lfFaceName, "Tahoma");
    const uint8_t roofingSquares = CalculateRoofingSquares;
    ExcludeOpeningsFromDryWall = 0;
    CalculateRoofingSquares = 0;
    AreaPerRoofingSquare = 1500.0f;
    BoardPurchasingLengths[BoardJoists] = 77.0f;
    SheetColors.CellsBackgroundColor = {0x1234, 0x5678, 0x9ABC};
    std::strcpy(SheetFont.lfFaceName, "Courier New");
    SheetFont.lfHeight = -20;
    GridSetTextOf(SectionCostGrid, 1, 2, "stale");
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(ExcludeOpeningsFromDryWall, 0);
    EXPECT_EQ(CalculateRoofingSquares, 0);
    EXPECT_EQ(AreaPerRoofingSquare, 1500.0f);
    EXPECT_EQ(BoardPurchasingLengths[BoardJoists], 77.0f);
    EXPECT_EQ(SheetColors.CellsBackgroundColor.red, 0x1234);
    EXPECT_STREQ(SheetFont.lfFaceName, "Tahoma");
    EXPECT_EQ(SheetFont.lfHeight, -13);
    EXPECT_EQ(CellText(SectionCostGrid, 1, 1), "Concrete");
    EXPECT_EQ(CellText(SectionCostGrid, 1, 2), "");
    EXPECT_FALSE(KeepEditedOptions);
    CalculateRoofingSquares = roofingSquares;
    AreaPerRoofingSquare = 1200.0f;
    BoardPurchasingLengths[BoardJoists] = 96.0f;
}

// Nothing of the host's file is kept after the start-up: until the section
// is written over it, a recalculation reads the file itself.
TEST_F(EstimateCommandsTest, TheHostsFileIsReadAgainFromTheFileItself)
{
    Start();
    ASSERT_TRUE(DeleteFileA(exchange.c_str()));
    std::string text;
    EXPECT_EQ(Command(4300, {Click(kOptions, IDOK), Click(kTitle, IDOK, &text)}), 2u);
    EXPECT_EQ(text, kUnableText);
}

// The section written into the host's file overwrites its start; the
// recalculation reads the file's bytes from before, under the same session.
TEST_F(EstimateCommandsTest, TheHostsFileIsReadAgainFromItsBytesAfterTheSectionWasWritten)
{
    Start();
    SendMessageA(FrameWindow, WM_COMMAND, 4001, 0);
    const std::string written = ReadWholeFile(exchange);
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(written.substr(0, 4), std::string("\x66\0\0\0", 4));
    EXPECT_EQ(written.size(), design.size());
    const int runs = Runs;
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(Runs, runs + 1);
    EXPECT_EQ(ExchangeSessionNumber, Session());
    EXPECT_EQ(EstimateSource, EstimateSourceKind::HostFile);
    EXPECT_EQ(Source(), exchange);
    EXPECT_TRUE(NotedBoxes.empty());
}

// A source that cannot be read again: the message, and the estimate and its
// source as they were.
TEST_F(EstimateCommandsTest, AFailedRereadLeavesTheEstimateAsItWas)
{
    Start();
    const std::string damaged = dir.file("damaged.QEF");
    ASSERT_TRUE(WriteWholeFile(damaged, std::string("\0\0\x28\xD2garbage", 11)));
    for (const std::string& path : {dir.file("missing.QEF"), damaged}) {
        SCOPED_TRACE(path);
        SetEstimateSource(EstimateSourceKind::Document, path.c_str());
        CopyBoundedText(DocumentPath, kPathBufferSize, path.c_str());
        const uint32_t generation = ScheduleListGeneration;
        const int32_t rows = SheetRowCount;
        std::string text;
        HWND owner = FrameWindow;
        const size_t steps = Command(4300, {Click(kOptions, IDOK), OnDialog(kTitle, [&](HWND box) {
                                                text = MessageBoxText(box);
                                                owner = GetWindow(box, GW_OWNER);
                                                Press(box, IDOK);
                                            })});
        EXPECT_EQ(steps, 2u);
        EXPECT_EQ(text, kUnableText);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(ScheduleListGeneration, generation);
        EXPECT_EQ(SheetRowCount, rows);
        EXPECT_STREQ(DocumentPath, "");
        EXPECT_FALSE(KeepEditedOptions);
        EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));
        EXPECT_EQ(EstimateSource, EstimateSourceKind::Document);
        EXPECT_EQ(Source(), path);
    }
}

TEST_F(EstimateCommandsTest, DocumentsAreSavedOpenedAndReadAgainAsDocuments)
{
    Start();
    const std::string document = dir.file("House.QEF");
    ASSERT_EQ(Command(4002, {ChooseFile("Save As", document)}), 1u);
    EXPECT_EQ(EstimateSource, EstimateSourceKind::Document);
    EXPECT_EQ(Source(), document);
    const std::string saved = ReadWholeFile(document);
    ASSERT_FALSE(saved.empty());

    // 4001 saves a document source as a document.
    ASSERT_TRUE(DeleteFileA(document.c_str()));
    SendMessageA(FrameWindow, WM_COMMAND, 4001, 0);
    EXPECT_EQ(ReadWholeFile(document), saved);
    EXPECT_EQ(ReadWholeFile(exchange), design);

    // The question cancelled: not handled, nothing asked further.
    std::string question;
    bool handled = true;
    EXPECT_EQ(RunWithDialogs({Click(kTitle, IDCANCEL, &question)},
                             [&] { handled = HandleEstimateCommand(FrameWindow, 4000, 0); }),
              1u);
    EXPECT_EQ(question, "Save Changes?");
    EXPECT_FALSE(handled);

    // The open dialog cancelled, then a damaged file: the sheets come back
    // and the source stays.
    const std::string damaged = dir.file("damaged.QEF");
    ASSERT_TRUE(WriteWholeFile(damaged, std::string("\0\0\x28\xD2garbage", 11)));
    SetEstimateSource(EstimateSourceKind::HostFile, exchange.c_str());
    const int runs = Runs;
    EXPECT_EQ(Command(4000, {Click(kTitle, IDNO), Click("Open", IDCANCEL)}), 2u);
    EXPECT_EQ(Command(4000, {Click(kTitle, IDNO), ChooseFile("Open", damaged)}), 2u);
    EXPECT_EQ(Runs, runs);
    EXPECT_STREQ(DocumentPath, "");
    EXPECT_EQ(Source(), exchange);
    EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));

    // Opened: Setup Options with Exit, whose answer is not used, then a full run.
    std::string button;
    EXPECT_EQ(Command(4000, {Click(kTitle, IDYES), ChooseFile("Open", document),
                             OnDialog(kOptions,
                                      [&](HWND d) {
                                          char text[32] = {};
                                          GetDlgItemTextA(d, IDCANCEL, text, sizeof text);
                                          button = text;
                                          Press(d, IDCANCEL);
                                      })}),
              3u);
    EXPECT_EQ(button, "Exit");
    EXPECT_EQ(Runs, runs + 1);
    EXPECT_EQ(EstimateSource, EstimateSourceKind::Document);
    EXPECT_EQ(Source(), document);
    EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));
    EXPECT_TRUE(IsWindow(FrameWindow));

    // The recalculation reads the document, not the host's bytes.
    ASSERT_TRUE(WriteWholeFile(document, std::string("\0\0\x28\xD2garbage", 11)));
    std::string text;
    EXPECT_EQ(Command(4300, {Click(kOptions, IDOK), Click(kTitle, IDOK, &text)}), 2u);
    EXPECT_EQ(text, kUnableText);
}

// The cost list grid's row whose first cell is the name: its second cell.
std::string PriceIn(HWND grid, const std::string& name)
{
    for (int32_t row = 1; row <= GridGetRowCountOf(grid); ++row)
        if (CellText(grid, 1, row) == name)
            return CellText(grid, 2, row);
    return "";
}

// A start-up whose read failed leaves the grid without the user's prices:
// opening a document then asks nothing about them, whether the open is
// cancelled or a document is read, and the saved list and its backup stay
// as they were. Once a document is open the estimate is the user's again.
TEST_F(EstimateCommandsTest, AFailedStartLeavesTheSavedPricesToTheOpenedDocument)
{
    design = EstimatorSampleDesign(Session(), 9000, "");
    ASSERT_TRUE(WriteWholeFile(exchange, design));
    ASSERT_TRUE(ReadHostExchangeFile(exchange.c_str()));
    const std::string document = dir.file("House.QEF");
    ASSERT_TRUE(WriteEstimateFile(document.c_str()));
    const std::string saved = CostListSheetFile({{"Kept Schedule", "Each", {{"Kept Item", 12.34}}}});
    const std::string backup = CostListSheetFile({{"Older Schedule", "Each", {{"Older Item", 1.5}}}});
    ASSERT_TRUE(WriteWholeFile(SavedCostListPath, saved));
    ASSERT_TRUE(WriteWholeFile(SavedCostListBackupPath, backup));
    CopyBoundedText(ExchangeFilePath, sizeof ExchangeFilePath, dir.file("missing.QXF").c_str());
    RunStartupCommand();
    ASSERT_TRUE(StartupReadFailed);

    EXPECT_EQ(Command(4000, {Click("Open", IDCANCEL)}), 1u);
    EXPECT_TRUE(StartupReadFailed);
    EXPECT_EQ(ReadWholeFile(SavedCostListPath), saved);
    EXPECT_EQ(ReadWholeFile(SavedCostListBackupPath), backup);

    EXPECT_EQ(Command(4000, {ChooseFile("Open", document), Click(kOptions, IDOK)}), 2u);
    EXPECT_FALSE(StartupReadFailed);
    EXPECT_EQ(Source(), document);
    EXPECT_EQ(ReadWholeFile(SavedCostListPath), saved);
    EXPECT_NE(PriceIn(CostListGrid, "Kept Item").find("12.34"), std::string::npos)
        << PriceIn(CostListGrid, "Kept Item");

    std::string question;
    EXPECT_EQ(Command(4000, {Click(kTitle, IDCANCEL, &question)}), 1u);
    EXPECT_EQ(question, "Save Changes?");
}

// The save dialog's question whether to replace the file: a box with Yes,
// whatever its caption.
BOOL CALLBACK NoteOverwriteQuestion(HWND w, LPARAM found)
{
    char type[16] = {};
    GetClassNameA(w, type, sizeof type);
    if (std::strcmp(type, "#32770") || !IsWindowVisible(w) || !GetDlgItem(w, IDYES) ||
        MessageBoxText(w).find("exists") == std::string::npos)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = w;
    return FALSE;
}

DialogStep ConfirmOverwrite()
{
    return [] {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), NoteOverwriteQuestion, reinterpret_cast<LPARAM>(&box));
        if (!box)
            return false;
        Press(box, IDYES);
        return true;
    };
}

TEST_F(EstimateCommandsTest, AFailedSaveLeavesTheSource)
{
    Start();
    const std::string locked = dir.file("Locked.QEF");
    ASSERT_TRUE(WriteWholeFile(locked, std::string("old")));
    HANDLE held = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Command(4002, {ChooseFile("Save As", locked), ConfirmOverwrite()}), 2u);
    CloseHandle(held);
    EXPECT_EQ(NotedBoxes.size(), 1u);
    EXPECT_EQ(EstimateSource, EstimateSourceKind::HostFile);
    EXPECT_EQ(Source(), exchange);
    EXPECT_EQ(ReadWholeFile(locked), "old");

    // Without a source, 4001 asks where to save.
    SetEstimateSource(EstimateSourceKind::None, "");
    EXPECT_EQ(Command(4001, {Click("Save As", IDCANCEL)}), 1u);
    EXPECT_EQ(EstimateSource, EstimateSourceKind::None);
}

// Another face from the font dialog's list.
DialogStep ChooseAnotherFace(std::string* chosen)
{
    return [chosen] {
        HWND d = FindDialog("Font");
        if (!d)
            return false;
        HWND faces = GetDlgItem(d, 0x470);
        const LRESULT count = SendMessageA(faces, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count && chosen->empty(); ++i) {
            char face[LF_FACESIZE + 8] = {};
            if (SendMessageA(faces, CB_GETLBTEXTLEN, i, 0) >= LF_FACESIZE)
                continue;
            SendMessageA(faces, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(face));
            if (std::strcmp(face, "Arial") && face[0] != '@') {
                *chosen = face;
                SendMessageA(faces, CB_SETCURSEL, i, 0);
                SendMessageA(d, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
            }
        }
        Press(d, IDOK);
        return true;
    };
}

TEST_F(EstimateCommandsTest, TheFontGoesToEverySheetButNotTheSheetFont)
{
    Start();
    ASSERT_EQ(FaceOf(OverviewGrid()), "Arial");
    EXPECT_EQ(Command(4402, {Click("Font", IDCANCEL)}), 1u);
    EXPECT_EQ(FaceOf(OverviewGrid()), "Arial");
    DWORD handles = 0;
    for (int i = 0; i < 3; ++i) {
        std::string chosen;
        ASSERT_EQ(Command(4402, {ChooseAnotherFace(&chosen)}), 1u);
        ASSERT_FALSE(chosen.empty());
        for (HWND grid : WorksheetGrids)
            EXPECT_EQ(FaceOf(grid), chosen);
        for (HWND grid : {TotalsGrid, SectionCostGrid, CostListGrid, FilteredCostListGrid}) {
            if (GridSheetOf(grid)) {
                EXPECT_EQ(FaceOf(grid), chosen);
            }
        }
        EXPECT_STREQ(SheetFont.lfFaceName, "Arial");
        if (i == 1)
            handles = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        if (i == 2) {
            EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), handles);
        }
    }
    SaveWindowScreenshot(FrameWindow, "ESTIMATOR_FONT_SCREENSHOT");
}

// Help opens the file of the folder the tool started in, even when the
// exchange file names another; F1 is the contents.
TEST_F(EstimateCommandsTest, HelpOpensTheStartFoldersFile)
{
    SetProgramFolder("C:\\Start Folder");
    BuildEstimatorHelpPath();
    Start("", dir.path());
    ASSERT_STREQ(ProgramFolder, dir.path().c_str());
    HtmlHelpEntry = RecordHelp;
    HelpCalls.clear();
    SendMessageA(FrameWindow, WM_COMMAND, 5111, 0);
    SendMessageA(FrameWindow, WM_COMMAND, 5218, 0);
    BYTE keys[256] = {};
    SetKeyboardState(keys);
    MSG f1 = {FrameWindow, WM_KEYDOWN, VK_F1, 0, 0, {}};
    EXPECT_TRUE(TranslateAcceleratorA(FrameWindow, MdiAccel, &f1));
    ASSERT_EQ(HelpCalls.size(), 3u);
    const UINT commands[] = {1, 2, 1};
    for (size_t i = 0; i < HelpCalls.size(); ++i) {
        EXPECT_EQ(HelpCalls[i].owner, FrameWindow);
        EXPECT_EQ(HelpCalls[i].file, "C:\\Start Folder\\PlugIns\\Estimator\\Estimator.chm");
        EXPECT_EQ(HelpCalls[i].command, commands[i]);
    }
    // The real control, with no such file: nothing fails, nothing stays open.
    HtmlHelpEntry = nullptr;
    EXPECT_TRUE(HandleEstimateCommand(FrameWindow, 5111, 0));
    Pump();
    EXPECT_TRUE(IsWindow(FrameWindow));
}

TEST_F(EstimateCommandsTest, AboutBoxShowsTheVersionWithoutOwner)
{
    Start();
    std::string text;
    HWND owner = FrameWindow;
    EXPECT_EQ(Command(5113, {OnDialog(kTitle,
                                      [&](HWND box) {
                                          text = MessageBoxText(box);
                                          owner = GetWindow(box, GW_OWNER);
                                          SaveWindowScreenshot(box, "ESTIMATOR_ABOUT_SCREENSHOT");
                                          Press(box, IDOK);
                                      })}),
              1u);
    EXPECT_NE(text.find("Quarl! Estimator 14.2.3"), std::string::npos) << text;
    EXPECT_EQ(owner, nullptr);
}

// Keys through the frame's accelerator table, and the File menu's entries.
TEST_F(EstimateCommandsTest, AcceleratorsAndTheFileMenu)
{
    Start();
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    auto press = [](WORD key) {
        MSG m = {FrameWindow, WM_KEYDOWN, key, 0, 0, {}};
        return TranslateAcceleratorA(FrameWindow, MdiAccel, &m) != 0;
    };
    bool translated = false;
    EXPECT_EQ(RunWithDialogs({Click(kOptions, IDCANCEL)}, [&] { translated = press('O'); }), 1u);
    EXPECT_TRUE(translated);
    std::string question;
    EXPECT_EQ(RunWithDialogs({Click(kTitle, IDCANCEL, &question)}, [&] { translated = press('Q'); }), 1u);
    EXPECT_EQ(question, "Save Changes?");
    EXPECT_TRUE(IsWindow(FrameWindow));
    EXPECT_TRUE(press('T'));
    EXPECT_FALSE(GetMenuState(MainMenu, 4401, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(press('T'));
    EXPECT_TRUE(GetMenuState(MainMenu, 4401, MF_BYCOMMAND) & MF_CHECKED);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);

    char text[64] = {};
    ASSERT_GT(GetMenuStringA(MainMenu, 4000, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "&Open Estimate...");
    ASSERT_GT(GetMenuStringA(MainMenu, 4002, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "Save Estimate &As...");
    EXPECT_EQ(GetMenuStringA(MainMenu, 4001, text, sizeof text, MF_BYCOMMAND), 0);
}

// Each key pressed and let go in turn.
std::vector<INPUT> Taps(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> events;
    for (const WORD key : keys) {
        events.push_back(KeyInput(key, false));
        events.push_back(KeyInput(key, true));
    }
    return events;
}

// The key pressed while the modifier is held.
std::vector<INPUT> Holding(WORD modifier, WORD key)
{
    return {KeyInput(modifier, false), KeyInput(key, false), KeyInput(key, true), KeyInput(modifier, true)};
}

std::vector<INPUT> Then(std::vector<INPUT> first, const std::vector<INPUT>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void PumpFor(DWORD ms) { Pump(ms); }

// The estimate's first row on the overview below its first sheet row.
EstimateRow* FirstOverviewRow()
{
    for (Schedule* s = ScheduleList; s; s = s->next)
        for (EstimateRow* row = s->firstRow; row; row = row->next)
            if (row->overviewRow > 1)
                return row;
    return nullptr;
}

double ShownNumber(HWND grid, int32_t column, int32_t row)
{
    double value = -1.0;
    GridGetNumberOf(grid, column, row, &value);
    return value;
}

// A unit cost typed into the overview without Enter, then a menu opened by
// its keys or a command sent to the frame as a menu sends it: the entry is
// stored and the sheets and the estimate show it. Escape still drops it.
TEST_F(EstimateCommandsTest, AnEntryBeingTypedIsStoredWhenAMenuOpensOrACommandRuns)
{
    Start();
    const std::vector<INPUT> openAndCloseView = Then(Holding(VK_MENU, 'V'), Taps({VK_ESCAPE, VK_ESCAPE}));
    const struct {
        const char* what;
        std::vector<INPUT> keys;
        int command;
        bool stored;
        HWND shownAfter;
    } cases[] = {
        {"View opened and closed", openAndCloseView, 0, true, OverviewGrid()},
        {"View > Estimates > Totals Sheet", Then(Holding(VK_MENU, 'V'), Taps({'E', 'T'})), 0, true, TotalsGrid},
        {"the Totals Sheet command without a menu", {}, 3009, true, TotalsGrid},
        {"Escape, then View opened and closed", Then(Taps({VK_ESCAPE}), openAndCloseView), 0, false, OverviewGrid()},
    };
    EstimateRow* row = FirstOverviewRow();
    ASSERT_NE(row, nullptr);
    HWND overview = OverviewGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendMessageA(FrameWindow, WM_COMMAND, 3000, 0);
        row->unitCost = 1.85;
        LayOutCurrentWorksheet();
        GridSetActiveCellOf(overview, 3, row->overviewRow);
        SendKeysTo(FrameWindow, overview, TypedKeys("8.5"), PumpFor);
        if (!c.keys.empty())
            SendKeysTo(FrameWindow, nullptr, c.keys, PumpFor);
        if (c.command)
            SendMessageA(FrameWindow, WM_COMMAND, c.command, 0);
        Pump();
        const double wanted = c.stored ? 8.5 : 1.85;
        EXPECT_DOUBLE_EQ(row->unitCost, wanted);
        EXPECT_DOUBLE_EQ(ShownNumber(overview, 3, row->overviewRow), wanted);
        EXPECT_DOUBLE_EQ(ShownNumber(overview, 5, row->overviewRow), wanted * row->quantity);
        EXPECT_EQ(CurrentWorksheet, c.shownAfter);
    }
}

// The Save As of an export closed: arrows and digits reach the sheet's
// active cell again, without a click on the sheet.
TEST_F(EstimateCommandsTest, KeysReachTheSheetAgainAfterAnExportsSaveAs)
{
    Start();
    EstimateRow* row = FirstOverviewRow();
    ASSERT_NE(row, nullptr);
    HWND overview = OverviewGrid();
    // A row above the row's unit cost: only a Down that reaches the sheet
    // brings the digits to the row.
    GridSetActiveCellOf(overview, 3, row->overviewRow - 1);
    SetFocus(overview);
    const std::string exported = dir.file("Estimate.csv");
    ASSERT_EQ(Command(4004, {ChooseFile("Save As", exported)}), 1u);
    EXPECT_FALSE(ReadWholeFile(exported).empty());
    SendKeysTo(FrameWindow, nullptr, Then(Taps({VK_DOWN}), Then(TypedKeys("42"), Taps({VK_RETURN}))), PumpFor);
    Pump();
    EXPECT_DOUBLE_EQ(row->unitCost, 42.0);
    EXPECT_DOUBLE_EQ(ShownNumber(overview, 3, row->overviewRow), 42.0);
}

} // namespace

namespace {

// The grid's first shown column: where Ctrl+Home goes.
int32_t FirstShownColumn(HWND grid)
{
    const GridSheet* sheet = GridSheetOf(grid);
    for (int32_t c = 1; sheet && c <= sheet->columnCount; ++c)
        if (!GridColumnHidden(*sheet, c) && GridColumnWidth(*sheet, c) > 0)
            return c;
    return 0;
}

bool ActiveCellIs(HWND grid, int32_t column, int32_t row)
{
    int32_t c = 0, r = 0;
    GetGridActiveCell(grid, &c, &r);
    return c == column && r == row;
}

// The position of the item of that text in a menu, or -1.
int MenuItemOf(HMENU menu, const char* text)
{
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        char item[64] = {};
        GetMenuStringA(menu, i, item, sizeof item, MF_BYPOSITION);
        if (std::strcmp(item, text) == 0)
            return i;
    }
    return -1;
}

// A step that clicks the real pointer on the item once its menu shows
// (a popup's items have a place on the screen only while it is open).
DialogStep ClickMenuItem(HWND window, std::function<HMENU()> menu, const char* text)
{
    return [window, menu, text] {
        RECT box = {};
        HMENU shown = menu();
        const int item = MenuItemOf(shown, text);
        if (item < 0 || !GetMenuItemRect(window, shown, item, &box))
            return false;
        StartXdotool(XMoveTo(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}).substr(1) +
                     " click 1");
        return true;
    };
}

// View > Estimates > the item, clicked with the real pointer.
void ChooseEstimateByPointer(const char* item)
{
    const auto view = [] { return GetSubMenu(MainMenu, MenuItemOf(MainMenu, "&View")); };
    const auto estimates = [view] { return GetSubMenu(view(), MenuItemOf(view(), "&Estimates")); };
    std::vector<DialogStep> steps = {ClickMenuItem(FrameWindow, [] { return MainMenu; }, "&View"),
                                     ClickMenuItem(nullptr, view, "&Estimates"), ClickMenuItem(nullptr, estimates, item)};
    const size_t count = steps.size();
    DialogScript::Run({}, std::move(steps), [count] {
        EXPECT_TRUE(PumpUntil([count] { return DialogScript::next == count; }));
        return INT_PTR{0};
    });
}

// Each road that shows a sheet, by the menu's keys or the pointer, a
// dialog's close or a run, leaves the keys with the sheet shown:
// Ctrl+Home and Down on the real keyboard move its active cell.
TEST_F(EstimateCommandsTest, KeysReachTheShownSheetAfterEachRoad)
{
    Start();
    const std::string document = dir.file("House.QEF");
    ASSERT_EQ(Command(4002, {ChooseFile("Save As", document)}), 1u);
    const auto byKeys = [](const char* keys) {
        return [keys] { StartXKeys(keys); };
    };
    const auto byCommand = [this](int id, std::vector<DialogStep> steps) {
        return [this, id, steps] { EXPECT_EQ(Command(id, steps), steps.size()); };
    };
    const struct {
        const char* what;
        std::function<void()> road;
        std::function<HWND()> shown;
        int runs;
    } roads[] = {
        {"View > Estimates > Totals Sheet by keys", byKeys("alt+v e t"), [] { return TotalsGrid; }, 0},
        {"View > Estimates > Full Estimate by keys", byKeys("alt+v e u"), [] { return OverviewGrid(); }, 0},
        {"View > Estimates > Deck Estimate by the pointer", [] { ChooseEstimateByPointer("&Deck Estimate"); },
         [] { return CategoryGrid(CategoryDeck); }, 0},
        {"Foundation Estimate from the menu", byCommand(3001, {}),
         [] { return CategoryGrid(CategoryFoundation); }, 0},
        {"Setup Options closed with Enter",
         [] {
             DialogScript::Run({kOptions}, {OnDialog(kOptions, [](HWND) { StartXKeys("Return"); })}, [] {
                 StartXKeys("ctrl+o");
                 EXPECT_TRUE(PumpUntil([] { return DialogScript::next == 1 && !FindDialog(kOptions); }));
                 return INT_PTR{0};
             });
         },
         [] { return CategoryGrid(CategoryFoundation); }, 1},
        {"Setup Options closed with OK", byCommand(4300, {Click(kOptions, IDOK)}),
         [] { return CategoryGrid(CategoryFoundation); }, 1},
        {"File > Open Estimate cancelled", byCommand(4000, {Click(kTitle, IDNO), Click("Open", IDCANCEL)}),
         [] { return CategoryGrid(CategoryFoundation); }, 0},
        {"File > Open Estimate completed",
         byCommand(4000, {Click(kTitle, IDYES), ChooseFile("Open", document), Click(kOptions, IDOK)}),
         [] { return CategoryGrid(CategoryFoundation); }, 1},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        const int runs = Runs;
        SetForegroundWindow(FrameWindow);
        SetFocus(CurrentWorksheet);
        road.road();
        HWND shown = road.shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(PumpUntil([shown] { return CurrentWorksheet == shown && IsWindowVisible(shown); }));
        EXPECT_EQ(GetFocus(), shown);
        EXPECT_EQ(Runs, runs + road.runs);
        ASSERT_GT(GridGetRowCountOf(shown), 2);
        GridSetActiveCellOf(shown, 3, 3);
        StartXKeys("ctrl+Home Down");
        EXPECT_TRUE(PumpUntil([shown] { return ActiveCellIs(shown, FirstShownColumn(shown), 2); }));
    }
}

// The rows from the grid's top row on reach the bottom of its view, or its
// first row is at the top.
bool ViewFull(HWND grid)
{
    const GridWindowState* state = GridStateOf(grid);
    if (!state)
        return false;
    if (state->topRow == 1)
        return true;
    RECT client = {};
    GetClientRect(grid, &client);
    int32_t bottom = GridRowHeight(state->sheet, kGridHeaderRow);
    for (int32_t r = state->topRow; r <= state->sheet.rowCount; ++r)
        bottom += GridRowHeight(state->sheet, r);
    return bottom >= client.bottom;
}

int32_t TopRow(HWND grid)
{
    const GridWindowState* state = GridStateOf(grid);
    return state ? state->topRow : 0;
}

// Page Down then as many Page Up on the real keyboard: every page fills the
// view, and the sheet shows its first rows again with its first cell active.
TEST_F(EstimateCommandsTest, PageUpAfterPageDownShowsTheRowsShownBefore)
{
    // Rows enough for the overview to take pages, of two heights.
    ExtraRows = 150;
    Start();
    const struct {
        const char* what;
        int command;
        int pages;
    } cases[] = {
        {"the Totals Sheet, one page", IDM_VIEW_TOTALS, 1},
        {"the overview, one page", IDM_VIEW_FULL, 1},
        {"the overview, three pages", IDM_VIEW_FULL, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendMessageA(FrameWindow, WM_COMMAND, c.command, 0);
        HWND grid = CurrentWorksheet;
        ASSERT_GT(GridGetRowCountOf(grid), 2);
        SetForegroundWindow(FrameWindow);
        GridSetActiveCellOf(grid, 3, 2);
        StartXKeys("ctrl+Home");
        ASSERT_TRUE(PumpUntil([grid] { return ActiveCellIs(grid, FirstShownColumn(grid), 1); }));
        ASSERT_EQ(TopRow(grid), 1);
        std::vector<int32_t> tops = {1};
        for (int page = 0; page < c.pages; ++page) {
            int32_t row = 0, column = 0;
            GetGridActiveCell(grid, &column, &row);
            StartXKeys("Next");
            EXPECT_TRUE(PumpUntil([grid, row] {
                int32_t c = 0, r = 0;
                GetGridActiveCell(grid, &c, &r);
                return r > row;
            }));
            EXPECT_TRUE(ViewFull(grid)) << "top row " << TopRow(grid) << " of " << GridGetRowCountOf(grid);
            tops.push_back(TopRow(grid));
        }
        if (c.command == IDM_VIEW_TOTALS)
            SaveWindowScreenshot(FrameWindow, "ESTIMATOR_TOTALS_PAGED_DOWN_SCREENSHOT");
        for (int page = c.pages; page > 0; --page) {
            int32_t row = 0, column = 0;
            GetGridActiveCell(grid, &column, &row);
            StartXKeys("Prior");
            EXPECT_TRUE(PumpUntil([grid, row] {
                int32_t c = 0, r = 0;
                GetGridActiveCell(grid, &c, &r);
                return r < row;
            }));
            EXPECT_EQ(TopRow(grid), tops[page - 1]);
        }
        EXPECT_TRUE(ActiveCellIs(grid, FirstShownColumn(grid), 1));
        if (c.command == IDM_VIEW_TOTALS)
            SaveWindowScreenshot(FrameWindow, "ESTIMATOR_TOTALS_PAGED_UP_SCREENSHOT");
    }
}

} // namespace
