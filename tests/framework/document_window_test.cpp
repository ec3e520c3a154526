// Loading the picture's bitmap into its Picture object, and the frame
// routines that work on the menu, the caption and the command ids.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "framework/bitmap_header.h"
#include "framework/document_window.h"
#include "framework/frame_commands.h"
#include "framework/frame_window.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "support/current_design.h"
#include "support/temp_dir.h"

namespace {

// Loads bitmaps into picture objects and runs the frame's undo menu, title and command routines
// against real windows and menus. The picture tests write a bitmap to a temporary directory, give
// a picture a two-point base line and that path, and check the line, the quad and the globals
// after LoadPictureFile(). Message boxes are captured in Boxes through MessageBoxRecorder. The
// frame tests put their handles into program globals and clear them before they destroy the
// windows, so the next test starts without them.
struct RecordedBox {
    std::string text;
    std::string caption;
};
std::vector<RecordedBox> Boxes;
void RecordBox(const char* text, const char* caption, uint32_t) { Boxes.push_back({text, caption}); }

std::string BitmapFile(int32_t width, int32_t height)
{
    std::string bytes(kBitmapFileHeaderSize + kBitmapInfoHeaderSize, '\0');
    BuildBitmap24Headers(width, height, reinterpret_cast<uint8_t*>(&bytes[0]));
    // The pixel data gets the full length the headers announce: 160 by 120 takes 480 * 120 = 57600
    // bytes.
    bytes.append(static_cast<size_t>(Bitmap24RowSize(width)) * height, '\x40');
    return bytes;
}

class PictureFileTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        layer_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(layer_);
        document_->currentLayer = layer_;
        Boxes.clear();
        MessageBoxRecorder = RecordBox;
        CloseWithoutAsking = 0;
    }
    void TearDown() override
    {
        // The recorder is a global and would otherwise still catch the boxes of later tests.
        MessageBoxRecorder = nullptr;
        CloseWithoutAsking = 0;
        CurrentDesignTest::TearDown();
    }

    // Makes a picture whose points a and b are its base line and whose text is the path of the
    // bitmap, already placed on the test's layer.
    DesignObject* Picture(Vector3 a, Vector3 b, const std::string& path)
    {
        DesignObject* picture = NewDesignObject(KindPicture, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                                ViewBounds{}, nullptr, nullptr, nullptr, layer_, nullptr);
        for (const Vector3& p : {a, b})
            AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, p, Vector3{}, Vector3{}, picture), picture);
        AddObjectToLayer(picture, layer_);
        // calloc supplies the closing zero: one byte more than the path is reserved and memcpy
        // leaves it alone.
        picture->text = static_cast<char*>(std::calloc(path.size() + 1, 1));
        std::memcpy(picture->text, path.data(), path.size());
        return picture;
    }

    // Turns a pixel count into the length the loader should produce, so the expected values follow
    // the current settings.
    float Drawing(float length) { return ConvertLengthToDrawingUnits(length, Settings(), 0); }

    TempDir dir_;
    LayerRecord* layer_ = nullptr;
};

} // namespace

TEST_F(PictureFileTest, BaseLineTakesTheImageWidthAroundItsMidpoint)
{
    const std::string path = dir_.file("wide.bmp");
    WriteWholeFile(path, BitmapFile(160, 120));
    // A diagonal base line of length 100 whose midpoint is (50, 80).
    DesignObject* picture = Picture({50 - 30, 0, 80 + 40}, {50 + 30, 0, 80 - 40}, path);
    LoadPictureFile(picture, Settings());
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(PictureImageWidth, 160);
    EXPECT_EQ(PictureImageHeight, 120);
    const Vector3 a = picture->firstPoint->position;
    const Vector3 b = picture->firstPoint->next->position;
    // The line started 100 long, from (20, 120) to (80, 40). It must now have the image's width,
    // while the midpoint and slope checks show that it was stretched about its centre.
    EXPECT_NEAR(ComputeDistance2D(a.x, a.z, b.x, b.z), Drawing(160), 1e-3);
    EXPECT_NEAR((a.x + b.x) / 2, 50.0f, 1e-3);
    EXPECT_NEAR((a.z + b.z) / 2, 80.0f, 1e-3);
    // Same direction: the run over the rise stays -3/4 in x, z.
    EXPECT_NEAR((b.z - a.z) / (b.x - a.x), -80.0f / 60.0f, 1e-4);
    EXPECT_FLOAT_EQ(picture->shapeParams[0], Drawing(120));
    // One quad, its second ring raised by the picture's height.
    const DesignObject* quad = picture->firstChild;
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->kind, KindPictureQuad);
    EXPECT_EQ(quad->next, nullptr);
    ASSERT_EQ(quad->pointCount, 4);
    const PointRecord* q = quad->firstPoint;
    EXPECT_FLOAT_EQ(q->position.x, a.x);
    // Each ring has two points, so the third point opens the second ring. Up is negative y here,
    // hence the subtraction.
    EXPECT_FLOAT_EQ(q->next->next->position.y, a.y - Drawing(120));
}

TEST_F(PictureFileTest, BaseLineOfTheImageWidthStaysWhereItIs)
{
    const std::string path = dir_.file("fit.bmp");
    WriteWholeFile(path, BitmapFile(64, 48));
    // The base line is made exactly as long as the loader wants it, so nothing has to move.
    const float w = Drawing(64);
    DesignObject* picture = Picture({5, 0, 7}, {5 + w, 0, 7}, path);
    LoadPictureFile(picture, Settings());
    EXPECT_FLOAT_EQ(picture->firstPoint->position.x, 5.0f);
    EXPECT_FLOAT_EQ(picture->firstPoint->next->position.x, 5.0f + w);
    EXPECT_FLOAT_EQ(picture->firstPoint->next->position.z, 7.0f);
}

TEST_F(PictureFileTest, MissingOrDamagedBitmapClosesWithoutAsking)
{
    const std::string damaged = dir_.file("damaged.bmp");
    std::string bytes = BitmapFile(10, 10);
    // A width of 1073741824 goes in at offset 18, far beyond a 16-bit side, while the rest of the
    // file stays valid.
    const int32_t huge = 1 << 30;
    std::memcpy(&bytes[18], &huge, 4);
    WriteWholeFile(damaged, bytes);
    for (const std::string& path : {dir_.file("missing.bmp"), damaged}) {
        // Both paths must raise their own box and set the flag again, so the traces of the first
        // round are wiped.
        Boxes.clear();
        CloseWithoutAsking = 0;
        // Neither file is 33 wide, so an overwritten global would show.
        PictureImageWidth = 33;
        DesignObject* picture = Picture({0, 0, 0}, {10, 0, 0}, path);
        LoadPictureFile(picture, Settings());
        ASSERT_EQ(Boxes.size(), 1u) << path;
        EXPECT_EQ(Boxes[0].text, "Error opening file.  Make sure file exists and try again.");
        EXPECT_EQ(Boxes[0].caption, "Warning!");
        EXPECT_EQ(CloseWithoutAsking, 1);
        EXPECT_EQ(PictureImageWidth, 33) << "nothing is sized from a refused header";
        EXPECT_FLOAT_EQ(picture->firstPoint->next->position.x, 10.0f);
    }
}

namespace {

// The program's own menu: File, Edit (Undo and Redo first), Options, View, Help.
HMENU ProgramShapedMenu()
{
    HMENU bar = CreateMenu();
    for (const char* title : {"&File", "&Edit", "&Options", "&View", "&Help"}) {
        HMENU popup = CreatePopupMenu();
        if (std::strcmp(title, "&Edit") == 0) {
            // The old texts differ from the expected ones, so the test can tell that
            // UpdateUndoMenu() rewrote them.
            AppendMenuA(popup, MF_STRING, IDM_UNDO_COMMAND, "old undo");
            AppendMenuA(popup, MF_STRING, IDM_REDO_COMMAND, "old redo");
        } else {
            AppendMenuA(popup, MF_STRING, 7000, "other");
        }
        // With MF_POPUP the id argument carries the popup's handle. The bar then owns the popup,
        // and DestroyMenu on the bar frees it too.
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title);
    }
    return bar;
}

std::string ItemText(HMENU menu, UINT id)
{
    char text[128] = {};
    // MF_BYCOMMAND also searches the popups below the bar. An id that is not there leaves the
    // zeroed buffer as an empty string.
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

} // namespace

TEST_F(CurrentDesignTest, UndoMenuItemsAreFoundInTheEditMenu)
{
    HWND view = CreateOwnContextView(nullptr, 50, 50);
    ActiveImageView = view;
    HMENU menu = ProgramShapedMenu();
    MainMenu = menu;
    UpdateUndoMenu();
    // An empty undo history: both items grey with their plain texts.
    EXPECT_EQ(ItemText(menu, IDM_UNDO_COMMAND), "&Undo\tCtrl+Z");
    EXPECT_EQ(ItemText(menu, IDM_REDO_COMMAND), "&Redo\tCtrl+Y");
    EXPECT_TRUE(GetMenuState(menu, IDM_UNDO_COMMAND, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, IDM_REDO_COMMAND, MF_BYCOMMAND) & MF_GRAYED);
    MainMenu = nullptr;
    ActiveImageView = nullptr;
    DestroyMenu(menu);
    DestroyWindow(view);
}

TEST(FrameTitle, ShowsTheBaseNameOfThePicture)
{
    HWND frame = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    FrameWindow = frame;
    struct Case {
        const char* path;
        const char* title;
    } const cases[] = {
        {"C:\\Photos\\house.jpg", "Quarl! Scenograf Editor - [house.jpg]"},
        {"house.jpg", "Quarl! Scenograf Editor - [house.jpg]"},
        {"", "Quarl! Scenograf Editor - []"},
    };
    // What follows the last backslash is kept, a path without one is shown whole, and an empty
    // path leaves empty brackets.
    for (const Case& c : cases) {
        SetFrameTitle(c.path);
        char title[256] = {};
        GetWindowTextA(frame, title, sizeof title);
        EXPECT_STREQ(title, c.title) << c.path;
    }
    FrameWindow = nullptr;
    DestroyWindow(frame);
}

TEST_F(CurrentDesignTest, CommandsNeedADocumentExceptTheLifeCycleOnes)
{
    HWND frame = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Ctrl+G, Ctrl+M and Ctrl+R send 5046, 5011 and 5045: swallowed with a
    // document, refused without one.
    for (const WPARAM id : {5046, 5011, 5045, 5006}) {
        ActiveImageView = nullptr;
        EXPECT_FALSE(HandleFrameCommand(frame, id, 0)) << id;
        ActiveImageView = frame;
        EXPECT_TRUE(HandleFrameCommand(frame, id, 0)) << id;
    }
    // An id without a handler goes on to the document window and is not handled here.
    EXPECT_FALSE(HandleFrameCommand(frame, 7777, 0));
    // 5046 was just accepted with this ActiveImageView, so the null frame is what makes the
    // dispatcher refuse it.
    EXPECT_FALSE(HandleFrameCommand(nullptr, 5046, 0));
    ActiveImageView = nullptr;
    DestroyWindow(frame);
}
