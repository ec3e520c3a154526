/*
 * Checks that estimate documents survive the way from bytes to records and back. Most tests build
 * a file by hand, with header, settings, floors and elements, read it into the current estimate
 * and look at the records, or write the document and compare bytes. Optional blocks behind the
 * last record carry names, framing, floor plans and element parts, and are tested both intact and
 * damaged. Reading goes into the global CurrentEstimate, so the tests that reopen a saved document
 * point it at a second one first and set it back before freeing that one.
 */
#include "estimator/document/estimate_file.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file_write.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

#include "base/file_access.h"
#include "base/object_kinds.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/estimate_fixture.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"
#include "estimator/records/schedules.h"
#include "support/estimate_file_bytes.h"
#include "support/estimator_exchange.h"
#include "support/floor_plan_bytes.h"
#include "support/house_design.h"
#include "support/temp_dir.h"

namespace {

using namespace estimate_bytes;

// Works on strings of bytes so that the tests can append, cut and compare files without touching
// the disk. ReadDoc fills whatever CurrentEstimate points at, and Written takes its bytes from
// there too.
class EstimateFileTest : public EstimateTest {
protected:
    bool ReadDoc(const std::string& bytes)
    {
        return ReadEstimateBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::string Written()
    {
        std::vector<uint8_t> bytes;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
        // After a failed write the test goes on with whatever bytes were produced.
        EXPECT_TRUE(WriteEstimateBytes(&bytes));
        return std::string(bytes.begin(), bytes.end());
    }
};

// The first position where two byte runs differ; -1 when they are the same.
long FirstDifference(const void* a, const void* b, size_t size)
{
    const auto* x = static_cast<const uint8_t*>(a);
    const auto* y = static_cast<const uint8_t*>(b);
    // Returning the position instead of a yes or no makes a failed check print where the two runs
    // part.
    for (size_t i = 0; i < size; ++i)
        if (x[i] != y[i])
            return static_cast<long>(i);
    return -1;
}

// The versions lie on both sides of the steps where expected values change: after 10000, at 10351,
// between 10351 and 10400, and between 10410 and 10450.
constexpr int32_t kVersions[] = {10000, 10300, 10350, 10351, 10400, 10410, 10450};

TEST_F(EstimateFileTest, EveryVersionReadsWithItsDefaults)
{
    for (int32_t version : kVersions) {
        SCOPED_TRACE(version);
        // Taken before each read, because the sample's picture uses up a number and the counter
        // runs on from one version to the next.
        const int32_t textureId = NextTextureId;
        ASSERT_TRUE(ReadDoc(SampleDocument(version, false)));
        // Up to 10351 the wall comes out with material 1700, spacing 16 and location code 2; from
        // 10400 on the same wall has 5, 24 and 77.
        const bool old = version <= 10351;
        EXPECT_EQ(document->currentFloor, Floor("Second Floor"));
        EXPECT_NE(Floor("X_TOP_FIRST_FLOOR"), nullptr);
        EXPECT_EQ(Floor("First Floor")->visible, 1);
        EXPECT_EQ(SettingsShort(document->settings, kViewKindAt), 3);

        DesignElement* wall = Floor("First Floor")->firstElement;
        ASSERT_EQ(wall->kind, 12);
        EXPECT_EQ(wall->pointCount, 3u);
        EXPECT_EQ(wall->ringCount, 0);  // as stored
        EXPECT_FLOAT_EQ(wall->height, 96.0f);
        EXPECT_EQ(wall->material, old ? 1700u : 5u);
        EXPECT_FLOAT_EQ(wall->spacing, old ? 16.0f : 24.0f);
        // These fields follow a later step than the ones above: only 10450 yields 5 and 50, while
        // each version before it yields 850 and 100.
        EXPECT_EQ(wall->material5, version == 10450 ? 5u : 850u);
        EXPECT_EQ(wall->textureScales[0], version == 10450 ? 50 : 100);
        EXPECT_EQ(wall->locationCode, old ? 2u : 77u);
        EXPECT_EQ(wall->color2.red, version == 10450 ? 1 : 65535);
        EXPECT_EQ(wall->materialFrame[3], 14u);
        EXPECT_FLOAT_EQ(wall->textureExtent[2], 2.5f);
        const ElementPoint* p = wall->firstPoint;
        EXPECT_FLOAT_EQ(p->position.y, old ? 0.0f : 5.0f);
        EXPECT_EQ(p->segmentCodeB, old ? 0 : 1);
        EXPECT_EQ(p->next->next->segmentCodeB, old ? 0 : 1);
        // Only in version 10000 does the point come out with 96, the same figure as the wall's
        // height; the later versions give it 80.
        EXPECT_FLOAT_EQ(p->pointHeight, version == 10000 ? 96.0f : 80.0f);
        EXPECT_FLOAT_EQ(p->heightParamD, old ? 168.0f : version >= 10400 ? 5.0f : 0.0f);
        EXPECT_EQ(p->textureScales[0], version == 10450 ? 70 : 100);

        ASSERT_EQ(CountList(wall->firstChild), 1);
        auto* opening = static_cast<struct OpeningBlock*>(wall->firstChild->attachment);
        ASSERT_EQ(wall->firstChild->attachmentType, AttachmentOpening);
        // The opening refers to points of its wall, and the reader turns stored positions into
        // pointers into the wall's own list. A position with no point behind it ends up at the
        // first point instead of null.
        EXPECT_EQ(opening->pointA, p->next);
        EXPECT_EQ(opening->pointB, p);  // a position past the end
        EXPECT_EQ(opening->firstList, nullptr);
        // The trim has a material here but no element. Trim elements travel in the second block
        // after the records, which this sample does not have.
        EXPECT_EQ(opening->trim[1].element, nullptr);
        EXPECT_EQ(opening->trim[1].material, 901u);
        EXPECT_EQ(opening->value6, 30);

        DesignElement* deck = wall->next;
        EXPECT_EQ(CountList(deck->firstChild), version >= 10351 ? 1 : 0);
        EXPECT_EQ(deck->locationCode, old ? 64u : 77u);

        const ElementPoint* roofPoint = deck->next->firstPoint;
        EXPECT_EQ(roofPoint->materialColor.red, 10);
        EXPECT_EQ(roofPoint->material2Color.red, version == 10450 ? 40 : 10);

        DesignElement* labelled = deck->next->next;
        ASSERT_EQ(labelled->kind, 100);
        // The link and the label point at each other: the link's label element has a block whose
        // owner is the labelled element. The label is also an ordinary entry in the floor's list,
        // right behind its owner.
        auto* link = static_cast<LabelLinkBlock*>(labelled->attachment);
        ASSERT_NE(link->label, nullptr);
        EXPECT_EQ(link->value, 13u);
        EXPECT_FLOAT_EQ(link->offsetB, 2.25f);
        auto* label = static_cast<LabelBlock*>(link->label->attachment);
        EXPECT_EQ(label->owner, labelled);
        EXPECT_EQ(label->wordB, 12);
        // A zero in the last byte of the face makes sure the name ends inside its field.
        EXPECT_EQ(label->font[kFontFaceAt + kFontFaceSize - 1], 0);
        int32_t height;
        // The font is kept as raw bytes with the height in the first four. Copying them out avoids
        // reading a number through a byte pointer.
        std::memcpy(&height, label->font, 4);
        EXPECT_EQ(height, -32767);

        EXPECT_EQ(labelled->next, link->label);  // the floor holds the label
        DesignElement* picture = labelled->next->next;
        ASSERT_EQ(picture->kind, 130);
        EXPECT_STREQ(picture->picturePath, "sky.png");
        // The picture does not keep a stored number: the element and its first point both take the
        // next free one, and the counter moves by exactly one for the two of them.
        EXPECT_EQ(picture->material3, static_cast<uint32_t>(textureId));
        EXPECT_EQ(picture->firstPoint->material2, static_cast<uint32_t>(textureId));
        EXPECT_EQ(NextTextureId, textureId + 1);

        DesignElement* group = picture->next->next;
        ASSERT_EQ(group->kind, 1000);
        // The group holds two children, the first of which has a child of its own, so reading has
        // to go down two levels and come back up to find the second.
        ASSERT_EQ(CountList(group->firstChild), 2);
        DesignElement* inner = group->firstChild;
        EXPECT_EQ(inner->parent, group);
        ASSERT_EQ(CountList(inner->firstChild), 1);
        EXPECT_EQ(inner->firstChild->kind, 1);
        EXPECT_EQ(inner->firstChild->parent, inner);
        EXPECT_EQ(inner->next->kind, 2);

        DesignElement* stairs = group->next;
        ASSERT_EQ(stairs->kind, 38);
        EXPECT_FLOAT_EQ(stairs->measureC, old ? 96.0f : 6.0f);
        // The stairs end the floor's list. Members of the group that slipped onto the floor, or
        // records read twice, would show up behind them.
        EXPECT_EQ(stairs->next, nullptr);
    }
}

TEST_F(EstimateFileTest, SettingsFixUpsBySize)
{
    // The first figures go into the settings, the want fields are what must come back. A spacing
    // of 4 becomes 16 in 10000 and 10450 but stays 4 in 10400 and 10410, while 12 and 8 are kept.
    // A scale of 2 is reset to 1 in 10000 and 10351, and a scale of 0 becomes 1 in 10450 only.
    struct Case {
        int32_t version;
        float spacing, scale;
        int32_t mark, at710;
        int16_t at786;
        float wantSpacing, wantScale;
        int32_t wantMark;
        // True where the words at 398 and 116 must turn into -1. That takes 1 at both 710 and 786,
        // and it happens in 10000 and 10400 but not in 10450.
        bool colours;
    } cases[] = {
        {10000, 4.0f, 2.0f, 5, 1, 1, 16.0f, 1.0f, 0, true},
        {10351, 12.0f, 2.0f, 5, 0, 0, 12.0f, 1.0f, 0, false},
        {10400, 4.0f, 2.0f, 5, 1, 1, 4.0f, 2.0f, 5, true},
        {10410, 4.0f, 0.0f, 5, 0, 0, 4.0f, 0.0f, 5, false},
        {10450, 4.0f, 0.0f, 5, 1, 1, 16.0f, 1.0f, 0, false},
        {10450, 8.0f, 3.0f, 0, 0, 0, 8.0f, 3.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EstimateSettings* s = AllocateEstimateSettings();
        // The numbers are byte offsets into the settings block; the two floats take 1386 to 1389
        // and 1390 to 1393.
        SetSettingsFloat(s, 1386, c.spacing);
        SetSettingsFloat(s, 1390, c.scale);
        SetSettingsLong(s, 1410, c.mark);
        SetSettingsLong(s, 710, c.at710);
        SetSettingsShort(s, 786, c.at786);
        // Any value but -1 would do: 7 shows whether the reader replaced the word or left it
        // alone.
        SetSettingsShort(s, 398, 7);
        SetSettingsShort(s, 116, 7);
        // The header gets only as many bytes of the settings as this version stores. They are
        // copied into a string, so the settings can be freed right after.
        const int size = EstimateSettingsSizeOf(c.version);
        Doc d{"", c.version};
        PutHeader(d, std::string(reinterpret_cast<const char*>(s->bytes), static_cast<size_t>(size)));
        FreeEstimateSettings(s);
        // A file has to hold all three of these floors, or the read fails before there are any
        // settings to look at.
        for (const char* name : {"First Floor", "Second Floor", "Third Floor"})
            PutFloor(d, name, 1, 1, 96.0f);
        d.u16(400);
        ASSERT_TRUE(ReadDoc(d.s));
        EstimateSettings* read = document->settings;
        EXPECT_FLOAT_EQ(SettingsFloat(read, 1386), c.wantSpacing);
        EXPECT_FLOAT_EQ(SettingsFloat(read, 1390), c.wantScale);
        EXPECT_EQ(SettingsLong(read, 1410), c.wantMark);
        EXPECT_EQ(SettingsShort(read, 398), c.colours ? -1 : 7);
        EXPECT_EQ(SettingsShort(read, 116), c.colours ? -1 : 7);
    }
}

TEST_F(EstimateFileTest, DamagedFilesFailAndKeepTheDocument)
{
    // Kept as addresses: after the failed reads the document must still hold these very records,
    // not equal ones built anew.
    EstimateFloor* first = document->firstFloor;
    EstimateSettings* settings = document->settings;
    // 10500 is above the highest version these tests read successfully, 10450. It has a caption of
    // its own, which tells it apart from a damaged file.
    Doc newer{"", 10500};
    PutHeader(newer, SettingsImage(kEstimateSettingsSize));
    newer.u16(400);
    EXPECT_FALSE(ReadDoc(newer.s));
    ASSERT_EQ(NotedBoxes().size(), 1u);
    EXPECT_EQ(NotedBoxes()[0].caption, "File Error - Unrecognized Format");

    // Cut anywhere, the file fails with the box; a huge count fails at once.
    const std::string whole = SampleDocument(10450, true);
    // Steps of 7 make the cuts fall at changing places within the two- and four-byte fields. The
    // first cut leaves an empty file, and the full length is never among them. The boxes are
    // cleared each time, so the count belongs to one read.
    for (size_t cut = 0; cut < whole.size(); cut += 7) {
        NotedBoxes().clear();
        EXPECT_FALSE(ReadDoc(whole.substr(0, cut))) << cut;
        EXPECT_EQ(NotedBoxes().size(), 1u) << cut;
    }
    std::string huge = whole;
    // The parts ahead of the count add up to 4410 bytes. The check below finds the wall's 3 points
    // there, high byte first, so a change of layout stops the test instead of overwriting some
    // other field. The length 4 is given because the literal begins with zeros.
    const size_t pointCountAt = 6 + 4 + 3952 + 264 + 2 + 182;
    ASSERT_EQ(huge.substr(pointCountAt, 4), std::string("\0\0\0\3", 4));
    // The count becomes 2147483647, far more points than the bytes that follow could hold.
    huge.replace(pointCountAt, 4, "\x7f\xff\xff\xff");
    EXPECT_FALSE(ReadDoc(huge));

    // A file without one of the standard floors fails without a box.
    NotedBoxes().clear();
    Doc two{"", 10450};
    PutHeader(two, SettingsImage(kEstimateSettingsSize));
    PutFloor(two, "First Floor", 1, 1, 96.0f);
    PutFloor(two, "Second Floor", 1, 1, 96.0f);
    two.u16(400);
    EXPECT_FALSE(ReadDoc(two.s));
    EXPECT_TRUE(NotedBoxes().empty());
    EXPECT_EQ(document->firstFloor, first);
    EXPECT_EQ(document->settings, settings);
}

TEST_F(EstimateFileTest, WriterMakesTheHandBuiltFile)
{
    const std::string built = SampleDocument(10450, true);
    ASSERT_TRUE(ReadDoc(built));
    // A text's codeB is a memory block of the run: written as 0.
    DesignElement* text = Floor("First Floor")->firstElement;
    // Relies on the sample having a text on the First Floor; the walk has no other end.
    while (text->kind != KindText)
        text = text->next;
    // The built file has 0 in this place, so the value would show up as a difference if it were
    // written.
    text->codeB = 0xDEADBEEF;
    // Reading advances the counters and sets the view kind: write the settings as built.
    std::memcpy(document->settings->bytes, built.data() + 10, kEstimateSettingsSize);
    const std::string written = Written();
    // The comparison reads built.size() bytes from both strings, so the written one must be at
    // least that long.
    ASSERT_GE(written.size(), built.size());
    EXPECT_EQ(FirstDifference(written.data(), built.data(), built.size()), -1);
    // After End comes the writer's own block, for itself alone.
    EXPECT_EQ(written.substr(built.size(), 4), "QEXB");
}

// The block after End gives the elements their framing and extension words
// and names and the floors their plan graphs; one that does not fit the
// records is passed over whole and the document reads as without it.
TEST_F(EstimateFileTest, TheBlockAfterEndCarriesWhatTheRecordsDoNot)
{
    std::vector<Extra> elements;
    for (int16_t kind : SampleDocumentKinds())
        elements.push_back({kind});
    // The entries follow the elements in tree order, a child right after its parent: wall,
    // opening, deck, the deck's child, roof. So index 4 is the roof, and index 1 is the opening in
    // the wall, which is checked below as the wall's first child.
    Extra& roof = elements[4];
    roof.framing[2] = 0x200001;
    roof.framing[3] = 0x41000000;  // 8.0f
    roof.ext[2] = 0x11;
    roof.extFlag = 1;
    roof.name = "Porch Roof";
    elements[1].name2 = "Front Door";
    HandGraph graph;
    HandWall wall;
    wall.finish1.flags = 65536;  // a custom profile: an element record inside the body
    graph.walls.push_back(wall);
    graph.rooms.push_back(SquareArea(graph, 0, 0, 240));
    ExchangeBytes body;
    AppendFloorPlan(body, 14100, graph);
    // One entry for each floor of the sample, but only the first gets a graph; the Second Floor
    // must come back without one.
    std::vector<FloorExtra> floors(kSampleDocumentFloors);
    floors[0] = {14100, body.bytes()};
    const std::string sample = SampleDocument(10450, true);

    auto roofOf = [&](const char* floor) {
        DesignElement* e = Floor(floor)->firstElement;
        while (e && e->kind != KindRoof)
            e = e->next;
        return e;
    };
    // Run twice, on the block built by hand and on the one the writer makes from the result, so
    // the writer is held to the same values. A failed ASSERT leaves only the lambda, not the test.
    auto expectCarried = [&] {
        const DesignElement* r = roofOf("First Floor");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->framingValues[2], 0x200001u);
        EXPECT_EQ(r->framingValues[3], 0x41000000u);
        EXPECT_EQ(r->extValues[2], 0x11u);
        EXPECT_EQ(r->extFlag, 1);
        EXPECT_STREQ(r->nameText, "Porch Roof");
        const DesignElement* door = Floor("First Floor")->firstElement->firstChild;
        ASSERT_NE(door, nullptr);
        EXPECT_STREQ(door->nameText2, "Front Door");
        const FloorPlanGraph* g = Floor("First Floor")->floorPlan;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->wallCount, 1);
        ASSERT_NE(g->walls[0].side1Finish, nullptr);
        EXPECT_NE(g->walls[0].side1Finish->baseProfile, nullptr);
        EXPECT_EQ(g->roomCount, 1);
        EXPECT_EQ(Floor("Second Floor")->floorPlan, nullptr);
    };
    ASSERT_TRUE(ReadDoc(sample + ExtrasBlock(elements, floors)));
    expectCarried();
    // Saved and read again, the same.
    const std::string saved = Written();
    ASSERT_TRUE(ReadDoc(saved));
    expectCarried();

    // Each variation spoils one thing and leaves the rest as in the good block: one entry fewer,
    // kind 13 where the sample has its roof, a graph missing its last byte, or a graph of version
    // 14300 in place of 14100.
    std::vector<Extra> fewer(elements.begin(), elements.end() - 1);
    std::vector<Extra> otherKind = elements;
    otherKind[4].kind = 13;
    std::vector<FloorExtra> damaged = floors;
    damaged[0].body.pop_back();
    std::vector<FloorExtra> newer = floors;
    newer[0].version = 14300;
    // The last case replaces the first eight bytes of this block, the four letters and the four
    // bytes behind them, and keeps all that follows.
    const std::string whole = ExtrasBlock(elements, floors);
    struct Case {
        const char* what;
        std::string after;
    } cases[] = {
        {"nothing after End", ""},
        {"an element short", ExtrasBlock(fewer, floors)},
        {"another kind", ExtrasBlock(otherKind, floors)},
        {"a floor short", ExtrasBlock(elements, std::vector<FloorExtra>(floors.begin(), floors.end() - 1))},
        {"a graph cut short", ExtrasBlock(elements, damaged)},
        {"a graph of an unknown version", ExtrasBlock(elements, newer)},
        {"the block cut short", whole.substr(0, whole.size() - 1)},
        {"bytes left over from an older file", std::string(300, '\x5a')},
        {"another layout", "QEXB" + std::string("\0\0\0\2", 4) + whole.substr(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The read itself must succeed, since the records ahead of the block are whole. Framing,
        // name and plan must all be absent, even where only one of the parts was wrong: a bad
        // graph costs the roof its name too.
        ASSERT_TRUE(ReadDoc(sample + c.after));
        const DesignElement* r = roofOf("First Floor");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->framingValues[2], 0u);
        EXPECT_EQ(r->nameText, nullptr);
        EXPECT_EQ(Floor("First Floor")->floorPlan, nullptr);
    }
}

// The second block after the first: point framing words, serials and the
// parts of an element that the records do not hold, all of them or none.
TEST_F(EstimateFileTest, TheSecondBlockIsTakenWholeOrNotAtAll)
{
    const std::vector<int16_t> kinds = SampleDocumentKinds();
    const std::vector<ElementData> elements = SampleElementData();
    // The parts of the wall's opening, used again below on the roof to show that a well-formed
    // part is refused on an element that cannot hold it.
    const std::string trim = elements[1].parts;
    const std::string records = SampleDocument(10450, true);
    std::vector<Extra> firstEntries;
    for (int16_t kind : kinds)
        firstEntries.push_back({kind});
    // A valid first block that carries no values. The second block is only taken behind it, as the
    // case without the first one shows.
    const std::string first = ExtrasBlock(firstEntries, std::vector<FloorExtra>(kSampleDocumentFloors));
    auto wall = [&] { return Floor("First Floor")->firstElement; };
    // Gives the second child of the group on the First Floor, or null when there is no group. It
    // is the element to which the second block attaches a roof piece.
    auto lastMember = [&] {
        DesignElement* group = wall();
        while (group && group->kind != KindLibraryObject)
            group = group->next;
        return group ? group->firstChild->next : nullptr;
    };
    auto expectCarried = [&] {
        const DesignElement* w = wall();
        ASSERT_EQ(w->kind, 12);
        EXPECT_EQ(w->serial, 70u);
        EXPECT_EQ(w->firstPoint->framingValue, 0x14u);
        EXPECT_EQ(w->firstPoint->next->framingValue, 0x8u);
        const DesignElement* door = w->firstChild;
        ASSERT_EQ(door->attachmentType, AttachmentOpening);
        const auto* opening = static_cast<const struct OpeningBlock*>(door->attachment);
        ASSERT_NE(opening->trim[0].element, nullptr);
        EXPECT_EQ(opening->trim[0].element->kind, 61);
        EXPECT_STREQ(opening->trim[0].element->nameText, "Oak Casing");
        EXPECT_EQ(opening->trim[1].element, nullptr);
        const DesignElement* member = lastMember();
        ASSERT_NE(member, nullptr);
        ASSERT_EQ(member->attachmentType, AttachmentRoofPiece);
        const auto* block = static_cast<const RoofPieceBlock*>(member->attachment);
        EXPECT_EQ(block->styleB, 803);
        float width = 0;
        // The value is stored as the bit pattern of a float, so its bytes are copied; a conversion
        // would turn the pattern into a large number.
        std::memcpy(&width, &block->values[0], 4);
        EXPECT_EQ(width, 24.0f);
        EXPECT_EQ(block->materials[1].material, 601u);
        // The way back from the block to its element is a pointer, which no file can hold, so the
        // reader has to set it.
        EXPECT_EQ(block->piece, member);
    };
    ASSERT_TRUE(ReadDoc(records + first + ElementDataBlock(elements)));
    expectCarried();
    ASSERT_TRUE(ReadDoc(Written()));
    expectCarried();

    // Applies one change to a copy and encodes that, so the cases do not spoil each other's data.
    auto changed = [&](auto change) {
        std::vector<ElementData> copy = elements;
        change(copy);
        return ElementDataBlock(copy);
    };
    const std::string whole = ElementDataBlock(elements);
    // A part made by hand: the byte 2, the length 4 and the four characters "a.qt". Its form is
    // sound; it is refused because it is put on element 0, the wall.
    Doc ownFile{"", 10450};
    ownFile.u8(2).u32(4).s += "a.qt";
    struct Case {
        const char* what;
        std::string after;
    } cases[] = {
        {"a document of the first block alone", first},
        {"the second block without the first", ElementDataBlock(elements)},
        {"an element short", first + changed([](auto& c) { c.pop_back(); })},
        {"another kind", first + changed([](auto& c) { c[0].kind = 13; })},
        {"a point more", first + changed([](auto& c) { c[0].framing.push_back(0); })},
        {"an unknown part", first + changed([](auto& c) { c[2].parts = std::string(1, '\x09'); })},
        {"a plant's file on a wall", first + changed([&](auto& c) { c[0].parts = ownFile.s; })},
        {"trim elements on a roof", first + changed([&](auto& c) { c[4].parts = trim; })},
        {"the block cut short", first + whole.substr(0, whole.size() - 1)},
        {"another layout", first + ElementDataBlock(elements, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever follows the records, the document opens, and nothing of the second block may
        // show. The checks look at the wall, its opening and the group's member, while the fault
        // is often in another entry: a bad part on the roof must still leave the wall's points at
        // 0.
        ASSERT_TRUE(ReadDoc(records + c.after));
        EXPECT_EQ(wall()->firstPoint->framingValue, 0u);
        const auto* opening = static_cast<const struct OpeningBlock*>(wall()->firstChild->attachment);
        EXPECT_EQ(opening->trim[0].element, nullptr);
        ASSERT_NE(lastMember(), nullptr);
        EXPECT_EQ(lastMember()->attachmentType, AttachmentNone);
    }
}

// Compares everything the file carries; not carried: serials, bounds and
// boxes, owned blocks other than openings and labels (roof pieces, side
// blocks, kitchens, fonts, plant descriptions), further child lists, and a
// text's codeB.
void ExpectSameElements(const DesignElement* a, const DesignElement* b);

// Openings hold pointers to points of their parent, and those differ between two documents, so the
// comparison goes by position in the parent's list. A null or foreign point gives -1. The owner
// must not be null.
int PointIndex(const DesignElement* owner, const ElementPoint* point)
{
    int index = 0;
    for (const ElementPoint* p = owner->firstPoint; p; p = p->next, ++index)
        if (p == point)
            return index;
    return -1;
}

void ExpectSameElement(const DesignElement* a, const DesignElement* b)
{
    SCOPED_TRACE(a->kind);
    EXPECT_EQ(a->kind, b->kind);
    EXPECT_EQ(a->closed, b->closed);
    EXPECT_EQ(std::memcmp(&a->pen, &b->pen, sizeof a->pen), 0);
    EXPECT_EQ(std::memcmp(a->styleWords, b->styleWords, sizeof a->styleWords), 0);
    EXPECT_EQ(a->penWidth, b->penWidth);
    EXPECT_EQ(a->styleCode, b->styleCode);
    EXPECT_EQ(a->ringCount, b->ringCount);
    EXPECT_EQ(a->material, b->material);
    EXPECT_EQ(std::memcmp(a->materialFrame, b->materialFrame, sizeof a->materialFrame), 0);
    EXPECT_EQ(std::memcmp(a->textureExtent, b->textureExtent, sizeof a->textureExtent), 0);
    EXPECT_EQ(a->sizeDefault, b->sizeDefault);
    EXPECT_EQ(a->subType, b->subType);
    const bool picture = a->kind == KindPicture;  // takes a fresh texture number on each read
    if (!picture) {
        EXPECT_EQ(a->material2, b->material2);
    }
    EXPECT_EQ(a->material5, b->material5);
    EXPECT_EQ(std::memcmp(a->textureScales, b->textureScales, sizeof a->textureScales), 0);
    EXPECT_EQ(a->locationCode, b->locationCode);
    EXPECT_EQ(a->height, b->height);
    EXPECT_EQ(a->spacing, b->spacing);
    EXPECT_EQ(a->measureC, b->measureC);
    if (a->kind != KindText && a->kind != KindText2) {
        EXPECT_EQ(a->codeB, b->codeB);
    }
    // Both lists are walked in step. The check inside catches a second list that is too short, and
    // the one behind the loop a list that is too long.
    const ElementPoint* q = b->firstPoint;
    for (const ElementPoint* p = a->firstPoint; p; p = p->next, q = q->next) {
        ASSERT_NE(q, nullptr);
        // Compared byte by byte, so even a zero that changed its sign counts as a difference.
        EXPECT_EQ(std::memcmp(&p->position, &q->position, sizeof p->position), 0);
        EXPECT_EQ(std::memcmp(&p->outTangent, &q->outTangent, sizeof p->outTangent), 0);
        if (!picture) {
            EXPECT_EQ(p->material, q->material);
        }
        EXPECT_EQ(p->materialColor.blue, q->materialColor.blue);
        EXPECT_EQ(p->pointHeight, q->pointHeight);
        EXPECT_EQ(p->heightParamD, q->heightParamD);
        EXPECT_EQ(p->wallId, q->wallId);
        EXPECT_EQ(p->textureScales[3], q->textureScales[3]);
    }
    EXPECT_EQ(q, nullptr);
    if (a->kind == KindPicture && a->picturePath) {
        EXPECT_STREQ(a->picturePath, b->picturePath);
    }
    if (a->attachmentType == AttachmentOpening) {
        ASSERT_EQ(b->attachmentType, AttachmentOpening);
        const auto* x = static_cast<const struct OpeningBlock*>(a->attachment);
        const auto* y = static_cast<const struct OpeningBlock*>(b->attachment);
        EXPECT_EQ(x->values[4], y->values[4]);
        EXPECT_EQ(x->trim[0].material, y->trim[0].material);
        EXPECT_EQ(PointIndex(a->parent, x->pointA), PointIndex(b->parent, y->pointA));
        EXPECT_EQ(PointIndex(a->parent, x->pointB), PointIndex(b->parent, y->pointB));
    }
    // The two functions call each other down the tree, which is why the list version is declared
    // ahead of this one. Two elements without children end the descent.
    ExpectSameElements(a->firstChild, b->firstChild);
}

void ExpectSameElements(const DesignElement* a, const DesignElement* b)
{
    for (; a; a = a->next) {
        // Labels are passed over on both sides, so lists that differ only in their labels or in
        // where these stand count as the same.
        if (a->kind == KindLabel)
            continue;
        while (b && b->kind == KindLabel)
            b = b->next;
        // Leaves the function when the second list is too short, before b is used.
        ASSERT_NE(b, nullptr);
        ExpectSameElement(a, b);
        b = b->next;
    }
    while (b && b->kind == KindLabel)
        b = b->next;
    EXPECT_EQ(b, nullptr);
}

TEST_F(EstimateFileTest, ExchangeDesignSavedAndReopenedIsTheSame)
{
    // Indexing the end of the array by -1 gives its last entry, the last of the accepted versions.
    ASSERT_TRUE(Read(EstimatorSampleDesign(3, std::end(kAcceptedExchangeVersions)[-1])));
    // Nest a group in the library group to see that nesting survives.
    DesignElement* group = Floor("First Floor")->firstElement;
    while (group && group->kind != KindLibraryObject)
        group = group->next;
    ASSERT_NE(group, nullptr);
    DesignElement* member = group->firstChild->next;
    // The link from the first child and the member's link back are cut before the member is
    // attached to its new parent. Otherwise it could be reached both as the group's child and as a
    // grandchild.
    group->firstChild->next = nullptr;
    member->prev = nullptr;
    AppendChildElement(group->firstChild, member);
    const std::string saved = Written();

    bool noFloor = false;
    EstimateDocument* reopened = NewEstimateDocument(&noFloor);
    // Reading replaces the content of the current estimate, so a second document takes it and the
    // original stays to be compared with.
    CurrentEstimate = reopened;
    ASSERT_TRUE(ReadDoc(saved));
    CurrentEstimate = document;
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next) {
        // Floors are paired by name, so their order in the reopened document does not matter.
        const EstimateFloor* g = FindEstimateFloor(reopened, f->name);
        ASSERT_NE(g, nullptr) << f->name;
        EXPECT_EQ(f->active, g->active);
        EXPECT_EQ(g->visible, 1);
        EXPECT_EQ(f->elevation, g->elevation);
        ExpectSameElements(f->firstElement, g->firstElement);
    }
    // The settings come back whole but for the reader's fix-ups, the view
    // kind, which follows the last floor, and the counters that every element
    // and point read advances.
    EstimateSettings expected = *document->settings;
    // These bytes are the spacing at 1386, the scale at 1390 and the mark at 1410, four bytes
    // each, which the settings test shows being changed. Taking them from the reopened document
    // leaves the remaining bytes to be compared exactly.
    for (int at : {kViewKindAt, kViewKindAt + 1, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1393,
                   1410, 1411, 1412, 1413})
        expected.bytes[at] = reopened->settings->bytes[at];
    // One run over both counters and whatever lies between them; it needs the element counter to
    // come before the point counter.
    for (int at = kElementCounterAt; at < kPointCounterAt + 4; ++at)
        expected.bytes[at] = reopened->settings->bytes[at];
    EXPECT_EQ(FirstDifference(expected.bytes, reopened->settings->bytes, kEstimateSettingsSize), -1);
    FreeEstimateDocument(reopened);
}

// Every name of the elements in tree order, "-" for none.
void CollectNames(const DesignElement* e, std::vector<std::string>* names)
{
    for (; e; e = e->next) {
        // Two entries for each element, named or not, keep the lists aligned, so a name that moved
        // to another element or to the other field shows as a difference.
        names->push_back(e->nameText ? e->nameText : "-");
        names->push_back(e->nameText2 ? e->nameText2 : "-");
        CollectNames(e->firstChild, names);
    }
}

std::vector<std::string> DocumentNames(const EstimateDocument* d)
{
    std::vector<std::string> names;
    for (const EstimateFloor* f = d->firstFloor; f; f = f->next)
        CollectNames(f->firstElement, &names);
    return names;
}

// Names given in the program (a rename, a name too long to share a chunk, an
// empty one) survive a save and a reopen.
TEST_F(EstimateFileTest, EditedNamesSurviveSaveAndReopen)
{
    ASSERT_TRUE(Read(EstimatorSampleDesign(3, std::end(kAcceptedExchangeVersions)[-1])));
    std::vector<DesignElement*> elements;
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next)
        for (DesignElement* e = f->firstElement; e; e = e->next)
            elements.push_back(e);
    // The edits below use the first four elements that stand directly on a floor; children are not
    // among them.
    ASSERT_GE(elements.size(), 4u);
    const std::string longName(70000, 'L');
    ASSERT_TRUE(SetElementName(&elements[0]->nameText, "Renamed Porch"));
    ASSERT_TRUE(SetElementName(&elements[1]->nameText, longName.c_str()));
    ASSERT_TRUE(SetElementName(&elements[1]->nameText2, std::string(900, 'm').c_str()));
    ASSERT_TRUE(SetElementName(&elements[2]->nameText, ""));
    ASSERT_TRUE(SetElementName(&elements[3]->nameText2, nullptr));
    std::vector<std::string> expected = DocumentNames(document);
    for (std::string& name : expected)
        if (name.empty())
            name = "-";  // an empty name reads back as none

    TempDir dir;
    const std::string path = dir.file("names.QEF");
    ASSERT_TRUE(WriteEstimateFile(path.c_str()));
    bool noFloor = false;
    EstimateDocument* reopened = NewEstimateDocument(&noFloor);
    CurrentEstimate = reopened;
    ASSERT_TRUE(ReadEstimateFile(path.c_str()));
    EXPECT_EQ(DocumentNames(reopened), expected);
    // Looks at the record itself, as a check that does not depend on how DocumentNames gathers its
    // list.
    EXPECT_STREQ(reopened->firstFloor->firstElement->nameText, "Renamed Porch");
    CurrentEstimate = document;
    FreeEstimateDocument(reopened);
}

// Every row of the estimate as "schedule | name | quantity | item".
std::vector<std::string> EstimateRows()
{
    std::vector<std::string> rows;
    for (const Schedule* s = ScheduleList; s; s = s->next)
        for (const EstimateRow* r = s->firstRow; r; r = r->next)
            rows.push_back(std::to_string(s->code) + " | " + r->name + " | " + std::to_string(r->quantity) +
                           " | " + std::to_string(r->itemCode));
    return rows;
}

// The rows priced by the house's cost list.
double PricedTotal()
{
    std::map<std::string, double> prices;
    // Prices go by name alone, so a name listed in two blocks ends up with the later price.
    for (const CostListBlock& block : HouseCostList())
        for (const CostListItem& item : block.items)
            prices[item.name] = item.price;
    double total = 0.0;
    // Rows without a listed price are left out. A row of quantity 4 at a price of 2.5 adds 10.
    // Asking for the count first keeps the lookup from adding missing names at 0.
    for (const Schedule* s = ScheduleList; s; s = s->next)
        for (const EstimateRow* r = s->firstRow; r; r = r->next)
            if (prices.count(r->name))
                total += prices[r->name] * r->quantity;
    return total;
}

// The host's house estimated, saved as a document, opened again and
// estimated once more: the same rows and the same priced total.
TEST_F(EstimateFileTest, TheHouseSavedAndReopenedIsTheSameEstimate)
{
    ASSERT_TRUE(Read(EstimatorHouseDesign(1, 14100)));
    BuildScheduleList();
    BuildEstimate();
    // Rows and total are kept as plain values, because the second estimate is built in the same
    // global ScheduleList.
    const std::vector<std::string> rows = EstimateRows();
    const double total = PricedTotal();
    // If no name matched the price list, both totals would be 0 and the comparison at the end
    // would prove nothing.
    ASSERT_GT(total, 0.0);
    const std::string saved = Written();

    bool noFloor = false;
    EstimateDocument* reopened = NewEstimateDocument(&noFloor);
    CurrentEstimate = reopened;
    ASSERT_TRUE(ReadDoc(saved));
    BuildScheduleList();
    BuildEstimate();
    EXPECT_EQ(EstimateRows(), rows);
    EXPECT_DOUBLE_EQ(PricedTotal(), total);
    FreeSchedules();
    CurrentEstimate = document;
    FreeEstimateDocument(reopened);
}

TEST_F(EstimateFileTest, SaveReplacesTheFileOrFailsWithTheBox)
{
    TempDir dir;
    const std::string path = dir.file("estimate.QEF");
    // The old file is filler of 100000 characters. Any of it left behind the new content would
    // break the comparison below.
    ASSERT_TRUE(WriteWholeFile(path, std::string(100000, 'x')));
    const std::string expected = Written();
    ASSERT_TRUE(WriteEstimateFile(path.c_str()));
    EXPECT_FALSE(SaveFailed);
    EXPECT_EQ(ReadWholeFile(path), expected);
    EXPECT_EQ(ReadWholeFile(path + ".tmp"), "");
    EXPECT_TRUE(ReadEstimateFile(path.c_str()));

    // The folder does not exist, so the file cannot be created. That one box is expected below
    // also shows that the successful save before it raised none.
    const std::string missing = dir.file("no such folder") + "/estimate.QEF";
    EXPECT_FALSE(WriteEstimateFile(missing.c_str()));
    EXPECT_TRUE(SaveFailed);
    ASSERT_EQ(NotedBoxes().size(), 1u);
    EXPECT_EQ(NotedBoxes()[0].caption, "File Save Error");
    EXPECT_FALSE(ReadEstimateFile(missing.c_str()));
}

// Walls of three points over the three floors, each given a long name: the
// block after End alone comes to megabytes, more than the save lays out at
// once before it passes its bytes on to the file.
class LargeSaveTest : public EstimateFileTest {
protected:
    void SetUp() override
    {
        EstimateFileTest::SetUp();
        Doc d{"", kEstimateFileVersion};
        PutHeader(d, SettingsImage(kEstimateSettingsSize));
        const char* floors[] = {"First Floor", "Second Floor", "Third Floor"};
        for (int f = 0; f < 3; ++f) {
            PutFloor(d, floors[f], 1, f == 0 ? 1 : 0, 96.0f * f);
            for (int i = 0; i < 1000; ++i) {
                d.u16(200);
                // The second value runs from 5 to 11 and starts over, so neighbouring walls differ
                // and a wall lost or read twice would show in the comparison.
                PutFields(d, {12, static_cast<uint32_t>(5 + i % 7)});
                PutPoints(d, {{0, 0}, {12.0f * i, 0}, {12.0f * i, 24}});
                d.u32(0);
            }
        }
        d.u16(400);
        ASSERT_TRUE(ReadDoc(d.s));
        int named = 0;
        for (const EstimateFloor* f = document->firstFloor; f; f = f->next)
            for (DesignElement* e = f->firstElement; e; e = e->next, ++named) {
                // The number makes each name unique. At a little over 1200 characters each, the
                // 3000 names come to about 3.6 million bytes, and the records bring the file past
                // the 4194304 that the test below asks for.
                const std::string name = "Wall " + std::to_string(named) + " " + std::string(1200, 'w');
                ASSERT_TRUE(SetElementName(&e->nameText, name.c_str()));
            }
        ASSERT_EQ(named, 3000);
    }
};

TEST_F(LargeSaveTest, TheFileHoldsTheWholeDocumentAndReadsBack)
{
    // The same document written to memory serves as the measure for the file, so a piece lost or
    // doubled while the bytes are passed on shows up.
    const std::string expected = Written();
    ASSERT_GT(expected.size(), 4u << 20);
    TempDir dir;
    const std::string path = dir.file("large.QEF");
    ASSERT_TRUE(WriteEstimateFile(path.c_str()));
    EXPECT_EQ(ReadWholeFile(path), expected);

    bool noFloor = false;
    EstimateDocument* reopened = NewEstimateDocument(&noFloor);
    CurrentEstimate = reopened;
    ASSERT_TRUE(ReadEstimateFile(path.c_str()));
    EXPECT_EQ(DocumentNames(reopened), DocumentNames(document));
    // Floors are paired by their order here, and the check on g stops the test if the reopened
    // document runs out of them first.
    for (const EstimateFloor *f = document->firstFloor, *g = reopened->firstFloor; f; f = f->next, g = g->next) {
        ASSERT_NE(g, nullptr);
        ExpectSameElements(f->firstElement, g->firstElement);
    }
    CurrentEstimate = document;
    FreeEstimateDocument(reopened);
}

#ifdef _WIN32
// A disk that fills partway through the save, early or at its very end,
// leaves the old file byte for byte and nothing beside it, and tells the
// user; room for exactly the file is enough. (The full disk is the Windows
// file access's seam.)
TEST_F(LargeSaveTest, ADiskFullPartwayKeepsTheOldFile)
{
    const size_t size = Written().size();
    const struct {
        const char* what;
        // The number of bytes the folder can still take during the save. The cases are worked out
        // from the real size, so they stay at the edge when the format grows.
        size_t room;
        bool saved;
    } cases[] = {
        {"after the first megabyte", (1u << 20) + 100, false},
        {"halfway", size / 2, false},
        {"one byte short", size - 1, false},
        {"exactly the file", size, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("large.QEF");
        const std::string old(300000, 'o');
        ASSERT_TRUE(WriteWholeFile(path, old));
        NotedBoxes().clear();
        // The limit is set after the old file has been written and lifted right after the save, so
        // it touches neither the preparation nor the next case.
        LimitFileRoomForTests(dir.path().c_str(), static_cast<int64_t>(c.room));
        const bool saved = WriteEstimateFile(path.c_str());
        LimitFileRoomForTests(nullptr, -1);
        EXPECT_EQ(saved, c.saved);
        // The flag has to follow each save: the last case succeeds right after three failures and
        // must find it cleared.
        EXPECT_EQ(SaveFailed, !c.saved);
        // Lists the whole folder, so a leftover under any name would be noticed.
        EXPECT_EQ(NamesInFolder(dir.path()), std::set<std::string>{"large.QEF"});
        if (c.saved) {
            EXPECT_TRUE(NotedBoxes().empty());
            EXPECT_EQ(ReadWholeFile(path).size(), size);
        } else {
            EXPECT_EQ(ReadWholeFile(path), old);
            ASSERT_EQ(NotedBoxes().size(), 1u);
            EXPECT_EQ(NotedBoxes()[0].caption, "File Save Error");
        }
    }
}

#endif

}  // namespace
