// Picture objects made, given a bitmap through the open dialog, and their
// quads rebuilt layer by layer, in a real document window.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "editor/picture_objects.h"
#include "framework/document_window.h"
#include "framework/units_zoom.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "support/bitmap_bytes.h"
#include "support/image_view_fixture.h"
#include "support/temp_dir.h"
#include "support/tool_windows.h"

namespace {

// Creates picture objects through the editor's own calls and checks the records they leave: a
// two-point base line, a child quad standing on it, and an image id repeated through object and
// points. Ids come from a counter shared by the whole program, so tests compare with its value at
// their start or with the picture's earlier id. The bitmap test needs a second thread, because the
// open dialog blocks the one that asked for it.
class PictureObjectsTest : public ImageViewTest {};

// Needs at least two points. The difference is signed and ignores y and z, so it is a length only
// for a level line running toward larger x.
float BaseWidth(const DesignObject* picture)
{
    return picture->firstPoint->next->position.x - picture->firstPoint->position.x;
}

TEST_F(PictureObjectsTest, NewPicturesAre1440UnitsWideWithConsecutiveIds)
{
    document->settings->drawingScale = 36.0f;
    // Read before the first creation, as earlier tests may have moved the counter.
    const int32_t next = PictureSerialCounter;
    DesignObject* a = CreatePictureObject();
    DesignObject* b = CreatePictureObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (const DesignObject* p : {a, b}) {
        EXPECT_EQ(p->kind, KindPicture);
        EXPECT_EQ(p->layer, layer);
        ASSERT_EQ(p->pointCount, 2);
        EXPECT_FLOAT_EQ(BaseWidth(p), 1440.0f);
        EXPECT_FLOAT_EQ(p->firstPoint->position.z, p->firstPoint->next->position.z);
        // 360 inches at 72 drawing units to the sheet inch, 36 inches to one.
        EXPECT_FLOAT_EQ(p->shapeParams[0], 720.0f);
        ASSERT_NE(p->firstChild, nullptr);
        EXPECT_EQ(p->firstChild->kind, KindPictureQuad);
        EXPECT_EQ(p->firstChild->next, nullptr);
    }
    // The counter holds the next unused id: a picture takes its value and moves it on by one.
    EXPECT_EQ(a->texture1, next);
    EXPECT_EQ(b->texture1, next + 1);
    EXPECT_EQ(PictureSerialCounter, next + 2);
    for (const PointRecord* p = b->firstPoint; p; p = p->next) {
        EXPECT_EQ(p->texture1, next + 1);
        EXPECT_EQ(p->texture2, next + 1);
    }
    EXPECT_EQ(b->texture2, next + 1);
    EXPECT_EQ(b->texture3, next + 1);

    // With no layer to join, creation gives null. The layer is put back afterwards for the code
    // that still relies on it.
    document->currentLayer = nullptr;
    EXPECT_EQ(CreatePictureObject(), nullptr);
    document->currentLayer = layer;
}

TEST_F(PictureObjectsTest, QuadsAreRebuiltOnVisibleLayersOnly)
{
    DesignObject* shown = CreatePictureObject();
    LayerRecord* hiddenLayer = CreateLayer("Hidden", 0, 1, nullptr);
    AppendLayerToDocument(hiddenLayer);
    document->currentLayer = hiddenLayer;
    DesignObject* hidden = CreatePictureObject();
    document->currentLayer = layer;
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    // Moving the base points directly leaves both quads 100 units behind, so a rebuild can be told
    // from a quad left alone.
    for (DesignObject* p : {shown, hidden})
        for (PointRecord* q = p->firstPoint; q; q = q->next)
            q->position.x += 100.0f;
    const DesignObject* hiddenQuad = hidden->firstChild;
    // Takes the head of the layer list and goes on from there, which is how it meets the hidden
    // layer as well.
    RebuildAllPictureQuads(document->firstLayer);
    const DesignObject* quad = shown->firstChild;
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->next, nullptr);
    // The first ring follows the base line, the second lies the height above it.
    const PointRecord* q = quad->firstPoint;
    const PointRecord* base = shown->firstPoint;
    for (int i = 0; i < 2; ++i, q = q->next, base = base->next) {
        EXPECT_FLOAT_EQ(q->position.x, base->position.x);
        EXPECT_FLOAT_EQ(q->position.y, base->position.y);
    }
    // The base starts again while q runs on into the quad's third and fourth points. Up is toward
    // smaller y, hence the height is subtracted.
    base = shown->firstPoint;
    for (int i = 0; i < 2; ++i, q = q->next, base = base->next) {
        EXPECT_FLOAT_EQ(q->position.x, base->position.x);
        EXPECT_FLOAT_EQ(q->position.y, base->position.y - shown->shapeParams[0]);
    }
    EXPECT_EQ(hidden->firstChild, hiddenQuad) << "the hidden layer's quad is left";
    EXPECT_FLOAT_EQ(hidden->firstChild->firstPoint->position.x, hidden->firstPoint->position.x - 100.0f);
}

TEST_F(PictureObjectsTest, AChosenBitmapBecomesThePicturesNewImage)
{
    TempDir dir;
    const std::string path = dir.file("porch.bmp");
    ASSERT_TRUE(WriteWholeFile(path, SolidBitmapFile(96, 48, 0x336699)));
    DesignObject* picture = CreatePictureObject();
    ASSERT_NE(picture, nullptr);
    const int32_t id = picture->texture1;

    std::atomic<bool> answered{false};
    // Ends the thread's loop even if the call comes back without having shown a dialog.
    std::atomic<bool> returned{false};
    // Until the dialog call returns: on a loaded machine the file dialog can
    // take many seconds to show.
    std::thread chooser([&] {
        while (!answered && !returned) {
            // This process's dialog: a test program beside it may show one of the same title.
            HWND dialog = FindProcessWindow(GetCurrentProcessId(), "#32770", "Open Bitmap File");
            int field = 0;
            for (const int f : {0x47C, 0x480})
                if (dialog && !field && GetDlgItem(dialog, f))
                    field = f;
            // Waits until the dialog is visible, so that the path is not typed into one still
            // being set up.
            if (field && IsWindowVisible(dialog)) {
                SetDlgItemTextA(dialog, field, path.c_str());
                PressDialogButton(dialog, IDOK);
                answered = true;
            }
            Sleep(10);
        }
    });
    ChoosePictureBitmap(picture);
    returned = true;
    // Joined before the next assertion: a fatal one leaves the function, and destroying a thread
    // that is still joinable ends the program.
    chooser.join();
    ASSERT_TRUE(answered);
    ASSERT_NE(picture->text, nullptr);
    EXPECT_STREQ(picture->text, path.c_str());
    // A new image gets a new id, even on the same picture, and the points and the rebuilt quad
    // must follow it.
    EXPECT_EQ(picture->texture1, id + 1);
    EXPECT_EQ(picture->firstPoint->texture1, id + 1);
    EXPECT_EQ(PictureImageWidth, 96);
    EXPECT_EQ(PictureImageHeight, 48);
    EXPECT_FLOAT_EQ(BaseWidth(picture),
                    ConvertLengthToDrawingUnits(96.0f, document->settings, 0))
        << "the base line takes the bitmap's width";
    ASSERT_NE(picture->firstChild, nullptr);
    EXPECT_EQ(picture->firstChild->firstPoint->texture1, id + 1);

    // Anything but a Picture is left alone, without a dialog.
    DesignObject* other = Region({{0, 0}, {10, 0}, {10, 10}});
    // The chooser thread has ended, so a dialog opened by either call would wait with nobody to
    // answer it.
    ChoosePictureBitmap(other);
    ChoosePictureBitmap(nullptr);
    EXPECT_EQ(other->text, nullptr);
}

} // namespace
