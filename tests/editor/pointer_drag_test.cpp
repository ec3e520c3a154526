// Drags that poll the mouse without dispatching messages, driven by the real
// X pointer.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "editor/image_view.h"
#include "editor/tool_mouse.h"
#include "model/layers.h"
#include "editor/view_drag.h"
#include "framework/design_settings.h"
#include "model/edit_state.h"
#include "support/pointer_view_fixture.h"

namespace {

// Tests here share one pattern: set the tool and settings, move the real pointer, call
// WaitForPointer, and only then read what the drag left in the globals and the design. Drag points
// are given in screen coordinates.
class PointerDragTest : public PointerViewTest {
protected:
    // Thread body that takes the frame window as its parameter. The delay lets the posted message
    // arrive while a tool's own mouse loop is running on the test's thread.
    static DWORD WINAPI PostAppMessageLater(LPVOID frameWindow)
    {
        Sleep(1500);
        PostMessageA(static_cast<HWND>(frameWindow), WM_APP, 0, 0);
        return 0;
    }
};

TEST_F(PointerDragTest, AShapeToolDragFollowsThePointerUntilTheButtonIsUp)
{
    CurrentToolId = 7700;
    // With snapping off the corners stay where the pointer was, so they can be compared with the
    // drag's ends to within one unit.
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    // Cleared so that the checks below can't pass on what an earlier drag recorded.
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
    // The drag ran from (-60, -40) to (80, 50), so the release corner comes first and the press
    // corner third.
    const float corners[4][2] = {{80, 50}, {80, -40}, {-60, -40}, {-60, 50}};
    int i = 0;
    for (const PointRecord* p = made->firstPoint; p; p = p->next, ++i) {
        // Stops before corners is read past its end if the object has too many points; the count
        // after the loop catches too few.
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
    // The view's origin moves against the pointer: dragging 40 left and 30 up adds 40 to x and 30
    // to z, and the scroll bar follows by the same 40.
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x + 40);
    EXPECT_FLOAT_EQ(ViewOrigin.z, origin.z + 30);
    EXPECT_EQ(GetScrollPos(document->horizontalScrollBar, SB_CTL), barX + 40);
    // The tool is a global, so it is put back for the tests that follow.
    CurrentToolId = 200;
}

TEST_F(PointerDragTest, TheZoomToolZoomsAHundredthForEveryPixelUpward)
{
    RECT client;
    GetClientRect(view, &client);
    POINT centre = {client.right / 2, client.bottom / 2};
    // GetClientRect gives client coordinates, while the drag needs screen ones.
    ClientToScreen(view, &centre);
    CurrentToolId = 201;
    document->settings->zoom = 1.0f;
    // Without "Third Floor" the drag does nothing.
    LayerRecord* third = FindLayer(kThirdFloorName);
    ASSERT_NE(third, nullptr);
    // Changing one letter is enough to make the lookup by name fail. The record's pointer is kept,
    // because the layer can't be found by name again until the letter is restored.
    third->name[0] = 'X';
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    WaitForPointer();
    EXPECT_FLOAT_EQ(document->settings->zoom, 1.0f);

    third->name[0] = kThirdFloorName[0];
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    WaitForPointer();
    // The pointer moved up 50 pixels, and 50 hundredths on top of a zoom of 1.0 make 1.5.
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
    // Asks the hit test itself for a point that answers 1, so the test doesn't depend on the
    // marker's exact shape. Both loops check found, so the first such point is kept.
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
    // The mode was set to 2 before the drag, so 1 can only come from the drag itself.
    EXPECT_EQ(settings->liveViewMode, 1) << "the camera's view is shown";
    EXPECT_EQ(ViewDragActive, 0);
}

TEST_F(PointerDragTest, APolygonOfClicksClosedByADoubleClickNearItsStart)
{
    CurrentToolId = 7702;
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    AppMessages = 0;
    // A message posted while the tool's own loop runs waits for the program.
    HANDLE poster = CreateThread(nullptr, 0, PostAppMessageLater, frame, 0, nullptr);
    // The final double click is 2 units from the start in each direction, near enough to close the
    // outline. It adds no vertex of its own, so three points remain.
    const std::string actions = At(ScreenPointOf(-60, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                At(ScreenPointOf(70, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                At(ScreenPointOf(70, 50)) + " sleep 0.3 click 1 sleep 0.6" +
                                At(ScreenPointOf(-58, -38)) + " sleep 0.3 click --repeat 2 --delay 60 1 sleep 0.3";
    ASSERT_TRUE(RunPointer(actions));
    WaitForPointer();
    // Makes sure the message has been posted before the test begins to look for it.
    WaitForSingleObject(poster, 5000);
    CloseHandle(poster);
    // The message may still be in the queue after the tool's loop has ended, so it is pumped for
    // up to 100 rounds of 10 ms, about a second, before the count is checked.
    for (int i = 0; i < 100 && AppMessages == 0; ++i) {
        Pump();
        Sleep(10);
    }
    EXPECT_EQ(AppMessages, 1) << "the loop takes only mouse and key messages";
    const DesignObject* made = layer->firstObject;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->next, nullptr) << "the second click of the double click starts nothing";
    EXPECT_EQ(made->kind, KindPaintRegion);
    EXPECT_EQ(made->subKind, 3);
    EXPECT_EQ(made->closed, 1);
    const float corners[3][2] = {{-60, -40}, {70, -40}, {70, 50}};
    int i = 0;
    for (const PointRecord* p = made->firstPoint; p; p = p->next, ++i) {
        ASSERT_LT(i, 3) << "no duplicate last point";
        EXPECT_NEAR(p->position.x, corners[i][0], 1.0f) << i;
        EXPECT_NEAR(p->position.z, corners[i][1], 1.0f) << i;
    }
    EXPECT_EQ(i, 3);
}

TEST_F(PointerDragTest, ARightClickEndsTheOutlineKeepingEveryVertex)
{
    // A paint through the offscreen frame leaves every colour and fill region
    // closed; without the frame the outline stays as the tool left it.
    DestroyOffDesktopRenderWindow(preview);
    // The window is gone, so the fixture's handle must not go on naming it.
    preview = nullptr;
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    // The first end point is 4 units from the start in each direction and closes the outline; the
    // other two cases share an end point far from it, so only the mode can make the difference
    // between them.
    const struct {
        int16_t mode;
        POINT end;
        uint8_t closed;
    } cases[] = {
        {kModeColorBlending, {-56, -36}, 1},   // near the start: closed, the last vertex kept
        {kModeColorBlending, {0, 80}, 0},      // away from it: open
        {kModeReplicate, {0, 80}, 1},          // open, but a Replicate object is closed
    };
    for (const auto& c : cases) {
        // Empties the layer so that firstObject is the outline of this pass. The loop ends because
        // each deletion takes the object off the front of the layer's list.
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        CurrentToolId = 7702;
        CurrentEditingMode = c.mode;
        const std::string actions = At(ScreenPointOf(-60, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                    At(ScreenPointOf(70, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                    At(ScreenPointOf(70, 50)) + " sleep 0.3 click 1 sleep 0.6" +
                                    At(ScreenPointOf(c.end.x, c.end.y)) + " sleep 0.3 click 3 sleep 0.3";
        ASSERT_TRUE(RunPointer(actions));
        WaitForPointer();
        const DesignObject* made = layer->firstObject;
        ASSERT_NE(made, nullptr) << c.end.x;
        EXPECT_EQ(made->closed, c.closed) << c.end.x << " mode " << c.mode;
        int points = 0;
        for (const PointRecord* p = made->firstPoint; p; p = p->next)
            ++points;
        // The three left clicks give the three points; the right click that ends the outline adds
        // none, whether it is near the start or not.
        EXPECT_EQ(points, 3) << c.end.x << " mode " << c.mode;
    }
    // The last case leaves the Replicate mode set, and the global would carry it into later tests.
    CurrentEditingMode = kModeColorBlending;
}

} // namespace
