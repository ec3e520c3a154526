/*
 * Checks the geometry that turns walls, openings and roofs into scene faces: trim strips, holes
 * cut for doors and windows, wall profiles and roof planes. The fixture sets the scale so that one
 * inch is one drawing unit, makes a wall 100 long, and points the globals naming the current
 * object at it before a builder runs. Holes hang on the wall face's first child list and trim on
 * its second, while roof planes join the scene list. Heights come out as negative y, because y
 * grows down. Pure choices, such as trim bits and hole outlines, are tested apart from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/units_zoom.h"
#include "model/flatten.h"
#include "render/cap_loft.h"
#include "render/opening_roof_faces.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"
#include "support/records_fixture.h"

namespace {

class OpeningRoofFacesTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // One inch is one drawing unit.
        Settings()->lengthUnit = 1;
        Settings()->drawingScale = 72.0f;
        wall_ = MakeObject(KindWall, first, {{0, 0}, {100, 0}});
        wall_->baseHeight = 0;
        // The builders take the owner of a new face from these globals, so they are set before the
        // first face is made. Roof tests point them at the roof instead.
        FaceOwnerObject = FacePartObject = wall_;
        wallFace_ = NewSceneFace();
    }
    void TearDown() override
    {
        FreeSceneFace(wallFace_);
        // Cleared before the base class tears down, so that neither global is left pointing at an
        // object of the finished test.
        FaceOwnerObject = FacePartObject = nullptr;
        RecordsTest::TearDown();
    }

    DesignSettings* Settings() { return document->settings; }

    // Follows the next links into a vector, so a test can check both the count and the order. A
    // null head gives an empty vector.
    static std::vector<const SceneFace*> Chain(const SceneFace* first)
    {
        std::vector<const SceneFace*> faces;
        for (const SceneFace* f = first; f; f = f->next)
            faces.push_back(f);
        return faces;
    }

    DesignObject* wall_ = nullptr;
    SceneFace* wallFace_ = nullptr;
    const Vector3 start_{0, 0, 0};
    const Vector3 end_{100, 0, 0};
};

} // namespace

TEST(WallTrimTest, TrimBitsChooseTheKindAndHeight)
{
    struct Case {
        uint32_t bits;
        bool metric;
        WallTrimKind kind;
        float height;
    };
    // Some bits choose the kind and others the height. Base wins over wainscot: 0x1 with 0x4 and
    // 0x80 stays Base at 6, as 0x80 sets a wainscot height. The metric flag picks from another
    // set, so 0x1 gives 6 or 15. A height bit without a kind, such as 0x8000 alone, gives no trim.
    const Case cases[] = {
        {0x0, false, WallTrimKind::None, 0},
        {0x1, false, WallTrimKind::Base, 6},
        {0x2 | 0x8, false, WallTrimKind::Base, 3},
        {0x1 | 0x40, false, WallTrimKind::Base, 8},
        {0x1 | 0x10, true, WallTrimKind::Base, 10},
        {0x1, true, WallTrimKind::Base, 15},
        {0x4, false, WallTrimKind::Wainscot, 42},
        {0x4 | 0x400, false, WallTrimKind::Wainscot, 60},
        {0x4 | 0x80, true, WallTrimKind::Wainscot, 90},
        {0x1 | 0x4 | 0x80, false, WallTrimKind::Base, 6},
        {0x800, false, WallTrimKind::Rail, 42},
        {0x800 | 0x4000, false, WallTrimKind::Rail, 48},
        {0x800 | 0x8000, true, WallTrimKind::Rail, 150},
        {0x8000, false, WallTrimKind::None, 0},
    };
    for (const Case& c : cases) {
        const WallTrim trim = ChooseWallTrim(c.bits, c.metric);
        EXPECT_EQ(trim.kind, c.kind) << std::hex << c.bits;
        EXPECT_EQ(trim.height, c.height) << std::hex << c.bits;
    }
}

TEST(WallTrimTest, StyleCodesPickHoleShapeGroups)
{
    // The groups are not unbroken ranges: 503 and 508 are in group 1 but 504 is in group 2, and
    // 624 and 625 return to group 3. The codes 499, 512 and 626 lie just outside the known ones
    // and give 0, meaning no shape.
    const std::pair<int16_t, int32_t> cases[] = {
        {500, 1}, {503, 1}, {508, 1}, {511, 1}, {600, 1}, {504, 2}, {601, 2}, {604, 2},
        {605, 3}, {610, 3}, {624, 3}, {625, 3}, {611, 4}, {613, 4}, {614, 5}, {617, 5},
        {618, 6}, {619, 6}, {620, 7}, {621, 7}, {622, 8}, {623, 9}, {499, 0}, {512, 0},
        {626, 0}, {0, 0},
    };
    for (const auto& [style, group] : cases)
        EXPECT_EQ(OpeningHoleShapeGroup(style), group) << style;
}

TEST_F(OpeningRoofFacesTest, WallHeightsFollowTheProfile)
{
    struct Case {
        WallPointProfile point;
        int32_t end;
        float height;
        const char* why;
    };
    // The run is 24 in each case. Profile 1 reads the height stored for the end asked for. Profile
    // 3 ignores the second height and climbs by the pitch per 12: 96 + 24 * 6 / 12 = 108. A
    // profile number outside the known ones falls back to the first height.
    const Case cases[] = {
        {{1, {96, 120}, 0}, 0, 96, "plain profile, start"},
        {{1, {96, 120}, 0}, 1, 120, "plain profile, end"},
        {{2, {96, 120}, 6}, 0, 96, "sloped, at the point"},
        {{3, {96, 120}, 6}, 1, 96 + 24 * 6 / 12.0f, "sloped, after the run"},
        {{0, {96, 120}, 6}, 1, 96, "unknown profile: the first height"},
        {{12, {96, 120}, 6}, 1, 96, "beyond the profiles"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetWallPointHeight(c.point, 24, c.end, Settings()), c.height) << c.why;
}

TEST_F(OpeningRoofFacesTest, DoorsAndWindowsCutRectangularHolesInOrder)
{
    // The measures are kind, style, centre along the wall, width, height and height of the bottom
    // above the floor. The window is listed before the door although it lies farther along, so the
    // result shows that the holes are sorted.
    const std::vector<WallOpeningMeasures> openings = {
        {KindWindow, 500, 70, 20, 30, 36},
        {KindDoor, 510, 20, 30, 80, 0},
        {KindWallFixture, 500, 50, 10, 10, 40},   // a fixture cuts nothing
        {KindWindow, 626, 90, 10, 10, 40},        // a custom window has no shape
    };
    EXPECT_EQ(BuildWallOpeningFaces(wallFace_, start_, end_, openings, false), 2);
    const auto holes = Chain(wallFace_->firstChildList);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0]->sourceKind, KindDoor);
    // The door: 1 beyond its width each side, from the floor to its top (y grows down).
    const OutlineVertex* v = holes[0]->firstNode->vertices;
    // The door is centred at 20 and 30 wide, so half its width plus 1 is 16 and the hole runs from
    // 4 to 36.
    EXPECT_FLOAT_EQ(v[0].x, 20 - 16);
    EXPECT_FLOAT_EQ(v[1].x, 20 + 16);
    EXPECT_FLOAT_EQ(v[0].y, 0);
    EXPECT_FLOAT_EQ(v[2].y, -80);
    // The window's lower edge is 36 above the floor, so y is -36 there.
    EXPECT_FLOAT_EQ(holes[1]->firstNode->vertices[0].y, -36);
    // Openings leave the trim list untouched.
    EXPECT_EQ(wallFace_->secondChildList, nullptr);

    // From the far side the openings come the other way.
    SceneFace* far = NewSceneFace();
    // The flag reverses the order: the window at 70 now comes before the door at 20.
    BuildWallOpeningFaces(far, start_, end_, openings, true);
    ASSERT_EQ(Chain(far->firstChildList).size(), 2u);
    EXPECT_EQ(far->firstChildList->sourceKind, KindWindow);
    FreeSceneFace(far);
}

TEST_F(OpeningRoofFacesTest, TrimStripRunsAlongTheSegmentToItsHeight)
{
    const SceneFace* strip = BuildWallTrimFace(wallFace_, start_, end_, 0x4 | 0x200, 0);
    ASSERT_NE(strip, nullptr);
    // The strip is linked to the wall face as it is built, so the caller does not attach it.
    EXPECT_EQ(wallFace_->secondChildList, strip);
    EXPECT_EQ(strip->ownerObject, wall_);
    const OutlineVertex* v = strip->firstNode->vertices;
    EXPECT_FLOAT_EQ(v[1].x, 100);
    EXPECT_FLOAT_EQ(v[2].y, -48);

    EXPECT_EQ(BuildWallTrimFace(wallFace_, start_, end_, 0, 0), nullptr) << "no trim";
    // The 0x1 bit would give a base strip, but model view leaves trim out and the result is null,
    // just as with no trim bits.
    Settings()->modelViewFlag = 1;
    EXPECT_EQ(BuildWallTrimFace(wallFace_, start_, end_, 0x1, 0), nullptr) << "model view";
}

TEST_F(OpeningRoofFacesTest, RoofPlanesAreFacesOfTheirOwnKind)
{
    DesignObject* roof = MakeObject(KindRoof, first, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    roof->baseHeight = 0;
    FaceOwnerObject = FacePartObject = roof;
    const Vector3 corners[4] = {{0, 0, 0}, {10, 0, 0}, {10, -5, 10}, {0, -5, 10}};
    struct Case {
        uint8_t modelView, plain;
        int32_t material;
        uint16_t red;
    };
    // Plain colours are tried with model view on: they drop the cap material and change white to
    // blue-grey. Outside model view the face is grey and has no material.
    const Case cases[] = {{0, 0, 0, kModelGrey.red},
                          {1, 0, kModelViewCapMaterial, kModelWhite.red},
                          {1, 1, 0, kModelBlueGrey.red}};
    for (const Case& c : cases) {
        Settings()->modelViewFlag = c.modelView;
        Settings()->plainModelColours = c.plain;
        const SceneFace* face = BuildRoofPlaneFace(corners, roof);
        ASSERT_NE(face, nullptr);
        // The new plane becomes the tail of the scene list, so the list holds it and the test does
        // not free it.
        EXPECT_EQ(SceneList.tail, face);
        EXPECT_EQ(face->faceKind, FaceRoofPlane);
        EXPECT_EQ(face->textures[1].materialId, c.material);
        EXPECT_EQ(face->colors[0].red, c.red);
        ASSERT_EQ(face->firstNode->vertexCount, 4) << "roofs are never split";
    }
}

namespace {

// Sums the cross products of neighbouring corners and halves the total, which is positive when the
// corners run counter-clockwise. For (0, 0), (2, 0), (2, 1), (0, 1) the products add up to 4, so
// the area is 2.
float SignedArea(const std::vector<HolePoint>& p)
{
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const HolePoint& a = p[i];
        // The remainder joins the last corner back to the first and closes the outline. An empty
        // outline does not enter the loop and gives 0.
        const HolePoint& b = p[(i + 1) % p.size()];
        area += a.along * b.up - b.along * a.up;
    }
    return area / 2;
}

} // namespace

TEST(WallHoleTest, EachStyleCutsItsShapeInsideTheOpening)
{
    // Widths are the opening's; the hole is 2 wider.
    struct Case {
        int16_t style;
        float width, height;
        size_t corners;
        float area;
        const char* shape;
    };
    const float kPi = 3.14159265f;
    // Cutting c from each corner of a square of side 30 leaves 30 - 2c, which must equal the
    // slanted side c * sqrt(2), so c is about 8.79. The four cut triangles together take 2 * c * c
    // from the area.
    const float octagonCut = 30 / (2 + std::sqrt(2.0f));
    // Areas use the hole's width, so 28 becomes 30. The arch over a rectangle is 60 high: a half
    // circle of radius 15 on a rectangle of 45. The chord is half an ellipse with half axes 18 and
    // 9. Each chipped corner is a triangle with legs of 7.5, a quarter of the width.
    const Case cases[] = {
        {500, 28, 80, 4, 30 * 80, "rectangle"},
        {604, 28, 60, 15, 30 * 45 + kPi / 4 * 30 * 15, "arch over a rectangle"},
        {601, 34, 18, 13, kPi / 2 * 18 * 18, "half round: the arch alone"},
        {602, 34, 9, 13, kPi / 4 * 36 * 9, "chord: a flat arch"},
        {605, 28, 30, 10, kPi / 4 * 30 * 30, "quarter round"},
        {611, 28, 40, 5, 30 * 40 - 7.5f * 7.5f / 2, "one chipped corner"},
        {613, 28, 40, 6, 30 * 40 - 7.5f * 7.5f, "two chipped corners"},
        {614, 28, 40, 4, 30 * 30, "trapezoid"},
        {616, 28, 40, 3, 30 * 20, "triangle corner"},
        {618, 28, 14, 3, 30 * 7, "triangle"},
        {619, 28, 40, 5, 30 * 30, "pentagon"},
        {620, 28, 30, 4, 30 * 15, "parallelogram"},
        {622, 28, 30, 8, 30 * 30 - 2 * octagonCut * octagonCut, "octagon"},
        {623, 28, 30, 16, kPi * 15 * 15, "circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::vector<HolePoint> p = OpeningHoleOutline(c.style, c.width, c.height);
        EXPECT_EQ(p.size(), c.corners);
        // Curves are drawn as straight chords, so their area falls a little short. The circle of
        // 16 sides has about 688.8 against 706.9, or 2.6 per cent less, which the 3 per cent
        // margin allows. A clockwise outline would give a negative area and fail.
        EXPECT_NEAR(SignedArea(p), c.area, c.area * 0.03f) << "counter-clockwise, of its size";
        // The starting values lie far outside any outline here, so the first corner replaces them.
        // The bounds show that the shape reaches all four sides of its box, whatever it cuts from
        // the corners.
        float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
        for (const HolePoint& q : p) {
            low = std::min(low, q.up), high = std::max(high, q.up);
            left = std::min(left, q.along), right = std::max(right, q.along);
        }
        EXPECT_FLOAT_EQ(low, 0);
        EXPECT_NEAR(high, c.height, 0.01f);
        EXPECT_FLOAT_EQ(left, -c.width / 2 - 1);
        EXPECT_FLOAT_EQ(right, c.width / 2 + 1);
    }
    // The second of a pair mirrors the first: the high side moves across.
    for (const auto& [style, highAlong] : {std::pair<int16_t, float>{605, -15}, {606, 15}, {614, -15},
                                           {615, 15}, {620, 15}, {621, -15}}) {
        bool found = false;
        // The height is compared exactly, so the shape must have a corner right at the top, on the
        // side given: -15 or 15 for a hole 30 wide.
        for (const HolePoint& q : OpeningHoleOutline(style, 28, 30))
            found = found || (q.up == 30 && q.along == highAlong);
        EXPECT_TRUE(found) << style;
    }
    // An empty outline is how a style without a shape, or an opening without height, says that
    // there is nothing to cut.
    EXPECT_TRUE(OpeningHoleOutline(626, 28, 30).empty()) << "custom window";
    EXPECT_TRUE(OpeningHoleOutline(500, 28, 0).empty()) << "no height";
}

TEST_F(OpeningRoofFacesTest, ShapedHolesLieInTheWallPlaneAboutTheOpening)
{
    const std::vector<WallOpeningMeasures> openings = {{KindWindow, 623, 50, 28, 30, 40}};
    ASSERT_EQ(BuildWallOpeningFaces(wallFace_, start_, end_, openings, false), 1);
    const MeshNode* node = wallFace_->firstChildList->firstNode;
    ASSERT_EQ(node->vertexCount, 16);
    for (int32_t i = 0; i < node->vertexCount; ++i) {
        const OutlineVertex& v = node->vertices[i];
        EXPECT_FLOAT_EQ(v.z, 0);
        // The window starts 40 above the floor and is 30 high, so its centre is 55 up, at y = -55.
        // The hole is 30 wide as well, which makes the radius 15 both ways.
        EXPECT_NEAR(std::hypot(v.x - 50, v.y + 55), 15, 0.01f) << "on the circle about the centre";
    }
}

TEST_F(OpeningRoofFacesTest, RailBandAndProfiledWallFace)
{
    // A rail at 48 inches is a band as deep as the smallest base trim.
    const SceneFace* rail = BuildWallTrimFace(wallFace_, start_, end_, 0x800 | 0x4000, 0);
    ASSERT_NE(rail, nullptr);
    const OutlineVertex* v = rail->firstNode->vertices;
    // The band is 3 deep and hangs below its height, from 45 up to 48, instead of starting at the
    // floor like a base strip.
    EXPECT_FLOAT_EQ(v[0].y, -45);
    EXPECT_FLOAT_EQ(v[2].y, -48);

    // The sloped profile rises by 6 per 12 over the 100 units of the segment.
    SceneFace* wall = BuildWallProfileFace(start_, end_, {3, {96, 120}, 6});
    ASSERT_NE(wall, nullptr);
    const OutlineVertex* w = wall->firstNode->vertices;
    EXPECT_FLOAT_EQ(w[0].y, 0);
    EXPECT_FLOAT_EQ(w[1].x, 100);
    // The far end is 96 + 100 * 6 / 12 = 146 high, and the stored second height of 120 is not
    // used. The corners go along the floor first and then back along the top.
    EXPECT_FLOAT_EQ(w[2].y, -146);
    EXPECT_FLOAT_EQ(w[3].y, -96);
    FreeSceneFace(wall);
}

TEST_F(OpeningRoofFacesTest, RoofStylesLayTheirPlanesToTheRidge)
{
    // 20 long and 10 across at pitch 6: the ridge 2.5 above the eaves.
    struct Case {
        int32_t style;
        int32_t planes;
        float ridgeFrom, ridgeTo;   // x of the ridge's ends
        const char* name;
    };
    // The ridge is 5 * 6 / 12 = 2.5 high, 5 being half the width across. A hipped end also draws
    // the ridge in by 5, so the hip roof runs from 5 to 15, while a gable end keeps it at the
    // edge. The cross connector's ridge shrinks to a single point at 10.
    const Case cases[] = {
        {1, 4, 5, 15, "hip"},
        {2, 2, 0, 20, "gable"},
        {3, 3, 5, 20, "hip/gable"},
        {4, 2, 0, 20, "gable connector"},
        {5, 3, 5, 20, "hip connector"},
        {6, 4, 10, 10, "cross connector"},
    };
    // The long side comes second: the builder turns the corners.
    DesignObject* roof = MakeObject(KindRoof, first, {{0, 10}, {0, 0}, {20, 0}, {20, 10}}, 1);
    FaceOwnerObject = FacePartObject = roof;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remembering the old tail lets the walk below visit just the planes of this style. If the
        // list was empty, the walk starts at the head.
        SceneFace* before = SceneList.tail;
        EXPECT_EQ(BuildRoofSectionFaces(roof, c.style, 6), c.planes);
        float from = 1e9f, to = -1e9f;
        int32_t planes = 0;
        for (SceneFace* f = before ? before->next : SceneList.head; f; f = f->next, ++planes) {
            EXPECT_EQ(f->faceKind, FaceRoofPlane);
            for (int32_t i = 0; i < f->firstNode->vertexCount; ++i) {
                const OutlineVertex& v = f->firstNode->vertices[i];
                // Corners at y = 0 are on the eaves. The rest must lie on the ridge, and their x
                // values give its two ends.
                if (v.y == 0)
                    continue;
                EXPECT_FLOAT_EQ(v.y, -2.5f);
                EXPECT_FLOAT_EQ(v.z, 5) << "the ridge runs down the middle";
                from = std::min(from, v.x), to = std::max(to, v.x);
            }
        }
        EXPECT_EQ(planes, c.planes);
        EXPECT_FLOAT_EQ(from, c.ridgeFrom);
        EXPECT_FLOAT_EQ(to, c.ridgeTo);
    }
    // Styles 0 and 7 lie on either side of the valid 1 to 6. They and a pitch that is not a number
    // build no planes.
    EXPECT_EQ(BuildRoofSectionFaces(roof, 0, 6), 0) << "no style";
    EXPECT_EQ(BuildRoofSectionFaces(roof, 7, 6), 0);
    EXPECT_EQ(BuildRoofSectionFaces(roof, 1, std::nanf("")), 0) << "no pitch";
}
