/*
 * Runs whole exchange files through the reader and checks the document, the globals and the
 * message boxes that result. Files are assembled in reading order: header, settings, the blocks of
 * newer versions, then tagged records for floors and elements, closed by tag 500. Elements belong
 * to the floor record before them, and group tags redirect them into a group. The tests also
 * separate the kinds of failure: a bad version or a cut file leaves the document alone, while a
 * file with the wrong floor names is refused after its floors are in place.
 */
#include "estimator/estimate_fixture.h"

#include "base/app_globals.h"
#include "base/host_messages.h"
#include "estimator/records/element_blocks.h"
#include "support/estimator_exchange.h"
#include "support/floor_plan_bytes.h"

#include <cstring>

namespace {

std::string SettingsBytes(const EstimateSettings* s, int offset, size_t n)
{
    // Taken with an explicit length, so zero bytes inside the value take part in the comparison.
    // Nothing checks the range: offset plus n must stay within the settings block.
    return std::string(reinterpret_cast<const char*>(s->bytes) + offset, n);
}

// Makes the smallest file that reads whole: the settings and three floors without elements. When
// expect is given it receives the offset and bytes of each value written; null is accepted by
// callers that only need the file.
std::string FileWithSettings(int32_t version, std::vector<SettingsExpectation>* expect)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 9, version);
    AppendEstimatorSettings(b, version, expect);
    AppendEmptyNewerBlocks(b, version);
    AppendLayer(b, "First Floor", 1, 1, 96);
    AppendLayer(b, "Second Floor", 1, 0, 96);
    AppendLayer(b, "Third Floor", 1, 0, 96);
    b.i16(500);
    return b.bytes();
}

class ExchangeReaderTest : public EstimateTest {};

// Every value of the record lands at its offset, in each version; the
// values of later versions keep their defaults.
TEST_F(ExchangeReaderTest, SettingsOfEachVersionLandAtTheirOffsets)
{
    for (int32_t version : {5000, 8000, 9000, 12000, 14100, 14200}) {
        SCOPED_TRACE(version);
        std::vector<SettingsExpectation> expect;
        ASSERT_TRUE(Read(FileWithSettings(version, &expect)));
        const EstimateSettings* s = document->settings;
        for (const SettingsExpectation& e : expect)
            EXPECT_EQ(SettingsBytes(s, e.offset, e.bytes.size()), e.bytes) << "offset " << e.offset;
        EXPECT_EQ(ExchangeFileVersion, version);
        EXPECT_EQ(ExchangeHeaderWord, 7);
        // These files carry no format values, so the defaults 0 and 2 must survive the read.
        if (version < 9000) {
            EXPECT_EQ(SettingsShort(s, kImperialFormatAt), 0);
            EXPECT_EQ(SettingsShort(s, kAngleFormatAt), 2);
        }
        if (version < 14200) {
            EXPECT_EQ(SettingsLong(s, 3920), 0);
        }
        // The second font is the text elements' default, its height negated.
        int32_t height = 0;
        // The font is a byte array laid out as a LOGFONT, whose first four bytes are the height.
        // There a negative height means character height and a positive one cell height, which is
        // why the sign matters.
        std::memcpy(&height, DefaultTextFont, 4);
        EXPECT_EQ(height, -20);
        EXPECT_STREQ(reinterpret_cast<const char*>(DefaultTextFont + kFontFaceAt), "Verdana");
    }
}

TEST_F(ExchangeReaderTest, HeaderRegistersTheSessionsMessages)
{
    ASSERT_TRUE(Read(FileWithSettings(9000, nullptr)));
    EXPECT_EQ(ExchangeSessionNumber, 9);
    EXPECT_TRUE(HostMessages.registered);
    EXPECT_NE(HostMessages.closeRequest, 0u);
}

TEST_F(ExchangeReaderTest, SampleDesignOfEachVersionReadsWhole)
{
    for (int32_t version : kAcceptedExchangeVersions) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(Read(EstimatorSampleDesign(3, version)));
        EstimateFloor* first = Floor("First Floor");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(document->currentFloor, first);
        // wall, deck, roof, plant, library group holding its two members
        ASSERT_EQ(CountList(first->firstElement), 5);
        DesignElement* wall = first->firstElement;
        EXPECT_EQ(wall->kind, 12);
        EXPECT_FLOAT_EQ(wall->height, 108.0f);
        EXPECT_FLOAT_EQ(wall->spacing, 16.0f);
        EXPECT_EQ(wall->pointCount, 3u);
        ASSERT_EQ(CountList(wall->firstChild), 2);
        for (DesignElement* o = wall->firstChild; o; o = o->next) {
            EXPECT_EQ(o->parent, wall);
            EXPECT_EQ(o->pointCount, 2u);
            ASSERT_EQ(o->attachmentType, AttachmentOpening);
        }
        // The cast relies on the loop above, which asserted AttachmentOpening for both children.
        // The second opening lies between the wall's second and third points and must refer to
        // those very points, not to copies.
        auto* second = static_cast<struct OpeningBlock*>(wall->firstChild->next->attachment);
        EXPECT_EQ(second->pointA, wall->firstPoint->next);
        EXPECT_EQ(second->pointB, wall->firstPoint->next->next);
        // Walks the order wall, deck, roof, plant, group. The count of five asserted above
        // guarantees that these links exist.
        DesignElement* roof = wall->next->next;
        EXPECT_EQ(CountList(roof->firstChild), version >= 9000 ? 1 : 0);
        DesignElement* group = roof->next->next;
        EXPECT_EQ(group->kind, 1000);
        ASSERT_EQ(CountList(group->firstChild), 2);
        EXPECT_EQ(group->firstChild->parent, group);
        EXPECT_EQ(group->firstChild->floor, first);
        EXPECT_EQ(CountList(Floor("Second Floor")->firstElement), 1);
        // The body lowers the counter again after each element the reader made.
        EXPECT_EQ(SettingsLong(document->settings, kElementCounterAt), 40);
        EXPECT_EQ(SettingsLong(document->settings, kPointCounterAt), 900);
    }
}

// Version 6000 lies between accepted versions but is not one itself, so acceptance goes by a list
// and not by a range.
TEST_F(ExchangeReaderTest, UnacceptedVersionShowsTheBoxAndKeepsTheDocument)
{
    EstimateSettings* before = document->settings;
    EstimateFloor* floor = document->firstFloor;
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 6000);
    EXPECT_FALSE(Read(b.bytes()));
    ASSERT_EQ(NotedBoxes().size(), 1u);
    EXPECT_EQ(NotedBoxes()[0].caption, "File Error - Unrecognized Format");
    EXPECT_EQ(document->settings, before);
    EXPECT_EQ(document->firstFloor, floor);
}

// A record cut by the end of the file fails the whole read with the box; the
// floors and settings of the document stay as they were.
TEST_F(ExchangeReaderTest, FileCutAnywhereFailsWithoutTouchingTheDocument)
{
    const std::string whole = EstimatorSampleDesign(3, 14200);
    EstimateSettings* before = document->settings;
    EstimateFloor* floor = document->firstFloor;
    // The limit keeps at least four bytes off the end: the two of the End tag and two of the
    // record before it. Losing the End tag alone is no error, as the next test shows, so a shorter
    // cut could succeed. The step of 37 makes the cuts fall at varying places within records.
    for (size_t cut = 1; cut + 3 < whole.size(); cut += 37) {
        NotedBoxes().clear();
        EXPECT_FALSE(Read(whole.substr(0, cut))) << cut;
        EXPECT_EQ(NotedBoxes().size(), 1u) << cut;
        EXPECT_EQ(document->settings, before);
        EXPECT_EQ(document->firstFloor, floor);
    }
}

TEST_F(ExchangeReaderTest, RecordsEndingWithoutEndAreRead)
{
    std::string bytes = EstimatorSampleDesign(3, 9000);
    bytes.resize(bytes.size() - 2);  // no End tag
    EXPECT_TRUE(Read(bytes));
    EXPECT_TRUE(NotedBoxes().empty());
}

TEST_F(ExchangeReaderTest, RecordTagsAndFloorsAsTheHostWritesThem)
{
    // The current and viewKind values are checked even when read is false, because a file refused
    // for its floor names has already replaced the floors.
    struct Case {
        const char* what;
        std::vector<std::string> layers;  // name, then "a" for active
        bool unknownTag;
        bool read;
        const char* current;
        int16_t viewKind;
    };
    // With no layer marked active, the first layer of the file becomes current, even when it is a
    // view layer such as X_FRONT. The view kind can come from a different layer: X_LEFT at the end
    // gives 3 while First Floor stays current.
    const Case cases[] = {
        {"unknown tag passed over", {"First Floor", "Second Floor", "Third Floor"}, true, true,
         "First Floor", 2},
        {"other names read but refused", {"Ground", "Upper", "Third Floor"}, false, false, "Ground", 2},
        {"second floor active", {"First Floor", "Second Floor a", "Third Floor"}, false, true,
         "Second Floor", 2},
        {"view layer last decides the view", {"First Floor", "Second Floor", "Third Floor", "X_LEFT"},
         false, true, "First Floor", 3},
        {"front view", {"X_FRONT", "First Floor", "Second Floor", "Third Floor"}, false, true,
         "X_FRONT", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeBytes b;
        AppendEstimatorHeader(b, 1, 9000);
        AppendEstimatorSettings(b, 9000);
        for (const std::string& layer : c.layers) {
            // The mark is the last two characters: "Second Floor a" is written as "Second Floor"
            // with its active value set to 1. The size test keeps the subtraction from wrapping on
            // very short names.
            const bool active = layer.size() > 2 && layer.compare(layer.size() - 2, 2, " a") == 0;
            AppendLayer(b, active ? layer.substr(0, layer.size() - 2) : layer, 0, active ? 1 : 0, 96);
            if (c.unknownTag)
                b.i16(999);
        }
        b.i16(500);
        EXPECT_EQ(Read(b.bytes()), c.read);
        ASSERT_NE(document->currentFloor, nullptr);
        EXPECT_STREQ(document->currentFloor->name, c.current);
        EXPECT_EQ(SettingsShort(document->settings, kViewKindAt), c.viewKind);
        for (EstimateFloor* f = document->firstFloor; f; f = f->next)
            EXPECT_EQ(f->visible, 1);
    }
}

// Tag 302 follows the element that it opens as a group. Of the five elements, the first goes to
// the floor, the second into the first, and the third and fourth into the second. A single 303
// then leads straight back to the floor, not to the outer group, so the fifth becomes the floor's
// second element.
TEST_F(ExchangeReaderTest, GroupsDoNotNest)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 9000);
    AppendEstimatorSettings(b, 9000);
    AppendEmptyNewerBlocks(b, 9000);
    AppendLayer(b, "First Floor", 1, 1, 96);
    EstimatorElement e;
    e.kind = 1000;
    for (int i = 0; i < 4; ++i) {
        b.i16(300);
        AppendElementStart(b, 9000, e);
        if (i < 2)
            b.i16(302);  // the second begin makes the first member the group
    }
    b.i16(303);
    b.i16(300);
    AppendElementStart(b, 9000, e);
    AppendLayer(b, "Second Floor", 1, 0, 96);
    AppendLayer(b, "Third Floor", 1, 0, 96);
    b.i16(500);
    ASSERT_TRUE(Read(b.bytes()));
    // The second begin makes the first member the open group; the end
    // closes it and the last element goes to the floor again.
    DesignElement* first = Floor("First Floor")->firstElement;
    ASSERT_EQ(CountList(first), 2);
    ASSERT_EQ(CountList(first->firstChild), 1);
    EXPECT_EQ(CountList(first->firstChild->firstChild), 2);
}

TEST_F(ExchangeReaderTest, AttachedGroupTakesTheBlockAndItsOffset)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 5000);
    AppendEstimatorSettings(b, 5000);
    AppendLayer(b, "First Floor", 1, 1, 96);
    EstimatorElement e;
    e.kind = 1000;
    b.i16(300);
    AppendElementStart(b, 5000, e);
    b.i16(306).i32(0);
    ExchangeBytes block;
    // The block is 158 bytes long, and its last four, from byte 154, are the float that becomes
    // the group's offsetDefault.
    block.zeros(154).f32(7.5f).zeros(0);
    b.append(block);
    b.i16(303);
    AppendLayer(b, "Second Floor", 1, 0, 96);
    AppendLayer(b, "Third Floor", 1, 0, 96);
    b.i16(500);
    ASSERT_TRUE(Read(b.bytes()));
    DesignElement* group = Floor("First Floor")->firstElement;
    EXPECT_EQ(group->subType, 136u);
    EXPECT_EQ(group->attachmentType, AttachmentBlock);
    EXPECT_FLOAT_EQ(group->offsetDefault, 7.5f);
}

TEST_F(ExchangeReaderTest, SettingsWithoutTheirTagKeepTheDefaults)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 1, 5000);
    // Stands where the settings tag belongs. The reader must consume just these two bytes and go
    // on with the floors, leaving the settings at their defaults.
    b.i16(99);
    AppendLayer(b, "First Floor", 1, 1, 96);
    AppendLayer(b, "Second Floor", 1, 0, 96);
    AppendLayer(b, "Third Floor", 1, 0, 96);
    b.i16(500);
    ASSERT_TRUE(Read(b.bytes()));
    EXPECT_EQ(SettingsShort(document->settings, kCurveStepCountAt), 8);
    EXPECT_FLOAT_EQ(SettingsFloat(document->settings, kZoomFactorAt), 0.6f);
}

// Floor plans are not read yet: a file with one fails rather than being
// read wrongly.
// All three floors are there; only the first floor's plan record differs.
TEST_F(ExchangeReaderTest, FloorPlanRecordsFailTheRead)
{
    HandGraph sound;
    sound.rooms.push_back(SquareArea(sound, 0, 0, 100));
    ExchangeBytes soundBody;
    AppendFloorPlan(soundBody, 10000, sound);
    const std::string whole = soundBody.bytes();
    struct Case {
        const char* what;
        std::string body;
        bool read;
    };
    // The sound plan must read, which shows that the two failures come from the counts alone.
    // 0x100000 announces 1,048,576 points with one pair of floats behind it; the last case has
    // four zero counts and then 65,536 rooms.
    const Case cases[] = {
        {"sound", whole, true},
        {"more points than the file holds", ExchangeBytes().i32(0x100000).f32(1).f32(2).bytes(), false},
        {"more rooms than the file holds", ExchangeBytes().i32(0).i32(0).i32(0).i32(0).i32(0x10000).bytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeBytes b;
        AppendEstimatorHeader(b, 1, 10000);
        AppendEstimatorSettings(b, 10000);
        // Zero snapshots and zero palette groups, which a 10000 file holds before its floors.
        b.i32(0).i32(0);
        AppendLayer(b, "First Floor", 1, 1, 96);
        b.i16(700).raw(c.body);
        AppendLayer(b, "Second Floor", 1, 0, 96);
        AppendLayer(b, "Third Floor", 1, 0, 96);
        b.i16(500);
        EXPECT_EQ(Read(b.bytes()), c.read);
    }
}

#ifdef _WIN32
// Drive paths: under Windows only.
TEST_F(ExchangeReaderTest, HostFolderReplacesTheProgramFolderOnlyWhenItIsOne)
{
    // Set once, before the loop, so the folder carries over from case to case. The order of the
    // cases matters: the last one expects the system32 folder that the case before it left behind.
    SetProgramFolder("C:\\windows");
    struct Case {
        std::string folder;
        const char* after;
    };
    // An empty, relative or absent folder changes nothing. The last string needs its explicit
    // length of 11, or it would end at the zero byte and the case would not test a folder name
    // with a zero inside.
    const Case cases[] = {
        {"", "C:\\windows"},
        {"relative\\folder", "C:\\windows"},
        {"C:\\no such folder here", "C:\\windows"},
        {"C:\\windows\\system32", "C:\\windows\\system32"},
        {std::string("C:\\win\0dows", 11), "C:\\windows\\system32"},
    };
    for (const Case& c : cases) {
        ExchangeBytes b;
        AppendEstimatorHeader(b, 1, 5000, c.folder);
        AppendEstimatorSettings(b, 5000);
        b.i16(500);
        // The result is not checked, because the file has no floors and only the folder in its
        // header matters here.
        Read(b.bytes());
        EXPECT_STREQ(ProgramFolder, c.after) << c.folder;
    }
}
#endif

} // namespace
