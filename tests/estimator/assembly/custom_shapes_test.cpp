/*
 * Tests how the face lists attached to a custom shape element are freed and copied, and which
 * elements and file names count as custom shapes. Shape builds a record with marker values and
 * SetElementAttachment hands it to an element; the tests then look for the markers and compare
 * pointers to tell a deep copy from a shared one. Kind 1000 with subtype 194 is the shape object,
 * and elements that differ in one of the two serve as near misses.
 */
#include "estimator/estimate_fixture.h"

#include "estimator/assembly/custom_shapes.h"
#include "estimator/records/element_blocks.h"

#include <cstdlib>
#include <cstring>

namespace {

class CustomShapeTest : public EstimateTest {
protected:
    void TearDown() override
    {
        for (DesignElement* e : made)
            FreeDesignElement(e);
        EstimateTest::TearDown();
    }
    DesignElement* Element(int16_t kind, uint32_t subType)
    {
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
        e->subType = subType;
        made.push_back(e);
        return e;
    }
    // A shape of the given faces (point counts), named when name is set.
    static AttachedPointLists* Shape(const char* name, std::vector<int32_t> counts)
    {
        // Blocks are zeroed, so a face of count 0 keeps null arrays and an unnamed shape a null
        // text. The helper keeps no pointer to the record: the element it is attached to takes it
        // over.
        auto* lists = static_cast<AttachedPointLists*>(std::calloc(1, sizeof(AttachedPointLists)));
        if (name)
            lists->text = strdup(name);
        lists->value = 77;
        AttachedPointItem* last = nullptr;
        for (int32_t n : counts) {
            auto* face = static_cast<AttachedPointItem*>(std::calloc(1, sizeof(AttachedPointItem)));
            face->count = n;
            if (n > 0) {
                face->triplesA = static_cast<int32_t(*)[3]>(std::calloc(n, sizeof *face->triplesA));
                face->pairs = static_cast<int32_t(*)[2]>(std::calloc(n, sizeof *face->pairs));
                face->triplesB = static_cast<int32_t(*)[3]>(std::calloc(n, sizeof *face->triplesB));
                // Marks the last number of the last row, so a copy that stops short loses it: with
                // 4 points this is triplesA[3][2].
                face->triplesA[n - 1][2] = 42;
                face->pairs[0][1] = 7;
            }
            face->material = 850;
            face->scales[1] = 3;
            face->words[2] = 9;
            face->longs[3] = -5;
            // Faces form a two-way list in the order of counts; the first hangs on firstItem, the
            // later ones on their predecessor's next.
            face->prev = last;
            (last ? last->next : lists->firstItem) = face;
            last = face;
        }
        return lists;
    }
    std::vector<DesignElement*> made;
};

TEST_F(CustomShapeTest, FreeTouchesOnlyShapeToolObjects)
{
    DesignElement* shape = Element(1000, 194);
    SetElementAttachment(shape, Shape(nullptr, {}), AttachmentPointLists);
    FreeAttachedPointLists(shape);
    EXPECT_EQ(shape->attachment, nullptr);
    // Right kind but wrong subtype here, right subtype but wrong kind below: both must match
    // before anything is freed.
    DesignElement* other = Element(1000, 136);
    SetElementAttachment(other, Shape("x", {3}), AttachmentPointLists);
    FreeAttachedPointLists(other);
    EXPECT_NE(other->attachment, nullptr);
    DesignElement* wrongKind = Element(15, 194);
    SetElementAttachment(wrongKind, Shape("y", {0, 2}), AttachmentPointLists);
    FreeAttachedPointLists(wrongKind);
    EXPECT_NE(wrongKind->attachment, nullptr);
    FreeAttachedPointLists(static_cast<DesignElement*>(nullptr));
    // The rest go with their elements (the leak checker sees them).
}

TEST_F(CustomShapeTest, CopyIsDeepAndReplacesTheTargetsShape)
{
    DesignElement* source = Element(1000, 194);
    SetElementAttachment(source, Shape("Arbor", {0, 4}), AttachmentPointLists);
    DesignElement* target = Element(1000, 194);
    SetElementAttachment(target, Shape("Old", {5}), AttachmentPointLists);
    CopyAttachedPointLists(source, target);
    const auto* copy = static_cast<const AttachedPointLists*>(target->attachment);
    const auto* from = static_cast<const AttachedPointLists*>(source->attachment);
    ASSERT_NE(copy, from);
    EXPECT_STREQ(copy->text, "Arbor");
    EXPECT_NE(copy->text, from->text);
    EXPECT_EQ(copy->value, 77);
    // A face without points still carries its material, scales, words and longs, so these must be
    // copied whether or not there are arrays.
    const AttachedPointItem* empty = copy->firstItem;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count, 0);
    EXPECT_EQ(empty->triplesA, nullptr);
    EXPECT_EQ(empty->material, 850u);
    EXPECT_EQ(empty->scales[1], 3);
    EXPECT_EQ(empty->words[2], 9);
    EXPECT_EQ(empty->longs[3], -5);
    const AttachedPointItem* full = empty->next;
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->prev, empty);
    EXPECT_NE(full->triplesA, from->firstItem->next->triplesA);
    EXPECT_EQ(full->triplesA[3][2], 42);
    EXPECT_EQ(full->pairs[0][1], 7);
    EXPECT_EQ(full->next, nullptr);
    // Onto itself: the copy is made before the old record goes.
    CopyAttachedPointLists(target, target);
    // Read from the element again, because copy, empty and full pointed into the record that the
    // self-copy has released.
    EXPECT_STREQ(static_cast<const AttachedPointLists*>(target->attachment)->text, "Arbor");
    // From an element without a shape nothing changes.
    const void* before = target->attachment;
    CopyAttachedPointLists(Element(1000, 136), target);
    EXPECT_EQ(target->attachment, before);
}

TEST_F(CustomShapeTest, GroupAndFileNameTests)
{
    DesignElement* outer = Element(1000, 194);
    // Neither group nor inner is put in made; TearDown is given only outer, the head of the chain.
    // No subtype is set on group, so inner is recognised by climbing past it to outer.
    DesignElement* group = NewDesignElement(1000, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, outer, nullptr, nullptr);
    AppendChildElement(outer, group);
    DesignElement* inner = NewDesignElement(5, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, group, nullptr, nullptr);
    AppendChildElement(group, inner);
    EXPECT_TRUE(IsInCustomShapeObject(inner));
    EXPECT_TRUE(IsInCustomShapeObject(outer));
    EXPECT_FALSE(IsInCustomShapeObject(Element(1000, 136)));
    EXPECT_FALSE(IsInCustomShapeObject(nullptr));
    // The extension is matched without regard to case and needs at least one character before it,
    // so a.qsw passes and .qsw alone does not.
    const std::pair<const char*, bool> names[] = {{"arbor.qsw", true}, {"ARBOR.QSW", true}, {"a.qsw", true},
                                                  {".qsw", false},     {"arbor.qsx", false}, {"qsw", false}};
    for (const auto& n : names)
        EXPECT_EQ(IsCustomShapeFileName(n.first), n.second) << n.first;
    EXPECT_FALSE(IsCustomShapeFileName(nullptr));
}

} // namespace
