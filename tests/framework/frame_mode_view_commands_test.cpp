// The mode, option, view and window commands and the editing keys as the
// menus, accelerators and windows send them: through the frame's window
// procedure and its dispatcher.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/editing_keys.h"
#include "framework/frame_view_commands.h"
#include "framework/frame_window.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/view_helpers.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"
#include "model/view_projection.h"
#include "support/edit_fixture.h"

namespace {

// Top-level ones stand off the screen: shown, they cover no other test's window.
HWND Popup(int width, int height, HWND parent = nullptr, DWORD style = WS_POPUP)
{
    // Child coordinates count from the parent's corner, so a child goes to 0, 0.
    const int at = parent ? 0 : -4000;
    return CreateWindowA("STATIC", "", style, at, at, width, height, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// Gives the commands real targets: a frame to receive messages, a menu holding the four mode items
// 5407 to 5410, and two windows registered as swatch bar and option strip whose visibility can be
// read back.
class FrameModeViewCommandsTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        frame = Popup(100, 100);
        MainMenu = CreateMenu();
        for (UINT id = 5407; id <= 5410; ++id)
            AppendMenuA(MainMenu, MF_STRING, id, "mode");
        swatchBar = Popup(50, 50, nullptr, WS_POPUP | WS_VISIBLE);
        optionStrip = Popup(50, 50);
        SwatchBarWindow = swatchBar;
        OptionListWindow = optionStrip;
        ResetUndoRing();
        first->height = 96.0f;
    }

    void TearDown() override
    {
        SwatchBarWindow = OptionListWindow = nullptr;
        DestroyWindow(swatchBar);
        DestroyWindow(optionStrip);
        DestroyMenu(MainMenu);
        MainMenu = nullptr;
        DestroyWindow(frame);
        EditFixture::TearDown();
    }

    void Command(uint16_t id) { FrameWindowProc(frame, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    void Key(WPARAM key) { FrameWindowProc(frame, WM_KEYDOWN, key, 0); }

    UINT CheckedModeItem() const
    {
        for (UINT id = 5407; id <= 5410; ++id)
            if (GetMenuState(MainMenu, id, MF_BYCOMMAND) & MF_CHECKED)
                return id;
        return 0;
    }

    // The label of the step that led to the current state, empty for none.
    static std::string LastLabel()
    {
        if (UndoCurrent < 0)
            return "";
        // Slots run from 1 to UndoRingSize and the label sits in the slot before the current one:
        // at 5 it is read from slot 4, at 1 from the last slot.
        return UndoLabel[UndoCurrent == 1 ? UndoRingSize : UndoCurrent - 1];
    }

    DesignObject* Square(float x)
    {
        return MakeObject(KindPolygon, first, {{x, 0}, {x + 20, 0}, {x + 20, 20}, {x, 20}}, 1);
    }

    HWND frame = nullptr;
    HWND swatchBar = nullptr;
    HWND optionStrip = nullptr;
};

TEST_F(FrameModeViewCommandsTest, ModeCommandsSetTheRightHandColumn)
{
    ShowWindow(optionStrip, SW_SHOWNA);
    CurrentListId = 5247;
    Command(5403);
    EXPECT_EQ(CheckedModeItem(), 5407u);
    EXPECT_EQ(CurrentListId, 5246);
    EXPECT_EQ(SwatchListMode, 1);
    EXPECT_TRUE(IsWindowVisible(swatchBar));
    EXPECT_FALSE(IsWindowVisible(optionStrip)) << "the swatch bar takes the option strip's place";

    Command(5405);
    EXPECT_EQ(CheckedModeItem(), 5409u);
    EXPECT_EQ(CurrentListId, 6999);
    EXPECT_FALSE(IsWindowVisible(swatchBar)) << "the replicate mode shows no list";

    for (const uint8_t custom : {0, 1}) {
        // The flag picks the list that 5406 opens: 5247 with mode 2 when it is 0, 5371 with mode 9
        // when it is 1.
        CustomMaterialChosen = custom;
        Command(5406);
        EXPECT_EQ(CheckedModeItem(), 5410u);
        EXPECT_EQ(CurrentListId, custom ? 5371 : 5247);
        EXPECT_EQ(SwatchListMode, custom ? 9 : 2);
        EXPECT_TRUE(IsWindowVisible(swatchBar));
    }
    CustomMaterialChosen = 0;

    const struct {
        uint16_t id;
        int16_t mode;
    } lists[] = {{5246, 1}, {5247, 2}, {5249, 2}, {5332, 8}, {5371, 9}};
    for (const auto& l : lists) {
        Command(l.id);
        EXPECT_EQ(SwatchListMode, l.mode) << l.id;
    }
    EXPECT_EQ(CurrentListId, 5371) << "the list commands leave the list id";
}

TEST_F(FrameModeViewCommandsTest, MenuModeItemsChangeOnlyTheModeAndTheCheck)
{
    CurrentEditingMode = 8500;
    CurrentListId = 5246;
    // Checks one item and clears the others in the range, which makes the menu agree with mode
    // 8500.
    CheckMenuRadioItem(MainMenu, 5407, 5410, 5407, MF_BYCOMMAND);
    Command(5408);
    EXPECT_EQ(CurrentEditingMode, 8501);
    EXPECT_EQ(CheckedModeItem(), 5408u);
    // The check is moved back by hand while the mode stays 8501. The second 5408 finds the mode
    // already set and stops before the menu, so the check must still be on 5407.
    CheckMenuRadioItem(MainMenu, 5407, 5410, 5407, MF_BYCOMMAND);
    Command(5408);
    EXPECT_EQ(CheckedModeItem(), 5407u) << "the mode already is Fill: not even the check moves";
    Command(5410);
    EXPECT_EQ(CurrentEditingMode, 8503);
    EXPECT_EQ(CurrentListId, 5246) << "the list follows only the mode buttons";
}

TEST_F(FrameModeViewCommandsTest, DesignOptionsReachTheSettingsAndTheSelection)
{
    DesignSettings* s = Settings();
    const uint32_t bits = s->optionBits;
    const int16_t toggle = s->toggleOptionCode;
    // 5054 is sent twice as a toggle: the summary goes from this 5055 to 5054 and then to 5053, so
    // both writes show.
    s->attributeSummary.toggleOptionCode.value = 5055;
    Command(5054);
    EXPECT_EQ(s->optionBits & 0xE00, 0x200u);
    EXPECT_EQ(s->toggleOptionCode, 5054);
    EXPECT_EQ(s->attributeSummary.toggleOptionCode.value, 5054);
    Command(5054);
    EXPECT_EQ(s->optionBits, bits);
    EXPECT_EQ(s->toggleOptionCode, toggle);
    EXPECT_EQ(s->attributeSummary.toggleOptionCode.value, 5053);

    Command(5090);
    EXPECT_EQ(s->primaryOptionCode, 5090);
    EXPECT_EQ(s->attributeSummary.primaryOptionCode.value, 5090);
    EXPECT_EQ(s->attributeSummary.primaryOptionCode.common, 1);
    EXPECT_EQ(s->optionBits & kOptionPrimaryMask, 1u << 4);
    Command(5061);
    EXPECT_EQ(s->measureFormat, 5061);

    DesignObject* o = Square(0);
    Select(o, {0});
    Command(5127);
    EXPECT_EQ(s->penWidth, 10) << "the custom pen width";
    EXPECT_EQ(s->attributeSummary.penWidth.value, 10);
    Command(5133);
    EXPECT_EQ(s->penStyle, 10);
    EXPECT_EQ(s->attributeSummary.penStyle.common, 1);
    Command(5136);
    EXPECT_EQ(s->penWidth, -1);

    Command(5018);
    EXPECT_EQ(s->shapeToolFlag, 1);
    // A toggle pressed twice ends where it began, here at 0.
    Command(5374);
    Command(5374);
    EXPECT_EQ(s->toolFlag1619, 0);
    Command(5102);
    EXPECT_EQ(s->displayOptionCode, 5102);

    s->penColor = {1, 2, 3};
    Command(5266);
    // Channels are 16 bits wide with the 8-bit value in both halves: 0x40 * 0x101 = 0x4040.
    EXPECT_EQ(s->penColor.green, 0x4040);
    EXPECT_EQ(s->penColor.blue, 0x8888);
    EXPECT_EQ(s->liveBackgroundColor.red, 0xF8F8);
    EXPECT_EQ(s->viewLayerPenColor.green, 0xE8E8);
    EXPECT_EQ(s->color336.blue, 0xFFFF);
}

TEST_F(FrameModeViewCommandsTest, StandardViewsSetTheCameraZoomAndViewLayer)
{
    LayerRecord* planLayer = AddLayer("X_TOP_FIRST_FLOOR");
    DesignSettings* s = Settings();
    // Two different zooms, so the test can tell which one a view command copies into zoom.
    s->planZoom = 0.7f;
    s->otherViewZoom = 0.4f;
    s->cameraHeading = 45.0f;
    document->currentLayer = second;
    Command(5150);
    EXPECT_EQ(GetCurrentViewCode(), 5162) << "tilt 270 is none of the standard views";
    EXPECT_EQ(document->viewLayer, planLayer) << "the first-floor plan layer whatever the floor";
    EXPECT_EQ(s->viewKind, 2);

    Command(5149);
    EXPECT_EQ(GetCurrentViewCode(), 5149);
    EXPECT_FLOAT_EQ(s->zoom, 0.7f);
    EXPECT_EQ(CurrentToolId, 200);

    Command(5162);
    EXPECT_EQ(GetCurrentViewCode(), 5162);
    EXPECT_FLOAT_EQ(s->zoom, 0.4f);
    EXPECT_EQ(document->viewLayer, nullptr);

    for (const uint8_t perspective : {0, 1}) {
        // Neither 5179 nor 5155 switches perspective. With it off, the same camera is reported as
        // 5162, so the expected code depends on the flag set before the command.
        PerspectiveOn = perspective;
        Command(5179);
        EXPECT_EQ(PerspectiveOn, perspective);
        EXPECT_FLOAT_EQ(ViewHeading, 45.0f);
        EXPECT_EQ(GetCurrentViewCode(), perspective ? 5179 : 5162);
        Command(5155);
        EXPECT_EQ(PerspectiveOn, perspective);
        EXPECT_EQ(GetCurrentViewCode(), perspective ? 5155 : 5162);
    }
    PerspectiveOn = 0;
}

TEST_F(FrameModeViewCommandsTest, ElevationCamerasStandInsideTheExtents)
{
    DesignSettings* s = Settings();
    s->drawingScale = 36.0f;
    s->lengthUnit = 1;
    // Headings 270 and 90 place the camera on the x axis, 0 and 180 on the z axis, at the same
    // distance on opposite sides.
    const struct {
        uint16_t id;
        float heading, x, z;
    } cases[] = {{5151, 270, -2275, 0}, {5152, 90, 2275, 0}, {5153, 0, 0, 2275}, {5154, 180, 0, -2275}};
    for (const auto& c : cases) {
        // Both values are spoiled before each command, so each of the four must set them itself.
        CameraEyeHeight = 0.0f;
        s->liveViewMode = 2;
        Command(c.id);
        EXPECT_FLOAT_EQ(s->cameraHeading, c.heading) << c.id;
        EXPECT_FLOAT_EQ(s->cameraX, c.x) << c.id;
        EXPECT_FLOAT_EQ(s->cameraZ, c.z) << c.id;
        EXPECT_EQ(s->liveViewMode, 1);
        EXPECT_FLOAT_EQ(CameraEyeHeight, 96.0f) << "half a storey of 96 inches at scale 36";
    }
    Command(5190);
    EXPECT_EQ(s->liveViewMode, 2);
    Command(5268);
    EXPECT_EQ(s->liveViewOptionCode, 7);
    CameraEyeHeight = 96.0f;
}

TEST_F(FrameModeViewCommandsTest, ZoomResetsAndRenderModes)
{
    DesignSettings* s = Settings();
    s->zoom = s->planZoom = s->otherViewZoom = 0.8f;
    // 5028 resets the zoom of the view that is current, so the plan view is chosen first, and 5162
    // before the second reset.
    Command(5149);
    Command(5028);
    EXPECT_FLOAT_EQ(s->zoom, 1.0f);
    EXPECT_FLOAT_EQ(s->planZoom, 1.0f);
    EXPECT_FLOAT_EQ(s->otherViewZoom, 0.8f) << "the plan view's actual size leaves the other views";
    Command(5162);
    s->planZoom = 0.8f;
    Command(5028);
    EXPECT_FLOAT_EQ(s->otherViewZoom, 1.0f);
    EXPECT_FLOAT_EQ(s->planZoom, 0.8f);

    // Both zooms are set to 0.5, not halved: planZoom was 0.8 and would otherwise be 0.4.
    Command(5262);
    EXPECT_FLOAT_EQ(s->zoom, 0.5f);
    EXPECT_FLOAT_EQ(s->planZoom, 0.5f);
    EXPECT_EQ(LastLabel(), "Reset Design View");

    s->renderMode = 5;
    Command(5165);
    EXPECT_EQ(s->renderMode, 3);
    Command(5167);
    EXPECT_EQ(s->renderMode, 5);
}

// The document window is shown where the layout puts it: this test runs
// apart from the pointer and keyboard tests.
TEST_F(FrameModeViewCommandsTest, WindowLayoutAndToolbarCommands)
{
    HWND client = Popup(800, 600);
    HWND documentWindow = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr);
    // The layout moves the window around the active view, so the view has to be a child of the
    // document window.
    HWND childView = Popup(100, 100, documentWindow, WS_CHILD);
    HWND toolbar = Popup(20, 20);
    MdiClientWindow = client;
    ActiveImageView = childView;
    document->toolbarWindow = toolbar;

    Command(5259);
    RECT r;
    // The document window has no parent, so the rectangle is in the coordinates it was placed
    // with. From the 800 by 600 client it gets half the width, 800 / 2 = 400, and the height below
    // its top, 600 - 17 = 583.
    GetWindowRect(documentWindow, &r);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 17);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 583);

    // Flag and visibility start in agreement, and each 5010 must flip both.
    Settings()->toolbarRedraw = 1;
    ShowWindow(toolbar, SW_SHOW);
    Command(5010);
    EXPECT_FALSE(IsWindowVisible(toolbar));
    EXPECT_EQ(Settings()->toolbarRedraw, 0);
    Command(5010);
    EXPECT_TRUE(IsWindowVisible(toolbar));
    EXPECT_EQ(Settings()->toolbarRedraw, 1);

    // Called directly because its return value is under test: false for ids it does not claim,
    // true for those it has dealt with.
    for (const uint16_t id : {5193, 5194, 5195, 5196})
        EXPECT_FALSE(RunViewCommand(frame, id, id, 0)) << id;
    for (const uint16_t id : {5181, 5188, 5191, 5197, 5202, 5180, 5260})
        EXPECT_TRUE(RunViewCommand(frame, id, id, 0)) << id;

    // The fixture's own view goes back in before the borrowed handles are destroyed. Destroying
    // the document window also destroys its child view.
    document->toolbarWindow = nullptr;
    ActiveImageView = view;
    MdiClientWindow = nullptr;
    DestroyWindow(toolbar);
    DestroyWindow(documentWindow);
    DestroyWindow(client);
}

TEST_F(FrameModeViewCommandsTest, EditingKeysDeleteAndNudgeTheSelection)
{
    DesignObject* moved = Square(0);
    Key(VK_UP);
    EXPECT_EQ(LastLabel(), "") << "no selected object: no step";
    Select(moved, {0, 1, 2, 3});
    const float z = moved->firstPoint->position.z;
    Key(VK_UP);
    EXPECT_NE(moved->firstPoint->position.z, z);
    EXPECT_EQ(LastLabel(), "Nudge Up");
    Key(VK_RETURN);
    Key('A');
    EXPECT_EQ(LastLabel(), "Nudge Up") << "other keys do nothing";

    // Deleting goes by these flags, so with all four cleared the square must survive the next key.
    for (PointRecord* p = moved->firstPoint; p; p = p->next)
        p->selected = 0;
    Key(VK_DELETE);
    EXPECT_EQ(LastLabel(), "Delete") << "stored even when nothing was selected";
    EXPECT_EQ(first->firstObject, moved);
    Select(moved, {0});
    Key(VK_BACK);
    EXPECT_EQ(first->firstObject, nullptr);

    // Without a document the key must simply be survived, so there is nothing to compare. The
    // pointer is put back for the teardown.
    CurrentDocument = nullptr;
    Key(VK_DELETE);
    CurrentDocument = document;
}

} // namespace

namespace {

// Shift and Ctrl held on the real keyboard while an arrow reaches the frame.
class HeldKeysTest : public FrameModeViewCommandsTest {
protected:
    void SetUp() override
    {
        FrameModeViewCommandsTest::SetUp();
        // The X key events reach the process through a window of its own that has the focus.
        focus = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 80, 80, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(focus);
        SetFocus(focus);
        // The focus change arrives as messages, so they are pumped for 200 ms before a key is
        // pressed.
        Pump(200);
    }
    void TearDown() override
    {
        DestroyWindow(focus);
        FrameModeViewCommandsTest::TearDown();
    }

    // Handles this thread's messages for the given time, sleeping 10 ms between rounds. The
    // unsigned subtraction stays right when the tick count wraps: 0x10 - 0xFFFFFFF0 = 0x20.
    static void Pump(int ms)
    {
        MSG msg;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < static_cast<DWORD>(ms)) {
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            Sleep(10);
        }
    }

    // The key goes down or up on the X display, as the user's hand does it.
    static void Press(WORD key, bool down)
    {
        // The Unix program is reached through drive Z:. The command lives in a std::string because
        // CreateProcessA takes a non-const buffer.
        std::string command = std::string("Z:\\usr\\bin\\xdotool ") + (down ? "keydown " : "keyup ") +
                              (key == VK_SHIFT ? "shift" : "ctrl");
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return;
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        // xdotool may exit before this process has seen the key, so the high bit, which means
        // down, is polled up to 50 times with 20 ms of pumping between, about one second.
        for (int i = 0; i < 50 && (((GetAsyncKeyState(key) & 0x8000) != 0) != down); ++i)
            Pump(20);
    }

    HWND focus = nullptr;
};

TEST_F(HeldKeysTest, ShiftOrCtrlWithLeftAndRightMoveNothing)
{
    DesignObject* o = Square(0);
    Select(o, {0, 1, 2, 3});
    const float x = o->firstPoint->position.x;
    const struct {
        WORD modifier;
        WPARAM key;
        bool moves;
        const char* label;
    } cases[] = {{VK_SHIFT, VK_LEFT, false, ""},
                 {VK_CONTROL, VK_RIGHT, false, ""},
                 {VK_SHIFT, VK_UP, true, "Nudge Up"},
                 {0, VK_RIGHT, true, "Nudge Right"}};
    for (const auto& c : cases) {
        ResetUndoRing();
        const float before = o->firstPoint->position.x;
        const float beforeZ = o->firstPoint->position.z;
        if (c.modifier)
            Press(c.modifier, true);
        Key(c.key);
        // Released before the checks and before the next case, which must not inherit the
        // modifier.
        if (c.modifier)
            Press(c.modifier, false);
        const bool moved = o->firstPoint->position.x != before || o->firstPoint->position.z != beforeZ;
        EXPECT_EQ(moved, c.moves) << c.modifier << " " << c.key;
        EXPECT_EQ(LastLabel(), c.label);
    }
    EXPECT_NE(o->firstPoint->position.x, x);
}

} // namespace

namespace {

TEST_F(FrameModeViewCommandsTest, ViewCodeOfTheCameraInWholeDegrees)
{
    // The expected codes fit adding 0.5 and cutting to a whole number: 89.6 becomes 90, 269.5
    // becomes 270 and -0.6 becomes 0. 359.6 becomes 360, which is not taken for 0, so it misses
    // 5153 and gives 5162. 65626 wraps to 90 in 16 bits (65626 - 65536).
    const struct {
        float tilt, heading;
        uint8_t perspective;
        float scale;
        int16_t code;
    } cases[] = {
        {89.6f, 0.0f, 0, 1.0f, 5149},  {90.0f, 0.4f, 0, 6.0f, 5149},   {0.0f, 269.5f, 0, 1.0f, 5151},
        {0.0f, 90.0f, 0, 1.0f, 5152},  {-0.6f, 0.0f, 0, 1.0f, 5153},   {0.0f, 180.0f, 0, 1.0f, 5154},
        {0.0f, 359.6f, 0, 1.0f, 5162}, {20.0f, 330.0f, 1, 1.0f, 5179}, {20.0f, 330.0f, 1, 6.0f, 5155},
        {90.0f, 0.0f, 1, 2.0f, 0},     {65626.0f, 0.0f, 0, 1.0f, 5149},
    };
    for (const auto& c : cases) {
        ViewTilt = c.tilt;
        ViewHeading = c.heading;
        PerspectiveOn = c.perspective;
        // The scale matters with perspective on: at tilt 20 and heading 330 a scale of 1 gives
        // 5179 and 6 gives 5155. Without perspective, 6 still gives 5149.
        PerspectiveScale = c.scale;
        EXPECT_EQ(GetCurrentViewCode(), c.code) << c.tilt << " " << c.heading;
    }
    // Globals outlive the fixture, so the plan camera is restored by hand.
    ViewTilt = 90.0f;
    ViewHeading = 0.0f;
    PerspectiveOn = 0;
    FreeDesignSettings(document->settings);
    // The pointer is cleared right after the free, so the lookup meets null and not released
    // memory.
    document->settings = nullptr;
    EXPECT_EQ(GetCurrentViewCode(), 0) << "no settings";
    document->settings = NewDesignSettings();
}

} // namespace
