/*
 * Runs the undo ring against a real document and state files. A reset records the document in slot
 * 1; each store steps to the next slot, wrapping after 25, and writes the document there, while
 * the label goes to the slot just left. Undo and redo step between UndoFirst and UndoLast and
 * rebuild the document from that slot's file. Tests compare text descriptions of the document
 * before and after, and watch failures through the recorded message boxes. A failure also clears
 * UndoEnabled, so a test that needs a further undo or store to act must set it again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/language.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/object_commands.h"
#include "model/refresh_hooks.h"
#include "model/selection_records.h"
#include "model/transforms.h"
#include "model/undo_ring.h"
#include "support/edit_fixture.h"
#include "support/model_description.h"

namespace {

// Compared with the box text as a whole, so even the two spaces between the sentences count.
const char kRestoreMessage[] =
    "An error was encountered while attempting to restore the Undo state.  Your hard disk may be full.";

} // namespace

class UndoRingTest : public EditFixture {
protected:
    DesignObject* Square(LayerRecord* layer, float x)
    {
        DesignObject* o =
            MakeObject(KindPolygon, layer, {{x, 0}, {x + 40, 0}, {x + 40, 40}, {x, 40}}, 1);
        o->paintKind = PaintFill;
        return o;
    }

    // A picture's quad is a child object derived from its two points and parameters. It is built
    // here so that the design starts with the one quad that PicturesWithoutOneQuad expects.
    DesignObject* Picture(LayerRecord* layer)
    {
        DesignObject* o = MakeObject(KindPicture, layer, {{0, 0}, {1440, 0}});
        o->shapeParams[0] = 360.0f;
        o->text = static_cast<char*>(std::calloc(16, 1));
        std::strcpy(o->text, "photo.bmp");
        RebuildPictureQuad(o);
        return o;
    }

    // A design with each kind of record the states carry.
    void BuildDesign()
    {
        // Each floor gets different content, and tests rely on the placement: the text is the
        // first object of the third floor, where one test deletes it.
        Square(first, 0);
        Picture(first);
        DesignObject* wall = MakeObject(KindWall, second, {{0, 0}, {100, 0}, {200, 0}});
        wall->shapeParams[0] = 96.0f;
        wall->shapeParams[1] = 8.0f;
        AddDoor(wall, 1);
        DesignObject* text = MakeObject(KindText2, third, {{0, 0}, {30, 0}});
        text->attachment = std::calloc(12, 1);
        std::strcpy(static_cast<char*>(text->attachment), "Porch");
        text->fontBlock = std::calloc(65, 1);
        text->shapeParams[1] = 30.0f;
        Settings()->drawingScale = 3.0f;
        Settle();
    }

    // Settling first brings the document to the same condition for each description, so a
    // difference between two of them comes from the content.
    std::string State()
    {
        Settle();
        return DescribeDocument(document);
    }

    // Pictures in the document each with their one quad.
    int PicturesWithoutOneQuad()
    {
        // Adds one for a picture with no child and for one with several, so a restore that loses
        // the quad and one that doubles it both show.
        int wrong = 0;
        for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
            for (DesignObject* o = layer->firstObject; o; o = o->next)
                if (o->kind == KindPicture)
                    wrong += Children(o).size() != 1;
        return wrong;
    }

    // Sets the selection flag of every point of the objects and their children.
    static void SelectEveryPoint(DesignObject* object, uint8_t selected)
    {
        // Siblings are walked by the loop and children by recursion; an empty list ends at once.
        for (; object; object = object->next) {
            for (PointRecord* p = object->firstPoint; p; p = p->next)
                p->selected = selected;
            SelectEveryPoint(object->firstChild, selected);
        }
    }

    void SelectEverything(uint8_t selected)
    {
        for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
            SelectEveryPoint(layer->firstObject, selected);
    }

    void MoveEverything(float dx)
    {
        // Points must be selected before the move command, which leaves unselected ones in place.
        // Afterwards every flag is cleared, so a selection held before the call is lost.
        SelectEverything(1);
        TransformRecord record{};
        record.offset = {dx, 0, 0};
        ApplyCommandToLayers(document->firstLayer, 1, CommandMove, PointerArgument(&record));
        SelectEverything(0);
    }
};

TEST_F(UndoRingTest, OneStoreAfterResetStepsTheRing)
{
    ResetUndoRing();
    EXPECT_EQ(UndoFirst, 1);
    EXPECT_EQ(UndoCurrent, 1);
    StoreUndoState("Move");
    EXPECT_EQ(UndoFirst, 1);
    EXPECT_EQ(UndoCurrent, 2);
    EXPECT_EQ(UndoLast, 2);
    EXPECT_STREQ(UndoLabel[1], "Move");
    EXPECT_EQ(CountUndoSteps(1, 2), 2);
    // The store has written the file of the slot it stepped to, not of the one it left.
    EXPECT_FALSE(ReadWholeFile(folder.file("PlugIns\\Vistrella\\Data\\RevData2.dat")).empty());
    UndoLastAction();
    EXPECT_EQ(UndoCurrent, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UndoRingTest, CountingWalksPastTheLastSlot)
{
    // Both ends count, so 24 to 2 passes 24, 25, 1 and 2 and gives 4, and 3 to 2 is the full ring
    // of 25. A slot number below 1 gives 0.
    struct Case {
        int32_t from, to, count;
    } const cases[] = {{24, 2, 4}, {1, 1, 1}, {3, 2, 25}, {1, 25, 25}, {0, 5, 0}, {5, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CountUndoSteps(c.from, c.to), c.count) << c.from << " to " << c.to;
}

TEST_F(UndoRingTest, ThirtyStoresReuseTheOldestSlots)
{
    ResetUndoRing();
    for (int i = 0; i < 30; ++i)
        StoreUndoState("Move");
    // Thirty steps from slot 1 lead to 31, which wraps to 6. Slot 7 then holds the oldest state
    // left, and the start of the ring has moved there.
    EXPECT_EQ(UndoCurrent, 6);
    EXPECT_EQ(UndoFirst, 7);
    EXPECT_EQ(UndoLast, 6);
    EXPECT_EQ(CountUndoSteps(UndoFirst, UndoCurrent), 25);
}

TEST_F(UndoRingTest, UndoAndRedoGiveBackEachStateExactly)
{
    BuildDesign();
    ResetUndoRing();
    const std::string a = State();
    MoveEverything(25.0f);
    // The deleted text carries an attachment and a font block, so undoing this step has to
    // recreate the object with both.
    DeleteObject(third->firstObject);
    StoreUndoState("Move");
    const std::string b = State();
    Square(second, 500);
    Settings()->drawingScale = 6.0f;
    first->height = 120.0f;
    StoreUndoState("Add");
    const std::string c = State();
    // If the edits did not show in the descriptions, the comparisons below would pass without
    // proving anything.
    ASSERT_NE(a, b);
    ASSERT_NE(b, c);

    UndoLastAction();
    EXPECT_EQ(FirstDifference(State(), b), "");
    UndoLastAction();
    EXPECT_EQ(FirstDifference(State(), a), "");
    UndoLastAction();   // nothing before the first state
    EXPECT_EQ(UndoCurrent, 1);
    RedoAction();
    EXPECT_EQ(FirstDifference(State(), b), "");
    RedoAction();
    EXPECT_EQ(FirstDifference(State(), c), "");
    EXPECT_EQ(PicturesWithoutOneQuad(), 0);
    // The restores must leave the design marked as modified.
    EXPECT_EQ(Settings()->modified, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UndoRingTest, FullRingUndoesTwentyFourStepsAndRedoesThem)
{
    BuildDesign();
    ResetUndoRing();
    // The index is the number of stores made so far, with the starting state at 0.
    std::vector<std::string> states{State()};
    for (int i = 1; i <= 30; ++i) {
        Square(i % 2 ? first : second, 100.0f * i);
        StoreUndoState("Add");
        states.push_back(State());
    }
    // Slots hold the states 6 to 30; the document is in state 30.
    for (int back = 29; back >= 6; --back) {
        // From state 30 there are 24 steps back to state 6, as the 25 slots include the current
        // one. The assertion stops at the first mismatch, since later states would only repeat it.
        UndoLastAction();
        ASSERT_EQ(FirstDifference(State(), states[static_cast<size_t>(back)]), "") << back;
    }
    const std::string oldest = State();
    UndoLastAction();
    EXPECT_EQ(State(), oldest) << "the oldest kept state is as far back as it goes";
    for (int forward = 7; forward <= 30; ++forward) {
        RedoAction();
        ASSERT_EQ(FirstDifference(State(), states[static_cast<size_t>(forward)]), "") << forward;
    }
    EXPECT_EQ(PicturesWithoutOneQuad(), 0);
    // State 30 was written to slot 6, so a full trip back and forth ends there.
    EXPECT_EQ(UndoCurrent, 6);
}

TEST_F(UndoRingTest, StoreAfterUndoGivesUpTheLaterStates)
{
    ResetUndoRing();
    StoreUndoState("Move");
    StoreUndoState("Move");
    StoreUndoState("Move");
    // Two undos lead from slot 4 to slot 2. The next store takes slot 3 and makes it the last, so
    // the old states in 3 and 4 can no longer be reached by redo.
    UndoLastAction();
    UndoLastAction();
    Square(first, 0);
    StoreUndoState("Add");
    EXPECT_EQ(UndoLast, UndoCurrent);
    EXPECT_EQ(UndoCurrent, 3);
    const std::string now = State();
    RedoAction();
    EXPECT_EQ(UndoCurrent, 3);
    EXPECT_EQ(State(), now);
}

TEST_F(UndoRingTest, OnlyEditingLabelsMarkTheDesignModified)
{
    ResetUndoRing();
    EXPECT_EQ(Settings()->modified, 0);
    // The label goes through the translation first, so the exemption has to hold for the text in
    // the current language.
    StoreUndoState(TranslateText("Scenograf Editor Image"));
    EXPECT_EQ(Settings()->modified, 0);
    StoreUndoState("Move");
    EXPECT_EQ(Settings()->modified, 1);
}

TEST_F(UndoRingTest, LongLabelIsCutToItsSlot)
{
    ResetUndoRing();
    const std::string label(100, 'L');
    StoreUndoState(label.c_str());
    // The label keeps 63 characters and a terminator; the next slot's label must stay empty, which
    // shows that nothing ran over into it.
    EXPECT_EQ(std::strlen(UndoLabel[1]), 63u);
    EXPECT_EQ(UndoLabel[2][0], '\0');
}

// A state that cannot be used leaves the document exactly as it was, shows
// the restore message and turns undo off.
TEST_F(UndoRingTest, UnusableStateLeavesTheDocumentAsItWas)
{
    struct Case {
        const char* name;
        bool dropThirdFloor;
        bool cutInHalf;
    } const cases[] = {{"state without the third floor", true, false},
                       {"state cut short", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass ended with undo switched off and a box recorded, so both are reset
        // before the design is built again.
        UndoEnabled = 1;
        boxes.clear();
        BuildDesign();
        ResetUndoRing();
        const std::string path = UndoStatePath(1);
        // Slot 1's file is written again while the floor is unlinked, then the floor returns. The
        // file is complete but lacks a floor that the document has.
        if (c.dropThirdFloor) {
            LayerRecord* floor = FindLayer(kThirdFloorName);
            UnlinkLayer(floor);
            ASSERT_TRUE(WriteUndoStateFile(path.c_str()));
            AppendLayerToDocument(floor);
        }
        if (c.cutInHalf) {
            const std::string bytes = ReadWholeFile(path);
            ASSERT_TRUE(WriteWholeFile(path, bytes.substr(0, bytes.size() / 2)));
        }
        // This edit goes into slot 2, so the undo that follows has to read the spoiled file of
        // slot 1.
        Square(first, 900);
        StoreUndoState("Add");
        const std::string before = State();
        UndoLastAction();
        EXPECT_EQ(FirstDifference(State(), before), "");
        EXPECT_EQ(UndoCurrent, 2);
        EXPECT_EQ(UndoEnabled, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], kRestoreMessage);
        UndoLastAction();
        EXPECT_EQ(UndoCurrent, 2) << "undo stays off";
        // Empties the floors so that the next pass builds its design from nothing.
        for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
            DeleteLayerObjects(layer);
    }
}

TEST_F(UndoRingTest, StateThatCannotBeWrittenTurnsUndoOff)
{
    ResetUndoRing();
    // The reset has already written slot 1 to the good folder. Replacing the path with a folder
    // that does not exist makes only the store fail. The replacement is a heap string too, like
    // the one it releases.
    std::free(ProgramFolder);
    ProgramFolder = _strdup(folder.file("missing").c_str());
    StoreUndoState("Move");
    EXPECT_EQ(UndoCurrent, 1) << "the ring is put back";
    EXPECT_EQ(UndoLast, 1);
    EXPECT_EQ(UndoEnabled, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("store the Undo state"), std::string::npos);
}

TEST_F(UndoRingTest, WithoutProgramFolderOnlyTheRingMoves)
{
    std::free(ProgramFolder);
    ProgramFolder = nullptr;
    ResetUndoRing();
    StoreUndoState("Move");
    Square(first, 0);
    const std::string now = State();
    // The slot number goes back, but no state is read, so the square added after the store stays.
    UndoLastAction();
    EXPECT_EQ(UndoCurrent, 1);
    EXPECT_EQ(State(), now);
}

TEST_F(UndoRingTest, HostPictureAndStartFloorFollowTheRestoredState)
{
    DesignObject* picture = Picture(second);
    ChosenPicture = picture;
    StartLayer = second;
    // Copied before the undo, because the restore can replace the record and the old pointer must
    // not be read afterwards. The serial is what identifies the picture across the restore.
    const uint32_t serial = picture->serial;
    ResetUndoRing();
    Square(first, 0);
    StoreUndoState("Add");
    UndoLastAction();
    ASSERT_NE(ChosenPicture, nullptr);
    EXPECT_EQ(ChosenPicture->serial, serial);
    // The picture is the only object on the second floor, so the global must point at the object
    // now in the document, and StartLayer at the floor now there.
    EXPECT_EQ(ChosenPicture, FindLayer(kSecondFloorName)->firstObject);
    EXPECT_EQ(StartLayer, FindLayer(kSecondFloorName));
    // Both globals point into this test's document and are cleared before it goes away.
    ChosenPicture = nullptr;
    StartLayer = nullptr;
}

TEST_F(UndoRingTest, MissingStateFileOrLayerlessDocumentFailTheRestore)
{
    ResetUndoRing();
    StoreUndoState("Move");
    // The file exists because the reset wrote it; without it the undo has nothing to read and the
    // ring stays at slot 2.
    ASSERT_TRUE(DeleteFileA(UndoStatePath(1).c_str()));
    UndoLastAction();
    EXPECT_EQ(UndoCurrent, 2);
    EXPECT_EQ(UndoEnabled, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], kRestoreMessage);

    // A document without layers cannot take a state at all.
    while (document->firstLayer)
        DeleteLayer(document->firstLayer);
    boxes.clear();
    // Slot 2's file is intact, so the refusal comes from the document having no layers, and the
    // box carries a different message from the one above.
    EXPECT_FALSE(ReadUndoStateFile(UndoStatePath(2).c_str()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("reset the database"), std::string::npos);
    // The fixture's pointers refer to layers that were just deleted.
    first = second = third = nullptr;
}

TEST_F(UndoRingTest, FailureBoxesCarryTheTranslatedProgramCaption)
{
    // Static, so that the lambda can reach it without a capture. It is cleared because a static
    // keeps its content if the test runs again.
    static std::vector<std::string> captions;
    captions.clear();
    MessageBoxRecorder = [](const char*, const char* caption, uint32_t) {
        captions.emplace_back(caption ? caption : "");
    };
    // The caption is a global buffer, so its bytes are saved here and copied back at the end.
    char saved[kProgramCaptionSize];
    std::memcpy(saved, ProgramCaption, sizeof saved);
    std::snprintf(ProgramCaption, sizeof ProgramCaption, "%s", "Quarl! Editeur Scenograf");

    // A restore whose state file is gone, then a store that cannot be written.
    ResetUndoRing();
    StoreUndoState("Move");
    ASSERT_TRUE(DeleteFileA(UndoStatePath(1).c_str()));
    UndoLastAction();
    // The failed restore switched undo off. It is switched on again so that the store gets as far
    // as writing and shows the second box.
    UndoEnabled = 1;
    std::free(ProgramFolder);
    ProgramFolder = _strdup(folder.file("missing").c_str());
    StoreUndoState("Move");

    ASSERT_EQ(captions.size(), 2u);
    for (const std::string& caption : captions)
        EXPECT_EQ(caption, "Quarl! Editeur Scenograf");
    std::memcpy(ProgramCaption, saved, sizeof saved);
}
