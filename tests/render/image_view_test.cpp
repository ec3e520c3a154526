// The image view in a real document window under Xvfb: what the user sends
// (button messages, scroll bars), what the view paints (read back from the
// screen) and the context menus, chosen by keys.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/design_settings.h"
#include "base/program_handles.h"
#include "editor/image_view.h"
#include "editor/object_click.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/tool_mouse.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/tool_palettes.h"
#include "framework/window_classes.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/view_projection.h"
#include "support/image_view_fixture.h"

namespace {

// The window's extra bytes must hold a whole LONG_PTR, 8 bytes in a 64-bit program; with the 4
// bytes of a LONG the document pointer would be cut. CS_DBLCLKS is needed for the view to receive
// WM_LBUTTONDBLCLK at all, and CS_OWNDC gives the window one device context that keeps its
// settings between uses.
TEST_F(ImageViewTest, WindowLongZeroHoldsTheDocumentAsAFullPointer)
{
    EXPECT_EQ(GetClassLongPtrA(view, GCL_CBWNDEXTRA), static_cast<LONG_PTR>(sizeof(LONG_PTR)));
    EXPECT_EQ(reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(view, 0)), document);
    EXPECT_NE(GetClassLongPtrA(view, GCL_STYLE) & CS_OWNDC, 0u);
    EXPECT_NE(GetClassLongPtrA(view, GCL_STYLE) & CS_DBLCLKS, 0u);
}

TEST_F(ImageViewTest, ASelectedPaintRegionInThePicturePlaneShowsFourRedHandlesAndNoBox)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    SetSelectionOnLayer(layer, kSelectOn, 0);
    Repaint();
    // Outside the region, which the frame recolours.
    const COLORREF background = PixelAt(-150, -100);
    // A handle is a 7 by 7 square centred on its corner. For (-100, -60) it covers x -103 to -97
    // and y -63 to -57, so the rows 3 away are red and the pixels 4 away are not.
    for (const POINT corner : {POINT{-100, -60}, POINT{100, -60}, POINT{100, 60}, POINT{-100, 60}}) {
        for (int d = -3; d <= 3; ++d) {
            EXPECT_EQ(PixelAt(corner.x + d, corner.y - 3), kRed) << corner.x << "," << corner.y << " " << d;
            EXPECT_EQ(PixelAt(corner.x + d, corner.y + 3), kRed) << corner.x << "," << corner.y << " " << d;
        }
        EXPECT_NE(PixelAt(corner.x - 4, corner.y), kRed);
        EXPECT_NE(PixelAt(corner.x + 4, corner.y), kRed);
        EXPECT_NE(PixelAt(corner.x, corner.y - 4), kRed);
        EXPECT_NE(PixelAt(corner.x, corner.y + 4), kRed);
    }
    // No dotted box along the edges between the handles: the top row is
    // the region's own, recoloured as inside it (an inverted box would not be).
    const COLORREF inside = PixelAt(0, -50);
    EXPECT_NE(inside, background);
    // The samples stop at 90 either side, short of the handles that begin 97 from the middle.
    for (int x = -90; x <= 90; x += 7)
        EXPECT_EQ(PixelAt(x, -60), inside) << x;
    // Deselected, the next paint shows no handles.
    SetSelectionOnLayer(layer, kSelectOff, 0);
    Repaint();
    // Both pixels lay under the red handle before. The corner pixel itself belongs to the region,
    // and the one diagonally outside it is background again.
    EXPECT_EQ(PixelAt(-100, -60), inside);
    EXPECT_EQ(PixelAt(-101, -61), background);
    (void)region;
}

TEST_F(ImageViewTest, AnObjectWithDepthGetsItsBoxOutlineAndCornerHandles)
{
    DesignObject* box = Region({{-50, -30}, {50, -30}, {50, 30}});
    box->kind = KindPolygon;
    // Lifting one point to y = 40 gives the object its depth. The point is changed directly, so
    // the bounds have to be computed again before the box can be drawn from them.
    box->firstPoint->position.y = 40.0f;
    RecomputeObjectBounds(box);
    SetSelectionOnLayer(layer, kSelectOn, 0);
    Repaint();
    // The plan view shows the four corners of the box and its dotted outline.
    EXPECT_EQ(PixelAt(-50, -30), kRed);
    EXPECT_EQ(PixelAt(50, 30), kRed);
    // No point of the triangle lies at (-50, 30), so a handle here proves that the marks follow
    // the bounding box and not the points.
    EXPECT_EQ(PixelAt(-50, 30), kRed);
    int dark = 0;
    // Walks the box's top edge between the handles, 81 pixels. The line is dotted, so only some of
    // them differ from the reference pixel; more than 10 is enough.
    for (int x = -40; x <= 40; ++x)
        dark += PixelAt(x, -30) != PixelAt(0, 0) ? 1 : 0;
    EXPECT_GT(dark, 10);
}

TEST_F(ImageViewTest, AnInvertedOutlineDrawnTwiceLeavesThePixelsAsTheyWere)
{
    DesignObject* region = Region({{-80, -40}, {80, -40}, {80, 40}, {-80, 40}});
    Repaint();
    // The row runs along the region's top edge and 10 units past each end of it.
    const std::vector<COLORREF> before = Row(-40, -90, 90);
    DrawObjectOutlineInverted(region);
    // Without this check the final comparison would also pass if nothing were ever drawn.
    EXPECT_NE(Row(-40, -90, 90), before);
    DrawObjectOutlineInverted(region);
    EXPECT_EQ(Row(-40, -90, 90), before);
}

TEST_F(ImageViewTest, LinesAtOrBeyondThirtyThousandAreSkipped)
{
    Repaint();
    const std::vector<COLORREF> before = Row(0, -90, 90);
    // The limit itself, a value beyond it on the negative side, infinity and NaN. NaN compares
    // false with every number, so a test that only asks whether a coordinate is too large would
    // let it through.
    for (float reach : {30000.0f, -45000.0f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        DesignObject* line = Region({{-50, 0}, {reach, 0}});
        // Left open, the object has just the one line from (-50, 0). That start lies inside the
        // sampled row, so a line that was merely shortened would still show up.
        line->closed = 0;
        DrawObjectOutlineInverted(line);
        EXPECT_EQ(Row(0, -90, 90), before) << reach;
        DeleteObject(line);
    }
}

TEST_F(ImageViewTest, AFirstPressSelectsWithoutMovingAndASecondPressDrags)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    DesignObject* other = Region({{120, 80}, {200, 80}, {200, 150}});
    SetSelectionOnLayer(layer, kSelectOn, 0);
    // Leaves only the other object selected, so the press has to select this one and drop that
    // one.
    SetObjectSelection(region, kSelectOff, 0);
    LastToolMouse = {};
    // The point (0, -60) lies on the region's top edge, halfway between two corners, so it hits
    // the object away from its points.
    Press(WM_LBUTTONDOWN, 0, -60);
    EXPECT_TRUE(AreAllPointsSelected(region));
    EXPECT_FALSE(IsObjectSelected(other)) << "a plain press selects the object alone";
    EXPECT_EQ(LastToolMouse.up, 0) << "no drag on the press that selects";
    // The same press again. The object is selected by now, and that alone makes it start a drag.
    Press(WM_LBUTTONDOWN, 0, -60);
    EXPECT_EQ(LastToolMouse.up, 1) << "the second press drags";
    EXPECT_EQ(LastToolMouse.downX, 0);
    EXPECT_EQ(LastToolMouse.downY, -60);
    EXPECT_EQ(DragPick.object, region);
    EXPECT_TRUE(AreAllPointsSelected(region));
}

TEST_F(ImageViewTest, ShiftTogglesWithoutDraggingAndAnEmptyPressDeselects)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    DesignObject* other = Region({{120, 80}, {200, 80}, {200, 150}});
    SetSelectionOnLayer(layer, kSelectOn, 0);
    LastToolMouse = {};
    // The empty presses start a marquee, which ends where the pointer is:
    // there, before SHIFT goes down (moving the pointer reads the keys anew).
    POINT empty = {-250, -200};
    if (HDC dc = GetDC(view)) {
        // SetCursorPos takes screen coordinates, so the point goes from logical to client units
        // here and from client to screen below.
        LPtoDP(dc, &empty, 1);
        ReleaseDC(view, dc);
    }
    ClientToScreen(view, &empty);
    SetCursorPos(empty.x, empty.y);
    // About 200 ms of handling messages, so that the pointer's move has been dealt with before
    // SHIFT is set.
    for (int i = 0; i < 20; ++i) {
        Pump();
        Sleep(10);
    }
    HoldShift(true);
    // Both objects start out selected, and the toggle takes only the pressed one out.
    Press(WM_LBUTTONDOWN, 0, -60);
    EXPECT_FALSE(IsObjectSelected(region));
    EXPECT_TRUE(IsObjectSelected(other));
    EXPECT_EQ(LastToolMouse.up, 0) << "SHIFT on an object never drags";
    Press(WM_LBUTTONDOWN, -250, -200);
    EXPECT_TRUE(IsObjectSelected(other)) << "SHIFT on empty space keeps the selection";
    EXPECT_EQ(LastToolMouse.up, 1) << "and starts a marquee, which toggles nothing in place";
    LastToolMouse = {};
    Press(WM_LBUTTONDOWN, 0, -60);
    HoldShift(false);
    EXPECT_TRUE(AreAllPointsSelected(region));
    EXPECT_EQ(LastToolMouse.up, 0) << "SHIFT on an object never drags";
    // The second press of a double click on empty space leaves the selection alone; the single
    // press at the same place just after it clears both objects.
    Press(WM_LBUTTONDBLCLK, -250, -200);
    EXPECT_TRUE(IsObjectSelected(region)) << "a double click's second press changes nothing";
    Press(WM_LBUTTONDOWN, -250, -200);
    EXPECT_FALSE(IsObjectSelected(region));
    EXPECT_FALSE(IsObjectSelected(other));
}

TEST_F(ImageViewTest, ThePressThatDismissesAPopupOnlyClearsTheSwallowFlag)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    // With the flag set, a press that would hit the region has no effect beyond resetting the
    // flag. The identical press after it selects as usual, so the flag holds for one press only.
    SwallowNextViewClick = 1;
    Press(WM_LBUTTONDOWN, 0, -60);
    EXPECT_EQ(SwallowNextViewClick, 0);
    EXPECT_FALSE(IsObjectSelected(region));
    Press(WM_LBUTTONDOWN, 0, -60);
    EXPECT_TRUE(IsObjectSelected(region));
}

TEST_F(ImageViewTest, AClickWithoutADragCopiesTheFrameBackAndMovesTheHandles)
{
    DesignObject* first = Region({{-100, -60}, {0, -60}, {0, 60}, {-100, 60}});
    Region({{40, -60}, {140, -60}, {140, 60}, {40, 60}});
    SetObjectSelection(first, kSelectOn, 0);
    Repaint();
    const COLORREF background = PixelAt(-150, -100);
    ASSERT_EQ(PixelAt(-100, -60), kRed);
    // A scribble over the view: only the copy of the frame takes it away.
    HDC dc = GetDC(view);
    const RECT scribble = {-170, -110, -130, -90};
    FillRect(dc, &scribble, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(view, dc);
    // Drops any pending paint, so that no WM_PAINT can remove the scribble. If it is gone after
    // the press, the press itself copied the frame back.
    ValidateRect(view, nullptr);
    // (90, 0) is in the middle of the second region, so the selection moves there from the first.
    Press(WM_LBUTTONDOWN, 90, 0);
    EXPECT_EQ(PixelAt(-150, -100), background);
    // Probes a handle's outermost top-left pixel, 3 outside the corner, where a region's own
    // colour cannot be mistaken for a handle.
    for (const POINT corner : {POINT{-100, -60}, POINT{-100, 60}})
        EXPECT_NE(PixelAt(corner.x - 3, corner.y - 3), kRed) << corner.x << "," << corner.y;
    for (const POINT corner : {POINT{40, -60}, POINT{140, -60}, POINT{140, 60}, POINT{40, 60}})
        EXPECT_EQ(PixelAt(corner.x - 3, corner.y - 3), kRed) << corner.x << "," << corner.y;
}

// Returns the first item with exactly this text, or null when there is none. The pointer refers
// into the vector passed in, so it is good only while that vector lives unchanged. Separators have
// an empty text.
const MenuItem* Find(const std::vector<MenuItem>& items, const std::string& text)
{
    for (const MenuItem& item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

TEST_F(ImageViewTest, RightClickOnAnUnselectedReplicateRegionSelectsItAloneAndShowsItsMenu)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    region->paintKind = PaintReplicate;
    DesignObject* other = Region({{120, 80}, {200, 80}, {200, 150}});
    SetObjectSelection(other, kSelectOn, 0);
    // The keys are set before the press because a popup menu runs its own message loop: the press
    // does not return until the menu has closed.
    MenuKeys = {VK_ESCAPE};
    Press(WM_RBUTTONDOWN, 0, -60);
    ASSERT_FALSE(OpenedMenus.empty()) << "the frame saw the popup open";
    const std::vector<MenuItem> items = OpenedMenus[0].items;
    const char* const order[] = {"Copy", "Paste", "", "Clear", "", "Move...", "Rotate...", "", "Bring to Front",
                                 "Send to Back", "", "Object-Level Editing", "Point-Level Editing", "",
                                 "Convert To", "", "Flip Captured Area Horizontally",
                                 "Flip Captured Area Vertically", "Recapture Image"};
    // Stops here on a wrong count, since the loop below and the submenu number 14 rely on these
    // positions.
    ASSERT_EQ(items.size(), std::size(order));
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].text, order[i]) << i;
    EXPECT_TRUE(Find(items, "Rotate...")->grey);
    EXPECT_TRUE(Find(items, "Bring to Front")->grey);
    EXPECT_TRUE(Find(items, "Send to Back")->grey);
    EXPECT_FALSE(Find(items, "Move...")->grey);
    EXPECT_TRUE(Find(items, "Object-Level Editing")->checked);
    EXPECT_FALSE(Find(items, "Point-Level Editing")->checked);
    // Submenus are found by the position of their item, separators included: "Convert To" is entry
    // 14 counting from 0.
    const std::vector<MenuItem> convert = OpenedMenus[0].submenus[14];
    ASSERT_EQ(convert.size(), 4u);
    // The region is already of this kind, so converting to it is greyed.
    EXPECT_TRUE(Find(convert, "Replication Object")->grey);
    EXPECT_FALSE(Find(convert, "Color Object")->grey);
    // The selection changed before the menu opened, so cancelling the menu does not bring the old
    // one back.
    EXPECT_TRUE(AreAllPointsSelected(region));
    EXPECT_FALSE(IsObjectSelected(other));
    EXPECT_TRUE(FrameCommands.empty()) << "cancelling sends nothing";
}

TEST_F(ImageViewTest, ChoosingFromTheObjectMenuByKeys)
{
    DesignObject* region = Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    region->paintKind = PaintColor;
    region->orientation = 2;
    // "Copy" is the first item.
    MenuKeys = {VK_DOWN, VK_RETURN};
    Press(WM_RBUTTONDOWN, 0, -60);
    ASSERT_EQ(FrameCommands.size(), 1u);
    // A chosen item reaches the frame as its command number with a zero LPARAM; 19 is "Copy".
    EXPECT_EQ(FrameCommands[0], (std::pair<WPARAM, LPARAM>{19, 0}));
    const std::vector<MenuItem> items = OpenedMenus[0].items;
    EXPECT_EQ(items.back().text, "Color Masking Object");
    EXPECT_TRUE(items.back().checked);
    // "Point-Level Editing", the ninth item past the separators, is handled
    // by the view itself.
    FrameCommands.clear();
    OpenedMenus.clear();
    // Arrow keys pass over separators but stop on greyed items. Counting so, "Copy" is 1, "Clear"
    // 3, "Move..." 4, "Object-Level Editing" 8 and "Point-Level Editing" 9.
    MenuKeys = std::vector<WORD>(9, VK_DOWN);
    MenuKeys.push_back(VK_RETURN);
    Press(WM_RBUTTONDOWN, 0, -60);
    EXPECT_TRUE(FrameCommands.empty());
    EXPECT_EQ(region->pointLevel, 1);
    EXPECT_TRUE(AreAllPointsSelected(region));
}

TEST_F(ImageViewTest, TheEmptySpaceMenuGreysClearAndCopyWithoutASelectedRegion)
{
    // This mode's entry is the third of the four in the submenu and must be the checked one.
    CurrentEditingMode = 8502;
    MenuKeys = {VK_ESCAPE};
    Press(WM_RBUTTONDOWN, -250, -200);
    ASSERT_FALSE(OpenedMenus.empty());
    std::vector<MenuItem> items = OpenedMenus[0].items;
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "Clear");
    EXPECT_TRUE(items[0].grey);
    EXPECT_TRUE(Find(items, "Copy")->grey);
    EXPECT_FALSE(Find(items, "Paste")->grey);
    const std::vector<MenuItem> modes = OpenedMenus[0].submenus[5];
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_TRUE(modes[2].checked) << "Replicate Mode";
    EXPECT_FALSE(modes[0].checked);
    // With a region selected, "Clear" (21) is offered and goes to the frame.
    Region({{-100, -60}, {100, -60}, {100, 60}, {-100, 60}});
    SetSelectionOnLayer(layer, kSelectOn, 0);
    OpenedMenus.clear();
    MenuKeys = {VK_DOWN, VK_RETURN};
    // A plain press on empty space would clear the selection and grey "Clear" again.
    HoldShift(true);   // SHIFT keeps the selection for the menu
    Press(WM_RBUTTONDOWN, -250, -200);
    HoldShift(false);
    ASSERT_EQ(FrameCommands.size(), 1u);
    EXPECT_EQ(FrameCommands[0].first, 21u);
    EXPECT_FALSE(OpenedMenus[0].items[0].grey);
}

TEST_F(ImageViewTest, ADesignNarrowerThanTheViewIsCentredWithAHalfWayBar)
{
    // The fixture's design is 200 x 160 units in a view of about 880 x 630.
    UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
    // Starting from -1 keeps a call that fails to fill them in from passing as a range that begins
    // at 0.
    int low = -1, high = -1;
    GetScrollRange(document->horizontalScrollBar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(GetScrollPos(document->horizontalScrollBar, SB_CTL), 50);
    RECT window;
    GetWindowRect(view, &window);
    // Half the window's width to the left, about -440 for a width of 880, which puts logical x = 0
    // in the middle of the view.
    EXPECT_EQ(ViewWindowOrigin().x, -(window.right - window.left) / 2);
}

TEST_F(ImageViewTest, ScrollingMovesTheOriginOnlyByWhatTheBarMoved)
{
    UseLargeDesign();
    HWND bar = document->horizontalScrollBar;
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    ASSERT_GT(high, 100);
    // Ten short of the end, so that the next large step can only be carried out in part.
    SetScrollPos(bar, SB_CTL, high - 10, FALSE);
    const float x = ViewOrigin.x;
    ScrollImageView(bar, view, 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(ViewOrigin.x, x);
    // Asks for 500, but the bar has only 10 left, and the origin must move by 10 as well. If it
    // moved by the request, bar and view would no longer agree.
    ScrollImageView(bar, view, 0, 500, 0, 1);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), high);
    EXPECT_FLOAT_EQ(ViewOrigin.x, x + 10);
    // 30 back from x + 10 gives x - 20.
    ScrollImageView(bar, view, 0, -30, 0, 1);
    EXPECT_FLOAT_EQ(ViewOrigin.x, x - 20);
}

TEST_F(ImageViewTest, AutoScrollOnlyOutsideTheClientAreaAndOnBothAxesBeyondACorner)
{
    UseLargeDesign();
    const Vector3 origin = ViewOrigin;
    POINT inside = {0, 0};
    EXPECT_FALSE(AutoScrollImageView(view, inside));
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x);
    RECT client;
    GetClientRect(view, &client);
    // 20 pixels past both the right and the bottom edge. The view takes logical coordinates, hence
    // the conversion before the call.
    POINT corner = {client.right + 20, client.bottom + 20};
    HDC dc = GetDC(view);
    DPtoLP(dc, &corner, 1);
    ReleaseDC(view, dc);
    EXPECT_TRUE(AutoScrollImageView(view, corner));
    // One call moves the origin by a step of 5 on each axis, although the pointer is 20 pixels
    // outside.
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x + 5);
    EXPECT_FLOAT_EQ(ViewOrigin.z, origin.z + 5);
}

TEST_F(ImageViewTest, ANonActiveViewPaintsAsPlanAndLeavesTheAnglesAlone)
{
    ViewTilt = 35.0f;
    ViewHeading = 20.0f;
    PerspectiveOn = 1;
    // The view is not the active one now, so it paints as plan. The angles, the perspective flag
    // and the active view are shared globals, and painting must leave them as they were.
    ActiveImageView = nullptr;
    InvalidateRect(view, nullptr, FALSE);
    // UpdateWindow sends the paint at once, so the checks below run after it.
    UpdateWindow(view);
    EXPECT_FLOAT_EQ(ViewTilt, 35.0f);
    EXPECT_FLOAT_EQ(ViewHeading, 20.0f);
    EXPECT_EQ(PerspectiveOn, 1);
    EXPECT_EQ(ActiveImageView, nullptr);
    // Puts the plan view's values back for the tests that follow.
    ViewTilt = 90.0f;
    ViewHeading = 0.0f;
    PerspectiveOn = 0;
}

TEST(CursorShowCount, SetCursorVisibleReachesExactlyZeroOrMinusOne)
{
    for (int start : {-3, 0, 2}) {
        // ShowCursor changes a counter and returns the new value. The first loop raises it to at
        // least the start value and the second lowers it to exactly that.
        while (ShowCursor(TRUE) < start) {
        }
        while (ShowCursor(FALSE) > start) {
        }
        SetCursorVisible(false);
        // Reading the counter also changes it: 0 here means it stood at -1, hidden, before the
        // call.
        EXPECT_EQ(ShowCursor(TRUE), 0) << start;   // was -1
        SetCursorVisible(true);
        EXPECT_EQ(ShowCursor(FALSE), -1) << start; // was 0
        // The last probe left the counter at -1, so the cursor is shown again before the next
        // round.
        SetCursorVisible(true);
    }
}

TEST(TemporaryObjectKinds, ByTool)
{
    // Tools may share a kind, as 7052 and 7067 do with 20. Tools that have no temporary object,
    // such as 201 and 0, give -1.
    const std::pair<int16_t, int16_t> table[] = {{200, 7},   {7700, 13}, {7701, 14}, {7702, 15}, {7703, 16},
                                                 {7704, 19}, {210, 11},  {216, 8},   {7052, 20}, {7067, 20},
                                                 {7300, 21}, {7301, 21}, {201, -1},  {0, -1}};
    for (const auto& [tool, kind] : table)
        EXPECT_EQ(TemporaryObjectKindForTool(tool), kind) << tool;
}

} // namespace
