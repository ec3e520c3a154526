// One version-5000 file read by the photo editor's reader and by the
// estimator's: both see the same session, settings, floors and picture.
#include "estimator/estimate_fixture.h"

#include <windows.h>

#include "base/design_settings.h"
#include "base/host_messages.h"
#include "editor/image_view.h"
#include "framework/document.h"
#include "framework/startup.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "support/exchange_bytes.h"
#include "support/temp_dir.h"

namespace {

// Read, Floor and document, used below without a declaration, come from EstimateTest and serve the
// estimator's half of the comparison.
class BothReadersTest : public EstimateTest {};

// Composes one file image by hand, reads it with the estimator's reader, then with the photo
// editor's, and compares the two results field by field. The expected values are thus the other
// reader's, not constants, except that both have to accept the file.
TEST_F(BothReadersTest, AgreeOnEverySharedField)
{
    ExchangeBytes b;
    AppendHeader(b, 77);
    AppendSettings(b);
    // The three layers differ in name, height and pair of flags, so a reader that mixed up two
    // floors would be noticed. The picture's bytes follow the first layer directly, and the test
    // later looks for it on that floor.
    AppendLayer(b, "First Floor", 1, 1, 110.0f);
    HandObject picture;
    picture.serial = 41;
    picture.kind = 130;
    picture.textures[1] = 1500;
    HandPoint a;
    a.serial = 1;
    a.selected = 1;
    a.x = -20;
    a.z = 35;
    a.texture1 = 9;
    // The second point starts as a copy, so the two differ in serial, selection and x alone: from
    // -20 to 100 at the same z of 35.
    HandPoint c = a;
    c.serial = 2;
    c.selected = 0;
    c.x = 100;
    picture.points = {a, c};
    AppendObjectStart(b, picture);
    b.text("C:\\photos\\house.jpg");
    AppendLayer(b, "Second Floor", 1, 0, 96.0f);
    AppendLayer(b, "Third Floor", 0, 0, 97.0f);
    b.i16(500);

    // The estimator's reader.
    ASSERT_TRUE(Read(b.bytes()));
    // Both readers store the session in the same global, so the estimator's value has to be saved
    // before the second read overwrites it.
    const int32_t estimatorSession = ExchangeSessionNumber;
    const EstimateSettings* s = document->settings;

    // The photo editor's reader, on the same bytes.
    SetViewFontDefaults();
    DocumentRecord* editor = NewDocumentRecord();
    ASSERT_NE(editor, nullptr);
    // ReadExchangeFile is given just a path. The document, its settings and the view therefore
    // have to be in place in the globals before the call.
    CurrentDocument = editor;
    editor->settings = NewDesignSettings();
    HWND view = CreateWindowA("STATIC", "view", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                              nullptr, nullptr);
    ActiveImageView = view;
    // Cleared so that a picture found here after the read must have come from that read.
    ChosenPicture = nullptr;
    TempDir dir;
    // The estimator's reader takes bytes and the editor's takes a file name, so the same bytes are
    // written to disk for the second one.
    ASSERT_TRUE(WriteWholeFile(dir.file("Data.QXF"), b.bytes()));
    ASSERT_EQ(ReadExchangeFile(dir.file("Data.QXF").c_str()), 1);

    EXPECT_EQ(ExchangeSessionNumber, estimatorSession);
    const DesignSettings* d = editor->settings;
    // The four extents lie one after another as 4-byte floats, in the order top, left, bottom,
    // right.
    EXPECT_FLOAT_EQ(d->extentTop, SettingsFloat(s, kDesignExtentsAt));
    EXPECT_FLOAT_EQ(d->extentLeft, SettingsFloat(s, kDesignExtentsAt + 4));
    EXPECT_FLOAT_EQ(d->extentBottom, SettingsFloat(s, kDesignExtentsAt + 8));
    EXPECT_FLOAT_EQ(d->extentRight, SettingsFloat(s, kDesignExtentsAt + 12));
    EXPECT_EQ(d->primaryOptionCode, SettingsShort(s, kPrimaryOptionCodeAt));
    EXPECT_FLOAT_EQ(d->drawingScale, SettingsFloat(s, kDrawingScaleAt));
    EXPECT_EQ(d->curveSteps, SettingsShort(s, kCurveStepCountAt));
    EXPECT_EQ(d->unitSystem, SettingsShort(s, kUnitSystemAt));
    EXPECT_FLOAT_EQ(d->defaultPlantSize, SettingsFloat(s, kDefaultElementSizeAt));
    EXPECT_EQ(static_cast<int32_t>(ObjectSerialCounter), SettingsLong(s, kElementCounterAt));
    EXPECT_EQ(ViewFontA.lfHeight, SettingsLong(s, kSettingsFontAt));
    // lfHeight is the first member of a LOGFONT, so the first four bytes of the default font are
    // its height.
    EXPECT_EQ(ViewFontB.lfHeight, *reinterpret_cast<const int32_t*>(DefaultTextFont));

    LayerRecord* layer = editor->firstLayer;
    // Walks both lists in step, led by the estimator's floors. The assertion stops the test before
    // a missing layer would be dereferenced.
    for (EstimateFloor* f = document->firstFloor; f; f = f->next, layer = layer->next) {
        ASSERT_NE(layer, nullptr);
        EXPECT_STREQ(layer->name, f->name);
        EXPECT_EQ(layer->visible, f->visible);
        EXPECT_EQ(layer->active, f->active);
        EXPECT_FLOAT_EQ(layer->height, f->elevation);
    }

    ASSERT_NE(ChosenPicture, nullptr);
    const DesignElement* e = Floor("First Floor")->firstElement;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ChosenPicture->serial, e->serial);
    EXPECT_EQ(ChosenPicture->kind, e->kind);
    EXPECT_EQ(ChosenPicture->closed, e->closed);
    EXPECT_EQ(ChosenPicture->pointCount, static_cast<int32_t>(e->pointCount));
    EXPECT_EQ(ChosenPicture->ringCount, e->ringCount);
    EXPECT_EQ(ChosenPicture->penColor.red, e->pen.red);
    EXPECT_EQ(ChosenPicture->brushColor.blue, e->brush.blue);
    EXPECT_FLOAT_EQ(ChosenPicture->penWidth, e->penWidth);
    EXPECT_STREQ(ChosenPicture->text, e->picturePath);
    const PointRecord* p = ChosenPicture->firstPoint;
    for (const ElementPoint* q = e->firstPoint; q; q = q->next, p = p->next) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->serial, q->pointSerial);
        EXPECT_EQ(p->selected, q->selected);
        EXPECT_FLOAT_EQ(p->position.x, q->position.x);
        EXPECT_FLOAT_EQ(p->position.z, q->position.z);
        EXPECT_FLOAT_EQ(p->ringLength, q->ringLength);
    }
    // The loop above ends with the estimator's points; a null here shows that the editor's list
    // ended at the same place.
    EXPECT_EQ(p, nullptr);

    // The picture goes first, while its document is still current, then the document. The globals
    // are cleared so that later tests in this process do not meet pointers to freed objects.
    DeleteObject(ChosenPicture);
    ChosenPicture = nullptr;
    FreeDocumentRecord(editor);
    CurrentDocument = nullptr;
    ActiveImageView = nullptr;
    DestroyWindow(view);
}

} // namespace
