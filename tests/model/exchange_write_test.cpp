/*
 * Checks what SaveExchangeFile and the single writers put into an exchange file, both byte by byte
 * and by reading the result back. The tests work through global state: ExchangeVersion,
 * StartLayer, ChosenPicture and the current document are set first, then Save or WrittenBy runs
 * the code on a file in the temporary folder and returns its bytes. Offsets into those bytes are
 * summed from the sizes of the parts before them, so a change of the record layout moves many
 * expectations at once. The last test covers the host message names, which carry the session
 * number.
 */
#include "exchange_fixture.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cmath>
#include <cstring>

#include "base/design_settings.h"
#include "base/host_messages.h"
#include "base/platform_services.h"
#include "model/exchange_write.h"

namespace {

// Makes a picture with two points at x = -720 and x = 720, both at z = 30, and links it into the
// layer. The tests with a shifted start rely on these numbers. A null path leaves the text as
// NewDesignObject set it.
DesignObject* AddPicture(LayerRecord* layer, uint32_t serial, const char* path)
{
    DesignObject* p = NewDesignObject(KindPicture, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                      ViewBounds{}, nullptr, nullptr, nullptr, layer, nullptr);
    p->serial = serial;
    for (float x : {-720.0f, 720.0f}) {
        PointRecord* pt = NewPointRecord(1, 1, 0, Vector3{}, Vector3{x, 0.0f, 30.0f}, Vector3{},
                                         Vector3{}, p);
        AppendPointRecord(pt, p);
    }
    if (path) {
        p->text = static_cast<char*>(std::calloc(std::strlen(path) + 5, 1));
        std::strcpy(p->text, path);
    }
    AddObjectToLayer(p, layer);
    return p;
}

// Copies the bytes out instead of casting the pointer, because fields in the file follow each
// other without padding and may lie at odd addresses. The caller must make sure that at + 2 does
// not pass the end; nothing is checked here. The value is read in the machine's own byte order.
int16_t ShortAt(const std::string& s, size_t at)
{
    int16_t v;
    std::memcpy(&v, s.data() + at, 2);
    return v;
}

int32_t LongAt(const std::string& s, size_t at)
{
    int32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

float FloatAt(const std::string& s, size_t at)
{
    float v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// Offsets inside an object record (after its tag): base height, first point x.
constexpr size_t kBaseHeightInAttributes = 148;
// Size of the attributes after the tag; a 4-byte point count follows them, so the first point
// starts at 185 + 4 = 189 from the end of the tag.
constexpr size_t kAttributeBytes = 185;
// 4 + 2 + 4 + 1 + 12 = 23 bytes lie before the position in a point. x is at 23 and z, two floats
// later, at 31.
constexpr size_t kPositionXInPoint = 4 + 2 + 4 + 1 + 12;
constexpr size_t kPointBytes = 143;

class ExchangeWriteTest : public ExchangeTest {
protected:
    // The base SetUp runs first, so that the version and image name set here are not overwritten
    // by it. Expected headers below contain this 5000, and a saved chosen picture takes this image
    // name.
    void SetUp() override
    {
        ExchangeTest::SetUp();
        ExchangeVersion = 5000;
        std::strcpy(ImageFileName, "C:\\work\\edited.bmp");
    }

    // What write leaves in a new file opened as the stream's.
    std::string WrittenBy(bool (*write)(DesignObject*), DesignObject* object)
    {
        // Starts from an empty file, so the returned bytes are just those of the one writer call.
        // The failure flag is global and is cleared so that an earlier failure does not carry
        // over. The handle is closed before the file is read back, then marked invalid so that
        // later code does not use a closed handle.
        const std::string path = dir.file("written.bin");
        EXPECT_TRUE(WriteWholeFile(path, ""));
        StreamMemoryMode = 0;
        StreamFileHandle = OpenFileToWrite(path.c_str());
        ExchangeWriteFailed = false;
        EXPECT_TRUE(write(object));
        CloseStreamFileHandle(StreamFileHandle);
        StreamFileHandle = kInvalidStreamHandle;
        return ReadWholeFile(path);
    }

    // Puts hostFile on disk first and saves over it. Bytes of the host file beyond the end of the
    // reply stay in the result, so tests that measure the reply by its size must pass an empty
    // host file.
    std::string Save(const std::string& hostFile = std::string())
    {
        const std::string path = dir.file("Data.QXF");
        EXPECT_TRUE(WriteWholeFile(path, hostFile));
        EXPECT_TRUE(SaveExchangeFile(path.c_str()));
        return ReadWholeFile(path);
    }
};

} // namespace

TEST_F(ExchangeWriteTest, ReplyWithChosenPicture)
{
    LayerRecord* first = LayerAt(0);
    StartLayer = first;
    AddPicture(first, 77, "C:\\old.bmp");
    ChosenPicture = AddPicture(LayerAt(1), 41, "C:\\chosen.jpg");
    // Set so that the check for 0 below shows that a successful save clears the mark.
    document->settings->modified = 1;
    const std::string reply = Save();

    ExchangeBytes expected;
    // The header is 112, the version and a 2, which makes 10 bytes. With a chosen picture, 310 and
    // its serial come next, then the start layer's name under 308 and the object tag 300.
    expected.i32(112).i32(5000).i16(2).i16(310).i32(41);
    expected.i16(308).text("First Floor").i16(300);
    ASSERT_GT(reply.size(), expected.size());
    EXPECT_EQ(reply.substr(0, expected.size()), expected.bytes());
    // A record begins with the object's serial right after its tag. It is 41 and not 77, although
    // picture 77 lies on the start layer.
    EXPECT_EQ(LongAt(reply, expected.size()), 41);       // the chosen picture's record
    EXPECT_EQ(ShortAt(reply, reply.size() - 2), 500);
    EXPECT_EQ(document->settings->modified, 0);
    // Saving also changes the picture in memory: its old path is replaced by the longer name of
    // the edited image.
    EXPECT_STREQ(ChosenPicture->text, ImageFileName);

    // The record reads back with the reader: its path is the edited image.
    OpenAsStream(reply.substr(expected.size()));
    DesignObject* back = ReadExchangeObject(first);
    CloseStream();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(ExchangeReadFailed);
    EXPECT_EQ(back->serial, 41u);
    EXPECT_STREQ(back->text, "C:\\work\\edited.bmp");
    EXPECT_FLOAT_EQ(back->firstPoint->position.x, -720.0f);   // no shift with a chosen picture
    DeleteObject(back);
}

// The number of records follows the number of pictures in the layers, while the content comes from
// the chosen one each time. Serials 1 and 2 are therefore not expected after any object tag.
TEST_F(ExchangeWriteTest, TwoPicturesWriteTheChosenOneTwice)
{
    StartLayer = LayerAt(0);
    AddPicture(LayerAt(0), 1, nullptr);
    AddPicture(LayerAt(2), 2, nullptr);
    ChosenPicture = AddPicture(LayerAt(1), 41, nullptr);
    // Three pictures lie in layers (the chosen one among them): three records.
    const std::string reply = Save();
    int records = 0;
    // Layer name and object tag together mark the start of a record. A search for the bare tag 300
    // could also hit two bytes inside a record's data.
    const std::string floor = ExchangeBytes().i16(308).text("First Floor").i16(300).bytes();
    for (size_t at = reply.find(floor); at != std::string::npos; at = reply.find(floor, at + 1)) {
        EXPECT_EQ(LongAt(reply, at + floor.size()), 41);
        ++records;
    }
    EXPECT_EQ(records, 3);
}

TEST_F(ExchangeWriteTest, WithoutChosenPictureTheFloorSetsTheBaseHeight)
{
    LayerRecord* third = LayerAt(2);
    // The expected base height of 192 is twice this 96, the start layer being the third floor.
    third->height = 96.0f;
    StartLayer = third;
    DesignObject* picture = AddPicture(LayerAt(0), 5, "C:\\x.bmp");
    const std::string reply = Save();

    // Offset of the first byte after the object tag, taken from the size of an equal header so
    // that the length of the layer name need not be counted by hand.
    const size_t record = ExchangeBytes().i32(112).i32(5000).i16(2).i16(308)
                              .text("Third Floor").i16(300).size();
    EXPECT_EQ(ShortAt(reply, 10), 308);                   // no 310 without a chosen picture
    EXPECT_FLOAT_EQ(FloatAt(reply, record + kBaseHeightInAttributes), 192.0f);
    // Skips the attributes and the 4-byte point count.
    const size_t firstPoint = record + kAttributeBytes + 4;
    EXPECT_FLOAT_EQ(FloatAt(reply, firstPoint + kPositionXInPoint), -120.0f);
    // Without a chosen picture the written points are moved by 600 in x and in z: -720 becomes
    // -120, 30 becomes 630, and 720 in the second point becomes 1320.
    EXPECT_FLOAT_EQ(FloatAt(reply, firstPoint + kPositionXInPoint + 8), 630.0f);
    EXPECT_FLOAT_EQ(FloatAt(reply, firstPoint + kPointBytes + kPositionXInPoint), 1320.0f);
    // The shift goes into the file alone, so saving twice does not move the picture further. The
    // base height, in contrast, is stored in the object.
    EXPECT_FLOAT_EQ(picture->firstPoint->position.x, -720.0f);  // the point itself is unchanged
    EXPECT_FLOAT_EQ(picture->baseHeight, 192.0f);
}

// The second floor gives 110, the height set on the start layer itself, and the first floor gives
// 0. Both saves use the same picture, so the second one also shows that the base height is set
// anew and the earlier 110 does not stay.
TEST_F(ExchangeWriteTest, BaseHeightBySecondAndFirstFloor)
{
    DesignObject* picture = AddPicture(LayerAt(0), 5, nullptr);
    LayerAt(1)->height = 110.0f;
    StartLayer = LayerAt(1);
    Save();
    EXPECT_FLOAT_EQ(picture->baseHeight, 110.0f);
    StartLayer = LayerAt(0);
    Save();
    EXPECT_FLOAT_EQ(picture->baseHeight, 0.0f);
}

// A picture exists, yet without a start layer no record is written. The reply is 4 + 4 + 2 + 2 =
// 12 bytes long, and the remaining 28 of the host's 40 bytes stay behind it.
TEST_F(ExchangeWriteTest, WithoutStartLayerTheHeaderEndsWithEnd)
{
    AddPicture(LayerAt(0), 5, nullptr);
    const std::string host(40, 'H');
    const std::string reply = Save(host);
    ExchangeBytes expected;
    expected.i32(112).i32(5000).i16(2).i16(500);
    EXPECT_EQ(reply, expected.bytes() + host.substr(expected.size()));
}

// With a start layer but no pictures the reply is again 12 bytes, its end tag 500 at offset 10.
// The file is not shortened, so the end tag and not the file size tells a reader where the reply
// stops.
TEST_F(ExchangeWriteTest, ShortReplyLeavesTheHostsLaterBytes)
{
    StartLayer = LayerAt(0);
    const std::string host(5000, 'H');
    const std::string reply = Save(host);
    ASSERT_EQ(reply.size(), host.size());
    EXPECT_EQ(ShortAt(reply, 10), 500);
    EXPECT_EQ(reply.substr(12), host.substr(12));
}

TEST_F(ExchangeWriteTest, VersionComesFromTheExchangeFile)
{
    StartLayer = LayerAt(0);
    // A value different from ExchangeVersion, so that the version at offset 4 shows which of the
    // two globals the save used.
    StreamWriteVersion = 10500;               // as copy or an undo state leave it
    const std::string reply = Save();
    EXPECT_EQ(LongAt(reply, 4), 5000);
}

#ifdef _WIN32
// Windows paths and sharing modes.
TEST_F(ExchangeWriteTest, FileThatCannotBeWrittenShowsTheSaveError)
{
    StartLayer = LayerAt(0);
    // The folder named here is not created by the test, so the file can be neither opened nor
    // created in it.
    EXPECT_FALSE(SaveExchangeFile(dir.file("missing\\Data.QXF").c_str()));
    EXPECT_TRUE(SawBox("File Save Error"));

    // A file the host holds open without sharing cannot be opened or created.
    RecordedBoxes().clear();
    const std::string path = dir.file("Locked.QXF");
    ASSERT_TRUE(WriteWholeFile(path, "x"));
    // A share mode of 0 makes Windows refuse other opens of the file until this handle is closed.
    // The handle must therefore stay open across the save and be closed before the file can be
    // removed.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(SaveExchangeFile(path.c_str()));
    EXPECT_TRUE(SawBox("File Save Error"));
    CloseHandle(held);
}
#endif

// Having no document is not treated as a write error: the call returns false but shows no message
// box, unlike the failures above. The document is put back before the fixture's teardown runs.
TEST_F(ExchangeWriteTest, NoDocumentSavesNothing)
{
    CurrentDocument = nullptr;
    EXPECT_FALSE(SaveExchangeFile(dir.file("Data.QXF").c_str()));
    EXPECT_TRUE(RecordedBoxes().empty());
    CurrentDocument = document;
}

// An opening refers to its wall's points by pointer in memory and by index in the file. The test
// checks the indices in the bytes and then that the reader turns them back into pointers to the
// new wall's own points.
TEST_F(ExchangeWriteTest, WallWithOpeningRoundTrips)
{
    LayerRecord* layer = LayerAt(0);
    DesignObject* wall = NewDesignObject(KindWall, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                         ViewBounds{}, nullptr, nullptr, nullptr, layer, nullptr);
    wall->shapeParams[0] = 96.0f;
    wall->shapeParams[1] = 8.0f;
    for (int i = 0; i < 5; ++i)
        AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{10.0f * i, 0, 0}, Vector3{},
                                         Vector3{}, wall),
                          wall);
    DesignObject* door = NewDesignObject(KindDoor, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                         ViewBounds{}, nullptr, nullptr, wall, layer, nullptr);
    auto* opening = static_cast<OpeningRecord*>(std::calloc(1, sizeof(OpeningRecord)));
    opening->styleCode = 700;
    opening->sizes[0] = 36.0f;
    // The segment runs from the third to the fifth of the wall's points, which gives the indices 2
    // and 4 expected below, counted from 0.
    opening->segmentStart = wall->firstPoint->next->next;
    opening->segmentEnd = opening->segmentStart->next->next;
    door->attachment = opening;
    // The downward link is set by hand; the writer reaches the door through the wall's firstChild.
    wall->firstChild = door;

    const std::string bytes = WrittenBy(WriteExchangeObject, wall);
    // Tag, attributes, points, child count, entry tag, attributes, points, block.
    const size_t block = 2 + 185 + 4 + 5 * 143 + 4 + 2 + 185 + 4;
    // The block starts at 2 + 185 + 4 + 715 + 4 + 2 + 185 + 4 = 1101 and takes 60 bytes, so the
    // whole file has 1161. The door has no points, just its count.
    ASSERT_EQ(bytes.size(), block + 60);
    EXPECT_EQ(ShortAt(bytes, 2 + 185 + 4 + 5 * 143 + 4), 301);
    EXPECT_EQ(LongAt(bytes, block + 4), 2);
    EXPECT_EQ(LongAt(bytes, block + 8), 4);

    // The tag is cut off because ReadExchangeObject starts at the first byte after it.
    OpenAsStream(bytes.substr(2));
    DesignObject* back = ReadExchangeObject(layer);
    CloseStream();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->firstChild, nullptr);
    const auto* o = static_cast<const OpeningRecord*>(back->firstChild->attachment);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->styleCode, 700);
    EXPECT_FLOAT_EQ(o->sizes[0], 36.0f);
    EXPECT_EQ(o->segmentStart, back->firstPoint->next->next);
    EXPECT_EQ(o->segmentEnd, back->firstPoint->next->next->next->next);
    DeleteObject(back);
    // The wall was not handed to AddObjectToLayer, so the test deletes it itself, as it does the
    // copy.
    DeleteObject(wall);
}

// The estimator reads the word at offset 154 as the float's 4 bytes: both tools agree on
// one file.
TEST_F(ExchangeWriteTest, AttachedGroupBlockTakesTheBaseHeightAsItsFloat)
{
    struct Case {
        float baseHeight;
        uint32_t word;   // the float's bits, little-endian on the file
    };
    // 42.5 is 1.328125 * 2^5: exponent 5 + 127 = 132 and fraction 0.328125 give 0x422A0000. A
    // conversion to an integer would give 42 instead. The others cover a negative value, one
    // without an exact float, one too large for a 32-bit integer, and zero.
    const Case cases[] = {
        {42.5f, 0x422A0000u},
        {-3.5f, 0xC0600000u},
        {48.7f, 0x4242CCCDu},
        {1.0e20f, 0x60AD78ECu},
        {0.0f, 0u},
    };
    LayerRecord* layer = LayerAt(0);
    for (const Case& c : cases) {
        DesignObject* group = NewDesignObject(KindLibraryObject, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6,
                                              0, ViewBounds{}, nullptr, nullptr, nullptr, layer,
                                              nullptr);
        group->subKind = kSubKindGroupWithBlock;
        // The block starts zeroed, so a nonzero word in the file must come from baseHeight at the
        // time of writing.
        group->attachment = std::calloc(kAttachedGroupBlockSize, 1);
        group->baseHeight = c.baseHeight;
        group->firstChild = NewDesignObject(8, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{},
                                            nullptr, nullptr, group, layer, nullptr);
        const std::string bytes = WrittenBy(WriteExchangeObject, group);
        // Tag, attributes, no points; then 306, the length 158 and the block.
        const size_t record = 2 + kAttributeBytes + 4;
        // 306 lies at 191, its length at 193 and the block at 197, which puts the checked word at
        // 197 + 154 = 351.
        ASSERT_GT(bytes.size(), record + 6 + kAttachedGroupBlockSize);
        EXPECT_EQ(ShortAt(bytes, record), 306);
        EXPECT_EQ(LongAt(bytes, record + 2), kAttachedGroupBlockSize);
        EXPECT_EQ(static_cast<uint32_t>(LongAt(bytes, record + 6 + kAttachedGroupBaseHeightOffset)),
                  c.word)
            << c.baseHeight;
        EXPECT_EQ(ShortAt(bytes, bytes.size() - 2), 307);
        DeleteObject(group);
    }
}

// A view font whose face fills its field without a zero goes out cut to the
// field, and the second font follows it at once.
TEST_F(ExchangeWriteTest, FullViewFontFaceStaysInItsField)
{
    // Fills the whole field and leaves no terminating zero, so a writer that measured the face
    // with strlen would run on into the memory behind it.
    std::memset(ViewFontA.lfFaceName, 'A', sizeof ViewFontA.lfFaceName);
    // The height is written without its sign, so the file is expected to hold 28.
    ViewFontB.lfHeight = -28;
    const std::string bytes =
        WrittenBy([](DesignObject*) { return WriteExchangeSettings(); }, nullptr);
    // Tag 100 and fields 2 to 10 take 116 bytes; then height, weight, italic, underline.
    constexpr size_t kFaceLength = 116 + 4 + 4 + 1 + 1;
    constexpr size_t kFaceSize = sizeof ViewFontA.lfFaceName;
    ASSERT_GT(bytes.size(), kFaceLength + 4 + kFaceSize + 4);
    EXPECT_EQ(LongAt(bytes, kFaceLength), kFaceSize);
    EXPECT_EQ(bytes.substr(kFaceLength + 4, kFaceSize), std::string(kFaceSize, 'A'));
    EXPECT_EQ(LongAt(bytes, kFaceLength + 4 + kFaceSize), 28);   // the second font's height
}

// A full exchange file made by the writers reads back into another document.
TEST_F(ExchangeWriteTest, WrittenDesignReadsBack)
{
    DesignSettings* s = document->settings;
    s->drawingScale = 60.0f;
    s->unitSystem = 4;
    std::strcpy(s->captionText, "Side view");
    s->customColors[3] = 0x00332211;
    LayerAt(1)->height = 120.0f;
    DesignObject* picture = AddPicture(LayerAt(1), 900, "C:\\pic.jpg");
    picture->firstPoint->selected = 1;
    ExchangeSessionNumber = 31;
    // The three writers are called directly here and not through SaveExchangeFile, so the test
    // sets the version and the stream state itself.
    StreamWriteVersion = 5000;
    ObjectSerialCounter = 950;
    PointSerialCounter = 960;

    const std::string path = dir.file("Full.QXF");
    ASSERT_TRUE(WriteWholeFile(path, ""));
    StreamMemoryMode = 0;
    StreamFileHandle = OpenFileToWrite(path.c_str());
    ExchangeWriteFailed = false;
    // The order makes the file: header, settings, design. && stops at the first writer that fails,
    // so no later part is written behind a broken one.
    EXPECT_TRUE(WriteExchangeHeader() && WriteExchangeSettings() && WriteExchangeDesign());
    CloseStreamFileHandle(StreamFileHandle);

    DocumentRecord* other = NewDocumentRecord();
    other->settings = NewDesignSettings();
    // ReadExchangeFile fills the current document, so the new one gets its settings and becomes
    // current before the read. The source document stays untouched for comparison.
    CurrentDocument = other;
    ASSERT_EQ(ReadExchangeFile(path.c_str()), 1);
    EXPECT_FLOAT_EQ(other->settings->drawingScale, 60.0f);
    EXPECT_EQ(other->settings->unitSystem, 4);
    EXPECT_STREQ(other->settings->captionText, "Side view");
    EXPECT_EQ(other->settings->customColors[3], 0x00332211u);
    EXPECT_EQ(ObjectSerialCounter, 950u);
    EXPECT_EQ(PointSerialCounter, 960u);
    ASSERT_NE(ChosenPicture, nullptr);
    EXPECT_EQ(ChosenPicture->serial, 900u);
    EXPECT_STREQ(ChosenPicture->text, "C:\\pic.jpg");
    int layers = 0;
    for (LayerRecord* l = other->firstLayer; l; l = l->next)
        ++layers;
    EXPECT_EQ(layers, 3);
    EXPECT_FLOAT_EQ(other->firstLayer->next->height, 120.0f);
    DeleteObject(ChosenPicture);
    // Both globals are cleared before the document is freed, so that neither is left pointing into
    // it when the fixture's own document becomes current again.
    ChosenPicture = nullptr;
    StartLayer = nullptr;
    FreeDocumentRecord(other);
    CurrentDocument = document;
}

TEST(HostMessages, NamesCarryTheSessionNumber)
{
    char name[80];
    ASSERT_TRUE(FormatHostMessageName(HostOpenedName, 17, name, sizeof name));
    EXPECT_STREQ(name, "PLUGIN NOTIFY OPEN #17");
    ASSERT_TRUE(FormatHostMessageName(HostClosingNoUpdateName, -5, name, sizeof name));
    EXPECT_STREQ(name, "PLUGIN NOTIFY CLOSING NO UPDATE #-5");
    // The full name has 32 characters and needs 33 bytes with its zero. A buffer of 10 makes the
    // call fail instead of giving a cut name, which would no longer match the host's.
    EXPECT_FALSE(FormatHostMessageName(HostClosingUpdateName, 17, name, 10));

    RegisterHostMessages(17);
    EXPECT_TRUE(HostMessages.registered);
    // The checks rely on one name giving the same number each time it is registered; this is how
    // two programs agree on a message.
    EXPECT_EQ(HostMessages.closeRequest, RegisterPlatformMessage("HUB REQUEST CLOSE #17"));
    EXPECT_EQ(HostMessages.closingUpdate, RegisterPlatformMessage("PLUGIN NOTIFY CLOSING UPDATE #17"));
    EXPECT_EQ(HostMessages.closingNoUpdate,
              RegisterPlatformMessage("PLUGIN NOTIFY CLOSING NO UPDATE #17"));
    EXPECT_EQ(HostMessages.opened, RegisterPlatformMessage("PLUGIN NOTIFY OPEN #17"));
    EXPECT_TRUE(IsHostCloseRequest(RegisterPlatformMessage("HUB REQUEST CLOSE #17")));
    // Another session's close request is not this tool's.
    EXPECT_FALSE(IsHostCloseRequest(RegisterPlatformMessage("HUB REQUEST CLOSE #18")));
    // Registering again for another session replaces the stored numbers.
    RegisterHostMessages(-5);
    EXPECT_EQ(HostMessages.opened, RegisterPlatformMessage("PLUGIN NOTIFY OPEN #-5"));
}
