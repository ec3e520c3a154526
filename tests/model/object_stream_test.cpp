/*
 * Checks the object stream in both directions: hand-built bytes are read and compared with the
 * resulting objects, and built objects are written, searched as bytes and read back. The file form
 * carries a header, the settings block and the layers, and is read into a fresh document; the
 * memory form carries selected objects only and is read into the current one. Reader and writer
 * work through global state (buffer, position, mode flags, version, CurrentDocument), so the
 * fixture's helpers set it before a call and reset it afterwards. Tests that read the memory form
 * set StreamReadVersion themselves, because no header supplies it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/byte_stream.h"
#include "base/design_settings.h"
#include "base/object_kinds.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/object_stream.h"
#include "model/object_tree.h"
#include "model/refresh_hooks.h"
#include "model/selection_records.h"
#include "support/edit_fixture.h"
#include "support/model_description.h"
#include "support/stream_records.h"

namespace {

// Gives a valid block to patch: the defaults are stored into a string of the exact block size, and
// the temporary settings are freed before returning.
std::string DefaultSettingsBlock()
{
    DesignSettings* s = NewDesignSettings();
    std::string block(kDesignSettingsBlockSize, '\0');
    StoreDesignSettingsBlock(s, reinterpret_cast<uint8_t*>(&block[0]));
    FreeDesignSettings(s);
    return block;
}

// The settings block is patched in the machine's own byte order, unlike the stream's tags and
// counts, which put the high byte first. Copying the bytes also works at offsets such as 1386 and
// 1410, which are not multiples of four.
void PutFloatAt(std::string& block, size_t at, float value) { std::memcpy(&block[at], &value, 4); }
void PutLongAt(std::string& block, size_t at, int32_t value) { std::memcpy(&block[at], &value, 4); }

} // namespace

class ObjectStreamTest : public EditFixture {
protected:
    // Frees the documents that ReadFileForm collected. A test that frees one itself must also take
    // it out of read_, or it would be freed twice here.
    void TearDown() override
    {
        for (DocumentRecord* d : read_)
            FreeDocumentRecord(d);
        EditFixture::TearDown();
    }

    // The document's file form, as an undo state holds it.
    std::string WriteFileForm()
    {
        // Drops bytes left by an earlier write before the position goes back to 0.
        FreeCopyBuffer();
        StreamMemoryMode = 1;
        StreamHoldsFileForm = 1;
        StreamPosition = 0;
        StreamWriteVersion = kObjectStreamVersion;
        // Header, settings, layers is the order in which ReadFileForm reads them back; the stream
        // would be out of step in another order.
        WriteStreamHeader();
        WriteSettingsBlock();
        WriteStreamLayers();
        // The bytes are copied out before the buffer is released.
        const std::string bytes = CopyBufferBytes();
        FreeCopyBuffer();
        StreamHoldsFileForm = 0;
        StreamMemoryMode = 0;
        return bytes;
    }

    // The selected objects' memory form, as the copy buffer holds it.
    std::string WriteMemoryForm()
    {
        FreeCopyBuffer();
        StreamMemoryMode = 1;
        StreamPosition = 0;
        StreamWriteVersion = kObjectStreamVersion;
        // With StreamHoldsFileForm left at 0, no header or settings are written, and objects
        // without a selection are left out.
        WriteStreamLayers();
        const std::string bytes = CopyBufferBytes();
        FreeCopyBuffer();
        StreamMemoryMode = 0;
        return bytes;
    }

    // Reads a file-form stream into a fresh document, as a restore does.
    DocumentRecord* ReadFileForm(const std::string& bytes, int* whole = nullptr)
    {
        LoadCopyBuffer(bytes);
        StreamHoldsFileForm = 1;
        // The readers fill whatever CurrentDocument points to, so the fresh document stands in for
        // it during the read and the fixture's own is put back afterwards, also when reading
        // fails.
        DocumentRecord* fresh = NewDocumentRecord();
        DocumentRecord* saved = CurrentDocument;
        CurrentDocument = fresh;
        // The chain stops at the first part that fails, so a bad settings block means that no
        // objects are read. The document is returned all the same, holding what was read until
        // then.
        const int ok = ReadStreamHeader() && ReadSettingsBlock() && ReadStreamObjects();
        CurrentDocument = saved;
        StreamHoldsFileForm = 0;
        StreamMemoryMode = 0;
        FreeCopyBuffer();
        if (whole)
            *whole = ok;
        // From here on read_ owns the document; callers use it without freeing it.
        read_.push_back(fresh);
        return fresh;
    }

    // Reads into the fixture's document, on its current layer. The return value is 1 when the
    // stream was read whole and 0 when it failed.
    int ReadMemoryForm(const std::string& bytes)
    {
        LoadCopyBuffer(bytes);
        const int whole = ReadStreamObjects();
        StreamMemoryMode = 0;
        FreeCopyBuffer();
        return whole;
    }

    // A closed square with sides of 50 and its corner at (x, z). The colour, shape value and
    // stored value give a round trip something to lose.
    DesignObject* Polygon(LayerRecord* layer, float x, float z)
    {
        DesignObject* o = MakeObject(KindPolygon, layer,
                                     {{x, z}, {x + 50, z}, {x + 50, z + 50}, {x, z + 50}}, 1);
        o->paintKind = PaintColor;
        o->penColor = {1000, 2000, 3000};
        o->shapeParams[3] = 1.5f;
        o->storedValue = 77;
        return o;
    }

    // A null text leaves the attachment null, which is how the tests make an empty text. The five
    // extra bytes leave room for the ending zero.
    DesignObject* Text(LayerRecord* layer, const char* text)
    {
        DesignObject* o = MakeObject(KindText2, layer, {{10, 10}, {60, 10}});
        if (text) {
            o->attachment = std::calloc(std::strlen(text) + 5, 1);
            std::memcpy(o->attachment, text, std::strlen(text));
        }
        o->fontBlock = std::calloc(65, 1);
        std::memset(o->fontBlock, 'f', 60);
        o->shapeParams[1] = 50.0f;   // the extents a read gives it
        return o;
    }

    // The object and its points carry the same id that a read is made to give out, so descriptions
    // and bytes can match after a round trip. The quad below the picture is derived from it and
    // must be rebuilt after the size is set.
    DesignObject* Picture(LayerRecord* layer)
    {
        DesignObject* o = MakeObject(KindPicture, layer, {{0, 0}, {1440, 0}});
        o->shapeParams[0] = 360.0f;
        o->text = static_cast<char*>(std::calloc(32, 1));
        std::strcpy(o->text, "C:\\photo.bmp");
        o->texture1 = o->texture2 = o->texture3 = kPictureId;
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->texture1 = p->texture2 = kPictureId;
        RebuildPictureQuad(o);
        return o;
    }

    // Five points make four segments of 100, so doors can sit on segments 0 to 3. The two shape
    // values are the height and the thickness.
    DesignObject* Wall(LayerRecord* layer)
    {
        DesignObject* wall =
            MakeObject(KindWall, layer, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}});
        wall->shapeParams[0] = 96.0f;
        wall->shapeParams[1] = 8.0f;
        return wall;
    }

    // Makes a group without points of its own and moves the members below it in the order given.
    // The members must be in a layer or otherwise linked beforehand, as they are unlinked here
    // first.
    DesignObject* Group(LayerRecord* layer, std::initializer_list<DesignObject*> members)
    {
        DesignObject* group = NewDesignObject(KindLibraryObject, 0, 0, kUnsetColor, Rgb16{}, 0, 6,
                                              0, ViewBounds{}, nullptr, nullptr, nullptr, layer,
                                              nullptr);
        AddObjectToLayer(group, layer);
        DesignObject* last = nullptr;
        for (DesignObject* m : members) {
            // The layer's list and the list of children run through the same next pointers, so a
            // member has to leave the first before it is chained into the second.
            UnlinkObject(m);
            m->parent = group;
            if (last) {
                last->next = m;
                m->previous = last;
            } else {
                group->firstChild = m;
            }
            last = m;
        }
        return group;
    }

    // The id a picture read next gets, so that a rewritten stream can match.
    static constexpr int32_t kPictureId = 14077;
    std::vector<DocumentRecord*> read_;
};

// Version 10500 stores the fields checked here, so the values come from the record itself, apart
// from the repairs made while reading: settings out of range, the layer's name and flag, and the
// frames renewed from the points.
TEST_F(ObjectStreamTest, StateBuiltByteByByteIsReadWithItsFixUps)
{
    std::string settings = DefaultSettingsBlock();
    PutFloatAt(settings, 1386, 2.0f);    // below 6 becomes 16
    PutLongAt(settings, 1410, 1);        // the modified flag is cleared
    PutFloatAt(settings, 1390, -3.0f);   // not positive becomes 1
    PutFloatAt(settings, 144, 2.5f);     // an ordinary field comes through
    ObjectSpec hand;
    hand.serial = 777;
    hand.storedValue = -9;
    hand.points = SquarePoints(10, 20);
    hand.points[1].selected = 1;
    hand.points[2].serial = 555;
    StreamBuilder b;
    AppendHeader(b, 10500, settings);
    // One of the two flags is stored as 0, yet both must read as 1, and the short name must come
    // back as its longer form.
    AppendLayer(b, "X_TOP", 0, 1, 120.0f);
    AppendObject(b, 10500, hand);
    b.Short(400);

    // Taken before the read, to show that a restored object uses its stored serial 777 and leaves
    // the counter where it was. A paste behaves differently.
    const uint32_t objectsBefore = ObjectSerialCounter;
    int whole = 0;
    DocumentRecord* d = ReadFileForm(b.bytes(), &whole);
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(StreamReadVersion, 10500);
    EXPECT_EQ(StreamHeaderWord, 2);
    ASSERT_NE(d->settings, nullptr);
    EXPECT_FLOAT_EQ(d->settings->value1386, 16.0f);
    EXPECT_EQ(d->settings->modified, 0);
    EXPECT_FLOAT_EQ(d->settings->paintFactor, 1.0f);
    EXPECT_FLOAT_EQ(d->settings->drawingScale, 2.5f);

    LayerRecord* layer = d->firstLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer->name, "X_TOP_FIRST_FLOOR");
    EXPECT_EQ(layer->visible, 1);
    EXPECT_EQ(layer->active, 1);
    EXPECT_FLOAT_EQ(layer->height, 120.0f);

    DesignObject* o = layer->firstObject;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->next, nullptr);
    EXPECT_EQ(o->kind, KindPolygon);
    EXPECT_EQ(o->closed, 1);
    EXPECT_EQ(o->penColor.green, 200);
    EXPECT_FLOAT_EQ(o->penWidth, 2.0f);
    EXPECT_EQ(o->paintKind, PaintColor);
    // The square starts at (10, 20) with sides of 100, so its far corner is (110, 120): the
    // largest z appears at index 2 and the largest x at index 3.
    EXPECT_FLOAT_EQ(o->materialFrame[2], 120.0f) << "renewed from the points";
    EXPECT_FLOAT_EQ(o->frameCopy[3], 110.0f);
    EXPECT_EQ(o->planeCode, 2);
    EXPECT_FLOAT_EQ(o->baseHeight, 12.0f);
    EXPECT_EQ(o->faceFlag, 1);
    EXPECT_EQ(o->texture4, 44);
    EXPECT_EQ(o->scales[9], 59);
    EXPECT_EQ(o->categoryBits, 8u);
    EXPECT_FLOAT_EQ(o->shapeParams[4], 5.0f);
    EXPECT_EQ(o->storedValue, -9);
    EXPECT_EQ(o->serial, 777u);
    EXPECT_EQ(o->pointCount, 4);
    EXPECT_EQ(ObjectSerialCounter, objectsBefore) << "the stored serial replaces the fresh one";
    ASSERT_EQ(Points(o).size(), 4u);
    const PointRecord* p = PointAt(o, 2);
    EXPECT_FLOAT_EQ(p->position.x, 110.0f);
    EXPECT_FLOAT_EQ(p->position.z, 120.0f);
    EXPECT_EQ(p->slot1Color.blue, 9);
    EXPECT_FLOAT_EQ(p->segmentHeight, 3.5f);
    EXPECT_EQ(p->hostShorts[1], 2);
    EXPECT_FLOAT_EQ(p->hostFloats[4], 35.0f);
    EXPECT_EQ(p->scales[3], 93);
    EXPECT_EQ(p->serial, 555u);
    EXPECT_EQ(PointAt(o, 1)->selected, 1);
    EXPECT_EQ(PointAt(o, 0)->selected, 0);
}

// A pasted object may stand beside its source, so the stored 777 must not be used again and the
// counter moves on by one. The stream names no layer, so the record goes to the current one.
TEST_F(ObjectStreamTest, PastedRecordKeepsItsFreshSerialAndLandsOnTheCurrentLayer)
{
    ObjectSpec hand;
    hand.serial = 777;
    hand.points = SquarePoints(0, 0);
    StreamBuilder b;
    AppendObject(b, 10500, hand);
    b.Short(400);
    StreamReadVersion = 10500;
    document->currentLayer = second;
    const uint32_t before = ObjectSerialCounter;
    EXPECT_EQ(ReadMemoryForm(b.bytes()), 1);
    ASSERT_EQ(Objects(second).size(), 1u);
    EXPECT_NE(second->firstObject->serial, 777u);
    EXPECT_EQ(ObjectSerialCounter, before + 1);
    EXPECT_TRUE(Objects(first).empty());
}

// The older versions: each record of a stream must be read whole, so that the
// record after it is read in step, and each gets what its version lacks.
TEST_F(ObjectStreamTest, OlderVersionsAreReadInStepAndFilledIn)
{
    struct Case {
        int32_t version;
        int16_t kind;
        uint32_t categories;   // the stored 8 in the newer versions
    } const cases[] = {
        {10300, 51, 64}, {10300, 33, 16}, {10300, 99, 2}, {10350, 24, 128},
        {10351, 8, 2},   {10400, 8, 8},   {10410, 8, 8},  {10450, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ObjectSpec hand;
        // The versions below 10400 expect categories that depend on the kind, for example 64 for
        // kind 51 and 16 for kind 33; from 10400 on the stored 8 is kept.
        hand.kind = c.kind;
        hand.texture1 = 5;   // a textured slot has no colour of its own before 10450
        hand.points = SquarePoints(10, 20);
        hand.points[0].texture1 = 6;
        // A second record far away from the first. If the reader took too many or too few bytes
        // for the first one, this one's last checked z would not be 600 + 100 = 700.
        ObjectSpec after;
        after.points = SquarePoints(500, 600);
        StreamBuilder b;
        AppendHeader(b, c.version, DefaultSettingsBlock());
        AppendLayer(b, "First Floor", 1, 1, 96.0f);
        if (c.kind == KindDeck)
            hand.closed = 0;   // no deck point links to restore
        // A deck has a block of its own after the record in the versions other than 10300 and
        // 10350; here it is a single zero count.
        AppendObject(b, c.version, hand);
        if (c.kind == KindDeck && c.version != 10300 && c.version != 10350)
            b.Long(0);
        AppendObject(b, c.version, after);
        b.Short(400);
        int whole = 0;
        DocumentRecord* d = ReadFileForm(b.bytes(), &whole);
        EXPECT_EQ(whole, 1);
        ASSERT_NE(d->firstLayer, nullptr);
        const std::vector<DesignObject*> objects = Objects(d->firstLayer);
        ASSERT_EQ(objects.size(), 2u);
        const DesignObject* o = objects[0];
        EXPECT_EQ(o->categoryBits, c.categories);
        EXPECT_FLOAT_EQ(PointAt(o, 2)->position.x, 110.0f);
        EXPECT_FLOAT_EQ(PointAt(objects[1], 2)->position.z, 700.0f);
        // There are two separate limits. Versions 10400 and 10410 already store the base height
        // and the fifth shape value, but still get white, 65535, in a textured slot; from 10450 on
        // the stored colour is kept.
        const bool older = c.version < 10450;
        EXPECT_EQ(o->slot1Color.red, older ? 65535 : 1);
        EXPECT_EQ(PointAt(o, 0)->slot1Color.red, older ? 65535 : 7);
        EXPECT_EQ(PointAt(o, 1)->slot1Color.red, 7) << "an untextured point keeps its colour";
        const bool newer = c.version >= 10400;
        EXPECT_FLOAT_EQ(o->baseHeight, newer ? 12.0f : 0.0f);
        EXPECT_FLOAT_EQ(o->shapeParams[3], 4.0f);
        EXPECT_FLOAT_EQ(o->shapeParams[4], newer ? 5.0f : 0.0f);
        EXPECT_EQ(PointAt(o, 0)->hostWords[1], 22);
    }
}

// Both versions must repair a wall with impossible sizes: the height 0.2 becomes the layer's 110
// and the thickness 4 becomes 16. Version 10300 also gets materials, further shape values and
// point values that 10400 does not.
TEST_F(ObjectStreamTest, OlderWallsGetTheWallDefaults)
{
    for (int32_t version : {10300, 10400}) {
        SCOPED_TRACE(version);
        ObjectSpec wall;
        wall.kind = KindWall;
        wall.closed = 0;
        wall.shape[0] = 0.2f;   // no height: the layer's
        wall.shape[1] = 4.0f;   // too thin
        wall.points = SquarePoints(0, 0);
        StreamBuilder b;
        AppendHeader(b, version, DefaultSettingsBlock());
        AppendLayer(b, "First Floor", 1, 1, 110.0f);
        AppendObject(b, version, wall);
        // A wall's record is followed by its child count, here none, and then the end tag.
        b.Long(0).Short(400);
        int whole = 0;
        DesignObject* o = ReadFileForm(b.bytes(), &whole)->firstLayer->firstObject;
        EXPECT_EQ(whole, 1);
        ASSERT_NE(o, nullptr);
        EXPECT_FLOAT_EQ(o->shapeParams[0], 110.0f);
        EXPECT_FLOAT_EQ(o->shapeParams[1], 16.0f);
        EXPECT_EQ(o->texture4, 850);
        EXPECT_EQ(o->scales[5], 100);
        EXPECT_EQ(o->slot4Color.green, 65535);
        EXPECT_EQ(PointAt(o, 3)->scales[2], 100);
        if (version == 10300) {
            EXPECT_EQ(o->paintKind, 1700);
            EXPECT_EQ(o->texture1, 2213);
            EXPECT_EQ(o->texture2, 2212);
            EXPECT_EQ(o->texture3, 2219);
            EXPECT_FLOAT_EQ(o->shapeParams[2], 0.5f);
            EXPECT_FLOAT_EQ(o->shapeParams[3], 12.0f);
            EXPECT_EQ(o->thirdColor.red, 1);
            // The last of the four points differs from the others: it alone is expected to carry
            // the 1.
            EXPECT_EQ(PointAt(o, 2)->hostShorts[1], 0);
            EXPECT_EQ(PointAt(o, 3)->hostShorts[1], 1);
            // A factor of 1.25 on the layer's height of 110 gives 137.5.
            EXPECT_FLOAT_EQ(PointAt(o, 0)->hostFloats[3], 110.0f * 1.25f);
        } else {
            EXPECT_EQ(o->paintKind, 902);
        }
    }
}

// Pointers mean nothing in another document, so a door's two wall points are stored as positions
// in the wall's point list and turned back into pointers on reading.
TEST_F(ObjectStreamTest, WallChildrenTravelAsPointIndices)
{
    DesignObject* wall = Wall(third);
    DesignObject* door = AddDoor(wall, 2);
    auto* opening = static_cast<OpeningRecord*>(door->attachment);
    // Points 2 and 4 are not neighbours, so a reader that took the end to be the point after the
    // start would fail.
    opening->segmentEnd = PointAt(wall, 4);
    opening->height = 80.0f;
    AppendPointRecord(NewPointRecord(1, 0, 0, {}, {}, {}, {}, door), door);
    Settle();
    const std::string bytes = WriteFileForm();

    // The child entry: tag 201, its body, then the block with indices 2 and 4
    // little-endian at 4 and 8; End follows the wall's record.
    const size_t at = bytes.find(std::string("\x00\x00\x00\x01\x00\xc9", 6));
    ASSERT_NE(at, std::string::npos) << "a child count of 1 and the first entry's tag";
    // The stream ends with the 60 bytes of the door's block and the two bytes of the end tag, so
    // the block starts 62 bytes before the end.
    const std::string block = bytes.substr(bytes.size() - 2 - 60, 60);
    EXPECT_EQ(static_cast<uint8_t>(block[4]), 2);
    EXPECT_EQ(static_cast<uint8_t>(block[8]), 4);

    DocumentRecord* d = ReadFileForm(bytes);
    // The wall was put on the third layer, hence two steps from the first.
    DesignObject* copy = d->firstLayer->next->next->firstObject;
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->firstChild, nullptr);
    const auto* restored = static_cast<const OpeningRecord*>(copy->firstChild->attachment);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->segmentStart, PointAt(copy, 2));
    EXPECT_EQ(restored->segmentEnd, PointAt(copy, 4));
    EXPECT_FLOAT_EQ(restored->height, 80.0f);
    EXPECT_EQ(copy->firstChild->parent, copy);

    // An index beyond the wall's five points links the first point.
    std::string damaged = bytes;
    // Overwrites the low byte of the start index. The five points have the indices 0 to 4, so 9
    // must fall back to the first one instead of running off the list.
    damaged[damaged.size() - 2 - 60 + 4] = 9;
    DesignObject* beyond = ReadFileForm(damaged)->firstLayer->next->next->firstObject;
    const auto* beyondOpening = static_cast<const OpeningRecord*>(beyond->firstChild->attachment);
    EXPECT_EQ(beyondOpening->segmentStart, beyond->firstPoint);
}

// The length is four bytes with the high byte first and does not count an ending zero: 5 for
// Hello. A text stored with no characters reads back as the words (empty).
TEST_F(ObjectStreamTest, TextsAreWrittenWithTheirLengthAndReadBackEmptyAsEmpty)
{
    Text(first, "Hello");
    const std::string bytes = WriteFileForm();
    EXPECT_NE(bytes.find(std::string("\x00\x00\x00\x05Hello", 9)), std::string::npos);
    DesignObject* text = ReadFileForm(bytes)->firstLayer->firstObject;
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(text->attachment), "Hello");
    ASSERT_NE(text->fontBlock, nullptr);
    EXPECT_EQ(static_cast<const char*>(text->fontBlock)[59], 'f');

    // The old text goes first, so that the new one is the first object in the stream and in the
    // document read back.
    DeleteObject(first->firstObject);
    Text(first, nullptr);
    DesignObject* empty = ReadFileForm(WriteFileForm())->firstLayer->firstObject;
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(static_cast<const char*>(empty->attachment), "(empty)");
}

// The stored alignments 1 and -1 become the orientations 1 and 2; other values, such as 7, become
// 0.
TEST_F(ObjectStreamTest, TextBoxBecomesTextWithItsAlignment)
{
    struct Case {
        int16_t stored;
        int32_t orientation;
    } const cases[] = {{1, 1}, {-1, 2}, {0, 0}, {7, 0}};
    for (const Case& c : cases) {
        ObjectSpec box;
        box.kind = KindTextBox;
        box.points = SquarePoints(0, 0);
        StreamBuilder b;
        AppendObject(b, 10500, box);
        // Two counted texts follow the record. The first is kept and the second is skipped by its
        // length, so a wrong skip would shift the alignment that comes after it.
        b.Long(3).Text("abc").Long(4).Text("skip").Short(c.stored).Zeros(60).Short(400);
        StreamReadVersion = 10500;
        ASSERT_EQ(ReadMemoryForm(b.bytes()), 1);
        DesignObject* o = first->firstObject;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->kind, KindText2);
        EXPECT_EQ(o->orientation, c.orientation);
        EXPECT_STREQ(static_cast<const char*>(o->attachment), "abc");
        EXPECT_FLOAT_EQ(o->shapeParams[0], 0.0f);
        DeleteObject(o);
    }
}

// The writer against the layout: a group of two plain objects in the
// memory form, byte for byte.
TEST_F(ObjectStreamTest, GroupIsWrittenBetweenItsTags)
{
    DesignObject* a = Polygon(first, 0, 0);
    DesignObject* b2 = Polygon(first, 100, 0);
    DesignObject* group = Group(first, {a, b2});
    // The memory form goes by selected points, and the group has none of its own; it is written
    // because its members are selected.
    Select(a, {0});
    Select(b2, {0});
    const std::string bytes = WriteMemoryForm();

    // Tags in order: 200 (the group), its empty body, 202, 200, 200, 203, 400.
    ASSERT_GE(bytes.size(), 2u);
    // The first two bytes are tag 200 and the next two are the kind, 1000. At the other end stand
    // 203, which closes the group, and 400, which ends the stream.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\xc8\x03\xe8", 4));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x00\xcb\x01\x90", 4));
    int objects = 0;
    // Counts the object tags followed by kind 8, which leaves out the group's own tag. At the last
    // step i + 2 equals the size, a position that compare accepts and treats as empty.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        objects += bytes.compare(i, 2, std::string("\x00\xc8", 2)) == 0 &&
                   bytes.compare(i + 2, 2, std::string("\x00\x08", 2)) == 0;
    EXPECT_EQ(objects, 2);

    // Read back: one group with both members, in order.
    DeleteObject(group);
    StreamReadVersion = 10500;
    ASSERT_EQ(ReadMemoryForm(bytes), 1);
    const std::vector<DesignObject*> top = Objects(first);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->kind, KindLibraryObject);
    const std::vector<DesignObject*> members = Children(top[0]);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->parent, top[0]);
    EXPECT_EQ(members[1]->previous, members[0]);
    EXPECT_FLOAT_EQ(members[1]->firstPoint->position.x, 100.0f);
}

TEST_F(ObjectStreamTest, NestedGroupIsFlattenedIntoTheOuterOne)
{
    DesignObject* a = Polygon(first, 0, 0);
    DesignObject* b = Polygon(first, 100, 0);
    DesignObject* c = Polygon(first, 200, 0);
    // The inner group takes b and c out of the layer, and the outer one then takes a and the inner
    // group, which leaves the outer group as the layer's only object.
    DesignObject* inner = Group(first, {b, c});
    Group(first, {a, inner});
    for (DesignObject* o : {a, b, c})
        Select(o, {0});
    const std::string bytes = WriteMemoryForm();
    size_t groupTags = 0;
    // Looks for tag 202 at every byte position, since the fields between tags differ in length.
    for (size_t i = 0; i + 1 < bytes.size(); i += 1)
        groupTags += bytes.compare(i, 2, std::string("\x00\xca", 2)) == 0;
    EXPECT_EQ(groupTags, 1u) << "only the outer group opens a group";

    DeleteObject(first->firstObject);
    StreamReadVersion = 10500;
    ASSERT_EQ(ReadMemoryForm(bytes), 1);
    ASSERT_EQ(Objects(first).size(), 1u);
    // The inner group stays as a childless member beside its former members, so the outer group
    // has four children where it had two.
    EXPECT_EQ(Children(first->firstObject).size(), 4u) << "a, the inner group and its two members";
}

TEST_F(ObjectStreamTest, MemoryFormHoldsOnlySelectedObjects)
{
    Polygon(first, 0, 0);
    DesignObject* chosen = Polygon(second, 300, 300);
    // One selected point is enough to have the whole object written.
    Select(chosen, {1});
    const std::string bytes = WriteMemoryForm();
    StreamReadVersion = 10500;
    document->currentLayer = third;
    ASSERT_EQ(ReadMemoryForm(bytes), 1);
    ASSERT_EQ(Objects(third).size(), 1u);
    // Only the beginning of the descriptions is compared, as a pasted object is not equal in
    // everything: its serial is a fresh one.
    EXPECT_EQ(DescribeObject(third->firstObject).substr(0, 40), DescribeObject(chosen).substr(0, 40));
    EXPECT_FLOAT_EQ(third->firstObject->firstPoint->position.x, 300.0f);
}

// A reader that expected a block here would take the first bytes of the next record for it, and
// the second object would be lost or misplaced.
TEST_F(ObjectStreamTest, DeckOfVersion10350HasNoKindBlock)
{
    ObjectSpec deck;
    deck.kind = KindDeck;
    deck.closed = 0;
    deck.points = SquarePoints(0, 0);
    ObjectSpec after;
    after.points = SquarePoints(1000, 0);
    StreamBuilder b;
    AppendHeader(b, 10350, DefaultSettingsBlock());
    AppendLayer(b, "First Floor", 1, 1, 96.0f);
    AppendObject(b, 10350, deck);
    AppendObject(b, 10350, after);
    b.Short(400);
    int whole = 0;
    const std::vector<DesignObject*> objects = Objects(ReadFileForm(b.bytes(), &whole)->firstLayer);
    EXPECT_EQ(whole, 1);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->kind, KindDeck);
    EXPECT_FLOAT_EQ(objects[1]->firstPoint->position.x, 1000.0f);
}

// Mixes the kinds of object with changed layer fields and compares twice: by description, which
// shows what was lost, and by bytes, which also catches differences the description leaves out.
TEST_F(ObjectStreamTest, WholeDocumentComesBackAsItWas)
{
    Polygon(first, 0, 0);
    Text(first, "Hello");
    Picture(second);
    DesignObject* wall = Wall(second);
    AddDoor(wall, 1);
    AddDoor(wall, 3);
    Group(third, {Polygon(third, 0, 500), Polygon(third, 100, 500)});
    second->active = 0;
    third->height = 130.0f;
    Settle();
    const std::string before = DescribeDocument(document);
    const std::string bytes = WriteFileForm();
    int whole = 0;
    // The picture gets its id from this counter on reading. Starting it at the id used by the
    // helper makes the restored picture equal to the first one.
    PictureSerialCounter = kPictureId;
    DocumentRecord* d = ReadFileForm(bytes, &whole);
    EXPECT_EQ(whole, 1);
    // Sets the current layer by hand before the two documents are described.
    d->currentLayer = d->firstLayer;
    EXPECT_EQ(FirstDifference(DescribeDocument(d), before), "");
    // Written again, the copy gives the same bytes.
    DocumentRecord* saved = CurrentDocument;
    // The writer works on CurrentDocument, so the copy has to be the current one while it is
    // written again.
    CurrentDocument = d;
    const std::string again = WriteFileForm();
    CurrentDocument = saved;
    // Compared as a plain condition, so that a failure does not print two binary strings.
    EXPECT_TRUE(again == bytes) << "the rewritten stream differs";
}

TEST_F(ObjectStreamTest, PictureQuadIsRebuiltNotStored)
{
    DesignObject* picture = Picture(first);
    ASSERT_NE(picture->firstChild, nullptr);
    std::string bytes = WriteFileForm();
    // The bytes written in one round are read in the next. If the quad were stored as well as
    // rebuilt, the picture would gain children from round to round.
    for (int round = 0; round < 4; ++round) {
        DocumentRecord* d = ReadFileForm(bytes);
        DocumentRecord* saved = CurrentDocument;
        CurrentDocument = d;
        bytes = WriteFileForm();
        CurrentDocument = saved;
        const std::vector<DesignObject*> objects = Objects(d->firstLayer);
        ASSERT_EQ(objects.size(), 1u) << "round " << round;
        const std::vector<DesignObject*> quads = Children(objects[0]);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0]->kind, KindPictureQuad);
        // The fourth corner lies below the picture's base line by its shape value of 360.
        EXPECT_FLOAT_EQ(PointAt(quads[0], 3)->position.y, -360.0f);
    }
}

// Every cut of a good state and every wild count fails or stops cleanly:
// nothing is read beyond the bytes there are.
TEST_F(ObjectStreamTest, DamagedStreamsFailWithoutReadingPastTheirEnd)
{
    Polygon(first, 0, 0);
    Text(first, "Hello");
    DesignObject* wall = Wall(second);
    AddDoor(wall, 1);
    Picture(third);
    const std::string bytes = WriteFileForm();
    // Steps of 7 bytes cut inside tags, counts and fields alike without reading the stream once
    // for each byte.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        int whole = 1;
        DocumentRecord* d = ReadFileForm(bytes.substr(0, cut), &whole);
        for (LayerRecord* layer = d->firstLayer; layer; layer = layer->next)
            for (DesignObject* o = layer->firstObject; o; o = o->next)
                EXPECT_EQ(static_cast<int32_t>(Points(o).size()), o->pointCount) << cut;
        // Frees the document at once instead of keeping hundreds until the end; removing it from
        // read_ keeps TearDown from freeing it again.
        FreeDocumentRecord(d);
        read_.pop_back();
    }

    ObjectSpec hand;
    hand.points = SquarePoints(0, 0);
    StreamBuilder good;
    AppendObject(good, 10500, hand);
    const std::string record = good.bytes();
    // Each point of version 10500 takes 145 bytes.
    const size_t pointCountAt = record.size() - 4 * 145 - 4;
    struct Case {
        const char* name;
        std::string stream;
    };
    std::string hugePoints = record;
    // The largest positive count, 2147483647; the one below is -2. Neither may be used as a loop
    // limit or an allocation size as it stands.
    hugePoints.replace(pointCountAt, 4, std::string("\x7f\xff\xff\xff", 4));
    std::string negativePoints = record;
    negativePoints.replace(pointCountAt, 4, std::string("\xff\xff\xff\xfe", 4));
    ObjectSpec text;
    text.kind = KindText;
    text.points = SquarePoints(0, 0);
    StreamBuilder longText;
    AppendObject(longText, 10500, text);
    // Announces almost 2 GB of text while three bytes follow.
    longText.Long(0x7ffffff0).Text("abc");
    ObjectSpec wallSpec;
    wallSpec.kind = KindWall;
    wallSpec.points = SquarePoints(0, 0);
    StreamBuilder manyChildren;
    AppendObject(manyChildren, 10500, wallSpec);
    // At four bytes a child, 0x40000000 children would make a 32-bit size wrap to 0. Only one tag
    // follows, with no body.
    manyChildren.Long(0x40000000).Short(201);
    const Case cases[] = {
        {"point count beyond the stream", hugePoints + std::string("\x01\x90", 2)},
        {"negative point count", negativePoints + std::string("\x01\x90", 2)},
        {"text longer than the stream", longText.bytes()},
        {"child count beyond the stream", manyChildren.bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamReadVersion = 10500;
        EXPECT_EQ(ReadMemoryForm(c.stream), 0);
        EXPECT_TRUE(ObjectStreamReadFailed);
        // Failing may leave nothing or a partly read object; both are accepted as long as the
        // count is right.
        EXPECT_TRUE(Objects(first).empty() || first->firstObject->pointCount ==
                                                  static_cast<int32_t>(Points(first->firstObject).size()));
        // Clears the remains, so the next stream is judged on an empty layer.
        while (first->firstObject)
            DeleteObject(first->firstObject);
    }

    StreamBuilder shortSettings;
    // The settings announce 1000 bytes, less than a whole block, and those bytes are really there.
    // The length alone must make the read fail and leave the settings null.
    shortSettings.Long(10500).Short(2).Long(1000).Zeros(1000).Short(400);
    int whole = 1;
    DocumentRecord* d = ReadFileForm(shortSettings.bytes(), &whole);
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(d->settings, nullptr);
}

// The stored name fills all 256 bytes without an ending zero. The last one must give way to a
// zero, which leaves 255 letters, or the string would run on into the fields behind it.
TEST_F(ObjectStreamTest, LayerNameFilledToTheEndIsTerminated)
{
    StreamBuilder b;
    AppendHeader(b, 10500, DefaultSettingsBlock());
    b.Short(100).Text(std::string(256, 'n')).Byte(1).Byte(1).Float(96.0f).Short(400);
    DocumentRecord* d = ReadFileForm(b.bytes());
    ASSERT_NE(d->firstLayer, nullptr);
    EXPECT_EQ(std::strlen(d->firstLayer->name), 255u);
}

TEST_F(ObjectStreamTest, TextBoxWritesItsEditWindowAndReadsBackAsText)
{
    DesignObject* box = MakeObject(KindTextBox, first, {{0, 0}, {80, 0}});
    HWND edit = CreateWindowA("EDIT", "Porch light", WS_POPUP | ES_CENTER, 0, 0, 80, 20, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    // For a text box the attachment is a window handle, not a block of text, so the writer has to
    // ask the window for its text and alignment.
    box->attachment = edit;
    Select(box, {0});
    const std::string bytes = WriteMemoryForm();
    // The eleven letters and their zero give the length 12. The next four zero bytes are the
    // length of the skipped text, and the final 1 is the alignment for ES_CENTER.
    EXPECT_NE(bytes.find(std::string("\x00\x00\x00\x0cPorch light\x00\x00\x00\x00\x00\x00\x01", 23)),
              std::string::npos)
        << "length with the zero, the text, no skip, centred";
    StreamReadVersion = 10500;
    document->currentLayer = second;
    ASSERT_EQ(ReadMemoryForm(bytes), 1);
    DesignObject* text = second->firstObject;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, KindText2);
    EXPECT_STREQ(static_cast<const char*>(text->attachment), "Porch light");
    EXPECT_EQ(text->orientation, 1);
}

TEST_F(ObjectStreamTest, AttachedGroupTagAfterATextKeepsTheText)
{
    ObjectSpec text;
    text.kind = KindText;
    text.points = SquarePoints(0, 0);
    StreamBuilder b;
    AppendObject(b, 10500, text);
    // The text and its 60 further bytes are complete before tags 206 and 207 open and close an
    // empty attached group. Those tags must not replace the attachment, which already holds the
    // text.
    b.Long(4).Text("Deck").Zeros(60).Short(206).Short(207).Short(400);
    StreamReadVersion = 10500;
    ASSERT_EQ(ReadMemoryForm(b.bytes()), 1);
    ASSERT_NE(first->firstObject, nullptr);
    EXPECT_STREQ(static_cast<const char*>(first->firstObject->attachment), "Deck");
}

// The writer updates the group's own block, so the test looks there and ignores the returned
// bytes. Fractions are cut toward zero, and heights beyond the range stop at its limits; NaN
// becomes 0. A bare cast from float is undefined in C++ for such values.
TEST_F(ObjectStreamTest, AttachedGroupBlockTakesItsBaseHeightAsAWholeNumberWithinRange)
{
    const struct {
        float height;
        int32_t word;
    } cases[] = {{96.7f, 96},           {-12.5f, -12},          {1e20f, 2147483647},
                 {-1e20f, INT32_MIN},   {std::nanf(""), 0}};
    for (const auto& c : cases) {
        DesignObject* member = Polygon(first, 0, 0);
        DesignObject* group = Group(first, {member});
        group->subKind = kSubKindGroupWithBlock;
        // The height occupies the last four of these 158 bytes, from offset 154.
        group->attachment = std::calloc(158, 1);
        group->baseHeight = c.height;
        Select(member, {0});
        WriteMemoryForm();
        int32_t word = 1;
        std::memcpy(&word, static_cast<uint8_t*>(group->attachment) + 154, 4);
        EXPECT_EQ(word, c.word) << c.height;
        DeleteObject(group);
    }
}
