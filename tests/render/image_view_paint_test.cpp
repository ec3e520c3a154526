// The image view of a real document window painting a photo with all four
// kinds of paint over it, through the offscreen frame: what is rendered with
// GL and what the view draws with GDI land on the same pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "editor/selection.h"
#include "model/outline/plane_extents.h"
#include "render/scene.h"
#include "support/bitmap_bytes.h"
#include "support/image_view_fixture.h"
#include "support/paint_objects.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/texture_folders.h"

namespace {

// The brightest channel here is 200, and that is the grey the white PaintColor region is expected
// to leave over this quadrant.
constexpr COLORREF kTopLeft = RGB(200, 100, 50);
constexpr COLORREF kBottomLeft = RGB(40, 80, 160);
constexpr COLORREF kStripeA = RGB(60, 120, 180);
constexpr COLORREF kStripeB = RGB(230, 210, 190);
// kWood textures the material region. kPicture is given to both the photo plane and the replica,
// so the replica samples the photo itself.
constexpr int32_t kWood = 2203;
constexpr int32_t kPicture = 14002;

// A COLORREF keeps red in its low byte, while the result has red in bits 16 to 23. kTopLeft,
// RGB(200, 100, 50), is 0x003264C8 as a COLORREF and comes out as 0xC86432.
uint32_t AsRgb(COLORREF c)
{
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class ImageViewPaintTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        // After the document window: its undo ring keeps files in the real program folder.
        folders_ = std::make_unique<TextureFolders>(library_.path());
        // The folder must exist before the texture is written, since writing a file does not
        // create its parent folder.
        CreateDirectoryA(library_.file("WOOD").c_str(), nullptr);
        ASSERT_TRUE(WriteWholeFile(library_.file("WOOD\\WOOD4.QTX"),
                                   PictureBitmapFile(64, 64, [](int32_t x, int32_t) {
                                       return AsRgb(x < 32 ? kStripeA : kStripeB);
                                   })));
        // Four 32-pixel quadrants of different colours, so that a probe tells which part of the
        // photo it shows. The top-right one is pure red to give the colour paint pixels with two
        // zero channels.
        ASSERT_TRUE(WriteWholeFile(photo_, PictureBitmapFile(64, 64, [](int32_t x, int32_t y) {
                                       const bool right = x >= 32, bottom = y >= 32;
                                       return AsRgb(bottom ? (right ? RGB(250, 250, 250) : kBottomLeft)
                                                           : (right ? RGB(255, 0, 0) : kTopLeft));
                                   })));
    }
    void TearDown() override
    {
        ImageViewTest::TearDown();
        FreeScene();
        folders_.reset();
        // RemoveDirectoryA only removes an empty folder, so the texture goes first.
        DeleteFileA(library_.file("WOOD\\WOOD4.QTX").c_str());
        RemoveDirectoryA(library_.file("WOOD").c_str());
    }

    DesignObject* Paint(int32_t kind, float left, float top, float right, float bottom,
                        Rgb16 colour, int32_t texture)
    {
        return AddPaintRectangle(layer, kind, left, top, right, bottom, colour, texture);
    }

    // Declared first because photo_ is built from its path. Members are destroyed in reverse
    // order, so the folder also outlives the other two.
    TempDir library_;
    std::unique_ptr<TextureFolders> folders_;
    std::string photo_ = library_.file("house.bmp");
};

TEST_F(ImageViewPaintTest, PhotoAndTheFourPaintKindsLandUnderTheViewsOutlines)
{
    AddPicturePlane(layer, photo_, kPicture, 200, 160, 1);
    // Channels have 16 bits; 0x1212 is expected on screen as 0x12.
    DesignObject* fill = Paint(PaintFill, -90, -70, -40, -20, Rgb16{0x1212, 0x3434, 0x5656}, 0);
    // This region crosses x = 0, where the photo's quadrants meet, so one paint covers both the
    // orange and the pure red part.
    Paint(PaintColor, -30, -70, 90, -10, Rgb16{65535, 65535, 65535}, 0);
    DesignObject* material = Paint(PaintMaterial, -80, 10, -20, 60, Rgb16{}, kWood);
    material->shapeParams[3] = 1.0f;
    DesignObject* replica = Paint(PaintReplicate, 20, 10, 80, 60, Rgb16{}, kPicture);
    const float source[4] = {0.0f, 0.0f, 0.5f, 0.5f};   // the photo's top-left quadrant
    for (int i = 0; i < 4; ++i)
        replica->shapeParams[i] = source[i];
    SetSelectionOnLayer(layer, kSelectOff, 0);
    // The fill is partly selected while it paints. Its probe at (-60, -40) stays 20 units or more
    // from every corner, clear of a handle.
    fill->firstPoint->selected = 1;
    RebuildScene();
    Repaint();
    SaveWindowScreenshot(frame, "IMAGE_VIEW_PAINT_SCREENSHOT");

    EXPECT_EQ(PixelAt(-95, -75), kTopLeft) << "the photo";
    EXPECT_EQ(PixelAt(-60, -40), RGB(0x12, 0x34, 0x56)) << "the fill";
    // The region ends at z -20 and that row is left out: its last painted row is -21.
    EXPECT_EQ(PixelAt(-65, -20), kTopLeft) << "below the fill's last row";
    // White over (200, 100, 50) lifts all three channels to the brightest one, 200, and not to
    // 255.
    EXPECT_EQ(PixelAt(-20, -40), RGB(200, 200, 200)) << "white keeps the brightest channel";
    // The pixel (255, 0, 0) would turn white by the rule of the line above, so this probe shows
    // the exception.
    EXPECT_EQ(PixelAt(50, -40), RGB(255, 0, 0)) << "a zero channel keeps its pixel";
    // The region's centre is x = -50. Stripe A, the left half of the texture, starts there and
    // runs right, while stripe B shows on the left, as if the texture repeated from the centre.
    EXPECT_EQ(PixelAt(-30, 40), kStripeA) << "the material's stripe right of its centre";
    EXPECT_EQ(PixelAt(-70, 40), kStripeB) << "and left of it";
    EXPECT_EQ(PixelAt(50, 40), kTopLeft) << "the replica of the top-left quadrant";
    // The material is drawn with GL on exactly the pixels GDI fills for its
    // outline: x -80 to -21, z 10 to 59.
    EXPECT_EQ(PixelAt(-80, 10), kStripeB);
    EXPECT_EQ(PixelAt(-21, 59), kStripeA);
    // One pixel outside each of the four sides the photo must still show, so a region drawn a
    // pixel too large fails here.
    EXPECT_EQ(PixelAt(-81, 30), kBottomLeft);
    EXPECT_EQ(PixelAt(-50, 9), kBottomLeft);
    EXPECT_EQ(PixelAt(-20, 30), kBottomLeft);
    EXPECT_EQ(PixelAt(-50, 60), kBottomLeft);
}

// Picking tests a press against the outline each region was last painted
// with: after a plain paint a press deep inside any kind picks it alone.
TEST_F(ImageViewPaintTest, APressInsideAnyPaintedRegionPicksItAfterAPlainPaint)
{
    AddPicturePlane(layer, photo_, kPicture, 200, 160, 1);
    DesignObject* fill = Paint(PaintFill, -90, -70, -40, -20, Rgb16{0x1212, 0x3434, 0x5656}, 0);
    DesignObject* colour = Paint(PaintColor, -30, -70, 90, -10, Rgb16{65535, 65535, 65535}, 0);
    DesignObject* material = Paint(PaintMaterial, -80, 10, -20, 60, Rgb16{}, kWood);
    material->shapeParams[3] = 1.0f;
    DesignObject* replica = Paint(PaintReplicate, 20, 10, 80, 60, Rgb16{}, kPicture);
    const float source[4] = {0.0f, 0.0f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i)
        replica->shapeParams[i] = source[i];
    // Nothing is selected beforehand, so whatever is selected after a press was picked by it.
    SetSelectionOnLayer(layer, kSelectOff, 0);
    RebuildScene();
    Repaint();

    const struct {
        DesignObject* region;
        int x, y;
        COLORREF shown;
        const char* what;
    } presses[] = {
        {fill, -65, -45, RGB(0x12, 0x34, 0x56), "the fill"},
        {colour, -20, -40, RGB(200, 200, 200), "the colour"},
        {material, -70, 40, kStripeB, "the material"},
        {replica, 50, 40, kTopLeft, "the replica"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        EXPECT_EQ(PixelAt(press.x, press.y), press.shown);
        // Picking needs the outline that the paint stored, so a region without one stops the test
        // before the press.
        ASSERT_NE(press.region->viewOutline, nullptr);
        Press(WM_LBUTTONDOWN, press.x, press.y);
        SendMessageA(view, WM_LBUTTONUP, 0, 0);
        // Checks all four regions after each press: the pressed one must be selected and the other
        // three must not.
        for (const auto& other : presses)
            EXPECT_EQ(IsObjectSelected(other.region), other.region == press.region) << other.what;
        // Clears the pick and paints again, so that the next probe and press meet plainly painted
        // regions without handles.
        SetSelectionOnLayer(layer, kSelectOff, 0);
        Repaint();
    }
}

} // namespace
