// Printing from the estimator's real frame under Xvfb, with no printer as on
// the build machines: the Print Preview Setup and Print Preview dialogs run
// through command 4011, the pages shown and turned, the message when
// printing cannot start, and a page drawn by the print's own routine.
#include "estimator_window_fixture.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "estimator/grid/grid_control.h"
#include "estimator/windows/print_setup.h"
#include "support/desktop_input.h"
#include "support/dib_canvas.h"
#include "support/frame_pixels.h"
#include "support/screenshot.h"

namespace {

constexpr char kSetupTitle[] = "Print Preview Setup";
constexpr char kPreviewTitle[] = "Print Preview";
constexpr int kOptionBoxes[] = {100, 101, 102, 103, 104, 105, 106};
constexpr int kPortrait = 200, kLandscape = 201, kPrinterSetupButton = 5, kPrintButton = 3;
constexpr int kBackButton = 4, kPreviewWindow = 110;

std::vector<std::string> Boxes;

void NoteBox(const char* text, const char*, uint32_t)
{
    Boxes.push_back(text);
}

bool Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// A real click's effect: the box changes and tells the dialog.
void Click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::function<bool()> In(const char* title, std::function<void(HWND)> act)
{
    return OnDialog(title, std::move(act));
}

std::function<bool()> PressIn(const char* title, int id)
{
    return In(title, [id](HWND d) { Press(d, id); });
}

// The white paper's extent along the preview's middle row and column.
SIZE PaperSize(HWND preview)
{
    const Pixels shown = ReadWindow(preview);
    auto extent = [](int count, auto white) {
        int first = -1, last = -1;
        for (int i = 0; i < count; ++i) {
            if (white(i)) {
                last = i;
                if (first < 0)
                    first = i;
            }
        }
        return first < 0 ? 0 : last - first + 1;
    };
    return SIZE{extent(shown.width, [&](int x) { return shown.at(x, shown.height / 2) == 0xFFFFFF; }),
                extent(shown.height, [&](int y) { return shown.at(shown.width / 2, y) == 0xFFFFFF; })};
}

// A DEVNAMES block as a printer dialog returns it.
HGLOBAL PrinterNames(const char* driver, const char* device, const char* port)
{
    const std::string d = driver, n = device, p = port;
    const size_t size = sizeof(DEVNAMES) + d.size() + n.size() + p.size() + 3;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    char* text = reinterpret_cast<char*>(names);
    names->wDriverOffset = sizeof(DEVNAMES);
    names->wDeviceOffset = static_cast<WORD>(names->wDriverOffset + d.size() + 1);
    names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + n.size() + 1);
    std::memcpy(text + names->wDriverOffset, d.c_str(), d.size() + 1);
    std::memcpy(text + names->wDeviceOffset, n.c_str(), n.size() + 1);
    std::memcpy(text + names->wOutputOffset, p.c_str(), p.size() + 1);
    GlobalUnlock(block);
    return block;
}

// An overview long enough for several pages.
class PrintDialogsTest : public EstimatorWindowTest {
protected:
    void SetUp() override
    {
        EstimatorWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Boxes.clear();
        MessageBoxRecorder = NoteBox;
        FreeSchedules();
        const int16_t codes[] = {kStrandSchedule, kFloorCeilingSchedule, kSwitchSchedule};
        const int16_t categories[] = {CategoryFoundation, CategoryFloor, CategoryElectrical};
        for (int i = 0; i < 3; ++i) {
            Schedule* s = AddSchedule(categories[i], codes[i], "Schedule", "each", "each");
            for (int r = 0; r < 60; ++r)
                AddRow(s, ("Item " + std::to_string(r)).c_str(), 2.0f + r, 3.5, 7500);
        }
        Run();
        // As the start-up leaves it.
        SetFocus(CurrentWorksheet);
    }
    void TearDown() override
    {
        MessageBoxRecorder = nullptr;
        if (PrinterSetup.hDevNames)
            GlobalFree(PrinterSetup.hDevNames);
        if (PrinterSetup.hDevMode)
            GlobalFree(PrinterSetup.hDevMode);
        PrinterSetup = PRINTDLGA{};
        EstimatorWindowTest::TearDown();
    }
    // Command 4011 of the frame, stepped through; true once every step ran.
    void Print(std::vector<std::function<bool()>> steps)
    {
        DialogScript::Run({kSetupTitle, kPreviewTitle}, std::move(steps), [] {
            return SendMessageA(FrameWindow, WM_COMMAND, 4011, 0);
        });
        EXPECT_FALSE(FindDialog(kSetupTitle));
        EXPECT_FALSE(FindDialog(kPreviewTitle));
    }
};

TEST_F(PrintDialogsTest, ChoicesAreKeptFromClickToClickUntilTheNextFullRun)
{
    bool allChecked = false, portraitOnly = false, bothNever = true;
    Print({In(kSetupTitle,
              [&](HWND d) {
                  allChecked = std::all_of(std::begin(kOptionBoxes), std::end(kOptionBoxes),
                                           [d](int id) { return Checked(d, id); });
                  portraitOnly = Checked(d, kPortrait) && !Checked(d, kLandscape);
                  Click(d, 106);  // Grid
                  Click(d, 100);  // Row Headers
                  Click(d, kLandscape);
                  bothNever = !(Checked(d, kPortrait) && Checked(d, kLandscape));
              }),
           // No printer to set up: the printer dialog says so itself, and
           // the choices stay.
           PressIn(kSetupTitle, kPrinterSetupButton), PressIn("Print", IDOK), PressIn(kSetupTitle, IDCANCEL)});
    EXPECT_TRUE(allChecked);
    EXPECT_TRUE(portraitOnly);
    EXPECT_TRUE(bothNever);
    EXPECT_EQ(PrintOptions.grid, 0);
    EXPECT_EQ(PrintOptions.rowHeaders, 0);
    EXPECT_EQ(PrintOptions.columnHeaders, 1);
    EXPECT_EQ(PrintOptions.orientation, 2);
    EXPECT_TRUE(Boxes.empty());

    // Opened again: the boxes show the stored switches, not the defaults. A
    // switch holding another non-zero value shows checked and flips to 0.
    PrintOptions.border = 7;
    bool shown = false;
    Print({In(kSetupTitle,
              [&](HWND d) {
                  shown = !Checked(d, 106) && !Checked(d, 100) && Checked(d, 101) && Checked(d, 105) &&
                          Checked(d, kLandscape) && !Checked(d, kPortrait);
                  Click(d, 105);
                  Click(d, kPortrait);
                  Click(d, kLandscape);
              }),
           PressIn(kSetupTitle, IDCANCEL)});
    EXPECT_TRUE(shown);
    EXPECT_EQ(PrintOptions.border, 0);
    EXPECT_EQ(PrintOptions.orientation, 2);

    // A recalculation lays the sheets out without a new set-up: kept. A full
    // run (an opened document, a new start) sets everything back.
    LayOutCurrentWorksheet();
    LayOutCategorySheets();
    EXPECT_EQ(PrintOptions.orientation, 2);
    Run();
    for (int32_t value : {PrintOptions.border, PrintOptions.shadows, PrintOptions.color, PrintOptions.grid,
                          PrintOptions.columnHeaders, PrintOptions.rowHeaders, PrintOptions.dataCellsOnly})
        EXPECT_EQ(value, 1);
    EXPECT_EQ(PrintOptions.orientation, 1);
    EXPECT_EQ(PrintOptions.pageRange, 0);
}

TEST_F(PrintDialogsTest, ThePreviewReachesEveryPageInBothOrientations)
{
    struct Seen {
        bool placed = false, focused = false;
        int32_t pages = 0;
        std::vector<int32_t> turned;
        SIZE paper{}, zoomed{};
        bool landscapeKept = false;
    } landscape, portrait;
    auto turnPages = [](HWND d, Seen* seen) {
        HWND preview = GetDlgItem(d, kPreviewWindow);
        ASSERT_TRUE(preview);
        RECT client{}, place{};
        GetClientRect(d, &client);
        GetWindowRect(preview, &place);
        MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&place), 2);
        seen->placed = place.left == 10 && place.top == 45 && place.right - place.left == client.right - 20 &&
                       place.bottom - place.top == client.bottom - 54;
        // Judged only while the dialog is active: another test's window may
        // have taken the foreground.
        seen->focused = GetFocus() == preview || GetForegroundWindow() != d;
        seen->pages = SpvGetPageCount(preview);
        Pump(100);
        seen->paper = PaperSize(preview);
        // Page Down through to the last page and one more, End, Home, the
        // wheel and the scroll bar.
        auto note = [&] { seen->turned.push_back(SpvGetPage(preview)); };
        for (int32_t i = 0; i < seen->pages; ++i) {
            SendKeysTo(d, preview, {KeyInput(VK_NEXT, false), KeyInput(VK_NEXT, true)}, [](DWORD ms) { Pump(ms); });
            note();
        }
        SendKeysTo(d, preview, {KeyInput(VK_HOME, false), KeyInput(VK_HOME, true)}, [](DWORD ms) { Pump(ms); });
        note();
        SendKeysTo(d, preview, {KeyInput(VK_END, false), KeyInput(VK_END, true)}, [](DWORD ms) { Pump(ms); });
        note();
        // One notch of the wheel up (as a message: real wheel input goes to
        // whichever program holds the foreground while other tests run).
        SendMessageA(preview, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        note();
        SendMessageA(preview, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        note();
        SendMessageA(preview, WM_VSCROLL, SB_LINEDOWN, 0);
        note();
        // A click zooms in: the paper grows past the window.
        const RECT box = [&] { RECT r{}; GetClientRect(preview, &r); return r; }();
        SendMessageA(preview, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.right / 2, box.bottom / 2));
        SendMessageA(preview, WM_LBUTTONUP, 0, MAKELPARAM(box.right / 2, box.bottom / 2));
        Pump(100);
        seen->zoomed = PaperSize(preview);
        SendMessageA(preview, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.right / 2, box.bottom / 2));
        Pump(50);
    };
    Print({In(kSetupTitle, [](HWND d) { Click(d, kLandscape); }), PressIn(kSetupTitle, IDOK),
           In(kPreviewTitle,
              [&](HWND d) {
                  turnPages(d, &landscape);
                  SendMessageA(GetDlgItem(d, kPreviewWindow), WM_KEYDOWN, VK_HOME, 0);
                  SaveWindowScreenshot(d, "ESTIMATOR_PRINT_PREVIEW_SCREENSHOT");
                  Press(d, kBackButton);
              }),
           In(kSetupTitle,
              [&](HWND d) {
                  portrait.landscapeKept = Checked(d, kLandscape) && !Checked(d, kPortrait);
                  SaveWindowScreenshot(d, "ESTIMATOR_PRINT_SETUP_SCREENSHOT");
                  Click(d, kPortrait);
                  Press(d, IDOK);
              }),
           In(kPreviewTitle,
              [&](HWND d) {
                  turnPages(d, &portrait);
                  Press(d, IDCANCEL);
              })});
    EXPECT_TRUE(portrait.landscapeKept);
    for (const Seen* seen : {&landscape, &portrait}) {
        const bool wide = seen == &landscape;
        SCOPED_TRACE(wide ? "landscape" : "portrait");
        EXPECT_TRUE(seen->placed);
        EXPECT_TRUE(seen->focused);
        ASSERT_GE(seen->pages, 3);
        std::vector<int32_t> expected;
        for (int32_t i = 1; i < seen->pages; ++i)
            expected.push_back(i);
        const int32_t last = seen->pages - 1;
        expected.insert(expected.end(), {last, 0, last, last - 1, 0, 1});
        EXPECT_EQ(seen->turned, expected);
        EXPECT_EQ(seen->paper.cx > seen->paper.cy, wide) << seen->paper.cx << "x" << seen->paper.cy;
        EXPECT_GT(seen->zoomed.cx, seen->paper.cx);
    }
    // Wider pages hold fewer rows.
    EXPECT_GT(landscape.pages, portrait.pages);
    EXPECT_TRUE(Boxes.empty());
}

// The printed sheet's height in dots: from the top line of its border to
// the bottom line, the rows of a page a fifth or more of whose dots are black.
int SheetDots(const Pixels& page, int left, int right)
{
    int first = -1, last = -1;
    for (int y = 0; y < page.height; ++y) {
        int black = 0;
        for (int x = left; x < right; ++x)
            black += page.at(x, y) == 0 ? 1 : 0;
        if (black * 5 >= right - left) {
            last = y;
            if (first < 0)
                first = y;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The size the sheet's font prints at, from the printed height of the sheet
// (sheetPixels on the screen) in dots at the page's resolution.
double PrintedPoints(int dots, int32_t sheetPixels, double dotsPerInch)
{
    const double scale = dots / (sheetPixels * dotsPerInch / 96.0);
    return -SheetFont.lfHeight * 72.0 / 96.0 * scale;
}

TEST_F(PrintDialogsTest, AFullScreenOverviewPrintsReadablyInPortrait)
{
    // As a user has it: the frame maximised, descriptions of every length.
    ShowWindow(FrameWindow, SW_MAXIMIZE);
    Pump();
    FreeSchedules();
    Schedule* footings =
        AddSchedule(CategoryFoundation, kStrandSchedule, "Footings Schedule", "cu.yd.(\xB1)", "per cu.yd.");
    AddRow(footings, "8\" Thick Concrete Footing", 12.6f, 118.5, 7059);
    AddRow(footings, "Rebar #4", 420.0f, 0.65, 7059);
    Schedule* walls =
        AddSchedule(CategoryFloor, kFloorCeilingSchedule, "Wall Finish Schedule", "sq.ft.(\xB1)", "per sq.ft.");
    AddRow(walls, "Exterior Siding: Cedar Bevel 1/2\" x 8\" Clear Grade, Stained Two Coats, Back-Primed and "
                  "Nailed With Stainless Ring-Shank Nails",
           1516.4f, 3.25, 7050);
    AddRow(walls, "Interior Paint: Eggshell", 2210.0f, 0.45, 7050);
    Run();
    SetFocus(CurrentWorksheet);
    const GridSheet* sheet = GridSheetOf(OverviewGrid());
    ASSERT_NE(sheet, nullptr);
    // Every row down to the last with a value, under the header row.
    int32_t lastColumn = 0, lastRow = 0;
    GridDataExtent(*sheet, &lastColumn, &lastRow);
    const int32_t header = GridRowHeight(*sheet, kGridHeaderRow);
    int32_t tall = header;
    for (int32_t r = 1; r <= lastRow; ++r)
        tall += GridRowHeight(*sheet, r);

    // The real preview, portrait: letter paper.
    double previewPoints = 0;
    Print({PressIn(kSetupTitle, IDOK), In(kPreviewTitle, [&](HWND d) {
               HWND preview = GetDlgItem(d, kPreviewWindow);
               Pump(100);
               const SIZE paper = PaperSize(preview);
               const Pixels shown = ReadWindow(preview);
               const int left = (shown.width - paper.cx) / 2;
               previewPoints = PrintedPoints(SheetDots(shown, left, left + paper.cx), tall, paper.cy / 11.0);
               SaveWindowScreenshot(d, "ESTIMATOR_PORTRAIT_PREVIEW_SCREENSHOT");
               // Zoomed in on the page's top left, for a person to read.
               const LPARAM corner = MAKELPARAM(left + paper.cx / 8, (shown.height - paper.cy) / 2 + paper.cy / 10);
               SendMessageA(preview, WM_LBUTTONDOWN, MK_LBUTTON, corner);
               SendMessageA(preview, WM_LBUTTONUP, 0, corner);
               SaveWindowScreenshot(d, "ESTIMATOR_PORTRAIT_ZOOMED_SCREENSHOT");
               Press(d, IDCANCEL);
           })});
    EXPECT_GE(previewPoints, 7.8);

    // Printed pages of letter and A4 paper less half-inch margins, at 96
    // dots an inch: every column on the page, the long description cut.
    struct Paper {
        const char* what;
        int32_t width, height;
    };
    for (const Paper& paper : {Paper{"letter", 720, 960}, Paper{"A4", 698, 1026}}) {
        SCOPED_TRACE(paper.what);
        DibCanvas page(paper.width, paper.height, 0xFFFFFF);
        PatBlt(page.dc(), 0, 0, paper.width, paper.height, WHITENESS);
        ASSERT_TRUE(GridDrawPageOf(OverviewGrid(), page.dc(), RECT{0, 0, paper.width, paper.height}, 96, 96, 0));
        Pixels dots;
        dots.width = paper.width;
        dots.height = paper.height;
        for (int32_t y = 0; y < paper.height; ++y)
            for (int32_t x = 0; x < paper.width; ++x)
                dots.values.push_back(page.At(x, y));
        EXPECT_GE(PrintedPoints(SheetDots(dots, 0, paper.width), tall, 96.0), 7.8);
        EXPECT_EQ(GridPageCountOf(OverviewGrid(), paper.width, paper.height, 96, 96), 1);
        // The border closes the sheet inside the page's right edge.
        int32_t border = -1;
        for (int32_t x = paper.width - 1; x >= 0 && border < 0; --x)
            border = page.At(x, header + 5) == 0 ? x : -1;
        EXPECT_GT(border, paper.width / 2);
    }
}

TEST_F(PrintDialogsTest, PrintingThatCannotStartSaysSoOnTheChosenPrinter)
{
    // No printer at all: from the set-up dialog.
    Print({PressIn(kSetupTitle, kPrintButton)});
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], "No printer is installed. Install a printer, then print again.");
    EXPECT_EQ(GridLastPrintErrorOf(CurrentWorksheet), kGridPrintNoPrinter);

    // A printer chosen in Printer Setup is the one tried, from the preview.
    PrinterSetup.hDevNames = PrinterNames("WINSPOOL", "Office Laser", "LPT1:");
    Print({PressIn(kSetupTitle, IDOK), PressIn(kPreviewTitle, IDOK)});
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1], "The worksheet could not be printed on \"Office Laser\".");
    EXPECT_EQ(GridLastPrintErrorOf(CurrentWorksheet), kGridPrintFailed);
}

TEST_F(PrintDialogsTest, APrintedPageShowsTheDialogsChoices)
{
    // Columns of known widths that fit across a page as they are shown:
    // printed at those widths in both orientations.
    HWND overview = OverviewGrid();
    ASSERT_EQ(CurrentWorksheet, overview);
    const int32_t widths[] = {35, 400, 70, 70, 90};
    auto setWidths = [&] {
        for (int32_t c = 1; c <= 5; ++c)
            GridSetColumnWidthPixelsOf(overview, c, widths[c - 1]);
    };
    int32_t numbers = 0;
    GridGetColumnWidthPixelsOf(overview, 0, &numbers);
    const GridSheet* sheet = GridSheetOf(overview);
    const int32_t header = GridRowHeight(*sheet, kGridHeaderRow);
    const int32_t firstRow = GridRowHeight(*sheet, 1);
    // Inside the Unit Cost and Total Cost columns, clear of the header text.
    const int32_t unitCost = 35 + 400 + 3;
    const int32_t totalCost = 35 + 400 + 70 + 70 + 3;
    ASSERT_LE(numbers + 665, 720);

    // At 96 dots an inch one sheet pixel is one dot: letter paper less
    // half-inch margins.
    constexpr uint32_t kHeader = 0xB4B4B4, kGridLine = 0xC0C0C0, kWhite = 0xFFFFFF;
    struct Page {
        const char* what;
        int32_t width, height;
        std::vector<int> clicks;
        bool gridLines, rowNumbers;
    };
    const Page pages[] = {
        {"portrait, everything", 720, 960, {}, true, true},
        {"landscape, everything", 960, 720, {kLandscape}, true, true},
        {"landscape, no grid, no row headers", 960, 720, {kLandscape, 106, 100}, false, false},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.what);
        Run();
        Print({In(kSetupTitle,
                  [&](HWND d) {
                      for (int id : page.clicks)
                          Click(d, id);
                  }),
               PressIn(kSetupTitle, IDCANCEL)});
        setWidths();
        SSSetPrintOptions(overview, &PrintOptions, 0, 0);
        DibCanvas paper(page.width, page.height, kWhite);
        PatBlt(paper.dc(), 0, 0, page.width, page.height, WHITENESS);
        ASSERT_TRUE(GridDrawPageOf(overview, paper.dc(), RECT{0, 0, page.width, page.height}, 96, 96, 0));
        const int32_t left = page.rowNumbers ? numbers : 0;
        EXPECT_EQ(paper.At(left + totalCost, 3), kHeader);
        EXPECT_EQ(paper.At(left + unitCost, 3), kHeader);
        EXPECT_EQ(paper.At(left + unitCost, header + firstRow - 1) == kGridLine, page.gridLines);
        EXPECT_EQ(paper.At(2, header + 3) == kHeader, page.rowNumbers);
        // The header text is drawn: dark dots in the Description header.
        int dark = 0;
        for (int32_t x = left + 35; x < left + 35 + 400; ++x)
            for (int32_t y = 0; y < header; ++y)
                dark += (paper.At(x, y) & 0xFF) < 0x60 ? 1 : 0;
        EXPECT_GT(dark, 20);
    }
}

} // namespace
