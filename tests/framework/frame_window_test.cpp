// The frame turns the mouse wheel over the image view into zoom steps.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/frame_window.h"
#include "support/current_design.h"

namespace {

LPARAM ScreenPointOver(HWND view)
{
    RECT r;
    GetClientRect(view, &r);
    POINT p = {r.right / 2, r.bottom / 2};
    ClientToScreen(view, &p);
    return MAKELPARAM(p.x, p.y);
}

} // namespace

TEST_F(CurrentDesignTest, WheelNotchesStepTheZoomWithinItsBounds)
{
    HWND view = CreateOwnContextView(nullptr, 200, 150);
    ShowWindow(view, SW_SHOWNA);
    ActiveImageView = view;
    struct Case {
        float zoom;
        short delta;
        float expected;
    } const cases[] = {
        {0.60f, 120, 0.70f},
        {0.60f, -120, 0.50f},
        {0.60f, 240, 0.80f},
        {2.95f, 120, 2.95f},   // 3.05 is refused
        {0.10f, -120, 0.10f},  // 0.00 is refused
        {0.60f, 11, 0.60f},    // below one step of a fine wheel
        {0.60f, -11, 0.60f},
    };
    for (const Case& c : cases) {
        Settings()->zoom = c.zoom;
        Settings()->planZoom = 9.0f;
        EXPECT_EQ(FrameWindowProc(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), ScreenPointOver(view)), 0);
        EXPECT_NEAR(Settings()->zoom, c.expected, 1e-5) << c.zoom << " " << c.delta;
        // A zoom that was taken is also the plan view's; a refused one leaves it.
        const bool refused = c.zoom + c.delta / 12 / 100.0f <= 0.04f || c.zoom + c.delta / 12 / 100.0f >= 3.01f;
        EXPECT_NEAR(Settings()->planZoom, refused ? 9.0f : c.expected, 1e-5) << c.zoom << " " << c.delta;
    }
    // Outside the view the wheel does not zoom.
    Settings()->zoom = 0.6f;
    FrameWindowProc(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(-500, -500));
    EXPECT_FLOAT_EQ(Settings()->zoom, 0.6f);
    ActiveImageView = nullptr;
    DestroyWindow(view);
}
