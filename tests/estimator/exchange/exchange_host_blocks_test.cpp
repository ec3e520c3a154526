/*
 * Feeds hand-built exchange files to the reader and checks the lists between the settings and the
 * floors: option snapshots, palette groups and, in 14200 files, a grid. List bytes are wrapped in
 * a header, settings and floors, the whole is read, and the tests then look at the fixture's
 * document or resolve palette ids. The order of the appends is the file layout, so one append
 * moved or resized shifts whatever is read after it.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/exchange/exchange_host_blocks.h"
#include "estimator/records/catalogues.h"
#include "support/estimator_exchange.h"

#include <cstring>

namespace {

// Copies the bit pattern instead of converting the value: 270.0f gives 0x43870000, where a cast
// would give 270. An unsigned field can then be compared with the float whose bits it holds.
uint32_t Bits(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class HostBlocksTest : public EstimateTest {
protected:
    // A file of the version with the given bytes between the settings and
    // the host blocks (14200) or the floors.
    bool ReadWith(int32_t version, const ExchangeBytes& lists)
    {
        ExchangeBytes b;
        AppendEstimatorHeader(b, 5, version);
        AppendEstimatorSettings(b, version);
        b.append(lists);
        ExchangeBytes newer;
        AppendEmptyNewerBlocks(newer, version);
        // The first eight bytes are the zero counts of snapshots and palette groups, which the
        // caller's lists replace. If a version's blocks were shorter than that, substr would
        // throw, so use this helper only for versions that have both lists.
        b.raw(newer.bytes().substr(8));
        AppendLayer(b, "First Floor", 1, 1, 96);
        AppendLayer(b, "Second Floor", 1, 0, 96);
        AppendLayer(b, "Third Floor", 1, 0, 96);
        b.i16(500);
        return Read(b.bytes());
    }

    // One snapshot of the version: values 1, 2, 3 ... in file order.
    static void AppendSnapshot(ExchangeBytes& b, int32_t version, const std::string& name)
    {
        b.text(name);
        b.i16(1).u8(2);
        for (int i = 0; i < 10; ++i)
            b.i32(10 + i);
        b.i16(20).i32(21).u8(22).i32(23).u8(24);
        b.i16(30).u8(31).i16(32).u8(33).i16(34);  // K, I, J, L, M
        b.i32(40).u8(41).i32(42).i32(43).i16(44).i32(45).i32(46).u8(47);
        // The first tail is 21 bytes, the second 18. These conditions must agree with the Case
        // flags of the snapshot test: 10000 writes neither tail, 12000 the first, 14200 both.
        if (version >= 12000)
            b.i32(50).i32(51).i32(52).u8(53).i32(54).i32(55);
        if (version >= 14000)
            b.i32(60).i32(61).i32(62).i32(63).u8(64).u8(65);
    }
};

TEST_F(HostBlocksTest, SnapshotsOfEachVersionTakeTheirTailsFromFileOrSettings)
{
    struct Case {
        int32_t version;
        bool tFromFile;
        bool wFromFile;
    };
    for (const Case c : {Case{10000, false, false}, Case{12000, true, false}, Case{14200, true, true}}) {
        // Marks the old settings. The read replaces them, and a missing tail must be filled from
        // the new ones, so 7001 or 7002 must not turn up in a snapshot.
        SetSettingsLong(document->settings, 3676, 7001);
        SetSettingsLong(document->settings, 3698, 7002);
        ExchangeBytes lists;
        lists.i32(2);
        AppendSnapshot(lists, c.version, "First");
        // A name keeps 127 of these 200 characters. The other 73 must still be consumed, or the
        // snapshot's values would be read from inside the name.
        AppendSnapshot(lists, c.version, std::string(200, 'n'));
        lists.i32(0);
        ASSERT_TRUE(ReadWith(c.version, lists)) << c.version;
        const OptionSnapshot* p = document->optionSnapshots;
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->next, nullptr);
        EXPECT_EQ(p->next->prev, p);
        EXPECT_EQ(p->next->next, nullptr);
        EXPECT_STREQ(p->name, "First");
        EXPECT_EQ(std::strlen(p->next->name), 127u);
        EXPECT_EQ(p->a, 1);
        EXPECT_EQ(p->c[9], 19u);
        EXPECT_EQ(p->h, 24);
        // Row five runs K, I, J, L, M.
        EXPECT_EQ(p->k, 30);
        EXPECT_EQ(p->i, 31);
        EXPECT_EQ(p->j, 32);
        EXPECT_EQ(p->m, 34);
        EXPECT_EQ(p->s, 47);
        if (c.tFromFile) {
            EXPECT_EQ(p->t[0], 50u);
            EXPECT_EQ(p->v[1], 55u);
        } else {
            // The file's settings record replaced the block: its values count.
            EXPECT_EQ(p->t[0], static_cast<uint32_t>(SettingsLong(document->settings, 3676)));
            EXPECT_EQ(p->u, 0);
            EXPECT_EQ(p->v[0], Bits(270.0f));
            EXPECT_EQ(p->v[1], Bits(2400.0f));
        }
        if (c.wFromFile) {
            EXPECT_EQ(p->w[3], 63u);
            EXPECT_EQ(p->x[1], 65);
        } else {
            EXPECT_EQ(p->w[0], static_cast<uint32_t>(SettingsLong(document->settings, 3698)));
        }
    }
}

// The two empty lists act differently: a snapshot count of zero leaves the snapshots of the last
// read alone, while a group count of zero leaves no palettes, and palette ids then resolve to 0.
TEST_F(HostBlocksTest, AnEmptySnapshotListKeepsTheDocumentsAndNoGroupsClearThePalettes)
{
    ExchangeBytes lists;
    lists.i32(1);
    AppendSnapshot(lists, 10000, "Kept");
    lists.i32(0);
    ASSERT_TRUE(ReadWith(10000, lists));
    ExchangeBytes empty;
    empty.i32(0).i32(0);
    ASSERT_TRUE(ReadWith(10000, empty));
    ASSERT_NE(document->optionSnapshots, nullptr);
    EXPECT_STREQ(document->optionSnapshots->name, "Kept");
    EXPECT_EQ(document->palettes, nullptr);
    EXPECT_EQ(ResolvePaletteMaterial(-1001), 0);
}

// A group is built as tag 622, active flag, name, slots and entry count, then each entry behind a
// 620, with 621 after the last entry. Tag 623 follows the last group.
TEST_F(HostBlocksTest, PaletteEntriesFillByPositionAndResolve)
{
    ExchangeBytes lists;
    lists.i32(0);                      // no snapshots
    lists.i32(2).i32(622);             // two groups
    lists.u8(0).text("Inactive");
    lists.i32(0);                      // no slots
    lists.i32(1).i32(620);
    lists.i32(1).i16(5).i16(1).i16(2).i16(3).i32(4444).i16(50).i16(60).i16(7).i16(8).i16(9);
    lists.text("").text("");
    lists.i32(621);
    lists.i32(622);
    lists.u8(1).text("Exterior");
    lists.i32(16);                     // a sixteenth slot is read and dropped
    // Slot 2 has an empty text to show that its default name stays. The sixteenth slot must be
    // consumed even though it is dropped, or the entry count would be read from its bytes.
    for (int i = 0; i < 16; ++i)
        lists.u8(static_cast<uint8_t>(i)).text(i == 1 ? "" : "Slot" + std::to_string(i + 1));
    lists.i32(4).i32(620);
    // The dropped long says 90: position fills entry 1 all the same.
    lists.i32(90).i16(5).i16(1).i16(2).i16(3).i32(1234).i16(50).i16(60).i16(7).i16(8).i16(9);
    lists.text("").text("second");
    lists.i32(620);
    lists.i32(2).i16(9).i16(0).i16(0).i16(0).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    lists.text("brick.jpg").text("");
    // Has no record behind it but still uses up one of the four positions, so the next 620 fills
    // entry 4, not entry 3.
    lists.i32(999);                    // not an entry: entry 3 is passed over
    lists.i32(620);
    lists.i32(4).i16(9).i16(0).i16(0).i16(0).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    lists.text("").text("");
    lists.i32(621);
    lists.i32(623);
    ASSERT_TRUE(ReadWith(10000, lists));

    const PaletteGroup* first = document->palettes;
    ASSERT_NE(first, nullptr);
    const PaletteGroup* g = first->next;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->next, nullptr);
    EXPECT_STREQ(g->groupName, "Exterior");
    EXPECT_STREQ(g->slotNames[0], "Slot1");
    EXPECT_STREQ(g->slotNames[1], "Group 2");  // an empty text leaves the name
    EXPECT_STREQ(g->slotNames[14], "Slot15");
    EXPECT_EQ(g->slotFlags[14], 14);
    const PaletteEntry* e = g->firstEntry;
    EXPECT_EQ(e->number, 1u);
    EXPECT_EQ(e->entryKind, 5);
    EXPECT_EQ(e->materialId, 1234u);
    EXPECT_EQ(e->color2[2], 3);
    EXPECT_EQ(e->paintRef[1], 60);
    EXPECT_EQ(e->color1[0], 7);
    EXPECT_EQ(e->textureName, nullptr);
    EXPECT_STREQ(e->text2, "second");
    const PaletteEntry* third = e->next->next;
    EXPECT_EQ(third->entryKind, 0);
    EXPECT_EQ(third->paintRef[0], 100);
    EXPECT_EQ(third->color1[2], 255);
    EXPECT_EQ(third->next->entryKind, 9);
    EXPECT_EQ(third->next->next->entryKind, 0);  // entry 5 onwards as made

    // The active group resolves, whichever comes first in the list.
    EXPECT_EQ(ResolvePaletteMaterial(-1001), 1234);
    // The entry number is -1000 minus the id, so -1002 asks for entry 2. Its kind 9 and its
    // texture name give a custom texture id, and the name is found whatever its case.
    const int32_t brick = ResolvePaletteMaterial(-1002);
    EXPECT_GE(brick, kFirstCustomTextureId);
    EXPECT_EQ(brick, FindTextureId("BRICK.JPG"));
    EXPECT_EQ(ResolvePaletteMaterial(-1003), 0);
    EXPECT_EQ(ResolvePaletteMaterial(-1004), 0);  // kind 9 without a name
    EXPECT_EQ(ResolvePaletteMaterial(-1150), 0);
    // Palette ids run from -1001 to -1999. The numbers just outside come back unchanged, while an
    // id inside with nothing to give, such as -1150, becomes 0.
    EXPECT_EQ(ResolvePaletteMaterial(-1000), -1000);
    EXPECT_EQ(ResolvePaletteMaterial(-2000), -2000);
    EXPECT_FALSE(IsPaletteMaterialId(-1000));
    EXPECT_TRUE(IsPaletteMaterialId(-1999));
}

TEST_F(HostBlocksTest, ListsCutOrHugeFailTheReadAndKeepTheDocumentsPalettes)
{
    PaletteGroup* before = document->palettes;
    const char* cases[] = {"cut group", "huge slots", "huge grid"};
    for (const char* what : cases) {
        ExchangeBytes lists;
        lists.i32(0);
        const std::string w = what;
        if (w == "cut group") {
            // Three groups are announced but the bytes stop after the first flag. No floors
            // follow, since their bytes would be taken for the rest of the group.
            lists.i32(3).i32(622).u8(1);
            ExchangeBytes b;
            AppendEstimatorHeader(b, 5, 10000);
            AppendEstimatorSettings(b, 10000);
            b.append(lists);
            EXPECT_FALSE(Read(b.bytes())) << what;
        } else if (w == "huge slots") {
            lists.i32(1).i32(622).u8(1).text("G").i32(0x7FFFFFFF);
            EXPECT_FALSE(ReadWith(10000, lists)) << what;
        } else {
            ExchangeBytes b;
            AppendEstimatorHeader(b, 5, 14200);
            AppendEstimatorSettings(b, 14200);
            b.i32(0).i32(0).zeros(234);
            b.i32(1).i32(2).i32(3).i16(4).i32(5).i32(6).i32(7).i32(8);
            // 0x7FFFFFFF times itself wraps to 1 in 32 bits, so a size check on the wrapped
            // product would accept this grid.
            b.i32(0x7FFFFFFF).i32(0x7FFFFFFF);
            AppendLayer(b, "First Floor", 1, 1, 96);
            EXPECT_FALSE(Read(b.bytes())) << what;
        }
        EXPECT_EQ(document->palettes, before) << what;
    }
}

TEST_F(HostBlocksTest, AGridWithNoColumnsOrRowsHasNoValues)
{
    // Both 0 by 0 and 3 by 0 hold no values, so the first floor follows the two counts directly.
    for (int32_t columns : {0, 3}) {
        ExchangeBytes b;
        AppendEstimatorHeader(b, 5, 14200);
        AppendEstimatorSettings(b, 14200);
        b.i32(0).i32(0).zeros(234);
        b.i32(1).i32(2).i32(3).i16(4).i32(5).i32(6).i32(7).i32(8);
        b.i32(columns).i32(0);
        AppendLayer(b, "First Floor", 1, 1, 96);
        AppendLayer(b, "Second Floor", 1, 0, 96);
        AppendLayer(b, "Third Floor", 1, 0, 96);
        b.i16(500);
        EXPECT_TRUE(Read(b.bytes())) << columns;
    }
}

} // namespace
