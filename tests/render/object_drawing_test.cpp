// Objects drawn with the graphics interface into the real image view and
// into a copy's metafile, read back pixel by pixel or record by record.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>
#include <vector>

#include "editor/object_drawing.h"
#include "editor/picking.h"
#include "editor/selection_marks.h"
#include "editor/view_drag.h"
#include "model/copy_recording.h"
#include "model/draw_utils.h"
#include "model/transforms.h"
#include "support/image_view_fixture.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace {

// Draws regions, outlines, layers, attachments, selection marks and the crosshair through a real
// device context and compares the result with exact colours or line counts. The fixture gives the
// document distinct drawing, background and other-layer colours; a test builds objects, draws one
// of them or a whole layer, flushes, and reads pixels back. RecordCopy instead turns on the global
// copy recording while a drawing runs and counts the line and polygon records that reach its
// metafile. Drawing also changes the objects themselves: it stores the outline that picking reads
// later.
constexpr COLORREF kDrawingBlue = RGB(0, 0, 255);
constexpr COLORREF kBackgroundYellow = RGB(255, 255, 0);
constexpr COLORREF kOtherGreen = RGB(0, 255, 0);

// Coordinates in these tests are the same for objects and pixels: a box from -80 to 80 is read
// back at those numbers through `dc`, negative ones included.
class ObjectDrawingTest : public ImageViewTest {
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        DesignSettings* s = document->settings;
        // Settings hold 16 bits a channel. With each channel either 0 or 0xFFFF the screen colour
        // is exactly 0 or 255, so pixels can be compared for equality.
        s->penColor = {0, 0, 0xFFFF};
        s->color336 = {0xFFFF, 0xFFFF, 0};
        s->viewLayerPenColor = {0, 0xFFFF, 0};
        s->curveSteps = 10;
        // The view is painted with the new colours before a test takes its first pixels for
        // comparison.
        Repaint();
        dc = GetDC(view);
    }

    // The recording and drag flags are globals, so they are cleared here even if a test stopped
    // halfway; the context goes back before the base class takes the view down.
    void TearDown() override
    {
        ReleaseDC(view, dc);
        ViewDragActive = 0;
        CopyRecording = 0;
        CopyRecordingContext = nullptr;
        ImageViewTest::TearDown();
    }

    // A rectangle region from (x0, z0) to (x1, z1) in the picture plane.
    DesignObject* Box(float x0, float z0, float x1, float z1)
    {
        // The first point is the corner (x0, z0) and the others follow round the box; the tests of
        // the stored outline depend on this order.
        return Region({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}});
    }

    // A closed oval region of four curved segments about the centre.
    DesignObject* Oval(float cx, float cz, float r)
    {
        DesignObject* o = Region({{cx + r, cz}, {cx, cz + r}, {cx - r, cz}, {cx, cz - r}});
        const float k = 1.6568542f * r;   // tangent of a quarter circle
        int i = 0;
        for (PointRecord* p = o->firstPoint; p; p = p->next, ++i) {
            // Each tangent points along the way to the next point: from the right point towards
            // +z, then -x, -z and +x. With r = 60 its length is about 99.4. Incoming and outgoing
            // are equal, so the segments join smoothly.
            const float tx = (i == 1) ? -k : (i == 3) ? k : 0, tz = (i == 0) ? k : (i == 2) ? -k : 0;
            p->incoming = p->outgoing = Vector3{tx, 0, tz};
        }
        o->subKind = 2;
        return o;
    }

    void Draw(DesignObject* o, uint32_t flags = kDrawEveryObject)
    {
        DrawDesignObject(dc, o, nullptr, flags, nullptr);
        // GDI may hold drawing calls back in a batch; the flush carries them out before pixels are
        // read.
        GdiFlush();
    }

    // Which of the two colours each pixel of a block holds (true: the first).
    std::vector<std::vector<bool>> Block(int left, int top, int size, COLORREF colour)
    {
        // Indexed as [y][x], row first, with (left, top) at [0][0].
        std::vector<std::vector<bool>> block(size, std::vector<bool>(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                block[y][x] = GetPixel(dc, left + x, top + y) == colour;
        return block;
    }

    // Lines and records of an enhanced metafile the drawing went into.
    struct Records {
        int lines = 0;
        int polygons = 0;
    };

    // Runs `drawing` with the copy recording switched on and returns what it put into a fresh
    // metafile. The flag and the context are set and cleared together, and cleared before the
    // metafile is closed, because closing ends the life of that context. The metafile exists only
    // in memory and is deleted once counted.
    template <typename Drawing>
    Records RecordCopy(Drawing&& drawing)
    {
        HDC meta = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(meta, nullptr);
        CopyRecording = 1;
        CopyRecordingContext = meta;
        drawing();
        CopyRecording = 0;
        CopyRecordingContext = nullptr;
        HENHMETAFILE file = CloseEnhMetaFile(meta);
        Records found;
        EnumEnhMetaFile(nullptr, file, CountRecord, &found, nullptr);
        DeleteEnhMetaFile(file);
        return found;
    }

    // A plain callback has no `this`, so the counters come in through the last argument.
    static int CALLBACK CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
    {
        auto* r = reinterpret_cast<Records*>(data);
        if (record->iType == EMR_LINETO)
            ++r->lines;
        // GDI writes the 16-bit form of a polygon record when the coordinates fit, so both forms
        // count.
        if (record->iType == EMR_POLYGON || record->iType == EMR_POLYGON16)
            ++r->polygons;
        // Zero would end the enumeration at this record.
        return 1;
    }

    HDC dc = nullptr;
};

// Whether a block shows full rows, full columns and the two diagonals of a
// hatch in the drawing colour.
struct HatchLines {
    bool rows, columns, down, up;
};

// A row or column counts only if all its pixels are set, and one such line in the block is enough.
// Diagonals are followed with wrap-around from each start in the top row, which works as long as
// the hatch repeats at a distance that divides the block size.
HatchLines FindHatchLines(const std::vector<std::vector<bool>>& b)
{
    const int n = static_cast<int>(b.size());
    HatchLines found{};
    for (int i = 0; i < n; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < n; ++j) {
            row = row && b[i][j];
            column = column && b[j][i];
        }
        found.rows = found.rows || row;
        found.columns = found.columns || column;
    }
    // A diagonal through the top row's set pixels, down-right or up-right.
    for (int start = 0; start < n; ++start) {
        bool down = true, up = true;
        for (int k = 0; k < n; ++k) {
            down = down && b[k][(start + k) % n];
            // The remainder of a negative number is negative in C++: start 0 and k 1 give -1,
            // which adding n = 16 turns into column 15.
            up = up && b[k][((start - k) % n + n) % n];
        }
        found.down = found.down || down;
        found.up = found.up || up;
    }
    return found;
}

TEST_F(ObjectDrawingTest, FillPatternsOneToEightFillTheOutline)
{
    const struct {
        int16_t pattern;
        // CLR_INVALID marks a hatch and chooses the checks below; `lines` is not looked at for a
        // solid fill.
        COLORREF solid;     // 0xFFFFFFFF for a hatch
        HatchLines lines;
    } cases[] = {
        {1, kBackgroundYellow, {}},
        {2, kDrawingBlue, {}},
        {3, CLR_INVALID, {false, false, true, false}},
        {4, CLR_INVALID, {false, false, false, true}},
        {5, CLR_INVALID, {false, false, true, true}},
        {6, CLR_INVALID, {true, false, false, false}},
        {7, CLR_INVALID, {false, true, false, false}},
        {8, CLR_INVALID, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        Repaint();
        DesignObject* o = Box(-80, -60, 80, 60);
        o->fillMode = c.pattern;
        // Sampled 10 pixels left of the box before drawing, so a fill running over the outline
        // shows up.
        const COLORREF outside = GetPixel(dc, -90, 0);
        Draw(o);
        EXPECT_EQ(GetPixel(dc, -90, 0), outside) << c.pattern;
        if (c.solid != CLR_INVALID) {
            // The centre and two points 10 pixels inside opposite corners.
            for (POINT p : {POINT{0, 0}, POINT{-70, -50}, POINT{70, 50}})
                EXPECT_EQ(GetPixel(dc, p.x, p.y), c.solid) << c.pattern;
        } else {
            // Hatches lie in the drawing colour on the fill background.
            const auto block = Block(-16, -16, 16, kDrawingBlue);
            // Each pixel must be one of the two colours, so a hatch that lets the picture show
            // through fails.
            const auto back = Block(-16, -16, 16, kBackgroundYellow);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    EXPECT_TRUE(block[y][x] || back[y][x]) << c.pattern << " " << x << "," << y;
            const HatchLines lines = FindHatchLines(block);
            EXPECT_EQ(lines.rows, c.lines.rows) << c.pattern;
            EXPECT_EQ(lines.columns, c.lines.columns) << c.pattern;
            EXPECT_EQ(lines.down, c.lines.down) << c.pattern;
            EXPECT_EQ(lines.up, c.lines.up) << c.pattern;
        }
    }
}

TEST_F(ObjectDrawingTest, AClosedRegionTakesStyleSixAndKeepsItsOutlineWithoutDrawingOne)
{
    DesignObject* o = Box(-50, -40, 50, 40);
    o->penStyle = 8;
    o->penWidth = 0.0f;
    // This row runs along the box's top edge and 10 pixels past both ends, where an outline would
    // appear.
    const std::vector<COLORREF> before = Row(-40, -60, 60);
    Draw(o);
    EXPECT_EQ(o->penStyle, 6);
    EXPECT_EQ(Row(-40, -60, 60), before) << "no visible outline on screen";
    ASSERT_EQ(o->viewOutlineCount, 4);
    // Pairs of x and z, one for the end of each segment: the list starts at the second corner and
    // closes on the first, (-50, -40).
    const int32_t expected[8] = {50, -40, 50, 40, -50, 40, -50, -40};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(o->viewOutline[i], expected[i]) << i;

    // Picking reads the outline: an inside hit only once it was drawn.
    DesignObject* later = Box(100, 100, 200, 200);
    // The click at (130, 150) is 30 pixels from the nearest edge of the box, so a hit here means
    // its inside and not its outline.
    PickResult pick{};
    pick.clickX = 130;
    pick.clickY = 150;
    EXPECT_EQ(FindObjectAtPoint(layer, &pick, 0, nullptr, 0), 0);
    Draw(later);
    EXPECT_EQ(FindObjectAtPoint(layer, &pick, 0, nullptr, 0), 1);
    EXPECT_EQ(pick.insideHit, 1);
    EXPECT_EQ(pick.object, later);

    // An open region keeps its style and has no outline to be inside of.
    o->closed = 0;
    // The earlier drawing left four points; drawing the region open must drop both the pointer and
    // the count.
    Draw(o);
    EXPECT_EQ(o->viewOutline, nullptr);
    EXPECT_EQ(o->viewOutlineCount, 0);
}

TEST_F(ObjectDrawingTest, ACurvedOutlineIsCollectedInEightToTwentyPiecesPerSegment)
{
    const struct {
        int16_t steps;
        // The step setting limited to 8 and 20: 3 is raised to 8, 12 stays, 40 is cut to 20. Zero
        // and negative settings also give 8.
        int32_t pieces;
    } cases[] = {{3, 8}, {12, 12}, {40, 20}, {0, 8}, {-5, 8}};
    for (const auto& c : cases) {
        document->settings->curveSteps = c.steps;
        DesignObject* o = Oval(0, 0, 60);
        Draw(o);
        // Four segments make the oval, so 12 steps give 48 points.
        ASSERT_EQ(o->viewOutlineCount, 4 * c.pieces) << c.steps;
        // The last collected point closes the outline on the first point.
        EXPECT_EQ(o->viewOutline[2 * (o->viewOutlineCount - 1)], 60) << c.steps;
        EXPECT_EQ(o->viewOutline[2 * (o->viewOutlineCount - 1) + 1], 0) << c.steps;
        for (int32_t i = 0; i < o->viewOutlineCount; ++i) {
            const double r = std::hypot(o->viewOutline[2 * i], o->viewOutline[2 * i + 1]);
            // A cubic segment only comes near a circle, hence the slack of 2.5 around the radius.
            EXPECT_NEAR(r, 60.0, 2.5) << c.steps << " piece " << i;
        }
    }
}

TEST_F(ObjectDrawingTest, TheCopysMetafileGetsOneLinePerCurvePiece)
{
    // Opening the oval drops the closing segment, so both objects have three segments, and 12
    // pieces make 36 lines.
    DesignObject* curve = Oval(0, 0, 60);
    curve->closed = 0;                    // three segments, line style 6
    curve->penWidth = 1.0f;
    DesignObject* polyline = Oval(0, 0, 60);
    polyline->kind = KindPolyline;        // drawn by the outline pass
    polyline->closed = 0;
    const struct {
        int16_t steps;
        uint8_t navigating;
        // With the drag flag set, 24 steps give the outline pass 12 pieces, and 12 steps give 6,
        // raised to 8. The paint region still gets 20 and 12.
        int32_t regionPieces, outlinePieces;
    } cases[] = {
        {5, 0, 8, 8}, {12, 0, 12, 12}, {40, 0, 20, 20},
        // A navigation drag halves the outline pass's pieces before the
        // limits, never a paint region's.
        {24, 1, 20, 12}, {12, 1, 12, 8},
    };
    for (const auto& c : cases) {
        document->settings->curveSteps = c.steps;
        ViewDragActive = c.navigating;
        EXPECT_EQ(RecordCopy([&] { Draw(curve); }).lines, 3 * c.regionPieces) << c.steps;
        EXPECT_EQ(RecordCopy([&] { Draw(polyline); }).lines, 3 * c.outlinePieces) << c.steps;
    }
    ViewDragActive = 0;
    // A closed, filled region goes into the copy as its lines and one polygon.
    DesignObject* filled = Box(-50, -40, 50, 40);
    // The fill adds the polygon record; the four lines are the box's sides.
    filled->fillMode = 2;
    const Records records = RecordCopy([&] { Draw(filled); });
    EXPECT_EQ(records.lines, 4);
    EXPECT_EQ(records.polygons, 1);
    // This box was never drawn to the view, so an outline here could only come from the recording.
    EXPECT_EQ(filled->viewOutline, nullptr) << "a copy leaves the view outline alone";
}

TEST_F(ObjectDrawingTest, LinesReachingThirtyThousandOrNotANumberAreSkipped)
{
    // Comparisons with NaN are false, so a test for "too large" alone would let such a line
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float x0, x1;
        // The limit itself is already out, at either sign and either end: 29999 is drawn, 30000
        // and -30000 are not.
        int lines;
    } cases[] = {{0, 29999, 1}, {0, 30000, 0}, {-30000, 0, 0}, {0, nan, 0}, {inf, 0, 0}, {-inf, 10, 0}};
    for (const auto& c : cases) {
        const int lines = RecordCopy([&] { DrawProjectedLine(dc, c.x0, 0, 0, c.x1, 0, 0, 0); }).lines;
        EXPECT_EQ(lines, c.lines) << c.x0 << " " << c.x1;
    }
}

TEST_F(ObjectDrawingTest, InvertedDrawingTwiceLeavesThePixelsAsTheyWere)
{
    DesignObject* o = Oval(0, 0, 60);
    const std::vector<COLORREF> before = Row(0, -70, 70);
    Draw(o, kDrawEveryObject | kDrawInverted);
    // Without this check a drawing that did nothing would pass the comparison after the second
    // call.
    EXPECT_NE(Row(0, -70, 70), before);
    Draw(o, kDrawEveryObject | kDrawInverted);
    EXPECT_EQ(Row(0, -70, 70), before);
}

TEST_F(ObjectDrawingTest, APointLevelRegionWithASelectedPointShowsItsOutline)
{
    DesignObject* o = Box(-50, -40, 50, 40);
    const std::vector<COLORREF> before = Row(-40, -40, 40);
    o->pointLevel = 1;
    Draw(o);
    EXPECT_EQ(Row(-40, -40, 40), before) << "no point selected";
    // One selected point of the four is enough to show the whole top edge, not just the segments
    // beside it.
    o->firstPoint->selected = 1;
    Draw(o);
    // From -40 to 40 with both ends counted makes 81 pixels.
    EXPECT_EQ(Row(-40, -40, 40), std::vector<COLORREF>(81, kDrawingBlue));
}

TEST_F(ObjectDrawingTest, OtherLayersInTheOtherLayerColourAndTheCurrentLastInTheDrawingColour)
{
    LayerRecord* upper = CreateLayer("Upper", 1, 1, nullptr);
    AppendLayerToDocument(upper);
    DesignObject* mine = Box(-50, -40, 50, 40);
    // As a polygon the box shows its outline, which a closed paint region does not.
    mine->kind = KindPolygon;
    mine->closed = 1;
    DesignObject* other = NewDesignObject(KindPolygon, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{},
                                          nullptr, nullptr, nullptr, upper, nullptr);
    for (float x : {-50.0f, 50.0f})
        AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, 0, 20}, Vector3{}, Vector3{}, other),
                          other);
    AddObjectToLayer(other, upper);
    // The lines at -40 and 20 lie outside this one-pixel rectangle and are expected all the same,
    // as kDrawEveryObject is given.
    RECT clip = {0, 0, 1, 1};
    DrawAllLayers(dc, document->firstLayer, &clip, kDrawEveryObject, nullptr);
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, 0, -40), kDrawingBlue);
    EXPECT_EQ(GetPixel(dc, 0, 20), kOtherGreen);
    EXPECT_EQ(document->settings->penColor.blue, 0xFFFF) << "the drawing colour comes back";
    EXPECT_EQ(document->settings->penColor.green, 0);
}

TEST_F(ObjectDrawingTest, EscapeStopsTheLayerAtTheObjectBeingDrawn)
{
    DesignObject* first = Box(-50, -40, 50, 40);
    first->kind = KindPolygon;
    first->closed = 1;
    const std::vector<COLORREF> before = Row(-40, -40, 40);
    // False presses the key and true releases it. The messages are pumped after each so that the
    // drawing meets the new key state.
    Key(VK_ESCAPE, false);
    Pump();
    const bool stopped = DrawLayer(dc, layer, nullptr, kDrawEveryObject, nullptr);
    Key(VK_ESCAPE, true);
    Pump();
    EXPECT_TRUE(stopped);
    GdiFlush();
    EXPECT_EQ(Row(-40, -40, 40), before);
    // The same layer is drawn to its end once the key is up, so the stop leaves nothing behind.
    EXPECT_FALSE(DrawLayer(dc, layer, nullptr, kDrawEveryObject, nullptr));
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, 0, -40), kDrawingBlue);
}

// A straight line along x at depth z, on no layer: what an attachment holds.
DesignObject* LooseLine(int16_t kind, float z)
{
    // With no layer given, the object can be reached by DrawLayer only through the attachment that
    // holds it.
    DesignObject* o = NewDesignObject(kind, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
    for (float x : {-60.0f, 60.0f})
        AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, 0, z}, Vector3{}, Vector3{}, o), o);
    return o;
}

TEST_F(ObjectDrawingTest, ObjectsHangingInAttachmentsAreDrawnWithTheLayer)
{
    document->settings->displayFilter = 1;
    // Links the chain both ways and hangs its first member on a new object of the layer. The
    // holder gets no points, so a line found on screen comes from a member. The chain must not be
    // empty, since front() is taken from it.
    auto holder = [this](int16_t kind, std::vector<DesignObject*> chain) {
        DesignObject* o = NewDesignObject(kind, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr,
                                          nullptr, nullptr, layer, nullptr);
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->next = chain[i + 1];
            chain[i + 1]->previous = chain[i];
        }
        o->attachment = chain.front();
        AddObjectToLayer(o, layer);
        return o;
    };
    struct Line {
        // Each line has a depth of its own, 15 pixels from the next, so a single pixel at x = 0
        // tells whether it was drawn.
        float z;
        bool drawn;
        const char* what;
    };
    const Line lines[] = {
        {-90, true, "a wall's outline object"},
        {-75, true, "the second outline of a sub-kind 54 wall"},
        {-60, true, "a pathway's first attached member"},
        {-45, true, "its second"},
        {-30, true, "an edging's member"},
        {-15, true, "a staircase's kind-43 member"},
        {0, false, "a staircase's member of another kind"},
        {15, true, "a deck's kind-43 member"},
        {30, false, "the second outline of a wall of another sub-kind"},
    };
    std::vector<DesignObject*> made;
    // `made` keeps the order of `lines`, and the holders below pick members by that index. Only
    // the lines at -15 and 15 are of kind 43.
    for (const Line& l : lines)
        made.push_back(LooseLine(l.z == 0 ? KindPolygon : (l.z == -15 || l.z == 15) ? 43 : KindPolygon, l.z));
    DesignObject* wall = holder(KindWall, {made[0], made[1]});
    // Both walls hold two outlines; sub-kind 54 shows its second at -75, while the other wall
    // shows only its first, at 45.
    wall->subKind = 54;
    wall->categoryBits = 1;
    DesignObject* otherWall = holder(KindWall, {LooseLine(KindPolygon, 45), made[8]});
    otherWall->subKind = 12;
    otherWall->categoryBits = 1;
    holder(KindPathway, {made[2], made[3]});
    holder(KindEdging, {made[4]});
    // The member of the other kind comes first, so the kind-43 one is found only if the search
    // goes on past it.
    holder(KindStaircase, {made[6], made[5]});
    holder(KindDeck, {made[7]});

    const std::vector<COLORREF> blank = Row(-90, -40, 40);
    // During a drag preview (a transform given) the attachments stay undrawn.
    DragState drag{};
    DrawLayer(dc, layer, nullptr, kDrawEveryObject, &drag);
    GdiFlush();
    EXPECT_EQ(Row(-90, -40, 40), blank);

    EXPECT_FALSE(DrawLayer(dc, layer, nullptr, kDrawEveryObject, nullptr));
    GdiFlush();
    for (const Line& l : lines)
        EXPECT_EQ(GetPixel(dc, 0, static_cast<int>(l.z)) == kDrawingBlue, l.drawn) << l.what;
    EXPECT_EQ(GetPixel(dc, 0, 45), kDrawingBlue) << "the other wall's own outline";

    // The chains are the test's own: each member is freed alone.
    for (DesignObject* o = layer->firstObject; o; o = o->next) {
        for (DesignObject* m = static_cast<DesignObject*>(o->attachment); m;) {
            // The successor is read before the links are cleared and the member is deleted.
            // Cleared links keep the deletion from reaching its neighbours.
            DesignObject* next = m->next;
            m->next = m->previous = nullptr;
            DeleteObject(m);
            m = next;
        }
        // The holder outlives its members here and must not keep a pointer to a deleted one.
        o->attachment = nullptr;
    }
}

TEST_F(ObjectDrawingTest, TheCrosshairLeavesAGapAroundTheSmallCross)
{
    // Around the centre (30, -20) the small cross reaches 4 pixels each way, distances 5 to 7 stay
    // clear, and the long lines start at 8. To the left that means 26 is blue, 25 and 23 are not,
    // and 22 is blue again.
    DrawViewCrosshair(30, -20);
    GdiFlush();
    const COLORREF blue = RGB(0, 0, 255);
    const struct {
        int x, y;
        bool blue;
    } cases[] = {
        {-200, -20, true}, {22, -20, true}, {23, -20, false}, {25, -20, false}, {26, -20, true},
        {34, -20, true}, {35, -20, false}, {37, -20, false}, {38, -20, true}, {30, -150, true},
        {30, -28, true}, {30, -27, false}, {30, -24, true}, {30, -15, false}, {30, -12, true},
        {29, -19, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPixel(dc, c.x, c.y) == blue, c.blue) << c.x << "," << c.y;
}

} // namespace

namespace {

// A photo over the view with a region of each editing mode drawn over it,
// the colour region selected and the material region showing its frame.
TEST_F(ObjectDrawingTest, APaintedDesignOverThePicture)
{
    TempDir folder;
    ASSERT_NE(HousePicture(folder.file("house.bmp")), nullptr);
    DesignObject* colour = Box(-200, -150, -60, -40);
    colour->fillMode = 2;
    DesignObject* fill = Oval(100, -90, 55);
    fill->paintKind = PaintFill;
    fill->fillMode = 5;
    DesignObject* replicate = Region({{-200, 20}, {-60, 40}, {-90, 150}, {-180, 120}});
    replicate->subKind = 3;
    replicate->paintKind = PaintReplicate;
    replicate->fillMode = 6;
    DesignObject* material = Box(20, 10, 200, 150);
    material->paintKind = PaintMaterial;
    material->fillMode = 1;
    // Marks are wanted on these two regions only, so the points of the other two stay unselected.
    for (DesignObject* o : {colour, material})
        for (PointRecord* p = o->firstPoint; p; p = p->next)
            p->selected = 1;
    Repaint();
    DrawAllLayers(dc, layer, nullptr, kDrawEveryObject, nullptr);
    RECT all = {0, 0, 1, 1};
    DrawLayerSelectionMarks(layer, &all);
    GdiFlush();

    EXPECT_EQ(GetPixel(dc, -130, -100), kDrawingBlue) << "solid fill in the drawing colour";
    // Red handles at the selected colour region's four corners.
    for (POINT corner : {POINT{-200, -150}, POINT{-60, -150}, POINT{-60, -40}, POINT{-200, -40}}) {
        // Three pixels out from the corner is still red and four is not, so a handle is 7 pixels
        // wide.
        EXPECT_EQ(GetPixel(dc, corner.x - 3, corner.y - 3), kRed);
        EXPECT_EQ(GetPixel(dc, corner.x + 3, corner.y + 3), kRed);
        EXPECT_NE(GetPixel(dc, corner.x + 4, corner.y + 4), kRed);
    }
    // This point lies 10 pixels inside the left edge, clear of the handles.
    EXPECT_EQ(GetPixel(dc, 30, 80), kBackgroundYellow) << "pattern 1 in the fill background";
    // Halfway along the bottom edge: (20 + 200) / 2 is 110.
    EXPECT_EQ(GetPixel(dc, 110, 150), RGB(255, 255, 0)) << "the frame's yellow edge handle";
    SaveWindowScreenshot(frame, "VIEW_DRAWING_SCREENSHOT", false);
}

} // namespace
