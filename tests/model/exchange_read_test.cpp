/*
 * Builds exchange files byte by byte, runs the reader over them and checks the document and
 * globals that result. Whole files go through ReadBytes, which needs a header first, while bare
 * records go through OpenAsStream straight to ReadExchangeObject or ReadExchangeRecords, with
 * CloseStream after them. HostDesign supplies the complete design that the truncation and damage
 * tests cut up, and CarriedBlockCases supplies objects whose contents look like tags. Results
 * arrive in globals such as ChosenPicture and StartLayer, so tests that read more than once reset
 * or compare that state between reads.
 */
#include "exchange_fixture.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/host_messages.h"
#include "base/object_kinds.h"
#include "base/platform_services.h"
#include "model/texture_paths.h"
#include "model/view_projection.h"

namespace {

// SawBox compares this with the caption of a recorded box, not with its text.
const char kDamaged[] = "File Error - Unrecognized Format";

// A wall 0.3 high and 5.9 thick on points spaced along x.
HandObject LowThinWall(int32_t serial, int points, float spacing)
{
    HandObject wall;
    wall.serial = serial;
    wall.kind = 12;
    // Both values are ones the reader replaces: WallWithWindowTakesItsFixUps sees 0.3 become the
    // layer's height and 5.9 become 16. WallThicknessOfSixIsKept shows that 100 and 6 pass
    // unchanged.
    wall.shape[0] = 0.3f;
    wall.shape[1] = 5.9f;
    for (int i = 0; i < points; ++i) {
        HandPoint p;
        p.serial = serial * 10 + i;
        p.x = spacing * i;
        wall.points.push_back(p);
    }
    return wall;
}

// A design as the host writes it: two floors, a renamed plan layer, a wall
// with a window, texts, a text box and two chosen-looking pictures.
// boundaries, when given, gets the offset where each record (and each
// field group of the header) ends.
ExchangeBytes HostDesign(std::vector<size_t>* boundaries = nullptr)
{
    ExchangeBytes b;
    // Does nothing without a list, so the bytes are the same whether or not boundaries are wanted.
    // Tests use these offsets by index, so adding or removing a mark shifts every later index.
    auto mark = [&] {
        if (boundaries)
            boundaries->push_back(b.size());
    };
    b.i32(17);
    mark();
    b.i32(5000).i16(2);
    mark();
    b.text("C:\\Quarl");
    mark();
    b.text("C:\\Quarl\\TEXTURES");
    mark();
    AppendSettings(b);
    mark();
    AppendLayer(b, "First Floor", 0, 1, 108.0f);
    mark();
    AppendLayer(b, "Second Floor", 1, 1, 96.0f);
    mark();

    const HandObject wall = LowThinWall(70, 4, 100.0f);
    // The tag is written by hand here, unlike for the text below, so that a boundary can be marked
    // between the wall's attributes and its points.
    b.i16(300);
    AppendAttributes(b, wall);
    mark();
    AppendPointList(b, wall);
    mark();
    HandObject window;
    window.serial = 71;
    window.kind = 17;
    HandPoint w;
    w.serial = 710;
    window.points = {w};
    // The count of 2 covers the window under tag 301 and the childless 999 entry after it.
    // Changing the entries without the count would make the reader take later tags for children.
    b.i32(2).i16(301);
    AppendAttributes(b, window);
    AppendPointList(b, window);
    b.raw(OpeningBlock(602, 2, 9, 8.0f, 5.0f));
    mark();
    b.i16(999);                          // an entry without a child
    mark();

    HandObject text;
    text.serial = 80;
    text.kind = 144;
    AppendObjectStart(b, text);
    b.text("Hello");
    mark();
    b.raw(FontBlock(-40, "Verdana"));
    mark();
    b.i16(201).i16(205).i16(999);        // tags without data
    mark();
    // Two pictures with a selected point follow one another, so the design also shows which one
    // wins: HostDesignIsRead expects serial 41, the first.
    AppendObjectStart(b, PictureObject(41, true));
    mark();
    b.text("C:\\photos\\house.jpg");
    mark();
    AppendObjectStart(b, PictureObject(42, true));
    b.text("C:\\photos\\other.jpg");
    mark();
    AppendLayer(b, "X_TOP", 1, 0, 0.0f);
    mark();
    // Being the last layer, this one decides the camera that HostDesignIsRead checks, with heading
    // 270 and view kind 3.
    AppendLayer(b, "X_LEFT", 1, 1, 0.0f);
    mark();
    // The End tag is two bytes and comes after the last mark, so no boundary equals the size of
    // the whole file.
    b.i16(500);
    return b;
}

// The globals a read sets, as one text, so that a changed value shows by name.
std::string GlobalsOfARead(const DocumentRecord* document)
{
    char text[4096];
    // Pointers are printed as addresses, so two of these texts can be compared only within one run
    // and one document. A replaced settings record shows up even if its values are equal. The
    // output is limited to the buffer, so an overlong text would be cut.
    std::snprintf(text, sizeof text,
                  "fontA %s %ld %ld; fontB %s %ld; serials %lu %lu %ld; names %s %s %s %s; "
                  "textures %s; camera %g %g %g %g %g %g %d, plane %g %g %g %g; versions %ld %ld %d; settings %p "
                  "%g; start %p; chosen %p",
                  ViewFontA.lfFaceName, long(ViewFontA.lfHeight), long(ViewFontA.lfWeight),
                  ViewFontB.lfFaceName, long(ViewFontB.lfHeight),
                  static_cast<unsigned long>(ObjectSerialCounter),
                  static_cast<unsigned long>(PointSerialCounter), long(PictureSerialCounter),
                  WorkingBitmapName, ColorListFileName, MaskFileName, ImageFileName,
                  HostTextureFolder, ViewTilt, ViewHeading, ViewCosTilt, ViewSinTilt,
                  ViewCosHeading, ViewSinHeading, PerspectiveOn, PicturePlane.a, PicturePlane.b,
                  PicturePlane.c, PicturePlane.d, long(ExchangeVersion),
                  long(StreamReadVersion), StreamHeaderWord,
                  static_cast<const void*>(document->settings),
                  document->settings ? document->settings->zoom : 0.0f,
                  static_cast<const void*>(StartLayer), static_cast<const void*>(ChosenPicture));
    return text;
}

// What an earlier document start could have left behind.
void SetGlobalsOfAnEarlierRead(DocumentRecord* document)
{
    // The values differ from what HostDesign brings, so a global that a failed read forgot to put
    // back shows in the comparison. For example, the host's texture folder is C:\Quarl\TEXTURES
    // and this one is C:\Old.
    std::strcpy(ViewFontA.lfFaceName, "Before A");
    ViewFontA.lfHeight = -11;
    ViewFontA.lfWeight = 700;
    std::strcpy(ViewFontB.lfFaceName, "Before B");
    ViewFontB.lfHeight = -13;
    ObjectSerialCounter = 55;
    PointSerialCounter = 66;
    PictureSerialCounter = 14007;
    std::strcpy(WorkingBitmapName, "Old.BMP");
    std::strcpy(ColorListFileName, "Old.QCC");
    std::strcpy(MaskFileName, "Old.QOM");
    std::strcpy(ImageFileName, "old.jpg");
    std::strcpy(HostTextureFolder, "C:\\Old");
    ViewTilt = 33.0f;
    ViewHeading = 44.0f;
    PerspectiveOn = 1;
    // Fills the four sines and cosines from the two angles just set, so the saved camera is
    // consistent in itself. It has to run after ViewTilt, ViewHeading and PerspectiveOn are
    // assigned.
    SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading,
                    &ViewSinHeading, PerspectiveOn);
    ExchangeVersion = 4321;
    StreamReadVersion = 4321;
    StreamHeaderWord = 7;
    // Writes into the existing settings record, so the document must already have one.
    document->settings->zoom = 2.5f;
}

// Bytes that a read which lost its place takes for tags: End (500) at every
// third byte, so that from an even or an odd offset it meets End within six
// bytes; the last two bytes are End as well.
std::string TagFilled(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // Counting from the end fixes the last two bytes as F4 01, which is 500 in little-endian
        // order, whatever the size. Size 9 gives 00 F4 01 three times: reading pairs from offset 1
        // meets End at once, and from offset 0 it reads 0xF400, then 1, then End at offset 4.
        const size_t fromEnd = (size - 1 - i) % 3;
        bytes[i] = fromEnd == 0 ? '\x01' : fromEnd == 1 ? '\xF4' : '\0';
    }
    return bytes;
}

// One object of each kind block whose carried bytes hold tags, each kind
// block laid out after the object's attributes and points.
struct CarriedBlockCase {
    // Shown by SCOPED_TRACE when a case fails, as the checks themselves compare only result texts.
    const char* what;
    HandObject object;
    // Holds only what follows the points. The test writes the tag, attributes and points from
    // object first and then appends this.
    ExchangeBytes block;
};

std::vector<CarriedBlockCase> CarriedBlockCases()
{
    // Gives the object two points with serials derived from its own, so serial 60 has points 600
    // and 601.
    auto object = [](int16_t kind, int32_t serial) {
        HandObject o;
        o.kind = kind;
        o.serial = serial;
        HandPoint a, b;
        a.serial = serial * 10;
        b.serial = serial * 10 + 1;
        b.x = 120.0f;
        o.points = {a, b};
        return o;
    };
    auto child = [](int16_t kind, int32_t serial) {
        HandObject o;
        o.kind = kind;
        o.serial = serial;
        HandPoint p;
        p.serial = serial * 10;
        o.points = {p};
        return o;
    };
    std::vector<CarriedBlockCase> cases;
    {
        ExchangeBytes b;
        // The text is 9 bytes and the font block 60, both full of tags. A reader that misjudges
        // either length lands inside them and soon meets a false End.
        b.text(TagFilled(9)).raw(TagFilled(60));
        cases.push_back({"a text and its font block", object(144, 60), b});
    }
    {
        ExchangeBytes b;
        // A negative length brings no text bytes, so the font block follows the length directly.
        // Taking -6 as a distance to move would lose the place.
        b.i32(-6).raw(TagFilled(60));
        cases.push_back({"a text of negative length", object(145, 61), b});
    }
    {
        ExchangeBytes b;
        // The order is text, a count of bytes to skip, those bytes, a 16-bit alignment and the
        // font block. The skip count of 12 must match the filler behind it.
        b.text(TagFilled(7)).i32(12).raw(TagFilled(12)).i16(1).raw(TagFilled(60));
        cases.push_back({"a text box's text, skipped bytes, alignment and font", object(200, 62), b});
    }
    {
        ExchangeBytes b;
        b.i32(-4).i32(10).raw(TagFilled(10)).i16(-1).raw(TagFilled(60));
        cases.push_back({"a text box whose text has a negative length", object(200, 63), b});
    }
    // Walls and decks share one layout here, a child count and then tagged entries, and differ in
    // the tag and in the kind of the child.
    for (const auto& [kind, tag, what] : {std::tuple<int16_t, int16_t, const char*>{12, 301, "a wall's opening"},
                                          {51, 304, "a deck's part"}}) {
        ExchangeBytes b;
        b.i32(2).i16(tag);
        const HandObject part = child(kind == KindWall ? 17 : 8, 64);
        AppendAttributes(b, part);
        AppendPointList(b, part);
        // The 60 filler bytes are the data carried after the child's points. The 999 is the second
        // of the two entries counted above and has no child.
        b.raw(TagFilled(60)).i16(999);
        cases.push_back({what, object(kind, 65), b});
    }
    return cases;
}

} // namespace

TEST_F(ExchangeTest, HostDesignIsRead)
{
    ASSERT_EQ(ReadBytes(HostDesign().bytes()), 1);
    EXPECT_TRUE(RecordedBoxes().empty());

    EXPECT_EQ(ExchangeSessionNumber, 17);
    EXPECT_EQ(ExchangeVersion, 5000);
    EXPECT_TRUE(HostMessages.registered);
    // The session number from the file is part of the registered name, so 17 has to be read
    // correctly for the two message ids to match.
    EXPECT_EQ(HostMessages.opened, RegisterPlatformMessage("PLUGIN NOTIFY OPEN #17"));
    EXPECT_STREQ(HostTextureFolder, "C:\\Quarl\\TEXTURES");

    // The file's floors come after the three the document had.
    ASSERT_EQ(LayerCount(), 7);
    EXPECT_STREQ(LayerAt(3)->name, "First Floor");
    EXPECT_EQ(LayerAt(3)->visible, 1);           // stored hidden, arrives visible
    EXPECT_FLOAT_EQ(LayerAt(3)->height, 108.0f);
    // The file says X_TOP. The reader gives the plan layer its longer name, and index 5 is its
    // place after the three old and two new floors.
    EXPECT_STREQ(LayerAt(5)->name, "X_TOP_FIRST_FLOOR");
    EXPECT_EQ(StartLayer, LayerAt(3));           // the later active layers do not replace it

    // The last layer read sets the camera.
    EXPECT_FLOAT_EQ(ViewTilt, 0.0f);
    EXPECT_FLOAT_EQ(ViewHeading, 270.0f);
    EXPECT_EQ(document->settings->viewKind, 3);

    ASSERT_NE(ChosenPicture, nullptr);
    EXPECT_EQ(ChosenPicture->serial, 41u);
    ASSERT_NE(ChosenPicture->text, nullptr);
    EXPECT_STREQ(ChosenPicture->text, "C:\\photos\\house.jpg");
    EXPECT_EQ(ChosenPicture->pointCount, 2);
    EXPECT_EQ(ChosenPicture->firstPoint->texture1, ChosenPicture->texture1);
    // The kept picture stands outside the layers, so freeing the document would not reach it.
    // TearDown relies on this to decide whether to delete it.
    EXPECT_FALSE(InSomeLayer(ChosenPicture));

    // Reading stored records uses up no serials.
    EXPECT_EQ(ObjectSerialCounter, 500u);
    EXPECT_EQ(PointSerialCounter, 9000u);
    EXPECT_STREQ(ColorListFileName, "Untitled.QCC");
    EXPECT_STREQ(ImageFileName, "");
}

TEST_F(ExchangeTest, SettingsRecordFillsTheDesignSettings)
{
    ExchangeBytes b;
    AppendHeader(b, 1);
    AppendSettings(b);
    b.i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    const DesignSettings* s = document->settings;
    EXPECT_FLOAT_EQ(s->gridSpacing[1], 30.0f);
    EXPECT_FLOAT_EQ(s->snapSpacing[0], 2.0f);
    EXPECT_EQ(s->penStyle, 7);
    EXPECT_EQ(s->penWidth, 3);                    // 2.6 + 0.5, fraction dropped
    EXPECT_FLOAT_EQ(s->extentLeft, -2000.0f);
    EXPECT_FLOAT_EQ(s->extentRight, 2500.0f);
    EXPECT_EQ(s->primaryOptionCode, 5090);
    EXPECT_EQ(s->penColor.green, 0x2222);
    EXPECT_TRUE(SameColor(s->liveBackgroundColor, kUnsetColor));
    EXPECT_TRUE(SameColor(s->viewLayerPenColor, kUnsetColor));
    EXPECT_FLOAT_EQ(s->drawingScale, 48.0f);
    EXPECT_EQ(s->curveSteps, 12);
    EXPECT_EQ(s->unitSystem, 4);
    EXPECT_FLOAT_EQ(s->cameraX, 100.0f);
    EXPECT_EQ(s->livePercentages[1], 92);
    EXPECT_EQ(s->livePercentages[3], 94);
    EXPECT_EQ(s->liveTexture786, 0x0786);
    EXPECT_FLOAT_EQ(s->orbitTilt, 15.0f);
    // A COLORREF holds red in its lowest byte, so 0x0300AB is red AB, green 00 and blue 03.
    EXPECT_EQ(s->customColors[0], 0x0300ABu);     // low bytes, as a COLORREF
    EXPECT_EQ(s->customColors[5], 0x030505u);
    EXPECT_STREQ(s->captionText, "Front elevation");
    EXPECT_EQ(s->categoryWords[9], 77);
    EXPECT_EQ(s->swatchFilter[4], 1596);
    EXPECT_EQ(s->toolFlag1619, 0);
    EXPECT_FLOAT_EQ(s->reserved1634[1], 16.38f);
    // The editor's own starting values win over the host's.
    EXPECT_EQ(s->snapOn, 0);
    EXPECT_FLOAT_EQ(s->zoom, 0.5f);
    EXPECT_EQ(s->renderMode, 5);
    EXPECT_EQ(s->liveViewOptionFlags, 934u);
    EXPECT_FLOAT_EQ(s->orbitHeading, 0.0f);
    // These three channels are the result for the default colour of AppendSettings.
    // OnlyTheHostGreenIsReplaced shows a slightly different colour being kept.
    EXPECT_EQ(s->liveViewColor114.red, 24415);
    EXPECT_EQ(s->liveViewColor114.green, 36751);
    EXPECT_EQ(s->liveViewColor114.blue, 12079);

    // The view fonts are globals, not part of the design settings, yet they are filled from the
    // same record. SetUp blanked them, so these values can only come from this read.
    EXPECT_EQ(ViewFontA.lfHeight, -20);
    EXPECT_EQ(ViewFontA.lfWeight, 700);
    EXPECT_STREQ(ViewFontA.lfFaceName, "Times New Roman");
    EXPECT_EQ(ViewFontB.lfHeight, -30);
    EXPECT_STREQ(ViewFontB.lfFaceName, "Courier New");
}

TEST_F(ExchangeTest, PenWidthIsTheWidthPlusAHalfWithoutItsFraction)
{
    struct Case {
        float onFile;
        int16_t width;
    };
    // The half is added first and the fraction is then dropped towards zero, not downwards. So
    // -0.7 becomes -0.2 and then 0, and -2.6 becomes -2.1 and then -2, where rounding down would
    // give -1 and -3. Widths beyond 16 bits stop at 32767 or -32768 instead of wrapping.
    const Case cases[] = {
        {2.4f, 2}, {2.5f, 3}, {0.2f, 0}, {-0.7f, 0}, {-2.6f, -2}, {1.0e9f, 32767}, {-1.0e9f, -32768},
    };
    for (const Case& c : cases) {
        HandSettings hand;
        hand.penWidth = c.onFile;
        ExchangeBytes b;
        AppendHeader(b, 1);
        AppendSettings(b, hand);
        b.i16(500);
        ASSERT_EQ(ReadBytes(b.bytes()), 1);
        EXPECT_EQ(document->settings->penWidth, c.width) << c.onFile;
    }
}

TEST_F(ExchangeTest, OnlyTheHostGreenIsReplaced)
{
    HandSettings settings;
    // Changes the blue channel alone. The read then leaves green at 192 instead of turning it into
    // 36751, so the replacement depends on the whole colour and not on green by itself.
    settings.colour114[2] = 1;
    ExchangeBytes b;
    AppendHeader(b, 1);
    AppendSettings(b, settings);
    b.i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    EXPECT_EQ(document->settings->liveViewColor114.green, 192);
    EXPECT_EQ(document->settings->liveViewColor114.blue, 1);
}

TEST_F(ExchangeTest, SettingsWithoutTheirTagKeepTheDefaults)
{
    ExchangeBytes b;
    AppendHeader(b, 3);
    // A tag that is not the settings tag stands in that record's place. The reader must go on with
    // the next tag, or the layer below would be lost.
    b.i16(99);                                    // no settings record
    AppendLayer(b, "First Floor", 1, 1, 96.0f);   // the first record tag follows at once
    b.i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    // The default scale is 36, whereas a file with the usual settings record gives 48, so this
    // tells the two apart.
    EXPECT_FLOAT_EQ(document->settings->drawingScale, 36.0f);
    ASSERT_EQ(LayerCount(), 4);
    EXPECT_EQ(StartLayer, LayerAt(3));
}

TEST_F(ExchangeTest, OtherVersionsAreRefused)
{
    // The two neighbours of the accepted 5000 show that the check is for equality and not for a
    // minimum or maximum.
    for (int32_t version : {4999, 5001}) {
        RecordedBoxes().clear();
        // Forgets the names registered by an earlier read, so that the last check of the round
        // proves that this read registered them.
        HostMessages = {};
        ExchangeBytes b;
        AppendHeader(b, 23, version);
        AppendSettings(b);
        // Apart from its version the file is complete, so nothing else can be the reason for the
        // refusal.
        AppendLayer(b, "First Floor", 1, 1, 96.0f);
        b.i16(500);
        EXPECT_EQ(ReadBytes(b.bytes()), 0) << version;
        EXPECT_TRUE(SawBox(kDamaged)) << version;
        EXPECT_EQ(LayerCount(), 3) << version;
        // The names are registered before the version is looked at.
        EXPECT_EQ(HostMessages.closeRequest, RegisterPlatformMessage("HUB REQUEST CLOSE #23"));
    }
}

TEST_F(ExchangeTest, MissingFileFailsWithoutABox)
{
    EXPECT_EQ(ReadExchangeFile(dir.file("none.QXF").c_str()), 0);
    // A file that cannot be opened is reported by the return value alone, in contrast to a damaged
    // one, which also shows a box.
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(ExchangeTest, NoDocumentOrViewReadsNothing)
{
    // Clears only the global. The fixture keeps the window in its own member, so TearDown still
    // destroys it.
    ActiveImageView = nullptr;
    EXPECT_EQ(ReadBytes(HostDesign().bytes()), 0);
    EXPECT_EQ(LayerCount(), 3);
}

TEST_F(ExchangeTest, APictureWithoutSelectedPointsIsNotChosen)
{
    ExchangeBytes b;
    AppendHeader(b, 1);
    AppendSettings(b);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    // Both points are unselected, and that is what matters here: the same picture with its first
    // point selected would be kept.
    AppendObjectStart(b, PictureObject(5, false));
    b.text("a.jpg");
    b.i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    EXPECT_EQ(ChosenPicture, nullptr);
}

TEST_F(ExchangeTest, AnObjectBeforeAnyLayerIsNotRead)
{
    // Without a layer the record is not read: its bytes become tags, and this
    // one reaches no End.
    ExchangeBytes b;
    AppendHeader(b, 1);
    AppendSettings(b);
    b.i16(300).i32(500);
    b.i16(500);
    // After the unread 300 the low half of the 32-bit 500 is End.
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    EXPECT_EQ(LayerCount(), 3);
}

// The read passes over the objects it drops without making their records;
// where it passes over is where the full read of the same record ends, even
// when the bytes it passes over hold tags.
TEST_F(ExchangeTest, DroppedObjectsEndWhereTheirFullReadEnds)
{
    // Four floors are the three from SetUp plus the one in the records. Picture 41 comes after the
    // object under test, so it is found only if the reader left that object at exactly the right
    // byte.
    const std::string expected = "read 1; chosen 41 C:\\photos\\house.jpg; floors 4; start First Floor";
    // Copies everything into a string, because the picture and layer it describes are freed by the
    // TearDown that follows. The read is the argument, so it finishes before the globals are
    // looked at.
    auto result = [this](int read) {
        std::string text = "read " + std::to_string(read) + "; chosen ";
        text += ChosenPicture ? std::to_string(ChosenPicture->serial) + " " +
                                    (ChosenPicture->text ? ChosenPicture->text : "(no path)")
                              : "none";
        text += "; floors " + std::to_string(LayerCount()) + "; start ";
        text += StartLayer ? StartLayer->name : "none";
        return text;
    };
    for (const CarriedBlockCase& c : CarriedBlockCases()) {
        SCOPED_TRACE(c.what);
        // Kept apart from the header so that the same bytes serve both paths: behind a header for
        // ReadExchangeFile, and alone for ReadExchangeRecords, which starts at a record tag.
        ExchangeBytes records;
        AppendLayer(records, "First Floor", 1, 1, 96.0f);
        AppendObjectStart(records, c.object);
        records.append(c.block);
        AppendObjectStart(records, PictureObject(41, true));
        records.text("C:\\photos\\house.jpg").i16(500);

        // The whole file read at once passes over the object.
        ExchangeBytes file;
        AppendHeader(file, 1);
        AppendSettings(file);
        file.append(records);
        const std::string passedOver = result(ReadBytes(file.bytes()));
        TearDown();
        SetUp();
        // The records read field by field from the file make the object whole.
        OpenAsStream(records.bytes());
        const int read = ReadExchangeRecords();
        CloseStream();
        const std::string fullRead = result(read);
        TearDown();
        SetUp();

        // Comparing the two paths with each other is not enough, as both could lose their place in
        // the same way. The fixed text rules that out.
        EXPECT_EQ(fullRead, expected);
        EXPECT_EQ(passedOver, fullRead);
    }
}

// Record readers on their own: the design keeps none of these objects.
TEST_F(ExchangeTest, WallWithWindowTakesItsFixUps)
{
    ExchangeBytes b;
    const HandObject wall = LowThinWall(7, 5, 10.0f);
    AppendAttributes(b, wall);
    AppendPointList(b, wall);
    HandObject window;
    window.kind = 17;
    HandObject other = window;
    other.kind = 16;
    // Three entries follow: two openings under tag 301, and a 77 that brings no child. Only two
    // children may therefore result.
    b.i32(3);
    b.i16(301);
    AppendAttributes(b, window);
    AppendPointList(b, window);
    // The 2 is the index of the wall point where the opening starts, counted from zero, so it is
    // checked against the third point.
    b.raw(OpeningBlock(602, 2, 4, 8.0f, 5.0f));
    b.i16(301);
    AppendAttributes(b, other);
    AppendPointList(b, other);
    // Index 9 does not exist on a wall of five points. The reader falls back to the first point
    // instead of walking off the list.
    b.raw(OpeningBlock(603, 9, 1, 8.0f, 5.0f));
    b.i16(77);
    b.i16(500);
    OpenAsStream(b.bytes());
    LayerRecord* layer = LayerAt(0);
    // An unusual height, so that the wall's 0.3 turning into 110 can only have come from this
    // layer.
    layer->height = 110.0f;
    const uint32_t serialsBefore = ObjectSerialCounter;
    // ReadExchangeObject begins at the attributes. The 300 tag belongs to the loop that calls it,
    // so the bytes above start without one.
    DesignObject* object = ReadExchangeObject(layer);
    CloseStream();
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(ExchangeReadFailed);
    EXPECT_EQ(ObjectSerialCounter, serialsBefore);
    EXPECT_EQ(object->serial, 7u);
    EXPECT_FLOAT_EQ(object->shapeParams[0], 110.0f);
    EXPECT_FLOAT_EQ(object->shapeParams[1], 16.0f);
    EXPECT_EQ(object->pointCount, 5);

    DesignObject* first = object->firstChild;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->next, nullptr);
    EXPECT_EQ(first->parent, object);
    const auto* a = static_cast<const OpeningRecord*>(first->attachment);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->styleCode, 602);
    EXPECT_FLOAT_EQ(a->sizes[1], 2.0f);           // a quarter of 8.0 for style 602
    EXPECT_EQ(a->segmentStart, object->firstPoint->next->next);
    EXPECT_EQ(a->pieceList, nullptr);             // cleared on reading
    EXPECT_EQ(a->pieceValues[0], 0);
    const auto* d = static_cast<const OpeningRecord*>(first->next->attachment);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->sizes[1], 5.0f);           // a door and another style keep it
    EXPECT_EQ(d->segmentStart, object->firstPoint); // index 9 on five points
    // The object was never put into a layer, so the test has to free it.
    DeleteObject(object);
}

TEST_F(ExchangeTest, WallThicknessOfSixIsKept)
{
    ExchangeBytes b;
    HandObject wall;
    wall.kind = 12;
    wall.shape[0] = 100.0f;
    // Exactly at the limit: 5.9 is replaced by 16 but 6 is kept, so the comparison must not
    // include 6.
    wall.shape[1] = 6.0f;
    AppendAttributes(b, wall);
    AppendPointList(b, wall);
    b.i32(0);
    OpenAsStream(b.bytes());
    DesignObject* object = ReadExchangeObject(LayerAt(0));
    CloseStream();
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->shapeParams[0], 100.0f);
    EXPECT_FLOAT_EQ(object->shapeParams[1], 6.0f);
    DeleteObject(object);
}

TEST_F(ExchangeTest, TextObjectsAndTextBoxes)
{
    HandObject text;
    text.kind = 145;
    HandObject box;
    box.kind = 200;
    box.shape[0] = 9.0f;
    ExchangeBytes b;
    // Three records lie back to back without tags and are read by three calls in the same order.
    // If one call read a byte too many or too few, the next object would come out wrong.
    AppendAttributes(b, text);
    AppendPointList(b, text);
    b.text("Porch").raw(FontBlock(-40, "Verdana"));
    AppendAttributes(b, text);
    AppendPointList(b, text);
    // A length of zero brings the placeholder text and the font of ViewFontB. SetUp left that font
    // blank with height 0, so the -40 stored here would be noticed if it were used.
    b.i32(0).raw(FontBlock(-40, "Verdana"));
    AppendAttributes(b, box);
    AppendPointList(b, box);
    // After the text come a skip count of 3, the three bytes xyz, the alignment and the font.
    // Finding Tahoma intact at the end shows that the skipped bytes were passed over.
    b.text("Note").i32(3).raw("xyz").i16(-1).raw(FontBlock(-12, "Tahoma"));
    OpenAsStream(b.bytes());
    DesignObject* porch = ReadExchangeObject(LayerAt(0));
    DesignObject* empty = ReadExchangeObject(LayerAt(0));
    DesignObject* note = ReadExchangeObject(LayerAt(0));
    CloseStream();
    ASSERT_TRUE(porch && empty && note);
    EXPECT_FALSE(ExchangeReadFailed);
    EXPECT_STREQ(static_cast<const char*>(porch->attachment), "Porch");
    ASSERT_NE(porch->fontBlock, nullptr);
    EXPECT_EQ(static_cast<const ViewFontRecord*>(porch->fontBlock)->lfHeight, -40);
    EXPECT_STREQ(static_cast<const char*>(empty->attachment), "(empty)");
    EXPECT_EQ(static_cast<const ViewFontRecord*>(empty->fontBlock)->lfHeight, ViewFontB.lfHeight);
    // Kind 200 exists on the file only. The text box becomes an ordinary text object of kind 145,
    // and its first shape value of 9 is cleared.
    EXPECT_EQ(note->kind, 145);
    EXPECT_FLOAT_EQ(note->shapeParams[0], 0.0f);
    EXPECT_EQ(note->orientation, 2);              // -1 on the file: right
    EXPECT_STREQ(static_cast<const char*>(note->attachment), "Note");
    EXPECT_STREQ(static_cast<const ViewFontRecord*>(note->fontBlock)->lfFaceName, "Tahoma");
    DeleteObject(porch);
    DeleteObject(empty);
    DeleteObject(note);
}

TEST_F(ExchangeTest, AttachedGroupIsReadThrough)
{
    HandObject group;
    group.kind = 1000;
    group.serial = 3;
    ExchangeBytes b;
    AppendHeader(b, 1);
    AppendSettings(b);
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    AppendObjectStart(b, group);
    std::string block(158, '\0');
    const float base = 48.0f;   // the base height, as the float's bytes
    // Offset 154 is the last four bytes of the 158-byte block, so the float just fits.
    std::memcpy(&block[154], &base, 4);
    b.i16(306).i32(158).raw(block);
    // The picture after the block is the probe: it is found only if all 158 bytes were consumed
    // and the next tag was read in the right place.
    AppendObjectStart(b, PictureObject(9, true));   // kept, so it can be looked at
    b.text("p.jpg");
    b.i16(307).i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    ASSERT_NE(ChosenPicture, nullptr);
}

TEST_F(ExchangeTest, AttachedGroupTakesItsBaseHeightAsTheBlocksFloat)
{
    struct Case {
        uint32_t word;   // little-endian at offset 154
        float baseHeight;
    };
    // The words are the bit patterns of the floats. For 0x422A0000 the exponent is 5 and the
    // fraction 1.328125, and 32 times 1.328125 is 42.5. Treating the word as an integer would give
    // a wholly different height.
    const Case cases[] = {{0x422A0000u, 42.5f}, {0xC0600000u, -3.5f}, {0u, 0.0f}};
    for (const Case& c : cases) {
        DesignObject* group = NewDesignObject(KindLibraryObject, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                              ViewBounds{}, nullptr, nullptr, nullptr, nullptr,
                                              nullptr);
        auto* block = static_cast<uint8_t*>(std::calloc(kAttachedGroupBlockSize, 1));
        // Writes the lowest byte first, whatever the byte order of the machine, so 0x422A0000 is
        // stored as 00 00 2A 42.
        for (int i = 0; i < 4; ++i)
            block[kAttachedGroupBaseHeightOffset + i] = static_cast<uint8_t>(c.word >> (8 * i));
        AttachGroupBlock(group, block);
        // The group holds this very block and not a copy, so the caller must not go on treating it
        // as its own.
        EXPECT_EQ(group->attachment, block);
        EXPECT_EQ(group->subKind, kSubKindGroupWithBlock);
        EXPECT_EQ(group->baseHeight, c.baseHeight) << std::hex << c.word;
        DeleteObject(group);
    }
}

TEST_F(ExchangeTest, LongTextsAreCutToTheirFields)
{
    HandSettings settings;
    // Each text is longer than its field, but its length on the file is true. The reader has to
    // store the part that fits and still pass over the rest, or the records behind it would be
    // misread.
    settings.fontAFace = std::string(40, 'F');
    settings.caption = std::string(600, 'c');
    ExchangeBytes b;
    AppendHeader(b, 1, 5000, "C:\\Quarl", std::string(400, 't'));
    AppendSettings(b, settings);
    AppendLayer(b, std::string(300, 'L'), 1, 1, 96.0f);
    b.i16(500);
    ASSERT_EQ(ReadBytes(b.bytes()), 1);
    EXPECT_EQ(std::strlen(HostTextureFolder), HostTextureFolderSize - 1);
    // The face name field has 32 bytes, and one is needed for the terminator. The other limits
    // follow the same pattern: 600 characters become 511 and 300 become 255.
    EXPECT_EQ(std::strlen(ViewFontA.lfFaceName), 31u);
    EXPECT_EQ(std::strlen(document->settings->captionText), 511u);
    EXPECT_EQ(std::strlen(LayerAt(3)->name), 255u);
}

TEST_F(ExchangeTest, FileEndingBeforeEndFails)
{
    std::string bytes = HostDesign().bytes();
    // Removes just the two bytes of the End tag. All records are whole, so this shows that
    // reaching the end of the file is no substitute for End.
    bytes.resize(bytes.size() - 2);
    EXPECT_EQ(ReadBytes(bytes), 0);
    EXPECT_TRUE(SawBox(kDamaged));
    EXPECT_EQ(LayerCount(), 3);                   // no half-read design stays
    EXPECT_EQ(StartLayer, nullptr);
    EXPECT_EQ(ChosenPicture, nullptr);
}

// The fonts, serial counters, side file names, camera and settings of a failed read go
// back to what they were; only the session number and its host messages stay, so that
// the host still hears the tool close.
TEST_F(ExchangeTest, AFailedReadLeavesEveryGlobalAsItWas)
{
    std::vector<size_t> boundaries;
    const std::string whole = HostDesign(&boundaries).bytes();
    // A start layer that is not null lets the comparison tell a restored pointer from one that was
    // merely cleared.
    StartLayer = LayerAt(1);
    SetGlobalsOfAnEarlierRead(document);
    // Taken after the globals are set and before the first read. Each later read is compared with
    // this one text, so a change that slipped through would also show in the following rounds.
    const std::string before = GlobalsOfARead(document);
    // Cut near the end of the settings record (after the fonts), after the first
    // picture and its path, and before End.
    for (size_t length : {boundaries[4] - 10, boundaries[18], whole.size() - 2}) {
        // Reset in each round, so that the 17 expected below must come from the read just made.
        ExchangeSessionNumber = 0;
        EXPECT_EQ(ReadBytes(whole.substr(0, length)), 0) << length;
        EXPECT_EQ(GlobalsOfARead(document), before) << length;
        EXPECT_EQ(ExchangeSessionNumber, 17) << length;
        EXPECT_EQ(LayerCount(), 3);
    }
    // A file of another version changes nothing either.
    ExchangeBytes other;
    // The file stops after the texture folder. C:\New would appear in the globals if the folder
    // were kept despite the refused version.
    other.i32(3).i32(5001).i16(2).text("C:\\Quarl").text("C:\\New");
    EXPECT_EQ(ReadBytes(other.bytes()), 0);
    EXPECT_EQ(GlobalsOfARead(document), before);
}

TEST_F(ExchangeTest, TruncationAtEveryRecordBoundaryFailsCleanly)
{
    std::vector<size_t> boundaries;
    const std::string whole = HostDesign(&boundaries).bytes();
    // Adds an empty file, two cuts inside the first number and one that leaves half of the End
    // tag.
    std::vector<size_t> cuts = {0, 1, 3, whole.size() - 1};
    for (size_t at : boundaries) {
        cuts.push_back(at);
        cuts.push_back(at - 1);
        // The last boundary lies two bytes before the end, so even one byte past it is still short
        // of the whole file. Every cut must therefore fail.
        cuts.push_back(at + 1);
    }
    for (size_t length : cuts) {
        RecordedBoxes().clear();
        // The same document is used for all cuts. A layer left over from one failed read would be
        // counted in the next.
        const int result = ReadBytes(whole.substr(0, length));
        ASSERT_EQ(result, 0) << "cut at " << length;
        ASSERT_EQ(LayerCount(), 3) << "cut at " << length;
        ASSERT_EQ(ChosenPicture, nullptr) << "cut at " << length;
        ASSERT_NE(document->settings, nullptr);
    }
}

TEST_F(ExchangeTest, ImpossibleLengthsAndCountsFail)
{
    struct Case {
        const char* what;
        ExchangeBytes body;
    };
    auto object = [](int16_t kind, int64_t pointCount) {
        HandObject o;
        o.kind = kind;
        o.pointCountOnFile = pointCount;
        ExchangeBytes b;
        AppendLayer(b, "First Floor", 1, 1, 96.0f);
        b.i16(300);
        AppendAttributes(b, o);
        // The count is written but no points follow, so a large count promises far more than the
        // file holds. Cases with count 0 go on directly with the data of their kind.
        b.i32(static_cast<int32_t>(pointCount));
        return b;
    };
    std::vector<Case> cases;
    {
        ExchangeBytes b;
        b.i16(200).i32(0x7FFFFFFF).raw("First");
        cases.push_back({"huge layer name", b});
    }
    {
        ExchangeBytes b;
        // The rest of the layer record is there in full, so only the negative length can make the
        // read fail.
        b.i16(200).i32(-4).raw("abcd").u8(1).u8(1).f32(96.0f);
        cases.push_back({"negative layer name", b});
    }
    cases.push_back({"huge point count", object(8, 100000000)});
    cases.push_back({"negative point count", object(8, -1)});
    {
        ExchangeBytes b = object(12, 0);
        b.i32(0x40000000);
        cases.push_back({"huge child count", b});
    }
    {
        ExchangeBytes b = object(144, 0);
        b.i32(0x7FFFFFF0).raw("short");
        cases.push_back({"huge text", b});
    }
    {
        ExchangeBytes b = object(200, 0);
        // Everything around the -7 is complete, with the alignment and 60 bytes for the font. A
        // reader that accepted the count could move backwards and carry on.
        b.text("x").i32(-7).i16(0).zeros(60);
        cases.push_back({"negative skip", b});
    }
    {
        ExchangeBytes b = object(130, 0);
        b.i32(1 << 30).raw("p");
        cases.push_back({"huge path", b});
    }
    {
        ExchangeBytes b = object(1000, 0);
        // The length is the right one for this block, but only 20 bytes and the End tag follow it.
        b.i16(306).i32(158).zeros(20);
        cases.push_back({"short attached block", b});
    }
    for (Case& c : cases) {
        RecordedBoxes().clear();
        ExchangeBytes file;
        AppendHeader(file, 1);
        AppendSettings(file);
        // End is added to every case, so a missing End is not what is being tested.
        file.append(c.body).i16(500);
        EXPECT_EQ(ReadBytes(file.bytes()), 0) << c.what;
        EXPECT_TRUE(SawBox(kDamaged)) << c.what;
        EXPECT_EQ(LayerCount(), 3) << c.what;
    }
}

TEST_F(ExchangeTest, HugeHeaderTextsFail)
{
    // The largest positive length and the smallest negative one. Only three bytes follow, so the
    // first text of the header already fails.
    for (int32_t length : {0x7FFFFFFF, -1}) {
        ExchangeBytes b;
        b.i32(1).i32(5000).i16(2).i32(length).raw("C:\\");
        EXPECT_EQ(ReadBytes(b.bytes()), 0);
        EXPECT_TRUE(SawBox(kDamaged));
    }
}

// Damage anywhere, not only at record boundaries: bytes of the host's design
// replaced by random and extreme values. Every read either succeeds or fails
// cleanly with the document as it was.
TEST_F(ExchangeTest, RandomlyDamagedFilesNeverCrash)
{
    const std::string whole = HostDesign().bytes();
    // A fixed seed gives the same damage on every run, so the round number in a failure message is
    // enough to repeat it.
    std::mt19937 random(20261215);
    const uint8_t extremes[] = {0x00, 0x7F, 0x80, 0xFF};
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        // One to four bytes are changed. Two changes may hit the same byte, and a change may write
        // the value already there, so a round can leave the file as it was.
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            const size_t at = random() % bytes.size();
            // Half of the changes use an extreme value. In the high byte of a length or count,
            // these produce the very large and negative numbers that random bytes hit less often.
            bytes[at] = static_cast<char>(random() % 2 ? extremes[random() % 4] : random() & 0xFF);
        }
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());

        const int result = ReadBytes(bytes);
        // Both results are allowed, since a changed byte inside a text or a coordinate still
        // leaves a readable file. Only a failed read has to leave the three floors and no picture.
        ASSERT_TRUE(result == 0 || result == 1) << "round " << round;
        ASSERT_NE(document->settings, nullptr) << "round " << round;
        if (result == 0) {
            ASSERT_EQ(LayerCount(), 3) << "round " << round;
            ASSERT_EQ(ChosenPicture, nullptr) << "round " << round;
        }
        // A fresh document for the next round.
        TearDown();
        SetUp();
    }
}
