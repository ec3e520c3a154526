// The estimator's frame in a real window: its place, bands and tabs, the
// tab clicks and View commands, the close question answered through its
// buttons, the session's end and the host's close request.
#include "estimator/estimate_fixture.h"

#include <windows.h>

#include "base/app_globals.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "estimator/windows/document_window.h"
#include "estimator/windows/estimate_commands.h"
#include "estimator/windows/estimator_startup.h"
#include "estimator/windows/frame_window.h"
#include "estimator/windows/worksheet_grids.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

namespace {

// Set by Pump() when it takes WM_QUIT out of the queue, and cleared in SetUp() so that one test's
// quit does not count for the next.
bool QuitPosted = false;

// Empties the queue and returns without waiting for further messages. WM_QUIT is only noted and
// does not end the loop, so messages queued behind it are still dispatched and the next test
// starts with a clean queue.
void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            QuitPosted = true;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Tests of other processes broadcast too: each process has its own session.
int32_t Session()
{
    // The remainder keeps the number to six digits at most: process 1234567 gives session 234567.
    // RegisterHostMessages() and SessionMessage() must be given the same number, or the listener
    // waits for other messages than the frame sends.
    return static_cast<int32_t>(GetCurrentProcessId() % 1000000);
}

UINT SessionMessage(const char* name)
{
    // Windows returns the same message number for the same text to every caller, so building the
    // name again here is enough to recognise what the frame broadcasts. Session 234567 gives "HUB
    // REQUEST CLOSE #234567".
    return RegisterWindowMessageA((std::string(name) + std::to_string(Session())).c_str());
}

// A top-level window that notes the tool's broadcasts as the host would.
struct Listener {
    // Static because the window procedure gets no pointer to the fixture; SetUp() puts both back
    // to zero.
    static int update, noUpdate;
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
    {
        // A failed registration returns 0, which is also the number of WM_NULL. Testing m first
        // keeps such a message from being counted as a broadcast.
        if (m && m == SessionMessage("PLUGIN NOTIFY CLOSING UPDATE #"))
            ++update;
        if (m && m == SessionMessage("PLUGIN NOTIFY CLOSING NO UPDATE #"))
            ++noUpdate;
        return DefWindowProcA(w, m, wp, lp);
    }
};
int Listener::update = 0;
int Listener::noUpdate = 0;

// The button the next message box gets pressed with.
int AnswerWith = IDCANCEL;
// The text of the last question pressed. PressBoxButton leaves it alone for the file error box, so
// a test can still check the question after both boxes have gone.
std::string BoxText;
// The captions of the boxes pressed; an error box after the question is
// pressed with OK when PressErrorBoxToo is set.
std::vector<std::string> BoxCaptions;
bool PressErrorBoxToo = false;
constexpr char kFileErrorCaption[] = "Plug-In File Error";

// Enumeration callback: TRUE goes on to the next window, FALSE stops at the match. Both the
// caption and the dialog class #32770 must fit, since the frame itself may carry the same title as
// its message box.
BOOL CALLBACK NoteMessageBox(HWND w, LPARAM out)
{
    char title[64] = {};
    char type[16] = {};
    GetWindowTextA(w, title, sizeof title);
    GetClassNameA(w, type, sizeof type);
    if ((std::strcmp(title, "Quarl! Estimator") && std::strcmp(title, kFileErrorCaption)) ||
        std::strcmp(type, "#32770"))
        return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

// This thread's message box: tests of other processes may show theirs.
HWND OwnMessageBox()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Runs from the message box's own loop while the SendMessageA that opened the box is still
// waiting. Ticks before the box is up do nothing and leave the timer running, so the timer may be
// started ahead of the close.
void CALLBACK PressBoxButton(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = OwnMessageBox();
    if (!box)
        return;
    char text[256] = {};
    char title[64] = {};
    // 0xFFFF is the control id that Windows gives the static text of a message box.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    GetWindowTextA(box, title, sizeof title);
    const bool error = std::strcmp(title, kFileErrorCaption) == 0;
    if (!error)
        BoxText = text;
    BoxCaptions.push_back(title);
    // Normally the first box ends the timer. When an error box is to follow, the timer outlives
    // the question and ends only once the error box is pressed, so exactly two captions are noted.
    if (error || !PressErrorBoxToo)
        KillTimer(nullptr, timer);
    const int button = error ? IDOK : AnswerWith;
    // Posted, not sent, so that this callback returns before the box acts on the button and
    // closes.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

class FrameWindowTest : public ::testing::Test {
protected:
    // The order matters: the instance handles, screen size, menu and title are globals that have
    // to be filled before CreateEstimatorFrame() builds the frame. The listener also exists before
    // any test can make the frame broadcast.
    void SetUp() override
    {
        // The cases of a run may share one process: each starts as the
        // program does, with no host messages registered and no close seen.
        HostMessages = {};
        HostCloseRequested = false;
        FrameTornDown = false;
        QuitPosted = false;
        Listener::update = Listener::noUpdate = 0;
        BoxText.clear();
        BoxCaptions.clear();
        AnswerWith = IDCANCEL;
        ProgramInstance = GetModuleHandleA(nullptr);
        ResourceInstance = ProgramInstance;
        // Classes stay registered for the process: an earlier test of the
        // same run may have registered them.
        WNDCLASSA registered{};
        ASSERT_TRUE(GetClassInfoA(ProgramInstance, kDocumentClassName, &registered) ||
                    RegisterEstimatorClasses(ProgramInstance));
        WNDCLASSA listener = {};
        listener.lpfnWndProc = Listener::Proc;
        listener.hInstance = ProgramInstance;
        listener.lpszClassName = "TestHostListener";
        // The result is not checked because a second registration in the same process fails while
        // the class from the first one remains usable.
        RegisterClassA(&listener);
        // It has no parent because broadcasts reach top-level windows only. It is never shown,
        // which does not keep broadcasts from it.
        host = CreateWindowA("TestHostListener", "host", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                             nullptr, ProgramInstance, nullptr);
        ScreenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
        ScreenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
        MainMenu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(128));
        std::strcpy(EstimatorTitle, "Quarl! Estimator");
        // Yes on closing saves the cost list there.
        std::snprintf(SavedCostListPath, sizeof SavedCostListPath, "%s", lists.file("Q!Plist.temp").c_str());
        std::snprintf(SavedCostListBackupPath, sizeof SavedCostListBackupPath, "%s",
                      lists.file("bkupPlist.temp").c_str());
        // When this fails, the test body is skipped but TearDown() still runs, which is why
        // TearDown() asks IsWindow first.
        ASSERT_NE(CreateEstimatorFrame(), nullptr);
        ShowWindow(FrameWindow, SW_SHOW);
        UpdateWindow(FrameWindow);
        Pump();
    }
    void TearDown() override
    {
        // Tests that close the tool have already destroyed the frame by now; the others leave it
        // to be removed here.
        if (IsWindow(FrameWindow))
            DestroyWindow(FrameWindow);
        DestroyWindow(host);
        // The paths are globals that point into this fixture's temporary folder, so they must not
        // outlive it.
        SavedCostListPath[0] = SavedCostListBackupPath[0] = '\0';
    }
    void Click(int x, int y)
    {
        // Takes client coordinates and goes straight to the window procedure, so the real pointer
        // does not move. MAKELPARAM keeps 16 bits of each: x = -5 travels as 0xFFFB and is -5
        // again only when read as a signed short.
        SendMessageA(FrameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Pump();
    }
    bool Checked(int id) { return GetMenuState(MainMenu, id, MF_BYCOMMAND) & MF_CHECKED; }
    RECT Client()
    {
        RECT r = {};
        GetClientRect(FrameWindow, &r);
        return r;
    }
    COLORREF Pixel(int x, int y)
    {
        // A client-area device context, so the coordinates are the same ones that Click() takes.
        HDC dc = GetDC(FrameWindow);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(FrameWindow, dc);
        return c;
    }
    // Sends a closing message and answers the box it raises, leaving the frame's reply in result.
    // Use it only where a box is expected: the timer stops itself on pressing one, so without a
    // box it would keep running into later steps.
    void CloseWith(int button, UINT message = WM_CLOSE, LPARAM lParam = 0)
    {
        AnswerWith = button;
        BoxText.clear();
        // Must come before the send, which does not return until the box has been answered.
        SetTimer(nullptr, 0, 50, PressBoxButton);
        result = SendMessageA(FrameWindow, message, 0, lParam);
        Pump();
    }

    HWND host = nullptr;
    LRESULT result = 0;
    TempDir lists;
};

TEST_F(FrameWindowTest, FrameAndDocumentWindowTakeTheirPlaces)
{
    RECT frame = {};
    GetWindowRect(FrameWindow, &frame);
    EXPECT_EQ(frame.left, 105);
    EXPECT_EQ(frame.top, 75);
    // The margins are 105 left and right, 75 above and 70 below. On a 1280 by 1024 screen the
    // frame is 1070 by 879.
    EXPECT_EQ(frame.right - frame.left, ScreenWidth - 210);
    EXPECT_EQ(frame.bottom - frame.top, ScreenHeight - 145);
    ASSERT_NE(DocumentWindow, nullptr);
    RECT doc = {};
    GetWindowRect(DocumentWindow, &doc);
    POINT origin = {doc.left, doc.top};
    // The document window's corner is turned into frame client coordinates, so the offsets below
    // do not depend on the caption or border sizes.
    ScreenToClient(FrameWindow, &origin);
    const RECT client = Client();
    EXPECT_EQ(origin.x, 8);
    EXPECT_EQ(origin.y, 23);
    EXPECT_EQ(doc.right - doc.left, client.right - 16);
    // 23 pixels above and 17 below the document window make up the 40; the sides take 8 each.
    EXPECT_EQ(doc.bottom - doc.top, client.bottom - 40);
    ASSERT_NE(CurrentEstimate, nullptr);
    EXPECT_NE(CurrentEstimate->settings, nullptr);
    EXPECT_NE(PreparingDataWindow, nullptr);
    EXPECT_EQ(GetWindow(PreparingDataWindow, GW_OWNER), FrameWindow);
    EXPECT_FALSE(IsWindowVisible(PreparingDataWindow));
    EXPECT_EQ(CurrentWorksheet, OverviewGrid());
}

TEST_F(FrameWindowTest, ShownStateBySreenSize)
{
    // The normal state needs a width above 1020 and a height above 766. 1021 by 767 just passes,
    // while 1024 by 766 and 1020 by 1024 each miss on one side and are maximized.
    EXPECT_EQ(StartupShowState(1280, 1024), SW_SHOW);
    EXPECT_EQ(StartupShowState(1021, 767), SW_SHOW);
    EXPECT_EQ(StartupShowState(1024, 766), SW_SHOWMAXIMIZED);
    EXPECT_EQ(StartupShowState(1020, 1024), SW_SHOWMAXIMIZED);
    EXPECT_EQ(StartupShowState(800, 600), SW_SHOWMAXIMIZED);
}

TEST_F(FrameWindowTest, BandsAndTheShownTabArePainted)
{
    // RDW_UPDATENOW paints before the call returns, so the pixels read next are current.
    RedrawWindow(FrameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT c = Client();
    const COLORREF top = Pixel(c.right - 20, 2);
    const COLORREF left = Pixel(3, c.bottom / 2);
    const COLORREF bottom = Pixel(c.right / 2, c.bottom - 5);
    // Beside the labels, inside the tab faces.
    const COLORREF shownTab = Pixel(15, 12);
    const COLORREF otherTab = Pixel(112, 12);
    // The gradients are blue-grey, darker towards the edges; tabs are light.
    for (COLORREF band : {top, left, bottom}) {
        EXPECT_GT(GetBValue(band), GetRValue(band)) << std::hex << band;
        EXPECT_NE(band, GetSysColor(COLOR_BTNFACE));
    }
    EXPECT_EQ(shownTab, RGB(236, 241, 246)) << std::hex << shownTab;
    EXPECT_EQ(otherTab, RGB(198, 208, 218)) << std::hex << otherTab;
    // This click picks the second tab, so the two face colours must change places.
    Click(150, 12);
    RedrawWindow(FrameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Pixel(112, 12), RGB(236, 241, 246));
    EXPECT_EQ(Pixel(15, 12), RGB(198, 208, 218));
}

// Grids are made visible with no size: a sheet not shown is hidden or empty.
bool CoversArea(HWND grid)
{
    RECT box = {};
    return IsWindowVisible(grid) && GetWindowRect(grid, &box) && !IsRectEmpty(&box);
}

TEST_F(FrameWindowTest, TabClicksShowTheirSheets)
{
    struct Case {
        int x, y;
        int tab;  // -1: nothing changes
    };
    // The order counts, because a click that misses expects the tab chosen before it. After 103
    // has shown tab 0, the clicks at y 3 and y 24 leave it there, while y 4 at the same x shows
    // tab 2. The hit at y 23 marks the lowest row of the tabs.
    const Case cases[] = {
        {150, 12, 1}, {104, 12, 1}, {105, 12, 1}, {103, 12, 0}, {210, 3, 0}, {210, 24, 0},
        {210, 4, 2}, {977, 23, 9}, {978, 12, 9}, {979, 12, 9}, {881, 10, 9}, {879, 10, 8},
        {8, 10, 0}, {7, 10, 0}, {-5, 10, 0},
    };
    int shown = 0;
    for (const Case& c : cases) {
        Click(c.x, c.y);
        if (c.tab >= 0)
            shown = c.tab;
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(CurrentWorksheet, TabGrid(shown));
        EXPECT_TRUE(IsWindowVisible(CurrentWorksheet));
        for (int i = 0; i < kCategoryTabCount; ++i) {
            // Menu commands 3000 and up follow the tab order, so tab i belongs to command 3000 + i
            // and just one of them may be checked.
            EXPECT_EQ(Checked(3000 + i), i == shown) << i;
            if (i != shown) {
                EXPECT_FALSE(CoversArea(TabGrid(i))) << i;
            }
        }
    }
}

TEST_F(FrameWindowTest, ViewCommandsShowTheirSheetsAndCheckTheMenu)
{
    // Counts down so that the first command already leaves the sheet shown at start-up and the
    // last one ends on the first sheet, which the check after the loop relies on.
    for (int command = 3009; command >= 3000; --command) {
        SendMessageA(FrameWindow, WM_COMMAND, command, 0);
        Pump();
        EXPECT_EQ(CurrentWorksheet, TabGrid(command - 3000));
        EXPECT_TRUE(Checked(command));
        EXPECT_TRUE(Checked(4401));
        // The command before this one was one higher, so its check mark must be gone; 3009 has
        // none before it.
        if (command < 3009) {
            EXPECT_FALSE(Checked(command + 1));
        }
    }
    // The shown grid fills the document window but its top pixel.
    RECT doc = {};
    GetClientRect(DocumentWindow, &doc);
    RECT grid = {};
    GetWindowRect(CurrentWorksheet, &grid);
    EXPECT_EQ(grid.right - grid.left, doc.right);
    EXPECT_EQ(grid.bottom - grid.top, doc.bottom - 1);
    EXPECT_EQ(CurrentWorksheet, WorksheetGrids[0]);
}

TEST_F(FrameWindowTest, CancelKeepsTheFrameNoClosesItWithoutUpdate)
{
    // The broadcasts carry the session number, so the frame must be told it before a close, or the
    // listener would count nothing.
    RegisterHostMessages(Session());
    CloseWith(IDCANCEL);
    EXPECT_EQ(BoxText, "Update Current Design?");
    EXPECT_TRUE(IsWindow(FrameWindow));
    EXPECT_EQ(Listener::noUpdate, 0);
    // The same frame is asked again, which also shows that Cancel left it able to close.
    CloseWith(IDNO);
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_TRUE(FrameTornDown);
    EXPECT_EQ(Listener::noUpdate, 1);
    EXPECT_EQ(Listener::update, 0);
    EXPECT_TRUE(QuitPosted);
}

// The reply cannot be written yet: Yes ends as a failed write-back does.
// Yes writes the reply into the exchange file: UPDATE when it was written,
// the file error box and NO UPDATE when it could not be.
class YesWriteBackTest : public FrameWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(YesWriteBackTest, ClosesWithUpdateOnlyWhenTheReplyWasWritten)
{
    const bool writable = GetParam();
    TempDir dir;
    // The folder "missing" is never created, so a file in it cannot be opened for writing.
    const std::string path = writable ? dir.file("Data.QXF") : dir.file("missing\\Data.QXF");
    std::snprintf(ExchangeFilePath, sizeof ExchangeFilePath, "%s", path.c_str());
    RegisterHostMessages(Session());
    BoxCaptions.clear();
    // Only a failed write brings the second box; the timer must then stay alive after the question
    // to press that one as well.
    PressErrorBoxToo = !writable;
    CloseWith(IDYES);
    PressErrorBoxToo = false;
    ExchangeFilePath[0] = '\0';
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_EQ(Listener::update, writable ? 1 : 0);
    EXPECT_EQ(Listener::noUpdate, writable ? 0 : 1);
    // Stops the test on a wrong count, because BoxCaptions[1] is read below.
    ASSERT_EQ(BoxCaptions.size(), writable ? 1u : 2u);
    if (writable) {
        const std::string reply = ReadWholeFile(path);
        ASSERT_GE(reply.size(), 4u);
        // The length is given because the text holds zeros and would otherwise end after its first
        // byte. Read as a little-endian 32-bit number, the four bytes are 0x66, or 102.
        EXPECT_EQ(reply.substr(0, 4), std::string("\x66\0\0\0", 4));
    } else {
        EXPECT_EQ(BoxCaptions[1], kFileErrorCaption);
    }
}

INSTANTIATE_TEST_SUITE_P(Reply, YesWriteBackTest, ::testing::Bool());

// The boxes of one close, answered in turn; their texts noted.
std::vector<int> Answers;
// Its size is also the position in Answers: with one text noted, the next box gets Answers[1].
// Both must be set up before the timer starts.
std::vector<std::string> AnsweredTexts;

// Unlike PressBoxButton it accepts any number of boxes, and it stops its timer once the last
// answer has been given.
void CALLBACK AnswerInTurn(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = OwnMessageBox();
    if (!box || AnsweredTexts.size() >= Answers.size())
        return;
    char text[512] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    const int button = Answers[AnsweredTexts.size()];
    AnsweredTexts.push_back(text);
    if (AnsweredTexts.size() == Answers.size())
        KillTimer(nullptr, timer);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

// Yes on closing with a cost list that cannot be saved: the user keeps the
// tool open, or closes knowing the prices are lost.
TEST_F(FrameWindowTest, YesAsksBeforeClosingWhenTheCostListCannotBeSaved)
{
    const std::string list = lists.file("missing\\Q!Plist.temp");
    std::snprintf(SavedCostListPath, sizeof SavedCostListPath, "%s", list.c_str());
    std::snprintf(ExchangeFilePath, sizeof ExchangeFilePath, "%s", lists.file("Data.QXF").c_str());
    RegisterHostMessages(Session());
    // No has to come first, since it keeps the frame that the second round closes. Each round
    // answers Yes to the update question and then closeAnyway to the warning.
    for (const int closeAnyway : {IDNO, IDYES}) {
        Answers = {IDYES, closeAnyway};
        AnsweredTexts.clear();
        SetTimer(nullptr, 0, 50, AnswerInTurn);
        SendMessageA(FrameWindow, WM_CLOSE, 0, 0);
        Pump();
        ASSERT_EQ(AnsweredTexts.size(), 2u);
        EXPECT_EQ(AnsweredTexts[1], "The cost list could not be saved to " + list +
                                        ".\n\nClose anyway? The prices of this run will be lost.");
        EXPECT_EQ(IsWindow(FrameWindow) != FALSE, closeAnyway == IDNO);
    }
    ExchangeFilePath[0] = '\0';
    // One broadcast over both rounds: the round that kept the tool open must not have announced an
    // update.
    EXPECT_EQ(Listener::update, 1);
}

TEST_F(FrameWindowTest, ExitAsksToSaveChanges)
{
    RegisterHostMessages(Session());
    AnswerWith = IDCANCEL;
    SetTimer(nullptr, 0, 50, PressBoxButton);
    // Command 4012 asks with another wording than WM_CLOSE does, so the text is checked along with
    // the frame's survival.
    SendMessageA(FrameWindow, WM_COMMAND, 4012, 0);
    Pump();
    EXPECT_EQ(BoxText, "Save Changes?");
    EXPECT_TRUE(IsWindow(FrameWindow));
}

TEST_F(FrameWindowTest, EndOfSessionAsksUnlessTheToolIsClosedForAnUpdate)
{
    RegisterHostMessages(Session());
    // An lParam of 1 is ENDSESSION_CLOSEAPP, which Windows sends when an application has to close
    // for an update of files it uses. No timer is started because no box is expected.
    result = SendMessageA(FrameWindow, WM_QUERYENDSESSION, 0, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(IsWindow(FrameWindow));
    // With lParam 0 the question appears. Cancel must make the reply FALSE, which tells Windows
    // not to end the session.
    CloseWith(IDCANCEL, WM_QUERYENDSESSION, 0);
    EXPECT_FALSE(result);
    EXPECT_TRUE(IsWindow(FrameWindow));
    CloseWith(IDNO, WM_QUERYENDSESSION, 0);
    EXPECT_TRUE(result) << "No lets Windows end";
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_EQ(Listener::noUpdate, 1);
}

TEST_F(FrameWindowTest, EndOfSessionAfterYesWritesTheReplyAndLetsWindowsEnd)
{
    RegisterHostMessages(Session());
    std::snprintf(ExchangeFilePath, sizeof ExchangeFilePath, "%s", lists.file("Data.QXF").c_str());
    CloseWith(IDYES, WM_QUERYENDSESSION, 0);
    ExchangeFilePath[0] = '\0';
    EXPECT_EQ(BoxText, "Update Current Design?");
    // The reply is TRUE although the frame is destroyed while the message is being handled.
    EXPECT_TRUE(result);
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_EQ(Listener::update, 1);
}

TEST_F(FrameWindowTest, HostCloseRequestCountsOnceRegistered)
{
    const UINT request = SessionMessage("HUB REQUEST CLOSE #");
    // The number is already valid for Windows, but HostMessages is still empty, so the frame must
    // treat it as an unknown message. After registration the same number closes it, with no
    // question asked and no update announced.
    SendMessageA(FrameWindow, request, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(FrameWindow));
    RegisterHostMessages(Session());
    SendMessageA(FrameWindow, request, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_TRUE(HostCloseRequested);
    EXPECT_EQ(Listener::noUpdate, 1);
    EXPECT_EQ(Listener::update, 0);
}

// Nothing was read at start-up: closing and Exit must not offer to write
// the file.
class FailedStartupTest : public FrameWindowTest, public ::testing::WithParamInterface<UINT> {};

TEST_P(FailedStartupTest, ClosingAsksNothing)
{
    RegisterHostMessages(Session());
    StartupReadFailed = true;
    TempDir dir;
    const std::string path = dir.file("Data.QXF");
    // Known contents, so the last check can tell whether closing wrote to the file.
    ASSERT_TRUE(WriteWholeFile(path, std::string("design")));
    std::snprintf(ExchangeFilePath, sizeof ExchangeFilePath, "%s", path.c_str());
    BoxCaptions.clear();
    // Should a box appear after all, the timer presses Yes: the test then fails on the noted
    // caption and does not hang.
    AnswerWith = IDYES;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, PressBoxButton);
    // One body serves both ways out: WM_COMMAND carries Exit's 4012, WM_CLOSE needs no parameter.
    SendMessageA(FrameWindow, GetParam(), GetParam() == WM_COMMAND ? 4012 : 0, 0);
    Pump();
    // No box was pressed, so the timer has not ended itself and must be stopped here.
    KillTimer(nullptr, timer);
    StartupReadFailed = false;
    ExchangeFilePath[0] = '\0';
    EXPECT_TRUE(BoxCaptions.empty());
    EXPECT_FALSE(IsWindow(FrameWindow));
    EXPECT_EQ(Listener::noUpdate, 1);
    EXPECT_EQ(Listener::update, 0);
    EXPECT_EQ(ReadWholeFile(path), "design");
}

INSTANTIATE_TEST_SUITE_P(CloseAndExit, FailedStartupTest,
                         ::testing::Values(static_cast<UINT>(WM_CLOSE), static_cast<UINT>(WM_COMMAND)));

TEST_F(FrameWindowTest, CommandsNeedTheEstimate)
{
    // Each pointer is taken away in turn and put back before the next check. The same command
    // succeeding afterwards shows that the refusals came from the missing pointer and not from the
    // command.
    EstimateDocument* document = CurrentEstimate;
    CurrentEstimate = nullptr;
    EXPECT_FALSE(HandleEstimateCommand(FrameWindow, 3003, 0));
    CurrentEstimate = document;
    EstimateSettings* settings = document->settings;
    document->settings = nullptr;
    EXPECT_FALSE(HandleEstimateCommand(FrameWindow, 3003, 0));
    document->settings = settings;
    EXPECT_TRUE(HandleEstimateCommand(FrameWindow, 3003, 0));
    // An id that no command uses and a null window are refused even with the estimate in place.
    EXPECT_FALSE(HandleEstimateCommand(FrameWindow, 4999, 0));
    EXPECT_FALSE(HandleEstimateCommand(nullptr, 3003, 0));
}

// The estimator knows languages 1 to 7; a fixture library gives the
// French menu, language 8 falls back to the program's own resources.
TEST(EstimatorLanguageTest, FrenchMenuAndNoRussian)
{
    const HINSTANCE program = GetModuleHandleA(nullptr);
    // One language inside the limit of 7 passed below and the first one beyond it.
    for (int32_t language : {3, 8}) {
        TempDir tool;
        const std::string local = tool.path() + "\\local";
        ASSERT_TRUE(CreateDirectoryA(local.c_str(), nullptr));
        // The language file holds the number's four raw bytes, not its digits.
        const std::string id(reinterpret_cast<const char*>(&language), 4);
        ASSERT_TRUE(WriteWholeFile(local + "\\lang.id", id));
        const char* code = language == 3 ? "fr" : "ru";
        const std::string table("\0\0\0\0", 4);
        ASSERT_TRUE(WriteWholeFile(local + "\\eststr_" + code + ".lsf", table));
        char path[MAX_PATH];
        const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string folder(path, n);
        folder = folder.substr(0, folder.find_last_of('\\'));
        // The same library is copied for both languages, so language 8 falls back because of its
        // number and not because its file is absent.
        ASSERT_TRUE(CopyFileA((folder + "\\lang_fixture.dll").c_str(),
                              (local + "\\estres_" + code + ".dll").c_str(), FALSE));
        ResourceInstance = LoadLanguageResources(program, tool.path().c_str(), "estres", "eststr", 7);
        HMENU menu = LoadMenuA(ResourceInstance, MAKEINTRESOURCEA(128));
        ASSERT_NE(menu, nullptr);
        char text[64] = {};
        GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, language == 3 ? "&Fichier" : "&File");
        EXPECT_EQ(ResourceInstance == program, language == 8);
        // A loaded menu that is attached to no window is not freed by Windows, so each round
        // destroys its own.
        DestroyMenu(menu);
        // Comes before the temporary folder goes out of scope, because Windows does not delete a
        // library file that is still loaded.
        UnloadLanguageResources();
    }
}

} // namespace
