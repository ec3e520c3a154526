/*
 * Checks the queries and edits that work on a tree of design objects: telling group links from
 * part links, climbing to the outermost group, searching points for flags, renewing bounds and
 * exchanging coordinates. The trees are built by hand with the fixture's MakeObject and AddChild,
 * and the fixture frees them afterwards. On Windows, a window that logs its redraw messages takes
 * the place of a text box's edit window; the log is a global vector, so a test clears it before
 * the calls it measures.
 */
#include "model/object_tree.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <vector>

#include "outline_fixture.h"

namespace {

using ObjectTreeTest = OutlineTest;

// A parent or child link alone does not count as a group link: the wall holds a door and the deck
// holds a polygon, yet both give false. The library object gives true, and so does its member, so
// the link is seen from either end.
TEST_F(ObjectTreeTest, GroupLinksOfPartsAndGroups) {
    DesignObject* wall = MakeObject(KindWall, 0, {});
    DesignObject* door = MakeObject(KindDoor, 0, {});
    AddChild(wall, door);
    DesignObject* library = MakeObject(KindLibraryObject, 0, {});
    DesignObject* member = MakeObject(KindPolygon, 1, {});
    AddChild(library, member);
    DesignObject* deck = MakeObject(KindDeck, 0, {});
    AddChild(deck, MakeObject(KindPolygon, 0, {}));
    DesignObject* loose = MakeObject(KindPolygon, 1, {});

    struct Case {
        const char* name;
        const DesignObject* object;
        bool linked;
    };
    const Case cases[] = {
        {"door in a wall", door, false},   {"wall with openings", wall, false},
        {"library object", library, true}, {"polygon in a group", member, true},
        {"deck with parts", deck, false},  {"loose polygon", loose, false},
        {"none", nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasGroupLinks(c.object), c.linked) << c.name;
    }
}

// The climb has to go past the middle group, which is itself a member, and end at the object
// without a parent. That object is its own answer.
TEST_F(ObjectTreeTest, OutermostGroupOfADeepMember) {
    DesignObject* top = MakeObject(KindLibraryObject, 0, {});
    DesignObject* middle = MakeObject(KindLibraryObject, 0, {});
    DesignObject* inner = MakeObject(KindPolygon, 1, {});
    AddChild(top, middle);
    AddChild(middle, inner);
    EXPECT_EQ(FindOutermostGroup(inner), top);
    EXPECT_EQ(FindOutermostGroup(top), top);
    EXPECT_EQ(FindOutermostGroup(nullptr), nullptr);
}

TEST_F(ObjectTreeTest, RecomputeBoundsOfAnEmptyObjectGivesTheEmptyBoxes) {
    DesignObject* object = MakeObject(KindPolygon, 1, {});
    // Stale values, so the checks below prove that the box is reset even when there is no point to
    // measure.
    object->viewBounds = ViewBounds{1, 2, 3, 4};
    RecomputeObjectBounds(object);
    // The empty box is inverted, with minimum 32000 and maximum -32000, so that merging a first
    // point by minimum and maximum would replace both sides.
    EXPECT_EQ(object->viewBounds.top, 32000);
    EXPECT_EQ(object->viewBounds.left, 32000);
    EXPECT_EQ(object->viewBounds.bottom, -32000);
    EXPECT_EQ(object->viewBounds.right, -32000);
    EXPECT_EQ(object->modelBox.minY, 32000);
    EXPECT_EQ(object->modelBox.maxZ, -32000);
}

TEST_F(ObjectTreeTest, RecomputeBoundsOptions) {
    PointSpec selected{10, 20, 30};
    selected.selected = 1;
    DesignObject* object = MakeObject(KindPolygon, 0, {{0, 0, 0}, selected});
    // Half of 4 is 2, so the selected point at x = 10 spans 8 to 12. The fixture's camera leaves x
    // unchanged, which is why view numbers can be read from the model.
    object->penWidth = 4.0f;
    RecomputeObjectBoundsWithOptions(object, 1, 1);
    // Only the selected point, widened by half the pen, counts in the view...
    EXPECT_FLOAT_EQ(object->viewBounds.left, 8);
    EXPECT_FLOAT_EQ(object->viewBounds.right, 12);
    // ...while the model box takes every point.
    EXPECT_FLOAT_EQ(object->modelBox.minX, 0);
    EXPECT_FLOAT_EQ(object->modelBox.maxZ, 30);
}

TEST_F(ObjectTreeTest, LockedAndUnselectablePointsAreFoundInChildren) {
    DesignObject* group = MakeObject(KindLibraryObject, 0, {{0, 0, 0}});
    DesignObject* child = MakeObject(KindPolygon, 1, {{1, 1, 1}, {2, 2, 2}});
    // This child without flags comes first, so the search must go on to its sibling, where the
    // lock is then set on the second point.
    AddChild(group, MakeObject(KindPolygon, 1, {{5, 5, 5}}));
    AddChild(group, child);
    EXPECT_FALSE(HasLockedPoint(group));
    EXPECT_FALSE(HasUnselectablePoint(group));
    child->firstPoint->next->locked = 1;
    EXPECT_TRUE(HasLockedPoint(group));
    EXPECT_FALSE(HasUnselectablePoint(group));
    child->firstPoint->selectable = 0;
    EXPECT_TRUE(HasUnselectablePoint(group));
    EXPECT_FALSE(HasLockedPoint(nullptr));
}

TEST_F(ObjectTreeTest, SwappingCoordinatesTwiceRestoresThePoints) {
    DesignObject* object =
        MakeObject(KindPolygon, 0, {{1, 2, 3, {4, 5, 6}, {7, 8, 9}}, {10, 11, 12}});
    // Positions and both tangents have to be exchanged together: (1, 2, 3) becomes (3, 2, 1),
    // incoming (4, 5, 6) becomes (6, 5, 4) and outgoing (7, 8, 9) becomes (9, 8, 7).
    SwapPointsXZ(object);
    const PointRecord* p = object->firstPoint;
    EXPECT_EQ(p->position.x, 3);
    EXPECT_EQ(p->position.z, 1);
    EXPECT_EQ(p->incoming.x, 6);
    EXPECT_EQ(p->outgoing.z, 7);
    EXPECT_EQ(p->next->position.x, 12);
    SwapPointsXZ(object);
    EXPECT_EQ(p->position.x, 1);
    EXPECT_EQ(p->outgoing.z, 9);
    SwapPointsYZ(object);
    EXPECT_EQ(p->position.y, 3);
    EXPECT_EQ(p->incoming.z, 5);
    SwapPointsYZ(object);
    EXPECT_EQ(p->position.y, 2);
    EXPECT_EQ(p->position.z, 3);
}

#ifdef _WIN32
// An edit-window stand-in that records every WM_SETREDRAW it receives.
std::vector<WPARAM> RedrawRequests;

// A wParam of 0 turns redrawing off and 1 turns it on. Other messages must reach DefWindowProcA:
// WM_NCCREATE, for one, needs a nonzero answer or the window is not created.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETREDRAW) {
        RedrawRequests.push_back(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeRecordingWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TextBoxRecorder";
    RegisterClassA(&windowClass);
    // Without WS_VISIBLE the window stays hidden, yet it still receives sent messages.
    return CreateWindowA("TextBoxRecorder", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

TEST_F(ObjectTreeTest, TextBoxWindowsFollowTheirLayerButNotInsideGroups) {
    HWND window = MakeRecordingWindow();
    ASSERT_NE(window, nullptr);
    DesignObject* textBox = MakeObject(KindTextBox, 0, {});
    textBox->attachment = window;
    LayerRecord* layer = MakeLayer(0, {textBox});
    RedrawRequests.clear();
    // The layer starts with visible 0, so this call logs 0; after the change to 1 the next call
    // logs 1.
    SyncObjectTextWindow(textBox);
    layer->visible = 1;
    SyncObjectTextWindow(textBox);
    EXPECT_EQ(RedrawRequests, (std::vector<WPARAM>{0, 1}));

    // A grouped text box keeps no layer link and is not reached.
    DesignObject* group = MakeObject(KindLibraryObject, 0, {});
    DesignObject* grouped = MakeObject(KindTextBox, 0, {});
    grouped->attachment = window;
    AddChild(group, grouped);
    // The layer is visible and the window is the same one as before, so an empty log can come only
    // from the grouping. MakeLayer sets the layer of the group, not that of its child.
    MakeLayer(1, {group});
    RedrawRequests.clear();
    SyncObjectTextWindow(group);
    EXPECT_TRUE(RedrawRequests.empty());
    DestroyWindow(window);
}
#endif

}  // namespace
