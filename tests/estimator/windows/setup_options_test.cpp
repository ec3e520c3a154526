// The Setup Options dialog from the program's template, run modal as the
// commands run it, answered by clicks and typing from inside its own loop.
#include "estimator/estimate_fixture.h"

#include <windows.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/app_globals.h"
#include "base/measure_format.h"
#include "base/program_handles.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"
#include "estimator/windows/estimator_ids.h"
#include "estimator/windows/setup_options.h"
#include "support/estimator_exchange.h"
#include "support/house_design.h"
#include "support/screenshot.h"
#include "support/tool_windows.h"

namespace {

// What the dialog edits, as one record to set and compare.
struct StoredOptions {
    // In the order of kExclusions: 0 shows the first button of the pair checked, 1 the second.
    uint8_t exclusions[6];
    uint8_t squares;
    // Twelve times the square feet the dialog shows, so 1200 appears as 100.00.
    float area;
    // In inches and indexed by board kind, whatever unit system the dialog shows them in.
    float lengths[BoardKindCount];
};

// Pointers to the live globals, so that Stored and Store can loop over them. An entry added or
// moved here needs the same change in kPairs, since the tests use one index for both.
uint8_t* const kExclusions[6] = {&ExcludeOpeningsFromDryWall,   &ExcludeOpeningsFromWallMaterial,
                                 &ExcludeBaseTrimFromWallMaterial, &ExcludeOpeningsFromInsulation,
                                 &ExcludeFloorCutouts,           &ExcludeDeckCutouts};
// The first button of each pair, in the order of kExclusions.
const int kPairs[6] = {IDC_DRY_WALL_OPENINGS,   IDC_WALL_OPENINGS, IDC_WALL_BASE_TRIM,
                       IDC_INSULATION_OPENINGS, IDC_FLOOR_CUTOUTS, IDC_DECK_CUTOUTS};
// The length edits by board kind.
int LengthItem(int kind)
{
    // Deck flooring is the default, so a board kind added without its own case would silently use
    // the deck flooring edit.
    switch (kind) {
    case BoardRoofRafters: return IDC_LENGTH_ROOF_RAFTERS;
    case BoardJoists: return IDC_LENGTH_JOISTS;
    case BoardScrap: return IDC_LENGTH_SCRAP;
    case BoardGableStuds: return IDC_LENGTH_GABLE_STUDS;
    default: return IDC_LENGTH_DECK_FLOORING;
    }
}

// Takes a copy of the globals, so a later change by the dialog does not reach the record returned.
StoredOptions Stored()
{
    StoredOptions s = {};
    for (int i = 0; i < 6; ++i)
        s.exclusions[i] = *kExclusions[i];
    s.squares = CalculateRoofingSquares;
    s.area = AreaPerRoofingSquare;
    for (int k = 0; k < BoardKindCount; ++k)
        s.lengths[k] = BoardPurchasingLengths[k];
    return s;
}

// Writes the globals directly, without the dialog's reading, rounding or refusals, so a test can
// start from values that could not be typed.
void Store(const StoredOptions& s)
{
    for (int i = 0; i < 6; ++i)
        *kExclusions[i] = s.exclusions[i];
    CalculateRoofingSquares = s.squares;
    AreaPerRoofingSquare = s.area;
    for (int k = 0; k < BoardKindCount; ++k)
        BoardPurchasingLengths[k] = s.lengths[k];
}

// First button of each pair, squares on at 1200 / 12 = 100 sq.ft., and 8 ft boards of every kind.
const StoredOptions kStartValues = {{0, 0, 0, 0, 0, 0}, 1, 1200.0f, {96.0f, 96.0f, 96.0f, 96.0f, 96.0f}};

// Areas and lengths are compared with a small tolerance, enough for converted values; a test that
// needs the very same float compares the globals itself. The text in why tells apart several calls
// within one test.
void ExpectStored(const StoredOptions& expected, const char* why)
{
    const StoredOptions got = Stored();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got.exclusions[i], expected.exclusions[i]) << why << ": pair " << kPairs[i];
    EXPECT_EQ(got.squares, expected.squares) << why;
    EXPECT_NEAR(got.area, expected.area, 1e-3f) << why;
    for (int k = 0; k < BoardKindCount; ++k)
        EXPECT_NEAR(got.lengths[k], expected.lengths[k], 1e-5f) << why << ": board kind " << k;
}

// Callback of EnumThreadWindows: TRUE goes on to the next window, FALSE stops at the match. The
// handle behind out stays null if nothing matches, which RunScript takes as "not yet".
BOOL CALLBACK NoteOptionsDialog(HWND w, LPARAM out)
{
    char title[64] = {};
    char type[16] = {};
    GetWindowTextA(w, title, sizeof title);
    GetClassNameA(w, type, sizeof type);
    // #32770 is the window class of standard dialogs. A window still hidden is passed over, so a
    // script starts only once the dialog is on the screen.
    if (std::strcmp(title, "Setup Options") || std::strcmp(type, "#32770") || !IsWindowVisible(w))
        return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

// What a case does in the shown dialog; it ends the dialog itself.
std::function<void(HWND)> Script;
// Lets Run tell a dialog that was answered by the script from one that returned without ever being
// shown.
bool ScriptRan = false;

// Timer procedure, dispatched by the modal dialog's own message loop on the same thread. A tick
// that finds no dialog leaves the timer running, so the search repeats at the next one.
void CALLBACK RunScript(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteOptionsDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    // Stopped before the script starts: a tick dispatched while the script is at work would run it
    // a second time.
    KillTimer(nullptr, timer);
    ScriptRan = true;
    Script(dialog);
}

// Sent rather than posted, so the dialog has dealt with the click by the time this returns and its
// state can be checked at once.
void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// Empties the edit and types the text into it as keys would.
void Type(HWND dialog, int id, const char* text)
{
    HWND field = GetDlgItem(dialog, id);
    // 0 to -1 selects the whole text, which the backspace then deletes in one stroke.
    SendMessageA(field, EM_SETSEL, 0, -1);
    SendMessageA(field, WM_CHAR, VK_BACK, 0);
    // The cast through uint8_t keeps a character above 127 from being sign-extended into a huge
    // WPARAM.
    for (const char* c = text; *c; ++c)
        SendMessageA(field, WM_CHAR, WPARAM(uint8_t(*c)), 0);
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// The whole text of the edit selected.
bool AllSelected(HWND dialog, int id)
{
    DWORD start = 0, end = 0;
    SendMessageA(GetDlgItem(dialog, id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // An empty edit would report 0 to 0 and match its size of 0; the last condition makes it count
    // as not selected.
    return start == 0 && end == DialogItemText(dialog, id).size() && end > 0;
}

// Goes through the program's formatter under the unit system and format set at the time of the
// call, so call Metric first.
std::string ShownLength(float inches)
{
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}

// Gives each test the start values and a dialog it can answer. A test sets the units and the
// stored options first, then calls Run with a script that must itself end the dialog, and lastly
// compares the globals with what it expects.
class SetupOptionsDialogTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        // Both handles name the test executable, so the module handle used for resources is the
        // one the tests run from.
        ProgramInstance = GetModuleHandleA(nullptr);
        ResourceInstance = ProgramInstance;
        // Lengths are formatted and snapped by the estimate's settings for these tests; TearDown
        // clears both hooks again.
        LengthFormatSource = EstimateLengthFormatCodes;
        LengthFractionSnap = SnapToDocumentFraction;
        // Has to come before the start values are stored, or TearDown would put those back instead
        // of what was there before the test.
        saved_ = Stored();
        Store(kStartValues);
        StartupOptionsDialog = false;
    }
    void TearDown() override
    {
        Store(saved_);
        StartupOptionsDialog = false;
        LengthFormatSource = nullptr;
        LengthFractionSnap = nullptr;
        EstimateTest::TearDown();
    }
    // Switches only the unit system. The imperial and metric format words are separate settings
    // and keep their values.
    void Metric(bool on) { SetSettingsShort(document->settings, kUnitSystemAt, on ? kUnitMetric : kUnitImperial); }

    // Runs the dialog with the script; the answer the dialog ended with.
    INT_PTR Run(std::function<void(HWND)> script)
    {
        // Script and timer are set up before the dialog opens, because RunSetupOptionsDialog does
        // not return until the dialog has ended.
        Script = std::move(script);
        ScriptRan = false;
        // Without a window the timer id passed in is ignored and the system picks one. RunScript
        // gets that id as an argument and uses it to stop the timer.
        SetTimer(nullptr, 0, 20, RunScript);
        const INT_PTR answer = RunSetupOptionsDialog();
        EXPECT_TRUE(ScriptRan);
        return answer;
    }

    // The options as they were before the test, put back by TearDown.
    StoredOptions saved_ = {};
};

// Each case opens the dialog on its stored options, compares every field shown, and leaves by the
// second button, which must change nothing.
TEST_F(SetupOptionsDialogTest, ShownOptionsByUnitSystem)
{
    struct Case {
        bool metric;
        bool startup;
        StoredOptions start;
        const char* area;
        const char* unit;
        // The caption of the IDCANCEL button, "Exit" when the dialog is shown at start-up and
        // "Cancel" otherwise.
        const char* button2;
        // Null in the cases that repeat a layout already captured.
        const char* screenshot;
    } cases[] = {
        {false, false, kStartValues, "100.00", "sq.ft. per Square", "Cancel", "SETUP_OPTIONS_SCREENSHOT"},
        // 100 square feet shown in square metres.
        {true, true, kStartValues, "9.29", "sq.m. per Square", "Exit", "SETUP_OPTIONS_METRIC_SCREENSHOT"},
        {false, true, {{1, 0, 1, 0, 1, 0}, 0, 1116.0f, {120.0f, 144.0f, 168.0f, 192.0f, 216.0f}}, "93.00",
         "sq.ft. per Square", "Exit", nullptr},
        {true, false, {{0, 1, 0, 1, 0, 1}, 1, 12.0f * SquareMetresToSquareFeet(10.0f), {39.37f, 96, 96, 96, 96}},
         "10.00", "sq.m. per Square", "Cancel", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Metric(c.metric);
        // Set before Run, since the dialog's captions are compared as soon as it is shown.
        StartupOptionsDialog = c.startup;
        Store(c.start);
        const INT_PTR answer = Run([&](HWND dialog) {
            EXPECT_EQ(DialogItemText(dialog, IDC_SQUARE_AREA), c.area);
            EXPECT_EQ(DialogItemText(dialog, IDC_SQUARE_AREA_UNIT), c.unit);
            EXPECT_EQ(DialogItemText(dialog, IDCANCEL), c.button2);
            for (int i = 0; i < 6; ++i) {
                // The second button's id is the first one's plus 1, so the ids of a pair have to
                // stay consecutive.
                EXPECT_EQ(Checked(dialog, kPairs[i]), c.start.exclusions[i] == 0) << kPairs[i];
                EXPECT_EQ(Checked(dialog, kPairs[i] + 1), c.start.exclusions[i] == 1) << kPairs[i];
            }
            EXPECT_EQ(Checked(dialog, IDC_SQUARES_ON), c.start.squares == 1);
            EXPECT_EQ(Checked(dialog, IDC_SQUARES_OFF), c.start.squares == 0);
            // The size of a square and its unit are greyed while squares are off, as in the third
            // case.
            EXPECT_EQ(Enabled(dialog, IDC_SQUARE_AREA), c.start.squares == 1);
            EXPECT_EQ(Enabled(dialog, IDC_SQUARE_AREA_UNIT), c.start.squares == 1);
            // Expected in every case, including the third, where the edit is disabled.
            EXPECT_TRUE(AllSelected(dialog, IDC_SQUARE_AREA));
            for (int k = 0; k < BoardKindCount; ++k)
                EXPECT_EQ(DialogItemText(dialog, LengthItem(k)), ShownLength(c.start.lengths[k])) << k;
            // Centred on the screen.
            RECT box = {};
            GetWindowRect(dialog, &box);
            // The midpoints are whole-number halves, so an odd width or height may put them one
            // pixel off.
            EXPECT_NEAR((box.left + box.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
            EXPECT_NEAR((box.top + box.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
            if (c.screenshot)
                SaveWindowScreenshot(dialog, c.screenshot);
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(answer, 0);
        ExpectStored(c.start, "button 2 stores nothing");
    }
}

// Reading the shown text back would lose digits: 9.29 sq.m. is about 99.997 sq.ft., which stores
// 1199.96 instead of 1200, and a 12.3456 inch rafter shown as 0.3136 m comes back as about
// 12.3465.
TEST_F(SetupOptionsDialogTest, OkStoresWhatTheDialogShows)
{
    // OK without a change gives every value back exactly, in either unit
    // system.
    // Fields left as shown keep the values they were shown from, though
    // 9.29 sq.m., 2438.4 mm and 2.4384 m read back would not give them.
    const StoredOptions oddLengths = {{0, 0, 0, 0, 0, 0}, 1, 1111.1f, {95.99f, 12.3456f, 33.3f, 96, 96}};
    // The rafters are the second length: 24.5 inches, shown as 2'-0.5" with feet on.
    const StoredOptions mixed = {{1, 1, 0, 0, 1, 1}, 0, 999.0f, {12.0f, 24.5f, 36.0f, 48.0f, 60.0f}};
    struct Case {
        bool metric;
        int16_t format;  // the imperial or metric flag word
        StoredOptions start;
        const char* shownRafters;
        StoredOptions stored;
    } cases[] = {
        {false, 0, kStartValues, "96\"", kStartValues},
        {false, kImperialShowFeet, kStartValues, "8'-0\"", kStartValues},
        {false, kImperialShowFeet, mixed, "2'-0.5\"", mixed},
        {true, 0, kStartValues, "2438.4 mm", kStartValues},
        {true, 1, kStartValues, "2.4384 m", kStartValues},
        {true, 1, oddLengths, "0.3136 m", oddLengths},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownRafters);
        Metric(c.metric);
        // The word goes to the settings field of the unit system in use, and before Run, so that
        // the dialog's texts are formatted with it.
        SetSettingsShort(document->settings, c.metric ? kMetricFormatAt : kImperialFormatAt, c.format);
        Store(c.start);
        EXPECT_EQ(Run([&](HWND dialog) {
                      EXPECT_EQ(DialogItemText(dialog, IDC_LENGTH_ROOF_RAFTERS), c.shownRafters);
                      Click(dialog, IDOK);
                  }),
                  1);
        ExpectStored(c.stored, "OK");
        // Repeated without the tolerance of ExpectStored, which would let through a length that
        // had drifted in its last digits.
        EXPECT_EQ(AreaPerRoofingSquare, c.stored.area) << "exactly";
        for (int k = 0; k < BoardKindCount; ++k)
            EXPECT_EQ(BoardPurchasingLengths[k], c.stored.lengths[k]) << "exactly, board kind " << k;
    }
}

TEST_F(SetupOptionsDialogTest, PairClicksCheckOneButtonOfThePair)
{
    // Every second button, then the first of the dry wall pair again.
    const INT_PTR answer = Run([](HWND dialog) {
        // Starting from all first buttons checked, each click must move the check within its own
        // pair.
        for (const int first : kPairs) {
            Click(dialog, first + 1);
            EXPECT_FALSE(Checked(dialog, first)) << first;
            EXPECT_TRUE(Checked(dialog, first + 1)) << first;
        }
        // Back to the first button, so this pair is tested in both directions and ends where it
        // started.
        Click(dialog, IDC_DRY_WALL_OPENINGS);
        EXPECT_TRUE(Checked(dialog, IDC_DRY_WALL_OPENINGS));
        EXPECT_FALSE(Checked(dialog, IDC_DRY_WALL_OPENINGS + 1));
        // A click on a checked button keeps it checked.
        Click(dialog, IDC_DECK_CUTOUTS + 1);
        EXPECT_TRUE(Checked(dialog, IDC_DECK_CUTOUTS + 1));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    StoredOptions expected = kStartValues;
    // From 1, because the dry wall pair at index 0 was clicked back and stores 0.
    for (int i = 1; i < 6; ++i)
        expected.exclusions[i] = 1;
    ExpectStored(expected, "OK after the clicks");
}

// Sizes are stored as twelve times the square feet: 120 gives 1440, 92.9 gives 1114.8, and 10
// sq.m., about 107.64 sq.ft., gives about 1291.7.
TEST_F(SetupOptionsDialogTest, RoofingSquaresOnAndOff)
{
    struct Case {
        const char* name;
        uint8_t startSquares;
        bool metric;
        // The button to click before typing; 0 clicks none and leaves the squares as stored.
        int clicked;
        const char* typed;
        uint8_t squares;
        float area;
    } cases[] = {
        // Off: the size is neither read nor stored, whatever the edit holds.
        {"off, text in the edit", 1, false, IDC_SQUARES_OFF, "abc", 0, 1500.0f},
        {"off, a size in the edit", 1, true, IDC_SQUARES_OFF, "20", 0, 1500.0f},
        {"on again, 120 sq.ft.", 0, false, IDC_SQUARES_ON, "120", 1, 1440.0f},
        {"on again, 10 sq.m.", 0, true, IDC_SQUARES_ON, "10", 1, 12.0f * SquareMetresToSquareFeet(10.0f)},
        {"on, 92.9 sq.ft.", 1, false, 0, "92.9", 1, 1114.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Metric(c.metric);
        StoredOptions start = kStartValues;
        start.squares = c.startSquares;
        // Neither the usual 1200 nor the result of any typed size, so an area left alone can be
        // told from one written again.
        start.area = 1500.0f;
        Store(start);
        const INT_PTR answer = Run([&](HWND dialog) {
            if (c.clicked) {
                Click(dialog, c.clicked);
                const bool on = c.clicked == IDC_SQUARES_ON;
                EXPECT_EQ(Checked(dialog, IDC_SQUARES_ON), on);
                EXPECT_EQ(Checked(dialog, IDC_SQUARES_OFF), !on);
                EXPECT_EQ(Enabled(dialog, IDC_SQUARE_AREA), on);
                EXPECT_EQ(Enabled(dialog, IDC_SQUARE_AREA_UNIT), on);
            }
            // The characters are sent straight to the edit, so this also runs after the click that
            // disabled it; OK must then succeed even with "abc" as the text.
            Type(dialog, IDC_SQUARE_AREA, c.typed);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(CalculateRoofingSquares, c.squares);
        EXPECT_NEAR(AreaPerRoofingSquare, c.area, 1e-3f);
    }
}

// Covers zero, a negative size, text, an empty edit, "nan", which a number parser may accept, and
// 1e39, which is beyond the largest float of about 3.4e38. Each must keep the dialog open on OK.
TEST_F(SetupOptionsDialogTest, RefusedSizeOfASquareStoresNothing)
{
    for (const bool metric : {false, true}) {
        for (const char* typed : {"0", "-5", "abc", "", "nan", "1e39"}) {
            SCOPED_TRACE(std::string(metric ? "metric " : "imperial ") + typed);
            Metric(metric);
            Store(kStartValues);
            bool open = false;
            const INT_PTR answer = Run([&](HWND dialog) {
                // Valid changes to other fields, made before the bad size. They would show in the
                // globals if OK stored some fields before it refused.
                Click(dialog, IDC_DRY_WALL_OPENINGS + 1);
                Click(dialog, IDC_SQUARES_ON);
                Type(dialog, IDC_LENGTH_JOISTS, "10'");
                Type(dialog, IDC_SQUARE_AREA, typed);
                Click(dialog, IDOK);
                // Read between OK and Cancel, since only here does it show that OK did not close
                // the dialog.
                open = IsWindowVisible(dialog) != FALSE;
                // The stored size is back, selected, in the focused edit.
                EXPECT_EQ(DialogItemText(dialog, IDC_SQUARE_AREA), metric ? "9.29" : "100.00");
                EXPECT_TRUE(AllSelected(dialog, IDC_SQUARE_AREA));
                EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SQUARE_AREA));
                // Checked while the dialog is still open, then again after Cancel, so neither step
                // may store the joists' 10' or the changed pair.
                ExpectStored(kStartValues, "refused");
                Click(dialog, IDCANCEL);
            });
            EXPECT_TRUE(open) << "the dialog stays open";
            EXPECT_EQ(answer, 0);
            ExpectStored(kStartValues, "then cancelled");
        }
    }
}

TEST_F(SetupOptionsDialogTest, TypedBoardLengths)
{
    struct Case {
        bool metric;
        const char* typed;
        float stored;
    } cases[] = {
        {false, "10'", 120.0f},
        {false, "8' 6 1/2", 102.5f},
        {false, "30", 30.0f},
        // Snapped to the design's sixteenths, not the photo editor's quarters.
        {false, "100.3", 100.3125f},
        {false, "-1", 96.0f},
        {false, "0", 96.0f},
        {false, "", 96.0f},
        {true, "3000", 3000.0f * 0.03937f},
        {true, "2.5 m", 98.425f},
        {true, "250 cm", 98.425f},
        {true, "-1", 96.0f},
        {true, "0", 96.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Metric(c.metric);
        for (int kind = 0; kind < BoardKindCount; ++kind) {
            Store(kStartValues);
            // Differs from 96, so the cases with a negative, zero or empty text prove that the
            // length becomes 96 and does not just keep its stored value.
            BoardPurchasingLengths[kind] = 50.0f;
            EXPECT_EQ(Run([&](HWND dialog) {
                          Type(dialog, LengthItem(kind), c.typed);
                          Click(dialog, IDOK);
                      }),
                      1);
            EXPECT_NEAR(BoardPurchasingLengths[kind], c.stored, 1e-3f) << "board kind " << kind;
        }
    }
    // With the design's quarters.
    Metric(false);
    // Now 100.3 x 4 = 401.2 goes to 401, and 401 / 4 = 100.25.
    SetSettingsShort(document->settings, kImperialFormatAt, kImperialQuarters);
    Store(kStartValues);
    Run([](HWND dialog) {
        Type(dialog, IDC_LENGTH_SCRAP, "100.3");
        Click(dialog, IDOK);
    });
    EXPECT_FLOAT_EQ(BoardPurchasingLengths[BoardScrap], 100.25f);
}

// Calls RunSetupOptionsDialog directly, not through Run, which sets a timer and expects its script
// to have run. No script waits here, so a dialog that did open would stay open and hold up the
// test.
TEST_F(SetupOptionsDialogTest, NothingToEditWithoutAnEstimate)
{
    // Neither an estimate without settings nor no estimate shows a dialog
    // that could not be answered.
    FreeEstimateSettings(document->settings);
    // Cleared after the free so that neither the dialog nor the freeing of the document below
    // meets the old pointer.
    document->settings = nullptr;
    EXPECT_EQ(RunSetupOptionsDialog(), 0);
    FreeEstimateDocument(document);
    document = nullptr;
    CurrentEstimate = nullptr;
    EXPECT_EQ(RunSetupOptionsDialog(), 0);
    // The dialog procedure is also tried by itself, with no window and no estimate to fill the
    // fields from.
    EXPECT_EQ(SetupOptionsProc(nullptr, WM_INITDIALOG, 0, 0), FALSE);
    ExpectStored(kStartValues, "no estimate");
}

// The rows of a schedule whose names begin with the text.
std::vector<const EstimateRow*> RowsNamed(int16_t schedule, const std::string& start)
{
    // The pointers lead into the schedule's own rows, so use them before the schedules are freed
    // or built again.
    std::vector<const EstimateRow*> rows;
    const Schedule* s = FindSchedule(schedule);
    // A schedule that is not found gives an empty list, so callers check the count before taking
    // the first row.
    for (const EstimateRow* r = s ? s->firstRow : nullptr; r; r = r->next) {
        // Searching backwards from position 0 can match only at the start of the name.
        if (std::string(r->name).rfind(start, 0) == 0)
            rows.push_back(r);
    }
    return rows;
}

// The host's house, estimated after each OK: the roof's covering and its
// rafters follow what the dialog stored.
TEST_F(SetupOptionsDialogTest, TheHouseEstimateFollowsTheDialog)
{
    // Counts are rounded up: 223.6 sq.ft. makes 3 squares of 100 or 5 of 50, and 224 sq.ft. with
    // squares off.
    ASSERT_TRUE(Read(EstimatorHouseDesign(1, 14100)));
    // The gable roof is 20 ft long and 10 ft wide at pitch 6: two slopes of
    // 20 x sqrt(5^2 + 2.5^2) = 223.6 sq.ft.
    struct Case {
        const char* name;
        std::function<void(HWND)> choose;
        const char* covering;
        float quantity;
        const char* rafterLength;
    } cases[] = {
        {"OK as shown", [](HWND) {}, "Gable Roof Section, Square Count (", 3, "Length:96.00\""},
        {"squares off", [](HWND d) { Click(d, IDC_SQUARES_OFF); }, "Gable Roof Section (", 224, "Length:96.00\""},
        {"50 sq.ft. a square", [](HWND d) { Type(d, IDC_SQUARE_AREA, "50"); }, "Gable Roof Section, Square Count (",
         5, "Length:96.00\""},
        {"16 ft rafters", [](HWND d) { Type(d, IDC_LENGTH_ROOF_RAFTERS, "192"); },
         "Gable Roof Section, Square Count (", 3, "Length:192.00\""},
    };
    // Rafter count of the first case, with 0 meaning not yet set. That case must therefore stay
    // first and use 96 inch boards, as the later ones are compared with it.
    float rafters96 = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same options, so what an earlier one chose does not carry
        // over.
        Store(kStartValues);
        EXPECT_EQ(Run([&](HWND dialog) {
                      c.choose(dialog);
                      Click(dialog, IDOK);
                  }),
                  1);
        // The estimate is built after the dialog has closed, from the options OK has just stored.
        BuildScheduleList();
        BuildEstimate();
        const auto covering = RowsNamed(kRoofingSchedule, "Gable Roof Section");
        ASSERT_EQ(covering.size(), 1u);
        // The shared prefix found the row; this tells a count of squares from a plain area, whose
        // name goes on with "(" at once.
        EXPECT_EQ(std::string(covering[0]->name).rfind(c.covering, 0), 0u) << covering[0]->name;
        EXPECT_EQ(covering[0]->quantity, c.quantity);
        const auto rafters = RowsNamed(kRafterSchedule, "Roof Rafters");
        ASSERT_EQ(rafters.size(), 1u);
        EXPECT_NE(std::string(rafters[0]->name).find(c.rafterLength), std::string::npos) << rafters[0]->name;
        if (!rafters96)
            rafters96 = rafters[0]->quantity;
        else if (std::strstr(c.rafterLength, "192"))
            EXPECT_LT(rafters[0]->quantity, rafters96) << "longer boards, fewer of them";
        else
            EXPECT_EQ(rafters[0]->quantity, rafters96);
    }
}

// A 30 x 24 ft hip roof at 9:12 alone on the first floor (the file's
// scale: 1.5 drawing units an inch): 2 x sqrt(12^2 + 9^2) x 30 = 900 sq.ft.,
// 9 squares of 100 sq.ft.
std::string HipRoofDesign()
{
    // The bytes are appended in the order the reader takes them: header, settings, the newer
    // blocks, then the floors, with the roof right after the first one. Moving a call changes what
    // every later byte is read as.
    ExchangeBytes b;
    AppendEstimatorHeader(b, 3, 14100);
    AppendEstimatorSettings(b, 14100);
    AppendEmptyNewerBlocks(b, 14100);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    EstimatorElement roof;
    roof.kind = 14;
    roof.material = 1;  // hip
    roof.penWidth = 9.0f;
    roof.flags = 0x4;   // wood trusses
    roof.framing[FramingOnFile::kRafterDepth] = 10.0f;
    roof.framing[FramingOnFile::kRafterSpacing] = 16.0f;
    roof.framing[FramingOnFile::kTrussSpacing] = 24.0f;
    // 540 / 1.5 = 360 inches or 30 ft, and 432 / 1.5 = 288 inches or 24 ft. Half of 24 is the 12
    // ft run of each slope.
    const float corners[4][2] = {{0, 0}, {540, 0}, {540, 432}, {0, 432}};
    for (const auto& c : corners) {
        EstimatorPoint p;
        p.position[0] = c[0];
        p.position[2] = c[1];
        roof.points.push_back(p);
    }
    b.i16(300);
    AppendElementStart(b, 14100, roof);
    b.i32(0);  // no roof pieces
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

// Every row of the estimate: schedule, name, quantity, unit cost.
std::vector<std::string> EstimateRows()
{
    // Starts from no schedules, so rows of an earlier run cannot mix in. Row pointers taken from
    // RowsNamed before this call must not be used after it.
    FreeSchedules();
    BuildScheduleList();
    BuildEstimate();
    std::vector<std::string> rows;
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        for (const EstimateRow* r = s->firstRow; r; r = r->next) {
            char line[kRowNameSize + 96];
            // The text fixes how closely two runs are compared: six significant digits for the
            // quantity and two decimals for the unit cost.
            std::snprintf(line, sizeof line, "%d %s | %g | %.2f", s->code, r->name, static_cast<double>(r->quantity),
                          r->unitCost);
            rows.push_back(line);
        }
    }
    return rows;
}

// OK without a change gives the rows of a run that never showed the dialog;
// a changed field still counts.
TEST_F(SetupOptionsDialogTest, OkWithoutAChangeKeepsTheRoofingSquares)
{
    // The metric round is the sensitive one. A square read back from 9.29 sq.m. would be about
    // 99.997 sq.ft., and 900 / 99.997 is just over 9, which rounds up to 10 squares.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        ASSERT_TRUE(Read(HipRoofDesign()));
        Metric(metric);
        Store(kStartValues);
        // Taken before the dialog is first opened, as the rows that OK without a change must
        // reproduce.
        const std::vector<std::string> unseen = EstimateRows();
        const auto covering = RowsNamed(kRoofingSchedule, "Hip Roof Section, Square Count");
        ASSERT_EQ(covering.size(), 1u);
        EXPECT_EQ(covering[0]->quantity, 9.0f);
        EXPECT_EQ(Run([](HWND dialog) { Click(dialog, IDOK); }), 1);
        EXPECT_EQ(EstimateRows(), unseen);
        // 8 sq.m. (86.1 sq.ft.) a square: 900 / 86.1 = 10.5, 11 squares;
        // 90 sq.ft.: 10.
        EXPECT_EQ(Run([&](HWND dialog) {
                      Type(dialog, IDC_SQUARE_AREA, metric ? "8" : "90");
                      Click(dialog, IDOK);
                  }),
                  1);
        // Called to rebuild the schedules with the new size; the list returned is not needed.
        EstimateRows();
        const auto changed = RowsNamed(kRoofingSchedule, "Hip Roof Section, Square Count");
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0]->quantity, metric ? 11.0f : 10.0f);
    }
}

// Run once more with a German user locale (see tests/CMakeLists.txt).
TEST(CommaLocale, SizeOfASquareKeepsThePoint)
{
    // An ordinary run skips the test, as its locale would not show whether the decimal point is
    // kept.
    if (!std::getenv("QUARL_COMMA_LOCALE"))
        GTEST_SKIP() << "only in the comma-locale run";
    // Stops if the comma locale is not in force, since the rest would then pass without testing
    // anything.
    ASSERT_EQ(LocaleDecimalSeparator(), ',');
    bool noFloor = false;
    // There is no fixture here, so the test makes its own estimate, arms the timer itself and at
    // the end restores the area and frees the document.
    CurrentEstimate = NewEstimateDocument(&noFloor);
    ASSERT_NE(CurrentEstimate, nullptr);
    ResourceInstance = GetModuleHandleA(nullptr);
    const float saved = AreaPerRoofingSquare;
    AreaPerRoofingSquare = 1200.0f;
    Script = [](HWND dialog) {
        EXPECT_EQ(DialogItemText(dialog, IDC_SQUARE_AREA), "100.00");
        // 92.9 x 12 = 1114.8. A parser that expected a comma would stop at the point and read 92,
        // giving 1104.
        Type(dialog, IDC_SQUARE_AREA, "92.90");
        Click(dialog, IDOK);
    };
    SetTimer(nullptr, 0, 20, RunScript);
    EXPECT_EQ(RunSetupOptionsDialog(), 1);
    EXPECT_NEAR(AreaPerRoofingSquare, 1114.8f, 1e-3f);
    AreaPerRoofingSquare = saved;
    FreeEstimateDocument(CurrentEstimate);
    CurrentEstimate = nullptr;
}

} // namespace
