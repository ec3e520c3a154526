// The cost list in the estimator's real frame under Xvfb: the start-up's
// list and its files, and the Cost List dialog (command 4200) driven as a
// user would: prices typed with real keys, the filter box, Update, Cancel
// and both master-list buttons through the system's file dialogs.
#include "estimator_window_fixture.h"

#include "base/app_globals.h"
#include "base/file_access.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/document/cost_list_rows.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/cost_list.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/worksheet_grids.h"
#include "support/cost_list_text.h"
#include "support/desktop_input.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

struct WindowSearch {
    std::function<bool(HWND)> wanted;
    HWND found;
};

BOOL CALLBACK NoteWindow(HWND w, LPARAM p)
{
    auto* search = reinterpret_cast<WindowSearch*>(p);
    char type[16] = {};
    GetClassNameA(w, type, sizeof type);
    if (!std::strcmp(type, "#32770") && IsWindowVisible(w) && search->wanted(w)) {
        search->found = w;
        return FALSE;
    }
    return TRUE;
}

// A visible dialog of this thread: other tests show theirs.
HWND FindDialog(const std::function<bool(HWND)>& wanted)
{
    WindowSearch search = {wanted, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), NoteWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string Caption(HWND w)
{
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

HWND CostListDialog()
{
    return FindDialog([](HWND w) { return GetDlgItem(w, 110) != nullptr; });
}

// A box or file dialog the Cost List dialog (or nobody) owns.
HWND DialogTitled(const char* title)
{
    return FindDialog([title](HWND w) { return !GetDlgItem(w, 110) && Caption(w) == title; });
}

HWND FileDialog()
{
    return FindDialog([](HWND w) { return GetDlgItem(w, 0x47C) || GetDlgItem(w, 0x480); });
}

// Types the path into the file dialog's name field and presses OK.
void ChooseFile(HWND chooser, const std::string& path)
{
    const int field = GetDlgItem(chooser, 0x47C) ? 0x47C : 0x480;
    SetDlgItemTextA(chooser, field, path.c_str());
    Press(chooser, IDOK);
}

// A step on the Cost List dialog once it is up and no other dialog is.
std::function<bool()> OnCostList(std::function<void(HWND)> act)
{
    return [act] {
        HWND d = CostListDialog();
        if (!d || FileDialog() || DialogTitled("Error"))
            return false;
        act(d);
        return true;
    };
}

std::function<bool()> PressOnCostList(int id)
{
    return OnCostList([id](HWND d) { Press(d, id); });
}

std::function<bool()> ChooseInFileDialog(const std::string& path)
{
    return [path] {
        HWND chooser = FileDialog();
        if (!chooser)
            return false;
        ChooseFile(chooser, path);
        return true;
    };
}

Rows TextOf(HWND grid)
{
    const GridSheet* sheet = GridSheetOf(grid);
    return sheet ? CostListText(*sheet) : Rows{};
}

// The estimator's message boxes are noted and answered, with OK unless a
// test asks for another button.
std::vector<std::string> ToldMessages;
int AnswerButton = IDOK;

void CALLBACK AnswerTold(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND box = DialogTitled("Quarl! Estimator")) {
        char text[512] = {};
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        ToldMessages.push_back(text);
        Press(box, AnswerButton);
    }
}

class CostListWindowTest : public EstimatorWindowTest {
protected:
    void SetUp() override
    {
        if (ProgramFolder)
            savedFolder_ = ProgramFolder;
        SetProgramFolder(dir_.path().c_str());
        CreateDirectoryA(dir_.file("PlugIns").c_str(), nullptr);
        CreateDirectoryA(dir_.file("PlugIns\\Estimator").c_str(), nullptr);
        CreateDirectoryA(dir_.file("PlugIns\\Estimator\\Info").c_str(), nullptr);
        std::snprintf(SavedCostListPath, sizeof SavedCostListPath, "%s", saved().c_str());
        std::snprintf(SavedCostListBackupPath, sizeof SavedCostListBackupPath, "%s", backup().c_str());
        FilterCostList = 1;
        MasterListLoaded = 0;
        ToldMessages.clear();
        AnswerButton = IDOK;
        SetDefaultSheetColors(SheetColors);
        EstimatorWindowTest::SetUp();
        watch_ = SetTimer(nullptr, 0, 100, AnswerTold);
    }
    void TearDown() override
    {
        KillTimer(nullptr, watch_);
        EstimatorWindowTest::TearDown();
        SetProgramFolder(savedFolder_.c_str());
        SectionSheetLoaded = false;
        SavedCostListPath[0] = SavedCostListBackupPath[0] = '\0';
        EXPECT_EQ(ToldMessages, std::vector<std::string>{});
    }

    std::string saved() const { return dir_.file("PlugIns\\Estimator\\Info\\Q!Plist.temp"); }
    std::string backup() const { return dir_.file("PlugIns\\Estimator\\Info\\bkupPlist.temp"); }
    std::string temp() const { return dir_.file("Tlist.temp"); }

    // The design estimated now, every row unpriced as the builders leave it.
    void BuildEstimate()
    {
        FreeSchedules();
        Schedule* footings =
            AddSchedule(CategoryFoundation, kStrandSchedule, "Footings Schedule", "count(\xB1)", "per cu.yd.");
        concrete = AddRow(footings, "8\" Thick Concrete Footing", 12.6f, 0.0, 7059);
        rebar = AddRow(footings, "Rebar #4", 420.0f, 0.0, 7059);
        Schedule* floors =
            AddSchedule(CategoryFloor, kFloorCeilingSchedule, "Floor Covering Schedule", "count(\xB1)", "per sq.ft.");
        AddRow(floors, "Oak Hardwood Flooring", 640.0f, 0.0, 7059);
        Schedule* outlets =
            AddSchedule(CategoryElectrical, kSwitchSchedule, "Electrical Schedule", "count(\xB1)", "each");
        outlet = AddRow(outlets, "Duplex Outlet", 24.0f, 0.0, 7059);
    }
    // A list of an earlier design at path: its concrete priced, a deck
    // schedule this design lacks, no floor covering heading.
    void WriteEarlierList(const std::string& path, double concretePrice)
    {
        FreeSchedules();
        Schedule* footings =
            AddSchedule(CategoryFoundation, kStrandSchedule, "Footings Schedule", "count(\xB1)", "per cu.yd.");
        AddRow(footings, "8\" Thick Concrete Footing", 1.0f, concretePrice, 7059);
        Schedule* deck = AddSchedule(CategoryDeck, kDuctSchedule, "Deck Schedule", "count(\xB1)", "per sq.ft.");
        AddRow(deck, "Cedar Decking", 1.0f, 4.25, 7059);
        AddSchedule(CategoryElectrical, kSwitchSchedule, "Electrical Schedule", "count(\xB1)", "each");
        RebuildCostList();
        ASSERT_TRUE(SaveCostListFile(CostListGrid, path.c_str()));
        FreeSchedules();
    }
    // The estimate run and the start-up's cost-list step.
    void Start()
    {
        BuildEstimate();
        Run();
        BringCostListUpToDate(true);
        Pump();
    }
    // Runs command 4200 through the steps; the dialog's answer is not kept.
    void RunCostList(std::vector<std::function<bool()>> steps)
    {
        DialogScript::Run({"Error", "Open", "Save As", "Filtered Cost List", "Accumulated Cost List",
                           "Filtered Cost List Updated From Master List",
                           "Accumulated Cost List Updated From Master List"},
                          std::move(steps), [] { return SendMessageA(FrameWindow, WM_COMMAND, 4200, 0); });
        EXPECT_EQ(CostListDialogGrid, nullptr);
    }
    static Rows FileText(const std::string& path)
    {
        HWND grid = CreateWindowExA(0, kGridClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ProgramInstance,
                                    nullptr);
        const bool loaded = GridLoadSheetOf(grid, path.c_str()) != 0;
        const Rows rows = loaded ? TextOf(grid) : Rows{"(not loaded)"};
        DestroyWindow(grid);
        return rows;
    }
    // Real keys into a cell of the dialog's grid, Enter to commit.
    static void TypeInto(HWND dialog, int32_t row, const std::string& text)
    {
        HWND grid = GetDlgItem(dialog, 110);
        GridSetActiveCellOf(grid, 2, row);
        std::vector<INPUT> keys = TypedKeys(text);
        keys.push_back(KeyInput(VK_RETURN, false));
        keys.push_back(KeyInput(VK_RETURN, true));
        SendKeysTo(dialog, grid, keys, [](DWORD ms) { Pump(ms); });
        Pump(60);
    }

    TempDir dir_;
    std::string savedFolder_;
    UINT_PTR watch_ = 0;
    EstimateRow* concrete = nullptr;
    EstimateRow* rebar = nullptr;
    EstimateRow* outlet = nullptr;
};

const Rows kFirstRunList = {"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=0", "Rebar #4=0", "",
                            "# Floor Covering Schedule|per sq.ft.", "Oak Hardwood Flooring=0", "",
                            "# Electrical Schedule|each", "Duplex Outlet=0", ""};

// The earlier list after the start-up merged this estimate into it.
const Rows kEarlierListMerged = {"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=118.5", "Rebar #4=0", "",
                                 "# Deck Schedule|per sq.ft.", "Cedar Decking=4.25", "",
                                 "# Electrical Schedule|each", "Duplex Outlet=0", ""};

TEST_F(CostListWindowTest, AFirstRunBuildsTheListFromTheEstimateAndBacksItUp)
{
    Start();
    EXPECT_EQ(TextOf(CostListGrid), kFirstRunList);
    EXPECT_EQ(FileText(backup()), kFirstRunList);
    EXPECT_EQ(GetFileAttributesA(saved().c_str()), INVALID_FILE_ATTRIBUTES);
    // The set-up's columns.
    const GridSheet* sheet = GridSheetOf(CostListGrid);
    EXPECT_EQ(GridGetColumnCountOf(CostListGrid), 2);
    char header[32] = {};
    GridGetTextOf(CostListGrid, 2, kGridHeaderRow, header, sizeof header);
    EXPECT_STREQ(header, "Unit Cost");
    EXPECT_TRUE(GridEffectiveLocked(*sheet, 1, 2));
    EXPECT_FALSE(GridEffectiveLocked(*sheet, 2, 2));
    EXPECT_TRUE(GridGetBoolOptionOf(CostListGrid, 22));
}

TEST_F(CostListWindowTest, ASavedListPricesTheEstimateAndTakesItsNewItems)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    // The floor covering schedule has no heading in the list: its item stays out.
    EXPECT_EQ(TextOf(CostListGrid), kEarlierListMerged);
    EXPECT_EQ(concrete->unitCost, 118.5);
    double shown = 0.0;
    EXPECT_TRUE(GridGetNumberOf(OverviewGrid(), 3, concrete->overviewRow, &shown));
    EXPECT_EQ(shown, 118.5);
    EXPECT_EQ(FileText(backup()), FileText(saved()));
    EXPECT_EQ(FileText(backup())[1], "8\" Thick Concrete Footing=118.5");
}

// A sheet carried by the exchange file becomes the saved list; the list
// saved before is the backup.
TEST_F(CostListWindowTest, TheSectionsSheetBecomesTheSavedList)
{
    WriteEarlierList(saved(), 118.5);
    const Rows earlier = FileText(saved());
    const std::string sheet = dir_.file("section.sheet");
    WriteEarlierList(sheet, 99.0);
    ASSERT_TRUE(GridLoadSheetOf(SectionCostGrid, sheet.c_str()));
    SectionSheetLoaded = true;
    Start();
    SectionSheetLoaded = false;
    EXPECT_EQ(FileText(backup()), earlier);
    EXPECT_EQ(FileText(saved()), FileText(sheet));
    Rows merged = kEarlierListMerged;
    merged[1] = "8\" Thick Concrete Footing=99";
    EXPECT_EQ(TextOf(CostListGrid), merged);
    EXPECT_EQ(concrete->unitCost, 99.0);
}

// Filtered first: the estimate's rows. A price typed there survives the
// switch to the accumulated list and back; Update prices the estimate.
TEST_F(CostListWindowTest, PricesTypedInTheDialogSurviveTheFilterAndUpdateTheEstimate)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    const Rows filtered = {"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=118.5", "Rebar #4=0", "",
                           "# Floor Covering Schedule|per sq.ft.", "Oak Hardwood Flooring=0", "",
                           "# Electrical Schedule|each", "Duplex Outlet=0", ""};
    Rows shownFiltered, shownAccumulated, shownAgain, tempFile, savedAtStart;
    std::string firstCaption, accumulatedCaption, againCaption;
    bool checkedAtStart = false, checkedAccumulated = true;
    HFONT dialogFont = nullptr;
    RECT gridBox = {}, client = {};
    RunCostList({
        OnCostList([&](HWND d) {
            firstCaption = Caption(d);
            checkedAtStart = IsDlgButtonChecked(d, 40) == BST_CHECKED;
            shownFiltered = TextOf(GetDlgItem(d, 110));
            tempFile = FileText(temp());
            savedAtStart = FileText(saved());
            dialogFont = GridGetCellFontOf(GetDlgItem(d, 110), 1, 3);
            GetWindowRect(GetDlgItem(d, 110), &gridBox);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&gridBox), 2);
            GetClientRect(d, &client);
            TypeInto(d, 3, "12.75");
            TypeInto(d, 9, "2.4");
        }),
        OnCostList([&](HWND d) { SendDlgItemMessageA(d, 40, BM_CLICK, 0, 0); }),
        OnCostList([&](HWND d) {
            accumulatedCaption = Caption(d);
            checkedAccumulated = IsDlgButtonChecked(d, 40) == BST_CHECKED;
            shownAccumulated = TextOf(GetDlgItem(d, 110));
            TypeInto(d, 6, "5.5");
            SendDlgItemMessageA(d, 40, BM_CLICK, 0, 0);
        }),
        OnCostList([&](HWND d) {
            againCaption = Caption(d);
            shownAgain = TextOf(GetDlgItem(d, 110));
            SaveWindowScreenshot(d, "ESTIMATOR_COST_LIST_SCREENSHOT");
        }),
        PressOnCostList(IDOK),
    });
    EXPECT_EQ(firstCaption, "Filtered Cost List");
    EXPECT_TRUE(checkedAtStart);
    EXPECT_EQ(shownFiltered, filtered);
    EXPECT_EQ(tempFile, filtered);
    // The dialog's start saved the merged list.
    EXPECT_EQ(savedAtStart, kEarlierListMerged);
    // The overview's own font, lent; the grid fills the dialog but its margins.
    EXPECT_EQ(dialogFont, GridGetCellFontOf(OverviewGrid(), 1, 1));
    EXPECT_EQ(gridBox.left, 10);
    EXPECT_EQ(gridBox.top, 30);
    EXPECT_EQ(gridBox.right - gridBox.left, client.right - 20);
    EXPECT_EQ(gridBox.bottom - gridBox.top, client.bottom - 64);

    EXPECT_EQ(accumulatedCaption, "Accumulated Cost List");
    EXPECT_FALSE(checkedAccumulated);
    EXPECT_EQ(shownAccumulated, (Rows{"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=118.5",
                                      "Rebar #4=12.75", "", "# Deck Schedule|per sq.ft.", "Cedar Decking=4.25", "",
                                      "# Electrical Schedule|each", "Duplex Outlet=2.4", ""}));
    EXPECT_EQ(againCaption, "Filtered Cost List");
    EXPECT_EQ(shownAgain, (Rows{"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=118.5", "Rebar #4=12.75",
                                "", "# Floor Covering Schedule|per sq.ft.", "Oak Hardwood Flooring=0", "",
                                "# Electrical Schedule|each", "Duplex Outlet=2.4", ""}));
    // The dialog's grid went without deleting the font it was lent.
    LOGFONTA font = {};
    EXPECT_EQ(GetObjectA(GridGetCellFontOf(OverviewGrid(), 1, 1), sizeof font, &font), static_cast<int>(sizeof font));
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // Update: the estimate and its sheets take the prices; the saved file
    // gets them at the next save.
    EXPECT_EQ(rebar->unitCost, 12.75);
    EXPECT_EQ(outlet->unitCost, 2.4);
    double shown = 0.0;
    EXPECT_TRUE(GridGetNumberOf(OverviewGrid(), 3, rebar->overviewRow, &shown));
    EXPECT_EQ(shown, 12.75);
    EXPECT_EQ(TextOf(CostListGrid)[5], "Cedar Decking=5.5");
    EXPECT_EQ(FileText(saved())[2], "Rebar #4=0");
}

// Cancel reloads the list from the saved file and leaves the estimate's
// prices; the accumulated Update saves the list before it takes the edits.
TEST_F(CostListWindowTest, CancelReloadsTheSavedListAndAccumulatedUpdateSavesFirst)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    RunCostList({
        OnCostList([&](HWND d) { TypeInto(d, 2, "200"); }),
        PressOnCostList(IDCANCEL),
    });
    EXPECT_EQ(TextOf(CostListGrid)[1], "8\" Thick Concrete Footing=118.5");
    EXPECT_EQ(concrete->unitCost, 118.5);

    FilterCostList = 0;
    std::string caption;
    bool checked = true;
    RunCostList({
        OnCostList([&](HWND d) {
            caption = Caption(d);
            checked = IsDlgButtonChecked(d, 40) == BST_CHECKED;
            TypeInto(d, 2, "130");
        }),
        PressOnCostList(IDOK),
    });
    EXPECT_EQ(caption, "Accumulated Cost List");
    EXPECT_FALSE(checked);
    EXPECT_EQ(concrete->unitCost, 130.0);
    EXPECT_EQ(TextOf(CostListGrid)[1], "8\" Thick Concrete Footing=130");
    EXPECT_EQ(FileText(saved())[1], "8\" Thick Concrete Footing=118.5");
}

// A master list saved and opened through the system's file dialogs; one
// that cannot be read is refused and leaves the dialog's list as it was.
TEST_F(CostListWindowTest, MasterListsAreSavedAndOpenedThroughTheFileDialogs)
{
    const std::string master = dir_.file("earlier.QCL");
    const std::string damaged = dir_.file("damaged.QCL");
    const std::string savedMaster = dir_.file("mine.QCL");
    WriteEarlierList(master, 150.0);
    ASSERT_TRUE(WriteWholeFile(damaged, std::string("QGSF\x01\0\0\0", 8)));
    Start();
    Rows afterMaster, afterDamaged;
    std::string masterCaption, errorText;
    RunCostList({
        OnCostList([&](HWND d) { TypeInto(d, 3, "0.8"); }),
        PressOnCostList(31),
        ChooseInFileDialog(master),
        OnCostList([&](HWND d) {
            masterCaption = Caption(d);
            afterMaster = TextOf(GetDlgItem(d, 110));
            SaveWindowScreenshot(d, "ESTIMATOR_COST_LIST_MASTER_SCREENSHOT");
            Press(d, 31);
        }),
        ChooseInFileDialog(damaged),
        [&] {
            HWND box = DialogTitled("Error");
            if (!box)
                return false;
            char text[256] = {};
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            errorText = text;
            Press(box, IDOK);
            return true;
        },
        OnCostList([&](HWND d) {
            afterDamaged = TextOf(GetDlgItem(d, 110));
            Press(d, 30);
        }),
        ChooseInFileDialog(savedMaster),
        PressOnCostList(IDOK),
    });
    // The master's price came in; its deck schedule, a heading the list
    // lacks, did not.
    EXPECT_EQ(masterCaption, "Filtered Cost List Updated From Master List");
    EXPECT_EQ(MasterListLoaded, 1);
    const Rows priced = {"# Footings Schedule|per cu.yd.", "8\" Thick Concrete Footing=150", "Rebar #4=0.8", "",
                         "# Floor Covering Schedule|per sq.ft.", "Oak Hardwood Flooring=0", "",
                         "# Electrical Schedule|each", "Duplex Outlet=0", ""};
    EXPECT_EQ(afterMaster, priced);
    EXPECT_EQ(errorText, "An error occurred while opening the cost list.");
    EXPECT_EQ(afterDamaged, priced);
    EXPECT_EQ(TextOf(CostListGrid), priced);
    EXPECT_EQ(FileText(savedMaster), priced);
    EXPECT_EQ(concrete->unitCost, 150.0);
}

TEST_F(CostListWindowTest, ADamagedSavedListIsToldAndBuiltAgain)
{
    ASSERT_TRUE(WriteWholeFile(saved(), std::string("QGSF\x01\0\0\0", 8)));
    Start();
    EXPECT_EQ(ToldMessages, std::vector<std::string>{"The cost list could not be read from " + saved() + "."});
    ToldMessages.clear();
    EXPECT_EQ(TextOf(CostListGrid), kFirstRunList);
    EXPECT_EQ(FileText(backup()), kFirstRunList);
}

// A dialog list that cannot be written is told, and no older list is read
// in its place.
TEST_F(CostListWindowTest, TheDialogShowsNoOlderListWhenItsListCannotBeWritten)
{
    Start();
    ASSERT_TRUE(WriteWholeFile(temp(), std::string()));
    GridSaveSheetOf(CostListGrid, temp().c_str(), 0);
    // The disk of the list's folder is full.
    LimitFileRoomForTests(dir_.path().c_str(), 16);
    Rows shown = {"(not read)"};
    RunCostList({
        OnCostList([&](HWND d) { shown = TextOf(GetDlgItem(d, 110)); }),
        PressOnCostList(IDCANCEL),
    });
    LimitFileRoomForTests(nullptr, -1);
    EXPECT_EQ(ToldMessages, std::vector<std::string>{"The cost list could not be saved to " + temp() + "."});
    ToldMessages.clear();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& row) { return !row.empty(); }), 0);
    EXPECT_EQ(FileText(temp()), kFirstRunList);
}

// No on closing makes the list from before this run the saved list again.
TEST_F(CostListWindowTest, NoOnClosingRestoresTheListFromBeforeTheRun)
{
    WriteEarlierList(saved(), 118.5);
    const Rows earlier = FileText(saved());
    Start();
    RunCostList({PressOnCostList(IDCANCEL)});
    EXPECT_EQ(FileText(saved()), kEarlierListMerged);
    AnswerButton = IDNO;
    SendMessageA(FrameWindow, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_EQ(ToldMessages, std::vector<std::string>{"Update Current Design?"});
    ToldMessages.clear();
    EXPECT_EQ(FileText(saved()), earlier);
}

// The program's own loop: the frame's accelerators first.
void PumpWithAccelerators(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAcceleratorA(FrameWindow, MdiAccel, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (static_cast<int32_t>(end - GetTickCount()) > 0);
}

double ShownCost(HWND grid, int32_t row)
{
    double value = -1.0;
    GridGetNumberOf(grid, 3, row, &value);
    return value;
}

// A price typed into the overview without Enter, then Ctrl+L: the dialog's
// list is made with the entry in it, and Update Estimate keeps it.
TEST_F(CostListWindowTest, AnEntryBeingTypedGoesIntoThePlanCostList)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    MdiAccel = LoadAcceleratorsA(ResourceInstance, MAKEINTRESOURCEA(IDR_MDI_ACCEL));
    ASSERT_NE(MdiAccel, nullptr);
    HWND overview = OverviewGrid();
    GridSetActiveCellOf(overview, 3, concrete->overviewRow);
    SendKeysTo(FrameWindow, overview, TypedKeys("5.55"), [](DWORD ms) { Pump(ms); });
    Rows shown;
    const std::vector<INPUT> controlL = {KeyInput(VK_CONTROL, false), KeyInput('L', false), KeyInput('L', true),
                                         KeyInput(VK_CONTROL, true)};
    DialogScript::Run({"Filtered Cost List"},
                      {OnCostList([&](HWND d) {
                          shown = TextOf(GetDlgItem(d, 110));
                          Press(d, IDOK);
                      })},
                      [&] {
                          SendKeysTo(FrameWindow, nullptr, controlL, PumpWithAccelerators);
                          return INT_PTR{0};
                      });
    ASSERT_GT(shown.size(), 1u);
    EXPECT_EQ(shown[1], "8\" Thick Concrete Footing=5.55");
    EXPECT_DOUBLE_EQ(concrete->unitCost, 5.55);
    EXPECT_DOUBLE_EQ(ShownCost(overview, concrete->overviewRow), 5.55);
}

// Plan Cost List > Cancel: arrows and digits reach the sheet's active cell
// again, without a click on the sheet.
TEST_F(CostListWindowTest, KeysReachTheSheetAgainAfterCancel)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    HWND overview = OverviewGrid();
    ASSERT_GT(concrete->overviewRow, 1);
    // Only a Down that reaches the sheet brings the digits to the row.
    GridSetActiveCellOf(overview, 3, concrete->overviewRow - 1);
    SetFocus(overview);
    RunCostList({PressOnCostList(IDCANCEL)});
    std::vector<INPUT> keys = {KeyInput(VK_DOWN, false), KeyInput(VK_DOWN, true)};
    for (const INPUT& key : TypedKeys("7"))
        keys.push_back(key);
    keys.push_back(KeyInput(VK_RETURN, false));
    keys.push_back(KeyInput(VK_RETURN, true));
    SendKeysTo(FrameWindow, nullptr, keys, [](DWORD ms) { Pump(ms); });
    Pump(60);
    EXPECT_DOUBLE_EQ(concrete->unitCost, 7.0);
    EXPECT_DOUBLE_EQ(ShownCost(overview, concrete->overviewRow), 7.0);
}

} // namespace

namespace {

// Keys pressed in the Cost List dialog, and what they show: the next keys
// are pressed once it holds.
struct KeyPhase {
    std::string keys;
    std::function<bool(HWND dialog)> shown;
};

// Ctrl+L on the real keyboard, then each phase's keys in the dialog; the
// last ones end it. False when a phase's keys did not show within the
// steps' wait: the dialog is cancelled then.
bool RunCostListByKeys(const std::vector<KeyPhase>& phases)
{
    bool tooLong = false;
    std::vector<std::function<bool()>> steps;
    const auto giveUp = [&tooLong] {
        if (DialogScript::waited > 300) {
            tooLong = true;
            if (HWND d = CostListDialog())
                PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
        }
        return false;
    };
    for (size_t i = 0; i < phases.size(); ++i) {
        steps.push_back([&phases, i, giveUp] {
            HWND d = CostListDialog();
            if (!d || (i > 0 && !phases[i - 1].shown(d)))
                return giveUp();
            StartXKeys(phases[i].keys);
            return true;
        });
    }
    steps.push_back([giveUp] { return !CostListDialog() || giveUp(); });
    const size_t count = steps.size();
    DialogScript::Run({}, std::move(steps), [count] {
        SetForegroundWindow(FrameWindow);
        StartXKeys("ctrl+l");
        EXPECT_TRUE(PumpUntil([count] { return DialogScript::next == count && !CostListDialog(); }));
        return INT_PTR{0};
    });
    return !tooLong;
}

bool FocusIn(HWND dialog, int id) { return GetFocus() == GetDlgItem(dialog, id); }

// From Ctrl+L to "Update Estimate" or "Cancel" by keys alone: Shift+Tab
// reaches the grid and a price is typed into Rebar's cell; Tab or Enter
// stores it, Escape drops it; the next Enter or Escape is the dialog's.
TEST_F(CostListWindowTest, APriceTypedInTheGridReachesTheEstimateByKeysAlone)
{
    WriteEarlierList(saved(), 118.5);
    Start();
    MdiAccel = LoadAcceleratorsA(ResourceInstance, MAKEINTRESOURCEA(IDR_MDI_ACCEL));
    ASSERT_NE(MdiAccel, nullptr);
    const std::string typed = "shift+Tab ctrl+Home Down Down Right 1 2 period 7 5";
    const auto stored = [](HWND d) {
        double value = 0.0;
        return GridGetNumberOf(GetDlgItem(d, 110), 2, 3, &value) && value == 12.75;
    };
    const struct {
        const char* what;
        std::vector<KeyPhase> phases;
        double price;
    } cases[] = {
        {"Tab stores and leaves the grid, Enter updates",
         {{typed + " Tab",
           [stored](HWND d) {
               if (!FocusIn(d, IDC_COST_FILTER) || !stored(d))
                   return false;
               SaveWindowScreenshot(d, "ESTIMATOR_COST_LIST_KEYS_SCREENSHOT");
               return true;
           }},
          {"Return", nullptr}},
         12.75},
        {"Enter stores in the grid, Enter again updates",
         {{typed + " Return", [stored](HWND d) { return FocusIn(d, 110) && stored(d); }}, {"Return", nullptr}},
         12.75},
        {"Escape drops the entry, Escape again cancels",
         {{"shift+Tab ctrl+Home Down Down Right 9 9 Escape Escape", nullptr}},
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rebar->unitCost = 0.0;
        LayOutCurrentWorksheet();
        EXPECT_TRUE(RunCostListByKeys(c.phases));
        EXPECT_DOUBLE_EQ(rebar->unitCost, c.price);
        EXPECT_DOUBLE_EQ(ShownCost(OverviewGrid(), rebar->overviewRow), c.price);
    }
}

} // namespace
