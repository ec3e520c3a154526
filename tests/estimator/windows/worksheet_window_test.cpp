// The worksheets in the estimator's real frame under Xvfb: their column
// set-up, a unit cost typed into a sheet, the grids' notices and tips
// answered by the document window, the commands on the sheets and the
// Colors dialog with the system colour picker.
#include "estimator_window_fixture.h"

#include "estimator/assembly/estimate_text.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_control.h"
#include "estimator/windows/colors_dialog.h"
#include "support/desktop_input.h"
#include "support/screenshot.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A cell that holds no number comes back as NaN, which equals nothing, so a comparison with 0.0 or
// any other figure fails instead of passing on a default value.
double Number(HWND grid, int32_t column, int32_t row)
{
    double value = 0.0;
    return GridGetNumberOf(grid, column, row, &value) ? value : std::nan("");
}

std::string Text(HWND grid, int32_t column, int32_t row)
{
    char text[256];
    GridGetTextOf(grid, column, row, text, sizeof text);
    return text;
}

// The width starts at -1, which no expected width equals, so a call that writes nothing shows up
// as a failed comparison.
int32_t Width(HWND grid, int32_t column)
{
    int32_t pixels = -1;
    GridGetColumnWidthPixelsOf(grid, column, &pixels);
    return pixels;
}

// Gives the width in pixels that the text takes in the font of the grid's cell (1, 1). The
// expected column widths are worked out from this, so they follow the font that is really in use
// instead of fixed pixel counts.
int32_t TextWidth(HWND grid, const char* text)
{
    HDC dc = GetDC(grid);
    // A device context has its own current font, so the cell font has to be selected before the
    // text is measured.
    HGDIOBJ old = SelectObject(dc, GridGetCellFontOf(grid, 1, 1));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    // The earlier font goes back before the release, so the grid's font is not left selected in a
    // context that is handed back.
    SelectObject(dc, old);
    ReleaseDC(grid, dc);
    return size.cx;
}

// The frame as the start-up leaves it after a run over a small design.
class WorksheetWindowTest : public EstimatorWindowTest {
protected:
    void SetUp() override
    {
        EstimatorWindowTest::SetUp();
        // A fatal assertion in the base set-up only leaves that function. Without this check the
        // code would go on to fill and run a frame that may not exist.
        if (HasFatalFailure())
            return;
        // The design has to be in the schedule list before the run, because the run lays the
        // sheets out from it.
        BuildSampleEstimate();
        Run();
    }
    // Builds a small fixed design across several categories. The tests count on its figures, names
    // and order, so a row added to the floor schedules moves the row numbers and totals they
    // expect.
    void BuildSampleEstimate()
    {
        // The list starts empty, so only the schedules added below reach the sheets.
        FreeSchedules();
        Schedule* area = AddSchedule(CategoryGeneral, kSquareFootageSchedule, "Construction Square Footage",
                                     "sq.ft.(\xB1)", "per sq.ft.");
        // \xB1 is one byte of the ANSI text. The closing bracket also ends the hex escape; a hex
        // digit straight after it would be read as part of the number.
        AddRow(area, "First Floor Square Footage (\xB1)", 1516.4f, 0.0, 7050);
        AddRow(area, "Second Floor Square Footage (\xB1)", 840.0f, 0.0, 7050);
        Schedule* footings =
            AddSchedule(CategoryFoundation, kStrandSchedule, "Footings Schedule", "cu.yd.(\xB1)", "per cu.yd.");
        AddRow(footings, "8\" Thick Concrete Footing", 12.6f, 118.5, 7059);
        AddRow(footings, "Rebar #4", 420.0f, 0.65, 7059);
        Schedule* floors =
            AddSchedule(CategoryFloor, kFloorCeilingSchedule, "Floor Covering Schedule", "sq.ft.(\xB1)", "per sq.ft.");
        // Despite its name, joists points to the Oak Hardwood Flooring row, not to the floor
        // joists of the framing schedule below. The tests use its unit cost of 6.25 and its name
        // as the expected tip text.
        joists = AddRow(floors, "Oak Hardwood Flooring", 640.0f, 6.25, 7050);
        // The quantity has a fraction on purpose: the sheet counts 488.7 as 488 when it works out
        // the total cost.
        carpet = AddRow(floors, "Carpet (Berber)", 488.7f, 3.1, 7050);
        Schedule* framing =
            AddSchedule(CategoryFloor, kOpeningTrimSchedule, "Floor Framing Schedule", "boards(\xB1)", "per board");
        AddRow(framing, "2x10 Floor Joist 16' Long", 38.0f, 21.4, 7059);
        AddRow(framing, "3/4\" Plywood Subfloor Sheets", 41.0f, 28.75, 7059);
        Schedule* stairs = AddSchedule(CategoryFloor, kStairsSchedule, "Stairs Schedule", "steps(\xB1)", "per step");
        AddRow(stairs, "Straight Staircase 14 Treads", 1.0f, 950.0, 7400);
        Schedule* outlets =
            AddSchedule(CategoryElectrical, kSwitchSchedule, "Electrical Schedule", "count(\xB1)", "each");
        AddRow(outlets, "Duplex Outlet", 24.0f, 4.5, 7500);
        AddRow(outlets, "Ceiling Light", 9.0f, 38.0, 7500);
        Schedule* roof =
            AddSchedule(CategoryRoofing, kRoofingSchedule, "Roof Covering Schedule", "squares(\xB1)", "per square");
        AddRow(roof, "Asphalt Shingles", 23.0f, 96.0, 7300);
        Schedule* plants =
            AddSchedule(CategoryLandscape, kPlantSchedule, "Landscape Plant Schedule", "count(\xB1)", "each");
        AddRow(plants, "Red Maple", 2.0f, 145.0, 3403, 3150);
        AddRow(plants, "Boxwood", 12.0f, 18.0, 3403, 250);
        Schedule* fences = AddSchedule(CategoryLandscape, kFenceSchedule, "Fence Schedule", "ft.(\xB1)", "per ft.");
        AddRow(fences, "Cedar Privacy Fence 6' Tall", 180.0f, 22.0, 7900);
    }
    // The command is carried out before SendMessageA returns; the pump then handles what it left
    // in the queue, such as painting. The tests use 3000 for the overview, 3002 for the floor
    // sheet and 3009 for the totals.
    void Show(int viewCommand)
    {
        SendMessageA(FrameWindow, WM_COMMAND, viewCommand, 0);
        Pump();
    }
    // Enters text as a user would, through key input to the active cell, so locking, the change
    // notice and the move to the next row all take part. GridSetNumberOf would go round these.
    void TypeInto(HWND grid, int32_t column, int32_t row, const std::string& text)
    {
        GridSetActiveCellOf(grid, column, row);
        std::vector<INPUT> keys = TypedKeys(text);
        // Enter ends the edit and is both pressed and released, so the key is not still held down
        // when the next text is typed.
        keys.push_back(KeyInput(VK_RETURN, false));
        keys.push_back(KeyInput(VK_RETURN, true));
        // The windows belong to the test's own thread, so it has to pump messages while the keys
        // are sent or the grid would never receive them.
        SendKeysTo(FrameWindow, grid, keys, [](DWORD ms) { Pump(ms); });
        Pump(60);
    }

    // Both rows belong to the schedule list and are only borrowed here; they must not be used
    // after the list is freed.
    EstimateRow* joists = nullptr;
    EstimateRow* carpet = nullptr;
};

TEST_F(WorksheetWindowTest, SheetsTakeTheirColumnsHeadersAndOptions)
{
    RECT document = {};
    GetClientRect(DocumentWindow, &document);
    const char* headers[] = {"Tool", "Description", "Unit Cost", "Quantity(\xB1)", "Total Cost"};
    for (HWND grid : WorksheetGrids) {
        ASSERT_NE(GridSheetOf(grid), nullptr);
        EXPECT_EQ(GridGetRowCountOf(grid), SheetRowCount);
        EXPECT_EQ(GridGetColumnCountOf(grid), 5);
        // Column 0 holds the row numbers, so column c matches entry c - 1 of the headers.
        for (int32_t c = 1; c <= 5; ++c)
            EXPECT_EQ(Text(grid, c, kGridHeaderRow), headers[c - 1]);
        // The row-number column is as wide as four digits but never under 30 pixels.
        const int32_t rowNumbers = std::max(30, TextWidth(grid, "8888"));
        EXPECT_EQ(Width(grid, 0), rowNumbers);
        EXPECT_EQ(Width(grid, 1), 35);
        // One pixel of slack allows for rounding between a width in characters and one in pixels.
        EXPECT_NEAR(Width(grid, 3), 10 * TextWidth(grid, "0"), 1);
        EXPECT_NEAR(Width(grid, 5), 12 * TextWidth(grid, "0"), 1);
        // Description takes what the other columns leave. With a document 1000 wide, row numbers
        // of 30 and columns of 35, 70, 80 and 84, it is 1000 - 46 - 35 - 70 - 80 - 84 - 16 = 669.
        // All columns together then take 968, which leaves 32 pixels free.
        EXPECT_EQ(Width(grid, 2), document.right - (rowNumbers + 16) - Width(grid, 1) - Width(grid, 3) -
                                      Width(grid, 4) - Width(grid, 5) - 16);
        EXPECT_TRUE(GridGetBoolOptionOf(grid, 0));
        EXPECT_TRUE(GridGetBoolOptionOf(grid, 22));
        int32_t mode = 0;
        SSGetTextTip(grid, &mode, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(mode, 2);
    }
    // The totals sheet: Description and Total Cost only, in its own font.
    const GridSheet* totals = GridSheetOf(TotalsGrid);
    // This has to be a fatal check, since the sheet is dereferenced just below.
    ASSERT_NE(totals, nullptr);
    for (int32_t c : {1, 3, 4})
        EXPECT_TRUE(GridColumnHidden(*totals, c)) << c;
    EXPECT_FALSE(GridColumnHidden(*totals, 5));
    EXPECT_NEAR(Width(TotalsGrid, 5), 15 * TextWidth(TotalsGrid, "0"), 1);
    LOGFONTA font = {};
    GetObjectA(GridGetCellFontOf(TotalsGrid, 2, 2), sizeof font, &font);
    // A negative lfHeight gives the character height in pixels, without the internal leading that
    // a positive value would include.
    EXPECT_EQ(font.lfHeight, -9);
    EXPECT_STREQ(font.lfFaceName, "Arial");

    // Another run and its tool pictures make no new GDI objects.
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // The count was taken after the run in SetUp, so objects made once and kept are already in it.
    // An object left behind by each run would raise it by three.
    for (int i = 0; i < 3; ++i)
        Run();
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    // A tool picture sits in column 1 of an estimate row, 25 pixels high.
    const GridSheet* overview = GridSheetOf(OverviewGrid());
    // A row has separate positions on the overview and on its category sheet, so each sheet is
    // asked with its own row number.
    EXPECT_EQ(GridEffectiveType(*overview, 1, joists->overviewRow).kind, GridCellKind::Picture);
    EXPECT_EQ(GridRowHeight(*overview, joists->overviewRow), 25);
    EXPECT_EQ(GridEffectiveType(*GridSheetOf(CategoryGrid(CategoryFloor)), 1, joists->categoryRow).kind,
              GridCellKind::Picture);
    SaveWindowScreenshot(FrameWindow, "ESTIMATOR_OVERVIEW_SCREENSHOT");
    Show(3009);
    SaveWindowScreenshot(FrameWindow, "ESTIMATOR_TOTALS_SCREENSHOT");
    EXPECT_EQ(Text(TotalsGrid, 2, 1), "FOUNDATION TOTALS");
}

// The frame maximised on the whole screen: each sheet's last column ends
// left of the grid's vertical scroll bar and nothing scrolls sideways.
TEST_F(WorksheetWindowTest, AtFullScreenEverySheetFitsItsWindow)
{
    ShowWindow(FrameWindow, SW_MAXIMIZE);
    Pump();
    // The columns are laid out for the window's width at the time of a run, so another run is
    // needed once the frame has grown.
    Run();
    for (int view = 3000; view <= 3009; ++view) {
        SCOPED_TRACE(view);
        Show(view);
        const GridSheet* sheet = GridSheetOf(CurrentWorksheet);
        ASSERT_NE(sheet, nullptr);
        int32_t across = Width(CurrentWorksheet, 0);
        // Hidden columns add nothing to the width across; column 0 was counted before the loop.
        for (int32_t c = 1; c <= 5; ++c)
            across += GridColumnHidden(*sheet, c) ? 0 : Width(CurrentWorksheet, c);
        RECT client = {};
        GetClientRect(CurrentWorksheet, &client);
        // Shows that the frame really was maximised, as a narrow window would make the fit below
        // mean little. The test therefore needs a screen more than 1800 pixels wide.
        EXPECT_GT(client.right, 1800);
        EXPECT_LE(across, client.right);
        // The totals sheet's hidden columns count in its scroll range.
        SCROLLINFO bar = {sizeof bar, SIF_RANGE | SIF_PAGE};
        GetScrollInfo(CurrentWorksheet, SB_HORZ, &bar);
        if (view != 3009) {
            // A scroll range includes both of its ends, so everything fits once the page is larger
            // than the difference. A range of 0 to 99 has 100 positions and needs a page of 100,
            // which is more than 99.
            EXPECT_GT(static_cast<int>(bar.nPage), bar.nMax - bar.nMin) << "the columns scroll sideways";
        }
    }
}

TEST_F(WorksheetWindowTest, AUnitCostTypedIntoTheFloorSheetUpdatesItsTotals)
{
    Show(3002);
    HWND floor = CategoryGrid(CategoryFloor);
    ASSERT_EQ(CurrentWorksheet, floor);
    // The checks below name rows 4 and 5 directly, so the test stops here if the sample rows have
    // moved.
    ASSERT_EQ(carpet->categoryRow, 4);
    TypeInto(floor, 3, carpet->categoryRow, "4.5");
    EXPECT_DOUBLE_EQ(carpet->unitCost, 4.5);
    // The quantity 488.7 counts as 488, so the total is 488 * 4.5 = 2196 and not 2199.15.
    EXPECT_DOUBLE_EQ(Number(floor, 5, 4), 488 * 4.5);
    // Row 5 is the schedule's total: 4000 for the oak flooring and 2196 for the carpet make 6196.
    EXPECT_DOUBLE_EQ(Number(floor, 5, 5), 640 * 6.25 + 488 * 4.5);
    // Enter moved down to the next row; a locked cell takes nothing.
    int32_t column = 0, row = 0;
    GridGetActiveCellOf(floor, &column, &row);
    EXPECT_EQ(row, 5);
    TypeInto(floor, 2, carpet->categoryRow, "9");
    EXPECT_EQ(Text(floor, 2, 4), "Carpet (Berber)");
    SaveWindowScreenshot(FrameWindow, "ESTIMATOR_FLOOR_SCREENSHOT");
    // The same row shows the new cost on the overview and in the totals.
    Show(3000);
    EXPECT_EQ(Number(OverviewGrid(), 3, carpet->overviewRow), 4.5);
    Show(3009);
    EXPECT_EQ(Text(TotalsGrid, 2, 6), "Floor Covering Schedule Total");
    // The totals sheet must reach the same 6196, although the cost was typed into the floor sheet.
    EXPECT_DOUBLE_EQ(Number(TotalsGrid, 5, 6), 640 * 6.25 + 488 * 4.5);
}

TEST_F(WorksheetWindowTest, TheDocumentWindowAnswersNoticesAndTips)
{
    HWND overview = OverviewGrid();
    const int32_t r = joists->overviewRow;
    // A change of another column changes no row but lays the sheet out again.
    GridSetNumberOf(overview, 3, r, 99.0);
    GridCellNotice notice = {4, r};
    // The notice is a local variable passed by address. That works because SendMessageA returns
    // only after the window has dealt with it; a posted message could arrive too late.
    SendMessageA(DocumentWindow, kGridCellChangedMessage, 100, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(joists->unitCost, 6.25);
    EXPECT_EQ(Number(overview, 3, r), 6.25);
    // While a layout runs, a notice does nothing.
    GridSetNumberOf(overview, 3, r, 99.0);
    notice.column = 3;
    // The flag is set by hand to stand for a layout in progress. It has to be cleared again before
    // the next notice, which is the same one and this time must carry the 99 into the row.
    SheetLayoutBusy = true;
    SendMessageA(DocumentWindow, kGridCellChangedMessage, 100, reinterpret_cast<LPARAM>(&notice));
    SheetLayoutBusy = false;
    EXPECT_EQ(joists->unitCost, 6.25);
    SendMessageA(DocumentWindow, kGridCellChangedMessage, 100, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(joists->unitCost, 99.0);

    // The picture column answers with the row's description just as the Description column does,
    // while the unit cost and the heading row give no tip.
    const struct {
        int32_t column;
        int32_t row;
        int32_t show;
        const char* text;
    } tips[] = {
        {2, r, 1, "Oak Hardwood Flooring"},
        {1, r, 1, "Oak Hardwood Flooring"},
        {3, r, 0, ""},
        {2, 1, 0, ""},  // the heading row
    };
    for (const auto& t : tips) {
        // The buffer starts empty on each pass, so a request without a tip compares equal to ""
        // and cannot show the text of the case before.
        char text[1024] = "";
        GridTipRequest request = {t.column, t.row, 0, 0, 0, 0, 0, sizeof text, text};
        SendMessageA(DocumentWindow, kGridTextTipMessage, 100, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(request.show, t.show) << t.column << "," << t.row;
        EXPECT_STREQ(text, t.text);
        // The answer keeps this at 1 even where no tip is to be shown.
        EXPECT_EQ(request.keep, 1);
    }
}

TEST_F(WorksheetWindowTest, ShowToolsAndResetPricesWorkOnTheSheets)
{
    HWND overview = OverviewGrid();
    const int32_t description = Width(overview, 2);
    SendMessageA(FrameWindow, WM_COMMAND, 4401, 0);  // the flag was set: hides
    for (HWND grid : WorksheetGrids)
        EXPECT_TRUE(GridColumnHidden(*GridSheetOf(grid), 1));
    // Hiding the Tool column leaves its space unused; Description is not widened to fill it.
    EXPECT_EQ(Width(overview, 2), description);
    EXPECT_FALSE(GetMenuState(MainMenu, 4401, MF_BYCOMMAND) & MF_CHECKED);
    // A run shows the column whatever the flag says.
    Run();
    EXPECT_FALSE(GridColumnHidden(*GridSheetOf(overview), 1));
    // After the run the column is visible while the flag is still off. This command turns the flag
    // on, so the column stays and the menu item gets its check mark back.
    SendMessageA(FrameWindow, WM_COMMAND, 4401, 0);
    EXPECT_FALSE(GridColumnHidden(*GridSheetOf(overview), 1));
    EXPECT_TRUE(GetMenuState(MainMenu, 4401, MF_BYCOMMAND) & MF_CHECKED);

    SendMessageA(FrameWindow, WM_COMMAND, 4403, 0);
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        for (const EstimateRow* row = s->firstRow; row; row = row->next) {
            // A cell without a number reads as NaN here, so only a real zero passes.
            EXPECT_EQ(Number(overview, 3, row->overviewRow), 0.0) << row->name;
            EXPECT_EQ(Number(overview, 5, row->overviewRow), 0.0) << row->name;
        }
    }
}

// The picker's red, green and blue fields.
constexpr int kPickerRed = 706, kPickerGreen = 707, kPickerBlue = 708;

// The fields are read as unsigned numbers, and one that is empty or not a number counts as 0
// because no success flag is asked for.
COLORREF PickerColour(HWND picker)
{
    return RGB(GetDlgItemInt(picker, kPickerRed, nullptr, FALSE),
               GetDlgItemInt(picker, kPickerGreen, nullptr, FALSE),
               GetDlgItemInt(picker, kPickerBlue, nullptr, FALSE));
}

// A step that waits for the picker, notes the colour it starts from, sets
// red, green and blue and accepts.
std::function<bool()> PickInPicker(COLORREF wanted, COLORREF* start = nullptr)
{
    // The step answers false until the picker is there and true once it has done its work. It
    // copies the pointer, so the variable behind start must live until the script has ended.
    return [wanted, start] {
        HWND picker = FindDialog("Color");
        if (!picker)
            return false;
        // The starting colour must be read before the fields are overwritten below.
        if (start)
            *start = PickerColour(picker);
        SetDlgItemInt(picker, kPickerRed, GetRValue(wanted), FALSE);
        SetDlgItemInt(picker, kPickerGreen, GetGValue(wanted), FALSE);
        SetDlgItemInt(picker, kPickerBlue, GetBValue(wanted), FALSE);
        Press(picker, IDOK);
        return true;
    };
}

// A step that presses a button of the Colors dialog once no picker is open.
std::function<bool()> PressInColors(int id)
{
    return [id] {
        HWND d = FindDialog("Colors");
        // The Colors dialog stays open behind its picker, so finding it is not enough; the button
        // is pressed only after the picker has gone.
        if (!d || FindDialog("Color"))
            return false;
        Press(d, id);
        return true;
    };
}

// Runs the Colors dialog through the steps; its answer.
INT_PTR RunColorsThrough(std::vector<std::function<bool()>> steps)
{
    // The dialog call returns only when the dialog closes, so the steps have to finish with one
    // that closes it. The answer is 1 after OK and 0 after Cancel.
    return DialogScript::Run({"Color", "Colors"}, std::move(steps), [] { return RunColorsDialog(); });
}

TEST_F(WorksheetWindowTest, ColorsDialogPicksWithTheSystemPicker)
{
    // Row 3 "Schedule Headers": picked once, then the picker opens again
    // from the stored colour, and OK applies the colours.
    COLORREF firstStart = 0, secondStart = 0, swatch = 0;
    const INT_PTR answer = RunColorsThrough({
        PressInColors(12),
        PickInPicker(RGB(10, 120, 30), &firstStart),
        [&] {
            HWND d = FindDialog("Colors");
            if (!d || FindDialog("Color"))
                return false;
            RECT box;
            GetWindowRect(GetDlgItem(d, 12), &box);
            HDC screen = GetDC(nullptr);
            // The pixel comes from the screen and not from the dialog's data, so it proves what
            // was painted. That is why this step waits until the picker no longer covers the
            // dialog.
            swatch = GetPixel(screen, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
            ReleaseDC(nullptr, screen);
            SaveWindowScreenshot(d, "ESTIMATOR_COLORS_SCREENSHOT");
            Press(d, 12);
            return true;
        },
        [&] {
            HWND picker = FindDialog("Color");
            if (!picker)
                return false;
            secondStart = PickerColour(picker);
            Press(picker, IDCANCEL);
            return true;
        },
        PressInColors(IDOK),
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(firstStart, RGB(255, 204, 197));
    // The second picker opens with the stored colour although the swatch already shows the new
    // one: a pick stays within the dialog until OK stores it.
    EXPECT_EQ(secondStart, RGB(255, 204, 197));
    EXPECT_EQ(swatch, RGB(10, 120, 30));
    EXPECT_EQ(SheetColorRgb(SheetColors.CategoryHeaderColor), RGB(10, 120, 30));
    COLORREF back = 0, text = 0;
    // OK must also reach the sheet itself, so the overview's heading cell is read as well as the
    // stored setting.
    GridGetCellColorOf(OverviewGrid(), 2, 1, &back, &text);
    EXPECT_EQ(back, RGB(10, 120, 30));

    // "Reset All" and Cancel leave the sheets as they were.
    EXPECT_EQ(RunColorsThrough({PressInColors(500), PressInColors(IDCANCEL)}), 0);
    EXPECT_EQ(SheetColorRgb(SheetColors.CategoryHeaderColor), RGB(10, 120, 30));
    GridGetCellColorOf(OverviewGrid(), 2, 1, &back, &text);
    EXPECT_EQ(back, RGB(10, 120, 30));
}

// Reads the pixel at the middle of the control. GetWindowRect gives screen coordinates, which is
// why the context is that of the whole screen; another window on top would be read instead.
COLORREF ScreenPixelOf(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    ReleaseDC(nullptr, screen);
    return pixel;
}

// The swatches in the Tab order: the keys reach one and Space or Enter opens
// its picker as a click does; once the picker is closed the keys are back on
// the swatch, which shows the colour picked, and Escape cancels the dialog.
TEST_F(WorksheetWindowTest, ColorsSwatchesOpenThePickerByKeys)
{
    // The focus starts on swatch 10, so the first case needs no Tab. Four Tabs forward reach 12
    // and five back reach 15; the distance follows the Tab order and not the control numbers.
    const struct {
        const char* keys;
        int swatch;
        COLORREF stored;
    } cases[] = {
        {"space", 10, RGB(255, 255, 255)},
        {"Tab Tab Tab Tab Return", 12, RGB(255, 204, 197)},
        {"shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space", 15, RGB(210, 210, 210)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The colour differs from each stored one in the table, so a swatch showing it must have
        // been repainted after the pick.
        const COLORREF picked = RGB(40, 90, 200);
        COLORREF start = 0;
        const INT_PTR answer = RunColorsThrough({
            [&] {
                HWND d = FindDialog("Colors");
                if (!d || FindDialog("Color"))
                    return false;
                StartXKeys(c.keys);
                return true;
            },
            PickInPicker(picked, &start),
            [&] {
                HWND d = FindDialog("Colors");
                // Closing the picker, returning the focus and repainting need not happen at the
                // same moment. The step keeps answering false until all three are done, and only
                // then sends Escape.
                if (!d || FindDialog("Color") || GetFocus() != GetDlgItem(d, c.swatch) ||
                    ScreenPixelOf(GetDlgItem(d, c.swatch)) != picked)
                    return false;
                SaveWindowScreenshot(d, "ESTIMATOR_COLORS_KEYS_SCREENSHOT");
                StartXKeys("Escape");
                return true;
            },
        });
        EXPECT_EQ(answer, 0);
        // Each case starts from the stored colour, which also shows that the picks cancelled
        // before it were not kept.
        EXPECT_EQ(start, c.stored);
    }
    EXPECT_EQ(SheetColorRgb(SheetColors.CellsBackgroundColor), RGB(255, 255, 255));
}

TEST_F(WorksheetWindowTest, ANewBackgroundRecoloursEverySheetButItsRows)
{
    EXPECT_EQ(RunColorsThrough({PressInColors(10), PickInPicker(RGB(250, 250, 200)), PressInColors(IDOK)}), 1);
    const COLORREF paper = RGB(250, 250, 200);
    COLORREF back = 0, text = 0;
    for (HWND grid : WorksheetGrids) {
        // Row 200 is far below the sample's rows, so it shows the colour of the sheet's empty
        // cells.
        GridGetCellColorOf(grid, 2, 200, &back, &text);
        EXPECT_EQ(back, paper);
    }
    GridGetCellColorOf(TotalsGrid, 2, 1, &back, &text);
    EXPECT_EQ(back, paper);
    // The overview shown keeps its heading, unit-cost and total colours.
    HWND overview = OverviewGrid();
    GridGetCellColorOf(overview, 2, 1, &back, &text);
    EXPECT_EQ(back, RGB(255, 204, 197));
    // Two cells of one row are compared: the unit cost keeps its own colour, while the description
    // beside it takes the new background.
    GridGetCellColorOf(overview, 3, joists->overviewRow, &back, &text);
    EXPECT_EQ(back, RGB(224, 255, 224));
    GridGetCellColorOf(overview, 2, joists->overviewRow, &back, &text);
    EXPECT_EQ(back, paper);
}

TEST_F(WorksheetWindowTest, ThePreviewShowsTheOverviewsPages)
{
    HWND preview = CreateWindowExA(0, kGridPreviewClassName, "", WS_POPUP | WS_VISIBLE | WS_BORDER, 60, 40,
                                   560, 700, FrameWindow, nullptr, ProgramInstance, nullptr);
    ASSERT_NE(preview, nullptr);
    // The print options are put on the grid before the preview is tied to it, so the pages are
    // made up with them.
    SSSetPrintOptions(OverviewGrid(), &PrintOptions, 0, 0);
    SpvSethWndSpread(preview, OverviewGrid());
    SpvSetAllowUserZoom(preview, 1);
    SpvSetPageViewType(preview, 0);
    Pump();
    // The page check is not fatal, so a failure still reaches DestroyWindow and leaves no preview
    // open over the frame.
    EXPECT_GE(SpvGetPageCount(preview), 1);
    SaveWindowScreenshot(preview, "ESTIMATOR_PREVIEW_SCREENSHOT");
    DestroyWindow(preview);
}

} // namespace
