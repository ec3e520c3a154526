/*
 * Writes exchange records as bytes for chosen file versions, reads them back and checks the
 * elements that result. A test describes an element in an EstimatorElement, AppendElementStart
 * writes its common part, and the test appends by hand whatever the kind and version call for.
 * ReadOne feeds the bytes, reads one element and notes how many bytes remain. A remainder of zero
 * shows that the reader took exactly the record, so the appended fields must keep the order and
 * width the reader expects.
 */
#include "estimator/estimate_fixture.h"

#include "base/object_kinds.h"
#include "estimator/exchange/exchange_elements.h"
#include "estimator/records/element_blocks.h"
#include "support/element_words.h"
#include "support/estimator_exchange.h"

namespace {

class ExchangeElementTest : public EstimateTest {
protected:
    // Reads one record (body, points, kind data) from bytes of the version;
    // the element is owned by the test's first floor.
    DesignElement* ReadOne(const ExchangeBytes& b, int32_t version)
    {
        Feed(b.bytes(), version);
        DesignElement* e = ReadExchangeElement(document->firstFloor, true);
        // Taken before EndFeed resets the stream, since the tests check it after the feed is gone.
        left = Left();
        EndFeed();
        return e;
    }
    uint32_t left = 0;
};

EstimatorPoint WallPoint(int32_t a, int32_t b)
{
    EstimatorPoint p;
    p.wallId = a;
    p.auxLong = b;
    return p;
}

TEST_F(ExchangeElementTest, WallPointsCarryTheirVersionsTail)
{
    // These versions fall on both sides of the limits checked below, 8000, 14000 and 14100.
    for (int32_t version : {5000, 7500, 8000, 12000, 14000, 14100}) {
        SCOPED_TRACE(version);
        EstimatorElement wall;
        wall.kind = 12;
        wall.points = {WallPoint(65, 66)};
        wall.points[0].framingValue = 88;
        ExchangeBytes b;
        AppendElementStart(b, version, wall);
        b.i32(0);  // no entries
        DesignElement* e = ReadOne(b, version);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(left, 0u);
        ElementPoint* p = e->firstPoint;
        // From 14000 the two numbers stay on the point itself. Older records turn them into wall
        // side blocks: 65 becomes side A's markerA, and 66 becomes side A's markerB from 8000 on
        // but side B's markerA before that.
        if (version >= 14000) {
            EXPECT_EQ(p->wallId, 65u);
            EXPECT_EQ(p->auxLong, 66u);
            EXPECT_EQ(p->wallSideA, nullptr);
        } else {
            ASSERT_NE(p->wallSideA, nullptr);
            ASSERT_NE(p->wallSideB, nullptr);
            EXPECT_EQ(p->wallSideA->markerA, 65);
            EXPECT_EQ(version >= 8000 ? p->wallSideA->markerB : p->wallSideB->markerA, 66);
        }
        EXPECT_EQ(p->framingValue, version >= 14100 ? 88u : 0u);
    }
}

TEST_F(ExchangeElementTest, WallSideBlockCarriesItsElement)
{
    EstimatorElement trim;
    trim.kind = 61;
    trim.serial = 5;
    ExchangeBytes b;
    Feed("", 9000);
    EndFeed();
    AppendWallSide(b, 9000, 65536, &trim, 3, nullptr);
    Feed(b.bytes(), 9000);
    WallSideBlock block = {};
    ReadWallSideBlock(&block);
    EXPECT_FALSE(ExchangeReadFailed);
    EXPECT_EQ(Left(), 0u);
    EndFeed();
    ASSERT_NE(block.elementA, nullptr);
    EXPECT_EQ(block.elementA->kind, 61);
    EXPECT_EQ(block.elementA->floor, nullptr);
    EXPECT_EQ(block.markerB, 3);
    EXPECT_EQ(block.materials[4], 104u);
    // The element was read without a floor to own it, so the test has to free it.
    FreeDesignElement(block.elementA);
}

TEST_F(ExchangeElementTest, BodyFieldsOfEachVersion)
{
    for (int32_t version : kAcceptedExchangeVersions) {
        SCOPED_TRACE(version);
        EstimatorElement lib;
        lib.kind = 1000;
        lib.libraryValue = 4242;
        lib.extFlag = 1;
        lib.extValues[0] = 71;
        lib.extValues[2] = 73;
        lib.keptFraming[0] = 1;
        lib.keptFraming[1] = 2;
        lib.flags = 3;
        lib.penWidth = 6.5f;
        for (int i = 0; i < 8; ++i)
            lib.framing[i] = 4.0f + i;
        lib.selectable = 0;
        lib.pointCountOnFile = 99;  // the list decides
        lib.points = {EstimatorPoint{}};
        ExchangeBytes b;
        AppendElementStart(b, version, lib);
        DesignElement* e = ReadOne(b, version);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(left, 0u);
        EXPECT_EQ(e->pointCount, 1u);
        // A field that the version lacks keeps its default: 1 for selectable, null for the texts
        // and 0 for the numbers. A version 8000 record, for example, gives the first name but
        // still comes back selectable, although 0 was asked for.
        EXPECT_EQ(e->selectable, version >= 9000 ? 0 : 1);
        // EXPECT_STREQ treats two null pointers as equal and a null and an empty string as
        // different, so nullptr here demands that no text was set.
        EXPECT_STREQ(e->nameText, version >= 8000 ? "element" : nullptr);
        EXPECT_STREQ(e->nameText2, version >= 14000 ? "second" : nullptr);
        EXPECT_EQ(e->libraryValue, version >= 9000 ? 4242u : 0u);
        EXPECT_EQ(e->extValues[0], version >= 12000 ? 71u : 0u);
        EXPECT_EQ(e->extValues[2], version >= 14000 ? 73u : 0u);
        EXPECT_EQ(e->framingValues[1], version >= 14000 ? 2u : 0u);
        // framingValues n is [n - 1]: the flags word third, the floats after it.
        EXPECT_EQ(e->framingValues[2], version >= 14100 ? 3u : 0u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(FramingFloatAt(e, i), version >= 14100 ? 4.0f + i : 0.0f) << i;
        // The last three checks do not depend on the version: pen width, texture scales and brush
        // must come through in each accepted one.
        EXPECT_EQ(e->penWidth, 6.5f);
        EXPECT_EQ(e->textureScales[4], 52);
        EXPECT_EQ(e->brush.green, 20);
    }
}

TEST_F(ExchangeElementTest, WallHeightAndSpacingFixUps)
{
    struct Case {
        float height, spacing, heightAfter, spacingAfter;
    };
    // The values sit close to the limits. Heights of 0.3 and -2 are replaced by 96 while 0.6
    // stays, and spacings of 4 and 5.9 are replaced by 16 while 6 stays. The two fields are
    // corrected independently of what the file's other values are.
    const Case cases[] = {{0.3f, 4, 96, 16}, {0.6f, 6, 0.6f, 6}, {-2, 5.9f, 96, 16}, {120, 24, 120, 24}};
    for (const Case& c : cases) {
        EstimatorElement wall;
        wall.kind = 12;
        wall.height = c.height;
        wall.spacing = c.spacing;
        ExchangeBytes b;
        AppendElementStart(b, 14000, wall);
        b.i32(0);
        DesignElement* e = ReadOne(b, 14000);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->height, c.heightAfter) << c.height;
        EXPECT_FLOAT_EQ(e->spacing, c.spacingAfter) << c.spacing;
    }
}

TEST_F(ExchangeElementTest, OldOpeningBlockGivesDoorsAndWindowsTheirTrims)
{
    EstimatorElement wall;
    wall.kind = 12;
    // Two points let the block's indexes be told apart: 1 picks the second point, and 9 has no
    // point to pick and falls back to the first.
    wall.points = {WallPoint(0, 0), WallPoint(0, 0)};
    EstimatorElement door;
    door.kind = 16;
    door.material = 777;
    door.primaryScales[0] = 33;
    door.points = {EstimatorPoint{}};
    ExchangeBytes b;
    AppendElementStart(b, 5000, wall);
    // One entry follows, and the code 301 announces the child element whose record comes next.
    b.i32(1).i16(301);
    AppendElementStart(b, 5000, door);
    AppendOldOpeningBlock(b, 5, 601, 1, 9);
    DesignElement* e = ReadOne(b, 5000);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(left, 0u);
    ASSERT_NE(e->firstChild, nullptr);
    auto* block = static_cast<struct OpeningBlock*>(e->firstChild->attachment);
    EXPECT_EQ(block->styleB, 601);
    EXPECT_EQ(block->values[4], 14);
    EXPECT_EQ(block->value5, 20);
    EXPECT_EQ(block->words[0], 21);
    EXPECT_EQ(block->value6, 24);
    EXPECT_EQ(block->pointB, e->firstPoint);  // index 9 is past the end
    EXPECT_EQ(block->pointA, e->firstPoint->next);
    // The trim slots take their look from the door itself, so its material 777 and first scale 33
    // must turn up in each slot.
    for (const TrimSlot& slot : block->trim) {
        EXPECT_EQ(slot.material, 777u);
        EXPECT_EQ(slot.scales[0], 33);
        EXPECT_EQ(slot.color.red, 10);
    }
}

TEST_F(ExchangeElementTest, OpeningListsAndNestedListsByVersion)
{
    for (int32_t version : {12000, 14000}) {
        SCOPED_TRACE(version);
        EstimatorElement wall;
        wall.kind = 12;
        EstimatorElement window;
        window.kind = 17;
        EstimatorElement member;
        ExchangeBytes b;
        AppendElementStart(b, version, wall);
        b.i32(1).i16(301);
        AppendElementStart(b, version, window);
        // style B 196: at 14000 a list up to 213 and two nested lists follow
        b.i16(1).i16(196).i32(0).i32(0);
        for (int i = 0; i < 8; ++i)
            b.i32(i);
        b.u8(0).i32(0).i16(0).i16(0).i16(0).i32(0);
        if (version >= 14000) {
            b.i16(0);
            // Code 300 goes before each member and 213 ends the list. The member's kind decides
            // where it lands: 61 in listA, 128 in listC, 15 in listD and 99 in listB.
            for (int16_t kind : {61, 128, 15, 99}) {
                b.i16(300);
                member.kind = kind;
                AppendElementStart(b, version, member);
            }
            b.i16(213);
        }
        // Only the first slot has its leading byte set, and only it is followed by a member list,
        // which 211 ends. Writing a list for the second slot would shift everything after it.
        for (int slot = 0; slot < 2; ++slot) {
            b.u8(slot == 0 ? 1 : 0).i32(5).i16(1).i16(2).i16(3).i16(4).i16(5);
            if (slot == 0) {
                b.i16(0);
                for (int i = 0; i < 2; ++i) {
                    b.i16(300);
                    member.kind = static_cast<int16_t>(70 + i);
                    AppendElementStart(b, version, member);
                }
                b.i16(211);
            }
        }
        if (version >= 14000) {
            // Nested lists: framing shorts most significant byte first.
            b.raw(std::string("\0\0\x01\x2C", 4));  // 300
            // This member is read but not kept in firstExtraChild, where the check below finds
            // kind 80 alone. Its bytes must still be consumed for the next code to line up.
            member.kind = 1000;
            AppendElementStart(b, version, member);
            b.raw(std::string("\x01\x2C", 2));
            member.kind = 80;
            AppendElementStart(b, version, member);
            b.raw(std::string("\x01\x38", 2));  // 312
            // The length is spelled out because the bytes begin with zeros, which would otherwise
            // end the string at once. The last two give 1 * 256 + 44 = 300.
            b.raw(std::string("\0\0\x01\x2C", 4));
            member.kind = 81;
            AppendElementStart(b, version, member);
            b.raw(std::string("\x01\x3A", 2));  // 314
        }
        DesignElement* e = ReadOne(b, version);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(left, 0u);
        EXPECT_FALSE(ExchangeReadFailed);
        DesignElement* opening = e->firstChild;
        ASSERT_NE(opening, nullptr);
        auto* block = static_cast<struct OpeningBlock*>(opening->attachment);
        ASSERT_NE(block->trim[0].element, nullptr);
        EXPECT_EQ(block->trim[0].element->kind, 71);  // the last one read stays
        EXPECT_EQ(block->trim[1].element, nullptr);
        if (version >= 14000) {
            ASSERT_NE(block->listA, nullptr);
            EXPECT_EQ(block->listA->kind, 61);
            EXPECT_EQ(block->listA->parent, opening);
            EXPECT_EQ(block->listC->kind, 128);
            EXPECT_EQ(block->listD->kind, 15);
            // Unlike the listA element, this one has no parent link, so walking up from it does
            // not reach the opening.
            EXPECT_EQ(block->listD->parent, nullptr);
            EXPECT_EQ(block->listB->kind, 99);
            ASSERT_EQ(CountList(opening->firstExtraChild), 1);
            EXPECT_EQ(opening->firstExtraChild->kind, 80);
            ASSERT_EQ(CountList(opening->partChildren), 1);
            EXPECT_EQ(opening->partChildren->parent, opening);
        } else {
            EXPECT_EQ(block->listA, nullptr);
            EXPECT_EQ(opening->firstExtraChild, nullptr);
        }
    }
}

TEST_F(ExchangeElementTest, PlantsAndPicturesTakeTheNextOwnTextureId)
{
    struct Case {
        int16_t kind;
        int32_t subType;
        int32_t version;
        std::string text;
        bool ownTexture;
    };
    const Case cases[] = {
        {28, 153, 9000, "C:\\Plants\\oak.QTI", true},
        {28, 153, 5000, "", false},  // no text at all in 5000
        {28, 12, 9000, "", false},
        {130, 0, 9000, "C:\\pic.bmp", true},
        {130, 0, 9000, "", false},
    };
    for (const Case& c : cases) {
        // Kind and version share one number in the trace: kind 28 at version 9000 shows as
        // 2809000.
        SCOPED_TRACE(c.kind * 100000 + c.version);
        // Taken before the read because the counter is global and moves on with each texture given
        // out. The checks compare against this value, not a fixed id.
        const int32_t before = NextTextureId;
        EstimatorElement e;
        e.kind = c.kind;
        e.subType = c.subType;
        e.points = {EstimatorPoint{}, EstimatorPoint{}};
        ExchangeBytes b;
        AppendElementStart(b, c.version, e);
        // The text must be written exactly when the reader expects it: for pictures in each
        // version used here, for plants only of the user subkind and only after 5000. An empty
        // text is still written, and then no id is taken.
        if (c.kind == KindPicture || (c.version > 5000 && c.subType == kSubKindUserPlant))
            b.text(c.text);
        DesignElement* read = ReadOne(b, c.version);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(left, 0u);
        EXPECT_EQ(NextTextureId, before + (c.ownTexture ? 1 : 0));
        if (c.ownTexture) {
            // The element gets the value the counter had before the read, and its points share
            // that same id.
            EXPECT_EQ(read->material3, static_cast<uint32_t>(before));
            for (ElementPoint* p = read->firstPoint; p; p = p->next)
                EXPECT_EQ(p->material2, static_cast<uint32_t>(before));
        }
    }
}

TEST_F(ExchangeElementTest, TextElementsTakeTheirFontOrTheDefault)
{
    // The default is whatever the last exchange file read gave.
    std::memset(DefaultTextFont, 0, sizeof DefaultTextFont);
    // The height is the first four bytes of a font block. Giving the default -11 and the record
    // -33 shows which of the two fonts was used.
    const int32_t defaultHeight = -11;
    std::memcpy(DefaultTextFont, &defaultHeight, 4);
    for (int16_t kind : {144, 200}) {
        for (bool withText : {true, false}) {
            EstimatorElement e;
            e.kind = kind;
            ExchangeBytes b;
            AppendElementStart(b, 9000, e);
            b.text(withText ? "Kitchen" : "");
            // A text box has more data between its text and its font: a count, that many bytes and
            // a short.
            if (kind == KindTextBox)
                b.i32(3).raw("abc").i16(-1);
            ExchangeBytes font;
            // The block is 60 bytes long: 4 for the height, 24 zeros, and 7 + 25 = 32 for the face
            // name.
            font.i32(-33).zeros(24).raw("Georgia").zeros(25);
            b.append(font);
            DesignElement* read = ReadOne(b, 9000);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(left, 0u);
            EXPECT_EQ(read->kind, kind == KindTextBox ? 145 : 144);
            // With an empty text the element shows "(empty)" and takes the default font. The
            // record's own font is still read past, as the zero remainder above shows.
            EXPECT_STREQ(static_cast<const char*>(read->attachment), withText ? "Kitchen" : "(empty)");
            ASSERT_NE(read->fontBlock, nullptr);
            int32_t height = 0;
            std::memcpy(&height, read->fontBlock, 4);
            EXPECT_EQ(height, withText ? -33 : defaultHeight);
            if (kind == KindTextBox) {
                EXPECT_EQ(read->codeA, 2u);
            }
        }
    }
}

TEST_F(ExchangeElementTest, RoofPiecesWithTheirMemberLists)
{
    EstimatorElement roof;
    roof.kind = 14;
    EstimatorElement piece;
    piece.kind = 57;
    // The stored count of 7 disagrees with the two points on purpose. The element must end up with
    // 2.
    piece.pointCountOnFile = 7;
    piece.points = {EstimatorPoint{}, EstimatorPoint{}};
    EstimatorElement member;
    ExchangeBytes b;
    AppendElementStart(b, 9000, roof);
    // The count covers two entries, but only the first has the code 214 and a piece behind it.
    b.i32(2).i16(214);
    AppendElementStart(b, 9000, piece);
    b.i16(160).i16(806);
    for (int i = 0; i < 5; ++i)
        b.i32(i);
    b.u8(1).u8(2).i32(0).i32(0);
    b.i16(0);
    // Code 300 goes before each member and 216 ends the list. Kind 19 goes to lists[2] and kind
    // 165 to lists[5]. The last member's kind equals the code 300, so the two must be told apart
    // by position.
    for (int16_t kind : {19, 165, 300}) {
        b.i16(300);
        member.kind = kind;
        AppendElementStart(b, 9000, member);
    }
    b.i16(216);
    for (int i = 0; i < 2; ++i)
        b.i32(600 + i).i16(1).i16(2).i16(3).i16(4).i16(5);
    // The code alone uses up the second entry. It adds no child, which is why the roof ends with
    // one piece although the count said two.
    b.i16(7);  // an entry without a piece
    DesignElement* e = ReadOne(b, 9000);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(CountList(e->firstChild), 1);
    DesignElement* p = e->firstChild;
    EXPECT_EQ(p->pointCount, 2u);
    EXPECT_EQ(p->parent, e);
    // The attachment is an untyped pointer, so its type has to be confirmed before the cast.
    // ASSERT stops the test here if it is wrong.
    ASSERT_EQ(p->attachmentType, AttachmentRoofPiece);
    auto* block = static_cast<RoofPieceBlock*>(p->attachment);
    EXPECT_EQ(block->piece, p);
    EXPECT_EQ(block->lists[2]->kind, 19);
    EXPECT_EQ(block->lists[5]->kind, 165);
    EXPECT_EQ(block->lists[2]->parent, p);
    EXPECT_EQ(block->materials[1].material, 601u);
}

TEST_F(ExchangeElementTest, OutdoorKitchenSortsItsPartsIntoContainers)
{
    EstimatorElement kitchen;
    kitchen.kind = 211;
    EstimatorElement part;
    ExchangeBytes b;
    AppendElementStart(b, 14000, kitchen);
    b.i16(0);
    // runs of longs (positive) and shorts (negative) as the host lays them out
    const int runs[] = {1, -1, 1, 17, -1, 3, -3, -1, 4, 1, 4, 1, 1, 4, 1, 1, 5, -1, 3};
    // The sign picks the width and the size gives the count: 17 writes seventeen longs, -3 writes
    // three shorts. In all that is 47 longs and 7 shorts, 202 bytes. The values do not matter to
    // the checks, but one wrong width would misplace the materials that follow.
    for (int run : runs) {
        for (int i = 0; i < (run > 0 ? run : -run); ++i) {
            if (run > 0)
                b.i32(1);
            else
                b.i16(2);
        }
    }
    for (int i = 0; i < 8; ++i)
        b.i32(900 + i).i16(1).i16(2).i16(3).i16(4).i16(5);
    b.i16(0);
    // The subtype picks the container: the two parts of 4021 share the first, and 4022 goes to the
    // second. The part with 5 appears in none of the three containers checked, and the third stays
    // null because nothing was sorted into it.
    for (int32_t subType : {4021, 4022, 4021, 5}) {
        b.i16(300);
        part.subType = subType;
        AppendElementStart(b, 14000, part);
    }
    b.i16(222).i16(0);
    DesignElement* e = ReadOne(b, 14000);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(left, 0u);
    ASSERT_NE(e->kitchenBlock, nullptr);
    EXPECT_EQ(e->kitchenBlock->materials[7].material, 907u);
    ASSERT_NE(e->kitchenBlock->containers[0], nullptr);
    EXPECT_EQ(CountList(e->kitchenBlock->containers[0]->firstChild), 2);
    EXPECT_EQ(CountList(e->kitchenBlock->containers[1]->firstChild), 1);
    EXPECT_EQ(e->kitchenBlock->containers[2], nullptr);
    ASSERT_NE(e->linkedElement, nullptr);
    // None of the parts written above has subtype 213, so this element is not one of them.
    EXPECT_EQ(e->linkedElement->subType, 213u);
    EXPECT_EQ(e->linkedElement->selectable, 0);
}

TEST_F(ExchangeElementTest, LibraryObjectWithAttachedPointLists)
{
    EstimatorElement lib;
    lib.kind = 1000;
    lib.subType = 194;
    ExchangeBytes b;
    AppendElementStart(b, 9000, lib);
    b.i32(0).text("lists").i32(4).u8(1).u8(2);
    // The short 1 says an item follows, and 2 is its number of rows.
    b.i16(1).i32(2);
    // Each row takes 2 + 3 + 3 = 8 longs, so two rows need 16. The second row starts at 8, which
    // puts 9 in pairs[1][1] and 15 at the end of triplesB[1].
    for (int i = 0; i < 16; ++i)
        b.i32(i);
    b.i32(12).i16(1).i16(2).i16(3).i16(4).i16(5).i32(6).i32(7).i32(8).i32(9);
    // A count of 0 means no rows, so the material 13 comes straight after it. The closing 651 ends
    // the items.
    b.i16(1).i32(0).i32(13).i16(1).i16(2).i16(3).i16(4).i16(5).i32(6).i32(7).i32(8).i32(9);
    b.i16(651);
    DesignElement* e = ReadOne(b, 9000);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(e->attachmentType, AttachmentPointLists);
    auto* lists = static_cast<AttachedPointLists*>(e->attachment);
    EXPECT_STREQ(lists->text, "lists");
    ASSERT_NE(lists->firstItem, nullptr);
    EXPECT_EQ(lists->firstItem->count, 2);
    EXPECT_EQ(lists->firstItem->pairs[1][1], 9);
    EXPECT_EQ(lists->firstItem->triplesB[1][2], 15);
    ASSERT_NE(lists->firstItem->next, nullptr);
    EXPECT_EQ(lists->firstItem->next->material, 13u);
}

// Counts from the file are checked against the bytes left: a huge count
// fails the read at once instead of running on.
TEST_F(ExchangeElementTest, HugeCountsFailTheRead)
{
    for (int which = 0; which < 3; ++which) {
        EstimatorElement e;
        e.kind = which == 0 ? 12 : which == 1 ? 14 : 13;
        ExchangeBytes b;
        AppendElementStart(b, 9000, e);
        // Walls and roofs have their entry count right after the common part. This is the largest
        // positive 32-bit value, so a test for negative counts alone would let it through.
        if (which < 2)
            b.i32(0x7FFFFFFF);
        if (which == 2) {
            ExchangeBytes head;
            EstimatorElement bare = e;
            AppendElementStart(head, 9000, bare);
            std::string bytes = head.bytes();
            // Overwrites the last long of the common part. The lowest byte comes first, so the
            // four bytes read as 0x0FFFFFFF, or 268435455, far more than the bytes left could
            // hold.
            bytes.replace(bytes.size() - 4, 4, std::string("\xFF\xFF\xFF\x0F", 4));
            b = ExchangeBytes();
            b.raw(bytes);
        }
        Feed(b.bytes(), 9000);
        ReadExchangeElement(document->firstFloor, false);
        EXPECT_TRUE(ExchangeReadFailed) << which;
        EndFeed();
    }
}

} // namespace
