// The edit commands as the menus send them: WM_COMMAND through the frame's
// window procedure and its dispatcher.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "framework/frame_edit_commands.h"
#include "framework/frame_edit_fixture.h"
#include "framework/frame_window.h"
#include "framework/tool_palettes.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"
#include "support/edit_fixture.h"
#include "support/model_description.h"

// Sends edit command ids to the frame's window procedure and checks the objects, the undo label or
// the whole document afterwards. The undo tests store a state first, describe the document, run
// the command, then expect 5367 to bring back the description from before and 5368 the one from
// after. Settle() runs before each description, so that the compared texts are taken in the same
// condition.
TEST_F(FrameEditCommandsTest, CopyPasteUndoAndRedoThroughTheFrame)
{
    DesignObject* original = Square(0);
    Select(original, {0, 1, 2, 3});
    StoreUndoState("Add");   // as the tool that drew it does
    Settle();
    const std::string before = DescribeDocument(document);
    Command(19);
    Command(20);
    ASSERT_EQ(Objects(first).size(), 2u);
    // The square started at x = 0, so the pasted copy is shifted by 36.
    EXPECT_FLOAT_EQ(Objects(first)[1]->firstPoint->position.x, 36.0f);
    EXPECT_EQ(LastLabel(), "Paste");
    const std::string pasted = (Settle(), DescribeDocument(document));

    Command(5367);
    Settle();
    EXPECT_EQ(FirstDifference(DescribeDocument(document), before), "");
    Command(5368);
    Settle();
    EXPECT_EQ(FirstDifference(DescribeDocument(document), pasted), "");
}

TEST_F(FrameEditCommandsTest, DeleteAndCutStoreTheirStates)
{
    struct Case {
        uint16_t id;
        const char* label;
    } const cases[] = {{5199, "Delete"}, {21, "Delete"}, {18, "Cut"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DesignObject* gone = Square(0);
        DesignObject* kept = Square(100);
        // One selected point is enough to remove the whole square; the other square has none and
        // must stay.
        Select(gone, {0});
        Command(c.id);
        EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{kept}));
        EXPECT_EQ(LastLabel(), c.label);
        // Removes the kept square, so the next round's comparison sees just its own objects.
        DeleteLayerObjects(first);
    }
}

TEST_F(FrameEditCommandsTest, GroupingMinimumsAndTheKeepToolToggle)
{
    DesignObject* alone = Square(0);
    Select(alone, {0});
    Command(5025);
    EXPECT_EQ(first->firstObject, alone) << "one object is not grouped by 5025";
    // 5381 accepts the single object that 5025 left alone and puts a group object in its place.
    Command(5381);
    ASSERT_EQ(Objects(first).size(), 1u);
    EXPECT_EQ(first->firstObject->kind, KindLibraryObject);

    Command(5430);
    EXPECT_EQ(KeepToolSelected, 1);
    Command(5430);
    EXPECT_EQ(KeepToolSelected, 0);
}

TEST_F(FrameEditCommandsTest, NudgeAndPaintCommandsStoreTheirLabels)
{
    DesignObject* o = Square(0);
    // Starts as a color object, so that 5414 has something to convert.
    o->paintKind = PaintColor;
    Select(o, {0, 1, 2, 3});
    Command(5036);
    EXPECT_EQ(LastLabel(), "Nudge");
    Command(5414);
    EXPECT_EQ(o->paintKind, PaintFill);
    EXPECT_EQ(LastLabel(), "Convert to Fill Object");
    Command(5421);
    EXPECT_TRUE(AreAllPointsSelected(o));
}

TEST_F(FrameEditCommandsTest, PaintCommandsUndoToBeforeAndRedoToTheirResult)
{
    const struct {
        uint16_t id;
        int32_t paintKind;   // of the object it acts on
    } cases[] = {
        {5413, PaintFill},       // Convert To Color Object
        {5414, PaintColor},      // Fill Object
        {5416, PaintColor},      // Material Object
        {5428, PaintMaterial},   // Flip Material Orientation
        {5429, PaintColor},      // Color Masking Object
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        DesignObject* o = Square(0);
        o->paintKind = c.paintKind;
        Select(o, {0, 1, 2, 3});
        // Stored after the paint kind is set, so that one Undo returns to the case's starting kind
        // and not to a plain square.
        StoreUndoState("Add");
        const std::string before = (Settle(), DescribeDocument(document));
        Command(c.id);
        const std::string after = (Settle(), DescribeDocument(document));
        // Without a change, the Undo and Redo comparisons below would hold even if neither did
        // anything.
        ASSERT_NE(after, before) << "the command changes the object";
        Command(5367);
        EXPECT_EQ(FirstDifference((Settle(), DescribeDocument(document)), before), "") << "one Undo";
        Command(5368);
        EXPECT_EQ(FirstDifference((Settle(), DescribeDocument(document)), after), "") << "Redo";
        // A restore gives the document new layers.
        first = document->firstLayer;
        // o dates from before the restore, so the clearing goes through the layer fetched again.
        DeleteLayerObjects(first);
    }
}
