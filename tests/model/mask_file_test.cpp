// Overlay masks saved from a design and laid over it again, and files that
// are not masks or end early.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "base/design_settings.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/mask_file.h"
#include "model/mask_file_dialogs.h"
#include "support/edit_fixture.h"
#include "support/exchange_bytes.h"

namespace {

// Save and Open run the real writer and reader on Windows file handles. Header, Hand and Mask lay
// out the same format byte by byte, so that a case can also read counts and lengths that disagree
// with the data.
class MaskFileTest : public EditFixture {
protected:
    // A triangle whose bounds are made-up numbers, partly dependent on x. At x = 30 the view
    // bounds end in 30 and the model box in 40, so a round trip that recomputed, dropped or mixed
    // up the bounds would show.
    DesignObject* Paint(PaintKind kind, float x)
    {
        DesignObject* o = MakeObject(KindPolygon, first, {{x, 0}, {x + 20, 0}, {x + 20, 20}}, 1);
        o->paintKind = kind;
        o->viewBounds = {1, 2, 3, x};
        o->modelBox = {5, 6, 7, 8, 9, x + 10};
        return o;
    }

    // Saves the first layer's mask; false when a write failed.
    bool Save(const std::string& path)
    {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // The header has to come first in the file. When it fails, the objects are not tried, and
        // the handle is closed either way.
        const bool written = WriteMaskHeader(file) && WriteMaskObjects(file);
        CloseHandle(file);
        return written;
    }

    // The header's count, or -1, and the objects it let the reader add.
    int32_t Open(const std::string& path)
    {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        const int32_t count = ReadMaskHeader(file);
        // A count of 0 still goes to the object reader; a negative one means that the header was
        // refused. The count is returned as the header gave it, even if fewer objects were added,
        // so cases check the layer's list as well.
        if (count >= 0)
            ReadMaskObjects(file, count);
        CloseHandle(file);
        return count;
    }

    // Length and text are independent, so a case can make them disagree. The result is 8 bytes
    // longer than the text.
    static std::string Header(int32_t length, const std::string& text, int32_t count)
    {
        std::string bytes(reinterpret_cast<const char*>(&length), 4);
        bytes += text;
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        return bytes;
    }

    // An object of the kinds with points at x = base, base + 1, ...
    static HandObject Hand(int16_t kind, int32_t paintKind, int points, float base)
    {
        HandObject o;
        // Objects of one paint kind share a serial, and point serials restart at 9000 in each
        // object. The cases therefore tell objects apart by their position and x values, not by
        // serial.
        o.serial = 700 + paintKind % 10;
        o.kind = kind;
        o.paintKind = paintKind;
        for (int i = 0; i < points; ++i) {
            HandPoint p;
            p.serial = 9000 + i;
            p.x = base + static_cast<float>(i);
            o.points.push_back(p);
        }
        return o;
    }

    // A mask file laid out by hand: the header, then per object its attribute
    // block, point list, the ten bounds floats (i + 0.5 each) and, for a
    // replicate object, the attachment word.
    static std::string Mask(const std::vector<HandObject>& objects)
    {
        ExchangeBytes b;
        b.raw(Header(static_cast<int32_t>(std::strlen(kMaskHeaderText)), kMaskHeaderText,
                     static_cast<int32_t>(objects.size())));
        for (const HandObject& o : objects) {
            AppendAttributes(b, o);
            AppendPointList(b, o);
            // The first float, 0.5, is read into viewBounds.top and the last, 9.5, into
            // modelBox.maxZ. Checking those two ends shows that the reader took the ten floats
            // from the right place.
            for (int i = 0; i < 10; ++i)
                b.f32(static_cast<float>(i) + 0.5f);
            // The reader has to consume this word too, or it would start the next object four
            // bytes early.
            if (o.paintKind == PaintReplicate)
                b.i32(0x5A5A5A5A);
        }
        return b.bytes();
    }

    // The x values that Hand gives its points, for comparison: base 50 with 2 points gives 50 and
    // 51.
    static std::vector<float> Run(float base, int points)
    {
        std::vector<float> xs;
        for (int i = 0; i < points; ++i)
            xs.push_back(base + static_cast<float>(i));
        return xs;
    }
};

TEST_F(MaskFileTest, HandLaidMasksOfEveryKindReadTheirPoints)
{
    const struct {
        int16_t kind;
        int32_t paintKind;
        int points;
    } objects[] = {
        {KindPolygon, PaintMaterial, 4}, {KindRectangle, PaintColor, 4}, {KindPolygon, PaintReplicate, 5},
        {KindPolyline, PaintFill, 2},    {KindOval, PaintColor, 1},      {KindMultigon, PaintFill, 6},
    };
    std::vector<HandObject> hand;
    // The size is taken before the push, so object i starts at x = 100 * i; the third one, with 5
    // points, runs from 200 to 204.
    for (const auto& o : objects)
        hand.push_back(Hand(o.kind, o.paintKind, o.points, 100.0f * static_cast<float>(hand.size())));
    const std::string path = folder.file("hand.qom");
    ASSERT_TRUE(WriteWholeFile(path, Mask(hand)));

    // Read, saved again and read back: the points stay as many as the chain holds.
    for (const char* pass : {"as laid out", "saved after a load"}) {
        SCOPED_TRACE(pass);
        // Reading adds to the layer, so what the previous pass read has to go first or the counts
        // would not match.
        DeleteLayerObjects(first);
        ASSERT_EQ(Open(path), static_cast<int32_t>(hand.size()));
        const std::vector<DesignObject*> read = Objects(first);
        ASSERT_EQ(read.size(), hand.size());
        for (size_t i = 0; i < hand.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read[i]->kind, hand[i].kind);
            EXPECT_EQ(read[i]->paintKind, hand[i].paintKind);
            EXPECT_EQ(read[i]->pointCount, objects[i].points);
            EXPECT_EQ(Xs(read[i]), Run(100.0f * static_cast<float>(i), objects[i].points));
            EXPECT_EQ(read[i]->viewBounds.top, 0.5f);
            EXPECT_EQ(read[i]->modelBox.maxZ, 9.5f);
        }
        // Overwrites the hand-made file with the writer's output, which the second pass then
        // opens.
        ASSERT_TRUE(Save(path));
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MaskFileTest, AttributeCountsThatDisagreeWithTheList)
{
    // The attribute block's count is not the number of points: the list is.
    const struct {
        const char* name;
        int64_t attributeCount;
        int64_t listCount;
        bool kept;
    } cases[] = {
        {"doubled by an older save", 6, 3, true},
        {"largest count", 0x7FFFFFFF, 3, true},
        {"negative", 0xFFFFFFFE, 3, true},
        {"zero", 0, 3, true},
        {"list longer than the file", 3, 1000000, false},
        {"negative list", 3, 0xFFFFFFFE, false},  // -2 as 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteLayerObjects(first);
        HandObject damaged = Hand(KindPolygon, PaintColor, 3, 0);
        damaged.attributePointCount = c.attributeCount;
        damaged.pointCountOnFile = c.listCount;
        // A sound object behind the damaged one shows where the reader stands afterwards. Had it
        // taken 6 points from the attribute block instead of the 3 in the list, it would look for
        // this object at the wrong byte.
        const HandObject after = Hand(KindPolygon, PaintFill, 2, 50);
        const std::string path = folder.file("count.qom");
        ASSERT_TRUE(WriteWholeFile(path, Mask({damaged, after})));
        // The header is intact, so its count comes back as 2 even in the cases where no object can
        // be read.
        EXPECT_EQ(Open(path), 2);
        const std::vector<DesignObject*> read = Objects(first);
        // Without a usable list length the start of the next object is unknown, so the sound
        // object is lost as well.
        if (!c.kept) {
            EXPECT_TRUE(read.empty()) << "the reading stops at the damaged object";
            continue;
        }
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0]->pointCount, 3);
        EXPECT_EQ(Xs(read[0]), Run(0, 3));
        EXPECT_EQ(read[1]->pointCount, 2);
        EXPECT_EQ(Xs(read[1]), Run(50, 2));
    }
}

TEST_F(MaskFileTest, SavedPaintObjectsComeBackOnTheCurrentFloor)
{
    MakeObject(KindPicture, first, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    DesignObject* color = Paint(PaintColor, 30);
    DesignObject* replicate = Paint(PaintReplicate, 60);
    const uint32_t colorSerial = color->serial;
    const std::string path = folder.file("a.qom");
    ASSERT_TRUE(Save(path));

    const std::string bytes = ReadWholeFile(path);
    int32_t count = 0;
    // The count follows the four length bytes and the header text.
    std::memcpy(&count, bytes.data() + 4 + std::strlen(kMaskHeaderText), 4);
    EXPECT_EQ(count, 2) << "the picture is not part of the mask";
    // The replicate object takes four bytes more than the colour object.
    const size_t header = 8 + std::strlen(kMaskHeaderText);
    // One colour object takes 185 + 4 + 3 * 143 + 40 = 658 bytes: 143 for each of its three points
    // and 40 for the ten bounds floats. Two make 1316, and the replicate object's extra word
    // brings that to 1320 after the header.
    EXPECT_EQ(bytes.size(), header + 2 * (185 + 4 + 3 * 143 + 40) + 4);

    // Objects are read into the current layer, not the one they were saved from, so the originals
    // on the first layer stay available for comparison.
    document->currentLayer = second;
    const uint32_t serials = ObjectSerialCounter;
    // Set after the save, so the 77 found on the loaded object can only come from the settings at
    // load time, not from the file.
    Settings()->categoryWords[9] = 77;
    EXPECT_EQ(Open(path), 2);
    EXPECT_EQ(ObjectSerialCounter, serials) << "reading a mask takes no serial back";
    ASSERT_EQ(Objects(second).size(), 2u);
    const DesignObject* back = Objects(second)[0];
    // The saved serial is kept, so the loaded copy and its original on the first layer now share
    // one.
    EXPECT_EQ(back->serial, colorSerial);
    EXPECT_EQ(back->categoryBits, 77u);
    EXPECT_EQ(Xs(back), Xs(color));
    EXPECT_EQ(std::memcmp(&back->viewBounds, &color->viewBounds, sizeof color->viewBounds), 0);
    EXPECT_EQ(std::memcmp(&back->modelBox, &color->modelBox, sizeof color->modelBox), 0);
    EXPECT_EQ(Objects(second)[1]->paintKind, PaintReplicate);
    EXPECT_EQ(Objects(second)[1]->attachment, nullptr) << "no captured image until captured again";
    EXPECT_EQ(Objects(first).size(), 3u);
    EXPECT_TRUE(boxes.empty());

    // New objects after the load do not reuse serials of existing ones.
    DesignObject* later = Paint(PaintFill, 90);
    for (const DesignObject* o : Objects(first)) {
        if (o != later) {
            EXPECT_NE(o->serial, later->serial);
        }
    }
    EXPECT_NE(later->serial, colorSerial);
    (void)replicate;
}

// Two outcomes are told apart. A header whose length or text does not match exactly gives -1 and
// one message box. A valid header with an impossible count gives 0 objects and no message.
TEST_F(MaskFileTest, FilesThatAreNotMasksOrEndEarly)
{
    const std::string text = kMaskHeaderText;
    std::string other = text;
    other[0] = 'q';
    const struct {
        const char* name;
        std::string bytes;
        int32_t count;
        bool refused;
    } cases[] = {
        {"case of one letter", Header(static_cast<int32_t>(text.size()), other, 1), -1, true},
        {"huge header length", Header(0x7FFFFFFF, text, 1), -1, true},
        {"length one short", Header(static_cast<int32_t>(text.size()) - 1, text, 1), -1, true},
        {"empty file", "", -1, true},
        {"count beyond the file", Header(static_cast<int32_t>(text.size()), text, 1000000), 0, false},
        {"negative count", Header(static_cast<int32_t>(text.size()), text, -5), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages pile up over the loop, so they are cleared for the count to belong to this
        // case.
        boxes.clear();
        const std::string path = folder.file("bad.qom");
        ASSERT_TRUE(WriteWholeFile(path, c.bytes));
        EXPECT_EQ(Open(path), c.count);
        EXPECT_EQ(boxes.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(boxes[0], "Overlay Mask file is not valid.");
        }
        EXPECT_TRUE(Objects(first).empty());
    }
}

TEST_F(MaskFileTest, AnObjectCutShortByTheEndIsDropped)
{
    Paint(PaintColor, 0);
    Paint(PaintColor, 40);
    const std::string path = folder.file("cut.qom");
    ASSERT_TRUE(Save(path));
    std::string bytes = ReadWholeFile(path);
    // The second object ends with its 40 bytes of bounds, so this cut leaves its points complete
    // and removes only the last two and a half floats. The object is dropped all the same.
    bytes.resize(bytes.size() - 10);
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    DeleteLayerObjects(first);
    EXPECT_EQ(Open(path), 2);
    ASSERT_EQ(Objects(first).size(), 1u) << "the whole first object only";
    EXPECT_EQ(Xs(Objects(first)[0]), (std::vector<float>{0, 20, 20}));
}

TEST_F(MaskFileTest, AWriteTheFileRefusesIsReported)
{
    Paint(PaintColor, 0);
    const std::string path = folder.file("ro.qom");
    ASSERT_TRUE(WriteWholeFile(path, "x"));
    // The handle is opened for reading only, so writes through it fail. The two writers are called
    // directly because Save would stop after the header and not reach the second one.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_FALSE(WriteMaskHeader(file));
    EXPECT_FALSE(WriteMaskObjects(file));
    CloseHandle(file);
}

} // namespace
