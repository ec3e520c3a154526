// Preview frames drawn into the current context (the offscreen target's
// after the first paint) and read back there: outlines, the muted fills
// over them, the faces the preview leaves out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "base/message_box.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/view_projection.h"
#include "render/offscreen_render.h"
#include "render/preview_frames.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "support/current_design.h"
#include "support/frame_pixels.h"
#include "support/render_windows.h"
#include "support/scene_faces.h"
#include "support/target_pixels.h"

namespace {

void IgnoreBox(const char*, const char*, uint32_t) {}

class PreviewFrameTest : public CurrentDesignTest {
protected:
    static constexpr int kViewWidth = 160;
    static constexpr int kViewHeight = 120;

    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        MessageBoxRecorder = IgnoreBox;
        ViewOrigin = Vector3{};
        Settings()->zoom = 1.0f;
        windows_ = MakeRenderTestWindows(kViewWidth, kViewHeight);
        HDC dc = GetDC(windows_.view);
        SetWindowOrgEx(dc, -kViewWidth / 2, -kViewHeight / 2, nullptr);
        ReleaseDC(windows_.view, dc);
        part_ = NewDesignObject(KindPolygon, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{},
                                nullptr, nullptr, nullptr, nullptr, nullptr);
        RenderViewOffscreen();   // from now on frames go to the target
    }

    void TearDown() override
    {
        FreeScene();
        DeleteProjectionDisplayList();
        ReleaseOffscreenTarget();
        DestroyRenderTestWindows(windows_);
        DeleteObject(part_);
        MessageBoxRecorder = nullptr;
        CurrentDesignTest::TearDown();
    }

    SceneFace* AddFace(int16_t sourceKind, int16_t faceKind, float x, float y)
    {
        return AppendSquareFace(sourceKind, faceKind, x, y, part_);
    }

    static void DrawFrame()
    {
        PrepareRenderViewFrame();
        DrawSceneOutline(SceneList.head);
        FinishRenderViewFrame();
    }

    // The target pixel under model (x, y) of the preview: the render window's
    // size, model (0, 0) at its centre, y up the screen.
    static uint32_t At(const Pixels& frame, int x, int y)
    {
        return frame.at(x + (kViewWidth + 4) / 2, -y + (kViewHeight + 4) / 2 - 1);
    }

    RenderTestWindows windows_{};
    DesignObject* part_ = nullptr;
};

TEST_F(PreviewFrameTest, FacesAreMutedFillsOnTheFillBackground)
{
    // Drawing colour (0, 0x4040, 0x8888) and fill background white: the fill
    // lies 95 % of the way to the background.
    Settings()->penColor = Rgb16{0, 0x4040, 0x8888};
    Settings()->color336 = Rgb16{65535, 65535, 65535};
    AddFace(8, 0, -40, 0);
    AddFace(15, 0, 40, 0);                  // custom objects are never shown
    AddFace(8, FacePictureQuad, 0, 40);     // nor the picture
    SceneFace* orphan = AddFace(8, 0, 0, -40);
    orphan->partObject = nullptr;           // nor a face without its part
    DrawFrame();
    const Pixels frame = ReadTarget();
    EXPECT_EQ(At(frame, -40, 0), 0xF2F5F9u);
    EXPECT_EQ(At(frame, 40, 0), 0xFFFFFFu);
    EXPECT_EQ(At(frame, 0, 40), 0xFFFFFFu);
    EXPECT_EQ(At(frame, 0, -40), 0xFFFFFFu);
    EXPECT_EQ(At(frame, -70, 50), 0xFFFFFFu) << "the background";
    // Outline pixels stay only where no fill covers them: the square's
    // outline runs along its edge, so some of the edge shows the drawing colour.
    int outline = 0;
    for (int y = -25; y <= 25; ++y)
        for (int x = -65; x <= -15; ++x)
            outline += At(frame, x, y) == 0x004088u;
    EXPECT_GT(outline, 0);
}

TEST_F(PreviewFrameTest, CopyAfterAPreviewFrameShowsThePaintFrame)
{
    Settings()->color336 = Rgb16{65535, 65535, 65535};
    AddFace(8, 0, 0, 0);
    DrawFrame();
    ASSERT_EQ(At(ReadTarget(), 60, 40), 0xFFFFFFu) << "the preview frame is in the target";
    BlitOffscreenToImageView();
    const Pixels shown = ReadWindow(windows_.view);
    EXPECT_EQ(shown.at(kViewWidth / 2, kViewHeight / 2), Rgb(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(CountOf(shown, 0xFFFFFFu), 0);
}

} // namespace
