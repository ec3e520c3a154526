/*
 * Builds small documents, turns them into scene faces and checks the faces' order, kinds, owners,
 * materials and geometry. Helpers make the objects; RebuildScene or a direct call of
 * BuildOutlineFaces then fills the global SceneList, which the tests read back in list order.
 * Direct calls need FaceOwnerObject and FacePartObject set beforehand, and the tests clear both
 * afterwards. SceneDrawActive and the document's settings also steer the build, so the fixture
 * resets the ones it depends on before each test. Heights run towards negative y: a larger y is
 * lower.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "framework/units_zoom.h"
#include "model/flatten.h"
#include "render/cap_loft.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"
#include "support/records_fixture.h"

namespace {

class SceneBuildTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        Settings()->liveViewOptionFlags = 0;
        // A global that outlives a test. It changes how finely curves are cut, so a leftover value
        // would change face counts elsewhere.
        SceneDrawActive = 0;
    }

    void TearDown() override
    {
        SceneDrawActive = 0;
        RecordsTest::TearDown();
    }

    DesignSettings* Settings() { return document->settings; }

    // A closed paint region over a 10 x 10 square of the picture plane.
    DesignObject* AddPaintRegion(LayerRecord* layer)
    {
        DesignObject* region =
            MakeObject(KindPaintRegion, layer, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
        region->paintKind = PaintColor;
        region->baseHeight = 0;
        return region;
    }

    // rings x corners points: ring k is the square of side 10 at height y = -10 k,
    // with ring distances and lengths as the outline code sets them.
    DesignObject* AddLoft(int16_t kind, int16_t rings, uint8_t closed, uint8_t caps)
    {
        // The object starts without points and gets them ring by ring, the order in which a loft
        // is read. With rings = 2 it has eight points: four at y = 0, then the same four corners
        // at y = -10.
        DesignObject* object = MakeObject(kind, first, {}, closed);
        const float square[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (int16_t k = 0; k < rings; ++k)
            for (int i = 0; i < 4; ++i) {
                PointRecord* p = NewPointRecord(
                    1, 0, 0, Vector3{}, Vector3{square[i][0], -10.0f * k, square[i][1]},
                    Vector3{}, Vector3{}, object);
                // The corners lie at distances 0, 10, 20 and 30 on a ring 40 long, so u comes out
                // as 0, 0.25, 0.5 and 0.75, with 1 left for the end of the closing side.
                p->ringDistance = 10.0f * i;
                p->ringLength = 40.0f;
                AppendPointRecord(p, object);
            }
        object->ringCount = rings;
        // The caps argument is stored in horizontalFlip; a test that changes that field changes
        // the loft's caps setting.
        object->horizontalFlip = caps;
        object->baseHeight = 0;
        return object;
    }

    // Collects pointers, not copies, so take a new list after a rebuild or FreeScene.
    static std::vector<SceneFace*> Faces()
    {
        std::vector<SceneFace*> faces;
        for (SceneFace* f = SceneList.head; f; f = f->next)
            faces.push_back(f);
        return faces;
    }

    static std::vector<int16_t> FaceKinds()
    {
        std::vector<int16_t> kinds;
        for (const SceneFace* f : Faces())
            kinds.push_back(f->faceKind);
        return kinds;
    }
};

} // namespace

TEST_F(SceneBuildTest, RebuildVisitsVisibleFloorsFromTheFirstFloor)
{
    struct Case {
        const char* name;
        std::function<void(DesignObject* region)> prepare;
        size_t faces;
    };
    // Each prepare changes the finished region just before the rebuild. In the renamed floor's
    // case the region is still on a visible layer, yet nothing is built, because the walk finds no
    // floor to start from.
    const Case cases[] = {
        {"ordinary view", [](DesignObject*) {}, 1},
        {"model view", [this](DesignObject*) { Settings()->modelViewFlag = 1; }, 0},
        {"invisible floor", [](DesignObject* r) { r->layer->visible = 0; }, 0},
        {"no First Floor",
         [](DesignObject* r) { std::strcpy(r->layer->name, "Ground Floor"); }, 0},
        {"on the second floor",
         [this](DesignObject* r) {
             // The region must leave its first layer before it joins the other, or it would be
             // linked into two layers at once.
             UnlinkObject(r);
             AddObjectToLayer(r, second);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand to give each case a fresh document. The calls stay paired, as the
        // framework's own SetUp comes before the loop and its TearDown after it.
        TearDown();
        SetUp();
        DesignObject* region = AddPaintRegion(first);
        c.prepare(region);
        RebuildScene();
        ASSERT_EQ(Faces().size(), c.faces);
        EXPECT_EQ(SceneStale, 0);
        EXPECT_NE(TerrainGridHeights, nullptr) << "the grid is made whatever is built";
        if (c.faces) {
            const SceneFace* face = Faces()[0];
            EXPECT_EQ(face->faceKind, FaceCap);
            EXPECT_EQ(face->sourceKind, KindPaintRegion);
            EXPECT_EQ(face->ownerObject, region);
            EXPECT_EQ(face->partKind, KindPaintRegion);
        }
    }
}

TEST_F(SceneBuildTest, ModelViewBuildsFloorsInTheirModelMaterial)
{
    Settings()->modelViewFlag = 1;
    DesignObject* floor = MakeObject(KindCutout, first, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    floor->baseHeight = 0;
    floor->shapeParams[1] = 0;
    RebuildScene();
    ASSERT_EQ(Faces().size(), 1u);
    EXPECT_EQ(Faces()[0]->textures[0].materialId, kModelViewCapMaterial);
    EXPECT_EQ(Faces()[0]->colors[1].red, kModelWhite.red);

    // The rebuild replaces the old faces and does not add to them, so the count stays at one while
    // material and colour change.
    Settings()->plainModelColours = 1;
    RebuildScene();
    ASSERT_EQ(Faces().size(), 1u);
    EXPECT_EQ(Faces()[0]->textures[1].materialId, 0);
    EXPECT_EQ(Faces()[0]->colors[0].green, kModelBlueGrey.green);
}

TEST_F(SceneBuildTest, PictureQuadIsOneFaceOfTheQuadKind)
{
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}});
    RebuildScene();
    EXPECT_TRUE(Faces().empty()) << "a picture without a quad";

    // The quad: an open loft of two rings of two points, base line below.
    DesignObject* quad = MakeObject(KindPictureQuad, nullptr, {{0, 100}, {200, 100}, {0, 0}, {200, 0}});
    // Two rings of two points make a single side. Both rings have distances 0 and 200 on a length
    // of 200, and the expected u runs backwards: 1 - 200/200 = 0 at x = 200 and 1 - 0/200 = 1 at x
    // = 0.
    quad->ringCount = 2;
    for (size_t i = 0; i < 4; ++i) {
        PointAt(quad, i)->ringDistance = i % 2 ? 200.0f : 0.0f;
        PointAt(quad, i)->ringLength = 200.0f;
    }
    picture->baseHeight = 0;
    picture->attachment = quad;
    RebuildScene();
    ASSERT_EQ(Faces().size(), 1u);
    SceneFace* face = Faces()[0];
    EXPECT_EQ(face->faceKind, FacePictureQuad);
    EXPECT_EQ(face->ownerObject, picture);
    EXPECT_EQ(face->partObject, quad);
    EXPECT_EQ(face->partKind, KindPictureQuad);
    ASSERT_NE(face->firstNode, nullptr);
    ASSERT_EQ(face->firstNode->vertexCount, 4);
    // u = 0 at the base line's second point, 1 at its first; v = 1 on the base line.
    const OutlineVertex* v = face->firstNode->vertices;
    EXPECT_EQ(v[0].x, 200.0f);
    EXPECT_EQ(v[0].z, 100.0f);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    EXPECT_FLOAT_EQ(v[0].v, 1.0f);
    EXPECT_EQ(v[2].x, 0.0f);
    EXPECT_FLOAT_EQ(v[2].u, 1.0f);
    EXPECT_FLOAT_EQ(v[2].v, 0.0f);

    // The quad's faces go when the quad does, though the picture owns them.
    RemoveObjectFaces(quad);
    EXPECT_TRUE(Faces().empty());
    // Detached before the quad is deleted, so the picture does not keep a pointer to a deleted
    // object.
    picture->attachment = nullptr;
    DeleteObject(quad);
}

TEST_F(SceneBuildTest, ClosedTwoRingObjectHasSidesAndTwoCaps)
{
    DesignObject* solid = AddLoft(KindPolygon, 2, 1, 1);
    RebuildScene();
    // Closing the outline adds a fourth side from the last corner to the first, and the caps
    // follow the sides, first ring before second. The indices used below depend on this order.
    ASSERT_EQ(FaceKinds(), (std::vector<int16_t>{FaceSideQuad, FaceSideQuad, FaceSideQuad,
                                                 FaceSideQuad, FaceCap, FaceCap}));
    const std::vector<SceneFace*> faces = Faces();
    // The first ring's cap faces the other way from the second ring's.
    const float bottom = faces[4]->firstNode->normal[1];
    const float top = faces[5]->firstNode->normal[1];
    // Needed beside the next check, which two zero normals would also pass.
    EXPECT_NE(bottom, 0.0f);
    EXPECT_EQ(bottom, -top);
    EXPECT_EQ(faces[5]->firstNode->vertices[0].y, -10.0f);
    for (const SceneFace* face : faces) {
        EXPECT_EQ(face->colors[0].red, solid->penColor.red);
        EXPECT_EQ(face->colors[1].red, solid->brushColor.red);
    }

    // The first side quad: the cur points carry prev's ring distance.
    const OutlineVertex* v = faces[0]->firstNode->vertices;
    // This vertex is corner 1, at x = 10, but has corner 0's distance: 0/40 = 0. Vertex 2 gets
    // corner 1's: 10/40 = 0.25.
    EXPECT_EQ(v[0].x, 10.0f);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    EXPECT_FLOAT_EQ(v[0].v, 1.0f);
    EXPECT_FLOAT_EQ(v[1].v, 0.0f);
    EXPECT_FLOAT_EQ(v[2].u, 0.25f);
    // The first side stands upright along x: its normal is along z.
    EXPECT_EQ(faces[0]->firstNode->normal[1], 0.0f);
    EXPECT_NE(faces[0]->firstNode->normal[2], 0.0f);
    EXPECT_EQ(faces[0]->firstNode->normal[0], 0.0f);
    // The closing side runs to the end of the ring.
    EXPECT_FLOAT_EQ(faces[3]->firstNode->vertices[2].u, 1.0f);
    // The last side starts at corner 3, 30/40 = 0.75. Its end takes the full length, 40/40 = 1;
    // corner 0's own distance of 0 would run the texture backwards over the whole ring.
    EXPECT_FLOAT_EQ(faces[3]->firstNode->vertices[0].u, 0.75f);

    // Opening the outline removes the closing side and both caps, even though the caps setting is
    // still on.
    solid->closed = 0;
    RebuildScene();
    EXPECT_EQ(FaceKinds(), (std::vector<int16_t>{FaceSideQuad, FaceSideQuad, FaceSideQuad}));
}

TEST_F(SceneBuildTest, CurvedSegmentIsCutIntoFacesOfItsOwn)
{
    for (const uint8_t drawing : {0, 1}) {
        SCOPED_TRACE(drawing);
        FreeScene();
        DesignObject* ribbon =
            MakeObject(KindPolyline, nullptr, {{0, 0}, {10, 0}, {0, 10}, {10, 10}});
        ribbon->ringCount = 2;
        ribbon->baseHeight = 0;
        // One non-zero outgoing vector is enough to make the ribbon's only segment a curve. It is
        // cut into 3 faces normally and into 8 while SceneDrawActive is set.
        ribbon->firstPoint->outgoing = Vector3{5, 0, 5};
        FaceOwnerObject = FacePartObject = ribbon;
        SceneDrawActive = drawing;
        BuildOutlineFaces(ribbon);
        EXPECT_EQ(CurrentFace, nullptr);
        const std::vector<int16_t> kinds = FaceKinds();
        EXPECT_EQ(kinds.size(), drawing ? 8u : 3u);
        for (const int16_t kind : kinds)
            EXPECT_EQ(kind, FaceCurvedSide);
        // The faces refer to the ribbon, so they go before it does.
        FreeScene();
        DeleteObject(ribbon);
    }
    FaceOwnerObject = FacePartObject = nullptr;
}

TEST_F(SceneBuildTest, CapsTakeTheirHeightsAndMaterialsByKind)
{
    // A slab cap stands one slab thickness above its outline; kind 46 stays on it.
    DesignObject* slab = MakeObject(KindCutout, first, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    slab->baseHeight = 0;
    slab->shapeParams[1] = 6;
    slab->texture1 = 0;
    DesignObject* plain = MakeObject(46, first, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    plain->baseHeight = 0;
    // The same thickness as the slab, so the difference in height can come only from the kind.
    plain->shapeParams[1] = 6;
    RebuildScene();
    ASSERT_EQ(Faces().size(), 2u);
    EXPECT_FLOAT_EQ(Faces()[0]->firstNode->vertices[0].y,
                    -ConvertLengthToDrawingUnits(6, Settings(), 0));
    EXPECT_EQ(Faces()[1]->firstNode->vertices[0].y, 0.0f);

    // The bottom cap of kind 59 is plain white; its top cap keeps the point's materials.
    FreeScene();
    DesignObject* box = AddLoft(59, 2, 1, 1);
    // Every point gets the material, so a bottom cap without it shows that the builder replaced
    // it.
    for (PointRecord* p = box->firstPoint; p; p = p->next)
        p->texture1 = 1300;
    RebuildScene();
    const std::vector<SceneFace*> faces = Faces();
    ASSERT_GE(faces.size(), 2u);
    // The slab and the plain outline are still on the floor and are rebuilt too, so the box's caps
    // are found from the end of the list, bottom before top.
    const SceneFace* bottom = faces[faces.size() - 2];
    const SceneFace* top = faces.back();
    EXPECT_EQ(bottom->textures[0].materialId, 0);
    EXPECT_EQ(bottom->colors[0].red, 0xFFFF);
    EXPECT_EQ(top->textures[0].materialId, 1300);
}

// An outline whose counts do not fit must give no faces, but its children must still be built. The
// one expected face has three vertices, which identifies it as the child's triangle and not a part
// of the square loft.
TEST_F(SceneBuildTest, BrokenRingCountsBuildNoFacesOfTheirOwn)
{
    struct Case {
        const char* name;
        int16_t rings;
        int32_t claimedPoints;
    };
    // AddLoft links eight points in every case. Four claimed points cannot fill five rings, as 4 /
    // 5 is 0 corners each; 64 claimed points would lead a walk that trusts the count past the end
    // of the chain.
    const Case cases[] = {
        {"no rings", 0, 8},
        {"negative rings", -3, 8},
        {"more rings than points", 5, 4},
        {"a chain shorter than its count", 2, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeScene();
        DesignObject* parent = AddLoft(KindPolygon, 2, 1, 1);
        parent->ringCount = c.rings;
        parent->pointCount = c.claimedPoints;
        DesignObject* child =
            MakeObject(KindPolygon, nullptr, {{0, 0}, {10, 0}, {10, 10}}, 1);
        child->baseHeight = 0;
        child->parent = parent;
        parent->firstChild = child;
        FaceOwnerObject = FacePartObject = parent;
        BuildOutlineFaces(parent);
        ASSERT_EQ(Faces().size(), 1u);
        EXPECT_EQ(Faces()[0]->sourceKind, KindPolygon);
        EXPECT_EQ(Faces()[0]->firstNode->vertexCount, 3);
        FreeScene();
        DeleteObject(parent);
    }
    FaceOwnerObject = FacePartObject = nullptr;
}

// A child gets two faces: one during its parent's build, owned by the parent, and one from its own
// turn, owned by itself. Code that counts or removes faces by owner has to allow for both.
TEST_F(SceneBuildTest, FullRebuildBuildsChildrenForTheirParentAndForThemselves)
{
    DesignObject* parent = MakeObject(KindPolygon, first, {{0, 0}, {10, 0}, {10, 10}}, 1);
    parent->baseHeight = 0;
    DesignObject* child = MakeObject(KindPolygon, nullptr, {{0, 0}, {5, 0}, {5, 5}}, 1);
    child->baseHeight = 0;
    child->parent = parent;
    parent->firstChild = child;
    RebuildScene();
    ASSERT_EQ(Faces().size(), 3u);
    EXPECT_EQ(Faces()[1]->sourceObject, child);
    EXPECT_EQ(Faces()[1]->ownerObject, parent);
    EXPECT_EQ(Faces()[2]->ownerObject, child);
}

TEST_F(SceneBuildTest, LibraryObjectIsDroppedOntoTheTerrainOnce)
{
    struct Case {
        const char* name;
        int16_t partKind;
        uint32_t hideBits;
        // The y expected for the part's lowest point, which starts at 30; 30 therefore means the
        // object was not moved.
        float bottomAfter;
    };
    const Case cases[] = {
        {"a group part", KindFloor3, kHideCustomObjects, 0.0f},
        {"a custom part while custom objects show", KindCustomObject, 0, 0.0f},
        {"a custom part while custom objects are hidden", KindCustomObject, kHideCustomObjects,
         30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings()->liveViewOptionFlags = c.hideBits;
        DesignObject* library = MakeObject(KindLibraryObject, first, {});
        library->faceFlag = 1;
        library->modelBox = ModelBox{-40, 0, 0, 30, 20, 20};
        DesignObject* part = MakeObject(c.partKind, nullptr, {{0, 0}, {20, 20}});
        PointAt(part, 0)->position.y = -40;
        PointAt(part, 1)->position.y = 30;
        DesignObject* sibling = MakeObject(c.partKind, nullptr, {{5, 5}});
        part->parent = sibling->parent = library;
        library->firstChild = part;
        part->next = sibling;
        sibling->previous = part;
        PointAt(sibling, 0)->position.y = 10;
        // The second rebuild must change nothing. Moving the object by -30 again would take the
        // part from 0 to -30.
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            RebuildScene();
            EXPECT_EQ(PointAt(part, 1)->position.y, c.bottomAfter) << "rebuild " << rebuild;
            // The whole object moves by one amount, so the sibling keeps its place relative to the
            // part: 10 - (30 - 0) = -20 when moved, 10 - (30 - 30) = 10 when not.
            EXPECT_EQ(PointAt(sibling, 0)->position.y, 10.0f - (30.0f - c.bottomAfter));
        }
        // The box still gives the height from before the move, so it cannot tell whether the
        // object has already been dropped.
        EXPECT_EQ(library->modelBox.maxY, 30.0f) << "the box is left as it was";
        DeleteObject(library);
    }
}
