// The paint frame over a photo, read back from the view: the picture quad,
// colour and fill compositing, material and replicate texturing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "base/message_box.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/view_projection.h"
#include "render/offscreen_render.h"
#include "render/paint_faces.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "support/bitmap_bytes.h"
#include "support/current_design.h"
#include "support/frame_pixels.h"
#include "support/paint_objects.h"
#include "support/render_windows.h"
#include "support/temp_dir.h"
#include "support/texture_folders.h"

namespace {

// Renders a photo with paint objects laid over it into the offscreen frame, then reads the view
// window back and compares single pixels with exact colours. The fixture puts model point (0, 0)
// at the middle of the window, so at zoom 1 one model unit is one pixel. A test adds objects to
// the layer and calls Render, which rebuilds the scene before drawing, so fields changed in
// between show in the next frame. Camera, scene and offscreen target are shared state: looped
// cases delete their region before the next one, and teardown releases the target, the windows and
// the scene.
constexpr int kViewWidth = 160;
constexpr int kViewHeight = 120;

// The photo's quadrants as the file shows them (0xRRGGBB); the top right
// one has a zero channel, which colour objects leave alone.
constexpr uint32_t kTopLeft = 0xC86432;
constexpr uint32_t kTopRight = 0xFF0000;
constexpr uint32_t kBottomLeft = 0x2850A0;
constexpr uint32_t kBottomRight = 0xFAFAFA;

// The dividing column and row belong to the right and bottom parts: in a 64 by 64 picture x = 31
// is still left and x = 32 is right.
uint32_t Quadrant(int x, int y, int width, int height)
{
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    return bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
}

uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

void IgnoreBox(const char*, const char*, uint32_t) {}

class PaintFrameTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        MessageBoxRecorder = IgnoreBox;
        ViewOrigin = Vector3{};
        ViewTilt = 90.0f;
        ViewHeading = 0.0f;
        PerspectiveOn = 0;
        // Tilt and heading must repeat ViewTilt and ViewHeading above, since the sines and cosines
        // written here are kept apart from the angles.
        SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
        Settings()->zoom = 1.0f;
        layer_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(layer_);
        document_->currentLayer = layer_;
        const RenderTestWindows windows = MakeRenderTestWindows(kViewWidth, kViewHeight);
        preview_ = windows.preview;
        view_ = windows.view;
        HDC dc = GetDC(view_);
        // Logical (-80, -60) becomes the client corner, which puts (0, 0) at pixel (80, 60). The
        // setting outlasts ReleaseDC only in a window that keeps its own DC.
        SetWindowOrgEx(dc, -kViewWidth / 2, -kViewHeight / 2, nullptr);
        ReleaseDC(view_, dc);
        // A fatal failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(WriteWholeFile(photoPath_, PictureBitmapFile(64, 64, [](int32_t x, int32_t y) {
                                       return Quadrant(x, y, 64, 64);
                                   })));
    }

    void TearDown() override
    {
        // The target goes while its windows still exist, and the scene is freed before the base
        // fixture takes the document down.
        ReleaseOffscreenTarget();
        DestroyRenderTestWindows({preview_, view_});
        FreeScene();
        MessageBoxRecorder = nullptr;
        CurrentDesignTest::TearDown();
    }

    // The photo over the whole view, the flip byte as a new object has it.
    DesignObject* AddPicture(uint8_t flipped = 1, int32_t id = kPictureId)
    {
        // Model size times zoom is pixels, so the photo is 160 by 120 units at zoom 1 and 1600 by
        // 1200 at zoom 0.1, filling the view either way.
        const float units = 1.0f / Settings()->zoom;
        return AddPicturePlane(layer_, photoPath_, id, kViewWidth * units, kViewHeight * units,
                               flipped);
    }

    // Colour and fill tests pass a colour; material and replicate tests pass 0 for it and a
    // texture number instead.
    DesignObject* AddRegion(int32_t paintKind, float left, float top, float right, float bottom,
                            uint32_t colour = 0, int32_t texture = 0)
    {
        // Times 257 repeats the byte in both halves of the 16-bit channel: 0xC8 becomes 0xC8C8 and
        // 0xFF becomes 0xFFFF, so full intensity stays full.
        const Rgb16 c = {static_cast<uint16_t>(Channel(colour, 16) * 257),
                         static_cast<uint16_t>(Channel(colour, 8) * 257),
                         static_cast<uint16_t>(Channel(colour, 0) * 257)};
        return AddPaintRectangle(layer_, paintKind, left, top, right, bottom, c, texture);
    }

    Pixels Render()
    {
        RebuildScene();
        RenderViewOffscreen();
        return ReadWindow(view_);
    }

    // The view pixel under model point (x, z).
    static uint32_t At(const Pixels& shown, int x, int z)
    {
        // Holds at zoom 1 only, for x from -80 to 79 and z from -60 to 59. z grows downward: (-40,
        // -30) is pixel (40, 30), in the top left quadrant.
        return shown.at(x + kViewWidth / 2, z + kViewHeight / 2);
    }

    // Replicate objects give this same number as their texture to name the photo they copy from.
    static constexpr int32_t kPictureId = 14003;
    LayerRecord* layer_ = nullptr;
    HWND preview_ = nullptr;
    HWND view_ = nullptr;
    // Must stay ahead of photoPath_ and programFolder_: members are initialised in declaration
    // order and both take their paths from it.
    TempDir dir_;
    std::string photoPath_ = dir_.file("photo.bmp");
    // Pictures load only with a program folder.
    TextureFolders programFolder_{dir_.path()};
};

TEST_F(PaintFrameTest, PictureReadsAsItsFileAndItsFlipMirrorsIt)
{
    DesignObject* picture = AddPicture();
    Pixels shown = Render();
    EXPECT_EQ(At(shown, -40, -30), kTopLeft);
    EXPECT_EQ(At(shown, 40, -30), kTopRight);
    EXPECT_EQ(At(shown, -40, 30), kBottomLeft);
    EXPECT_EQ(At(shown, 40, 30), kBottomRight);
    EXPECT_EQ(PictureTextureName, kPictureId) << "the stored id, not the texture's name";
    // The quad fills the view: its box is the view's.
    EXPECT_NEAR(PictureScreenBox[0], 0.0f, 0.01f);
    EXPECT_NEAR(PictureScreenBox[1], 0.0f, 0.01f);
    // The vertical extent comes before the horizontal one: 120, then 160.
    EXPECT_NEAR(PictureScreenBox[2], kViewHeight, 0.01f);
    EXPECT_NEAR(PictureScreenBox[3], kViewWidth, 0.01f);

    // Byte 1 shows the file as it is and 0 mirrors it left to right, so each sample takes the
    // colour of the other side while top and bottom stay.
    picture->horizontalFlip = 0;
    shown = Render();
    EXPECT_EQ(At(shown, -40, -30), kTopRight);
    EXPECT_EQ(At(shown, 40, 30), kBottomLeft);
}

struct ColourCase {
    const char* name;
    uint32_t colour;
    uint32_t topLeft;      // what kTopLeft becomes
    uint32_t bottomLeft;   // what kBottomLeft becomes
};

// Hue and saturation from the colour, the pixel's value scaled by the colour's.
TEST_F(PaintFrameTest, ColourObjectRecoloursOnlyWhatLiesUnderIt)
{
    // A pixel's value is its largest channel. kTopLeft has 0xC8 = 200, and half grey scales that
    // by 128 / 255 to 100 = 0x64; kBottomLeft goes from 160 to 80 = 0x50. Pure blue keeps the
    // value and moves it all into the blue channel.
    const ColourCase cases[] = {
        {"white keeps the brightness", 0xFFFFFF, 0xC8C8C8, 0xA0A0A0},
        {"half grey halves it", 0x808080, 0x646464, 0x505050},
        {"pure blue", 0x0000FF, 0x0000C8, 0x0000A0},
    };
    AddPicture();
    for (const ColourCase& c : cases) {
        // The region crosses x = 0, so it also covers a strip of the top right quadrant. The three
        // outside samples lie 10 units past its left, bottom and right edges.
        DesignObject* region = AddRegion(PaintColor, -60, -50, 20, 40, c.colour);
        const Pixels shown = Render();
        EXPECT_EQ(At(shown, -30, -30), c.topLeft) << c.name;
        EXPECT_EQ(At(shown, -30, 30), c.bottomLeft) << c.name;
        EXPECT_EQ(At(shown, 10, -30), kTopRight) << c.name << ": a zero channel stays";
        EXPECT_EQ(At(shown, -70, -30), kTopLeft) << c.name << ": outside";
        EXPECT_EQ(At(shown, -30, 50), kBottomLeft) << c.name << ": below";
        EXPECT_EQ(At(shown, 30, 30), kBottomRight) << c.name << ": right of it";
        DeleteObject(region);
    }
}

TEST_F(PaintFrameTest, LaterColourWinsAndAColourMaskKeepsItsAreaUntouched)
{
    AddPicture();
    AddRegion(PaintColor, -70, -50, -10, 50, 0xFFFFFF);
    AddRegion(PaintColor, -40, -50, 60, 50, 0x0000FF);
    DesignObject* mask = AddRegion(PaintColor, -80, 20, 80, 45, 0x00FF00);
    // Orientation 2 turns this colour region into a mask. Its green must not show anywhere, and it
    // covers z from 20 to 45 of both regions added before it.
    mask->orientation = 2;
    const Pixels shown = Render();
    EXPECT_EQ(At(shown, -60, -20), 0xC8C8C8) << "the first alone";
    EXPECT_EQ(At(shown, -25, -20), 0x0000C8) << "the overlap is the later one's";
    // Without the mask this pixel would be 0xA0A0A0 from the white region, and the next one
    // 0x0000FA from the blue.
    EXPECT_EQ(At(shown, -60, 30), kBottomLeft) << "under the mask";
    EXPECT_EQ(At(shown, 40, 30), kBottomRight) << "the mask itself recolours nothing";
}

TEST_F(PaintFrameTest, FillsPaintInListOrderWhereTheirOutlineIs)
{
    AddPicture();
    AddRegion(PaintFill, -40, -40, 0, 0, 0x123456);
    // Overlaps the first fill in -20..0 and the second in 10..20, so one frame shows a colour
    // object both after a fill and before one.
    AddRegion(PaintColor, -20, -20, 20, 20, 0xFFFFFF);
    AddRegion(PaintFill, 10, 10, 40, 40, 0x654321);
    const Pixels shown = Render();
    EXPECT_EQ(At(shown, -30, -30), 0x123456u);
    EXPECT_EQ(At(shown, -40, -40), 0x123456u) << "the outline's first row and column";
    EXPECT_EQ(At(shown, -41, -30), kTopLeft);
    EXPECT_EQ(At(shown, -30, -41), kTopLeft);
    // The fill's largest channel is 0x56, and white spreads that value over all three.
    EXPECT_EQ(At(shown, -10, -10), 0x565656u) << "the colour after the fill recolours it";
    EXPECT_EQ(At(shown, 30, 30), 0x654321u) << "a fill after the colour covers it";
    EXPECT_EQ(At(shown, 15, 15), 0x654321u);
}

// Material 2203 of the library: WOOD\WOOD4.QTX, a texture whose left half
// is kStripeA and right half kStripeB, the same down every column.
constexpr int32_t kWood = 2203;
// The stripes differ from each other and from the four quadrant colours, so a sample tells which
// stripe, or which part of the photo, it hit.
constexpr uint32_t kStripeA = 0x3C78B4;
constexpr uint32_t kStripeB = 0xE6D2BE;

// Adds a texture library holding one striped material and shrinks the view to a tenth, so that
// tiles hundreds of units wide fit in it.
class MaterialFrameTest : public PaintFrameTest {
protected:
    void SetUp() override
    {
        // The base sets zoom to 1, so it has to run before the 0.1 below.
        PaintFrameTest::SetUp();
        CreateDirectoryA(library_.file("WOOD").c_str(), nullptr);
        ASSERT_TRUE(WriteWholeFile(library_.file("WOOD\\WOOD4.QTX"),
                                   PictureBitmapFile(64, 64, [](int32_t x, int32_t) {
                                       return x < 32 ? kStripeA : kStripeB;
                                   })));
        // 900 units of the picture plane are 90 pixels.
        Settings()->zoom = 0.1f;
    }
    void TearDown() override
    {
        // The file goes before its folder because RemoveDirectoryA removes only an empty one.
        PaintFrameTest::TearDown();
        DeleteFileA(library_.file("WOOD\\WOOD4.QTX").c_str());
        RemoveDirectoryA(library_.file("WOOD").c_str());
    }

    DesignObject* AddMaterial(float perspective, int16_t scale)
    {
        // 1400 by 920 units are 140 by 92 pixels, which leaves a rim of photo 10 pixels wide at
        // the sides and 14 above and below.
        DesignObject* region = AddRegion(PaintMaterial, -700, -460, 700, 460, 0, kWood);
        // A perspective of 1 leaves the tiles the same size from top to bottom. The scales are
        // percentages, 100 being unscaled.
        region->shapeParams[3] = perspective;
        region->scales[0] = region->scales[1] = scale;
        return region;
    }

    // The pixel under model point (x, z) at zoom 0.1.
    static uint32_t AtTenth(const Pixels& shown, int x, int z)
    {
        // The division drops the remainder toward zero: 115 samples pixel 11 right of the middle
        // and -115 pixel 11 left of it, so samples should keep clear of stripe edges.
        return shown.at(x / 10 + kViewWidth / 2, z / 10 + kViewHeight / 2);
    }

    TempDir library_;
    TextureFolders folders_{library_.path()};
};

struct TilingCase {
    const char* name;
    float perspective;
    int16_t scale;
    int z;                 // the row sampled
    int x[4];              // points across it
    uint32_t expected[4];
};

// The tile starts at the centre and repeats both ways. Unscaled, 115 / 450 = 0.26 falls in the
// first half, kStripeA; 335 gives 0.74, kStripeB; 565 gives 1.26, kStripeA again; -115 wraps to
// 0.74.
TEST_F(MaterialFrameTest, MaterialTilesAboutTheObjectsCentre)
{
    // With perspective s is u * P / (450 * q). At the bottom q equals P and the stripes are as
    // unscaled; at the top q is 1 and the tile shrinks to 300 units, so 75, 225, 335 and 565 give
    // 0.25, 0.75, 1.12 and 1.88.
    const TilingCase cases[] = {
        // s = u / 450: each stripe 225 units wide.
        {"unscaled", 1.0f, 100, 0, {115, 335, 565, -115}, {kStripeA, kStripeB, kStripeA, kStripeB}},
        {"200 % doubles the tile", 1.0f, 200, 0, {225, 335, 675, 1005},
         {kStripeA, kStripeA, kStripeB, kStripeA}},
        // q is 1 at 450 above the centre, P at 450 below it.
        {"P 1.5 near the top", 1.5f, 100, -445, {75, 225, 335, 565}, {kStripeA, kStripeB, kStripeA, kStripeB}},
        {"P 1.5 near the bottom", 1.5f, 100, 445, {115, 335, 565, 45}, {kStripeA, kStripeB, kStripeA, kStripeA}},
    };
    AddPicture();
    for (const TilingCase& c : cases) {
        DesignObject* region = AddMaterial(c.perspective, c.scale);
        const Pixels shown = Render();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(AtTenth(shown, c.x[i], c.z), c.expected[i]) << c.name << " at " << c.x[i];
        DeleteObject(region);
    }
}

TEST_F(MaterialFrameTest, PhotoStaysOutsideTheScissorBox)
{
    AddPicture();
    DesignObject* region = AddMaterial(1.0f, 100);
    // A box that stops at the centre clips the face there.
    region->modelBox.maxX = 0.0f;
    const Pixels shown = Render();
    // 115 to the right of -350, the middle of the shortened box. The next sample is inside the
    // outline but outside the box, so the photo shows.
    EXPECT_EQ(AtTenth(shown, -350 + 115, -200), kStripeA);
    EXPECT_EQ(AtTenth(shown, 300, -200), kTopRight);
    EXPECT_EQ(AtTenth(shown, 300, 300), kBottomRight);
}

TEST_F(MaterialFrameTest, PictureAndMaterialOfOneNumberShowTheirOwnImages)
{
    AddPicture(1, kWood);
    // Picture and material both carry the number 2203 here, so a lookup by number alone would give
    // one of them the other's image.
    AddRegion(PaintMaterial, -700, -460, 0, 0, 0, kWood)->shapeParams[3] = 1.0f;
    const Pixels shown = Render();
    EXPECT_EQ(AtTenth(shown, 115 - 350, -200), kStripeA) << "the material";
    EXPECT_EQ(AtTenth(shown, 400, 300), kBottomRight) << "the photo";
}

TEST_F(MaterialFrameTest, TextureTableIsEmptiedWithItsContext)
{
    AddPicture();
    AddMaterial(1.0f, 100);
    Render();
    // The photo is drawn too but is not counted: the table holds material textures, listed by
    // material number.
    ASSERT_EQ(MaterialTextureTable.count, 1u);
    EXPECT_EQ(MaterialTextureTable.names[0], static_cast<uint32_t>(kWood));
    // Texture names mean nothing once their context is gone, so entries left behind would keep the
    // next frame from loading the image again.
    ReleaseOffscreenTarget();
    EXPECT_EQ(MaterialTextureTable.count, 0u);
    Render();
    EXPECT_EQ(MaterialTextureTable.count, 1u) << "loaded once into the new context";
    DeleteMaterialTextures();
    EXPECT_EQ(MaterialTextureTable.count, 0u);
    const Pixels shown = Render();
    EXPECT_EQ(MaterialTextureTable.count, 1u) << "loaded again after the delete";
    // The pixel proves that the reloaded texture is drawn, not merely listed.
    EXPECT_EQ(AtTenth(shown, 115, 0), kStripeA);
}

// The source is given as fractions of the photo and goes into shapeParams in this order. Here a
// horizontal flip of 1 mirrors, unlike on a picture, and the vertical flip is stored in
// orientation.
struct ReplicateCase {
    const char* name;
    float source[4];       // top, left, bottom, right of the photo
    uint8_t horizontalFlip;
    int32_t verticalFlip;
    uint32_t topLeft, bottomRight;
};

TEST_F(PaintFrameTest, ReplicateShowsItsSourceMirroredByEachFlip)
{
    const ReplicateCase cases[] = {
        {"top-left quadrant", {0, 0, 0.5f, 0.5f}, 0, 0, kTopLeft, kTopLeft},
        {"left half", {0, 0, 1, 0.5f}, 0, 0, kTopLeft, kBottomLeft},
        {"left half upside down", {0, 0, 1, 0.5f}, 0, 1, kBottomLeft, kTopLeft},
        {"top half", {0, 0, 0.5f, 1}, 0, 0, kTopLeft, kTopRight},
        {"top half mirrored", {0, 0, 0.5f, 1}, 1, 0, kTopRight, kTopLeft},
    };
    AddPicture();
    for (const ReplicateCase& c : cases) {
        // Lies wholly in the bottom right quadrant, whose colour no case expects, so an undrawn
        // replicate cannot pass.
        DesignObject* region = AddRegion(PaintReplicate, 0, 0, 60, 40, 0, kPictureId);
        for (int i = 0; i < 4; ++i)
            region->shapeParams[i] = c.source[i];
        region->horizontalFlip = c.horizontalFlip;
        region->orientation = c.verticalFlip;
        const Pixels shown = Render();
        // A sixth across and a fifth down the region. For the left half that is 0.08 across and
        // 0.2 down the photo, kTopLeft; the opposite sample is 0.42 and 0.8, kBottomLeft.
        EXPECT_EQ(At(shown, 10, 8), c.topLeft) << c.name;
        EXPECT_EQ(At(shown, 50, 32), c.bottomRight) << c.name;
        EXPECT_EQ(At(shown, -10, -10), kTopLeft) << c.name << ": the photo around it";
        DeleteObject(region);
    }
}

} // namespace

namespace {

TEST_F(PaintFrameTest, CapturedAreaIsTheRenderedPixelsUnderTheObjectsBox)
{
    AddPicture();
    // Drawn before the region is added, so the frame to be captured holds the photo alone.
    Render();
    DesignObject* region = AddRegion(PaintColor, -40, -30, -20, -10);
    region->modelBox.minX = 3.6f;    // corners round to 4 and, plus one, 15
    region->modelBox.maxX = 14.0f;
    // -30 to -21 plus one gives 10 rows.
    region->modelBox.minZ = -30.0f;
    region->modelBox.maxZ = -21.0f;
    int32_t width = -1;
    int32_t height = -1;
    uint8_t* block = CaptureRenderedArea(region, &width, &height);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(width, 11);
    EXPECT_EQ(height, 10);
    // Bottom-up 24-bit rows of 36 bytes: the top right quadrant throughout.
    for (const int row : {0, 9}) {
        // 11 pixels of 3 bytes are 33, padded to a multiple of 4. Bytes run blue, green, red.
        const uint8_t* p = block + row * 36;
        EXPECT_EQ((p[2] << 16) | (p[1] << 8) | p[0], static_cast<int>(kTopRight)) << row;
    }
    // The block belongs to the caller, who releases it with free.
    std::free(block);
    ReleaseOffscreenTarget();
    block = CaptureRenderedArea(region, &width, &height);
    EXPECT_EQ(block, nullptr) << "no target";
    EXPECT_EQ(width, 0);
}

} // namespace
