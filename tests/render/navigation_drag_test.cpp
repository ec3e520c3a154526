// The render window's presses and the orbit, walk and camera position drags,
// driven by the real X pointer. The render window lies off the desktop, so
// its press arrives as a message while the real button is held elsewhere.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "base/design_settings.h"
#include "base/plane_geometry.h"
#include "editor/image_view.h"
#include "editor/selection.h"
#include "editor/view_drag.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "render/offscreen_render.h"
#include "render/preview_frames.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "support/bmp_bytes.h"
#include "support/frame_pixels.h"
#include "support/pointer_view_fixture.h"
#include "support/scene_faces.h"
#include "support/target_pixels.h"
#include "support/temp_dir.h"

namespace {

constexpr int16_t kOrbitTool = 400;
// Fill background (0x11, 0x88, 0x22): a preview frame is cleared to it.
constexpr Rgb16 kFillBackground = {0x1111, 0x8888, 0x2222};
constexpr uint32_t kFillBackgroundPixel = 0x118822u;

class NavigationDragTest : public PointerViewTest {
protected:
    void SetUp() override
    {
        PointerViewTest::SetUp();
        settings = document->settings;
        settings->color336 = kFillBackground;
        settings->viewPreset = 5;
        settings->liveViewOptionCode = 0;
        // A plain window on the desktop that takes the real presses.
        pad = CreateWindowExA(WS_EX_TOPMOST, "RenderTestPreview", "", WS_POPUP | WS_VISIBLE, 0, 0, 150, 120,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(pad, nullptr);
        savedMode = CurrentEditingMode;
        part = NewDesignObject(KindPolygon, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                               nullptr, nullptr, nullptr);
        Pump();
    }

    void TearDown() override
    {
        FreeScene();
        DeleteProjectionDisplayList();
        CurrentEditingMode = savedMode;
        CurrentToolId = 200;
        DestroyWindow(pad);
        DeleteObject(part);
        PointerViewTest::TearDown();
    }

    // Holds the real button on the pad, then moves the pointer by (dx, dy)
    // in one jump; the press reaches the render window as the button goes
    // down. The drag loop takes a frame a step, as fast as the machine draws:
    // the button is released once `applied` holds (asked from a second
    // thread while the loop runs on this one; a minute at most), or, with
    // nothing to wait for, after a short hold.
    void PressRenderWindowAndMove(int dx, int dy, const std::function<bool()>& applied = {})
    {
        const POINT start = {75, 60};
        const std::string move = At(start) + " sleep 0.3 mousedown 1 sleep 0.6" + At(POINT{start.x + dx, start.y + dy});
        ASSERT_TRUE(RunPointer(applied ? move : move + " sleep 0.6 mouseup 1"));
        ASSERT_TRUE(WaitForButtonDown());
        std::thread release;
        if (applied) {
            release = std::thread([&applied] {
                const DWORD begun = GetTickCount();
                while (!applied() && GetTickCount() - begun < 60000)
                    Sleep(10);
                HANDLE up = nullptr;
                if (StartPointerProgram(" mouseup 1", &up) && up)
                    CloseHandle(up);
            });
        }
        SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        if (release.joinable())
            release.join();
        WaitForPointer(1000);
    }

    // A value the drag loop is storing on the test's thread, read from the
    // release thread: an aligned float, stored and read whole.
    static float DuringDrag(const float& value)
    {
        float whole = 0;
        __atomic_load(&value, &whole, __ATOMIC_RELAXED);
        return whole;
    }

    // What the frames of the drag left in the target, saved when the
    // environment names a file.
    Pixels PreviewFrame()
    {
        const Pixels frame = ReadTarget();
        if (const char* path = std::getenv("NAVIGATION_FRAME_IMAGE")) {
            BmpLayout layout;
            layout.width = frame.width;
            layout.height = frame.height;
            for (int row = frame.height - 1; row >= 0; --row) {
                for (int x = 0; x < frame.width; ++x) {
                    const uint32_t c = frame.at(x, row);
                    layout.bits.insert(layout.bits.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
                }
                while (layout.bits.size() % 4)
                    layout.bits.push_back(0);
            }
            const std::vector<uint8_t> bytes = BuildBmp(layout);
            WriteWholeFile(path, bytes.data(), bytes.size());
        }
        return frame;
    }

    DesignSettings* settings = nullptr;
    HWND pad = nullptr;
    DesignObject* part = nullptr;
    int16_t savedMode = 0;
};

TEST_F(NavigationDragTest, TheOrbitToolTurnsAndTiltsThePreviewKeepingTheTiltIn5To90)
{
    // A jump of 60 is taken a sixth at a time until less than a sixth is
    // left: 55 pixels, a third of a degree each.
    constexpr float kStep = 55.0f / 3.0f;
    const struct {
        int16_t preset;
        float tilt, angle;
        int dx, dy;
        float wantTilt, wantAngle;
    } cases[] = {
        {5, 30, 10, 60, -60, 30 + kStep, 360 + 10 - kStep},   // the angle wraps below 0
        {5, 85, 100, -60, -60, 90, 100 + kStep},              // tilt up to 90 at most
        {5, 10, 100, 60, 60, 5, 100 - kStep},                 // and down to 5 at least
        {5, 30, 10, 0, -60, 30, 10},                          // x unchanged: the smoothed point stays
        {3, 30, 10, 60, -60, 30 + kStep, 180 - kStep},        // the back side starts at 180
    };
    AppendSquareFace(8, 0, -60, 0, part);
    AppendSquareFace(8, 0, 40, 20, part);
    CurrentToolId = kOrbitTool;
    for (const auto& c : cases) {
        settings->liveViewMode = 2;
        settings->viewPreset = c.preset;
        settings->orbitTilt = c.tilt;
        settings->orbitHeading = c.angle;
        settings->cameraX = 7;
        Repaint();
        PreviewFrameInTarget = 0;
        // Held until the smoothing has taken the whole jump in; a jump in y
        // alone moves nothing, and has nothing to wait for.
        const auto tookItIn = [&] {
            return std::fabs(DuringDrag(settings->orbitTilt) - c.wantTilt) < 1e-3f &&
                   std::fabs(DuringDrag(settings->orbitHeading) - c.wantAngle) < 1e-3f;
        };
        const bool moves = c.wantTilt != c.tilt || c.wantAngle != c.angle;
        PressRenderWindowAndMove(c.dx, c.dy, moves ? std::function<bool()>(tookItIn) : std::function<bool()>());
        EXPECT_NEAR(settings->orbitTilt, c.wantTilt, 1e-3f) << c.dx << "," << c.dy << " preset " << c.preset;
        EXPECT_NEAR(settings->orbitHeading, c.wantAngle, 1e-3f) << c.dx << "," << c.dy << " preset " << c.preset;
        EXPECT_EQ(settings->viewPreset, 5) << "a free side after the drag";
        EXPECT_EQ(settings->cameraX, 7) << "the orbit leaves the camera";
        EXPECT_EQ(ViewDragActive, 0);
        EXPECT_EQ(SceneDrawActive, 0);
    }
    EXPECT_EQ(CurrentEditingMode, 4) << "a preset side selects editing mode 4";

    // The frames went to the target: the fill background, the faces' muted
    // fills (95 % of the way from the drawing colour), nothing of the photo.
    EXPECT_EQ(PreviewFrameInTarget, 1);
    const Pixels frame = PreviewFrame();
    EXPECT_EQ(frame.at(2, 2), kFillBackgroundPixel);
    const Rgb16 d = settings->penColor, b = kFillBackground;
    const auto muted = [](uint16_t dc, uint16_t bc) {
        return static_cast<uint32_t>(static_cast<uint16_t>(dc + (bc - dc) * 0.95) / 257);
    };
    const uint32_t fill = muted(d.red, b.red) << 16 | muted(d.green, b.green) << 8 | muted(d.blue, b.blue);
    EXPECT_GT(CountOf(frame, fill), 2 * 30 * 30);
    EXPECT_EQ(CountOf(frame, fill) + CountOf(frame, kFillBackgroundPixel) +
                  CountOf(frame, Rgb(RGB(d.red / 257, d.green / 257, d.blue / 257))),
              frame.width * frame.height)
        << "outlines, fills and background only";
}

TEST_F(NavigationDragTest, TheWalkViewTurnsAndWalksAtASteadyRateWhileTheCursorIsHeldAway)
{
    // Walk speed 6: a divisor of 1 and a smoothing divisor of 2. Held 4 right
    // and 30 below the press point: dx 2 and dy 15 at every step.
    settings->liveViewMode = 1;
    settings->liveViewOptionCode = 6;
    settings->cameraHeading = 0;
    settings->cameraX = 0;
    settings->cameraZ = 0;
    CurrentToolId = kOrbitTool;
    Repaint();
    // Held until four steps have turned the heading (from 0 to 358).
    PressRenderWindowAndMove(4, 30, [&] {
        const float heading = DuringDrag(settings->cameraHeading);
        return heading > 0.0f && heading <= 358.0f;
    });
    // Each step took half a degree off the heading (from 0: 359.5 first).
    const float turned = 360.0f - settings->cameraHeading;
    const int steps = static_cast<int>(std::lround(turned / 0.5f));
    ASSERT_GE(steps, 4) << "the walk goes on while the cursor is held";
    EXPECT_NEAR(turned, steps * 0.5f, 1e-2f);
    // And moved 15 against heading + 90 degrees.
    float x = 0, y = 0, heading = 0;
    for (int i = 0; i < steps; ++i) {
        heading -= 0.5f;
        if (heading < 0)
            heading += 360;
        float ox = 0, oy = 0;
        ComputePolarOffset((heading + 90.0f) * 0.017453292f, 1000.0f, &ox, &oy);
        x -= ox * 15.0f / 1000.0f;
        y -= oy * 15.0f / 1000.0f;
    }
    EXPECT_NEAR(settings->cameraX, x, 0.05f * steps);
    EXPECT_NEAR(settings->cameraZ, y, 0.05f * steps);
    EXPECT_NEAR(std::hypot(settings->cameraX, settings->cameraZ), std::hypot(x, y), 0.05f * steps);
    EXPECT_EQ(settings->liveViewMode, 1);

    // Straight ahead: one pixel right is no turn, and 60 below walks 3 a
    // step with the default speed (divisor 3 after the smoothing of 6),
    // against the direction of the heading + 90 degrees.
    settings->liveViewOptionCode = 0;
    settings->cameraHeading = 0;
    settings->cameraX = 0;
    settings->cameraZ = 0;
    float ox = 0, oy = 0;
    ComputePolarOffset(90.0f * 0.017453292f, 1.0f, &ox, &oy);
    // Held until four steps have walked.
    PressRenderWindowAndMove(1, 60, [&] {
        return -(DuringDrag(settings->cameraX) * ox + DuringDrag(settings->cameraZ) * oy) / 3.0f >= 4.0f;
    });
    EXPECT_EQ(settings->cameraHeading, 0.0f);
    const float walked = -(settings->cameraX * ox + settings->cameraZ * oy) / 3.0f;
    EXPECT_GE(walked, 4.0f);
    EXPECT_NEAR(walked, std::round(walked), 1e-2f) << "3 units a step";
    EXPECT_NEAR(settings->cameraX * oy - settings->cameraZ * ox, 0.0f, 1e-2f) << "straight on";
}

TEST_F(NavigationDragTest, TheCameraFollowsThePointerFromItsPosition)
{
    settings->cameraX = 0;
    settings->cameraZ = 0;
    settings->cameraHeading = 0;
    settings->liveViewMode = 2;
    settings->snapOn = 0;
    Repaint();
    ASSERT_EQ(HitTestCameraMarker(0, 0), 2);
    ASSERT_TRUE(DragPointer(ScreenPointOf(0, 0), ScreenPointOf(60, -45)));
    WaitForPointer(4000);
    EXPECT_EQ(HitTestCameraMarker(60, -45), 2) << "the marker stands under the pointer " << settings->cameraX
                                                << "," << settings->cameraZ;
    EXPECT_NE(settings->cameraX, 0.0f);
    EXPECT_EQ(settings->cameraHeading, 0.0f);
    EXPECT_EQ(settings->liveViewMode, 1) << "the camera's view is shown";
    EXPECT_EQ(ViewDragActive, 0);
    EXPECT_EQ(PreviewFrameInTarget, 1);
    EXPECT_EQ(ReadTarget().at(2, 2), kFillBackgroundPixel) << "a preview frame at each step";

    // With snapping, the camera lands on the grid.
    settings->snapOn = 1;
    settings->snapSpacing[0] = settings->snapSpacing[1] = 25;
    settings->cameraX = 0;
    settings->cameraZ = 0;
    Repaint();
    ASSERT_TRUE(DragPointer(ScreenPointOf(0, 0), ScreenPointOf(60, -45)));
    WaitForPointer(4000);
    EXPECT_EQ(std::fmod(settings->cameraX, 25.0f), 0.0f) << settings->cameraX;
    EXPECT_EQ(std::fmod(settings->cameraZ, 25.0f), 0.0f) << settings->cameraZ;
    EXPECT_NE(settings->cameraX, 0.0f);
}

TEST_F(NavigationDragTest, ThePanAndZoomToolsOfTheRenderWindowDriveTheImageView)
{
    UseLargeDesign();
    const Vector3 origin = ViewOrigin;
    CurrentToolId = 202;
    PressRenderWindowAndMove(-40, -30);
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x + 40);
    EXPECT_FLOAT_EQ(ViewOrigin.z, origin.z + 30);

    // The zoom press at the render window's centre scrolls by nothing, puts
    // the cursor at that centre (off the desktop, so in its corner, where a
    // second pad takes the release) and adds the half sizes to the origin;
    // 50 pixels up from there give 1.5.
    const int right = GetSystemMetrics(SM_CXSCREEN), bottom = GetSystemMetrics(SM_CYSCREEN);
    HWND corner = CreateWindowExA(WS_EX_TOPMOST, "RenderTestPreview", "", WS_POPUP | WS_VISIBLE, right - 150,
                                  bottom - 150, 150, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Pump();
    settings->zoom = 1.0f;
    const Vector3 before = ViewOrigin;
    RECT client{};
    GetClientRect(RenderWindow, &client);
    CurrentToolId = 201;
    ASSERT_TRUE(RunPointer(At(POINT{75, 60}) + " sleep 0.3 mousedown 1 sleep 0.8 mousemove_relative -- 0 -50" +
                           " sleep 0.6 mouseup 1"));
    ASSERT_TRUE(WaitForButtonDown());
    SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2));
    WaitForPointer(1000);
    EXPECT_NEAR(settings->zoom, 1.5f, 1e-4f);
    EXPECT_NEAR(ViewOrigin.x, (before.x + static_cast<float>(client.right / 2)) * 1.5f, 0.01f);
    EXPECT_NEAR(ViewOrigin.z, (before.z + static_cast<float>(client.bottom / 2)) * 1.5f, 0.01f);
    DestroyWindow(corner);
}

// Presses that end at once: no button is held.
TEST_F(NavigationDragTest, RenderWindowPressesByTool)
{
    // A press after a popup menu only clears the swallow flag.
    SwallowNextViewClick = 1;
    MouseKeyState = 0;
    SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 0);
    EXPECT_EQ(SwallowNextViewClick, 0);
    EXPECT_EQ(MouseKeyState, 0);

    // The orbit tool without a button down changes nothing.
    CurrentToolId = kOrbitTool;
    settings->viewPreset = 2;
    settings->orbitHeading = 33;
    SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(settings->viewPreset, 2);
    EXPECT_EQ(settings->orbitHeading, 33.0f);
    EXPECT_EQ(MouseKeyState, MK_LBUTTON) << "the key flags are kept";

    // A select click goes through the render window standing in for the
    // view, which is the active view again afterwards.
    for (const int16_t tool : {200, 7700}) {
        CurrentToolId = tool;
        SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(5, 5));
        EXPECT_EQ(ActiveImageView, view) << tool;
        EXPECT_EQ(GetCapture(), nullptr) << tool;
        EXPECT_EQ(ImageViewMouseCaptured, 0) << tool;
        EXPECT_EQ(MouseKeyState, MK_LBUTTON | MK_CONTROL) << tool;
    }

    // A double click that selects draws the preview again (on the desktop,
    // where it paints). The image view's frame is not copied into the render
    // window: that copy would first draw the paint frame over the preview
    // frame held in the target.
    HWND preview = GetAncestor(RenderWindow, GA_ROOT);
    RECT placed{};
    GetWindowRect(preview, &placed);
    SetWindowPos(preview, HWND_TOPMOST, 300, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Pump();
    CurrentToolId = 200;
    SetSelectionOnAllLayers(CurrentDocument->firstLayer, 2, 1);
    PreviewFrameInTarget = 1;
    SendMessageA(RenderWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump();
    EXPECT_EQ(PreviewFrameInTarget, 1);
    EXPECT_EQ(ActiveImageView, view);
    SetWindowPos(preview, HWND_NOTOPMOST, placed.left, placed.top, 0, 0, SWP_NOSIZE);

    // Without an active view nothing is done.
    ActiveImageView = nullptr;
    CurrentToolId = kOrbitTool;
    settings->viewPreset = 2;
    SendMessageA(RenderWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(settings->viewPreset, 2);
    ActiveImageView = view;
}

} // namespace
