#include <gtest/gtest.h>

#include <vector>

#include "framework/units_zoom.h"
#include "model/flatten.h"
#include "render/cap_loft.h"
#include "render/opening_roof_faces.h"
#include "render/scene_build.h"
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
        FaceOwnerObject = FacePartObject = wall_;
        wallFace_ = NewSceneFace();
    }
    void TearDown() override
    {
        FreeSceneFace(wallFace_);
        FaceOwnerObject = FacePartObject = nullptr;
        RecordsTest::TearDown();
    }

    DesignSettings* Settings() { return document->settings; }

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
    const std::vector<WallOpeningMeasures> openings = {
        {KindWindow, 500, 70, 20, 30, 36},
        {KindDoor, 510, 20, 30, 80, 0},
        {KindWallFixture, 500, 50, 10, 10, 40},   // a fixture cuts nothing
        {KindWindow, 604, 90, 10, 10, 40},        // a shape not laid out
    };
    EXPECT_EQ(BuildWallOpeningFaces(wallFace_, start_, end_, openings, false), 2);
    const auto holes = Chain(wallFace_->firstChildList);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0]->sourceKind, KindDoor);
    // The door: 1 beyond its width each side, from the floor to its top (y grows down).
    const OutlineVertex* v = holes[0]->firstNode->vertices;
    EXPECT_FLOAT_EQ(v[0].x, 20 - 16);
    EXPECT_FLOAT_EQ(v[1].x, 20 + 16);
    EXPECT_FLOAT_EQ(v[0].y, 0);
    EXPECT_FLOAT_EQ(v[2].y, -80);
    EXPECT_FLOAT_EQ(holes[1]->firstNode->vertices[0].y, -36);
    EXPECT_EQ(wallFace_->secondChildList, nullptr);

    // From the far side the openings come the other way.
    SceneFace* far = NewSceneFace();
    BuildWallOpeningFaces(far, start_, end_, openings, true);
    ASSERT_EQ(Chain(far->firstChildList).size(), 2u);
    EXPECT_EQ(far->firstChildList->sourceKind, KindWindow);
    FreeSceneFace(far);
}

TEST_F(OpeningRoofFacesTest, TrimStripRunsAlongTheSegmentToItsHeight)
{
    const SceneFace* strip = BuildWallTrimFace(wallFace_, start_, end_, 0x4 | 0x200, 0);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(wallFace_->secondChildList, strip);
    EXPECT_EQ(strip->ownerObject, wall_);
    const OutlineVertex* v = strip->firstNode->vertices;
    EXPECT_FLOAT_EQ(v[1].x, 100);
    EXPECT_FLOAT_EQ(v[2].y, -48);

    EXPECT_EQ(BuildWallTrimFace(wallFace_, start_, end_, 0, 0), nullptr) << "no trim";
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
    const Case cases[] = {{0, 0, 0, kModelGrey.red},
                          {1, 0, kModelViewCapMaterial, kModelWhite.red},
                          {1, 1, 0, kModelBlueGrey.red}};
    for (const Case& c : cases) {
        Settings()->modelViewFlag = c.modelView;
        Settings()->plainModelColours = c.plain;
        const SceneFace* face = BuildRoofPlaneFace(corners, roof);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(SceneList.tail, face);
        EXPECT_EQ(face->faceKind, FaceRoofPlane);
        EXPECT_EQ(face->textures[1].materialId, c.material);
        EXPECT_EQ(face->colors[0].red, c.red);
        ASSERT_EQ(face->firstNode->vertexCount, 4) << "roofs are never split";
    }
    EXPECT_EQ(BuildRoofSectionFaces(roof), 0);
}
