// The model's edits of terrain as the 3D scene and its terrain grid answer them.
#include <gtest/gtest.h>

#include <vector>

#include "model/design_object.h"
#include "model/design_object_fixture.h"
#include "model/transform_fixture.h"
#include "render/scene.h"
#include "render/terrain_grid.h"

TEST_F(DesignObjectTest, DeletingATerrainObjectRebuildsTheSceneAfterItLeftTheLayer)
{
    DesignObject* terrain = MakeObject(KindTerrainRegion, first, {{0, 0}, {1, 0}, {1, 1}});
    DesignObject* other = MakeObject(KindPolygon, first, {{0, 0}});
    SceneFace* stale = NewSceneFace();
    FaceOwnerObject = other;
    AppendSceneFace(stale, other);
    FaceOwnerObject = nullptr;
    // Set by hand so that the 0 expected at the end can only come from a rebuild during the
    // deletion.
    SceneStale = 1;

    DeleteObject(terrain);

    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{other}));
    // The stale face was filed under the polygon, which is still there, so an empty list shows
    // that more than the terrain's own faces was dropped.
    EXPECT_EQ(SceneList.head, nullptr);   // the whole list was made afresh
    EXPECT_EQ(SceneStale, 0);
}

TEST_F(TransformTest, MovingTerrainEmptiesTheTerrainGrid)
{
    DesignObject* terrain = MakeOutline(KindTerrainRegion, 1, {{0, 0, 0}});
    TransformRecord record = Record();
    // Moving a terrain object is enough to set up the grid with zero heights, without any call to
    // the grid from the test.
    OffsetObject(terrain, &record);
    EXPECT_EQ(TerrainGridRows, 66);
    EXPECT_EQ(TerrainGridColumns, 66);
    ASSERT_NE(TerrainGridHeights, nullptr);
    EXPECT_EQ(TerrainGridHeights[66 * 67], 0.0f);
    FreeTerrainGrid();
}
