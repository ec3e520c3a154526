/*
 * Renders a view into a bitmap through OpenGL and GDI, then reads the pixels back and compares
 * exact colours at exact places. The fixture makes the windows, records message boxes in a list
 * and puts back the globals it changes. The drawing tests follow one path: RenderViewOffscreen
 * makes and clears the target, SetUpPaintProjection sets the projection, a quad is drawn, and
 * ReadTarget or ReadWindow fetches the result. The render window and the offscreen target share
 * one slot, CurrentRenderContext, so several tests check what it holds after a render, a release
 * or a destroyed window. A second fixture checks the one-bit area mask by counting its black
 * pixels.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <GL/gl.h>

#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/view_projection.h"
#include "render/offscreen_render.h"
#include "render/render_window.h"
#include "render/terrain_grid.h"
#include "support/current_design.h"
#include "support/frame_pixels.h"
#include "support/render_windows.h"
#include "support/target_pixels.h"

namespace {

std::vector<std::string> RecordedBoxes;

// Joins caption and text into one string, so a test can compare a whole box at once, as in "OpenGL
// Error: ChoosePixelFormat failed".
void RecordBox(const char* text, const char* caption, uint32_t)
{
    RecordedBoxes.push_back(std::string(caption) + ": " + text);
}

// Pixel values here carry red in the high byte, the reverse of a COLORREF, where red is the low
// byte.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;

class OffscreenRenderTest : public CurrentDesignTest {
protected:
    // Both sizes are even, so the half sizes used for centring are whole pixels: 80 and 60.
    static constexpr int kViewWidth = 160;
    static constexpr int kViewHeight = 120;

    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        RecordedBoxes.clear();
        // The recorder goes in before the windows are made, because making the render window also
        // makes a context, and a failure there should land in the list.
        MessageBoxRecorder = RecordBox;
        savedOrigin_ = ViewOrigin;
        ViewOrigin = Vector3{};
        Settings()->zoom = 1.0f;
        const RenderTestWindows windows = MakeRenderTestWindows(kViewWidth, kViewHeight);
        preview_ = windows.preview;
        view_ = windows.view;
        // The program centres model (0, 0) in the view.
        SetViewOrigin(-kViewWidth / 2, -kViewHeight / 2);
    }

    // Moves the view's logical origin: with (-80, -60), logical (0, 0) falls on client pixel (80,
    // 60). The setting has to outlive ReleaseDC, which works for a window that keeps its own DC; a
    // common DC would come back with default values.
    void SetViewOrigin(int x, int y)
    {
        HDC dc = GetDC(view_);
        SetWindowOrgEx(dc, x, y, nullptr);
        ReleaseDC(view_, dc);
    }

    void TearDown() override
    {
        // The target goes while the render window still exists. The recorder stays in place until
        // the windows are gone, so a box raised during their destruction is still recorded.
        ReleaseOffscreenTarget();
        DestroyRenderTestWindows({preview_, view_});   // the render window takes its context
        ExportInProgress = 0;
        MessageBoxRecorder = nullptr;
        ViewOrigin = savedOrigin_;
        FreeTerrainGrid();
        CurrentDesignTest::TearDown();
    }

    // Keeps the render window 4 pixels larger than the view both ways, the margin the size checks
    // count on. Releasing the target makes the next render build one for the new size.
    void SizeView(int width, int height)
    {
        SetWindowPos(view_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
        SetWindowPos(RenderWindow, nullptr, 0, 0, width + 4, height + 4, SWP_NOZORDER | SWP_NOMOVE);
        ReleaseOffscreenTarget();
    }

    void PaintView(COLORREF color)
    {
        HDC dc = GetDC(view_);
        POINT origin{};
        // The origin is set to zero for the fill and put back afterwards. With the centred origin
        // (-80, -60), a rectangle starting at logical (0, 0) would leave the left and upper parts
        // of the view unpainted.
        SetWindowOrgEx(dc, 0, 0, &origin);
        HBRUSH brush = CreateSolidBrush(color);
        // Larger than the views used here; GDI clips the fill to the client area.
        RECT all = {0, 0, 4000, 4000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
        ReleaseDC(view_, dc);
    }

    // A red quad over model x and z from 0 to 5, drawn as paint faces are.
    static void DrawRedQuad(float x0, float z0, float x1, float z1)
    {
        // Model z is negated into GL's y, so a growing z runs down the screen while GL's y runs
        // up.
        glColor3f(1, 0, 0);
        glBegin(GL_QUADS);
        glVertex3f(x0, -z0, 0);
        glVertex3f(x1, -z0, 0);
        glVertex3f(x1, -z1, 0);
        glVertex3f(x0, -z1, 0);
        glEnd();
        // Pushes the drawing through to the bitmap before GDI reads its pixels.
        glFlush();
    }

    // The colour a cleared target shows. GetSysColor gives a COLORREF, so it is converted to the
    // byte order of the pixels it is compared with.
    const uint32_t shadow_ = Rgb(GetSysColor(COLOR_BTNSHADOW));
    HWND preview_ = nullptr;
    HWND view_ = nullptr;
    Vector3 savedOrigin_{};
};

} // namespace

TEST_F(OffscreenRenderTest, TargetIsTheRenderWindowsSizeWhollyCleared)
{
    ASSERT_NE(CurrentRenderContext, nullptr) << "the render window made its context";
    const HGLRC windowContext = CurrentRenderContext;
    RenderViewOffscreen();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(RecordedBoxes.empty()) << RecordedBoxes.front();
    ASSERT_NE(OffscreenRenderTarget.memoryDC, nullptr);
    // The target has a context of its own, and it takes the window's place in the slot.
    EXPECT_NE(CurrentRenderContext, windowContext);
    EXPECT_EQ(wglGetCurrentContext(), CurrentRenderContext);
    const Pixels target = ReadTarget();
    EXPECT_EQ(target.width, kViewWidth + 4);
    EXPECT_EQ(target.height, kViewHeight + 4);
    EXPECT_EQ(CountOf(target, shadow_), target.width * target.height);

    // The chosen format lays its colour out as the bitmap does.
    PIXELFORMATDESCRIPTOR chosen{};
    const HDC dc = OffscreenRenderTarget.memoryDC;
    DescribePixelFormat(dc, GetPixelFormat(dc), sizeof chosen, &chosen);
    BITMAP bitmap{};
    GetObject(OffscreenRenderTarget.bitmap, sizeof bitmap, &bitmap);
    // The bitmap's depth must equal the colour bits of the format, or the two would disagree on
    // how a pixel is stored.
    EXPECT_EQ(chosen.cColorBits, bitmap.bmBitsPixel);
    EXPECT_TRUE(chosen.dwFlags & PFD_DRAW_TO_BITMAP);
}

TEST_F(OffscreenRenderTest, FrameOccupiesTheLowerLeftOfTheTarget)
{
    RenderViewOffscreen();
    SetUpPaintProjection();
    // Covers the whole projection: the viewport's w x h.
    DrawRedQuad(-kViewWidth / 2.0f, -kViewHeight / 2.0f, kViewWidth / 2.0f, kViewHeight / 2.0f);
    const Pixels target = ReadTarget();
    EXPECT_EQ(CountOf(target, kRed), kViewWidth * kViewHeight);
    // GL counts rows from the bottom and the pixels are counted from the top. In a target of 164 x
    // 124, the 160 x 120 frame therefore fills columns 0 to 159 and rows 4 to 123, leaving 4 clear
    // rows above it and 4 clear columns to its right.
    EXPECT_EQ(target.at(0, 4), kRed);
    EXPECT_EQ(target.at(kViewWidth - 1, kViewHeight + 3), kRed);
    EXPECT_EQ(target.at(0, 3), shadow_);
    EXPECT_EQ(target.at(kViewWidth, kViewHeight + 3), shadow_);
}

TEST_F(OffscreenRenderTest, FrameIsScrolledAndZoomed)
{
    Settings()->zoom = 2.0f;
    ViewOrigin.x = 10;
    ViewOrigin.z = 6;
    RenderViewOffscreen();
    SetUpPaintProjection();
    DrawRedQuad(0, 0, 5, 5);
    // Model (0, 0) lands at eye (-10, 6): column 80 - 10, row 124 - (60 + 6).
    const Pixels target = ReadTarget();
    // Zoom 2 turns the 5 x 5 quad into 10 x 10 pixels. It covers columns 70 to 79 and rows 58 to
    // 67, and the four shadow checks sit just outside its edges. The scroll of 10 and 6 is in
    // pixels, not multiplied by the zoom.
    EXPECT_EQ(CountOf(target, kRed), 100);
    EXPECT_EQ(target.at(70, 58), kRed);
    EXPECT_EQ(target.at(79, 67), kRed);
    EXPECT_EQ(target.at(69, 58), shadow_);
    EXPECT_EQ(target.at(70, 57), shadow_);
    EXPECT_EQ(target.at(80, 67), shadow_);
    EXPECT_EQ(target.at(79, 68), shadow_);
}

TEST_F(OffscreenRenderTest, CopyPutsTheWholeFrameAtTheViewsWindowOrigin)
{
    // White appears in neither the frame nor the clear colour, so a white pixel left after the
    // copy marks a place the copy missed.
    PaintView(RGB(255, 255, 255));
    // Scrolled by (7, 3): the frame follows the view's window origin.
    SetViewOrigin(-kViewWidth / 2 + 7, -kViewHeight / 2 + 3);
    RenderViewOffscreen();
    SetUpPaintProjection();
    // A frame-filling picture, and a mark on model (0, 0) with the view's centre there.
    DrawRedQuad(-200.0f, -200.0f, 200.0f, 200.0f);
    glColor3f(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(0, -1, 0);
    glEnd();
    glFlush();
    BlitOffscreenToImageView();
    const Pixels shown = ReadWindow(view_);
    ASSERT_EQ(shown.width, kViewWidth);
    EXPECT_EQ(CountOf(shown, kRed), kViewWidth * kViewHeight - 1) << "no strip of the clear colour";
    EXPECT_EQ(CountOf(shown, kWhite), 0);
    // The window origin is (-73, -57), so logical (0, 0) is client pixel (73, 57), which is 80 - 7
    // and 60 - 3. The blue mark covers that one pixel, hence the one missing from the red count.
    EXPECT_EQ(shown.at(kViewWidth / 2 - 7, kViewHeight / 2 - 3), 0x0000FFu);
}

TEST_F(OffscreenRenderTest, ExportFramesAreNotCopied)
{
    PaintView(RGB(255, 255, 255));
    ExportInProgress = 1;
    RenderViewOffscreen();
    EXPECT_NE(OffscreenRenderTarget.memoryDC, nullptr) << "the frame is still rendered";
    // The view keeps its white paint during an export although the target was rendered. Once the
    // flag is cleared, a separate copy brings the same frame to the view.
    EXPECT_EQ(CountOf(ReadWindow(view_), kWhite), kViewWidth * kViewHeight);
    ExportInProgress = 0;
    BlitOffscreenToImageView();
    EXPECT_EQ(CountOf(ReadWindow(view_), shadow_), kViewWidth * kViewHeight);
}

TEST_F(OffscreenRenderTest, ResizeRemakesTheTargetAtTheNewSize)
{
    RenderViewOffscreen();
    SizeView(100, 50);
    EXPECT_EQ(OffscreenRenderTarget.memoryDC, nullptr);
    EXPECT_EQ(CurrentRenderContext, nullptr) << "the release empties the slot";
    RenderViewOffscreen();
    ASSERT_NE(OffscreenRenderTarget.memoryDC, nullptr);
    EXPECT_NE(CurrentRenderContext, nullptr);
    const Pixels target = ReadTarget();
    EXPECT_EQ(target.width, 104);
    EXPECT_EQ(target.height, 54);
    EXPECT_EQ(CountOf(target, shadow_), 104 * 54);
    // No explicit copy is made here: outside an export, RenderViewOffscreen brings the frame to
    // the view itself.
    EXPECT_EQ(CountOf(ReadWindow(view_), shadow_), 100 * 50);
}

TEST_F(OffscreenRenderTest, ViewOfNoHeightRendersOneLine)
{
    SizeView(kViewWidth, 0);
    RenderViewOffscreen();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kViewWidth);
    EXPECT_EQ(viewport[3], 1);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // Elements 0 and 5 are the x and y scales of an orthographic projection, 2 / width and 2 /
    // height. A height of 0 counts as 1, giving 2; glOrtho with equal bottom and top would raise
    // GL_INVALID_VALUE, which the last check would catch.
    EXPECT_FLOAT_EQ(projection[0], 2.0f / kViewWidth);
    EXPECT_FLOAT_EQ(projection[5], 2.0f) << "a projection one unit high";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OffscreenRenderTest, RenderingBeforeAnyResizeUsesTheRenderWindowsSize)
{
    SetWindowPos(RenderWindow, nullptr, 0, 0, 90, 70, SWP_NOZORDER | SWP_NOMOVE);
    RenderViewOffscreen();
    const Pixels target = ReadTarget();
    // The view is still 160 x 120, so 90 x 70 can come only from the render window.
    EXPECT_EQ(target.width, 90);
    EXPECT_EQ(target.height, 70);
}

TEST_F(OffscreenRenderTest, NothingIsRenderedWithoutTheRenderWindowOrADocument)
{
    const HWND render = RenderWindow;
    RenderWindow = nullptr;
    RenderViewOffscreen();
    EXPECT_EQ(OffscreenRenderTarget.memoryDC, nullptr);
    // Put back before the next case, so that the missing document alone stops the render, and so
    // that TearDown finds the window again.
    RenderWindow = render;
    CurrentDocument = nullptr;
    RenderViewOffscreen();
    EXPECT_EQ(OffscreenRenderTarget.memoryDC, nullptr);
    CurrentDocument = document_;
}

TEST_F(OffscreenRenderTest, DestroyingTheRenderWindowEmptiesTheContextSlot)
{
    RenderViewOffscreen();
    ASSERT_NE(CurrentRenderContext, nullptr);
    DestroyWindow(RenderWindow);
    EXPECT_EQ(CurrentRenderContext, nullptr);
    // The handle is dead after DestroyWindow, so it is cleared before later code can use it.
    RenderWindow = nullptr;
    // The target's later release finds no context to delete a second time.
    ReleaseOffscreenTarget();
    EXPECT_EQ(OffscreenRenderTarget.memoryDC, nullptr);
    EXPECT_TRUE(RecordedBoxes.empty());
}

TEST_F(OffscreenRenderTest, ReleaseBeforeTheFirstPaintDeletesTheWindowsContext)
{
    ASSERT_NE(CurrentRenderContext, nullptr);
    // No target exists yet, and the slot still holds the context made with the window. The release
    // deletes that one too, and the next render has to make a new one.
    ReleaseOffscreenTarget();
    EXPECT_EQ(CurrentRenderContext, nullptr);
    RenderViewOffscreen();
    EXPECT_NE(CurrentRenderContext, nullptr);
    EXPECT_EQ(CountOf(ReadTarget(), shadow_), (kViewWidth + 4) * (kViewHeight + 4));
}

class AreaMaskTest : public ::testing::Test {
protected:
    void SetUp() override { CreateAreaMask(); }
    void TearDown() override { DeleteAreaMask(); }

    static int BlackPixels()
    {
        // GDI wants a bitmap out of every DC while its bits are fetched, so the old bitmap is
        // selected for the read and the mask is put back for later drawing. The size checks are
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        SelectObject(AreaMask.memoryDC, AreaMask.previousBitmap);
        const Pixels pixels = ReadBitmap(AreaMask.memoryDC, AreaMask.bitmap);
        SelectObject(AreaMask.memoryDC, AreaMask.bitmap);
        EXPECT_EQ(pixels.width, AreaMaskSize);
        EXPECT_EQ(pixels.height, AreaMaskSize);
        return CountOf(pixels, 0);
    }
};

TEST_F(AreaMaskTest, ClearedMaskReadsAllWhite)
{
    ASSERT_NE(AreaMask.bitmap, nullptr);
    BITMAP bitmap{};
    GetObject(AreaMask.bitmap, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmBitsPixel, 1);
    ClearAreaMask();
    EXPECT_EQ(BlackPixels(), 0);
}

TEST_F(AreaMaskTest, FilledShapesCountTheirPixelsInsideTheSquare)
{
    // Right and bottom edges are not filled: -10 to 10 gives 20 pixels a side, so 400 and not 441.
    // The mask is 1000 wide with its centre at logical 0, so the third shape keeps x from 480 to
    // 499 and 10 rows, which is 200.
    struct Case {
        std::vector<POINT> polygon;
        int black;
        const char* why;
    };
    const Case cases[] = {
        {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, 400, "a 20 x 20 square about the centre"},
        {{{-500, -500}, {500, -500}, {500, 500}, {-500, 500}}, 1000000, "the whole mask"},
        {{{480, 0}, {520, 0}, {520, 10}, {480, 10}}, 200, "only the part inside the square"},
        {{{600, 600}, {700, 600}, {700, 700}}, 0, "wholly outside"},
    };
    for (const Case& c : cases) {
        // Without a clear, the black of the previous shape would be added to this count.
        ClearAreaMask();
        Polygon(AreaMask.memoryDC, c.polygon.data(), static_cast<int>(c.polygon.size()));
        EXPECT_EQ(BlackPixels(), c.black) << c.why;
    }
    // Logical (-10, -10) is bitmap pixel (490, 490).
    ClearAreaMask();
    const POINT square[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    Polygon(AreaMask.memoryDC, square, 4);
    SelectObject(AreaMask.memoryDC, AreaMask.previousBitmap);
    const Pixels pixels = ReadBitmap(AreaMask.memoryDC, AreaMask.bitmap);
    SelectObject(AreaMask.memoryDC, AreaMask.bitmap);
    EXPECT_EQ(pixels.at(490, 490), 0u);
    EXPECT_EQ(pixels.at(509, 509), 0u);
    EXPECT_NE(pixels.at(489, 490), 0u);
    EXPECT_NE(pixels.at(510, 509), 0u);
}

// Uses no fixture, so no mask is made for it; both routines must cope with an empty AreaMask, and
// a second delete must be harmless.
TEST(AreaMaskLifetimeTest, RoutinesWithoutAMaskDoNothing)
{
    DeleteAreaMask();
    ClearAreaMask();
    DeleteAreaMask();
    EXPECT_EQ(AreaMask.memoryDC, nullptr);
}

TEST_F(OffscreenRenderTest, PixelFormatFailureIsReportedAndTheWorkGoesOn)
{
    // A bitmap context for which no format was chosen.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const HGLRC windowContext = CurrentRenderContext;
    // This overwrites the shared slot, so the window's context is saved before the call and put
    // back at the end for TearDown.
    MakeContextInSlot(dc, OffscreenPixelFormat(), 0);
    ASSERT_FALSE(RecordedBoxes.empty());
    EXPECT_EQ(RecordedBoxes.front(), "OpenGL Error: ChoosePixelFormat failed");
    // Wine still makes a context there; a platform that cannot says so too.
    if (CurrentRenderContext) {
        EXPECT_EQ(RecordedBoxes.size(), 1u);
        // The context is made not current before it is deleted, and its DC is deleted after both.
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(CurrentRenderContext);
    } else {
        EXPECT_EQ(RecordedBoxes.back(),
                  "OpenGL Error: OpenGL failed to create the rendering context");
    }
    CurrentRenderContext = windowContext;
    DeleteDC(dc);
}

TEST_F(OffscreenRenderTest, RenderWindowCreationMakesItsContextGridAndFont)
{
    // Made by the render window's creation in SetUp.
    EXPECT_NE(CurrentRenderContext, nullptr);
    EXPECT_EQ(TerrainGridRows, 66);
    ASSERT_NE(RenderWindowFont, nullptr);
    LOGFONTA font{};
    GetObjectA(RenderWindowFont, sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // A negative lfHeight asks for a character height of 12, not a cell height.
    EXPECT_EQ(font.lfHeight, -12);
    HDC dc = GetDC(RenderWindow);
    PIXELFORMATDESCRIPTOR chosen{};
    DescribePixelFormat(dc, GetPixelFormat(dc), sizeof chosen, &chosen);
    ReleaseDC(RenderWindow, dc);
    // The window's own format draws to a window with two buffers, unlike the target's, which draws
    // to a bitmap.
    EXPECT_TRUE(chosen.dwFlags & PFD_DRAW_TO_WINDOW);
    EXPECT_TRUE(chosen.dwFlags & PFD_DOUBLEBUFFER);
    EXPECT_TRUE(RecordedBoxes.empty());
}
