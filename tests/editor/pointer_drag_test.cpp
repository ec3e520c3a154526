// Drags that poll the mouse without dispatching messages, driven by the real
// X pointer (xdotool on the test display), as a user's hand drives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "editor/image_view.h"
#include "editor/tool_mouse.h"
#include "model/layers.h"
#include "editor/view_drag.h"
#include "framework/design_settings.h"
#include "support/image_view_fixture.h"

namespace {

class PointerDragTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        // Above every other test window on the display.
        SetWindowPos(frame, HWND_TOPMOST, 200, 150, 900, 700, SWP_SHOWWINDOW);
        SetForegroundWindow(frame);
        Pump();
    }

    POINT ScreenPointOf(int x, int y)
    {
        POINT p = {x, y};
        HDC dc = GetDC(view);
        LPtoDP(dc, &p, 1);
        ReleaseDC(view, dc);
        ClientToScreen(view, &p);
        return p;
    }

    // Starts xdotool on the display: press at a, move to b in steps, release.
    bool DragPointer(POINT a, POINT b)
    {
        std::string command = "Z:\\usr\\bin\\xdotool mousemove " + std::to_string(a.x) + " " +
                              std::to_string(a.y) + " sleep 0.3 mousedown 1 sleep 0.3";
        for (int step = 1; step <= 4; ++step)
            command += " mousemove " + std::to_string(a.x + (b.x - a.x) * step / 4) + " " +
                       std::to_string(a.y + (b.y - a.y) * step / 4) + " sleep 0.15";
        command += " sleep 0.3 mouseup 1";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return false;
        CloseHandle(process.hThread);
        pointer_ = process.hProcess;
        return true;
    }

    // Dispatches messages until the pointer program has ended and a little more.
    void WaitForPointer()
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 15000) {
            Pump();
            if (pointer_ && WaitForSingleObject(pointer_, 10) == WAIT_OBJECT_0)
                break;
        }
        for (int i = 0; i < 20; ++i) {
            Pump();
            Sleep(10);
        }
        if (pointer_)
            CloseHandle(pointer_);
        pointer_ = nullptr;
    }

    HANDLE pointer_ = nullptr;
};

TEST_F(PointerDragTest, AShapeToolDragFollowsThePointerUntilTheButtonIsUp)
{
    CurrentToolId = 7700;
    LastToolMouse = {};
    ASSERT_TRUE(DragPointer(ScreenPointOf(-60, -40), ScreenPointOf(80, 50)));
    WaitForPointer();
    EXPECT_EQ(LastToolMouse.up, 1);
    EXPECT_NEAR(LastToolMouse.downX, -60, 1);
    EXPECT_NEAR(LastToolMouse.downY, -40, 1);
    EXPECT_GT(LastToolMouse.moves, 0);
    EXPECT_NEAR(LastToolMouse.lastX, 80, 1);
    EXPECT_NEAR(LastToolMouse.upX, 80, 1);
    EXPECT_NEAR(LastToolMouse.upY, 50, 1);
    EXPECT_EQ(CurrentToolId, 7700);
}

TEST_F(PointerDragTest, ThePanToolScrollsByWhatThePointerMoved)
{
    UseLargeDesign();
    const Vector3 origin = ViewOrigin;
    const int barX = GetScrollPos(document->horizontalScrollBar, SB_CTL);
    CurrentToolId = 202;
    ASSERT_TRUE(DragPointer(ScreenPointOf(0, 0), ScreenPointOf(-40, -30)));
    WaitForPointer();
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x + 40);
    EXPECT_FLOAT_EQ(ViewOrigin.z, origin.z + 30);
    EXPECT_EQ(GetScrollPos(document->horizontalScrollBar, SB_CTL), barX + 40);
    CurrentToolId = 200;
}

TEST_F(PointerDragTest, TheZoomToolZoomsAHundredthForEveryPixelUpward)
{
    RECT client;
    GetClientRect(view, &client);
    POINT centre = {client.right / 2, client.bottom / 2};
    ClientToScreen(view, &centre);
    CurrentToolId = 201;
    document->settings->zoom = 1.0f;
    // Without "Third Floor" the drag does nothing.
    LayerRecord* third = FindLayer(kThirdFloorName);
    ASSERT_NE(third, nullptr);
    third->name[0] = 'X';
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    WaitForPointer();
    EXPECT_FLOAT_EQ(document->settings->zoom, 1.0f);

    third->name[0] = kThirdFloorName[0];
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    WaitForPointer();
    EXPECT_NEAR(document->settings->zoom, 1.5f, 1e-4f);
    EXPECT_NEAR(document->settings->planZoom, 1.5f, 1e-4f) << "remembered for the plan view";
    CurrentToolId = 200;
}

TEST_F(PointerDragTest, TheCameraHeadingTurnsTowardThePointer)
{
    DesignSettings* settings = document->settings;
    settings->cameraX = 0.0f;
    settings->cameraZ = 0.0f;
    settings->cameraHeading = 0.0f;
    settings->liveViewMode = 2;
    // A point of the heading triangle.
    POINT grip{};
    bool found = false;
    for (int y = -25; y <= 25 && !found; ++y)
        for (int x = -25; x <= 25 && !found; ++x)
            if (HitTestCameraMarker(x, y) == 1) {
                grip = {x, y};
                found = true;
            }
    ASSERT_TRUE(found);
    // Toward (10, -59) from the camera: 80.4 degrees above the x axis, so a
    // heading 9.6 degrees short of a full turn.
    ASSERT_TRUE(DragPointer(ScreenPointOf(grip.x, grip.y), ScreenPointOf(10, -59)));
    WaitForPointer();
    EXPECT_NEAR(settings->cameraHeading, 350.4f, 0.5f);
    EXPECT_EQ(settings->liveViewMode, 1) << "the camera's view is shown";
    EXPECT_EQ(ViewDragActive, 0);
}

} // namespace
