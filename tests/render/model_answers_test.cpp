// The model's edits as the 3D scene, its terrain grid and the selection
// answer the model's requests.
#include <gtest/gtest.h>

#include <vector>

#include "model/design_object.h"
#include "model/design_object_fixture.h"
#include "model/layers.h"
#include "model/selection_records.h"
#include "model/transform_fixture.h"
#include "render/scene.h"
#include "render/terrain_grid.h"
#include "support/records_fixture.h"

using LayersTest = RecordsTest;

TEST_F(DesignObjectTest, DeletingATerrainObjectRebuildsTheSceneAfterItLeftTheLayer)
{
    DesignObject* terrain = MakeObject(KindTerrainRegion, first, {{0, 0}, {1, 0}, {1, 1}});
    DesignObject* other = MakeObject(KindPolygon, first, {{0, 0}});
    // The face belongs to the polygon that stays, so removing only the terrain's faces would leave
    // it in the list. Only a full rebuild takes it out.
    SceneFace* stale = NewSceneFace();
    FaceOwnerObject = other;
    AppendSceneFace(stale, other);
    FaceOwnerObject = nullptr;
    SceneStale = 1;

    DeleteObject(terrain);

    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{other}));
    // The remaining polygon has a single point and adds no face of its own, so the new list is
    // empty.
    EXPECT_EQ(SceneList.head, nullptr);   // the whole list was made afresh
    EXPECT_EQ(SceneStale, 0);
}

TEST_F(TransformTest, MovingTerrainEmptiesTheTerrainGrid)
{
    DesignObject* terrain = MakeOutline(KindTerrainRegion, 1, {{0, 0, 0}});
    TransformRecord record = Record();
    OffsetObject(terrain, &record);
    EXPECT_EQ(TerrainGridRows, 66);
    EXPECT_EQ(TerrainGridColumns, 66);
    ASSERT_NE(TerrainGridHeights, nullptr);
    // 66 * 67 is 4422, past the 4356 entries of a 66 by 66 table, so the heights reach beyond one
    // per row and column.
    EXPECT_EQ(TerrainGridHeights[66 * 67], 0.0f);
    // The grid is global and would otherwise outlive this test.
    FreeTerrainGrid();
}

TEST_F(LayersTest, ActivatingALayerDeselectsTheOldViewLayerOnly)
{
    LayerRecord* front = GetLayerForView(kViewFront);
    LayerRecord* back = GetLayerForView(kViewBack);
    DesignObject* onView = MakeObject(KindPolygon, front, {{0, 0}, {1, 1}});
    DesignObject* onFloor = MakeObject(KindPolygon, first, {{0, 0}, {1, 1}});
    Select(onView, {0, 1});
    // One selected point out of two is enough for IsObjectSelected, so even a partial selection on
    // the floor layer must survive.
    Select(onFloor, {0});

    ActivateLayer(back);

    EXPECT_FALSE(IsObjectSelected(onView));
    EXPECT_TRUE(IsObjectSelected(onFloor));
    EXPECT_EQ(back->visible, 1);
    EXPECT_EQ(back->active, 1);
    // Activating one view's layer also hides the one shown before.
    EXPECT_EQ(front->visible, 0);
}
