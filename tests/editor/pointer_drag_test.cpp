// Drags that poll the mouse without dispatching messages, driven by the real
// X pointer (xdotool on the test display), as a user's hand drives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "editor/image_view.h"
#include "editor/tool_mouse.h"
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
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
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
    // The rectangle from the release corner round, in the plan's x and z.
    const DesignObject* made = layer->firstObject;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, KindPaintRegion);
    const float corners[4][2] = {{80, 50}, {80, -40}, {-60, -40}, {-60, 50}};
    int i = 0;
    for (const PointRecord* p = made->firstPoint; p; p = p->next, ++i) {
        ASSERT_LT(i, 4);
        EXPECT_NEAR(p->position.x, corners[i][0], 1.0f) << i;
        EXPECT_NEAR(p->position.z, corners[i][1], 1.0f) << i;
    }
    EXPECT_EQ(i, 4);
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

} // namespace
