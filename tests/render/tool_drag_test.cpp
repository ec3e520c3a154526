// The shape tools and the select tool driven through the tool entry points in the
// real image view, their objects checked field by field.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/record_pool.h"
#include "editor/object_click.h"
#include "editor/object_drawing.h"
#include "editor/paint_setup.h"
#include "editor/select_tool.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/shape_tools.h"
#include "editor/temporary_object.h"
#include "editor/tool_mouse.h"
#include "framework/frame_edit_commands.h"
#include "framework/frame_window.h"
#include "model/edit_state.h"
#include "model/undo_ring.h"
#include "support/image_view_fixture.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace {

// Each test writes DragPick itself, in the place of a hit test, then calls the mouse entry points
// and reads the resulting object back from the layer. The tools work on globals that outlive a
// fixture, so SetUp and TearDown put the shared ones into a known state. A test that changes
// another global has to restore it itself.
class ToolDragTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use its document and frame.
        ImageViewTest::SetUp();
        DesignSettings* s = document->settings;
        // Snapping is off so that a drag to (30, 10) moves by exactly 30 and 10; the expected
        // numbers in the tests depend on it.
        s->snapOn = 0;
        s->viewKind = 2;
        // This is the value that the rectangle test expects to find again in categoryBits of a new
        // object.
        s->categoryWords[9] = 4;
        // A select pane with the select button, and the shape tool's button.
        pane = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, frame, nullptr, ProgramInstance, nullptr);
        CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, pane, reinterpret_cast<HMENU>(200), ProgramInstance,
                      nullptr);
        toolButton = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, pane, reinterpret_cast<HMENU>(7700),
                                   ProgramInstance, nullptr);
        SelectToolPalette = pane;
        CurrentToolButton = toolButton;
        CurrentEditingMode = ModeColorBlending;
        CurrentPaintColor = {0x1111, 0x2222, 0x3333};
        KeepToolSelected = 0;
        // The ring is emptied and one state stored, so LastUndoLabel has an entry to read before a
        // tool has stored its own.
        ResetUndoRing();
        UndoEnabled = 1;
        StoreUndoState("start");
    }

    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave SHIFT down; letting it go here keeps it
        // out of the next test.
        HoldShift(false);
        SelectToolPalette = nullptr;
        CurrentToolButton = nullptr;
        CurrentToolId = 200;
        CurrentEditingMode = ModeColorBlending;
        // A finished shape drag leaves this pointer on the new object, so it is cleared before the
        // base class tears down.
        TemporaryObject = nullptr;
        ImageViewTest::TearDown();
    }

    // A drag through the tool entry points, from a to b in steps.
    void Drag(int16_t tool, POINT a, POINT b)
    {
        // The tool is set for each drag because a finished shape drag goes back to 200 unless
        // KeepToolSelected is on. The empty pick clears what an earlier PickObject left behind;
        // with tool 200 an empty pick is what makes the drag a marquee.
        CurrentToolId = tool;
        DragPick = PickResult{};
        ToolMouseDown(a.x, a.y);
        POINT previous = a;
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing keeps the whole-number steps even and lands the fourth
            // one exactly on b. From x 80 to -60 the steps are 45, 10, -25 and -60.
            const POINT now = {a.x + (b.x - a.x) * step / 4, a.y + (b.y - a.y) * step / 4};
            ToolMouseMove(now.x, now.y, previous.x, previous.y, a.x, a.y);
            previous = now;
        }
        // By now previous equals b, so the release adds no motion of its own. Releases that do
        // carry motion have their own test further down.
        ToolMouseUp(b.x, b.y, previous.x, previous.y, a.x, a.y);
        GdiFlush();
    }

    // The objects on the layer after the ones that were there.
    DesignObject* LastObject()
    {
        // The tests take the tail of the list as the newest object, which relies on new objects
        // being appended. An empty layer gives null, and callers that compare before and after a
        // drag accept that.
        DesignObject* last = nullptr;
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            last = o;
        return last;
    }

    static std::vector<Vector3> Positions(const DesignObject* o)
    {
        // The positions are copied in list order, so a result stays usable after the object is
        // deleted. The curve handles of the points are left out.
        std::vector<Vector3> points;
        for (const PointRecord* p = o->firstPoint; p; p = p->next)
            points.push_back(p->position);
        return points;
    }

    // A four-point region's points across (x) and down (z) the view.
    static void ExpectCorners(const DesignObject* o, const float (&corners)[4][2], const char* label)
    {
        // The height y is not compared. A wrong point count ends only this helper, since ASSERT
        // returns from the function it stands in; the calling test goes on to its next case.
        const std::vector<Vector3> got = Positions(o);
        ASSERT_EQ(got.size(), 4u) << label;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, corners[i][0], 1e-3f) << label << " " << i;
            EXPECT_NEAR(got[i].z, corners[i][1], 1e-3f) << label << " " << i;
        }
    }

    static void ExpectPoint(const Vector3& p, const Vector3& q, int index)
    {
        // The index only labels a failure. The caller passes plane * 10 + i, so 32 means plane 3,
        // corner 2.
        EXPECT_FLOAT_EQ(p.x, q.x) << index;
        EXPECT_FLOAT_EQ(p.y, q.y) << index;
        EXPECT_FLOAT_EQ(p.z, q.z) << index;
    }

    // The label wanted is the one in the slot before UndoCurrent. The fallback to slot 1 keeps the
    // index from reaching 0 or going negative when the ring has barely been used.
    static const char* LastUndoLabel() { return UndoLabel[UndoCurrent - 1 > 0 ? UndoCurrent - 1 : 1]; }

    // A wall through the plan points (x, z) on the layer, open.
    DesignObject* Wall(const std::vector<std::pair<float, float>>& plan)
    {
        // The plan's z goes into the third component and the height stays 0. The points are
        // appended first and the count is set by hand to match the list, before the wall joins the
        // layer.
        DesignObject* wall = NewDesignObject(KindWall, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr,
                                             nullptr, nullptr, layer, nullptr);
        for (const auto& xz : plan)
            AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{xz.first, 0, xz.second}, Vector3{},
                                             Vector3{}, wall),
                              wall);
        wall->pointCount = static_cast<int32_t>(plan.size());
        AddObjectToLayer(wall, layer);
        return wall;
    }

    // The pick of a select-tool press on the object (inside it or not).
    static void PickObject(DesignObject* o, uint8_t inside)
    {
        // Call this before ToolMouseDown, which acts on the pick. It overwrites the whole of
        // DragPick, so extra fields such as pointHit or materialHandle must be set after it.
        CurrentToolId = 200;
        DragPick = PickResult{};
        DragPick.hit = 1;
        DragPick.insideHit = inside;
        DragPick.object = o;
    }

    // A region over x -50..50, z -40..40 with every point selected.
    DesignObject* SelectedRegion()
    {
        // The point order matters to the tests that name corners by index: 0 is (-50, -40), 1 is
        // (50, -40), 2 is (50, 40) and 3 is (-50, 40). Selection is kept per point, so every point
        // has to be marked for the object to count as wholly selected.
        DesignObject* o = Region({{-50, -40}, {50, -40}, {50, 40}, {-50, 40}});
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = 1;
        return o;
    }

    // The same as a Material region with its frame shown.
    DesignObject* SelectedMaterialRegion()
    {
        DesignObject* o = SelectedRegion();
        o->paintKind = PaintMaterial;
        return o;
    }

    // The pick of a press on a corner of the object's selection box.
    static void PickBoxCorner(DesignObject* o, POINT corner)
    {
        // The selection box is a global of its own and must match the object before the press. The
        // handle number is 7 whichever corner is pressed, so it is the position of the press that
        // tells which edges move.
        SelectionBox = o->modelBox;
        CurrentToolId = 200;
        DragPick = PickResult{};
        DragPick.hit = 1;
        DragPick.boxHandleHit = 1;
        DragPick.boxHandle = 7;
        DragPick.object = o;
        DragPick.hitX = static_cast<float>(corner.x), DragPick.hitY = 0, DragPick.hitZ = static_cast<float>(corner.y);
    }

    // Drags a material handle from (0, -20) to the point.
    static void DragMaterialHandle(DesignObject* o, int32_t handle, POINT to)
    {
        // The handle number alone says what is dragged; the press point (0, -20) is the same for
        // each handle. The single move already reaches the target, so the release there adds
        // nothing.
        CurrentToolId = 200;
        DragPick = PickResult{};
        DragPick.hit = 1;
        DragPick.materialHandle = handle;
        DragPick.object = o;
        ToolMouseDown(0, -20);
        ToolMouseMove(to.x, to.y, 0, -20, 0, -20);
        ToolMouseUp(to.x, to.y, to.x, to.y, 0, -20);
    }

    HWND pane = nullptr;
    HWND toolButton = nullptr;
};

TEST_F(ToolDragTest, ARectangleListsItsCornersFromTheReleaseCornerInEachPlane)
{
    // Each view plane varies two axes and takes the third from the anchor: y in plane 2, z in
    // plane 1, x in plane 3. The list runs release corner, side corner, anchor, side corner. In
    // plan, a drag from (80, 50) to (-60, -40) gives (-60, -40), (-60, 50), (80, 50), (80, -40).
    for (int16_t plane : {2, 1, 3}) {
        UseViewKind(plane);
        CurrentToolButton = toolButton;
        Drag(7700, {80, 50}, {-60, -40});   // lower right to upper left
        DesignObject* o = LastObject();
        ASSERT_NE(o, nullptr);
        // The corners are built from the model points the tool recorded, which are still there
        // after the release. That lets one set of formulas serve the three planes.
        const Vector3 a = ToolDragState.anchor, r = ToolDragState.release;
        EXPECT_FLOAT_EQ(a.x, 80.0f);
        EXPECT_FLOAT_EQ(r.x, -60.0f);
        std::vector<Vector3> expected;
        if (plane == 1)
            expected = {{r.x, r.y, a.z}, {r.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, r.y, a.z}};
        else if (plane == 3)
            expected = {{a.x, r.y, r.z}, {a.x, a.y, r.z}, {a.x, a.y, a.z}, {a.x, r.y, a.z}};
        else
            expected = {{r.x, a.y, r.z}, {r.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, a.y, r.z}};
        const std::vector<Vector3> got = Positions(o);
        ASSERT_EQ(got.size(), 4u) << plane;
        for (int i = 0; i < 4; ++i)
            ExpectPoint(got[i], expected[i], plane * 10 + i);
        EXPECT_EQ(o->kind, KindPaintRegion);
        EXPECT_EQ(o->subKind, 1);
        EXPECT_EQ(o->closed, 1);
        EXPECT_FLOAT_EQ(o->penWidth, -1.0f);
        EXPECT_EQ(o->categoryBits, 4u);
        EXPECT_EQ(TemporaryObject, o);
        EXPECT_STREQ(LastUndoLabel(), "Rectangle Object");
        EXPECT_EQ(CurrentToolId, 200) << "back to the select tool";
    }
    // In plan the corners are the cursor's own points.
    UseViewKind(2);
    // The opposite drag shows that the order follows the direction of the drag and not the smaller
    // coordinate: point 0 is the release corner (80, 50) and point 2 the press corner (-60, -40).
    Drag(7700, {-60, -40}, {80, 50});
    const std::vector<Vector3> plan = Positions(LastObject());
    EXPECT_FLOAT_EQ(plan[0].x, 80.0f);
    EXPECT_FLOAT_EQ(plan[0].z, 50.0f);
    EXPECT_FLOAT_EQ(plan[2].x, -60.0f);
    EXPECT_FLOAT_EQ(plan[2].z, -40.0f);
}

TEST_F(ToolDragTest, AClickInPlaceBuildsNothingButEndsTheToolStep)
{
    const struct {
        int16_t tool;
        uint8_t keep;
        const char* label;
    } cases[] = {{7700, 0, "Rectangle Object"}, {7701, 0, "Oval Object"}, {7700, 1, "Rectangle Object"}};
    // A drag without extent adds no object, yet the undo state is stored and the tool choice is
    // settled as after a real drag: back to 200, or kept when KeepToolSelected is 1. The labels
    // alternate between cases, so a label left over from the case before would be noticed.
    for (const auto& c : cases) {
        KeepToolSelected = c.keep;
        CurrentToolButton = toolButton;
        DesignObject* before = LastObject();
        Drag(c.tool, {10, 10}, {10, 10});
        EXPECT_EQ(LastObject(), before) << c.label;
        EXPECT_STREQ(LastUndoLabel(), c.label);
        EXPECT_EQ(CurrentToolId, c.keep ? c.tool : 200) << c.label;
    }
}

TEST_F(ToolDragTest, TheOvalIsACircleUnlessShiftIsHeld)
{
    // The drag box is 80 across and 50 down. Without SHIFT it becomes 80 by 80 from the press
    // corner, so the centre is (-60 + 40, -40 + 40) = (-20, 0) with radius 40. With SHIFT the box
    // is kept: the centre z is (-40 + 10) / 2 = -15 and the radius down is 25.
    const struct {
        bool shift;
        float cx, cz, rx, rz;
    } cases[] = {{false, -20, 0, 40, 40}, {true, -20, -15, 40, 25}};
    for (const auto& c : cases) {
        HoldShift(c.shift);
        Drag(7701, {-60, -40}, {20, 10});
        // SHIFT is let go before the first ASSERT, which could leave the test early.
        HoldShift(false);
        DesignObject* o = LastObject();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->subKind, 2);
        EXPECT_FLOAT_EQ(o->penWidth, 0.0f);
        const std::vector<Vector3> got = Positions(o);
        ASSERT_EQ(got.size(), 4u) << "four cubic segments";
        for (const Vector3& p : got) {
            // Each point is scaled by the two radii, so it lies on the ellipse when u * u + v * v
            // is 1. This tests the shape without fixing where on the curve the points begin.
            const float u = (p.x - c.cx) / c.rx, v = (p.z - c.cz) / c.rz;
            EXPECT_NEAR(u * u + v * v, 1.0f, 1e-3f) << c.shift << " " << p.x << "," << p.z;
        }
        // Each point must have a curve handle on both sides, otherwise a segment would be
        // straight. The condition adds 0 or 1, so 4 means that no point failed.
        int curved = 0;
        for (const PointRecord* p = o->firstPoint; p; p = p->next)
            curved += (p->incoming.x != 0 || p->incoming.z != 0) && (p->outgoing.x != 0 || p->outgoing.z != 0);
        EXPECT_EQ(curved, 4);
    }
}

TEST_F(ToolDragTest, RubberBandsLeaveNoTrace)
{
    // Away from the corners, where the new object's handles come: what the
    // drag left matches the view painted afresh with the new object.
    for (int16_t tool : {7700, 7701}) {
        CurrentToolButton = toolButton;
        Drag(tool, {-60, -40}, {80, 50});
        // The box spans x -60 to 80, so the rows along its top and bottom edges stop 10 short of
        // the corners. The middle row at 5 runs from -70 to 90 and crosses both side edges.
        const std::vector<COLORREF> top = Row(-40, -50, 70), bottom = Row(50, -50, 70);
        const std::vector<COLORREF> middle = Row(5, -70, 90);
        Repaint();
        EXPECT_EQ(Row(-40, -50, 70), top) << tool;
        EXPECT_EQ(Row(50, -50, 70), bottom) << tool;
        EXPECT_EQ(Row(5, -70, 90), middle) << tool;
        // The view's own context is left as it was found.
        HDC dc = GetDC(view);
        // A window that owns its context keeps the drawing mode and pen between uses, so a mode
        // left over from a rubber band would spoil later painting. R2_COPYPEN is the ordinary
        // mode, and the pen must not be a red one.
        EXPECT_EQ(GetROP2(dc), R2_COPYPEN) << tool;
        LOGPEN pen{};
        GetObjectA(GetCurrentObject(dc, OBJ_PEN), sizeof pen, &pen);
        EXPECT_NE(pen.lopnColor, RGB(255, 0, 0)) << tool;
        ReleaseDC(view, dc);
    }
}

TEST_F(ToolDragTest, ThePlanMarqueeShowsItsModelRectangleWhileHeldAndLeavesNoTrace)
{
    // The fresh painting gives the pixels to compare with. Nothing is repainted after the release,
    // so the marquee has to undo its own drawing for the last two checks to hold.
    Repaint();
    const std::vector<COLORREF> top = Row(-40, -50, 70), bottom = Row(50, -50, 70);
    CurrentToolId = 200;
    DragPick = PickResult{};
    ToolMouseDown(-60, -40);
    ToolMouseMove(80, 50, -60, -40, -60, -40);
    // GDI may hold drawing calls in a batch; flushing makes them take effect before the pixels are
    // read.
    GdiFlush();
    EXPECT_NE(Row(50, -50, 70), bottom) << "the rectangle's far edge runs through the release corner";
    EXPECT_NE(Row(-40, -50, 70), top);
    ToolMouseUp(80, 50, 80, 50, -60, -40);
    GdiFlush();
    EXPECT_EQ(Row(-40, -50, 70), top);
    EXPECT_EQ(Row(50, -50, 70), bottom);
}

TEST_F(ToolDragTest, PaintSetUpFollowsTheEditingMode)
{
    CurrentMaterial = MaterialChoice{1300, {0x4444, 0x5555, 0x6666}, {80, 120}};
    CustomMaterialChosen = 1;
    PictureTextureName = 14007;
    // The picture's box in client units: the view's window origin taken off.
    const POINT origin = ViewWindowOrigin();
    // The order is top, left, bottom, right: entries 0 and 2 lose the origin's y, entries 1 and 3
    // its x. In view units the picture spans x -200 to 200 and y -100 to 100.
    PictureScreenBox[0] = -100.0f - origin.y, PictureScreenBox[1] = -200.0f - origin.x;
    PictureScreenBox[2] = 100.0f - origin.y, PictureScreenBox[3] = 200.0f - origin.x;
    const Rgb16 none = {0xFFFF, 0xFFFF, 0xFFFF};
    // Fill is the one mode that sets the orientation word. Replicate stores white in the colour
    // slots and the picture's texture name as its material. Material takes both its colour and its
    // number from CurrentMaterial.
    const struct {
        int16_t mode;
        int32_t paintKind;
        Rgb16 colour;
        int32_t material;
        int32_t flipWord;
    } cases[] = {
        {ModeColorBlending, PaintColor, CurrentPaintColor, 0, 0},
        {ModeFill, PaintFill, CurrentPaintColor, 0, 1},
        {ModeReplicate, PaintReplicate, none, 14007, 0},
        {ModeMaterial, PaintMaterial, CurrentMaterial.color, 1300, 0},
    };
    for (const auto& c : cases) {
        CurrentEditingMode = c.mode;
        CurrentToolButton = toolButton;
        Drag(7700, {-100, -50}, {100, 50});
        DesignObject* o = LastObject();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->paintKind, c.paintKind) << c.mode;
        // The four colour slots of the object get the same colour, whichever of them its painting
        // later uses.
        for (const Rgb16& slot : {o->penColor, o->brushColor, o->slot1Color, o->slot2Color})
            EXPECT_EQ(std::memcmp(&slot, &c.colour, sizeof slot), 0) << c.mode;
        EXPECT_EQ(o->orientation, c.flipWord) << c.mode;
        EXPECT_EQ(o->texture1, c.material) << c.mode;
        EXPECT_EQ(o->texture2, 0) << c.mode;
        // The scales come from CurrentMaterial in each of the four modes, even those that store no
        // material number.
        EXPECT_EQ(o->scales[0], 80) << c.mode;
        EXPECT_EQ(o->scales[3], 120) << c.mode;
        for (const PointRecord* p = o->firstPoint; p; p = p->next) {
            EXPECT_EQ(p->texture1, c.material) << c.mode;
            EXPECT_EQ(p->texture2, c.material) << c.mode;
            EXPECT_EQ(p->scales[2], 80) << c.mode;
        }
        if (c.mode == ModeMaterial) {
            // For a material, entry 0 is the offset, entry 2 the angle and entry 3 the perspective
            // factor, as the handle tests below show. A new region starts with 0, 0 and 1.5.
            EXPECT_FLOAT_EQ(o->shapeParams[0], 0.0f);
            EXPECT_FLOAT_EQ(o->shapeParams[2], 0.0f);
            EXPECT_FLOAT_EQ(o->shapeParams[3], 1.5f);
            EXPECT_EQ(o->horizontalFlip, 1);
        }
        if (c.mode == ModeReplicate) {
            // The box's corners as fractions of the picture's screen box.
            for (int i = 0; i < 4; ++i) {
                EXPECT_GE(o->shapeParams[i], 0.0f) << i;
                EXPECT_LE(o->shapeParams[i], 1.0f) << i;
            }
            // The drag spans -50 to 50 down a picture that spans -100 to 100: (-50 + 100) / 200 =
            // 0.25 and (50 + 100) / 200 = 0.75. The view's origin drops out only because it was
            // taken off the picture box above.
            EXPECT_FLOAT_EQ(o->shapeParams[1], 0.25f);
            EXPECT_FLOAT_EQ(o->shapeParams[3], 0.75f);
            EXPECT_EQ(o->horizontalFlip, 0);
        }
    }
    // TearDown does not reset these globals, so the test puts them back itself.
    CurrentMaterial = MaterialChoice{0, {0, 0, 0}, {100, 100}};
    CustomMaterialChosen = 0;
    PictureTextureName = 0;
}

TEST_F(ToolDragTest, TheSelectToolMovesBySHIFTsAxisAndStopsAtTheExtents)
{
    // The design's extents: x -100..100, z -80..80; the region spans x
    // -50..50 and z -40..40.
    const struct {
        bool shift;
        POINT to;
        float dx, dz;
    } cases[] = {
        {false, {30, 10}, 30, 10},
        {true, {30, 10}, 30, 0},
        {true, {10, 30}, 0, 30},
        {false, {90, 10}, 50, 10},
        {false, {10, -60}, 10, -40},
    };
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        DesignObject* o = SelectedRegion();
        HoldShift(c.shift);
        PickObject(o, 1);
        ToolMouseDown(0, 0);
        POINT previous = {0, 0};
        for (int step = 1; step <= 4; ++step) {
            // The steps for 30 are 7, 15, 22 and 30. The final position must still be exact, so
            // rounding in the steps must not add up.
            const POINT now = {c.to.x * step / 4, c.to.y * step / 4};
            ToolMouseMove(now.x, now.y, previous.x, previous.y, 0, 0);
            previous = now;
        }
        ToolMouseUp(c.to.x, c.to.y, previous.x, previous.y, 0, 0);
        HoldShift(false);
        const PointRecord* first = o->firstPoint;
        EXPECT_FLOAT_EQ(first->position.x, -50 + c.dx) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(first->position.z, -40 + c.dz) << c.to.x << "," << c.to.y;
        // The opposite corner has to move by the same amount, which shows that a limit shifts the
        // region without squashing it.
        EXPECT_FLOAT_EQ(first->next->next->position.x, 50 + c.dx);
        EXPECT_FLOAT_EQ(first->position.y, 0.0f) << "the view plane's third axis stays";
        EXPECT_EQ(OutlineOnlyDrawing, 0);
        // The object leaves the layer's list before it is freed, so the list keeps no pointer to
        // it and the next case meets only its own object.
        UnlinkObject(o);
        DeleteObject(o);
    }
}

TEST_F(ToolDragTest, AWallIsLockedToOneAxisUnlessShiftOrWhollySelectedWithMoreThanTwoPoints)
{
    // A wall with two points follows the larger part of the motion, so (30, 10) becomes (30, 0).
    // With three points, all selected, it moves freely, and SHIFT frees the two-point wall too.
    // This is the reverse of SHIFT's effect on a region.
    const struct {
        int points;
        bool shift;
        POINT to;
        float dx, dz;
    } cases[] = {
        {2, false, {30, 10}, 30, 0},
        {2, false, {20, 20}, 0, 20},    // a tie drops the first component
        {2, true, {30, 10}, 30, 10},
        {3, false, {30, 10}, 30, 10},
        {3, true, {30, 10}, 30, 10},
    };
    const std::pair<float, float> corners[] = {{-40, -30}, {40, -30}, {40, 30}};
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        // The braces hold a pointer range, so the wall gets the first c.points corners.
        DesignObject* wall = Wall({corners, corners + c.points});
        for (PointRecord* p = wall->firstPoint; p; p = p->next)
            p->selected = 1;
        HoldShift(c.shift);
        PickObject(wall, 0);
        ToolMouseDown(0, 0);
        ToolMouseMove(c.to.x / 2, c.to.y / 2, 0, 0, 0, 0);
        ToolMouseMove(c.to.x, c.to.y, c.to.x / 2, c.to.y / 2, 0, 0);
        ToolMouseUp(c.to.x, c.to.y, c.to.x, c.to.y, 0, 0);
        HoldShift(false);
        EXPECT_FLOAT_EQ(wall->firstPoint->position.x, -40 + c.dx) << c.points << " points, shift " << c.shift;
        EXPECT_FLOAT_EQ(wall->firstPoint->position.z, -30 + c.dz) << c.points << " points, shift " << c.shift;
        UnlinkObject(wall);
        DeleteObject(wall);
    }
}

TEST_F(ToolDragTest, APickedPointIsDraggedAloneWithTheEndAndWallRules)
{
    enum Shape { PointLevelRegion, ShapeToolRegion, WallShape };
    // The targets are absolute. Point 0 dropped at (44, -36) is 6 and 4 from its neighbour (50,
    // -40), so it goes back. The wall end going from (60, 60) to (62, 30) moves 2 and -30, so only
    // z changes. At (60, 15) its segment would be 15 long, under 20. The last case needs SHIFT,
    // since a drag held to one axis could not come near the start.
    const struct {
        const char* label;
        Shape shape;
        int hit;          // the picked point
        POINT to;         // from the picked point
        bool shift;
        std::vector<std::pair<float, float>> after;
        uint8_t closed;
    } cases[] = {
        {"a point of a point-level outline moves alone", PointLevelRegion, 1, {60, -35}, false,
         {{-50, -40}, {60, -35}, {50, 40}, {-50, 40}}, 1},
        {"an end dropped within 10 of its neighbour stays", PointLevelRegion, 0, {44, -36}, false,
         {{-50, -40}, {50, -40}, {50, 40}, {-50, 40}}, 1},
        {"a shape tool's region moves whole", ShapeToolRegion, 1, {60, -35}, false,
         {{-40, -35}, {60, -35}, {60, 45}, {-40, 45}}, 1},
        {"a wall end follows one axis unless SHIFT", WallShape, 2, {62, 30}, false, {{0, 0}, {60, 0}, {60, 30}}, 0},
        {"a wall segment left under 20 takes its points back", WallShape, 2, {60, 15}, false,
         {{0, 0}, {60, 0}, {60, 60}}, 0},
        {"a wall end dropped on its start closes the ring", WallShape, 2, {5, 5}, true, {{0, 0}, {60, 0}}, 1},
    };
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        DesignObject* o = nullptr;
        if (c.shape == WallShape) {
            o = Wall({{0, 0}, {60, 0}, {60, 60}});
        } else {
            o = Region({{-50, -40}, {50, -40}, {50, 40}, {-50, 40}});
            // The flag is what separates the two kinds of region here: without it a press on a
            // point moves the whole outline.
            o->pointLevel = c.shape == PointLevelRegion;
        }
        PointRecord* hit = o->firstPoint;
        for (int i = 0; i < c.hit; ++i)
            hit = hit->next;
        // All the points are selected, yet one may move alone; it is the picked point that decides
        // and not the selection.
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = 1;
        // Pressing exactly on the point makes the motion equal to the target minus the point's old
        // position. The cast loses nothing, as the coordinates are whole numbers.
        const POINT from = {static_cast<LONG>(hit->position.x), static_cast<LONG>(hit->position.z)};
        HoldShift(c.shift);
        CurrentToolId = 200;
        DragPick = PickResult{};
        DragPick.hit = 1;
        DragPick.pointHit = 1;
        DragPick.firstPoint = hit;
        DragPick.object = o;
        ToolMouseDown(from.x, from.y);
        ToolMouseMove(c.to.x, c.to.y, from.x, from.y, from.x, from.y);
        ToolMouseUp(c.to.x, c.to.y, c.to.x, c.to.y, from.x, from.y);
        HoldShift(false);
        const std::vector<Vector3> got = Positions(o);
        ASSERT_EQ(got.size(), c.after.size()) << c.label;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.after[i].first) << c.label << " " << i;
            EXPECT_FLOAT_EQ(got[i].z, c.after[i].second) << c.label << " " << i;
        }
        EXPECT_EQ(o->closed, c.closed) << c.label;
        UnlinkObject(o);
        DeleteObject(o);
    }
}

TEST_F(ToolDragTest, CtrlMovesTheSelectionVerticallyOnlyOutsideThePlan)
{
    const struct {
        const char* label;
        bool elevation;
        bool control;
        bool movesAcross;
        bool movesUp;
    } cases[] = {
        {"CTRL in the front elevation: up only", true, true, false, true},
        {"the front elevation without CTRL", true, false, true, true},
        {"CTRL in the plan changes nothing", false, true, true, false},
    };
    // The region lies on the ground line: without its lock it may leave it.
    document->settings->toolPointFlag = 0;
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        const float tilt = c.elevation ? 0.0f : 90.0f;
        // The tilt, the sines and cosines derived from it and viewKind describe the same view and
        // have to change together: 0 degrees with kind 1 for the front elevation, 90 degrees with
        // kind 2 for the plan.
        ViewTilt = tilt;
        SetUpViewCamera(tilt, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
        document->settings->viewKind = c.elevation ? 1 : 2;
        DesignObject* o = Region({{-50, -40}, {50, -40}, {50, 40}, {-50, 40}});
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = 1;
        const Vector3 before = o->firstPoint->position;
        if (c.control) {
            // The second argument is false for a press and true for a release. The messages are
            // pumped so that the key is seen as down before the mouse goes down.
            Key(VK_CONTROL, false);
            Pump();
        }
        CurrentToolId = 200;
        DragPick = PickResult{};
        DragPick.hit = 1;
        DragPick.insideHit = 1;
        DragPick.object = o;
        ToolMouseDown(0, 0);
        ToolMouseMove(10, 15, 0, 0, 0, 0);
        ToolMouseMove(20, 30, 10, 15, 0, 0);
        ToolMouseUp(20, 30, 20, 30, 0, 0);
        Key(VK_CONTROL, true);
        Pump();
        const Vector3 after = o->firstPoint->position;
        // The drag is 20 across and 30 down the view. In the elevation the 30 goes into y and z
        // stays; in the plan it goes into z and y stays. Absolute values are compared because only
        // the amount matters here, not the sign.
        EXPECT_EQ(std::fabs(after.x - before.x), c.movesAcross ? 20.0f : 0.0f) << c.label;
        EXPECT_EQ(std::fabs(after.y - before.y), c.movesUp ? 30.0f : 0.0f) << c.label;
        EXPECT_EQ(std::fabs(after.z - before.z), c.elevation ? 0.0f : 30.0f) << c.label;
        EXPECT_EQ(document->settings->viewKind, c.elevation ? 1 : 2) << "the plane comes back: " << c.label;
        UnlinkObject(o);
        DeleteObject(o);
    }
    // The camera globals are not part of TearDown, so the plan view is set up again for the tests
    // that follow.
    ViewTilt = 90.0f;
    SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
}

TEST_F(ToolDragTest, AWallClosedOnItsStartKeepsTheOpeningOfItsLastSegment)
{
    DesignObject* wall = NewDesignObject(KindWall, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr,
                                         nullptr, nullptr, layer, nullptr);
    // The last point lies on the first, as after a wall end has been dropped on its start. Closing
    // should remove that double point and leave a ring of three.
    for (const auto& xz : {std::pair<float, float>{0, 0}, {100, 0}, {100, 100}, {0, 0}})
        AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{xz.first, 0, xz.second}, Vector3{},
                                         Vector3{}, wall),
                          wall);
    wall->pointCount = 4;
    AddObjectToLayer(wall, layer);
    PointRecord* start = wall->firstPoint;
    PointRecord* end = start->next->next->next;
    // The record is zeroed so that the fields not set here are null or 0. The opening sits on the
    // last segment, whose end point is the one about to be dropped.
    auto* opening = static_cast<OpeningRecord*>(std::calloc(1, sizeof(OpeningRecord)));
    opening->segmentStart = start->next->next;
    opening->segmentEnd = end;
    DesignObject* door = NewDesignObject(KindDoor, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr,
                                         nullptr, wall, layer, opening);
    wall->firstChild = door;
    // The count is taken once everything is built, so dropping the point is the only thing that
    // can change it.
    const size_t pointsHeld = PoolOf<PointRecord>().live();
    CloseWallRing(wall, end, start);
    EXPECT_EQ(wall->closed, 1);
    EXPECT_EQ(wall->pointCount, 3);
    EXPECT_EQ(PoolOf<PointRecord>().live(), pointsHeld - 1) << "the dropped point went back to its pool";
    ASSERT_EQ(wall->firstChild, door) << "the opening is kept";
    // The opening must now end at the start point. Left alone, it would still refer to a point
    // record that has gone back to the pool.
    EXPECT_EQ(opening->segmentEnd, start);
    EXPECT_EQ(start->next->next->next, nullptr);
}

TEST_F(ToolDragTest, AMarqueeSelectsWhatLiesWhollyInsideInEitherDirectionAndToggledWithShift)
{
    DesignObject* inside = Region({{-50, -40}, {-10, -40}, {-10, -10}, {-50, -10}});
    DesignObject* cut = Region({{-20, -20}, {40, -20}, {40, 40}, {-20, 40}});
    // The marquee from (-70, -60) to (0, 0) holds the first region, x -50 to -10 and z -40 to -10,
    // and crosses the second, which reaches 40. The order of the cases matters: the third leaves
    // the region selected, the fourth toggles it off and the fifth toggles it on again.
    const struct {
        POINT from, to;
        bool shift;
        bool insideSelected;
    } cases[] = {
        {{-70, -60}, {0, 0}, false, true},
        {{0, 0}, {-70, -60}, false, true},      // right to left
        {{-70, 0}, {0, -60}, false, true},
        {{-70, -60}, {0, 0}, true, false},      // SHIFT toggles the selected one off
        {{-70, -60}, {0, 0}, true, true},
    };
    SetSelectionOnAllLayers(layer, kSelectOff, 0);
    for (const auto& c : cases) {
        // The selection is cleared only before plain drags; the SHIFT cases need what the case
        // before them left.
        if (!c.shift)
            SetSelectionOnAllLayers(layer, kSelectOff, 0);
        HoldShift(c.shift);
        Drag(200, c.from, c.to);
        HoldShift(false);
        EXPECT_EQ(IsObjectSelected(inside), c.insideSelected) << c.from.x << "," << c.to.x << " " << c.shift;
        EXPECT_FALSE(IsObjectSelected(cut)) << "a cut object stays unselected";
    }
}

TEST_F(ToolDragTest, AMultigonHasItsLastVertexAtTheCursor)
{
    // The press is the centre and the release the last vertex, so the distance between them is the
    // radius: 50 for the drag to (30, 40). Side counts 0 and -4 build nothing, though the undo
    // label is stored just the same.
    const struct {
        int16_t sides;
        POINT to;
        size_t points;
    } cases[] = {{6, {60, 0}, 6}, {5, {30, 40}, 5}, {3, {-40, 0}, 3}, {0, {60, 0}, 0}, {-4, {60, 0}, 0}};
    for (const auto& c : cases) {
        document->settings->multigonSides = c.sides;
        CurrentToolButton = toolButton;
        DesignObject* before = LastObject();
        Drag(7703, {0, 0}, c.to);
        EXPECT_STREQ(LastUndoLabel(), "Multigon Object") << c.sides;
        if (c.points == 0) {
            EXPECT_EQ(LastObject(), before) << "a side count below 1 builds nothing";
            continue;
        }
        DesignObject* o = LastObject();
        ASSERT_NE(o, before);
        EXPECT_EQ(o->subKind, 4);
        const std::vector<Vector3> got = Positions(o);
        ASSERT_EQ(got.size(), c.points);
        EXPECT_NEAR(got.back().x, c.to.x, 1e-3f) << c.sides;
        EXPECT_NEAR(got.back().z, c.to.y, 1e-3f) << c.sides;
        const float r = std::hypot(static_cast<float>(c.to.x), static_cast<float>(c.to.y));
        for (const Vector3& p : got)
            EXPECT_NEAR(std::hypot(p.x, p.z), r, 1e-3f) << c.sides;
    }
}

TEST(ResizeAxes, FactorsKeepTheTenUnitMinimumWithTheirSignAndHoldNarrowOrFlatAxes)
{
    // The factor is the distance from the fixed edge to the pointer over the distance from the
    // fixed edge to the moving one. With 0 to 100 pressed at 90, the edge 100 moves and 50 gives
    // 0.5. Pressed at 10, the edge 0 moves and (50 - 100) / (0 - 100) is 0.5 again. Without the
    // narrow hold, a width of 6 pulled to 3 is raised to 10 units, hence 10 / 6.
    const struct {
        float low, high, anchor;
        bool holdNarrow;
        float current, factor;
    } cases[] = {
        {0, 100, 90, true, 50, 0.5f},
        {0, 100, 90, true, 5, 0.1f},       // stops at 10 units
        {0, 100, 90, true, -5, -0.1f},     // past the fixed edge: flipped, still 10 units
        {0, 100, 90, true, -200, -2.0f},
        {0, 100, 10, true, 50, 0.5f},      // the low edge moves
        {0, 6, 5, true, 40, 1.0f},         // narrower than 8: held at 1
        {0, 6, 5, false, 3, 10.0f / 6.0f},
        {5, 5, 5, true, 40, 1.0f},         // no extent: 1, never 10 / 0
        {5, 5, 5, false, 40, 1.0f},
    };
    for (const auto& c : cases) {
        float anchor = c.anchor;
        // The anchor goes in as the pressed coordinate and comes back as the edge that moves: the
        // high one when the press is past the middle, otherwise the low one. A press exactly in
        // the middle takes the low edge.
        const ResizeAxis axis = SetUpResizeAxis(c.low, c.high, &anchor, c.holdNarrow);
        EXPECT_FLOAT_EQ(anchor, c.anchor > (c.low + c.high) / 2 ? c.high : c.low);
        const float f = ResizeFactor(axis, c.current);
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_FLOAT_EQ(f, c.factor) << c.low << ".." << c.high << " at " << c.current;
    }
}

TEST_F(ToolDragTest, ACornerPressWithTheSelectToolResizesAboutTheOppositeCorner)
{
    DesignObject* o = SelectedRegion();
    PickBoxCorner(o, {50, 40});
    ToolMouseDown(50, 40);
    ToolMouseMove(20, 20, 50, 40, 50, 40);
    ToolMouseMove(0, 0, 20, 20, 50, 40);
    ToolMouseUp(0, 0, 0, 0, 50, 40);
    EXPECT_EQ(document->temporaryObjectState, 9);
    EXPECT_EQ(CurrentToolId, 200) << "the resize is the dispatcher's own choice";
    const std::vector<Vector3> got = Positions(o);
    // The corner (-50, -40) stays fixed. The pointer at (0, 0) gives (0 + 50) / 100 = 0.5 across
    // and (0 + 40) / 80 = 0.5 down.
    const float expected[4][2] = {{-50, -40}, {0, -40}, {0, 0}, {-50, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, expected[i][0], 1e-3f) << i;
        EXPECT_NEAR(got[i].z, expected[i][1], 1e-3f) << i;
    }
}

TEST_F(ToolDragTest, AResizeFromEitherCornerMayFlipAndShiftStretchesOneAxis)
{
    // With SHIFT the factors are compared, not the distances: the pointer goes 50 across and only
    // 20 down, but 0.75 beats 0.5, so only the depth is scaled. Past the fixed edge, -100 gives a
    // factor of -0.5 and puts the moving edge at -50 - 50 = -100. At -52 the size of 2 is raised
    // to 10, which gives -60.
    const struct {
        const char* label;
        POINT press, to;
        bool shift;
        float corners[4][2];
    } cases[] = {
        {"the low corner moves about the high one", {-50, -40}, {0, 0}, false,
         {{0, 0}, {50, 0}, {50, 40}, {0, 40}}},
        {"SHIFT keeps the larger change (0.75 down, 0.5 across)", {50, 40}, {0, 20}, true,
         {{-50, -40}, {50, -40}, {50, 20}, {-50, 20}}},
        {"past the fixed edge the box flips", {50, 40}, {-100, 40}, false,
         {{-50, -40}, {-100, -40}, {-100, 40}, {-50, 40}}},
        {"the ten-unit minimum keeps its sign", {50, 40}, {-52, 40}, false,
         {{-50, -40}, {-60, -40}, {-60, 40}, {-50, 40}}},
    };
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        DesignObject* o = SelectedRegion();
        PickBoxCorner(o, c.press);
        HoldShift(c.shift);
        ToolMouseDown(c.press.x, c.press.y);
        const POINT mid = {(c.press.x + c.to.x) / 2, (c.press.y + c.to.y) / 2};
        ToolMouseMove(mid.x, mid.y, c.press.x, c.press.y, c.press.x, c.press.y);
        ToolMouseMove(c.to.x, c.to.y, mid.x, mid.y, c.press.x, c.press.y);
        ToolMouseUp(c.to.x, c.to.y, c.to.x, c.to.y, c.press.x, c.press.y);
        HoldShift(false);
        // The points keep their places in the list when the box flips, so point 1 is still the
        // moving upper corner, now left of point 0.
        ExpectCorners(o, c.corners, c.label);
        UnlinkObject(o);
        DeleteObject(o);
    }
}

// A button let go before the drag loop polled any move: the release alone
// carries the motion, across and down the view, reduced only by the rules
// that reduce a polled drag.
TEST_F(ToolDragTest, AReleaseBeforeAnyPolledMoveEndsTheDragWhereTheButtonWentUp)
{
    // Inside this test the name hides the fixture's Drag method, so the mouse entry points are
    // called directly.
    enum Drag { MoveWhole, ResizeByCorner, MovePoint, TurnMaterial };
    const struct {
        const char* label;
        Drag drag;
        POINT press, release;
        bool shift;
        float corners[4][2];   // the region's points after; for the material its angle first
    } cases[] = {
        {"the selection moves straight down", MoveWhole, {0, 0}, {0, 30}, false,
         {{-50, -10}, {50, -10}, {50, 70}, {-50, 70}}},
        {"and diagonally", MoveWhole, {0, 0}, {30, 20}, false, {{-20, -20}, {80, -20}, {80, 60}, {-20, 60}}},
        {"SHIFT keeps the larger part", MoveWhole, {0, 0}, {10, 30}, true, {{-50, -10}, {50, -10}, {50, 70}, {-50, 70}}},
        {"the extents stop it", MoveWhole, {0, 0}, {10, -60}, false, {{-40, -80}, {60, -80}, {60, 0}, {-40, 0}}},
        {"a box corner sizes it", ResizeByCorner, {50, 40}, {0, 0}, false, {{-50, -40}, {0, -40}, {0, 0}, {-50, 0}}},
        {"one point moves alone", MovePoint, {50, -40}, {60, 10}, false, {{-50, -40}, {60, 10}, {50, 40}, {-50, 40}}},
        {"the material turns to the pointer below", TurnMaterial, {0, -20}, {0, 40}, false, {{180, 0}}},
    };
    for (const auto& c : cases) {
        SetSelectionOnAllLayers(layer, kSelectOff, 0);
        DesignObject* o = c.drag == TurnMaterial ? SelectedMaterialRegion() : SelectedRegion();
        if (c.drag == ResizeByCorner) {
            PickBoxCorner(o, c.press);
        } else {
            PickObject(o, 1);
            if (c.drag == MovePoint) {
                // These fields come after PickObject because it resets the pick. The pick still
                // has insideHit set, so the point or the material handle has to win over moving
                // the whole object.
                o->pointLevel = 1;
                DragPick.pointHit = 1;
                DragPick.firstPoint = o->firstPoint->next;
            } else if (c.drag == TurnMaterial) {
                o->shapeParams[2] = 33.0f;
                DragPick.materialHandle = 5;
            }
        }
        HoldShift(c.shift);
        ToolMouseDown(c.press.x, c.press.y);
        // The press point is passed as the previous point, so the release holds the whole motion.
        // Code that took only the last move's position would leave the object where it was.
        ToolMouseUp(c.release.x, c.release.y, c.press.x, c.press.y, c.press.x, c.press.y);
        HoldShift(false);
        if (c.drag == TurnMaterial) {
            EXPECT_FLOAT_EQ(o->shapeParams[2], c.corners[0][0]) << c.label;
        } else {
            ExpectCorners(o, c.corners, c.label);
        }
        UnlinkObject(o);
        DeleteObject(o);
    }
}

TEST(MaterialAngles, FiveDegreeStepsTruncateTowardZeroAndShiftRoundsToWholeDegrees)
{
    // The plain cases fit adding 2.5, dividing by 5 and dropping the fraction: 12.5 gives 15 / 5 =
    // 3, so 15, while -7 gives -4.5 / 5 = -0.9, so 0. Negative angles therefore do not mirror
    // positive ones. With SHIFT, halves round away from zero, so -7.5 becomes -8.
    const struct {
        float in;
        bool shift;
        float out;
    } cases[] = {{12.4f, false, 10}, {12.5f, false, 15}, {-7, false, 0}, {-8, false, -5}, {-12.6f, false, -10},
                 {269, false, 270}, {12.5f, true, 13}, {-7.5f, true, -8}, {-7.4f, true, -7}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RoundMaterialAngle(c.in, c.shift), c.out) << c.in << " " << c.shift;
}

TEST_F(ToolDragTest, TheRotationHandleSetsTheMaterialAngleFromTheCentre)
{
    DesignObject* o = SelectedMaterialRegion();
    // (40, -2) lies at -87.1 degrees: steps of 5 truncate toward zero.
    const struct {
        POINT to;
        float angle;
    } cases[] = {{{0, -40}, 0}, {{40, -2}, -80}, {{-40, 0}, 90}, {{0, 40}, 180}, {{-30, -30}, 45}};
    for (const auto& c : cases) {
        // The angle starts at a value that no case expects, so a drag that did nothing would fail.
        o->shapeParams[2] = 33.0f;
        DragMaterialHandle(o, 5, c.to);
        EXPECT_FLOAT_EQ(o->shapeParams[2], c.angle) << c.to.x << "," << c.to.y;
    }
}

TEST_F(ToolDragTest, OffsetAndPerspectiveHandlesMeasureFromTheMaterialsAxis)
{
    // The region spans x -50..50 (half width 50) about the centre (0, 0);
    // with the angle 0 the axis is the vertical line through the base point.
    DesignObject* o = SelectedMaterialRegion();
    // Handles 3 and 4 set the offset, which is the axis minus the pointer; handles 1 and 2 set the
    // factor, which is the half width over the distance to the axis, at most 5. An offset of 10
    // puts the axis at x -10, so a pointer at 15 is 25 away and 50 / 25 = 2. Each row also shows
    // that the other value is left alone.
    const struct {
        int32_t handle;
        float offsetBefore;
        POINT to;
        float offset, factor;
    } cases[] = {
        {3, 0, {20, 5}, -20, 1.5f},    // right of the axis: negative
        {3, 0, {-20, 5}, 20, 1.5f},
        {4, 0, {30, 38}, -30, 1.5f},   // from the middle of the far edge
        {1, 0, {20, 0}, 0, 2.5f},      // 50 / 20
        {2, 0, {-25, 10}, 0, 2.0f},
        {1, 10, {15, 0}, 10, 2.0f},    // 25 from the axis moved by the offset
        {1, 0, {5, 0}, 0, 5.0f},       // 50 / 5 is held at 5
        {1, 0, {0, 30}, 0, 5.0f},      // on the axis: 5
    };
    for (const auto& c : cases) {
        o->shapeParams[0] = c.offsetBefore;
        o->shapeParams[2] = 0.0f;
        o->shapeParams[3] = 1.5f;
        DragMaterialHandle(o, c.handle, c.to);
        EXPECT_NEAR(o->shapeParams[0], c.offset, 1e-3f) << "handle " << c.handle << " to " << c.to.x;
        EXPECT_NEAR(o->shapeParams[3], c.factor, 1e-3f) << "handle " << c.handle << " to " << c.to.x;
    }
    // The offset handles leave other paint kinds alone.
    o->paintKind = PaintColor;
    o->shapeParams[0] = 0.0f;
    DragMaterialHandle(o, 3, {20, 5});
    EXPECT_FLOAT_EQ(o->shapeParams[0], 0.0f);
}

TEST_F(ToolDragTest, ADesignPaintedWithTheToolsInEachEditingMode)
{
    TempDir folder;
    ASSERT_NE(HousePicture(folder.file("house.bmp")), nullptr);
    document->settings->multigonSides = 6;
    // Extents that hold the shapes: the tools keep their points inside.
    document->settings->extentLeft = -400, document->settings->extentRight = 400;
    document->settings->extentTop = -300, document->settings->extentBottom = 300;
    document->settings->penColor = {0x2020, 0x4040, 0xC0C0};
    document->settings->color336 = {0xFFFF, 0xF000, 0xA000};
    const struct {
        int16_t mode, tool;
        POINT from, to;
        int16_t pattern;
    } shapes[] = {
        {ModeColorBlending, 7700, {-200, -150}, {-60, -40}, 2},
        {ModeFill, 7701, {40, -140}, {160, -140}, 5},
        {ModeReplicate, 7703, {-130, 90}, {-60, 60}, 6},
        {ModeMaterial, 7700, {20, 10}, {200, 150}, 1},
    };
    std::vector<DesignObject*> made;
    for (const auto& c : shapes) {
        CurrentEditingMode = c.mode;
        CurrentToolButton = toolButton;
        Drag(c.tool, c.from, c.to);
        // If a drag built nothing, this would be the previous object again. The paint kinds differ
        // from shape to shape, so the checks below would catch that.
        made.push_back(LastObject());
        ASSERT_EQ(made.back()->kind, KindPaintRegion);
        made.back()->fillMode = c.pattern;
    }
    EXPECT_EQ(made[0]->paintKind, PaintColor);
    EXPECT_EQ(made[1]->paintKind, PaintFill);
    EXPECT_EQ(made[2]->paintKind, PaintReplicate);
    EXPECT_EQ(made[3]->paintKind, PaintMaterial);
    SetSelectionOnAllLayers(layer, kSelectOff, 0);
    for (DesignObject* o : {made[0], made[3]})
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = 1;
    Repaint();
    HDC dc = GetDC(view);
    // The marks are drawn after the layers, so the handles lie on top of the shapes whose corners
    // they mark.
    DrawAllLayers(dc, layer, nullptr, kDrawEveryObject, nullptr);
    ReleaseDC(view, dc);
    RECT all = {0, 0, 1, 1};
    DrawLayerSelectionMarks(layer, &all);
    GdiFlush();
    EXPECT_EQ(PixelAt(-60, -40), kRed) << "a handle at the selected rectangle's release corner";
    // The expected colour is the high byte of each word in the settings' penColor set above,
    // 0x2020 giving 0x20, and not CurrentPaintColor. The pixel lies well inside the rectangle,
    // clear of its edges and handles.
    EXPECT_EQ(PixelAt(-130, -100), RGB(0x20, 0x40, 0xC0)) << "its solid fill";
    SaveWindowScreenshot(frame, "TOOLS_SCREENSHOT", false);
}

} // namespace
