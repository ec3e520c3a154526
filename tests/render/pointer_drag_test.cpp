// Drags that poll the mouse without dispatching messages, driven by the real
// X pointer (xdotool on the test display), as a user's hand drives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/design_settings.h"
#include "base/record_pool.h"
#include "editor/image_view.h"
#include "editor/object_click.h"
#include "editor/object_drawing.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/tool_mouse.h"
#include "editor/view_drag.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "support/frame_pixels.h"
#include "support/image_view_fixture.h"
#include "support/paint_objects.h"
#include "support/screenshot.h"
#include "support/x_pointer.h"

namespace {

// Drives the editor's mouse tools with the real pointer and checks what they leave in the document
// and on the screen. A test sets the current tool, builds a string of pointer actions in screen
// coordinates and hands it to RunPointer, which focuses the view and pumps messages while the
// actions run. The pauses in the strings belong to the test: the tools poll the mouse and need
// time to see each position. Tool, editing mode and view origin are shared state, so several tests
// put the tool or mode back at the end.
class PointerDragTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        // Above every other test window on the display.
        SetWindowPos(frame, HWND_TOPMOST, 200, 150, 900, 700, SWP_SHOWWINDOW);
        SetForegroundWindow(frame);
        Pump();
    }

    // Takes the view's logical coordinates, not client pixels: LPtoDP applies the DC's origin
    // before the client point is moved to the screen.
    POINT ScreenPointOf(int x, int y)
    {
        POINT p = {x, y};
        HDC dc = GetDC(view);
        LPtoDP(dc, &p, 1);
        ReleaseDC(view, dc);
        ClientToScreen(view, &p);
        return p;
    }

    // Only builds text; the pointer moves when RunPointer plays it.
    static std::string At(POINT p) { return XMoveTo(p); }

    // Runs the pointer actions to their end, keys going to the view; ready
    // runs last before them.
    bool RunPointer(const std::string& actions, const std::function<void()>& ready = nullptr)
    {
        SetForegroundWindow(frame);
        SetFocus(view);
        Pump();
        // Runs after the pump, so messages already waiting cannot undo what it prepares.
        if (ready)
            ready();
        return RunXPointer(actions, [] { Pump(); }, view);
    }

    // Press at a, move to b in steps, release.
    bool DragPointer(POINT a, POINT b, const std::function<void()>& ready = nullptr)
    {
        std::string actions = At(a) + " sleep 0.3 mousedown 1 sleep 0.3";
        // Multiplying before dividing makes the fourth step land exactly on b: from 0 to -40 the
        // steps are -10, -20, -30 and -40.
        for (int step = 1; step <= 4; ++step)
            actions += At({a.x + (b.x - a.x) * step / 4, a.y + (b.y - a.y) * step / 4}) + " sleep 0.15";
        return RunPointer(actions + " sleep 0.3 mouseup 1", ready);
    }

    static DWORD WINAPI PostAppMessageLater(LPVOID frameWindow)
    {
        // Long enough to fall after the first click, about 0.3 seconds into the actions, and
        // before the closing ones at about 2.6, while the outline is still being drawn.
        Sleep(1500);
        // Posted, not sent, so it waits in the frame's queue until a loop takes it out.
        PostMessageA(static_cast<HWND>(frameWindow), WM_APP, 0, 0);
        return 0;
    }
};

TEST_F(PointerDragTest, AShapeToolDragFollowsThePointerUntilTheButtonIsUp)
{
    CurrentToolId = 7700;
    // With snapping on, the corners would move to the grid and no longer match the pointer.
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    // Cleared so that the record below can only come from this drag.
    LastToolMouse = {};
    ASSERT_TRUE(DragPointer(ScreenPointOf(-60, -40), ScreenPointOf(80, 50)));
    EXPECT_EQ(LastToolMouse.up, 1);
    EXPECT_NEAR(LastToolMouse.downX, -60, 1);
    EXPECT_NEAR(LastToolMouse.downY, -40, 1);
    EXPECT_GT(LastToolMouse.moves, 0);
    EXPECT_NEAR(LastToolMouse.lastX, 80, 1);
    EXPECT_NEAR(LastToolMouse.upX, 80, 1);
    EXPECT_NEAR(LastToolMouse.upY, 50, 1);
    EXPECT_EQ(CurrentToolId, 7700);
    // The rectangle from the release corner round, in the plan's x and z.
    const DesignObject* made = layer->firstObject;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, KindPaintRegion);
    // The release corner is (80, 50) and the press corner (-60, -40); the other two mix their
    // coordinates.
    const float corners[4][2] = {{80, 50}, {80, -40}, {-60, -40}, {-60, 50}};
    int i = 0;
    for (const PointRecord* p = made->firstPoint; p; p = p->next, ++i) {
        // Stops before a surplus point would read past the table; the count after the loop catches
        // missing ones.
        ASSERT_LT(i, 4);
        EXPECT_NEAR(p->position.x, corners[i][0], 1.0f) << i;
        EXPECT_NEAR(p->position.z, corners[i][1], 1.0f) << i;
    }
    EXPECT_EQ(i, 4);
}

TEST_F(PointerDragTest, ThePanToolScrollsByWhatThePointerMoved)
{
    // The design must reach beyond the view, or the scroll bar would have nowhere to go.
    UseLargeDesign();
    const Vector3 origin = ViewOrigin;
    const int barX = GetScrollPos(document->horizontalScrollBar, SB_CTL);
    CurrentToolId = 202;
    ASSERT_TRUE(DragPointer(ScreenPointOf(0, 0), ScreenPointOf(-40, -30)));
    // The origin moves against the pointer: 40 to the left adds 40 to x, so the design follows the
    // hand.
    EXPECT_FLOAT_EQ(ViewOrigin.x, origin.x + 40);
    EXPECT_FLOAT_EQ(ViewOrigin.z, origin.z + 30);
    EXPECT_EQ(GetScrollPos(document->horizontalScrollBar, SB_CTL), barX + 40);
    CurrentToolId = 200;
}

TEST_F(PointerDragTest, TheZoomToolZoomsAHundredthForEveryPixelUpward)
{
    RECT client;
    GetClientRect(view, &client);
    POINT centre = {client.right / 2, client.bottom / 2};
    ClientToScreen(view, &centre);
    CurrentToolId = 201;
    document->settings->zoom = 1.0f;
    // Without "Third Floor" the drag does nothing.
    LayerRecord* third = FindLayer(kThirdFloorName);
    ASSERT_NE(third, nullptr);
    // Changing one letter is enough to make the lookup by name fail, without taking the layer out
    // of the document.
    third->name[0] = 'X';
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    EXPECT_FLOAT_EQ(document->settings->zoom, 1.0f);

    third->name[0] = kThirdFloorName[0];
    // The same drag as before, now with the layer found: 50 pixels up add 50 hundredths, from 1.0
    // to 1.5.
    ASSERT_TRUE(DragPointer(centre, POINT{centre.x, centre.y - 50}));
    EXPECT_NEAR(document->settings->zoom, 1.5f, 1e-4f);
    EXPECT_NEAR(document->settings->planZoom, 1.5f, 1e-4f) << "remembered for the plan view";
    CurrentToolId = 200;
}

TEST_F(PointerDragTest, TheCameraHeadingTurnsTowardThePointer)
{
    DesignSettings* settings = document->settings;
    settings->cameraX = 0.0f;
    settings->cameraZ = 0.0f;
    settings->cameraHeading = 0.0f;
    // Starts at 2 so that the change to 1 checked at the end must come from the drag.
    settings->liveViewMode = 2;
    // A point of the heading triangle.
    POINT grip{};
    bool found = false;
    // Tries the square of 25 units round the camera row by row and keeps the first hit. Both loops
    // test found, so the inner one cannot overwrite it.
    for (int y = -25; y <= 25 && !found; ++y)
        for (int x = -25; x <= 25 && !found; ++x)
            if (HitTestCameraMarker(x, y) == 1) {
                grip = {x, y};
                found = true;
            }
    ASSERT_TRUE(found);
    // Toward (10, -59) from the camera: 80.4 degrees above the x axis, so a
    // heading 9.6 degrees short of a full turn.
    ASSERT_TRUE(DragPointer(ScreenPointOf(grip.x, grip.y), ScreenPointOf(10, -59)));
    EXPECT_NEAR(settings->cameraHeading, 350.4f, 0.5f);
    EXPECT_EQ(settings->liveViewMode, 1) << "the camera's view is shown";
    // The drag must clear its flag on release.
    EXPECT_EQ(ViewDragActive, 0);
}

TEST_F(PointerDragTest, APolygonOfClicksClosedByADoubleClickNearItsStart)
{
    CurrentToolId = 7702;
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    AppMessages = 0;
    // Counted before the tool makes any points, for comparison after the outline is deleted.
    const size_t pointsHeld = PoolOf<PointRecord>().live();
    // A message posted while the tool's own loop runs waits for the program.
    HANDLE poster = CreateThread(nullptr, 0, PostAppMessageLater, frame, 0, nullptr);
    // Three vertices, then a double click 2 pixels right of and below the first one, which closes
    // the outline.
    const std::string actions = At(ScreenPointOf(-60, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                At(ScreenPointOf(70, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                At(ScreenPointOf(70, 50)) + " sleep 0.3 click 1 sleep 0.6" +
                                At(ScreenPointOf(-58, -38)) + " sleep 0.3 click --repeat 2 --delay 60 1 sleep 0.3";
    ASSERT_TRUE(RunPointer(actions));
    // Makes sure the message has been posted before the wait for its arrival, which lasts about a
    // second at most.
    WaitForSingleObject(poster, 5000);
    CloseHandle(poster);
    for (int i = 0; i < 100 && AppMessages == 0; ++i) {
        Pump();
        Sleep(10);
    }
    EXPECT_EQ(AppMessages, 1) << "the loop takes only mouse and key messages";
    const DesignObject* made = layer->firstObject;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->next, nullptr) << "the second click of the double click starts nothing";
    EXPECT_EQ(made->kind, KindPaintRegion);
    EXPECT_EQ(made->subKind, 3);
    EXPECT_EQ(made->closed, 1);
    // The closing position (-58, -38) must not appear as a vertex of its own.
    const float corners[3][2] = {{-60, -40}, {70, -40}, {70, 50}};
    int i = 0;
    for (const PointRecord* p = made->firstPoint; p; p = p->next, ++i) {
        ASSERT_LT(i, 3) << "no duplicate last point";
        EXPECT_NEAR(p->position.x, corners[i][0], 1.0f) << i;
        EXPECT_NEAR(p->position.z, corners[i][1], 1.0f) << i;
    }
    EXPECT_EQ(i, 3);
    // The point dropped by the closing double click went back to its pool.
    DeleteObject(layer->firstObject);
    // Deleting the object returns its three points; one more still live would be the point dropped
    // on closing.
    EXPECT_EQ(PoolOf<PointRecord>().live(), pointsHeld);
}

TEST_F(PointerDragTest, ARightClickEndsTheOutlineKeepingEveryVertex)
{
    // A paint through the offscreen frame leaves every colour and fill region
    // closed; without the frame the outline stays as the tool left it.
    DestroyOffDesktopRenderWindow(preview);
    // Cleared with the window, so that no later code uses the dead handle.
    preview = nullptr;
    document->settings->snapOn = 0;
    document->settings->viewKind = 2;
    // The start is at (-60, -40). An end 4 pixels away each way counts as near it, one at (0, 80)
    // does not.
    const struct {
        int16_t mode;
        POINT end;
        uint8_t closed;
    } cases[] = {
        {ModeColorBlending, {-56, -36}, 1},   // near the start: closed, the last vertex kept
        {ModeColorBlending, {0, 80}, 0},      // away from it: open
        {ModeReplicate, {0, 80}, 1},          // open, but a Replicate object is closed
    };
    for (const auto& c : cases) {
        // The checks read the layer's first object, which must be the one this case draws.
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        CurrentToolId = 7702;
        // The tool is the same in every case; the mode decides what kind of object it makes.
        CurrentEditingMode = c.mode;
        const std::string actions = At(ScreenPointOf(-60, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                    At(ScreenPointOf(70, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                    At(ScreenPointOf(70, 50)) + " sleep 0.3 click 1 sleep 0.6" +
                                    At(ScreenPointOf(c.end.x, c.end.y)) + " sleep 0.3 click 3 sleep 0.3";
        ASSERT_TRUE(RunPointer(actions));
            const DesignObject* made = layer->firstObject;
        ASSERT_NE(made, nullptr) << c.end.x;
        EXPECT_EQ(made->closed, c.closed) << c.end.x << " mode " << c.mode;
        int points = 0;
        for (const PointRecord* p = made->firstPoint; p; p = p->next)
            ++points;
        // The right click ends the outline without adding a vertex, whether or not it closes.
        EXPECT_EQ(points, 3) << c.end.x << " mode " << c.mode;
    }
    // The mode is shared, and the other tests expect colour blending.
    CurrentEditingMode = ModeColorBlending;
}

TEST_F(PointerDragTest, PolygonAndCurveOutlinesEndByKeyRightClickOrNearTheGrid)
{
    DestroyOffDesktopRenderWindow(preview);
    preview = nullptr;
    DesignSettings* s = document->settings;
    s->viewKind = 2;
    // Grid lines 24 drawing units apart across, 48 down: the closing distance
    // becomes 25 pixels.
    const float inchesPerUnit = 1.0f / ConvertLengthToDrawingUnits(1.0f, s, 0);
    // For the SHIFT case the second click is 130 across and 10 down from the first. The larger
    // move is kept and the smaller dropped, so the vertex lands at z = -40 instead of -30.
    const struct {
        const char* label;
        int16_t tool;
        uint8_t snap;
        POINT end;            // the cursor after clicks at (-60, -40), (70, -30) and (70, 50)
        const char* ending;
        bool shiftSecond;     // the second vertex clicked with SHIFT held
        uint8_t closed;
        int16_t subKind;
    } cases[] = {
        {"a key near the start closes, keeping the vertices", 7702, 0, {-57, -37}, " key Return", false, 1, 3},
        {"TAB adds nothing; a right click away leaves it open", 7702, 0, {0, 80}, " key Tab sleep 0.2 click 3",
         false, 0, 3},
        {"SHIFT keeps the larger of the two moves", 7702, 0, {0, 80}, " click 3", true, 0, 3},
        {"12 pixels from the start closes within the grid's 25", 7702, 1, {-48, -40}, " click 3", false, 1, 3},
        {"12 pixels from the start is too far without the grid", 7702, 0, {-48, -40}, " click 3", false, 0, 3},
        {"the curve tool draws the same outline as a curve", 7704, 0, {0, 80}, " click 3", false, 0, 7},
    };
    for (const auto& c : cases) {
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        s->snapOn = c.snap;
        s->snapSpacing[0] = 24.0f * inchesPerUnit;
        s->snapSpacing[1] = 48.0f * inchesPerUnit;
        CurrentToolId = c.tool;
        const POINT end = c.end;
        const std::string second = At(ScreenPointOf(70, -30)) + " sleep 0.3 click 1 sleep 0.4";
        const std::string actions = At(ScreenPointOf(-60, -40)) + " sleep 0.3 click 1 sleep 0.4" +
                                    (c.shiftSecond ? " keydown shift sleep 0.2" + second + " keyup shift"
                                                   : second) +
                                    At(ScreenPointOf(70, 50)) + " sleep 0.3 click 1 sleep 0.6" +
                                    At(ScreenPointOf(end.x, end.y)) + " sleep 0.3" + c.ending;
        ASSERT_TRUE(RunPointer(actions)) << c.label;
        const DesignObject* made = layer->firstObject;
        ASSERT_NE(made, nullptr) << c.label;
        EXPECT_EQ(made->closed, c.closed) << c.label;
        EXPECT_EQ(made->subKind, c.subKind) << c.label;
        std::vector<Vector3> points;
        for (const PointRecord* p = made->firstPoint; p; p = p->next)
            points.push_back(p->position);
        ASSERT_EQ(points.size(), 3u) << c.label;
        if (c.snap) {
            // Snapping takes the grid line below, not the nearest: with lines every 24 units, -60
            // goes to -72, and 70 goes to 48 although 72 is closer.
            EXPECT_NEAR(points[0].x, -72, 1) << "on the grid: " << c.label;
            EXPECT_NEAR(points[1].x, 48, 1) << c.label;
            // The checks after this expect unsnapped positions.
            continue;
        }
        EXPECT_NEAR(points[1].x, 70, 1) << c.label;
        EXPECT_NEAR(points[1].z, c.shiftSecond ? -40 : -30, 1) << c.label;
    }
    s->snapOn = 0;
}

TEST_F(PointerDragTest, TheSelectToolPicksWhatThePointerPressesOn)
{
    DesignSettings* s = document->settings;
    s->snapOn = 0;
    s->viewKind = 2;
    CurrentToolId = 200;
    enum Start { Selected, PointLevel, FirstSegment, Unselected };
    // Moving whole adds (30, 10) to every point. Resizing from (50, 40) to (0, 0) leaves (-50,
    // -40) in place. The segment's drag of -15 takes its two points from z = -40 to -55. The first
    // marquee encloses the region; the second ends at x = 20 and cuts through it.
    const struct {
        const char* label;
        Start start;
        POINT from, to;
        std::vector<std::pair<float, float>> after;
        bool selected;
    } cases[] = {
        // (The camera's marker lies about the origin.)
        {"inside a selected region: moved whole", Selected, {-30, 20}, {0, 30},
         {{-20, -30}, {80, -30}, {80, 50}, {-20, 50}}, true},
        {"a box corner: resized about the opposite one", Selected, {50, 40}, {0, 0},
         {{-50, -40}, {0, -40}, {0, 0}, {-50, 0}}, true},
        {"a vertex of a point-level region: moved alone", PointLevel, {50, -40}, {70, -30},
         {{-50, -40}, {70, -30}, {50, 40}, {-50, 40}}, true},
        {"a selected segment of a point-level region: its two points move", FirstSegment, {0, -40}, {0, -55},
         {{-50, -55}, {50, -55}, {50, 40}, {-50, 40}}, true},
        {"empty space round it: a marquee selects it", Unselected, {-80, -70}, {70, 60},
         {{-50, -40}, {50, -40}, {50, 40}, {-50, 40}}, true},
        {"a marquee that cuts it leaves it unselected", Unselected, {-80, -70}, {20, 60},
         {{-50, -40}, {50, -40}, {50, 40}, {-50, 40}}, false},
    };
    for (const auto& c : cases) {
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        DesignObject* o = Region({{-50, -40}, {50, -40}, {50, 40}, {-50, 40}});
        // Both the single vertex and the segment can be dragged only on a region edited by its
        // points.
        o->pointLevel = c.start == PointLevel || c.start == FirstSegment;
        int index = 0;
        // For FirstSegment only the first two points are marked, which selects the side between
        // them; otherwise all points or none are.
        for (PointRecord* p = o->firstPoint; p; p = p->next, ++index)
            p->selected = c.start == FirstSegment ? index < 2 : c.start != Unselected;
        // The selection is made by setting flags here, not by a click, so the box whose corners
        // resize the region has to be set by hand too.
        SelectionBox = o->modelBox;
        InvalidateRect(view, nullptr, TRUE);
        // Drawn once after the view's paint, as the renderer's paint would:
        // its outline is what an inside press hits.
        const auto drawn = [this, o] {
            // Any waiting paint must come first, or it would wipe the outline drawn next.
            UpdateWindow(view);
            if (HDC dc = GetDC(view)) {
                DrawDesignObject(dc, o, nullptr, kDrawEveryObject, nullptr);
                ReleaseDC(view, dc);
            }
        };
        ASSERT_TRUE(DragPointer(ScreenPointOf(c.from.x, c.from.y), ScreenPointOf(c.to.x, c.to.y), drawn))
            << c.label;
        std::vector<std::pair<float, float>> got;
        for (const PointRecord* p = o->firstPoint; p; p = p->next)
            got.push_back({p->position.x, p->position.z});
        // None of these drags may add or remove a point, and the loop below indexes both lists
        // together.
        ASSERT_EQ(got.size(), c.after.size()) << c.label;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.after[i].first, 1) << c.label << " " << i;
            EXPECT_NEAR(got[i].second, c.after[i].second, 1) << c.label << " " << i;
        }
        EXPECT_EQ(IsObjectSelected(o), c.selected) << c.label;
    }
}

// The middle of the pixels of one colour in the view's client area, or
// (-1, -1) when it shows none.
POINT ColourCentre(HWND view, COLORREF colour)
{
    // Averages whichever matching pixels show, so a mark partly hidden or drawn twice moves the
    // result.
    const Pixels shown = ReadWindow(view);
    long sx = 0, sy = 0, count = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y) == Rgb(colour)) {
                sx += x;
                sy += y;
                ++count;
            }
    if (count == 0)
        return POINT{-1, -1};
    // A mark over columns 10 to 29 averages 19.5 and rounds to 20, which is one reason the callers
    // allow a difference of 2.
    return POINT{static_cast<LONG>(std::lround(double(sx) / count)), static_cast<LONG>(std::lround(double(sy) / count))};
}

TEST_F(PointerDragTest, TheWheelAndTheZoomToolKeepThePointUnderThePointerForAnyExtents)
{
    DesignSettings* s = document->settings;
    const COLORREF mark = RGB(0x12, 0x34, 0x56);
    RECT client{};
    GetClientRect(view, &client);
    const POINT middle = {client.right / 2, client.bottom / 2};
    // The point is passed by value, so the caller's client coordinates stay as they were.
    const auto onScreen = [this](POINT inClient) {
        ClientToScreen(view, &inClient);
        return inClient;
    };
    const auto pointerInClient = [this] {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(view, &p);
        return p;
    };
    // The uneven design has its centre at (250, 250), the even one at (0, 0); an error that mixes
    // up design centre and origin shows only in the first.
    const struct {
        const char* label;
        float left, top, right, bottom;
    } designs[] = {
        {"uneven extents", -2000, -1000, 2500, 1500},
        {"even extents", -2400, -2400, 2400, 2400},
    };
    for (const auto& d : designs) {
        SCOPED_TRACE(d.label);
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        s->extentLeft = d.left;
        s->extentTop = d.top;
        s->extentRight = d.right;
        s->extentBottom = d.bottom;
        s->zoom = 0.6f;
        // Needs the extents and the zoom set above, and settles the ViewOrigin used to place the
        // mark.
        CenterViewOnDesign();
        // A small mark on the design where the view shows (x, z) = (150, -100)
        // right and above the middle.
        POINT at = {middle.x + 150, middle.y - 100};
        HDC dc = GetDC(view);
        DPtoLP(dc, &at, 1);
        ReleaseDC(view, dc);
        // Logical point plus view origin is the scaled model position, and dividing by the zoom
        // undoes the scale: a sum of 150 at zoom 0.6 is model 250.
        const float mx = (static_cast<float>(at.x) + ViewOrigin.x) / s->zoom;
        const float mz = (static_cast<float>(at.y) + ViewOrigin.z) / s->zoom;
        // The 16-bit channels repeat the bytes of mark, so the fill reads back as exactly that
        // colour. 20 units are 12 pixels at this zoom.
        AddPaintRectangle(layer, PaintFill, mx - 10, mz - 10, mx + 10, mz + 10, Rgb16{0x1212, 0x3434, 0x5656}, 0);
        RebuildScene();
        Repaint();
        const POINT before = ColourCentre(view, mark);
        // Checks the placing itself first; otherwise a misplaced mark would look like a fault of
        // the wheel.
        ASSERT_NEAR(before.x, middle.x + 150, 2);
        ASSERT_NEAR(before.y, middle.y - 100, 2);

        // A notch forward over the mark brings it to the middle with the pointer.
        CurrentToolId = 200;
        // X reports the wheel as buttons, 4 for a notch forward and 5 for one back. Each notch is
        // a tenth of zoom.
        ASSERT_TRUE(RunPointer(At(onScreen(before)) + " sleep 0.3 click 4 sleep 0.4"));
        EXPECT_NEAR(s->zoom, 0.7f, 1e-4f);
        Repaint();
        POINT now = ColourCentre(view, mark);
        EXPECT_NEAR(now.x, middle.x, 2);
        EXPECT_NEAR(now.y, middle.y, 2);
        // The view moves the real pointer along with the mark, so the notches below need no new
        // position.
        EXPECT_NEAR(pointerInClient().x, middle.x, 1);
        EXPECT_NEAR(pointerInClient().y, middle.y, 1);
        // More notches, forward and back, keep it under the pointer.
        for (const int button : {4, 5, 5, 5}) {
            ASSERT_TRUE(RunPointer(" click " + std::to_string(button) + " sleep 0.4"));
            Repaint();
            now = ColourCentre(view, mark);
            EXPECT_NEAR(now.x, middle.x, 2) << button << " zoom " << s->zoom;
            EXPECT_NEAR(now.y, middle.y, 2) << button << " zoom " << s->zoom;
        }
        EXPECT_NEAR(s->zoom, 0.5f, 1e-4f);

        // The zoom tool brings the clicked point to the middle and zooms about it.
        ASSERT_TRUE(RunPointer(At(onScreen(POINT{middle.x - 200, middle.y + 120})) + " sleep 0.3"));
        Repaint();
        const POINT aside = {middle.x - 200, middle.y + 120};
        dc = GetDC(view);
        POINT logical = aside;
        DPtoLP(dc, &logical, 1);
        ReleaseDC(view, dc);
        const float ax = (static_cast<float>(logical.x) + ViewOrigin.x) / s->zoom;
        const float az = (static_cast<float>(logical.y) + ViewOrigin.z) / s->zoom;
        // The old mark has to go first, as ColourCentre would average the two.
        DeleteObject(layer->firstObject);
        AddPaintRectangle(layer, PaintFill, ax - 10, az - 10, ax + 10, az + 10, Rgb16{0x1212, 0x3434, 0x5656}, 0);
        RebuildScene();
        Repaint();
        const POINT second = ColourCentre(view, mark);
        ASSERT_NEAR(second.x, aside.x, 2);
        ASSERT_NEAR(second.y, aside.y, 2);
        CurrentToolId = 201;
        // A relative move counts from wherever the pointer stands after the press. The 20 pixels
        // upward take the zoom from 0.5 to 0.7, and the double dash keeps -20 from being read as
        // an option.
        ASSERT_TRUE(RunPointer(At(onScreen(second)) + " sleep 0.3 mousedown 1 sleep 0.5 mousemove_relative -- 0 -20" +
                               " sleep 0.5 mouseup 1 sleep 0.3"));
        CurrentToolId = 200;
        EXPECT_NEAR(s->zoom, 0.7f, 1e-4f);
        Repaint();
        now = ColourCentre(view, mark);
        EXPECT_NEAR(now.x, middle.x, 2);
        EXPECT_NEAR(now.y, middle.y, 2);
    }
}

TEST_F(PointerDragTest, AZoomToolClickWithoutADragShowsThePictureOnceAboutTheMiddle)
{
    DesignSettings* s = document->settings;
    const COLORREF mark = RGB(0x12, 0x34, 0x56);
    RECT client{};
    GetClientRect(view, &client);
    const POINT middle = {client.right / 2, client.bottom / 2};
    const struct {
        const char* label;
        float left, top, right, bottom;
        bool scrolls;   // the bars reach the clicked point
    } designs[] = {
        {"a design larger than the view", -2400, -2400, 2400, 2400, true},
        {"a design smaller than the view", -300, -250, 300, 250, false},
    };
    for (const auto& d : designs) {
        SCOPED_TRACE(d.label);
        while (layer->firstObject)
            DeleteObject(layer->firstObject);
        s->extentLeft = d.left;
        s->extentTop = d.top;
        s->extentRight = d.right;
        s->extentBottom = d.bottom;
        s->zoom = 1.0f;
        CenterViewOnDesign();
        // A mark where the view shows 200 left of the middle and 120 below it.
        POINT at = {middle.x - 200, middle.y + 120};
        HDC dc = GetDC(view);
        DPtoLP(dc, &at, 1);
        ReleaseDC(view, dc);
        // Zoom is 1 here, so logical point plus origin is already the model position.
        const float mx = static_cast<float>(at.x) + ViewOrigin.x, mz = static_cast<float>(at.y) + ViewOrigin.z;
        AddPaintRectangle(layer, PaintFill, mx - 10, mz - 10, mx + 10, mz + 10, Rgb16{0x1212, 0x3434, 0x5656}, 0);
        RebuildScene();
        Repaint();
        // The 20 by 20 mark covers roughly 400 pixels. The exact count is kept, since a leftover
        // copy after the click would raise it.
        const int area = CountOf(ReadWindow(view), Rgb(mark));
        ASSERT_GT(area, 300);
        POINT onScreen = ColourCentre(view, mark);
        ClientToScreen(view, &onScreen);

        CurrentToolId = 201;
        ASSERT_TRUE(RunPointer(At(onScreen) + " sleep 0.3 click 1 sleep 0.3"));
        CurrentToolId = 200;
        // Carries out only the paint already due and flushes it, so the picture read next is what
        // the click itself left behind.
        UpdateWindow(view);
        GdiFlush();
        const Pixels shown = ReadWindow(view);
        SaveWindowScreenshot(frame, "ZOOM_CLICK_SCREENSHOT", false);
        EXPECT_EQ(CountOf(shown, Rgb(mark)), area) << "one mark, no copy left where it was";
        // The smaller design cannot be scrolled far enough to bring the mark to the middle, so
        // only its size and the full repaint are checked there.
        if (d.scrolls) {
            const POINT now = ColourCentre(view, mark);
            EXPECT_NEAR(now.x, middle.x, 2);
            EXPECT_NEAR(now.y, middle.y, 2);
        }
        // The full paint has to follow the reading above, or it would cover up whatever the click
        // had left wrong.
        Repaint();
        EXPECT_TRUE(ReadWindow(view).values == shown.values) << "the view is what a full paint shows";
    }
}

// Where the frame of the selected material rectangle over x -100..100 and
// z -60..60 (view units at zoom 1, centred) puts a point given along its
// rotated across and down axes.
POINT AlongFrame(float across, float down, float degrees)
{
    // Screen y runs downward, so a positive angle turns the frame anticlockwise: at 30 degrees, 60
    // up the frame (0, -60) lands at (-30, -52).
    const float a = degrees * 3.14159265f / 180.0f;
    return POINT{static_cast<LONG>(std::lround(across * std::cos(a) + down * std::sin(a))),
                 static_cast<LONG>(std::lround(-across * std::sin(a) + down * std::cos(a)))};
}

TEST_F(PointerDragTest, TheFiveMaterialHandlesOfASelectedMaterialObjectFollowThePointer)
{
    DesignSettings* s = document->settings;
    s->snapOn = 0;
    s->viewKind = 2;
    // The mode makes the rectangle tool draw a material object.
    CurrentEditingMode = ModeMaterial;
    CurrentToolId = 7700;
    ASSERT_TRUE(DragPointer(ScreenPointOf(-100, -60), ScreenPointOf(100, 60)));
    DesignObject* material = layer->firstObject;
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(material->paintKind, PaintMaterial);
    // A click beside it leaves it unselected; a click on its left side selects it.
    CurrentToolId = 200;
    // Clicking beside it first shows that the selection checked next comes from the click on the
    // side.
    ASSERT_TRUE(RunPointer(At(ScreenPointOf(-250, 0)) + " sleep 0.3 click 1 sleep 0.4"));
    ASSERT_FALSE(IsObjectSelected(material));
    ASSERT_TRUE(RunPointer(At(ScreenPointOf(-100, 0)) + " sleep 0.3 click 1 sleep 0.4"));
    ASSERT_TRUE(IsObjectSelected(material));
    // The drags below change three of these: 0 is the offset across the frame, 2 the angle in
    // degrees and 3 the perspective factor.
    float* values = material->shapeParams;
    // The angle is not set in the loop: the second pass runs at 30 degrees because the rotation at
    // the end of the first leaves it there.
    for (const float angle : {0.0f, 30.0f}) {
        SCOPED_TRACE(angle);
        // Offset and perspective are put back for each pass, since the handle positions below are
        // worked out from 0 and 1.5.
        values[0] = 0.0f;
        values[3] = 1.5f;
        Repaint();
        RECT all = {0, 0, 1, 1};
        DrawLayerSelectionMarks(layer, &all);
        GdiFlush();
        const POINT lowerMiddle = AlongFrame(0, -60, angle);
        EXPECT_EQ(PixelAt(lowerMiddle.x, lowerMiddle.y), RGB(255, 255, 0)) << "the frame's edge handle";
        if (angle != 0.0f)
            SaveWindowScreenshot(frame, "MATERIAL_FRAME_SCREENSHOT", false);
        // After every drag the paint brings back all the handles: the corner
        // ones (green), the edge ones (yellow) and the rotation arrow (blue).
        const auto drag = [this](POINT from, POINT to) {
            ASSERT_TRUE(DragPointer(ScreenPointOf(from.x, from.y), ScreenPointOf(to.x, to.y)));
            UpdateWindow(view);
            GdiFlush();
            const Pixels shown = ReadWindow(view);
            for (const COLORREF handle : {RGB(0, 255, 0), RGB(255, 255, 0), RGB(0, 0, 255)})
                EXPECT_GT(CountOf(shown, Rgb(handle)), 0) << "handle colour " << std::hex << handle;
        };
        // The edge handles set the offset across the frame: 30 to the right
        // of the lower one, then 50 to the right of the upper one.
        drag(lowerMiddle, AlongFrame(30, -60, angle));
        if (angle != 0.0f)
            SaveWindowScreenshot(frame, "MATERIAL_DRAG_SCREENSHOT", false);
        // The stored offset has the opposite sign to the handle's move.
        EXPECT_NEAR(values[0], -30.0f, 1.0f);
        // The first drag moved the upper handle as well, so it is picked up at 30, not at 0.
        drag(AlongFrame(30, 60, angle), AlongFrame(50, 60, angle));
        EXPECT_NEAR(values[0], -50.0f, 1.0f);
        EXPECT_NEAR(values[2], angle, 1e-4f) << "the edge handles keep the angle";
        // The corner handles set the perspective factor: half the width over
        // the distance from the shifted centre line.
        drag(AlongFrame(-100 / 1.5f + 50, -60, angle), AlongFrame(-100 / 1.5f + 50 - 30, -60, angle));
        EXPECT_NEAR(values[3], 100.0f / (100.0f / 1.5f + 30.0f), 0.02f);
        // The right handle stands at 50 plus 96.7. Dropped at 100 it is 50 from the centre line,
        // and 100 / 50 is 2.
        drag(AlongFrame(100 / values[3] + 50, -60, angle), AlongFrame(100, -60, angle));
        EXPECT_NEAR(values[3], 2.0f, 0.05f);
        EXPECT_NEAR(values[0], -50.0f, 1.0f) << "the corner handles keep the offset";
        // The rotation handle stands 0.2 x 120 + 5 up the frame from its
        // centre; turned 30 degrees further it gives the next multiple of 5.
        drag(AlongFrame(0, -29, angle), AlongFrame(0, -60, angle + 30));
        EXPECT_NEAR(values[2], angle + 30, 1e-4f);
        EXPECT_TRUE(IsObjectSelected(material));
    }
    CurrentEditingMode = ModeColorBlending;
}

} // namespace

namespace {

TEST_F(PointerDragTest, ARightPressOnASelectedObjectOtherThanAPaintRegionDragsIt)
{
    DesignSettings* s = document->settings;
    s->snapOn = 0;
    s->viewKind = 2;
    CurrentToolId = 200;
    DesignObject* o = Region({{-50, -40}, {50, -40}, {50, 40}, {-50, 40}});
    // Kind and paint kind are replaced so that the object is no longer a paint region, the case
    // this drag leaves out.
    o->kind = KindPolygon;
    o->paintKind = PaintNone;
    o->closed = 1;
    for (PointRecord* p = o->firstPoint; p; p = p->next)
        p->selected = 1;
    // The object was altered by hand, so its bounds are worked out again before it is drawn and
    // pressed.
    RecomputeObjectBounds(o);
    InvalidateRect(view, nullptr, TRUE);
    // The press lies on the upper side, between (-50, -40) and (50, -40), and the pointer moves 30
    // down.
    const POINT a = ScreenPointOf(0, -40), b = ScreenPointOf(0, -10);
    // Built here because DragPointer presses button 1, while this drag holds button 3.
    std::string actions = At(a) + " sleep 0.3 mousedown 3 sleep 0.3";
    for (int step = 1; step <= 4; ++step)
        actions += At({a.x, a.y + (b.y - a.y) * step / 4}) + " sleep 0.15";
    ASSERT_TRUE(RunPointer(actions + " sleep 0.3 mouseup 3", [this] { UpdateWindow(view); }));
    // Every z is 30 larger, -40 becoming -10 and 40 becoming 70, and x is unchanged.
    const float expected[4][2] = {{-50, -10}, {50, -10}, {50, 70}, {-50, 70}};
    int i = 0;
    for (const PointRecord* p = o->firstPoint; p; p = p->next, ++i) {
        EXPECT_NEAR(p->position.x, expected[i][0], 1) << i;
        EXPECT_NEAR(p->position.z, expected[i][1], 1) << i;
    }
    EXPECT_TRUE(IsObjectSelected(o));
}

} // namespace
