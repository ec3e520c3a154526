/*
 * Checks how scene faces are linked into one global list, removed by the object they came from,
 * and cleared or rebuilt as a whole. Faces are made detached and join SceneList only when appended
 * with an object. SceneStale and the two owner globals are shared with the code under test, so the
 * tests set them just before the call that depends on them.
 */
#include <gtest/gtest.h>

#include "render/scene.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"
#include "support/records_fixture.h"

namespace {

class SceneTest : public RecordsTest {
protected:
    // The two globals name the object under construction while the face is appended. They go back
    // to null afterwards so that a later append does not inherit this owner.
    SceneFace* AddFace(DesignObject* owner)
    {
        FaceOwnerObject = owner;
        FacePartObject = owner;
        SceneFace* face = AppendSceneFace(NewSceneFace(), owner);
        FaceOwnerObject = FacePartObject = nullptr;
        return face;
    }
};

} // namespace

TEST_F(SceneTest, NewFaceHasItsScalesAndRepeats)
{
    SceneFace* face = NewSceneFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->textures[1].scaleV, 100);
    EXPECT_FLOAT_EQ(face->textures[0].repeatU, 1.0f);
    EXPECT_FLOAT_EQ(face->plantHeight, 1.0f);
    FreeSceneFace(face);
}

TEST_F(SceneTest, RemovingAnObjectsFacesKeepsTheOthersLinked)
{
    DesignObject* a = MakeObject(KindPaintRegion, first, {{0, 0}});
    DesignObject* b = MakeObject(KindPaintRegion, first, {{0, 0}});
    // The order a, b, a puts the removed faces at both ends, so head, tail and both links of b1
    // all have to be mended.
    SceneFace* a1 = AddFace(a);
    SceneFace* b1 = AddFace(b);
    SceneFace* a2 = AddFace(a);
    a1->firstChildList = NewSceneFace();
    ASSERT_NE(a2, nullptr);
    // Cleared first, so the 1 expected below can only come from the removal.
    SceneStale = 0;

    RemoveObjectFaces(a);

    EXPECT_EQ(SceneList.head, b1);
    EXPECT_EQ(SceneList.tail, b1);
    EXPECT_EQ(b1->previous, nullptr);
    EXPECT_EQ(b1->next, nullptr);
    EXPECT_EQ(b1->partKind, KindPaintRegion);
    EXPECT_EQ(SceneStale, 1);
}

TEST_F(SceneTest, FreeSceneEmptiesTheList)
{
    DesignObject* a = MakeObject(KindPaintRegion, first, {{0, 0}});
    AddFace(a);
    AddFace(a);
    FreeScene();
    EXPECT_EQ(SceneList.head, nullptr);
    EXPECT_EQ(SceneList.tail, nullptr);
}

// A newly activated document empties the list this way before its rebuild.
TEST_F(SceneTest, FreeSceneListEmptiesTheListAndKeepsTheFlags)
{
    DesignObject* a = MakeObject(KindPaintRegion, first, {{0, 0}});
    SceneFace* withChildren = AddFace(a);
    AddFace(a);
    ASSERT_NE(withChildren, nullptr);
    withChildren->firstChildList = NewSceneFace();
    withChildren->secondChildList = NewSceneFace();
    SceneStale = 0;
    FreeSceneList();
    EXPECT_EQ(SceneList.head, nullptr);
    EXPECT_EQ(SceneList.tail, nullptr);
    EXPECT_EQ(SceneStale, 0);
}

TEST_F(SceneTest, RebuildingClearsTheStaleFlagAndTheObjectsFlags)
{
    DesignObject* a = MakeObject(KindPaintRegion, first, {{0, 0}});
    AddFace(a);
    SceneStale = 1;
    RebuildScene();
    EXPECT_EQ(SceneStale, 0);
    EXPECT_EQ(SceneNeverBuilt, 0);
    EXPECT_EQ(a->facesStale, 0);
    RebuildObjectFaces(a);
    // The face added by hand is gone, and the rebuilds leave none for this one-point region.
    EXPECT_EQ(SceneList.head, nullptr);
}

TEST_F(SceneTest, FacesNeedADocumentWithSettings)
{
    DesignObject* a = MakeObject(KindPaintRegion, first, {{0, 0}});
    CurrentDocument = nullptr;
    SceneFace* face = NewSceneFace();
    // A refused face is not linked and stays with the caller, who frees it.
    EXPECT_EQ(AppendSceneFace(face, a), nullptr);
    FreeSceneFace(face);
    CurrentDocument = document;
}

TEST_F(SceneTest, DeletingADoorTakesTheFacesBuiltFromIt)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {1, 0}});
    DesignObject* door = AddDoor(wall, 0);
    SceneFace* wallFace = AddFace(wall);
    // A face of the wall's build whose source is the door.
    FaceOwnerObject = wall;
    // Owner and part are both the wall, so only the source ties this face to the door.
    FacePartObject = wall;
    AppendSceneFace(NewSceneFace(), door);
    FaceOwnerObject = FacePartObject = nullptr;

    DeleteObject(door);

    EXPECT_EQ(SceneList.head, wallFace);
    EXPECT_EQ(SceneList.tail, wallFace);
}

TEST_F(SceneTest, RebuildingMakesTheTerrainGridFromTheExtents)
{
    FreeTerrainGrid();
    // 4800 drawing units across at 72 a cell: 66 cells each way.
    RebuildScene();
    // 4800 / 72 is 66.67, and the fraction is dropped.
    EXPECT_EQ(TerrainGridRows, 66);
    EXPECT_EQ(TerrainGridColumns, 66);
    EXPECT_NE(TerrainGridHeights, nullptr);
    FreeTerrainGrid();
}
